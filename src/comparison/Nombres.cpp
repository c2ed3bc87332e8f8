// Typed team and referee names: the accent folding, the distance of two
// names, the similar-name scans, the completion and Up/Down lookups, and
// settling a name. Every comparison is over the CP1252 bytes of the names.
#include "comparison/Comparativa.h"

#include "platform/Texto.h"

#include <algorithm>

namespace brovena {

namespace {

// Works in place, one byte for one, so lengths and positions do not change and prefixes can be cut
// before or after folding. Only vowels with an acute accent or a diaeresis are folded, each
// keeping its case.
void Plegar(std::string& cp)
{
    for (char& ch : cp) {
        // The cast is needed where char is signed: 0xC1 would otherwise be negative and match no
        // case.
        switch (static_cast<unsigned char>(ch)) {
        case 0xC1: case 0xC4: ch = 'A'; break;
        case 0xC9: case 0xCB: ch = 'E'; break;
        case 0xCD: case 0xCF: ch = 'I'; break;
        case 0xD3: case 0xD6: ch = 'O'; break;
        case 0xDA: case 0xDC: ch = 'U'; break;
        case 0xE1: case 0xE4: ch = 'a'; break;
        case 0xE9: case 0xEB: ch = 'e'; break;
        case 0xED: case 0xEF: ch = 'i'; break;
        case 0xF3: case 0xF6: ch = 'o'; break;
        case 0xFA: case 0xFC: ch = 'u'; break;
        default: break;
        }
    }
}

std::string Plegado(std::string cp)
{
    Plegar(cp);
    return cp;
}

// Builds the key Similar compares: folded, trimmed and without separators, but with upper and
// lower case still distinct. "Atl. Norte (B)" becomes "AtlNorteB"; a text of separators alone
// becomes empty.
std::string Normalizado(std::string cp)
{
    Plegar(cp);
    std::size_t a = 0, b = cp.size();
    while (a < b && static_cast<unsigned char>(cp[a]) <= 32)
        ++a;
    while (b > a && static_cast<unsigned char>(cp[b - 1]) <= 32)
        --b;
    std::string r;
    r.reserve(b - a);
    for (std::size_t i = a; i < b; ++i)
        if (std::string_view("() .,;:_-").find(cp[i]) == std::string_view::npos)
            r.push_back(cp[i]);
    return r;
}

// Counts the insertions and deletions that turn a into b. There is no substitution step, so a
// changed letter costs two: "CASA" and "CAMA" are 2 apart. Cell (i, j) is the distance between the
// first i bytes of a and the first j of b.
std::int16_t Distancia(std::string_view a, std::string_view b)
{
    const std::size_t n = a.size(), m = b.size();
    std::vector<std::int32_t> t((n + 1) * (m + 1));
    auto celda = [&](std::size_t i, std::size_t j) -> std::int32_t& { return t[i * (m + 1) + j]; };
    for (std::size_t i = 0; i <= n; ++i)
        celda(i, 0) = std::int32_t(i);
    for (std::size_t j = 0; j <= m; ++j)
        celda(0, j) = std::int32_t(j);
    for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t j = 1; j <= m; ++j) {
            std::int32_t v = std::min(celda(i - 1, j), celda(i, j - 1)) + 1;
            if (a[i - 1] == b[j - 1])
                v = std::min(v, celda(i - 1, j - 1));
            celda(i, j) = v;
        }
    return std::int16_t(celda(n, m));
}

// The first n characters of a CP1252 text (all of it when shorter).
std::string_view Prefijo(std::string_view s, std::size_t n)
{
    return s.substr(0, std::min(n, s.size()));
}

} // namespace

std::string TComparativa::QuitarAcentos(std::string_view utf8)
{
    return DesdeCp1252(Plegado(HaciaCp1252(utf8)));
}

std::string TComparativa::NormalizarNombre(std::string_view utf8)
{
    return DesdeCp1252(Normalizado(HaciaCp1252(utf8)));
}

// Takes the names as given, so case, accents and punctuation add to the distance, while Similar
// removes accents and separators before it measures.
std::int16_t TComparativa::DistanciaNombres(std::string_view a, std::string_view b)
{
    return Distancia(HaciaCp1252(a), HaciaCp1252(b));
}

