// The save buttons of the editor's window, headless: over the methods and the
// ways a set reaches the editor (the grid, an import, a library reduction, a
// cook, covering errors, a filter), every enabled Guardar and GuardaR clicked
// with the mouse writes its bet or tells the player why not, and no cost of 0
// stands under a bet that has columns.
#include "FixturasCalculo.h"

#include "controls/Gancho.h"
#include "editor/quiniela/CubrirQuin.h"
#include "filters/GestorBDFiltros.h"
#include "filters/VentanaArchFiltros.h"
#include "model/Clasequinielarm.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace brovena::prueba {
namespace {

namespace fs = std::filesystem;

class VentanaGuardar : public ConCalculo {
protected:
    VentanaGuardar()
    {
        PonerPruebaConexion([] { return false; });
        CosturasCubrirQuin::Programa().nuevoCalculo = [this] { return std::make_shared<CalculoQuin>(&ventanas); };
        // The real import dialog, driven by its controls: the file of that
        // name in the folder it opens on, then Leer.
        ventanas.importarApuestas = [this](NucleoCubrirQuin& e, MTApuestas& a, std::uint8_t (*s)[4], int& n) {
            TFArchFiltros d(nullptr, &a, s, &n, e.PosLeft, e.PosTop);
            d.Mensajes = [this](const Mensaje& m) {
                avisos.push_back(m.texto);
                return true;
            };
            d.show();
            auto* lista = d.findChild<QListWidget*>(QStringLiteral("ArchFiltros"));
            const auto items = lista->findItems(QStringLiteral("apuestas.txt"), Qt::MatchExactly);
            if (!items.empty())
                lista->setCurrentItem(items.front());
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("BtSelec")), Qt::LeftButton);
            return d.result();
        };
        // The reduction search: two columns back at al 12, 97 % covered.
        ventanas.cocerReduccion = CocerDosAl12("bbaaaaaaaaaaaa");
    }
    ~VentanaGuardar() override
    {
        CosturasCubrirQuin::Programa().nuevoCalculo = nullptr;
        PonerPruebaConexion(nullptr);
        QuitarGanchoAplicacion();
    }
    std::unique_ptr<TFCubrirQuin> Abrir(const char* metodo)
    {
        auto w = std::make_unique<TFCubrirQuin>(nullptr, 15, 7, propias.propio.data(), &propias.pleno,
                                                &propias.resultados, &propias.confianza, 500, 100);
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        if (std::string(metodo) != "RSencilla")
            Clic(*w, metodo);
        return w;
    }
    static void Clic(TFCubrirQuin& w, const std::string& nombre, QPoint donde = QPoint(7, 7))
    {
        QWidget* c = w.Control(nombre.c_str());
        ASSERT_TRUE(c && c->isVisibleTo(&w) && c->isEnabled()) << nombre;
        QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, donde);
    }
    // Signs of grid column c, match by match ("1", "1X", "1X2" ...).
    static void Signos(TFCubrirQuin& w, const std::vector<std::string>& partidos, int c = 1)
    {
        constexpr int kX[3] = {5, 25, 45};
        for (std::size_t m = 0; m < partidos.size(); ++m)
            for (char ch : partidos[m])
                Clic(w, "ResultQ" + std::to_string(c) + std::to_string(m + 1), QPoint(kX[Signo(ch) - 1], 9));
    }
    static void PlenoClic(TFCubrirQuin& w)
    {
        Clic(w, "CPlenoL01");
        Clic(w, "CPlenoF02");
    }
    // What the import dialog told.
    std::vector<std::string> avisos;
    static std::string Texto(TFCubrirQuin& w, const char* n) { return qobject_cast<QLabel*>(w.Control(n))->text().toStdString(); }
    // The bet files of the matchday.
    int Guardadas() const
    {
        int n = 0;
        for (const auto& f : fs::directory_iterator(entorno.Ruta("Dat/T15"))) {
            const std::string nombre = f.path().filename().string();
            n += nombre.rfind("Qu1507", 0) == 0 && nombre != "Qu1507.prq";
        }
        return n;
    }
};

