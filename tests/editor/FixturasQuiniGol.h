#pragma once
// Hand-laid files for the Quinigol editor's tests: the matchday file, the
// users' forecasts file, an environment that records what the editor asks of
// its screen, and a cover editor on a fresh program folder.
#include "editor/quinigol/NucleoCubrirQuiniG.h"
#include "platform/Archivos.h"
#include "platform/Notificador.h"
#include "platform/Servicio.h"
#include "platform/Settings.h"
#include "quinigol/Clasequinigols.h"
#include "support/Entorno.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace brovena::prueba {

// Dat/T<ss>/QuG<ss><jj>.prq with six matches local "L<m>" - visitor "V<m>"
// (or the names given).
inline std::vector<std::uint8_t> ArchivoJornadaQG(std::vector<std::pair<std::string, std::string>> partidos = {})
{
    for (int m = int(partidos.size()) + 1; m <= 6; ++m)
        partidos.emplace_back("L" + std::to_string(m), "V" + std::to_string(m));
    std::vector<std::uint8_t> b(874, 0);
    for (std::size_t m = 0; m < 6; ++m) {
        const std::size_t r = 140 * m;
        b[r] = 1;
        std::memcpy(&b[r + 1], partidos[m].first.data(), std::min<std::size_t>(15, partidos[m].first.size()));
        std::memcpy(&b[r + 17], partidos[m].second.data(), std::min<std::size_t>(15, partidos[m].second.size()));
        b[r + 53] = 1;
    }
    return b;
}

// A simple Quinigol bet of one column saved for that matchday: every match 0 - 1.
inline void GuardarSimpleCeroUno(std::uint16_t temporada, std::uint8_t jornada)
{
    TQuiniGolS s(temporada, jornada);
    s.LimpiarMarcas();
    for (short m = 1; m <= 6; ++m) {
        s.MarcarLocal(m, 1, 0);
        s.MarcarVisitante(m, 1, 1);
    }
    s.SetApuestas(1);
    ASSERT_GT(s.GuardarQuiniGolS(), 0);
}

// The Quinigol results base of the season (BDQuiG<ss>.prq) with the six
// results of matchday 1 known: 0-0, 1-1, 2-2, M-M, 0-1 and 1-0.
inline void ResultadosQuiniGolJornada1(const EntornoTemporal& entorno, const std::string& ss)
{
    std::string base(1 + 14, 'n');
    base[0] = 1;
    base.replace(3, 12, "001122330110");
    entorno.Escribir("Dat/T" + ss + "/BDQuiG" + ss + ".prq", base);
}

// A program folder of season 24 with matchday 1 of the Quinigol, the
// settings of a player who has started before and the test service's
// settings, the service closing nothing.
template <class Servicio>
void TemporadaQuiniGolEnLinea(const EntornoTemporal& entorno, Servicio& servicio)
{
    entorno.CrearRegistro();
    servicio.EscribirAjustes();
    {
        Registro r(true);
        r.EscribirCadena("Temp", "24");
        r.EscribirCadena("CosteQG", "0.75");
        r.EscribirBool("Virgen", false);
        r.Sincronizar();
    }
    servicio.Configurar(R"({"cierre_retardo": -1})");
    entorno.CopiarTablas({"ApuestasQGM.prq"});
    entorno.Escribir("Dat/T24/QuG2401.prq", ArchivoJornadaQG({{"SEVILLA", "BETIS"}}));
}

// A users' file: the number of users, then per match an unread value and the
// local and visitor goal classes.
inline std::string XmlUsuariosQG(const std::string& usuarios, const std::vector<std::string>& valores)
{
    std::string x = "<?xml version=\"1.0\"?>\n<BDPrUsersQG>\n<N>" + usuarios + "</N>\n";
    for (const std::string& v : valores)
        x += "<V>" + v + "</V>\n";
    return x + "</BDPrUsersQG>\n";
}

// What the editor asked of its screen.
struct EntornoRegistrado : EntornoEditor {
    int mensajes = 0, filtros = 0, quitados = 0;
    std::function<void()> alProcesar;
    std::vector<std::string> abiertos;
    struct Impresion {
        int clase = 0;
        std::vector<std::uint8_t> marcas;
        const MTApuestasQG* lista = nullptr;
        std::uint32_t paginas = 0, apuestas = 0;
        int left = 0, top = 0;
    };
    std::vector<Impresion> impresiones;

