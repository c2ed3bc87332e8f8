// The bottom strip of the comparison window: the head-to-head view (the
// meetings table and both sides' counts) and the results view (the two
// final-score grids and the exact-score grid with its choice).
#include "comparison/VentanaComparativa.h"
#include "comparison/VentanaPiezas.h"

#include <QRadioButton>
#include <QTableWidget>

namespace brovena {

using namespace comparativa;
using liga::TForma;

namespace {

// A side's six heading labels and six heading shapes. HabilitarEnfrentamientos gives all six the
// same look, so the order inside one of these tables carries no meaning.
const char* const kCabecerasL[6] = {"Label3", "Label4", "Label5", "Label19", "Label20", "Label21"};
const char* const kCabecerasF[6] = {"Label9", "Label26", "Label30", "Label10", "Label11", "Label22"};
const char* const kCeldasL[6] = {"Shape40", "Shape41", "Shape47", "Shape32", "Shape34", "Shape39"};
const char* const kCeldasF[6] = {"Shape7", "Shape24", "Shape29", "Shape11", "Shape12", "Shape13"};
// The order matters here: x and z are also the first and second index of RecuentoEnfrent, so
// moving a letter would put a count in another count's label.
const char* const kX[3] = {"G", "E", "P"}; // won, drawn, lost
const char* const kZ[3] = {"T", "C", "F"}; // total, home, away

// Puts together a count label's name from the result, the side and the venue: x 0, local, z 2
// gives "GLF", the local side's away wins. With an S in front, "SGLF", it names the shape of the
// same count.
QString NombreEnfrent(int x, bool local, int z)
{
    return QLatin1String(kX[x]) + (local ? QStringLiteral("L") : QStringLiteral("F")) + QLatin1String(kZ[z]);
}

} // namespace

// --- Head-to-head view ---------------------------------------------------------------

void TFComparativa::MostrarEnfrentamientos()
{
    // A panel that controles_ does not hold is passed over, so this view can be shown before
    // MostrarResultados has called ConstruirResultados.
    for (const char* n : {"PResultL", "PResultF", "PSelR"})
        if (QWidget* w = controles_.value(QLatin1String(n)))
            w->hide();
    LEnfResult->setText(QStringLiteral("ENFRENTAMIENTOS"));
    // LEnfResultClick reads this flag to choose the view to turn to, so it has to change together
    // with the panels.
    VistaEnfrentamientos = true;
    if (Motor().NumEnfrentamientos != 0) {
        PonerColor(LEnfResult, kNegro);
        Pluma(C<TForma>(QStringLiteral("Shape67")), kNegro);
        Control(QStringLiteral("SEnf"))->hide();
        Control(QStringLiteral("Shape2"))->show();
        Control(QStringLiteral("PEnfreNo"))->hide();
        StringEnfrent->show();
        // Enabling comes before filling: it paints every count navy, and LlenarEnfrentamientos
        // then greys the zeros. The other way round the zeros would end up navy.
        HabilitarEnfrentamientos(true);
        LlenarEnfrentamientos();
    } else {
        Control(QStringLiteral("Shape2"))->hide();
        Control(QStringLiteral("SEnf"))->show();
        StringEnfrent->hide();
        Control(QStringLiteral("PEnfreNo"))->show();
        HabilitarEnfrentamientos(false);
    }
    Control(QStringLiteral("PEnfrenL"))->show();
    Control(QStringLiteral("PEnfrentF"))->show();
}

// Gives both sides' headings, shapes and counts their live or greyed look. Disabling also writes
// "00" in each count; enabling leaves the old texts, which LlenarEnfrentamientos replaces.
void TFComparativa::HabilitarEnfrentamientos(bool habilitar)
{
    const QColor pluma = habilitar ? kNavy : kPlata;
    for (bool local : {true, false}) {
        if (auto* f = C<TForma>(local ? QStringLiteral("SPTL") : QStringLiteral("SPTF"))) {
            f->PonerPluma(pluma);
            if (habilitar)
                f->PonerPincel(kBlanco);
            else
                f->PonerPincelVacio(true);
        }
        for (int k = 0; k < 6; ++k) {
            PonerColor(Control(QLatin1String((local ? kCabecerasL : kCabecerasF)[k])), habilitar ? kTeal : kPlata);
            if (auto* f = C<TForma>(QLatin1String((local ? kCeldasL : kCeldasF)[k]))) {
                f->PonerPluma(pluma);
                // Disabled heading shapes lose only their navy outline and keep the brush they
                // had, while the SPTL, SPTF and count shapes are emptied.
                if (habilitar)
                    f->PonerPincel(kVerdeClaro);
            }
        }
        for (int x = 0; x < 3; ++x)
            for (int z = 0; z < 3; ++z) {
                const QString n = NombreEnfrent(x, local, z);
                if (auto* f = C<TForma>(QStringLiteral("S") + n)) {
                    f->PonerPluma(pluma);
                    if (habilitar)
                        f->PonerPincel(kBlanco);
                    else
                        f->PonerPincelVacio(true);
                }
                if (auto* l = C<QLabel>(n)) {
                    PonerColor(l, habilitar ? kNavy : kPlata);
                    if (habilitar)
                        l->show();
                    else
                        Titulo(l, QStringLiteral("00"));
                }
            }
    }
}

// Writes the 18 counts, the last index of RecuentoEnfrent being 0 for the local side and 1 for the
// other: 7 is written "07", 12 as "12". Only zeros are coloured here, so a label that was grey
// stays grey unless HabilitarEnfrentamientos(true) has run first.
void TFComparativa::LlenarEnfrentamientos()
{
    const auto& r = Motor().RecuentoEnfrent;
    for (bool local : {true, false})
        for (int x = 0; x < 3; ++x)
            for (int z = 0; z < 3; ++z) {
                const std::uint16_t v = r[std::size_t(x)][std::size_t(z)][local ? 0 : 1];
                auto* l = C<QLabel>(NombreEnfrent(x, local, z));
                Titulo(l, DosCifras(v));
                if (v == 0)
                    PonerColor(l, kPlata);
            }
}

// Rebuilds the whole table of meetings: row 0 holds the headings and meeting k goes in row k,
// since Enfrentamientos is read from index 1. With no meetings it leaves the table as it was.
// MostrarEnfrentamientos only shows the table and does not fill it.
void TFComparativa::LlenarTablaEnfrentamientos()
{
    TComparativa& m = Motor();
    const int n = m.NumEnfrentamientos;
    if (n < 1)
        return;
    QWidget* no = Control(QStringLiteral("PEnfreNo"));
    // Up to four meetings the table grows with them: 3 give a height of 15 * 3 + 17 = 62. From
    // five on the height stays at 76 and the table is wider; the columns below add up to 429, so
    // 24 pixels are left beside them instead of 6.
    if (n < 5) {
        StringEnfrent->setGeometry(250, StringEnfrent->y(), 435, 15 * n + 17);
        no->move(250, no->y());
    } else {
        StringEnfrent->setGeometry(242, StringEnfrent->y(), 453, 76);
    }
    StringEnfrent->clearContents();
    StringEnfrent->setRowCount(n + 1);
    static const int kAnchos[5] = {93, 120, 48, 120, 48};
    for (int c = 0; c < 5; ++c)
        StringEnfrent->setColumnWidth(c, kAnchos[c]);
    // The marks are indexed by row, so n meetings need n + 1 entries. The vector only grows; marks
    // left beyond row n have no row to colour.
    if (m.MarcaEnfrent.size() < std::size_t(n) + 1)
        m.MarcaEnfrent.resize(std::size_t(n) + 1, 0);
    // Makes one cell with the colours of its row. The table owns the item once setItem has taken
    // it, so nothing here deletes it.
    auto celda = [this](int fila, int col, const QString& texto) {
        auto* it = new QTableWidgetItem(texto);
        it->setTextAlignment(Qt::AlignCenter);
        const DibujoCelda d = StringEnfrentDrawCell(fila);
        it->setBackground(QColor::fromRgb(d.pincel));
        it->setForeground(kNavy);
        QFont f = StringEnfrent->font();
        f.setBold(d.negrita);
        it->setFont(f);
        StringEnfrent->setItem(fila, col, it);
    };
    static const char* const kCabeceras[5] = {"TEMPORADA", "LOCAL", "GOLES", "FORANEO", "GOLES"};
    // All the marks are set before any cell is made, because celda asks StringEnfrentDrawCell for
    // the row's colour at once and a later mark would not repaint it. A row is marked when the
    // home team of that meeting is NombreLocal.
    for (int k = 1; k <= n && std::size_t(k) < m.Enfrentamientos.size(); ++k)
        m.MarcaEnfrent[std::size_t(k)] = m.Enfrentamientos[std::size_t(k)].Local == m.NombreLocal ? 1 : 0;
    for (int c = 0; c < 5; ++c)
        celda(0, c, QLatin1String(kCabeceras[c]));
    for (int k = 1; k <= n && std::size_t(k) < m.Enfrentamientos.size(); ++k) {
        const Enfrentamiento& e = m.Enfrentamientos[std::size_t(k)];
        const int s = e.Temporada;
        // The season is kept as the two digits of its first year: 5 gives "05-06" and 98 gives
        // "98-99". For 99 the next year would be 100, so it is turned to 0 and the text is
        // "99-00".
        celda(k, 0, DosCifras(s) + QStringLiteral("-") + DosCifras(s + 1 == 100 ? 0 : s + 1));
        celda(k, 1, QString::fromStdString(e.Local));
        celda(k, 2, QString::fromStdString(e.GolesLocal));
        celda(k, 3, QString::fromStdString(e.Visitante));
        celda(k, 4, QString::fromStdString(e.GolesVisitante));
    }
}

// Chooses a row's background and weight: bold on orange for the headings, light green for a marked
// meeting, white for the others. A row outside MarcaEnfrent counts as unmarked.
TFComparativa::DibujoCelda TFComparativa::StringEnfrentDrawCell(int fila) const
{
    // These colours are 0xRRGGBB, as QColor::fromRgb takes them, not the 0x00BBGGRR of the shared
    // constants: 0xFFA87D is the same orange as kNaranjaClaro, written there as 0x7DA8FF.
    if (fila == 0)
        return {0xFFA87D, true};
    const auto& marca = Motor().MarcaEnfrent;
    const bool casa = fila > 0 && std::size_t(fila) < marca.size() && marca[std::size_t(fila)];
    return {casa ? 0xE0FFE0u : 0xFFFFFFu, false};
}

void TFComparativa::LEnfResultClick()
{
    if (VistaEnfrentamientos)
        MostrarResultados();
    else
        MostrarEnfrentamientos();
}

// --- Results view ---------------------------------------------------------------------

namespace {

// The control names of one side's final-score grid, so that the same code can paint either side.
// The 16 cells and their counts are not listed, as Celda works out their names from lado.
struct Rejilla {
    const char* vista;      // the view cell
    const char* letra;      // its letter
    const char* cabeceras[8]; // column then row heading cells
    const char* titulos[8];   // their labels
    char lado;                // the cells' names end with it
};

const Rejilla kRejillaL = {"Shape25",
                           "Label29",
                           {"Shape42", "Shape48", "Shape53", "Shape58", "Shape26", "Shape28", "Shape30", "Shape31"},
                           {"Label43", "Label44", "Label45", "Label46", "Label47", "Label48", "Label49", "Label51"},
                           'L'};
const Rejilla kRejillaF = {"Shape50",
                           "Label52",
                           {"Shape72", "Shape96", "Shape106", "Shape113", "Shape63", "Shape64", "Shape65", "Shape66"},
                           {"Label53", "Label55", "Label56", "Label63", "Label64", "Label65", "Label66", "Label67"},
                           'F'};

// Names a grid control from its row and column: 'S', 1, 2, 'L' gives "S12L". The exact-score grid
// has no sides and passes 0 for lado, so 'L', 1, 2, 0 gives "L12".
QString Celda(char prefijo, int i, int j, char lado)
{
    QString n = QString(QLatin1Char(prefijo)) + QString::number(i) + QString::number(j);
    if (lado)
        n += QLatin1Char(lado);
    return n;
}

// The design Lefts of the exact-score grid's count labels.
constexpr int kLeftMarcador[16] = {28, 64, 100, 138, 176, 212, 248, 284, 321, 357, 393, 431, 470, 510, 550, 590};

} // namespace

// The table runs row by row: i 1, j 2 is entry 6, a left of 248. Both indices must be within 0 to
// 3, as nothing checks them here.
int TFComparativa::LeftMarcador(int i, int j)
{
    return kLeftMarcador[4 * i + j];
}

// Turns the strip to the results. ConstruirResultados goes first, since the controls are looked up
// without a check afterwards, and VistasResultados runs before the three grids are painted,
// because they read their letters and counts from the engine.
void TFComparativa::MostrarResultados()
{
    ConstruirResultados();
    for (const char* n : {"PEnfrentF", "PEnfrenL", "PEnfreNo", "Shape2"})
        Control(QLatin1String(n))->hide();
    StringEnfrent->hide();
    Control(QStringLiteral("SEnf"))->show();
    // Grey is the starting look; LlenarResultados paints the frame and the title dark again when a
    // side has results.
    Pluma(C<TForma>(QStringLiteral("Shape67")), kPlata);
    PonerColor(LEnfResult, kPlata);
    LEnfResult->setText(QStringLiteral("R E S U L T A D O S"));
    VistaEnfrentamientos = false;
    Motor().VistasResultados();
    MostrarResultadosL();
    MostrarResultadosF();
    MostrarSelResultado();
    for (const char* n : {"PResultL", "PResultF", "PSelR"})
        Control(QLatin1String(n))->show();
}

// The total of the 'T' view, entry 4, decides whether the grid is live, whatever view is being
// shown: a home view with no results is still drawn as live, with grey zeros, if the side has any
// result in all.
void TFComparativa::MostrarResultadosL()
{
    if (Motor().TotalesResultados[4] != 0)
        LlenarResultados(true);
    else
        InhabilitarResultados(true);
}

void TFComparativa::MostrarResultadosF()
{
    // Entry 7 is this side's 'T' total, as entry 4 is the other's.
    if (Motor().TotalesResultados[7] != 0)
        LlenarResultados(false);
    else
        InhabilitarResultados(false);
}

// Paints one side's grid as live and writes the 16 counts of the view its letter names. The counts
// must already be those of that view: the label handlers make the engine recount before they come
// here.
void TFComparativa::LlenarResultados(bool local)
{
    const Rejilla& r = local ? kRejillaL : kRejillaF;
    const TComparativa& m = Motor();
    for (const char* n : r.cabeceras)
        if (auto* f = C<TForma>(QLatin1String(n))) {
            f->PonerPincel(kVerdeClaro);
            f->PonerPluma(kNavy);
        }
    if (auto* f = C<TForma>(QLatin1String(r.vista))) {
        f->PonerPincel(kVerdeClaro);
        f->PonerPluma(kNavy);
    }
    auto* letra = C<QLabel>(QLatin1String(r.letra));
    Titulo(letra, QString(QLatin1Char(local ? m.LetraResultadosL : m.LetraResultadosF)));
    PonerColor(letra, kNavy);
    for (const char* n : r.titulos)
        PonerColor(Control(QLatin1String(n)), kTeal);
    Control(QStringLiteral("Shape2"))->show();
    PonerColor(LEnfResult, kNegro);
    Pluma(C<TForma>(QStringLiteral("Shape67")), kNavy);
    // The outline of SEnf follows the F side alone; painting the L side leaves it as it was.
    if (!local)
        Pluma(C<TForma>(QStringLiteral("SEnf")), kNavy);
    const Rejilla4x4& cuentas = local ? m.RecuentoResultL : m.RecuentoResultF;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            if (auto* f = C<TForma>(Celda('S', i, j, r.lado))) {
                f->PonerPincel(kBlanco);
                f->PonerPluma(kNavy);
            }
            auto* l = C<QLabel>(Celda('R', i, j, r.lado));
            const std::uint16_t v = cuentas[std::size_t(i)][std::size_t(j)];
            Titulo(l, DosCifras(v));
            // The left is worked out afresh from the column, so filling again does not shift the
            // label. Three digits start 3 pixels earlier to stay centred: in column 2, "07" goes
            // at 84 and "104" at 81.
            l->move(32 + 26 * j - (l->text().size() > 2 ? 3 : 0), l->y());
            PonerColor(l, v == 0 ? kPlata : kNavy);
        }
}

