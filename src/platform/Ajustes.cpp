#include "platform/Ajustes.h"

#include "platform/Archivos.h"
#include "platform/ProgramDir.h"
#include "platform/Settings.h"
#include "platform/Texto.h"

#include <QDomDocument>
#include <QDomElement>

#include <stdexcept>

namespace brovena {
namespace {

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
    try {
        QDomElement raiz = doc.documentElement();
        QDomElement ftp = Hijo(raiz, 0);
        const char* de_ftp[] = {Anfitrion, Puerto, Usuario, Clave, Path};
        for (int i = 0; i < 5; ++i)
            c.SiCambia(de_ftp[i], TextoDe(Hijo(ftp, i)));
        QDomElement enlaces = Hijo(raiz, 1);
        const char* de_enlaces[3][3] = {{DABanner, DATimeBanner, DAUrl},
                                        {DPBanner, DPTimeBanner, DPUrl},
                                        {DEBanner, DETimeBanner, DEUrl}};
        for (int b = 0; b < 3; ++b) {
            QDomElement bloque = Hijo(enlaces, b);
            for (int i = 0; i < 3; ++i)
                c.SiCambia(de_enlaces[b][i], TextoDe(Hijo(bloque, i)));
        }

        QDomElement mensaje = Hijo(raiz, 2);
        QDomElement control = Hijo(raiz, 3);
        std::string audiencia = TextoDe(Hijo(control, 1));
        bool puede = !registro.LeerCadena(NUsuario).empty() || audiencia.empty() || audiencia.back() != '1';
        if (puede) {
            std::string l1 = TextoDe(Hijo(mensaje, 0));
            if (l1 != registro.LeerCadena(TextoL1) && !l1.empty()) {
                auto pendiente = registro.LeerBool(Mensaje);
                if (!pendiente)
                    throw FalloCopia();
                if (!*pendiente) {
                    const char* lineas[] = {TextoL1, TextoL2, TextoL3, TextoL4, TextoL5};
                    std::string textos[6];
                    for (int i = 0; i < 6; ++i)
                        textos[i] = TextoDe(Hijo(mensaje, i));
                    c.EscribirBool(Mensaje, true);
                    for (int i = 0; i < 5; ++i)
                        c.Escribir(lineas[i], textos[i]);
                    c.Escribir(Icono, textos[5]);
                }
            }
        }
        std::string comodin = TextoDe(Hijo(control, 2));
        c.EscribirBool(Comodin, !comodin.empty() && comodin.back() == '1');

        QDomElement precios = Hijo(raiz, 4);
        c.SiCambia(CosteQ, TextoDe(Hijo(precios, 0)));
        c.SiCambia(CosteQG, TextoDe(Hijo(precios, 1)));
        c.SiCambia(CostE8, TextoDe(Hijo(precios, 2)));
        c.SiCambia(Temp, TextoDe(Hijo(Hijo(raiz, 5), 0)));
        c.SiCambia(Foro, TextoDe(Hijo(Hijo(raiz, 6), 0)));
        res.completa = true;
    } catch (const FalloCopia&) {
    }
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
