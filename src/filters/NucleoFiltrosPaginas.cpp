// The filter editor's pages of kinds 1 to 8, their charts, the count buttons
// and the figure pages.
#include "filters/Figuras.h"
#include "filters/NucleoFiltros.h"
#include "platform/ProgramDir.h"

#include <algorithm>

using namespace colores;

namespace {

// Titles of the pages, padded with blanks to sit in the middle of the label. The maximum and
// minimum pairs are chosen by ModoMaximo.
constexpr const char* kTituloNumSignos =
    "              POCENTAJE DE QUINIELAS GANADORAS CON UN NUMERO DE SIGNOS DETERMINADO";
constexpr const char* kTituloNumVariant =
    "          POCENTAJE DE QUINIELAS GANADORAS CON UN NUMERO DE VARIANTES DETERMINADO";
constexpr const char* kTituloMaxSignos =
    "          POCENTAJE DE QUINIELAS GANADORAS CON UN NUMERO MAXIMO DE SIGNOS SEGUIDOS";
constexpr const char* kTituloMinSignos =
    "       POCENTAJE DE QUINIELAS GANADORAS EN CON UN NUMERO MINIMO DE SIGNOS SEGUIDOS";
constexpr const char* kTituloMaxVariantes =
    "     POCENTAJE DE QUINIELAS GANADORAS CON UN NUMERO MAXIMO DE VARIANTES SEGUIDAS";
constexpr const char* kTituloMinVariantes =
    "      POCENTAJE DE QUINIELAS GANADORAS CON UN NUMERO MINIMO DE VARIANTES SEGUIDAS";
constexpr const char* kTituloInterrup =
    "           POCENTAJE DE QUINIELAS GANADORAS CON UN NUMERO TOTAL DE INTERRUPCIONES ";
constexpr const char* kTituloInterrupSeg =
    "POCENTAJE DE QUINIELAS GANADORAS CON UN NUMERO MAXIMO DE INTERRUPCIONES SEGUIDAS";
constexpr const char* kTituloFigurasSignos =
    "  QUINIELAS GANADORAS CON FIGURAS FORMADAS CON UN NUMERO DE SIGNOS DEL MISMO TIPO";
constexpr const char* kTituloFigurasVariantes =
    "QUINIELAS GANADORAS CON FIGURAS FORMADAS CON UN NUMERO DETERMINADO DE VARIANTES";
// The gap before the last words is where BtNFD00Click puts LNumSig with the count, at x 591 here
// and at 612 for the variants.
constexpr const char* kTituloFiguraSignos =
    "PORCENTAJE DE QUINIELAS GANADORAS EN FUNCION DE SUS FIGURAS PARA       SIGNOS IGUALES";
constexpr const char* kTituloFiguraVariantes =
    "     PORCENTAJE DE QUINIELAS GANADORAS EN FUNCION DE SUS FIGURAS PARA       VARIANTES";

// Middle part of the control names, in the order of the sign index: "C" + "Equis" + "07" is the
// cell of sign 1 and count 7.
const char* const kSignos[3] = {"Uno", "Equis", "Dos"};
// Figure table of a sign: 1 ones, 3 X, 2 twos.
constexpr int kTablaSigno[3] = {1, 3, 2};

} // namespace

// ---------------------------------------------------------------------------
// Page builders.

void NucleoFiltros::PrepararNumSignos()
{
    // Listo is 0 while the page is half built and returns to 1 on the last line; the other page
    // builders do the same.
    Listo = 0;
    Titulo = kTituloNumSignos;
    Controles.Titulo("LTFiltro", Titulo);
    Controles.Visible("PNumSig", true);
    GraficaIzquierda = 8;
    for (int dd = 0; dd <= 14; ++dd)
        for (int s = 0; s < 3; ++s) {
            const int c = Controles.Indice(NombreDd((std::string("C") + kSignos[s]).c_str(), dd));
            Controles.Marcado(c, Opc().EsSelecNumSignos(dd, s) != 0);
        }
    Controles.Visible("LTFiltro", true);
    Listo = 1;
}