// Greys one side's grid and sets its counts to "00". The view letter keeps its text and the
// headings keep their brush; only the 16 cells are emptied.
void TFComparativa::InhabilitarResultados(bool local)
{
    const Rejilla& r = local ? kRejillaL : kRejillaF;
    for (const char* n : r.cabeceras)
        Pluma(C<TForma>(QLatin1String(n)), kPlata);
    Pluma(C<TForma>(QLatin1String(r.vista)), kPlata);
    PonerColor(Control(QLatin1String(r.letra)), kPlata);
    for (const char* n : r.titulos)
        PonerColor(Control(QLatin1String(n)), kPlata);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            if (auto* f = C<TForma>(Celda('S', i, j, r.lado))) {
                f->PonerPincelVacio(true);
                f->PonerPluma(kPlata);
            }
            auto* l = C<QLabel>(Celda('R', i, j, r.lado));
            Titulo(l, QStringLiteral("00"));
            PonerColor(l, kPlata);
        }
    Control(QStringLiteral("Shape2"))->hide();
    PonerColor(LEnfResult, kPlata);
    Pluma(C<TForma>(QStringLiteral("Shape67")), kPlata);
    if (!local)
        Pluma(C<TForma>(QStringLiteral("SEnf")), kPlata);
}

namespace {

// The next view of a side's final-score grid. The three views turn in the
// side's order (orden, with the index of each one's total in totales); the
// next one is skipped when it has no results. 0: the view is none of them.
char SiguienteVista(char actual, const char (&orden)[4], const int (&indice)[3],
                    const std::array<std::uint16_t, 8>& totales)
{
    for (int k = 0; k < 3; ++k)
        if (orden[k] == actual) {
            const int siguiente = (k + 1) % 3;
            // Only the next view's total is looked at; the one after it is taken as it is. With
            // "LFT" and the view at 'L', a zero total for 'F' gives 'T'.
            return totales[std::size_t(indice[siguiente])] != 0 ? orden[siguiente] : orden[(k + 2) % 3];
        }
    return 0;
}

} // namespace

