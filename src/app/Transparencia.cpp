#include "app/Transparencia.h"
#include "scrutiny/Impresion.h"

#include "app/Actualizar.h"
#include "platform/Ajustes.h"
#include "app/Comodin.h"
#include "controls/Gancho.h"
#include "controls/Trabajos.h"
#include "platform/Servicio.h"
#include "controls/CasillaNumerica.h"
#include "controls/RsultadoQuiniela.h"
#include "forecast/GeneraPrns.h"
#include "forecast/PesoFactores.h"
#include "model/Clasequiniela.h"
#include "platform/Archivos.h"
#include "platform/ProgramDir.h"
#include "platform/Settings.h"
#include "quinigol/Clasequinigol.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>

namespace brovena {

std::function<void(TFTransparencia&)> TFTransparencia::AbrirImpresora;
std::function<void(TFTransparencia&)> TFTransparencia::AbrirGeneradorPronostico;
Reloj* TFTransparencia::RelojActualizar = nullptr;

namespace {
const QColor kMarino(0, 0, 128);

template <class T> T* Muestra(QWidget* padre, const char* nombre, int x, int y, int w, int h)
{
    auto* c = new T(padre);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setGeometry(x, y, w, h);
    return c;
}
} // namespace

void TFTransparencia::Construir(int ancho, int alto, int left, int top)
{
    setObjectName(QStringLiteral("FTransparencia"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    setCursor(Qt::WaitCursor);
    setFixedSize(ancho, alto);

    const int q = TRsultadoQuiniela::kAncho, qa = TRsultadoQuiniela::kAlto, c = TCasillaNumerica::kLado;
    RsultadoQuiniela1 = Muestra<TRsultadoQuiniela>(this, "RsultadoQuiniela1", 292, 134, q, qa);
    RsultadoQuiniela4 = Muestra<TRsultadoQuiniela>(this, "RsultadoQuiniela4", 292, 149, q, qa);
    RsultElegir8 = Muestra<TRsultadoQuiniela>(this, "RsultElegir8", 684, 133, q, qa);
    for (TRsultadoQuiniela* r : {RsultadoQuiniela1, RsultadoQuiniela4, RsultElegir8})
        r->EsCursorPincel = true;
    CasillaND = Muestra<TCasillaNumerica>(this, "CasillaND", 375, 135, c, c);
    CasillaNT = Muestra<TCasillaNumerica>(this, "CasillaNT", 391, 135, c, c);
    CasillaSelec2 = Muestra<TCasillaNumerica>(this, "CasillaSelec2", 452, 230, c, c);
    CasillaCondVar = Muestra<TCasillaNumerica>(this, "CasillaCondVar", 480, 231, c, c);
    CasillaCondVar2 = Muestra<TCasillaNumerica>(this, "CasillaCondVar2", 496, 231, c, c);
    const char* nombres[8] = {"CQG10", "CQG11", "CQG12", "CQG1M", "CQG20", "CQG21", "CQG22", "CQG2M"};
    const short numeros[4] = {0, 1, 2, 21};
    for (int i = 0; i < 8; ++i) {
        CQG[std::size_t(i)] = Muestra<TCasillaNumerica>(this, nombres[i], 295 + 16 * (i % 4), i < 4 ? 122 : 140, c, c);
        CQG[std::size_t(i)]->AnadirNumeroCasilla(numeros[i % 4]);
    }
    DQG01 = Muestra<TCasillaNumerica>(this, "DQG01", 583, 122, c, c);
    CasillaElegido8 = Muestra<TCasillaNumerica>(this, "CasillaElegido8", 760, 135, c, c);
    CasillaElegido8->AnadirNumeroCasilla(1);
    CasillaSelec = Muestra<TCasillaNumerica>(this, "CasillaSelec", 428, 135, c, c);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(300);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    PosX = std::int16_t(left);
    PosY = std::int16_t(top);
    FijarPosicion(this, QPoint(PosX, PosY));
}

void TFTransparencia::Muestras(std::initializer_list<QWidget*> visibles)
{
    QWidget* todas[] = {RsultadoQuiniela1, RsultadoQuiniela4, RsultElegir8, CasillaND, CasillaNT, CasillaSelec2,
                        CasillaCondVar, CasillaCondVar2, DQG01, CasillaElegido8, CasillaSelec};
    for (QWidget* w : todas)
        w->hide();
    for (QWidget* w : CQG)
        w->hide();
    for (QWidget* w : visibles)
        w->show();
}

TFTransparencia::~TFTransparencia() = default;

// --- Constructors -------------------------------------------------------------

TFTransparencia::TFTransparencia(QWidget* owner, const void* marcas, std::int8_t tipo, std::uint8_t elige8,
                                 std::uint8_t modo, std::int16_t left, std::int16_t top)
    : QDialog(owner)
{
    const bool m2 = modo == 2;
    Construir(m2 ? 794 : 804, m2 ? 470 : 494, left + (m2 ? 22 : 21), top + (m2 ? 42 : 14));
    Trabajo = TipoTrabajo::ImprimirQuiniela;
    ModoEditor = modo;
    MarcasApuesta = marcas;
    TipoApuesta = std::uint8_t(tipo);
    Elige8 = elige8;
    EsQuiniela = true;
    Muestras({RsultadoQuiniela1, RsultadoQuiniela4});
    std::vector<QWidget*> cuentas;
    if (tipo >= 2 && tipo <= 4) {
        CasillaND->show();
        CasillaNT->show();
        cuentas = {CasillaND, CasillaNT};
    }
    if (tipo == 4) {
        for (QWidget* w : {static_cast<QWidget*>(CasillaSelec2), static_cast<QWidget*>(CasillaCondVar),
                           static_cast<QWidget*>(CasillaCondVar2)}) {
            w->show();
            cuentas.push_back(w);
        }
    }
    if (elige8) {
        CasillaElegido8->show();
        RsultElegir8->show();
    }
    if (!m2) {
        for (QWidget* w : {static_cast<QWidget*>(RsultadoQuiniela1), static_cast<QWidget*>(RsultadoQuiniela4)})
            w->move(w->x(), w->y() + 6);
        for (QWidget* w : cuentas)
            w->move(w->x() + 1, w->y() + 6);
        if (elige8)
            for (QWidget* w : {static_cast<QWidget*>(CasillaElegido8), static_cast<QWidget*>(RsultElegir8)})
                w->move(w->x(), w->y() + 5);
    }
    ProcesarMensajes();
}

TFTransparencia::TFTransparencia(QWidget* owner, const MTApuestas* apuestas, std::uint32_t valor1,
                                 std::uint32_t valor2, std::uint8_t codigo1, std::uint8_t codigo2, std::uint8_t modo,
                                 std::int16_t left, std::int16_t top)
    : QDialog(owner)
{
    const bool m2 = modo == 2;
    Construir(m2 ? 800 : 803, m2 ? 460 : 470, left + (m2 ? 22 : 21), top + (m2 ? 44 : 20));
    Trabajo = TipoTrabajo::ImprimirDesarrollo;
    ApuestasDesarrolladas = apuestas;
    ValorImpresion1 = valor1;
    ValorImpresion2 = valor2;
    CodigoImpresion1 = codigo1;
    CodigoImpresion2 = codigo2;
    ModoEditor = modo;
    TipoApuesta = 5;
    EsQuiniela = true;
    Muestras({RsultadoQuiniela1, RsultadoQuiniela4});
    for (QWidget* w : {static_cast<QWidget*>(RsultadoQuiniela1), static_cast<QWidget*>(RsultadoQuiniela4)})
        w->move(w->x() + (m2 ? 0 : 1), w->y() - (m2 ? 2 : 0));
    ProcesarMensajes();
}

TFTransparencia::TFTransparencia(QWidget* owner, std::unique_ptr<std::uint32_t[]> aciertos, std::uint8_t temporada,
                                 std::uint8_t jornada, bool quiniela, std::int16_t left, std::int16_t top)
    : QDialog(owner)
{
    Construir(quiniela ? 800 : 896, quiniela ? 468 : 446, left + (quiniela ? 22 : 8), top + (quiniela ? 38 : 58));
    Trabajo = TipoTrabajo::Ganancias;
    TablaAciertos = std::move(aciertos);
    Temporada = temporada;
    Jornada = jornada;
    EsQuiniela = quiniela;
    Premios = true;
    ConAciertos = true;
    Muestras({CasillaSelec});
}

TFTransparencia::TFTransparencia(QWidget* owner, const void* apuesta, std::uint8_t clase, std::int16_t left,
                                 std::int16_t top)
    : QDialog(owner)
{
    Construir(896, 447, left + 6, top + 56);
    Trabajo = TipoTrabajo::ImprimirQuiniGol;
    ApuestaQuinigol = apuesta;
    ClaseImpresion = std::int8_t(clase);
    Muestras({});
    for (TCasillaNumerica* c : CQG) {
        c->show();
        if (clase == 2)
            c->move(c->x() - 52, c->y());
    }
    if (clase == 2)
        DQG01->show();
    ProcesarMensajes();
}

TFTransparencia::TFTransparencia(QWidget* owner, const MTApuestasQG* lista, std::uint32_t valor1,
                                 std::uint32_t valor2, std::int16_t left, std::int16_t top, std::uint8_t)
    : QDialog(owner)
{
    Construir(896, 444, left + 6, top + 58);
    Trabajo = TipoTrabajo::ImprimirListaQG;
    ApuestasQuinigol = lista;
    ValorImpresion1 = valor1;
    ValorImpresion2 = valor2;
    ClaseImpresion = 3;
    Muestras({CasillaSelec});
    for (TCasillaNumerica* c : CQG) {
        c->show();
        c->move(c->x(), c->y() - 22);
    }
    ProcesarMensajes();
}

TFTransparencia::TFTransparencia(QWidget* owner, std::uint8_t temporada, std::uint8_t jornada, std::int16_t left,
                                 std::int16_t top, bool quiniela)
    : QDialog(owner)
{
    Construir(446, 440, left + 6, top + 65);
    Trabajo = TipoTrabajo::ImportePremios;
    Temporada = temporada;
    Jornada = jornada;
    EsQuiniela = quiniela;
    Premios = true;
    ConAciertos = false;
    Muestras({CasillaElegido8, RsultElegir8});
}

TFTransparencia::TFTransparencia(QWidget* owner, bool alta, const std::string& usuario, std::int16_t left,
                                 std::int16_t top)
    : QDialog(owner)
{
    Construir(446, 440, left + 6, top + 62);
    Trabajo = alta ? TipoTrabajo::Alta : TipoTrabajo::Arranque;
    TrabajoDiferido = true;
    AltaUsuario = alta;
    TextoTrabajo = usuario;
    Muestras({CasillaElegido8, RsultElegir8});
}

TFTransparencia::TFTransparencia(QWidget* owner, std::uint8_t pesos_desactivados, TQuiniela* quiniela,
                                 FilaPronostico* propio, PronosticoGoles* pleno, TablaResultadosPartidos* resultados,
                                 TablaConfianza* confianza, bool es_quiniela, const std::string& clave_ip,
                                 std::int16_t left, std::int16_t top)
    : QDialog(owner)
{
    Construir(446, 440, left + 6, top + 60);
    Trabajo = TipoTrabajo::PronosticoQuiniela;
    TrabajoDiferido = true;
    TextoTrabajo = "PRAUTO";
    Quiniela = quiniela;
    Jornada = quiniela ? std::uint8_t(quiniela->Jornada()) : 0;
    EsQuiniela = es_quiniela;
    PronosticoPropio = propio;
    PronosticoPleno = pleno;
    TablaResultados = resultados;
    ConfianzaPronostico = confianza;
    PesosDesactivados = pesos_desactivados;
    ClaveIP = clave_ip;
    Muestras({CasillaElegido8, RsultElegir8});
    ProcesarMensajes();
}

TFTransparencia::TFTransparencia(QWidget* owner, TQuiniGol* quinigol, TablaResultadosPartidos* resultados,
                                 std::array<PronosticoGoles, 7>* pronostico, TablaConfianza* confianza,
                                 bool es_quiniela, std::int16_t left, std::int16_t top)
    : QDialog(owner)
{
    Construir(446, 440, left + 6, top + 60);
    Trabajo = TipoTrabajo::PronosticoQuiniGol;
    TrabajoDiferido = true;
    TextoTrabajo = "PRAUTO";
    QuiniGol = quinigol;
    Jornada = quinigol ? std::uint8_t(quinigol->GetJornada()) : 0;
    EsQuiniela = es_quiniela;
    TablaResultados = resultados;
    PronosticoQuiniGol = pronostico;
    ConfianzaPronostico = confianza;
    Muestras({CasillaElegido8, RsultElegir8, CasillaSelec});
    ProcesarMensajes();
}

// --- Life cycle -------------------------------------------------------------------

void TFTransparencia::showEvent(QShowEvent* e)
{
    // What lies under the overlay in the caller, taken before the overlay
    // covers it.
    fondo_ = QPixmap();
    if (QWidget* dueno = parentWidget() ? parentWidget()->window() : nullptr; dueno && dueno->isVisible()) {
        const QRect aqui(dueno->mapFromGlobal(mapToGlobal(QPoint(0, 0))), size());
        if (aqui.intersects(dueno->rect())) {
            fondo_ = QPixmap(size());
            fondo_.fill(palette().color(QPalette::Button));
            QPainter p(&fondo_);
            const QRect comun = aqui.intersected(dueno->rect());
            p.drawPixmap(comun.topLeft() - aqui.topLeft(), dueno->grab(comun));
        }
    }
    QDialog::showEvent(e);
    // Semi-transparent: 205 of 255 (opaque where the window system cannot).
    setWindowOpacity(205.0 / 255.0);
    QuitarGanchoAplicacion();
    if (!hecho_ && !Timer1->isActive())
        Timer1->start();
}

bool TFTransparencia::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) {
        QuitarGanchoAplicacion();
        if (!hecho_ && !Timer1->isActive())
            Timer1->start();
    }
    return QDialog::event(e);
}

void TFTransparencia::Timer1Timer()
{
    Timer1->stop();
    if (hecho_)
        return;
    QuitarGanchoAplicacion();
    EjecutarTrabajo();
    QuitarGanchoAplicacion();
    QMetaObject::invokeMethod(this, [this] { done(0); }, Qt::QueuedConnection);
}

void TFTransparencia::EjecutarTrabajo()
{
    if (hecho_)
        return;
    hecho_ = true; // one job, once
    switch (Trabajo) {
    case TipoTrabajo::ImprimirQuiniela:
    case TipoTrabajo::ImprimirDesarrollo:
    case TipoTrabajo::ImprimirQuiniGol:
    case TipoTrabajo::ImprimirListaQG:
        if (AbrirImpresora)
            AbrirImpresora(*this);
        break;
    case TipoTrabajo::Ganancias:
    case TipoTrabajo::ImportePremios:
        TrabajoGanancias();
        break;
    case TipoTrabajo::Alta:
        TrabajoAlta();
        break;
    case TipoTrabajo::Arranque:
        TrabajoArranque();
        break;
    case TipoTrabajo::PronosticoQuiniela:
    case TipoTrabajo::PronosticoQuiniGol:
        TrabajoPronostico();
        break;
    }
}

// --- Jobs -------------------------------------------------------------------------

void TFTransparencia::TrabajoGanancias()
{
    if (!ConAciertos) {
        // The prize amounts: every count zero, no winnings column.
        TablaAciertos = std::make_unique<std::uint32_t[]>(36);
    }
    {
        TFComodin d(this, TablaAciertos.get(), Temporada, Jornada, EsQuiniela, PosX, PosY, ConAciertos);
        d.exec();
    }
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    TablaAciertos.reset();
}

void TFTransparencia::TrabajoAlta()
{
    TFComodin d(this, TextoTrabajo, PosX, PosY);
    d.exec();
}

void TFTransparencia::TrabajoArranque()
{
    // Without the service's settings there is nothing to update: the update
    // window would only show "ACTUALIZANDO DATOS" over the main window for
    // nothing and close without a word.
    if (HayConexion() && HayServicioFtp(LeerConfiguracionFtp().ajustes)) {
        repaint();
        Esperar(100);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        {
            TFActualizar actualizar(this, PosX, PosY, RelojActualizar);
            actualizar.exec();
        }
        QApplication::restoreOverrideCursor();
    }
    {
        Registro reg(false);
        if (reg.Abierto()) {
            [&] {
                const std::optional<bool> mensaje = reg.LeerBool(ajustes::Mensaje);
                if (!mensaje || !*mensaje)
                    return;
                const std::optional<bool> comodin = reg.LeerBool(ajustes::Comodin);
                if (!comodin)
                    return;
                const char* claves[5] = {ajustes::TextoL1, ajustes::TextoL2, ajustes::TextoL3, ajustes::TextoL4,
                                         ajustes::TextoL5};
                if (!*comodin || !TextoTrabajo.empty()) {
                    for (int i = 0; i < 5; ++i)
                        LineasMensaje[std::size_t(i)] = reg.LeerCadena(claves[i]);
                    if (*comodin) {
                        reg.EscribirBool(ajustes::Comodin, false);
                        reg.Sincronizar();
                    }
                } else {
                    LineasMensaje = {"Darte de alta como usuario de BV, te ", "dara acceso a nuevas actualizaciones,",
                                     "nuevas reducciones y otro tipo de", "ventajas.", "Unete a la comunidad de BV"};
                }
                EnlaceMensaje = reg.LeerCadena(ajustes::DAUrl);
                IconoMensaje = reg.LeerCadena(ajustes::Icono);
                if (IconoMensaje.empty())
                    IconoMensaje = ajustes::IconoPorDefecto;
                TFComodin d(this, LineasMensaje, IconoMensaje, EnlaceMensaje, PosX, PosY);
                if (d.exec() == TFComodin::mrOk) {
                    reg.EscribirBool(ajustes::Mensaje, false);
                    reg.Sincronizar();
                }
            }();
        }
    }
    ProcesarMensajes();
    Esperar(300);
}

bool TFTransparencia::PesoOtrasCompeticiones(bool quiniela, int partido) const
{
    // Bytes 0 to 6 of the match's weights; a record too short for byte 6 leaves it 0.
    PesoFactores p;
    LeerPesosPartido(quiniela ? JuegoPesos::Quiniela : JuegoPesos::QuiniGol, partido, Jornada, p,
                     PesoFactores::kBytesOtrasCompeticiones);
    return p.PesoOtrasCompeticiones != 0;
}

void TFTransparencia::TrabajoPronostico()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ProcesarMensajes();
    TablaOtrasComp.fill(0);
    bool alguno = false;
    if (Trabajo == TipoTrabajo::PronosticoQuiniela) {
        for (int k = 1; k <= 15; ++k) {
            const bool usa = PesoOtrasCompeticiones(true, k);
            TablaOtrasComp[std::size_t(k)] = usa ? 1 : 0;
            alguno = alguno || usa;
        }
        if (alguno && Quiniela) {
            TFComodin d(this, Quiniela, TablaOtrasComp.data(), PosX, PosY);
            d.exec();
        }
    } else {
        for (int k = 0; k <= 6; ++k) {
            const bool usa = PesoOtrasCompeticiones(false, k);
            TablaOtrasComp[std::size_t(k)] = usa ? 1 : 0;
            alguno = alguno || usa;
        }
        if (alguno && QuiniGol) {
            TFComodin d(this, QuiniGol, TablaOtrasComp.data(), PosX, PosY);
            d.exec();
        }
    }
    ProcesarMensajes();
    if (AbrirGeneradorPronostico)
        AbrirGeneradorPronostico(*this);
    QApplication::restoreOverrideCursor();
}

