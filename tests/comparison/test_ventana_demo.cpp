// The comparison window in free mode on the build's demo data: two clubs
// typed with completion, a run whose panels show the engine's state, a side
// cleared and another club compared; every demo club's badge; the standings
// of every league from the league images.
#include "FixturaComparativa.h"
#include "FixturaVentana.h"

#include "comparison/VentanaPiezas.h"
#include "controls/Gancho.h"
#include "controls/Graficas.h"
#include "controls/Imagenes.h"
#include "controls/RsultadoQuiniela.h"
#include "league/Clasificacion.h"

#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace brovena;
using namespace brovena::prueba;
using comparativa::DosCifras;

namespace {

// GoogleTest builds a new fixture for each test, so every test starts from its own demo
// environment and its own weights.
class Demo : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body, yet TearDown still runs, so TearDown must not
        // rely on the two steps below having been done.
        ASSERT_TRUE(demo.HayDemo()) << "no demo data in " << BROVENA_PROGRAM_DIR;
        GuardarPesos(demo.entorno, Pesos(20, 15, 20, 15, 15, 15, 3, 5, 10));
        // This hook is reached through the class and not through a window, so it outlives any one
        // window. The click on a league image needs it set, and TearDown clears it so that later
        // tests do not inherit it.
        TFComparativa::AbrirClasificacion() = &TFClasif::Abrir;
    }
    void TearDown() override
    {
        TFComparativa::AbrirClasificacion() = nullptr;
        QuitarGanchoAplicacion();
    }

    // The text may be only the start of a name: typing completes it from the stored names and
    // Return settles the completed one, so "real mad" settles REAL MADRID.
    void Asentar(TFComparativa& v, QLineEdit* e, const char* tecleado)
    {
        Clic(e);
        Escribir(e, QString::fromUtf8(tecleado));
        Tecla(e, Qt::Key_Return);
    }

    // What the panels show equals the engine's state.
    void Comprobar(TFComparativa& v)
    {
        const TComparativa& m = v.Motor();
        static const char* const kF[3] = {"G", "E", "P"};
        static const char* const kC[3] = {"T", "C", "F"};
        for (int f = 0; f < 3; ++f)
            for (int c = 0; c < 3; ++c)
                for (bool local : {true, false}) {
                    // The last letter is the side and the one before it the column: f = 0, c = 1
                    // on the local side gives LGCL, checked against RecuentoL[0][1], while LGCF is
                    // checked against RecuentoF[0][1].
                    const QString liga = QStringLiteral("L%1%2%3").arg(kF[f], kC[c], local ? "L" : "F");
                    EXPECT_EQ(Titulo(v, liga.toLatin1().constData()),
                              DosCifras((local ? m.RecuentoL : m.RecuentoF)[std::size_t(f)][std::size_t(c)]))
                        << liga.toStdString();
                }
        // The bottom strip: the meetings, or the final scores when they never met.
        ASSERT_EQ(v.VistaEnfrentamientos, m.NumEnfrentamientos != 0);
        // A failed ASSERT in this helper leaves only the helper; the calling test goes on with its
        // next line.
        if (m.NumEnfrentamientos != 0) {
            for (int f = 0; f < 3; ++f)
                for (int c = 0; c < 3; ++c)
                    for (bool local : {true, false}) {
                        // Here the side comes before the column, unlike the league labels: f = 0,
                        // c = 2 for the foraneo gives GFF, checked against
                        // RecuentoEnfrent[0][2][1]. The last index is 0 for the local and 1 for
                        // the foraneo.
                        const QString n = QStringLiteral("%1%2%3").arg(kF[f], local ? "L" : "F", kC[c]);
                        EXPECT_EQ(Titulo(v, n.toLatin1().constData()),
                                  DosCifras(m.RecuentoEnfrent[std::size_t(f)][std::size_t(c)][local ? 0 : 1]))
                            << n.toStdString();
                    }
            // The grid has one row more than there are meetings. Meetings count from 1, so row k
            // goes with Enfrentamientos[k] and row 0 is not compared.
            EXPECT_EQ(v.StringEnfrent->rowCount(), m.NumEnfrentamientos + 1);
            for (int k = 1; k <= m.NumEnfrentamientos; ++k)
                EXPECT_EQ(v.StringEnfrent->item(k, 1)->text().toStdString(), m.Enfrentamientos[std::size_t(k)].Local);
        } else {
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j) {
                    // Both sides share the cell's indices: i = 1, j = 2 compares R12L with
                    // RecuentoResultL[1][2] and R12F with RecuentoResultF[1][2].
                    const QString l = QStringLiteral("R%1%2L").arg(i).arg(j), f = QStringLiteral("R%1%2F").arg(i).arg(j);
                    EXPECT_EQ(Titulo(v, l.toLatin1().constData()), DosCifras(m.RecuentoResultL[std::size_t(i)][std::size_t(j)]));
                    EXPECT_EQ(Titulo(v, f.toLatin1().constData()), DosCifras(m.RecuentoResultF[std::size_t(i)][std::size_t(j)]));
                }
        }
        EXPECT_EQ(v.RsultQui->LeerPorcentUno(), int(m.P1));
        EXPECT_EQ(v.RsultQui->LeerPorcentDos(), int(m.P2));
        EXPECT_FALSE(v.GrafiClasificacionL->EsAnulada);
        EXPECT_FALSE(v.GrafiClasificacionF->EsAnulada);
        EXPECT_EQ(v.GrafiClasificacionL->UltimoIndice, m.NumSerieL);
    }

    EntornoDemo demo;
};

} // namespace