// The five bets of the import that left "COSTE : 0" and a Guardar writing
// nothing: together they give every sign of every match, 14 triples.
constexpr const char* kCincoApuestas = "1X21X21X21X21X\r\n111111111111110M\r\nX21X21X21X21X2\r\n"
                                       "21X21X21X21X21\r\n222222222222221M\r\n";

TEST_F(VentanaGuardar, EveryEnabledSaveWritesItsBetOrSaysWhyNot)
{
    struct Caso {
        const char* nombre;
        std::function<void(TFCubrirQuin&)> preparar;
        const char* metodo;
        // The file the first enabled save must write ("" when none may).
        const char* escribe;
    } const casos[] = {
        {"sencilla de dos columnas",
         [](TFCubrirQuin& w) {
             Signos(w, Veces(14, "1"), 1);
             Signos(w, Veces(14, "X"), 2);
             PlenoClic(w);
         },
         "RSencilla", "S01"},
        {"directa de la rejilla", [](TFCubrirQuin& w) {
             Signos(w, ApuestaDosUno());
             PlenoClic(w);
         }, "RMD", "D01"},
        {"directa sin entrada en la tabla (9 triples y un doble)",
         [](TFCubrirQuin& w) {
             Signos(w, Y(Y(Veces(9, "1X2"), Veces(1, "1X")), Veces(4, "1")));
             PlenoClic(w);
         },
         "RMD", "M01"},
        {"importada de 14 triples",
         [this](TFCubrirQuin& w) {
             entorno.Escribir("Dat/Filtros/apuestas.txt", std::string(kCincoApuestas));
             Clic(w, "BtCocer");
         },
         "RMD", "M01"},
        {"importada de tres dobles",
         [this](TFCubrirQuin& w) {
             entorno.Escribir("Dat/Filtros/apuestas.txt",
                              std::string("1X21111111111X0M\r\n1111111111111X1M\r\n2111111111111X00\r\n"));
             Clic(w, "BtCocer");
         },
         "RMD", "D01"},
        {"filtrada",
         [](TFCubrirQuin& w) {
             Excluir(*w.Nucleo().OpcFiltros, 13, 0);
             Signos(w, ApuestaDosUno());
             PlenoClic(w);
         },
         "RMD", "D01"},
        {"cubrir fallos de una columna", [](TFCubrirQuin& w) {
             Signos(w, Veces(14, "1"));
             PlenoClic(w);
         }, "RMD", "D01"},
        {"reduccion de la biblioteca al 13",
         [this](TFCubrirQuin& w) {
             Biblioteca();
             Signos(w, ApuestaDosUno());
             PlenoClic(w);
             Clic(w, "CReducc13");
         },
         "RMD", "D01"},
        {"cocida al 12",
         [](TFCubrirQuin& w) {
             Signos(w, ApuestaDosUno());
             PlenoClic(w);
             Clic(w, "BtCocer");
         },
         "RMD", "M01"},
        {"reducida tercera (3 dobles y 3 triples)",
         [](TFCubrirQuin& w) {
             Signos(w, Y(Y(Veces(3, "1X"), Veces(3, "1X2")), Veces(8, "1")));
             PlenoClic(w);
             for (int k = 1; k <= 6; ++k)
                 Clic(w, "CReduc" + std::to_string(k));
         },
         "RMR", "R01"},
        {"condicionada de dos dobles",
         [](TFCubrirQuin& w) {
             Signos(w, Y({"1X", "1X"}, Veces(12, "1")));
             PlenoClic(w);
             Clic(w, "CReduc1");
             Clic(w, "CReduc2");
             Clic(w, "CPV1");
         },
         "RMC", "C01"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto w = Abrir(c.metodo);
        c.preparar(*w);
        // A cost under the grid is the cost of the bet shown beside it.
        const std::string apuestas = Texto(*w, "LApuestas"), coste = Texto(*w, "LECostAcrt");
        if (!apuestas.empty() && apuestas != "0")
            EXPECT_NE(coste, "0") << apuestas << " bets";
        int pulsados = 0;
        for (const char* boton : {"BtGuardar", "BGuardaR"}) {
            QWidget* b = w->Control(boton);
            if (!b || !b->isVisibleTo(w.get()) || !b->isEnabled())
                continue;
            const int antes = Guardadas();
            const std::size_t dichos = mensajes.mensajes.size();
            QTest::mouseClick(b, Qt::LeftButton);
            const bool escrito = Guardadas() > antes, dicho = mensajes.mensajes.size() > dichos;
            EXPECT_TRUE(escrito || dicho) << boton << " did nothing";
            if (pulsados++ == 0 && *c.escribe)
                EXPECT_TRUE(entorno.Existe(std::string("Dat/T15/Qu1507") + c.escribe + ".prq")) << boton;
        }
        EXPECT_GT(pulsados, 0) << "a complete bet offers a save";
        for (const auto& f : fs::directory_iterator(entorno.Ruta("Dat/T15")))
            if (f.path().filename() != "Qu1507.prq")
                fs::remove(f.path());
        mensajes.mensajes.clear();
    }
}

// The import of the five bets: the grid's 14 triples make no Multiple
// Directa, so Guardar is not offered; the panel counts and prices the five
// bets GuardaR writes as a system, not the 4,782,969 columns of the
// development, also back from their tickets.
TEST_F(VentanaGuardar, AnImportOfFourteenTriplesOffersGuardaROnly)
{
    entorno.Escribir("Dat/Filtros/apuestas.txt", std::string(kCincoApuestas));
    auto w = Abrir("RMD");
    Clic(*w, "BtCocer");
    NucleoCubrirQuin& e = w->Nucleo();
    ASSERT_EQ(e.ApuestasImportadas, 1);
    ASSERT_EQ(e.NumApuestas, 5);
    EXPECT_EQ(avisos, std::vector<std::string>{AvisoPlenosDistintos(0, 2, 3, 2)}) << "line 5 says 1 - M";
    auto cinco = [&] {
        EXPECT_EQ(Texto(*w, "LApuestas"), "5");
        EXPECT_EQ(Texto(*w, "LECostAcrt"), "3,75");
        EXPECT_EQ(Texto(*w, "LApuesta2"), "5");
        EXPECT_EQ(Texto(*w, "LCoste2"), "3,75");
    };
    cinco();
    Clic(*w, "BtBoletos");
    Clic(*w, "BtSalir");
    ASSERT_EQ(e.TipoQuiniela, 2);
    cinco();
    EXPECT_FALSE(w->Control("BtGuardar")->isEnabled());
    ASSERT_TRUE(w->Control("BGuardaR")->isEnabled());
    QTest::mouseClick(w->Control("BGuardaR"), Qt::LeftButton);
    EXPECT_TRUE(mensajes.mensajes.empty());
    ASSERT_TRUE(entorno.Existe("Dat/T15/Qu1507M01.prq"));
    cinco();
}

// A plain Directa whose doubles and triples the library reduces: the panel
// offers the levels, and the Directa stays the bet on show until the player
// presses one. Guardar saves it without a question; only a level pressed
// shows another set, and Guardar then asks which one is meant.
TEST_F(VentanaGuardar, APlainDirectaIsSavedWithoutAQuestion)
{
    Biblioteca();
    for (const bool pulsado : {false, true}) {
        SCOPED_TRACE(pulsado ? "al 13 pressed" : "no level pressed");
        auto w = Abrir("RMD");
        Signos(*w, ApuestaDosUno());
        PlenoClic(*w);
        auto* al13 = qobject_cast<QAbstractButton*>(w->Control("CReducc13"));
        ASSERT_TRUE(al13);
        EXPECT_TRUE(al13->isEnabled()) << "the library's level is offered";
        EXPECT_FALSE(al13->isChecked()) << "and not taken by itself";
        EXPECT_EQ(Texto(*w, "LApuestas"), "12");
        EXPECT_EQ(Texto(*w, "LApuesta2"), "12");
        EXPECT_FALSE(w->Control("BGuardaR")->isEnabled()) << "the set on show is the Directa";
        if (pulsado) {
            Clic(*w, "CReducc13");
            EXPECT_TRUE(al13->isChecked());
            EXPECT_EQ(Texto(*w, "LApuesta2"), "3");
            EXPECT_TRUE(w->Control("BGuardaR")->isEnabled());
            mensajes.respuesta = false;
        }
        const int antes = Guardadas();
        Clic(*w, "BtGuardar");
        if (pulsado) {
            ASSERT_EQ(mensajes.mensajes.size(), 1u);
            EXPECT_EQ(mensajes.mensajes[0].tipo, TipoMensaje::Pregunta);
            EXPECT_EQ(Guardadas(), antes) << "No saves nothing";
        } else {
            EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{});
            EXPECT_TRUE(entorno.Existe("Dat/T15/Qu1507D01.prq"));
        }
        mensajes.mensajes.clear();
        mensajes.respuesta = true;
    }
}

