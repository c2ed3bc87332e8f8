#pragma once
// TQuiniGolM: a multiple Quinigol bet. One column (row 1 of the mark tables)
// where each team slot carries one to four goal classes, the exact results
// chosen per match, the counters of doubles, triples and quadruples and the
// list of developed bets. Files QuG<ss><jj>M<nn>.prq (160 + 48 x bets bytes).
#include "platform/Binario.h"
#include "quinigol/Claseapuestasqg.h"
#include "quinigol/Clasequinigol.h"

#include <memory>

class TQuiniGolM : public TQuiniGol {
public:
    // The most bets of a multiple, and the largest M file: a multiple's bets
    // come from the 16-bit bet-count table.
    static constexpr std::int32_t kMaximoApuestasM = 65535;
    static constexpr std::size_t kMaximoArchivoM = 160 + std::size_t(48) * kMaximoApuestasM;

    TQuiniGolM(std::uint16_t temporada, std::uint16_t jornada);
    ~TQuiniGolM() = default;

    void Inicializar();
    void PonerNumFichero(std::uint16_t nn);
    std::uint16_t NumFichero() const { return numFichero_; }

    void CargarApuestasQGM();
    std::int32_t CalcularApuestasQGM();

    void SumarDoble() { ++dobles_; }
    void SumarTriple() { ++triples_; }
    void SumarCuadruple() { ++cuadruples_; }
    void RestarDoble() { --dobles_; }
    void RestarTriple() { --triples_; }
    void RestarCuadruple() { --cuadruples_; }
    std::uint16_t NumDobles() const { return dobles_; }
    std::uint16_t NumTriples() const { return triples_; }
    std::uint16_t NumCuadruples() const { return cuadruples_; }

    void MarcarResultado(char partido, char r) { resultados_[std::uint8_t(partido) % 7][std::uint8_t(r) % 16] = 1; }
    void DesmarcarResultado(char partido, char r) { resultados_[std::uint8_t(partido) % 7][std::uint8_t(r) % 16] = 0; }
    std::uint8_t ResultadoMarcado(char partido, char r) const
    {
        return resultados_[std::uint8_t(partido) % 7][std::uint8_t(r) % 16];
    }

    // The list of developed bets in use: either the caller's, set here and
    // never owned (a list the bet loaded is freed), or the one a load made,
    // which the bet owns until SoltarApuestasQG hands it over.
    void PonerApuestasQG(MTApuestasQG* lista)
    {
        if (lista != propia_.get())
            propia_.reset();
        lista_ = lista;
    }
    MTApuestasQG* ApuestasQG() const { return lista_; }
    // The list the last load made, now the caller's (null when the bet holds
    // none of its own); the bet keeps using it until another list is set.
    std::unique_ptr<MTApuestasQG> SoltarApuestasQG() { return std::move(propia_); }

    // Counts the developed bets by matches right. The 14 result bytes hold the
    // local sign of match m at 2m and the visitor sign at 2m + 1.
    void CalcularAciertos(const char* resultados);
    // Bets with 6 - k matches right (k 0 to 4). 32-bit: a multiple can hold
    // far more than 65,535 bets.
    std::uint32_t Aciertos(short k) const { return k >= 0 && k <= 4 ? aciertos_[k] : 0; }
    // The matches right of the best bet of that count, -1 without bets.
    std::int32_t MejorAciertos() const { return mejor_; }

    // Saves as the next M file (the bet then forgets its list, freeing it when
    // it was its own); the number used, 0 when nothing was written (told in
    // UltimoError() with the file and the cause).
    int GuardarQuiniGolM();
    // Loads M file nn into a new list of the bet's own (one loaded before is
    // freed; a caller's list is left alone). False, and the empty bet without
    // a list, when the file is missing, is no ordinary file or does not read
    // (cut short, every byte 0, a mark or chosen result that is no flag, a
    // list other than the development of its marks, bet for bet in its
    // order). The counters are those of its marks.
    bool CargarQuiniGolM();
    // Deletes file nn and renumbers the following ones; false, with
    // UltimoError(), when it could not (no bet is lost).
    bool BorrarQuiniGolM();

    std::uint16_t TablaApuestas(int d, int t, int q) const { return tabla_[d][t][q]; }
    // The goals marked in column 1, slot by slot (what the list develops).
    brovena::GolesQG GolesMarcados() const;

protected:
    // The empty bet, without a list: what a file that does not read leaves.
    void Vaciar();
    // Writes offsets 0-159; returns the number of bets written there.
    std::int32_t EscribirCabecera(brovena::EscritorBinario& e) const;
    void EscribirMarcasYContadores(brovena::EscritorBinario& e) const;
    // The goals marked in column 1 for a side (0 home, 1 away) of a match.
    int GolesMarcados(int partido, int lado) const;
    // The doubles, triples and quadruples of the marks of column 1.
    void ContarDesdeMarcas();
    // The bets the marks of column 1 develop into (0 when a side has none).
    std::int32_t Desarrollo() const;
    // Whether each byte is a goal sign, '0' to '3'.
    static bool SonGoles(const char* p, std::size_t n);
    // Reads offsets 0-159 and creates the list; false when the file stops
    // before the bets, a mark or chosen result is no flag, or it announces
    // more bets than it can hold. The counters are taken from the marks.
    // The reader holds the file from its start, or only its first bytes when
    // `despues` more follow in the file; with `en_blanco` false the caller
    // writes every byte of the bet rows.
    bool LeerCabeceraYLista(brovena::LectorBinario& l, std::size_t bytes_por_apuesta, std::size_t despues = 0,
                            bool en_blanco = true);
    static constexpr std::size_t kCabecera = 160;

    MTApuestasQG* lista_ = nullptr;
    std::unique_ptr<MTApuestasQG> propia_; // the loaded list while the bet owns it
    std::uint8_t resultados_[7][16] = {};
    std::uint16_t dobles_ = 0;
    std::uint16_t triples_ = 0;
    std::uint16_t cuadruples_ = 0;
    std::uint32_t aciertos_[5] = {};
    std::int32_t mejor_ = -1;
    std::uint16_t tabla_[13][13][13] = {};
};
