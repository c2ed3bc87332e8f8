// The hover read-outs of the comparison window: the count under the pointer
// shown as its share of its row, grid or total, and the restore that puts the
// counts back. One table holds every count label that can show a percentage,
// with its stored count, its resting Left and whether it shows a percentage
// now; one routine serves all the handlers, keeping what differs between the
// groups (when the restore runs, which count is tested for zero, the shifts).
#include "comparison/VentanaComparativa.h"
#include "comparison/VentanaLectura.h"
#include "comparison/VentanaPiezas.h"

#include <QLabel>

namespace brovena {

using namespace comparativa;


namespace {

// The position of a letter in kRes and kVen doubles as an array index in the count and divisor
// lambdas below, so reordering either list would pair labels with other counts. Position 0 of kVen
// is the column the other two are measured against.
const char* const kRes[3] = {"G", "E", "P"};
const char* const kVen[3] = {"T", "C", "F"};

} // namespace

// Registers one label, both in the owning list and in the lookup by widget. The caller fills in
// the rest of the entry through the returned reference, which stays valid as lecturas_ grows
// because the entry itself lives on the heap.
TFComparativa::Lectura& TFComparativa::NuevaLectura(const QString& nombre, int clase)
{
    auto l = std::make_unique<Lectura>();
    l->etiqueta = C<QLabel>(nombre);
    l->clase = Lectura::Clase(clase);
    Lectura& r = *l;
    // The raw pointer has to be taken before the next line moves the unique_ptr away.
    lecturaDe_.insert(l->etiqueta, l.get());
    lecturas_.push_back(std::move(l));
    return r;
}

void TFComparativa::ConstruirLecturas()
{
    // The referee's record, in the restore's order.
    struct General {
        const char* nombre;
        int indice, reposo, ancho;
    };
    // Fields are name, index into RecuentoArbitro, resting Left, and resting Left for counts of
    // 100 or more. The indices skip 4, and index 0 is the divisor for these five.
    static const General kGeneral[5] = {
        {"AVL", 1, 72, 69}, {"AVF", 2, 99, 97}, {"AEL", 3, 147, 144}, {"ADL", 5, 194, 191}, {"ADF", 6, 222, 219}};
    for (const General& g : kGeneral) {
        Lectura& l = NuevaLectura(QLatin1String(g.nombre), Lectura::Arbitro);
        l.reposo = g.reposo;
        l.reposoAncho = g.ancho;
        const int k = g.indice;
        l.cuenta = [k](const TComparativa& m) { return m.RecuentoArbitro[std::size_t(k)]; };
        l.divisor = [](const TComparativa& m) { return int(m.RecuentoArbitro[0]); };
    }
    for (bool local : {true, false}) {
        static const char* const kL[3] = {"ALV", "ALE", "ALD"};
        static const char* const kF[3] = {"AFV", "AFE", "AFD"};
        std::vector<Lectura*> panel;
        for (int k = 0; k < 3; ++k) {
            Lectura& l = NuevaLectura(QLatin1String((local ? kL : kF)[k]), Lectura::ArbitroEquipo);
            l.local = local;
            l.reposo = 23;
            l.reposoAncho = 20;
            // Index 0 of the club's array holds its total, so the three results start at k + 1.
            l.cuenta = [local, k](const TComparativa& m) {
                return (local ? m.RecuentoArbitroL : m.RecuentoArbitroF)[std::size_t(k + 1)];
            };
            l.divisor = [local](const TComparativa& m) {
                return int((local ? m.RecuentoArbitroL : m.RecuentoArbitroF)[0]);
            };
            panel.push_back(&l);
        }
        // Runs after the three entries exist, so that each one's panel lists the whole table,
        // itself included. MostrarLectura rewrites the table through it.
        for (Lectura* l : panel)
            l->panel = panel;
    }

    // The league record panels: the local copy is kept venue by venue, the
    // foraneo's result by result.
    for (bool local : {true, false}) {
        static const int kReposo[3] = {132, 176, 220};
        for (int c = 0; c < 3; ++c)
            for (int f = 0; f < 3; ++f) {
                const QString n = QStringLiteral("L") + QLatin1String(kRes[f]) + QLatin1String(kVen[c]) +
                                  (local ? QStringLiteral("L") : QStringLiteral("F"));
                Lectura& l = NuevaLectura(n, Lectura::Liga);
                l.local = local;
                l.i = f;
                l.j = c;
                l.reposo = !local && c == 0 ? 131 : kReposo[c];
                // Both layouts start at 1 but nest the other way round: result 1 at venue 2 is
                // index 1 + 6 + 1 = 8 in the local copy and 1 + 3 + 2 = 6 in the foraneo's.
                auto indice = [local](int f, int c) { return std::size_t(local ? 1 + 3 * c + f : 1 + 3 * f + c); };
                l.cuenta = [local, f, c, indice](const TComparativa& m) {
                    return (local ? m.RecuentoMostradoL : m.RecuentoMostradoF)[indice(f, c)];
                };
                // In column 0 a result is a share of the three results added up. In the other
                // columns it is a share of its own row's column 0: 6 at a venue out of 10 gives
                // 60%.
                l.divisor = [local, f, c, indice](const TComparativa& m) {
                    const auto& r = local ? m.RecuentoMostradoL : m.RecuentoMostradoF;
                    if (c == 0)
                        return int(r[indice(0, 0)]) + int(r[indice(1, 0)]) + int(r[indice(2, 0)]);
                    return int(r[indice(f, 0)]);
                };
            }
    }

    // The head-to-head counts: a label XYZ shows RecuentoEnfrent[X][Z][Y].
    for (bool local : {true, false}) {
        static const int kReposo[3] = {48, 84, 120};
        for (int z = 0; z < 3; ++z)
            for (int x = 0; x < 3; ++x) {
                const QString n = QLatin1String(kRes[x]) + (local ? QStringLiteral("L") : QStringLiteral("F")) +
                                  QLatin1String(kVen[z]);
                Lectura& l = NuevaLectura(n, Lectura::Enfrent);
                l.local = local;
                l.i = x;
                l.j = z;
                l.reposo = kReposo[z];
                const std::size_t y = local ? 0 : 1;
                l.cuenta = [x, z, y](const TComparativa& m) {
                    return m.RecuentoEnfrent[std::size_t(x)][std::size_t(z)][y];
                };
                // Same rule as the league panels: column 0 divides by the sum of the three
                // results, the other columns by the same result's column 0.
                l.divisor = [x, z, y](const TComparativa& m) {
                    const auto& r = m.RecuentoEnfrent;
                    if (z == 0)
                        return int(r[0][0][y]) + int(r[1][0][y]) + int(r[2][0][y]);
                    return int(r[std::size_t(x)][0][y]);
                };
            }
    }
}

// The three score grids of the results view, row by row, once it is built.
void TFComparativa::ConstruirLecturasResultados()
{
    // g picks the grid: 0 local, 1 foraneo, 2 exact score. Row 2, column 3 is therefore R23L, R23F
    // or RE23. No divisor is set for these entries, so l.divisor must not be called on them;
    // MostrarLectura finds their totals itself.
    for (int g = 0; g < 3; ++g)
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                const bool marcador = g == 2;
                const QString n = marcador ? QStringLiteral("RE%1%2").arg(i).arg(j)
                                           : QStringLiteral("R%1%2%3").arg(i).arg(j).arg(g == 0 ? 'L' : 'F');
                Lectura& l = NuevaLectura(n, marcador ? Lectura::Marcador : Lectura::Final);
                l.local = g == 0;
                l.i = i;
                l.j = j;
                l.reposo = marcador ? LeftMarcador(i, j) : 32 + 26 * j;
                l.cuenta = [g, i, j](const TComparativa& m) {
                    const Rejilla4x4& r = g == 0 ? m.RecuentoResultL : g == 1 ? m.RecuentoResultF : m.RecuentoMarcador;
                    return r[std::size_t(i)][std::size_t(j)];
                };
            }
}

