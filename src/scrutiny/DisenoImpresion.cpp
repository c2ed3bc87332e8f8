/*
 * Keeps the ticket window's layout as data and works out from it what a given variant looks like
 * and prints. The design table gives each control's place, MovimientosImpresion the offsets to
 * add, ControlesRegion the controls shown, and VentanaEnteraImpresion joins the three into the
 * final size. The calibration half maps each box to a field of CoordenadasImpresion through
 * ValoresDe, which both reading and writing go through, so the two cannot disagree. RangoImpresion
 * is separate state: its clicks and text changes settle Primera and Ultima, which printing then
 * walks.
 */
#include "scrutiny/DisenoImpresion.h"

#include <algorithm>
#include <charconv>

namespace brovena {

const std::vector<ControlDiseno>& ControlesImpresion()
{
    // A child's place is relative to its panel: BtAplicar at 79, 5 inside POpc stands at 84, 408
    // in the window before any move. The table is built once, so the pointers
    // BuscarControlImpresion hands out stay valid.
    static const std::vector<ControlDiseno> c = {
        {"EOrgX", nullptr, {42, 101, 43, 19}},
        {"UpDOrgX", nullptr, {47, 82, 33, 15}},
        {"EOrgY", nullptr, {27, 161, 41, 19}},
        {"UpDOrgY", nullptr, {71, 153, 17, 32}},
        {"ESpcRX", nullptr, {291, 180, 42, 19}},
        {"UpDSpcRX", nullptr, {296, 203, 33, 15}},
        {"ESpcRY", nullptr, {235, 140, 41, 19}},
        {"UpDSpcRY", nullptr, {215, 132, 17, 32}},
        {"ESpcMult", nullptr, {339, 99, 42, 19}},
        {"UpDMult", nullptr, {344, 80, 33, 15}},
        {"EDistCond", nullptr, {436, 197, 42, 19}},
        {"UpDistCond", nullptr, {441, 178, 33, 15}},
        {"EDEleg8", nullptr, {730, 99, 42, 19}},
        {"UpEleg8", nullptr, {734, 80, 33, 15}},
        {"POpc", nullptr, {5, 403, 293, 35}},
        {"ShOpc", "POpc", {0, 0, 293, 35}},
        {"BtCalibrar", "POpc", {6, 5, 68, 25}},
        {"BtAplicar", "POpc", {79, 5, 68, 25}},
        {"BtImprimir", "POpc", {152, 5, 68, 25}},
        {"Salir", "POpc", {225, 5, 63, 25}},
        {"PImpr", nullptr, {27, 208, 193, 168}},
        {"Shape1", "PImpr", {0, 0, 193, 168}},
        {"Shape2", "PImpr", {8, 33, 91, 65}},
        {"Shape3", "PImpr", {8, 103, 118, 59}},
        {"CBPrinters", "PImpr", {8, 6, 182, 21}},
        {"RBApaisada", "PImpr", {11, 45, 86, 17}},
        {"RBVertical", "PImpr", {11, 69, 86, 17}},
        {"PText", "PImpr", {108, 34, 79, 20}},
        {"CBText", "PImpr", {126, 58, 48, 21}},
        {"RActv", "PImpr", {11, 107, 110, 16}},
        {"RTodas", "PImpr", {11, 123, 110, 16}},
        {"Label1", "PImpr", {12, 141, 16, 13}},
        {"Label2", "PImpr", {72, 141, 8, 13}},
        {"EInic", "PImpr", {30, 139, 41, 19}},
        {"EFin", "PImpr", {81, 139, 42, 19}},
    };
    return c;
}

const ControlDiseno* BuscarControlImpresion(const std::string& nombre)
{
    for (const auto& c : ControlesImpresion())
        if (nombre == c.nombre)
            return &c;
    return nullptr;
}

RectDiseno TamanoVentanaImpresion(const VarianteImpresion& v)
{
    switch (v.variante) {
    case 1: return v.modo == 2 ? RectDiseno{0, 0, 776, 455} : RectDiseno{0, 0, kAnchoImpresion, kAltoImpresion};
    case 2: return {0, 0, 751, 455};
    case 3: return {0, 0, 896, 476};
    default: return {0, 0, 748, 442};
    }
}

std::vector<Movimiento> MovimientosImpresion(const VarianteImpresion& v)
{
    // These are offsets from the design place, not places. par shifts a box and its arrows by the
    // same amount, which keeps them as they stand to each other; separate entries move one against
    // the other.
    std::vector<Movimiento> m;
    auto par = [&](const char* a, const char* b, int dx, int dy) {
        m.push_back({a, dx, dy});
        m.push_back({b, dx, dy});
    };
    switch (v.variante) {
    case 1:
        if (v.modo != 2) {
            par("UpDSpcRY", "ESpcRY", 0, 8);
            par("ESpcRX", "UpDSpcRX", 0, 10);
            par("UpDMult", "ESpcMult", 0, 10);
            par("UpDistCond", "EDistCond", 0, 6);
            par("UpEleg8", "EDEleg8", 0, 4);
        }
        break;
    case 2:
        if (v.modo == 2) {
            par("ESpcRX", "UpDSpcRX", 0, -3);
            par("UpDSpcRY", "ESpcRY", 0, -2);
        } else {
            // Below the grid's second row, whose cell the veil's sample lies
            // over, as the ticket of the other bets stands.
            par("ESpcRX", "UpDSpcRX", 0, 23);
        }
        break;
    // On the Quinigol tickets the editor's captions and the bet's cells
    // show around the controls: the origin's box and arrows stand clear of
    // them (beside the tip of the guide's arrow, below the bet's number and
    // the title of its panel; left of the list's team numbers) and the
    // panels' edges between the team rows, not through their letters. The
    // row gap's arrows stand above the first team's dot leader, not in its
    // dots; the doubles' gap stands over the stem of its bracket, right of
    // "FILTRAR SIGNOS". The column gap's box, its arrows beside it, stands
    // below the grid, where no team's cells are (over the first column it
    // covered the cells of the second match's teams, or, on the list, of a
    // team of the second and one of the third), and the simple's buttons
    // stand below the last team's cells.
    case 3:
        if (v.metodo == 2) {
            m.push_back({"EOrgX", 98, -27});
            m.push_back({"UpDOrgX", 138, -6});
            par("EOrgY", "UpDOrgY", 0, -40);
            par("UpDSpcRY", "ESpcRY", -50, -16);
            // The box goes from 291, 180 to 307, 418 and ends at x = 349; its arrows go from 296,
            // 203 to 351, 420. They so change from standing under the box to standing 2 pixels to
            // its right.
            m.push_back({"ESpcRX", 16, 238});
            m.push_back({"UpDSpcRX", 55, 217});
            par("UpDMult", "ESpcMult", 154, -10);
            m.push_back({"PImpr", -14, 20});
            m.push_back({"POpc", 4, 9});
        } else {
            m.push_back({"EOrgX", 144, -28});
            m.push_back({"UpDOrgX", 184, -7});
            par("EOrgY", "UpDOrgY", 45, -40);
            par("UpDSpcRY", "ESpcRY", -3, -16);
            m.push_back({"ESpcRX", 16, 238});
            m.push_back({"UpDSpcRX", 55, 217});
            m.push_back({"PImpr", 39, 0});
            m.push_back({"POpc", 5, 9});
        }
        break;
    default:
        par("UpDOrgX", "EOrgX", 45, -40);
        m.push_back({"EOrgY", -25, -35});
        m.push_back({"UpDOrgY", -27, -35});
        // The row gap above the first team's dot leader.
        par("UpDSpcRY", "ESpcRY", 2, -57);
        m.push_back({"ESpcRX", 16, 207});
        m.push_back({"UpDSpcRX", 55, 186});
        m.push_back({"PImpr", 38, 22});
        m.push_back({"POpc", 53, 18});
        break;
    }
    return m;
}

std::vector<std::string> ControlesRegion(const VarianteImpresion& v)
{
    std::vector<std::string> r = {"POpc", "UpDOrgX", "EOrgX", "EOrgY", "UpDOrgY",
                                  "UpDSpcRY", "ESpcRY", "ESpcRX", "UpDSpcRX", "PImpr"};
    // These conditions are the ones ValoresDe uses for the Mult, DistCond and Eleg8 boxes. Change
    // both together, or a box will show without a value behind it, or hold a value nobody can see.
    if ((v.variante == 1 && v.tipo >= 2 && v.tipo <= 4) || (v.variante == 3 && v.metodo == 2)) {
        r.push_back("UpDMult");
        r.push_back("ESpcMult");
    }
    if (v.variante == 1 && v.tipo == 4) {
        r.push_back("UpDistCond");
        r.push_back("EDistCond");
    }
    if (v.variante == 1 && v.elige8) {
        r.push_back("UpEleg8");
        r.push_back("EDEleg8");
    }
    return r;
}

RectDiseno VentanaEnteraImpresion(const VarianteImpresion& v)
{
    // Starts from the variant's size and only grows. For variant 4, POpc moves down 18 from 403
    // and is 35 high, so its bottom edge is at 456 and the height goes from 442 to 456 while the
    // width stays 748. The names in ControlesRegion are direct children of the window, so their
    // places can be compared with its size without adding a panel's origin.
    RectDiseno t = TamanoVentanaImpresion(v);
    const std::vector<Movimiento> movimientos = MovimientosImpresion(v);
    for (const std::string& n : ControlesRegion(v)) {
        const ControlDiseno* c = BuscarControlImpresion(n);
        if (!c)
            continue;
        RectDiseno r = c->r;
        for (const Movimiento& m : movimientos)
            if (m.control == n) {
                r.x += m.dx;
                r.y += m.dy;
            }
        t.ancho = std::max(t.ancho, r.x + r.ancho);
        t.alto = std::max(t.alto, r.y + r.alto);
    }
    return t;
}

// Indexed by Caja, so the order must follow that enum.
const std::array<const char*, kCajas> kNombresCajas = {"EOrgX", "EOrgY", "ESpcRX", "ESpcRY",
                                                      "ESpcMult", "EDistCond", "EDEleg8"};

namespace {

// The calibration value each used box stands for, in the current orientation.
std::array<std::int16_t*, kCajas> ValoresDe(const VarianteImpresion& v, CoordenadasImpresion& k)
{
    // The pointers returned lead into k, so k must outlive them; a null one marks a box the
    // variant does not use. Only the origins come in a pair per orientation: the gaps and
    // displacements are single values, and changing them in one orientation changes them in the
    // other.
    const int o = k.Orientacion ? 1 : 0;
    const bool grupo_b = v.variante == 1 && (v.tipo == 3 || v.tipo == 4);
    std::array<std::int16_t*, kCajas> p{};
    // Quiniela types 3 and 4 have origins of their own (B); types 1, 2 and 5 and both Quinigol
    // variants share the A ones, so calibrating one of these moves the others too.
    p[int(Caja::OrgX)] = grupo_b ? &k.OrigenXB[o] : &k.OrigenXA[o];
    p[int(Caja::OrgY)] = grupo_b ? &k.OrigenYB[o] : &k.OrigenYA[o];
    p[int(Caja::SpcRX)] = &k.EspacioColumnas;
    p[int(Caja::SpcRY)] = &k.EspacioFilas;
    if (v.variante == 1) {
        if (v.tipo == 2)
            p[int(Caja::Mult)] = &k.DesplDirecta;
        else if (v.tipo == 3 || v.tipo == 4)
            p[int(Caja::Mult)] = &k.DesplReducida;
        if (v.tipo == 4)
            p[int(Caja::DistCond)] = &k.DesplCondicion;
        if (v.elige8)
            p[int(Caja::Eleg8)] = &k.DesplElige8;
    } else if (v.variante == 3 && v.metodo == 2) {
        // The same field as a Quiniela type 2 uses, so the two tickets share this displacement.
        p[int(Caja::Mult)] = &k.DesplDirecta;
    }
    return p;
}

} // namespace

ValoresCajas CajasDeCalibracion(const VarianteImpresion& v, const CoordenadasImpresion& k)
{
    // ValoresDe hands out writable pointers, so it is given a copy and the caller's const
    // calibration is not touched.
    CoordenadasImpresion copia = k;
    ValoresCajas r;
    const auto p = ValoresDe(v, copia);
    for (int i = 0; i < kCajas; ++i)
        if (p[i])
            r[i] = *p[i];
    return r;
}

bool TomarCajas(const VarianteImpresion& v, const std::array<std::string, kCajas>& textos, int indice_tamano,
                CoordenadasImpresion& k, std::string* error)
{
    // Everything is written to a copy that replaces k at the very end. If the first three boxes
    // are good and the fourth is not, k keeps its old values for all of them.
    CoordenadasImpresion nueva = k;
    const auto p = ValoresDe(v, nueva);
    for (int i = 0; i < kCajas; ++i) {
        if (!p[i])
            continue;
        const std::string& t = textos[i];
        int valor = 0;
        const auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), valor);
        // from_chars stops at the first character it cannot use, so "12a" gives 12 and is caught
        // because fin is not at the end. It takes a minus sign but no plus sign or leading space.
        // A number such as 40000 fits an int but not the 16-bit field, hence the range test before
        // the cast.
        if (t.empty() || ec != std::errc() || fin != t.data() + t.size() || valor < -32768 || valor > 32767) {
            if (error)
                *error = "'" + t + "' no es un valor entero valido..";
            return false;
        }
        *p[i] = std::int16_t(valor);
    }
    if (indice_tamano < 0 || indice_tamano > 17) {
        if (error)
            *error = "Elija un tamano de la lista..";
        return false;
    }
    // What is stored is the position in the size list, 0 to 17, not a size in points.
    nueva.TamanoLetra = std::int16_t(indice_tamano);
    k = nueva;
    return true;
}