// Two levels whose library systems hold the same columns (al 12 and al 11 of
// four triples do): each is saved by GuardaR under its own level.
TEST_F(VentanaGuardar, EachLevelIsSavedThoughAnotherLevelHoldsTheSameColumns)
{
    Biblioteca();
    entorno.Escribir("Rdc/AlXI/Reduc11D2T1.prq", std::string("aabbac"));
    std::vector<std::uint8_t> indice(900, 0);
    PonerI32(indice, std::size_t(4 * (15 * 2 + 1)), 2);
    entorno.Escribir("Rdc/AlXI/ApstR11.prq", indice);
    auto w = Abrir("RMD");
    Signos(*w, ApuestaDosUno());
    PlenoClic(*w);
    std::uint16_t sistemas = 0;
    for (const int nivel : {12, 11, 12}) {
        SCOPED_TRACE(nivel);
        Clic(*w, "CReducc" + std::to_string(nivel));
        EXPECT_EQ(Texto(*w, "LApuesta2"), "2");
        ASSERT_TRUE(w->Control("BGuardaR")->isEnabled());
        Clic(*w, "BGuardaR");
        EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{});
        EXPECT_FALSE(w->Control("BGuardaR")->isEnabled()) << "saved as it shows";
        TQuinielaRM q(15, 7, ++sistemas);
        ASSERT_EQ(q.UltimoError(), "");
        EXPECT_EQ(q.NumApuestas(), 2);
        EXPECT_EQ(q.Reduccion12(), nivel == 12 ? 1 : 0);
        EXPECT_EQ(q.Reduccion11(), nivel == 11 ? 1 : 0);
    }
}

