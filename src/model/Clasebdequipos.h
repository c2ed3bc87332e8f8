#pragma once
// TBDEquipos: the database of all teams, every Dat/BDEquipos* file of the
// program folder, with each team's league code and its divisions per season.
#include <cstdint>
#include <string>
#include <vector>

struct TemporadaEquipo {
    std::uint8_t primera = 0; // non-zero: played in the first division
    std::uint8_t segunda = 0; // non-zero: played in the second division
    std::uint16_t cuenta = 0; // per-season count, read by the comparison only
};
static_assert(sizeof(TemporadaEquipo) == 4);

// One team record, byte for byte the 418-byte record of the team files.
struct RegistroEquipo {
    static constexpr std::size_t kTamano = 418;
    static constexpr std::size_t kAnchoNombre = 17;
    static constexpr int kTemporadas = 100;

    std::uint8_t codigo = 0; // league number 1..5; 0 = none
    char nombre[kAnchoNombre] = {};
    TemporadaEquipo temporadas[kTemporadas] = {};

    std::string Nombre() const;
    // At most 16 characters are kept.
    void PonerNombre(const std::string& n);
};
static_assert(sizeof(RegistroEquipo) == RegistroEquipo::kTamano, "team record");

class TBDEquipos {
public:
    static constexpr std::size_t kMaxRegistros = 32767;

    TBDEquipos() { Cargar(); }

    void Cargar();
    const std::vector<std::string>& ListaNombres() const { return nombres_; }
    std::uint8_t CodigoEquipo(const std::string& nombre) const;
    // The first record with that name; a blank record carrying the name when
    // none. The reference stays valid until the next call.
    const RegistroEquipo& DatosEquipo(const std::string& nombre);
    // Season entry s of the first record with that name; a blank entry when
    // none, or for a season outside 0..99.
    const TemporadaEquipo& DatosTemporada(const std::string& nombre, std::int16_t temporada) const;
    // The seasons and divisions two teams shared; the total of head-to-head
    // places is written in decimal into the result's name field.
    const RegistroEquipo& CompararEquipos(const std::string& a, const std::string& b);
    std::int16_t NumRegistros() const { return std::int16_t(registros_.size()); }

private:
    const RegistroEquipo* Buscar(const std::string& nombre) const;

    RegistroEquipo comparacion_;
    RegistroEquipo blanco_;
    std::vector<RegistroEquipo> registros_;
    std::vector<std::string> nombres_;
};
