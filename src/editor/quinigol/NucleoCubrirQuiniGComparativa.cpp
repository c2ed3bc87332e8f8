// The match comparison of a row in cover mode: the match record, the season
// of the statistics, the scores of column 1 handed over and the score picked
// taken back into column 1.
#include "editor/quinigol/NucleoCubrirQuiniG.h"

#include "editor/quiniela/VentanasFila.h"
#include "model/Clasetemporada.h"
#include "platform/Texto.h"
#include "quinigol/Clasequinigol.h"

namespace brovena {

// Only s0 is looked up; when it has no played matchday, s0 - 1 is returned without a lookup of its
// own.
int NucleoCubrirQuiniG::TemporadaComparativa(const PartidoQuiniGol& p, int temporada)
{
    // The shift is compared as a signed byte, so only 101 to 127 move the season on: 101 turns
    // 2010 into 2011, while 200 reads as -56 and leaves 2010.
    const int s0 = temporada + (std::int8_t(p.Desplazamiento) > 100 ? 1 : 0);
    if (p.Liga == 0)
        return s0;
    return TTemporada(p.Liga, std::uint16_t(s0)).HayJornadaJugada(p.Division) ? s0 : s0 - 1;
}

void NucleoCubrirQuiniG::EncuentroMouseMove(int m)
{
    Controles.Cursor(Id("Encuentro" + std::to_string(m)), Modo == ModoCubrir ? kCursorMano : kCursorDefecto);
}

// In the simple method the goal replaces the team's other goals; in the multiple it joins them. A
// goal already marked returns at once, so the multiple's transition doesn't run twice for it.
void NucleoCubrirQuiniG::ElegirGolColumna1(int t, int g)
{
    if (Gol(t, 1, g).EstaSeleccionada())
        return;
    if (TipoQuiniela == 1) {
        for (int otro = 0; otro < 4; ++otro)
            if (otro != g)
                PonerGol(t, 1, otro, false);
        PonerGol(t, 1, g, true);
        ResaltarEquipo(t);
    } else if (TipoQuiniela == 2) {
        // Counted before the goal is marked, because TransicionAnadir takes the number of goals
        // before the addition.
        const int k = GolesColumna1(t);
        ResaltarEquipo(t);
        PonerGol(t, 1, g, true);
        // Both slots of a match give its number: 7 and 8 both give 4.
        ActualizarResultados((t + 1) / 2);
        TransicionAnadir(k);
        Controles.Habilitado(idBtBorrar_, true);
    }
}

void NucleoCubrirQuiniG::EncuentroClick(int m)
{
    if (Modo != ModoCubrir || m < 1 || m > 6)
        return;
    const int forma = Id("Encuentro" + std::to_string(m));
    Controles.Cursor(forma, kCursorEspera);
    entorno_->CursorPantalla(kCursorEspera);
    // Declared outside the block so that the record outlives the matchday object it is copied
    // from.
    PartidoQuiniGol p;
    {
        const TQuiniGol jornada(Temporada, Jornada);
        p = jornada.GetEncuentro(short(m));
    }
    const std::string local = LeerCampoTexto(reinterpret_cast<const unsigned char*>(p.Local), sizeof p.Local);
    const std::string visitante =
        LeerCampoTexto(reinterpret_cast<const unsigned char*>(p.Visitante), sizeof p.Visitante);
    // One placeholder name is enough to skip the comparison; the recount and the cursors below
    // still run.
    if (local != "EQUIPO LOCAL" && visitante != "EQUIPO FORANEO") {
        // Column 1's scores: for each local goal marked, the lowest visitor goal marked.
        MarcadorPleno marcador{};
        for (int i = 0; i < 4; ++i) {
            if (!Gol(2 * m - 1, 1, i).EstaSeleccionada())
                continue;
            // With local goals 1 and 2 and visitor goals 0 and 3 marked, the scores passed are 1-0
            // and 2-0.
            for (int j = 0; j < 4; ++j)
                if (Gol(2 * m, 1, j).EstaSeleccionada()) {
                    marcador[std::size_t(i)][std::size_t(j)] = 1;
                    break;
                }
        }
        PeticionComparativaQG peticion;
        peticion.temporada = std::int16_t(TemporadaComparativa(p, Temporada));
        peticion.fila = std::uint8_t(m);
        peticion.partido = p;
        peticion.resultados = TablaResultados;
        if (PronosticoQuiniGol)
            peticion.goles = {(*PronosticoQuiniGol)[std::size_t(m)][0], (*PronosticoQuiniGol)[std::size_t(m)][1]};
        peticion.left = PosLeft;
        peticion.top = PosTop;
        // With no window to open nothing is taken back.
        if (ventanas_) {
            ventanas_->CompararQG(peticion, marcador);
            TomarMarcador(m, marcador);
        }
    }
    if (TipoQuiniela == 1)
        ContarApuestasSencilla();
    else if (TipoQuiniela == 2)
        ActualizarMultiple();
    Controles.Cursor(forma, kCursorMano);
    entorno_->CursorPantalla(kCursorDefecto);
}

// The score picked, into column 1, whatever the window answered.
void NucleoCubrirQuiniG::TomarMarcador(int m, const MarcadorPleno& marcador)
{
    // The simple bet's two teams are emptied first, so a table with no score leaves them without a
    // goal. The multiple keeps its marks and only gains goals.
    if (TipoQuiniela == 1)
        for (int t : {2 * m - 1, 2 * m}) {
            for (int g = 0; g < 4; ++g)
                PonerGol(t, 1, g, false);
            AtenuarEquipo(t);
        }
    // In the simple method the last score in row order stands: with 0-2 and 1-1 both set, 1-1
    // remains.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (marcador[std::size_t(i)][std::size_t(j)] == 1) {
                ElegirGolColumna1(2 * m - 1, i);
                ElegirGolColumna1(2 * m, j);
            }
}

} // namespace brovena