// Borrar leaves the Directa as a new one has it, however its set was made:
// no filter, no level, no returned set, GuardaR off; the same bet marked
// again shows what a new editor shows for it.
TEST_F(VentanaGuardar, BorrarLeavesTheDirectaAsANewOne)
{
    Biblioteca();
    ventanas.editarFiltro = [](NucleoCubrirQuin&, MotorFiltros& m, int, float) {
        Excluir(m.Editadas(), 13, 0);
        return 1;
    };
    auto estado = [](TFCubrirQuin& w) {
        std::string s;
        for (const char* n : {"LApuestas", "LECostAcrt", "LApuesta2", "LCoste2"})
            s += std::string(n) + "=" + Texto(w, n) + " ";
        for (const char* n : {"BtGuardar", "BGuardaR", "BtCocer", "BtBoletos", "BtGenerar", "CReducc13", "CReducc12"})
            s += std::string(n) + (w.Control(n)->isEnabled() ? "+" : "-") + " ";
        for (const char* n : {"CReducc13", "CReducc12", "CReducc11", "CSelNV", "CSelCS"})
            if (auto* b = qobject_cast<QAbstractButton*>(w.Control(n)))
                s += std::string(n) + (b->isChecked() ? "[x] " : "[ ] ");
        return s;
    };
    auto nueva = Abrir("RMD");
    const std::string vacia = estado(*nueva);
    Signos(*nueva, ApuestaDosUno());
    PlenoClic(*nueva);
    const std::string escrita = estado(*nueva);
    nueva.reset();

    auto filtrar = [](TFCubrirQuin& w) {
        Clic(w, "BtNSig");
        Clic(w, "BtGenerar");
    };
    struct Caso {
        const char* nombre;
        std::function<void(TFCubrirQuin&)> preparar;
    } const casos[] = {
        {"filtrada", filtrar},
        {"al 13 pulsado", [](TFCubrirQuin& w) { Clic(w, "CReducc13"); }},
        {"al 13 filtrado", [&](TFCubrirQuin& w) {
             Clic(w, "CReducc13");
             filtrar(w);
         }},
        {"cocida", [](TFCubrirQuin& w) {
             Clic(w, "BtCocer");
             Clic(w, "BtSalir"); // back from its tickets
         }},
        // A sign taken away empties the summary, not the calculation.
        {"filtrada y un signo quitado", [&](TFCubrirQuin& w) {
             filtrar(w);
             Signos(w, {"", "", "", "1"});
         }},
        {"al 13 pulsado y un signo quitado", [](TFCubrirQuin& w) {
             Clic(w, "CReducc13");
             Signos(w, {"", "", "", "1"});
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto w = Abrir("RMD");
        Signos(*w, ApuestaDosUno());
        PlenoClic(*w);
        c.preparar(*w);
        ASSERT_NE(estado(*w), escrita) << "another set on show";
        Clic(*w, "BtBorrar");
        EXPECT_EQ(estado(*w), vacia);
        Signos(*w, ApuestaDosUno());
        PlenoClic(*w);
        EXPECT_EQ(estado(*w), escrita);
        EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{});
        mensajes.mensajes.clear();
    }
}

// Cocer over a set of one column says that it cannot be reduced and opens no
// search (which would refuse every target), whatever made the column: a
// filter that leaves one, or an import of one bet.
TEST_F(VentanaGuardar, CocerOverOneColumnSaysItCannotBeReduced)
{
    int aperturas = 0;
    ventanas.cocerReduccion = [&aperturas](NucleoCubrirQuin& e, const EncargoCocer& c) {
        ++aperturas;
        return CocerDosAl12("bbaaaaaaaaaaaa")(e, c);
    };
    // Five ones excluded: of four 1, five X, four 2 and 1X only the X stays.
    ventanas.editarFiltro = [](NucleoCubrirQuin&, MotorFiltros& m, int, float) {
        Excluir(m.Editadas(), 5, 0);
        return 1;
    };
    struct Caso {
        const char* nombre;
        std::function<void(TFCubrirQuin&)> preparar;
    } const casos[] = {
        {"un doble filtrado a una columna", [](TFCubrirQuin& w) {
             Signos(w, Y(Y(Y(Veces(4, "1"), Veces(5, "X")), Veces(4, "2")), {"1X"}));
             PlenoClic(w);
             Clic(w, "BtNSig");
             Clic(w, "BtGenerar");
         }},
        {"una apuesta importada", [this](TFCubrirQuin& w) {
             entorno.Escribir("Dat/Filtros/apuestas.txt", std::string("1X21111111111X0M\r\n"));
             Clic(w, "BtCocer");
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto w = Abrir("RMD");
        c.preparar(*w);
        NucleoCubrirQuin& e = w->Nucleo();
        ASSERT_EQ(e.NumApuestas, 1);
        ASSERT_EQ(static_cast<QPushButton*>(w->Control("BtCocer"))->text(), QStringLiteral("Cocer"));
        mensajes.mensajes.clear();
        Clic(*w, "BtCocer");
        EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{"Una sola columna no se puede reducir.."});
        EXPECT_EQ(aperturas, 0);
        EXPECT_EQ(e.NumApuestas, 1) << "the set stays the bet";
    }
}

} // namespace
} // namespace brovena::prueba
