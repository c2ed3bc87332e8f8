#pragma once
// TQuiniGolR: a Quinigol multiple whose developed bets were thinned by one of
// the reductions AL 5, AL 4, AL 3 or AL 2. Files QuG<ss><jj>R<nn>.prq
// (164 + 12 x bets bytes).
#include "quinigol/Clasequinigolm.h"

#include <cstdint>
#include <functional>

class TQuiniGolR : public TQuiniGolM {
public:
    // The largest R list: every combination of the six matches' goals, 16^6
    // bets (201,326,756 bytes).
    static constexpr std::int32_t kMaximoApuestasR = 16 * 16 * 16 * 16 * 16 * 16;
    static constexpr std::size_t kMaximoArchivoR = 164 + std::size_t(12) * kMaximoApuestasR;

    TQuiniGolR(std::uint16_t temporada, std::uint16_t jornada);
    ~TQuiniGolR() = default;

    void Inicializar();
    void PonerNumReducidas(std::uint16_t n) { guardadasR_ = n; }
    void PonerDobles(std::uint16_t n) { dobles_ = n; }
    void PonerTriples(std::uint16_t n) { triples_ = n; }
    void PonerCuadruples(std::uint16_t n) { cuadruples_ = n; }
    void MarcarAl5() { al5_ = 1; }
    void MarcarAl4() { al4_ = 1; }
    void MarcarAl3() { al3_ = 1; }
    void MarcarAl2() { al2_ = 1; }
    std::uint8_t ReducidaAl5() const { return al5_; }
    std::uint8_t ReducidaAl4() const { return al4_; }
    std::uint8_t ReducidaAl3() const { return al3_; }
    std::uint8_t ReducidaAl2() const { return al2_; }
    bool HayReduccion() const { return al5_ || al4_ || al3_ || al2_; }

    // Saves as the next R file; the number used, 0 when nothing was written
    // (told in UltimoError() with the file and the cause).
    int GuardarQuiniGolR();
    // Loads file nn into a list of the bet's own (a list loaded before is
    // freed; SoltarApuestasQG hands it over, otherwise the bet frees it);
    // false, and the empty bet without a list, when the file is missing,
    // larger than an R file can be, short (its four levels included), every
    // byte 0, or holds a mark, exact result or level that is no flag, two
    // levels, a goal sign that is none, a bet with a goal its side has not
    // marked, two bets alike, or, in a list without a level (the direct list of the chosen
    // results), a bet whose result in a match is not one chosen there or a
    // number of bets other than they combine into. The counters are those of
    // its marks. progreso, when given, is told the bets read of the bets the
    // file holds after every piece of the list (millions of bets take
    // seconds); its false stops the read, which then gives false as well.
    bool CargarQuiniGolR(const std::function<bool(std::int64_t leidas, std::int64_t total)>& progreso = {});
    // Deletes file nn and renumbers the following ones; false, with
    // UltimoError(), when it could not (no bet is lost).
    bool BorrarQuiniGolR();

private:
    std::uint8_t al5_ = 0, al4_ = 0, al3_ = 0, al2_ = 0;
};
