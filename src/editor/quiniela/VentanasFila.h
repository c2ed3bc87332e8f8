#pragma once
// The windows the match rows of the Quiniela editor open: the standings of a
// league (from the league images L1-L5), the viewers of the odds and of the
// operator's percentages (ImgCt, ImgLae), and the match comparison of a row
// (the labels Encuentro1-15). The editor's logic asks for them here; its
// window fills them in (the plain opener opens nothing and the comparison
// answers 2, so nothing is taken back).
#include "editor/common/FuentesPorcentajes.h"
#include "model/Clasequiniela.h"
#include "quinigol/Clasequinigol.h"
#include "model/TablasPronostico.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace brovena {

// What the comparison window of a row receives.
struct PeticionComparativa {
    std::int16_t temporada = 0; // the season whose statistics are shown
    std::uint8_t fila = 0;      // 1 to 15
    PartidoQuiniela partido{};  // the row as the matchday file holds it
    bool soloUnSigno = false;   // Sencilla: one sign at a time
    std::array<float, 3> porcentajes{-1.0f, -1.0f, -1.0f}; // p1, pX, p2 (row 15: classes 0, 1, 2); -1 none
    const TablaResultadosPartidos* resultados = nullptr;   // the main window's table, handed on
    // Bookmaker 1-4 x sign 1, X, 2; the strings start empty. Left without a
    // braced initializer: clang 14 crashes evaluating that form here.
    std::array<std::array<std::string, 3>, 4> cuotas;
    std::int16_t left = 0, top = 0;                        // the editor's place
};

// What the comparison window of a Quinigol match receives.
struct PeticionComparativaQG {
    std::int16_t temporada = 0;                           // the season whose statistics are shown
    std::uint8_t fila = 0;                                // the match, 1 to 6
    PartidoQuiniGol partido{};                            // the record as the matchday file holds it
    const TablaResultadosPartidos* resultados = nullptr;  // the main window's table, handed on
    std::array<std::uint8_t, 2> goles{4, 4};              // the program's own goal forecast (4 none)
    std::int16_t left = 0, top = 0;                       // the editor's place
};

class VentanasFilaQuin {
public:
    virtual ~VentanasFilaQuin() = default;

    // The standings window of a league's division for a season, placed from
    // top; true when it opened. The window tells its closing through
    // NucleoCubrirQuin::ClasificacionCerrada(liga).
    virtual bool AbrirClasificacion(std::int16_t temporada, std::int16_t liga, int division, std::int16_t top)
    {
        return false;
    }
    // Closes and destroys the standings window opened last (nothing when it is
    // gone already).
    virtual void CerrarClasificacion() {}
    // The odds viewer (modeless, a new one each time); the copies are its own.
    virtual void AbrirCuotas(std::int16_t temporada, std::int16_t jornada, std::unique_ptr<TextosCuotas> textos,
                             std::unique_ptr<PorcentajesSignos> porcentajes, std::int16_t left, std::int16_t top)
    {
    }
    // The operator's percentages viewer (modeless, a new one each time).
    virtual void AbrirLae(std::int16_t temporada, std::int16_t jornada, std::unique_ptr<PorcentajesSignos> porcentajes,
                          std::int16_t left, std::int16_t top)
    {
    }
    // The comparison window of a row, modal. On an ordinary close it writes
    // the signs then chosen (rows 1 to 14: 1 chosen, 0 not) and the exact
    // score picked (MarcadorPleno: 1 in the chosen cell; cells the caller
    // marked stay marked when none is picked) and answers 1; another answer
    // takes nothing back.
    virtual int Comparar(const PeticionComparativa& peticion, std::array<std::uint8_t, 3>& signos,
                         MarcadorPleno& marcador)
    {
        return 2;
    }
    // The comparison window of a Quinigol match, modal: the marcador holds
    // the scores the editor's column 1 gives (at most one per local goal) and
    // comes back with the score picked (exactly one cell at 1 when the user
    // picked one); the answer is the modal result.
    virtual int CompararQG(const PeticionComparativaQG& peticion, MarcadorPleno& marcador) { return 2; }
};

// The plain opener: nothing opens.
VentanasFilaQuin& VentanasFilaNulas();

} // namespace brovena
