#include "platform/FusionTemporada.h"

#include <algorithm>
#include <array>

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

std::optional<std::vector<std::uint8_t>> FundirBases(bool quiniela, const std::vector<std::uint8_t>* llegada,
                                                     const std::vector<std::uint8_t>& jugador,
                                                     const std::vector<std::uint8_t>& nueva)
{
    const auto p = LeerBase(jugador, quiniela), n = LeerBase(nueva, quiniela);
    std::optional<BaseResultados> c;
    if (llegada && !(c = LeerBase(*llegada, quiniela)))
        return std::nullopt;
    if (!p || !n)
        return std::nullopt;
    BaseResultados r = *n;
    r.ultima = std::max(p->ultima, n->ultima);
    for (int j = 1; j <= r.ultima; ++j) {
        std::uint8_t* o = r.Registro(j);
        const std::uint8_t* dp = p->Registro(j);
        if (j > n->ultima) {
            std::copy_n(dp, r.ancho, o); // a matchday the newer copy does not hold
            continue;
        }
        const std::uint8_t* dn = n->Registro(j);
        for (std::size_t i = 0; i < r.ancho; ++i) {
            if (!EsResultado(i, quiniela))
                continue;
            // Typed: what the player's copy holds otherwise than it came;
            // without that copy, a known result the newer one does not hold.
            const bool tecleado = c ? dp[i] != c->Registro(j)[i] : dp[i] != kDesconocido && dp[i] != dn[i];
            if (tecleado)
                o[i] = dp[i];
        }
    }
    return EscribirBase(r, quiniela);
}

std::optional<std::vector<std::uint8_t>> FundirJornadas(std::size_t tamano, std::size_t banderas,
                                                        const std::vector<std::uint8_t>& jugador,
                                                        const std::vector<std::uint8_t>& nueva)
{
    if (jugador.size() != tamano || nueva.size() != tamano)
        return std::nullopt;
    std::vector<std::uint8_t> r = nueva;
    std::copy_n(jugador.begin() + std::ptrdiff_t(banderas), fusion::kBanderas, r.begin() + std::ptrdiff_t(banderas));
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

std::optional<std::vector<std::uint8_t>> FundirArchivo(TipoFundible tipo, const std::vector<std::uint8_t>* llegada,
                                                       const std::vector<std::uint8_t>& jugador,
                                                       const std::vector<std::uint8_t>& nueva)
{
    switch (tipo) {
    case TipoFundible::ResultadosQuiniela: return FundirBases(true, llegada, jugador, nueva);
    case TipoFundible::ResultadosQuiniGol: return FundirBases(false, llegada, jugador, nueva);
    case TipoFundible::JornadaQuiniela:
        return FundirJornadas(fusion::kJornadaQuiniela, fusion::kBanderasQuiniela, jugador, nueva);
    case TipoFundible::JornadaQuiniGol:
        return FundirJornadas(fusion::kJornadaQuiniGol, fusion::kBanderasQuiniGol, jugador, nueva);
    case TipoFundible::Ninguno: break;
    }
    return std::nullopt;
}

} // namespace brovena
