#pragma once
// TQuiniela: one matchday of one season of the Quiniela, as published in the
// matchday file Dat/T<ss>/Qu<ss><jj>.prq, with the prices of a column and of an
// Elige8 bet, and the counts of the bets already saved for the matchday.
//
// It is also the base of the bet types (Sencilla, Multiple Directa, Reducida,
// Condicionada, Reduccion manual). They keep their signs in the match rows and
// store their bets as Dat/T<ss>/Qu<ss><jj><L><nn>.prq through the bet-file
// helpers below (save as new, load, delete and renumber), each with its own
// letter L and layout.
//
// No operation shows a message: those that can fail return false and leave a
// text for the caller to show in UltimoError().
#include "platform/Archivos.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace brovena {
class ArchivoEnCurso;
class EscritorBinario;
class LectorBinario;
} // namespace brovena

// Bet types; the code is stored with the season report and the ticket printer.
enum class TipoQuiniela : std::uint8_t {
    Jornada = 0,              // the matchday itself (matchday file)
    Sencilla = 1,             // S
    MultipleDirecta = 2,      // D
    MultipleReducida = 3,     // R
    MultipleCondicionada = 4, // C
    ReduccionManual = 5,      // M
};

// The bet-file letter of a type ('\0' for the matchday itself).
char LetraFichero(TipoQuiniela tipo);

// One match row of the ticket; the same 83 bytes in memory and in the matchday file.
struct PartidoQuiniela {
    std::uint8_t Numero;     // 1 to 15 in a loaded row
    char Local[16];          // CP1252, NUL-padded
    char Visitante[16];
    char Arbitro[20];        // empty when no referee is assigned yet
    std::int8_t Division;    // 1, 2; 0 = no league data; 4 = never loaded
    std::int8_t Ronda;       // 0 none; 1..100 this season; 101..127 next season, round - 100
    std::uint8_t Tercero;    // carried unchanged
    std::uint8_t Marcas[27]; // column-major: Marcas[3 * column + sign], column 0..8, sign 0 = 1, 1 = X, 2 = 2

    std::uint8_t Marca(int columna, int signo) const { return Marcas[3 * columna + signo]; }
    void PonerMarca(int columna, int signo, std::uint8_t v) { Marcas[3 * columna + signo] = v; }
    // The names decoded to UTF-8.
    std::string NombreLocal() const;
    std::string NombreVisitante() const;
    std::string NombreArbitro() const;
};
static_assert(sizeof(PartidoQuiniela) == 83, "a match row is 83 packed bytes");

// What a bet object reads of its season when it is made, besides its matchday
// file: the prices of the settings and the names of the season folder's files
// ("Qu..."), sorted. A caller that makes many bet objects of one season (the
// season report) reads it once and gives it to each.
struct LecturaTemporada {
    float costeQ = 0;
    float costeE8 = 0;
    std::vector<std::string> archivos;
};

class TQuiniela {
public:
    static constexpr int kPartidos = 15;              // 14 matches + the Pleno al 15
    static constexpr std::size_t kTamanoFichero = 1279; // bytes of the matchday file
    // Row 15 (the Pleno al 15) keeps the home side's goal classes in the marks
    // of column 1 and the away side's in those of column 5.
    static constexpr int kColumnaPlenoLocal = 1;
    static constexpr int kColumnaPlenoVisitante = 5;

    // The prices and the counts of the saved bets from the season as it
    // stands (read now), or from what the caller read of it.
    TQuiniela(std::uint16_t temporada, std::uint16_t jornada, const LecturaTemporada* lectura = nullptr);
    ~TQuiniela() = default;
    TQuiniela(const TQuiniela&) = default;
    TQuiniela& operator=(const TQuiniela&) = default;

    // The prices and the listing of the season folder now.
    static LecturaTemporada LeerTemporada(std::uint16_t temporada);
    // Steps of construction, also callable again.
    void LeerCostes();
    // Counts the saved bets per letter; true when the matchday file exists.
    bool BuscarFicheros();
    // Reads the matchday file. A missing, short or unreadable file leaves the
    // empty matchday and gives false.
    bool Cargar();
    // Writes the matchday file (creating the season folder); false when it
    // could not be written, the previous file then being intact.
    bool Guardar();

    void BorrarMarcas();
    PartidoQuiniela LeerPartido(std::int16_t partido) const { return partidos_[partido]; }
    void PonerMarcas(std::int16_t partido, std::int16_t columna, const std::uint8_t* signos);
    void PonerOtraCompeticion(std::int16_t indice, std::uint8_t valor) { otraCompeticion_[indice] = valor; }
    char OtraCompeticion(std::int16_t indice) const { return char(otraCompeticion_[indice]); }