TFComparativa::Lectura* TFComparativa::LecturaDe(QWidget* etiqueta)
{
    return lecturaDe_.value(etiqueta, nullptr);
}

std::uint16_t TFComparativa::Cuenta(const Lectura& l) const
{
    return l.cuenta(Motor());
}

// The Left for the count stored now, not for the caption on screen. The score grids do not use
// reposoAncho; RestaurarPorcentajes makes their adjustment for long captions.
int TFComparativa::Reposo(const Lectura& l) const
{
    if ((l.clase == Lectura::Arbitro || l.clase == Lectura::ArbitroEquipo) && Cuenta(l) >= 100)
        return l.reposoAncho;
    return l.reposo;
}

// Reposo reads the stored count rather than texto, so for the referee labels the engine must
// already hold the new count when this is called. Otherwise a change across 100 leaves the label
// at the wrong Left.
void TFComparativa::Titulo(QLabel* etiqueta, const QString& texto)
{
    // A count written over a percentage puts the label back at rest.
    if (Lectura* l = LecturaDe(etiqueta); l && l->porcentaje) {
        l->porcentaje = false;
        etiqueta->move(Reposo(*l), etiqueta->y());
    }
    PonerTitulo(etiqueta, texto);
}

void TFComparativa::RatonSobreForma(QWidget* forma)
{
    // The shape S<label> frames the count label <label>; the score grids'
    // cell S<ij><side> and SE<ij> frame R<ij><side> and RE<ij>.
    const QString resto = forma->objectName().mid(1);
    // The direct name is tried first, then the one with R in front: S12L gives 12L and then R12L,
    // SE12 gives E12 and then RE12.
    Lectura* l = LecturaDe(Control(resto));
    if (!l)
        l = LecturaDe(Control(QStringLiteral("R") + resto));
    if (l)
        MostrarLectura(*l);
}

