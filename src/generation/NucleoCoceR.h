#pragma once
// The reduction search window "COCER  REDUCCIÓN", headless: the state of the
// window, what its controls show (plain fields the window mirrors), and the
// operations of its events. The universe and the search run on a worker
// thread over TCoceReduccion; what they report reaches this object through
// Publicar (the window posts it to its own thread), coalesced, so a fast
// search never floods the window.
//
// Two modes: the full development of d doubles and t triples (the search works
// in the canonical development and Boletos maps the result onto the caller's
// matches), or the distinct columns of the caller's set (real signs).
//
// The caller's objects are only read until Boletos: the search keeps its best
// set in a set of its own; Boletos writes rows 1 to Objetivo of the caller's
// set (its row 0, the Pleno al 15, stays), the count, the coverage and the
// level table. Salir leaves all of them as they were.
#include "generation/CoceReduccion.h"
#include "generation/Signos.h"
#include "platform/ProgramDir.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace brovena {

class NucleoCoceR {
public:
    // niveles: the caller's table int32 [3][2][2] (index 0 al 11, 1 al 12, 2
    // al 13; [i][0][0] the library holds that level, [i][1][0] / [i][1][1] the
    // column count and coverage of the user's own reduction). signos: the
    // editor's sign table (rows 1 to 14, bytes 1 to 3), read only in the full
    // development mode. resultado: on entry non-zero for the full development;
    // set to 0 here and to 1 once the found reduction is saved.
    NucleoCoceR(int dobles, int triples, MTApuestas* apuestas, std::int32_t* num_apuestas, std::int16_t* cobertura,
                std::int32_t (*niveles)[2][2], const std::uint8_t (*signos)[4], std::uint8_t* resultado, int left,
                int top, CarpetasPrograma dir = CarpetasActuales());
    ~NucleoCoceR();
    NucleoCoceR(const NucleoCoceR&) = delete;
    NucleoCoceR& operator=(const NucleoCoceR&) = delete;

    static constexpr int kResultadoBoletos = 1, kResultadoSalir = 2;

    enum class Estado { Lista, Preparando, Buscando, Terminada, Cerrada };

    // --- What the window supplies ---------------------------------------------
    // Runs f later on the window's thread (the worker's reports).
    std::function<void(std::function<void()>)> Publicar;
    // The default beep of a refused digit.
    std::function<void()> Pitido;
    // Busy (hourglass, clicks swallowed) on and off.
    std::function<void(bool)> Ocupado;
    // Called after a report of the worker changed what the controls show.
    std::function<void()> Cambiado;

    // --- Events -----------------------------------------------------------------
    void FormShow();
    // A key typed into EObjApts (8 Backspace, 9 Tab, 13 Enter): true when it
    // goes into the box.
    bool EObjAptsKeyPress(char tecla);
    // The box now holds texto (after a key or a paste).
    void EObjAptsChange(const std::string& texto);
    // A key typed into E1 or ERemover.
    bool E1KeyPress(char tecla);
    void E1Change(const std::string& texto);
    void ERemoverChange(const std::string& texto);
    void RXClick();
    void RZClick();
    void UpDown1MouseUp(); // plus
    void UpDown3MouseUp(); // minus
    void CReducChange(int indice);
    void BotComenzarClick();
    // Parar, and Esc: the search (its preparation and warm-up included) is
    // asked to stop; it stops at its next look, a few thousand columns on.
    void BotPararClick();
    void BotGuardarClick();
    void BtBoletosClick();
    void BtSalirClick();

    // Waits for the worker to end (tests and the destructor).
    void EsperarTrabajo();

    // --- State ------------------------------------------------------------------
    Estado EstadoActual = Estado::Lista;
    std::uint8_t Libre = 1;
    std::uint8_t DesarrolloCompleto = 0;
    std::int8_t Triples = 0, Dobles = 0;
    std::int32_t* PNumApuestas;
    SignosCalculo Signos;
    std::int32_t (*Niveles)[2][2];
    std::uint8_t* PResultado;
    std::int16_t NivelReduccion = 2;
    std::int16_t* PCobertura;
    std::int16_t PosX, PosY;
    MTApuestas* Apuestas;
    std::int32_t Objetivo = 0;
    std::int32_t Temperatura = 60;
    // A search runs (from Comenzar to its end or its refusal).
    bool Comenzada = false;
    bool Cerrado = false;
    int ResultadoModal = 0;
    // Where the focus goes after the last event ("" nowhere new).
    std::string Foco;

