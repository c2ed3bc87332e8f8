#pragma once
// TQuinielaMD: one Multiple Directa bet of a matchday. Each of the 14 matches
// carries one, two (double) or three (triple) signs in the marks of column 1;
// the bet stands for the full development, 2^doubles * 3^triples columns. Its
// counts come from the shipped tables Dat/ApuestasMD.prq (columns) and
// Dat/PremiosMD.prq (prizes); it is stored as Dat/T<ss>/Qu<ss><jj>D<nn>.prq,
// 272 bytes of 4-byte slots.
//
// It is the base of the official reduced bet and of the developed-system bet,
// which inherit its counters, tables and prize counting, and whose files begin
// with the same slots of signs and counters (EscribirRanurasSignos).
#include "model/Clasequiniela.h"

namespace brovena {
class EscritorBinario;
class LectorBinario;
} // namespace brovena

class TQuinielaMD : public TQuiniela {
public:
    static constexpr std::size_t kTamanoFicheroD = 272;
    static constexpr std::size_t kTamanoApuestasMD = 450;
    static constexpr std::size_t kTamanoPremiosMD = 67500;

    TQuinielaMD(std::uint16_t temporada, std::uint16_t jornada, const LecturaTemporada* lectura = nullptr);

    // No bets, no Elige8, no doubles or triples, no marks.
    void Inicializar();
    // Chooses the saved bet; clears the number of bets, doubles and triples.
    void PonerNumFichero(std::uint16_t numero);

    void SumarDoble() { ++dobles_; }
    void SumarTriple() { ++triples_; }
    void RestarDoble() { --dobles_; }
    void RestarTriple() { --triples_; }
    std::uint16_t NumDobles() const { return dobles_; }
    std::uint16_t NumTriples() const { return triples_; }

    // Fills the bet-count table; all 0 when the file is missing or short.
    void CargarApuestasMD();
    // Fills the prize table; a missing or short file leaves it as it was.
    void CargarPremiosMD();
    // Number of bets of the doubles and triples, stored and returned: the table
    // entry, or 2^d * 3^t where that exceeds what the table holds (32,767).
    std::int32_t CalcularApuestasMD();
    // The table's own entry for the doubles and triples: 0 where the table has
    // none (no Multiple Directa of that size: above 32,767 bets, more than 14
    // doubles and triples, or no table file). Changes nothing.
    std::int32_t EntradaApuestasMD() const;
    // Prize counts for the failed singles and failed doubles against the
    // results; true when any of categories 1 to 5 is won.
    bool CalcularPremiosMD(std::int16_t fallos_simples, std::int16_t fallos_dobles, std::uint8_t pleno_acertado);
    // Category 0 = Pleno al 15, 1 = 14 hits ... 5 = 10 hits (0 out of range).
    std::uint16_t PremiosCategoria(std::int16_t categoria) const;

    // Saves as a new D file (see TQuiniela::UltimoError on failure).
    bool GuardarQuinielaMD();
    // Loads the D file of NumFichero(); a missing, short or inconsistent file
    // (a mark that is no flag, counters other than its signs' doubles and
    // triples, a number of bets other than the product of its signs, an
    // Elige8 count other than its chosen matches give) leaves the object
    // unchanged and gives false.
    bool CargarQuinielaMD();
    // Deletes the D file of NumFichero() and renumbers the following ones.
    bool BorrarQuinielaMD();

    // Whether the bet-count table came from its file.
    bool TablaApuestasCargada() const { return tablaApuestasCargada_; }

protected:
    // The record the signs-and-counters slots are taken from and laid over:
    // the match rows, then doubles, triples and the six prize counts (u16 each).
    struct RegistroMD {
        std::uint8_t partidos[kTamanoImagenPartidos];
        std::uint8_t contadores[16];
        std::uint16_t Dobles() const;
        std::uint16_t Triples() const;
        // Marks that are flags (0 or 1), none in the columns the slots reach
        // past the bet's (2, and 6 of the Pleno al 15), a sign at least on
        // every match and counters that are the doubles and triples those
        // signs give (column 1 of matches 1 to 14).
        bool Valido() const;
        // The columns of the full development of its signs (column 1 of
        // matches 1 to 14): the product of each match's number of signs, 0
        // when a match has none.
        std::int64_t Desarrollo() const;
    };
    RegistroMD ImagenRegistroMD() const;
    void PonerRegistroMD(const RegistroMD& r);
    // The 50 slots of bytes 0-199: marks of matches 1-14 (column 1), the Pleno
    // al 15 (columns 1 and 5 of row 15), doubles, triples.
    static void EscribirRanurasSignos(brovena::EscritorBinario& w, const RegistroMD& r);
    // Lays the same slots over r; false when fewer than 200 bytes remain.
    static bool LeerRanurasSignos(brovena::LectorBinario& l, RegistroMD& r);

    std::uint16_t premiosMD_[5][5][15][15][6] = {};
    std::uint16_t dobles_ = 0;
    std::uint16_t triples_ = 0;
    std::uint16_t premios_[6] = {};
    std::uint16_t apuestasMD_[15][15] = {};
    bool tablaApuestasCargada_ = false;
};
