#pragma once
// The browser's logic, without a screen: the table of stored seasons with its
// wrap order, and the matchday flags, filters and arrows of one season.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brovena {

// The seasons found under Dat/T<ss>/, in browsing order.
class TemporadasGuardadas {
public:
    static constexpr int kEntradas = 120;
    static constexpr std::uint16_t kNinguna = 65535;

    struct Juegos {
        std::uint8_t quiniela = 0;
        std::uint8_t quinigol = 0;
    };

    std::array<std::uint16_t, kEntradas> TablaTemporadas{};
    std::array<Juegos, kEntradas> JuegosTemporada{};
    std::int16_t IndiceTemporada = 0;
    std::int16_t PrimeraTemporada = 0;
    std::int16_t UltimaTemporada = 0;
    std::int16_t PrimeraTemporadaQuiniGol = 100;
    std::uint16_t TemporadaActual = kNinguna;
    std::uint16_t TemporadaVista = kNinguna;

    // Builds the table from <dat>/T<s>/ with TemporadaActual and TemporadaVista set.
    void CargarTemporadas(const std::string& carpeta_dat);
    // Ordered insert at the current IndiceTemporada (already advanced).
    void InsertarTemporada(std::uint16_t temporada, std::uint8_t quiniela, std::uint8_t quinigol);

    // "05 - 06" for the season shown.
    std::string TextoTemporada() const;
    static std::string TextoTemporada(std::uint16_t temporada);

    // Number of entries in use (IndiceTemporada of the last entry + 1 after loading).
    int Entradas() const { return entradas_; }
    const Juegos& JuegosVista() const { return JuegosTemporada[IndiceTemporada]; }

private:
    int entradas_ = 1;
};

// Filters of the matchday list.
enum FiltroJornada : std::uint8_t {
    kTodas = 1,
    kPronosticable = 2,
    kConPronosticos = 3,
    kConResultados = 4,
    kMantener = 5, // after a bet saved from PRONOSTICABLE: keep the shown matchday
};

// What a filter handler selects.
struct ListaJornadas {
    std::vector<int> items;       // the list's matchday numbers
    int primera = 0, ultima = 0;  // PrimeraJornadaLista .. UltimaJornadaLista
    int jornada = 0;              // matchday selected
    int item = -1;                // list item selected (-1 none)
};

// Toolbar states for one matchday: -1 unchanged, 0 disabled, 1 enabled.
struct EstadoBotonesJornada {
    int pronosticar = -1, ver = -1, escrutinio = -1, calibrar = -1;
};

class JornadasTemporada {
public:
    std::array<std::uint8_t, 100> ConApuestas{};
    std::array<std::uint8_t, 100> ConResultados{};
    std::uint16_t NumJornadas = 0;
    std::uint16_t PrimeraConApuestas = 0, UltimaConApuestas = 0;
    std::uint16_t PrimeraConResultados = 0, UltimaConResultados = 0;

    // Reads the flags of Dat/T<ss>/: quiniela true reads Qu<ss><jj>... files,
    // false QuG<ss><jj>... files. hay_resultados(jj) tells whether the results
    // base knows a result of matchday jj.
    void Leer(const std::string& carpeta_temporada, int temporada, bool quiniela,
              const std::function<bool(int)>& hay_resultados);
    // The same from the names of the folder's files, listed by the caller.
    void Leer(const std::vector<std::string>& archivos, int temporada, bool quiniela,
              const std::function<bool(int)>& hay_resultados);

    // The initial filter of a reload. completa(jj): no result of jj is unknown.
    FiltroJornada FiltroInicial(int temporada_vista, int temporada_actual,
                                const std::function<bool(int)>& completa) const;

    // The list a filter selects; with mantener the shown matchday stays.
    ListaJornadas Filtrar(FiltroJornada filtro, int jornada_mostrada, bool mantener) const;

    // The next matchday the arrows reach from jornada within the list, or 0
    // when none does.
    int Paso(FiltroJornada filtro, int jornada, int primera, int ultima, bool adelante) const;

    EstadoBotonesJornada EstadoBotones(int jornada) const;

    bool Apuestas(int j) const { return j >= 0 && j < 100 && ConApuestas[j]; }
    bool Resultados(int j) const { return j >= 0 && j < 100 && ConResultados[j]; }

private:
    void Empezar();
    // One name of the folder: a matchday file or a bet of the game and season.
    void Anotar(std::string_view nombre, int temporada, bool quiniela, const std::function<bool(int)>& hay_resultados);
    void Terminar();
};

// The GQuiniela caption and the arrow state for a matchday within the list.
struct RotuloLista {
    bool visibles = false;  // list and arrows shown
    std::string titulo;
    std::string imagen;     // arrow picture ("" when hidden)
    int estado_flechas = -1; // -1 unchanged
};
RotuloLista CalcularRotuloLista(int jornada, int primera, int ultima, bool caso_unico = true);

// The jackpot text: 1000000 -> "1.000.000 €".
std::string TextoBote(std::int32_t bote);

} // namespace brovena
