// Bets of every method of both games, written at random with the mouse and
// saved as the player saves them: each file reads back, and holds what was
// saved (no bet the editor saves is one its reader refuses).
#include "FixturasGuardadas.h"
#include "FixturasQuiniGol.h"
#include "support/VistaApuestas.h"

#include "quinigol/Clasequinigolm.h"
#include "quinigol/Clasequinigolr.h"

#include <gtest/gtest.h>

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
    }
    ~Reales() override { PonerPruebaConexion(nullptr); }
    std::shared_ptr<GenerarRejilla> generar = std::make_shared<GenerarRejilla>();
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
}

namespace {

class RealesQG : public ConEditorQG {};

} // namespace

TEST_F(RealesQG, RandomBetsOfEveryKindReadBackAsSaved)
{
    std::mt19937 azar(630);
    auto uno = [&](int n) { return int(azar() % unsigned(n)); };
    int guardadas[4] = {};
    for (int vuelta = 0; vuelta < 160; ++vuelta) {
        const int clase = vuelta % 4; // simple, multiple, direct list, reduced list
        SCOPED_TRACE("round " + std::to_string(vuelta) + ", kind " + std::to_string(clase));
        std::unique_ptr<NucleoCubrirQuiniG> e;
        if (clase == 0) {
            e = Abrir();
            for (int c = 1, columnas = 1 + uno(6); c <= columnas; ++c) {
                std::string goles(12, '0');
                for (char& g : goles)
                    g = char('0' + uno(4));
                Columna(*e, c, goles);
            }
        } else {
            // One or two goals a side, three at most on a few.
            std::vector<std::pair<int, std::string>> goles;
            for (int t = 1; t <= 12; ++t) {
                std::string g;
                for (int k = 0, n = uno(4) == 0 ? 2 + uno(2) : 1; k < n; ++k) {
                    const char c = char('0' + uno(4));
                    if (g.find(c) == std::string::npos)
                        g += c;
                }
                goles.emplace_back(t, g);
            }
            e = Multiple(goles);
            if (clase >= 2)
                for (int k = uno(3); k > 0; --k)
                    e->CRA1Click(uno(16), 1 + uno(6)); // a result left out or chosen again
            if (clase == 2) {
                e->Pulsar("BtGenerar");
            } else if (clase == 3) {
                e->Pulsar("BtAl" + std::to_string(2 + uno(4)));
                e->Pulsar("BtGRedcAl");
            }
        }
        mensajes.mensajes.clear();
        if (!e->C("BtGuardar").habilitado)
            continue;
        // What is saved: the simple bet, the multiple, or the list on show (a
        // Generar or a reduction that gives the multiple's bets leaves it).
        const int tipo = e->TipoQuiniela;
        e->Pulsar("BtGuardar");
        ASSERT_EQ(e->Guardada, 1);
        ASSERT_TRUE(mensajes.mensajes.empty()) << mensajes.mensajes[0].texto;
        bool leida = false;
        std::string guardada, cargada;
        if (tipo == 1) {
            guardada = VistaQG(*e->QuiniGolS);
            TQuiniGolS s(15, 7);
            s.PonerNumFichero(std::uint16_t(s.GetNumSencillas()));
            leida = s.CargarQuiniGolS();
            cargada = VistaQG(s);
        } else if (tipo == 2) {
            TQuiniGolM m(15, 7);
            m.PonerNumFichero(std::uint16_t(m.GetNumMultiples()));
            leida = m.CargarQuiniGolM();
            cargada = VistaQG(m, &m, nullptr, m.ApuestasQG());
            // The editor develops the marks for the save and lets the list go.
            guardada = VistaQG(*e->QuiniGolM, e->QuiniGolM.get(), nullptr,
                               DesarrollarMultipleQG(e->QuiniGolM->GolesMarcados()).get());
        } else {
            ASSERT_TRUE(e->QuiniGolR);
            guardada = VistaQG(*e->QuiniGolR, e->QuiniGolR.get(), e->QuiniGolR.get(), e->Apuestas.get());
            TQuiniGolR r(15, 7);
            r.PonerNumFichero(std::uint16_t(r.GetNumReducidas()));
            leida = r.CargarQuiniGolR();
            cargada = VistaQG(r, &r, &r, r.ApuestasQG());
        }
        ASSERT_TRUE(leida) << "a bet the editor saved does not read";
        EXPECT_EQ(cargada, guardada);
        ++guardadas[tipo == 3 ? clase : tipo - 1];
    }
    for (int clase = 0; clase < 4; ++clase)
        EXPECT_GE(guardadas[clase], 15) << "kind " << clase << ": too few bets saved to tell";
}
