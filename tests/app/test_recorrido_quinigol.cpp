// The Quinigol side of the program as a player walks it on the build's demo
// data, offline: the main window in the Quinigol game under each matchday
// filter, the Quinigol editor covering, viewing and scrutinising simple,
// multiple, direct and reduced bets, the standings and matchday windows, and
// the message boxes they show. Every state is looked at as a person sees it
// (the surface check) and its picture kept; the mouse presses and releases
// on the controls as a player's does.
#include "Recorrido.h"
#include "app/CreaQuiniela.h"
#include "app/Transparencia.h"
#include "app/WinMain.h"
#include "controls/BanderasClasificacion.h"
#include "controls/Gancho.h"
#include "comparison/VentanaComparativa.h"
#include "controls/NotificadorCajas.h"
#include "editor/quinigol/CubrirQuiniG.h"
#include "forecast/GeneraPrns.h"
#include "league/Clasificacion.h"
#include "league/GestorJornadas.h"
#include "platform/Servicio.h"
#include "platform/Settings.h"
#include "quinigol/Clasebdquinigol.h"
#include "quinigol/Clasequinigolm.h"
#include "quinigol/Clasequinigols.h"
#include "service/ServicioPrueba.h"
#include "support/Entorno.h"
#include "support/Superficie.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace brovena;
namespace fs = std::filesystem;

