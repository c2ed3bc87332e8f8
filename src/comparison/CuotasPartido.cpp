#include "comparison/CuotasPartido.h"

#include "platform/Archivos.h"
#include "platform/Red.h"
#include "platform/Servicio.h"
#include "platform/Texto.h"
#include "platform/XmlServicio.h"

#include <memory>
#include <vector>

namespace brovena {

namespace {

constexpr double kLimiteSegundos = 20.0;
// An odds document is a few hundred bytes; anything much larger is no answer.
constexpr std::size_t kMaximoDocumento = std::size_t(1) << 20;

} // namespace

std::string PaginaCuotasPartido(const std::string& local, const std::string& foraneo, const std::string& clave)
{
    auto cod = [](const std::string& s) { return CodificarUrl(HaciaCp1252(s)); };
    return "//BPrUsers//Cuotas.php?Jorn&Local=" + cod(local) + "&Foraneo=" + cod(foraneo) + "&Key=" + cod(clave);
}

void PedirCuotasPartido(const std::string& local, const std::string& foraneo, const std::string& clave)
{
    // The odds asked for are fetched over FTP: without a server named they
    // could not be, so they are not asked for.
    if (HayConexion() && HayServicioFtp())
        EnviarPeticionWeb(PaginaCuotasPartido(local, foraneo, clave));
}

std::optional<TextosCuotasPartido> LeerCuotasPartido(std::string_view bytes)
{
    const std::optional<NodoXml> raiz = LeerXmlServicio(bytes);
    if (!raiz)
        return std::nullopt;
    TextosCuotasPartido t;
    for (std::size_t i = 0; i < 4; ++i) {
        const NodoXml* casa = raiz->Hijo(i);
        if (!casa)
            return std::nullopt;
        for (std::size_t j = 0; j < 3; ++j) {
            const NodoXml* signo = casa->Hijo(j);
            if (!signo)
                return std::nullopt;
            t[i][j] = signo->texto;
        }
    }
    return t;
}

DescargaCuotas DescargarCuotasPartido(const std::string& clave, const std::function<bool()>& detener, Reloj& reloj)
{
    DescargaCuotas r;
    const std::string nombre = clave + ".xml";
    if (clave.empty() || !NombreLocalSeguro(nombre) || !HayConexion())
        return r;
    const std::string carpeta = CarpetaTemporal();
    if (carpeta.empty())
        return r;
    const std::string local = carpeta + nombre;
    const std::string remoto = "//public_ftp//Cuotas//" + nombre;
    const LecturaConfiguracionFtp ajustes = LeerConfiguracionFtp();
    std::unique_ptr<ClienteFtp> ftp;
    try {
        // Settings that do not read, or name no server, make no connection.
        if (ajustes.completa && HayServicioFtp(ajustes.ajustes)) {
            ftp = AbrirSesionFtp(ajustes.ajustes, detener);
            OpcionesEspera o;
            o.nulo = ArchivoNulo(remoto);
            o.borrar = true;
            o.borrar_nulo = true;
            o.detener = detener;
            o.pausa_ms = 100;
            EsperarArchivoFtp(*ftp, remoto, local, kLimiteSegundos, reloj, o);
        }
    } catch (const ErrorRed&) {
        // No connection, a broken transfer or a refused delete: silently.
    }
    CerrarSesionFtp(ftp);
    if (ExisteArchivo(local)) {
        r.archivo = true;
        std::vector<std::uint8_t> datos;
        if (LeerArchivo(local, datos, kMaximoDocumento))
            r.cuotas = LeerCuotasPartido(std::string_view(reinterpret_cast<const char*>(datos.data()), datos.size()));
    }
    BorrarArchivo(local);
    return r;
}

} // namespace brovena
