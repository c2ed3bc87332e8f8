#pragma once
// TQuiniGol: one Quinigol matchday of a season (the six matches of the coupon,
// the price of a bet, the jackpot, the other-competition flags and the counts
// of saved bets), kept in Dat/T<ss>/QuG<ss><jj>.prq. It is also the base of the
// three Quinigol bet classes (simple, multiple, reduced).
#include "platform/Archivos.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace brovena {
class ArchivoEnCurso;
}

#pragma pack(push, 1)
// The match record, 112 bytes, handed out by value.
struct PartidoQuiniGol {
    std::uint8_t Liga = 0;            // league 1-5 of the two teams, 0 = none
    char Local[16] = {};
    char Visitante[16] = {};
    char Arbitro[20] = {};
    std::uint8_t Division = 4;        // 1 first, 2 second, anything else none
    std::uint8_t Desplazamiento = 0;  // read as signed: above 100 = the next season
    std::uint8_t Reservado = 0;       // carried as read
    // Goal marks: row c = bet column c (1-6); bytes 0-3 the local goals 0,1,2,M,
    // bytes 4-7 the visitor's. Also addressed as one run: position 8 * row + byte.
    std::uint8_t Marcas[7][8] = {};

    std::uint8_t* Recorrido() { return &Marcas[0][0]; }
    const std::uint8_t* Recorrido() const { return &Marcas[0][0]; }
};
#pragma pack(pop)
static_assert(sizeof(PartidoQuiniGol) == 112, "the match record is 112 bytes");

class TQuiniGol {
public:
    TQuiniGol(std::uint16_t temporada, std::uint16_t jornada);
    // From the names of the season folder's files (at least those beginning
    // with "QuG"), listed by the caller for several objects of the season.
    TQuiniGol(std::uint16_t temporada, std::uint16_t jornada, const std::vector<std::string>& archivos);
    ~TQuiniGol() = default;

    void LeerCoste();
    bool BuscarArchivos();
    bool BuscarArchivos(const std::vector<std::string>& archivos);
    void CargarJornada();
    // Writes the matchday file (making the season folder); false when it could not.
    bool GuardarJornada();

    PartidoQuiniGol GetEncuentro(short n) const;
    std::uint16_t GetTemporada() const { return temporada_; }
    std::uint16_t GetJornada() const { return jornada_; }
    float GetCoste() const { return coste_; }
    std::int32_t GetBote() const { return bote_; }
    std::uint8_t GetOtraCompeticion(short slot) const;
    void SetOtraCompeticion(short slot, std::uint8_t valor);
    short GetNumGuardadas() const { return short(guardadas_); }
    short GetNumSencillas() const { return short(guardadasS_); }
    short GetNumMultiples() const { return short(guardadasM_); }
    short GetNumReducidas() const { return short(guardadasR_); }
    // The saved bets of the letter in the season folder now, as the views walk
    // them: the numbers of the bet files that can be read, and the names of
    // those that stand there but cannot be (a folder, a link, a FIFO ...).
    brovena::Numerados ApuestasGuardadas(char letra) const;
    std::int32_t GetApuestas() const { return apuestas_; }
    void SetApuestas(std::int32_t n) { apuestas_ = n; }
    void AnularApuestas() { apuestas_ = 0; }
    std::uint8_t TipoQuiniGol() const { return tipo_; }
    // What the last save or delete could not do, as the user is told it ("" after success).
    const std::string& UltimoError() const { return error_; }
    // The identity of the bet file this object last read (invalid when none
    // opened). A delete removes the file only while it is still that one.
    const brovena::HuellaArchivo& Huella() const { return huella_; }
    void PonerHuella(const brovena::HuellaArchivo& h) { huella_ = h; }

    void MarcarLocal(short partido, short columna, short gol) { Marca(partido, columna, gol) = 1; }
    void MarcarVisitante(short partido, short columna, short gol) { Marca(partido, columna, gol + 4) = 1; }
    void DesmarcarLocal(short partido, short columna, short gol) { Marca(partido, columna, gol) = 0; }
    void DesmarcarVisitante(short partido, short columna, short gol) { Marca(partido, columna, gol + 4) = 0; }
    std::uint8_t MarcaLocal(short partido, short columna, short gol) const { return Marca(partido, columna, gol); }
    std::uint8_t MarcaVisitante(short partido, short columna, short gol) const { return Marca(partido, columna, gol + 4); }
    void LimpiarMarcas();

    // Dat/T<ss>/ and the file names of this matchday (for callers and tests).
    std::string CarpetaTemporada() const;
    std::string NombreJornada() const;                          // QuG<ss><jj>.prq
    std::string NombreApuesta(char letra, int numero) const;    // QuG<ss><jj><L><nn>.prq

protected:
    // The saved-bet scheme shared by the bet classes.
    // Picks the number for a new file of the letter: one more than the highest
    // number found in the folder (so no saved bet is ever replaced).
    int SiguienteNumero(char letra) const;
    // Writes the bytes as the new file of that letter; raises the letter's count
    // only when the file was written. Returns the number used, 0 on failure
    // (UltimoError() then names the file and the cause).
    int GuardarNueva(char letra, const std::vector<std::uint8_t>& datos);
    // The same, the file's bytes handed to it by escribir (false: not saved).
    int GuardarNueva(char letra, const std::function<bool(brovena::ArchivoEnCurso&)>& escribir);
    // Deletes file nn of the letter and renames the following ones down,
    // checked: a failure half way puts every file back and is reported in
    // UltimoError(), and a file under that number that is not the one this
    // object read (Huella) is left alone. The counts stay the caller's to adjust.
    bool BorrarYRenumerar(char letra, int numero);
    std::uint16_t& Cuenta(char letra);

    std::uint8_t& Marca(short partido, short columna, short byte)
    {
        return partidos_[partido].Marcas[columna][byte];
    }
    std::uint8_t Marca(short partido, short columna, short byte) const
    {
        return partidos_[partido].Marcas[columna][byte];
    }

    float coste_ = 0.0f;
    std::uint8_t otraCompeticion_[13] = {};
    std::int32_t bote_ = 0;
    std::uint8_t tipo_ = 0;
    std::uint16_t temporada_ = 0;
    std::uint16_t jornada_ = 0;
    std::uint16_t numFichero_ = 0;
    std::uint16_t guardadas_ = 0;
    std::uint16_t guardadasS_ = 0;
    std::uint16_t guardadasM_ = 0;
    std::uint16_t guardadasD_ = 0;
    std::uint16_t guardadasR_ = 0;
    PartidoQuiniGol partidos_[7];
    std::int32_t apuestas_ = 0;
    std::string error_;
    brovena::HuellaArchivo huella_;
};
