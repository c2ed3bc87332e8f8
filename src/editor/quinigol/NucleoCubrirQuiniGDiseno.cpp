// The Quinigol editor's controls as laid out: name, kind, holder, place, size
// and starting state. The window builds its widgets from this table; the
// places the editor's operations give are kept, the others follow their area.
#include "editor/quinigol/NucleoCubrirQuiniG.h"

#include "editor/common/DisenoControles.h"

namespace brovena {

using namespace diseno;

namespace {

const Color kVerdeClaro = Rgb(0xE0, 0xFF, 0xE0);

// Top of the local row of match m inside the goal grid's panel.
int FilaPartido(int m) { return 41 + 47 * (m - 1); }

} // namespace

void NucleoCubrirQuiniG::Disenar()
{
    TablaControles& t = Controles;
    auto add = [&](D d) { return t.Anadir(std::move(d.c)); };
    auto casilla = [&](std::string nombre, int padre, int x, int y, short numero, bool seleccionable) {
        D d(K::CeldaNumerica, std::move(nombre), padre, x, y, 14, 14);
        d.c.celda = int(casillas_.size());
        EstadoCasilla e;
        e.AnadirNumeroCasilla(numero);
        e.ESeleccionable = seleccionable;
        casillas_.push_back(e);
        return add(std::move(d));
    };

    // --- Title, navigation, methods ----------------------------------------------
    // The title bar ends above the line of the bet's number, which view and
    // scrutiny put at Top 30 and 31.
    const int menu = add(D(K::Panel, "PMenu", -1, 0, 0, 902, 28).Fondo(kColorMarino));
    add(D(K::Etiqueta, "LMenu", menu, 314, 3, 420, 22).Letra(kColorBlanco, 14, true));
    add(D(K::Etiqueta, "LNQui", -1, 62, 40, 260, 14, "QUINIGOL   NUMERO :  ").Oculto().Letra(kColorRojo, 8, true));
    // Cover mode: what did not come of a service that did not answer.
    add(D(K::Etiqueta, "LSinServicio", -1, 62, 44, 470, 14).Oculto().Letra(kColorMarino, 8, true));

    const int metodos = add(D(K::Grupo, "GMetodos", -1, 540, 38, 300, 30));
    add(D(K::Radio, "RSencilla", metodos, 10, 11, 14, 14));
    add(D(K::Etiqueta, "LSencilla", metodos, 28, 12, 90, 16, "Sencillo").Letra(kColorPlata).Cursor(kCursorMano));
    add(D(K::Radio, "RMultiple", metodos, 150, 11, 14, 14));
    add(D(K::Etiqueta, "LMultiple", metodos, 168, 12, 90, 16, "Multiple").Letra(kColorPlata).Cursor(kCursorMano));

    // --- The group of the match rows and the goal grid ---------------------------------
    const int g = idGQuiniGol_ =
        add(D(K::Grupo, "GQuiniGol", -1, 62, 68, 778, 364, "  Q U I N I G O L   N\u00ba :  ").Letra(kColorMarino, 8, true));
    add(D(K::Boton, "BtPUsers", g, 2, 40, 25, 25, "U").Inactivo().Pista("Pronosticos Usuarios"));
    for (int m = 1; m <= 6; ++m) {
        const int y = 41 + FilaPartido(m);
        add(D(K::Forma, "SPrD" + std::to_string(m), g, 2, y - 1, 17, 15).Fondo(kColorRojo).Pluma(kColorRojo));
        add(D(K::Boton, "BPrD" + std::to_string(m), g, 4, y, 13, 13, "D").Letra(kColorNegro, 7, true).Pista("Resultado tomando Duelos"));
        add(D(K::Forma, "SPrT" + std::to_string(m), g, 2, y + 16, 17, 15).Fondo(kColorRojo).Pluma(kColorRojo));
        add(D(K::Boton, "BPrT" + std::to_string(m), g, 4, y + 17, 13, 13, "T").Letra(kColorNegro, 7, true).Pista("Resultado tomando Totales"));
    }
    for (int s = 1; s <= 12; ++s) {
        const int y = 41 + FilaPartido((s + 1) / 2) + (s % 2 == 0 ? 17 : 0);
        add(D(K::Etiqueta, "LEqu" + N2(s), g, 22, y, 16, 14, std::to_string(s)).Letra(kColorGris, 8, true));
        add(D(K::Etiqueta, "Equipo" + N2(s), g, 40, y, 0, 14).Letra(kColorGris, 8, true));
        D pqg(K::Etiqueta, "Pqg" + N2(s), g, 40, y, 7, 14, ".");
        pqg.c.fuente = "Courier New";
        // The leaders end at their place, before the result boxes: wider dots
        // of this platform's font get smaller rather than run under a box.
        add(std::move(pqg.Oculto().Letra(kColorGris, 8, true).Encoger()));
        add(D(K::Etiqueta, "LR" + std::to_string(s), g, 213, y, 12, 14).Oculto().Letra(kColorAzul, 8, true).Cursor(kCursorMano));
        D caja(K::Edicion, "EResult" + std::to_string(s), g, 206, y - 1, 22, 16);
        caja.c.fuente = "Lucida Console";
        add(std::move(caja.Oculto().Letra(kColorAzul, 8, true)));
    }
    // The clickable area of each match, over its two rows.
    for (int m = 1; m <= 6; ++m)
        add(D(K::Etiqueta, "Encuentro" + std::to_string(m), g, 20, 41 + FilaPartido(m) - 2, 184, 33).Cursor(kCursorMano));

    // The goal grid: six columns of 12 teams x 4 goals.
    const int rejilla = add(D(K::Panel, "PanelResult", g, 232, 41, 435, 320));
    add(D(K::Etiqueta, "LPr", rejilla, 49, 2, 380, 14, "P      R      O      N      O      S      T        I      C      O      S")
            .Letra(kColorMarino, 8, true));
    for (int c = 1; c <= 6; ++c) {
        const int x = 6 + 72 * (c - 1);
        add(D(K::Forma, c == 1 ? std::string("Shapee1") : "Shape" + std::to_string(13 + c), rejilla, x - 3, 38, 68, 282)
                .Fondo(kColorBlanco)
                .Pluma(kColorPlata));
        add(D(K::Boton, "BAleat" + std::to_string(c), rejilla, x - 2, 17, 56, 18, "Aleatorio").Pista("Pronosticos Aleatorios"));
        add(D(K::Etiqueta, "Label" + std::to_string(c), rejilla, x + 57, 20, 8, 13, std::to_string(c)).Letra(kColorRojo, 8, true));
        for (int m = 1; m <= 5; ++m)
            add(D(K::Forma, "L" + std::to_string(5 * (c - 1) + m), rejilla, x - 3, FilaPartido(m) + 38, 68, 1).Pluma(kColorPlata));
    }
    add(D(K::Forma, "Sp100", rejilla, 72, 38, 1, 282).Oculto().Pluma(kColorMarino));
    const short numeros[4] = {0, 1, 2, 21};
    for (int s = 1; s <= 12; ++s)
        for (int c = 1; c <= 6; ++c)
            for (int gol = 0; gol < 4; ++gol) {
                const int y = FilaPartido((s + 1) / 2) + (s % 2 == 0 ? 17 : 0);
                const int id = casilla("R" + N2(s) + std::to_string(c) + std::to_string(gol), rejilla,
                                       6 + 72 * (c - 1) + 16 * gol, y, numeros[gol], true);
                t.Cursor(id, kNumCursorPincel);
                idGol_[IndiceGol(s, c, gol)] = id;
            }

    // The counters of doubles, triples and quadruples.
    const int comb = add(D(K::Panel, "PComb", g, 668, 41, 110, 240));
    add(D(K::Forma, "SPComb", comb, 0, 0, 110, 240).Pluma(kColorRojo).Fondo(kColorBlanco));
    add(D(K::Etiqueta, "Label8", comb, 14, 4, 90, 13, "COMBINACIONES").Letra(kColorRojo, 7, true));
    add(D(K::Forma, "Shape51", comb, 4, 20, 102, 1).Pluma(kColorRojo));
    add(D(K::Forma, "Shape53", comb, 40, 24, 1, 210).Pluma(kColorRojo));
    add(D(K::Forma, "Shape7", comb, 75, 24, 1, 210).Pluma(kColorRojo));
    const std::pair<const char*, std::vector<const char*>> titulos[3] = {
        {"DOBLES", {"Label7", "Label36", "Label9", "Label39", "Label41", "Label40"}},
        {"TRIPLES", {"Label10", "Label11", "Label12", "Label13", "Label14", "Label15", "Label16"}},
        {"CUADRUPLES",
         {"Label17", "Label18", "Label19", "Label24", "Label25", "Label26", "Label20", "Label21", "Label22", "Label23"}}};
    for (int k = 0; k < 3; ++k) {
        const std::string letras = titulos[k].first;
        for (std::size_t i = 0; i < letras.size(); ++i)
            add(D(K::Etiqueta, titulos[k].second[i], comb, 30 + 35 * k, 41 + 12 * int(i), 8, 12, letras.substr(i, 1))
                    .Letra(kColorRojo, 7, true));
    }
    const char* const contadores = "DTC";
    const int xs[3] = {13, 48, 82};
    for (int k = 0; k < 3; ++k)
        for (int n = 1; n <= 12; ++n)
            idContador_[std::size_t(12 * k + n - 1)] =
                casilla(std::string(1, contadores[k]) + std::to_string(n), comb, xs[k], 41 + 16 * (n - 1), short(n), false);

    // The saved bets' arrows: below the title in view, over the top edge of
    // the group in scrutiny; on the window, above the group.
    const int barra = add(D(K::Panel, "BarrArrow", -1, 394, 38, 124, 28).Oculto());
    const char* const flechas[4][3] = {{"BotPrimera", "|<", "Primera"}, {"BotAnterior", "<", "Anterior"},
                                       {"BotSiguiente", ">", "Siguiente"}, {"BotUltima", ">|", "Ultima"}};
    for (int k = 0; k < 4; ++k)
        add(D(K::Boton, flechas[k][0], barra, 2 + 30 * k, 2, 28, 24, flechas[k][1]).Pista(flechas[k][2]));

    // The exact results A to P of each match, beside column 1 in the multiple.
    const int pres = add(D(K::Panel, "PResult", -1, 320, 109, 252, 312).Oculto());
    add(D(K::Etiqueta, "Label43", pres, 30, 20, 200, 13, "F I L T R A R     S I G N O S").Letra(kColorMarino, 8, true));
    const int topes[6] = {41, 89, 135, 182, 230, 277};
    for (int m = 1; m <= 6; ++m)
        for (int i = 0; i < 16; ++i) {
            D d(K::CeldaResultado, "CR" + std::string(1, char('A' + i)) + std::to_string(m), pres,
                5 + 62 * (i / 4) + 15 * (i % 4), topes[m - 1], 13, 31);
            d.c.celda = int(IndiceResultado(i, m));
            EstadoResultado& e = resultados_[IndiceResultado(i, m)];
            e.AnadirNumeroCasillaL(numeros[i / 4]);
            e.AnadirNumeroCasillaF(numeros[i % 4]);
            idResultado_[IndiceResultado(i, m)] = add(std::move(d));
        }

    // Direct development and reductions.
    const int sel = add(D(K::Panel, "PanelReduSel", -1, 686, 109, 206, 316).Oculto());
    add(D(K::Forma, "SPSist", sel, 0, 0, 206, 316).Pluma(kColorPlata).Fondo(kColorCaraBoton));
    const int dir = add(D(K::Grupo, "GDirecto", sel, 4, 4, 198, 140, " D I R E C T A S ").Inactivo().Letra(kColorPlata, 8, true));
    add(D(K::Forma, "ShapApst2", dir, 60, 24, 80, 20).Fondo(kColorCaraBoton).Pluma(kColorPlata));
    add(D(K::Etiqueta, "LApuest2", dir, 8, 28, 50, 13, "Apuestas").Letra(kColorPlata));
    add(D(K::Etiqueta, "LApuesta2", dir, 116, 28, 40, 13).Letra(kColorMarino, 8, true));
    add(D(K::Forma, "ShapCost2", dir, 60, 54, 80, 20).Fondo(kColorCaraBoton).Pluma(kColorPlata));
    add(D(K::Etiqueta, "LCost2", dir, 8, 58, 50, 13, "Coste").Letra(kColorPlata));
    add(D(K::Etiqueta, "LCoste2", dir, 116, 58, 40, 13).Letra(kColorMarino, 8, true));
    add(D(K::Boton, "BtGenerar", dir, 60, 109, 80, 24, "Generar").Inactivo().Cursor(kCursorMano));
    const int red = add(D(K::Grupo, "GReducciones", sel, 4, 146, 198, 80, " R  E  D  U  C  C  I  O  N  E  S ")
                            .Letra(kColorPlata, 8, true));
    // Below the group's top frame line, which runs under its title.
    add(D(K::Etiqueta, "LReduc", red, 8, 20, 180, 13, "Aciertos garantizados").Letra(kColorPlata, 8, true));
    for (int k = 5; k >= 2; --k) {
        const int x = 6 + 48 * (5 - k);
        add(D(K::Boton, "BtAl" + std::to_string(k), red, x, 34, 42, 22, "AL  " + std::to_string(k)).Inactivo());
        add(D(K::Casilla, "CReduc" + std::to_string(k), red, x + 14, 60, 14, 14).Inactivo());
    }
    const int datos = add(D(K::Panel, "GDatAptCost", sel, 4, 228, 198, 56).Oculto());
    const int cost = add(D(K::Grupo, "GCostR", datos, 0, 0, 198, 56).Inactivo());
    add(D(K::Forma, "ShapApst3", cost, 60, 8, 80, 18).Fondo(kColorCaraBoton).Pluma(kColorPlata));
    add(D(K::Etiqueta, "LApuest3", cost, 8, 11, 50, 13, "Apuestas").Letra(kColorPlata));
    add(D(K::Etiqueta, "LApuestas3", cost, 116, 11, 40, 13).Letra(kColorMarino, 8, true));
    add(D(K::Forma, "ShapCost3", cost, 60, 31, 80, 18).Fondo(kColorCaraBoton).Pluma(kColorPlata));
    add(D(K::Etiqueta, "LCost3", cost, 8, 34, 50, 13, "Coste").Letra(kColorPlata));
    add(D(K::Etiqueta, "LCoste3", cost, 116, 34, 40, 13).Letra(kColorMarino, 8, true));
    add(D(K::Boton, "BtGRedcAl", sel, 60, 286, 80, 26, "Boletos").Inactivo());
    idPBTemp_ = add(D(K::Barra, "PBTemp", sel, 8, 119, 190, 16).Oculto());

    // --- Bets, cost, commands ----------------------------------------------------------
    idLApuestas_ = AnadirPanelApuestas(t, -1, 62, 440);
    const int coste = add(D(K::Panel, "PanelCoste", -1, 237, 440, 126, 25));
    add(D(K::Forma, "SCostes", coste, 0, 0, 126, 25).Pluma(kColorMarino).Fondo(kColorCaraBoton));
    // The boxes stand where scrutiny's hits go (column 1 right of "ACIERTOS :",
    // the others each within the panel's width for its columns); cover and
    // view move the first to 60 for the cost.
    for (int c = 1; c <= 6; ++c)
        add(D(K::Forma, "Shape" + std::to_string(c), coste, c == 1 ? 80 : 153 + 71 * (c - 2), 2, c == 1 ? 62 : 66, 21)
                .Fondo(kColorBlanco)
                .Pluma(kColorPlata));
    add(D(K::Etiqueta, "Label35", coste, 6, 6, 72, 13, "COSTE :").Letra(kColorRojo, 8, true));
    // The read-outs are as wide as their number (they grow with it), so each
    // stays in its box.
    idLECostAcrt_ = add(D(K::Etiqueta, "LECostAcrt", coste, 109, 6, 7, 13).Letra(kColorMarino, 8, true));
    for (int c = 2; c <= 6; ++c)
        add(D(K::Etiqueta, "LEAcrT" + std::to_string(c), coste, 200 + 71 * (c - 2), 6, 7, 13).Letra(kColorMarino, 8, true));

    const int op = add(D(K::Panel, "PanelOpciones", -1, 369, 436, 309, 32));
    add(D(K::Forma, "SOpciones", op, 0, 0, 309, 32).Pluma(kColorMarino).Fondo(kColorCaraBoton));
    // Borrar and Guardar are shown by the modes that use them: none lies
    // under Eliminar, Impresion or Volver in view.
    idBtBorrar_ = add(D(K::Boton, "BtBorrar", op, 4, 3, 68, 26, "Borrar").Inactivo().Oculto());
    idBtGuardar_ = add(D(K::Boton, "BtGuardar", op, 76, 3, 76, 26, "Guardar").Inactivo().Oculto());
    idBtImpresion_ = add(D(K::Boton, "BtImpresion", op, 156, 3, 84, 26, "Impresion").Inactivo());
    add(D(K::Boton, "BtSalir", op, 244, 3, 60, 26, "Salir"));
    idBtEliminar_ = add(D(K::Boton, "BtEliminar", op, 231, 3, 68, 26, "Eliminar").Oculto());
    add(D(K::Boton, "BtOnLine", op, 5, 4, 78, 24, "On Line").Oculto());
    add(D(K::Boton, "BtPremios", op, 105, 3, 34, 26).Oculto().Pista("Tus Ganancias"));

    // The hits per category of scrutiny, and the pages of a bet list.
    D prem(K::Rejilla, "StringPrem", -1, 520, 412, 252, 62);
    prem.Oculto().Fondo(kVerdeClaro);
    prem.c.textos.assign(2, std::vector<std::string>(5));
    add(std::move(prem));
    const int pag = add(D(K::Panel, "PFlchasRedc", -1, 425, 425, 200, 32).Oculto());
    add(D(K::Boton, "TBRPrimera", pag, 2, 4, 24, 24, "|<").Pista("Primera"));
    add(D(K::Boton, "TBUnaRMenos", pag, 28, 4, 24, 24, "<").Pista("Anterior"));
    D paginas(K::Rejilla, "StriNumApts", pag, 56, 1, 87, 30);
    paginas.Letra(kColorMarino, 8, true);
    paginas.c.textos.assign(2, std::vector<std::string>(1));
    add(std::move(paginas));
    add(D(K::Boton, "TBUnaRMas", pag, 146, 4, 24, 24, ">").Pista("Siguiente"));
    add(D(K::Boton, "TBRUltima", pag, 172, 4, 24, 24, ">|").Pista("Ultima"));
}

} // namespace brovena
