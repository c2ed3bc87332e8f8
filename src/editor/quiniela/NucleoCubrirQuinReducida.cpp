// The Multiple Reducida: its view in cover mode, the bookkeeping of the
// forecast's and the reduction's doubles and triples, which official reduced
// systems are still reachable and which one the chosen matches form, and its
// bets and cost.
#include "editor/quiniela/NucleoCubrirQuin.h"

#include "model/Clasequinielamr.h"
#include "platform/Formatos.h"

#include <string>

namespace brovena {

namespace {

// Entry k - 1 belongs to label LReduc k, to ReduccionPosible(k - 1) and to NumReduccion() == k, so
// the order here can't change without those three.
constexpr const char* kTitulosReducciones[6] = {
    "REDUCCION  PRIMERA   (4 Triples)",
    "REDUCCION  SEGUNDA  (7  Dobles)",
    "REDUCCION  TERCERA   (3 Dobles 3 Triples)",
    "REDUCCION  CUARTA     (6 Dobles 2 Triples)",
    "REDUCCION  QUINTA      (8 Triples)",
    "REDUCCION  SEXTA        (11 Dobles)",
};

} // namespace

// Lays out the method's panels first, then starts a new QuinielaMR with all counters at 0. It ends
// in one of two ways: outside ModoCubrir the saved bet takes over through VerReducidaGuardada,
// while in ModoCubrir an empty bet is prepared for a new file.
void NucleoCubrirQuin::VerReducida()
{
    TablaControles& t = Controles;
    TipoQuiniela = 3;
    PrepararMetodo();
    for (const char* n : {"PanelSencillas", "PReducM", "ImgJS"})
        t.Visible(Id(n), false);
    t.Visible(Id("PanelCombinaciones"), true);

    // The layout of the method: the triples column ends at 13.
    t.Visible(Id("PanelReduSel"), true);
    for (int i = 10; i <= 13; ++i)
        t.Visible(idTriples_[std::size_t(i)], true);
    // Row 14 goes because RechazarTripleReducida lets no 14th triple in.
    t.Visible(idTriples_[14], false);
    UltimoTriple = 13;
    t.Arriba(Id("Panel3"), 238);
    const int texto = Id("TextReduc");
    t.Visible(texto, true);
    t.Izquierda(texto, 79);
    t.Titulo(texto, "R E D U C C I O N E S");
    t.ColorFuente(texto, kColorAzul);
    if (!C("Flecha").visible)
        for (const char* n : {"Flecha", "Label38", "Label39", "Label40"})
            t.Visible(Id(n), true);
    t.Titulo(Id("Label39"), "del  partido  que  haya  elegido  para  la  reduccion");
    t.Visible(Id("PanelReduc"), true);
    const int posibles = Id("LReducPos");
    t.Titulo(posibles, "REDUCCIONES  POSIBLES");
    t.Visible(posibles, true);
    for (int k = 1; k <= 6; ++k) {
        const int l = Id("LReduc" + std::to_string(k));
        t.ColorFuente(l, kColorPlata);
        t.Titulo(l, kTitulosReducciones[k - 1]);
    }

    Columna1Todos();
    QuinielaMR = std::make_unique<TQuinielaMR>(Temporada, Jornada);
    // The counters go back to 0 together with the new bet object; otherwise the doubles and
    // triples of the bet shown before would count towards this one.
    DoblesApuesta = TriplesApuesta = 0;
    CodigoReducciones = MaxDoblesReduccion = MaxTriplesReduccion = 0;
    if (Modo != ModoCubrir) {
        VerReducidaGuardada();
        return;
    }
    // The new bet takes the number after the saved ones: with 2 Reducidas saved it is number 3.
    QuinielaMR->PonerNumFichero(std::uint16_t(NumQuinielas.cuenta[3] + 1));
    QuinielaMR->CargarApuestasMR();
    t.Habilitado(idBtImpresion_, false);
}

// Returns true when the press is refused, and AsignarSignoFila then stops before toggling. Only a
// third sign can be refused: with 13 triples already and a match at 1 and X, pressing 2 is
// refused, while pressing X again just takes it off.
bool NucleoCubrirQuin::RechazarTripleReducida(int m, int c, int s)
{
    if (TipoQuiniela != 3 || c != 1 || !QuinielaMR || m < 1 || m > 14 || s < 1 || s > 3)
        return false;
    const EstadoSigno& celda = Signo(1, m);
    if (celda.SoloVerResult || celda.NumeroResultados() != 2 || celda.Si(s - 1) || QuinielaMR->NumTriples() < 13)
        return false;
    SignoPulsado = {0, 0, 0};
    SignoPulsado[std::size_t(s - 1)] = 1;
    Controles.Habilitado(idBtImpresion_, false);
    MostrarApuestasReducida();
    return true;
}

// PuedeAnadirReduccion tests CodigoReducciones on the next click, so this runs after each change
// to the reduction's counters, never before it.
void NucleoCubrirQuin::ReconocerReduccion()
{
    CodigoReducciones = QuinielaMR->ReduccionesPosibles(MaxDoblesReduccion, MaxTriplesReduccion);
    QuinielaMR->IdentificarReduccion();
}

void NucleoCubrirQuin::SacarDeReduccion(int m, int antes)
{
    // Match m, which held antes signs, leaves the reduction and its ticket mark.
    CambiarCasilla(idCReduc_[std::size_t(m)], [](EstadoCasilla& e) { return e.EstaSeleccionada() && e.DeSeleccionar(); });
    // The caller passes the count the match had inside the reduction, since the cell may already
    // hold a different one. The tests against 0 keep the counters from going negative.
    if (antes == 2 && QuinielaMR->NumDoblesReduccion() > 0)
        QuinielaMR->RestarDobleReduccion();
    else if (antes == 3 && QuinielaMR->NumTriplesReduccion() > 0)
        QuinielaMR->RestarTripleReduccion();
    QuinielaMR->DesmarcarPartidoReduccion(std::int16_t(m));
    EstadoCasillas[std::size_t(m)][27] = 0;
}

void NucleoCubrirQuin::ActualizarReducida(int fila, int reduc)
{
    TablaControles& t = Controles;
    t.Habilitado(idBtImpresion_, false);
    if (!QuinielaMR)
        return;
    if (fila >= 1 && fila <= 14) {
        // A sign of the match was toggled.
        const EstadoSigno& celda = Signo(1, fila);
        const int n = celda.NumeroResultados();
        // The cell has already changed, so the earlier count is worked back: going from 1 to 1X
        // gives n = 2 and antes = 1, and going from 1X2 to 1X gives n = 2 and antes = 3.
        const int antes = celda.OtroResultado() ? n - 1 : n + 1;
        // Its signs changed: it leaves the reduction.
        if (QuinielaMR->PartidoEnReduccion(std::int16_t(fila)))
            SacarDeReduccion(fila, antes);
        // AsignarSignoFila turns the match blue for this method but never back to grey, so that is
        // done here.
        if (n == 0)
            t.ColorFuente(idEncuentro_[std::size_t(fila)], kColorGris);
        else
            ContarSignosPartido(n);
        ReconocerReduccion();
    } else if (reduc >= 1 && reduc <= 14) {
        // The reduction cell of the match was clicked.
        const int r = idCReduc_[std::size_t(reduc)];
        const int n = Signo(1, reduc).NumeroResultados();
        const bool dentro = QuinielaMR->PartidoEnReduccion(std::int16_t(reduc));
        if (CasillaDe(r).EstaSeleccionada()) {
            // The cell is already selected when this runs, so a refused match has to be deselected
            // again. A match with one sign or none is refused whatever the limits say.
            const bool acepta = (n == 2 && PuedeAnadirReduccion(true)) || (n == 3 && PuedeAnadirReduccion(false));
            if (!acepta) {
                CambiarCasilla(r, [](EstadoCasilla& e) { return e.DeSeleccionar(); });
            } else if (!dentro) {
                if (n == 2)
                    QuinielaMR->SumarDobleReduccion();
                else
                    QuinielaMR->SumarTripleReduccion();
                QuinielaMR->MarcarPartidoReduccion(std::int16_t(reduc));
                EstadoCasillas[std::size_t(reduc)][27] = 1;
            }
        } else if (dentro) {
            // A match inside the reduction has 2 or 3 signs, because a sign change takes it out
            // first.
            SacarDeReduccion(reduc, n == 2 ? 2 : 3);
        }
        ReconocerReduccion();
    }
    MostrarApuestasReducida();
}

// Answers whether one more double or triple fits. With 3 doubles and 2 triples a fourth double
// fits, but then a third triple is refused; with 3 doubles and 3 triples no double fits.
bool NucleoCubrirQuin::PuedeAnadirReduccion(bool doble)
{
    if (!QuinielaMR)
        return false;
    const int d = QuinielaMR->NumDoblesReduccion(), t = QuinielaMR->NumTriplesReduccion();
    // With doubles and triples mixed only the third and fourth reductions can
    // be formed: at most 3 triples, at most 2 once there are more than 3
    // doubles, at most 6 doubles.
    if (doble) {
        // Code 3 closes the reduction to doubles, and code 2, below, closes it to triples.
        if (CodigoReducciones == 3 || d == MaxDoblesReduccion)
            return false;
        if (t > 0 && (d == 6 || (t > 2 && d > 2)))
            return false;
        return true;
    }
    if (CodigoReducciones == 2 || t == MaxTriplesReduccion)
        return false;
    if (d > 0 && (t > 2 || (t == 2 && d > 3)))
        return false;
    return true;
}

void NucleoCubrirQuin::MostrarApuestasReducida()
{
    if (!QuinielaMR)
        return;
    TablaControles& t = Controles;
    const int aleat = idBAleat_[1];
    if (ContarEncuentrosConSigno()) {
        t.Habilitado(aleat, false);
        // Bets and cost are worked out only for a complete forecast: 14 matches with signs and
        // both sides of the Pleno.
        const std::int32_t n = QuinielaMR->CalcularApuestasMR();
        AlinearNumero(idLApuestas_, std::to_string(n), 130, 130);
        AlinearNumero(idLECostAcrt_, TextoCentimos(QuinielaMR->CosteTotal()), 109, 112);
        CosteMostrado = true;
        if (n != 0) {
            t.Habilitado(idBtGuardar_, true);
        } else {
            // A complete forecast can still count 0 bets, and then it can be neither saved nor
            // printed.
            t.Habilitado(idBtGuardar_, false);
            t.Habilitado(idBtImpresion_, false);
            QuinielaMR->ReiniciarApuestas();
        }
    } else {
        t.Habilitado(aleat, true);
        SinApuestas();
        QuinielaMR->ReiniciarApuestas();
    }
    MostrarReduccionesOficiales();
}

// Repaints the six labels from scratch each time: silver when out of reach, green when still
// possible, blue for the one the chosen matches form.
void NucleoCubrirQuin::MostrarReduccionesOficiales()
{
    if (!QuinielaMR)
        return;
    TablaControles& t = Controles;
    for (int k = 1; k <= 6; ++k) {
        const int l = Id("LReduc" + std::to_string(k));
        t.ColorFuente(l, kColorPlata);
        t.Titulo(l, kTitulosReducciones[k - 1]);
        if (!QuinielaMR->ReduccionPosible(std::int16_t(k - 1)))
            continue;
        const bool formada = QuinielaMR->Identificada() && QuinielaMR->NumReduccion() == k;
        t.ColorFuente(l, formada ? kColorAzul : kColorVerde);
    }
}

} // namespace brovena