    float CosteApuesta() const { return costeQ_; }
    float CosteElige8() const { return costeE8_; }
    std::int16_t Temporada() const { return std::int16_t(temporada_); }
    std::int16_t Jornada() const { return std::int16_t(jornada_); }
    char DatosCompletos() const { return char(datosCompletos_); }
    TipoQuiniela Tipo() const { return tipo_; }
    // Whether the matchday file was found and read.
    bool Cargada() const { return cargada_; }

    std::int16_t NumFicheros() const { return std::int16_t(numFicheros_); }
    std::int16_t NumFicherosS() const { return std::int16_t(numFicherosLetra_[0]); }
    std::int16_t NumFicherosD() const { return std::int16_t(numFicherosLetra_[1]); }
    std::int16_t NumFicherosR() const { return std::int16_t(numFicherosLetra_[2]); }
    std::int16_t NumFicherosC() const { return std::int16_t(numFicherosLetra_[3]); }
    std::int16_t NumFicherosM() const { return std::int16_t(numFicherosLetra_[4]); }
    // The count of any of the letters S, D, R, C, M, E (0 for another letter).
    std::int16_t NumFicherosLetra(char letra) const;
    // The saved bets of the letter in the season folder now, as the views walk
    // them: the numbers of the bet files that can be read, and the names of
    // those that stand there but cannot be (a folder, a link, a FIFO ...).
    brovena::Numerados ApuestasGuardadas(char letra) const;

    void ReiniciarApuestas() { numApuestas_ = 0; }
    std::int32_t NumApuestas() const { return numApuestas_; }
    std::int32_t Bote() const { return bote_; }

    void MarcarElige8(std::int16_t partido) { elige8_[partido] = 1; }
    void DesmarcarElige8(std::int16_t partido) { elige8_[partido] = 0; }
    char PartidoElige8(std::int16_t partido) const { return char(elige8_[partido]); }
    void PonerNumElige8(std::int32_t n) { numElige8_ = n; }
    std::int32_t NumElige8() const { return numElige8_; }

    // Bets x price + Elige8 bets x Elige8 price, summed in extended precision
    // and rounded once to float; stored and returned.
    float CosteTotal();
    // The last total cost as stored (no recomputation).
    float UltimoCosteTotal() const { return costeTotal_; }
    // A cost as it is shown: euros rounded to cents, "1.234,50".
    static std::string TextoCoste(float coste);

    // The file number of the saved bet this object stands for.
    std::uint16_t NumFichero() const { return numFichero_; }
    // The number given to the last bet file this object saved (0 if none).
    std::uint16_t NumFicheroGuardado() const { return numFicheroGuardado_; }
    // The text of the last failure, for the caller to show; empty after success.
    const std::string& UltimoError() const { return error_; }
    // The identity of the bet file this object last read (invalid when none
    // opened). A delete removes the file only while it is still that one.
    const brovena::HuellaArchivo& Huella() const { return huella_; }
    void PonerHuella(const brovena::HuellaArchivo& h) { huella_ = h; }

    // Dat/T<ss>/ under the program folder, with its trailing '/'.
    std::string CarpetaTemporada() const;
    // Name of the matchday file, "Qu<ss><jj>.prq".
    std::string NombreFichero() const;
    // Name of a bet file, "Qu<ss><jj><L><nn>.prq".
    std::string NombreFicheroApuesta(char letra, int numero) const;
    std::string RutaFicheroApuesta(char letra, int numero) const { return CarpetaTemporada() + NombreFicheroApuesta(letra, numero); }

protected:
    // --- Bet-file scheme shared by the bet types -------------------------------
    // Save as new: the file number is chosen now, from the files of the letter
    // found in the folder (the first free number after them), and the bytes are
    // written without ever replacing an existing file. On success the object's
    // count of the letter becomes the number saved (NumFicheroGuardado); on
    // failure nothing changes on disk or in the counts and false is returned.
    // crear_carpeta: create the season folder (last level) when it is missing.
    bool GuardarFicheroNuevo(char letra, const std::vector<std::uint8_t>& datos, bool crear_carpeta = true);
    // The same for a file too big to build in memory first: escribir writes
    // its bytes in pieces (again, should the first number be taken meanwhile)
    // and gives false when a piece could not be written.
    bool GuardarFicheroNuevo(char letra, const std::function<bool(brovena::ArchivoEnCurso&)>& escribir,
                             bool crear_carpeta = true);
    // Load: reads the bet file of NumFichero() into the reader. False (and the
    // reader empty) when the file is missing, shorter than tamano bytes or all
    // zeros (damage: no bet is written so); the caller then leaves the object
    // unchanged.
    bool LeerFicheroApuesta(char letra, std::size_t tamano, brovena::LectorBinario& lector, bool crear_carpeta = true);
    // Delete and renumber: deletes the bet file of NumFichero() and renames the
    // following files of the letter one number down. Every step is checked; on
    // a failure the steps done are undone, no bet is lost and false is
    // returned. A file under that number that is not the one this object read
    // (Huella) is left alone. The object's counts are left as they were.
    bool BorrarFicheroApuesta(char letra);

