#pragma once
// TBDQuiniGol: the official Quinigol results of one season, matchday by
// matchday, as goal signs ('0'-'3', 'n' unknown) per match and side, kept in
// Dat/T<ss>/BDQuiG<ss>.prq (a count byte, then 14 bytes per matchday).
#include <cstdint>
#include <string>

class TBDQuiniGol {
public:
    static constexpr int kMaxJornadas = 99;

    TBDQuiniGol(std::uint16_t temporada, std::uint8_t jornada);

    bool ExisteBD() const;
    void CargarBD();
    // Writes the file (creating the season folder when it is missing).
    bool GuardarBD() const;
    bool HayResultados() const;
    char GetResultado(short partido, char lado) const;
    // Stores the seven pairs (matches 0 to 6) of the current matchday and
    // writes the base; a matchday beyond the stored ones makes the base grow.
    bool SetResultados(const char* pares);

    std::uint8_t NumJornadas() const { return cuenta_; }
    std::int8_t JornadaActual() const { return jornada_; }
    // The matchday the per-matchday operations address.
    void PonerJornada(std::uint8_t jornada) { jornada_ = std::int8_t(jornada); }
    std::string Ruta() const;

private:
    std::uint16_t temporada_;
    std::int8_t jornada_;
    std::uint8_t cuenta_ = 0;
    char resultados_[100][7][2];
};
