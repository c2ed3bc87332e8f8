#pragma once
// The state of the match comparison: the mode and what the caller handed in,
// the two clubs and the referee, the records and series the statistics run
// gathers, the counts the panels show, the factor weights and the forecast.
// The comparison window owns one engine (TComparativa, which is this state
// with its operations) and shows these fields; what the window would keep in
// a caption or a hint is a field here too.
#include "controls/DatosEncuentro.h"
#include "model/Clasequiniela.h"
#include "model/Clasequipo.h"
#include "model/TablasPronostico.h"
#include "quinigol/Clasequinigol.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace brovena {

// One meeting of the two clubs, as the head-to-head table shows it.
struct Enfrentamiento {
    std::int16_t Temporada = 0;
    std::string Local, Visitante;
    std::string GolesLocal, GolesVisitante; // decimal text
};

// A series of 100 chart elements, used from index 1.
using SerieEncuentros = std::array<DatosEncuentro, 100>;
using Bytes100 = std::array<std::uint8_t, 100>;
// [won, drawn, lost][total, home, away]
using Recuento3x3 = std::array<std::array<std::uint16_t, 3>, 3>;
using Rejilla4x4 = std::array<std::array<std::uint16_t, 4>, 4>;

struct EstadoComparativa {
    // --- Mode and caller -------------------------------------------------
    std::uint8_t ModoLibre = 0;
    std::uint8_t SoloLectura = 0; // Pleno al 15 row, or the Quinigol
    std::int8_t Fila = 0;         // the caller's match row; 0 in free mode
    std::int16_t Temporada = 0;   // the newest season the comparison reads
    PartidoQuiniela Partido{};    // the Quiniela editor's row
    PartidoQuiniGol PartidoQG{};  // the Quinigol editor's match
    // The caller's sign flags 1, X, 2 as handed in; the window writes the
    // cell's signs back to the caller on closing (rows 1-14).
    std::array<std::uint8_t, 3> Signos{};
    std::uint8_t SoloUnSigno = 0;
    // The final-score row of this match, the engine's own: a copy of the
    // caller's row in the editor modes, zeroes in free mode. Counting never
    // touches the caller's table.
    FilaResultados Resultados{};
    // The exact-score matrix: the caller's as handed in; the window's score
    // grid rewrites it and the window hands it back.
    MarcadorPleno Marcador{};
    std::array<std::uint8_t, 2> GolesQG{}; // Quinigol: local, foraneo goal class
    std::uint8_t HayPorcentajes = 0;
    float P1 = 0, PX = 0, P2 = 0;
    std::array<std::array<std::string, 3>, 4> Cuotas; // bookmaker 0-3 x sign 1, X, 2
    std::uint8_t HayCuotas = 0;
    std::int16_t PosLeft = 0, PosTop = 0;

    // --- Resources ----------------------------------------------------------
    std::string UrlNoticias;
    std::array<std::uint8_t, 6> ClasificacionAbierta{}; // by league code 1-5
    std::string CarpetaPais;                            // "Sp\", "In\", ...
    std::uint32_t InicioEspera = 0;
    std::uint8_t Libre = 1; // 0 while a statistics run is in progress

    // --- The two sides and the referee ------------------------------------
    std::string NombreLocal, NombreForaneo, NombreArbitro;
    std::string EntradaLocal, EntradaForaneo, EntradaArbitro;
    std::int32_t IndiceLocal = 0, IndiceForaneo = 0, IndiceArbitro = 0;
    std::string NombreSimilar;
    std::int16_t DistanciaSimilar = 0;
    std::uint8_t LocalEnBD = 0, ForaneoEnBD = 0;
    std::int16_t CodigoLigaL = 0, CodigoLigaF = 0; // 1-5, 0 no league, -1 no team
    std::int8_t DivisionL = 0, DivisionF = 0;
    std::uint8_t CalculadoL = 0, CalculadoF = 0;
    std::array<std::uint16_t, 100> Temporadas{};
    // The view of a side's league image: 1 when it shows the other
    // competitions (its hint reads "Torneos"), 0 the league.
    std::uint8_t LigTorneosL = 0, LigTorneosF = 0;