void TFComparativa::RatonEntraEtiqueta(QWidget* etiqueta)
{
    if (Lectura* l = LecturaDe(etiqueta))
        MostrarLectura(*l);
}

// divisor must not be zero; callers test it first. The shift is relative to the current Left, so
// the label has to be at rest beforehand or repeated hovers would make it drift.
void TFComparativa::EscribirPorcentaje(Lectura& l, int cuenta, int divisor, int corto, int largo)
{
    // Integer division drops the fraction: 2 of 3 shows 66, so the shares of one table can add up
    // to less than 100.
    const int p = cuenta * 100 / divisor;
    const QString texto = DosCifras(p) + QStringLiteral("%");
    PonerTitulo(l.etiqueta, texto);
    // A caption such as 45% has three characters and takes the short shift; 100% has four and
    // takes the long one.
    l.etiqueta->move(l.etiqueta->x() - (texto.size() < 4 ? corto : largo), l.etiqueta->y());
    l.porcentaje = true;
    // Without this flag RestaurarPorcentajes returns early and the percentage would stay on
    // screen.
    Motor().PorcentajeMostrado = 1;
}

// Each group first puts earlier percentages back, then decides whether its own label has something
// to show. The order of those two steps differs for the club tables.
void TFComparativa::MostrarLectura(Lectura& l)
{
    // A label showing its percentage already changes nothing.
    if (l.porcentaje)
        return;
    TComparativa& m = Motor();
    QLabel* e = l.etiqueta;
    switch (l.clase) {
    case Lectura::Arbitro: {
        // Restoring comes before the zero test, so an earlier percentage goes away even when there
        // is no total. It also makes the length test below see the count, not a percentage.
        RestaurarPorcentajes();
        const int total = l.divisor(m);
        if (total == 0)
            return;
        // The caption moves before it changes, and no shift follows.
        if (e->text().size() < 3)
            e->move(e->x() - 3, e->y());
        // Zero shifts, since the move is already done: AVL with a two-digit count goes from 72 to
        // 69, while a count of 100 or more already rests at 69.
        EscribirPorcentaje(l, Cuenta(l), total, 0, 0);
        return;
    }
    case Lectura::ArbitroEquipo: {
        // A club without matches with the referee changes nothing at all.
        const int total = l.divisor(m);
        if (total == 0)
            return;
        RestaurarPorcentajes();
        // The whole table is rewritten from the stored counts before one of them turns into a
        // percentage. A count of 37 out of 50 then ends as 74% at 23 - 2 = 21.
        for (Lectura* h : l.panel) {
            const std::uint16_t v = Cuenta(*h);
            h->porcentaje = false;
            PonerTitulo(h->etiqueta, DosCifras(v));
            h->etiqueta->move(v >= 100 ? 20 : 23, h->etiqueta->y());
            if (v == 0)
                PonerColor(h->etiqueta, kPlata);
        }
        EscribirPorcentaje(l, Cuenta(l), total, 2, 5);
        return;
    }
    case Lectura::Liga:
    case Lectura::Enfrent: {
        RestaurarPorcentajes();
        const int c = Cuenta(l), total = l.divisor(m);
        // A zero count keeps its plain caption instead of showing a zero percentage.
        if (c != 0 && total != 0)
            EscribirPorcentaje(l, c, total, 2, 6);
        return;
    }
    case Lectura::Final:
    case Lectura::Marcador: {
        RestaurarPorcentajes();
        // A three-character count may rest 3 pixels further left after a restore; this brings it
        // back to the column's Left so the shift below starts from there.
        if (l.clase == Lectura::Final)
            e->move(l.reposo, e->y());
        // The count of the cell in the grid's view, and the view's total.
        const auto& R = m.Resultados;
        const auto& T = m.TotalesResultados;
        // Resultados stacks its 4x4 grids in one array, four rows each, so bloque is the first row
        // of a grid: bloque 8 with i = 2 reads row 10.
        auto celda = [&](int bloque) { return int(R[std::size_t(bloque + l.i)][std::size_t(l.j)]); };
        int c = 0, t = 0;
        if (l.clase == Lectura::Marcador) {
            const bool casa = m.LetraSelResultadoL == 'L';
            c = celda(casa ? 0 : 4);
            t = T[casa ? 0 : 1];
        } else if (l.local) {
            // Two of the views are stored, and the 'F' view is the difference of their cells: 9 in
            // block 12 and 5 in block 8 give 4. Its total is not subtracted but read from T[3].
            switch (m.LetraResultadosL) {
            case 'L': c = celda(8), t = T[2]; break;
            case 'F': c = std::uint16_t(celda(12) - celda(8)), t = T[3]; break;
            default: c = celda(12), t = T[4]; break;
            }
        } else {
            // Mirrors the local grid with the letters swapped: here 'F' is the stored block and
            // 'L' the difference.
            switch (m.LetraResultadosF) {
            case 'F': c = celda(16), t = T[5]; break;
            case 'L': c = std::uint16_t(celda(20) - celda(16)), t = T[6]; break;
            default: c = celda(20), t = T[7]; break;
            }
        }
        if (c != 0 && t != 0)
            EscribirPorcentaje(l, c, t, 4, 8);
        return;
    }
    }
}