// Ticks the variant counts that the options allow, and blocks those that the filter on the ones
// makes impossible.
void NucleoFiltros::PrepararNumVariant()
{
    Listo = 0;
    Titulo = kTituloNumVariant;
    Controles.Titulo("LTFiltro", Titulo);
    Controles.Visible("PCant", true);
    Controles.Y("PFDSelec", 300);
    for (int dd = 0; dd <= 14; ++dd) {
        const int c = Controles.Indice(NombreDd("C", dd));
        // dd variants leave 14 - dd ones, so C05 is of use only while 9 ones are allowed.
        const bool unos = Opc().EsSelecNumSignos(14 - dd, 0) != 0;
        Controles.Marcado(c, Opc().EsSelecNumVariant(dd) && unos);
        // A hint is what makes Celda refuse the cell, so it has to be emptied when the ones are
        // allowed again.
        Controles.Sugerencia(c, unos ? "" : Deseleccionadas(14 - dd, "UNOS"));
    }
    Controles.Visible("LTFiltro", true);
    Listo = 1;
}

// Shows which lengths of runs of the same sign are allowed, from the list of longest or of
// shortest runs as ModoMaximo says.
void NucleoFiltros::PrepararSignoSeg()
{
    Listo = 0;
    Titulo = ModoMaximo ? kTituloMaxSignos : kTituloMinSignos;
    Controles.Titulo("LTFiltro", Titulo);
    Controles.Visible("PNumSig", true);
    Controles.Visible("GLimites", true);
    for (int dd = 0; dd <= 14; ++dd)
        for (int s = 0; s < 3; ++s) {
            const std::string n = NombreDd(kSignos[s], dd);
            const int c = Controles.Indice("C" + n), l = Controles.Indice("L" + n);
            // This page has no cell for length 0, so the first cell of each sign is hidden
            // together with its label.
            if (dd == 0) {
                Controles.Visible(c, false);
                Controles.Visible(l, false);
                continue;
            }
            // The places are fixed, so they are set on the first visit only. Length 3 of the X
            // goes to 40 + 94 + 14 = 148 and its label to 150.
            if (!empaquetadoSignos_) {
                // The rows of lengths 1 to 14 close the gap of the hidden row 0.
                const int x = 40 + 47 * (dd - 1) + 14 * s;
                Controles.X(c, x);
                Controles.X(l, x + 2);
            }
            Controles.Marcado(c, (ModoMaximo ? Opc().EsSelecMaxSignoSeg(dd, s) : Opc().EsSelecMinSignoSeg(dd, s)) != 0);
        }
    // Raised after the loops, not inside them: each cell tests the flag, and raising it earlier
    // would leave the rest unplaced.
    empaquetadoSignos_ = true;
    Controles.Visible("LTFiltro", true);
    Listo = 1;
}

namespace {
// Hides count 0 and spreads counts 1 to 14 from x 61 to x 659, for pages that start at 1.
void EmpaquetarCant(ControlesFiltro& t)
{
    t.Visible(NombreDd("C", 0), false);
    for (int dd = 1; dd <= 14; ++dd)
        t.X(NombreDd("C", dd), 61 + 46 * (dd - 1));
}
} // namespace

// Shows which lengths of runs of variants are allowed. It sets no title: GraficaVariantSeg does
// that when it draws the chart.
void NucleoFiltros::PrepararVariantSeg()
{
    Listo = 0;
    // The panels are shown and packed on the first visit only; later visits just refresh the
    // marks.
    if (!empaquetadoCant_) {
        Controles.Visible("PCant", true);
        Controles.Visible("GLimites", true);
        EmpaquetarCant(Controles);
        empaquetadoCant_ = true;
    }
    for (int dd = 1; dd <= 14; ++dd)
        Controles.Marcado(NombreDd("C", dd),
                          (ModoMaximo ? Opc().EsSelecMaxVariantSeg(dd) : Opc().EsSelecMinVariantSeg(dd)) != 0);
    Controles.Visible("LTFiltro", true);
    Listo = 1;
}

