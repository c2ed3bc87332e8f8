/*
 * Keeps the number of the current matchday and derives the rows, the list selection and the arrows
 * from it. The constructor fixes counts and sizes; FormShow then lays out the rows and fills the
 * list, and until it has run a list choice is ignored. Arrow and list events take the same path:
 * clamp the new number, reset the arrows, refill the rows.
 */
#include "league/VisorJornadas.h"

#include <algorithm>

namespace brovena {

const char* const TVisorJornadas::kSinEquipo = "_____________";
const char* const TVisorJornadas::kSinArbitro = "_______________";

TVisorJornadas::TVisorJornadas(std::uint16_t temporada, std::uint16_t liga, std::uint16_t division, int jornada,
                               int alto, int left, int top)
    : PinnedLeft(left + 181), PinnedTop(top + 58), Division(division == 2 ? 2 : 1),
      temporada_(std::make_unique<TTemporada>(liga, temporada))
{
    const bool primera = Division == 1;
    NumJornadas = primera ? temporada_->NumJornadasDiv1() : temporada_->NumJornadasDiv2();
    // Needs NumJornadas, which is the upper limit of the clamp.
    PonerJornada(jornada);
    Alto = alto - 70;
    AltoPanel = Alto + 4;
    AltoMarco = Alto - 1;
    AltoGrupo = Alto - 40;
    const int equipos = primera ? temporada_->NumEquiposDiv1() : temporada_->NumEquiposDiv2();
    // 20 teams give 10 rows; 12 is the most that Filas and Partidos hold.
    FilasPartidos = std::uint16_t(std::min(equipos / 2, kFilas));
    NumEtiquetas = std::uint16_t(2 * FilasPartidos);
}

TVisorJornadas::~TVisorJornadas() = default;

void TVisorJornadas::PonerJornada(int jornada)
{
    // Zero matchdays is handled apart because std::clamp needs its lower limit not to exceed the
    // upper.
    JornadaActual = NumJornadas == 0 ? 0 : std::uint16_t(std::clamp<int>(jornada, 1, NumJornadas));
}

void TVisorJornadas::FormShow()
{
    CaptionGrupo = " Jornada:" + std::string(27, ' ');
    // The division truncates: a group height of 319 with 10 rows gives 264 / 9 = 29, so the tops
    // run from 27 to 288. A single row has no gap to divide by.
    Paso = FilasPartidos > 1 ? (AltoGrupo - 55) / (FilasPartidos - 1) : 0;
    int y = kTopPrimeraFila;
    for (int k = 1; k <= FilasPartidos; ++k, y += Paso) {
        Filas[std::size_t(k - 1)].top = y;
        Filas[std::size_t(k - 1)].visible = true;
    }
    Lista.clear();
    for (int j = 1; j <= NumJornadas; ++j)
        Lista.push_back(std::to_string(j));
    // Becomes -1, no selection, when there are no matchdays.
    IndiceLista = JornadaActual - 1;
    ListaVisible = true;
    PonerFlechas();
    PanelVisible = true;
    MostrarJornada();
}

// The panel clips the control to hide an arrow that leads nowhere. On the first matchday a left of
// -20 pushes the back half out of the 21 pixel panel.
void TVisorJornadas::PonerFlechas()
{
    PosicionFlechas = JornadaActual;
    FlechaAtras = JornadaActual > 1;
    FlechaAdelante = JornadaActual < NumJornadas;
    if (FlechaAtras && FlechaAdelante) {
        AnchoPanelFlechas = 38;
        LeftFlechas = 0;
    } else if (FlechaAdelante) {
        AnchoPanelFlechas = 21;
        LeftFlechas = -20;
    } else if (FlechaAtras) {
        AnchoPanelFlechas = 21;
        LeftFlechas = 0;
    } else {
        AnchoPanelFlechas = 0; // a single matchday: nowhere to go
        LeftFlechas = 0;
    }
}

void TVisorJornadas::MostrarJornada()
{
    if (!temporada_ || JornadaActual == 0)
        return;
    const TJornada jornada =
        Division == 1 ? temporada_->JornadaDiv1(JornadaActual) : temporada_->JornadaDiv2(JornadaActual);
    // Negative goals mean unknown; 65535 cannot clash with a real count, which is at most 32767.
    auto Goles = [](std::int16_t g) { return g < 0 ? kSinGoles : std::uint16_t(g); };
    for (int m = 0; m < FilasPartidos; ++m) {
        const TEncuentro e = jornada.Encuentro(std::uint16_t(m));
        TJ& p = Partidos[std::size_t(m)];
        p.local = e.Local();
        p.visitante = e.Visitante();
        p.arbitro = e.Arbitro();
        p.golesLocal = Goles(e.GolesLocal());
        p.golesVisitante = Goles(e.GolesVisitante());

        Fila& f = Filas[std::size_t(m)];
        f.local = p.local.empty() ? kSinEquipo : p.local;
        f.visitante = p.visitante.empty() ? kSinEquipo : p.visitante;
        f.arbitro = p.arbitro.empty() ? kSinArbitro : p.arbitro;
        // A match with either side's goals unknown is not played: no goals.
        f.golesVisibles = p.golesLocal != kSinGoles && p.golesVisitante != kSinGoles;
        f.golesLocal = f.golesVisibles ? std::to_string(p.golesLocal) : std::string();
        f.golesVisitante = f.golesVisibles ? std::to_string(p.golesVisitante) : std::string();
    }
}

// Only the direction of posicion counts, not the distance: from matchday 5, a position of 9 leads
// to 6. PonerFlechas then sets the position back in step.
void TVisorJornadas::UpJorMouseUp(int posicion)
{
    if (JornadaActual == 0)
        return;
    if (posicion > JornadaActual)
        PonerJornada(JornadaActual + 1);
    else if (posicion < JornadaActual)
        PonerJornada(JornadaActual - 1);
    IndiceLista = JornadaActual - 1;
    PonerFlechas();
    MostrarJornada();
}

void TVisorJornadas::CNListJorSelect(int indice)
{
    if (indice < 0 || indice >= int(Lista.size()))
        return;
    // The item's text is the matchday number itself, so index 4 holds "5".
    PonerJornada(std::stoi(Lista[std::size_t(indice)]));
    IndiceLista = JornadaActual - 1;
    PonerFlechas();
    MostrarJornada();
}

} // namespace brovena
