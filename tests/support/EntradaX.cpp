#include "support/EntradaX.h"
#include "support/PantallaPropia.h"
#include "support/VentanasX.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>

#include <map>

#include <cstdlib>
#include <cstring>

#if BROVENA_CON_XCB
#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>
#endif

namespace brovena::prueba {

namespace {
// The core protocol's event codes, as XTEST takes them.
constexpr std::uint8_t kTeclaPulsada = 2, kTeclaSuelta = 3, kBotonPulsado = 4, kBotonSuelto = 5, kMovimiento = 6;
// What is waited for comes however loaded the machine is: only a state that
// has not come in two minutes is taken for one that never will, and told.
constexpr qint64 kNuncaMs = 120000;
} // namespace

// Counts the input events the program receives, by type.
class EntradaX::Vigia : public QObject {
public:
    Vigia() { qApp->installEventFilter(this); }
    std::map<int, long> vistos;
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            ++vistos[QEvent::MouseButtonPress];
            break;
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            ++vistos[e->type()];
            break;
        default:
            break;
        }
        return false;
    }
};

bool EntradaX::Esperado(int tipoQt, std::uint8_t tipo, std::uint8_t detalle, QPoint global)
{
    if (!conexion_)
        return false;
    const long antes = vigia_->vistos[tipoQt];
    Falso(tipo, detalle, global);
    QElapsedTimer t;
    t.start();
    while (vigia_->vistos[tipoQt] == antes) {
        if (t.elapsed() > kNuncaMs)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    QApplication::processEvents();
    return true;
}

bool EntradaX::EsperarDestino(bool (EntradaX::*listo)() const)
{
    // (A popup of the program holds the pointer and the keyboard itself.)
    if (!conexion_ || QApplication::activePopupWidget())
        return conexion_ != nullptr;
    QElapsedTimer t;
    t.start();
    while (!(this->*listo)()) {
        if (t.elapsed() > kNuncaMs)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

#if BROVENA_CON_XCB

namespace {

xcb_connection_t* X(void* c) { return static_cast<xcb_connection_t*>(c); }

// The XTEST request FakeInput (minor opcode 2), as the extension lays it out.
struct PeticionFalsa {
    std::uint8_t mayor = 0, menor = 2;
    std::uint16_t largo = 9;
    std::uint8_t tipo = 0, detalle = 0;
    std::uint16_t relleno0 = 0;
    std::uint32_t tiempo = 0; // now
    std::uint32_t raiz = 0;
    std::uint32_t relleno1[2] = {};
    std::int16_t x = 0, y = 0;
    std::uint8_t relleno2[7] = {};
    std::uint8_t dispositivo = 0;
};
static_assert(sizeof(PeticionFalsa) == 36);

} // namespace

EntradaX::EntradaX()
{
    const char* pantalla = std::getenv("DISPLAY");
    const char* plataforma = std::getenv("QT_QPA_PLATFORM");
    if (!pantalla || !*pantalla || !plataforma || std::strncmp(plataforma, "xcb", 3) != 0)
        return;
    xcb_connection_t* c = xcb_connect(pantalla, nullptr);
    if (!c || xcb_connection_has_error(c)) {
        if (c)
            xcb_disconnect(c);
        return;
    }
    const char nombre[] = "XTEST";
    xcb_query_extension_reply_t* ext =
        xcb_query_extension_reply(c, xcb_query_extension(c, sizeof nombre - 1, nombre), nullptr);
    if (!ext || !ext->present) {
        std::free(ext);
        xcb_disconnect(c);
        return;
    }
    opcode_ = ext->major_opcode;
    std::free(ext);
    raiz_ = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    conexion_ = c;
    vigia_ = new Vigia;
}

EntradaX::~EntradaX()
{
    delete vigia_;
    if (conexion_)
        xcb_disconnect(X(conexion_));
}

void EntradaX::Falso(std::uint8_t tipo, std::uint8_t detalle, QPoint global)
{
    if (!conexion_)
        return;
    PeticionFalsa p;
    p.mayor = opcode_;
    p.tipo = tipo;
    p.detalle = detalle;
    p.raiz = tipo == kMovimiento ? raiz_ : 0;
    p.x = std::int16_t(global.x());
    p.y = std::int16_t(global.y());
    // (xcb writes its own header into the first part, and may use the two
    // parts before the first.)
    iovec partes[3];
    partes[2].iov_base = &p;
    partes[2].iov_len = sizeof p;
    xcb_protocol_request_t peticion{1, nullptr, 0, 1};
    xcb_send_request(X(conexion_), XCB_REQUEST_RAW, partes + 2, &peticion);
    Sincronizar();
}

void EntradaX::Sincronizar() const
{
    // A round trip: the server has taken every event sent before it.
    std::free(xcb_get_input_focus_reply(X(conexion_), xcb_get_input_focus(X(conexion_)), nullptr));
}

void EntradaX::Mover(QPoint global) { Falso(kMovimiento, 0, global); }
bool EntradaX::Pulsar(int boton)
{
    // (A press while another button is held goes where that one went.)
    if (!pulsados_ && !EsperarDestino(&EntradaX::PunteroEnPrograma))
        return false; // sent now it would go to another client, never to the program
    pulsados_ |= 1 << boton;
    return Esperado(QEvent::MouseButtonPress, kBotonPulsado, std::uint8_t(boton));
}

QWidget* EntradaX::VentanaBajoPuntero() const
{
    // Down from the root, the window under the pointer at each level: one of
    // them the program's (its own window inside the window manager's frame).
    xcb_window_t w = raiz_;
    for (int nivel = 0; nivel < 16; ++nivel) {
        xcb_query_pointer_reply_t* r =
            xcb_query_pointer_reply(X(conexion_), xcb_query_pointer(X(conexion_), w), nullptr);
        const xcb_window_t hijo = r && r->same_screen ? r->child : XCB_NONE;
        std::free(r);
        if (hijo == XCB_NONE)
            return nullptr;
        if (QWidget* v = QWidget::find(WId(hijo)))
            return v->window();
        w = hijo;
    }
    return nullptr;
}

bool EntradaX::PunteroEnPrograma() const { return VentanaBajoPuntero() != nullptr; }

std::optional<QPoint> EntradaX::EnPantalla(const QWidget* c, QPoint local) const
{
    const QWidget* v = c->window();
    if (!v->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const QPoint p = c->mapTo(v, local);
    xcb_translate_coordinates_reply_t* r = xcb_translate_coordinates_reply(
        X(conexion_),
        xcb_translate_coordinates(X(conexion_), xcb_window_t(v->winId()), raiz_, std::int16_t(p.x()),
                                  std::int16_t(p.y())),
        nullptr);
    std::optional<QPoint> global;
    if (r && r->same_screen)
        global = QPoint(r->dst_x, r->dst_y);
    std::free(r);
    return global;
}

bool EntradaX::FocoEnPrograma() const
{
    xcb_get_input_focus_reply_t* r =
        xcb_get_input_focus_reply(X(conexion_), xcb_get_input_focus(X(conexion_)), nullptr);
    const xcb_window_t foco = r ? r->focus : XCB_NONE;
    std::free(r);
    if (foco == XCB_INPUT_FOCUS_POINTER_ROOT)
        return PunteroEnPrograma();
    return foco != XCB_NONE && QWidget::find(WId(foco));
}

bool EntradaX::Soltar(int boton)
{
    if (!(pulsados_ & (1 << boton)))
        return true; // already up
    pulsados_ &= ~(1 << boton);
    return Esperado(QEvent::MouseButtonRelease, kBotonSuelto, std::uint8_t(boton));
}

void EntradaX::ClicAlGestor(QPoint global)
{
    Falso(kMovimiento, 0, global);
    Falso(kBotonPulsado, 1);
    Falso(kBotonSuelto, 1);
}

void EntradaX::ArrastrarAlGestor(QPoint desde, QPoint hasta, int pasos)
{
    // (Each step a moment apart, as a hand moves, serving the program.)
    auto pausa = [] {
        QApplication::processEvents();
        QThread::msleep(15);
    };
    Falso(kMovimiento, 0, desde);
    pausa();
    Falso(kBotonPulsado, 1);
    for (int k = 1; k <= pasos; ++k) {
        pausa();
        Falso(kMovimiento, 0, desde + (hasta - desde) * k / pasos);
    }
    pausa();
    Falso(kBotonSuelto, 1);
}

bool EntradaX::Tecla(std::uint32_t keysym)
{
    if (!conexion_)
        return false;
    const xcb_setup_t* s = xcb_get_setup(X(conexion_));
    const int n = s->max_keycode - s->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* m = xcb_get_keyboard_mapping_reply(
        X(conexion_), xcb_get_keyboard_mapping(X(conexion_), s->min_keycode, std::uint8_t(n)), nullptr);
    if (!m)
        return false;
    const xcb_keysym_t* simbolos = xcb_get_keyboard_mapping_keysyms(m);
    std::uint8_t codigo = 0;
    for (int k = 0; k < n && !codigo; ++k)
        for (int j = 0; j < m->keysyms_per_keycode; ++j)
            if (simbolos[k * m->keysyms_per_keycode + j] == keysym) {
                codigo = std::uint8_t(s->min_keycode + k);
                break;
            }
    std::free(m);
    if (!codigo)
        return false;
    // (The release goes where the keyboard is after the press: the window
    // the press closed gives it to another, or to none of the program's.)
    if (!EsperarDestino(&EntradaX::FocoEnPrograma))
        return false;
    const bool pulsada = Esperado(QEvent::KeyPress, kTeclaPulsada, codigo);
    Falso(kTeclaSuelta, codigo);
    QApplication::processEvents();
    return pulsada;
}

QRect EntradaX::Marco(const QWidget* w) const
{
    if (!conexion_ || !w || !w->testAttribute(Qt::WA_WState_Created))
        return {};
    const std::optional<MarcoX> m = LeerMarcoX(w->window(), conexion_);
    return m ? m->marco : QRect();
}

#else

EntradaX::EntradaX() = default;
EntradaX::~EntradaX() = default;
void EntradaX::Falso(std::uint8_t, std::uint8_t, QPoint) {}
void EntradaX::Sincronizar() const {}
void EntradaX::Mover(QPoint) {}
bool EntradaX::Pulsar(int) { return false; }
bool EntradaX::Soltar(int) { return false; }
void EntradaX::ClicAlGestor(QPoint) {}
void EntradaX::ArrastrarAlGestor(QPoint, QPoint, int) {}
bool EntradaX::Tecla(std::uint32_t) { return false; }
bool EntradaX::PunteroEnPrograma() const { return false; }
QWidget* EntradaX::VentanaBajoPuntero() const { return nullptr; }
std::optional<QPoint> EntradaX::EnPantalla(const QWidget*, QPoint) const { return std::nullopt; }
bool EntradaX::Clic(const QWidget*, int) { return false; }
bool EntradaX::FocoEnPrograma() const { return false; }
QRect EntradaX::Marco(const QWidget*) const { return {}; }

#endif

bool EntradaX::Clic(QPoint global, int boton)
{
    // (The release of a press still held goes where the press went.)
    for (int b = 1; b <= 5; ++b)
        if (pulsados_ & (1 << b)) {
            pulsados_ &= ~(1 << b);
            Falso(kBotonSuelto, std::uint8_t(b));
        }
    QApplication::processEvents();
    Mover(global);
    const bool pulsado = Pulsar(boton);
    return Soltar(boton) && pulsado;
}

bool EntradaX::Clic(const QWidget* c, int boton)
{
    if (!conexion_ || !c)
        return false;
    // Where the control stands on the screen is asked of the X server each
    // time (the program learns where the window manager put its window a
    // moment after the server does), and the click is sent only once the
    // pointer there is over the control's window with no modal window of the
    // program blocking it: sent before, it would reach another window, or
    // none, and what the control opens would not open.
    const QPoint local = c->rect().center();
    auto sitio = [&] { return EnPantalla(c, local).value_or(c->mapToGlobal(local)); };
    auto listo = [&] {
        if (QApplication::activePopupWidget())
            return true;
        QWidget* v = VentanaBajoPuntero();
        if (!v || v != c->window())
            return false;
        const QWidget* modal = QApplication::activeModalWidget();
        for (const QWidget* p = v; p && modal; p = p->parentWidget())
            if (p == modal)
                return true;
        return !modal;
    };
    QElapsedTimer t;
    t.start();
    for (Mover(sitio()); !listo(); Mover(sitio())) {
        if (t.elapsed() > kNuncaMs)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return Clic(sitio(), boton);
}

bool EntradaX::Arrastrar(QPoint desde, QPoint hasta, int pasos)
{
    Mover(desde);
    bool visto = Pulsar();
    for (int k = 1; k <= pasos; ++k)
        visto = Esperado(QEvent::MouseMove, kMovimiento, 0, desde + (hasta - desde) * k / pasos) && visto;
    return Soltar() && visto;
}

void EntradaX::CerrarPorTitulo(const QWidget* w)
{
    const QRect m = Marco(w);
    if (!m.isEmpty())
        CerrarPorTitulo(m);
}

void EntradaX::CerrarPorTitulo(QRect marco)
{
    // openbox's close button: the last of the title bar.
    ClicAlGestor(QPoint(marco.right() - 10, marco.top() + 10));
}

EntradaX& EntradaComun()
{
    static EntradaX x;
    return x;
}

std::string FaltaParaEntradaX(const PantallaPropia& pantalla)
{
    if (!pantalla.Hay())
        return "Xvfb or openbox is not installed";
    if (!EntradaComun().Hay())
        return "no XTEST on " + pantalla.Nombre();
    return {};
}

void ExigirEntradaX(const PantallaPropia& pantalla)
{
    if (const std::string falta = FaltaParaEntradaX(pantalla); !falta.empty())
        GTEST_SKIP() << falta;
    ASSERT_TRUE(PantallaPropia::GestorListo()) << "openbox frames no window on " << pantalla.Nombre();
}

} // namespace brovena::prueba
