#pragma once
// The column filter engine: the statistics of one column, the test of a
// column against a TFiltrOpc, and the filtering pass that thins a bet set to
// the columns that pass. Used headless by the bet editor (every kind tested)
// and by the filter editor window of one kind, which keeps the state of its
// passes here (the previous result it narrows, the options of the last pass).
#include "filters/Claseopcfiltr.h"
#include "model/Claseapuestas.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The bet editor's immunization tables, first index the filter kind (0 = all
// kinds, 1-10 = TipoFiltro), then the match 1-14, then the sign 0 = 1, 1 = X,
// 2 = 2. SignosInmunizados 0 = the sign is immunized against the kind;
// EncuentrosAfectados 0 = the match is left out of the kind.
using TablaInmunizados = std::uint8_t[15][15][3];
using TablaAfectados = std::uint8_t[15][15];

// Statistics of one column (or of one winning quiniela) in full mode: four
// series side by side, 0 = 1, 1 = X, 2 = 2, 3 = variants (X or 2).
struct EstadisticaColumna {
    std::int8_t Racha[4];     // run in progress
    std::int8_t Cantidad[4];  // matches of the series
    std::int8_t Maxima[4];    // longest run
    std::int8_t Minima[4];    // shortest run; 0 when the series has no match
    std::int8_t Interrupciones; // letter changes between consecutive matches
    std::int8_t MejorTramo;   // the consecutive-interruptions value
    std::int8_t Tramo;        // stretch in progress
    std::uint8_t LetraAnterior;
    std::int16_t Producto[4]; // product of the run lengths
    std::int8_t Rachas[4];    // number of runs

    void Reiniciar();
    // Walks the letters of matches 1 to 14 (letras[1] .. letras[14], 'a' = 1,
    // 'b' = X, 'c' = 2, as in a bet row) and closes the final runs.
    void Analizar(const char* letras);
    // CodigoFigura of a series (the variants' code counts X + 2).
    int Codigo(int serie) const;
};

// What the filter editor window must change after one of its operations.
struct CambiosVentana {
    enum Estado : std::int8_t { SinCambio, Si, No };
    Estado BAplicar = SinCambio;   // enabled / disabled
    Estado BtCalcular = SinCambio; // enabled / disabled
    Estado Etiquetas = SinCambio;  // LApuesta2 and LCoste2 shown / hidden
    int MostrarApuestas = -1;      // MostrarApuestasCoste(n) when 0 or more
    bool Filtrado = false;         // a filtering pass ran
    bool FiltradoCompleto = false; // ... and ran to the end
};

class MotorFiltros {
public:
    // Called every few thousand columns with the columns done and the total;
    // returning false stops the pass.
    using Progreso = std::function<bool(int hechas, int total)>;

    // The engine of the bet editor: TipoFiltro 0, every kind tested. Keeps a
    // full copy of the options as the originals and another as the edited
    // ones; the tables (null = nothing immunized) must outlive the engine.
    MotorFiltros(std::uint16_t temporada, Progreso barra, const TFiltrOpc* opciones,
                 const TablaInmunizados* signos, const TablaAfectados* encuentros);
    ~MotorFiltros();
    MotorFiltros(const MotorFiltros&) = delete;
    MotorFiltros& operator=(const MotorFiltros&) = delete;

    // The filter editor of one kind (1-10) once its window is shown.
    void PonerTipoFiltro(std::uint8_t tipo);
    std::uint8_t TipoFiltro() const { return tipo_; }
    std::uint16_t Temporada() const { return temporada_; }
    std::uint8_t IndiceFiltro() const { return indice_; }