    // --- What the controls show -------------------------------------------------
    struct Mando {
        bool visible = true;
        bool habilitado = true;
    };
    struct Texto : Mando {
        std::string texto;
    };
    struct Barra : Mando {
        int maximo = 100;
        int posicion = 0;
        std::string texto; // written over the bar (none when empty)
    };
    struct Radio : Mando {
        bool marcado = false;
        std::uint32_t color = 0; // 0xRRGGBB of its text
    };
    struct Lista : Mando {
        std::vector<std::string> elementos;
        int indice = -1;
    };
    Texto LDobles, LTriples, LApuestasT, EObjApts, LRed, LNColumnas, DPorcnt, E1, EH, ERemover;
    Lista CReduc;
    Barra BarraProgreso, BTG;
    Radio RX, RZ;
    Mando BotComenzar, BotParar, BotGuardar, BtBoletos, BtSalir, UpDown1, UpDown3;
    // A stop asked (Parar or Esc) that the search has not reached yet: the
    // bar says so, Parar is off.
    bool Parando = false;
    static constexpr const char* kParando = "Parando...";
    // The hourglass on the window's labels, shapes and radio buttons (during
    // the search the screen cursor is the default one).
    bool RelojVentana = false;
    // The shortest time between two read-outs of the best during the search.
    static constexpr int kLecturaMs = 25;

    static constexpr std::uint32_t kAzul = 0x0000FF, kPlata = 0xC0C0C0, kNegro = 0x000000;

    // The engine, for the read-outs of tests and benchmarks (read it on the
    // window's thread only while no search runs).
    const TCoceReduccion& Motor() const { return motor_; }
    // The best set of the last search (rows 1 to Objetivo, the engine's letters).
    const MTApuestas& Resultado() const { return resultado_; }
    // Moves tried so far (any thread).
    std::int64_t Movimientos() const { return motor_.Movimientos(); }
    // Without Publicar the worker's reports wait here until the caller's
    // thread runs them.
    void AtenderAvisos();
    // Set when the window was shown with every level already in the library:
    // the window then refuses (Rehusar) and closes as Salir does.
    bool SinNiveles = false;
    void Rehusar();
    // Why the search cannot start with what the boxes hold (the box to fill
    // takes the focus); empty when it can.
    std::string MotivoNoComenzar();

private:
    // Comenzar is on while a search may start: none runs, and a level is
    // left to search.
    void ValidarEntradas();
    // No search runs: the target, the level list and the seed are the
    // player's again, and Comenzar follows them.
    void Reabrir();
    // The largest target at the current level: below the columns of the
    // user's complete reduction of it, else the caller's bets.
    std::int64_t MaximoObjetivo() const;
    bool DentroDelLimite(std::int64_t v) const;
    void PonerNivel(int indice);
    // The seed's radio pair: fija the fixed seed of E1, else the time.
    void ElegirSemilla(bool fija);
    // The radios' colours and E1 as the choice leaves them before a search.
    void PintarSemilla();
    void MostrarMejor(double pct, std::int32_t cubiertas);
    void PonerOcupado(bool ocupado);
    // The worker: the universe, then (when the target fits) the search.
    void Trabajar(std::int32_t n, int nivel, std::vector<std::uint8_t> inicial, int letras);
    void Rechazada(std::int32_t columnas);
    void Calentada();
    void Acabada();
    void AvisarCambio();
    void Avisar(std::function<void()> f);
    static std::int64_t Valor(const std::string& texto);

    CarpetasPrograma dir_;
    TCoceReduccion motor_;
    MTApuestas resultado_;
    std::thread hilo_;
    // Reports of the worker, coalesced: one post at a time of each kind.
    std::atomic<bool> lectura_pendiente_{false}, avance_pendiente_{false};
    double pct_mejor_ = 0.0;         // under mejor_mutex_
    std::int32_t cubiertas_mejor_ = 0; // under mejor_mutex_
    // Worker side: a best not posted yet, and when the last was posted (the
    // read-outs go at most every few hundredths of a second).
    bool sucio_ = false;
    std::chrono::steady_clock::time_point ultima_lectura_{};
    void Informar();
    std::atomic<std::int64_t> avance_hecho_{0}, avance_total_{1};
    std::atomic<bool> preparando_{false};
    TCoceReduccion::Fin fin_ = TCoceReduccion::Fin::Parada;
    std::mutex mejor_mutex_;
    std::mutex avisos_mutex_;
    std::vector<std::function<void()>> avisos_;
    int nivel_ = 13;
    // CReduc was showing when the search started (a refused start brings it back).
    bool lista_niveles_ = false;
};

} // namespace brovena
