#include "app/CreaQuiniela.h"
#include "app/CreaQuinielaPiezas.h"
#include "app/Cronos.h"
#include "controls/Gancho.h"
#include "controls/Imagenes.h"
#include "model/Clasequiniela.h"
#include "platform/Ajustes.h"
#include "platform/ProgramDir.h"
#include "platform/Servicio.h"
#include "platform/Settings.h"
#include "platform/Texto.h"
#include "quinigol/Clasequinigol.h"

#include <QPointer>

namespace brovena {
using namespace principal;

namespace {

QPointer<TFCrearQuiniela>& Principal()
{
    static QPointer<TFCrearQuiniela> v;
    return v;
}

} // namespace

TFCrearQuiniela* VentanaPrincipal() { return Principal().data(); }

TFCrearQuiniela::TFCrearQuiniela(QWidget* owner, Reloj* reloj) : QWidget(owner), reloj_(reloj)
{
    if (!Principal())
        Principal() = this;
    setObjectName(QStringLiteral("FCrearQuiniela"));
    setWindowTitle(QStringLiteral("Brovena"));
    setFixedSize(kAncho, kAlto);
    // Hidden while an editor or another window of its own is up.
    RecordarPosicion(this);
    CrearControles();

    // 1. Start values; the program folder.
    DirAplicacion = brovena::DirAplicacion();
    // 2. The click filter.
    PonerGanchoAplicacion(this, FiltroClics([this] { return Libre != 0; }, true));
    // 3-8. The FTP settings the window holds; the start-up's exchange with
    // the service runs once the window is on screen (ArranqueDiferido), so
    // the window shows at once however the service answers.
    {
        const LecturaConfiguracionFtp ftp = LeerConfiguracionFtp();
        AnfitrionFtp = ftp.ajustes.Anfitrion;
        PuertoFtp = ftp.ajustes.Puerto;
        UsuarioFtp = ftp.ajustes.Usuario;
        ClaveFtp = ftp.ajustes.Clave;
    }
    // 5. The fixed icons.
    CargarImagen(ImgUsuario, RutaPrograma("Img/Usuario.gif"));
    CargarImagen(ImgUsuarios, RutaPrograma("Img/Usuarios.gif"));
    CargarImagen(ImgY, RutaPrograma("Img/Youtube.gif"));
    // 9-10. Season, user name and forum flag; the season table.
    LeerAjustesGuardados();
    // The season's view too, so that the window is on the screen with the
    // matchday it offers and a click on it is answered at once; the deferred
    // start keeps what the player chose meanwhile.
    MostrarTemporada();
    VigilarJugador();
    // 11. The creation handler.
    FormCreate();
}

void TFCrearQuiniela::LeerAjustesGuardados()
{
    // 9. Season, user name and forum flag.
    {
        Registro reg(false);
        if (reg.Abierto()) {
            const std::string temp = Recortar(reg.LeerCadena("Temp"));
            bool ok = false;
            const int t = QString::fromStdString(temp).toInt(&ok);
            if (ok && t >= 0 && t < 65535) {
                temporadaPorGuardar_ = false; // the settings have their own
                Temporadas.TemporadaActual = Temporadas.TemporadaVista = std::uint16_t(t);
                LTemp->setText(Q(TextoTemporada()));
                LTemp->adjustSize();
                LeerUsuario();
            }
            const std::string foro = reg.LeerCadena("Foro");
            const bool activo = foro == "SI";
            CargarImagen(ImgForo, RutaPrograma(activo ? "Img/Foro.gif" : "Img/ForoNo.gif"));
            ImgForo->setEnabled(activo);
            ImgForo->setToolTip(activo ? QStringLiteral("Foro") : QStringLiteral("Foro no activo"));
        }
    }
    // 10. The season table. A current season the folder gave before (no Temp
    // in the settings) is the folder's newest again as the folder now stands:
    // what ships, brought in once the window is on screen, or the update may
    // hold a newer one.
    if (temporadaPorGuardar_)
        Temporadas.TemporadaActual = Temporadas.TemporadaVista = TemporadasGuardadas::kNinguna;
    CargarTemporadas();
    if (Temporadas.TemporadaActual == TemporadasGuardadas::kNinguna &&
        Temporadas.TemporadaVista != TemporadasGuardadas::kNinguna) {
        // No service has said which season is the current one yet (the
        // settings have no Temp): the newest of the program folder is, until
        // the service's settings file says otherwise.
        Temporadas.TemporadaActual = Temporadas.TemporadaVista;
        // Kept in Temp as the season is shown (RefrescarTemporada), after the
        // window's first paint: the write of the settings waits for the disk,
        // and nothing reads Temp before then.
        temporadaPorGuardar_ = true;
        LTemp->setText(Q(TextoTemporada()));
        LTemp->adjustSize();
        LeerUsuario();
    }
}

void TFCrearQuiniela::GuardarTemporadaActual()
{
    if (!temporadaPorGuardar_)
        return;
    temporadaPorGuardar_ = false;
    Registro reg(false);
    if (reg.Abierto()) {
        reg.EscribirCadena(ajustes::Temp, std::to_string(Temporadas.TemporadaActual));
        reg.Sincronizar();
    }
}

TFCrearQuiniela::~TFCrearQuiniela()
{
    FormDestroy();
    if (Principal() == this)
        Principal() = nullptr;
}

void TFCrearQuiniela::LeerUsuario()
{
    Registro reg(false);
    const std::string nombre = reg.LeerCadena("NUsuario");
    if (!nombre.empty()) {
        setWindowTitle(Q(nombre));
        NombreUsuario = nombre;
        ImgUsuario->setToolTip(QStringLiteral("Modificar Usuario"));
    } else {
        ImgUsuario->setToolTip(QStringLiteral("Registrarse"));
        NombreUsuario.clear();
    }
}

QWidget* TFCrearQuiniela::Control(const char* nombre) const
{
    return findChild<QWidget*>(QString::fromLatin1(nombre));
}

QColor TFCrearQuiniela::ColorEtiqueta(const QLabel* etiqueta)
{
    return etiqueta->property("colorEtiqueta").value<QColor>();
}

void TFCrearQuiniela::PonerColor(QLabel* l, const QColor& c)
{
    l->setProperty("colorEtiqueta", c);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, c);
    l->setPalette(pal);
}

} // namespace brovena
