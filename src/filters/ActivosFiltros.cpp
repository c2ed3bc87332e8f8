/*
 * Decides which filter kinds are active by reading the option tables of a set, and writes nothing
 * back but the active flags. RecalcularActivos picks the kinds tied to a page, clears each flag
 * and lets TipoRestringido say whether it goes back on. That test stops at the first exclusion
 * that matters, and kinds 7 and 8 leave the search through figures to FiguraExcluida.
 */
#include "filters/ActivosFiltros.h"

#include "filters/Figuras.h"

namespace {

// Figure table of a sign: 1 for ones, 3 for X, 2 for twos.
constexpr int kTablaSigno[3] = {1, 3, 2};

bool FiguraExcluida(const TFiltrOpc& o, int c, int tabla)
{
    for (const auto& f : ListarFiguras(c))
        if (!o.EsSelecFigura(tabla, f.codigo))
            return true;
    return false;
}

} // namespace

bool TipoRestringido(const TFiltrOpc& o, int tipo)
{
    switch (tipo) {
    case 1:
        for (int c = 0; c <= 14; ++c)
            for (int s = 0; s < 3; ++s)
                if (!o.EsSelecNumSignos(c, s))
                    return true;
        return false;
    case 2:
        // Excluding 5 variants matters only while 9 ones are allowed, since a column of 14 signs
        // has both or neither.
        for (int c = 0; c <= 14; ++c)
            if (!o.EsSelecNumVariant(c) && o.EsSelecNumSignos(14 - c, 0))
                return true;
        return false;
    case 3:
        for (int c = 1; c <= 14; ++c)
            for (int s = 0; s < 3; ++s)
                if (!o.EsSelecMaxSignoSeg(c, s) || !o.EsSelecMinSignoSeg(c, s))
                    return true;
        return false;
    case 4:
        for (int c = 1; c <= 14; ++c)
            if (!o.EsSelecMaxVariantSeg(c) || !o.EsSelecMinVariantSeg(c))
                return true;
        return false;
    case 5:
    case 6:
        for (int c = 1; c <= 14; ++c)
            if (!(tipo == 5 ? o.EsSelecInterrup(c) : o.EsSelecInterrupSeg(c)))
                return true;
        return false;
    case 7:
        for (int c = 2; c <= 13; ++c)
            for (int s = 0; s < 3; ++s)
                if (o.EsSelecNumSignos(c, s) && FiguraExcluida(o, c, kTablaSigno[s]))
                    return true;
        return false;
    case 8:
        for (int c = 2; c <= 13; ++c)
            if (o.EsSelecNumVariant(c) && FiguraExcluida(o, c, 0))
                return true;
        return false;
    case 9:
        for (int a = 0; a <= 14; ++a)
            for (int b = 0; a + b <= 14; ++b) {
                // The three counts add up to 14: 7 ones and 4 X leave d = 3, with a variant count
                // of 14 - 7 = 7.
                const int d = 14 - a - b;
                if (!o.EsSelecDibujo(a, b, d) && o.EsSelecNumSignos(a, 0) && o.EsSelecNumSignos(b, 1) &&
                    o.EsSelecNumSignos(d, 2) && o.EsSelecNumVariant(14 - a))
                    return true;
            }
        return false;
    case 10:
        for (int v = 1; v <= 14; ++v) {
            if (!o.EsSelecNumVariant(v) || !o.EsSelecNumSignos(14 - v, 0))
                continue;
            // For v = 3 the drawings tried run from (11, 0, 3) to (11, 3, 0).
            for (int k = 0; k <= v; ++k)
                if (!o.EsSelecDibujo(14 - v, k, v - k) && o.EsSelecNumSignos(k, 1) && o.EsSelecNumSignos(v - k, 2))
                    return true;
        }
        return false;
    default:
        return false;
    }
}

void RecalcularActivos(TFiltrOpc& o, int pagina)
{
    auto recalcular = [&o](int k) {
        o.DesActivarFiltro(k);
        if (TipoRestringido(o, k))
            o.ActivarFiltro(k);
    };
    switch (pagina) {
    case 3:
    case 4:
    case 5:
    case 6:
        recalcular(pagina);
        break;
    case 1:
    case 2:
    case 7:
    case 8:
    case 9:
    case 10:
        // Kinds 2 and 7 to 10 also read the sign or variant counts, so a change in those tables
        // can switch several flags.
        for (int k : {1, 2, 7, 8, 9, 10})
            recalcular(k);
        break;
    default:
        break;
    }
}
