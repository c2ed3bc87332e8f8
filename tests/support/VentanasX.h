#pragma once
// The program's windows as the X server has them, for the tests that run on
// a display of their own (PantallaPropia): a window's client area and the
// window manager's frame around it, read from the server itself and not
// from what Qt has learnt of them; and a watch, on a connection of its own,
// over which windows of the display are mapped, for as long as it lives.
// Offscreen, or where the build has no X client library, there is nothing
// to read: the functions say so and the tests skip.
#include <QRect>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class QWidget;

namespace brovena::prueba {

struct MarcoX {
    QRect cliente; // the window's own area, on the root window
    QRect marco;   // the top-level window holding it on the root: the window manager's frame, or itself
    bool operator==(const MarcoX&) const = default;
};

// Whether the program runs on X and the tests can read it.
bool HayX();

// The shown window's client area and frame as the server has them now.
std::optional<MarcoX> LeerMarcoX(const QWidget* ventana);
// The same, read on another connection to the display (an
// xcb_connection_t), apart from the program's own.
std::optional<MarcoX> LeerMarcoX(const QWidget* ventana, void* conexion);

// The title the window manager shows for the window: its _NET_WM_NAME as the
// server has it; nothing offscreen or where the window has none.
std::optional<std::string> LeerTituloX(const QWidget* ventana);

// Waits, serving the events, at most segundos, until the shown window is
// mapped and stands still on the server (the same place for a few looks in
// a row: the window manager done with it). Its place then, or nothing.
std::optional<MarcoX> EsperarQuietaX(QWidget* ventana, double segundos = 30);

// Every few milliseconds, on a thread and a connection of its own, looks at
// which top-level windows of the display are viewable, and keeps each one
// seen that was not viewable at its first look (the window manager's own
// window off the screen, say): where it stood and the windows inside it (the
// program's own, inside the window manager's frame).
class VigiaMapeadas {
public:
    struct Vista {
        std::uint32_t marco_id; // the top-level window of the root (a window manager's frame)
        QRect marco;
        std::vector<std::uint32_t> ventanas; // it and the windows inside it, three levels down
        bool Contiene(std::uint32_t ventana) const
        {
            for (std::uint32_t v : ventanas)
                if (v == ventana)
                    return true;
            return false;
        }
    };
    VigiaMapeadas();
    ~VigiaMapeadas();
    VigiaMapeadas(const VigiaMapeadas&) = delete;
    VigiaMapeadas& operator=(const VigiaMapeadas&) = delete;

    bool Activa() const { return activa_; }
    // The looks taken so far, and each window seen viewable in them.
    int Miradas() const { return miradas_; }
    std::vector<Vista> Vistas() const;

private:
    void Mirar();
    std::atomic<bool> parar_{false}, activa_{false}, lista_{false};
    std::atomic<int> miradas_{0};
    mutable std::mutex cerrojo_;
    std::vector<Vista> vistas_;
    std::vector<std::uint32_t> previas_; // viewable at the first look
    std::thread hilo_;
};

} // namespace brovena::prueba
