/*
 * Holds one set of filter options as separately owned tables, where a nonzero entry means the
 * value is allowed, plus one active flag per kind. A set starts with everything allowed and no
 * kind active, or as a deep copy of another. Parte governs each copy: 0 takes all the tables,
 * another value only those of its part, leaving the rest null in a new object. Resetting a kind
 * refills its tables and then passes through DerivarAcoplados, which may switch on kinds coupled
 * to it.
 */
#include "filters/Claseopcfiltr.h"

#include <algorithm>

namespace {

// A null source leaves the destination as it was, so a caller that wants an exact copy must empty
// the destination first, as operator= does.
template <class T> void CopiarSiHay(std::unique_ptr<T>& destino, const std::unique_ptr<T>& origen)
{
    if (!origen)
        return;
    destino.reset(); // the old table goes before its copy is made
    destino = std::make_unique<T>(*origen);
}

// Works byte by byte, so it suits only plain tables of one-byte entries: a two-byte entry would
// become 257 instead of 1. A table that already exists is refilled in place.
template <class T> void LlenarUnos(std::unique_ptr<T>& t)
{
    if (!t)
        t = std::make_unique<T>();
    auto* p = reinterpret_cast<std::uint8_t*>(t.get());
    std::fill(p, p + sizeof(T), std::uint8_t(1));
}

} // namespace

TFiltrOpc::TFiltrOpc()
{
    Parte = 0;
    Inicializar();
}

TFiltrOpc::TFiltrOpc(const TFiltrOpc* origen, std::uint8_t parte)
{
    // Parte has to be set before Copiar, because CopiarTablas reads it to choose the tables. With
    // parte = 3 only the two sign run tables are made. The source must not be null.
    Parte = parte;
    Copiar(origen);
}

TFiltrOpc& TFiltrOpc::operator=(const TFiltrOpc& otro)
{
    // Without this test a self-assignment would drop the tables below before copying them.
    if (this == &otro)
        return *this;
    Parte = otro.Parte;
    // All tables go first; otherwise those that the new Parte does not copy, or that the source
    // lacks, would survive from the old set.
    NumSignos.reset();
    NumVariant.reset();
    MaxSignoSeg.reset();
    MinSignoSeg.reset();
    MaxVariantSeg.reset();
    MinVariantSeg.reset();
    Interrup.reset();
    InterrupSeg.reset();
    Dibujo.reset();
    Figura.reset();
    Copiar(&otro);
    return *this;
}

void TFiltrOpc::Copiar(const TFiltrOpc* origen)
{
    // The flags are copied whole, even when Parte limits the tables.
    Activos = origen->Activos;
    CopiarTablas(*origen);
}

void TFiltrOpc::CopiarTablas(const TFiltrOpc& o)
{
    const bool todo = Parte == 0;
    if (todo || Parte == 1)
        CopiarSiHay(NumSignos, o.NumSignos);
    if (todo || Parte == 2)
        CopiarSiHay(NumVariant, o.NumVariant);
    if (todo || Parte == 3) {
        CopiarSiHay(MaxSignoSeg, o.MaxSignoSeg);
        CopiarSiHay(MinSignoSeg, o.MinSignoSeg);
    }
    if (todo || Parte == 4) {
        CopiarSiHay(MaxVariantSeg, o.MaxVariantSeg);
        CopiarSiHay(MinVariantSeg, o.MinVariantSeg);
    }
    if (todo || Parte == 5)
        CopiarSiHay(Interrup, o.Interrup);
    if (todo || Parte == 6)
        CopiarSiHay(InterrupSeg, o.InterrupSeg);
    // Drawings and figures travel together, so parts 7 and 8 give the same copy.
    if (todo || Parte == 7 || Parte == 8) {
        CopiarSiHay(Dibujo, o.Dibujo);
        CopiarSiHay(Figura, o.Figura);
    }
}

void TFiltrOpc::Inicializar()
{
    LlenarUnos(NumSignos);
    LlenarUnos(NumVariant);
    LlenarUnos(MaxSignoSeg);
    LlenarUnos(MinSignoSeg);
    LlenarUnos(MaxVariantSeg);
    LlenarUnos(MinVariantSeg);
    LlenarUnos(Interrup);
    LlenarUnos(InterrupSeg);
    LlenarUnos(Dibujo);
    LlenarUnos(Figura);
    Activos.fill(0);
}

bool TFiltrOpc::HayFiltroActivo() const
{
    for (int k = 1; k <= kNumTiposFiltro; ++k)
        if (Activos[k])
            return true;
    return false;
}

