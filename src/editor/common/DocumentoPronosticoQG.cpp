/*
 * Turns the stored Quinigol marks into the XML document, with the score tags derived from one
 * index, 0 to 15. The heading and the tag table both take their names from NombreR, and the marks
 * are stored under the same index, 4 * a + b, so the three orders agree. Bytes recodes the text to
 * Latin-1.
 */
#include "editor/common/DocumentoPronosticoQG.h"

#include "editor/common/EncuentroXml.h"

namespace brovena {

namespace {

// "R00" to "R33" in the order of the result letters A to P.
std::string NombreR(int i) { return "R" + std::to_string(i / 4) + std::to_string(i % 4); }

std::string Cabecera()
{
    std::string t = kCabeceraPronosticosXml;
    for (int i = 0; i < 16; ++i)
        t += (i ? "," : "") + NombreR(i);
    t += ")>\n";
    for (int i = 0; i < 16; ++i)
        t += "<!ELEMENT " + NombreR(i) + " (#PCDATA)>\n";
    return t + "] >\n<PRONOSTICOS>\n";
}

// The tags of the sixteen exact scores.
std::array<EtiquetasXml, 16> Marcadores()
{
    std::array<EtiquetasXml, 16> m;
    // Index 6 gives R12, as 6 / 4 is 1 and 6 % 4 is 2.
    for (int i = 0; i < 16; ++i)
        m[std::size_t(i)] = {"<" + NombreR(i) + ">", "</" + NombreR(i) + ">\n"};
    return m;
}

} // namespace

void DocumentoPronosticoQG::PonerEquipos(int m, std::string local, std::string foraneo)
{
    local_[std::size_t(m - 1)] = std::move(local);
    foraneo_[std::size_t(m - 1)] = std::move(foraneo);
}

std::string DocumentoPronosticoQG::Texto() const
{
    // Built on the first call and kept, as are the tags below.
    static const std::string cabecera = Cabecera();
    std::string t = cabecera;
    t.reserve(cabecera.size() + 20000);
    static const std::array<EtiquetasXml, 16> marcadores = Marcadores();
    for (int m = 0; m < kEncuentros; ++m)
        EscribirEncuentroXml(t, local_[std::size_t(m)], foraneo_[std::size_t(m)], marcas_[std::size_t(m)], marcadores);
    return t + "</PRONOSTICOS>\n";
}

std::string DocumentoPronosticoQG::Bytes() const
{
    return HaciaLatin1(Texto());
}

} // namespace brovena
