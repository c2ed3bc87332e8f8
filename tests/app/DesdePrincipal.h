#pragma once
// What the tests that drive the main window's commands with the mouse share:
// a press on a control once its window takes clicks, the modal window a press
// opens driven once it is up (the message boxes over it read and answered),
// the main window without the forecast job behind Pronosticar, the two bets a
// player saves through Pronosticar, and a season folder of one matchday of
// each game with the bet tables.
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
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace brovena::prueba {

// A press and release of the left button at p of c, shown and enabled, once
// its window takes clicks.
inline void Pulsar(QWidget* c, QPoint p = QPoint(7, 7))
{
    ASSERT_TRUE(c);
    EsperarEditorLibre(c);
    ASSERT_TRUE(c->isVisible()) << c->objectName().toStdString();
    ASSERT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    QTest::mouseClick(c, Qt::LeftButton, {}, p);
}

// Runs pulsar, whose click opens a modal window of class T, and drives that
// window with hacer once it is up and takes clicks. With cajas, every message
// box that opens over it meanwhile is noted there and answered Aceptar with
// the mouse.
template <class T>
void EnLaModal(const std::function<void()>& pulsar, const std::function<void(T*)>& hacer,
               std::vector<std::string>* cajas = nullptr)
{
    bool hecho = false;
    // The boxes on a timer of their own: one opens while hacer waits.
    QTimer respuestas;
    respuestas.setInterval(20);
    QObject::connect(&respuestas, &QTimer::timeout, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caja || !caja->isVisible() || !caja->button(QMessageBox::Ok))
            return;
        cajas->push_back(caja->text().toStdString());
        QTest::mouseClick(caja->button(QMessageBox::Ok), Qt::LeftButton);
    });
    QTimer t;
    t.setInterval(20);
    QObject::connect(&t, &QTimer::timeout, [&] {
        auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
        if (hecho || !w || !w->isVisible() || !EditorLibre(w))
            return;
        hecho = true;
        t.stop();
        hacer(w);
    });
    if (cajas)
        respuestas.start();
    t.start();
    pulsar();
    t.stop();
    respuestas.stop();
    EXPECT_TRUE(hecho) << T::staticMetaObject.className() << " did not open";
}

// The main window with no forecast job behind Pronosticar (offline, the
// editor opens on empty tables).
class VentanaSinPronostico : public TFCrearQuiniela {
public:
    using TFCrearQuiniela::TFCrearQuiniela;
    void TrabajoPronosticoQuiniela() override {}
    void TrabajoPronosticoQuiniGol() override {}
};

// The main window as a start leaves it (its deferred part done), its season
// view filled, shown and active, in the game given.
inline void MostrarPrincipal(TFCrearQuiniela& v, bool quiniela = true)
{
    v.ArranqueHecho = 1;
    v.RefrescarTemporada();
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    QEvent activa(QEvent::WindowActivate);
    QApplication::sendEvent(&v, &activa);
    if (!quiniela)
        Pulsar(v.BotQuiniGol);
    ASSERT_EQ(v.ModoQuiniela, quiniela ? 1 : 0);
}

// Quiniela: one Multiple Directa of singles, Pleno 1 - 2, saved; Salir.
inline void GuardarDirectaDeSencillos(TFCubrirQuin* w)
{
    Pulsar(w->Control("RMD"));
    for (int m = 1; m <= 14; ++m)
        Pulsar(w->Control(("ResultQ1" + std::to_string(m)).c_str()), QPoint(5, 9));
    Pulsar(w->Control("CPlenoL01"));
    Pulsar(w->Control("CPlenoF02"));
    Pulsar(w->Control("BtGuardar"));
    Pulsar(w->Control("BtSalir"));
}

// Quinigol: one simple bet, every team 0 in column 1, saved; Salir.
inline void GuardarSimpleDeCeros(TFCubrirQuiniG* w)
{
    for (int t = 1; t <= 12; ++t)
        Pulsar(w->Control(("R" + std::string(t < 10 ? "0" : "") + std::to_string(t) + "10").c_str()), QPoint(5, 5));
    Pulsar(w->Control("BtGuardar"));
    Pulsar(w->Control("BtSalir"));
}

// Offline, season 24 the current one, its matchday 1 of both games with no
// bet and no result, the bet tables in place; the program's messages in
// message boxes and the editors' scrutiny with its ticket window.
class JornadaSinApuestas : public ConEntorno {
protected:
    JornadaSinApuestas()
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
    ~JornadaSinApuestas() override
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

} // namespace brovena::prueba