TEST_F(Demo, TwoClubsAComparisonAndAnother)
{
    TFComparativa v(nullptr, 25, 600, 300);
    Asentar(v, v.ElLocal, "real mad");
    Asentar(v, v.ElForaneo, "fc barcelona");
    ASSERT_EQ(v.PNomLocal->text(), "REAL MADRID");
    ASSERT_EQ(v.PNomForaneo->text(), "FC BARCELONA");
    EXPECT_EQ(v.LigL->toolTip(), "La Liga");
    v.BtGenerar->click();
    // A reference, not a copy: after the second run below it shows that run's figures, so the
    // comparison with the separate engine has to come before it.
    const TComparativa& m = v.Motor();
    EXPECT_GT(m.NumEnfrentamientos, 20) << "sixteen seasons of the same league";
    EXPECT_EQ(m.Confianza >= 0 && m.Confianza <= 100, true);
    Comprobar(v);

    // The engine alone over the same two clubs gives the same.
    TComparativa solo(25);
    // True is the local side. ProponerEquipo has to return false for these exact stored names
    // before AsentarEquipo settles each one.
    for (auto [lado, n] : {std::pair{true, "REAL MADRID"}, std::pair{false, "FC BARCELONA"}}) {
        ASSERT_FALSE(solo.ProponerEquipo(lado, n));
        solo.AsentarEquipo(lado);
    }
    solo.GenerarEstadistica();
    solo.ElegirMarcador();
    EXPECT_EQ(m.Resultados, solo.Resultados);
    EXPECT_EQ(m.P1, solo.P1);
    EXPECT_EQ(m.RecuentoEnfrent, solo.RecuentoEnfrent);

    // Clear the local, settle a club of another league, compare again: what
    // a new window over the two shows.
    Raton(v.Control(QStringLiteral("ShapeL")), QEvent::MouseButtonRelease);
    Asentar(v, v.ElLocal, "b. dortmund");
    ASSERT_EQ(v.Motor().CodigoLigaL, 4);
    EXPECT_EQ(v.LigL->toolTip(), "Meisterschaft");
    v.BtGenerar->click();
    Comprobar(v);
    // The second window has had no earlier run, so any count that the first comparison left behind
    // in v's engine would make m and n differ.
    TFComparativa w(nullptr, 25, 600, 300);
    Asentar(w, w.ElLocal, "b. dortmund");
    Asentar(w, w.ElForaneo, "fc barcelona");
    w.BtGenerar->click();
    const TComparativa& n = w.Motor();
    EXPECT_EQ(m.Resultados, n.Resultados);
    EXPECT_EQ(m.TotalesResultados, n.TotalesResultados);
    EXPECT_EQ(m.RecuentoL, n.RecuentoL);
    EXPECT_EQ(m.RecuentoF, n.RecuentoF);
    EXPECT_EQ(m.P1, n.P1);
    EXPECT_EQ(m.Confianza, n.Confianza);
}