// Shows the allowed numbers of interruptions, in total or, with ModoMaximo, in a row. It shares
// the packed cells and their flag with the page of variant runs.
void NucleoFiltros::PrepararInterrup()
{
    Listo = 0;
    Titulo = ModoMaximo ? kTituloInterrupSeg : kTituloInterrup;
    Controles.Titulo("LTFiltro", Titulo);
    Controles.Visible("PCant", true);
    if (!empaquetadoCant_) {
        EmpaquetarCant(Controles);
        empaquetadoCant_ = true;
    }
    for (int dd = 1; dd <= 14; ++dd)
        Controles.Marcado(NombreDd("C", dd), (ModoMaximo ? Opc().EsSelecInterrupSeg(dd) : Opc().EsSelecInterrup(dd)) != 0);
    Controles.Visible("LTFiltro", true);
    Listo = 1;
}

// Opens the figure page, where a count must be chosen first: it colours the count buttons and
// leaves the cells to BtNFD00Click.
void NucleoFiltros::PrepararFiguras()
{
    Listo = 0;
    // 0 means no count chosen. GraficaFiguras then draws an empty chart, and BtNFD00Click knows
    // that the title has yet to change.
    CantidadFigura = 0;
    Controles.Poner("ImgFD", &ControlFiltro::imagen, brovena::RutaPrograma("Img\\FlechD.bmp"));
    Controles.Poner("ImgFI", &ControlFiltro::imagen, brovena::RutaPrograma("Img\\FlechI.bmp"));
    Controles.Titulo("PCantSigFD", TipoFiltro == 7 ? " Cantidad  Signos " : "Cantidad Variantes");
    Titulo = TipoFiltro == 7 ? kTituloFigurasSignos : kTituloFigurasVariantes;
    Controles.Titulo("LTFiltro", Titulo);
    for (int dd = 0; dd <= 14; ++dd) {
        const int b = Controles.Indice(NombreDd("BtNFD", dd));
        if (dd == 0 || dd == 1 || dd == 14) {
            Controles.Visible(b, false);
            continue;
        }
        // The :: is needed: the member of the same name takes no count and would hide the free
        // function.
        const auto figuras = ::ListarFiguras(dd);
        // True as soon as one figure of this count is excluded in the given table.
        auto excluida = [&](int tabla) {
            return std::any_of(figuras.begin(), figuras.end(),
                               [&](const FiguraListada& f) { return !Opc().EsSelecFigura(tabla, f.codigo); });
        };
        if (TipoFiltro == 7) {
            // Only signs that may appear dd times have a say in the colour. If there are none, the
            // button is greyed; otherwise one excluded figure in one of their tables turns it red.
            bool alguna = false, roja = false;
            for (int s = 0; s < 3; ++s)
                if (Opc().EsSelecNumSignos(dd, s)) {
                    alguna = true;
                    roja = roja || excluida(kTablaSigno[s]);
                }
            if (!alguna) {
                Agrisar(b, DeseleccionadasSignos(dd));
                continue;
            }
            Controles.Habilitado(b, true);
            Controles.ColorFuente(b, roja ? kRojo : kMarino);
        } else {
            // For the variants a single count decides, and their figures are all in table 0.
            if (!Opc().EsSelecNumVariant(dd)) {
                Agrisar(b, Deseleccionadas(dd, "VARIABLES"));
                continue;
            }
            Controles.Habilitado(b, true);
            Controles.ColorFuente(b, excluida(0) ? kRojo : kMarino);
        }
    }
    Controles.Visible("LTFiltro", true);
    Listo = 1;
}

// ---------------------------------------------------------------------------
// Chart fillers of the fixed charts.

