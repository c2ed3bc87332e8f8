/*
 * Turns the XML text of a matchday's prizes into six categories, going by element depth and
 * position. A first pass over the stream gathers the texts of each category's first two children.
 * Only when the whole text has parsed without error does a second pass copy them into the result,
 * winners before prizes, counting how far it gets. The file readers wrap that parse,
 * LeerPremiosJornada turning a partial reading into no value, and the last functions build the
 * name and path to read.
 */
#include "model/PremiosJornada.h"

#include "platform/Archivos.h"
#include "platform/Formatos.h"
#include "platform/ProgramDir.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include <cstdint>
#include <vector>

namespace brovena {
namespace {

// The texts of the first two element children of a category; no value for a
// child that is missing or holds elements.
struct Valores {
    std::array<std::optional<std::string>, 2> Hijo;
};

} // namespace

LecturaPremios LeerTextoPremios(const std::string& contenido)
{
    LecturaPremios r;
    if (contenido.size() > kTamanoMaximoPremios)
        return r;
    // The reader works on the bytes of contenido without copying them, so contenido must outlive
    // x.
    QXmlStreamReader x(QByteArray::fromRawData(contenido.data(), qsizetype(contenido.size())));
    std::vector<Valores> categorias;
    int profundidad = 0;
    int actual = -1;       // category being read among the first six, -1 outside
    int hijo = -1;         // its element child being read
    bool anidado = false;  // that child holds elements
    QString texto;
    while (!x.atEnd()) {
        switch (x.readNext()) {
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference:
            return r; // nothing a DTD declares is taken, nor an entity left unresolved
        case QXmlStreamReader::StartElement:
            ++profundidad;
            if (profundidad == 2) {
                // From the seventh category on, actual stays -1: the contents are still parsed, so
                // an error there rejects the document, but none of them is stored.
                actual = categorias.size() < 6 ? int(categorias.size()) : -1;
                if (actual >= 0)
                    categorias.emplace_back();
                hijo = -1;
            } else if (profundidad == 3) {
                ++hijo;
                anidado = false;
                texto.clear();
            } else if (profundidad > 3) {
                anidado = true;
            }
            break;
        case QXmlStreamReader::Characters:
            // The text of one child can arrive in several pieces, for instance around a comment,
            // so they are joined until its end tag.
            if (profundidad == 3)
                texto += x.text();
            break;
        case QXmlStreamReader::EndElement:
            // An empty child stores an empty text, which counts as present, unlike a missing
            // child.
            if (profundidad == 3 && actual >= 0 && hijo < 2 && !anidado)
                categorias[std::size_t(actual)].Hijo[std::size_t(hijo)] = texto.toStdString();
            if (profundidad == 2)
                actual = -1;
            --profundidad;
            break;
        default:
            break;
        }
    }
    // Nothing has been copied into r yet, so a text cut short after six good categories still
    // gives zero counts.
    if (x.hasError())
        return r;

    const auto valor = [&](int k, int h) -> const std::optional<std::string>& {
        // Static because the lambda returns a reference to it.
        static const std::optional<std::string> nada;
        return std::size_t(k) < categorias.size() ? categorias[std::size_t(k)].Hijo[std::size_t(h)] : nada;
    };
    auto& cat = r.Premios.Categorias;
    for (int k = 0; k < 6 && valor(k, 0); ++k, ++r.ConAcertantes)
        cat[std::size_t(k)].Acertantes = *valor(k, 0);
    if (r.ConAcertantes < 6)
        return r;
    for (int k = 0; k < 6 && valor(k, 1); ++k) {
        cat[std::size_t(k)].Premio = *valor(k, 1);
        ++r.ConPremio;
        // The counts can differ by one: if the third prize is no number, ConPremio ends at 3 and
        // ConImporte at 2.
        const std::optional<double> importe = LeerDecimal(cat[std::size_t(k)].Premio);
        if (!importe)
            break;
        cat[std::size_t(k)].Importe = *importe;
        ++r.ConImporte;
    }
    return r;
}

LecturaPremios LeerDocumentoPremios(const std::string& ruta)
{
    std::vector<std::uint8_t> datos;
    if (!LeerArchivo(ruta, datos, kTamanoMaximoPremios))
        return {};
    return LeerTextoPremios(std::string(datos.begin(), datos.end()));
}

std::optional<PremiosJornada> LeerPremiosJornada(const std::string& ruta)
{
    LecturaPremios l = LeerDocumentoPremios(ruta);
    if (!l.Legible())
        return std::nullopt;
    return l.Premios;
}

std::string NombrePremiosJornada(bool quiniela, int temporada, int jornada)
{
    return (quiniela ? "PreTQ" : "PreTQG") + DosDigitos(temporada) + "J" + DosDigitos(jornada) + ".xml";
}

std::string RutaPremiosJornada(bool quiniela, int temporada, int jornada)
{
    return DirAplicacion() + "Dat/T" + DosDigitos(temporada) + "/" + NombrePremiosJornada(quiniela, temporada, jornada);
}

std::optional<PremiosJornada> PremiosJornadaLocales(bool quiniela, int temporada, int jornada)
{
    return LeerPremiosJornada(RutaPremiosJornada(quiniela, temporada, jornada));
}

} // namespace brovena