void PonerAbridoresTrabajo()
{
    // The forecast generator of the automatic-forecast job, at the overlay's position.
    TFTransparencia::AbrirGeneradorPronostico = [](TFTransparencia& t) {
        if (t.Trabajo == TFTransparencia::TipoTrabajo::PronosticoQuiniela && t.Quiniela) {
            TFGeneraPrns v(&t, t.PesosDesactivados, std::uint8_t(t.Quiniela->Temporada()), t.Jornada,
                           t.PronosticoPropio, t.PronosticoPleno, t.TablaResultados, t.ConfianzaPronostico, t.ClaveIP,
                           t.PosX, t.PosY);
            v.exec();
        } else if (t.Trabajo == TFTransparencia::TipoTrabajo::PronosticoQuiniGol && t.QuiniGol) {
            TFGeneraPrns v(&t, std::uint8_t(t.QuiniGol->GetTemporada()), t.Jornada, t.TablaResultados,
                           t.PronosticoQuiniGol, t.ConfianzaPronostico, t.PosX, t.PosY);
            v.exec();
        }
    };
    // The ticket window of the print jobs, at the overlay's own corner.
    TFTransparencia::AbrirImpresora = [](TFTransparencia& t) {
        const auto x = std::int16_t(t.x()), y = std::int16_t(t.y());
        std::unique_ptr<TFImpresion> v;
        switch (t.Trabajo) {
        case TFTransparencia::TipoTrabajo::ImprimirQuiniela:
            v = std::make_unique<TFImpresion>(&t, t.MarcasApuesta, t.TipoApuesta, t.Elige8, t.ModoEditor, x, y);
            break;
        case TFTransparencia::TipoTrabajo::ImprimirDesarrollo:
            v = std::make_unique<TFImpresion>(&t, t.ApuestasDesarrolladas, t.ValorImpresion1, t.ValorImpresion2,
                                              t.CodigoImpresion1, t.CodigoImpresion2, t.ModoEditor, x, y);
            break;
        case TFTransparencia::TipoTrabajo::ImprimirQuiniGol:
            v = std::make_unique<TFImpresion>(&t, t.ApuestaQuinigol, std::uint8_t(t.ClaseImpresion), x, y);
            break;
        case TFTransparencia::TipoTrabajo::ImprimirListaQG:
            v = std::make_unique<TFImpresion>(&t, t.ApuestasQuinigol, t.ValorImpresion1, t.ValorImpresion2, x, y, 1u);
            break;
        default:
            return;
        }
        v->exec();
    };
    AbridoresTrabajo& t = Trabajos();
    t.ImprimirQuiniela = [](QWidget* owner, const void* marcas, std::uint8_t tipo, std::uint8_t elige8,
                            std::uint8_t modo, std::int16_t left, std::int16_t top) {
        TFTransparencia v(owner, marcas, std::int8_t(tipo), elige8, modo, left, top);
        v.exec();
    };
    t.ImprimirDesarrollo = [](QWidget* owner, const MTApuestas* apuestas, std::uint32_t pagina, std::uint32_t total,
                              std::uint8_t pleno_local, std::uint8_t pleno_foraneo, std::uint8_t modo,
                              std::int16_t left, std::int16_t top) {
        TFTransparencia v(owner, apuestas, pagina, total, pleno_local, pleno_foraneo, modo, left, top);
        v.exec();
    };
    t.ImprimirQuiniGol = [](QWidget* owner, const void* marcas, std::uint8_t clase, std::int16_t left,
                            std::int16_t top) {
        TFTransparencia v(owner, marcas, clase, left, top);
        v.exec();
    };
    t.ImprimirListaQG = [](QWidget* owner, const MTApuestasQG* lista, std::uint32_t paginas, std::uint32_t apuestas,
                           std::int16_t left, std::int16_t top, std::uint8_t marca) {
        TFTransparencia v(owner, lista, paginas, apuestas, left, top, marca);
        v.exec();
    };
    t.Ganancias = [](QWidget* owner, const std::uint32_t* aciertos, std::uint8_t temporada, std::uint8_t jornada,
                     bool quiniela, std::int16_t left, std::int16_t top) {
        auto tabla = std::make_unique<std::uint32_t[]>(36);
        if (aciertos)
            std::copy(aciertos, aciertos + 36, tabla.get());
        TFTransparencia v(owner, std::move(tabla), temporada, jornada, quiniela, left, top);
        v.exec();
    };
    t.AltaUsuario = [](QWidget* owner, const std::string& usuario, int left, int top) {
        TFComodin d(owner, usuario, left, top);
        d.exec();
    };
}

