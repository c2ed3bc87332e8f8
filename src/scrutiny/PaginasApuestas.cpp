/*
 * Works out what the bet editor should show for one page of a developed set and returns it as
 * plain data. The page arithmetic comes first and feeds the rest: MostrarPagina uses it to pick
 * rows of the set for the grid's columns, and the arrow state depends on the page and the page
 * count. The functions that return CambioControl lists fill in only the properties they mean to
 * change and leave the other optionals empty. The dictation list undoes at the stop what it set at
 * the start, so both calls need the captions and arrow state that hold at that moment.
 */
#include "scrutiny/PaginasApuestas.h"

#include "model/Claseapuestas.h"
#include "platform/Formatos.h"

#include <cmath>

namespace brovena {

std::int32_t PaginasApuestas(std::int32_t n, int porPagina)
{
    // Rounds up: 17 bets give (17 + 7) / 8 = 3 pages. The sum is made in 64 bits because n close
    // to the 32-bit limit would overflow; porPagina must be above zero.
    return n <= 0 ? 0 : std::int32_t((std::int64_t(n) + porPagina - 1) / porPagina);
}

int ColumnasPagina(std::int32_t n, std::int32_t p, int porPagina)
{
    // 20 bets on page 3 leave 20 % 8 = 4 columns. With 16 bets the remainder on page 2 is 0, which
    // means a full page and not an empty one, hence the second test.
    if (p == PaginasApuestas(n, porPagina) && n % porPagina != 0)
        return n % porPagina;
    return porPagina;
}

// For 3 pages: page 1 enables the forward pair, page 2 all four, page 3 the backward pair. Pages
// outside the range count as the nearest end.
EstadoFlechas EstadoFlechasPaginas(std::int32_t p, std::int32_t paginas)
{
    EstadoFlechas e;
    if (paginas <= 1)
        return e;
    e.panelVisible = true;
    const bool ultima = p >= paginas, primera = p <= 1;
    e.primera = e.anterior = !primera || ultima;
    e.siguiente = e.ultima = !ultima;
    return e;
}

std::vector<CambioControl> CambiosFlechas(const EstadoFlechas& e)
{
    std::vector<CambioControl> r;
    CambioControl panel{"PFlchasRedc"};
    panel.visible = e.panelVisible;
    r.push_back(panel);
    // With the panel hidden its buttons get no entry, so their state stays as it was.
    if (!e.panelVisible)
        return r;
    auto boton = [&](const char* n, bool h) {
        CambioControl c{n};
        c.habilitado = h;
        r.push_back(c);
    };
    boton("TBRPrimera", e.primera);
    boton("TBUnaRMenos", e.anterior);
    boton("TBUnaRMas", e.siguiente);
    boton("TBRUltima", e.ultima);
    return r;
}

int IzquierdaApuestas(const std::string& texto)
{
    // Each character after the first moves the label 6 pixels left: "1" sits at 130 and "750" at
    // 118. The size is made an int before subtracting, so an empty text gives 136 and not a
    // wrapped unsigned value.
    return 130 - 6 * (int(texto.size()) - 1);
}

int IzquierdaCoste(const std::string& texto)
{
    // Either separator counts as decimals: "750" goes to 109 - 12 = 97, "2,25" to 112 - 18 = 94.
    const bool decimales = texto.find_first_of(".,") != std::string::npos;
    return (decimales ? 112 : 109) - 6 * (int(texto.size()) - 1);
}

std::string TextoCostePagina(std::int32_t n, float precio)
{
    // The whole amount is rounded once, not the price of each bet, so rounding errors do not grow
    // with n.
    const long double importe = static_cast<long double>(n) * static_cast<long double>(precio);
    return TextoCentimos(double(std::round(importe * 100.0L) / 100.0L));
}

// Marks for the signs are only ever set to 1 here, so a table still holding another page keeps its
// old marks unless the caller clears it first. The Pleno cells are written both ways.
VistaPagina MostrarPagina(const MTApuestas& conjunto, std::int32_t n, std::int32_t p, float precio,
                          const std::uint8_t (&tabla_signos)[17][4], MarcasBoleto* marcas)
{
    VistaPagina v;
    v.paginas = PaginasApuestas(n);
    v.pagina = p;
    v.columnas = ColumnasPagina(n, p);
    for (auto& col : v.signos)
        col.fill(' ');
    for (int c = 1; c <= 8; ++c) {
        const std::int64_t fila = FilaDeColumna(p, c);
        // Page 3, column 4 is row 2 * 8 + 4 = 20. The row must lie within the count and also
        // within the set itself, which may be shorter than n; a page below 1 gives rows under 1
        // and stays blank.
        const bool hay = c <= v.columnas && fila >= 1 && fila <= n && fila <= conjunto.UltimaFila();
        for (int m = 1; m <= 14; ++m) {
            const char s = hay ? conjunto.LeerSigno(int(fila), short(m)) : ' ';
            // Any other character leaves the cell blank and unmarked. Each bet takes three mark
            // columns: 'b' in column 2 goes to 3 * 2 - 2 + 1 = 5, and 'c' in column 8 to 24.
            if (s == 'a' || s == 'b' || s == 'c') {
                v.signos[c][m] = s;
                if (marcas)
                    (*marcas)[m][3 * c - 2 + (s - 'a')] = 1;
            }
        }
    }
    // Taken from the sign table and not from the page's rows, so the Pleno is the same on each
    // page.
    for (int g = 0; g < 4; ++g) {
        v.plenoLocal[g] = tabla_signos[15][g] != 0;
        v.plenoVisitante[g] = tabla_signos[16][g] != 0;
        if (marcas) {
            (*marcas)[15][g] = v.plenoLocal[g] ? 1 : 0;
            (*marcas)[15][10 + g] = v.plenoVisitante[g] ? 1 : 0;
        }
    }
    v.textoApuestas = std::to_string(n);
    v.izquierdaApuestas = IzquierdaApuestas(v.textoApuestas);
    v.textoCoste = TextoCostePagina(n, precio);
    v.izquierdaCoste = IzquierdaCoste(v.textoCoste);
    v.filaPagina = std::to_string(p);
    v.filaPaginas = std::to_string(v.paginas);
    return v;
}

namespace {
CambioControl Visible(const char* n, bool v)
{
    CambioControl c{n};
    c.visible = v;
    return c;
}
CambioControl Lugar(const char* n, int izquierda, int arriba, int ancho, int alto)
{
    CambioControl c{n};
    c.izquierda = izquierda;
    c.arriba = arriba;
    c.ancho = ancho;
    c.alto = alto;
    return c;
}
} // namespace

// Hides the editing panels, lays out the button panel for the mode, then adds the arrows. Mode 3
// keeps a small panel with BtBorrar alone; the other modes get the wider one with printing and
// dictation.
std::vector<CambioControl> CambiosVistaBoletos(int modo, const EstadoFlechas& flechas)
{
    std::vector<CambioControl> r;
    for (const char* n : {"PanelCombinaciones", "PanelReduSel", "PAnulaSignos", "PReducM"})
        r.push_back(Visible(n, false));
    CambioControl apuestas{"PanelApuestas"};
    apuestas.izquierda = 6;
    r.push_back(apuestas);
    r.push_back(Visible("PanelSencillas", true));
    r.push_back(Visible("BtPremios", false));
    r.push_back(Visible("BtEliminar", false));
    if (modo == 3) {
        r.push_back(Lugar("PanelOpciones", 6, 384, 67, 28));
        CambioControl marco{"SOpciones"};
        marco.ancho = 67;
        marco.alto = 28;
        r.push_back(marco);
        r.push_back(Visible("BtBorrar", true));
        for (const char* n : {"BtGuardar", "BtOnLine", "BtSalir", "BtImpresion"})
            r.push_back(Visible(n, false));
    } else {
        CambioControl imp{"BtImpresion"};
        imp.caption = "Impresion";
        imp.glyph = "Img/IcImpresora.bmp";
        r.push_back(imp);
        CambioControl volver{"BtBorrar"};
        // CambiosDictado compares the button's caption with this same text, so the two must change
        // together.
        volver.caption = "Volver";
        volver.glyph = "Img/IcVolver.bmp";
        r.push_back(volver);
        // Wide enough for Volver at 216 (75 wide) and a margin like Impresion's.
        constexpr int kAnchoOpciones = 297;
        r.push_back(Lugar("PanelOpciones", 6, 381, kAnchoOpciones, 34));
        CambioControl marco{"SOpciones"};
        marco.ancho = kAnchoOpciones;
        marco.alto = 34;
        r.push_back(marco);
        auto boton = [&](const char* n, int izquierda, bool visible) {
            CambioControl c{n};
            c.izquierda = izquierda;
            c.visible = visible;
            c.habilitado = true;
            r.push_back(c);
        };
        boton("BtImpresion", 7, true);
        boton("BtOnLine", 92, true);
        // BtPlay and BtPlayN share one place; a dictation swaps which of them is visible.
        boton("BtPlay", 172, true);
        boton("BtPlayN", 172, false);
        boton("BtBorrar", 216, true);
        for (const char* n : {"BtGuardar", "BtSalir", "BtEliminar"})
            r.push_back(Visible(n, false));
    }
    r.push_back(Visible("BarrArrow", false));
    r.push_back(Visible("BarrArrow2", false));
    for (int i = 1; i <= 16; ++i) {
        CambioControl c{"EResult" + std::to_string(i)};
        c.habilitado = false;
        r.push_back(c);
    }
    for (auto& c : CambiosFlechas(flechas))
        r.push_back(c);
    r.push_back(Visible("PFlchasRedc", flechas.panelVisible));
    r.push_back(Visible("PanelCoste", true));
    return r;
}

std::vector<CambioControl> CambiosDictado(bool dictando, const CaptionsEditor& c, const EstadoFlechas& flechas)
{
    std::vector<CambioControl> r;
    r.push_back(Visible("BtPlay", !dictando));
    r.push_back(Visible("BtPlayN", dictando));
    auto habilitar = [&](const std::string& n, bool h) {
        CambioControl x{n};
        x.habilitado = h;
        r.push_back(x);
    };
    for (const char* n : {"BtSalir", "BtImpresion", "BtGuardar"})
        habilitar(n, !dictando);
    // These three buttons are touched only while they carry the caption tested, at the start and
    // at the stop alike; under another caption their state is left alone.
    if (c.eliminar == ".txt")
        habilitar("BtEliminar", !dictando);
    if (c.onLine == ".txt")
        habilitar("BtOnLine", !dictando);
    if (c.borrar == "Volver")
        habilitar("BtBorrar", !dictando);
    if (dictando) {
        for (const char* n : {"TBRPrimera", "TBUnaRMenos", "TBUnaRMas", "TBRUltima"})
            habilitar(n, false);
    } else {
        // The test asks whether the entry sets an enabled state, true or false, so it drops just
        // the panel's entry. Each arrow gets back the state its page calls for; with a hidden
        // panel there are no arrow entries and they stay disabled.
        for (auto& x : CambiosFlechas(flechas))
            if (x.habilitado)
                r.push_back(x);
    }
    return r;
}

std::uint8_t ClasePlenoImpresion(const MarcasBoleto& marcas, bool local)
{
    const int base = local ? 0 : 10;
    // Searched from the top down so the highest class wins: away marks at bytes 10 and 12 give 2.
    // The caller cannot tell an unmarked row from class 0.
    for (int g = 3; g >= 0; --g)
        if (marcas[15][base + g])
            return std::uint8_t(g);
    return 0;
}

} // namespace brovena