    // The record images the 4-byte slots of the bet files are taken from:
    // the 16 match rows as they lie in memory (16 x 83 bytes) ...
    std::uint8_t* ImagenPartidos() { return reinterpret_cast<std::uint8_t*>(partidos_); }
    const std::uint8_t* ImagenPartidos() const { return reinterpret_cast<const std::uint8_t*>(partidos_); }
    static constexpr std::size_t kTamanoImagenPartidos = sizeof(PartidoQuiniela) * 16;
    // Offset in that image of the mark of (match, column, sign).
    static constexpr std::size_t DesplazamientoMarca(int partido, int columna, int signo)
    {
        return sizeof(PartidoQuiniela) * std::size_t(partido) + 56 + 3 * std::size_t(columna) + std::size_t(signo);
    }
    // How many of the three signs of a match are marked in a column of such an image.
    static constexpr int SignosMarcados(const std::uint8_t* partidos, int partido, int columna)
    {
        const std::size_t base = DesplazamientoMarca(partido, columna, 0);
        return int(partidos[base] != 0) + int(partidos[base + 1] != 0) + int(partidos[base + 2] != 0);
    }
    // ... and the 17 Elige8 flags followed by the Elige8 count (little-endian).
    static constexpr std::size_t kTamanoImagenElige8 = 17 + 4;
    void ImagenElige8(std::uint8_t* imagen) const;
    void PonerImagenElige8(const std::uint8_t* imagen);
    // The Elige8 part of the S and D files: the slots of flags 0 to 14, then
    // the count. The reader lays them over an Elige8 image (each slot from its
    // flag onward); false when fewer than 64 bytes remain.
    void EscribirRanurasElige8(brovena::EscritorBinario& w) const;
    static bool LeerRanurasElige8(brovena::LectorBinario& l, std::uint8_t* imagen);

    // What a bet file read must hold to be a bet the editor saved (a file
    // that does not is damage, and is refused rather than shown):
    // every mark of the signs of columns 1 to `columnas` of matches 1 to 14
    // and of the Pleno al 15 in a match-rows image is 0 or 1, and each side
    // of the Pleno marks one class at most (none is M) ...
    static bool MarcasSonBanderas(const std::uint8_t* partidos, int columnas);
    // ... and the Elige8 count is the one its flags give: none until eight
    // matches are chosen, then one bet (a Sencilla) or, in a multiple (signs
    // in column 1), the product of the signs of the eight. -1 when the flags
    // are no choice the editor makes (a flag not 0 or 1, one on no match or
    // past match 14, more than eight).
    static std::int64_t ApuestasElige8(const std::uint8_t* elige8, const std::uint8_t* partidos, bool multiple);

    void PonerError(std::string texto) { error_ = std::move(texto); }
    void BorrarError() { error_.clear(); }

    float costeQ_ = 0;
    std::uint8_t otraCompeticion_[31] = {};
    std::uint8_t elige8_[17] = {};
    std::int32_t numElige8_ = 0;
    float costeE8_ = 0;
    std::int32_t bote_ = 0;
    std::uint8_t datosCompletos_ = 1;
    TipoQuiniela tipo_ = TipoQuiniela::Jornada;
    std::uint16_t temporada_ = 0;
    std::uint16_t jornada_ = 0;
    std::uint16_t numFichero_ = 0;
    brovena::HuellaArchivo huella_;
    std::uint16_t numFicheros_ = 0;
    std::uint16_t numFicherosLetra_[6] = {}; // S, D, R, C, M, E
    PartidoQuiniela partidos_[16];
    std::int32_t numApuestas_ = 0;
    float costeTotal_ = 0;

private:
    static int IndiceLetra(char letra);
    // The counts of the saved bets per letter among the season folder's
    // files (sorted, as listed); true when the matchday file is one of them.
    bool ContarGuardadas(const std::vector<std::string>& archivos);
    // The bet files of the letter in the season folder now.
    int ContarFicheros(char letra) const;
    bool cargada_ = false;
    std::uint16_t numFicheroGuardado_ = 0;
    std::string error_;
};
