/*
 * Builds a forecast document as XML text: a fixed header, then for every match the two team names
 * and its columns of sixteen results. The names are set beforehand with PonerEquipos, and Bytes
 * encodes what Texto builds.
 */
#include "editor/DocumentoPronosticoQG.h"

#include "editor/XmlServicio.h"

namespace brovena {

namespace {

// "R00" to "R33" in the order of the result letters A to P.
std::string NombreR(int i) { return "R" + std::to_string(i / 4) + std::to_string(i % 4); }

std::string Cabecera()
{
    std::string t = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
                    "<!DOCTYPE PRONOSTICOS [\n"
                    "<!ELEMENT PRONOSTICOS (Encuentro,PlenoQ)>\n"
                    "<!ELEMENT Encuentro (Rivales,Resultados)>\n"
                    "<!ELEMENT Rivales   (Local,Foraneo)>\n"
                    "<!ELEMENT Local   (#PCDATA)>\n"
                    "<!ELEMENT Foraneo (#PCDATA)>\n"
                    "<!ELEMENT Resultados (";
    for (int i = 0; i < 16; ++i)
        t += (i ? "," : "") + NombreR(i);
    t += ")>\n";
    for (int i = 0; i < 16; ++i)
        t += "<!ELEMENT " + NombreR(i) + " (#PCDATA)>\n";
    return t + "] >\n<PRONOSTICOS>\n";
}

} // namespace

void DocumentoPronosticoQG::PonerEquipos(int m, std::string local, std::string foraneo)
{
    // Matches count from 1 here and from 0 in the arrays, so m must lie between 1 and kEncuentros.
    local_[std::size_t(m - 1)] = std::move(local);
    foraneo_[std::size_t(m - 1)] = std::move(foraneo);
}

std::string DocumentoPronosticoQG::Texto() const
{
    // The header does not vary, so it is built once and kept between calls.
    static const std::string cabecera = Cabecera();
    std::string t = cabecera;
    t.reserve(cabecera.size() + 20000);
    for (int m = 0; m < kEncuentros; ++m) {
        t += "<Encuentro>\n<Rivales>\n<Local>";
        // Escaped because a "&" or "<" in a name would break the markup.
        t += EscaparXml(local_[std::size_t(m)]);
        t += "</Local>\n<Foraneo>";
        t += EscaparXml(foraneo_[std::size_t(m)]);
        t += "</Foraneo>\n</Rivales>\n";
        for (int c = 0; c < kColumnas; ++c) {
            t += "<Resultado>\n";
            for (int i = 0; i < 16; ++i) {
                const std::string n = NombreR(i);
                t += "<" + n + ">";
                // An unmarked result keeps its element, empty, so a column has all sixteen in
                // order.
                if (marcas_[std::size_t(m)][std::size_t(c)][std::size_t(i)])
                    t += 'X';
                t += "</" + n + ">\n";
            }
            t += "</Resultado>\n";
        }
        t += "</Encuentro>\n";
    }
    return t + "</PRONOSTICOS>\n";
}

std::string DocumentoPronosticoQG::Bytes() const
{
    // The header declares iso-8859-1, so the bytes have to be in that encoding.
    return HaciaLatin1(Texto());
}

} // namespace brovena
