// The editor's controls as laid out: name, kind, holder, place, size and
// starting state. The window builds its widgets from this table; the places
// the editor's operations give are kept, the others follow their area.
#include "editor/quiniela/NucleoCubrirQuin.h"

#include "editor/calculation/CalculoQuin.h"
#include "editor/common/DisenoControles.h"

#include <string>

namespace brovena {

using namespace diseno;

namespace {

// The constant reads blue, green, red from the high byte down: F0 is the blue part, CA the green,
// A6 the red.
const Color kCeleste = DesdeBGR(0xF0CAA6); // sky blue
// The three bytes are equal, so the blue-first order makes no difference to this grey.
const Color kGrisFiltros = DesdeBGR(0xC8C8C8);

} // namespace

// Fills Controles from top to bottom. A holder is added before what stands in it, because add
// returns the number that its children pass as their holder; -1 marks a control without a holder.
// Places are relative to the holder. Controls that the handlers touch often have their number kept
// in an id member, and the others are looked up by name through Id or C, so renaming one here
// breaks those look-ups.
void NucleoCubrirQuin::Disenar()
{
    TablaControles& t = Controles;
    // Takes the builder D by value and moves its control into the table. The number it returns
    // identifies the control from then on.
    auto add = [&](D d) { return t.Anadir(std::move(d.c)); };
    // A numbered cell: its state is appended to the cells' array.
    auto casilla = [&](std::string nombre, int padre, int x, int y, short numero, bool seleccionable,
                       bool anuladora = false) {
        // Numbered cells share one size, 14 by 14, so callers give only a place; rows and columns
        // at a pitch of 16 leave 2 pixels between cells.
        D d(K::CeldaNumerica, std::move(nombre), padre, x, y, 14, 14);
        // The index is taken before the push_back below, so it is exactly the position that the
        // new state will have. Moving this line after the append would tie each cell to its
        // neighbour's state.
        d.c.celda = int(casillas_.size());
        EstadoCasilla e;
        e.AnadirNumeroCasilla(numero);
        e.ESeleccionable = seleccionable;
        e.ESAnuladora = anuladora;
        // The control keeps an index and not a pointer, since the array may move its elements as
        // it grows. The order of the casilla calls therefore fixes which state belongs to which
        // cell.
        casillas_.push_back(e);
        return add(std::move(d));
    };

    // --- Title, methods, information line --------------------------------
    add(D(K::Forma, "SFondo", -1, 0, 36, 809, 488).Fondo(DesdeBGR(0xD8E9EC)).Pluma(DesdeBGR(0xD8E9EC)));
    // The bar is 36 high, and the background shape above starts at y 36, right below it.
    const int pMenu = add(D(K::Panel, "PMenu", -1, 0, 0, 809, 36).Fondo(kColorMarino));
    add(D(K::Etiqueta, "LMenu", pMenu, 0, 6, 600, 24).Letra(kColorBlanco, 18, true));
    // Both arrow panels start hidden. Their buttons carry no hidden mark of their own and count
    // their places from the panel, so the pair is shown or moved through the panel.
    const int barr1 = add(D(K::Panel, "BarrArrow", pMenu, 640, 4, 62, 28).Oculto());
    add(D(K::Boton, "BotPrimera", barr1, 2, 2, 28, 24, "|<").Pista("Primera"));
    add(D(K::Boton, "BotAnterior", barr1, 32, 2, 28, 24, "<").Pista("Anterior"));
    const int barr2 = add(D(K::Panel, "BarrArrow2", pMenu, 712, 4, 62, 28).Oculto());
    add(D(K::Boton, "BotSiguiente", barr2, 2, 2, 28, 24, ">").Pista("Siguiente"));
    add(D(K::Boton, "BotUltima", barr2, 32, 2, 28, 24, ">|").Pista("Ultima"));
    // Below the title, which fills the title bar's width.
    add(D(K::Etiqueta, "LNQui", -1, 12, 50, 190, 16, "QUINIELA   NUMERO :  ").Oculto().Letra(kColorMarino, 9, true));

    const int metodos = add(D(K::Grupo, "GroupMetodos", -1, 5, 38, 798, 36, "   METODO  APUESTA"));
    // One line per method: the name of the radio button, the name of its label and the label's
    // text.
    const char* const nombresMetodo[4][3] = {{"RSencilla", "LSencilla", "Sencilla"},
                                             {"RMD", "LMD", "Multiple Directa"},
                                             {"RMR", "LMR", "Multiple Reducida"},
                                             {"RMC", "LMC", "Multiple Condicionada"}};
    for (int m = 0; m < 4; ++m) {
        // Gives 20, 210, 400 and 590. The last label starts at 606 and ends at 756, inside the
        // group's 798.
        const int x = 20 + 190 * m;
        // Below the group's top frame line, which runs under its title.
        add(D(K::Radio, nombresMetodo[m][0], metodos, x, 20, 14, 14));
        // The text is a label apart from the radio button, with the hand cursor, so the name is a
        // control of its own for the mouse.
        add(D(K::Etiqueta, nombresMetodo[m][1], metodos, x + 16, 20, 150, 14, nombresMetodo[m][2])
                .Letra(kColorPlata)
                .Cursor(kCursorMano));
    }

    add(D(K::Forma, "Shape16", -1, 0, 500, 809, 24).Fondo(kColorBlanco).Pluma(kColorPlata));
    add(D(K::Imagen, "Imginf", -1, 4, 502, 20, 20));
    // The line that the mouse-move handlers write their explanations to, which is why its number
    // is kept.
    idEInfor_ = add(D(K::Etiqueta, "EInfor", -1, 28, 505, 770, 14).Letra(kColorMarino));

    // --- The grid's group ------------------------------------------------------
    const int g = idGQuiniela_ = add(D(K::Grupo, "GQuiniela", -1, 5, 76, 798, 421, "    Q U I N I E L A  N\u00ba :  "));

    // The order fixes the league numbers: image L1 takes the first name and L5 the last, and
    // L1Click receives that same number from 1 to 5.
    const char* const ligas[5] = {"LIGA", "LEAGUE", "CALCIO", "MEISTERSCHAFT", "LIGUE"};
    for (int k = 1; k <= 5; ++k)
        add(D(K::Imagen, "L" + std::to_string(k), g, 24 + 34 * (k - 1), 18, 30, 30).Pista(ligas[k - 1]).Cursor(kCursorMano));

    const int bot = add(D(K::Panel, "PBotAt", g, 196, 14, 90, 62));
    add(D(K::Forma, "Shape18", bot, 0, 0, 90, 62).Pluma(kColorMarino).Fondo(kColorCaraBoton));
    // DevolverFila looks at whether this button is visible to decide if the automatic-forecast
    // buttons need updating.
    idBtPrAct_ = add(D(K::Boton, "BtPrAct", bot, 3, 3, 27, 32).Pista("Tipo Porcentajes Activo"));
    // The four percentage sources start disabled. For BtPrCuot the state also carries meaning:
    // Encuentro1MouseUp hands the odds to the comparison only while that button is enabled.
    add(D(K::Boton, "BtPrBV", bot, 33, 3, 25, 25).Inactivo().Pista("Porcentajes signos: Brovena"));
    add(D(K::Boton, "BtLae", bot, 61, 3, 25, 25).Inactivo().Pista("Porcentajess signos: LAE"));
    add(D(K::Boton, "BtPrCuot", bot, 33, 32, 25, 25).Inactivo().Pista("Porcentajes signos: Cuotas"));
    add(D(K::Boton, "BtPUsers", bot, 61, 32, 25, 25).Inactivo().Pista("Porcentajes signos: Usuarios"));
    add(D(K::Boton, "BtInter", g, 292, 18, 60, 22, "Sincronia").Inactivo().Pista("Sincronia"));
    // Starts hidden, and GQuinielaMouseMove hides it again as soon as the mouse moves over the
    // bare group.
    idPInter_ = add(D(K::Panel, "PInter", g, 356, 16, 236, 26).Oculto());
    add(D(K::Forma, "Shape17", idPInter_, 0, 0, 236, 26).Pluma(kColorMarino).Fondo(kColorBlanco));
    // Each line gives the check box's name, its label's name and the label's text.
    const char* const sincronia[4][3] = {{"CBV", "LBV", "BV"}, {"CLAE", "LLAE", "LAE"}, {"CCuot", "LCuot", "Cuotas"},
                                         {"CUser", "LUser", "Users"}};
    for (int k = 0; k < 4; ++k) {
        // The pitch of 58 puts the boxes at 6, 64, 122 and 180; the last label runs from 196 to
        // 232, within the panel's 236.
        add(D(K::Casilla, sincronia[k][0], idPInter_, 6 + 58 * k, 6, 14, 14).Inactivo());
        add(D(K::Etiqueta, sincronia[k][1], idPInter_, 22 + 58 * k, 7, 36, 13, sincronia[k][2]).Letra(kColorPlata));
    }
    add(D(K::Imagen, "ImgCt", g, 700, 14, 36, 36).Pista("Porcentajes Cuotas").Cursor(kCursorMano));
    add(D(K::Imagen, "ImgLae", g, 742, 14, 36, 36).Pista("Porcentajes L.A.E.").Cursor(kCursorMano));

    // Rows: number, match, automatic-forecast button and shape, result mark and box.
    for (int i = 1; i <= 16; ++i) {
        // Rows 1 to 14 go from 93 to 301 in steps of 16. Row 15 drops to 322, beside the Pleno,
        // and label 16 stands at 74, above the first row and without a number.
        const int y = i <= 14 ? 93 + 16 * (i - 1) : (i == 15 ? 322 : 74);
        add(D(K::Etiqueta, "Label" + std::to_string(i), g, 8, y, 14, 13, i <= 15 ? std::to_string(i) : ""));
    }
    for (int i = 1; i <= 15; ++i) {
        // The same rows as the number labels, but without a sixteenth, as only fifteen rows have a
        // match name. The array is indexed by the row itself, so its element 0 is not filled here.
        const int y = i <= 14 ? 93 + 16 * (i - 1) : 322;
        idEncuentro_[std::size_t(i)] =
            // The scrutiny's result boxes stand at 236: the name ends clear of them.
            add(D(K::Etiqueta, "Encuentro" + std::to_string(i), g, 24, y, 209, 14)
                    .Letra(kColorAzul, 10)
                    .Cursor(kCursorMano)
                    .Encoger());
    }
    for (int i = 1; i <= 16; ++i) {
        // Buttons 15 and 16 have no match row of their own: at 319 and 334 they stand level with
        // the two lines of the Pleno, whose letters are at 320 and 335.
        const int y = i <= 14 ? 92 + 16 * (i - 1) : (i == 15 ? 319 : 334);
        // The shape is added before its button and is slightly larger, 17 by 15 against 13 by 13,
        // so that it shows as a green rim around it.
        idSPrAuto_[std::size_t(i)] = add(D(K::Forma, "SPrAuto" + N2(i), g, 260, y - 1, 17, 15).Oculto().Fondo(kColorVerde).Pluma(kColorVerde));
        // Built as a variable because the hint depends on the row: buttons 1 to 14 get neither
        // caption nor hint, while 15 and 16 get both.
        D b(K::Boton, "BPrAuto" + N2(i), g, 262, y, 13, 13, i == 15 ? "D" : (i == 16 ? "T" : ""));
        b.Oculto().Letra(kColorNegro, 7, true);
        if (i == 15)
            b.Pista("Resultados analizando los encuentros Directos.");
        else if (i == 16)
            b.Pista("Resultados analizando Todos los encuentros.");
        idBPrAuto_[std::size_t(i)] = add(std::move(b));
    }
    for (int i = 1; i <= 16; ++i) {
        // The result marks and boxes follow the rows of the grid, with the last two on the two
        // lines of the Pleno, 15 apart instead of 16.
        const int y = i <= 14 ? 93 + 16 * (i - 1) : (i == 15 ? 320 : 335);
        add(D(K::Etiqueta, "LR" + std::to_string(i), g, 240, y, 16, 14).Oculto().Letra(kColorAzul, 8, true));
        // The boxes of rows 15 and 16 stand further right, at 268, and get the sky-blue background
        // below, which tells them from the fourteen match results.
        D e(K::Edicion, "EResult" + std::to_string(i), g, i <= 14 ? 236 : 268, y - 2, 22, 16);
        e.Oculto();
        if (i >= 15)
            e.Fondo(kCeleste);
        add(std::move(e));
    }

    // The sign grid: column 1 on the group, columns 2 to 8 on PanelSencillas.
    for (int c = 1; c <= 8; ++c)
        idBAleat_[std::size_t(c)] =
            add(D(K::Boton, "BAleat" + std::to_string(c), g, 290 + 56 * (c - 1), 71, 54, 17).Pista("Pronosticos Aleatorios").Oculto());
    // The panel's place continues the pitch of column 1: 345 plus 1 is 346, which is 290 plus 56,
    // and 89 plus 1 is 90, the height of the first row. Moving the panel alone would break the
    // columns' alignment. Hiding it leaves column 1, which stands on the group.
    const int sencillas = add(D(K::Panel, "PanelSencillas", g, 345, 89, 394, 228).Oculto());
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 14; ++r) {
            // Column and row are joined without a separator, which stays unambiguous because the
            // column is a single digit: ResultQ111 is column 1, row 11. Cells are 18 high at a
            // pitch of 16, so neighbours overlap by 2 pixels.
            D d(K::CeldaSigno, "ResultQ" + std::to_string(c) + std::to_string(r), c == 1 ? g : sencillas,
                c == 1 ? 290 : 1 + 56 * (c - 2), c == 1 ? 90 + 16 * (r - 1) : 1 + 16 * (r - 1), 54, 18);
            // Here the index comes from IndiceSigno and not from the size of casillas_, so a celda
            // number has to be read together with the control's kind.
            d.c.celda = int(IndiceSigno(c, r));
            d.Cursor(kNumCursorPincel);
            // Indexed by column and then row, both from 1, like the arguments of Signo(c, r).
            idSigno_[std::size_t(c)][std::size_t(r)] = add(std::move(d));
        }