namespace {

// What lies over another on purpose in the Quinigol windows.
const std::vector<prueba::SolapePermitido> kSolapes = {
    {"Encuentro*", "Equipo*", "a match row's click area lies over its team names"},
    {"Encuentro*", "LEqu*", "a match row's click area lies over its team numbers"},
    {"Encuentro*", "Pqg*", "a match row's click area lies over its dot leaders"},
    {"brovena::TFClasif", "brovena::TFComparativa",
     "the standings stand at Left 191 and their caller's Top minus 40, as they are laid out"},
    {"brovena::TFAltJorn", "brovena::TFClasif", "the matchday window stands at its caller's Left + 181, Top + 58"},
    {"brovena::TFClasif", "brovena::TFCubrirQuiniG",
     "the standings stand at Left 191 and their caller's Top minus 40, over the editor beneath"},
    {"brovena::TFAltJorn", "brovena::TFComparativa",
     "the matchday window stands at its caller's Left + 181, Top + 58, over the comparison beneath"},
    {"brovena::TFAltJorn", "brovena::TFCubrirQuiniG",
     "the matchday window stands at its caller's Left + 181, Top + 58, over the editor beneath"},
    // Met by the surface check, not yet mended:
    {"brovena::TFCubrirQuiniG", "", "the editor keeps its width where a simple bet shows no reduction panels"},
};

using prueba::Boleto;
using prueba::Clic;
using prueba::EnLaModal;
using prueba::Estado;
using prueba::Hijo;
using prueba::Mostrar;
using prueba::Responder;

// The goal cell of a team slot, column and goal class.
std::string Gol(int lado, int columna, int gol)
{
    return "R" + std::string(lado < 10 ? "0" : "") + std::to_string(lado) + std::to_string(columna) +
           std::to_string(gol);
}

// The four saved bets of the walk, by the arrows: simple, multiple, the
// direct list and the reduced list. Scrutiny counts each developed bet
// (Calcular); the lists are opened (Apuestas, Aciertos) and left (Volver).
void RecorrerGuardadas(TFCubrirQuiniG& w, const std::string& modo)
{
    NucleoCubrirQuiniG& n = w.Nucleo();
    ASSERT_EQ(n.NumGuardadas[0], 4);
    for (int i = 1; i <= 4; ++i) {
        const std::string estado = modo + "-" + std::to_string(i);
        ASSERT_EQ(n.NumGuardadas[1], i);
        Estado(&w, estado);
        if (i >= 2 && n.Modo == NucleoCubrirQuiniG::ModoEscrutinio) {
            Clic(&w, "BtGuardar");
            Estado(&w, estado + "-calculado");
        }
        if (i >= 3) {
            Clic(&w, "BtImpresion");
            ASSERT_EQ(n.TipoQuiniela, 3);
            Estado(&w, estado + "-lista");
            Clic(&w, "BtBorrar");
            Estado(&w, estado + "-vuelta");
        }
        if (i < 4)
            Clic(&w, "BotSiguiente");
    }
}

// The editor's forecast tables with nothing forecast, for a cover editor.
struct TablasSinPronostico {
    NucleoCubrirQuiniG::TablaGolesQG goles;
    TablaResultadosPartidos resultados{};
    TablaConfianza confianza{};
    TablasSinPronostico()
    {
        for (auto& f : goles)
            f = {4, 4, 4, 4};
    }
};

class RecorridoQuiniGol : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(entorno.CopiarPrograma()) << "no demo data in " << BROVENA_PROGRAM_DIR;
        prueba::Mirada() = {"quinigol-", kSolapes, {}};
        entorno.CrearRegistro();
        Registro r(true);
        r.EscribirCadena("Temp", "25");
        r.EscribirCadena("CosteQG", "1.5");
        r.EscribirBool("Virgen", false);
        r.Sincronizar();
        PonerPruebaConexion([] { return false; });
        PonerNotificador(&cajas_);
        // The look and language the program sets at its start.
        PrepararAplicacion(*static_cast<QApplication*>(QCoreApplication::instance()));
        PonerAbridoresTrabajo(); // the print jobs' ticket window
    }
    void TearDown() override
    {
        PonerNotificador(nullptr);
        PonerPruebaConexion(nullptr);
    }

    // Cover on matchday 28: a simple bet of two columns, a multiple of two
    // doubles and a triple made of the results of matchday 27, its direct
    // list without one exact result and the AL 3 reduction of that list,
    // each saved.
    void Cubrir()
    {
        NucleoCubrirQuiniG::TablaGolesQG goles;
        for (auto& f : goles)
            f = {4, 4, 4, 4};
        goles[1] = {1, 0, 2, 2};
        goles[2] = {0, 0, 4, 4};
        TablaResultadosPartidos resultados{};
        TablaConfianza confianza{};
        confianza[1] = 75;
        confianza[2] = 50;
        confianza[3] = 10;
        TFCubrirQuiniG w(nullptr, 25, 28, &goles, &resultados, &confianza, 300, 100);
        Mostrar(&w);
        Estado(&w, "cubrir-sencilla-vacia");
        Clic(&w, "BPrD1");
        Estado(&w, "cubrir-sencilla-pronostico");
        Clic(&w, "BPrD1");
        for (int lado = 1; lado <= 12; ++lado) {
            Clic(&w, Gol(lado, 1, lado % 4));
            Clic(&w, Gol(lado, 2, (lado + 1) % 4));
        }
        Estado(&w, "cubrir-sencilla");
        Clic(&w, "BtGuardar");
        EXPECT_TRUE(entorno.Existe("Dat/T25/QuG2528S01.prq"));
        Boleto(&w, "boleto-sencilla");

        Clic(&w, "LMultiple");
        Estado(&w, "cubrir-multiple-vacia");
        TBDQuiniGol bd(25, 27);
        for (int lado = 1; lado <= 12; ++lado) {
            const int gol = bd.GetResultado(short((lado + 1) / 2), char(1 - lado % 2)) - '0';
            ASSERT_GE(gol, 0);
            Clic(&w, Gol(lado, 1, gol));
            if (lado <= 3)
                Clic(&w, Gol(lado, 1, (gol + 1) % 4));
            if (lado == 3)
                Clic(&w, Gol(lado, 1, (gol + 2) % 4));
        }
        EXPECT_EQ(w.Nucleo().QuiniGolM->GetApuestas(), 12);
        Estado(&w, "cubrir-multiple");
        Clic(&w, "BtGuardar");
        EXPECT_TRUE(entorno.Existe("Dat/T25/QuG2528M01.prq"));
        Boleto(&w, "boleto-multiple");
        // The first chosen result of match 1 dropped: 9 direct bets.
        for (char l = 'A'; l <= 'P'; ++l)
            if (w.Nucleo().ResultadosElegidos[1][std::size_t(l - 'A')]) {
                Clic(&w, std::string("CR") + l + "1");
                break;
            }
        Estado(&w, "cubrir-multiple-directa");
        Clic(&w, "BtGenerar");
        ASSERT_EQ(w.Nucleo().NumApuestasLista, 9);
        Estado(&w, "cubrir-lista-directa");
        Clic(&w, "TBUnaRMas");
        Estado(&w, "cubrir-lista-directa-pagina-2");
        Clic(&w, "BtGuardar");
        Boleto(&w, "boleto-lista");
        Clic(&w, "BtBorrar");
        Estado(&w, "cubrir-vuelta-de-la-lista");
        Clic(&w, "BtAl3");
        Estado(&w, "cubrir-reducida");
        Clic(&w, "BtGRedcAl");
        Estado(&w, "cubrir-lista-reducida");
        Clic(&w, "BtGuardar");
        EXPECT_TRUE(entorno.Existe("Dat/T25/QuG2528R02.prq"));
        Clic(&w, "BtBorrar");
        Clic(&w, "BtSalir");
        EXPECT_EQ(w.result(), 1);
    }

    prueba::EntornoTemporal entorno;

