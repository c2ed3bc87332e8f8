// Aplicar's recomputation of the active flags, as one table: the set as the
// pages leave it, the page Aplicar is pressed on, the flags that result.
#include "filters/ActivosFiltros.h"
#include "filters/Figuras.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

// One row is one press of Aplicar. The set in activos is compared whole, so a flag wrongly left on
// fails the row just as a missing one does.
struct Caso {
    const char* nombre;
    int pagina;
    std::function<void(TFiltrOpc&)> preparar;
    std::set<int> activos;
};

// Turns a figure's printed name, such as "2-1-1" for count 4, into the code the options are
// indexed by. An unknown name records a failure and yields 0, and the test runs on.
int Codigo(int n, const std::string& nombre)
{
    for (const auto& f : ListarFiguras(n))
        if (f.nombre == nombre)
            return f.codigo;
    ADD_FAILURE() << nombre;
    return 0;
}

} // namespace

TEST(Aplicar, RecomputesTheFlagsOfThePageKinds)
{
    const Caso casos[] = {
        {"all allowed on page 1 switches 1, 2, 7-10 off", 1,
         [](TFiltrOpc& o) {
             // The flags go up with nothing excluded behind them. Those that page 1 recomputes
             // fall, and 3 to 6 stay up because it leaves them alone.
             for (int k = 1; k <= 10; ++k)
                 o.ActivarFiltro(k);
         },
         {3, 4, 5, 6}},
        {"page 4 recomputes 4 only: an earlier flag of 3 survives", 4,
         [](TFiltrOpc& o) {
             // Nothing of kind 3 is excluded, so this flag could not survive if page 4 recomputed
             // kind 3 too.
             o.ActivarFiltro(3);
             o.DeSeleccionarMinVariantSeg(5);
         },
         {3, 4}},
        {"page 4: a run of length 0 is no restriction", 4, [](TFiltrOpc& o) { o.DeSeleccionarMaxVariantSeg(0); }, {}},
        {"page 3: a shortest run of X excluded", 3, [](TFiltrOpc& o) { o.DeSeleccionarMinSignoSeg(2, 1); }, {3}},
        {"page 5 and 6 look at values 1-14", 5,
         [](TFiltrOpc& o) {
             // Zero interruptions lies outside 1-14 and raises nothing. The kind 6 exclusion below
             // stays unflagged because page 5 does not recompute that kind.
             o.DeSeleccionarInterrup(0);
             o.DeSeleccionarInterrupSeg(3);
         },
         {}},
        {"page 6", 6, [](TFiltrOpc& o) { o.DeSeleccionarInterrupSeg(3); }, {6}},
        {"variant count 5 with 9 ones excluded: kind 1 only", 2,
         [](TFiltrOpc& o) {
             // Five variants leave 14 - 5 = 9 ones. With nine ones excluded, that variant count
             // cannot occur, so kind 2 adds no restriction of its own.
             o.DeSeleccionarNumVariant(5);
             o.DeSeleccionarNumSignos(9, 0);
         },
         {1}},
        {"variant count 5 with 9 ones allowed", 2, [](TFiltrOpc& o) { o.DeSeleccionarNumVariant(5); }, {2}},
        {"a figure of ones excluded", 7, [](TFiltrOpc& o) { o.DeSeleccionarFigura(1, Codigo(4, "2-1-1")); }, {7}},
        {"a figure of ones whose count of ones is excluded", 7,
         [](TFiltrOpc& o) {
             // The figure 2-1-1 needs 2 + 1 + 1 = 4 ones, a count the next line rules out.
             o.DeSeleccionarFigura(1, Codigo(4, "2-1-1"));
             o.DeSeleccionarNumSignos(4, 0);
         },
         {1}},
        {"the same figure of X is still reachable", 7,
         [](TFiltrOpc& o) {
             // Figure type 3 is the X, but sign 0 below is the ones, so four X remain possible.
             o.DeSeleccionarFigura(3, Codigo(4, "2-1-1"));
             o.DeSeleccionarNumSignos(4, 0);
         },
         {1, 7}},
        {"the single figure of count 14 is no figure restriction", 7,
         [](TFiltrOpc& o) { o.DeSeleccionarFigura(1, Codigo(14, "14")); }, {}},
        {"a figure of variants", 8, [](TFiltrOpc& o) { o.DeSeleccionarFigura(0, Codigo(6, "3-3")); }, {8}},
        {"a figure of variants of an excluded variant count", 8,
         [](TFiltrOpc& o) {
             o.DeSeleccionarFigura(0, Codigo(6, "3-3"));
             o.DeSeleccionarNumVariant(6);
         },
         {2}},
        {"a middle cell of a kind-10 page: kinds 9 and 10", 10, [](TFiltrOpc& o) { o.DeSeleccionarDibujo(10, 2, 2); },
         {9, 10}},
        {"an end cell of a kind-10 page (no 2)", 10, [](TFiltrOpc& o) { o.DeSeleccionarDibujo(10, 4, 0); }, {9, 10}},
        {"an end cell of a kind-10 page (no X)", 10, [](TFiltrOpc& o) { o.DeSeleccionarDibujo(0, 0, 14); }, {9, 10}},
        {"a drawing whose X count is excluded", 9,
         [](TFiltrOpc& o) {
             o.DeSeleccionarDibujo(10, 2, 2);
             o.DeSeleccionarNumSignos(2, 1);
         },
         {1}},
        {"a drawing whose variant count is excluded", 9,
         [](TFiltrOpc& o) {
             // Two X and two twos make 4 variants, the count excluded next.
             o.DeSeleccionarDibujo(10, 2, 2);
             o.DeSeleccionarNumVariant(4);
         },
         {2}},
    };
    for (const Caso& c : casos) {
        TFiltrOpc o;
        c.preparar(o);
        RecalcularActivos(o, c.pagina);
        std::set<int> activos;
        for (int k = 1; k <= 10; ++k)
            if (o.FiltroActivo(k))
                activos.insert(k);
        EXPECT_EQ(activos, c.activos) << c.nombre;
    }
}