// Turns the L side's grid to its next view. The letter and the engine's recount have to come
// before MostrarResultadosL, which reads both; an unknown letter changes nothing.
void TFComparativa::Label29MouseUp()
{
    TComparativa& m = Motor();
    // The letters and the indices go in pairs: 'L' has its total in entry 2, 'F' in 3 and 'T' in
    // 4.
    const char v = SiguienteVista(m.LetraResultadosL, "LFT", {2, 3, 4}, m.TotalesResultados);
    if (v == 0)
        return;
    m.LetraResultadosL = v;
    v == 'L' ? m.ResultadosCasaL() : v == 'F' ? m.ResultadosFueraL() : m.ResultadosTotalL();
    Titulo(C<QLabel>(QStringLiteral("Label29")), QString(QLatin1Char(v)));
    MostrarResultadosL();
}

void TFComparativa::Label52MouseUp()
{
    TComparativa& m = Motor();
    // This side starts from its away view, and its totals follow the same order: 'F' in entry 5,
    // 'L' in 6, 'T' in 7.
    const char v = SiguienteVista(m.LetraResultadosF, "FLT", {5, 6, 7}, m.TotalesResultados);
    if (v == 0)
        return;
    m.LetraResultadosF = v;
    v == 'L' ? m.ResultadosCasaF() : v == 'F' ? m.ResultadosFueraF() : m.ResultadosTotalF();
    Titulo(C<QLabel>(QStringLiteral("Label52")), QString(QLatin1Char(v)));
    MostrarResultadosF();
}

