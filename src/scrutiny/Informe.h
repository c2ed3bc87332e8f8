#pragma once
// The season report: every saved Quiniela bet of a season with its matchday,
// type, number of bets, cost, hits, its columns in each prize category (15 down
// to 10 hits) and its winnings, stored as Dat/T<ss>/InformeQ.xml for the
// report viewer.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace brovena {

// The record of one bet.
struct QPremiada {
    std::int32_t Jornada = 0;
    std::int32_t Tipo = 0;          // 1 to 5
    std::int32_t NApuestas = 0;
    std::int64_t CosteCentimos = 0; // the bet's total cost rounded to cents
    std::int32_t Aciertos = 0;      // 0 to 15
    std::array<std::uint32_t, 6> Categorias{}; // D15, D14, D13, D12, D11, D10
    std::string Ganancias = "0";    // winnings as written (cut, not rounded, after two decimals)
};

// The records by matchday, then by type; records with the same matchday and
// type keep their order.
void OrdenarInforme(std::vector<QPremiada>& registros);

// The text of InformeQ.xml: the declaration, the inline DTD and one DatQuiniela
// per record, in the given order, every line ended by a line feed.
std::string ComponerInformeQ(const std::vector<QPremiada>& registros);

// "Dat/T<ss>/InformeQ.xml" under the program folder.
std::string RutaInformeTemporada(int temporada);

// The winnings text of prize amounts times the counts per category: the
// general form cut (not rounded) two characters after the ','.
std::string TextoGanancias(const std::array<double, 6>& importes, const std::array<std::uint32_t, 6>& categorias);

// What a report run did.
struct ResultadoInforme {
    bool escrito = false;              // InformeQ.xml was written
    std::vector<QPremiada> registros;  // in the order written
    // Matchdays whose prize file is there but does not read: their bets got
    // the winnings "0" and the user is told.
    std::vector<int> jornadasSinPremios;
    // Bet files that did not read (cut short, damaged, not a file): each keeps
    // its row, of 0 bets, 0 cost and 0 hits, and the user is told their names.
    std::vector<std::string> apuestasIlegibles;
    std::string Aviso() const;         // the notice for the user, empty when none
};

// Rebuilds the report of the season from its bet files, its results base and
// its prize files, and writes it through a temporary file.
ResultadoInforme GenerarInformeTemporada(int temporada);

} // namespace brovena