void NucleoFiltros::GraficaNumSignos()
{
    // The shares are taken over all the past columns, and the fifteen rows from 0 to 14 are handed
    // over with one bar per sign.
    DatosGrafica d;
    d.operacion = DatosGrafica::Operacion::NumeroSignos;
    d.total = Est.TotalQuinielas;
    for (int dd = 0; dd <= 14; ++dd) {
        d.filasSignos[std::size_t(dd)] = true;
        for (int s = 0; s < 3; ++s)
            d.signos[std::size_t(dd)][std::size_t(s)] = Est.EstNumSignos[dd][s];
    }
    Dibujar(d);
}

void NucleoFiltros::GraficaNumVariant()
{
    DatosGrafica d;
    d.operacion = DatosGrafica::Operacion::CantVariantes;
    d.total = Est.TotalQuinielas;
    for (int dd = 0; dd <= 14; ++dd) {
        d.filasElementos[std::size_t(dd)] = true;
        d.elementos[std::size_t(dd)] = Est.EstNumVariant[dd];
    }
    Dibujar(d);
}

// Chart of the runs of one sign, from the statistics of the longest or the shortest run according
// to the mode.
void NucleoFiltros::GraficaSignoSeg()
{
    DatosGrafica d;
    d.operacion = DatosGrafica::Operacion::LimiteSignoSeg;
    d.total = Est.TotalQuinielas;
    // Starts at 1 like the cells of the page; row 0 stays unmarked and so is not handed to the
    // chart.
    for (int dd = 1; dd <= 14; ++dd) {
        d.filasSignos[std::size_t(dd)] = true;
        for (int s = 0; s < 3; ++s)
            d.signos[std::size_t(dd)][std::size_t(s)] = ModoMaximo ? Est.EstMaxSignoSeg[dd][s] : Est.EstMinSignoSeg[dd][s];
    }
    Controles.Visible("LTFiltro", true);
    Dibujar(d);
}

// Also sets the title, since switching between maximum and minimum changes both the text and the
// numbers.
void NucleoFiltros::GraficaVariantSeg()
{
    Titulo = ModoMaximo ? kTituloMaxVariantes : kTituloMinVariantes;
    Controles.Titulo("LTFiltro", Titulo);
    DatosGrafica d;
    d.operacion = DatosGrafica::Operacion::VarianteSeg;
    d.total = Est.TotalQuinielas;
    for (int dd = 0; dd <= 14; ++dd) {
        d.filasElementos[std::size_t(dd)] = true;
        d.elementos[std::size_t(dd)] = ModoMaximo ? Est.EstMaxVariantSeg[dd] : Est.EstMinVariantSeg[dd];
    }
    Dibujar(d);
}

// Chart of the interruptions, in total or in a row; it follows ModoMaximo like the marks of its
// page.
void NucleoFiltros::GraficaInterrup()
{
    DatosGrafica d;
    d.operacion = DatosGrafica::Operacion::Interrupciones;
    d.total = Est.TotalQuinielas;
    for (int dd = 0; dd <= 14; ++dd) {
        d.filasElementos[std::size_t(dd)] = true;
        d.elementos[std::size_t(dd)] = ModoMaximo ? Est.EstInterrupSeg[dd] : Est.EstInterrup[dd];
    }
    Dibujar(d);
}