// --- The exact-score grid ---------------------------------------------------------------

namespace {

// The heading shapes are numbered in two runs, 119 to 126 for k 0 to 7 and 129 to 136 for k 8 to
// 15; 127 and 128 are not among them.
QString Cabecera(int k)
{
    return QStringLiteral("Shape%1").arg(k < 8 ? 119 + k : 121 + k);
}

} // namespace

// Shows the exact-score grid, greyed when both of its totals are zero. The chosen score is marked
// last because enabling and filling each paint all the score labels teal, which would wipe out the
// red.
void TFComparativa::MostrarSelResultado()
{
    const auto& T = Motor().TotalesResultados;
    if (T[0] == 0 && T[1] == 0) {
        InhabilitarSelResultado();
        return;
    }
    HabilitarSelResultado();
    LlenarSelResultado();
    MarcarElegido();
}

// Paints the chosen score's label red, if the engine has weights. MarcadorElegido holds two
// scores, entries 0 and 1 for the 'L' view and 2 and 3 for the total one.
void TFComparativa::MarcarElegido()
{
    const TComparativa& m = Motor();
    if (!m.HayPesos)
        return;
    const bool casa = m.LetraSelResultadoL == 'L';
    const int a = m.MarcadorElegido[casa ? 0 : 2], b = m.MarcadorElegido[casa ? 1 : 3];
    // The grid only reaches 3 goals a side: 1 and 2 paint "L12", while a score with a value
    // outside 0 to 3 has no label and none is marked.
    if (a >= 0 && a <= 3 && b >= 0 && b <= 3)
        PonerColor(Control(Celda('L', a, b, 0)), kRojo);
}

