// The prize document of a matchday: six categories of two element children,
// amounts with ',' or '.', element names and what lies between the elements
// not read; everything else is no prize document, never a list of zeros.
#include "model/PremiosJornada.h"
#include "platform/ProgramDir.h"
#include "support/Entorno.h"

#include <gtest/gtest.h>

using namespace brovena;
using brovena::prueba::ConEntorno;

namespace {

// Six categories {winners, prize}, each written as <C><A>..</A><P>..</P></C>.
std::string Documento(const std::vector<std::pair<std::string, std::string>>& items)
{
    // The newline after the declaration matters: con_dtd looks for the first one to find where a
    // DTD can go.
    std::string xml = "<?xml version=\"1.0\"?>\n<Premios>\n";
    for (const auto& [a, p] : items)
        xml += "  <C><A>" + a + "</A><P>" + p + "</P></C>\n";
    return xml + "</Premios>\n";
}

// The amounts mix whole numbers, comma and point. The texts that other tests replace or remove are
// found by their first occurrence, so a change here must not make one of them appear earlier.
const std::vector<std::pair<std::string, std::string>> kSeis = {
    {"1", "1000000"}, {"3", "72,85"}, {"1234", "3,5"}, {"40000", "12"}, {"500000", "4.25"}, {"0", "0"}};

TEST_F(ConEntorno, PremiosSeisCategoriasCualquierNombre)
{
    // The names differ from those of Documento, and comments, a processing instruction, loose text
    // and CDATA are mixed in. The second category has a third child and there is a seventh
    // category whose prize is no number; neither may spoil the reading.
    const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- publicado -->\n<x>\n"
                            "<a><b>1</b><?pi algo?><c>1000000</c></a>text\n"
                            "<a>\n <!-- c --> <b>3</b>\n <c> 72,85 </c><extra>9</extra></a>\n"
                            "<a><b>1234</b><c><![CDATA[3,5]]></c></a><a><b>40000</b><c>12</c></a>"
                            "<a><b>500000</b><c>4.25</c></a><a><b>0</b><c>0</c></a>"
                            "<a><b>no</b><c>leida</c></a></x>";
    entorno.Escribir("Dat/T08/PreTQ08J05.xml", xml);
    const auto p = LeerPremiosJornada(RutaPremiosJornada(true, 8, 5));
    ASSERT_TRUE(p);
    const auto& c = p->Categorias;
    EXPECT_EQ(c[0].Acertantes, "1");
    EXPECT_EQ(c[0].Importe, 1000000.0);
    // The prize text keeps its blanks as written, while the amount drops them and takes the comma
    // as the decimal mark.
    EXPECT_EQ(c[1].Premio, " 72,85 ");
    EXPECT_DOUBLE_EQ(c[1].Importe, 72.85);
    EXPECT_DOUBLE_EQ(c[2].Importe, 3.5);
    EXPECT_EQ(c[3].Acertantes, "40000");
    EXPECT_DOUBLE_EQ(c[4].Importe, 4.25);
    EXPECT_EQ(c[5].Importe, 0.0);
}

TEST_F(ConEntorno, PremiosQueNoSeLeenNoSonCeros)
{
    const std::string base = Documento(kSeis);
    auto cambiar = [&](const std::string& de, const std::string& a) {
        std::string s = base;
        // If the text to replace is not in the base, find returns npos and replace throws
        // std::out_of_range, so an outdated case cannot pass by testing an unchanged document.
        s.replace(s.find(de), de.size(), a);
        return s;
    };
    // The DTD goes after the XML declaration, the entity in place of a prize.
    auto con_dtd = [&](const std::string& dtd, bool entidad) {
        std::string s = entidad ? cambiar("72,85", "&premio;") : base;
        // The insertion point is just after the first newline, so the XML declaration stays first,
        // as XML requires.
        return s.insert(s.find('\n') + 1, dtd + "\n");
    };
    // Each case changes one thing. The DTD alone leaves all six prizes whole, so the DTD itself is
    // what gets refused, and the blanks after the root are legal XML, so only the size can fail
    // there.
    struct {
        const char* caso;
        std::string texto;
    } casos[] = {
        {"not XML", "<no es xml"},
        {"empty", ""},
        {"five categories", Documento({kSeis.begin(), kSeis.begin() + 5})},
        {"one child", cambiar("<P>12</P>", "")},
        {"a text child", cambiar("<A>40000</A><P>12</P>", "40000")},
        {"a child holding elements", cambiar("<P>12</P>", "<P><i>12</i></P>")},
        {"a prize that is no number", cambiar("72,85", "72,85 EUR")},
        {"a thousands dot", cambiar("1000000", "1.000.000,00")},
        {"trailing garbage", base + "<otro/>"},
        {"an undeclared entity", cambiar("72,85", "&premio;")},
        {"an internal entity", con_dtd("<!DOCTYPE Premios [<!ENTITY premio \"72,85\">]>", true)},
        {"an external entity", con_dtd("<!DOCTYPE Premios [<!ENTITY premio SYSTEM \"file:///etc/hostname\">]>", true)},
        {"a DTD alone", con_dtd("<!DOCTYPE Premios SYSTEM \"http://127.0.0.1:1/premios.dtd\">", false)},
        {"too large", base + std::string(kTamanoMaximoPremios, ' ')},
    };
    // The unchanged document reads well, which ties each failure below to the change made in its
    // case.
    EXPECT_TRUE(LeerTextoPremios(base).Legible());
    for (const auto& c : casos) {
        // All cases overwrite the same file, so each reading sees its own text only.
        entorno.Escribir("Dat/T24/PreTQ24J05.xml", c.texto);
        EXPECT_FALSE(LeerPremiosJornada(RutaPremiosJornada(true, 24, 5))) << c.caso;
    }
    // With false the name begins PreTQG, and no such file was written.
    EXPECT_FALSE(LeerPremiosJornada(RutaPremiosJornada(false, 24, 5))) << "missing";
}

TEST(PremiosJornada, HastaDondeSeLee)
{
    // Winners of all six first, then prize after prize, as the winnings dialog shows them.
    auto items = kSeis;
    items[2].second = "3,5 EUR";
    const LecturaPremios sin_numero = LeerTextoPremios(Documento(items));
    // Reading stops at the first prize that cannot be used. The third has text, so it counts as a
    // prize, but it is no number: three prizes and two amounts, although the later ones are good.
    EXPECT_EQ(sin_numero.ConAcertantes, 6);
    EXPECT_EQ(sin_numero.ConPremio, 3);
    EXPECT_EQ(sin_numero.ConImporte, 2);
    EXPECT_EQ(sin_numero.Premios.Categorias[2].Premio, "3,5 EUR");

    std::string corto = Documento(kSeis);
    // The 9 is the length of the removed element. The fourth category keeps its winners but has no
    // prize child, so prizes and amounts both stop at three.
    corto.replace(corto.find("<P>12</P>"), 9, "");
    const LecturaPremios sin_premio = LeerTextoPremios(corto);
    EXPECT_EQ(sin_premio.ConAcertantes, 6);
    EXPECT_EQ(sin_premio.ConPremio, 3);
    EXPECT_EQ(sin_premio.ConImporte, 3);

    const LecturaPremios cinco = LeerTextoPremios(Documento({kSeis.begin(), kSeis.begin() + 5}));
    EXPECT_EQ(cinco.ConAcertantes, 5);
    // No prize is tried until all six winners are there, so five categories give 0 although each
    // has a good prize.
    EXPECT_EQ(cinco.ConPremio, 0);
}

TEST(PremiosJornada, NombreYLugar)
{
    // Season and matchday are padded to two digits; the first argument chooses between the PreTQ
    // and PreTQG prefixes.
    EXPECT_EQ(NombrePremiosJornada(true, 8, 5), "PreTQ08J05.xml");
    EXPECT_EQ(NombrePremiosJornada(false, 7, 12), "PreTQG07J12.xml");
    EXPECT_EQ(RutaPremiosJornada(true, 24, 38), DirAplicacion() + "Dat/T24/PreTQ24J38.xml");
}

} // namespace
