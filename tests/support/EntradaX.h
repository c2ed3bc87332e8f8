#pragma once
// Real X input on the test program's own display (support/PantallaPropia.h):
// the pointer moved and its buttons pressed through the XTEST extension, as a
// player's mouse and keyboard reach the window manager and the program, and
// the frames of the windows as the X server has them (the window manager's
// frame included), read from the server itself. It speaks to the server over a
// connection of its own; Hay() is false where there is no X display with
// XTEST (offscreen, or the build has no XCB).
//
//     prueba::EntradaX x;
//     x.Clic(boton->mapToGlobal(boton->rect().center()));
//     x.Arrastrar(desde, hasta);
//     x.Tecla(prueba::EntradaX::kEscape);
//     QRect marco = x.Marco(ventana);            // the frame on the screen
//     x.CerrarPorTitulo(ventana);                // its title bar's X
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <optional>
#include <string>

class QWidget;

namespace brovena::prueba {

class EntradaX {
public:
    EntradaX();
    ~EntradaX();
    EntradaX(const EntradaX&) = delete;
    EntradaX& operator=(const EntradaX&) = delete;

    bool Hay() const { return conexion_ != nullptr; }

    static constexpr std::uint32_t kEscape = 0xff1b;
    static constexpr std::uint32_t kEnter = 0xff0d;

    // Each sends its event; the presses, releases and keys (and a move made
    // while a button is held) are then waited for, serving the program's
    // events, until the program has had them, however loaded the machine is:
    // false when it has not in two minutes. A press and a key are sent only
    // once they would reach one of the program's windows (the pointer over
    // one, the keyboard's focus in one): false, nothing sent, when they would
    // not in two minutes. A window opened by a press (and served while the
    // press is waited for) is clicked as a player does: the button held comes
    // up first, and the release that follows the press is then not sent again.
    void Mover(QPoint global);
    bool Pulsar(int boton = 1);
    bool Soltar(int boton = 1);
    bool Clic(QPoint global, int boton = 1);
    // A click on the middle of control c where the X server has it, sent
    // only once the pointer there is over c's own window and no modal window
    // of the program blocks it (false, nothing sent, when that has not come
    // in two minutes): a window shown again, or one a modal window has just
    // left, takes the click the player sees it take, however long it takes
    // to come.
    bool Clic(const QWidget* c, int boton = 1);
    // The button pressed at desde, the pointer moved to hasta in steps, each
    // step served by the program, and released there.
    bool Arrastrar(QPoint desde, QPoint hasta, int pasos = 12);
    // A key pressed and released, by its keysym (the press waited for).
    bool Tecla(std::uint32_t keysym);
    // A click and a drag that go to the window manager (on a title bar), not
    // waited for: the window manager serves them in their order.
    void ClicAlGestor(QPoint global);
    void ArrastrarAlGestor(QPoint desde, QPoint hasta, int pasos = 12);

    // The frame of w's window on the screen as the X server has it now (the
    // window manager's frame when it has one, else the window's own), read on
    // this connection, apart from the program's: what the program's own
    // connection has not yet sent does not change what is read; empty while
    // the window is not on the screen.
    QRect Marco(const QWidget* w) const;
    // A click on the close button of the window's title bar (the window
    // manager's, at the right end of its frame's top).
    void CerrarPorTitulo(const QWidget* w);
    // The same on the frame marco as the server has it, a window of another
    // program's among them.
    void CerrarPorTitulo(QRect marco);

private:
    void Falso(std::uint8_t tipo, std::uint8_t detalle, QPoint global = {});
    void Sincronizar() const;
    // Sends the event and waits until the program has seen one more event of
    // that type.
    bool Esperado(int tipoQt, std::uint8_t tipo, std::uint8_t detalle, QPoint global = {});
    // Waits, serving the program's events, until a press or a key would
    // reach one of the program's windows: the window manager may leave the
    // frame of a window that has gone on the screen, or the keyboard nowhere,
    // for a moment after it (long on a loaded machine), and what is sent then
    // is lost. False when that has not come in two minutes.
    bool EsperarDestino(bool (EntradaX::*listo)() const);
    bool PunteroEnPrograma() const;
    // Where the point local of c stands on the screen, as the X server has
    // c's window now; none while the window is not there.
    std::optional<QPoint> EnPantalla(const QWidget* c, QPoint local) const;
    // The program's top-level window the pointer is over, if any.
    QWidget* VentanaBajoPuntero() const;
    bool FocoEnPrograma() const;

    class Vigia;
    Vigia* vigia_ = nullptr;
    int pulsados_ = 0; // the buttons held down, a bit each

    void* conexion_ = nullptr; // the xcb connection
    std::uint32_t raiz_ = 0;
    std::uint8_t opcode_ = 0;
};

// The test program's one EntradaX, made at its first use.
EntradaX& EntradaComun();

class PantallaPropia;
// What the program lacks for real X input on its display of its own (no
// Xvfb or openbox, no XTEST), to skip the test with; empty when it has it.
std::string FaltaParaEntradaX(const PantallaPropia& pantalla);
// A test's start on real X input: skipped with what FaltaParaEntradaX tells,
// failed where openbox frames no window. GoogleTest leaves only this function
// then: a caller with more to do goes on unless IsSkipped() or
// HasFatalFailure().
void ExigirEntradaX(const PantallaPropia& pantalla);

} // namespace brovena::prueba