bool TComparativa::Similar(const std::string& escrito, const std::vector<std::string>& lista,
                           std::vector<std::string>& normalizados)
{
    // The start value lies above the callers' limits of 5 and 10, so an empty list leads to no
    // proposal; NombreSimilar then keeps its earlier value.
    DistanciaSimilar = 1000;
    // The keys are kept between calls and paired with lista by index, so both must be in the same
    // order. They are rebuilt when the counts differ.
    if (normalizados.size() != lista.size()) {
        normalizados.clear();
        for (const std::string& n : lista)
            normalizados.push_back(Normalizado(HaciaCp1252(n)));
    }
    const std::string t = Normalizado(HaciaCp1252(escrito));
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const std::int16_t d = Distancia(t, normalizados[i]);
        if (d == 0) {
            // The stored name it matched, so settling takes the name as stored.
            DistanciaSimilar = 0;
            NombreSimilar = lista[i];
            return true;
        }
        if (d < DistanciaSimilar) {
            DistanciaSimilar = d;
            NombreSimilar = lista[i];
        }
    }
    return false;
}

bool TComparativa::EquipoSimilar(bool local)
{
    return Similar(local ? EntradaLocal : EntradaForaneo, ListaEquipos(), normalizadosEquipos_);
}

bool TComparativa::ArbitroSimilar()
{
    return Similar(EntradaArbitro, ListaArbitros(), normalizadosArbitros_);
}

// Completes texto to the first stored name that begins with it. The first byte must match exactly;
// after it accents are ignored but case still counts. The other side's club is passed over, and
// without a match texto comes back and the index is -1.
std::string TComparativa::BuscarEquipo(const std::string& texto, const std::string& otroLado, bool local)
{
    std::int32_t& indice = local ? IndiceLocal : IndiceForaneo;
    const std::string t = HaciaCp1252(texto);
    const std::string ft = Plegado(t);
    const auto& lista = ListaEquipos();
    for (std::size_t i = 0; i < lista.size() && !t.empty(); ++i) {
        const std::string e = HaciaCp1252(lista[i]);
        if (e.empty() || e[0] != t[0] || lista[i] == otroLado)
            continue;
        if (Plegado(std::string(Prefijo(e, t.size()))) == ft) {
            indice = std::int32_t(i);
            return lista[i];
        }
    }
    indice = -1;
    return texto;
}

std::string TComparativa::BuscarArbitro(const std::string& texto)
{
    IndiceArbitro = -1;
    // Upper-casing runs again after the folding so that a lower-case letter the folding leaves is
    // raised too; referees therefore match whatever the case.
    auto clave = [](std::string_view cp) { return MayusculasCp1252(Plegado(MayusculasCp1252(cp))); };
    const std::string t = HaciaCp1252(texto);
    const std::string ct = clave(t);
    const auto& lista = ListaArbitros();
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const std::string e = HaciaCp1252(lista[i]);
        if (clave(Prefijo(e, t.size())) == ct) {
            IndiceArbitro = std::int32_t(i);
            return lista[i];
        }
    }
    return texto;
}

namespace {

// Where Up or Down starts when no name has been reached yet: the first
// stored name that begins as the text does.
std::optional<int> Comienzo(const std::vector<std::string>& lista, const std::string& texto)
{
    const std::string s = HaciaCp1252(Recortar(texto));
    if (s.empty())
        return std::nullopt;
    const std::string cs = Plegado(MayusculasCp1252(s));
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const std::string e = HaciaCp1252(lista[i]);
        if (!e.empty() && e[0] == s[0] && Plegado(std::string(Prefijo(e, s.size()))) == cs)
            return int(i);
    }
    return std::nullopt;
}

} // namespace

