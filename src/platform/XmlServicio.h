#pragma once
// XML as the service, the bet editors and the season report speak it. The service's documents
// are read by position: element names are never looked at, the children of an
// element count from 0 (text between elements is not a child), and a value is
// the text of an element. Both bet editors write their forecast documents as
// ISO-8859-1 text built here.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brovena {

struct NodoXml {
    std::string texto; // the element's own character data, UTF-8
    std::vector<NodoXml> hijos;

    // Child i, or null when the element has fewer children.
    const NodoXml* Hijo(std::size_t i) const { return i < hijos.size() ? &hijos[i] : nullptr; }
};

// The document element of a service document, or nothing when the bytes are
// not a well-formed document. For safety nothing outside the bytes is ever
// fetched: a document type that declares entities is refused (no external
// entity, no expansion bomb), and so is a tree nested more than 64 deep or
// holding more than 100,000 elements.
std::optional<NodoXml> LeerXmlServicio(std::string_view bytes);
// The same for a document the program writes itself, whose size its reader
// knows: at most elementosMaximos elements instead of the service's 100,000.
std::optional<NodoXml> LeerXml(std::string_view bytes, int elementosMaximos);

// A whole decimal number (an optional sign and digits, blanks around them
// allowed), or nothing.
std::optional<std::int64_t> LeerEnteroXml(std::string_view texto);

// Text for an element's content: &, < and > escaped.
std::string EscaparXml(std::string_view utf8);

// UTF-8 text as ISO-8859-1 bytes; a character outside it becomes a character
// reference (&#8364;), so the text keeps its meaning inside an element.
std::string HaciaLatin1(std::string_view utf8);

} // namespace brovena