    // The Pleno al 15.
    add(D(K::Forma, "SResult", g, 288, 316, 80, 35).Pluma(kColorMarino).Fondo(kColorBlanco));
    // Both letters start grey. DevolverPleno turns them blue when a score is set and grey again
    // when it is cleared.
    idLPlenoL_ = add(D(K::Etiqueta, "LPlenoL", g, 292, 320, 8, 13, "L").Letra(kColorGris, 8, true));
    idLPlenoF_ = add(D(K::Etiqueta, "LPlenoF", g, 292, 335, 8, 13, "F").Letra(kColorGris, 8, true));
    // The handlers identify a cell by its position k from 0 to 3, not by the number shown in it,
    // so the order of this list matters more than its values.
    const short numerosPleno[4] = {0, 1, 2, 21};
    for (int lado = 0; lado < 2; ++lado)
        for (int k = 0; k < 4; ++k)
            idPleno_[std::size_t(lado)][std::size_t(k)] =
                casilla(std::string(lado == 0 ? "CPlenoL0" : "CPlenoF0") + std::to_string(k), g, 302 + 16 * k,
                        lado == 0 ? 320 : 335, numerosPleno[k], true);
    // casilla takes no cursor argument, so the cursors are set afterwards through the numbers it
    // returned.
    for (int lado = 0; lado < 2; ++lado)
        for (int k = 0; k < 4; ++k)
            t.Cursor(idPleno_[std::size_t(lado)][std::size_t(k)], kNumCursorPincel);

