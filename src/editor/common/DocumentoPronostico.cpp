/*
 * Turns the stored forecast into XML text: a fixed heading, one element a match through
 * EscribirEncuentroXml, and the goal classes of the Pleno at the end. Bytes recodes that same text
 * to Latin-1, the encoding its declaration names.
 */
#include "editor/common/DocumentoPronostico.h"

#include "editor/common/EncuentroXml.h"

namespace brovena {

namespace {
const std::string kCabecera = std::string(kCabeceraPronosticosXml) +
                              "Uno,Equis,Dos)>\n"
                              "<!ELEMENT Uno   (#PCDATA)>\n"
                              "<!ELEMENT Equis (#PCDATA)>\n"
                              "<!ELEMENT Dos   (#PCDATA)>\n"
                              "<!ELEMENT PlenoQ (Gl,Gf)>\n"
                              "<!ELEMENT Gl (#PCDATA)>\n"
                              "<!ELEMENT Gf (#PCDATA)>\n"
                              "] >\n"
                              "<PRONOSTICOS>\n";
// The order must stay that of the sign index in signos_, since marks and tags are paired by
// position.
const std::array<EtiquetasXml, 3> kSignos = {{{"<Uno>", "</Uno>\n"}, {"<Equis>", "</Equis>\n"}, {"<Dos>", "</Dos>\n"}}};

// Class 2 gives "2"; anything outside 0 to 3, such as the -1 of an unset side, leaves the element
// empty.
std::string Clase(int k) { return k >= 0 && k <= 3 ? std::string(1, char('0' + k)) : std::string(); }
} // namespace

void DocumentoPronostico::PonerEquipos(int m, std::string local, std::string foraneo)
{
    local_[std::size_t(m - 1)] = std::move(local);
    foraneo_[std::size_t(m - 1)] = std::move(foraneo);
}

void DocumentoPronostico::Limpiar()
{
    signos_ = {};
    gl_ = gf_ = -1;
}

std::string DocumentoPronostico::Texto() const
{
    std::string t = kCabecera;
    t.reserve(12000);
    for (int m = 0; m < kEncuentros; ++m)
        EscribirEncuentroXml(t, local_[std::size_t(m)], foraneo_[std::size_t(m)], signos_[std::size_t(m)], kSignos);
    t += "<PlenoQ>\n<Gl>" + Clase(gl_) + "</Gl>\n<Gf>" + Clase(gf_) + "</Gf>\n</PlenoQ>\n</PRONOSTICOS>\n";
    return t;
}

std::string DocumentoPronostico::Bytes() const
{
    return HaciaLatin1(Texto());
}

} // namespace brovena
