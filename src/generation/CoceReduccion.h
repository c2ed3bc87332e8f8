#pragma once
// The reduction search: a simulated annealing over sets of a fixed number of
// columns of a universe (the canonical development of d doubles and t triples,
// or the distinct columns of a bet set), maximising the share of the universe
// within the covering radius of the set. Column index = sum of digit(m) 3^(m-1),
// digit 0 for 1 ('a'), 1 for X ('b'), 2 for 2 ('c'), match 1 least significant.
//
// The settings (temperature, stages, stop) may be changed from another thread
// while the search runs; they are read between passes, and the stop and the
// progress are looked at after every piece of work of a few thousand columns
// counted (kTrabajoEntreMiradas), wherever the search is: the start set, the
// warm-up and the annealing. A move counts its two balls (28, 392 or 3304
// columns each), so a stop is seen after one to a hundred moves, whatever the
// level, never after a fixed number of them.
#include <atomic>
#include <boost/dynamic_bitset.hpp>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "generation/Avance.h"

namespace brovena {

class TCoceReduccion {
public:
    static constexpr std::int32_t kColumnas = 4782969; // 3^14

    // Parada: stopped with a best set; Cancelada: stopped before a start set
    // was complete (nothing is written).
    enum class Fin { Completa, Parada, Cancelada, Rechazada };

    // The columns counted (balls listed, draws) between two looks at the stop.
    static constexpr std::int64_t kTrabajoEntreMiradas = 4096;

    TCoceReduccion();

    // Settings of the window: EH (cooling 1 to 99, alpha = EH / 100) and
    // ERemover (stages per pass; 0 or less stands for an empty or invalid box).
    std::atomic<int> Temperatura{60};
    std::atomic<int> Remover{100};
    // Stop request (BotParar).
    std::atomic<bool> Parar{false};
    // Called at every new best with the best coverage and the covered count.
    std::function<void(double pct_mejor, std::int32_t cubiertas)> AlMejorar;
    // Called once the warm-up has calibrated the first temperature, before the
    // first pass (the window stops being busy there).
    std::function<void()> AlCalentar;

    // Seeds the generator (the fixed seed of E1, or the time).
    void Sembrar(std::uint32_t semilla);
    // Uniform in [0, n) from a 31-bit draw; 0 when n is 0.
    std::int32_t Aleatorio(std::int32_t n);
    // A 15-bit draw, 0 to 32767.
    std::int32_t Aleatorio15();

    // The canonical development: tabla[m][s] non-zero when sign s (0 = 1,
    // 1 = X, 2 = 2) is allowed in match m + 1.
    void ConstruirUniverso(const std::uint8_t (&tabla)[14][3], const Avance& avance = {});
    // Matches 1 to d with 1 and X, d+1 to d+t with 1, X, 2, the rest 1.
    void ConstruirUniverso(int dobles, int triples, const Avance& avance = {});
    // The distinct columns of rows 1 to n of a bet set.
    void ConstruirUniverso(const MTApuestas& apuestas, int n, const Avance& avance = {});

    // Depth-first enumeration of the development from a column (3 bits per
    // match: 4 = sign 1, 2 = X, 1 = 2), adding every column whose signs are allowed.
    void EnumerarDesarrollo(std::uint64_t columna, int primero, int profundidad, int ultimo,
                            std::uint64_t permitidos);

    // Adds delta to the count of every universe column at distance 1 to radio
    // of the column (first call: primero 1, profundidad 0).
    void ActualizarBola(std::int32_t indice, int primero, int profundidad, int radio, int delta);
    void AnadirColumna(std::int32_t c);
    void QuitarColumna(std::int32_t c);

    // The search. objetivo columns at level nivel (13, 12, 11); n is the
    // caller's bet count (the first stage length). inicial, when given, is the
    // user's reduction of this level (columns of letras letters) to start from.
    // The best set is written into rows 1 to objetivo of apuestas (ascending
    // index, letters 'a', 'b', 'c'); row 0 is not touched. A target of 0 or at
    // or above the universe size, or a stage count below 1, is refused with a
    // message.
    Fin CocerReduccion(MTApuestas& apuestas, std::int32_t objetivo, int nivel, std::int32_t n,
                       const Avance& avance = {}, const std::vector<std::uint8_t>* inicial = nullptr,
                       int letras = 0);