    // Bets, cost and Elige 8.
    idLApuestas_ = AnadirPanelApuestas(t, g, 45, 352, "0");
    // Only 123 wide, enough for the caption and the first box, which ends at 120. The box for
    // column 2 starts at 123, just past the right edge, and the one for column 8 ends at 512, so
    // the panel has to grow before those columns can be seen.
    idPanelCoste_ = add(D(K::Panel, "PanelCoste", g, 225, 352, 123, 25));
    idSCoste_ = add(D(K::Forma, "SCoste", idPanelCoste_, 0, 0, 123, 25).Pluma(kColorMarino).Fondo(kColorCaraBoton));
    // Box 1 is placed by hand, and the others follow the grid's pitch of 56: 123 for column 2, 179
    // for column 3 and so on.
    for (int c = 1; c <= 8; ++c)
        add(D(K::Forma, "Shape" + std::to_string(c), idPanelCoste_, c == 1 ? 64 : 67 + 56 * (c - 1), 2, c == 1 ? 56 : 53, 21)
                .Fondo(kColorBlanco)
                .Pluma(kColorPlata));
    // Bounded by the first box: scrutiny's "ACIERTOS :" takes smaller letters
    // rather than run under it.
    add(D(K::Etiqueta, "Label17", idPanelCoste_, 6, 6, 56, 13, "COSTE :").Letra(kColorRojo, 8, true).Encoger());
    idLECostAcrt_ = add(D(K::Etiqueta, "LECostAcrt", idPanelCoste_, 109, 6, 60, 13).Letra(kColorMarino, 8, true));
    // Starts at 2, because the first column's amount has its own label, LECostAcrt. Each figure
    // stands inside the box of its column: 164 lies within the second box, from 123 to 176.
    for (int c = 2; c <= 8; ++c)
        idLEAcrT_[std::size_t(c)] =
            add(D(K::Etiqueta, "LEAcrT" + std::to_string(c), idPanelCoste_, 164 + 56 * (c - 2), 6, 30, 13).Letra(kColorMarino, 8, true));
    add(D(K::Etiqueta, "LAptElec8", g, 690, 326, 60, 13, "APUESTAS :").Letra(kColorMarino, 7, true));
    const int elige = add(D(K::Panel, "PCostElg8", g, 748, 322, 46, 22));
    add(D(K::Forma, "Shape14", elige, 0, 0, 46, 22).Pluma(kColorPlata).Fondo(kColorBlanco));
    // Left 32, the grey colour and the text "0" are the state that MostrarCuentaElige8 returns to
    // when there is no bet; change them in both places.
    add(D(K::Etiqueta, "LAptEleg8", elige, 32, 5, 14, 13, "0").Letra(kColorPlata, 8, true));


