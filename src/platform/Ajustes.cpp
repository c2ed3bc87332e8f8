#include "platform/Ajustes.h"

#include "platform/Archivos.h"
#include "platform/Formatos.h"
#include "platform/ProgramDir.h"
#include "platform/Servicio.h"
#include "platform/Settings.h"
#include "platform/Texto.h"

#include <QDomDocument>
#include <QDomElement>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <unistd.h>

namespace brovena {
namespace {

// The name of the settings file of a run's own in the temporary folder.
constexpr const char* kPrefijoPropios = "Ajustes";
constexpr const char* kSufijoPropios = ".ini";
std::string NombreAjustesPropios(long pid)
{
    return kPrefijoPropios + std::to_string(pid) + kSufijoPropios;
}

struct FalloCopia : std::runtime_error {
    FalloCopia() : std::runtime_error("copia") {}
};

QDomElement Hijo(const QDomElement& padre, int posicion)
{
    int i = 0;
    for (QDomNode n = padre.firstChild(); !n.isNull(); n = n.nextSibling()) {
        if (!n.isElement())
            continue;
        if (i++ == posicion)
            return n.toElement();
    }
    throw FalloCopia();
}

std::string TextoDe(const QDomElement& e)
{
    for (QDomNode n = e.firstChild(); !n.isNull(); n = n.nextSibling())
        if (n.isElement())
            throw FalloCopia();
    // Stored in the system code page: what it cannot hold becomes '?'.
    return DesdeCp1252(HaciaCp1252(e.text().toStdString()));
}

class Copia {
public:
    Copia(Registro& r, ResultadoCopia& res) : r_(r), res_(res) {}

    void SiCambia(const char* nombre, const std::string& valor)
    {
        if (r_.LeerCadena(nombre) != valor)
            Escribir(nombre, valor);
    }
    void Escribir(const char* nombre, const std::string& valor)
    {
        r_.EscribirCadena(nombre, valor);
        res_.escritos.push_back(nombre);
    }
    void EscribirBool(const char* nombre, bool valor)
    {
        r_.EscribirBool(nombre, valor);
        res_.escritos.push_back(nombre);
    }
    Registro& r_;
    ResultadoCopia& res_;
};

} // namespace

ResultadoCopia CopiarAjustesServidor(const std::string& ruta_xml, Registro& registro)
{
    using namespace ajustes;
    ResultadoCopia res;
    if (!registro.Abierto())
        return res;
    std::vector<std::uint8_t> datos;
    if (!LeerArchivo(ruta_xml, datos, std::size_t(1) << 20))
        return res;
    QDomDocument doc;
    if (!doc.setContent(QByteArray(reinterpret_cast<const char*>(datos.data()), static_cast<qsizetype>(datos.size()))))
        return res;
    Copia c(registro, res);
    const QDomElement raiz = doc.documentElement();
    // Each value is taken on its own: a missing or malformed item skips that
    // value (and marks the copy incomplete) but never the ones after it.
    bool completa = true;
    auto Leer = [&](std::initializer_list<int> camino) -> std::optional<std::string> {
        try {
            QDomElement e = raiz;
            for (int i : camino)
                e = Hijo(e, i);
            return TextoDe(e);
        } catch (const FalloCopia&) {
            completa = false;
            return std::nullopt;
        }
    };
    auto Copiar = [&](const char* nombre, std::initializer_list<int> camino) {
        if (auto v = Leer(camino))
            c.SiCambia(nombre, *v);
    };
    // A served price that is no price (empty, negative, 0, too big, below a
    // cent) or port that is no port (0, above 65535, not a number) is not
    // stored: the value kept stays in use, and so does every other value.
    auto CopiarValido = [&](const char* nombre, std::initializer_list<int> camino, auto valido) {
        if (auto v = Leer(camino); v && valido(*v))
            c.SiCambia(nombre, *v);
    };
    auto CopiarPrecio = [&](const char* nombre, std::initializer_list<int> camino) {
        CopiarValido(nombre, camino, [](const std::string& v) { return LeerPrecioValido(v).has_value(); });
    };

    Copiar(Anfitrion, {0, 0});
    CopiarValido(Puerto, {0, 1}, [](const std::string& v) { return LeerPuerto(v).has_value(); });
    Copiar(Usuario, {0, 2});
    Copiar(Clave, {0, 3});
    Copiar(Path, {0, 4});
    const char* de_enlaces[3][3] = {{DABanner, DATimeBanner, DAUrl},
                                    {DPBanner, DPTimeBanner, DPUrl},
                                    {DEBanner, DETimeBanner, DEUrl}};
    for (int b = 0; b < 3; ++b)
        for (int i = 0; i < 3; ++i)
            Copiar(de_enlaces[b][i], {1, b, i});

    // The message: only for a registered user when the service says so, only
    // when it is new and none is pending (an absent flag counts as none), and
    // only when all six of its items are there.
    if (auto audiencia = Leer({3, 1})) {
        bool puede = !registro.LeerCadena(NUsuario).empty() || audiencia->empty() || audiencia->back() != '1';
        auto l1 = puede ? Leer({2, 0}) : std::nullopt;
        if (l1 && !l1->empty() && *l1 != registro.LeerCadena(TextoL1) && !registro.LeerBool(Mensaje).value_or(false)) {
            std::optional<std::string> textos[6];
            bool todos = true;
            for (int i = 0; i < 6; ++i)
                todos = (textos[i] = Leer({2, i})).has_value() && todos;
            if (todos) {
                const char* lineas[] = {TextoL1, TextoL2, TextoL3, TextoL4, TextoL5};
                c.EscribirBool(Mensaje, true);
                for (int i = 0; i < 5; ++i)
                    c.Escribir(lineas[i], *textos[i]);
                c.Escribir(Icono, *textos[5]);
            }
        }
    }
    if (auto comodin = Leer({3, 2}))
        c.EscribirBool(Comodin, !comodin->empty() && comodin->back() == '1');

    CopiarPrecio(CosteQ, {4, 0});
    CopiarPrecio(CosteQG, {4, 1});
    CopiarPrecio(CostE8, {4, 2});
    Copiar(Temp, {5, 0});
    Copiar(Foro, {6, 0});
    res.completa = completa;
    registro.Sincronizar();
    return res;
}

std::string EnlaceServicio(const std::string& url)
{
    std::string minus;
    for (char ch : url)
        minus.push_back(static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch));
    std::size_t resto = 0;
    if (minus.rfind("http://", 0) == 0)
        resto = 7;
    else if (minus.rfind("https://", 0) == 0)
        resto = 8;
    else
        return {};
    if (resto >= url.size() || url[resto] == '/')
        return {};
    for (unsigned char ch : url)
        if (ch <= 32 || ch == 0x7f)
            return {};
    return url;
}