// Draws the figures now on the screen, place by place, so that bars and cells match even when the
// ring has turned.
void NucleoFiltros::GraficaFiguras()
{
    // Without a count or without figures the chart shows its empty base and no statistics are
    // read.
    if (CantidadFigura <= 0 || FigurasVisibles <= 0) {
        Controles.Visible("Grafica", true);
        Comando(ComandoGrafica::Tipo::Base);
        return;
    }
    DatosGrafica d;
    d.operacion = DatosGrafica::Operacion::Figuras;
    d.numFiguras = FigurasVisibles;
    // Places are numbered from 1 and slot 0 is unused. The arrays have ten slots, so
    // FigurasVisibles must not exceed 9.
    for (int i = 1; i <= FigurasVisibles; ++i) {
        const int f = FiguraDeHueco(i);
        const int k = CodigoFiguraN(f);
        d.nombres[std::size_t(i)] = NombresFigura[std::size_t(f)];
        if (TipoFiltro == 7) {
            d.filasSignos[std::size_t(i)] = true;
            // The bars go in the order ones, X, twos, which are tables 1, 3 and 2.
            d.signos[std::size_t(i)] = {Est.EstFigura[1][k], Est.EstFigura[3][k], Est.EstFigura[2][k]};
        } else {
            d.filasElementos[std::size_t(i)] = true;
            d.elementos[std::size_t(i)] = Est.EstFigura[0][k];
        }
    }
    const int c = CantidadFigura;
    // How many past columns had this count, per sign; the variants have one value, and -1 in the
    // second place asks for single bars.
    if (TipoFiltro == 7)
        d.totales = {Est.EstNumSignos[c][0], Est.EstNumSignos[c][1], Est.EstNumSignos[c][2]};
    else
        d.totales = {Est.EstNumVariant[c], -1, -1};
    d.total = Est.TotalQuinielas;
    Dibujar(d);
}

// ---------------------------------------------------------------------------
// Count buttons.

