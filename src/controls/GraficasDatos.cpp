// The chart operations: the filter statistics charts and the team charts.
#include "controls/Graficas.h"

#include <cstdio>
#include <cstring>

namespace {
// Colours are written blue-green-red, so 0xFF0000 is pure blue. TimerTimer recognises a bar by
// comparing pixels with these same blue, teal and amber faces and shades, so a value changed here
// has to change there too, or the hover panel no longer opens on that bar.
constexpr std::uint32_t kAzul = 0xFF0000, kAzulSombra = 0xAA0000;
constexpr std::uint32_t kVerdeAzul = 0x808000, kVerdeAzulSombra = 0x595900;
constexpr std::uint32_t kAmbar = 0x16AAE9, kAmbarSombra = 0x0E6A92;
constexpr std::uint32_t kPlata = 0xC0C0C0, kGris = 0x808080;
} // namespace

// Rounds to a whole percentage on the first decimal digit: 1 of 8 is 12.5 and gives 13, 1 of 3 is
// 33.33 and gives 33. A zero total gives 0 instead of dividing by zero.
short TGraficas::CalculaPorcent(short cantidad, float total)
{
    if (total == 0.0f)
        return 0;
    const float p = float(int(cantidad) * 100) / total;
    const short entera = short(p);
    // The first decimal digit, read from the number written out with up to
    // 15 significant digits, decides the rounding.
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.15g", double(p));
    const char* sep = std::strchr(texto, '.');
    // The separator follows the C locale in force, so a comma is tried when there is no point.
    if (!sep)
        sep = std::strchr(texto, ',');
    // A whole result such as 50 is written without a separator and needs no rounding.
    if (!sep || sep[1] < '0' || sep[1] > '9')
        return entera;
    return sep[1] >= '5' ? short(entera + 1) : entera;
}

// The scale is 4 pixels per percent upwards from 272: 25 % has its top at 172 and 60 % at 32. A
// larger share is drawn as 60, and DentroEscala records that it was cut.
void TGraficas::BarraPorcentaje(int p, std::uint32_t relleno, std::uint32_t sombra)
{
    DentroEscala = true;
    if (p > 60) {
        p = 60;
        DentroEscala = false;
    }
    // A share of 0 still gets a top one pixel above the base line at 272.
    TopeBloque = p == 0 ? 271 : 272 - 4 * p;
    ColorRelleno = relleno;
    ColorSombra = sombra;
    PintarBloque();
}

// The Y scale of every filter chart (0 % to 60 %), then the frame.
void TGraficas::EjesFiltro()
{
    // Seven divisions of 40 pixels stand for steps of 10 %, which agrees with the 4 pixels per
    // percent of BarraPorcentaje; change both together. Callers fill PrimerIndice, UltimoIndice,
    // PasoX and PrimeraMarca first, because the drawing calls take no arguments.
    DivisionesY = 7;
    BaseBloque = 272;
    PasoY = 40;
    DibujarEjes();
    DividirEjeX();
    DividirEjeY();
}

// A chart of three bars per category (sign 1, X, 2) from the first category
// on; x is the first bar's place and avance the step after the 2 bar.
void TGraficas::BarrasSignos(int primero, int paso, int marca, int x, int avance)
{
    for (int c = 0; c < 15; ++c)
        for (int s = 0; s < 3; ++s)
            PorcentSignos[c][s] = CalculaPorcent(CantidadSignos[c][s], TotalQuinielas);
    PrimerIndice = primero;
    UltimoIndice = 14;
    PasoX = paso;
    PrimeraMarca = marca;
    EjesFiltro();
    PosX = x;
    for (int c = primero; c < 15; ++c) {
        BarraPorcentaje(PorcentSignos[c][0], kAzul, kAzulSombra);
        PosX += 12;
        BarraPorcentaje(PorcentSignos[c][1], kVerdeAzul, kVerdeAzulSombra);
        PosX += 12;
        BarraPorcentaje(PorcentSignos[c][2], kAmbar, kAmbarSombra);
        // The two steps of 12 plus avance must add up to paso, or the bars drift away from their
        // marks: 24 + 21 = 45 in NumeroSignos, 24 + 23 = 47 in LimiteSignoSeg.
        PosX += avance;
    }
}

