// The overlay's jobs: the winnings, the sign-up, the start-up's update and
// server message, the forecast; and the openers of the jobs' windows.
#include "app/Transparencia.h"
#include "scrutiny/Impresion.h"

#include "app/Actualizar.h"
#include "app/Comodin.h"
#include "controls/Gancho.h"
#include "controls/Trabajos.h"
#include "forecast/GeneraPrns.h"
#include "forecast/PesoFactores.h"
#include "model/Clasequiniela.h"
#include "platform/Ajustes.h"
#include "platform/Servicio.h"
#include "platform/Settings.h"
#include "quinigol/Clasequinigol.h"

#include <QApplication>

namespace brovena {

// Shows the prize window over a table of 36 counts. The window gets a bare pointer to the table,
// so TablaAciertos has to exist before it is built and must stay until it is gone.
void TFTransparencia::TrabajoGanancias()
{
    if (!ConAciertos) {
        // The prize amounts: every count zero, no winnings column.
        TablaAciertos = std::make_unique<std::uint32_t[]>(36);
    }
    {
        // The block ends the window's life before the cursors and the table behind its pointer are
        // released.
        TFComodin d(this, TablaAciertos.get(), Temporada, Jornada, EsQuiniela, PosX, PosY, ConAciertos);
        d.exec();
    }
    // Override cursors form a stack, so a single restore would uncover the one below. The loop
    // pops until none is left, however many were pushed.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    TablaAciertos.reset();
}

// Uses the same window as the AltaUsuario opener below, but owned by the overlay and with the text
// held in TextoTrabajo.
void TFTransparencia::TrabajoAlta()
{
    TFComodin d(this, TextoTrabajo, PosX, PosY);
    d.exec();
}

// The connection is tested first, so the service's settings are read only when there is one.
// TrabajoArranque opens the update window on this answer.
bool TFTransparencia::HayActualizacion()
{
    // Without the service's settings there is nothing to update: the update
    // window would only show "ACTUALIZANDO DATOS" over the main window for
    // nothing and close without a word.
    return HayConexion() && HayServicioFtp(LeerConfiguracionFtp().ajustes);
}

// Decides for TrabajoArranque whether the message window opens; settings that cannot be opened
// count as no message.
bool TFTransparencia::HayMensajePendiente()
{
    // A message is shown when Mensaje is true and Comodin can be read.
    const Registro reg(false);
    if (!reg.Abierto())
        return false;
    const std::optional<bool> mensaje = reg.LeerBool(ajustes::Mensaje);
    // Comodin only has to be present, whatever its value: Mensaje true with Comodin false gives
    // true, Mensaje true with Comodin absent gives false.
    return mensaje && *mensaje && reg.LeerBool(ajustes::Comodin).has_value();
}

// Runs the update first and the server message second. The message settings are opened only after
// the update window has closed, so they are read as they stand by then. CierrePedido may be empty,
// so it is tested before it is called, and it is asked again ahead of each window.
void TFTransparencia::TrabajoArranque()
{
    if (!(CierrePedido && CierrePedido()) && HayActualizacion()) {
        // repaint() draws at once instead of queueing a paint, so the overlay is on screen before
        // the update window is built.
        repaint();
        Esperar(100);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        {
            TFActualizar actualizar(this, PosX, PosY, RelojActualizar);
            // The hook has to be in place before exec(), which does not return until the window
            // closes.
            actualizar.AntesDeActualizar = IntercambioArranque;
            actualizar.exec();
        }
        QApplication::restoreOverrideCursor();
    }
    if (!(CierrePedido && CierrePedido()) && HayMensajePendiente()) {
        Registro reg(false);
        const bool comodin = reg.LeerBool(ajustes::Comodin).value_or(false);
        const char* claves[5] = {ajustes::TextoL1, ajustes::TextoL2, ajustes::TextoL3, ajustes::TextoL4,
                                 ajustes::TextoL5};
        // Three cases: with Comodin false the stored lines are shown; with Comodin true and a
        // TextoTrabajo they are shown too and Comodin is cleared; with Comodin true and no
        // TextoTrabajo the built-in invitation is shown and Comodin stays true.
        if (!comodin || !TextoTrabajo.empty()) {
            for (int i = 0; i < 5; ++i)
                LineasMensaje[std::size_t(i)] = reg.LeerCadena(claves[i]);
            // Written and synchronised before the window opens, so the change holds however the
            // window is closed.
            if (comodin) {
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
        // Only an accepted window clears Mensaje. Closed in another way, the message stays pending
        // and is offered again the next time this job runs.
        if (d.exec() == TFComodin::mrOk) {
            reg.EscribirBool(ajustes::Mensaje, false);
            reg.Sincronizar();
        }
    }
    ProcesarMensajes();
    Esperar(300);
}

// Tells TrabajoPronostico whether a match gives weight to other competitions. The game selects
// which weights are read, and any nonzero value counts as yes.
bool TFTransparencia::PesoOtrasCompeticiones(bool quiniela, int partido) const
{
    // Bytes 0 to 6 of the match's weights; a record too short for byte 6 leaves it 0.
    PesoFactores p;
    LeerPesosPartido(quiniela ? JuegoPesos::Quiniela : JuegoPesos::QuiniGol, partido, Jornada, p,
                     PesoFactores::kBytesOtrasCompeticiones);
    return p.PesoOtrasCompeticiones != 0;
}

// Marks in TablaOtrasComp the matches that weigh other competitions, shows one window for them if
// there are any, and then opens the forecast generator.
void TFTransparencia::TrabajoPronostico()
{
    // Once the player has asked the program to close, nothing more opens.
    const auto cierre = [this] { return CierrePedido && CierrePedido(); };
    if (cierre())
        return;
    // Pushed after the early return, so each push meets the restore at the end.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ProcesarMensajes();
    TablaOtrasComp.fill(0);
    bool alguno = false;
    if (Trabajo == TipoTrabajo::PronosticoQuiniela) {
        // The table is indexed by match number, here 1 to 15, and entry 0 stays 0. If only match 3
        // has the weight, entry 3 becomes 1 and the window opens once.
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
        // QuiniGol numbers its matches from 0, so entries 0 to 6 are used and the rest keep the 0
        // from the fill.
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
    // Asked again because the player may have requested the close while the window above was open.
    if (AbrirGeneradorPronostico && !cierre())
        AbrirGeneradorPronostico(*this);
    QApplication::restoreOverrideCursor();
}

// Installs the openers, which must happen before a job or a window calls one. Those set on
// TFTransparencia receive a running overlay and open the job's window over it; those set on
// Trabajos() mostly build an overlay and run it. Each blocks until its window closes.
void PonerAbridoresTrabajo()
{
    // The forecast generator of the automatic-forecast job, at the overlay's position.
    TFTransparencia::AbrirGeneradorPronostico = [](TFTransparencia& t) {
        // A job whose game object is null opens nothing.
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
    // The ticket window of the print jobs, at the job's corner of the overlay.
    TFTransparencia::AbrirImpresora = [](TFTransparencia& t) {
        const auto x = t.PosX, y = t.PosY;
        // Each job needs a different constructor, so the pointer is filled in the switch and
        // exec() is written once after it. Other jobs return before reaching it.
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
        // The type changes from unsigned to signed here, so a byte of 255 reaches the overlay as
        // -1.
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
        // The overlay takes ownership of its table, so the caller's 36 counts are copied into a
        // new one. A null pointer leaves all 36 at zero.
        auto tabla = std::make_unique<std::uint32_t[]>(36);
        if (aciertos)
            std::copy(aciertos, aciertos + 36, tabla.get());
        TFTransparencia v(owner, std::move(tabla), temporada, jornada, quiniela, left, top);
        v.exec();
    };
    // Opens the sign-up window straight over the owner, without an overlay.
    t.AltaUsuario = [](QWidget* owner, const std::string& usuario, int left, int top) {
        TFComodin d(owner, usuario, left, top);
        d.exec();
    };
}

} // namespace brovena