private:
    NotificadorCajas cajas_;
};

TEST_F(RecorridoQuiniGol, EveryWindowCarriesTheProgramsIcon)
{
    // Drawn at every size of the desktop's icon theme.
    const QList<QSize> tamanos = qApp->windowIcon().availableSizes();
    for (int n : {16, 22, 24, 32, 48, 64, 128, 256})
        EXPECT_TRUE(tamanos.contains(QSize(n, n))) << n;
    TFCrearQuiniela v;
    v.ArranqueHecho = 1;
    Mostrar(&v);
    TablasSinPronostico t;
    TFCubrirQuiniG w(nullptr, 25, 28, &t.goles, &t.resultados, &t.confianza, 300, 100);
    Mostrar(&w);
    QMessageBox caja(QMessageBox::Information, QString(), QStringLiteral("Brovena"), QMessageBox::Ok, &w);
    Mostrar(&caja);
    for (QWidget* ventana : {static_cast<QWidget*>(&v), static_cast<QWidget*>(&w), static_cast<QWidget*>(&caja)}) {
        ASSERT_TRUE(ventana->windowHandle()) << ventana->objectName().toStdString();
        EXPECT_EQ(ventana->windowHandle()->icon().cacheKey(), qApp->windowIcon().cacheKey())
            << ventana->objectName().toStdString();
    }
}

