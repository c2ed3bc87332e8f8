#pragma once
// The prize document of a matchday, Dat/T<ss>/PreTQ<ss>J<jj>.xml (Quinigol
// PreTQG<ss>J<jj>.xml): what the service publishes per prize category, the
// number of winning bets and the prize of one of them. The program never
// writes it; every reader of it goes through LeerPremiosJornada.
//
// The form: below the document element, its first six element children are
// the categories (Quiniela: 15, 14, 13, 12, 11 and 10 hits; Quinigol: 6 down
// to 2 hits and a sixth one); in each, element child 0 holds the winners and
// element child 1 the prize in euros ("72,85", ',' or '.' before the
// decimals). Element names are not read; text, comments and processing
// instructions between the elements are skipped.
#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace brovena {

struct CategoriaPremio {
    std::string Acertantes; // winners, as the document writes them
    std::string Premio;     // prize of one winning bet, as written
    double Importe = 0;     // Premio as a number
};

struct PremiosJornada {
    std::array<CategoriaPremio, 6> Categorias;
};

// How far a document reads, in the order the winnings dialog takes it: the
// winners of all six categories first, then category by category the prize
// text and its amount. A document that does not read as XML reads nothing.
struct LecturaPremios {
    PremiosJornada Premios;
    int ConAcertantes = 0; // leading categories whose winners were read
    int ConPremio = 0;     // leading categories whose prize text was read (none unless all six winners were)
    int ConImporte = 0;    // leading categories whose prize is a number
    bool Legible() const { return ConImporte == 6; }
};

// Larger than any prize document; a bigger file is not one.
inline constexpr std::size_t kTamanoMaximoPremios = std::size_t(1) << 20;

// Reads the document's text. It must be well-formed XML as a whole; a document
// with a DTD is refused (nothing it declares is resolved or fetched), and so is
// an entity it does not define.
LecturaPremios LeerTextoPremios(const std::string& contenido);

// The prize document of a file: the reading above of the file, nothing when it
// is missing, unreadable or larger than kTamanoMaximoPremios.
LecturaPremios LeerDocumentoPremios(const std::string& ruta);

// The one reader of the prize file: its six categories, or no value when the
// file is missing or does not read completely (a category missing, a category
// with fewer than two element children, a child holding elements, a prize that
// is no number). A document that does not read is never taken as zeros.
std::optional<PremiosJornada> LeerPremiosJornada(const std::string& ruta);

// "PreTQ08J05.xml" (Quiniela) or "PreTQG08J05.xml" (Quinigol).
std::string NombrePremiosJornada(bool quiniela, int temporada, int jornada);
// <program folder>/Dat/T<ss>/ + that name.
std::string RutaPremiosJornada(bool quiniela, int temporada, int jornada);
// The matchday's prize document in the season folder, when it reads: a local
// file that does not (cut short, damaged) is as good as none, and both games
// fetch it again.
std::optional<PremiosJornada> PremiosJornadaLocales(bool quiniela, int temporada, int jornada);

} // namespace brovena