void TFComparativa::HabilitarSelResultado()
{
    const TComparativa& m = Motor();
    if (auto* f = C<TForma>(QStringLiteral("Shape118"))) {
        f->PonerPincel(kBlanco);
        f->PonerPluma(kNavy);
    }
    auto* l69 = C<QLabel>(QStringLiteral("Label69"));
    auto* l68 = C<QLabel>(QStringLiteral("Label68"));
    Titulo(l69, QString(QLatin1Char(m.LetraSelResultadoL)));
    Titulo(l68, QString(QLatin1Char(m.LetraSelResultadoF)));
    PonerColor(l69, kNavy);
    PonerColor(l68, kNavy);
    for (const char* n : {"Shape43", "Shape44"})
        if (auto* f = C<TForma>(QLatin1String(n))) {
            f->PonerPincel(kVerdeClaro);
            f->PonerPluma(kNavy);
        }
    // One counter walks the grid row by row: k 6 is row 1, column 2. It also serves as the index
    // for Cabecera.
    for (int k = 0; k < 16; ++k) {
        const int i = k / 4, j = k % 4;
        PonerColor(Control(Celda('L', i, j, 0)), kTeal);
        if (m.SoloLectura)
            Control(QStringLiteral("RB") + QString::number(i) + QString::number(j))->setEnabled(true);
        if (auto* f = C<TForma>(Cabecera(k))) {
            f->PonerPincel(kVerdeClaro);
            f->PonerPluma(kNavy);
        }
        if (auto* f = C<TForma>(QStringLiteral("SE") + QString::number(i) + QString::number(j))) {
            f->PonerPincel(kBlanco);
            f->PonerPluma(kNavy);
        }
        PonerColor(Control(QStringLiteral("RE%1%2").arg(i).arg(j)), kNavy);
    }
}

