#pragma once
// Statistics of past winning quinielas: for every value a filter kind can take,
// how many official results of the stored matchdays had it. The results come
// from the results base Dat/T<ss>/BDQui<ss>.prq of every stored season (or of
// the window's season and the last N before it), all quinielas or only the
// league-only or only the mixed ones. Every run reads the bases again.
//
// A matchday counts only when its fourteen results are all known ('a', 'b',
// 'c'): matchdays still without results are no winning quinielas. Counters
// are 32-bit, wide enough for any number of seasons.
#include "filters/Claseopcfiltr.h"

#include <cstdint>
#include <string>
#include <vector>

class TBDQuinielas;

class EstadisticasQuinielas {
public:
    // Statistics state of a new filter editor: all seasons, all quinielas,
    // the season list not built yet. Nothing is counted until the first run.
    explicit EstadisticasQuinielas(std::uint16_t temporada);

    // Rebuilds every table from the results bases on disk under the current
    // season and type choice; builds the season list the first time.
    void CalcularEstadisticas();
    // Adds the chosen matchdays of one results base to the tables.
    void AcumularQuinielas(TBDQuinielas& base);
    void InsertarTemporada(int s);
    bool TemporadaElegida(int s) const;

    // Season choice: -1 all seasons, N >= 0 the window's season and the first
    // N entries of the season list.
    void PonerNUltimas(int n) { NUltimas = std::int8_t(n); }
    enum class Tipo { Todas, Liga, Mixta };
    void PonerTipo(Tipo t);

    // The items of the season-count box: "0" to NumTemporadas.
    std::vector<std::string> OpcionesNumTemporadas() const;
    // Hint of the count button c (0-14) on the page of kind 7 to 10: the share
    // of the quinielas with that count, cut to a whole percentage. Kinds 7
    // and 9 give one line per sign whose count c is allowed in the options.
    std::string PistaCantidad(int tipo, int c, const TFiltrOpc& opciones) const;

    std::int32_t EstNumSignos[15][3];
    std::int32_t EstMaxSignoSeg[15][3];
    std::int32_t EstMinSignoSeg[15][3];
    std::int32_t EstNumVariant[15];
    std::int32_t EstDibujo[15][15][15];
    std::int32_t EstMaxVariantSeg[15];
    std::int32_t EstMinVariantSeg[15];
    std::int32_t EstInterrup[15];
    std::int32_t EstInterrupSeg[15];
    std::int32_t TotalQuinielas = 0;
    // [0] the window's season, [1..NumTemporadas] the others with a results
    // base in the order of InsertarTemporada.
    std::int8_t Temporadas[100];
    std::uint8_t NumTemporadas = 0;
    std::int8_t NUltimas = -1;
    std::uint8_t TipoTodas = 1, TipoLiga = 0, TipoMixta = 0;
    // [t][code]: t = 0 variants, 1 ones, 2 twos, 3 X.
    std::int32_t EstFigura[4][kNumCodigosFigura];

private:
    void Reiniciar();
};
