#include "app/Arranque.h"

#include "platform/Ajustes.h"
#include "app/Cronos.h"
#include "platform/Archivos.h"
#include "platform/Formatos.h"
#include "platform/Settings.h"
#include "platform/Texto.h"

#include <cmath>

namespace brovena {
namespace {

struct FalloPaso {};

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

EstadoArranque IntercambioArranque(const OpcionesArranque& o)
{
    Reloj& reloj = o.reloj ? *o.reloj : Reloj::Sistema();
    // Nothing is on screen yet: a service that does not answer is given up
    // after a few seconds, not after the bounds of a transfer.
    const long espera = LimitesActuales().arranque;
    EstadoArranque e;
    e.EnLinea = HayConexion();
    // The web host is asked once more only when it answered the first request.
    bool web_contesta = true;
    if (e.EnLinea) {
        e.ClaveIP = ClaveIP();
        web_contesta = PedirPaginaWeb("//BPrUsers//FeChlose.php?Key=" + e.ClaveIP, espera).recibida;
    }

    Registro registro;
    if (!registro.Abierto())
        return e;
    e.ClaveRegistro = true;

    // FTP settings, then the usage ping; a failure ends this block.
    LecturaConfiguracionFtp l = LeerConfiguracionFtp(registro);
    e.Ftp = l.ajustes;
    if (l.completa && web_contesta) {
        if (auto virgen = registro.LeerBool(ajustes::Virgen)) {
            if (*virgen) {
                PedirPaginaWeb("//UnoMas.php?Real=Si", espera);
                registro.EscribirBool(ajustes::Virgen, false);
                registro.Sincronizar();
            } else {
                PedirPaginaWeb("//Accesos.php?Real=Si", espera);
            }
        }
    }
    if (!e.EnLinea)
        return e;

    std::unique_ptr<ClienteFtp> ftp;
    const std::string temporal = CarpetaTemporal();
    if (temporal.empty())
        return e;
    try {
        ftp = AbrirSesionFtp(e.Ftp, {}, espera);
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
    registro.Sincronizar();
    return e;
}

} // namespace brovena
