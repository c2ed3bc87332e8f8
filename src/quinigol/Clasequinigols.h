#pragma once
// TQuiniGolS: a simple Quinigol bet, up to six columns of one score per match,
// held in rows 1 to 6 of the mark tables; files QuG<ss><jj>S<nn>.prq (1156 bytes).
#include "quinigol/Clasequinigol.h"

class TQuiniGolS : public TQuiniGol {
public:
    TQuiniGolS(std::uint16_t temporada, std::uint16_t jornada);
    ~TQuiniGolS() = default;

    void Inicializar() { LimpiarMarcas(); }
    void PonerNumFichero(std::uint16_t nn) { numFichero_ = nn; }
    std::uint16_t NumFichero() const { return numFichero_; }

    // Saves as the next S file; the number used (0 when nothing was written,
    // told in UltimoError() with the file and the cause).
    int GuardarQuiniGolS();
    // Reads file nn; false, with no marks and no bets, when it is short, a
    // mark is no flag (0 or 1) or its columns are not those of its number of
    // bets n as the editor saves them: columns 1 to n with one goal on each
    // side of every match, the others empty.
    bool CargarQuiniGolS();
    // Deletes file nn and renumbers the following ones; false, with
    // UltimoError(), when it could not (no bet is lost).
    bool BorrarQuiniGolS();

    static constexpr std::size_t kTamanoArchivo = 1156;
};