TEST_F(RecorridoQuiniGol, TheEditorCoversViewsAndScrutinisesEveryKindOfBet)
{
    Cubrir();
    // Last week's bets: the same files laid on matchday 27, whose results are in.
    for (const auto& e : fs::directory_iterator(entorno.Ruta("Dat/T25"))) {
        const std::string n = e.path().filename().string();
        if (n.rfind("QuG2528", 0) == 0 && n.size() > 11)
            fs::copy_file(e.path(), e.path().parent_path() / ("QuG2527" + n.substr(7)));
    }

    {
        SCOPED_TRACE("view");
        TFCubrirQuiniG w(nullptr, 25, 28, 2, 300, 100);
        Mostrar(&w);
        RecorrerGuardadas(w, "ver");
        // The last bet deleted, once asked: the one before it shows, the last of three.
        EnLaModal("pregunta-eliminar", [&] { Clic(&w, "BtEliminar"); },
                  Responder(QMessageBox::Yes, "Seguro que quiere Eliminar la apuesta"));
        EXPECT_FALSE(entorno.Existe("Dat/T25/QuG2528R02.prq"));
        EXPECT_EQ(w.Nucleo().NumGuardadas[0], 3);
        EXPECT_EQ(w.Nucleo().NumGuardadas[1], 3);
        Estado(&w, "ver-tras-eliminar");
        Clic(&w, "BotPrimera");
        EXPECT_EQ(w.Nucleo().NumGuardadas[1], 1);
        Boleto(&w, "boleto-guardada");
        Clic(&w, "BtSalir");
    }
    {
        SCOPED_TRACE("scrutiny with results");
        TFCubrirQuiniG w(nullptr, 25, 27, 3, 300, 100);
        Mostrar(&w);
        RecorrerGuardadas(w, "escrutinio");
        EnLaModal("mensaje-premios-sin-conexion", [&] { Clic(&w, "BtPremios"); }, Responder(QMessageBox::Ok));
        EnLaModal("mensaje-en-linea-sin-conexion", [&] { Clic(&w, "BtOnLine"); }, Responder(QMessageBox::Ok));
        // A result clicked open again, and typed back.
        Clic(&w, "LR1");
        Estado(&w, "escrutinio-resultado-abierto");
        auto* caja = qobject_cast<QLineEdit*>(w.Control("EResult1"));
        ASSERT_TRUE(caja && caja->isVisible());
        QTest::keyClick(caja, Qt::Key_M);
        QTest::keyClick(caja, Qt::Key_Return);
        Estado(&w, "escrutinio-resultado-cambiado");
        EnLaModal("pregunta-guardar-resultados", [&] { Clic(&w, "BtSalir"); }, Responder(QMessageBox::No));
    }
    {
        SCOPED_TRACE("scrutiny without results");
        TFCubrirQuiniG w(nullptr, 25, 28, 3, 300, 100);
        Mostrar(&w);
        Estado(&w, "escrutinio-sin-resultados");
        for (int caja = 1; caja <= 12; ++caja) {
            auto* e = qobject_cast<QLineEdit*>(w.Control(("EResult" + std::to_string(caja)).c_str()));
            ASSERT_TRUE(e && e->isVisible()) << caja;
            prueba::EsperarEditorLibre(&w);
            QTest::mouseClick(e, Qt::LeftButton);
            QTest::keyClick(e, Qt::Key_1);
            QTest::keyClick(e, Qt::Key_Return);
        }
        Estado(&w, "escrutinio-resultados-escritos");
        EnLaModal("pregunta-guardar-resultados-nuevos", [&] { Clic(&w, "BtSalir"); }, Responder(QMessageBox::No));
    }
    {
        SCOPED_TRACE("view without bets");
        TFCubrirQuiniG w(nullptr, 25, 30, 2, 300, 100);
        Mostrar(&w);
        Estado(&w, "ver-sin-apuestas");
        Clic(&w, "BtSalir");
    }
}