    // Doubles and triples, annulled signs.
    // The counters and the annul cells stand right of the Pleno's frame, which
    // they would cover at its corner (the annul panel grows to show its
    // clearing button), and left of the system panels.
    const int comb = add(D(K::Panel, "PanelCombinaciones", g, 370, 54, 50, 272, "COMBINACIONES").Oculto());
    for (int i = 1; i <= 14; ++i) {
        // The cells of both columns are not selectable: they show how many doubles or triples the
        // bet has and are no input. Their numbers run from 1 to 14.
        idDobles_[std::size_t(i)] = casilla("Dobles" + std::to_string(i), comb, 6, 22 + 16 * (i - 1), short(i), false);
        idTriples_[std::size_t(i)] = casilla("Triples" + std::to_string(i), comb, 30, 22 + 16 * (i - 1), short(i), false);
    }
    // The triples column's caption, below its last cell.
    add(D(K::Panel, "Panel3", comb, 28, 252, 18, 16, "T"));
    // Two cells per match, at 4 and 21, built with the annulling mark. MoverSobre knows them by a
    // name of five characters that begins with As, so N2 has to give two characters for every
    // match number.
    const int anula = add(D(K::Panel, "PAnulaSignos", g, 370, 70, 40, 250, "ANULA SIGNOS").Oculto());
    for (int i = 1; i <= 14; ++i)
        for (int k = 1; k <= 2; ++k)
            casilla("As" + N2(i) + std::to_string(k), anula, k == 1 ? 4 : 21, 22 + 16 * (i - 1), 20, true, true);