// Writes the counts of the engine's current view, so the click handlers call SelResultadoTotal or
// SelResultadoCasa before it. It also sets the score labels back to teal, which removes a red
// mark.
void TFComparativa::LlenarSelResultado()
{
    const TComparativa& m = Motor();
    for (int k = 0; k < 16; ++k) {
        const int i = k / 4, j = k % 4;
        PonerColor(Control(Celda('L', i, j, 0)), kTeal);
        auto* l = C<QLabel>(QStringLiteral("RE%1%2").arg(i).arg(j));
        const std::uint16_t v = m.RecuentoMarcador[std::size_t(i)][std::size_t(j)];
        Titulo(l, DosCifras(v));
        // Lefts are absolute: filling again never moves a label further.
        l->move(kLeftMarcador[k] - (l->text().size() > 2 ? 3 : 0), l->y());
        PonerColor(l, v > 0 ? kNavy : kPlata);
    }
}

// The greyed look of the exact-score grid: no radio button can be pressed and the counts read
// "00". Both view letters keep their text.
void TFComparativa::InhabilitarSelResultado()
{
    if (auto* f = C<TForma>(QStringLiteral("Shape118"))) {
        f->PonerPincelVacio(true);
        f->PonerPluma(kPlata);
    }
    PonerColor(Control(QStringLiteral("Label69")), kPlata);
    PonerColor(Control(QStringLiteral("Label68")), kPlata);
    for (const char* n : {"Shape43", "Shape44"})
        Pluma(C<TForma>(QLatin1String(n)), kPlata);
    for (int k = 0; k < 16; ++k) {
        const int i = k / 4, j = k % 4;
        PonerColor(Control(Celda('L', i, j, 0)), kPlata);
        Control(QStringLiteral("RB%1%2").arg(i).arg(j))->setEnabled(false);
        Pluma(C<TForma>(Cabecera(k)), kPlata);
        if (auto* f = C<TForma>(QStringLiteral("SE%1%2").arg(i).arg(j))) {
            f->PonerPincelVacio(true);
            f->PonerPluma(kPlata);
        }
        auto* l = C<QLabel>(QStringLiteral("RE%1%2").arg(i).arg(j));
        Titulo(l, QStringLiteral("00"));
        // "00" has two digits, so a label moved left for a count of three goes back to its design
        // place.
        l->move(kLeftMarcador[k], l->y());
        PonerColor(l, kPlata);
    }
}

