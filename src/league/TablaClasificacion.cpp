/*
 * Works out a league table as plain data: a text, a colour and a visible flag for each cell, plus
 * captions, offsets and heights. The constructor loads the season and copies its team count and
 * zone sizes, but writes no cell text except the position numbers. MostrarClasificacion has the
 * season calculate the table, then copies the teams into the rows, while MostrarZonas sets colour
 * and visibility. EDivisionClick swaps the division and runs the same fill. After Cerrar, fill and
 * switch return early.
 */
#include "league/TablaClasificacion.h"

#include <algorithm>

namespace brovena {

// Entries follow the order of Celda, so one index serves a cell and its column. Within a block the
// lefts are 20 apart and the widths 21, so neighbours overlap by one pixel.
const std::array<TTablaClasificacion::Columna, TTablaClasificacion::kCeldas> TTablaClasificacion::kColumnas = {{
    {"Pos", 2, 22, true},    {"EEquip", 29, 141, true},
    {"PJT", 174, 21, false}, {"PGT", 194, 21, false}, {"PET", 214, 21, false}, {"PPT", 234, 21, false},
    {"GFT", 254, 21, false}, {"GCT", 274, 21, false}, {"PTT", 294, 21, true},
    {"PJC", 318, 21, false}, {"PGC", 338, 21, false}, {"PEC", 358, 21, false}, {"PPC", 378, 21, false},
    {"GFC", 398, 21, false}, {"GCC", 418, 21, false}, {"PTC", 438, 21, true},
    {"PJF", 462, 21, false}, {"PGF", 482, 21, false}, {"PEF", 502, 21, false}, {"PPF", 522, 21, false},
    {"GFF", 542, 21, false}, {"GCF", 562, 21, false}, {"PTF", 582, 21, true},
}};

namespace {

struct Divisiones {
    const char* nombre[2];
    int leftApertura[2];
    int leftCambio[2];
};

// Leagues 1..5: Spain, England, Italy, Germany, France.
constexpr Divisiones kDivisiones[5] = {
    {{"PRIMERA", "SEGUNDA"}, {50, 50}, {45, 40}},
    {{"PREMIER", "CHAMPIOSHIP"}, {45, 25}, {45, 20}},
    {{"SERIE A", "SERIE B"}, {50, 50}, {40, 40}},
    {{"BUNDESLIGA", "ZWEITE"}, {35, 55}, {25, 50}},
    {{"PREMIERE", "SECOND"}, {40, 50}, {35, 45}},
};

// Null for a league outside 1..5, which the callers test before use.
const Divisiones* DeLiga(std::uint16_t liga)
{
    return liga >= 1 && liga <= 5 ? &kDivisiones[liga - 1] : nullptr;
}

// Defeats are derived from the other counters, and the worth of each result comes from the season.
// With 3, 1 and 0 points, 10 played, 6 won and 2 drawn give 18 + 2 + 0 = 20.
std::uint16_t Puntos(std::uint16_t jugados, std::uint16_t ganados, std::uint16_t empatados, const TTemporada& t)
{
    return std::uint16_t(ganados * t.PuntosVictoria() + empatados * t.PuntosEmpate() +
                         std::uint16_t(jugados - ganados - empatados) * t.PuntosDerrota());
}

} // namespace

// One and two digits both come out three characters long: "7" gets two blanks, "12" gets one.
std::string TTablaClasificacion::RellenarNumero(const std::string& numero)
{
    return (numero.size() < 2 ? "  " : " ") + numero;
}

std::string TTablaClasificacion::NombreDivision(std::uint16_t liga, std::uint16_t division)
{
    const Divisiones* d = DeLiga(liga);
    return d ? d->nombre[division == 2 ? 1 : 0] : std::string();
}

// England's second division, for example, stands at 25 on opening and at 20 after a switch; an
// unknown league gives 0.
int TTablaClasificacion::LeftDivision(std::uint16_t liga, std::uint16_t division, bool cambio)
{
    const Divisiones* d = DeLiga(liga);
    if (!d)
        return 0;
    const int i = division == 2 ? 1 : 0;
    return cambio ? d->leftCambio[i] : d->leftApertura[i];
}

TTablaClasificacion::TTablaClasificacion(std::uint16_t temporada, std::uint16_t liga, int division, int top)
    : NumTemporada(temporada), Liga(liga), Division(division == 2 ? 2 : 1), Top(top - 40),
      temporada_(std::make_unique<TTemporada>(liga, temporada))
{
    CaptionDivision = NombreDivision(Liga, Division);
    LeftCaptionDivision = LeftDivision(Liga, Division, false);
    NumEquipos = Division == 1 ? temporada_->NumEquiposDiv1() : temporada_->NumEquiposDiv2();
    ManoDivision = temporada_->DefinidaDiv2();
    Zonas = {temporada_->Zona1Div1(), temporada_->Zona2Div1(), temporada_->Zona3Div1(), temporada_->Zona4Div1(),
             temporada_->Zona1Div2(), temporada_->Zona2Div2(), temporada_->Zona3Div2(), temporada_->Zona4Div2()};
    // The position numbers hold for either division, so all 24 are written here and the later
    // fills leave them alone.
    for (int r = 1; r <= kFilas; ++r)
        Filas[std::size_t(r - 1)][Pos].texto = RellenarNumero(std::to_string(r));
}

TTablaClasificacion::~TTablaClasificacion() = default;

void TTablaClasificacion::Cerrar()
{
    temporada_.reset();
}

void TTablaClasificacion::MostrarClasificacion()
{
    if (!temporada_)
        return;
    TTemporada& t = *temporada_;
    const bool primera = Division == 1;
    if (primera) {
        // The calculation has to come before the loop below reads the teams by index.
        t.CalcularClasificacionDiv1(false);
        ManoJornadas = t.HayPartidosDiv1() && t.NumJornadasDiv1() > 0;
    } else {
        t.CalcularClasificacionDiv2(false);
        ManoJornadas = t.HayPartidosDiv2() && t.NumJornadasDiv2() > 0;
    }
    const int filas = std::min<int>(NumEquipos, kFilas);
    // 20 teams give 20 * 16 + 109 = 429, a panel of 390 and a frame of 395.
    Alto = AltoVentana(filas);
    AltoPanel = Alto - 39;
    AltoMarco = AltoPanel + 5;
    UltimaJornada = primera ? t.UltimaJornadaJugadaDiv1() : t.UltimaJornadaJugadaDiv2();
    MostrarZonas();

    for (int r = 1; r <= filas; ++r) {
        const TEquipo e = primera ? t.EquipoDiv1(std::uint16_t(r - 1)) : t.EquipoDiv2(std::uint16_t(r - 1));
        Fila& f = Filas[std::size_t(r - 1)];
        auto Numero = [&f](Celda c, std::uint16_t v) { f[c].texto = RellenarNumero(std::to_string(v)); };
        const std::uint16_t total = Puntos(e.Jugados(), e.Ganados(), e.Empatados(), t);
        const std::uint16_t casa = Puntos(e.JugadosCasa(), e.GanadosCasa(), e.EmpatadosCasa(), t);
        const std::uint16_t fuera = Puntos(e.JugadosFuera(), e.GanadosFuera(), e.EmpatadosFuera(), t);
        f[EEquip].texto = e.Nombre();
        Numero(PJT, e.Jugados());
        Numero(PGT, e.Ganados());
        Numero(PET, e.Empatados());
        Numero(PPT, e.Perdidos());
        Numero(GFT, e.GolesFavor());
        Numero(GCT, e.GolesContra());
        // A total of 100 or more already has the three characters that a padded 99 takes, so it
        // gets no blank.
        f[PTT].texto = total < 100 ? RellenarNumero(std::to_string(total)) : std::to_string(total);
        Numero(PJC, e.JugadosCasa());
        Numero(PGC, e.GanadosCasa());
        Numero(PEC, e.EmpatadosCasa());
        Numero(PPC, e.PerdidosCasa());
        Numero(GFC, e.GolesFavorCasa());
        Numero(GCC, e.GolesContraCasa());
        Numero(PTC, casa);
        Numero(PJF, e.JugadosFuera());
        Numero(PGF, e.GanadosFuera());
        Numero(PEF, e.EmpatadosFuera());
        Numero(PPF, e.PerdidosFuera());
        Numero(GFF, e.GolesFavorFuera());
        Numero(GCF, e.GolesContraFuera());
        Numero(PTF, fuera);
    }
    PanelVisible = true;
}

// Z1 and Z2 count rows from the top, Z3 and Z4 from the bottom, and the first match wins. With 20
// teams and zones 4, 2, 1, 3, rows 1-4, 5-6, 17 and 18-20 are coloured and 7-16 stay white.
void TTablaClasificacion::MostrarZonas()
{
    const std::size_t base = Division == 1 ? 0 : 4;
    const int z1 = Zonas[base], z2 = Zonas[base + 1], z3 = Zonas[base + 2], z4 = Zonas[base + 3];
    const int n = NumEquipos;
    const int filas = std::min(n, kFilas);
    for (int r = 1; r <= filas; ++r) {
        std::uint32_t color = kBlanco;
        if (r <= z1)
            color = kZona1;
        else if (r <= z1 + z2)
            color = kZona2;
        else if (n - z3 - z4 < r && r <= n - z4)
            color = kZona3;
        else if (z4 > 0 && r > n - z4)
            color = kZona4;
        // A row in no zone is white, whatever the other division gave it.
        for (EstadoCelda& c : Filas[std::size_t(r - 1)]) {
            c.visible = true;
            c.color = color;
        }
    }
}

bool TTablaClasificacion::EDivisionClick()
{
    if (!ManoDivision || !temporada_)
        return false;
    // Taken before NumEquipos changes, to know which rows are on show.
    const int antes = std::min<int>(NumEquipos, kFilas);
    Division = Division == 1 ? 2 : 1;
    CaptionDivision = NombreDivision(Liga, Division);
    LeftCaptionDivision = LeftDivision(Liga, Division, true);
    NumEquipos = Division == 1 ? temporada_->NumEquiposDiv1() : temporada_->NumEquiposDiv2();
    // Going from 24 teams to 20 hides rows 24 down to 21, which the fill below does not touch.
    // Towards a larger division the loop does nothing, and MostrarZonas shows the extra rows.
    for (int r = antes; r > NumEquipos && r >= 1; --r)
        for (EstadoCelda& c : Filas[std::size_t(r - 1)])
            c.visible = false;
    MostrarClasificacion();
    return true;
}

} // namespace brovena