// The order counts: the flag goes off, the tables are refilled, and only then are the coupled
// kinds derived from the new contents. An unknown k returns before that last step.
void TFiltrOpc::RestablecerFiltro(int k)
{
    DesActivarFiltro(k);
    switch (k) {
    case 1:
        LlenarUnos(NumSignos);
        break;
    case 2:
        LlenarUnos(NumVariant);
        // Resetting the variant counts also allows every drawing again; the third count is what
        // remains of 14, so u = 10 and x = 3 give (10, 3, 1).
        for (int u = 0; u <= 14; ++u)
            for (int x = 0; u + x <= 14; ++x)
                SeleccionarDibujo(u, x, 14 - u - x);
        break;
    case 3:
        LlenarUnos(MaxSignoSeg);
        LlenarUnos(MinSignoSeg);
        break;
    case 4:
        LlenarUnos(MaxVariantSeg);
        LlenarUnos(MinVariantSeg);
        break;
    case 5:
        LlenarUnos(Interrup);
        break;
    case 6:
        LlenarUnos(InterrupSeg);
        break;
    case 7:
        // Tables 1 to 3 belong to the signs; table 0, the variants, is left for kind 8.
        for (int t = 1; t <= 3; ++t)
            (*Figura)[t].fill(1);
        break;
    case 8:
        (*Figura)[0].fill(1);
        break;
    case 9:
    case 10:
        LlenarUnos(Dibujo); // one cube for both kinds
        break;
    default:
        return;
    }
    DerivarAcoplados(k);
}

// Only switches flags on, and only for k = 1 or 2; a flag already on is not tested again.
void TFiltrOpc::DerivarAcoplados(int k)
{
    auto celdaExcluida = [&](auto&& condicion) {
        for (int u = 0; u <= 14; ++u)
            for (int x = 0; u + x <= 14; ++x) {
                const int d = 14 - u - x;
                if (!EsSelecDibujo(u, x, d) && condicion(u, x, d))
                    return true;
            }
        return false;
    };
    auto figuraExcluida = [&](int t) {
        // Code 0 is passed over, so an exclusion there does not count.
        for (int c = 1; c < kNumCodigosFigura; ++c)
            if (!EsSelecFigura(t, c))
                return true;
        return false;
    };
    if (k == 1) {
        if (!FiltroActivo(2)) {
            for (int c = 0; c <= 14; ++c)
                if (!EsSelecNumVariant(c)) {
                    ActivarFiltro(2);
                    break;
                }
        }
        if (!FiltroActivo(7) && (figuraExcluida(1) || figuraExcluida(2) || figuraExcluida(3)))
            ActivarFiltro(7);
        // If (8, 4, 2) is excluded while 6 variants are allowed, kind 9 becomes active.
        if (!FiltroActivo(9) && celdaExcluida([&](int, int x, int d) { return EsSelecNumVariant(x + d) != 0; }))
            ActivarFiltro(9);
        // Kind 10 as kind 9: an excluded drawing whose variant count x + d is
        // allowed (its box can reset every such exclusion).
        if (!FiltroActivo(10) && celdaExcluida([&](int, int x, int d) { return EsSelecNumVariant(x + d) != 0; }))
            ActivarFiltro(10);
    } else if (k == 2) {
        if (!FiltroActivo(8) && figuraExcluida(0))
            ActivarFiltro(8);
        if (!FiltroActivo(9) && celdaExcluida([&](int u, int x, int d) {
                return EsSelecNumSignos(u, 0) && EsSelecNumSignos(x, 1) && EsSelecNumSignos(d, 2);
            }))
            ActivarFiltro(9);
        if (!FiltroActivo(10) && celdaExcluida([&](int u, int, int d) { return EsSelecNumSignos(u + d, 0) != 0; }))
            ActivarFiltro(10);
    }
}

// Flags are compared first, then table contents, not pointers. Both sets need all ten tables, so a
// copy limited to one part does not qualify. Parte itself is not compared.
bool TFiltrOpc::MismasOpciones(const TFiltrOpc& o) const
{
    for (int k = 1; k <= kNumTiposFiltro; ++k)
        if (Activos[k] != o.Activos[k])
            return false;
    return *NumSignos == *o.NumSignos && *NumVariant == *o.NumVariant && *MaxSignoSeg == *o.MaxSignoSeg &&
           *MinSignoSeg == *o.MinSignoSeg && *MaxVariantSeg == *o.MaxVariantSeg &&
           *MinVariantSeg == *o.MinVariantSeg && *Interrup == *o.Interrup && *InterrupSeg == *o.InterrupSeg &&
           *Dibujo == *o.Dibujo && *Figura == *o.Figura;
}