    // --- Records and graph series -----------------------------------------
    TEquipo EquipoL, EquipoF;
    SerieEncuentros SerieL, SerieF;
    SerieEncuentros PartidosLigaL, PartidosLigaF;       // by matchday
    SerieEncuentros PartidosTorneosL, PartidosTorneosF; // newest first
    Bytes100 PosicionesL{}, PosicionesF{};
    Bytes100 PosicionJornadaL{}, PosicionJornadaF{};
    Bytes100 TemporadaTorneoL{}, TemporadaTorneoF{};
    std::uint8_t VistaTorneosL = 0, VistaTorneosF = 0;
    std::int8_t EscalaGraficaL = 0, EscalaGraficaF = 0;
    std::uint8_t EquiposDivisionL = 0, EquiposDivisionF = 0;
    std::int8_t NumSerieL = 0, NumSerieF = 0;
    std::uint8_t UltimaJornadaL = 0, UltimaJornadaF = 0;
    std::int8_t PrimeraJornadaL = 0, PrimeraJornadaF = 0;
    std::int8_t NumTorneosL = 0, NumTorneosF = 0;
    std::array<std::uint8_t, 5> FiltrosL{}, FiltrosF{}; // home, away, won, drawn, lost
    Recuento3x3 RecuentoL{}, RecuentoF{};

    // --- Counts as the panels show them --------------------------------------
    std::array<std::uint16_t, 10> RecuentoMostradoL{}, RecuentoMostradoF{};
    std::array<std::uint16_t, 7> RecuentoArbitro{};
    std::array<std::uint16_t, 4> RecuentoArbitroL{}, RecuentoArbitroF{};
    // [won, drawn, lost][total, home, away][local, foraneo]
    std::array<std::array<std::array<std::uint16_t, 2>, 3>, 3> RecuentoEnfrent{};
    Rejilla4x4 RecuentoResultL{}, RecuentoResultF{}, RecuentoMarcador{};
    std::uint8_t PorcentajeMostrado = 0;
    // The view letters of the final-score grids ("L", "F" or "T") and of the
    // two ends of the exact-score grid ("L"/"F" or "T"/"T").
    char LetraResultadosL = 'L', LetraResultadosF = 'F';
    char LetraSelResultadoL = 'L', LetraSelResultadoF = 'F';

    // --- Head-to-head and final scores --------------------------------------
    std::int32_t NumEnfrentamientos = 0;
    // The meetings found by the last run, from index 1 (slot 0 empty); one
    // row per meeting, however many the seasons hold.
    std::vector<Enfrentamiento> Enfrentamientos;
    // One flag per row, from index 1: the meeting was played at the local
    // club's ground.
    std::vector<std::uint8_t> MarcaEnfrent;
    // Blocks 0-3, 4-7, 8-11, local away, 12-15, 16-19, foraneo at home, 20-23.
    std::array<std::uint16_t, 8> TotalesResultados{};
    std::array<std::uint8_t, 4> MarcadorElegido{4, 4, 4, 4};

    // --- Forecast --------------------------------------------------------------
    std::uint8_t HayPesos = 0;
    std::array<std::int8_t, 12> Pesos{};
    std::array<std::array<float, 2>, 6> ValorFactor{}; // factor x [local, foraneo]
    // The Historial values of the last forecast; they take part in the mixing
    // but are not kept in ValorFactor.
    std::array<float, 2> ValorHistorial{};
    std::array<std::int8_t, 11> DatosObjetivos{};
    float PuntuacionL = 0, PuntuacionF = 0;
    float Diferencia = 0;
    float Confianza = 0;
};

} // namespace brovena