    // Official reduced and conditioned systems.
    const int reduSel = add(D(K::Panel, "PanelReduSel", g, 420, 52, 360, 273, "PARTIDOS EN SISTEMA").Oculto());
    // The frame has the panel's full size and is added first, before the captions that stand on
    // it.
    add(D(K::Forma, "SPSist", reduSel, 0, 0, 360, 273).Pluma(kColorMarino).Fondo(kColorBlanco));
    add(D(K::Etiqueta, "TextReduc", reduSel, 69, 4, 220, 14).Oculto().Letra(kColorAzul, 8, true));
    add(D(K::Etiqueta, "LReducPos", reduSel, 10, 22, 200, 14).Oculto());
    add(D(K::Etiqueta, "Label37", reduSel, 200, 22, 150, 14, "PARTIDOS EN SISTEMA").Oculto());
    add(D(K::Imagen, "Flecha", reduSel, 320, 40, 30, 30).Oculto());
    // What lies below the caption line stands right of the column of match
    // cells, which a reduction or a condition lays over the panel's left edge.
    add(D(K::Etiqueta, "Label38", reduSel, 26, 220, 330, 13, "Marque con una X la casilla que contenga el numero").Oculto());
    add(D(K::Etiqueta, "Label39", reduSel, 26, 234, 330, 13).Oculto());
    add(D(K::Etiqueta, "Label40", reduSel, 26, 248, 330, 13, "de entre los pronosticados a Dobles o Triples").Oculto());
    // Overlaps the conditions' panel below in the band from y 100 to 160. Both start hidden, and
    // one has to stay hidden for the other to be readable.
    const int reduc = add(D(K::Panel, "PanelReduc", reduSel, 26, 40, 240, 120, "REDUCCIONES  POSIBLES").Oculto());
    for (int k = 1; k <= 6; ++k)
        add(D(K::Etiqueta, "LReduc" + std::to_string(k), reduc, 6, 18 + 16 * (k - 1), 150, 13));
    const int cond = add(D(K::Panel, "PanelCondiciones", reduSel, 26, 100, 334, 110, "CONDICIONES").Oculto());
    add(D(K::Etiqueta, "Label20", cond, 4, 2, 100, 13, "CONDICIONES"));
    // One line per condition: the prefix of its cells' names, its frame and its caption.
    // PulsarMultiples uses the same prefixes in the same order, as types 1 to 3.
    const char* const filasCond[3][3] = {{"CPV", "ShaPV", "Label34"}, {"CSE", "ShapSV", "Label35"}, {"CTD", "ShapTD", "Label36"}};
    const char* const textosCond[3] = {"Primera Variante", "Segunda Equis", "Tercera Doses"};
    for (int f = 0; f < 3; ++f) {
        const int y = 20 + 30 * f;
        add(D(K::Forma, filasCond[f][1], cond, 88, y - 2, 242, 18).Pluma(kColorMarino).Fondo(kColorBlanco));
        add(D(K::Etiqueta, filasCond[f][2], cond, 2, y, 84, 13, textosCond[f]));
        // Counts from 0, unlike the match loops, so each condition has fifteen cells and its id
        // array uses element 0.
        for (int i = 0; i <= 14; ++i) {
            // The last cell starts at 314 and ends at 328, just inside the frame, which spans 88
            // to 330. The number returned goes to the array of the row being built.
            const int id = casilla(filasCond[f][0] + std::to_string(i), cond, 90 + 16 * i, y, short(i), true);
            (f == 0 ? idCPV_ : f == 1 ? idCSE_ : idCTD_)[std::size_t(i)] = id;
        }
    }

