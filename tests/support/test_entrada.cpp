// Real X input on a display of the test's own: a click or a key sent while
// another client's window still stands over the program's window, or holds
// the keyboard, as the window manager's frame of a window just closed does
// for a moment on a busy machine, or while a modal window of the program
// blocks the control, however long, reaches the program once that has gone.
#include "support/EntradaX.h"
#include "support/PantallaPropia.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#if BROVENA_CON_XCB
#include <xcb/xcb.h>
#endif

using namespace brovena::prueba;

namespace {

const PantallaPropia pantalla;

#if BROVENA_CON_XCB

// A window of another client over a rectangle of the screen, left alone by
// the window manager; it goes when asked, or with the object.
class Ajena {
public:
    explicit Ajena(QRect r)
    {
        c_ = xcb_connect(nullptr, nullptr);
        const xcb_screen_t* s = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        w_ = xcb_generate_id(c_);
        const std::uint32_t valores[] = {s->black_pixel, 1, XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_KEY_PRESS};
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, w_, s->root, std::int16_t(r.x()), std::int16_t(r.y()),
                          std::uint16_t(r.width()), std::uint16_t(r.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          s->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, valores);
        xcb_map_window(c_, w_);
        Sincronizar();
    }
    ~Ajena()
    {
        Quitar();
        xcb_disconnect(c_);
    }
    // The keyboard to it; back to where the pointer is once it goes.
    void TomarTeclado()
    {
        xcb_set_input_focus(c_, XCB_INPUT_FOCUS_POINTER_ROOT, w_, XCB_CURRENT_TIME);
        Sincronizar();
    }
    void Quitar()
    {
        xcb_unmap_window(c_, w_);
        Sincronizar();
    }
    // The presses of a button or a key it has had.
    int Pulsaciones()
    {
        Sincronizar();
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
            const int tipo = e->response_type & 0x7f;
            pulsaciones_ += tipo == XCB_BUTTON_PRESS || tipo == XCB_KEY_PRESS;
            std::free(e);
        }
        return pulsaciones_;
    }

private:
    void Sincronizar() { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }
    xcb_connection_t* c_ = nullptr;
    xcb_window_t w_ = 0;
    int pulsaciones_ = 0;
};

class Entrada : public ::testing::Test {
protected:
    void SetUp() override
    {
        ExigirEntradaX(pantalla);
    }
    // w shown and framed, then covered by another client's window for
    // 400 ms while enviar sends to it.
    void Cubierta(QWidget* w, bool teclado, const std::function<void()>& enviar)
    {
        w->setGeometry(500, 300, 240, 80);
        w->show();
        ASSERT_TRUE(EsperarColocada(w));
        w->activateWindow();
        const QRect zona(w->mapToGlobal(QPoint(0, 0)), w->size());
        Ajena encima(zona.adjusted(-20, -40, 20, 20));
        if (teclado)
            encima.TomarTeclado();
        QTimer::singleShot(400, [&encima] { encima.Quitar(); });
        EntradaComun().Mover(zona.center());
        enviar();
        EXPECT_EQ(encima.Pulsaciones(), 0) << "the other client's window had it";
    }
    // A button clicked while a modal window of the program, away from the
    // pointer, blocks it for ms: it has the click once, after the modal
    // window has gone.
    void BloqueadaPorUnaModal(int ms)
    {
        QPushButton boton(QStringLiteral("Boton"));
        int clics = 0;
        QObject::connect(&boton, &QPushButton::clicked, [&clics] { ++clics; });
        boton.setGeometry(500, 300, 240, 80);
        boton.show();
        ASSERT_TRUE(EsperarColocada(&boton));
        QDialog modal;
        modal.setModal(true);
        modal.setGeometry(100, 100, 200, 100);
        modal.show();
        ASSERT_TRUE(EsperarColocada(&modal));
        QTimer::singleShot(ms, &modal, [&modal] { modal.hide(); });
        EXPECT_TRUE(EntradaComun().Clic(&boton)) << "the program never had it";
        EXPECT_FALSE(modal.isVisible());
        EXPECT_EQ(clics, 1);
    }
};

TEST_F(Entrada, AClickOverAWindowOfAnotherClientThatGoesReachesTheProgram)
{
    QPushButton boton(QStringLiteral("Boton"));
    int clics = 0;
    QObject::connect(&boton, &QPushButton::clicked, [&clics] { ++clics; });
    Cubierta(&boton, false, [&] {
        EXPECT_TRUE(EntradaComun().Clic(boton.mapToGlobal(boton.rect().center()))) << "the program never had it";
    });
    EXPECT_EQ(clics, 1);
}

// A control's window blocked by a modal window of the program for a moment,
// the modal window away from the pointer: the click waits for the modal
// window to go and reaches the control once, as the player's would.
TEST_F(Entrada, AClickOnAControlWhoseWindowAModalWindowBlocksReachesItOnceTheModalGoes)
{
    BloqueadaPorUnaModal(400);
}

// The same when the modal window stays longer than a loaded machine's
// moment (12 s): the click is sent once it goes, never before, into the
// blocked window that drops it (the control then had no click and what it
// opens did not open).
TEST_F(Entrada, AClickWaitsForTheModalWindowThatBlocksItHoweverLongItStays)
{
    BloqueadaPorUnaModal(12000);
}

TEST_F(Entrada, AKeyWhileAWindowOfAnotherClientHoldsTheKeyboardReachesTheProgram)
{
    QLineEdit caja;
    Cubierta(&caja, true, [&] {
        EXPECT_TRUE(EntradaComun().Tecla('a')) << "the program never had it";
    });
    EXPECT_EQ(caja.text(), QStringLiteral("a"));
}

#endif

} // namespace
