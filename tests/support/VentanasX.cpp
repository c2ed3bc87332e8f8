/*
 * Asks the X server, one request and reply at a time, where a widget's client area and outermost
 * enclosing window lie, what its title is, and which top-level windows become viewable. Single
 * reads go over Qt's own connection unless the caller hands in another, and EsperarQuietaX repeats
 * them until the place stops changing. The watch runs Mirar on its own thread and connection,
 * sharing its list under cerrojo_ and its progress through atomics. Without BROVENA_CON_XCB the
 * same functions exist but return nothing, and no thread starts.
 */
#include "support/VentanasX.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

#ifdef BROVENA_CON_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace brovena::prueba {

#ifdef BROVENA_CON_XCB
namespace {

// Owns one xcb reply, which the library allocates with malloc and leaves the caller to free. A
// failed request gives a null pointer, so test the object before using ->.
template <class T> struct Respuesta {
    T* r = nullptr;
    ~Respuesta() { std::free(r); }
    T* operator->() const { return r; }
    explicit operator bool() const { return r != nullptr; }
};

xcb_connection_t* ConexionQt()
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        return nullptr;
    auto* x = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x ? x->connection() : nullptr;
}

xcb_window_t Raiz(xcb_connection_t* c)
{
    const xcb_setup_t* s = xcb_get_setup(c);
    const xcb_screen_iterator_t i = xcb_setup_roots_iterator(s);
    // rem is 0 when the server lists no screen. Otherwise this is the root of the first screen
    // listed.
    return i.rem ? i.data->root : 0;
}

// The window's parent (0 at the root, or on an error).
xcb_window_t Padre(xcb_connection_t* c, xcb_window_t w, xcb_window_t* raiz = nullptr)
{
    Respuesta<xcb_query_tree_reply_t> t{xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr)};
    if (!t)
        return 0;
    // Written only after a good reply, so a caller that starts with 0 can tell a failed query from
    // a window directly under the root, though both return 0.
    if (raiz)
        *raiz = t->root;
    return t->parent == t->root ? 0 : t->parent;
}

// The window's outer rectangle on the root, its border included.
std::optional<QRect> Rectangulo(xcb_connection_t* c, xcb_window_t w, xcb_window_t raiz)
{
    Respuesta<xcb_get_geometry_reply_t> g{xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr)};
    if (!g)
        return std::nullopt;
    Respuesta<xcb_translate_coordinates_reply_t> t{
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, raiz, 0, 0), nullptr)};
    if (!t)
        return std::nullopt;
    const int b = g->border_width;
    // The translated point is the corner inside the border, so the border is taken off it and
    // added twice to the size: at 100,50 with size 300x200 and border 2 this gives 98,48 and
    // 304x204.
    return QRect(t->dst_x - b, t->dst_y - b, g->width + 2 * b, g->height + 2 * b);
}

bool Visible(xcb_connection_t* c, xcb_window_t w)
{
    Respuesta<xcb_get_window_attributes_reply_t> a{
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr)};
    // Viewable means that the window and all its ancestors are mapped; a mapped window inside an
    // unmapped frame does not count.
    return a && a->map_state == XCB_MAP_STATE_VIEWABLE;
}

// The window and the windows inside it, nivel levels down.
void Dentro(xcb_connection_t* c, xcb_window_t w, int nivel, std::vector<std::uint32_t>& ventanas)
{
    ventanas.push_back(w);
    if (nivel == 0)
        return;
    Respuesta<xcb_query_tree_reply_t> t{xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr)};
    if (!t)
        return;
    // The child list lies inside the reply, so t must outlive the loop and its recursive calls.
    const xcb_window_t* h = xcb_query_tree_children(t.r);
    for (int i = 0; i < xcb_query_tree_children_length(t.r); ++i)
        Dentro(c, h[i], nivel - 1, ventanas);
}

} // namespace

bool HayX()
{
    return ConexionQt() != nullptr;
}

std::optional<MarcoX> LeerMarcoX(const QWidget* ventana)
{
    return LeerMarcoX(ventana, ConexionQt());
}

std::optional<MarcoX> LeerMarcoX(const QWidget* ventana, void* conexion)
{
    auto* c = static_cast<xcb_connection_t*>(conexion);
    // windowHandle() is tested before winId() is called, because winId() would create a native
    // window for a widget that has none.
    if (!c || !ventana || !ventana->windowHandle() || !ventana->isVisible())
        return std::nullopt;
    const auto w = xcb_window_t(ventana->winId());
    // Viewable first: a window manager reparents a window into its frame
    // before it maps it, so the windows above it are then the frame's (read
    // the other way round, a window mapped between the reads was taken for
    // its own frame, where it stood before it was framed).
    if (!Visible(c, w))
        return std::nullopt;
    xcb_window_t raiz = 0;
    xcb_window_t arriba = w;
    // Climbs until Padre gives 0, leaving arriba at the root's direct child. With no frame around
    // it the loop never runs and arriba stays w, so the frame is the window itself.
    for (xcb_window_t p = Padre(c, w, &raiz); p; p = Padre(c, p))
        arriba = p;
    if (!raiz)
        return std::nullopt;
    // The client area: the window's own, without its border.
    Respuesta<xcb_get_geometry_reply_t> g{xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr)};
    Respuesta<xcb_translate_coordinates_reply_t> t{
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, raiz, 0, 0), nullptr)};
    const std::optional<QRect> marco = Rectangulo(c, arriba, raiz);
    if (!g || !t || !marco)
        return std::nullopt;
    return MarcoX{QRect(t->dst_x, t->dst_y, g->width, g->height), *marco};
}