    // The system panel.
    // Below the odds and operator pictures of the grid's top right corner,
    // and left of the Elige 8 column (x 748).
    const int sis = add(D(K::Panel, "PReducM", g, 420, 52, 326, 330).Oculto());
    // The panel's background. MoverSobre names this shape to blank the information line when the
    // mouse leaves the elements that explain themselves.
    add(D(K::Forma, "Shape15", sis, 0, 0, 326, 330).Pluma(kColorMarino).Fondo(kColorCaraBoton));
    const int gred = add(D(K::Grupo, "GReducciones", sis, 4, 4, 157, 72, "Reducciones"));
    // The number serves for the name, the caption and the row: 13 lands at y 20, 12 at 34 and 11
    // at 48.
    for (int n : {13, 12, 11}) {
        const int y = 20 + 14 * (13 - n); // the three rows below the frame line, within the group
        add(D(K::Casilla, "CReducc" + std::to_string(n), gred, 8, y, 14, 14).Inactivo());
        add(D(K::Etiqueta, "LReducc" + std::to_string(n), gred, 26, y + 1, 120, 13, "Al " + std::to_string(n)).Inactivo());
    }
    const int gdist = add(D(K::Grupo, "GDistancia", sis, 165, 4, 157, 72, "Max. Fallos"));
    add(D(K::Lista, "ComDist", gdist, 8, 18, 60, 21).Oculto());
    add(D(K::Etiqueta, "LDiferencia", gdist, 88, 22, 80, 13).Letra(kColorPlata));
    add(D(K::Etiqueta, "LDist", gdist, 8, 46, 140, 13));
    // Whether this group is visible has a meaning beyond the layout: together with
    // SistemaPorcentajes it decides in PermiteInforme and GQuinielaMouseMove what the information
    // line shows.
    idGSistemaNulo_ = add(D(K::Grupo, "GSistemaNulo", sis, 4, 80, 318, 58));
    add(D(K::Etiqueta, "LDirect", idGSistemaNulo_, 30, 24, 280, 13, "I M P O R T A R    A P U E S T A S").Letra(kColorMarino, 8, true));
    const char* const sistema[3][2] = {{"LNDobles", "ND"}, {"LNTriples", "NT"}, {"LReduc", "NR"}};
    const char* const textosSistema[3] = {"Dobles", "Triples", "Reduccion"};
    for (int k = 0; k < 3; ++k) {
        add(D(K::Etiqueta, sistema[k][0], idGSistemaNulo_, 6 + 104 * k, 22, 44, 13, textosSistema[k]).Oculto());
        // A variable is needed so that the list's entries can be added before it is moved into the
        // table.
        D lista(K::Lista, sistema[k][1], idGSistemaNulo_, 52 + 104 * k, 18, 48, 21);
        lista.Oculto();
        // The test on k leaves the third list, the reductions, without entries here; doubles and
        // triples get 0 to 14.
        for (int v = 0; v <= 14 && k < 2; ++v)
            lista.c.elementos.push_back(std::to_string(v));
        add(std::move(lista));
    }
    const int gfil = add(D(K::Grupo, "GFiltros", sis, 4, 142, 318, 110, "FILTROS").Letra(kGrisFiltros, 8, true));
    const int gact = add(D(K::Grupo, "GEnActivos", gfil, 4, 58, 310, 46, "Encuentros afectados por todos los filtros "));
    for (int i = 1; i <= 14; ++i) {
        idEAct_[std::size_t(i)] = casilla("EAct" + N2(i), gact, 6 + 24 * (i - 1), 20, short(i), true);
        // casilla has no argument for visibility, so each cell is hidden through the table once it
        // exists.
        t.Visible(idEAct_[std::size_t(i)], false);
    }
    const int gdat = add(D(K::Grupo, "GDatReduc", sis, 4, 256, 204, 70));
    add(D(K::Forma, "ShapApst2", gdat, 8, 16, 70, 20).Fondo(kColorCaraBoton).Pluma(kColorPlata));
    add(D(K::Etiqueta, "LApuest2", gdat, 10, 4, 60, 13, "Apuestas").Letra(kColorPlata));
    add(D(K::Etiqueta, "LApuesta2", gdat, 70, 20, 40, 13).Letra(kColorMarino, 8, true));
    add(D(K::Forma, "ShapCost2", gdat, 8, 44, 70, 20).Fondo(kColorCaraBoton).Pluma(kColorPlata));
    add(D(K::Etiqueta, "LCost2", gdat, 10, 34, 60, 13, "Coste").Letra(kColorPlata));
    add(D(K::Etiqueta, "LCoste2", gdat, 70, 48, 40, 13).Letra(kColorMarino, 8, true));
    // The hit read-outs have a half of the box of their own: their Lefts
    // count from its edge, clear of the bets and the cost.
    const int porc = add(D(K::Panel, "PPorcent", gdat, 80, 4, 120, 62));
    add(D(K::Etiqueta, "GrpPorcent", porc, 4, 0, 110, 13, "Probabilidad").Letra(kColorPlata));
    // Runs down from 14 to 11 at heights 14, 26, 38 and 50. The last row ends at 62, exactly the
    // panel's height, so another row would need a taller panel.
    for (int n = 14; n >= 11; --n) {
        const int y = 14 + 12 * (14 - n);
        // These names begin with L, as the league images do. Miembro does not confuse them, since
        // it accepts at most two characters after the prefix, and digits only.
        add(D(K::Etiqueta, "L" + std::to_string(n) + "pr", porc, 4, y, 32, 12, "De " + std::to_string(n)).Letra(kColorPlata));
        add(D(K::Etiqueta, "LPrcj" + std::to_string(n), porc, 58, y, 70, 12, "- %").Letra(kColorPlata));
    }
    const int cocer = add(D(K::Panel, "PCocer", sis, 212, 256, 110, 34));
    add(D(K::Boton, "BtGenerar", cocer, 2, 4, 52, 26, "Generar").Inactivo().Cursor(kCursorMano));
    add(D(K::Boton, "BtCocer", cocer, 56, 4, 52, 26, "Importar"));
    add(D(K::Boton, "BtBoletos", sis, 212, 294, 54, 30, "Boletos").Inactivo());
    add(D(K::Boton, "BGuardaR", sis, 268, 294, 54, 30, "GuardaR").Inactivo());
    // Lies over the foot of the bets and cost group, which ends at 326 as the bar does.
    // PermiteInforme takes its being visible as the sign that a calculation is running.
    idPBTemp_ = add(D(K::Barra, "PBTemp", sis, 4, 312, 204, 14).Oculto());