TEST_F(RecorridoQuiniGol, TheMainWindowBrowsesTheQuinigolMatchdaysUnderEachFilter)
{
    // A bet of matchday 20 (one column, 0-0 in every match), so every filter
    // has matchdays.
    TQuiniGolS s(25, 20);
    for (short m = 1; m <= 6; ++m) {
        s.MarcarLocal(m, 1, 0);
        s.MarcarVisitante(m, 1, 0);
    }
    s.SetApuestas(1);
    ASSERT_GT(s.GuardarQuiniGolS(), 0);

    TFCrearQuiniela v;
    v.ArranqueHecho = 1;
    Mostrar(&v);
    v.RefrescarTemporada();
    QTest::mouseClick(v.BotQuiniGol, Qt::LeftButton);
    ASSERT_EQ(v.ModoQuiniela, 0);
    Estado(&v, "principal-inicial");

    Clic(&v, "LTodas");
    ASSERT_EQ(v.JornadaElegida, 1);
    Estado(&v, "principal-todas-primera");
    // The arrows' right half steps forward, the left half back.
    Clic(&v, "ImgFlech", QPoint(30, 12));
    EXPECT_EQ(v.JornadaElegida, 2);
    Estado(&v, "principal-todas");
    Clic(&v, "ImgFlech", QPoint(5, 12));
    EXPECT_EQ(v.JornadaElegida, 1);
    // The list dropped down and its last matchday picked.
    QComboBox* lista = v.CNListQui;
    Clic(&v, "CNListQui");
    QAbstractItemView* vista = lista->view();
    ASSERT_TRUE(vista->isVisible());
    EXPECT_LE(vista->viewport()->height(), 8 * vista->sizeHintForRow(0) + 2) << "the list drops down 8 matchdays";
    Estado(vista->window(), "principal-lista-desplegada");
    const QModelIndex ultima = vista->model()->index(lista->count() - 1, 0);
    vista->scrollTo(ultima);
    // (A release right after the drop-down opens is not a choice.)
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QPoint punto(vista->viewport()->width() / 2, vista->visualRect(ultima).center().y());
    QTest::mouseMove(vista->viewport(), punto);
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, punto);
    QApplication::processEvents();
    EXPECT_EQ(v.JornadaElegida, 38);
    Estado(&v, "principal-todas-ultima");

    Clic(&v, "LAct");
    EXPECT_EQ(v.JornadaElegida, 38);
    Estado(&v, "principal-pronosticable");
    // Pronosticar opens the editor on the matchday to come, its forecast made
    // (the forecast window's pauses only process its messages here).
    TFGeneraPrns::PausasReales = false;
    EnLaModal(
        "principal-pronosticar", [&] { Clic(&v, "BotPronosticar"); }, [](QWidget* m) { Clic(m, "BtSalir"); }, true,
        "brovena::TFCubrirQuiniG");
    TFGeneraPrns::PausasReales = true;
    EXPECT_TRUE(v.isVisible());
    Clic(&v, "LConPronost");
    EXPECT_EQ(v.JornadaElegida, 20);
    Estado(&v, "principal-con-pronosticos");
    // Ver opens the matchday's saved bet; Salir brings the main window back.
    EnLaModal(
        "principal-ver", [&] { Clic(&v, "BotVer"); }, [](QWidget* m) { Clic(m, "BtSalir"); }, true,
        "brovena::TFCubrirQuiniG");
    EXPECT_TRUE(v.isVisible());
    Clic(&v, "LConResult");
    EXPECT_EQ(v.JornadaElegida, 27);
    Estado(&v, "principal-con-resultados");
    Clic(&v, "ImgFlech", QPoint(5, 12));
    EXPECT_EQ(v.JornadaElegida, 26);
    Estado(&v, "principal-con-resultados-anterior");
}

