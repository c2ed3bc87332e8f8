// A matchday's only saved bet deleted from the main window's Ver, in both
// games, as a player does it with the mouse: the bet saved through
// Pronosticar, PRONOSTICABLE chosen again, Ver, Eliminar answered Sí in the
// program's question box. Once the editor closes, the main window's buttons
// follow the bets that are left (none: Ver and Escrutinio disabled), and the
// question box stood inside the editor it was asked over.
#include "EditorLibre.h"
#include "app/CreaQuiniela.h"
#include "controls/Gancho.h"
#include "controls/NotificadorCajas.h"
#include "editor/FixturasQuiniGol.h"
#include "editor/quiniela/CubrirQuin.h"
#include "editor/quiniela/ImpresionEditor.h"
#include "editor/quinigol/CubrirQuiniG.h"
#include "platform/Archivos.h"
#include "platform/Servicio.h"
#include "platform/Settings.h"
#include "support/Entorno.h"
#include "support/FixturaJornada.h"

#include <QApplication>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// The main window with no forecast job behind Pronosticar (offline, the
// editor opens on empty tables).
class VentanaSinPronostico : public TFCrearQuiniela {
public:
    using TFCrearQuiniela::TFCrearQuiniela;
    void TrabajoPronosticoQuiniela() override {}
    void TrabajoPronosticoQuiniGol() override {}
};

// A press and release of the left button on c, shown and enabled, once its
// window takes clicks.
void Clic(QWidget* c, QPoint p = {})
{
    ASSERT_TRUE(c);
    EsperarEditorLibre(c);
    ASSERT_TRUE(c->isVisible()) << c->objectName().toStdString();
    ASSERT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    QTest::mouseClick(c, Qt::LeftButton, {}, p);
}

// Runs pulsar, whose click opens a modal window of class T, and drives that
// window with hacer once it is up.
template <class T>
void EnLaModal(const std::function<void()>& pulsar, const std::function<void(T*)>& hacer)
{
    bool hecho = false;
    QTimer t;
    t.setInterval(20);
    QObject::connect(&t, &QTimer::timeout, [&] {
        auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
        if (hecho || !w || !w->isVisible())
            return;
        hecho = true;
        t.stop();
        hacer(w);
    });
    t.start();
    pulsar();
    t.stop();
    EXPECT_TRUE(hecho) << T::staticMetaObject.className() << " did not open";
}

class EliminarDesdeVer : public ConEntorno {
protected:
    EliminarDesdeVer()
    {
        PonerPruebaConexion([] { return false; });
        entorno.CrearRegistro();
        Registro r(true);
        r.EscribirCadena("Temp", "24");
        r.EscribirBool("Virgen", false);
        r.Sincronizar();
        entorno.Escribir("Dat/T24/Qu2401.prq", ArchivoJornada(FilasSimples()));
        entorno.Escribir("Dat/T24/QuG2401.prq", ArchivoJornadaQG());
        entorno.CopiarTablas({"ApuestasMD.prq", "ApuestasMR.prq", "PremiosMD.prq", "ApuestasQGM.prq"});
        const std::string temporal = entorno.Ruta("Tmp/");
        CrearCarpetas(temporal);
        PonerCarpetaTemporal(temporal);
        PonerNotificador(&cajas_);
        escrutinioAntes_ = CosturasCubrirQuin::Programa().escrutinio;
        CosturasCubrirQuin::Programa().escrutinio = std::make_shared<ImpresionEditor>();
    }
    ~EliminarDesdeVer() override
    {
        CosturasCubrirQuin::Programa().escrutinio = escrutinioAntes_;
        PonerNotificador(nullptr);
        PonerCarpetaTemporal("");
        PonerPruebaConexion(nullptr);
        QuitarGanchoAplicacion();
    }

private:
    NotificadorCajas cajas_;
    std::shared_ptr<EscrutinioCubrirQuin> escrutinioAntes_;
};

// Quiniela: one Multiple Directa of singles, Pleno 1 - 2.
void GuardarQuiniela(TFCubrirQuin* w)
{
    Clic(w->Control("RMD"), QPoint(7, 7));
    for (int m = 1; m <= 14; ++m)
        Clic(w->Control(("ResultQ1" + std::to_string(m)).c_str()), QPoint(5, 9));
    Clic(w->Control("CPlenoL01"), QPoint(7, 7));
    Clic(w->Control("CPlenoF02"), QPoint(7, 7));
    Clic(w->Control("BtGuardar"), QPoint(7, 7));
    Clic(w->Control("BtSalir"), QPoint(7, 7));
}