    // The Elige 8 picture heads its column right of the system panels, over
    // the corner of the reductions' panel.
    add(D(K::Imagen, "ImgElig8", g, 748, 50, 36, 36));

    // Match choice of Elige 8, a reduction or the conditions: over the system
    // panels it stands on.
    const int sel = add(D(K::Panel, "PSeleccionables", g, 753, 89, 20, 226));
    add(D(K::Forma, "SSelec", sel, 0, 0, 20, 226).Pluma(kColorMarino).Fondo(kColorBlanco));
    // Cell 1 comes to y 92 on the group and the pitch is the grid's 16, so each cell stands level
    // with its match. The array is indexed by the match, from 1.
    for (int i = 1; i <= 14; ++i)
        idCReduc_[std::size_t(i)] = casilla("CReduc" + std::to_string(i), sel, 3, 3 + 16 * (i - 1), short(i), true);

    // Scrutiny, pages of the developed bets, the responsible-gambling banner.
    // The pages of a system's columns: the four page buttons around the
    // page-number grid (the page, then the pages).
    const int flechas = add(D(K::Panel, "PFlchasRedc", g, 420, 322, 170, 32).Oculto());
    add(D(K::Boton, "TBRPrimera", flechas, 2, 4, 26, 24, "|<").Pista("Primera"));
    add(D(K::Boton, "TBUnaRMenos", flechas, 30, 4, 26, 24, "<").Pista("Anterior"));
    // A variable again, because the grid's texts are set on the control itself: two lists with one
    // text each, both blank until there are pages.
    D paginas(K::Rejilla, "StriNumApts", flechas, 57, 1, 57, 30);
    paginas.Letra(kColorMarino, 8, true);
    paginas.c.textos = {{""}, {""}};
    add(std::move(paginas));
    add(D(K::Boton, "TBUnaRMas", flechas, 115, 4, 26, 24, ">").Pista("Siguiente"));
    add(D(K::Boton, "TBRUltima", flechas, 143, 4, 26, 24, ">|").Pista("Ultima"));
    add(D(K::Rejilla, "StringPrem", g, 420, 355, 300, 60).Oculto());
    add(D(K::Imagen, "ImgJS", g, 640, 352, 150, 60).Oculto().Cursor(kCursorMano));