void NucleoFiltros::BtNFD00Click(int dd)
{
    // Choosing a count rebuilds the lower part of the window: figures for kinds 7 and 8, drawings
    // for 9 and 10. The first choice also wakes the groups that were waiting for a count.
    if (TipoFiltro < 7 || dd < 0 || dd > 14)
        return;
    const int b = Controles.Indice(NombreDd("BtNFD", dd));
    if (!Controles[b].visible || !Controles[b].habilitado)
        return;
    // A greyed button still takes clicks, so it has to be turned away here; the focus goes to its
    // group instead.
    if (EsGris(b)) {
        FocoA("PCantSigFD");
        return;
    }
    Comando(ComandoGrafica::Tipo::Limpiar);
    if (TipoFiltro <= 8) {
        for (const char* p : {"PNumSig", "PCant", "PNomFig", "PFD", "PFI"})
            Controles.Visible(p, false);
        // Done for the first count only: later counts keep this title and change just the number
        // in its gap.
        if (CantidadFigura == 0) {
            Titulo = TipoFiltro == 7 ? kTituloFiguraSignos : kTituloFiguraVariantes;
            Controles.Titulo("LTFiltro", Titulo);
            Controles.X("LNumSig", TipoFiltro == 7 ? 591 : 612);
        }
        // The count must be set before ListarFiguras, which reads it to fill the names and
        // NumFiguras.
        CantidadFigura = std::int8_t(dd);
        Controles.Titulo("LNumSig", brovena::DosDigitos(dd));
        Controles.Visible("LNumSig", true);
        ListarFiguras();
        const std::string panel = TipoFiltro == 7 ? "PNumSig" : "PCant";
        // Up to nine figures fit at once and are centred around x 374. Six figures give a width of
        // 8 * 68 = 544, the chart at 102, and the panel at 131 with a width of 490.
        if (NumFiguras <= 9) {
            FigurasVisibles = NumFiguras;
            const int ancho = (NumFiguras + 2) * 68;
            GraficaIzquierda = 374 - ancho / 2;
            Controles.Lugar(panel, GraficaIzquierda + 29, 340);
            Controles.Ancho(panel, ancho - 54);
            Controles.Visible(panel, true);
            if (TipoFiltro == 7)
                MostrarFigurasSignos();
            else
                MostrarFigurasVariantes();
        } else {
            // With ten or more, nine places show part of the ring and the arrow panels turn it; it
            // starts with figure 1 in the middle.
            FigurasVisibles = 9;
            GraficaIzquierda = 5;
            Controles.Lugar(panel, GraficaIzquierda + 29, 325);
            Controles.Ancho(panel, 722 - 54);
            Controles.Visible(panel, true);
            for (const char* p : {"PNomFig", "PFD", "PFI"})
                Controles.Visible(p, true);
            FiguraActual = 1;
            MostrarFiguraActual();
        }
        Controles.X("Grafica", GraficaIzquierda);
    } else {
        // Cells blocked under the previous count must not stay blocked under the new one, where
        // the same cell stands for another drawing.
        for (int k = 0; k <= 14; ++k)
            for (const char* p : {"CF", "CFD"}) {
                Controles.Habilitado(NombreDd(p, k), true);
                Controles.Sugerencia(NombreDd(p, k), "");
            }
        if (TipoFiltro == 10) {
            Controles.Titulo("PCantSigFD", "Cantidad Variantes");
            Controles.Visible("PRTipSig", false);
        }
        // Set before the page is built, because the routines below take the count from here.
        CantidadDibujo = std::uint8_t(dd);
        // With no radio button ticked, ElegirSigno sees its first call as a change. Without this,
        // a new count with the same sign would not be drawn.
        for (const char* r : {"RSelec1", "RSelecX", "RSelec2"})
            Controles.Marcado(r, false);
        for (const char* l : {"LSelec1", "LSelecX", "LSelec2"})
            Controles.ColorFuente(l, kPlata);
        if (TipoFiltro == 9)
            MostrarTiposSigno();
        else
            MostrarDibujos();
    }
    // Keeps the chosen button from being pressed twice. The greyed ones are enabled too, and the
    // test on EsGris above turns their clicks away.
    for (int i = 0; i <= 14; ++i)
        Controles.Habilitado(NombreDd("BtNFD", i), i != dd);

    // The state of GTemp tells whether a count was chosen before; these groups are woken once.
    if (!Controles.Por("GTemp").habilitado) {
        for (const char* g : {"GTemp", "GTQui"}) {
            Controles.Habilitado(g, true);
            Controles.ColorFuente(g, kRojo);
        }
        Controles.ColorFuente("LTodas", kMarino);
        Controles.ColorFuente("LTTemp", kMarino);
        for (const char* c : {"RBTodas", "RBLiga", "RBMixta", "RTTemp", "RNTemp", "ChInmediato"})
            Controles.Habilitado(c, true);
        // An editor opened without bets has nothing to calculate, so that group is greyed out
        // instead.
        if (!Inmediato) {
            SinCalculo();
        } else {
            // With passes that run at once BAplicar is available straight away; otherwise only if
            // the edited options differ from the caller's.
            if (motor_.CalculoInmediato()) {
                Controles.ColorFuente("LInmediato", kMarino);
                Controles.Habilitado("BAplicar", true);
            } else {
                Controles.ColorFuente("LInmediato", kPlata);
                Controles.Habilitado("BAplicar", !motor_.OpcionesIguales());
            }
            for (const char* g : {"PAptCost", "GCalculo"}) {
                Controles.Habilitado(g, true);
                Controles.ColorFuente(g, kRojo);
            }
            Controles.ColorFuente("LApuest2", kRojo);
            Controles.ColorFuente("LCost2", kRojo);
            Controles.ColorFuente("LApuesta2", kMarino);
            Controles.ColorFuente("LCoste2", kMarino);
        }
    }
    Controles.Habilitado("PBCalculo", true);
    DibujarGrafica();
}

// ---------------------------------------------------------------------------
// Figures.

void NucleoFiltros::ListarFiguras()
{
    // An empty name takes slot 0 so that figures are numbered from 1, and for the same reason the
    // count below is the size less one.
    NombresFigura.assign(1, std::string());
    for (const auto& f : ::ListarFiguras(CantidadFigura))
        NombresFigura.push_back(f.nombre);
    NumFiguras = std::int8_t(NombresFigura.size() - 1);
}

int NucleoFiltros::CodigoFiguraN(int f) const
{
    // A place without a figure gives code 0 instead of reading past the names.
    if (f < 1 || f >= int(NombresFigura.size()))
        return 0;
    return ::CodigoFiguraN(NombresFigura[std::size_t(f)]);
}

