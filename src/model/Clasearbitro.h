#pragma once
// TArbitro: one referee's record, byte for byte the 2532-byte record of the
// referee files: name, six header words and up to 99 team entries.
#include <cstdint>
#include <string>

struct EquipoArbitro {
    char equipo[16];
    std::int8_t victorias;
    std::int8_t empates;
    std::int8_t derrotas;
    std::uint8_t reservado[6];

    std::string Equipo() const;
};
static_assert(sizeof(EquipoArbitro) == 25);

class TArbitro {
public:
    static constexpr std::size_t kTamanoRegistro = 2532;
    static constexpr std::uint16_t kMaxEquipos = 99;

    TArbitro() { Limpiar(); }
    TArbitro(const TArbitro&) = default;
    TArbitro& operator=(const TArbitro&) = default;

    void Limpiar();
    std::string Nombre() const;
    std::uint16_t Partidos() const { return cabecera_[1]; }
    std::uint16_t VictoriasLocales() const { return cabecera_[2]; }
    std::uint16_t Empates() const { return cabecera_[3]; }
    std::uint16_t VictoriasVisitantes() const { return cabecera_[4]; }
    std::uint16_t NumEquipos() const { return cabecera_[5]; }
    // Copy of the entry of the team among entries 1..count; an empty entry
    // when the count is 0 or above 99, or no entry carries the name.
    EquipoArbitro BuscarEquipo(const std::string& equipo) const;

    // Reads a record from 2532 bytes; false (record untouched) when it states
    // more than 99 team entries. Text fields without a NUL are cut.
    bool LeerRegistro(const std::uint8_t* registro);

private:
    char nombre_[20];
    std::uint16_t cabecera_[6]; // not used, matches, home wins, draws, away wins, entries
    EquipoArbitro equipos_[100];
};
static_assert(sizeof(TArbitro) == TArbitro::kTamanoRegistro, "referee record");
