// The 1/X/2 percentages from the score difference, the exact-score pick and
// the views of the final-score grids.
#include "comparison/Comparativa.h"

#include <cmath>

namespace brovena {

void TComparativa::CalcularPronostico(char separadorDecimal)
{
    // Every named value is held as a 32-bit float.
    const float margen = 5;
    const float X0 = float((100 - margen) * (1.0 / 3));
    const float S = float((100 - X0) * 0.5);
    const bool favoritoLocal = Diferencia > 0;
    const float d = std::fabs(std::trunc(Diferencia));
    Diferencia = d;
    float fav, dog, X;
    if (d <= 5) {
        // Close teams: the draw leads.
        const float g = S - X0;
        const float e = float((g - 20 * d * g * 0.01) * 0.5);
        auto acotar = [](float v) { return v < 1 ? 1.0f : v > 99 ? 99.0f : v; };
        fav = acotar(S - e);
        dog = acotar(X0 + e);
        X = acotar(S + e);
        if (X == fav) {
            X = float(X + 0.1);
            fav = float(fav - 0.1);
        }
        fav = float(fav + 0.1);
        dog = float(dog - 0.1);
    } else {
        const float k = separadorDecimal == '.' ? 33.5f : 33.0f;
        X = float(S - (d - 5) * k * 0.01);
        dog = float(X0 - (S - X) * (X0 / S));
        fav = float(100 - (X + dog));
    }
    PX = X;
    P1 = favoritoLocal ? fav : dog;
    P2 = favoritoLocal ? dog : fav;
    // The whole parts are made to add up to 100; the values stay fractional.
    auto entero = [](float v) { return int(std::trunc(v)); };
    if (entero(P1) == entero(PX)) {
        if (P1 > PX)
            P1 += 1;
        else
            PX += 1;
    }
    const int t = entero(P1) + entero(PX) + entero(P2);
    if (t < 100) {
        const float resto = float(100 - t);
        if (P1 > PX && P1 > P2)
            P1 += resto;
        if (PX > P1 && PX > P2)
            PX += resto;
        if (P2 > P1 && P2 > PX)
            P2 += resto;
    }
}

void TComparativa::ElegirMarcador()
{
    MarcadorElegido.fill(4);
    const bool filtro = !(P1 == 0 && PX == 0 && P2 == 0);
    // 1 local wins (i > j), 0 draw, -1 foraneo wins.
    int signo;
    if (P1 >= PX && P1 >= P2)
        signo = 1;
    else if (PX > P1 && PX >= P2)
        signo = 0;
    else
        signo = -1;
    int mejorH = 0, mejorA = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            if (filtro && (i > j ? 1 : i == j ? 0 : -1) != signo)
                continue;
            const int h = Resultados[std::size_t(i)][std::size_t(j)];
            if (h > mejorH) {
                MarcadorElegido[0] = std::uint8_t(i);
                MarcadorElegido[1] = std::uint8_t(j);
                mejorH = h;
            }
            const int a = Resultados[std::size_t(8 + i)][std::size_t(j)] + Resultados[std::size_t(16 + i)][std::size_t(j)];
            if (a > mejorA) {
                MarcadorElegido[2] = std::uint8_t(i);
                MarcadorElegido[3] = std::uint8_t(j);
                mejorA = a;
            }
        }
}

// --- Views of the final-score grids ---------------------------------------------

namespace {

// [i][j] = block desde + i, entry j, less block menos + i when menos >= 0.
Rejilla4x4 Copia(const FilaResultados& fila, int desde, int menos = -1)
{
    Rejilla4x4 r{};
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = 0; j < 4; ++j) {
            std::uint16_t v = fila[std::size_t(desde) + i][j];
            if (menos >= 0)
                v = std::uint16_t(v - fila[std::size_t(menos) + i][j]);
            r[i][j] = v;
        }
    return r;
}

} // namespace

void TComparativa::ResultadosCasaL() { RecuentoResultL = Copia(Resultados, 8); }
void TComparativa::ResultadosFueraL() { RecuentoResultL = Copia(Resultados, 12, 8); }
void TComparativa::ResultadosTotalL() { RecuentoResultL = Copia(Resultados, 12); }
void TComparativa::ResultadosFueraF() { RecuentoResultF = Copia(Resultados, 16); }
void TComparativa::ResultadosCasaF() { RecuentoResultF = Copia(Resultados, 20, 16); }
void TComparativa::ResultadosTotalF() { RecuentoResultF = Copia(Resultados, 20); }
void TComparativa::SelResultadoCasa() { RecuentoMarcador = Copia(Resultados, 0); }
void TComparativa::SelResultadoTotal() { RecuentoMarcador = Copia(Resultados, 4); }

