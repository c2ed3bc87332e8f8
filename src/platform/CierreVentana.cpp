/*
 * Hooks one native event filter into the Qt application and matches X client messages against a
 * map from window id to handler. A match queues its handler on the event loop, while the event
 * itself still passes on to Qt. OirCierreVentana builds the filter on first use and edits its map;
 * built without XCB, it just returns false.
 */
#include "platform/CierreVentana.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QTimer>

#include <map>

#if BROVENA_CON_XCB
#include <xcb/xcb.h>
#include <cstdlib>
#endif

namespace brovena {

#if BROVENA_CON_XCB
namespace {

xcb_atom_t Atomo(xcb_connection_t* c, const char* nombre)
{
    const xcb_intern_atom_cookie_t k = xcb_intern_atom(c, 0, std::uint16_t(qstrlen(nombre)), nombre);
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, k, nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

class OidoCierres final : public QObject, public QAbstractNativeEventFilter {
public:
    OidoCierres(xcb_connection_t* c)
        : QObject(QCoreApplication::instance()), protocolos_(Atomo(c, "WM_PROTOCOLS")),
          borrar_(Atomo(c, "WM_DELETE_WINDOW"))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~OidoCierres() override
    {
        // The application owns this object as its child, so it can be destroyed when instance() is
        // already null.
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    std::map<std::uintptr_t, std::function<void()>> oidos;

    bool nativeEventFilter(const QByteArray& tipo, void* mensaje, qintptr*) override
    {
        if (tipo != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(mensaje);
        // The top bit marks an event sent with SendEvent, as window manager messages are: 161 &
        // 0x7f gives 33, XCB_CLIENT_MESSAGE.
        if ((e->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* m = static_cast<const xcb_client_message_event_t*>(mensaje);
        if (m->format != 32 || m->type != protocolos_ || m->data.data32[0] != borrar_)
            return false;
        const auto o = oidos.find(m->window);
        if (o == oidos.end())
            return false;
        // After the event: the handler may open or close windows.
        QTimer::singleShot(0, this, [this, w = std::uintptr_t(m->window)] {
            // Looked up afresh, since the handler may have been removed or replaced after the
            // event was queued.
            const auto f = oidos.find(w);
            if (f != oidos.end()) {
                // A copy runs, because the handler may replace or erase its own entry in oidos.
                const std::function<void()> oido = f->second;
                oido();
            }
        });
        return false; // Qt goes on with it as it would
    }

private:
    const xcb_atom_t protocolos_, borrar_;
};

OidoCierres*& Oido()
{
    static OidoCierres* o = nullptr;
    return o;
}

} // namespace
#endif

bool OirCierreVentana(void* conexion, std::uintptr_t wid, std::function<void()> oido)
{
#if BROVENA_CON_XCB
    if (!conexion || !QCoreApplication::instance())
        return false;
    OidoCierres*& o = Oido();
    if (!o) {
        o = new OidoCierres(static_cast<xcb_connection_t*>(conexion));
        // The listener dies with the application; clearing the pointer lets a later call build a
        // new one.
        QObject::connect(o, &QObject::destroyed, [] { Oido() = nullptr; });
    }
    if (oido)
        o->oidos[wid] = std::move(oido);
    else
        o->oidos.erase(wid);
    return true;
#else
    (void)conexion;
    (void)wid;
    (void)oido;
    return false;
#endif
}

} // namespace brovena
