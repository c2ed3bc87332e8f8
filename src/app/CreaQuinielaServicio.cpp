// The exchanges of the main window's commands with the service: Pronosticar's
// odds and the users' forecasts, the prize amounts of Escrutinio, the
// service's pages.
#include "app/CreaQuinielaPiezas.h"
#include "app/EsperaDatos.h"
#include "model/Clasequiniela.h"
#include "platform/EsperaServicio.h"
#include "platform/Servicio.h"
#include "quinigol/Clasequinigol.h"
#include "scrutiny/Descargas.h"

#include <chrono>

namespace brovena {

void TFCrearQuiniela::PedirDatosPronostico()
{
    // Both ask the FTP server: the odds the request has the service prepare
    // are fetched from it, and so are the users' forecasts. Without one named
    // the editor opens without them, as offline.
    const ConfiguracionFtp ajustes{AnfitrionFtp, PuertoFtp, UsuarioFtp, ClaveFtp};
    datosSinRespuesta_ = false;
    if (!HayConexion() || !HayServicioFtp(ajustes))
        return;
    // The odds of the matchday shown, of the game shown.
    const int jornada = ModoQuiniela ? (QuinielaVista ? QuinielaVista->Jornada() : JornadaElegida)
                                     : (QuiniGolVista ? QuiniGolVista->GetJornada() : JornadaElegida);
    const std::string pagina = "//BPrUsers//Cuotas.php?Jorn=" + std::to_string(jornada);
    const std::string nombre = ModoQuiniela ? "BDPrUsers.xml" : "BDPrUsersQG.xml";
    // Off the window's thread; the request goes out beside the download, as
    // at the start, so a silent service costs one bound of the service's, not
    // two. A request still under way is waited for first.
    EsperarDatosPronostico();
    paradaDatos_ = std::make_shared<std::atomic<bool>>(false);
    datosPronostico_ = std::async(std::launch::async, [pagina, nombre, ajustes, parada = paradaDatos_] {
        detalle::HeredarParada(parada);
        auto web = std::async(std::launch::async, [pagina, parada] {
            detalle::HeredarParada(parada);
            EnviarPeticionWeb(pagina);
        });
        std::unique_ptr<ClienteFtp> ftp;
        bool respondido = true;
        try {
            ftp = AbrirSesionFtp(ajustes);
            const std::string remoto = "//public_ftp//NewDatos//Dat//" + nombre;
            if (const std::string t = CarpetaTemporal(); !t.empty() && ftp->Tamano(remoto) > 0)
                ftp->Descargar(remoto, t + nombre);
        } catch (const std::exception&) {
            respondido = false;
        }
        CerrarSesionFtp(ftp);
        web.wait();
        return respondido;
    });
}

void TFCrearQuiniela::EsperarDatosPronostico()
{
    if (!datosPronostico_.valid())
        return;
    // The windows painted meanwhile; what is waited for shows while it
    // lasts. A stop of the wait (the player's close) reaches the requests.
    if (datosPronostico_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        TFEsperaDatos ventana(this, x(), y());
        ventana.show();
        EsperaServicio espera;
        while (datosPronostico_.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
            if (espera.Atender())
                paradaDatos_->store(true);
    }
    // Without an answer the editor goes without the users' forecasts, and
    // says so.
    try {
        datosSinRespuesta_ = !datosPronostico_.get();
    } catch (const std::exception&) {
        datosSinRespuesta_ = true;
    }
}

bool TFCrearQuiniela::TraerPremios()
{
    const bool quiniela = ModoQuiniela != 0;
    const int temporada = Temporadas.TemporadaVista, jornada = JornadaElegida;
    // The main window's copy of the document is under public_ftp, as the
    // Quinigol's always is.
    const std::string remoto = "//public_ftp" + RemotoPremios(temporada, jornada);
    PeticionPremios p{quiniela, temporada, jornada, quiniela ? remoto : RemotoPremiosQG(temporada, jornada),
                      ConfiguracionFtp{AnfitrionFtp, PuertoFtp, UsuarioFtp, ClaveFtp}, {}};
    const TraidaPremios t = TraerPremiosJornada(p);
    if (t == TraidaPremios::Legible)
        return true;
    // Escrutinio shows the matchday's amounts; with no service to bring
    // them it says that they are not there, nothing of a service.
    Aviso(TextoTraidaPremios(t == TraidaPremios::SinServicio ? TraidaPremios::NoPublicada : t, quiniela, temporada,
                             jornada));
    return false;
}

std::string TFCrearQuiniela::UrlServicio(const std::string& pagina) const
{
    const std::string web = AnfitrionWeb();
    return web.empty() ? std::string() : "http://" + web + pagina;
}

} // namespace brovena
