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

namespace {
constexpr const char* kSinPremios = "Aun no hay datos sobre importe de los premios..";
} // namespace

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

void TFCrearQuiniela::DescargarPremios(const std::string& ss, const std::string& nombre, const std::string& ruta)
{
    if (!HayConexion()) {
        Aviso("Parece que el Pc no esta conectado a internet..");
        return;
    }
    const ConfiguracionFtp ajustes{AnfitrionFtp, PuertoFtp, UsuarioFtp, ClaveFtp};
    if (!HayServicioFtp(ajustes)) {
        // Escrutinio shows the matchday's amounts; with no service to bring
        // them it says that they are not there, nothing of a service.
        Aviso(kSinPremios);
        return;
    }
    const std::string remoto = "//public_ftp//NewDatos//Dat//T" + ss + "/" + nombre;
    bool fallo = false;
    const Descarga d = DescargarEnSesion(
        ajustes,
        [&](ClienteFtp& ftp) {
            if (ftp.Tamano(remoto) <= 0)
                return Descarga::NoPublicada;
            ftp.Descargar(remoto, ruta);
            return Descarga::Hecha;
        },
        fallo, kEsperaPremios);
    if (fallo)
        Aviso("Se ha producido un error en la conexion..");
    else if (d == Descarga::NoPublicada)
        Aviso(kSinPremios);
}

std::string TFCrearQuiniela::UrlServicio(const std::string& pagina) const
{
    const std::string web = AnfitrionWeb();
    return web.empty() ? std::string() : "http://" + web + pagina;
}

} // namespace brovena