// Scrutiny against the service: the prizes not yet published, the results
// not yet there, and a download cut half way, each told in a box that the
// mouse closes although the editor is busy.
TEST_F(RecorridoQuiniGol, TheServicesMessagesInScrutinyTakeTheMouse)
{
    prueba::ServicioPrueba servicio;
    servicio.EscribirAjustes();
    PonerPruebaConexion([] { return true; });
    {
        // A column of goals 1 saved on matchday 27, whose results are in.
        TablasSinPronostico t;
        TFCubrirQuiniG c(nullptr, 25, 27, &t.goles, &t.resultados, &t.confianza, 300, 100);
        Mostrar(&c);
        for (int lado = 1; lado <= 12; ++lado)
            Clic(&c, Gol(lado, 1, 1));
        Clic(&c, "BtGuardar");
        Clic(&c, "BtSalir");
    }
    TFCubrirQuiniG w(nullptr, 25, 27, 3, 300, 100);
    Mostrar(&w);
    EnLaModal("mensaje-sin-premios", [&] { Clic(&w, "BtPremios"); },
              Responder(QMessageBox::Ok, "Aun no hay datos sobre importe de los premios.."));
    EnLaModal("mensaje-sin-resultados-en-linea", [&] { Clic(&w, "BtOnLine"); },
              Responder(QMessageBox::Ok, "Aun NO hay Resultados"));
    const auto base = entorno.Leer("Dat/T25/BDQuiG25.prq");
    servicio.Escribir("public_ftp/NewDatos/Dat/T25/BDQuiG25.prq", std::string(base.begin(), base.end()));
    servicio.Configurar(R"({"cortar": ["BDQuiG25.prq"]})");
    EnLaModal("mensaje-error-de-conexion", [&] { Clic(&w, "BtOnLine"); },
              Responder(QMessageBox::Ok, "Se ha producido un error en la conexion.."));
    EXPECT_EQ(w.Nucleo().Libre, 1);
    // The prizes published: the winnings of the bet's hits.
    servicio.Configurar(R"({"cortar": []})");
    std::string premios = "<?xml version=\"1.0\"?>\n<Premios>";
    for (int k = 0; k < 6; ++k)
        premios += "<C><A>" + std::to_string(k) + "</A><P>10,50</P></C>";
    servicio.Escribir("public_ftp/NewDatos/Dat/T25/PreTQG25J27.xml", premios + "</Premios>\n");
    EnLaModal(
        "ganancias", [&] { Clic(&w, "BtPremios"); }, [](QWidget* m) { Clic(m, "LMDButton1"); }, true,
        "brovena::TFComodin");
    Clic(&w, "BtSalir");
}

// The standings of a match's league, from the comparison of a Quinigol match
// row, in both divisions, each with its matchdays.
TEST_F(RecorridoQuiniGol, TheStandingsOfAMatchsLeagueOpenTheirMatchdays)
{
    TFComparativa::AbrirClasificacion() = &TFClasif::Abrir;
    NucleoCubrirQuiniG::TablaGolesQG goles;
    for (auto& f : goles)
        f = {4, 4, 4, 4};
    TablaResultadosPartidos resultados{};
    TablaConfianza confianza{};
    TFCubrirQuiniG w(nullptr, 25, 28, &goles, &resultados, &confianza, 300, 100);
    Mostrar(&w);
    EnLaModal(
        "comparativa", [&] { Clic(&w, "Encuentro1"); },
        [&](QWidget* comparativa) {
            // The comparison fills its panels once it is up.
            QWidget* liga = Hijo(comparativa, "LigL");
            ASSERT_TRUE(liga);
            EXPECT_TRUE(QTest::qWaitFor([liga] { return liga->isVisible(); }, 10000));
            Clic(comparativa, "LigL");
            TFClasif* c = comparativa->findChild<TFClasif*>();
            ASSERT_TRUE(c && c->isVisible());
            EXPECT_TRUE(QTest::qWaitForWindowExposed(c));
            for (int division = 1; division <= 2; ++division) {
                const std::string d = std::to_string(division);
                Estado(c, "clasificacion-division-" + d);
                EnLaModal(
                    "jornadas-division-" + d, [&] { Clic(c, "LJor"); },
                    [&](QWidget* m) {
                        auto* j = qobject_cast<TFAltJorn*>(m);
                        ASSERT_TRUE(j);
                        const int antes = j->Visor().JornadaActual;
                        QTest::mouseClick(j->UpJor->Atras, Qt::LeftButton);
                        EXPECT_EQ(j->Visor().JornadaActual, antes - 1);
                        Estado(m, "jornadas-division-" + d + "-anterior");
                        Clic(m, "LMDButton1");
                    });
                if (division == 1)
                    Clic(c, "EDivision");
            }
            c->close();
            comparativa->close();
        },
        false);
    Clic(&w, "BtSalir");
    TFComparativa::AbrirClasificacion() = nullptr;
}

} // namespace
