// Reductions to 13, 12 and 11 hits: the library's readers for the bet on
// show, the panel GReducciones in its three states, and its boxes.
#include "editor/calculation/CalculoQuin.h"

#include "generation/Reducciones.h"
#include "model/Clasequinielamd.h"
#include "model/Clasequinielarm.h"

#include <string>

namespace brovena {

namespace {

// Keeps track of which reductions to 13, 12 and 11 hits exist for the doubles and triples on show,
// and turns the chosen one into the current bet. The readers fill arrays indexed by level with
// column counts, coverage and availability. MostrarReduccionesPosibles uses them to enable the
// boxes, then either falls back to the direct development or ticks a level and runs
// CReducc13Click. A press on a box first sets ReduccionElegida in the mouse-down handler, and the
// click handler relies on that. A set returned by the search (ReduccionCocida, NumApuestasCocer)
// is reused while it remains valid.
const std::string kTituloReducciones = std::string(15, ' ') + "R  E  D  U  C  C  I  O  N  E  S" + std::string(13, ' ');
const std::string kTituloDirecto = std::string(21, ' ') + "D  I  R  E  C  T  O" + std::string(19, ' ');

std::size_t P(int nivel) { return std::size_t(PosNivel(nivel)); }

// Gives an empty text when nothing is selected or the index lies past the end of the list.
std::string TextoLista(const Control& c)
{
    return c.indice >= 0 && c.indice < int(c.elementos.size()) ? c.elementos[std::size_t(c.indice)] : std::string();
}

} // namespace

// ------------------------------------------------------------ readers

void CalculoQuin::LeerColumnasReduccion(NucleoCubrirQuin& e, int nivel)
{
    int d, t;
    DoblesTriples(e, d, t);
    // The namespace is needed: the member of the same name would otherwise hide the free function.
    ColumnasReduccion[P(nivel)] = brovena::LeerColumnasReduccion(nivel, d, t, e.DirAplicacion);
}

void CalculoQuin::LeerReduccionUsuario(NucleoCubrirQuin& e, int nivel)
{
    // Other levels have no place in the three-entry arrays written below.
    if (nivel < 11 || nivel > 13)
        return;
    int d, t;
    DoblesTriples(e, d, t);
    // Replaces the column count that LeerColumnasReduccion stored for this level, so
    // CReducc13Click calls it only where the library has no reduction.
    const brovena::ReduccionUsuario u = brovena::LeerReduccionUsuario(nivel, d, t, e.DirAplicacion);
    ColumnasReduccion[P(nivel)] = u.columnas;
    CoberturaUsuario[P(nivel)] = u.cobertura;
}

// Overwrites both availability arrays, including a user mark added for a set from the search.
// MostrarReduccionesPosibles therefore adds that mark after this call.
void CalculoQuin::BuscarReducciones(NucleoCubrirQuin& e)
{
    int d, t;
    DoblesTriples(e, d, t);
    const ReduccionesExistentes r = brovena::BuscarReducciones(d, t, e.DirAplicacion);
    for (int i = 0; i < 3; ++i) {
        ReduccionLibreria[std::size_t(i)] = r.libreria[i];
        ReduccionUsuario[std::size_t(i)] = r.usuario[i];
    }
}

int CalculoQuin::NivelMarcado(const NucleoCubrirQuin& e) const
{
    // The highest level wins if more than one box is ticked.
    for (int nivel = 13; nivel >= 11; --nivel)
        if (e.C(CajaNivel(nivel)).marcado)
            return nivel;
    return 0;
}

// Also accepts a level picked in the NR list. Levels are tried from the top, so box 12 ticked with
// Al.13 in the list gives 13.
int CalculoQuin::NivelElegido(const NucleoCubrirQuin& e) const
{
    const std::string nr = TextoLista(e.C("NR"));
    for (int nivel = 13; nivel >= 11; --nivel)
        if (e.C(CajaNivel(nivel)).marcado || nr == "Al." + std::to_string(nivel))
            return nivel;
    return 0;
}

void CalculoQuin::MarcarCaja(NucleoCubrirQuin& e, int nivel, bool marcado)
{
    e.Controles.Marcado(e.Id(CajaNivel(nivel)), marcado);
}

// ------------------------------------------------------------ offering

void CalculoQuin::MostrarReduccionesPosibles(NucleoCubrirQuin& e)
{
    TablaControles& t = e.Controles;
    // 1.
    for (int nivel = 11; nivel <= 13; ++nivel)
        LeerColumnasReduccion(e, nivel);
    BuscarReducciones(e);
    // 2. A set the search returned is a user reduction of its level, unless
    // it is complete with the library's own count.
    {
        // CocidaVigente is asked with the type set to reduction, whatever is on show; the real
        // type is put back afterwards.
        const std::uint8_t tipo = e.TipoCalculo;
        e.TipoCalculo = CalculoReduccion;
        // A search set with coverage 100 and the library's own count adds no mark. With coverage
        // 95, or with a different count, its level is marked as a user reduction.
        if (CocidaVigente(e))
            for (int nivel = 11; nivel <= 13; ++nivel)
                if (ReduccionCocida[P(nivel)] &&
                    (CoberturaCocida != 100 || e.NumApuestasFiltradas != ColumnasReduccion[P(nivel)]))
                    ReduccionUsuario[P(nivel)] = 1;
        e.TipoCalculo = tipo;
    }
    // 3.
    if (e.Modo != NucleoCubrirQuin::ModoCubrir)
        return;
    bool disponible[3], elegida[3], alguna = false;
    for (int i = 0; i < 3; ++i) {
        disponible[i] = ReduccionLibreria[std::size_t(i)] || ReduccionUsuario[std::size_t(i)];
        elegida[i] = ReduccionElegida[std::size_t(i)] != 0;
        alguna = alguna || disponible[i];
    }
    // 4.
    if (!alguna) {
        // Nothing exists for these doubles and triples, so no box may stay ticked or enabled
        // before the direct development takes over.
        for (int nivel = 11; nivel <= 13; ++nivel) {
            MarcarCaja(e, nivel, false);
            t.Habilitado(e.Id(CajaNivel(nivel)), false);
            t.Habilitado(e.Id(EtiquetaNivel(nivel)), false);
        }
        RecalcularDirecta(e);
        return;
    }
    // 5.
    e.TipoCalculo = CalculoReduccion;
    MostrarPanelReducciones(e);
    for (int nivel = 11; nivel <= 13; ++nivel) {
        const int caja = e.Id(CajaNivel(nivel)), etiqueta = e.Id(EtiquetaNivel(nivel));
        const bool lib = ReduccionLibreria[P(nivel)], usr = ReduccionUsuario[P(nivel)];
        t.Habilitado(caja, lib || usr);
        t.Habilitado(etiqueta, lib || usr);
        // Navy marks a level the library has, red one that only the user or the search provides. A
        // level with neither keeps its colour and is just disabled.
        if (lib)
            t.ColorFuente(etiqueta, kColorMarino);
        else if (usr)
            t.ColorFuente(etiqueta, kColorRojo);
    }
    // 6. A level is the bet only once the player pressed it (or a cook
    // returned it): the levels on offer are no set the player made, so the
    // Directa of the signs stays the bet on show until then, and after the
    // player dropped the level.
    if (!elegida[0] && !elegida[1] && !elegida[2]) {
        RecalcularDirecta(e);
        return;
    }
    // 7, 8. The chosen level while it is available, else the highest one.
    const int nivel = ElegirNivelReduccion(disponible, elegida, false);
    t.Habilitado(e.Id(CajaNivel(nivel)), true);
    t.Habilitado(e.Id(EtiquetaNivel(nivel)), true);
    // The tick must come before the call: CReducc13Click reads the box and would treat an unticked
    // one as a level being dropped.
    MarcarCaja(e, nivel, true);
    CReducc13Click(e, nivel);
    // 10.
    if (!ReduccionLibreria[P(nivel)] && ReduccionUsuario[P(nivel)] && NumApuestasCocer != 0) {
        if (e.NumApuestas != 0)
            t.Habilitado(e.Id("BtBoletos"), true);
        // The bet on this level is the set the search already produced, so tickets may be offered
        // but generating is not.
        t.Habilitado(e.Id("BtGenerar"), false);
        MostrarResumenApuestas(e);
    }
}

// ------------------------------------------------------------ the boxes

void CalculoQuin::CReducc13MouseDown(NucleoCubrirQuin& e, int nivel)
{
    // Runs before the box changes, so an unticked box is about to be ticked. Pressing 12 while 13
    // is chosen leaves only 12 chosen; pressing the ticked box leaves none.
    if (!e.C(CajaNivel(nivel)).marcado) {
        ReduccionElegida = {};
        ReduccionElegida[P(nivel)] = 1;
    } else {
        ReduccionElegida = {};
    }
}

void CalculoQuin::CReducc13Click(NucleoCubrirQuin& e, int nivel)
{
    if (e.Modo != NucleoCubrirQuin::ModoCubrir)
        return;
    TablaControles& t = e.Controles;
    const std::size_t p = P(nivel);
    if (e.C(CajaNivel(nivel)).marcado) {
        // 1.
        for (int otro = 11; otro <= 13; ++otro)
            if (otro != nivel)
                MarcarCaja(e, otro, false);
        // 2. A set the search returned at this level is taken again.
        const std::uint8_t tipo = e.TipoCalculo;
        e.TipoCalculo = CalculoReduccion;
        // All three conditions are needed: a count from the search, a set at this very level, and
        // one that still fits the current bet. Otherwise the count comes from ColumnasReduccion.
        const bool reusar = NumApuestasCocer != 0 && ReduccionCocida[p] && CocidaVigente(e);
        e.TipoCalculo = tipo;
        if (reusar) {
            // The generated count goes back to the search's own, and the library or user count is
            // not used.
            e.NumApuestasGeneradas = NumApuestasCocer;
        } else {
            // 3.
            if (!ReduccionLibreria[p]) {
                // A set from the search has no user file to read here; the level is just made the
                // only chosen one and shown in red.
                if (ReduccionCocida[p]) {
                    ReduccionElegida = {};
                    ReduccionElegida[p] = 1;
                    const int etiqueta = e.Id(EtiquetaNivel(nivel));
                    t.Habilitado(etiqueta, true);
                    t.ColorFuente(etiqueta, kColorRojo);
                } else {
                    LeerReduccionUsuario(e, nivel);
                }
            }
            // 4.
            e.NumApuestas = ColumnasReduccion[p];
        }
        // 5.
        e.TipoCalculo = CalculoReduccion;
        // The panel is drawn before the recalculation and after the other boxes were cleared,
        // since it works from the ticked boxes.
        MostrarPanelReducciones(e);
        RecalcularReduccion(e);
        return;
    }
    // The box was unticked. If another level is still chosen, that level keeps the bet and the
    // direct development is not calculated.
    ReduccionElegida[p] = 0;
    if (!ReduccionElegida[0] && !ReduccionElegida[1] && !ReduccionElegida[2])
        RecalcularDirecta(e);
    // Without a reduction the bet is saved as a Multiple Directa when the
    // table has one for its doubles and triples, unless another set shows.
    PonerGuardaR(e);
}

// ------------------------------------------------------------ the panel

void CalculoQuin::MostrarPanelReducciones(NucleoCubrirQuin& e)
{
    TablaControles& t = e.Controles;
    OcultarSistemaAutomatico(e);
    const int grupo = e.Id("GReducciones");
    t.Titulo(grupo, kTituloReducciones);
    for (int nivel = 11; nivel <= 13; ++nivel)
        t.Titulo(e.Id(EtiquetaNivel(nivel)), "AL  " + std::to_string(nivel));
    t.Visible(grupo, true);
    const bool cubrir = e.Modo == NucleoCubrirQuin::ModoCubrir;
    for (int nivel = 11; nivel <= 13; ++nivel) {
        // Colours, enabling and probabilities follow the ticked level; with no box ticked only the
        // titles and the panel itself change.
        if (!e.C(CajaNivel(nivel)).marcado)
            continue;
        for (int n = 11; n <= 13; ++n) {
            if (ReduccionLibreria[P(n)])
                t.ColorFuente(e.Id(EtiquetaNivel(n)), kColorMarino);
            if (ReduccionUsuario[P(n)])
                t.ColorFuente(e.Id(EtiquetaNivel(n)), kColorRojo);
        }
        t.Habilitado(e.Id(CajaNivel(nivel)), true);
        t.Habilitado(e.Id(EtiquetaNivel(nivel)), true);
        MarcarCaja(e, nivel, true);
        // Probabilities are shown only for an unfiltered bet.
        if (HayFiltrosActivos(e)) {
            DesactivarProbabilidades(e);
        } else {
            if (cubrir)
                ActivarProbabilidades(e);
            // Hit categories below the level are hidden: a reduction to 13 hides 12 and 11, one to
            // 12 hides 11, and one to 11 hides neither.
            if (nivel >= 12) {
                t.Visible(e.Id("L11pr"), false);
                t.Visible(e.Id("LPrcj11"), false);
            }
            if (nivel == 13) {
                t.Visible(e.Id("L12pr"), false);
                t.Visible(e.Id("LPrcj12"), false);
            }
        }
    }
    // A bet of one double: covering errors leaves, immediate calculation comes.
    const int comDist = e.Id("ComDist");
    int dobles, triples;
    DoblesTriples(e, dobles, triples);
    // Applies only if the list exists and has a selection. The selection is cleared and immediate
    // calculation is switched on together, in the box, its label and the flag.
    if (dobles == 1 && triples == 0 && comDist >= 0 && t[comDist].indice >= 0) {
        t.Marcado(e.Id("ChInmediato"), true);
        t.ColorFuente(e.Id("RInmediato"), kColorMarino);
        e.Inmediato = 1;
        t.IndiceLista(comDist, -1);
    }
    t.Visible(e.Id("GSistemaNulo"), false);
    t.Visible(e.Id("GDistancia"), false);
    t.Visible(grupo, true);
}

void CalculoQuin::MostrarPanelDirecto(NucleoCubrirQuin& e)
{
    TablaControles& t = e.Controles;
    OcultarSistemaAutomatico(e);
    const int grupo = e.Id("GReducciones");
    t.Titulo(grupo, kTituloDirecto);
    for (int nivel = 11; nivel <= 13; ++nivel) {
        const int etiqueta = e.Id(EtiquetaNivel(nivel));
        t.Titulo(etiqueta, "R. AL " + std::to_string(nivel));
        // Only library reductions are highlighted here; a level that just the user provides stays
        // silver.
        t.ColorFuente(etiqueta, ReduccionLibreria[P(nivel)] ? kColorMarino : kColorPlata);
    }
    t.Visible(e.Id("GSistemaNulo"), false);
    t.Visible(grupo, true);
}

// Gathers the state of the three levels for the calculation, separating what the library offers
// from sets already developed by the user or by the search.
CalculoCubrirQuin::NivelesReduccion CalculoQuin::Niveles(NucleoCubrirQuin& e)
{
    NivelesReduccion n;
    n.cobertura = 0;
    for (int nivel = 13; nivel >= 11; --nivel) {
        const std::size_t p = P(nivel);
        n.ofrecido[p] = ReduccionLibreria[p] != 0;
        // A user reduction stands where the library has none.
        n.desarrollado[p][0] = !ReduccionLibreria[p] && ReduccionUsuario[p] && ReduccionElegida[p];
        // A count of 0 means the search's set is gone, even if the level is still marked.
        n.desarrollado[p][1] = ReduccionCocida[p] != 0 && NumApuestasCocer != 0;
        // The search's coverage always takes over, while a user's only fills a value still at 0.
        // With a chosen user reduction of 90 at 13 and a search set of 95 at 12, the result is 95.
        if (n.desarrollado[p][1])
            n.cobertura = std::uint16_t(CoberturaCocida);
        else if (n.desarrollado[p][0] && n.cobertura == 0)
            n.cobertura = std::uint16_t(CoberturaUsuario[p]);
    }
    const int fallos = MaxFallos(e);
    // Negative values become 0 before the narrowing, as -1 would turn into 255 in eight bits.
    n.distancia = std::uint8_t(fallos > 0 ? fallos : 0);
    return n;
}

} // namespace brovena
