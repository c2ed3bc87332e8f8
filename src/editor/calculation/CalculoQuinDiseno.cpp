// The calculation's controls in the system panel PReducM, as laid out: the
// reductions and covering-errors groups with their captions, the filters
// group with its five groups of two kinds, Inmediato, the filter sets,
// Anular, the row of affected matches with its sign pop-up, the summary and
// the calculation buttons.
#include "editor/calculation/CalculoQuin.h"

#include "editor/common/DisenoControles.h"

#include <string>

namespace brovena {

using namespace diseno;

void DisenarPanelesCalculo(TablaControles& t)
{
    auto add = [&](D d) { return t.Anadir(std::move(d.c)); };
    auto lugar = [&](const char* nombre, int x, int y, int w, int h) {
        const int i = t.Indice(nombre);
        t.Izquierda(i, x);
        t.Arriba(i, y);
        t.Medidas(i, w, h);
    };
    const Color gris = Rgb(200, 200, 200);
    const int sis = t.Indice("PReducM");
    t.Medidas(sis, 326, 366);
    lugar("Shape15", 0, 0, 326, 366);

    lugar("GReducciones", 4, 4, 157, 62);
    lugar("GDistancia", 165, 4, 157, 62);
    t.Titulo(t.Indice("GDistancia"), std::string(15, ' ') + "C U B R I R      F A L L O  S" + std::string(15, ' '));
    t.ColorFuente(t.Indice("GDistancia"), kColorRojo);
    t.Negrita(t.Indice("GDistancia"), true);
    t.Titulo(t.Indice("LDiferencia"), "Max. Fallos :");
    t.Titulo(t.Indice("LDist"), "0");
    // The label stands left of the box and of the saved value in every mode.
    lugar("LDiferencia", 8, 22, 76, 13);
    lugar("ComDist", 88, 18, 48, 21);
    lugar("LDist", 88, 22, 40, 13);
    lugar("GSistemaNulo", 4, 66, 318, 40);
    // Clears the annulments; below the cells, seen while the panel is 272 high.
    add(D(K::Boton, "BtDelNullSig", t.Indice("PAnulaSignos"), 6, 250, 28, 20, "B").Pista("Borrar signos anulados").Oculto());

    // Filters: five groups of two kinds, Inmediato, the sets, Anular, the row.
    const int gfil = t.Indice("GFiltros");
    lugar("GFiltros", 4, 108, 318, 166);
    t.Titulo(gfil, CalculoQuin::kCaptionFiltros);
    const char* const grupos[5][2] = {
        {"GCantidad", "Cantidad"}, {"GLimiteSeg", "Limites"}, {"GInterrup", "Interrupc."}, {"GFiguras", "Figuras"}, {"GDibujos", "Dibujos"}};
    const char* const titulos[11] = {"",         "Signos",    "Variantes", "Signos", "Variantes", "Cantidad",
                                     "Sucesivas", "Signos",    "Variantes", "Signos", "Variantes"};
    for (int g = 0; g < 5; ++g) {
        const int grupo = add(D(K::Grupo, grupos[g][0], gfil, 4 + 62 * g, 16, 60, 62, grupos[g][1]).Letra(gris, 8, true));
        for (int j = 0; j < 2; ++j) {
            const int k = 2 * g + j + 1;
            add(D(K::Boton, CalculoQuin::BotonFiltro(k), grupo, 3, 14 + 23 * j, 40, 21, titulos[k]).Inactivo());
            add(D(K::Casilla, CalculoQuin::CajaFiltro(k), grupo, 44, 17 + 23 * j, 14, 14).Inactivo());
        }
    }
    for (int k = 1; k <= 10; ++k)
        t.Plano(t.Indice(CalculoQuin::BotonFiltro(k)), true);
    const int calculo = add(D(K::Grupo, "GCalculo", gfil, 4, 80, 96, 34, "Calculo").Letra(gris, 8, true));
    add(D(K::Casilla, "ChInmediato", calculo, 6, 15, 14, 14).Inactivo());
    add(D(K::Etiqueta, "RInmediato", calculo, 24, 16, 66, 13, "Inmediato").Letra(gris));
    const int base = add(D(K::Panel, "PBaseDat", gfil, 104, 80, 120, 34, "Filtros").Letra(gris, 8, true));
    add(D(K::Boton, "BtGuardFltr", base, 4, 8, 54, 22, "Guardar").Inactivo().Pista("Guardar Filtros"));
    add(D(K::Boton, "BtCargar", base, 62, 8, 54, 22, "Leer").Inactivo().Pista("Leer Filtros"));
    add(D(K::Boton, "BtAnular", gfil, 230, 88, 64, 24, "Anular").Inactivo().Pista("Anular todos los Filtros"));
    // The cells of the row: Left 14 + 19 (i - 1), Top 17, 14 x 14; the
    // pop-up opens below the cell at Top 269 of PReducM.
    lugar("GEnActivos", 7, 120, 296, 40);
    for (int i = 1; i <= 14; ++i)
        lugar(("EAct" + N2(i)).c_str(), 14 + 19 * (i - 1), 17, 14, 14);

    // The summary and the calculation buttons below the filters.
    lugar("GDatReduc", 4, 276, 204, 70);
    lugar("PCocer", 212, 276, 110, 34);
    lugar("BtBoletos", 212, 312, 54, 30);
    lugar("BGuardaR", 268, 312, 54, 30);
    t.Sugerencia(t.Indice("BGuardaR"), "Guardar desarrollo Apuestas Sistema Activo");
    t.MostrarSugerencia(t.Indice("BGuardaR"), true);
    lugar("PBTemp", 4, 350, 318, 14);

    // The sign pop-up of the row, above everything of the panel.
    const int pop = add(D(K::Panel, "PSigDes", sis, 30, 269, 28, 55).Oculto());
    add(D(K::Forma, "SPSigDes", pop, 0, 0, 28, 55).Pluma(kColorMarino).Fondo(kColorBlanco));
    const char* const signos[3] = {"1", "X", "2"};
    const char* const etiquetas[3] = {"SA", "SB", "SC"};
    const char* const casillas[3] = {"CA", "CB", "CC"};
    for (int f = 0; f < 3; ++f) {
        add(D(K::Etiqueta, etiquetas[f], pop, 3, 3 + 17 * f, 9, 13, signos[f]).Letra(kColorRojo, 8, true));
        D c(K::Casilla, casillas[f], pop, 13, 3 + 17 * f, 13, 13);
        c.c.marcado = true;
        add(std::move(c));
    }
}

} // namespace brovena