// A chart of one blue bar per category from the first category on.
void TGraficas::BarrasElementos(int primero, int paso, int marca, int x)
{
    for (int c = 0; c < 15; ++c)
        PorcentElementos[c] = CalculaPorcent(NumElementos[c], TotalQuinielas);
    PrimerIndice = primero;
    UltimoIndice = 14;
    PasoX = paso;
    PrimeraMarca = marca;
    EjesFiltro();
    PosX = x;
    for (int c = primero; c < 15; ++c) {
        BarraPorcentaje(PorcentElementos[c], kAzul, kAzulSombra);
        PosX += paso;
    }
}

// TomarValor turns a pointer position back into a category with its own copies of these places and
// steps, so moving the bars of a chart here means adapting its division there.
void TGraficas::NumeroSignos() { BarrasSignos(0, 45, 52, 35, 21); }
void TGraficas::CantVariantes() { BarrasElementos(0, 42, 72, 67); }
void TGraficas::LimiteSignoSeg() { BarrasSignos(1, 47, 59, 42, 23); }
void TGraficas::VarianteSeg() { BarrasElementos(1, 46, 64, 59); }
// Shares the layout of VarianteSeg, which lets TomarValor read both kinds of chart with one
// formula.
void TGraficas::Interrupciones() { VarianteSeg(); }

// The size and axes of a drawing chart.
void TGraficas::MarcoDibujo(int subtipo, short v, int ancho, int alto)
{
    SubTipoDibujo = std::uint8_t(subtipo);
    ParamDibujo = v;
    ProfX = 10;
    ProfY = 9;
    OrigenX = 30;
    OrigenY = 274;
    resize(ancho, alto);
    // Read from width() after the resize, so the right edge follows the size the widget really
    // took, which its size limits may have changed.
    FinX = width() - 25;
    FinY = 0;
}

// One amber bar per category 0 to ultimo, 42 pixels apart.
void TGraficas::BarrasDibujo(int ultimo)
{
    for (int i = 0; i < 15; ++i)
        PorcentElementos[i] = CalculaPorcent(NumElementos[i], TotalQuinielas);
    PrimerIndice = 0;
    UltimoIndice = ultimo;
    PasoX = 42;
    PrimeraMarca = 62;
    EjesFiltro();
    PosX = 59;
    // The second limit keeps the index inside the 15 categories even if ultimo is larger; a
    // negative ultimo draws no bar.
    for (int i = 0; i <= ultimo && i < 15; ++i) {
        BarraPorcentaje(PorcentElementos[i], kAmbar, kAmbarSombra);
        PosX += 42;
    }
}

void TGraficas::DibujoSigUnos(short v)
{
    // The width loses 44 pixels for each unit of v, exactly one category step: v = 3 gives 582
    // pixels for categories 0 to 11.
    MarcoDibujo(1, v, (15 - v) * 42 + 84 - 2 * v, 294);
    const int ultimo = 14 - v;
    for (int i = 0; i <= ultimo && i < 15; ++i) {
        PorcentSignos[i][1] = CalculaPorcent(CantidadSignos[i][1], TotalQuinielas);
        PorcentSignos[i][2] = CalculaPorcent(CantidadSignos[i][2], TotalQuinielas);
    }
    PrimerIndice = 0;
    UltimoIndice = ultimo;
    PasoX = 44;
    PrimeraMarca = 48;
    EjesFiltro();
    PosX = 36;
    for (int i = 0; i <= ultimo && i < 15; ++i) {
        BarraPorcentaje(PorcentSignos[i][1], kVerdeAzul, kVerdeAzulSombra);
        PosX += 14;
        BarraPorcentaje(PorcentSignos[i][2], kAmbar, kAmbarSombra);
        // 14 + 30 makes the 44 of PasoX, which keeps each pair of bars at the same distance from
        // its mark.
        PosX += 30;
    }
}

