#pragma once
// The run of the generator window, without the window: open the service's
// forecast page, load the matchday, compute the own forecast into the main
// window's tables, and for the Quiniela, when online, fetch the operator's
// percentages (ArchP.txt) and the bookmakers' odds (Cuotas.xml) into the
// temporary folder. What the window shows is kept here as plain fields; the
// window mirrors them whenever Refrescar is called.
#include "forecast/GeneradorPronostico.h"
#include "model/TablasPronostico.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class TQuiniela;
class TQuiniGol;

namespace brovena {
class ClienteFtp;
class Reloj;

class NucleoGeneraPrns {
public:
    // The Quiniela: the main window's four tables (any may be null).
    NucleoGeneraPrns(std::uint8_t pronostico_desactivado, std::uint8_t temporada, std::uint8_t jornada,
                     FilaPronostico* propio, brovena::PronosticoGoles* pleno, TablaResultadosPartidos* resultados,
                     TablaConfianza* confianza, std::string clave_ip);
    // The Quinigol: the grids, the goal-class table and the confidence (not
    // written); the percentages go to a table of the window's own.
    NucleoGeneraPrns(std::uint8_t temporada, std::uint8_t jornada, TablaResultadosPartidos* resultados,
                     std::array<brovena::PronosticoGoles, 7>* quinigol, TablaConfianza* confianza);
    ~NucleoGeneraPrns();

    static constexpr const char* kTituloQuiniela = "GENERANDO PORCENTAJES SIGNOS BROVENA";
    static constexpr const char* kTituloQuiniGol = " GENERANDO BASE DE DATOS RESULTADOS";
    static constexpr const char* kTituloLae = "      GENERANDO PORCENTAJES SIGNOS LAE";
    static constexpr const char* kTituloCuotas = " GENERANDO PORCENTAJES SIGNOS CUOTAS";
    static constexpr const char* kLae = "//public_ftp//Lae//Lae.txt";
    static constexpr const char* kCuotas = "//public_ftp//Cuotas//Cuotas.xml";
    static constexpr const char* kArchivoLae = "ArchP.txt";
    static constexpr const char* kArchivoCuotas = "Cuotas.xml";
    static constexpr double kLimiteSegundos = 10.0;
    static constexpr std::uint32_t kColorBarra = 0x5CB85C; // RGB(92, 184, 92)

    // --- State ---------------------------------------------------------------------
    const bool Quiniela;
    const int PrimerPartido = 1;
    const int UltimoPartido;
    const std::uint16_t Temporada, Jornada;
    const std::uint8_t PronosticoDesactivado; // always 0 for the Quinigol
    const std::string ClaveIP;                 // kept, read by nothing
    std::string EnlacePagina;                  // DPUrl, read on show
    bool Cancelar = false;
    // The run was stopped (the program closes): no further match, pause or
    // download; the window closes.
    bool Detenido = false;
    std::int64_t InicioDescarga = 0;
    std::array<FilaPronostico, 7> PropioQuiniGol{};
    std::array<float, 16> FactorPartido{};
    std::array<std::uint16_t, 100> Temporadas{};
    std::unique_ptr<TQuiniela> JornadaQuiniela;
    std::unique_ptr<TQuiniGol> JornadaQuiniGol;
    bool GuardarTemporadas = true;

    // --- What the window shows -------------------------------------------------------
    std::string Titulo;          // Label1
    bool BarraVisible = false;   // PBTemp
    int BarraMaximo = 200;
    int BarraPosicion = 0;
    std::uint32_t ColorBarra = 0; // 0: the style's own
    bool SalirActivo = false;    // BSalir
    bool Terminado = false;      // the run has ended; the window closes

    // --- Seams -------------------------------------------------------------------------
    std::function<void()> Refrescar;               // pending events processed, the window repainted
    std::function<void(int)> Pausa;                // milliseconds with events running
    std::function<bool(const std::string&)> AbrirPagina;
    std::function<void()> QuitarFiltro;            // the application-wide click filter
    std::function<void()> Cerrar;                  // the run is over
    Reloj* RelojDescargas = nullptr;               // null: the system's

    // --- Operations --------------------------------------------------------------------
    void FormShow();
    void FormActivate();
    void BSalirClick();
    // Stops the run where it stands (the forecast and the downloads alike):
    // what the program asks of it when it closes; Cancelar stays as it is.
    void Detener();
    std::int16_t TemporadasConTemp();
    void GenerarPorcentajes();
    void FactorAPorcentajes();
    void PronosticoGoles();
    static int Redondear(float x);
    // The two download phases (the connection included).
    void Descargas();

private:
    GeneradorPronostico Generador();
    void Fase(ClienteFtp& ftp, const std::string& remoto, const std::string& local);
    void Mostrar();
    void Esperar(int ms);

    FilaPronostico* propio_;
    brovena::PronosticoGoles* pleno_;
    TablaResultadosPartidos* resultados_;
    TablaConfianza* confianza_;
    std::array<brovena::PronosticoGoles, 7>* quinigol_;
};

} // namespace brovena
