// The standings and matchday windows, headless, their cells found by name: on
// small seasons and on the demo data against the league results themselves.
#include "controls/Gancho.h"
#include "league/Clasificacion.h"
#include "league/FixturaLiga.h"
#include "league/GestorJornadas.h"
#include "platform/ProgramDir.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QImage>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <vector>

using namespace brovena;
using namespace brovena::prueba;

namespace {

using T = TTablaClasificacion;

// The prefix must match a column's exactly. An unknown one marks the test as failed without ending
// it, and index 0 comes back so that the caller still has a valid column to go on with.
int Columna(const char* prefijo)
{
    for (int c = 0; c < T::kCeldas; ++c)
        if (std::string(T::kColumnas[std::size_t(c)].prefijo) == prefijo)
            return c;
    ADD_FAILURE() << "no column " << prefijo;
    return 0;
}

// The text the rows say they draw in a cell (the surface check's property).
QString Texto(const TFClasif& w, const char* prefijo, int fila)
{
    // The cell is found by its rectangle, not by an index: the entry whose "sitio" equals the one
    // Sitio computes. A text drawn even a pixel away from its place therefore counts as not drawn.
    const QRect sitio = TFilasClasificacion::Sitio(fila, Columna(prefijo));
    for (const QVariant& v : w.Filas->property("textos").toList()) {
        const QVariantMap m = v.toMap();
        if (m.value(QStringLiteral("sitio")).toRect() == sitio)
            return m.value(QStringLiteral("texto")).toString();
    }
    // Differs from the empty string, which a cell that is drawn but blank would give.
    // FilasVisibles relies on the difference.
    return QStringLiteral("<none>");
}

// The rows as drawn.
QImage Dibujo(const TFClasif& w)
{
    return w.Filas->grab().toImage();
}

// A spot inside a cell's box that its text leaves clear: the box's colour.
QColor Fondo(const QImage& dibujo, int fila, int celda)
{
    const QRect r = TFilasClasificacion::Sitio(fila, celda);
    // Rows are 17 high but stand 16 apart, so a cell's bottom line is also the top line of the row
    // below. Three pixels in from the corner keeps clear of that shared line and of the text.
    const QPoint p(r.right() - 3, r.bottom() - 3);
    // A point outside the picture gives an invalid colour, which is how FilasVisibles sees that a
    // row is cut off. With 20 rows the widget is 321 high: row 20 is sampled at y = 317 and is
    // inside, row 21 at y = 333 and is not.
    return dibujo.rect().contains(p) ? dibujo.pixelColor(p) : QColor();
}

// Rows 1..24 that are drawn; every cell of a row is drawn or left out with it.
int FilasVisibles(const TFClasif& w)
{
    // One picture serves all the cells, so they are compared as they stood at the same moment.
    const QImage d = Dibujo(w);
    int n = 0;
    for (int r = 1; r <= 24; ++r) {
        const bool v = Texto(w, "Pos", r) != QStringLiteral("<none>");
        // Two independent signs must agree for each cell: the list of texts, asked only for "Pos",
        // and the picture, asked for every column. The row is counted by the list alone; a
        // disagreement shows up as a failure.
        for (int c = 0; c < T::kCeldas; ++c)
            EXPECT_EQ(Fondo(d, r, c).isValid(), v) << T::kColumnas[std::size_t(c)].prefijo << r;
        n += v;
    }
    return n;
}

// The colour of a row: each of its cells drawn in it.
QColor ColorFila(const TFClasif& w, int fila)
{
    const QImage d = Dibujo(w);
    // The PTF cell is the reference for the rest. A cell of another colour is reported, and the
    // reference is still returned.
    const QColor c = Fondo(d, fila, T::PTF);
    for (int k = 0; k < T::kCeldas; ++k)
        EXPECT_EQ(Fondo(d, fila, k), c) << T::kColumnas[std::size_t(k)].prefijo << fila;
    return c;
}

// Destroys at once whatever was handed to deleteLater. A plain processEvents called from the test
// body leaves such objects alive, so checks that a window is gone need this first.
void Eliminaciones()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs accion on the modal window that the next call opens (inside its run).
void AlAbrirModal(std::function<void(QWidget*)> accion, bool* abierta)
{
    // Has to be called before the click that opens the window, since that click does not return
    // until the window closes. The zero timer fires inside the window's own event loop. If no
    // window opens, it fires at the next processEvents instead and sets *abierta to false, so
    // abierta must still exist then.
    QTimer::singleShot(0, [accion = std::move(accion), abierta] {
        // A QPointer, because accion may close the window and have it destroyed; the check after
        // it then sees null and leaves it alone.
        QPointer<QWidget> m = QApplication::activeModalWidget();
        *abierta = m != nullptr;
        if (m)
            accion(m);
        // A failed check must not leave the run hanging.
        if (auto* d = qobject_cast<QDialog*>(m.data()); d && d->isVisible())
            d->done(99);
    });
}

// The windows get duenio as parent, so one left open by a failed check is destroyed with the
// fixture. The click filter belongs to the whole application and would outlive the test, hence its
// removal in TearDown.
class Ventanas : public ConEntorno {
protected:
    void TearDown() override { QuitarGanchoAplicacion(); }
    QWidget duenio;
};

} // namespace