void TFTransparencia::paintEvent(QPaintEvent* e)
{
    QDialog::paintEvent(e);
    if (!fondo_.isNull()) {
        // The caller dimmed as a blend of 205 of 255 would show it.
        QPainter p(this);
        p.drawPixmap(0, 0, fondo_);
        QColor velo = palette().color(QPalette::Button);
        velo.setAlpha(205);
        p.fillRect(rect(), velo);
    }
    if (TrabajoDiferido || Premios)
        return;
    QPainter p(this);
    p.setPen(QPen(kMarino, 2, Qt::SolidLine));
    // A bent line with a head down at its lower end and a head right at its right end.
    auto forma = [&](QPoint esquina, int abajo, int derecha) {
        p.drawLine(esquina.x(), esquina.y() - 1, esquina.x(), abajo);
        p.drawLine(esquina.x(), abajo, esquina.x() - 5, abajo - 9);
        p.drawLine(esquina.x() - 1, abajo, esquina.x() + 4, abajo - 9);
        p.drawLine(esquina.x(), esquina.y(), derecha, esquina.y());
        p.drawLine(derecha, esquina.y(), derecha - 9, esquina.y() - 5);
        p.drawLine(derecha, esquina.y() - 1, derecha - 9, esquina.y() + 5);
    };
    auto corchete = [&](QWidget* w) {
        if (w->isHidden())
            return;
        const QRect r = w->geometry();
        p.drawLine(r.left() - 4, r.top(), r.left() - 4, r.bottom());
        p.drawLine(r.left() - 4, r.top(), r.left() - 1, r.top());
        p.drawLine(r.left() - 4, r.bottom(), r.left() - 1, r.bottom());
    };
    if (EsQuiniela) {
        forma(QPoint(8, 132), 226, 112);
        for (QWidget* w : {static_cast<QWidget*>(RsultadoQuiniela1), static_cast<QWidget*>(CasillaND),
                           static_cast<QWidget*>(CasillaSelec2), static_cast<QWidget*>(CasillaElegido8)})
            corchete(w);
    } else if (ClaseImpresion == 2) {
        forma(QPoint(11, 83), 177, 111);
        p.drawLine(298, 113, 298, 122);
        p.drawLine(591, 113, 591, 122);
        p.drawLine(298, 114, 591, 114);
        p.drawLine(441, 114, 441, 107);
    } else if (ClaseImpresion == 3) {
        forma(QPoint(63, 60), 155, 165);
        corchete(CQG[0]);
    } else {
        forma(QPoint(63, 82), 177, 165);
        corchete(CQG[0]);
    }
}

} // namespace brovena
