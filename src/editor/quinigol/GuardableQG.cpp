/*
 * Checks a simple bet, a multiple or a list before it is written, and returns the reason for
 * refusing it or an empty string. The three checks share one pattern: ranges and counts are tested
 * before the loops and lookups that depend on them, and the first broken rule ends the check. The
 * list check also proves that no bet comes twice and, for a list without a level, that its count
 * matches the chosen results. Apart from them, one function switches the cover editor's cost box
 * between a cost and a note saying why a multiple cannot be played.
 */
#include "editor/quinigol/GuardableQG.h"

#include "editor/quinigol/NucleoCubrirQuiniG.h"
#include "platform/Formatos.h"
#include "quinigol/Clasequinigolm.h"
#include "quinigol/Clasequinigolr.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace brovena {

namespace {

const std::string kNoGuardada = "No se ha guardado la apuesta: ";

std::string Cifra(std::int64_t n)
{
    return TextoMiles(double(n), 0);
}

// Odd slots are the local side and even ones the visitor, two to a match: slot 7 is the local of
// match (7 + 1) / 2 = 4, and slot 8 the visitor of match 9 / 2 = 4.
std::string Lado(int t)
{
    return std::string(t % 2 ? "el local" : "el visitante") + " del partido " + std::to_string((t + 1) / 2);
}

// The most bets a saved multiple and a saved list hold, as their readers take them.
constexpr std::int64_t kMaximoMultiple = TQuiniGolM::kMaximoApuestasM;
// Also sizes the bit table of the list check. Its keys run from 0 to 4^12 - 1 = 16777215, so this
// limit must not drop below 16777216 while the table is sized from it.
constexpr std::int64_t kMaximoLista = TQuiniGolR::kMaximoApuestasR;

} // namespace

std::string MotivoSencillaNoGuardable(const std::array<GolesQG, 7>& goles, int columnas)
{
    if (columnas < 1 || columnas > 6)
        return kNoGuardada + "no tiene ninguna columna entera..";
    for (int c = 1; c <= 6; ++c)
        for (int t = 1; t <= 12; ++t) {
            const std::uint8_t g = goles[std::size_t(c)][std::size_t(t)];
            // g & (g - 1) clears the lowest set bit, so something is left only when two or more
            // goals are marked: 0100 gives 0, 0110 gives 0100.
            if (c <= columnas && (g == 0 || (g & (g - 1)) != 0))
                return kNoGuardada + "en la columna " + std::to_string(c) + ", " + Lado(t) +
                       " no lleva un gol y solo uno..";
            // A column begun but not counted in columnas is refused, so its marks are not dropped
            // silently from the save.
            if (c > columnas && g != 0)
                return kNoGuardada + "la columna " + std::to_string(c) + " tiene goles y no es una apuesta entera..";
        }
    return {};
}

std::string MotivoMultipleNoGuardable(const GolesQG& marcas, std::int64_t n)
{
    // The product of the marks per slot: three slots with 2 goals, one with 3 and the rest with 1
    // give 2 * 2 * 2 * 3 = 24. Twelve factors of at most 4 stay far inside 64 bits.
    std::int64_t desarrollo = 1;
    for (int t = 1; t <= 12; ++t) {
        int k = 0;
        for (int g = 0; g < 4; ++g)
            k += (marcas[std::size_t(t)] >> g) & 1;
        if (k == 0)
            return kNoGuardada + Lado(t) + " no tiene ningun gol marcado..";
        desarrollo *= k;
    }
    if (desarrollo > kMaximoMultiple)
        return kNoGuardada + "sus goles dan " + Cifra(desarrollo) + " apuestas, y un multiple guarda como mucho " +
               Cifra(kMaximoMultiple) + "..";
    if (n != desarrollo)
        return kNoGuardada + "la tabla de apuestas da " + Cifra(n) + " apuestas a un multiple cuyos goles dan " +
               Cifra(desarrollo) + "..";
    return {};
}