    // State, for the window's read-outs and for tests.
    std::int32_t NumUniverso() const { return NumUniverso_; }
    std::int32_t RangoUniverso() const { return RangoUniverso_; }
    std::int32_t NumCubiertas() const { return NumCubiertas_; }
    std::int32_t CubiertasMejor() const { return CubiertasMejor_; }
    double PctMejor() const { return PctMejor_; }
    double PctActual() const { return PctActual_; }
    double TempRecocido() const { return TempRecocido_; }
    std::int32_t LongEtapa() const { return LongEtapa_; }
    // Moves tried in the last search (may be read from another thread).
    std::int64_t Movimientos() const { return Movimientos_.load(std::memory_order_relaxed); }
    // The work done so far (columns listed in balls and draws), and the looks
    // at the stop and the progress the search has taken.
    std::int64_t Trabajo() const { return trabajo_; }
    std::int64_t Miradas() const { return miradas_; }
    const boost::dynamic_bitset<>& Universo() const { return Universo_; }
    // The best set of the last search (complete once the search has ended).
    const boost::dynamic_bitset<>& Mejor() const { return Mejor_; }
    const std::vector<std::int32_t>& Elegidas() const { return Elegidas_; }
    std::uint16_t Cobertura(std::int32_t c) const { return Coberturas_[std::size_t(c)]; }
    // Prepares the counts for radio and the empty set (what the search does
    // first); with AnadirColumna and QuitarColumna it lets a caller drive the
    // counts by hand.
    void Preparar(int radio);
    // The start set of the search (after Preparar): the columns of inicial
    // that are universe columns not chosen yet, then random ones.
    // False when stopped (Parar, or the progress said so) before it was complete.
    bool ConjuntoInicial(std::int32_t objetivo, const Avance& avance = {},
                         const std::vector<std::uint8_t>* inicial = nullptr, int letras = 0);
    // One move as the search makes it: the column at a random position p out,
    // a random unchosen universe column in; PctNueva is the coverage after it.
    // Returns p. Then either Aceptar (the move stands) or Deshacer.
    std::int32_t Mover(std::int32_t& entra, std::int32_t& sale);
    void Aceptar(std::int32_t p, std::int32_t entra);
    void Deshacer(std::int32_t entra, std::int32_t sale);
    double PctNueva() const { return PctNueva_; }
    double Porcentaje() const { return NumUniverso_ ? NumCubiertas_ * 100.0 / NumUniverso_ : 0.0; }

    // The stage length after one with long_etapa moves at growth crecimiento:
    // the product taken in extended precision and truncated, kept below 2^31.
    static std::int32_t SiguienteEtapa(std::int32_t long_etapa, double crecimiento);
    // trunc(p * 100) / 100 (the read-out of DPorcnt).
    static double DosDecimales(double p);

private:
    void AnadirAlUniverso(std::int32_t indice);
    void CerrarUniverso();
    void Decodificar(std::int32_t indice);
    void Listar(std::int32_t indice, int desde, int profundidad, std::int32_t* salida, int& n) const;
    int ListarBola(std::int32_t c, int primero, int profundidad, std::int32_t* salida);
    void Sumar(const std::int32_t* bola, int n);
    void Restar(const std::int32_t* bola, int n);
    std::int32_t Ganancia(std::int32_t c, const std::int32_t* bola, int n) const;
    void PonerCentro(std::int32_t c);
    void QuitarCentro(std::int32_t c);
    std::int32_t DibujarLibre();
    // A look at the stop and the progress once kTrabajoEntreMiradas columns
    // have been counted since the last; false to stop.
    bool Mirar(const Avance& avance, std::int64_t hecho, std::int64_t total);
    std::int64_t trabajo_ = 0, mirado_ = 0, miradas_ = 0;
    // The best set is not copied at every new best: Mejor_ holds a best of
    // before and diario_ the moves accepted since (out, in); the best is
    // Mejor_ with the first diario_mejor_ of them applied. A long walk without
    // a new best drops the log, and the next new best copies the current set.
    void Anotar(std::int32_t sale, std::int32_t entra);
    void NuevoMejor();
    void FijarMejor();

    boost::dynamic_bitset<> Universo_;
    boost::dynamic_bitset<> Actual_, Mejor_;
    std::vector<std::pair<std::int32_t, std::int32_t>> diario_;
    std::size_t diario_mejor_ = 0, tope_diario_ = 0;
    bool diario_valido_ = true;
    std::vector<std::uint16_t> Coberturas_;
    std::vector<std::int32_t> Elegidas_;
    std::int32_t NumUniverso_ = 0, RangoUniverso_ = 0, NumCubiertas_ = 0, CubiertasMejor_ = 0;
    std::int32_t Objetivo_ = 0, LongEtapa_ = 0;
    int Radio_ = 1;
    double PctNueva_ = 0, PctActual_ = 0, PctMejor_ = 0, TempRecocido_ = 1.0;
    // Written by the searching thread alone (a plain store), read by any.
    std::atomic<std::int64_t> Movimientos_{0};
    std::uint64_t estado_ = 0x9E3779B97F4A7C15ull;
    bool completo_ = false;
    // Matches whose sign varies in the universe, with the other digits allowed
    // for each current digit; neighbours outside them are never in the universe.
    std::uint8_t usados_[14] = {};
    int libres_[14] = {};
    int num_libres_ = 0;
    std::int32_t salto_[14][3][2] = {};
    std::uint8_t num_saltos_[14][3] = {};
    std::int32_t pot_[15] = {};
    int dig_[14] = {};
    // The universe neighbours of the last balls listed.
    std::vector<std::int32_t> bola_a_, bola_sale_, bola_entra_;
    int n_sale_ = 0, n_entra_ = 0;
    // Progress of the universe being enumerated.
    const Avance* avance_ = nullptr;
    std::int64_t total_ = 0;
    bool universo_parado_ = false; // the enumeration was stopped
};

} // namespace brovena