    // The buttons.
    const int op = add(D(K::Panel, "PanelOpciones", g, 6, 382, 342, 32));
    add(D(K::Forma, "SOpciones", op, 0, 0, 342, 32).Pluma(kColorMarino).Fondo(kColorCaraBoton));
    // This button and the two after it start disabled, which leaves BtSalir as the one visible
    // button of the panel that can be pressed at first. DevolverFila enables BtBorrar when the bet
    // has signs.
    idBtBorrar_ = add(D(K::Boton, "BtBorrar", op, 10, 3, 75, 26, "Borrar").Inactivo());
    idBtGuardar_ = add(D(K::Boton, "BtGuardar", op, 89, 3, 75, 26, "Guardar").Inactivo());
    idBtImpresion_ = add(D(K::Boton, "BtImpresion", op, 176, 3, 85, 26, "Impresion").Inactivo());
    add(D(K::Boton, "BtSalir", op, 272, 3, 64, 26, "Salir"));
    // From here on the buttons start hidden and share the places of the visible ones: BtEliminar
    // has exactly the place of BtBorrar, and BtPremios and the play buttons lie over BtGuardar.
    // One set must be hidden before the other is shown.
    add(D(K::Boton, "BtEliminar", op, 10, 3, 75, 26, "Eliminar").Oculto());
    add(D(K::Boton, "BtOnLine", op, 6, 4, 80, 26, "On Line").Oculto());
    add(D(K::Boton, "BtPremios", op, 87, 3, 31, 26).Oculto().Pista("Tus Ganancias"));
    add(D(K::Boton, "BtPlay", op, 124, 3, 31, 26).Oculto().Pista("Dictar Apuestas"));
    // Has the same place as BtPlay, so the two alternate as one start and stop button.
    add(D(K::Boton, "BtPlayN", op, 124, 3, 31, 26).Oculto().Pista("Detener Dictado"));

    // Works on the same table after everything above has its number, so what it does cannot shift
    // the ids already kept.
    DisenarPanelesCalculo(t);
}

} // namespace brovena