// Switches the exact-score grid between the total view, 'T' on both sides, and the home and away
// view, 'L' with 'F'. The second is entered only when its total, entry 0, is not zero; otherwise
// the letters stay as they are.
void TFComparativa::Label69Click()
{
    TComparativa& m = Motor();
    bool vista = false;
    if (m.LetraSelResultadoL == 'L') {
        m.LetraSelResultadoL = m.LetraSelResultadoF = 'T';
        m.SelResultadoTotal();
        vista = true;
    } else if (m.TotalesResultados[0] != 0) {
        m.LetraSelResultadoL = 'L';
        m.LetraSelResultadoF = 'F';
        m.SelResultadoCasa();
        vista = true;
    }
    Titulo(C<QLabel>(QStringLiteral("Label69")), QString(QLatin1Char(m.LetraSelResultadoL)));
    Titulo(C<QLabel>(QStringLiteral("Label68")), QString(QLatin1Char(m.LetraSelResultadoF)));
    LlenarSelResultado();
    if (vista)
        MarcarElegido();
}

// Works on the same pair of letters as Label69Click. They change together, so testing 'F' here
// finds the same view as testing 'L' there.
void TFComparativa::Label68Click()
{
    TComparativa& m = Motor();
    if (m.LetraSelResultadoF == 'F') {
        m.LetraSelResultadoL = m.LetraSelResultadoF = 'T';
        m.SelResultadoTotal();
    } else if (m.TotalesResultados[0] != 0) {
        m.LetraSelResultadoL = 'L';
        m.LetraSelResultadoF = 'F';
        m.SelResultadoCasa();
    }
    Titulo(C<QLabel>(QStringLiteral("Label69")), QString(QLatin1Char(m.LetraSelResultadoL)));
    Titulo(C<QLabel>(QStringLiteral("Label68")), QString(QLatin1Char(m.LetraSelResultadoF)));
    LlenarSelResultado();
}

// Serves the 16 radio buttons, with i and j as the row and column of the score. Marcador is
// written whole, a 1 in the chosen cell and 0 in the rest, so the previous choice goes away along
// with its red label.
void TFComparativa::RB00Click(int i, int j)
{
    TComparativa& m = Motor();
    if (m.ModoLibre)
        return;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            const bool elegido = r == i && c == j;
            m.Marcador[std::size_t(r)][std::size_t(c)] = elegido ? 1 : 0;
            PonerColor(Control(Celda('L', r, c, 0)), elegido ? kRojo : kTeal);
        }
    // A caller that gave its own grid gets a copy at each choice, without waiting for the window
    // to close.
    if (marcadorLlamador_)
        *marcadorLlamador_ = m.Marcador;
}

} // namespace brovena
