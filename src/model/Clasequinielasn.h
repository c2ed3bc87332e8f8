#pragma once
// TQuinielaSN: one Sencilla bet of a matchday, up to eight plain columns of the
// ticket (the marks of columns 1 to 8 of the match rows), one Pleno al 15 and
// an optional Elige8; stored as Dat/T<ss>/Qu<ss><jj>S<nn>.prq, 1,440 bytes of
// 4-byte slots.
#include "model/Clasequiniela.h"

class TQuinielaSN : public TQuiniela {
public:
    static constexpr std::size_t kTamanoFicheroS = 1440;

    TQuinielaSN(std::uint16_t temporada, std::uint16_t jornada);

    // Clears the marks and the Elige8 choice (bets and cost are kept).
    void Inicializar();
    void PonerNumFichero(std::uint16_t numero) { numFichero_ = numero; }
    void PonerNumApuestas(std::int16_t n) { numApuestas_ = n; }

    // Saves the bet as a new S file; false (nothing replaced, count unchanged)
    // when it could not be written, with the reason in UltimoError().
    bool GuardarQuinielaSN();
    // Loads the S file of NumFichero(); a missing or short file leaves the
    // object unchanged and gives false.
    bool CargarQuinielaSN();
    // Deletes the S file of NumFichero() and renumbers the following ones.
    bool BorrarQuinielaSN();

    // The 1,440 bytes of the S file for the bet as it stands.
    std::vector<std::uint8_t> ImagenFichero() const;
    // Takes the bet from the bytes of an S file; false when they are too short.
    bool LeerImagenFichero(const std::vector<std::uint8_t>& datos);
};