std::string MotivoListaNoGuardable(const MTApuestasQG& lista, std::int64_t n, const GolesQG& marcas,
                                   const SeleccionQG& elegidos, bool conNivel)
{
    // Bounds every Fila(i) read below, as i runs from 1 to n.
    if (n < 1 || n > lista.UltimaFila())
        return kNoGuardada + "no hay ninguna lista de apuestas que guardar..";
    if (n > kMaximoLista)
        return kNoGuardada + "la lista tiene " + Cifra(n) + " apuestas, y una lista guarda como mucho " +
               Cifra(kMaximoLista) + "..";
    // The loop over the bets would refuse such a list too, but would blame its first bet; here the
    // reason names the side left without marks.
    for (int t = 1; t <= 12; ++t)
        if (marcas[std::size_t(t)] == 0)
            return kNoGuardada + Lado(t) + " no tiene ningun gol marcado..";
    // Each bet as 24 bits, two a slot. A short list sorts them to find a bet
    // that comes twice; a long one gives each a bit in a table of every bet
    // there can be.
    const bool larga = n > 65536;
    std::vector<std::uint32_t> claves;
    std::vector<std::uint64_t> vistas;
    if (larga)
        vistas.resize(std::size_t(kMaximoLista / 64));
    else
        claves.reserve(std::size_t(n));
    for (std::int64_t i = 1; i <= n; ++i) {
        const char* fila = lista.Fila(std::int32_t(i));
        std::uint32_t clave = 0;
        for (int t = 1; t <= 12; ++t) {
            const int g = fila[t] - '0';
            // The range test comes first because a shift by a negative g is undefined.
            if (g < 0 || g > 3 || ((marcas[std::size_t(t)] >> g) & 1) == 0)
                return kNoGuardada + "la apuesta " + Cifra(i) + " de la lista da a " + Lado(t) +
                       " un gol que no tiene marcado..";
            // Slot 1 ends in the highest bits. Each goal fits exactly in two bits, so two bets
            // share a key only when all twelve goals are equal: goals 2 and 1 in slots 11 and 12,
            // after zeros, give 2 * 4 + 1 = 9.
            clave = clave << 2 | std::uint32_t(g);
        }
        for (int m = 1; m <= 6 && !conNivel; ++m) {
            // Same numbering as SeleccionQG: a 2-1 gives 4 * 2 + 1 = 9, the letter 'J'. The goals
            // were already found to be 0 to 3, so r stays within 0 to 15.
            const int r = 4 * (fila[2 * m - 1] - '0') + (fila[2 * m] - '0');
            if (((elegidos[std::size_t(m)] >> r) & 1) == 0)
                return kNoGuardada + "la apuesta " + Cifra(i) + " de la lista tiene en el partido " +
                       std::to_string(m) + " un resultado que no esta elegido..";
        }
        if (!larga) {
            claves.push_back(clave);
            continue;
        }
        // One bit per key: key 200 is bit 8 of word 3.
        std::uint64_t& palabra = vistas[clave / 64];
        const std::uint64_t bit = std::uint64_t(1) << (clave % 64);
        if (palabra & bit)
            return kNoGuardada + "la apuesta " + Cifra(i) + " de la lista repite otra anterior..";
        palabra |= bit;
    }
    if (!larga) {
        // Sorts a copy, since claves must keep the list's order to tell which bet repeats.
        std::vector<std::uint32_t> orden = claves;
        std::sort(orden.begin(), orden.end());
        const auto igual = std::adjacent_find(orden.begin(), orden.end());
        if (igual != orden.end()) {
            // The second of the two, as the long list tells it.
            const auto primera = std::find(claves.begin(), claves.end(), *igual);
            // The key is known to occur twice, so both searches succeed. Keys 5, 9, 5 put segunda
            // at index 2, reported as bet 3.
            const auto segunda = std::find(primera + 1, claves.end(), *igual);
            return kNoGuardada + "la apuesta " + Cifra(segunda - claves.begin() + 1) +
                   " de la lista repite otra anterior..";
        }
    }
    // By now the bets are all different and use chosen results only, so an equal count means that
    // every combination is there.
    if (!conNivel && n != CombinacionesQG(elegidos))
        return kNoGuardada + "la lista tiene " + Cifra(n) + " apuestas y los resultados elegidos dan " +
               Cifra(CombinacionesQG(elegidos)) + "..";
    return {};
}

void NotaMultipleNoJugable(NucleoCubrirQuiniG& e, bool nota, int dobles, int triples, int cuadruples,
                           std::int64_t apuestas)
{
    if (e.Modo != NucleoCubrirQuiniG::ModoCubrir)
        return; // view and scrutiny lay the box out for their own figures
    TablaControles& t = e.Controles;
    const int etiqueta = e.Id("Label35"), caja = e.Id("Shape1"), panel = e.Id("PanelCoste");
    t.Titulo(etiqueta, nota ? "Multiple no jugable" : "COSTE :");
    t.Ancho(etiqueta, nota ? 114 : 72);
    t.Visible(caja, !nota);
    std::string motivo;
    if (nota) {
        std::vector<std::string> partes;
        for (const auto& [n, una, varias] : {std::tuple{dobles, "doble", "dobles"}, std::tuple{triples, "triple", "triples"},
                                             std::tuple{cuadruples, "cuadruple", "cuadruples"}})
            if (n > 0)
                partes.push_back(std::to_string(n) + " " + (n == 1 ? una : varias));
        std::string combinacion;
        // Commas between the parts and " y " before the last: "2 dobles, 1 triple y 1 cuadruple".
        // A single part gets no separator.
        for (std::size_t i = 0; i < partes.size(); ++i)
            combinacion += (i == 0 ? "" : i + 1 == partes.size() ? " y " : ", ") + partes[i];
        motivo = "La tabla de apuestas no juega un multiple de " + combinacion + ": no tiene coste ni se guarda. Sus " +
                 Cifra(apuestas) + " apuestas se juegan con Generar, como lista.";
    }
    // Without the note motivo is still empty, which wipes the text left by an earlier one.
    t.Sugerencia(panel, motivo);
    t.MostrarSugerencia(panel, nota);
    t.Sugerencia(etiqueta, motivo);
    t.MostrarSugerencia(etiqueta, nota);
}

} // namespace brovena