int NucleoFiltros::FiguraDeHueco(int k) const
{
    // Up to nine figures, place k simply shows figure k, and the ring, which may hold values of an
    // earlier count, is not read.
    return NumFiguras < 10 ? k : AnilloFiguras[std::size_t(k)];
}

void NucleoFiltros::ImgFDClick()
{
    if (TipoFiltro < 7 || TipoFiltro > 8 || NumFiguras < 10 || !Controles.Por("PFD").visible)
        return;
    // Moves on to the next figure and wraps round: after figure 12 of 12 comes figure 1.
    FiguraActual = std::int8_t(FiguraActual == NumFiguras ? 1 : FiguraActual + 1);
    Comando(ComandoGrafica::Tipo::LimpiarDatos);
    MostrarFiguraActual();
}

void NucleoFiltros::ImgFIClick()
{
    if (TipoFiltro < 7 || TipoFiltro > 8 || NumFiguras < 10 || !Controles.Por("PFI").visible)
        return;
    // The same step backwards: before figure 1 comes the last one.
    FiguraActual = std::int8_t(FiguraActual == 1 ? NumFiguras : FiguraActual - 1);
    Comando(ComandoGrafica::Tipo::LimpiarDatos);
    MostrarFiguraActual();
}

// Puts the current figure in the middle place with four neighbours on either side, then refreshes
// the cells and the chart. It needs at least ten figures, or the nine places would repeat some.
void NucleoFiltros::MostrarFiguraActual()
{
    const std::string& nombre = NombresFigura[std::size_t(FiguraActual)];
    Controles.Titulo("LNomF", nombre);
    // Shifts the name left by 5 pixels for every two letters to keep it centred: seven letters
    // give 34 - 15 = 19.
    Controles.X("LNomF", 34 - 5 * int(nombre.size() / 2));
    // Brings a number back into 1 to NumFiguras. The added multiple keeps the left side positive,
    // since % of a negative number is negative in C++: with 12 figures, -3 becomes (-4 + 48) % 12
    // + 1 = 9.
    auto rodar = [this](int f) { return std::int8_t((f - 1 + NumFiguras * 4) % NumFiguras + 1); };
    AnilloFiguras[5] = FiguraActual;
    for (int i = 1; i <= 4; ++i) {
        // The following figures go to the left of the middle and the previous ones to the right:
        // with figure 3 current, place 4 holds figure 4 and place 6 figure 2.
        AnilloFiguras[std::size_t(5 - i)] = rodar(FiguraActual + i);
        AnilloFiguras[std::size_t(5 + i)] = rodar(FiguraActual - i);
    }
    if (TipoFiltro == 7)
        MostrarFigurasSignos();
    else
        MostrarFigurasVariantes();
    DibujarGrafica();
}