// The limits bind the arrows alone: TomarCajas accepts a typed 0 or negative number even where an
// arrow stops at 1. The entries follow the order of Caja.
const std::array<Flecha, kCajas> kFlechas = {{
    {"UpDOrgX", Caja::OrgX, 1, 1000, true},
    {"UpDOrgY", Caja::OrgY, 0, 1000, false},
    {"UpDSpcRX", Caja::SpcRX, 0, 1000, true},
    {"UpDSpcRY", Caja::SpcRY, 1, 1000, false},
    {"UpDMult", Caja::Mult, 0, 1000, true},
    {"UpDistCond", Caja::DistCond, 0, 1000, true},
    {"UpEleg8", Caja::Eleg8, 0, 1000, true},
}};

int PasoFlecha(int valor, bool arriba, const Flecha& f)
{
    // A typed value outside the limits jumps to the nearest one on the first click: with a maximum
    // of 1000, pressing down on 1500 gives 1000, not 1499.
    return std::clamp(valor + (arriba ? 1 : -1), f.minimo, f.maximo);
}

// --- Page range ------------------------------------------------------------------

RangoImpresion::RangoImpresion(const VarianteImpresion& v, std::int32_t paginas, std::int32_t activa)
    : Paginas(paginas), Activa(activa)
{
    if (v.variante == 2 || v.variante == 4) {
        MarcaActiva = false;
        TodasHabilitada = true;
        CajasHabilitadas = true;
        MarcaTodas = true;
        ClicTodas();
    }
}

