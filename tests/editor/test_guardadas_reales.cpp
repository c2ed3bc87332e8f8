// Bets of every method of both games, written at random with the mouse and
// saved as the player saves them: each file reads back, and holds what was
// saved (no bet the editor saves is one its reader refuses).
#include "FixturasGuardadas.h"
#include "FixturasQuiniGol.h"
#include "support/VistaApuestas.h"

#include "editor/calculation/CalculoQuin.h"
#include "filters/Claseopcfiltr.h"
#include "filters/Filtros.h"
#include "filters/GestorBDFiltros.h"
#include "quinigol/Clasequinigolm.h"
#include "quinigol/Clasequinigolr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// A Generar that develops the signs of column 1 on show, as the engine does.
class GenerarRejilla : public CalculoNiveles {
public:
    bool Pulsar(NucleoCubrirQuin& e, std::string_view control, BotonRaton) override
    {
        if (control != "BtGenerar")
            return false;
        SignosCalculo s;
        for (int m = 1; m <= 14; ++m)
            s.Poner(m, e.Signo(1, m).Si(0), e.Signo(1, m).Si(1), e.Signo(1, m).Si(2));
        e.Apuestas = std::make_shared<MTApuestas>(GenerarDirecta(s).apuestas);
        e.ApuestasFiltradas.reset();
        e.NumApuestas = e.Apuestas->UltimaFila();
        return true;
    }
};

class Reales : public ConGuardadas {
protected:
    Reales()
    {
        PonerPruebaConexion([] { return false; });
        calculo = generar;
        entorno.CopiarTablas({"DiSigNulos.prq"});
    }
    ~Reales() override { PonerPruebaConexion(nullptr); }
    std::shared_ptr<GenerarRejilla> generar = std::make_shared<GenerarRejilla>();
    // The windows of the real calculation, for the sets it shows.
    VentanasCalculoQuin ventanas;
};

// The bet the editor saved through q (of type T) against its file loaded again.
template <class T> void Releer(const T& q, bool (T::*cargar)(), std::string& guardada, std::string& cargada, bool& leida)
{
    T l(15, 7);
    l.PonerNumFichero(q.NumFicheroGuardado());
    leida = (l.*cargar)();
    guardada = Vista(q);
    cargada = Vista(l);
}

} // namespace