void NucleoFiltros::MostrarFigurasSignos()
{
    Listo = 0;
    // Keeps the marks set below from being written back into the options.
    Dibujando = 1;
    const int n = CantidadFigura;
    // Ring mode: nine places for ten or more figures. It changes the spacing and leaves only the
    // middle place open to clicks.
    const bool nueve = FigurasVisibles == 9 && NumFiguras >= 10;
    const char* const terminaciones[3] = {"UNOS", "EQUIS", "DOSES"};
    const std::uint32_t colorLetra[3] = {kMarino, kTeal, kNaranja};
    // Places start at 1, so the cells and labels numbered 0, which other pages use, are hidden.
    for (int s = 0; s < 3; ++s) {
        Controles.Visible(NombreDd((std::string("C") + kSignos[s]).c_str(), 0), false);
        Controles.Visible(NombreDd((std::string("L") + kSignos[s]).c_str(), 0), false);
    }
    for (int k = 1; k <= 14; ++k) {
        const bool visible = k <= FigurasVisibles;
        // Left edge of the place: the middle one lies at 26 + 284 = 310 in ring mode and at 326
        // otherwise. The three signs follow 14 pixels apart.
        const int x = nueve ? 26 + 71 * (k - 1) : 46 + 70 * (k - 1);
        const int desplazamiento[3] = {0, 14, 28};
        const int codigo = visible ? CodigoFiguraN(FiguraDeHueco(k)) : 0;
        for (int s = 0; s < 3; ++s) {
            const std::string nombre = NombreDd(kSignos[s], k);
            const int c = Controles.Indice("C" + nombre), l = Controles.Indice("L" + nombre);
            Controles.Visible(c, visible);
            Controles.Visible(l, visible);
            if (!visible)
                continue;
            Controles.X(c, x + 4 + desplazamiento[s]);
            Controles.X(l, x + 6 + desplazamiento[s] + (s == 2 ? 1 : 0));
            // In ring mode the eight side places only show their marks; to change one of them, the
            // arrows must bring its figure to the middle.
            const bool activo = !nueve || k == 5;
            Controles.Habilitado(c, activo);
            Controles.ColorFuente(l, activo ? colorLetra[s] : kPlata);
            // If this sign may not appear n times, its figures have no meaning: the cell is
            // unticked and its hint makes Celda refuse it.
            if (!Opc().EsSelecNumSignos(n, s)) {
                Controles.Marcado(c, false);
                Controles.Sugerencia(c, Deseleccionadas(n, terminaciones[s]));
                Controles.ColorFuente(l, kCasiBlanco);
            } else {
                // The hint is cleared before the mark is set, because Celda would untick a cell
                // that still has one.
                Controles.Sugerencia(c, "");
                Controles.Marcado(c, Opc().EsSelecFigura(kTablaSigno[s], codigo) != 0);
            }
        }
    }
    Listo = 1;
    Dibujando = 0;
}

// The same page for the variants, with one cell per place and table 0 in place of the three sign
// tables.
void NucleoFiltros::MostrarFigurasVariantes()
{
    Listo = 0;
    Dibujando = 1;
    const int n = CantidadFigura;
    const bool nueve = FigurasVisibles == 9 && NumFiguras >= 10;
    Controles.Visible(NombreDd("C", 0), false);
    for (int k = 1; k <= 14; ++k) {
        const int c = Controles.Indice(NombreDd("C", k));
        const bool visible = k <= FigurasVisibles;
        Controles.Visible(c, visible);
        if (!visible)
            continue;
        const int x = nueve ? 40 + 71 * (k - 1) : 61 + 70 * (k - 1);
        Controles.X(c, x + 4);
        // As with the signs, only the middle place can be changed while the ring is in use.
        Controles.Habilitado(c, !nueve || k == 5);
        // The count is the same for all the places, so either all the visible cells are blocked or
        // none is.
        if (!Opc().EsSelecNumVariant(n)) {
            Controles.Marcado(c, false);
            Controles.Sugerencia(c, Deseleccionadas(n, "VARIABLES"));
        } else {
            Controles.Sugerencia(c, "");
            Controles.Marcado(c, Opc().EsSelecFigura(0, CodigoFiguraN(FiguraDeHueco(k))) != 0);
        }
    }
    Listo = 1;
    Dibujando = 0;
}

// Called after a change to a figure: looks through all the figures of the count, not just the
// visible ones, and stops at the first excluded one.
void NucleoFiltros::ColorBotonFiguras()
{
    bool roja = false;
    for (int f = 1; f <= NumFiguras && !roja; ++f) {
        const int k = CodigoFiguraN(f);
        if (TipoFiltro == 7)
            roja = !Opc().EsSelecFigura(1, k) || !Opc().EsSelecFigura(2, k) || !Opc().EsSelecFigura(3, k);
        else
            roja = !Opc().EsSelecFigura(0, k);
    }
    // Only the button of the current count is recoloured, as the change concerned a figure of that
    // count.
    Controles.ColorFuente(NombreDd("BtNFD", CantidadFigura), roja ? kRojo : kMarino);
    DibujarGrafica();
}
