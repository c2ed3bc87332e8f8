// The automatic doubles and triples system of GSistemaNulo: how many doubles
// and triples (ND, NT), their placement by the active percentages, the
// reductions that exist for the result (NR).
#include "editor/calculation/CalculoQuin.h"

#include "generation/Reducciones.h"
#include "generation/SistemaAutomatico.h"
#include "model/Clasequinielamd.h"

#include <string>
#include <vector>

namespace brovena {

namespace {

const std::string kTituloSistema = std::string(14, ' ') + "COLUMNAS   PORCENTAJES" + std::string(13, ' ');
constexpr const char* kTextoSistema = "Selecciona en Panel Columnas Porcentajes Dobles o Triples,BV asignar\u00e1 los mas "
                                      "necesarios atendiendo a los porcentajes signos activos";

// The integer of a list's selected item (0 with none).
int ValorLista(const NucleoCubrirQuin& e, const char* nombre)
{
    // The digits of the text are gathered left to right and other characters are skipped, so "10"
    // reads as 1, then 10. A blank item gives 0, the same as no selection.
    const Control& c = e.C(nombre);
    if (c.indice < 0 || c.indice >= int(c.elementos.size()))
        return 0;
    int n = 0;
    for (char ch : c.elementos[std::size_t(c.indice)])
        if (ch >= '0' && ch <= '9')
            n = 10 * n + (ch - '0');
    return n;
}

// The list runs from "0" to hasta inclusive, so each item's index equals its number. NDEnter
// relies on this when it selects a count by using it as the index.
std::vector<std::string> Numeros(int hasta)
{
    std::vector<std::string> v;
    for (int i = 0; i <= hasta; ++i)
        v.push_back(std::to_string(i));
    return v;
}

} // namespace

// Both counts go back to 0 and NR is emptied, so no level from an earlier bet can stay selected.
void CalculoQuin::MostrarSistemaAutomatico(NucleoCubrirQuin& e)
{
    TablaControles& t = e.Controles;
    for (const char* n : {"ND", "NT"}) {
        t.Elementos(e.Id(n), {"0"});
        t.IndiceLista(e.Id(n), 0);
    }
    const int nr = e.Id("NR");
    t.Elementos(nr, {});
    t.IndiceLista(nr, -1);
    t.Titulo(e.Id("GSistemaNulo"), kTituloSistema);
    e.SistemaPorcentajes = true;
    for (const char* n : {"LNDobles", "ND", "LNTriples", "NT"})
        t.Visible(e.Id(n), true);
    const int lReduc = e.Id("LReduc");
    t.ColorFuente(lReduc, kColorPlata);
    t.Visible(lReduc, true);
    t.Visible(e.Id("LDirect"), false);
    t.Visible(nr, true);
    // NR stays disabled until BuscarReduccionesSistema finds a level for the chosen doubles and
    // triples.
    t.Habilitado(nr, false);
    t.Marcado(e.Id("ChInmediato"), true);
    t.ColorFuente(e.Id("RInmediato"), kColorMarino);
    e.Inmediato = 1;
    for (const char* n : {"BtBoletos", "BGuardaR", "BtGenerar", "BtCocer"})
        t.Habilitado(e.Id(n), false);
    // While the hourglass is on, the text already in EInfor is left in place.
    if (!Reloj)
        t.Titulo(e.Id("EInfor"), kTextoSistema);
}

void CalculoQuin::NDEnter(NucleoCubrirQuin& e, bool triples)
{
    int d, t;
    DoblesTriples(e, d, t);
    const int lista = e.Id(triples ? "NT" : "ND");
    // Each list offers only what the other kind leaves free, so the two counts together cannot
    // exceed NumEncuentrosAuto. With 14 matches and 4 triples, ND offers 0 to 10. The max keeps
    // the list at a lone "0" if nothing is left.
    e.Controles.Elementos(lista, Numeros(std::max(0, e.NumEncuentrosAuto - (triples ? d : t))));
    e.Controles.IndiceLista(lista, triples ? t : d);
}

void CalculoQuin::NDChange(NucleoCubrirQuin& e, bool triples)
{
    TablaControles& t = e.Controles;
    // A new count starts again from the full development; a reduction comes back only through
    // NRChange.
    e.TipoCalculo = CalculoDirecto;
    const int d = ValorLista(e, "ND"), tr = ValorLista(e, "NT");
    if (d == 0 && tr == 0) {
        t.Visible(e.Id("NR"), false);
        t.ColorFuente(e.Id("LReduc"), kColorPlata);
        e.Fuentes().BtPrActClick(e);
        return;
    }
    AsignarDoblesTriplesAuto(e);
    // Unless the automatic system covers all 14 matches, the signs are placed but nothing is
    // developed, and Generar is left to the user.
    if (e.NumEncuentrosAuto != 14) {
        t.Habilitado(e.Id("BtBoletos"), false);
        t.Habilitado(e.Id("BtGenerar"), true);
        return;
    }
    // The search reads the bet on show, so it has to come after the signs are placed.
    BuscarReduccionesSistema(e);
    const bool hecha = GenerarApuestas(e);
    if (hecha)
        TrasGenerar(e);
    else
        e.NumApuestas = 0;
    // Boletos only with a set to show; after Esc the user generates by hand.
    t.Habilitado(e.Id("BtBoletos"), e.NumApuestas != 0);
    t.Habilitado(e.Id("BGuardaR"), true);
    t.Habilitado(e.Id("BtGenerar"), !hecha);
    (void)triples;
    MostrarResumenApuestas(e);
}

void CalculoQuin::AsignarDoblesTriplesAuto(NucleoCubrirQuin& e)
{
    Ocupar(e);
    // The bet is cleared: its signs, counters, marks and document signs. The
    // Pleno al 15 stays as the user entered it.
    for (int m = 1; m <= 14; ++m) {
        // Only column 1 holds the automatic bet, but the marks of all 24 boxes in the row are
        // cleared.
        e.CambiarSigno(1, m, [](EstadoSigno& s) { return s.RestaurarC(); });
        for (int b = 1; b <= 24; ++b)
            e.EstadoCasillas[std::size_t(m)][std::size_t(b)] = 0;
        if (e.Documento)
            for (int k = 0; k < 3; ++k)
                e.Documento->PonerSigno(m, 1, k, false);
    }
    e.DeseleccionarDobles();
    e.DeseleccionarTriples();
    // The Pleno marks are taken from the grid cells and written after Inicializar, so row 15 of
    // the model agrees with what the user entered.
    if (e.QuinielaMD) {
        e.QuinielaMD->Inicializar();
        for (int lado = 0; lado < 2; ++lado) {
            std::uint8_t marcas[3];
            for (int k = 0; k < 3; ++k)
                marcas[k] = e.CasillaDe(e.IdPleno(lado, k)).EstaSeleccionada() ? 1 : 0;
            e.QuinielaMD->PonerMarcas(15, lado == 0 ? TQuiniela::kColumnaPlenoLocal : TQuiniela::kColumnaPlenoVisitante,
                                      marcas);
        }
    }
    const int d = ValorLista(e, "ND"), t = ValorLista(e, "NT");
    // The flag is up only while the signs are written, and must be lowered on the way out.
    e.AsignacionAutomatica = 1;
    // The tables are indexed by match number, 1 to 14; row 0 stays zero.
    std::int16_t porcentajes[15][3] = {};
    std::uint16_t ordenTriples[15] = {}, ordenDobles[15] = {};
    for (int m = 1; m <= 14; ++m) {
        for (int k = 0; k < 3; ++k)
            porcentajes[m][k] = e.PorcentActivo[std::size_t(m)][std::size_t(k)];
        ordenTriples[m] = e.OrdenTriples[std::size_t(m)];
        ordenDobles[m] = e.OrdenDobles[std::size_t(m)];
    }
    // The brovena:: prefix is needed: without it the name would resolve to this member function,
    // which hides the free one.
    const SignosCalculo s = brovena::AsignarDoblesTriplesAuto(porcentajes, ordenTriples, ordenDobles, d, t);
    // Signs count from 0 in the result but from 1 in AsignarSignoFila, hence k + 1.
    for (int m = 1; m <= 14; ++m)
        for (int k = 0; k < 3; ++k)
            if (s.Tiene(m, k))
                e.AsignarSignoFila(m, 1, k + 1);
    e.AsignacionAutomatica = 0;
    Desocupar(e);
}

void CalculoQuin::BuscarReduccionesSistema(NucleoCubrirQuin& e)
{
    TablaControles& t = e.Controles;
    int d, tr;
    DoblesTriples(e, d, tr);
    const ReduccionesExistentes r = brovena::BuscarReducciones(d, tr, e.DirAplicacion);
    // The blank first item stands for no reduction, which NRChange turns into the full
    // development. With levels 13 and 11 available the list is "", "Al.13", "Al.11"; a size of 1
    // means no level exists.
    std::vector<std::string> items{""};
    for (int nivel = 13; nivel >= 11; --nivel) {
        const int p = PosNivel(nivel);
        ReduccionLibreria[std::size_t(p)] = r.libreria[p];
        ReduccionUsuario[std::size_t(p)] = r.usuario[p];
        if (r.libreria[p] || r.usuario[p])
            items.push_back("Al." + std::to_string(nivel));
    }
    const int nr = e.Id("NR"), lReduc = e.Id("LReduc");
    if (items.size() == 1) {
        t.ColorFuente(lReduc, kColorPlata);
        t.Elementos(nr, {});
        t.IndiceLista(nr, -1);
        t.Habilitado(nr, false);
        return;
    }
    t.Habilitado(nr, true);
    t.Elementos(nr, items);
    t.ColorFuente(lReduc, kColorMarino);
    t.Visible(lReduc, true);
    t.Visible(nr, true);
    t.IndiceLista(nr, 0);
}

void CalculoQuin::NRChange(NucleoCubrirQuin& e)
{
    const Control& c = e.C("NR");
    const std::string texto =
        c.indice >= 0 && c.indice < int(c.elementos.size()) ? c.elementos[std::size_t(c.indice)] : std::string();
    // Counts from an earlier choice are cleared before the levels are read again.
    ColumnasReduccion = {};
    if (texto.empty()) {
        e.TipoCalculo = CalculoDirecto;
        DesactivarProbabilidades(e);
        if (GenerarApuestas(e))
            TrasGenerar(e);
        MostrarResumenApuestas(e);
        return;
    }
    for (int nivel = 11; nivel <= 13; ++nivel)
        LeerColumnasReduccion(e, nivel);
    // NR holds only the blank and the three level texts, so what is neither 13 nor 12 is 11.
    const int nivel = texto == "Al.13" ? 13 : texto == "Al.12" ? 12 : 11;
    // The library takes precedence: a user reduction is read only when the library lacks the
    // level. This relies on ReduccionLibreria as BuscarReduccionesSistema last filled it.
    if (!ReduccionLibreria[std::size_t(PosNivel(nivel))])
        LeerReduccionUsuario(e, nivel);
    e.TipoCalculo = CalculoReduccion;
    e.NumApuestas = ColumnasReduccion[std::size_t(PosNivel(nivel))];
    if (GenerarApuestas(e))
        TrasGenerar(e);
    MostrarResumenApuestas(e);
    ActivarProbabilidades(e);
}

} // namespace brovena
