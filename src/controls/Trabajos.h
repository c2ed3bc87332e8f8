#pragma once
// The job overlay's jobs and the sign-up dialog, for the windows that start
// them from below the program (the bet editors, scrutiny): the overlay and the
// dialog live with the main window, so the program sets these openers at
// start-up and tests set their own. Each opener shows its window modally over
// owner and returns when it has closed; an opener not set opens nothing.
//
// Counts are 32-bit: a Quinigol list of 16^6 bets fills 2,796,203 pages of
// six, and 759,375 of its bets can have 2 hits.
#include <cstdint>
#include <functional>
#include <string>

class QWidget;
class MTApuestas;
class MTApuestasQG;

namespace brovena {

struct AbridoresTrabajo {
    // Print a Quiniela bet of types 1 to 4: the editor's mark table, bet type,
    // Elige 8 flag, editor mode, the editor's Left and Top.
    std::function<void(QWidget* owner, const void* marcas, std::uint8_t tipo, std::uint8_t elige8,
                       std::uint8_t modo, std::int16_t left, std::int16_t top)>
        ImprimirQuiniela;
    // Print the developed bets of a R. Manual bet: the set, the current page,
    // the number of bets, the Pleno al 15 home and away classes, editor mode.
    std::function<void(QWidget* owner, const MTApuestas* apuestas, std::uint32_t pagina, std::uint32_t apuestas_total,
                       std::uint8_t pleno_local, std::uint8_t pleno_foraneo, std::uint8_t modo, std::int16_t left,
                       std::int16_t top)>
        ImprimirDesarrollo;
    // Print a Quinigol simple (clase 1) or multiple (clase 2) bet from the
    // editor's goal-marks table.
    std::function<void(QWidget* owner, const void* marcas, std::uint8_t clase, std::int16_t left, std::int16_t top)>
        ImprimirQuiniGol;
    // Print a generated Quinigol list: pages of six bets, number of bets.
    std::function<void(QWidget* owner, const MTApuestasQG* lista, std::uint32_t paginas, std::uint32_t apuestas,
                       std::int16_t left, std::int16_t top, std::uint8_t marca)>
        ImprimirListaQG;
    // The winnings of a matchday's bets: 36 hit counts, entry 6k = the bets
    // with the hits of category k (copied by the opener).
    std::function<void(QWidget* owner, const std::uint32_t* aciertos, std::uint8_t temporada, std::uint8_t jornada,
                       bool quiniela, std::int16_t left, std::int16_t top)>
        Ganancias;
    // The sign-up of a community user name (empty usuario) or its change; the
    // new name is then in the setting NUsuario.
    std::function<void(QWidget* owner, const std::string& usuario, int left, int top)> AltaUsuario;
};

// The openers of the program (one set for the whole program).
AbridoresTrabajo& Trabajos();

} // namespace brovena
