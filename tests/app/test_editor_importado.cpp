// A file of bets imported into the Quiniela editor's Multiple Directa, with
// the program's own windows (the import dialog, the filter editor, the
// reduction search) and the mouse: after every command the editor reaches,
// the bets and cost under the grid and the development's summary count the
// set the player bets; a file whose lines give several Plenos al 15 is played
// with one, the same on the grid and on every ticket, and the player is told
// which.
#include "app/VentanasFiltros.h"
#include "editor/CajasPrograma.h"
#include "editor/FixturasCalculo.h"
#include "editor/calculation/VentanaCocer.h"
#include "editor/quiniela/CubrirQuin.h"
#include "filters/GestorBDFiltros.h"
#include "filters/VentanaArchFiltros.h"
#include "filters/VentanaFiltros.h"
#include "generation/VentanaCoceR.h"
#include "model/Clasequinielarm.h"
#include "support/Superficie.h"
#include "support/ProximaModal.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace brovena::prueba {
namespace {

// The five lines (9 doubles and 5 triples on the grid, 124,416
// columns, no Multiple Directa of that size), then five more over the same
// signs: two pages of tickets. Lines 2 and 5 have fourteen ones.
const std::string kDiez = "1X21X21X21X21X\r\n111111111111110M\r\n2X12X12X12X12X\r\nX12X12X12X12X1\r\n11111111111111\r\n"
                          "112XX1X12211XX\r\nXX2X11X12X1111\r\n2122X22X12111X\r\n1X2XX2XX2XX121\r\n212X11XX2112XX\r\n";

class EditorImportado : public ConCalculo {
protected:
    void SetUp() override
    {
        PonerPruebaConexion([] { return false; });
        PonerVentanasFiltros();
        PonerVentanasCocer(VentanasCalculoQuin::Programa());
        ventanas = VentanasCalculoQuin::Programa();
        CosturasCubrirQuin::Programa().nuevoCalculo = [this] { return std::make_shared<CalculoQuin>(&ventanas); };
    }
    void TearDown() override
    {
        CosturasCubrirQuin::Programa().nuevoCalculo = nullptr;
        VentanasCalculoQuin::Programa() = {};
        PonerPruebaConexion(nullptr);
    }
    // Runs accion on the modal window the next command opens.
    template <class T> void EnLaModal(std::function<void(T&)> accion) { EnLaProximaModal<T>(std::move(accion), abierta); }
    std::unique_ptr<TFCubrirQuin> Directa()
    {
        auto w = std::make_unique<TFCubrirQuin>(nullptr, 15, 7, propias.propio.data(), &propias.pleno,
                                                &propias.resultados, &propias.confianza, 500, 100);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        Clic(*w, "RMD");
        return w;
    }
    static void Clic(TFCubrirQuin& w, const char* nombre)
    {
        QWidget* c = w.Control(nombre);
        ASSERT_TRUE(c && c->isVisible() && c->isEnabled()) << nombre;
        QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(7, 7));
    }
    // Importar: the file picked in the dialog's list, then Leer.
    void Importar(TFCubrirQuin& w, const std::string& texto)
    {
        entorno.Escribir("Dat/Filtros/apuestas.txt", texto);
        EnLaModal<TFArchFiltros>([](TFArchFiltros& d) {
            const auto items = d.ArchFiltros->findItems(QStringLiteral("apuestas.txt"), Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1);
            QTest::mouseClick(d.ArchFiltros->viewport(), Qt::LeftButton, Qt::NoModifier,
                              d.ArchFiltros->visualItemRect(items.front()).center());
            QTest::mouseClick(d.BtSelec, Qt::LeftButton);
        });
        Clic(w, "BtCocer");
        EXPECT_TRUE(abierta);
    }
    static std::string Texto(TFCubrirQuin& w, const char* n)
    {
        auto* l = qobject_cast<QLabel*>(w.Control(n));
        return l ? l->text().toStdString() : "(no label)";
    }
    static bool Elegida(TFCubrirQuin& w, const char* n) { return w.Nucleo().Casilla(n)->EstaSeleccionada(); }

    bool abierta = false;
};

// The message boxes the program opens while an action runs, each read and
// answered with a click on OK.
struct CajasAbiertas {
    struct Caja {
        std::string texto, titulo;
        QMessageBox::Icon icono;
    };
    std::vector<Caja> cajas;
    void Durante(const std::function<void()>& hacer)
    {
        AtenderCajas(hacer, [this](QMessageBox* caja) {
            cajas.push_back({caja->text().toStdString(), caja->windowTitle().toStdString(), caja->icon()});
            prueba::ComprobarSuperficie(caja, "imported-message-" + std::to_string(cajas.size()));
            Contestar(caja, QMessageBox::Ok);
        });
    }
};

