#pragma once
// TTemporada: one league's season (first and second division) read from the
// season file Dat/T<ss>/Temp<league><ss>.prq.
#include "model/Clasedivision.h"

#include <cstdint>
#include <string>
#include <vector>

class TTemporada {
public:
    // Finds and reads the season file. A missing file, or one that is short or
    // states counts beyond the limits (more than 24 teams, more than 12
    // matches in a jornada), leaves the season unloaded with empty divisions.
    TTemporada(std::uint16_t liga, std::uint16_t temporada);
    // The same from the season folder given ("<folder>/T<ss>/"), not the
    // program's.
    TTemporada(std::uint16_t liga, std::uint16_t temporada, const std::string& carpeta_temporada);

    // "Temp" + league + two-digit season + ".prq", and its folder "Dat\T<ss>\".
    static std::string NombreArchivo(std::uint16_t liga, std::uint16_t temporada);
    static std::string Carpeta(std::uint16_t temporada);

    bool Cargada() const { return cargada_; }
    std::uint16_t Liga() const { return liga_; }
    std::uint16_t Temporada() const { return temporada_; }
    std::uint16_t Zona1Div1() const { return zonas_[0]; }
    std::uint16_t Zona2Div1() const { return zonas_[1]; }
    std::uint16_t Zona3Div1() const { return zonas_[2]; }
    std::uint16_t Zona4Div1() const { return zonas_[3]; }
    std::uint16_t Zona1Div2() const { return zonas_[4]; }
    std::uint16_t Zona2Div2() const { return zonas_[5]; }
    std::uint16_t Zona3Div2() const { return zonas_[6]; }
    std::uint16_t Zona4Div2() const { return zonas_[7]; }
    std::uint16_t PuntosVictoria() const { return puntosVictoria_; }
    std::uint16_t PuntosEmpate() const { return puntosEmpate_; }
    std::uint16_t PuntosDerrota() const { return puntosDerrota_; }

    void CalcularClasificacionDiv1(bool porJornada) { div1_.CalcularClasificacion(porJornada); }
    void CalcularClasificacionDiv2(bool porJornada) { div2_.CalcularClasificacion(porJornada); }
    void PonerUltimaJornadaDiv1(std::uint16_t n) { div1_.PonerUltimaJornada(n); }
    void PonerUltimaJornadaDiv2(std::uint16_t n) { div2_.PonerUltimaJornada(n); }
    void PonerJornadaDiv1(std::uint16_t j, const TJornada& jornada) { div1_.PonerJornada(j, jornada); }
    void PonerJornadaDiv2(std::uint16_t j, const TJornada& jornada) { div2_.PonerJornada(j, jornada); }
    bool ExisteEquipoDiv1(const std::string& n) const { return div1_.ExisteEquipo(n); }
    bool ExisteEquipoDiv2(const std::string& n) const { return div2_.ExisteEquipo(n); }
    std::uint16_t NumJornadasDiv1() const { return div1_.NumJornadas(); }
    std::uint16_t NumJornadasDiv2() const { return div2_.NumJornadas(); }
    std::uint16_t NumEquiposDiv1() const { return div1_.NumEquipos(); }
    std::uint16_t NumEquiposDiv2() const { return div2_.NumEquipos(); }
    bool DefinidaDiv1() const { return div1_.Definida(); }
    bool DefinidaDiv2() const { return div2_.Definida(); }
    std::vector<std::string> ListaEquiposDiv1() const { return div1_.ListaEquipos(); }
    std::vector<std::string> ListaEquiposDiv2() const { return div2_.ListaEquipos(); }
    TEquipo EquipoDiv1(std::uint16_t i) const { return div1_.Equipo(i); }
    TEquipo EquipoDiv2(std::uint16_t i) const { return div2_.Equipo(i); }
    TEquipo EquipoPorNombreDiv1(const std::string& n) const { return div1_.EquipoPorNombre(n); }
    TEquipo EquipoPorNombreDiv2(const std::string& n) const { return div2_.EquipoPorNombre(n); }
    const std::vector<std::string>& ArbitrosDiv1() const { return div1_.Arbitros(); }
    const std::vector<std::string>& ArbitrosDiv2() const { return div2_.Arbitros(); }
    TJornada JornadaDiv1(std::uint16_t j) const { return div1_.Jornada(j); }
    TJornada JornadaDiv2(std::uint16_t j) const { return div2_.Jornada(j); }
    bool HayPartidosDiv1() const { return div1_.HayPartidos(); }
    bool HayPartidosDiv2() const { return div2_.HayPartidos(); }
    std::uint16_t UltimaJornadaJugadaDiv1() const { return div1_.UltimaJornadaJugada(); }
    std::uint16_t UltimaJornadaJugadaDiv2() const { return div2_.UltimaJornadaJugada(); }
    // Whether division 1 or 2 is defined and has a played matchday; false for
    // any other division.
    bool HayJornadaJugada(int division) const
    {
        const TDivision* d = division == 1 ? &div1_ : division == 2 ? &div2_ : nullptr;
        return d && d->Definida() && d->UltimaJornadaJugada() != 0;
    }

    // Read access to the divisions (their points, a team's points).
    const TDivision& Division1() const { return div1_; }
    const TDivision& Division2() const { return div2_; }

private:
    bool Cargar(const std::vector<std::uint8_t>& datos);

    bool cargada_ = false;
    std::uint16_t liga_;
    std::uint16_t temporada_;
    std::uint16_t zonas_[8] = {};
    std::uint16_t puntosVictoria_ = 0;
    std::uint16_t puntosEmpate_ = 0;
    std::uint16_t puntosDerrota_ = 0;
    std::uint8_t indicador_ = 0;
    TDivision div1_;
    TDivision div2_;
};
