// Against stale state: random sequences of the user's changes; whenever the
// editor says its bet is up to date (Generar off, Boletos on), the set on
// show is column for column a fresh calculation of the grid, filtered by a
// new engine with the current options and tables.
#include "FixturasCalculo.h"

#include <gtest/gtest.h>

#include <random>

namespace brovena::prueba {
namespace {

class Propiedad : public ConCalculo {};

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
    const char* const botones[3] = {"BtNSig", "BtNVar", "BtNumIntr"};
    const char* const cajas[3] = {"CSelCS", "CSelNV", "CNumInt"};
    int comprobados = 0;
    for (int ronda = 0; ronda < 60; ++ronda) {
        auto e = AbrirDirecta();
        Apostar(*e, ApuestaDosUno());
        for (int paso = 0; paso < 60; ++paso) {
            const int m = 1 + uno(5);
            switch (uno(11)) {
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
            default: e->Pulsar(uno(4) == 0 ? "BtAnular" : "BtGenerar"); break;
            }
            SCOPED_TRACE("round " + std::to_string(ronda) + " step " + std::to_string(paso));
            if (!e->ContarEncuentrosConSigno() || Hab(*e, "BtGenerar") || !Hab(*e, "BtBoletos") ||
                K(*e).NumApuestasCocer != 0)
                continue;
            ASSERT_TRUE(e->ApuestasFiltradas);
            const MTApuestas ref = Referencia(*e);
            ASSERT_TRUE(MismasColumnas(*e->ApuestasFiltradas, ref));
            ASSERT_EQ(e->NumApuestas, ref.UltimaFila());
            ASSERT_EQ(Tit(*e, "LApuesta2"), std::to_string(e->NumApuestas));
            ASSERT_EQ(std::string(e->ApuestasFiltradas->Fila(0), 4), std::string(e->Apuestas->Fila(0), 4));
            ++comprobados;
        }
    }
    EXPECT_GT(comprobados, 500);
}

} // namespace
} // namespace brovena::prueba