// Quinigol: one simple bet, every team 0 in column 1.
void GuardarQuiniGol(TFCubrirQuiniG* w)
{
    for (int t = 1; t <= 12; ++t)
        Clic(w->Control(("R" + std::string(t < 10 ? "0" : "") + std::to_string(t) + "10").c_str()), QPoint(5, 5));
    Clic(w->Control("BtGuardar"), QPoint(7, 7));
    Clic(w->Control("BtSalir"), QPoint(7, 7));
}

// In the view editor w: Eliminar, answered Sí with the mouse in the question
// box; the box's frame and its owner's are noted while it is up. The only
// bet gone, the editor closes itself; should it not, Salir closes it.
template <class Editor>
void EliminarUnica(Editor* w, QRect& caja, QRect& dueno, std::string& texto)
{
    EnLaModal<QMessageBox>([&] { Clic(w->Control("BtEliminar"), QPoint(7, 7)); },
                           [&](QMessageBox* m) {
                               EXPECT_TRUE(QTest::qWaitForWindowExposed(m));
                               texto = m->text().toStdString();
                               caja = m->frameGeometry();
                               dueno = w->frameGeometry();
                               Clic(m->button(QMessageBox::Yes));
                           });
    QApplication::processEvents();
    if (w->isVisible()) {
        ADD_FAILURE() << "the view stayed open with no bet to show";
        Clic(w->Control("BtSalir"), QPoint(7, 7));
    }
}

TEST_F(EliminarDesdeVer, VerIsDisabledOnceTheOnlySavedBetIsDeleted)
{
    struct Caso {
        const char* juego;
        bool quiniela;
        const char* guardada; // the saved bet's file
    };
    const Caso casos[] = {
        {"Quiniela", true, "Dat/T24/Qu2401D01.prq"},
        {"Quinigol", false, "Dat/T24/QuG2401S01.prq"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.juego);
        VentanaSinPronostico v;
        v.RefrescarTemporada();
        v.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
        if (!c.quiniela)
            Clic(v.BotQuiniGol, QPoint(7, 7));
        ASSERT_EQ(v.JornadaElegida, 1);
        ASSERT_FALSE(v.BotVer->isEnabled());

        if (c.quiniela)
            EnLaModal<TFCubrirQuin>([&] { Clic(v.BotPronosticar, QPoint(7, 7)); }, GuardarQuiniela);
        else
            EnLaModal<TFCubrirQuiniG>([&] { Clic(v.BotPronosticar, QPoint(7, 7)); }, GuardarQuiniGol);
        ASSERT_TRUE(entorno.Existe(c.guardada));
        ASSERT_TRUE(v.BotVer->isEnabled()) << "the save is told to the main window";
        // The player goes back to PRONOSTICABLE, the matchday still shown.
        Clic(v.RAct, QPoint(5, 5));
        ASSERT_EQ(v.JornadaElegida, 1);
        ASSERT_TRUE(v.BotVer->isEnabled());

        QRect caja, dueno;
        std::string texto;
        if (c.quiniela)
            EnLaModal<TFCubrirQuin>([&] { Clic(v.BotVer, QPoint(7, 7)); },
                                    [&](TFCubrirQuin* w) { EliminarUnica(w, caja, dueno, texto); });
        else
            EnLaModal<TFCubrirQuiniG>([&] { Clic(v.BotVer, QPoint(7, 7)); },
                                      [&](TFCubrirQuiniG* w) { EliminarUnica(w, caja, dueno, texto); });
        EXPECT_EQ(texto, "Seguro que quiere Eliminar la apuesta");
        EXPECT_FALSE(entorno.Existe(c.guardada));
        EXPECT_FALSE(QApplication::activeModalWidget());
        EXPECT_TRUE(v.isVisible());
        EXPECT_EQ(v.JornadaElegida, 1);
        EXPECT_FALSE(v.BotVer->isEnabled()) << "Ver would open a view with no bet";
        EXPECT_FALSE(v.BotEscrutinio->isEnabled()) << "no bet and no result to scrutinise";
        EXPECT_TRUE(v.BotPronosticar->isEnabled());

        // The question box stood inside the editor it was asked over, centred on it.
        EXPECT_TRUE(dueno.contains(caja)) << "box " << caja.x() << "," << caja.y() << " " << caja.width() << "x"
                                          << caja.height() << " over editor " << dueno.x() << "," << dueno.y() << " "
                                          << dueno.width() << "x" << dueno.height();
        EXPECT_LE((caja.center() - dueno.center()).manhattanLength(), 2);
    }
}

} // namespace