    // Accessors of the bet editor and the filter editor. The sets handed in
    // are read where they are, never copied, and a result keeps pointing into
    // the set its pass read: they must stay unchanged until the result is
    // handed over (ApuestasResultado) or dropped, or the engine ends.
    void AsigNumApuestas(int n) { numApuestas_ = n; }
    void AsigApuestas(const MTApuestas* a) { apuestas_ = a; }
    void AsigApuestasFiltradas(const MTApuestas* a)
    {
        filtradas_ = a;
        desdeDesarrollo_ = false;
    }
    void AsigNumFiltradas(int n)
    {
        numFiltradas_ = n;
        if (!hayResultado_)
            numResultado_ = n;
    }
    void AsigBarraProgreso(Progreso barra) { barra_ = std::move(barra); }
    // A pass keeps its result as marks over the set it read; its rows are
    // laid out as a set of their own only when asked for, once.
    bool HayResultado() const { return hayResultado_; }
    // Hands the result of the last pass over (null when there is none). Rows
    // not laid out yet are laid out in the room of `sala` (a set no longer
    // needed, not the one the pass read) when it fits them.
    std::unique_ptr<MTApuestas> ApuestasResultado(MTApuestas sala = {});
    // The result of the last pass, kept by the engine (null when there is none).
    const MTApuestas* Resultado() const;
    int NumApuestasResultado() const { return numResultado_; }
    // A full copy of the edited options for the caller to keep.
    std::unique_ptr<TFiltrOpc> OpcionesEditadas() const { return std::make_unique<TFiltrOpc>(editadas_); }
    // The working options that every test reads; the filter editor's cells edit them.
    TFiltrOpc& Editadas() { return editadas_; }
    const TFiltrOpc& Editadas() const { return editadas_; }
    const TFiltrOpc& Originales() const { return originales_; }
    // Options of the last successful pass of the filter editor; null before.
    const TFiltrOpc* Aplicadas() const { return aplicadas_.get(); }
    bool CalculoInmediato() const { return calculoInmediato_; }
    void PonerCalculoInmediato(bool v) { calculoInmediato_ = v; }
    static std::uint16_t NumTiposFiltro() { return kNumTiposFiltro; }
    bool FiltradoParcial() const { return parcial_; }
    bool HayFiltroActivo() const { return hayFiltroActivo_; }
    // 1 = the next pass reads the developed set and tests every kind. The
    // filter editor sets it when a value is allowed again.
    bool DesdeDesarrollo() const { return desdeDesarrollo_; }
    void PonerDesdeDesarrollo(bool v) { desdeDesarrollo_ = v; }
    bool Libre() const { return libre_; }
    // Threads of a pass over a big set: 1 = the calling thread only (the
    // default), 0 = one per core the process may run on (its affinity and its
    // CPU quota). The result and its order never depend on it.
    void AsigHilos(int n) { hilos_ = n; }
    int NumApuestas() const { return numApuestas_; }
    int NumFiltradas() const { return numFiltradas_; }
    bool HayApuestasFiltradas() const { return filtradas_ != nullptr; }
    // Whether the result of the last pass, not laid out yet, is read from
    // that set: until ApuestasResultado its room may not take the result.
    bool ResultadoLee(const MTApuestas* set) const;

    // The filtering pass: true when it ran to the end, false when the progress
    // callback (called on the calling thread only) stopped it; a stop is
    // taken after the first block of columns, so an empty set always gives an
    // empty result and true. A stopped pass
    // keeps nothing of its own: the previous result and its count stay, and in
    // the filter editor the edited options go back to those of its last
    // successful pass.
    bool FiltrarApuestas();
    // Whether row `columna` (1-based) of the set the next pass reads passes.
    bool CumpleFiltros(int columna) const;
    // The same test for one row of 15 bytes.
    bool CumpleFiltros(const char* fila) const;

    // Filter editor operations (kind TipoFiltro).
    CambiosVentana ActualizarEstado();
    CambiosVentana AplicarFiltro();
    void CopiarOpciones();
    // Drops the result of the last pass and the options kept with it: the next
    // pass narrows the caller's filtered set again.
    void DescartarResultado();
    bool OpcionesIguales() const;
    bool HayRestricciones() const;

private:
    class Evaluador;
    // Rows 1 to `filas` of `base`; with `marcas`, only those marked (bit
    // i - 1 of the words for row i).
    struct Seleccion {
        const MTApuestas* base = nullptr;
        int filas = 0;
        std::vector<std::uint64_t> marcas;
    };
    // The set the next pass reads: rows of a set handed in, all of them or
    // those the last result marked (marcas null = all).
    const MTApuestas* Entrada(int* filas, const std::uint64_t** marcas) const;
    void Disponer(MTApuestas sala = {}) const;
    std::uint16_t KindsProbados() const;
    int HilosPara(int n) const;

    std::uint16_t temporada_;
    Progreso barra_;
    TFiltrOpc originales_;
    TFiltrOpc editadas_;
    std::unique_ptr<TFiltrOpc> aplicadas_;
    const TablaInmunizados* signos_;
    const TablaAfectados* encuentros_;
    const MTApuestas* apuestas_ = nullptr;
    const MTApuestas* filtradas_ = nullptr;
    bool hayResultado_ = false;
    Seleccion seleccion_;
    Seleccion siguiente_; // room the next pass writes its marks in
    mutable std::unique_ptr<MTApuestas> resultado_; // the result's rows once laid out
    int numApuestas_ = 0;
    int numFiltradas_ = 0;
    int numResultado_ = 0;
    int hilos_ = 1;
    std::uint8_t tipo_ = 0;
    std::uint8_t indice_ = 10;
    bool parcial_ = false;
    bool hayFiltroActivo_ = false;
    bool desdeDesarrollo_ = true;
    bool calculoInmediato_ = true;
    bool libre_ = true;
};

// Per-kind copy and comparison of option entries (the entries the filter
// editor of kind `tipo` edits).
void CopiarEntradasTipo(int tipo, const TFiltrOpc& origen, TFiltrOpc& destino);
bool EntradasTipoIguales(int tipo, const TFiltrOpc& a, const TFiltrOpc& b);
