#include "platform/FusionTemporada.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

namespace brovena {
namespace {

bool SoloCifras(std::string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A results base read into its records, matchday by matchday. Quiniela:
// record j is its league flag then its 16 results, and the file ends with 17
// virtual flags (which it may lack). Quinigol: record j is 7 pairs of goals,
// the first pair not used.
struct BaseResultados {
    static constexpr int kMax = 99;
    int ultima = 0;
    std::size_t ancho = 0;
    std::vector<std::uint8_t> registros; // (kMax + 1) x ancho, record 0 unused
    std::array<std::uint8_t, 17> virtuales{};

    std::uint8_t* Registro(int j) { return registros.data() + std::size_t(j) * ancho; }
    const std::uint8_t* Registro(int j) const { return registros.data() + std::size_t(j) * ancho; }
};

constexpr std::uint8_t kDesconocido = 'n';

BaseResultados BaseVacia(bool quiniela)
{
    BaseResultados b;
    b.ancho = quiniela ? 17 : 14;
    b.registros.assign(std::size_t(BaseResultados::kMax + 1) * b.ancho, kDesconocido);
    if (quiniela)
        for (int j = 0; j <= BaseResultados::kMax; ++j)
            b.Registro(j)[0] = 1; // league only, for a matchday not in the file
    return b;
}

// As the readers take it: a Quiniela base must hold all the records it states
// (nothing otherwise); a Quinigol base's records stop where the file does.
std::optional<BaseResultados> LeerBase(const std::vector<std::uint8_t>& d, bool quiniela)
{
    BaseResultados b = BaseVacia(quiniela);
    if (d.empty())
        return std::nullopt;
    b.ultima = std::min<int>(d[0], BaseResultados::kMax);
    if (quiniela && (d[0] > BaseResultados::kMax || d.size() < 1 + std::size_t(b.ultima) * b.ancho))
        return std::nullopt;
    const std::size_t cabe = std::min(d.size() - 1, std::size_t(b.ultima) * b.ancho);
    std::copy_n(d.begin() + 1, cabe, b.registros.begin() + std::ptrdiff_t(b.ancho));
    const std::size_t fin = 1 + std::size_t(b.ultima) * b.ancho;
    if (quiniela && d.size() >= fin + 17)
        std::copy_n(d.begin() + std::ptrdiff_t(fin), 17, b.virtuales.begin());
    return b;
}

std::vector<std::uint8_t> EscribirBase(const BaseResultados& b, bool quiniela)
{
    std::vector<std::uint8_t> d;
    d.push_back(std::uint8_t(b.ultima));
    d.insert(d.end(), b.Registro(1), b.Registro(1) + std::size_t(b.ultima) * b.ancho);
    if (quiniela)
        d.insert(d.end(), b.virtuales.begin(), b.virtuales.end());
    return d;
}

// Whether byte i of a record is a result the player types (not the league
// flag, nor the Quinigol's unused first pair).
bool EsResultado(std::size_t i, bool quiniela) { return quiniela ? i >= 1 : i >= 2; }

// Whether a record's bytes are what the program writes: a league flag of 0 or
// 1 and signs (Quiniela), goal classes '0' to '3' or unknown.
bool RegistroValido(const std::uint8_t* r, bool quiniela)
{
    auto clase = [](std::uint8_t c) { return c == kDesconocido || (c >= '0' && c <= '3'); };
    if (quiniela) {
        if (r[0] > 1)
            return false;
        for (std::size_t i = 1; i <= 14; ++i)
            if (r[i] != kDesconocido && (r[i] < 'a' || r[i] > 'c'))
                return false;
        return clase(r[15]) && clase(r[16]);
    }
    for (std::size_t i = 2; i < 14; ++i)
        if (!clase(r[i]))
            return false;
    return true;
}

// The player's copy as far as it reads: of the records its count states, each
// one the file holds whole and whose bytes are valid. tiene[j]: record j was
// read. danada: the file is not whole (cut, a count other than its records, a
// record that does not read, bytes after its end).
struct BaseJugador {
    BaseResultados base;
    std::array<bool, BaseResultados::kMax + 1> tiene{};
    int ultima = 0; // the last record read
    bool danada = false;
};

BaseJugador LeerBaseJugador(const std::vector<std::uint8_t>& d, bool quiniela)
{
    BaseJugador r;
    r.base = BaseVacia(quiniela);
    const std::size_t ancho = r.base.ancho;
    if (d.empty()) {
        r.danada = true;
        return r;
    }
    const int declarada = d[0];
    const int cuenta = std::min(declarada, BaseResultados::kMax);
    const std::size_t fin = 1 + std::size_t(declarada) * ancho;
    r.danada = declarada > BaseResultados::kMax ||
               (quiniela ? d.size() != fin && d.size() != fin + 17 : d.size() != fin);
    for (int j = 1; j <= cuenta; ++j) {
        const std::size_t desde = 1 + std::size_t(j - 1) * ancho;
        if (desde + ancho > d.size())
            break;
        if (!RegistroValido(d.data() + desde, quiniela)) {
            r.danada = true;
            continue;
        }
        std::copy_n(d.begin() + std::ptrdiff_t(desde), ancho, r.base.Registro(j));
        r.tiene[std::size_t(j)] = true;
        r.ultima = j;
    }
    r.base.ultima = r.ultima;
    return r;
}

// The place in the newer matchday of result byte i of a record at the
// player's places (0: none). A Pleno al 15 result stays with the Pleno.
std::size_t PosicionNueva(std::size_t i, bool quiniela, const PlazasJornada& p)
{
    if (quiniela) {
        const int m = i <= 14 ? int(i) : 15;
        const int n = p.plaza[std::size_t(m)];
        if (n == 0 || (m == 15) != (n == 15))
            return 0;
        return m == 15 ? i : std::size_t(n);
    }
    const int m = int(i / 2), n = p.plaza[std::size_t(m)];
    return n == 0 ? 0 : std::size_t(2 * n) + i % 2;
}

std::optional<std::vector<std::uint8_t>> FundirBases(bool quiniela, const std::vector<std::uint8_t>* llegada,
                                                     const std::vector<std::uint8_t>& jugador,
                                                     const std::vector<std::uint8_t>& nueva,
                                                     const PlazasTemporada* plazas, InformeFusion* informe)
{
    const auto n = LeerBase(nueva, quiniela);
    std::optional<BaseResultados> c;
    if (llegada && !(c = LeerBase(*llegada, quiniela)))
        return std::nullopt;
    if (!n)
        return std::nullopt;
    const BaseJugador pj = LeerBaseJugador(jugador, quiniela);
    const BaseResultados& p = pj.base;
    if (informe)
        informe->danada = pj.danada;
    BaseResultados r = *n;
    r.ultima = std::max(pj.ultima, n->ultima);
    for (int j = 1; j <= r.ultima; ++j) {
        if (!pj.tiene[std::size_t(j)])
            continue; // nothing of the player's: the newer copy's
        std::uint8_t* o = r.Registro(j);
        const std::uint8_t* dp = p.Registro(j);
        if (j > n->ultima) {
            std::copy_n(dp, r.ancho, o); // a matchday the newer copy does not hold
            continue;
        }
        const std::uint8_t* dn = n->Registro(j);
        const PlazasJornada* lugar = nullptr;
        if (plazas)
            if (const auto e = plazas->find(j); e != plazas->end())
                lugar = &e->second;
        for (std::size_t i = 0; i < r.ancho; ++i) {
            if (!EsResultado(i, quiniela))
                continue;
            const std::size_t hacia = lugar ? PosicionNueva(i, quiniela, *lugar) : i;
            // Typed: what the player's copy holds otherwise than it came;
            // without that copy, a known result the newer one does not hold
            // at the match's place there.
            const bool tecleado = c ? dp[i] != c->Registro(j)[i]
                                    : dp[i] != kDesconocido && (hacia == 0 || dp[i] != dn[hacia]);
            if (!tecleado)
                continue;
            if (hacia != 0) {
                o[hacia] = dp[i];
            } else if (informe && dp[i] != kDesconocido) {
                const std::size_t m = quiniela ? std::min<std::size_t>(i, 15) : i / 2;
                const bool visto = !informe->sin_lugar.empty() && informe->sin_lugar.back().jornada == j &&
                                   informe->sin_lugar.back().local == lugar->local[m] &&
                                   informe->sin_lugar.back().visitante == lugar->visitante[m];
                if (!visto)
                    informe->sin_lugar.push_back({j, lugar->local[m], lugar->visitante[m], false});
            }
        }
    }
    return EscribirBase(r, quiniela);
}

std::string NombreFila(const std::uint8_t* f)
{
    std::size_t n = 0;
    while (n < fusion::kNombre && f[n] != 0)
        ++n;
    return std::string(reinterpret_cast<const char*>(f), n);
}

std::optional<std::vector<std::uint8_t>> FundirJornadas(bool quiniela, const std::vector<std::uint8_t>& jugador,
                                                        const std::vector<std::uint8_t>& nueva,
                                                        InformeFusion* informe)
{
    const std::size_t banderas = quiniela ? fusion::kBanderasQuiniela : fusion::kBanderasQuiniGol;
    const auto plazas = PlazasPartidos(quiniela, jugador, nueva);
    if (!plazas)
        return std::nullopt;
    std::vector<std::uint8_t> r = nueva;
    // The flags of no match (the Quinigol's past its twelve) as the player's
    // copy holds them; those of a match where the match went.
    std::copy_n(jugador.begin() + std::ptrdiff_t(banderas), fusion::kBanderas, r.begin() + std::ptrdiff_t(banderas));
    const int partidos = quiniela ? 15 : 6;
    for (int m = 1; m <= partidos; ++m) {
        const std::size_t slot = banderas + std::size_t(2 * m - 2);
        r[slot] = r[slot + 1] = 0;
    }
    for (int m = 1; m <= partidos; ++m) {
        const int n = plazas->plaza[std::size_t(m)];
        const std::size_t desde = banderas + std::size_t(2 * m - 2);
        if (n != 0) {
            const std::size_t hacia = banderas + std::size_t(2 * n - 2);
            r[hacia] = jugador[desde];
            r[hacia + 1] = jugador[desde + 1];
        } else if ((jugador[desde] != 0 || jugador[desde + 1] != 0) && informe) {
            informe->sin_lugar.push_back(
                {0, plazas->local[std::size_t(m)], plazas->visitante[std::size_t(m)], true});
        }
    }
    return r;
}

} // namespace

TipoFundible TipoArchivoFundible(std::string_view ruta)
{
    const std::size_t barra = ruta.rfind('/');
    const std::string_view n = barra == std::string_view::npos ? ruta : ruta.substr(barra + 1);
    if (n.size() < 4 || n.substr(n.size() - 4) != ".prq")
        return TipoFundible::Ninguno;
    const std::string_view cuerpo = n.substr(0, n.size() - 4);
    auto cifras = [&](std::string_view prefijo, std::size_t cuantas) {
        return cuerpo.size() == prefijo.size() + cuantas && cuerpo.substr(0, prefijo.size()) == prefijo &&
               SoloCifras(cuerpo.substr(prefijo.size()));
    };
    // Seasons and matchdays of two digits, or three from 100 on.
    for (std::size_t c : {2u, 3u}) {
        if (cifras("BDQuiG", c))
            return TipoFundible::ResultadosQuiniGol;
        if (cifras("BDQui", c))
            return TipoFundible::ResultadosQuiniela;
    }
    for (std::size_t c : {4u, 5u, 6u}) {
        if (cifras("QuG", c))
            return TipoFundible::JornadaQuiniGol;
        if (cifras("Qu", c))
            return TipoFundible::JornadaQuiniela;
    }
    return TipoFundible::Ninguno;
}

std::optional<PlazasJornada> PlazasPartidos(bool quiniela, const std::vector<std::uint8_t>& jugador,
                                            const std::vector<std::uint8_t>& nueva)
{
    const std::size_t tamano = quiniela ? fusion::kJornadaQuiniela : fusion::kJornadaQuiniGol;
    const std::size_t fila = quiniela ? fusion::kFilaQuiniela : fusion::kFilaQuiniGol;
    if (jugador.size() != tamano || nueva.size() != tamano)
        return std::nullopt;
    const int partidos = quiniela ? 15 : 6;
    auto clubes = [&](const std::vector<std::uint8_t>& d, int m) {
        const std::uint8_t* f = d.data() + std::size_t(m - 1) * fila + 1;
        return std::pair{NombreFila(f), NombreFila(f + fusion::kNombre)};
    };
    PlazasJornada p;
    std::array<bool, 16> tomada{};
    for (int m = 1; m <= partidos; ++m) {
        std::tie(p.local[std::size_t(m)], p.visitante[std::size_t(m)]) = clubes(jugador, m);
        if (clubes(nueva, m) == clubes(jugador, m)) {
            p.plaza[std::size_t(m)] = m;
            tomada[std::size_t(m)] = true;
        }
    }
    // A match at another place: the first place not taken that names its
    // two clubs (a row of no clubs goes nowhere else).
    for (int m = 1; m <= partidos; ++m) {
        const auto c = clubes(jugador, m);
        if (p.plaza[std::size_t(m)] != 0 || (c.first.empty() && c.second.empty()))
            continue;
        for (int n = 1; n <= partidos; ++n)
            if (!tomada[std::size_t(n)] && clubes(nueva, n) == c) {
                p.plaza[std::size_t(m)] = n;
                tomada[std::size_t(n)] = true;
                break;
            }
    }
    return p;
}

std::optional<std::vector<std::uint8_t>> FundirArchivo(TipoFundible tipo, const std::vector<std::uint8_t>* llegada,
                                                       const std::vector<std::uint8_t>& jugador,
                                                       const std::vector<std::uint8_t>& nueva,
                                                       const PlazasTemporada* plazas, InformeFusion* informe)
{
    switch (tipo) {
    case TipoFundible::ResultadosQuiniela: return FundirBases(true, llegada, jugador, nueva, plazas, informe);
    case TipoFundible::ResultadosQuiniGol: return FundirBases(false, llegada, jugador, nueva, plazas, informe);
    case TipoFundible::JornadaQuiniela: return FundirJornadas(true, jugador, nueva, informe);
    case TipoFundible::JornadaQuiniGol: return FundirJornadas(false, jugador, nueva, informe);
    case TipoFundible::Ninguno: break;
    }
    return std::nullopt;
}

} // namespace brovena