TEST_F(EditorImportado, BothPanelsCountTheImportedSetAfterEveryCommand)
{
    auto w = Directa();
    NucleoCubrirQuin& e = w->Nucleo();
    struct Paso {
        const char* orden;
        std::function<void()> hacer;
        const char* apuestas; // under the grid, and in the summary where it shows
        const char* coste;
    } const pasos[] = {
        {"Importar", [&] { Importar(*w, kDiez); }, "10", "7,5"},
        {"Boletos", [&] { Clic(*w, "BtBoletos"); }, "10", "7,5"},
        {"next page", [&] { Clic(*w, "TBUnaRMas"); }, "10", "7,5"},
        {"Salir of the tickets", [&] { Clic(*w, "BtSalir"); }, "10", "7,5"},
        {"GuardaR",
         [&] {
             Clic(*w, "BGuardaR");
             EXPECT_TRUE(entorno.Existe("Dat/T15/Qu1507M01.prq"));
         },
         "10", "7,5"},
        {"Boletos again", [&] { Clic(*w, "BtBoletos"); }, "10", "7,5"},
        {"Salir again", [&] { Clic(*w, "BtSalir"); }, "10", "7,5"},
        {"Cocer, and Salir of the search",
         [&] {
             EnLaModal<TFCoceR>([](TFCoceR& c) { QTest::mouseClick(c.BtSalir, Qt::LeftButton); });
             Clic(*w, "BtCocer");
             EXPECT_TRUE(abierta);
         },
         "10", "7,5"},
        {"Aplicar of a filter without fourteen ones",
         [&] {
             EnLaModal<TFFiltros>([](TFFiltros& f) {
                 QTest::mouseClick(f.Control("CUno14"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
                 QTest::mouseClick(f.Control("BAplicar"), Qt::LeftButton);
             });
             Clic(*w, "BtNSig");
             EXPECT_TRUE(abierta);
         },
         "8", "6"},
        {"Boletos of the filtered set", [&] { Clic(*w, "BtBoletos"); }, "8", "6"},
        {"Salir of its tickets", [&] { Clic(*w, "BtSalir"); }, "8", "6"},
        {"Inmediato off, then another Pleno",
         [&] {
             Clic(*w, "ChInmediato");
             Clic(*w, "CPlenoL01");
             EXPECT_TRUE(e.Casilla("CPlenoL01")->EstaSeleccionada());
         },
         "8", "6"},
        {"Sencilla", [&] { Clic(*w, "RSencilla"); }, "0", ""},
        {"Directa again", [&] { Clic(*w, "RMD"); }, "0", ""},
    };
    // Any message box is answered, so none can hold the walk up.
    CajasAbiertas vistas;
    vistas.Durante([&] {
        int n = 0;
        for (const Paso& p : pasos) {
            SCOPED_TRACE(p.orden);
            p.hacer();
            ASSERT_FALSE(HasFatalFailure());
            const bool apuestas = std::string(p.apuestas) != "0";
            // While the set is on show, each figure is drawn whole in its box.
            ++n;
            if (apuestas)
                prueba::ComprobarSuperficie(w.get(), "imported-" + std::to_string(n));
            EXPECT_EQ(Texto(*w, "LApuestas"), p.apuestas);
            EXPECT_EQ(Texto(*w, "LECostAcrt"), p.coste);
            if (apuestas && w->Control("LApuesta2")->isVisible()) {
                EXPECT_EQ(Texto(*w, "LApuesta2"), p.apuestas);
                EXPECT_EQ(Texto(*w, "LCoste2"), p.coste);
            }
        }
    });
    EXPECT_TRUE(vistas.cajas.empty()) << vistas.cajas.front().texto;
    EXPECT_TRUE(mensajes.mensajes.empty()) << mensajes.mensajes.front().texto;
}

// GuardaR saves the imported set once; a filter's Aplicar that changes the
// set gives it back, in the editor and in the tickets view, and the set it
// keeps is saved too.
TEST_F(EditorImportado, AnImportedSetChangedAfterGuardaRCanBeSavedAgain)
{
    auto w = Directa();
    CajasAbiertas vistas;
    vistas.Durante([&] {
        Importar(*w, kDiez);
        Clic(*w, "BGuardaR");
        ASSERT_TRUE(entorno.Existe("Dat/T15/Qu1507M01.prq"));
        EXPECT_FALSE(w->Control("BGuardaR")->isEnabled()) << "the set on show is saved";
        EnLaModal<TFFiltros>([](TFFiltros& f) {
            QTest::mouseClick(f.Control("CUno14"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
            QTest::mouseClick(f.Control("BAplicar"), Qt::LeftButton);
        });
        Clic(*w, "BtNSig");
        ASSERT_EQ(Texto(*w, "LApuestas"), "8");
        EXPECT_TRUE(w->Control("BGuardaR")->isEnabled()) << "another set";
        Clic(*w, "BtBoletos");
        ASSERT_EQ(w->Nucleo().TipoQuiniela, 5);
        auto* guarda = qobject_cast<QPushButton*>(w->Control("BtGuardar"));
        ASSERT_TRUE(guarda);
        EXPECT_EQ(guarda->text().toStdString(), "GuardaR");
        Clic(*w, "BtGuardar");
    });
    EXPECT_TRUE(vistas.cajas.empty()) << vistas.cajas.front().texto;
    ASSERT_TRUE(entorno.Existe("Dat/T15/Qu1507M02.prq"));
    EXPECT_EQ(TQuinielaRM(15, 7, std::uint16_t(2)).NumApuestas(), 8);
}

TEST_F(EditorImportado, AFileOfSeveralPlenosIsPlayedWithOneAndSaysWhich)
{
    // Line 2 gives 0 - M, line 3 1 - 1, line 5 0 - 2; lines 1 and 4 none.
    const std::string texto = "1X21X21X21X21X\r\n111111111111110M\r\n2X12X12X12X12X11\r\nX12X12X12X12X1\r\n"
                              "1111111111111102\r\n";
    auto w = Directa();
    CajasAbiertas vistas;
    vistas.Durante([&] { Importar(*w, texto); });
    ASSERT_EQ(vistas.cajas.size(), 1u);
    EXPECT_EQ(vistas.cajas[0].texto,
              "Las Apuestas del archivo traen distintos Plenos al 15: todas se juegan con el de la linea 2 (0 - M)..");
    EXPECT_EQ(vistas.cajas[0].titulo, "");
    EXPECT_EQ(vistas.cajas[0].icono, QMessageBox::Critical) << "the program's notices carry the stop icon";
    ASSERT_EQ(w->Nucleo().ApuestasImportadas, 1);
    auto plenoDeLinea2 = [&] {
        for (const char* c : {"CPlenoL01", "CPlenoL02", "CPlenoL03", "CPlenoF00", "CPlenoF01", "CPlenoF02"})
            EXPECT_FALSE(Elegida(*w, c)) << c;
        EXPECT_TRUE(Elegida(*w, "CPlenoL00"));
        EXPECT_TRUE(Elegida(*w, "CPlenoF03"));
    };
    plenoDeLinea2();
    // The five tickets, one page, under that Pleno; and the grid after them.
    Clic(*w, "BtBoletos");
    ASSERT_EQ(w->Nucleo().TipoQuiniela, 5);
    EXPECT_EQ(Texto(*w, "LApuestas"), "5");
    plenoDeLinea2();
    Clic(*w, "BtSalir");
    plenoDeLinea2();
    EXPECT_EQ(Texto(*w, "LApuestas"), "5");
    EXPECT_EQ(Texto(*w, "LECostAcrt"), "3,75");
}

// However the editor leaves an imported set, the label over the system stops
// saying the bets are imported and offers the import again, where a plain
// bet's grid has it.
TEST_F(EditorImportado, LeavingTheImportedSetOffersTheImportAgain)
{
    using Editor = std::unique_ptr<TFCubrirQuin>;
    struct Camino {
        const char* orden;
        std::function<void(Editor&)> hacer;
    } const caminos[] = {
        {"Borrar", [](Editor& w) { Clic(*w, "BtBorrar"); }},
        {"Boletos, Salir of the tickets, Borrar",
         [](Editor& w) {
             Clic(*w, "BtBoletos");
             Clic(*w, "BtSalir");
             Clic(*w, "BtBorrar");
         }},
        {"Sencilla, and Directa again",
         [](Editor& w) {
             Clic(*w, "RSencilla");
             Clic(*w, "RMD");
         }},
        {"Inmediato off, a sign taken off match 1, then Generar",
         [](Editor& w) {
             Clic(*w, "ChInmediato");
             Clic(*w, "ResultQ11");
             ASSERT_EQ(w->Nucleo().ApuestasImportadas, 0);
             Clic(*w, "BtGenerar");
             EXPECT_EQ(w->Nucleo().NumApuestas, 2 * 2 * 2 * 2 * 2 * 2 * 2 * 2 * 2 * 2 * 3 * 3 * 3 * 3);
         }},
        {"Salir, and the editor again",
         [this](Editor& w) {
             Clic(*w, "BtSalir");
             w = Directa();
         }},
    };
    for (const Camino& c : caminos) {
        SCOPED_TRACE(c.orden);
        Editor w = Directa();
        CajasAbiertas vistas;
        vistas.Durante([&] {
            Importar(*w, kDiez);
            ASSERT_EQ(Texto(*w, "LDirect"), "A P U E S T A S   I M P O R T A D A S");
            c.hacer(w);
        });
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(Texto(*w, "LDirect"), "I M P O R T A R    A P U E S T A S");
        EXPECT_EQ(w->Control("LDirect")->x(), 30);
    }
}

} // namespace
} // namespace brovena::prueba