void RangoImpresion::ClicActiva()
{
    MarcaActiva = true;
    MarcaTodas = false;
    // The range is one page, the one the caller shows; the box texts are emptied because they no
    // longer say what will be printed.
    Primera = Ultima = Activa;
    Inicio.clear();
    Fin.clear();
    ImprimirHabilitado = true;
}

void RangoImpresion::ClicTodas()
{
    MarcaTodas = true;
    MarcaActiva = false;
    // With no pages this gives 1 to 0, so Pendiente is false from the start and nothing is
    // printed.
    Primera = 1;
    Ultima = Paginas;
    Inicio.clear();
    Fin.clear();
    ImprimirHabilitado = true;
}

bool RangoImpresion::AceptarTecla(const std::string& texto, char c) const
{
    if (c == 8 || c == 13)
        return true;
    if (c < '0' || c > '9')
        return false;
    if (c == '0' && texto.empty())
        return false;
    // The key is judged as if added at the end of the text. With 12 pages, "1" then "2" makes 12
    // and goes in, while "1" then "3" makes 13 and is refused. The test inside the loop stops at
    // the first excess, so a long text cannot overflow n.
    const std::string nuevo = texto + c;
    long long n = 0;
    for (char d : nuevo) {
        n = n * 10 + (d - '0');
        if (n > Paginas)
            return false;
    }
    return true;
}