void TGraficas::DibujoSigX2(short v)
{
    // Room for the 15 - v categories plus two spare steps of 42: v = 3 gives 588 pixels and 12
    // bars.
    MarcoDibujo(2, v, (17 - v) * 42, 300);
    BarrasDibujo(14 - v);
}

void TGraficas::DibujosVar(short v)
{
    MarcoDibujo(4, v, (v + 3) * 42, 294);
    BarrasDibujo(v);
}

// Sets the size and draws the axes of a figure chart. It has to run before FiguraS, which takes
// NumFiguras, PrimeraMarca, PasoX and the Y scale from the fields left here. Figures count from 1,
// so slot 0 of the tables is not drawn.
void TGraficas::GrafFig(short n)
{
    NumFiguras = n;
    ProfX = 10;
    ProfY = 9;
    OrigenX = 30;
    OrigenY = 274;
    int ancho;
    if (n <= 8) {
        ancho = (n + 2) * 68;
        PrimeraMarca = 100;
        PasoX = 70;
    } else {
        // Nine figures are the most a chart shows; a larger n gets the same fixed layout, with the
        // last mark at 79 + 8 * 71 = 647.
        NumFiguras = 9;
        ancho = 722;
        PrimeraMarca = 79;
        PasoX = 71;
    }
    resize(ancho, 294);
    FinX = ancho - 25;
    FinY = 0;
    PrimerIndice = 1;
    UltimoIndice = NumFiguras;
    EjesFiltro();
}

// Adds the grid, names and bars to the axes made by GrafFig. A tX of -1 is a marker, not a total:
// the chart then has one bar per figure, from NumElementos over t1, instead of three from
// CantidadSignos.
void TGraficas::FiguraS(short /*ignorado*/, short t1, short tX, short t2)
{
    Lienzo* c = Canvas();
    if (!c)
        return;
    const int N = NumFiguras > 9 ? 9 : NumFiguras;
    c->colorPluma = ColorBGR(0x0000FF);
    c->anchoPluma = 1;
    c->estiloPluma = Lienzo::EstiloPluma::Solida;
    int y = BaseBloque;
    for (int n = DivisionesY; n >= 1; --n) {
        // The dotted line lies half a step below the solid one, at the odd multiples of 5 %. The
        // first pass is the 0 % line, which has nothing below it.
        if (n != 7) {
            const int h = y + PasoY / 2 - ProfY + 1;
            c->estiloPluma = Lienzo::EstiloPluma::Punteada;
            c->Linea(OrigenX + ProfX - 1, h, FinX, h);
            c->estiloPluma = Lienzo::EstiloPluma::Solida;
        }
        c->Linea(OrigenX + ProfX - 1, y - ProfY + 1, FinX, y - ProfY + 1);
        y -= PasoY;
    }

    PosX = PrimeraMarca;
    for (int i = 1; i <= N; ++i) {
        Marca(PosX);
        c->colorFuente = ColorBGR(0x800000);
        c->tamanoFuente = 8;
        const QString nombre = QString::fromStdString(NombresFiguras[i]);
        const int L = int(nombre.size()), h = L / 2;
        // Centres the name on its mark by estimate, at about 7 pixels a letter: 5 letters give h =
        // 2 and start 14 - 2 = 12 pixels to the left.
        int x = PosX - 7 * h;
        if (L > 3)
            x += h;
        else if (L == 1)
            x = PosX - 3;
        c->Texto(x, OrigenY + 5, nombre);
        PosX += PasoX;
    }

    // Kept after drawing because the hover panel uses these totals as its divisor and tests the -1
    // marker again.
    TotalesFigura[0] = t1;
    TotalesFigura[1] = tX;
    TotalesFigura[2] = t2;
    for (int i = 1; i <= N; ++i)
        for (int s = 0; s < 3; ++s)
            PorcentSignos[i][s] = CalculaPorcent(CantidadSignos[i][s], TotalesFigura[s]);

    // With nine figures, those other than the fifth are drawn in grey. TimerTimer does not look
    // for the grey pair, so these bars open no panel.
    const auto apagada = [N](int i) { return N == 9 && i != 5; };
    if (tX == -1) {
        for (int i = 1; i <= N; ++i)
            PorcentElementos[i] = CalculaPorcent(NumElementos[i], t1);
        PosX = N == 9 ? 74 : 94;
        for (int i = 1; i <= N; ++i) {
            if (apagada(i))
                BarraPorcentaje(PorcentElementos[i], kPlata, kGris);
            else
                BarraPorcentaje(PorcentElementos[i], kAzul, kAzulSombra);
            PosX += PasoX;
        }
        return;
    }
    PosX = PrimeraMarca - 18;
    for (int i = 1; i <= N; ++i) {
        const bool gris = apagada(i);
        BarraPorcentaje(PorcentSignos[i][0], gris ? kPlata : kAzul, gris ? kGris : kAzulSombra);
        PosX += 12;
        BarraPorcentaje(PorcentSignos[i][1], gris ? kPlata : kVerdeAzul, gris ? kGris : kVerdeAzulSombra);
        PosX += 12;
        BarraPorcentaje(PorcentSignos[i][2], gris ? kPlata : kAmbar, gris ? kGris : kAmbarSombra);
        PosX += PasoX - 24;
    }
}