TEST_F(Reales, RandomBetsOfEveryMethodReadBackAsSaved)
{
    std::mt19937 azar(63);
    auto uno = [&](int n) { return int(azar() % unsigned(n)); };
    // A match's signs: a single most of the time, else a double or a triple.
    auto signos = [&](int dobles_triples_libres) -> std::string {
        const int k = uno(10);
        if (dobles_triples_libres <= 0 || k < 6)
            return std::string(1, "1X2"[uno(3)]);
        return k < 9 ? std::string(std::array<const char*, 3>{"1X", "12", "X2"}[std::size_t(uno(3))]) : "1X2";
    };
    int guardadas[6] = {};
    for (int vuelta = 0; vuelta < 250; ++vuelta) {
        const int metodo = 1 + vuelta % 5;
        SCOPED_TRACE("round " + std::to_string(vuelta) + ", method " + std::to_string(metodo));
        auto e = Abrir(metodo == 5 ? 2 : metodo);
        static const char* const radios[5] = {nullptr, "RSencilla", "RMD", "RMR", "RMC"};
        if (uno(2) != 0) {
            // First another method's marks, conditions chosen and their matches
            // emptied, a column cleared or Borrar, and back to this method.
            const int otro = 1 + uno(4);
            e->Pulsar(radios[otro]);
            for (int k = 0, n = uno(30); k < n; ++k)
                Clic(*e, 1 + uno(otro == 1 ? 3 : 1), 1 + uno(14), 1 + uno(3));
            for (int k = uno(3); k > 0; --k)
                e->Pulsar("CReduc" + std::to_string(1 + uno(14)));
            const int c = 1 + uno(otro == 1 ? 3 : 1);
            for (int m = 1; m <= 14; ++m)
                for (int s = 1; s <= 3; ++s)
                    if ((uno(4) == 0 || uno(3) == 0) && e->Signo(c, m).Si(s - 1))
                        Clic(*e, c, m, s);
            if (uno(3) == 0)
                e->Pulsar("BtBorrar");
            if (otro != (metodo == 5 ? 2 : metodo))
                e->Pulsar(radios[metodo == 5 ? 2 : metodo]);
            else
                e->Pulsar("BtBorrar");
        }
        std::vector<int> multiples; // the matches of two or three signs
        switch (metodo) {
        case 1:
            for (int c = 1, columnas = 2 + uno(7); c <= columnas; ++c)
                for (int m = 1; m <= 14; ++m)
                    Clic(*e, c, m, 1 + uno(3));
            break;
        case 3: {
            // One of the six systems on matches drawn at random, maybe a
            // double or triple more outside it.
            const TQuinielaMR::DatosReduccion& s = TQuinielaMR::kSistemas[uno(TQuinielaMR::kReducciones)];
            std::vector<int> partidos(14);
            for (int m = 1; m <= 14; ++m)
                partidos[std::size_t(m - 1)] = m;
            std::shuffle(partidos.begin(), partidos.end(), azar);
            std::vector<std::string> p(14);
            for (int i = 0; i < 14; ++i)
                p[std::size_t(i)] = i < s.dobles            ? "1X"
                                    : i < s.dobles + s.triples ? "1X2"
                                                               : std::string(1, "1X2"[uno(3)]);
            if (s.dobles + s.triples < 14 && uno(2))
                p[std::size_t(s.dobles + s.triples)] = uno(2) ? "X2" : "1X2";
            std::vector<std::string> orden(14);
            for (int i = 0; i < 14; ++i)
                orden[std::size_t(partidos[std::size_t(i)] - 1)] = p[std::size_t(i)];
            Escribir(*e, orden);
            for (int i = 0; i < s.dobles + s.triples; ++i)
                e->Pulsar("CReduc" + std::to_string(partidos[std::size_t(i)]));
            break;
        }
        default: {
            std::vector<std::string> p(14);
            int libres = metodo == 4 ? 4 : 6;
            for (int m = 1; m <= 14; ++m) {
                p[std::size_t(m - 1)] = signos(libres);
                if (p[std::size_t(m - 1)].size() > 1) {
                    --libres;
                    multiples.push_back(m);
                }
            }
            Escribir(*e, p);
            if (metodo == 4) {
                // Two or more conditioned matches, one or two variant counts allowed.
                for (int m : multiples)
                    e->Pulsar("CReduc" + std::to_string(m));
                for (int k = 0, n = 1 + uno(2); k < n && !multiples.empty(); ++k)
                    e->Pulsar("CPV" + std::to_string(1 + uno(int(multiples.size()))));
            }
            break;
        }
        }
        // A match emptied after its conditions were chosen, and marked again.
        if (metodo >= 2 && uno(3) == 0) {
            const int m = 1 + uno(14);
            std::string antes;
            for (int s = 1; s <= 3; ++s)
                if (e->Signo(1, m).Si(s - 1)) {
                    antes += "1X2"[s - 1];
                    Clic(*e, 1, m, s);
                }
            for (char ch : antes)
                Clic(*e, 1, m, Signo(ch));
        }
        Pleno(*e, uno(4), uno(4));
        if ((metodo == 1 || metodo == 2) && uno(2))
            for (int m = 1; m <= 8; ++m)
                e->Pulsar("CReduc" + std::to_string(m));
        mensajes.mensajes.clear();
        const char* guardar = metodo == 5 ? "BGuardaR" : "BtGuardar";
        if (metodo == 5) {
            // GuardaR develops the signs first, with Generar, as the program does.
            e->Controles.Habilitado(e->Id("BtGenerar"), true);
            e->Controles.Habilitado(e->Id(guardar), true);
        }
        if (!e->C(guardar).habilitado)
            continue; // the editor does not offer to save this one
        e->Pulsar(guardar);
        ASSERT_TRUE(mensajes.mensajes.empty()) << mensajes.mensajes[0].texto;
        bool leida = false;
        std::string guardada, cargada;
        switch (metodo) {
        case 1: Releer(*e->QuinielaSN, &TQuinielaSN::CargarQuinielaSN, guardada, cargada, leida); break;
        case 2: Releer(*e->QuinielaMD, &TQuinielaMD::CargarQuinielaMD, guardada, cargada, leida); break;
        case 3: Releer(*e->QuinielaMR, &TQuinielaMR::CargarQuinielaMR, guardada, cargada, leida); break;
        case 4: Releer(*e->QuinielaMC, &TQuinielaMC::CargarQuinielaMC, guardada, cargada, leida); break;
        default: {
            ASSERT_TRUE(e->QuinielaRM && e->Apuestas);
            TQuinielaRM q(15, 7, e->QuinielaRM->NumFicheroGuardado());
            leida = q.UltimoError().empty();
            // The editor lets go of the columns once written: they are the
            // development it keeps.
            ASSERT_EQ(q.Apuestas().Vacia() ? 0 : q.Apuestas().UltimaFila(), e->Apuestas->UltimaFila());
            for (int r = 1; r <= e->Apuestas->UltimaFila(); ++r)
                ASSERT_EQ(std::string(q.Apuestas().Fila(r), 15), std::string(e->Apuestas->Fila(r), 15)) << r;
            q.SoltarApuestas();
            guardada = Vista(*e->QuinielaRM);
            cargada = Vista(q);
            break;
        }
        }
        ASSERT_TRUE(leida) << "a bet the editor saved does not read";
        EXPECT_EQ(cargada, guardada);
        ++guardadas[metodo];
    }
    for (int metodo = 1; metodo <= 5; ++metodo)
        EXPECT_GE(guardadas[metodo], 25) << "method " << metodo << ": too few bets saved to tell";

    // The sets the real calculation shows as the bet of a Multiple Directa:
    // a filtered development (at times of no column), bets imported, and the
    // search's set of a filtered development. GuardaR saves the set on show,
    // from the editor or its tickets view, or it says there is none; Guardar
    // saves the Directa of the marks once the player says so.
    const std::string texto = entorno.Ruta("importadas.txt");
    ventanas.importarApuestas = [&](NucleoCubrirQuin&, MTApuestas& a, std::uint8_t (*s)[4], int& n) {
        return LeerApuestasTexto(texto, a, s, n) ? 1 : 2;
    };
    ventanas.editarFiltro = [&](NucleoCubrirQuin&, MotorFiltros& m, int, float) {
        for (int unos = 0; unos <= 14; ++unos)
            if (uno(2) == 0) {
                m.Editadas().DeSeleccionarNumSignos(unos, 0);
                m.Editadas().ActivarFiltro(FiltroNumSignos);
            }
        return 1;
    };
    // The search gives back some of the columns it was handed.
    ventanas.cocerReduccion = [&](NucleoCubrirQuin&, const EncargoCocer& c) {
        const int n = *c.num_apuestas, k = 1 + uno(n - 1);
        std::vector<int> filas(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            filas[std::size_t(i)] = i + 1;
        std::shuffle(filas.begin(), filas.end(), azar);
        filas.resize(std::size_t(k));
        std::sort(filas.begin(), filas.end());
        MTApuestas devueltas(k);
        std::memcpy(devueltas.Fila(0), c.apuestas->Fila(0), MTApuestas::kAncho);
        for (int i = 0; i < k; ++i)
            std::memcpy(devueltas.Fila(i + 1), c.apuestas->Fila(filas[std::size_t(i)]), MTApuestas::kAncho);
        *c.apuestas = std::move(devueltas);
        *c.num_apuestas = k;
        *c.cobertura = std::int16_t(50 + uno(50));
        const int nivel = uno(3);
        for (int i = 0; i < 3; ++i)
            c.niveles[i][0][0] = i == nivel;
        *c.completo = 0;
        return 1;
    };
    int caminos[3] = {}, vacios = 0;
    for (int vuelta = 0; vuelta < 90; ++vuelta) {
        const int camino = vuelta % 3; // filtered, imported, filtered and cooked
        SCOPED_TRACE("shown set " + std::to_string(vuelta) + ", path " + std::to_string(camino));
        auto e = Abrir(2, nullptr, std::make_shared<CalculoQuin>(&ventanas));
        if (camino == 1) {
            std::string lineas;
            for (int l = 0, n = 1 + uno(12); l < n; ++l) {
                std::string linea;
                for (int m = 1; m <= 14; ++m)
                    linea += "1X2"[uno(m <= 9 ? 1 : 3)];
                lineas += linea + "\r\n";
            }
            entorno.Escribir("importadas.txt", lineas);
            e->Pulsar("BtCocer");
            Pleno(*e, uno(4), uno(4));
        } else {
            std::vector<std::string> p(14);
            int libres = 5;
            for (int m = 1; m <= 14; ++m)
                p[std::size_t(m - 1)] = signos(libres--);
            Escribir(*e, p);
            Pleno(*e, uno(4), uno(4));
            e->Pulsar("BtNSig");
            if (camino == 2 && e->C("BtCocer").habilitado && e->NumApuestas >= 2) {
                e->Pulsar("BtCocer");
                // The returned columns open as tickets; back to the editor at times.
                if (uno(2) == 0)
                    e->Pulsar("BtSalir");
            }
        }
        ASSERT_TRUE(e->TipoQuiniela == 2 || e->TipoQuiniela == 5);
        const bool boletos = e->TipoQuiniela == 5;
        // A calculation left pending (Inmediato off) is made first, to see its set.
        if (!boletos && e->C("BtGenerar").habilitado)
            e->Pulsar("BtGenerar");
        const MTApuestas* conjunto = boletos ? e->ConjuntoMostrado() : e->ConjuntoDelDesarrollo().get();
        const int columnas = boletos ? e->ApuestasMostradas() : e->NumApuestas;
        const char* guardar = boletos ? "BtGuardar" : "BGuardaR";
        const int antes = TQuinielaRM(15, 7, MTApuestas(0)).NumFicherosM();
        mensajes.mensajes.clear();
        if (columnas == 0) {
            // Nothing to save: GuardaR is off or says so, and writes nothing.
            ++vacios;
            if (e->C(guardar).habilitado) {
                e->Pulsar(guardar);
                ASSERT_EQ(mensajes.Textos(), std::vector<std::string>{"No hay columnas que guardar.."});
            }
            EXPECT_EQ(TQuinielaRM(15, 7, MTApuestas(0)).NumFicherosM(), antes);
        } else {
            ASSERT_TRUE(conjunto);
            ASSERT_LE(columnas, conjunto->UltimaFila()) << "a count of columns the set does not hold";
            ASSERT_TRUE(e->C(guardar).habilitado) << "the set on show cannot be saved";
            const std::string mostradas(conjunto->Fila(1), std::size_t(columnas) * MTApuestas::kAncho);
            e->Pulsar(guardar);
            ASSERT_EQ(mensajes.Textos(), std::vector<std::string>{});
            ASSERT_TRUE(e->QuinielaRM);
            TQuinielaRM q(15, 7, e->QuinielaRM->NumFicheroGuardado());
            ASSERT_TRUE(q.UltimoError().empty()) << "a system the editor saved does not read";
            ASSERT_EQ(q.NumApuestas(), columnas);
            EXPECT_EQ(std::string(q.Apuestas().Fila(1), mostradas.size()), mostradas) << "not the set on show";
            ++caminos[camino];
        }
        // The Directa of the marks, where the table prices it.
        if (boletos)
            e->Pulsar("BtSalir");
        if (e->TipoQuiniela != 2 || !e->C("BtGuardar").habilitado)
            continue;
        mensajes.mensajes.clear();
        mensajes.respuesta = true;
        e->Pulsar("BtGuardar");
        ASSERT_LE(mensajes.mensajes.size(), 1u);
        if (!mensajes.mensajes.empty())
            EXPECT_EQ(mensajes.mensajes[0].tipo, TipoMensaje::Pregunta) << mensajes.mensajes[0].texto;
        bool leida = false;
        std::string guardada, cargada;
        Releer(*e->QuinielaMD, &TQuinielaMD::CargarQuinielaMD, guardada, cargada, leida);
        ASSERT_TRUE(leida) << "a Directa the editor saved does not read";
        EXPECT_EQ(cargada, guardada);
    }
    for (int camino = 0; camino < 3; ++camino)
        EXPECT_GE(caminos[camino], 8) << "path " << camino << ": too few sets saved to tell";
    EXPECT_GE(vacios, 3) << "too few filters left no column";
}

namespace {

class RealesQG : public ConEditorQG {
protected:
    // The player's random walk over the cover editor: goals clicked on and
    // off (a side emptied after its results were chosen), results left out
    // and chosen again, columns cleared, random fills, Borrar, the other
    // method, Generar, the AL levels and "Boletos", Volver, and Guardar
    // whenever it is offered; every bet saved is read back at once.
    void Recorrer(unsigned semilla, int vueltas);
    // Guardar on the bet on show, which must save and read back as saved,
    // and hold what the grid shows.
    void GuardarYReleer(NucleoCubrirQuiniG& e);
    // The goals of columns 1 to columnas and, with resultados, the exact
    // results of match 1 to 6, as the grid shows them and as a bet holds them.
    static std::string Rejilla(const NucleoCubrirQuiniG& e, int columnas, bool resultados)
    {
        std::string r;
        for (int c = 1; c <= columnas; ++c)
            for (int t = 1; t <= 12; ++t)
                for (int g = 0; g < 4; ++g)
                    r += e.Gol(t, c, g).EstaSeleccionada() ? '1' : '0';
        for (int m = 1; resultados && m <= 6; ++m)
            for (int i = 0; i < 16; ++i)
                r += e.Resultado(i, m).EstaSeleccionada() ? '1' : '0';
        return r;
    }
    static std::string Apuesta(const TQuiniGol& a, int columnas, const TQuiniGolM* m)
    {
        std::string r;
        for (int c = 1; c <= columnas; ++c)
            for (int t = 1; t <= 12; ++t)
                for (int g = 0; g < 4; ++g)
                    r += a.GetEncuentro(short((t + 1) / 2)).Marcas[c][(t % 2 ? 0 : 4) + g] ? '1' : '0';
        for (int p = 1; m && p <= 6; ++p)
            for (int i = 0; i < 16; ++i)
                r += m->ResultadoMarcado(char(p), char(i)) ? '1' : '0';
        return r;
    }
    // What the player can press on the multiple and what it would act on:
    // the enabled commands and the bet's count and cost.
    static std::string Mandos(const NucleoCubrirQuiniG& e)
    {
        std::string r;
        for (const char* b : {"BtGuardar", "BtImpresion", "BtBorrar", "BtGenerar", "BtEliminar"})
            r += std::string(b) + (e.C(b).visible && e.C(b).habilitado ? "+ " : "- ");
        return r + e.C("LApuestas").titulo + "/" + e.C("LECostAcrt").titulo;
    }

    // The saved files of each letter in the matchday's folder.
    static std::array<int, 3> Guardadas()
    {
        const TQuiniGol j(15, 7);
        return {j.GetNumSencillas(), j.GetNumMultiples(), j.GetNumReducidas()};
    }
    static std::string Celda(int t, int c, int g)
    {
        return "R" + std::string(t < 10 ? "0" : "") + std::to_string(t) + std::to_string(c) + std::to_string(g);
    }
    // A click where the player can make it: on a control shown and enabled
    // inside frames shown and enabled (a hidden panel's cells take none).
    static bool Ofrecido(const NucleoCubrirQuiniG& e, const std::string& control)
    {
        for (int i = e.Id(control); i >= 0; i = e.Controles[i].padre)
            if (!e.Controles[i].visible || !e.Controles[i].habilitado)
                return false;
        return true;
    }
    static void Clic(NucleoCubrirQuiniG& e, const std::string& control)
    {
        if (Ofrecido(e, control))
            e.Pulsar(control);
    }
    // Saved bets by kind: simple, multiple, direct list, reduced list.
    std::array<int, 4> guardadas{};
    // The paths walked that went wrong once: Generar stopped, a goal taken
    // from a whole column before another, a multiple saved again at once.
    int paradas = 0, quitados = 0, resalvadas = 0;
};

void RealesQG::GuardarYReleer(NucleoCubrirQuiniG& e)
{
    // What is saved: the simple bet, the multiple, or the list on show.
    const int tipo = e.TipoQuiniela;
    const std::array<int, 3> antes = Guardadas();
    mensajes.mensajes.clear();
    Clic(e, "BtGuardar");
    ASSERT_TRUE(mensajes.mensajes.empty()) << mensajes.mensajes[0].texto;
    const std::array<int, 3> despues = Guardadas();
    ASSERT_EQ(despues[std::size_t(tipo - 1)], antes[std::size_t(tipo - 1)] + 1) << "nothing was saved";
    bool leida = false;
    std::string guardada, cargada;
    if (tipo == 1) {
        guardada = VistaQG(*e.QuiniGolS);
        TQuiniGolS s(15, 7);
        s.PonerNumFichero(std::uint16_t(despues[0]));
        leida = s.CargarQuiniGolS();
        cargada = VistaQG(s);
        EXPECT_EQ(Apuesta(s, 6, nullptr), Rejilla(e, 6, false)) << "the simple bet saved is the grid's";
    } else if (tipo == 2) {
        TQuiniGolM m(15, 7);
        m.PonerNumFichero(std::uint16_t(despues[1]));
        leida = m.CargarQuiniGolM();
        cargada = VistaQG(m, &m, nullptr, m.ApuestasQG());
        EXPECT_EQ(Apuesta(m, 1, &m), Rejilla(e, 1, true)) << "the multiple saved is the grid's";
        // The editor develops the marks for the save and lets the list go.
        guardada = VistaQG(*e.QuiniGolM, e.QuiniGolM.get(), nullptr,
                           DesarrollarMultipleQG(e.QuiniGolM->GolesMarcados()).get());
    } else {
        ASSERT_TRUE(e.QuiniGolR);
        guardada = VistaQG(*e.QuiniGolR, e.QuiniGolR.get(), e.QuiniGolR.get(), e.Apuestas.get());
        TQuiniGolR r(15, 7);
        r.PonerNumFichero(std::uint16_t(despues[2]));
        leida = r.CargarQuiniGolR();
        cargada = VistaQG(r, &r, &r, r.ApuestasQG());
    }
    ASSERT_TRUE(leida) << "a bet the editor saved does not read: " << guardada;
    ASSERT_EQ(cargada, guardada);
    ++guardadas[std::size_t(tipo == 3 ? 2 + e.QuiniGolR->HayReduccion() : tipo - 1)];
}

void RealesQG::Recorrer(unsigned semilla, int vueltas)
{
    std::mt19937 azar(semilla);
    auto uno = [&](int n) { return int(azar() % unsigned(n)); };
    for (int vuelta = 0; vuelta < vueltas; ++vuelta) {
        auto e = Abrir();
        if (uno(3) != 0)
            Clic(*e, "LMultiple");
        std::string pasos;
        for (int paso = 0, n = 10 + uno(50); paso < n; ++paso) {
            const bool multiple = e->TipoQuiniela == 2;
            // The goals of a side in a column, and the widest column in use.
            auto goles = [&](int t, int c) {
                std::vector<int> g;
                for (int k = 0; k < 4; ++k)
                    if (e->Gol(t, c, k).EstaSeleccionada())
                        g.push_back(k);
                return g;
            };
            const int columnas = multiple ? 1 : 1 + uno(3);
            // The simple bet fills its columns at random more often; the
            // multiple leaves out results and develops them more often.
            int accion = uno(100);
            if (!multiple && accion >= 77 && accion < 93 && uno(2) != 0)
                accion = 66;
            else if (multiple && accion >= 66 && accion < 72 && uno(2) != 0)
                accion = 41;
            std::string hecho;
            if (accion < 40) {
                // A goal: mostly where a side has none, seldom a third or fourth.
                const int t = 1 + uno(12), c = 1 + uno(columnas);
                const std::vector<int> g = goles(t, c);
                int gol = uno(4);
                if (multiple && g.size() >= 2 && uno(4) != 0)
                    gol = g[std::size_t(uno(int(g.size())))];
                hecho = Celda(t, c, gol);
                Clic(*e, hecho);
            } else if (accion < 55) {
                hecho = std::string("CR") + char('A' + uno(16)) + std::to_string(1 + uno(6));
                Clic(*e, hecho);
            } else if (accion < 63) {
                // A side emptied, its goals clicked off one by one.
                const int t = 1 + uno(12), c = 1 + uno(columnas);
                hecho = "empty " + std::to_string(t) + "/" + std::to_string(c);
                for (int g : goles(t, c))
                    Clic(*e, Celda(t, c, g));
            } else if (accion < 66) {
                const int c = 1 + uno(columnas);
                hecho = "clear " + std::to_string(c);
                for (int t = 1; t <= 12; ++t)
                    for (int g : goles(t, c))
                        Clic(*e, Celda(t, c, g));
            } else if (accion < 72) {
                hecho = "BAleat" + std::to_string(1 + uno(columnas));
                Clic(*e, hecho);
            } else if (accion < 75) {
                hecho = "BtBorrar"; // Borrar, or Volver from a list
                Clic(*e, hecho);
            } else if (accion < 77) {
                hecho = uno(2) ? "LSencilla" : "LMultiple";
                Clic(*e, hecho);
            } else if (accion < 90) {
                // Generar or a level, on lists the test can wait for; a
                // column filled and a result left out first, now and then.
                if (multiple && uno(2) != 0) {
                    Clic(*e, "BAleat1");
                    Clic(*e, std::string("CR") + char('A' + uno(16)) + std::to_string(1 + uno(6)));
                    pasos += " BAleat1 CR";
                }
                const SeleccionQG sel = e->Seleccion();
                const int k = 2 + uno(4);
                const std::int64_t n = CombinacionesQG(sel);
                if (n <= 20000 && n * CotaReduccionQG(sel, k) <= 4000000) {
                    hecho = uno(3) == 0 ? "BtGenerar" : "BtAl" + std::to_string(k);
                    Clic(*e, hecho);
                    if (hecho != "BtGenerar" && uno(2) != 0)
                        Clic(*e, "BtGRedcAl");
                }
            } else if (accion < 93) {
                hecho = "BtGRedcAl";
                Clic(*e, hecho);
            } else if (accion < 99 && multiple && Ofrecido(*e, "BtGenerar")) {
                // Generar stopped with Esc as soon as it runs: no list, and
                // the multiple as it was, with what it offered.
                const std::string antes = Mandos(*e) + Rejilla(*e, 1, true);
                pantalla.alProcesar = [&] { e->PedirParada(); };
                hecho = "BtGenerar-Esc";
                Clic(*e, "BtGenerar");
                pantalla.alProcesar = nullptr;
                ++paradas;
                EXPECT_FALSE(e->Apuestas) << pasos;
                EXPECT_FALSE(Ofrecido(*e, "BtGRedcAl")) << pasos;
                EXPECT_EQ(Mandos(*e) + Rejilla(*e, 1, true), antes) << "Generar stopped:" << pasos;
            } else if (accion < 99 && e->TipoQuiniela == 1) {
                // A goal taken from a whole column before another whole one:
                // the bet counts nothing, and the player is told why.
                std::vector<int> enteras;
                for (int c = 1; c <= 6; ++c)
                    if (e->ColumnaCompleta(c))
                        enteras.push_back(c);
                if (enteras.size() >= 2) {
                    const int c = enteras[std::size_t(uno(int(enteras.size()) - 1))], t = 1 + uno(12);
                    hecho = "off " + std::to_string(t) + "/" + std::to_string(c);
                    mensajes.mensajes.clear();
                    Clic(*e, Celda(t, c, goles(t, c).at(0)));
                    ++quitados;
                    EXPECT_FALSE(e->C("BtGuardar").habilitado) << pasos << " " << hecho;
                    EXPECT_EQ(mensajes.mensajes.size(), 1u) << pasos << " " << hecho;
                }
            }
            if (!hecho.empty())
                pasos += " " + hecho;
            // Impresion on the multiple prints its ticket: one the bets table plays.
            if (e->TipoQuiniela == 2 && Ofrecido(*e, "BtImpresion"))
                EXPECT_NE(e->QuiniGolM->GetApuestas(), 0) << "a ticket of a multiple no table plays:" << pasos;
            // Guardar now and then; mostly on a list just made.
            if (accion < 93 && uno(e->TipoQuiniela == 3 ? 4 : multiple ? 8 : 3) != 0)
                continue;
            if (!e->C("BtGuardar").visible || !e->C("BtGuardar").habilitado)
                continue;
            SCOPED_TRACE("round " + std::to_string(vuelta) + ", steps" + pasos);
            GuardarYReleer(*e);
            pasos += " BtGuardar";
            if (HasFatalFailure())
                return;
            // A multiple changed and saved again at once, without Borrar.
            if (e->TipoQuiniela == 2 && uno(2) != 0) {
                const int t = 1 + uno(12), g = uno(4);
                if (!e->Gol(t, 1, g).EstaSeleccionada() || goles(t, 1).size() >= 2) {
                    Clic(*e, Celda(t, 1, g));
                    pasos += " " + Celda(t, 1, g);
                    if (e->C("BtGuardar").visible && e->C("BtGuardar").habilitado) {
                        ++resalvadas;
                        GuardarYReleer(*e);
                        pasos += " BtGuardar";
                        if (HasFatalFailure())
                            return;
                    }
                }
            }
        }
    }
}

} // namespace

TEST_F(RealesQG, RandomBetsOfEveryKindReadBackAsSaved)
{
    Recorrer(630, 300);
    std::printf("saved: %d simple, %d multiple, %d direct lists, %d reduced lists; %d Generar stopped, %d goals taken "
                "from a whole column, %d multiples saved again\n",
                guardadas[0], guardadas[1], guardadas[2], guardadas[3], paradas, quitados, resalvadas);
    for (int clase = 0; clase < 4; ++clase)
        EXPECT_GE(guardadas[std::size_t(clase)], 50) << "kind " << clase << ": too few bets saved to tell";
    for (int n : {paradas, quitados, resalvadas})
        EXPECT_GE(n, 20) << "a path walked too seldom to tell";
}

// The player's steps that saved lists the reader refused: a side's only goal
// taken away keeps no result of its match, so a result chosen after it
// develops only goals the marks give, whichever way the bet is then saved.
TEST_F(RealesQG, ResultsOfASideLeftWithoutGoalsGoWithItsGoal)
{
    // Each way on from the result chosen, and the kind of bet it saves.
    const std::vector<std::pair<std::vector<std::string>, int>> caminos = {
        {{"BtGenerar"}, 2}, // the list would be the multiple's own: it is saved as the multiple
        {{"R0211", "CRA1", "BtGenerar"}, 3}, // a result left out of a double-double match
        {{"BtAl3", "BtGRedcAl"}, 3},
        {{"BtAl2", "BtGRedcAl"}, 3},
        {{"BtAl5", "BtGRedcAl"}, 3}};
    for (const auto& [camino, tipo] : caminos) {
        SCOPED_TRACE(camino.front() + " " + camino.back());
        auto e = Multiple({{1, "01"}, {3, "01"}, {5, "01"}});
        e->Pulsar("R1210"); // slot 12 left without goals
        for (int i = 0; i < 16; ++i)
            EXPECT_FALSE(e->Resultado(i, 6).EstaSeleccionada() || e->ResultadosElegidos[6][std::size_t(i)]) << i;
        e->Pulsar("CRB6"); // 0-1
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(e->ResultadosElegidos[6][std::size_t(i)], i == 1 ? 1 : 0) << i;
        for (const std::string& b : camino)
            e->Pulsar(b);
        ASSERT_EQ(e->TipoQuiniela, tipo);
        GuardarYReleer(*e);
        if (tipo == 3)
            for (std::int32_t i = 1; i <= e->Apuestas->UltimaFila(); ++i)
                ASSERT_EQ(e->Apuestas->GetSigno(i, 12), '1') << i;
    }
}

// A list its reader would refuse is not written: the player is told why and
// the bet can still be saved once mended. Each case spoils the list on show.
TEST_F(RealesQG, AListItsReaderWouldRefuseIsNotSavedAndSaysWhy)
{
    struct Caso {
        const char* nombre;
        std::vector<std::string> camino;
        std::function<void(MTApuestasQG&)> estropear;
        const char* motivo;
    };
    const std::vector<Caso> casos = {
        {"a goal not marked", {"BtGenerar"}, [](MTApuestasQG& l) { l.SetSigno(2, 12, '3'); },
         "la apuesta 2 de la lista da a el visitante del partido 6 un gol que no tiene marcado"},
        {"a bet twice", {"BtAl5", "BtGRedcAl"}, [](MTApuestasQG& l) { std::memcpy(l.Fila(2), l.Fila(1), 13); },
         "la apuesta 2 de la lista repite otra anterior"},
        {"a result not chosen", {"BtGenerar"}, [](MTApuestasQG& l) { l.SetSigno(1, 1, '0'), l.SetSigno(1, 2, '0'); },
         "la apuesta 1 de la lista tiene en el partido 1 un resultado que no esta elegido"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        auto e = Multiple({{1, "01"}, {2, "01"}, {12, "01"}});
        e->Pulsar("CRA1"); // 0-0 left out of match 1
        for (const std::string& b : caso.camino)
            e->Pulsar(b);
        ASSERT_EQ(e->TipoQuiniela, 3);
        const MTApuestasQG antes = *e->Apuestas;
        caso.estropear(*e->Apuestas);
        const int guardadas = TQuiniGol(15, 7).GetNumReducidas();
        mensajes.mensajes.clear();
        e->Pulsar("BtGuardar");
        ASSERT_EQ(mensajes.mensajes.size(), 1u);
        EXPECT_EQ(mensajes.mensajes[0].tipo, TipoMensaje::Error);
        EXPECT_EQ(mensajes.mensajes[0].texto, std::string("No se ha guardado la apuesta: ") + caso.motivo + "..");
        EXPECT_EQ(TQuiniGol(15, 7).GetNumReducidas(), guardadas) << "nothing is written";
        EXPECT_EQ(e->Guardada, 0);
        EXPECT_TRUE(e->C("BtGuardar").habilitado);
        *e->Apuestas = antes;
        GuardarYReleer(*e);
    }
}
