/*
 * Turns the records of a season's bets into the XML text of its report, and words the notice about
 * what could not be read. Records are sorted first, since the composer writes them in the order it
 * is given. Winnings arrive in a record as finished text, while the cost is still in cents and
 * becomes text here.
 */
#include "scrutiny/Informe.h"

#include "platform/Formatos.h"
#include "platform/ProgramDir.h"

#include <algorithm>

namespace brovena {

void OrdenarInforme(std::vector<QPremiada>& registros)
{
    // Tipo decides only between equal matchdays, so matchday 3 type 5 goes before matchday 4 type
    // 1.
    std::stable_sort(registros.begin(), registros.end(), [](const QPremiada& a, const QPremiada& b) {
        return a.Jornada != b.Jornada ? a.Jornada < b.Jornada : a.Tipo < b.Tipo;
    });
}

// The viewer reads by position, so NTotalQ must stay the root's first child and the twelve fields
// must keep this order. NQuin comes from the same vector as the records, which keeps the count and
// the rows equal.
std::string ComponerInformeQ(const std::vector<QPremiada>& registros)
{
    std::string t =
        "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
        "<!DOCTYPE BDQUINIELAS [\n"
        "<!ELEMENT BDQUINIELAS (NTotalQ,DatQuiniela)>\n"
        "<!ELEMENT NTotalQ (NQuin)>\n"
        "<!ELEMENT NQuin (#PCDATA)>\n"
        "<!ELEMENT DatQuiniela (Jornada,Tipo,NApuestas,Coste,Aciertos,D15,D14,D13,D12,D11,D10,Ganancias)>\n"
        "<!ELEMENT Jornada   (#PCDATA)>\n"
        "<!ELEMENT Tipo      (#PCDATA)>\n"
        "<!ELEMENT NApuestas (#PCDATA)>\n"
        "<!ELEMENT Coste     (#PCDATA)>\n"
        "<!ELEMENT Aciertos  (#PCDATA)>\n"
        "<!ELEMENT D15       (#PCDATA)>\n"
        "<!ELEMENT D14       (#PCDATA)>\n"
        "<!ELEMENT D13       (#PCDATA)>\n"
        "<!ELEMENT D12       (#PCDATA)>\n"
        "<!ELEMENT D11       (#PCDATA)>\n"
        "<!ELEMENT D10       (#PCDATA)>\n"
        "<!ELEMENT Ganancias (#PCDATA)>\n"
        "] >\n"
        "<BDQUINIELAS>\n"
        "<NTotalQ>\n";
    t += "<NQuin>" + std::to_string(registros.size()) + "</NQuin>\n</NTotalQ>\n";
    static const char* const categorias[] = {"D15", "D14", "D13", "D12", "D11", "D10"};
    // Writes one element on its own line. The text goes in unescaped, so it must hold no markup
    // characters.
    auto elemento = [&t](const char* nombre, const std::string& texto) {
        t += "<";
        t += nombre;
        t += ">" + texto + "</";
        t += nombre;
        t += ">\n";
    };
    for (const QPremiada& r : registros) {
        t += "<DatQuiniela>\n";
        elemento("Jornada", std::to_string(r.Jornada));
        elemento("Tipo", std::to_string(r.Tipo));
        elemento("NApuestas", std::to_string(r.NApuestas));
        // Cents become units only here: 1250 gives 12.5.
        elemento("Coste", TextoGeneral(static_cast<long double>(r.CosteCentimos) / 100.0L));
        elemento("Aciertos", std::to_string(r.Aciertos));
        for (int k = 0; k < 6; ++k)
            elemento(categorias[k], std::to_string(r.Categorias[std::size_t(k)]));
        elemento("Ganancias", r.Ganancias);
        t += "</DatQuiniela>\n";
    }
    t += "</BDQUINIELAS>\n";
    return t;
}

std::string RutaInformeTemporada(int temporada)
{
    return RutaPrograma("Dat/T" + DosDigitos(temporada) + "/InformeQ.xml");
}

std::string TextoGanancias(const std::array<double, 6>& importes, const std::array<std::uint32_t, 6>& categorias)
{
    long double suma = 0;
    for (int k = 0; k < 6; ++k)
        suma += static_cast<long double>(importes[std::size_t(k)]) * categorias[std::size_t(k)];
    return TextoGeneralCortado(suma, 2);
}

std::string ResultadoInforme::Aviso() const
{
    std::string aviso;
    if (!apuestasIlegibles.empty()) {
        // "A", "A y B", "A, B y C"; past ten names, how many more.
        constexpr std::size_t kNombres = 10;
        // With 12 names the first ten are joined by commas and " y 2 mas" follows; with exactly
        // ten, the last one gets the " y " instead.
        const std::size_t n = apuestasIlegibles.size(), dichos = std::min(n, kNombres);
        std::string lista;
        for (std::size_t i = 0; i < dichos; ++i)
            lista += (i == 0 ? "" : i + 1 == n ? " y " : ", ") + apuestasIlegibles[i];
        if (n > dichos)
            lista += " y " + std::to_string(n - dichos) + " mas";
        aviso = n == 1 ? "No se ha podido leer la apuesta guardada " + lista +
                             ": figura en el informe con 0 apuestas y 0 aciertos.."
                       : "No se han podido leer las apuestas guardadas " + lista +
                             ": figuran en el informe con 0 apuestas y 0 aciertos..";
    }
    if (!jornadasSinPremios.empty()) {
        std::string j;
        for (int x : jornadasSinPremios)
            j += (j.empty() ? "" : ", ") + std::to_string(x);
        // The std::string is needed because two plain character pointers cannot be added. The line
        // feed separates this notice from the one on bets, if there is one.
        aviso += (aviso.empty() ? "" : "\n") + std::string("No se han podido leer los premios de ") +
                 (jornadasSinPremios.size() == 1 ? "la jornada " : "las jornadas ") + j +
                 ": sus ganancias figuran como 0..";
    }
    return aviso;
}

} // namespace brovena