std::optional<std::string> LeerTituloX(const QWidget* ventana)
{
    xcb_connection_t* c = ConexionQt();
    if (!c || !ventana || !ventana->windowHandle())
        return std::nullopt;
    auto atomo = [c](const char* n) {
        // The 1 asks only for an atom that already exists: a name nobody has registered comes back
        // as NONE instead of being created.
        Respuesta<xcb_intern_atom_reply_t> a{
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, std::uint16_t(std::strlen(n)), n), nullptr)};
        return a ? a->atom : xcb_atom_t(XCB_ATOM_NONE);
    };
    const xcb_atom_t nombre = atomo("_NET_WM_NAME"), utf8 = atomo("UTF8_STRING");
    if (nombre == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE)
        return std::nullopt;
    // The length is counted in 4-byte units, so at most 4096 bytes of title are read.
    Respuesta<xcb_get_property_reply_t> p{xcb_get_property_reply(
        c, xcb_get_property(c, 0, xcb_window_t(ventana->winId()), nombre, utf8, 0, 1024), nullptr)};
    if (!p || p->type != utf8)
        return std::nullopt;
    const char* datos = static_cast<const char*>(xcb_get_property_value(p.r));
    // The value carries no terminating zero, so its length has to come from the reply.
    return std::string(datos, std::size_t(xcb_get_property_value_length(p.r)));
}

void VigiaMapeadas::Mirar()
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (!c || xcb_connection_has_error(c)) {
        if (c)
            xcb_disconnect(c);
        // Set on failure too, since the constructor waits for it; activa_ stays false.
        lista_ = true;
        return;
    }
    const xcb_window_t raiz = Raiz(c);
    // Settled before lista_ is raised, so whoever saw lista_ can rely on Activa().
    activa_ = raiz != 0;
    lista_ = !activa_;
    while (activa_ && !parar_) {
        Respuesta<xcb_query_tree_reply_t> t{xcb_query_tree_reply(c, xcb_query_tree(c, raiz), nullptr)};
        if (t) {
            const xcb_window_t* h = xcb_query_tree_children(t.r);
            for (int i = 0; i < xcb_query_tree_children_length(t.r); ++i) {
                if (!Visible(c, h[i]))
                    continue;
                const std::optional<QRect> r = Rectangulo(c, h[i], raiz);
                if (!r)
                    continue; // gone meanwhile
                // During the first look miradas_ is still 0, and what is viewable then is only
                // noted for exclusion. previas_ is used by this thread alone and needs no lock.
                if (miradas_ == 0) {
                    previas_.push_back(h[i]);
                    continue;
                }
                if (std::find(previas_.begin(), previas_.end(), h[i]) != previas_.end())
                    continue;
                std::vector<std::uint32_t> dentro;
                // The server is queried before the lock is taken, so Vistas() never waits for
                // these round trips.
                Dentro(c, h[i], 3, dentro);
                std::lock_guard<std::mutex> l(cerrojo_);
                // An entry is a frame at one place: a frame that moves from 0,0 to 40,30 leaves
                // two. Seen again at the same place, it only gains windows not yet listed, such as
                // one put inside it later.
                const auto vista = std::find_if(vistas_.begin(), vistas_.end(), [&](const Vista& v) {
                    return v.marco_id == h[i] && v.marco == *r;
                });
                if (vista == vistas_.end()) {
                    vistas_.push_back({std::uint32_t(h[i]), *r, dentro});
                } else {
                    for (std::uint32_t w : dentro)
                        if (!vista->Contiene(w))
                            vista->ventanas.push_back(w);
                }
            }
        }
        ++miradas_;
        lista_ = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    xcb_disconnect(c);
}

#else

bool HayX()
{
    return false;
}

std::optional<MarcoX> LeerMarcoX(const QWidget*)
{
    return std::nullopt;
}

std::optional<MarcoX> LeerMarcoX(const QWidget*, void*)
{
    return std::nullopt;
}

std::optional<std::string> LeerTituloX(const QWidget*)
{
    return std::nullopt;
}

void VigiaMapeadas::Mirar() {}

#endif

std::optional<MarcoX> EsperarQuietaX(QWidget* ventana, double segundos)
{
    QElapsedTimer reloj;
    reloj.start();
    std::optional<MarcoX> antes;
    int quieta = 0;
    while (reloj.elapsed() < segundos * 1000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        const std::optional<MarcoX> ahora =
            ventana->windowHandle() && ventana->windowHandle()->isExposed() ? LeerMarcoX(ventana) : std::nullopt;
        // Without the test of ahora, two empty readings would compare equal and count as standing
        // still.
        quieta = ahora && ahora == antes ? quieta + 1 : 0;
        antes = ahora;
        // Five matches in a row take six equal readings, with a 10 ms pause between them.
        if (quieta >= 5)
            return ahora;
        QThread::msleep(10);
    }
    return std::nullopt;
}

VigiaMapeadas::VigiaMapeadas()
{
#ifdef BROVENA_CON_XCB
    if (!HayX())
        return;
    hilo_ = std::thread([this] { Mirar(); });
    // Started once it has taken its first look (or could not), within 10 s.
    for (int i = 0; i < 10000 && !lista_; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
#endif
}

VigiaMapeadas::~VigiaMapeadas()
{
    // Must come before join(), as Mirar loops until it sees this flag. When no thread was started
    // there is nothing to join.
    parar_ = true;
    if (hilo_.joinable())
        hilo_.join();
}

std::vector<VigiaMapeadas::Vista> VigiaMapeadas::Vistas() const
{
    // Returns a copy made under the lock, so it may be called while the watch is still adding
    // entries.
    std::lock_guard<std::mutex> l(cerrojo_);
    return vistas_;
}

} // namespace brovena::prueba
