// The panels of the two sides and of the referee: season label, badges and
// league images, standings graphs with their legend and filters, the switch
// between the league and the other-competitions view, the standings windows,
// the league record and streak panels, and the referee's three tables.
#include "comparison/VentanaComparativa.h"
#include "comparison/VentanaPiezas.h"

#include "controls/Gancho.h"
#include "controls/Graficas.h"
#include "controls/Imagenes.h"
#include "platform/Archivos.h"
#include "platform/ProgramDir.h"

#include <QApplication>
#include <QCheckBox>

namespace brovena {

using namespace comparativa;
using liga::TForma;

namespace {

// Indexed by league code. Entry 0 only fills the place of a code that has no league, and both
// users check for 1 to 5 before indexing, so a new entry needs those two range checks widened as
// well.
const char* const kPistas[6] = {"", "La Liga", "La League", "El Calcio", "Meisterschaft", "La Ligue"};

// The country folder of a side as a path component ("Sp\" -> "Sp/").
std::string Carpeta(const std::string& carpetaPais)
{
    std::string c = carpetaPais;
    for (char& ch : c)
        if (ch == '\\')
            ch = '/';
    return c;
}

} // namespace

// --- Season label ---------------------------------------------------------------------

void TFComparativa::MostrarTemporada()
{
    const int t = Motor().Temporada;
    // The season is kept as the two-digit year it starts in, so 98 is followed by 99, and 99 by 0
    // instead of 100.
    const int siguiente = t + 1 == 100 ? 0 : t + 1;
    LTemp->setText(DosCifras(t) + QStringLiteral(" - ") + DosCifras(siguiente));
    PonerColor(LTemp, kTeal);
    LTemp->show();
}

// --- Badges and league images ----------------------------------------------------------

void TFComparativa::MostrarEscudoL(bool vistaLiga)
{
    MostrarEscudo(true, vistaLiga);
}

void TFComparativa::MostrarEscudoF(bool vistaLiga)
{
    MostrarEscudo(false, vistaLiga);
}

void TFComparativa::MostrarEscudo(bool local, bool vistaLiga)
{
    TComparativa& m = Motor();
    // The engine call goes first, so that the code and the name read below are the ones it leaves
    // for this view. nombre is a reference into the engine, and the two lambdas read it through
    // that reference when they run.
    local ? m.PonerEscudoL(vistaLiga) : m.PonerEscudoF(vistaLiga);
    const std::int16_t codigo = local ? m.CodigoLigaL : m.CodigoLigaF;
    const std::string& nombre = local ? m.NombreLocal : m.NombreForaneo;
    QLabel* panel = local ? PNomLocal : PNomForaneo;
    QLabel* lig = local ? LigL : LigF;
    QLabel* escudo = local ? EscudoL : EscudoF;
    auto* marco = C<TForma>(local ? QStringLiteral("ShapeL") : QStringLiteral("ShapeF"));
    auto cabecera = [&] {
        panel->setText(QString::fromStdString(nombre));
        PonerColor(panel, kAzul);
        Pluma(marco, kNavy);
    };
    auto badge = [&](const std::string& carpeta) {
        CargarGif(escudo, RutaPrograma("Img/Escudos/" + carpeta + nombre + ".gif"));
        // Only the height is fixed; the horizontal place stays as it was.
        escudo->move(escudo->x(), 6);
    };
    // The league view loads the image numbered by the code followed by a 1, so code 3 reads
    // Img/31.bmp, and takes the badge from the country folder. The other view uses the common
    // tournament image and draws nothing at all when the side has no name.
    if (vistaLiga) {
        CargarImagen(lig, RutaPrograma("Img/" + std::to_string(codigo) + "1.bmp"));
        if (codigo >= 1 && codigo <= 5)
            lig->setToolTip(QLatin1String(kPistas[codigo]));
        cabecera();
        badge(Carpeta(m.CarpetaPais));
    } else if (!nombre.empty()) {
        cabecera();
        CargarImagen(lig, RutaPrograma("Img/Torneo.bmp"));
        lig->setToolTip(QStringLiteral("Torneos"));
        // Code 0 takes its badge from the Otr folder and other codes from the country folder. With
        // -1 no badge is loaded, so the label keeps whatever picture it had.
        if (codigo == 0) {
            badge("Otr/");
            lig->setToolTip(QStringLiteral("Torneos"));
        } else if (codigo != -1) {
            badge(Carpeta(m.CarpetaPais));
        }
    }
    // Codes below 1 have no league behind the image, so the cursor shows that there is nothing to
    // open.
    lig->setCursor(codigo >= 1 ? Qt::PointingHandCursor : Qt::ForbiddenCursor);
    ProcesarMensajes();
}

void TFComparativa::CargarGif(QLabel* imagen, const std::string& ruta)
{
    // The club's name is one plain file name under its folder, or no badge of
    // its own is looked for.
    const auto barra = ruta.find_last_of('/');
    const std::string nombre = barra == std::string::npos ? ruta : ruta.substr(barra + 1);
    QPixmap px;
    // The first test sees only the last part of the path, the second the folders before it. A club
    // named ../X would give Img/Escudos/Sp/../X.gif, whose last part is plain X.gif, so only the
    // second test catches the step out of the folder.
    if (NombreLocalSeguro(nombre) && ruta.find("/../") == std::string::npos)
        px = LeerImagen(ruta);
    // A refused name and a picture that could not be read end here alike, with the common badge.
    // If that one cannot be read either, the label keeps its previous picture, because it is
    // cleared only once a new one is ready.
    if (px.isNull())
        px = LeerImagen(RutaPrograma("Img/Escudos/COMODIN.gif"));
    if (px.isNull())
        return;
    imagen->clear();
    imagen->setPixmap(px);
}

// --- Graphs and legend -------------------------------------------------------------------

void TFComparativa::DibujarGraficaL()
{
    DibujarGrafica(true);
}

void TFComparativa::DibujarGraficaF()
{
    DibujarGrafica(false);
}

namespace {

// The chart's call with the side's shown series.
void DatosGrafica(TGraficas* g, const TComparativa& m, bool local)
{
    const auto& pos = local ? m.PosicionesL : m.PosicionesF;
    const auto& filtros = local ? m.FiltrosL : m.FiltrosF;
    // The positions are narrowed to signed bytes in a buffer of 100, so the engine's array must
    // not hold more entries than that, nor values above 127. Entries past its end stay 0. This
    // buffer and f are locals and are gone when the method returns.
    std::array<std::int8_t, 100> posiciones{};
    for (std::size_t k = 0; k < pos.size(); ++k)
        posiciones[k] = std::int8_t(pos[k]);
    bool f[5];
    for (int k = 0; k < 5; ++k)
        f[k] = filtros[std::size_t(k)] != 0;
    g->DatosEquipo(local ? m.EscalaGraficaL : m.EscalaGraficaF, local ? m.NumSerieL : m.NumSerieF,
                   (local ? m.SerieL : m.SerieF).data(), posiciones.data(), f,
                   (local ? m.VistaTorneosL : m.VistaTorneosF) != 0);
}

} // namespace

void TFComparativa::DibujarGrafica(bool local)
{
    const TComparativa& m = Motor();
    TGraficas* g = local ? GrafiClasificacionL : GrafiClasificacionF;
    // Set before the check below, so a side with nothing to show also counts as drawn. Index 0 is
    // the local side and 1 the foraneo.
    graficaDibujada_[local ? 0 : 1] = true;
    // The chart divides its axes by the scale and the count.
    if ((local ? m.NumSerieL : m.NumSerieF) <= 0 || (local ? m.EscalaGraficaL : m.EscalaGraficaF) <= 0) {
        g->Anulada();
        return;
    }
    g->Activada();
    DatosGrafica(g, m, local);
}

void TFComparativa::InhabilitarLeyenda()
{
    // Fill and outline take the same silver, so each box becomes one flat patch with no colour of
    // its own. HabilitarLeyenda brings the colours back.
    Pluma(C<TForma>(QStringLiteral("Shape71")), kPlata);
    for (const char* n : {"Shape33", "Shape35", "Shape36"})
        if (auto* f = C<TForma>(QLatin1String(n))) {
            f->PonerPincel(kPlata);
            f->PonerPluma(kPlata);
        }
    for (const char* n : {"Label13", "Label15", "Label16"})
        PonerColor(Control(QLatin1String(n)), kPlata);
}

void TFComparativa::HabilitarLeyenda()
{
    Pluma(C<TForma>(QStringLiteral("Shape71")), kNavy);
    // The three arrays are read with the same index, which ties each box to its caption and
    // colour: Shape33 and Label13 are navy, Shape35 and Label15 amber, Shape36 and Label16 red.
    // Reordering one array alone would mislabel the graph.
    const QColor colores[3] = {kNavy, kAmbar, kRojo};
    static const char* const kCuadros[3] = {"Shape33", "Shape35", "Shape36"};
    static const char* const kTextos[3] = {"Label13", "Label15", "Label16"};
    for (int k = 0; k < 3; ++k) {
        if (auto* f = C<TForma>(QLatin1String(kCuadros[k]))) {
            f->PonerPincel(colores[k]);
            f->PonerPluma(kNegro);
        }
        PonerColor(Control(QLatin1String(kTextos[k])), colores[k]);
    }
}

// --- The league image: view switch and standings ------------------------------------------

void TFComparativa::LigMouseUp(bool local, Qt::MouseButton boton)
{
    // Only the right button switches the view; the standings are opened by LigClick.
    if (boton != Qt::RightButton)
        return;
    TComparativa& m = Motor();
    // A reference to the engine's own flag, so the assignments below change the state that
    // LigClick reads.
    std::uint8_t& torneos = local ? m.LigTorneosL : m.LigTorneosF;
    const bool calculado = (local ? m.CalculadoL : m.CalculadoF) != 0;
    QLabel* lig = local ? LigL : LigF;
    // A switch is refused when the target view would be empty: going to the tournaments needs at
    // least one tournament match, going back to the league at least one round played. The foraneo
    // must also be calculated before it can show its tournaments.
    if (!torneos) {
        if ((local ? m.NumTorneosL : m.NumTorneosF) == 0 || (!local && !calculado))
            return;
    } else if ((local ? m.UltimaJornadaL : m.UltimaJornadaF) == 0) {
        return;
    }
    // The switch always ends with the window free and the default cursor,
    // whatever happens to the pictures.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m.Libre = 0;
    if (!torneos) {
        CargarImagen(lig, RutaPrograma("Img/Torneo.bmp"));
        lig->setToolTip(QStringLiteral("Torneos"));
        torneos = 1;
    } else {
        const std::int16_t codigo = local ? m.CodigoLigaL : m.CodigoLigaF;
        CargarImagen(lig, RutaPrograma("Img/" + std::to_string(codigo) + "1.bmp"));
        // The flag is cleared only for codes 1 to 5, and VistaLado below takes its view from the
        // flag, not from the picture.
        if (codigo >= 1 && codigo <= 5) {
            lig->setToolTip(QLatin1String(kPistas[codigo]));
            torneos = 0;
        }
    }
    // Before the calculation there is no series to redraw, so only the picture, its hint and the
    // flag change. The calculation can then find the chosen view in the flag.
    if (calculado)
        VistaLado(local, torneos != 0);
    m.Libre = 1;
    // Override cursors form a stack, and one restore removes only the top one. The loop empties
    // the stack, so wait cursors set elsewhere go as well.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void TFComparativa::VistaLado(bool local, bool torneos)
{
    TComparativa& m = Motor();
    auto& serie = local ? m.SerieL : m.SerieF;
    auto& posiciones = local ? m.PosicionesL : m.PosicionesF;
    // The 51 entries and the tally are emptied before the engine fills them for the new view.
    // Otherwise a short tournament series after a long league one would leave old matches behind
    // its last entry, and old results in the tally.
    for (int k = 0; k <= 50; ++k) {
        serie[std::size_t(k)] = DatosEncuentro{};
        posiciones[std::size_t(k)] = 0;
    }
    (local ? m.RecuentoL : m.RecuentoF) = {};
    if (torneos)
        local ? m.SerieTorneosL() : m.SerieTorneosF();
    else
        local ? m.SerieLigaL() : m.SerieLigaF();
    // Both read what the engine has just filled, so they must follow the series call. The filter
    // boxes are not touched and keep their state across the switch.
    DibujarGrafica(local);
    MostrarLiga(local);
}

TFComparativa::AbridorClasificacion& TFComparativa::AbrirClasificacion()
{
    // One opener shared by all callers and handed out by reference, so that it can be assigned
    // from outside. Until that happens it is empty, and LigClick does nothing.
    static AbridorClasificacion abridor;
    return abridor;
}

void TFComparativa::LigClick(bool local)
{
    const TComparativa& m = Motor();
    if ((local ? m.LigTorneosL : m.LigTorneosF) || !AbrirClasificacion())
        return;
    const std::int16_t codigo = local ? m.CodigoLigaL : m.CodigoLigaF;
    // The stored window changes only when the opener returns one; a null result leaves the earlier
    // pointer in place.
    if (QWidget* w =
            AbrirClasificacion()(this, m.Temporada, codigo, local ? m.DivisionL : m.DivisionF, Abiertas, m.PosTop))
        VentanaClasif = w;
}

void TFComparativa::CasillaFiltroClick(bool local, int filtro)
{
    // The order fixes the meaning of the engine's filter entries, so filtro must be 0 to 4.
    // Control names are put together from these words: filter 2 on the local side gives the box
    // ChGanadosL, the caption LGanadosL and entry 2 of FiltrosL.
    static const char* const kEtiquetas[5] = {"Casa", "Fuera", "Ganados", "Empatados", "Perdidos"};
    const QString s = local ? QStringLiteral("L") : QStringLiteral("F");
    auto* c = C<QCheckBox>(QStringLiteral("Ch") + QLatin1String(kEtiquetas[filtro]) + s);
    if (!c)
        return;
    TComparativa& m = Motor();
    (local ? m.FiltrosL : m.FiltrosF)[std::size_t(filtro)] = c->isChecked() ? 1 : 0;
    PonerColor(Control(QStringLiteral("L") + QLatin1String(kEtiquetas[filtro]) + s),
               c->isChecked() ? kNegro : kPlata);
    // Hands the whole series over again with the new filters. The engine's series itself is not
    // filtered, so checking the box again brings its matches back without a new calculation.
    DatosGrafica(local ? GrafiClasificacionL : GrafiClasificacionF, m, local);
}

// --- Streak and league record panels ---------------------------------------------------------

void TFComparativa::ActivarRachaL()
{
    ActivarRacha(true);
}

void TFComparativa::ActivarRachaF()
{
    ActivarRacha(false);
}

void TFComparativa::ActivarRacha(bool local)
{
    const Recuento3x3& r = local ? Motor().RecuentoL : Motor().RecuentoF;
    // Column 0 holds the totals over both venues, so adding its wins, draws and losses gives the
    // matches played. With 20, 10 and 8 that is 38, and only a sum of 0 turns the panel off.
    if (r[0][0] + r[1][0] + r[2][0] == 0)
        InhabilitarRacha(local);
    else
        HabilitarRacha(local);
}

namespace {
// The same words as in CasillaFiltroClick. They only serve to build control names here, so their
// order does not matter in this list, but the spelling must match the controls.
const char* const kFiltros[5] = {"Casa", "Fuera", "Ganados", "Empatados", "Perdidos"};
}

void TFComparativa::HabilitarRacha(bool local)
{
    const QString s = local ? QStringLiteral("L") : QStringLiteral("F");
    for (const char* f : kFiltros) {
        if (auto* c = C<QCheckBox>(QStringLiteral("Ch") + QLatin1String(f) + s)) {
            c->setEnabled(true);
            // All filters start checked, so a newly enabled panel hides no matches. setChecked
            // emits toggled but not clicked, and the engine's filter entries are not written in
            // this method.
            c->setChecked(true);
        }
        PonerColor(Control(QStringLiteral("L") + QLatin1String(f) + s), kNegro);
    }
    Pluma(C<TForma>(local ? QStringLiteral("Shape37") : QStringLiteral("Shape38")), kNavy);
}

void TFComparativa::InhabilitarRacha(bool local)
{
    const QString s = local ? QStringLiteral("L") : QStringLiteral("F");
    for (const char* f : kFiltros) {
        if (auto* c = C<QCheckBox>(QStringLiteral("Ch") + QLatin1String(f) + s)) {
            // Unchecked as well as disabled, so that a panel without data does not look as if
            // filters were in force.
            c->setChecked(false);
            c->setEnabled(false);
        }
        PonerColor(Control(QStringLiteral("L") + QLatin1String(f) + s), kPlata);
    }
    Pluma(C<TForma>(local ? QStringLiteral("Shape37") : QStringLiteral("Shape38")), kPlata);
}

namespace {

// The control names of one side's league record. cajas and titulos are read with the same index,
// and cuentas must keep the row and column order of the engine's tally, because MostrarLiga uses
// one pair of indices for both. The box behind a count has the same name with an S in front, as
// SLGTL for LGTL.
struct PanelLiga {
    const char* marco;
    const char* cajas[6];   // row then column header boxes
    const char* titulos[6]; // their captions
    const char* cuentas[3][3]; // [result][venue]
};

const PanelLiga kPanelL = {"Shape14",
                           {"Shape15", "Shape16", "Shape17", "Shape1", "Shape3", "Shape4"},
                           {"Label35", "Label36", "Label37", "LT", "Label2", "Label1"},
                           {{"LGTL", "LGCL", "LGFL"}, {"LETL", "LECL", "LEFL"}, {"LPTL", "LPCL", "LPFL"}}};
const PanelLiga kPanelF = {"Shape8",
                           {"Shape9", "Shape10", "Shape18", "Shape19", "Shape23", "Shape27"},
                           {"Label6", "Label7", "Label8", "Label38", "Label50", "Label54"},
                           {{"LGTF", "LGCF", "LGFF"}, {"LETF", "LECF", "LEFF"}, {"LPTF", "LPCF", "LPFF"}}};

} // namespace

void TFComparativa::MostrarLigaL()
{
    MostrarLiga(true);
}

void TFComparativa::MostrarLigaF()
{
    MostrarLiga(false);
}

void TFComparativa::MostrarLiga(bool local)
{
    TComparativa& m = Motor();
    const Recuento3x3& r = local ? m.RecuentoL : m.RecuentoF;
    const int jugados = r[0][0] + r[1][0] + r[2][0];
    // With no matches the panel is greyed and the method ends, so the engine's shown tally keeps
    // its earlier values.
    if (jugados == 0) {
        InhabilitarLiga(local);
        return;
    }
    // Must come before the loop: it paints every count navy and shows it, and the loop then greys
    // the zeros. The other way round the grey would be lost.
    HabilitarLiga(local);
    const PanelLiga& p = local ? kPanelL : kPanelF;
    auto& mostrado = local ? m.RecuentoMostradoL : m.RecuentoMostradoF;
    for (int f = 0; f < 3; ++f)
        for (int c = 0; c < 3; ++c) {
            const std::uint16_t v = r[std::size_t(f)][std::size_t(c)];
            // The local copy goes venue by venue, the foraneo's result by result.
            mostrado[std::size_t(local ? 1 + 3 * c + f : 1 + 3 * f + c)] = v;
            // Wins at the away venue (f = 0, c = 2) go to position 7 in the local copy and to
            // position 3 in the foraneo's.
            auto* l = C<QLabel>(QLatin1String(p.cuentas[f][c]));
            Titulo(l, DosCifras(v));
            if (v == 0)
                PonerColor(l, kPlata);
        }
    mostrado[0] = std::uint16_t(jugados);
}

void TFComparativa::HabilitarLiga(bool local)
{
    const PanelLiga& p = local ? kPanelL : kPanelF;
    Pluma(C<TForma>(QLatin1String(p.marco)), kNavy);
    for (int k = 0; k < 6; ++k) {
        if (auto* f = C<TForma>(QLatin1String(p.cajas[k]))) {
            f->PonerPluma(kNavy);
            f->PonerPincel(kVerdeClaro);
        }
        PonerColor(Control(QLatin1String(p.titulos[k])), kTeal);
    }
    for (const auto& fila : p.cuentas)
        for (const char* n : fila) {
            // The box and its count are looked up separately, so a missing box does not stop the
            // count from being shown.
            if (auto* f = C<TForma>(QStringLiteral("S") + QLatin1String(n))) {
                f->PonerPincel(kBlanco);
                f->PonerPluma(kNavy);
            }
            if (QWidget* l = Control(QLatin1String(n))) {
                PonerColor(l, kNavy);
                l->show();
            }
        }
}

void TFComparativa::InhabilitarLiga(bool local)
{
    const PanelLiga& p = local ? kPanelL : kPanelF;
    Pluma(C<TForma>(QLatin1String(p.marco)), kPlata);
    for (int k = 0; k < 6; ++k) {
        if (auto* f = C<TForma>(QLatin1String(p.cajas[k]))) {
            f->PonerPluma(kPlata);
            // Only the foraneo's header boxes lose their fill; the local ones keep theirs and
            // change just the outline.
            if (!local)
                f->PonerPincelVacio(true);
        }
        PonerColor(Control(QLatin1String(p.titulos[k])), kPlata);
    }
    for (const auto& fila : p.cuentas)
        for (const char* n : fila) {
            if (auto* f = C<TForma>(QStringLiteral("S") + QLatin1String(n))) {
                f->PonerPincelVacio(true);
                f->PonerPluma(kPlata);
            }
            if (auto* l = C<QLabel>(QLatin1String(n))) {
                // The text goes back to 00 before the label is hidden, so an old count does not
                // reappear when HabilitarLiga shows the label again.
                Titulo(l, QStringLiteral("00"));
                l->hide();
            }
        }
}

// --- Referee panels ----------------------------------------------------------------------

namespace {

// The control names of one referee table. The lists differ in length from table to table, so each
// is walked on its own. The order of cuentas matters: the methods that fill the tables pair it by
// index with the counts, and for the overall table with kLeftGeneral too.
struct TablaArbitro {
    const char* marco;
    std::vector<const char*> cajas;   // header boxes
    std::vector<const char*> titulos; // captions
    std::vector<const char*> valores; // value boxes
    std::vector<const char*> cuentas; // count labels
};

const TablaArbitro kGeneral = {"Shape95",
                               {"Shape74", "Shape45", "Shape46", "Shape49"},
                               {"Label12", "Label17", "Label31", "Label18", "Label57", "Label58", "Label59",
                                "Label60", "Label61", "Label62"},
                               {"Shape79", "SAVL", "SAVF", "SAEL", "SADL", "SADF"},
                               {"ATE", "AVL", "AVF", "AEL", "ADL", "ADF"}};
const TablaArbitro kLocal = {"Shape80",
                             {"Shape81", "Shape82", "Shape83", "Shape85"},
                             {"Label14", "Label33", "Label32", "Label34"},
                             {"Shape86", "SALV", "SALE", "SALD"},
                             {"ALT", "ALV", "ALE", "ALD"}};
const TablaArbitro kForaneo = {"Shape98",
                               {"Shape99", "Shape101", "Shape103", "Shape104"},
                               {"Label39", "Label41", "Label40", "Label42"},
                               {"Shape105", "SAFV", "SAFE", "SAFD"},
                               {"AFT", "AFV", "AFE", "AFD"}};

// The Lefts of the overall table's labels: as laid out, and for a count of
// 100 or more.
constexpr int kLeftGeneral[6][2] = {{22, 18}, {72, 69}, {99, 97}, {147, 144}, {194, 191}, {222, 219}};

} // namespace

void TFComparativa::HabilitarTablaArbitro(int tabla, bool habilitar)
{
    // 0 is the overall table, 1 the local side's, and any other value gives the foraneo's.
    const TablaArbitro& t = tabla == 0 ? kGeneral : tabla == 1 ? kLocal : kForaneo;
    const QColor pluma = habilitar ? kNavy : kPlata;
    Pluma(C<TForma>(QLatin1String(t.marco)), pluma);
    for (const char* n : t.cajas)
        if (auto* f = C<TForma>(QLatin1String(n))) {
            // These two names occur only in the foraneo's list, so the black outline never shows
            // in the other tables.
            const bool negra = habilitar && (std::string_view(n) == "Shape103" || std::string_view(n) == "Shape104");
            f->PonerPluma(negra ? kNegro : pluma);
            if (habilitar)
                f->PonerPincel(kVerdeClaro);
        }
    for (const char* n : t.titulos)
        PonerColor(Control(QLatin1String(n)), habilitar ? kTeal : kPlata);
    for (const char* n : t.valores)
        if (auto* f = C<TForma>(QLatin1String(n))) {
            f->PonerPluma(pluma);
            // Value boxes become empty when the table is turned off, while the header boxes above
            // keep their fill and only lose the outline colour.
            if (habilitar)
                f->PonerPincel(kBlanco);
            else
                f->PonerPincelVacio(true);
        }
    for (const char* n : t.cuentas)
        if (QWidget* l = Control(QLatin1String(n))) {
            // Turning a table off hides the counts without resetting their text. Turning it on
            // paints them all navy, so the callers grey the zeros afterwards.
            l->setVisible(habilitar);
            if (habilitar)
                PonerColor(l, kNavy);
        }
    // t refers to one of the three tables, so comparing addresses tells which. The overall table
    // has nine more shapes that take the outline, and the first three of them are also filled.
    if (&t == &kGeneral) {
        for (const char* n : {"Shape76", "Shape77", "Shape78", "Shape90", "Shape89", "Shape91", "Shape92", "Shape93",
                              "Shape94"})
            Pluma(C<TForma>(QLatin1String(n)), pluma);
        for (const char* n : {"Shape76", "Shape77", "Shape78"})
            if (auto* f = C<TForma>(QLatin1String(n))) {
                if (habilitar)
                    f->PonerPincel(kBlanco);
                else
                    f->PonerPincelVacio(true);
            }
    }
}

void TFComparativa::MostrarArbitro()
{
    TComparativa& m = Motor();
    if (m.NombreArbitro.empty())
        return;
    for (const char* n : {"Shape73", "Shape109"})
        Pluma(C<TForma>(QLatin1String(n)), kNavy);
    PArbitro->setText(QString::fromStdString(m.NombreArbitro));
    const TArbitro a = m.BaseArbitros().BuscarArbitro(m.NombreArbitro);
    auto& r = m.RecuentoArbitro;
    // Home wins are the visitors' defeats and away wins the home sides' defeats, so the last three
    // entries repeat the draws and then the two kinds of win in reverse order. With 12 home wins,
    // 5 away wins and 3 draws, entries 1 to 6 are 12, 5, 3, 3, 5, 12.
    r = {a.Partidos(), a.VictoriasLocales(), a.VictoriasVisitantes(), a.Empates(), a.Empates(),
         a.VictoriasVisitantes(), a.VictoriasLocales()};
    auto* ate = C<QLabel>(QStringLiteral("ATE"));
    ate->move(kLeftGeneral[0][r[0] > 99 ? 1 : 0], ate->y());
    // A referee without matches still gets the frame and the name, but the table is not enabled
    // here.
    if (r[0] == 0)
        return;
    HabilitarTablaArbitro(0, true);
    // Entry 4 is left out because it repeats the draws of entry 3, and the table has a single
    // label for them. ADL therefore takes entry 5 and ADF entry 6.
    static const int kIndices[6] = {0, 1, 2, 3, 5, 6};
    for (int k = 0; k < 6; ++k) {
        auto* l = C<QLabel>(QLatin1String(kGeneral.cuentas[std::size_t(k)]));
        const std::uint16_t v = r[std::size_t(kIndices[k])];
        Titulo(l, DosCifras(v));
        // A count of three digits is wider, so the label starts further left to stay centred: 120
        // in the first label puts it at 18, while 99 leaves it at 22. The lookup is not checked
        // for null, so each name in cuentas must belong to an existing label.
        l->move(kLeftGeneral[k][v > 99 ? 1 : 0], l->y());
        if (v == 0)
            PonerColor(l, kPlata);
    }
}

void TFComparativa::MostrarArbitroL()
{
    MostrarArbitroLado(true);
}

void TFComparativa::MostrarArbitroF()
{
    MostrarArbitroLado(false);
}

void TFComparativa::MostrarArbitroLado(bool local)
{
    TComparativa& m = Motor();
    const EquipoArbitro e =
        m.BaseArbitros().BuscarArbitro(m.NombreArbitro).BuscarEquipo(local ? m.NombreLocal : m.NombreForaneo);
    auto& r = local ? m.RecuentoArbitroL : m.RecuentoArbitroF;
    // The counters are signed bytes, widened with their sign.
    r[1] = std::uint16_t(std::int16_t(e.victorias));
    r[2] = std::uint16_t(std::int16_t(e.empates));
    r[3] = std::uint16_t(std::int16_t(e.derrotas));
    // Added from the widened values and cut to 16 bits again, so a negative counter still adds up
    // with its sign. With -1, 3 and 2, r[1] holds 65535 and the total wraps round to 4.
    r[0] = std::uint16_t(r[1] + r[2] + r[3]);
    // A club the referee has no matches with leaves the table as it stands, with the zeros already
    // stored in the engine.
    if (r[0] == 0)
        return;
    const TablaArbitro& t = local ? kLocal : kForaneo;
    HabilitarTablaArbitro(local ? 1 : 2, true);
    // The counts run total, wins, draws, losses, which is the order of cuentas in both side
    // tables. Enabling the table first matters here too, as it would paint over the grey of the
    // zeros.
    for (std::size_t k = 0; k < 4; ++k) {
        auto* l = C<QLabel>(QLatin1String(t.cuentas[k]));
        Titulo(l, DosCifras(r[k]));
        l->move(r[k] > 99 ? 20 : 23, l->y());
        if (r[k] == 0)
            PonerColor(l, kPlata);
    }
}

void TFComparativa::InhabilitarArbitro()
{
    // Clears only the two frames and the name. The tables and their counts have methods of their
    // own, which Shape73MouseUp calls after this one.
    for (const char* n : {"Shape73", "Shape109"})
        Pluma(C<TForma>(QLatin1String(n)), kPlata);
    PArbitro->setText(QString());
}

void TFComparativa::InhabilitarPanelArbitro()
{
    HabilitarTablaArbitro(0, false);
    // The engine's counts are zeroed together with the table, so they do not outlast the figures
    // on screen. The two side methods below do the same for their own counts.
    Motor().RecuentoArbitro = {};
}

void TFComparativa::InhabilitarArbitroL()
{
    HabilitarTablaArbitro(1, false);
    Motor().RecuentoArbitroL = {};
}

void TFComparativa::InhabilitarArbitroF()
{
    HabilitarTablaArbitro(2, false);
    Motor().RecuentoArbitroF = {};
}

} // namespace brovena
