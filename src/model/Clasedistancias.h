#pragma once
// TDistancias: the counts from which the bet editor estimates the size of a
// covering-errors system, from Dat/DiSigNulos.prq. Entry [a][f][k] is the
// number of columns at exactly k failures (1 to 14) from a base column when a
// matches have one alternative sign annulled and f matches are fixed; the
// expected size with up to N failures is 1 + the entries [a][f][1..N].
#include <cstddef>
#include <cstdint>

class TDistancias {
public:
    static constexpr std::size_t kTamanoFichero = 15 * 15 * 14 * 4;

    // Reads the table; a missing or short file leaves every entry 0.
    TDistancias();

    // The table, read as Tabla()[a][f][k].
    const std::int32_t (*Tabla() const)[15][15] { return tabla_; }
    // Whether the file was there and complete (the editor may report it otherwise).
    bool Cargada() const { return cargada_; }

private:
    std::int32_t tabla_[15][15][15] = {};
    bool cargada_ = false;
};
