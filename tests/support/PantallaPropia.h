#pragma once
// A real X display of the test program's own, with a window manager on it:
// Xvfb (1600 x 1000) and openbox, for the tests of what a window manager does
// to the program's windows. A test program that needs it declares, at
// namespace scope,
//
//     const brovena::prueba::PantallaPropia pantalla;
//
// Before main runs it starts both on a free display and points the program's
// Qt at it (QT_QPA_PLATFORM=xcb, DISPLAY); it stops them when the program
// ends. Where Xvfb or openbox is not installed it does nothing, the program
// stays offscreen and Hay() is false: the tests skip.
#include <string>
#include <sys/types.h>

class QWidget;

namespace brovena::prueba {

class PantallaPropia {
public:
    PantallaPropia();
    ~PantallaPropia();
    PantallaPropia(const PantallaPropia&) = delete;
    PantallaPropia& operator=(const PantallaPropia&) = delete;

    bool Hay() const { return !pantalla_.empty(); }
    // ":<n>", or empty.
    const std::string& Nombre() const { return pantalla_; }
    // Shows a small window and waits (polling the events, at most segundos)
    // until the window manager has framed it: then it manages the windows
    // that follow. False when it never did.
    static bool GestorListo(double segundos = 30);

private:
    std::string pantalla_;
    pid_t servidor_ = -1, gestor_ = -1;
};

// Waits, polling the events, at most segundos, until the shown window w is
// on the screen and the window manager has framed it and left it still; true
// when it is.
bool EsperarColocada(QWidget* w, double segundos = 30);


} // namespace brovena::prueba
