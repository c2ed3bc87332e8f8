#pragma once
// TQuinielaMR: one Multiple Reducida bet of a matchday. Some of its doubles
// and triples (the matches in the reduction) are covered by one of the six
// official reduced systems instead of their full development; singles keep
// their sign and the doubles and triples outside the reduction are developed
// in full around each column of the system. Stored as
// Dat/T<ss>/Qu<ss><jj>R<nn>.prq, 280 bytes of 4-byte slots.
//
// The systems (code k, index k - 1 in every table):
//   1: 4 triples, 9 columns      2: 7 doubles, 16      3: 3 doubles + 3 triples, 24
//   4: 6 doubles + 2 triples, 64 5: 8 triples, 81      6: 11 doubles, 132
// Their columns come from Dat/PronosticosMR.prq and the bet counts from
// Dat/ApuestasMR.prq.
#include "model/Clasequinielamd.h"

#include <string>

class TQuinielaMR : public TQuinielaMD {
public:
    static constexpr std::size_t kTamanoFicheroR = 280;
    static constexpr int kReducciones = 6;

    // Doubles, triples and column range of each official system (index k - 1).
    struct DatosReduccion {
        int dobles, triples, columnas, primera_columna, primera_fila_dobles;
    };
    static const DatosReduccion kSistemas[kReducciones];

    TQuinielaMR(std::uint16_t temporada, std::uint16_t jornada, const LecturaTemporada* lectura = nullptr);

    void Inicializar();
    // Sets the file number only.
    void PonerNumFichero(std::uint16_t numero) { numFichero_ = numero; }

    // Fill the bet-count table from Dat/ApuestasMR.prq (2,700 bytes) and the
    // system columns from Dat/PronosticosMR.prq (7,498 bytes); a file that is
    // missing or shorter leaves the table as it was.
    void CargarApuestasMR();
    void CargarPronosticosMR();
    // Rows 1 to 23 of a column (1-326) as '0', '1', '2', 'X'.
    std::string ColumnaPronosticos(std::int16_t columna) const;

    void SumarDobleReduccion() { ++doblesReduccion_; }
    void SumarTripleReduccion() { ++triplesReduccion_; }
    void RestarDobleReduccion() { --doblesReduccion_; }
    void RestarTripleReduccion() { --triplesReduccion_; }
    std::uint16_t NumDoblesReduccion() const { return doblesReduccion_; }
    std::uint16_t NumTriplesReduccion() const { return triplesReduccion_; }

    void MarcarPartidoReduccion(std::int16_t partido) { PonerEnReduccion(partido, 1); }
    void DesmarcarPartidoReduccion(std::int16_t partido) { PonerEnReduccion(partido, 0); }
    bool PartidoEnReduccion(std::int16_t partido) const
    {
        return partido >= 0 && partido <= 16 && enReduccion_[partido] != 0;
    }

    // Recomputes the base cells and the availability of the six systems; the
    // kind: 0 none, 2 only doubles-only systems, 3 only triples-only, 5 a mixed
    // one or both kinds. The largest doubles and triples of the possible ones
    // go out through the arguments.
    std::int8_t ReduccionesPosibles(std::int8_t& mayor_dobles, std::int8_t& mayor_triples);
    bool ReduccionPosible(std::int16_t indice) const
    {
        return indice >= 0 && indice < kReducciones && disponible_[indice] != 0;
    }
    // Recognises the system formed by the matches in the reduction and counts the bets.
    bool IdentificarReduccion();
    std::uint8_t NumReduccion() const { return codigo_; }
    bool Identificada() const { return identificada_ != 0; }
    std::int32_t CalcularApuestasMR();
    // Prize counts (read with PremiosCategoria). resultados[m] is the result of
    // match m (1-14): 'a' 1, 'b' X, 'c' 2. The failed singles and failed
    // doubles and the hits are those of the matches outside the reduction.
    bool CalcularPremiosMR(const char* resultados, std::int16_t fallos_simples, std::int16_t fallos_dobles,
                           std::int16_t aciertos_fuera, std::uint8_t pleno_acertado);
    // Hits of the best column the bet plays against the same results (the
    // Pleno al 15 not counted): the hits outside the reduction and the best
    // column of the system inside it; -1 without a recognised system.
    std::int32_t MejorColumnaMR(const char* resultados, std::int16_t aciertos_fuera);

    bool GuardarQuinielaMR();
    // Loads the R file of NumFichero(); a loaded bet is recognised again by its
    // stored code, so its number of bets can be worked out at once. A file
    // whose number of bets is not the one its system gives (from the bet-count
    // table; without the table, one to the full development of its signs)
    // leaves the object unchanged and gives false, as a short one does.
    bool CargarQuinielaMR();
    bool BorrarQuinielaMR() { return BorrarFicheroApuesta('R'); }

    std::int16_t TablaApuestasMR(int reduccion, int dobles, int triples) const
    {
        return std::int16_t(apuestasMR_[reduccion][dobles][triples]);
    }

protected:
    // The system's columns by their hits inside the reduction; false without
    // a recognised system.
    bool ColumnasPorAciertosMR(const char* resultados, int (&por_aciertos)[24]);
    void PonerEnReduccion(std::int16_t partido, std::uint8_t v)
    {
        if (partido >= 1 && partido <= 14)
            enReduccion_[partido] = v;
    }
    // The record the reduction slots are taken from: the in-reduction flags
    // 0-16, the doubles and triples in the reduction (u16), the code and three
    // closing bytes.
    struct RegistroMR {
        std::uint8_t bytes[25];
        // The matches in the reduction as the editor marks them: flags (0
        // or 1) on matches of two or three signs of md, none on the entries
        // of no match (0, 15 and 16), and counted in the doubles and triples
        // in the reduction; with a code, that system's doubles and triples
        // (codigo_maximo: the highest code the type keeps).
        bool Valido(const RegistroMD& md, int codigo_maximo) const;
    };
    RegistroMR ImagenRegistroMR() const;
    void PonerRegistroMR(const RegistroMR& r);
    // Slots of bytes 200-267 (flags 0-14, doubles and triples in the reduction).
    static void EscribirRanurasReduccion(brovena::EscritorBinario& w, const RegistroMR& r);
    static bool LeerRanurasReduccion(brovena::LectorBinario& l, RegistroMR& r);

    std::uint16_t apuestasMR_[kReducciones][15][15] = {};
    std::uint8_t columnasMR_[24][327] = {};
    std::uint16_t base_[kReducciones][2] = {};
    std::uint8_t disponible_[kReducciones] = {};
    std::uint8_t identificada_ = 0;
    std::uint8_t enReduccion_[17] = {};
    std::uint16_t doblesReduccion_ = 0;
    std::uint16_t triplesReduccion_ = 0;
    std::uint8_t codigo_ = 0;
    bool tablaMRCargada_ = false;
};
