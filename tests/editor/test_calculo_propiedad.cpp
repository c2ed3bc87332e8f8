// Against stale state: random sequences of the user's changes, cooks through
// the reduction search among them; whenever the editor says its bet is up to
// date (Generar off, Boletos on), the set on show is column for column a
// fresh calculation of the grid, filtered by a new engine with the current
// options and tables; or, while a set the search returned stands, that set
// (every column passing the current options); or that set thinned by a
// later filter pass over it.
#include "FixturasCalculo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace brovena::prueba {
namespace {

class Propiedad : public ConCalculo {
protected:
    // Rows 1 to n of `a` are some of `devueltas`, in their order.
    static bool DelDevuelto(const MTApuestas& a, const std::vector<std::string>& devueltas)
    {
        std::size_t k = 0;
        for (int i = 1; i <= a.UltimaFila(); ++i) {
            const std::string fila(a.Fila(i) + 1, 14);
            while (k < devueltas.size() && devueltas[k] != fila)
                ++k;
            if (k++ >= devueltas.size())
                return false;
        }
        return true;
    }
    // Every column of `a` passes the editor's current options and tables.
    static bool PasaLosFiltros(NucleoCubrirQuin& e, const MTApuestas& a)
    {
        if (!e.OpcFiltros || !e.OpcFiltros->HayFiltroActivo())
            return true;
        MotorFiltros m(e.Temporada, {}, e.OpcFiltros.get(), &e.SignosInmunizados, &e.EncuentrosAfectados);
        m.AsigNumApuestas(a.UltimaFila());
        m.AsigApuestas(&a);
        m.FiltrarApuestas();
        return m.NumApuestasResultado() == a.UltimaFila();
    }
};

TEST_F(Propiedad, AnUpToDateBetIsAFreshCalculation)
{
    Biblioteca();
    std::mt19937 azar(16);
    auto uno = [&](int n) { return int(azar() % unsigned(n)); };
    // The filter editor edits its own kind: one value excluded or allowed
    // again (the next pass then reads the development, as the window says);
    // with Inmediato it calculates as the window does.
    ventanas.editarFiltro = [&](NucleoCubrirQuin&, MotorFiltros& m, int tipo, float) {
        TFiltrOpc& o = m.Editadas();
        bool permitido = false;
        if (tipo == 1) {
            const int c = 10 + uno(5), s = uno(3);
            permitido = !o.EsSelecNumSignos(c, s);
            permitido ? o.SeleccionarNumSignos(c, s) : o.DeSeleccionarNumSignos(c, s);
        } else if (tipo == 2) {
            const int c = uno(5);
            permitido = !o.EsSelecNumVariant(c);
            permitido ? o.SeleccionarNumVariant(c) : o.DeSeleccionarNumVariant(c);
        } else {
            const int c = 1 + uno(6);
            permitido = !o.EsSelecInterrup(c);
            permitido ? o.SeleccionarInterrup(c) : o.DeSeleccionarInterrup(c);
        }
        if (permitido)
            m.PonerDesdeDesarrollo(true);
        o.ActivarFiltro(tipo);
        if (m.CalculoInmediato() && uno(3) != 0)
            m.AplicarFiltro();
        else
            m.PonerCalculoInmediato(false);
        return uno(6) == 0 ? 2 : 1;
    };
    // The search window: it leaves, or it returns a few of the columns it was
    // handed (of the full development when it builds that) at an open level,
    // as the window's Boletos writes them.
    std::vector<std::string> devueltas;
    int cocidos = 0;
    ventanas.cocerReduccion = [&](NucleoCubrirQuin&, const EncargoCocer& c) {
        std::vector<int> abiertos;
        for (int i = 0; i < 3; ++i)
            if (c.niveles[i][0][0] == 0)
                abiertos.push_back(i);
        if (abiertos.empty() || *c.num_apuestas <= 0 || uno(3) == 0)
            return 2;
        MTApuestas desarrollo;
        const MTApuestas* fuente = c.apuestas;
        if (*c.completo) {
            SignosCalculo s;
            for (int m = 1; m <= 14; ++m)
                s.Poner(m, c.signos[m][1], c.signos[m][2], c.signos[m][3]);
            const auto g = GenerarDirecta(s);
            // The signs handed over are the grid's: their development has
            // the count the window is told.
            EXPECT_EQ(g.generadas, *c.num_apuestas);
            if (g.generadas < *c.num_apuestas)
                return 2;
            desarrollo = g.apuestas;
            fuente = &desarrollo;
        }
        const int n = *c.num_apuestas, cuantas = 1 + uno(std::min(n, 4));
        std::vector<std::string> filas;
        for (int k = 0; k < cuantas; ++k)
            filas.emplace_back(fuente->Fila(1 + k * n / cuantas) + 1, 14);
        std::string fila0(c.apuestas->Fila(0), MTApuestas::kAncho);
        c.apuestas->Redimensionar(cuantas);
        std::memcpy(c.apuestas->Fila(0), fila0.data(), MTApuestas::kAncho);
        for (int k = 0; k < cuantas; ++k)
            std::memcpy(c.apuestas->Fila(k + 1) + 1, filas[std::size_t(k)].data(), 14);
        *c.num_apuestas = cuantas;
        *c.cobertura = std::int16_t(uno(2) == 0 ? 100 : 97);
        const int nivel = abiertos[std::size_t(uno(int(abiertos.size())))];
        for (int i = 0; i < 3; ++i)
            c.niveles[i][0][0] = i == nivel;
        *c.completo = 0;
        devueltas = filas;
        ++cocidos;
        return 1;
    };
    const char* const botones[3] = {"BtNSig", "BtNVar", "BtNumIntr"};
    const char* const cajas[3] = {"CSelCS", "CSelNV", "CNumInt"};
    int comprobados = 0, comprobadosCocidos = 0;
    for (int ronda = 0; ronda < 60; ++ronda) {
        devueltas.clear();
        auto e = AbrirDirecta();
        Apostar(*e, ApuestaDosUno());
        for (int paso = 0; paso < 60; ++paso) {
            const int m = 1 + uno(5);
            switch (uno(12)) {
            case 0:
            case 1: {
                // A sign of one of the first five matches, never its last.
                const int s = 1 + uno(3);
                if (e->Signo(1, m).NumeroResultados() > 1 || !e->Signo(1, m).Si(s - 1))
                    Clic(*e, 1, m, s);
                break;
            }
            case 2: e->CPlenoL00MouseUp(uno(2), uno(4), BotonRaton::Izquierdo); break;
            case 3: e->Pulsar(botones[uno(3)]); break;
            case 4: e->Pulsar(cajas[uno(3)]); break;
            case 5: e->Pulsar("EAct0" + std::to_string(m)); break;
            case 6:
                K(*e).Mover(*e, "EAct0" + std::to_string(m));
                e->Pulsar(std::string(1, 'C') + char('A' + uno(3)));
                break;
            case 7: e->Pulsar("ChInmediato"); break;
            case 8: e->Pulsar("CReducc" + std::to_string(11 + uno(3))); break;
            case 9: K(*e).ElegirLista(*e, "ComDist", uno(4)); break;
            case 10:
                // A cook; the returned columns open as tickets, and Salir
                // brings the Directa back.
                e->Pulsar("BtCocer");
                if (e->TipoQuiniela == 5)
                    e->Pulsar("BtSalir");
                break;
            default: e->Pulsar(uno(4) == 0 ? "BtAnular" : "BtGenerar"); break;
            }
            SCOPED_TRACE("round " + std::to_string(ronda) + " step " + std::to_string(paso));
            ASSERT_EQ(e->TipoQuiniela, 2);
            if (!e->ContarEncuentrosConSigno() || Hab(*e, "BtGenerar") || !Hab(*e, "BtBoletos"))
                continue;
            ASSERT_TRUE(e->ConjuntoMostrado());
            const MTApuestas& mostrado = *e->ConjuntoMostrado();
            if (K(*e).NumApuestasCocer != 0) {
                // The set the search returned, as it returned it.
                ASSERT_EQ(mostrado.UltimaFila(), int(devueltas.size()));
                for (std::size_t k = 0; k < devueltas.size(); ++k)
                    ASSERT_EQ(std::string(mostrado.Fila(int(k + 1)) + 1, 14), devueltas[k]);
                ASSERT_TRUE(PasaLosFiltros(*e, mostrado)) << "the options it was made under";
                ++comprobadosCocidos;
            } else if (!MismasColumnas(mostrado, Referencia(*e))) {
                // Else only the returned set thinned by a later filter pass:
                // some of its columns, in its order, each passing the
                // current options.
                ASSERT_TRUE(DelDevuelto(mostrado, devueltas));
                ASSERT_TRUE(PasaLosFiltros(*e, mostrado));
            }
            ASSERT_EQ(e->NumApuestas, mostrado.UltimaFila());
            ASSERT_EQ(Tit(*e, "LApuesta2"), std::to_string(e->NumApuestas));
            std::string pleno(4, ' ');
            for (int k = 0; k < 4; ++k)
                pleno[std::size_t(k)] = e->CasillaDe(e->IdPleno(0, k)).EstaSeleccionada() ? 'a' : ' ';
            ASSERT_EQ(std::string(mostrado.Fila(0), 4), pleno) << "row 0 holds the grid's Pleno";
            ++comprobados;
        }
    }
    EXPECT_GT(comprobados, 500);
    EXPECT_GT(cocidos, 20);
    EXPECT_GT(comprobadosCocidos, 20);
}

} // namespace
} // namespace brovena::prueba
