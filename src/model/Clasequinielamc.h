#pragma once
// TQuinielaMC: one Multiple Condicionada bet of a matchday: a multiple of
// doubles and triples developed in full except on the conditioned matches,
// where only the sign combinations that meet the conditions are played. A
// variant is an X or a 2; a condition is a set of allowed counts of one kind
// (variants, X, 2) over the conditioned matches of a column.
//
// The conditioned matches are the reduction marks of TQuinielaMR and its two
// reduction counters the conditioned doubles and triples. Stored as
// Dat/T<ss>/Qu<ss><jj>C<nn>.prq, 456 bytes of 4-byte slots.
//
// Counting works on the distribution of X and 2 over the conditioned matches
// (built match by match), and the prizes on the joint distribution of hits, X
// and 2 of the whole bet, so neither walks the columns one by one.
#include "model/Clasequinielamr.h"

class TQuinielaMC : public TQuinielaMR {
public:
    static constexpr std::size_t kTamanoFicheroC = 456;

    // The texts of the four refusals of PonerCondicion.
    static const char* const kMensajeVariantesMayor;
    static const char* const kMensajeVariantesDobleX2;
    static const char* const kMensajeEquisMayor;
    static const char* const kMensajeDosesMayor;

    TQuinielaMC(std::uint16_t temporada, std::uint16_t jornada, const LecturaTemporada* lectura = nullptr);

    void PonerNumFichero(std::uint16_t numero) { numFichero_ = numero; }
    void Inicializar();

    void AnadirPartidoCondicionado(std::int16_t partido, std::uint8_t uno, std::uint8_t equis, std::uint8_t dos);
    void QuitarPartidoCondicionado(std::int16_t partido);
    void SumarPartidoConEquis() { ++conEquis_; }
    void RestarPartidoConEquis() { --conEquis_; }
    void SumarPartidoConDos() { ++conDos_; }
    void RestarPartidoConDos() { --conDos_; }
    void SumarPartidoConEquisDos() { ++conEquisDos_; }
    void RestarPartidoConEquisDos() { --conEquisDos_; }
    void SumarDobleX2() { ++dobleX2_; }
    void RestarDobleX2() { --dobleX2_; }

    // Allows a count of a kind (1 variants, 2 X, 3 2); a count that cannot be
    // met is refused with a message and changes nothing.
    bool PonerCondicion(std::uint16_t tipo, std::int16_t cuenta);
    void QuitarCondicion(std::uint16_t tipo, std::int16_t cuenta);
    bool CondicionesValidas();
    bool CondicionesCoherentes() const;
    bool CombinarCondiciones();
    // Adds the combinations of the conditioned matches' signs, by X and 2
    // counts, to the histogram; recounts the conditioned doubles and triples.
    void ContarVariantes();
    void SumarColumnasCondicionadas();
    std::int32_t CalcularApuestasMC();
    // resultados[m], m = 1 to 14: 'a', 'b' or 'c'.
    bool CalcularPremiosMC(const char* resultados, bool pleno_acertado);
    // Hits of the best column the bet plays against the same results (the
    // Pleno al 15 not counted); -1 when it plays none.
    std::int32_t MejorColumnaMC(const char* resultados) const;
    // One step of a column-by-column walk: writes the sign into the working
    // column and adds it to the running counts; false when a count passes its
    // highest allowed value (0 = no limit).
    bool AnadirSignoColumna(std::int16_t partido, int signo, std::uint8_t max_variantes, std::uint8_t max_equis,
                            std::uint8_t max_doses);

    std::uint8_t CondicionVariantes(std::int16_t cuenta) const { return Flag(Permitidas(1), cuenta); }
    std::uint8_t CondicionEquis(std::int16_t cuenta) const { return Flag(Permitidas(2), cuenta); }
    std::uint8_t CondicionDoses(std::int16_t cuenta) const { return Flag(Permitidas(3), cuenta); }
    std::uint8_t NumPartidosCondicionados() const { return std::uint8_t(numCondicionados_); }
    std::uint8_t NumDoblesX2() const { return std::uint8_t(dobleX2_); }
    std::uint8_t NumPartidosConEquis() const { return std::uint8_t(conEquis_); }
    std::uint8_t NumPartidosConDos() const { return std::uint8_t(conDos_); }
    std::uint8_t HayCondicionVariantes() const { return Hay(1); }
    std::uint8_t HayCondicionEquis() const { return Hay(2); }
    std::uint8_t HayCondicionDoses() const { return Hay(3); }
    std::uint16_t NumCondiciones() const { return numCondiciones_; }
    std::uint32_t Histograma(int equis, int doses) const { return histograma_[equis][doses]; }
    std::uint8_t Pareja(int equis, int doses) const { return pareja_[equis][doses]; }
    std::uint8_t SignoCondicionado(std::int16_t partido, int signo) const { return signosCondicionados_[partido][signo]; }

    bool GuardarQuinielaMC();
    // Loads the C file of NumFichero(). A file whose number of bets is not the
    // one its signs, conditioned matches and conditions give leaves the object
    // unchanged and gives false, as a short one does.
    bool CargarQuinielaMC();
    bool BorrarQuinielaMC() { return BorrarFicheroApuesta('C'); }

private:
    // Columns of the bet by hits, conditioned X and conditioned 2; false when
    // a match has no sign (no column).
    using Distribucion = std::uint32_t[15][15][15];
    bool DistribucionMC(const char* resultados, Distribucion& dist) const;
    static std::uint8_t Flag(const std::uint8_t* f, std::int16_t cuenta)
    {
        return cuenta >= 0 && cuenta <= 14 ? f[cuenta] : 0;
    }
    // Whether a column with these conditioned X and 2 counts is played.
    bool Jugada(int equis, int doses) const;

    std::uint8_t pareja_[15][15] = {};
    std::uint8_t signosCondicionados_[15][3] = {};
    // 32-bit: with 13 or 14 conditioned triples a cell passes 65,535.
    std::uint32_t histograma_[15][15] = {};
    std::uint16_t numCondiciones_ = 0;
    // The allowed counts and the any-condition flags, in the order the C file
    // lays them: variants 0-14, X 0-14, 2 0-14, any variant, any X, any 2.
    std::uint8_t condiciones_[48] = {};
    static constexpr int kHay = 45;
    std::uint8_t* Permitidas(int tipo) { return condiciones_ + 15 * (tipo - 1); }
    const std::uint8_t* Permitidas(int tipo) const { return condiciones_ + 15 * (tipo - 1); }
    std::uint8_t& Hay(int tipo) { return condiciones_[kHay + tipo - 1]; }
    std::uint8_t Hay(int tipo) const { return condiciones_[kHay + tipo - 1]; }
    std::int16_t conEquis_ = 0;
    std::int16_t conDos_ = 0;
    std::int16_t conEquisDos_ = 0;
    std::int16_t dobleX2_ = 0;
    std::int16_t numCondicionados_ = 0;
    char columna_[15] = {};
    int corrienteVariantes_ = 0, corrienteEquis_ = 0, corrienteDoses_ = 0;
};