void TFComparativa::RestaurarPorcentajes()
{
    // Stands before the early return, so the cursor is reset even when no percentage is showing.
    unsetCursor();
    TComparativa& m = Motor();
    if (!m.PorcentajeMostrado)
        return;
    const QWidget* sel = controles_.value(QStringLiteral("PSelR"));
    // isHidden tells whether the widget itself was hidden, so a hidden parent alone does not
    // count. It chooses which group is restored: the head-to-head counts or the score grids.
    const bool resultados = sel && !sel->isHidden();
    for (auto& p : lecturas_) {
        Lectura& l = *p;
        switch (l.clase) {
        case Lectura::Enfrent:
            if (resultados)
                break;
            [[fallthrough]];
        case Lectura::Arbitro:
        case Lectura::ArbitroEquipo:
        case Lectura::Liga:
            if (l.porcentaje) {
                l.etiqueta->move(Reposo(l), l.etiqueta->y());
                PonerTitulo(l.etiqueta, DosCifras(Cuenta(l)));
                l.porcentaje = false;
            }
            break;
        case Lectura::Final:
        case Lectura::Marcador:
            if (!resultados)
                break;
            // The score labels are repositioned whether or not they show a percentage, and the
            // length test that follows must see the final caption: a count of three characters
            // ends 3 pixels left of reposo.
            l.etiqueta->move(l.reposo, l.etiqueta->y());
            if (l.porcentaje)
                PonerTitulo(l.etiqueta, DosCifras(Cuenta(l)));
            l.porcentaje = false;
            if (l.etiqueta->text().size() > 2)
                l.etiqueta->move(l.etiqueta->x() - 3, l.etiqueta->y());
            break;
        }
    }
    m.PorcentajeMostrado = 0;
}

} // namespace brovena
