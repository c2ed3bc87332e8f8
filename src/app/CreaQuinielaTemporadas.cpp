/*
 * Works out from folder and file names which seasons and matchdays are stored, and from that what
 * the main window lists, where its arrows lead and which buttons are enabled. CargarTemporadas
 * builds a sorted table of seasons around TemporadaVista, which must be set beforehand. For one
 * season, Leer clears the flags, notes each file name and then closes the ranges; the filters,
 * steps and button states only read what it leaves, so it must run first. The free functions at
 * the end compose the list's caption and the jackpot's text.
 */
#include "app/CreaQuinielaTemporadas.h"

#include "platform/Archivos.h"
#include "platform/ProgramDir.h"

#include <charconv>

namespace brovena {
namespace {

// The whole text must be a number: from_chars stops at the first other character, so "12a" fails
// the comparison with the end. An empty or overflowing text fails too. A minus sign is accepted,
// so callers check the range themselves.
bool LeerNumero(std::string_view s, int& n)
{
    if (s.empty())
        return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    return ec == std::errc() && p == s.data() + s.size();
}

// Only s is lowered, and only its ASCII letters, so fin must be given in lower case: ".prq"
// matches a name ending in ".PRQ".
bool TerminaEn(std::string_view s, std::string_view fin)
{
    if (s.size() < fin.size())
        return false;
    for (std::size_t i = 0; i < fin.size(); ++i) {
        char a = s[s.size() - fin.size() + i];
        if (a >= 'A' && a <= 'Z')
            a = char(a - 'A' + 'a');
        if (a != fin[i])
            return false;
    }
    return true;
}

} // namespace

void TemporadasGuardadas::CargarTemporadas(const std::string& carpeta_dat)
{
    // While the folders are read this is the last slot in use, not the season selected; it takes
    // that meaning at the end.
    IndiceTemporada = 0;
    PrimeraTemporadaQuiniGol = 100;
    // InsertarTemporada orders around this value, so it must stay 0 until the whole table is
    // built.
    UltimaTemporada = 0;
    TablaTemporadas.fill(kNinguna);
    JuegosTemporada.fill(Juegos{});
    // The season in view has a slot from the start, so it is listed even without a folder.
    TablaTemporadas[0] = TemporadaVista;

    for (const std::string& carpeta : ListarCarpetas(carpeta_dat)) {
        if (carpeta.empty() || carpeta[0] != 'T' || carpeta == "." || carpeta == "..")
            continue;
        // The upper limit keeps the number within the 16 signed bits used for comparing seasons.
        int numero = 0;
        // A folder whose name after "T" is no number is not a season.
        if (!LeerNumero(carpeta.substr(1), numero) || numero < 0 || numero > 32767)
            continue;
        std::uint8_t q = 0, g = 0;
        // Until a file of each game is seen: a season of many bets is not
        // read whole for it.
        RecorrerArchivos(carpeta_dat + "/" + carpeta, "", [&q, &g](std::string_view nombre) {
            // "QuG" marks a Quinigol file and any other "Qu" a Quiniela one.
            if (nombre.size() >= 2 && nombre[0] == 'Q' && nombre[1] == 'u') {
                if (nombre.size() >= 3 && nombre[2] == 'G')
                    g = 1;
                else
                    q = 1;
            }
            return !(q && g);
        });
        if (!q && !g)
            continue;
        if (g && numero < PrimeraTemporadaQuiniGol)
            PrimeraTemporadaQuiniGol = std::int16_t(numero);
        // Already in the table, so only its games are noted. Insertions may have moved it from
        // slot 0, hence the search.
        if (std::int16_t(numero) == std::int16_t(TemporadaVista)) {
            for (int i = 0; i <= IndiceTemporada; ++i)
                if (std::int16_t(TablaTemporadas[i]) == std::int16_t(TemporadaVista))
                    JuegosTemporada[i] = Juegos{q, g};
            continue;
        }
        if (IndiceTemporada + 1 >= kEntradas)
            continue; // the table is full
        // The last slot is advanced first: InsertarTemporada expects it to be free and counted.
        ++IndiceTemporada;
        InsertarTemporada(std::uint16_t(numero), q, g);
    }
    entradas_ = IndiceTemporada + 1;
    if (TemporadaVista == kNinguna && entradas_ > 1) {
        // No current season is known (no settings yet): the table holds the
        // stored seasons only and the newest is shown.
        int sin = 0;
        // Seasons inserted since may have displaced the empty entry, so its place is looked up.
        // With seasons 22 and 23 stored, the table becomes 22, 23, the entry count drops from 3 to
        // 2 and 23 is the one in view.
        for (int i = 0; i < entradas_; ++i)
            if (TablaTemporadas[i] == kNinguna)
                sin = i;
        for (int i = sin; i + 1 < entradas_; ++i) {
            TablaTemporadas[i] = TablaTemporadas[i + 1];
            JuegosTemporada[i] = JuegosTemporada[i + 1];
        }
        --entradas_;
        TablaTemporadas[entradas_] = kNinguna;
        JuegosTemporada[entradas_] = Juegos{};
        IndiceTemporada = std::int16_t(entradas_ - 1);
        TemporadaVista = TablaTemporadas[IndiceTemporada];
    }
    // Both ends are taken before the loop below, which turns IndiceTemporada from the last slot
    // into the position of TemporadaActual. If that season is not in the table, the last slot
    // stays selected.
    PrimeraTemporada = std::int16_t(TablaTemporadas[0]);
    UltimaTemporada = std::int16_t(TablaTemporadas[IndiceTemporada]);
    for (int i = 0; i < entradas_; ++i) {
        if (TablaTemporadas[i] == TemporadaActual) {
            IndiceTemporada = std::int16_t(i);
            break;
        }
    }
}

// Puts a season in its sorted place, moving the games along with the table so that both keep the
// same index. With 24 stored, adding 23 finds 24 after it, shifts that to slot 1 and writes 23 in
// slot 0.
void TemporadasGuardadas::InsertarTemporada(std::uint16_t temporada, std::uint8_t quiniela, std::uint8_t quinigol)
{
    const std::int16_t p = UltimaTemporada;
    const std::int16_t x = std::int16_t(temporada);
    // a sorts strictly after b in the wrap order around p.
    auto despues = [p](std::int16_t a, std::int16_t b) {
        // Numbers above p come before the rest, each group ascending: with p = 90, 98 and 99
        // precede 0 and 1. CargarTemporadas calls with p = 0, which puts the positive numbers
        // first.
        const bool ga = a > p, gb = b > p;
        if (ga != gb)
            return gb; // the group above p comes first
        return a > b;
    };
    int pos = IndiceTemporada;
    for (int i = 0; i < IndiceTemporada; ++i) {
        if (despues(std::int16_t(TablaTemporadas[i]), x)) {
            pos = i;
            break;
        }
    }
    // Runs from the end backwards so that no entry is overwritten before it has been copied.
    for (int i = IndiceTemporada; i > pos; --i) {
        TablaTemporadas[i] = TablaTemporadas[i - 1];
        JuegosTemporada[i] = JuegosTemporada[i - 1];
    }
    TablaTemporadas[pos] = temporada;
    JuegosTemporada[pos] = Juegos{quiniela, quinigol};
}

std::string TemporadasGuardadas::TextoTemporada(std::uint16_t s)
{
    // The second year wraps at the century: 23 pairs with 24, and 99 with 0 instead of 100.
    int t = s + 1;
    if (t == 100)
        t = 0;
    return DosDigitos(s) + " - " + DosDigitos(t);
}

std::string TemporadasGuardadas::TextoTemporada() const { return TextoTemporada(TemporadaVista); }

// Reads the folder itself; the overload below takes names already listed. Both pass through Anotar
// and give the same flags.
void JornadasTemporada::Leer(const std::string& carpeta_temporada, int temporada, bool quiniela,
                             const std::function<bool(int)>& hay_resultados)
{
    Empezar();
    // In the folder's own order: the flags do not need the names sorted.
    RecorrerArchivos(carpeta_temporada, quiniela ? "Qu" : "QuG", [&](std::string_view nombre) {
        Anotar(nombre, temporada, quiniela, hay_resultados);
        return true;
    });
    Terminar();
}

void JornadasTemporada::Leer(const std::vector<std::string>& archivos, int temporada, bool quiniela,
                             const std::function<bool(int)>& hay_resultados)
{
    Empezar();
    for (const std::string& nombre : archivos)
        Anotar(nombre, temporada, quiniela, hay_resultados);
    Terminar();
}

void JornadasTemporada::Empezar()
{
    NumJornadas = 0;
    PrimeraConApuestas = UltimaConApuestas = PrimeraConResultados = UltimaConResultados = 0;
    ConApuestas.fill(0);
    ConResultados.fill(0);
}

// Accepts names made of the prefix, two digits of season and two of matchday, ending in ".prq",
// and ignores the others. For season 24, matchday 7, that is "Qu2407.prq" with 10 characters or
// "QuG2407.prq" with 11. Names may come in any order.
void JornadasTemporada::Anotar(std::string_view nombre, int temporada, bool quiniela,
                               const std::function<bool(int)>& hay_resultados)
{
    const std::size_t pos_ss = quiniela ? 2 : 3;
    const std::size_t largo_jornada = quiniela ? 10 : 11;
    if (nombre.size() < pos_ss || !(nombre[0] == 'Q' || nombre[0] == 'q') || !(nombre[1] == 'u' || nombre[1] == 'U'))
        return;
    if (!quiniela && nombre[2] != 'G' && nombre[2] != 'g')
        return;
    if (!TerminaEn(nombre, ".prq") || nombre.size() < pos_ss + 4)
        return;
    // This also drops Quinigol files when reading the Quiniela: "QuG2407.prq" has "G2" where the
    // season should be.
    if (nombre.compare(pos_ss, 2, DosDigitos(temporada)) != 0)
        return;
    // Two digits at most, so jj is a valid index of the flags; "7." from a matchday written with
    // one digit is refused.
    int jj = 0;
    if (!LeerNumero(nombre.substr(pos_ss + 2, 2), jj) || jj < 0 || jj > 99)
        return;
    // Short names are the matchdays themselves and names of 13 characters or more mark bets on
    // them. NumJornadas is a count, yet the other methods use it as the highest matchday, so files
    // are expected to be numbered from 1 without gaps.
    if (nombre.size() < 13) {
        ++NumJornadas;
        if (nombre.size() == largo_jornada) {
            // Without a function to ask, the matchday counts as having no results.
            if (hay_resultados && hay_resultados(jj)) {
                ConResultados[jj] = 1;
                // 0 means none found yet, so the first one seen always takes the place.
                if (PrimeraConResultados == 0 || jj < PrimeraConResultados)
                    PrimeraConResultados = std::uint16_t(jj);
                if (jj > UltimaConResultados)
                    UltimaConResultados = std::uint16_t(jj);
            } else {
                ConResultados[jj] = 0;
            }
        }
    } else {
        ConApuestas[jj] = 1;
    }
}

void JornadasTemporada::Terminar()
{
    // Done after the last name because NumJornadas is not final before; bets on a matchday beyond
    // it stay out of the range.
    for (int j = 1; j <= NumJornadas && j < 100; ++j) {
        if (ConApuestas[j]) {
            if (!PrimeraConApuestas)
                PrimeraConApuestas = std::uint16_t(j);
            UltimaConApuestas = std::uint16_t(j);
        }
    }
}

FiltroJornada JornadasTemporada::FiltroInicial(int vista, int actual, const std::function<bool(int)>& completa) const
{
    const bool ultima_completa = UltimaConResultados > 0 && completa && completa(UltimaConResultados);
    // Without bets, a past season opens on its results. Otherwise the matchday to forecast is
    // chosen if there are no results yet or the last ones are complete.
    if (PrimeraConApuestas == 0) {
        if (std::int16_t(vista) < std::int16_t(actual))
            return kConResultados;
        if (UltimaConResultados == 0)
            return kPronosticable;
        return ultima_completa ? kPronosticable : kConResultados;
    }
    if (ConApuestas[UltimaConResultados]) {
        // With bets on the last matchday that has results, forecasting is offered only if those
        // results are complete, the bets reach the last matchday and the season is the current
        // one.
        if (ultima_completa && UltimaConApuestas == NumJornadas && vista == actual)
            return kPronosticable;
        return kConResultados;
    }
    return ultima_completa ? kPronosticable : kConResultados;
}

ListaJornadas JornadasTemporada::Filtrar(FiltroJornada filtro, int mostrada, bool mantener) const
{
    ListaJornadas r;
    switch (filtro) {
    case kTodas:
        for (int j = 1; j <= NumJornadas; ++j)
            r.items.push_back(j);
        r.primera = 1;
        r.ultima = NumJornadas;
        r.jornada = 1;
        r.item = r.items.empty() ? -1 : 0;
        break;
    case kPronosticable:
        // No list here: the last matchday is the only one offered.
        r.primera = r.ultima = r.jornada = NumJornadas;
        break;
    case kConPronosticos:
    case kConResultados: {
        const bool apuestas = filtro == kConPronosticos;
        const int a = apuestas ? PrimeraConApuestas : PrimeraConResultados;
        const int b = apuestas ? UltimaConApuestas : UltimaConResultados;
        // With nothing flagged both ends are 0: the test j > 0 leaves the list empty, with item
        // -1.
        for (int j = a; j <= b && j < 100; ++j)
            if (j > 0 && (apuestas ? ConApuestas[j] : ConResultados[j]))
                r.items.push_back(j);
        r.primera = a;
        r.ultima = b;
        r.jornada = b;
        r.item = r.items.empty() ? -1 : int(r.items.size()) - 1;
        // Keeps the matchday on screen instead of jumping to the last. With results for 1, 2 and 4
        // the choice is 4 at item 2; keeping 2 gives item 1. If the one kept is not in the list,
        // the item stays on the last.
        if (mantener) {
            r.jornada = mostrada;
            for (std::size_t i = 0; i < r.items.size(); ++i)
                if (r.items[i] == mostrada)
                    r.item = int(i);
        }
        break;
    }
    default:
        break;
    }
    return r;
}

// Finds the nearest matchday that passes the filter, skipping the others: with results for 1, 2
// and 4, a step forward from 2 gives 4. Returns 0 if there is none before the limit.
int JornadasTemporada::Paso(FiltroJornada filtro, int jornada, int primera, int ultima, bool adelante) const
{
    auto vale = [&](int k) {
        switch (filtro) {
        case kPronosticable: return !Apuestas(k);
        case kConPronosticos: return Apuestas(k);
        case kConResultados: return Resultados(k);
        default: return true;
        }
    };
    if (adelante) {
        for (int k = jornada + 1; k <= ultima; ++k)
            if (vale(k))
                return k;
    } else {
        for (int k = jornada - 1; k >= primera && k >= 0; --k)
            if (vale(k))
                return k;
    }
    return 0;
}

EstadoBotonesJornada JornadasTemporada::EstadoBotones(int j) const
{
    EstadoBotonesJornada e;
    const bool s = Apuestas(j), r = Resultados(j);
    if (!s && !r) {
        // In a season without matchdays the state keeps its default values.
        if (NumJornadas > 0)
            e = {1, 0, 0, 1};
    } else if (s && !r) {
        e = {1, 1, 1, 1};
    } else if (s && r) {
        e = {0, 1, 1, -1};
    } else {
        e = {0, 0, 1, -1};
    }
    return e;
}

RotuloLista CalcularRotuloLista(int jornada, int primera, int ultima, bool caso_unico)
{
    RotuloLista r;
    auto relleno = [](std::size_t n) {
        std::string s = "   NUMERO:";
        // n is the full length, not the padding: the caption has 10 characters, so 49 adds 39
        // spaces.
        s.resize(n, ' ');
        return s;
    };
    if (caso_unico && primera == ultima) {
        r.visibles = false;
        r.titulo = "  NUMERO: " + std::to_string(jornada) + "   ";
        return r;
    }
    r.visibles = true;
    // Tested before the last, so a range of a single matchday without caso_unico gets the state of
    // the first.
    if (jornada == primera) {
        r.titulo = relleno(49);
        r.imagen = "FlechIzqNo.jpg";
        r.estado_flechas = 2;
    } else if (jornada == ultima) {
        r.titulo = relleno(48);
        r.imagen = "FlechDchN.jpg";
        r.estado_flechas = 3;
    } else {
        r.titulo = relleno(49);
        r.imagen = "FlechasP.jpg";
        r.estado_flechas = 1;
    }
    return r;
}

std::string TextoBote(std::int32_t bote)
{
    // Widened before the sign is changed, because the lowest 32-bit value has no positive
    // counterpart in 32 bits.
    std::string d = std::to_string(bote < 0 ? -std::int64_t(bote) : std::int64_t(bote));
    std::string r;
    int c = 0;
    for (int i = int(d.size()) - 1; i >= 0; --i) {
        // The dot goes in only when another digit follows, so none is left in front: 1234567 gives
        // "1.234.567" and 100 stays "100".
        if (c == 3) {
            r.insert(r.begin(), '.');
            c = 0;
        }
        r.insert(r.begin(), d[i]);
        ++c;
    }
    if (bote < 0)
        r.insert(r.begin(), '-');
    return r + " \u20ac";
}

} // namespace brovena