    void ProcesarMensajes() override
    {
        ++mensajes;
        if (alProcesar)
            alProcesar();
    }
    void PonerFiltroClics(std::function<bool()>) override { ++filtros; }
    void QuitarFiltroClics() override { ++quitados; }
    bool AbrirArchivo(const std::string& ruta) override
    {
        abiertos.push_back(ruta);
        return true;
    }
    void ImprimirQuiniGol(const std::uint8_t* marcas, std::uint8_t clase, int left, int top) override
    {
        impresiones.push_back({clase, std::vector<std::uint8_t>(marcas, marcas + 13 * 28), nullptr, 0, 0, left, top});
    }
    void ImprimirListaQG(const MTApuestasQG* lista, std::uint32_t paginas, std::uint32_t apuestas, int left, int top,
                         std::uint8_t) override
    {
        impresiones.push_back({3, {}, lista, paginas, apuestas, left, top});
    }
};

// The main window's own-forecast tables: no forecast anywhere.
struct TablasQuiniGol {
    NucleoCubrirQuiniG::TablaGolesQG goles{};
    TablaResultadosPartidos resultados{};
    TablaConfianza confianza{};
    TablasQuiniGol()
    {
        for (auto& f : goles)
            f.fill(4);
    }
};

// A program folder with the bets table, a price, a temporary folder of its
// own, a recorded notifier and the matchday 7 of season 15.
class ConEditorQG : public ConEntorno {
protected:
    ConEditorQG()
    {
        entorno.CrearRegistro();
        Registro(true).EscribirCadena("CosteQG", "0.75");
        entorno.CopiarTablas({"ApuestasQGM.prq"});
        entorno.Escribir("Dat/T15/QuG1507.prq", ArchivoJornadaQG());
        temporal = entorno.Ruta("Tmp/");
        CrearCarpetas(temporal);
        PonerCarpetaTemporal(temporal);
        PonerNotificador(&mensajes);
        PonerPruebaConexion([] { return false; });
    }
    ~ConEditorQG() override
    {
        PonerPruebaConexion({});
        PonerNotificador(nullptr);
        PonerCarpetaTemporal("");
    }
    void Temporal(const std::string& nombre, const std::string& datos) const
    {
        GuardarArchivo(temporal + nombre, datos);
    }
    // A cover editor of season 15, matchday 7, opened from a main window at (500, 100).
    std::unique_ptr<NucleoCubrirQuiniG> Abrir()
    {
        auto n = std::make_unique<NucleoCubrirQuiniG>(&pantalla);
        n->SembrarAleatorio(1);
        n->CrearCubrir(15, 7, &tablas.goles, &tablas.resultados, &tablas.confianza, 500, 100);
        n->FormShow();
        n->FormActivate();
        return n;
    }
    // A simple bet of matchday 7 of season 15 saved through the model: its
    // columns (1 to 6), each the goals of slots 1 to 12 as '0'-'3'.
    static void GuardarSencilla(const std::vector<std::string>& columnas)
    {
        TQuiniGolS s(15, 7);
        s.LimpiarMarcas();
        for (std::size_t c = 0; c < columnas.size(); ++c)
            for (int m = 1; m <= 6; ++m) {
                s.MarcarLocal(short(m), short(c + 1), short(columnas[c][std::size_t(2 * m - 2)] - '0'));
                s.MarcarVisitante(short(m), short(c + 1), short(columnas[c][std::size_t(2 * m - 1)] - '0'));
            }
        s.SetApuestas(std::int32_t(columnas.size()));
        ASSERT_GT(s.GuardarQuiniGolS(), 0);
    }
    // A cover editor in the multiple method with these goals of column 1 per
    // slot (digits; every slot not given gets goal 0).
    std::unique_ptr<NucleoCubrirQuiniG> Multiple(const std::vector<std::pair<int, std::string>>& goles)
    {
        auto e = Abrir();
        e->Pulsar("LMultiple");
        std::array<std::string, 13> g;
        g.fill("0");
        for (const auto& [t, s] : goles)
            g[std::size_t(t)] = s;
        for (int t = 1; t <= 12; ++t)
            for (char c : g[std::size_t(t)])
                e->R0720Click(t, 1, c - '0');
        return e;
    }

    std::string temporal;
    RegistroMensajes mensajes;
    TablasQuiniGol tablas;
    EntornoRegistrado pantalla;
};

// The goals of one column given as twelve characters '0'-'3' (or ' ' none),
// clicked in the cells of slots 1 to 12.
inline void Columna(NucleoCubrirQuiniG& e, int c, const std::string& goles)
{
    for (int t = 1; t <= 12; ++t)
        if (goles[std::size_t(t - 1)] != ' ')
            e.R0720Click(t, c, goles[std::size_t(t - 1)] - '0');
}

} // namespace brovena::prueba