void TComparativa::VistaResultados(bool local, bool total)
{
    // A side's grid opens on its own ground, else the other, else (when
    // asked) all its matches; a view without matches is not chosen.
    const auto& T = TotalesResultados;
    const bool casa = T[local ? 2 : 6] != 0, fuera = T[local ? 3 : 5] != 0;
    char& letra = local ? LetraResultadosL : LetraResultadosF;
    if (local ? casa : fuera) {
        letra = local ? 'L' : 'F';
        local ? ResultadosCasaL() : ResultadosFueraF();
    } else if (local ? fuera : casa) {
        letra = local ? 'F' : 'L';
        local ? ResultadosFueraL() : ResultadosCasaF();
    } else if (total) {
        letra = 'T';
        local ? ResultadosTotalL() : ResultadosTotalF();
    }
}

void TComparativa::VistasResultados()
{
    const auto& T = TotalesResultados;
    VistaResultados(true, false);
    VistaResultados(false, false);
    if (T[0] == 0 && T[1] == 0)
        return;
    if (T[0] != 0) {
        SelResultadoCasa();
        LetraSelResultadoL = 'L';
        LetraSelResultadoF = 'F';
    } else {
        SelResultadoTotal();
        LetraSelResultadoL = 'T';
        LetraSelResultadoF = 'T';
    }
}

// --- Clearing a side ------------------------------------------------------------

std::string TComparativa::LimpiarLocal()
{
    return Limpiar(true);
}

std::string TComparativa::LimpiarForaneo()
{
    return Limpiar(false);
}

std::string TComparativa::Limpiar(bool local)
{
    std::string& entrada = local ? EntradaLocal : EntradaForaneo;
    std::string anterior = entrada;
    entrada.clear();
    (local ? CodigoLigaL : CodigoLigaF) = -1;
    (local ? CalculadoL : CalculadoF) = 0;
    // The name entry sets the flag again when a club is settled.
    (local ? LocalEnBD : ForaneoEnBD) = 0;
    // The division goes back to what a new window starts with, so the next
    // run over another club is the run a new window would make.
    (local ? DivisionL : DivisionF) = 1;
    (local ? NumSerieL : NumSerieF) = 0;
    (local ? UltimaJornadaL : UltimaJornadaF) = 0;
    (local ? NumTorneosL : NumTorneosF) = 0;
    (local ? EscalaGraficaL : EscalaGraficaF) = 0;
    (local ? EquiposDivisionL : EquiposDivisionF) = 0;
    (local ? PrimeraJornadaL : PrimeraJornadaF) = 0;
    for (SerieEncuentros* s : local ? std::array{&SerieL, &PartidosLigaL, &PartidosTorneosL}
                                    : std::array{&SerieF, &PartidosLigaF, &PartidosTorneosF})
        for (auto& e : *s)
            e.Resultado = 0;
    for (Bytes100* b : local ? std::array{&PosicionesL, &PosicionJornadaL, &TemporadaTorneoL}
                             : std::array{&PosicionesF, &PosicionJornadaF, &TemporadaTorneoF})
        b->fill(0);
    (local ? RecuentoL : RecuentoF) = {};
    (local ? EquipoL : EquipoF) = TEquipo();
    // The side's blocks of the row and their totals, and the meetings.
    for (int b = 0; b < 24; ++b)
        if (b < 8 || (local ? b < 16 : b >= 16))
            Resultados[std::size_t(b)] = {};
    auto& T = TotalesResultados;
    T[0] = T[1] = 0;
    if (local)
        T[2] = T[3] = T[4] = 0;
    else
        T[5] = T[6] = T[7] = 0;
    // The match as a whole.
    RecuentoEnfrent = {};
    RecuentoResultL = {};
    RecuentoResultF = {};
    RecuentoMarcador = {};
    NumEnfrentamientos = 0;
    Enfrentamientos.assign(1, Enfrentamiento{});
    MarcaEnfrent.assign(1, 0);
    PuntuacionL = PuntuacionF = Diferencia = 0;
    PX = P1 = P2 = 0;
    return anterior;
}

} // namespace brovena
