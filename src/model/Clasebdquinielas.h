#pragma once
// TBDQuinielas: the official Quiniela results of every matchday of a season,
// from the results base Dat/T<ss>/BDQui<ss>.prq. Per matchday (1 to 99): whether
// the quiniela was made of league matches only, and 16 result characters
// (positions 1-14 'a' = 1, 'b' = X, 'c' = 2; 15 and 16 the Pleno al 15 goals
// '0'..'3', 3 = M; 'n' = not known). For the whole file: 17 flags of results
// shown as virtual.
#include <cstdint>
#include <string>

class TBDQuinielas {
public:
    static constexpr int kMaxJornadas = 99;
    static constexpr int kPosiciones = 17;

    explicit TBDQuinielas(std::uint16_t temporada);
    TBDQuinielas(std::uint16_t temporada, std::uint8_t jornada);

    bool Existe() const;
    // Reads the file. A missing, short or inconsistent file (last matchday
    // above 99, records cut short) leaves the empty base and gives false.
    bool Cargar();
    // The same reading of another file (a downloaded copy, before it replaces
    // the season's own).
    bool CargarDe(const std::string& ruta);
    // Writes the file (the season folder is not created); false when it could
    // not be written, the previous file then being intact.
    bool Guardar();

    void PonerJornada(std::uint8_t jornada) { jornada_ = jornada; }
    int UltimaJornada() const { return ultima_; }
    bool HayResultados() const;
    char Resultado(std::int8_t posicion) const;
    char EsDeLiga() const;
    char ResultadoVirtual(std::int8_t posicion) const;
    // Stores positions 1 to 16 as the current matchday's results and writes the
    // file; a matchday after the last one stored extends the base to it.
    bool PonerResultados(const std::uint8_t* resultados);
    bool PonerResultados(const char* resultados) { return PonerResultados(reinterpret_cast<const std::uint8_t*>(resultados)); }

    std::string Ruta() const;
    const std::string& UltimoError() const { return error_; }

private:
    void Vaciar();
    bool JornadaValida() const { return jornada_ >= 1 && jornada_ <= kMaxJornadas; }

    std::uint16_t temporada_;
    std::uint8_t virtuales_[kPosiciones] = {};
    std::uint8_t jornada_ = 0; // the matchday the per-matchday operations address
    int ultima_ = 0;           // 0 to 99
    std::uint8_t liga_[kMaxJornadas + 1];
    char resultados_[kMaxJornadas + 1][kPosiciones];
    std::string error_;
};