namespace {
std::int32_t Numero(const std::string& t)
{
    // from_chars leaves n alone when it fails, so an empty text, one with no leading digits or a
    // number too large gives 0.
    std::int32_t n = 0;
    std::from_chars(t.data(), t.data() + t.size(), n);
    return n;
}
} // namespace

void RangoImpresion::Cambio(const std::string& inicio, const std::string& fin)
{
    Inicio = inicio;
    Fin = fin;
    // Emptying both boxes is taken as a return to the whole range, which also turns printing back
    // on.
    if (inicio.empty() && fin.empty()) {
        ClicTodas();
        return;
    }
    MarcaActiva = MarcaTodas = false;
    // One filled box stands for both ends for the moment: "3" and an empty box give 3 to 3.
    // Printing still waits until both are filled.
    Primera = Numero(inicio.empty() ? fin : inicio);
    Ultima = Numero(fin.empty() ? inicio : fin);
    ImprimirHabilitado = !inicio.empty() && !fin.empty();
}

void RangoImpresion::ClicCaja()
{
    // Clicking into a box leaves the old range in place but blocks printing, so that range cannot
    // go out under options no longer marked; Cambio or one of the two options enables it again.
    MarcaActiva = MarcaTodas = false;
    ImprimirHabilitado = false;
}

} // namespace brovena
