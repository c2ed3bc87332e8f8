/*
 * Reads XML into a tree of NodoXml that keeps only text and child order, and prepares text for XML
 * output. LeerXml walks the reader's tokens with a stack of open elements, and LeerXmlServicio is
 * the same walk with the service's element limit. Callers then take values by position and turn
 * them into numbers with LeerEnteroXml. For output, EscaparXml has to run before HaciaLatin1, or
 * the & of the character references would be escaped too.
 */
#include "platform/XmlServicio.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

#include <charconv>

namespace brovena {

namespace {
constexpr int kProfundidadMaxima = 64;
constexpr int kElementosServicio = 100000;
} // namespace

std::optional<NodoXml> LeerXmlServicio(std::string_view bytes)
{
    return LeerXml(bytes, kElementosServicio);
}

std::optional<NodoXml> LeerXml(std::string_view bytes, int elementosMaximos)
{
    // fromRawData does not copy, so bytes must stay alive during the parse; the tree holds its own
    // copies of the text.
    QXmlStreamReader r(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
    r.setNamespaceProcessing(false);
    r.setEntityExpansionLimit(0);
    NodoXml raiz;
    // Pointers into the hijos vectors stay valid: a vector grows only while its owner is on top of
    // the stack, when none of its children is open.
    std::vector<NodoXml*> pila;
    bool hayRaiz = false;
    int elementos = 0;
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::DTD:
            if (!r.entityDeclarations().isEmpty() || r.text().contains(QLatin1String("<!ENTITY")))
                return std::nullopt;
            break;
        case QXmlStreamReader::EntityReference:
            return std::nullopt;
        case QXmlStreamReader::StartElement:
            // The stack holds the open ancestors, so depth 64 is accepted and the 65th level is
            // refused.
            if (++elementos > elementosMaximos || int(pila.size()) >= kProfundidadMaxima)
                return std::nullopt;
            if (pila.empty()) {
                if (hayRaiz)
                    return std::nullopt;
                hayRaiz = true;
                pila.push_back(&raiz);
            } else {
                pila.back()->hijos.emplace_back();
                pila.push_back(&pila.back()->hijos.back());
            }
            break;
        case QXmlStreamReader::EndElement:
            pila.pop_back();
            break;
        case QXmlStreamReader::Characters:
            // Text may come in several pieces, before and after children, so it is appended to the
            // innermost open element.
            if (!pila.empty())
                pila.back()->texto += r.text().toUtf8().toStdString();
            break;
        default:
            break;
        }
    }
    // A document that breaks off also ends the loop, with an error set; the partial tree is then
    // discarded.
    if (r.hasError() || !hayRaiz)
        return std::nullopt;
    return raiz;
}

std::optional<std::int64_t> LeerEnteroXml(std::string_view texto)
{
    auto blanco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!texto.empty() && blanco(texto.front()))
        texto.remove_prefix(1);
    while (!texto.empty() && blanco(texto.back()))
        texto.remove_suffix(1);
    // from_chars does not accept a leading plus, so it is removed first.
    if (!texto.empty() && texto.front() == '+')
        texto.remove_prefix(1);
    if (texto.empty() || texto.front() == '+')
        return std::nullopt;
    std::int64_t v = 0;
    const auto [p, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), v);
    // Digits must reach the end of the text: "12a" gives nothing, and neither does a number beyond
    // 64 bits.
    if (ec != std::errc() || p != texto.data() + texto.size())
        return std::nullopt;
    return v;
}

std::string EscaparXml(std::string_view utf8)
{
    std::string r;
    r.reserve(utf8.size());
    for (char c : utf8) {
        switch (c) {
        case '&': r += "&amp;"; break;
        case '<': r += "&lt;"; break;
        case '>': r += "&gt;"; break;
        default: r += c; break;
        }
    }
    return r;
}

std::string HaciaLatin1(std::string_view utf8)
{
    const QString s = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    std::string r;
    r.reserve(utf8.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        char32_t u = s.at(i).unicode();
        // Characters above U+FFFF take two UTF-16 units and must become one reference: D83D DE00
        // gives &#128512;.
        if (QChar::isHighSurrogate(u) && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
            u = QChar::surrogateToUcs4(s.at(i), s.at(i + 1));
            ++i;
        }
        if (u < 0x100)
            r += char(u);
        else
            r += "&#" + std::to_string(std::uint32_t(u)) + ";";
    }
    return r;
}

} // namespace brovena