namespace {
// Block colours of a team chart by the match result; false keeps the previous ones.
bool ColoresResultado(std::uint16_t resultado, bool temporada, std::uint32_t& relleno, std::uint32_t& sombra)
{
    // 1 is won, 2 drawn and 3 lost, as the filters of DatosEquipo read them. TimerTimer repeats
    // these pairs, including the different red shade of the season chart.
    switch (resultado) {
    case 1:
        relleno = 0xFF0000;
        sombra = 0xAA0000;
        return true;
    case 2:
        relleno = 0x16AAE9;
        sombra = 0x1289BC;
        return true;
    case 3:
        relleno = 0x0000FF;
        sombra = temporada ? 0x000E62 : 0x0000E6;
        return true;
    default:
        return false;
    }
}
} // namespace

void TGraficas::DatosEquipo(short nEquipos, short nJornadas, const DatosEncuentro* serie,
                            const std::int8_t* posiciones, const bool* filtros, bool torneo)
{
    // The step widths divide by both counts.
    if (nEquipos < 1 || nJornadas < 1 || !serie || !posiciones || !filtros)
        return;
    UltimoIndice = nJornadas;
    EsTorneo = torneo;
    FiltroCasa = filtros[0];
    FiltroFuera = filtros[1];
    FiltroGanados = filtros[2];
    FiltroEmpatados = filtros[3];
    FiltroPerdidos = filtros[4];
    // Twenty entries are copied whatever nJornadas says, so serie and posiciones must reach index
    // 20; index 0 is not read.
    for (int i = 1; i <= 20; ++i) {
        Encuentros[i] = serie[i];
        if (torneo) {
            // In a tournament the given values go to ValoresTorneo, and Posiciones gets a fixed
            // 10.
            ValoresTorneo[i] = posiciones[i];
            Posiciones[i] = 10;
        } else {
            Posiciones[i] = posiciones[i];
        }
    }
    if (nJornadas <= 20) {
        PosicionDestacada = Posiciones[nJornadas];
        PrimerIndice = 1;
        PasoX = 270 / nJornadas;
        PrimeraMarca = (310 - (nJornadas * PasoX + OrigenX) + PasoX) / 2 + OrigenX + 1;
    } else {
        PosicionDestacada = Posiciones[20];
        // Only the last 20 matchdays fit: with 38, the axis runs from 19 to 38. Slot 1 of serie
        // then belongs to matchday 19, not to matchday 1.
        PrimerIndice = nJornadas - 19;
        PasoX = 13;
        PrimeraMarca = (310 - (20 * 13 + OrigenX) + 13) / 2 + OrigenX + 1;
    }
    DivisionesY = nEquipos;
    BaseBloque = 216;
    PasoY = 220 / nEquipos;
    DibujarEjes();
    DividirEjeX();
    DividirEjeY();

    BaseBloque = OrigenY - 2;
    PosX = PrimeraMarca - 4;
    const int bloques = UltimoIndice - PrimerIndice + 1;
    for (int k = 1; k <= bloques && k <= 20; ++k) {
        // First place gives the tallest bar. With 20 teams PasoY is 11, so position 1 has its top
        // at 216 - 19 * 11 = 7 and position 20 at 216. A tournament uses one height for the whole
        // series.
        TopeBloque = torneo ? 216 - (nEquipos - 5) * PasoY : 216 - (nEquipos - Posiciones[k]) * PasoY;
        const DatosEncuentro& e = Encuentros[k];
        ColoresResultado(e.Resultado, false, ColorRelleno, ColorSombra);
        // From kSinEncuentro on, nothing is painted or erased, but PosX still advances, so the
        // matchday leaves a gap.
        if (e.Resultado < kSinEncuentro) {
            if (e.Resultado >= 1 && e.Resultado <= 3) {
                const bool lado = e.EnCasa ? FiltroCasa : FiltroFuera;
                const bool tipo = e.Resultado == 1 ? FiltroGanados : e.Resultado == 2 ? FiltroEmpatados : FiltroPerdidos;
                // Both filters must agree: an away win needs FiltroFuera and FiltroGanados.
                if (lado && tipo)
                    PintarBloque();
                else
                    BorrarBloque();
            } else if (!FiltroCasa || (!e.EnCasa && !FiltroFuera)) {
                BorrarBloque();
            }
        }
        PosX += PasoX;
    }
}

