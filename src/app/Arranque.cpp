#include "app/Arranque.h"

#include "platform/Ajustes.h"
#include "app/Cronos.h"
#include "platform/Archivos.h"
#include "platform/CarpetaJugador.h"
#include "platform/Notificador.h"
#include "platform/Formatos.h"
#include "platform/ProgramDir.h"
#include "platform/Settings.h"
#include "platform/Texto.h"

#include <chrono>
#include <cmath>
#include <future>
#include <optional>
#include <utility>
#include <vector>

namespace brovena {
namespace {

struct FalloPaso {};

std::vector<std::function<void()>>& TrasPintado()
{
    static std::vector<std::function<void()>> t;
    return t;
}

bool LeerCierre(const std::string& ruta, EstadoArranque& e)
{
    std::vector<std::uint8_t> datos;
    if (!LeerArchivo(ruta, datos, std::size_t(1) << 16))
        return false;
    LeerTextoCierre(std::string(datos.begin(), datos.end()), e);
    return true;
}

} // namespace

void LeerTextoCierre(const std::string& cp1252, EstadoArranque& e)
{
    const std::string texto = DesdeCp1252(cp1252);
    std::size_t i = 0;
    int n = 0;
    while (i < texto.size()) {
        std::size_t f = texto.find('\n', i);
        if (f == std::string::npos)
            f = texto.size();
        std::string linea = texto.substr(i, f - i);
        if (!linea.empty() && linea.back() == '\r')
            linea.pop_back();
        if (++n == 2)
            e.HoraCierre = linea;
        else
            e.TextoFechaCierre = linea;
        i = f + 1;
    }
}

std::optional<double> LeerFechaCierre(const std::string& texto_)
{
    std::string texto = texto_;
    while (!texto.empty() && texto.back() == ' ')
        texto.pop_back();
    while (!texto.empty() && texto.front() == ' ')
        texto.erase(texto.begin());
    int d = 0, m = 0, a = 0;
    if (LeerFecha(texto, d, m, a)) {
        // A two-digit year, as a short date of the locale may write it: 00-49 are 2000-2049.
        if (a >= 0 && a < 100)
            a += a < 50 ? 2000 : 1900;
        // A year of more than four digits is no date of our calendar (its
        // countdown would not fit the days label).
        double dias = a <= 9999 ? DiasDeFecha(d, m, a) : 0;
        if (dias != 0 || (d == 30 && m == 12 && a == 1899))
            return dias;
    }
    if (texto.size() == 10 && texto[4] == '-' && texto[7] == '-') {
        std::string invertida = texto.substr(8, 2) + "-" + texto.substr(5, 2) + "-" + texto.substr(0, 4);
        if (LeerFecha(invertida, d, m, a)) {
            double dias = DiasDeFecha(d, m, a);
            if (dias != 0)
                return dias;
        }
    }
    if (auto n = LeerDecimal(texto); n && std::isfinite(*n) && std::fabs(*n) < 3e6)
        return *n;
    return std::nullopt;
}

namespace {

// The FTP step: the closing-time file, the countdown start, the server
// settings file copied into the open key. Any failure ends it where it happens.
void PasoFtp(EstadoArranque& e, Registro& registro, Reloj& reloj, const OpcionesArranque& o, long espera_ms)
{
    std::unique_ptr<ClienteFtp> ftp;
    const std::string temporal = CarpetaTemporal();
    if (temporal.empty())
        return;
    const auto esperando = [&o](const char* que) {
        if (o.Esperando)
            o.Esperando(que);
    };
    try {
        esperando(kEsperaConexion);
        ftp = AbrirSesionFtp(e.Ftp, {}, espera_ms);
        e.FtpContesto = true;
        esperando(kEsperaCierre);
        const std::string cierre = temporal + "QClose.txt";
        OpcionesEspera espera;
        espera.borrar = true;
        EsperarArchivoFtp(*ftp, "/public_ftp/Temp/" + e.ClaveIP + "Close.txt", cierre, 8.0, reloj, espera);
        if (ExisteArchivo(cierre)) {
            bool leido = LeerCierre(cierre, e);
            BorrarArchivo(cierre);
            if (!leido)
                throw FalloPaso{};
            if (!e.TextoFechaCierre.empty()) {
                auto fecha = LeerFechaCierre(e.TextoFechaCierre);
                if (!fecha)
                    throw FalloPaso{};
                e.FechaCierre = *fecha;
            }
            e.CierreLeido = true;
            if (o.MostrarCuentaAtras)
                o.MostrarCuentaAtras(e);
        }

        esperando(kEsperaAjustes);
        const std::string xml = temporal + "XMLDat.xml";
        if (EsperarArchivoFtp(*ftp, "/public_ftp/XMLDat.xml", xml, 10.0, reloj)) {
            ResultadoCopia c = CopiarAjustesServidor(xml, registro);
            e.AjustesCopiados = c.completa;
        }
    } catch (const ErrorRed&) {
    } catch (const FalloPaso&) {
    }
    BorrarArchivo(temporal + "QClose.txt");
    BorrarArchivo(temporal + "XMLDat.xml");
    CerrarSesionFtp(ftp);
}

} // namespace

void HacerTrasPintado(std::function<void()> trabajo) { TrasPintado().push_back(std::move(trabajo)); }

bool HacerTrabajosTrasPintado()
{
    // What a job leaves for then runs after the others.
    bool alguno = false;
    while (!TrasPintado().empty()) {
        const std::vector<std::function<void()>> trabajos = std::exchange(TrasPintado(), {});
        for (const auto& t : trabajos)
            t();
        alguno = true;
    }
    return alguno;
}

namespace {
std::function<void(const std::string&)>& LineaEspera()
{
    static std::function<void(const std::string&)> l;
    return l;
}
} // namespace

void PonerLineaEspera(std::function<void(const std::string&)> linea) { LineaEspera() = std::move(linea); }

std::string TextoPreparacion(const ProgresoCarpeta& p)
{
    const std::string total = TextoMiles(p.total, 0);
    if (p.guardando)
        return "Guardando sus datos en el disco..";
    return "Preparando sus datos: " + TextoMiles(p.hechos, 0) + " de " + total + "..";
}

void PrepararCarpetaTrasPintado(const CarpetasPrograma& carpetas)
{
    // A new player's window is filled from what ships, which is what the
    // copy brings: the same season, matchday and matches before and after it.
    if (CarpetaPorPreparar(carpetas))
        PonerPreparacionPendiente(true);
    HacerTrasPintado([carpetas] {
        // From here on the player's folder is read: nothing reads it while it
        // is copied, and once it is, it holds what was read where it ships.
        PonerPreparacionPendiente(false);
        // The line follows the copy about every 40 ms, and at each step.
        auto ultima = std::chrono::steady_clock::now() - std::chrono::seconds(1);
        bool guardando = false;
        const auto progreso = [&](const ProgresoCarpeta& p) {
            const auto ahora = std::chrono::steady_clock::now();
            if (!LineaEspera() || (p.guardando == guardando && ahora - ultima < std::chrono::milliseconds(30)))
                return;
            ultima = ahora;
            guardando = p.guardando;
            LineaEspera()(TextoPreparacion(p));
        };
        const PreparacionCarpeta p = PrepararCarpetaJugador(carpetas, progreso);
        if (LineaEspera())
            LineaEspera()("");
        // Told after the other jobs (the program's icon, which the boxes take).
        if (!p.bien || !p.aviso.empty())
            HacerTrasPintado([carpetas, p] {
                if (!p.bien)
                    MostrarError(p.error);
                if (!p.aviso.empty()) {
                    NotificadorActual().Mostrar({TipoMensaje::Informacion, p.aviso});
                    AvisoCarpetaDado(carpetas);
                }
            });
    });
}

int BorrarTemporalesDelPrograma()
{
    int borrados = BorrarTemporalesHuerfanosBajo(RutaJugador("Dat"), 2) +
                   BorrarTemporalesHuerfanosBajo(RutaJugador("Rdc"), 2);
    const std::string temporal = CarpetaTemporal();
    if (!temporal.empty()) {
        const std::string carpeta = temporal.substr(0, temporal.size() - 1);
        borrados += BorrarTemporalesHuerfanos(carpeta) + BorrarAjustesHuerfanos(carpeta);
    }
    return borrados;
}

EstadoArranque IntercambioArranque(const OpcionesArranque& o)
{
    Reloj& reloj = o.reloj ? *o.reloj : Reloj::Sistema();
    // Nothing is on screen yet: a service that does not answer is given up
    // after a few seconds, not after the bounds of a transfer.
    const long espera = LimitesActuales().arranque;
    EstadoArranque e;
    e.EnLinea = HayConexion();
    // The web requests: the closing-time request (online), then the usage
    // ping (whenever the key exists and its block reads).
    std::vector<std::string> paginas;
    if (e.EnLinea) {
        e.ClaveIP = ClaveIP();
        paginas.push_back("//BPrUsers//FeChlose.php?Key=" + e.ClaveIP);
    }
    Registro registro;
    std::optional<bool> virgen;
    if (registro.Abierto()) {
        e.ClaveRegistro = true;
        // FTP settings, then the usage ping; a failure ends this block.
        LecturaConfiguracionFtp l = LeerConfiguracionFtp(registro);
        e.Ftp = l.ajustes;
        if (l.completa && (virgen = registro.LeerBool(ajustes::Virgen)))
            paginas.push_back(*virgen ? "//UnoMas.php?Real=Si" : "//Accesos.php?Real=Si");
    }
    // They go out in that order on a thread of their own while the FTP step
    // runs, and the start-up waits for them at its end. A host that did not
    // answer the closing-time request is not asked for the ping: a silent
    // host costs one wait, and the FTP step's runs beside it. A stop of the
    // exchange's wait reaches theirs too.
    std::future<std::size_t> web = std::async(std::launch::async, [paginas, espera,
                                                                    parada = detalle::ParadaDelHilo()] {
        detalle::HeredarParada(parada);
        std::size_t enviadas = 0;
        for (const std::string& p : paginas) {
            ++enviadas;
            if (!PedirPaginaWeb(p, espera).recibida)
                break;
        }
        return enviadas;
    });
    if (e.ClaveRegistro && e.EnLinea)
        PasoFtp(e, registro, reloj, o, espera);
    const bool ping = web.get() == paginas.size() && virgen.has_value();
    // The first start is reported once: Virgen goes false after its ping.
    if (ping && *virgen)
        registro.EscribirBool(ajustes::Virgen, false);
    registro.Sincronizar();
    return e;
}

} // namespace brovena