TEST_F(Ventanas, StandingsCellsByNameCaptionSwitchAndZones)
{
    // The eight numbers are zone sizes, four for each division, from the top of the table down. 4,
    // 2, 0, 3 on 20 rows colours 1 to 4, 5 and 6, and 18 to 20; 2, 4, 0, 4 on 22 rows colours 1
    // and 2, 3 to 6, and 19 to 22. The second number given to Liguilla is the matchdays played,
    // which the PJT cells show.
    GuardarTemporada(entorno, 1, 16,
                     ArchivoTemporada(16, Liguilla(20, 5), Liguilla(22, 3, "Seg"), {4, 2, 0, 3, 2, 4, 0, 4}));
    TBanderasClasificacion banderas;
    // Put in place first so that there is a filter for the window to clear; without it the check
    // after Abrir would prove nothing.
    PonerGanchoAplicacion(&duenio, FiltroClics([] { return false; }, false));
    QPointer<TFClasif> w = TFClasif::Abrir(&duenio, 16, 1, 1, banderas, 300);
    ASSERT_TRUE(w);
    EXPECT_FALSE(HayGanchoAplicacion()) << "the window clears a busy window's click filter";
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Clasificacion"));
    EXPECT_EQ(w->pos(), QPoint(191, 260));
    EXPECT_EQ(w->width(), 613);
    // The height is 109 plus 16 for each row: 429 for 20 teams, 461 for 22, 493 for 24, and 109
    // alone for an empty table.
    EXPECT_EQ(w->Tabla().Alto, 429);
    EXPECT_TRUE(w->PClasf->isVisible());
    EXPECT_EQ(w->EDivision->text(), QStringLiteral("PRIMERA"));
    EXPECT_EQ(w->EDivision->x(), 50);
    EXPECT_EQ(w->EDivision->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(w->LJor->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(w->LJor->text(), QStringLiteral(" J O  R  N  A  D  A  S"));

    // Each cell where its column puts it, its text the core's.
    EXPECT_EQ(w->Filas->geometry(), QRect(0, 64, w->PClasf->width(), 19 * 16 + 17));
    // Sitio and Texto count rows from 1, the core's Filas from 0, hence the r - 1 in the lookup.
    for (int r = 1; r <= 20; ++r)
        for (int c = 0; c < T::kCeldas; ++c) {
            EXPECT_EQ(TFilasClasificacion::Sitio(r, c),
                      QRect(T::kColumnas[std::size_t(c)].left, 16 * (r - 1), T::kColumnas[std::size_t(c)].ancho, 17));
            EXPECT_EQ(Texto(*w, T::kColumnas[std::size_t(c)].prefijo, r).toStdString(),
                      w->Tabla().Filas[std::size_t(r - 1)][std::size_t(c)].texto);
        }
    EXPECT_EQ(Texto(*w, "Pos", 7), QStringLiteral("  7"));
    EXPECT_EQ(Texto(*w, "PJT", 20), QStringLiteral("  5"));
    EXPECT_EQ(FilasVisibles(*w), 20);
    EXPECT_EQ(ColorFila(*w, 4), QColor(222, 246, 210));
    EXPECT_EQ(ColorFila(*w, 5), QColor(255, 255, 153));
    EXPECT_EQ(ColorFila(*w, 17), QColor(Qt::white));
    EXPECT_EQ(ColorFila(*w, 18), QColor(125, 116, 251));

    QTest::mouseClick(w->EDivision, Qt::LeftButton);
    EXPECT_EQ(w->EDivision->text(), QStringLiteral("SEGUNDA"));
    EXPECT_EQ(w->EDivision->x(), 40);
    EXPECT_EQ(FilasVisibles(*w), 22);
    EXPECT_TRUE(Texto(*w, "EEquip", 22).startsWith(QStringLiteral("Seg")));
    EXPECT_EQ(Texto(*w, "PJT", 22), QStringLiteral("  3"));
    EXPECT_EQ(ColorFila(*w, 4), QColor(255, 255, 153)) << "2 + 4 places zoned at the top";
    EXPECT_EQ(ColorFila(*w, 17), QColor(Qt::white));
    EXPECT_EQ(ColorFila(*w, 18), QColor(Qt::white)) << "not blue-violet as in the first division";
    EXPECT_EQ(ColorFila(*w, 19), QColor(125, 116, 251));
    EXPECT_EQ(w->Tabla().Alto, 22 * 16 + 109);

    QTest::mouseClick(w->EDivision, Qt::LeftButton);
    EXPECT_EQ(w->EDivision->text(), QStringLiteral("PRIMERA"));
    // Not the 50 of a freshly opened window: going back to the first division puts the caption at
    // 45, so the opening and the switch must not be made to share one position.
    EXPECT_EQ(w->EDivision->x(), 45);
    EXPECT_EQ(FilasVisibles(*w), 20);
    EXPECT_EQ(ColorFila(*w, 18), QColor(125, 116, 251));

    PonerGanchoAplicacion(&duenio, FiltroClics([] { return false; }, false));
    w->close();
    EXPECT_FALSE(HayGanchoAplicacion()) << "closing clears it too";
}

// The steps between the left edges of the letters the widget shows: each
// letter a run of columns holding ink, a colour other than the background's
// (the commonest), inside a frame one pixel wide.
std::set<int> PasosDeLetras(const QImage& im)
{
    // The commonest colour can stand for the background only while the letters cover less of the
    // picture than any single colour behind them.
    std::map<QRgb, int> cuenta;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            ++cuenta[im.pixel(x, y)];
    const QRgb fondo =
        std::max_element(cuenta.begin(), cuenta.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    std::vector<int> comienzos;
    bool antes = false;
    // The outermost pixels are skipped on all four sides, since a frame line would read as ink in
    // every column.
    for (int x = 1; x < im.width() - 1; ++x) {
        bool tinta = false;
        // Only a grey difference above 60 is ink, so the faint edges of smoothed letters do not
        // join two neighbours into one run.
        for (int y = 1; y < im.height() - 1 && !tinta; ++y)
            tinta = std::abs(qGray(im.pixel(x, y)) - qGray(fondo)) > 60;
        if (tinta && !antes)
            comienzos.push_back(x);
        antes = tinta;
    }
    // Equal distances fall together in the set, so even spacing leaves one value: starts at 5, 14,
    // 23 give {9}, while 5, 14, 24 give {9, 10}. Fewer than two letters give an empty set, which
    // also fails a check for size 1.
    std::set<int> pasos;
    for (std::size_t i = 1; i < comienzos.size(); ++i)
        pasos.insert(comienzos[i] - comienzos[i - 1]);
    return pasos;
}

// A name is drawn as text, its letters evenly spaced ("LAS PALMAS", not
// "LA S PALMA S"), in the cells and the headings alike.
TEST_F(Ventanas, StandingsTextKeepsItsLettersEvenlySpaced)
{
    // Each name repeats one letter, so all its steps should be the same whatever the font's
    // widths. I, N and H are also each joined from side to side, with no empty column that would
    // split one letter into two runs.
    const char* const nombres[3] = {"IIIIIIIIII", "NNNNNNNNNN", "HHHHHHHHHH"};
    DivisionLiga d;
    d.equipos.assign(std::begin(nombres), std::end(nombres));
    GuardarTemporada(entorno, 1, 16, ArchivoTemporada(16, d, {}));
    TBanderasClasificacion banderas;
    QPointer<TFClasif> w = TFClasif::Abrir(&duenio, 16, 1, 1, banderas, 300);
    ASSERT_TRUE(w);
    QLabel* cabecera = nullptr;
    // The heading is picked by the text it holds; were there several matches, the last would be
    // used.
    for (QLabel* l : w->PClasf->findChildren<QLabel*>())
        if (l->text().contains(QStringLiteral("E Q U")))
            cabecera = l;
    ASSERT_TRUE(cabecera);
    const QImage dibujo = Dibujo(*w);
    for (int r = 1; r <= 3; ++r) {
        const std::set<int> pasos = PasosDeLetras(dibujo.copy(TFilasClasificacion::Sitio(r, T::EEquip)));
        EXPECT_EQ(pasos.size(), 1u) << Texto(*w, "EEquip", r).toStdString() << " in the rows: steps "
                                    << ::testing::PrintToString(pasos);
    }
    for (const char* letras : nombres) {
        // The names are put into the real heading label, so they are measured in its own font and
        // drawing.
        cabecera->setText(QString::fromLatin1(letras));
        const std::set<int> pasos = PasosDeLetras(cabecera->grab().toImage());
        EXPECT_EQ(pasos.size(), 1u) << letras << " in the heading: steps " << ::testing::PrintToString(pasos);
    }
    w->close();
}

// These windows are built directly instead of through Abrir, with a null pointer for the flags,
// which the constructor has to accept.
TEST_F(Ventanas, WithoutASecondDivisionTheCaptionIsNoSwitch)
{
    GuardarTemporada(entorno, 2, 16, ArchivoTemporada(16, Liguilla(6, 2), {}));
    TFClasif w(&duenio, 16, 2, 1, nullptr, 100);
    w.show();
    EXPECT_EQ(w.EDivision->text(), QStringLiteral("PREMIER"));
    EXPECT_EQ(w.EDivision->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseClick(w.EDivision, Qt::LeftButton);
    EXPECT_EQ(w.EDivision->text(), QStringLiteral("PREMIER"));
    EXPECT_EQ(FilasVisibles(w), 6);

    // No season file: the empty window, and nothing acts.
    TFClasif vacia(&duenio, 16, 3, 2, nullptr, 100);
    vacia.show();
    EXPECT_EQ(vacia.Tabla().Alto, 109);
    EXPECT_EQ(FilasVisibles(vacia), 0);
    EXPECT_EQ(vacia.EDivision->text(), QStringLiteral("SERIE B"));
    EXPECT_EQ(vacia.LJor->cursor().shape(), Qt::ArrowCursor);
    bool abierta = false;
    AlAbrirModal([](QWidget* m) { m->close(); }, &abierta);
    QTest::mouseClick(vacia.LJor, Qt::LeftButton);
    // The click opened nothing, so the timer is still waiting. Running it here makes the check
    // real, and keeps it from firing later with a pointer to a local that is gone.
    QApplication::processEvents();
    EXPECT_FALSE(abierta) << "no matchdays, no matchday window";
}

// One flags object is shared by all the calls. A league whose flag is set gets a null pointer
// instead of a second window, even when the other division is asked for, and closing the window
// frees that league alone.
TEST_F(Ventanas, OneWindowPerLeagueFromOneCallersFlags)
{
    for (std::uint16_t liga : {3, 4})
        GuardarTemporada(entorno, liga, 16, ArchivoTemporada(16, Liguilla(4, 1), {}));
    TBanderasClasificacion banderas(&duenio);
    QPointer<TFClasif> a = TFClasif::Abrir(&duenio, 16, 3, 1, banderas, 200);
    ASSERT_TRUE(a);
    EXPECT_TRUE(banderas.Abierta(3));
    EXPECT_EQ(TFClasif::Abrir(&duenio, 16, 3, 2, banderas, 200), nullptr) << "league 3 is open";
    QPointer<TFClasif> b = TFClasif::Abrir(&duenio, 16, 4, 1, banderas, 200);
    ASSERT_TRUE(b);
    EXPECT_TRUE(a->isVisible()) << "another league's window stays open";
    // League numbers outside the range are refused on both sides, with null and no window.
    EXPECT_EQ(TFClasif::Abrir(&duenio, 16, 0, 1, banderas, 200), nullptr);
    EXPECT_EQ(TFClasif::Abrir(&duenio, 16, 6, 1, banderas, 200), nullptr);

    QSignalSpy cerrada(a.data(), &TFClasif::Cerrada);
    a->close();
    // The flag is cleared by the closing itself, before the window is destroyed: Eliminaciones has
    // not run yet.
    EXPECT_FALSE(banderas.Abierta(3));
    EXPECT_TRUE(banderas.Abierta(4));
    ASSERT_EQ(cerrada.count(), 1);
    EXPECT_EQ(cerrada.at(0).at(0).toInt(), 3);
    Eliminaciones();
    EXPECT_FALSE(a) << "a closed window is deleted";
    QPointer<TFClasif> c = TFClasif::Abrir(&duenio, 16, 3, 1, banderas, 200);
    EXPECT_TRUE(c) << "a new one after closing";
    c->close();
    b->close();
    Eliminaciones();
    EXPECT_TRUE(duenio.findChildren<TFClasif*>().isEmpty());
}

// Window, flags and owner may go in any order. A window that outlives its flags must not write to
// them when it closes, and one destroyed along with its owner must still clear them.
TEST_F(Ventanas, FlagsAreWrittenOnlyWhileTheirOwnerLives)
{
    GuardarTemporada(entorno, 5, 16, ArchivoTemporada(16, Liguilla(4, 1), {}));
    // The caller's flags go before its standings window closes.
    auto* banderas = new TBanderasClasificacion;
    QPointer<TFClasif> w = TFClasif::Abrir(&duenio, 16, 5, 1, *banderas, 0);
    ASSERT_TRUE(w);
    QSignalSpy cerrada(w.data(), &TFClasif::Cerrada);
    delete banderas;
    w->close();
    EXPECT_EQ(cerrada.count(), 1) << "the signal still says it";
    Eliminaciones();

    // The owner goes while its window is open: the window goes with it, and
    // its flag is cleared.
    TBanderasClasificacion otras;
    auto* otro = new QWidget;
    QPointer<TFClasif> x = TFClasif::Abrir(otro, 16, 5, 1, otras, 0);
    ASSERT_TRUE(x);
    // The child is destroyed directly, without close() being called, so clearing the flag cannot
    // depend on the close event alone. No Eliminaciones is needed, as a parent deletes its
    // children at once.
    delete otro;
    EXPECT_FALSE(x);
    EXPECT_FALSE(otras.Abierta(5));
}

TEST_F(Ventanas, MatchdayWindowFromTheLabel)
{
    GuardarTemporada(entorno, 1, 16, ArchivoTemporada(16, Liguilla(20, 5), {}));
    TFClasif w(&duenio, 16, 1, 1, nullptr, 300);
    w.show();
    w.move(250, 120); // the standings window may be moved; the matchdays open where it is
    bool abierta = false;
    // All the checks on the matchday window sit in this function because the click on LJor below
    // blocks until the window ends. A failed ASSERT leaves only this function; AlAbrirModal then
    // ends the dialog with 99 and the test goes on.
    AlAbrirModal(
        [&](QWidget* m) {
            auto* j = dynamic_cast<TFAltJorn*>(m);
            ASSERT_NE(j, nullptr);
            EXPECT_EQ(j->parentWidget(), &w);
            EXPECT_FALSE(HayGanchoAplicacion());
            EXPECT_TRUE(j->windowFlags() & Qt::FramelessWindowHint);
            EXPECT_EQ(j->pos(), QPoint(250 + 181, 120 + 58));
            // The window stays where it opened, 181 to the right of and 58 below the standings
            // window: 250 + 181 = 431 and 120 + 58 = 178.
            j->move(0, 0);
            EXPECT_EQ(j->pos(), QPoint(431, 178)) << "pinned";
            EXPECT_EQ(j->size(), QSize(428, 359));
            EXPECT_EQ(j->GJornada->height(), 319);
            EXPECT_EQ(j->GJornada->title().size(), 36);

            // Five matchdays have been played out of 38, which is 20 teams meeting twice: 2 * 19.
            EXPECT_EQ(j->Visor().JornadaActual, 5) << "the last matchday played";
            EXPECT_EQ(j->CNListJor->count(), 38);
            EXPECT_EQ(j->CNListJor->currentText(), QStringLiteral("5"));
            EXPECT_EQ(j->CNListJor->maxVisibleItems(), 8);
            // There are twelve rows of labels, enough for 24 teams; 20 teams use ten and the rest
            // stay hidden. Rows count from 1 but label names from 0, with two teams to a row: row
            // 2 has Equipo2 at home, Equipo3 away, and Arbitro1.
            for (int k = 1; k <= 12; ++k) {
                auto* l = j->findChild<QLabel*>(QStringLiteral("Label%1").arg(k));
                auto* casa = j->findChild<QLabel*>(QStringLiteral("Equipo%1").arg(2 * k - 2));
                auto* arb = j->findChild<QLabel*>(QStringLiteral("Arbitro%1").arg(k - 1));
                ASSERT_TRUE(l && casa && arb) << k;
                EXPECT_EQ(!l->isHidden(), k <= 10) << k;
                EXPECT_EQ(!casa->isHidden(), k <= 10) << k;
                if (k <= 10) {
                    EXPECT_EQ(l->y(), 27 + 29 * (k - 1));
                    EXPECT_EQ(casa->y(), l->y());
                    EXPECT_EQ(arb->y(), l->y());
                }
            }
            // Reads a row as one string: home team, goals, away team, goals, referee. A hidden
            // label is written as "-", so a match without goals can be told from one that ended 0
            // 0.
            const auto partido = [&](int fila) {
                QStringList r;
                for (const QString& n : {QStringLiteral("Equipo%1").arg(2 * fila - 2), QStringLiteral("LResult%1").arg(2 * fila - 2),
                                         QStringLiteral("Equipo%1").arg(2 * fila - 1), QStringLiteral("LResult%1").arg(2 * fila - 1),
                                         QStringLiteral("Arbitro%1").arg(fila - 1)}) {
                    auto* l = j->findChild<QLabel*>(n);
                    r << (l->isHidden() ? QStringLiteral("-") : l->text());
                }
                return r.join(QLatin1Char(' '));
            };
            const TJornada cinco = j->Visor().Temporada()->JornadaDiv1(5);
            // Encuentro counts from 0, so match 1 is the one in row 2.
            const TEncuentro e = cinco.Encuentro(1);
            EXPECT_EQ(partido(2), QStringLiteral("%1 %2 %3 %4 %5")
                                      .arg(QString::fromStdString(e.Local()))
                                      .arg(e.GolesLocal())
                                      .arg(QString::fromStdString(e.Visitante()))
                                      .arg(e.GolesVisitante())
                                      .arg(QString::fromStdString(e.Arbitro())));
            EXPECT_TRUE(partido(1).endsWith(QStringLiteral(" _______________")));
            EXPECT_EQ(j->Equipo[0]->palette().color(QPalette::WindowText), QColor(0, 0, 255));
            EXPECT_EQ(j->Arbitro[1]->palette().color(QPalette::WindowText), QColor(0, 128, 0));

            EXPECT_EQ(j->Panel1->width(), 38) << "both arrows";
            QTest::mouseClick(j->UpJor->Adelante, Qt::LeftButton);
            EXPECT_EQ(j->Visor().JornadaActual, 6);
            EXPECT_EQ(j->CNListJor->currentText(), QStringLiteral("6"));
            EXPECT_TRUE(partido(2).contains(QStringLiteral(" - "))) << "not played: no goals";
            j->CNListJor->setCurrentIndex(0);
            // Setting the index from code does not emit activated, which Qt keeps for a choice
            // made by the user, so it is emitted by hand. Index 0 is matchday 1, index 37 matchday
            // 38.
            emit j->CNListJor->activated(0);
            EXPECT_EQ(j->Visor().JornadaActual, 1);
            // The panel acts as a window over the pair of arrows: at 21 wide it shows one of them,
            // and moving UpJor to -20 pushes the back arrow out on the left. At the last matchday
            // x is 0, and the forward arrow is the one cut off.
            EXPECT_EQ(j->Panel1->width(), 21);
            EXPECT_EQ(j->UpJor->x(), -20) << "only the forward arrow";
            // On to matchday 2 and back again, which shows that both arrows work once matchday 1
            // has been left.
            QTest::mouseClick(j->UpJor->Adelante, Qt::LeftButton);
            QTest::mouseClick(j->UpJor->Atras, Qt::LeftButton);
            EXPECT_EQ(j->Visor().JornadaActual, 1);
            j->CNListJor->setCurrentIndex(37);
            emit j->CNListJor->activated(37);
            EXPECT_EQ(j->UpJor->x(), 0) << "only the back arrow";
            QTest::mouseClick(j->UpJor->Adelante, Qt::LeftButton); // clipped away, and disabled
            EXPECT_EQ(j->Visor().JornadaActual, 38);

            // A plain QDialog closes on Escape, so the window has to hold the key back itself.
            QTest::keyClick(j, Qt::Key_Escape);
            EXPECT_TRUE(j->isVisible()) << "only the close button ends it";
            PonerGanchoAplicacion(&duenio, FiltroClics([] { return true; }, false)); // a hook that lets clicks by
            QTest::mouseClick(j->LMDButton1, Qt::LeftButton);
            EXPECT_FALSE(j->isVisible());
            // Not the 99 that AlAbrirModal would leave: the close button ended the run.
            EXPECT_EQ(j->result(), 2);
            EXPECT_FALSE(HayGanchoAplicacion());
        },
        &abierta);
    // This filter is in place when the label is clicked, and the check inside the window that none
    // is left shows that opening it clears the filter. It returns true so that the click reaches
    // the label.
    PonerGanchoAplicacion(&duenio, FiltroClics([] { return true; }, false));
    QTest::mouseClick(w.LJor, Qt::LeftButton);
    EXPECT_TRUE(abierta);
    EXPECT_TRUE(w.findChildren<TFAltJorn*>().isEmpty()) << "a finished matchday window is deleted";
}

// Demo data against the results.

namespace {

// Played, won, drawn, lost, goals for, goals against: total, home, away; then
// the points of each.
using Linea = std::array<int, 21>;

// Builds the expected table from the match results alone, with nothing taken from the code under
// test. In a Linea, 0 to 5 are the totals, 6 to 11 home, 12 to 17 away, and 18 to 20 the points in
// that same order.
std::multiset<Linea> DesdeJson(const std::string& ruta)
{
    std::ifstream f(ruta);
    const auto j = nlohmann::json::parse(f);
    std::map<std::string, Linea> t;
    auto Sumar = [](Linea& l, int lado, int favor, int contra) {
        // Each match is entered twice for a team, in the totals and in its home or away block. A
        // 2-1 home win adds 1 at 0, 1, 6 and 7 for the home side, 2 at 4 and 10, and 1 at 5 and
        // 11.
        for (int base : {0, lado == 0 ? 6 : 12}) {
            l[std::size_t(base)] += 1;
            l[std::size_t(base + (favor > contra ? 1 : favor == contra ? 2 : 3))] += 1;
            l[std::size_t(base + 4)] += favor;
            l[std::size_t(base + 5)] += contra;
        }
    };
    for (const auto& m : j["matches"]) {
        // Looked up before the score is checked, so a team without a single result still gets its
        // line of zeros. The first reference stays good when the second lookup inserts, as a
        // std::map does not move its elements.
        Linea& a = t[m["team1"].get<std::string>()];
        Linea& b = t[m["team2"].get<std::string>()];
        if (!m["score"].contains("ft"))
            continue;
        const int g1 = m["score"]["ft"][0], g2 = m["score"]["ft"][1];
        Sumar(a, 0, g1, g2);
        Sumar(b, 1, g2, g1);
    }
    std::multiset<Linea> r;
    for (auto& [n, l] : t) {
        // Three points for a win and one for a draw, read from places 1 and 2 of each block of
        // six.
        for (int k = 0; k < 3; ++k)
            l[std::size_t(18 + k)] = 3 * l[std::size_t(6 * k + 1)] + l[std::size_t(6 * k + 2)];
        // The name is dropped, so the names in the two sources need not agree. A multiset keeps
        // both lines when two teams have the same figures.
        r.insert(l);
    }
    return r;
}

// Reads the same lines back from the drawn texts, so that the two multisets can be compared. The
// order of contadores must stay that of Linea.
std::multiset<Linea> DesdeVentana(const TFClasif& w, int filas)
{
    static const char* const contadores[18] = {"PJT", "PGT", "PET", "PPT", "GFT", "GCT", "PJC", "PGC", "PEC",
                                               "PPC", "GFC", "GCC", "PJF", "PGF", "PEF", "PPF", "GFF", "GCF"};
    std::multiset<Linea> r;
    // Higher than any points total, so the first row always passes the check on the order.
    int anterior = 1 << 30;
    for (int fila = 1; fila <= filas; ++fila) {
        Linea l{};
        for (int k = 0; k < 18; ++k)
            l[std::size_t(k)] = Texto(w, contadores[k], fila).trimmed().toInt();
        l[18] = Texto(w, "PTT", fila).trimmed().toInt();
        l[19] = Texto(w, "PTC", fila).trimmed().toInt();
        l[20] = Texto(w, "PTF", fila).trimmed().toInt();
        EXPECT_LE(l[18], anterior) << "row " << fila << ": the rows in order of points";
        anterior = l[18];
        r.insert(l);
    }
    return r;
}

// Zone sizes of the demo data: the colour of every row.
void Zonas(const TFClasif& w, int n, int z1, int z2, int z3, int z4)
{
    // The four sizes run from the top down, two counted from the first row and two from the last.
    // With 20 rows and 4, 2, 0, 3, rows 1 to 4 and 5 to 6 are coloured, the third zone is empty,
    // rows 18 to 20 are the fourth, and 7 to 17 stay white.
    for (int r = 1; r <= n; ++r) {
        const QColor esperado = r <= z1                        ? QColor(222, 246, 210)
                                : r <= z1 + z2                 ? QColor(255, 255, 153)
                                : r > n - z3 - z4 && r <= n - z4 ? QColor(120, 188, 113)
                                : r > n - z4                   ? QColor(125, 116, 251)
                                                               : QColor(Qt::white);
        EXPECT_EQ(ColorFila(w, r), esperado) << "row " << r;
    }
}

} // namespace

// Runs without the fixture, on the program's own data directory, which is set before the first
// window is built. Without the demo data the test fails at once.
TEST(DemoClasificacion, WholeTablesAgainstTheResultsAndTheSwitch)
{
    const std::string json = DEMO_JSON_DIR;
    ASSERT_TRUE(std::filesystem::exists(std::string(BROVENA_PROGRAM_DIR) + "/Dat/T15/Temp115.prq")) << "no demo data";
    PonerDirAplicacion(BROVENA_PROGRAM_DIR);
    QWidget duenio;

    // Spain 2015-16: 20 teams in the first division, 22 in the second.
    TFClasif es(&duenio, 15, 1, 1, nullptr, 300);
    es.show();
    EXPECT_EQ(FilasVisibles(es), 20);
    EXPECT_EQ(DesdeVentana(es, 20), DesdeJson(json + "/2015-16/es.1.json"));
    Zonas(es, 20, 4, 2, 0, 3);
    EXPECT_EQ(es.Tabla().UltimaJornada, 38);
    QTest::mouseClick(es.EDivision, Qt::LeftButton);
    EXPECT_EQ(FilasVisibles(es), 22);
    EXPECT_EQ(DesdeVentana(es, 22), DesdeJson(json + "/2015-16/es.2.json"));
    Zonas(es, 22, 2, 4, 0, 4);
    // 22 teams meeting twice make 2 * 21 = 42 matchdays, against 38 for 20 teams.
    EXPECT_EQ(es.Tabla().UltimaJornada, 42);
    QTest::mouseClick(es.EDivision, Qt::LeftButton);
    EXPECT_EQ(FilasVisibles(es), 20) << "rows 21 and 22 hidden again";
    // Compared once more after the switch back, to catch figures left over from the second
    // division.
    EXPECT_EQ(DesdeVentana(es, 20), DesdeJson(json + "/2015-16/es.1.json"));
    Zonas(es, 20, 4, 2, 0, 3);

    // England 2015-16, opened on its second division of 24 teams.
    TFClasif en(&duenio, 15, 2, 2, nullptr, 300);
    en.show();
    EXPECT_EQ(en.EDivision->text(), QStringLiteral("CHAMPIOSHIP"));
    EXPECT_EQ(FilasVisibles(en), 24);
    EXPECT_EQ(en.Tabla().Alto, 493);
    EXPECT_EQ(DesdeVentana(en, 24), DesdeJson(json + "/2015-16/en.2.json"));
    // Three places at the foot of 24 rows are 22 to 24.
    Zonas(en, 24, 2, 4, 0, 3);
}