TEST_F(Demo, EveryClubHasItsBadgeAndEveryLeagueItsStandings)
{
    TFComparativa v(nullptr, 25, 600, 300);
    static const char* const kPaises[5] = {"Sp", "In", "It", "Gr", "Fr"};
    // Indexed directly by league code, 1 to 5; slot 0 stays empty.
    std::array<std::string, 6> primero{};
    int escudos = 0;
    for (const std::string& n : v.Motor().ListaEquipos()) {
        const int codigo = v.Motor().BaseEquipos().CodigoEquipo(n);
        // Guards the indexing below: a code outside 1 to 5 would read past kPaises or primero.
        ASSERT_TRUE(codigo >= 1 && codigo <= 5) << n;
        // The folders follow the order of the league codes, so a club with code 4 is looked up
        // under Img/Escudos/Gr.
        const QPixmap px =
            LeerImagen(demo.entorno.Ruta(std::string("Img/Escudos/") + kPaises[codigo - 1] + "/" + n + ".gif"));
        EXPECT_EQ(px.size(), QSize(25, 25)) << n;
        escudos += !px.isNull();
        // Keeps the first club in list order that is in the top division in season 25, because the
        // standings opened later are expected to be those of division 1.
        if (primero[std::size_t(codigo)].empty() && v.Motor().BaseEquipos().DatosTemporada(n, 25).primera)
            primero[std::size_t(codigo)] = n;
    }
    EXPECT_EQ(escudos, int(v.Motor().ListaEquipos().size()));
    EXPECT_FALSE(LeerImagen(demo.entorno.Ruta("Img/Escudos/COMODIN.gif")).isNull());

    // A club of each league settled on the local side: its image opens that
    // league's standings, one window per league.
    for (int codigo = 1; codigo <= 5; ++codigo) {
        ASSERT_FALSE(primero[std::size_t(codigo)].empty()) << "league " << codigo;
        // On the first pass the local edit is still open; from the second on, the club settled
        // before has to be cleared first.
        if (codigo > 1)
            Raton(v.Control(QStringLiteral("ShapeL")), QEvent::MouseButtonRelease);
        v.ElLocal->setText(QString::fromStdString(primero[std::size_t(codigo)]));
        Tecla(v.ElLocal, Qt::Key_Return);
        ASSERT_EQ(v.Motor().CodigoLigaL, codigo);
        EXPECT_FALSE(v.LigL->pixmap().isNull()) << "the league image " << codigo;
        Clic(v.LigL);
        // The cast gives null when no window was opened or it is of another type. Checking the
        // league code next catches a window still left from the previous pass.
        auto* clasif = qobject_cast<TFClasif*>(v.VentanaClasif.data());
        ASSERT_TRUE(clasif) << "league " << codigo;
        EXPECT_EQ(clasif->Tabla().Liga, codigo);
        EXPECT_EQ(clasif->Tabla().Division, 1);
    }
    // Checked after the loop, so opening a later league's standings must not have closed or
    // replaced an earlier one.
    for (int codigo = 1; codigo <= 5; ++codigo)
        EXPECT_TRUE(v.Abiertas.Abierta(codigo));
    // The badge shown is the club's own, at its pixel size.
    EXPECT_EQ(v.EscudoL->pixmap().size(), QSize(25, 25));
}
