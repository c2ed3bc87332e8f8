#pragma once
// TQuinielaSN: one Sencilla bet of a matchday, up to eight plain columns of the
// ticket (the marks of columns 1 to 8 of the match rows), one Pleno al 15 and
// an optional Elige8; stored as Dat/T<ss>/Qu<ss><jj>S<nn>.prq, 1,440 bytes of
// 4-byte slots.
#include "model/Clasequiniela.h"

class TQuinielaSN : public TQuiniela {
public:
    static constexpr std::size_t kTamanoFicheroS = 1440;

    TQuinielaSN(std::uint16_t temporada, std::uint16_t jornada, const LecturaTemporada* lectura = nullptr);

    // Clears the marks and the Elige8 choice (bets and cost are kept).
    void Inicializar();
    void PonerNumFichero(std::uint16_t numero) { numFichero_ = numero; }
    void PonerNumApuestas(std::int16_t n) { numApuestas_ = n; }

    // Saves the bet as a new S file; false (nothing replaced, count unchanged)
    // when it could not be written, with the reason in UltimoError().
    bool GuardarQuinielaSN();
    // Loads the S file of NumFichero(); a missing, short or unsound file (see
    // LeerImagenFichero) leaves the object unchanged and gives false, with the
    // reason, naming the file, in UltimoError().
    bool CargarQuinielaSN();
    // Deletes the S file of NumFichero() and renumbers the following ones.
    bool BorrarQuinielaSN();

    // The 1,440 bytes of the S file for the bet as it stands.
    std::vector<std::uint8_t> ImagenFichero() const;
    // Takes the bet from the bytes of an S file; false (the object unchanged)
    // when they are too short, hold columns the editor does not write (see
    // ColumnasSencillas) or counts their marks cannot give: a number of bets
    // other than the columns complete in the marks, an Elige8 count other
    // than 0 or 1.
    bool LeerImagenFichero(const std::vector<std::uint8_t>& datos);

    // The columns 1 to 8 that hold a sign in every one of the 14 matches.
    int ColumnasCompletas() const;

private:
    // Whether the columns are ones the editor writes: one sign a match at
    // most, and columns 2 to 8 either whole or empty (column 1 may be begun).
    bool ColumnasSencillas() const;
};
