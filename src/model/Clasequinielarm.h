#pragma once
// TQuinielaRM: a Quiniela system whose columns are stored as they are ("R.
// Manual"): the columns the bet editor developed (full development, cover of
// errors, or a library reduction to 13, 12 or 11 hits), perhaps thinned by
// filters, with what the editor needs to show the system again. Stored as
// Dat/T<ss>/Qu<ss><jj>M<nn>.prq, 127 + 14 x bets bytes, every field at its
// own size.
#include "model/Claseapuestas.h"
#include "model/Clasequinielamd.h"

#include <memory>

class TQuinielaRM : public TQuinielaMD {
public:
    using TablaSignosRM = std::uint8_t[17][4];
    static constexpr std::size_t kTamanoMinimoM = 127;

    // A system to be filled and saved: the object keeps its own copy of the columns.
    TQuinielaRM(std::uint16_t temporada, std::uint16_t jornada, const MTApuestas& apuestas);
    TQuinielaRM(std::uint16_t temporada, std::uint16_t jornada, MTApuestas&& apuestas);
    // A system over columns it shares with the caller, who does not change
    // them while the object holds them (none: no columns).
    TQuinielaRM(std::uint16_t temporada, std::uint16_t jornada, std::shared_ptr<const MTApuestas> apuestas);
    // A saved system, loaded at once.
    TQuinielaRM(std::uint16_t temporada, std::uint16_t jornada, std::uint16_t numero,
                const LecturaTemporada* lectura = nullptr);

    void Inicializar();
    void MarcarFiltro(std::uint8_t filtro)
    {
        if (filtro < 15)
            filtros_[filtro] = 1;
    }
    void MarcarAnulaSigno(std::uint8_t partido, std::uint8_t celda)
    {
        if (partido < 15 && celda < 2)
            anulaSignos_[partido][celda] = 1;
    }
    void PonerDistancia(std::uint8_t d) { distancia_ = d; }
    void PonerNumFichero(std::uint16_t numero) { numFichero_ = numero; }
    void MarcarReduccion11() { reduccion11_ = 1; }
    void MarcarReduccion12() { reduccion12_ = 1; }
    void MarcarReduccion13() { reduccion13_ = 1; }
    void PonerNumApuestas(std::int32_t n) { numApuestas_ = n; }
    void PonerNumDobles(std::uint16_t n) { dobles_ = n; }
    void PonerNumTriples(std::uint16_t n) { triples_ = n; }
    void PonerCobertura(std::uint16_t c) { cobertura_ = c; }
    // Copies the caller's sign table (rows 0-16 of 4 bytes); the caller keeps its own.
    void PonerTablaSignos(const TablaSignosRM& tabla);
    // The table in use, the object's own.
    TablaSignosRM& TablaSignos() { return tablaSignos_; }
    const TablaSignosRM& TablaSignos() const { return tablaSignos_; }

    std::uint8_t FiltroAplicado(std::uint8_t filtro) const { return filtro < 15 ? filtros_[filtro] : 0; }
    std::uint8_t AnulaSigno(std::uint8_t partido, std::uint8_t celda) const
    {
        return partido < 15 && celda < 2 ? anulaSignos_[partido][celda] : 0;
    }
    std::uint8_t Distancia() const { return distancia_; }
    std::uint16_t Cobertura() const { return cobertura_; }
    std::uint8_t Reduccion11() const { return reduccion11_; }
    std::uint8_t Reduccion12() const { return reduccion12_; }
    std::uint8_t Reduccion13() const { return reduccion13_; }
    bool HayReduccion() const { return reduccion11_ || reduccion12_ || reduccion13_; }
    // The columns, never changed through the object.
    const MTApuestas& Apuestas() const { return *apuestas_; }
    // The same columns for a holder that shows them as long as it likes.
    const std::shared_ptr<const MTApuestas>& ApuestasCompartidas() const { return apuestas_; }
    // Lets go of the columns (no columns then); the rest stays.
    void SoltarApuestas();

    // Saves as a new M file; the season folder is not created.
    bool GuardarQuinielaRM();
    // Loads the M file of NumFichero(), its columns read in pieces straight
    // into a set of their own. A file whose number of bets does not fit its
    // size leaves the object unchanged (nothing is allocated for it), as one
    // holding what no save writes does: a column byte that is no sign, or a
    // sign its match's row does not mark (in a system of covering errors,
    // whose row is the column covered, a column may also fail it on the
    // alternatives not annulled, up to its maximum of failures), a flag of
    // the sign table, the filters, the annulled signs or the reductions that
    // is no 0 or 1, a sign table with a mark outside the
    // signs or two classes on a side of the Pleno al 15, a maximum of
    // failures above 14, more than 14 doubles and triples.
    bool CargarQuinielaRM();
    bool BorrarQuinielaRM() { return BorrarFicheroApuesta('M'); }

private:
    template <class Canal, class Q> static void CamposFinales(Canal& c, Q& q);
    // The fields CamposFinales walks, named as the bet's own, as a file holds
    // them before they are taken.
    struct Cola {
        std::uint8_t filtros_[15] = {};
        std::uint8_t distancia_ = 0;
        std::uint8_t anulaSignos_[15][2] = {};
        std::uint8_t reduccion11_ = 0, reduccion12_ = 0, reduccion13_ = 0;
        float costeTotal_ = 0;
        std::uint16_t cobertura_ = 0;
        // What a save writes: flags, and a maximum of failures of 0 to 14.
        bool Valida() const;
        void Poner(TQuinielaRM& q) const;
    };
    // Whether a sign table is one the editor saves: flags, none in byte 0 of
    // a match's row, one class at most on each side of the Pleno al 15.
    static bool TablaValida(const TablaSignosRM& tabla);
    std::uint8_t distancia_ = 0;
    std::uint8_t anulaSignos_[15][2] = {};
    std::uint8_t reduccion11_ = 0, reduccion12_ = 0, reduccion13_ = 0;
    std::uint8_t filtros_[15] = {};
    std::uint16_t cobertura_ = 0;
    TablaSignosRM tablaSignos_ = {};
    std::shared_ptr<const MTApuestas> apuestas_;
};