RespuestaFlecha TComparativa::FlechaEquipo(bool local, const std::string& texto, bool abajo, const std::string& excluir)
{
    std::int32_t& indice = local ? IndiceLocal : IndiceForaneo;
    const auto& lista = ListaEquipos();
    int inicio;
    if (indice != -1) {
        inicio = abajo ? indice + 1 : indice - 1;
    } else {
        const auto i = Comienzo(lista, texto);
        if (!i)
            return {};
        // With no index yet, the matching name itself is the first stop for Down and the one
        // before it for Up: a match at 4 starts at 4 or 3.
        inicio = abajo ? *i : *i - 1;
    }
    RespuestaFlecha f;
    f.Tragada = true;
    const int paso = abajo ? 1 : -1;
    // The excluded club is stepped over, not stopped at. At either end of the list the index stays
    // put and the key still counts as handled, with no new text.
    for (int j = inicio; j >= 0 && j < int(lista.size()); j += paso)
        if (lista[std::size_t(j)] != excluir) {
            indice = j;
            f.Texto = lista[std::size_t(j)];
            break;
        }
    return f;
}

RespuestaFlecha TComparativa::FlechaArbitro(const std::string& texto, bool abajo)
{
    const auto& lista = ListaArbitros();
    if (IndiceArbitro == -1) {
        const auto i = Comienzo(lista, texto);
        if (!i)
            return {};
        // The index is set so that the common step below lands right: for a match at 4, Down
        // stores 3 and moves to 4, while Up stores 4 and moves to 3.
        IndiceArbitro = abajo ? *i - 1 : *i;
    }
    RespuestaFlecha f;
    f.Tragada = true;
    const int j = abajo ? IndiceArbitro + 1 : IndiceArbitro - 1;
    if (j >= 0 && j < int(lista.size())) {
        IndiceArbitro = j;
        f.Texto = lista[std::size_t(j)];
    }
    return f;
}

// True means a near name, at most 5 away, waits in NombreSimilar to be confirmed. False covers two
// cases told apart by the flag: 1 when the name was found and replaced by its stored spelling, 0
// when nothing is near enough.
bool TComparativa::ProponerEquipo(bool local, const std::string& texto)
{
    std::uint8_t& enBD = local ? LocalEnBD : ForaneoEnBD;
    std::string& entrada = local ? EntradaLocal : EntradaForaneo;
    enBD = 1;
    entrada = texto;
    if (EquipoSimilar(local)) {
        entrada = NombreSimilar;
        return false;
    }
    enBD = 0;
    return DistanciaSimilar <= 5;
}

// Relies on the NombreSimilar of the last search, so it must run before AsentarEquipo clears it or
// another search replaces it.
void TComparativa::AceptarSimilar(bool local)
{
    (local ? LocalEnBD : ForaneoEnBD) = 1;
    (local ? EntradaLocal : EntradaForaneo) = NombreSimilar;
}

void TComparativa::AsentarEquipo(bool local)
{
    NombreSimilar.clear();
    std::string& entrada = local ? EntradaLocal : EntradaForaneo;
    entrada = Mayusculas(entrada);
    (local ? NombreLocal : NombreForaneo) = entrada;
    if (!(local ? LocalEnBD : ForaneoEnBD))
        return;
    const RegistroEquipo& r = BDEquipos->DatosEquipo(entrada);
    (local ? CodigoLigaL : CodigoLigaF) = std::int8_t(r.codigo);
    if (Temporada >= 0 && Temporada < RegistroEquipo::kTemporadas) {
        const TemporadaEquipo& e = r.temporadas[Temporada];
        std::int8_t& division = local ? DivisionL : DivisionF;
        // A club flagged in both divisions ends up in the second; one flagged in neither keeps the
        // division it had.
        if (e.primera)
            division = 1;
        if (e.segunda)
            division = 2;
    }
}

// Works as ProponerEquipo does, but with a wider limit of 10 and no flag for a name that is not
// stored.
bool TComparativa::ProponerArbitro(const std::string& texto)
{
    EntradaArbitro = texto;
    if (ArbitroSimilar()) {
        EntradaArbitro = NombreSimilar;
        return false;
    }
    return DistanciaSimilar <= 10;
}

void TComparativa::AceptarSimilarArbitro()
{
    EntradaArbitro = NombreSimilar;
}

void TComparativa::AsentarArbitro()
{
    NombreSimilar.clear();
    NombreArbitro = EntradaArbitro;
}

} // namespace brovena