void TGraficas::DatosEquiposT(short nEquipos, const DatosEncuentro* serie, const std::int8_t* posiciones)
{
    // 2 to 50 teams: the step widths divide by the count and the season fits the tables.
    if (nEquipos < 2 || nEquipos > 50 || !serie || !posiciones)
        return;
    // Each team meets every other twice: 20 teams play 38 matchdays, and the limit of 50 teams
    // gives 98.
    NumJornadas = std::int16_t(2 * nEquipos - 2);
    for (int i = 1; i <= NumJornadas; ++i) {
        Encuentros[i] = serie[i];
        Posiciones[i] = posiciones[i];
        // The last position other than 0 wins, so the highlighted place is the latest one known.
        if (Posiciones[i] != 0)
            PosicionDestacada = Posiciones[i];
    }
    UltimoIndice = NumJornadas;
    PrimerIndice = 1;
    PasoX = 820 / NumJornadas;
    PrimeraMarca = (850 - (NumJornadas * PasoX + OrigenX) + PasoX) / 2 + OrigenX + 1;
    DivisionesY = nEquipos;
    BaseBloque = 266;
    PasoY = 266 / nEquipos;
    DibujarEjes();
    DividirEjeY();
    DividirEjeX();

    BaseBloque = OrigenY - 2;
    PosX = PrimeraMarca - 4;
    for (int i = 1; i <= NumJornadas; ++i) {
        // The step of PosX is skipped as well, so an entry without a position takes no room.
        if (Posiciones[i] == 0)
            continue;
        TopeBloque = 266 - (nEquipos - Posiciones[i]) * PasoY;
        ColoresResultado(Encuentros[i].Resultado, true, ColorRelleno, ColorSombra);
        PintarBloque();
        PosX += PasoX;
    }
}