bool CrearAjustesIniciales()
{
    if (Registro(false).Abierto())
        return false;
    Registro r(true);
    if (!r.Abierto())
        return false;
    r.EscribirCadena(ajustes::CosteQ, "");
    r.EscribirCadena(ajustes::CostE8, "");
    r.EscribirCadena(ajustes::CosteQG, "1");
    r.EscribirBool(ajustes::Virgen, true);
    r.EscribirBool(ajustes::Mensaje, false);
    r.Sincronizar();
    return true;
}

std::string ApartarAjustesIlegibles()
{
    const std::string ilegible = Registro::Archivo();
    if (Registro::Legible(ilegible))
        return {};
    // The run's own file, in the temporary folder of now (one of an earlier
    // call, in a folder given up since, is not taken again).
    static std::string propio;
    static bool borrar_al_salir = false;
    if (!propio.empty())
        BorrarArchivo(propio);
    const std::string carpeta = CarpetaTemporal();
    propio = carpeta.empty() ? std::string() : carpeta + NombreAjustesPropios(::getpid());
    if (!borrar_al_salir) {
        borrar_al_salir = true;
        std::atexit([] {
            if (!propio.empty())
                BorrarArchivo(propio);
        });
    }
    if (!propio.empty())
        BorrarArchivo(propio); // one this process left in that folder before
    // Without a temporary folder the key stays missing: every reader then
    // takes what an absent key gives, and nothing waits on the file.
    if (!propio.empty())
        Registro::PonerArchivo(propio);
    return ilegible;
}

int BorrarAjustesHuerfanos(const std::string& carpeta)
{
    const std::string prefijo = kPrefijoPropios, sufijo = kSufijoPropios;
    int borrados = 0;
    for (const std::string& nombre : ListarArchivos(carpeta, prefijo)) {
        if (nombre.size() <= prefijo.size() + sufijo.size() || nombre.compare(0, prefijo.size(), prefijo) != 0 ||
            nombre.compare(nombre.size() - sufijo.size(), sufijo.size(), sufijo) != 0)
            continue;
        const std::string cifras = nombre.substr(prefijo.size(), nombre.size() - prefijo.size() - sufijo.size());
        if (cifras.size() > 9 || cifras.find_first_not_of("0123456789") != std::string::npos)
            continue;
        if (ProcesoTerminado(std::stol(cifras)) && BorrarArchivoRegular(carpeta, nombre))
            ++borrados;
    }
    return borrados;
}

std::string TextoAjustesIlegibles(const std::string& archivo)
{
    return "No se ha podido leer el archivo de ajustes " + archivo +
           ": el programa empieza con sus primeros valores..";
}

std::string TextoAjustesSinGuardar(const std::string& archivo, bool ilegible)
{
    return std::string(ilegible ? "No se ha podido leer" : "No se ha podido crear") + " el archivo de ajustes " +
           archivo + ": el programa empieza con sus primeros valores y no podra guardar ningun ajuste..";
}

std::string TextoAjustesSoloLectura(const std::string& archivo)
{
    return "No se puede escribir en el archivo de ajustes " + archivo +
           ": el programa no podra guardar ningun ajuste..";
}

std::string AvisoAjustes(const std::string& ilegible)
{
    if (!Registro(false).Abierto())
        return TextoAjustesSinGuardar(ilegible.empty() ? Registro::Archivo() : ilegible, !ilegible.empty());
    if (!ilegible.empty())
        return TextoAjustesIlegibles(ilegible);
    if (!Registro::Escribible(Registro::Archivo()))
        return TextoAjustesSoloLectura(Registro::Archivo());
    return {};
}

std::string RutaIcono(const std::string& icono)
{
    std::string base = icono;
    auto corte = base.find_last_of("/\\:");
    if (corte != std::string::npos)
        base = base.substr(corte + 1);
    bool limpio = !base.empty() && base != "." && base != "..";
    for (unsigned char ch : base)
        if (ch < 32)
            limpio = false;
    if (!limpio || base != icono)
        base = ajustes::IconoPorDefecto;
    return RutaPrograma("Img/" + base);
}

} // namespace brovena
