// Covering errors within a maximum of failures: the panel GDistancia with
// Max. Fallos and the annul cells, the expected count, and its events.
#include "editor/calculation/CalculoQuin.h"

#include "editor/common/DisenoControles.h"
#include "generation/Desarrollo.h"
#include "model/Clasedistancias.h"
#include "model/Clasequinielarm.h"
#include "platform/Notificador.h"

#include <string>
#include <vector>

namespace brovena {

namespace {

// Match 3, cell 2 gives As032. The match number is padded to two digits, as the controls are
// named.
std::string Celda(int m, int i) { return "As" + diseno::N2(m) + std::to_string(i); }

bool HayAnulados(const NucleoCubrirQuin& e)
{
    for (int m = 1; m <= 14; ++m)
        if (e.SignosAnulados[std::size_t(m)][1] || e.SignosAnulados[std::size_t(m)][2])
            return true;
    return false;
}

// The annul panel 250 high, or 272 with the button that clears the
// annulments below its cells (shown only then).
void AltoAnulados(NucleoCubrirQuin& e, int alto)
{
    e.Controles.Alto(e.Id("PAnulaSignos"), alto);
    e.Controles.Visible(e.Id("BtDelNullSig"), alto > 250);
}

} // namespace

// The value is the text of the chosen item, read digit by digit: "12" gives 1 and then 10 * 1 + 2
// = 12. With no item chosen, or with a character that is not a digit, the result is -1. Callers
// that need a usable maximum clamp it to 0, while As011Click works with the raw value.
int CalculoQuin::MaxFallos(const NucleoCubrirQuin& e) const
{
    const Control& c = e.C("ComDist");
    if (c.indice < 0 || c.indice >= int(c.elementos.size()))
        return -1;
    int n = 0;
    for (char ch : c.elementos[std::size_t(c.indice)]) {
        if (ch < '0' || ch > '9')
            return -1;
        n = 10 * n + (ch - '0');
    }
    return n;
}

void CalculoQuin::MostrarPanelCubrirFallos(NucleoCubrirQuin& e)
{
    TablaControles& t = e.Controles;
    const bool cubrir = e.Modo == NucleoCubrirQuin::ModoCubrir;
    // 1. The alternatives of each match's base sign.
    for (int m = 1; m <= 14; ++m) {
        const EstadoSigno& s = e.Signo(1, m);
        auto& base = e.SignosBaseFallos[std::size_t(m)];
        for (int k = 0; k < 3; ++k)
            base[std::size_t(k)] = s.Si(k) ? 1 : 0;
        const short numeros[2] = {short(s.SiUno() ? 20 : 1), short(s.SiDos() ? 20 : 2)};
        for (int i = 1; i <= 2; ++i)
            e.CambiarCasilla(e.Id(Celda(m, i)), [&](EstadoCasilla& c) {
                c.AnadirNumeroCasilla(numeros[i - 1]);
                // In cover mode the annulments come from the editable flags; in the other modes
                // from QuinielaRM, which counts the two cells from 0, hence i - 1. Without a
                // QuinielaRM the cell is shown as not annulled.
                const bool anulada = cubrir ? e.SignosAnulados[std::size_t(m)][std::size_t(i)] != 0
                                            : e.QuinielaRM && e.QuinielaRM->AnulaSigno(std::uint8_t(m), std::uint8_t(i - 1)) != 0;
                if (!cubrir)
                    c.SoloLectura();
                return anulada ? c.Seleccionar() : c.DeSeleccionar();
            });
    }
    // 2.
    t.Visible(e.Id("PAnulaSignos"), true);
    t.Visible(e.Id("GSistemaNulo"), false);
    t.ColorFuente(e.Id("LDiferencia"), kColorMarino);
    const int comDist = e.Id("ComDist");
    t.Visible(comDist, true);
    // The box takes the place of the saved value's label.
    t.Visible(e.Id("LDist"), false);
    // The box, its caption colour and the flag describe one state and have to change together.
    t.Marcado(e.Id("ChInmediato"), false);
    t.ColorFuente(e.Id("RInmediato"), kColorPlata);
    e.Inmediato = 0;
    // 3. A missing or short count table is told; the counts then come from
    // the combinatorics.
    e.Distancias = std::make_unique<TDistancias>();
    if (!e.Distancias->Cargada())
        MostrarError("No se ha podido leer la tabla de signos nulos (Dat\\DiSigNulos.prq)..");
    // 4.
    t.IndiceLista(comDist, 0);
    // 5.
    if (!cubrir) {
        t.Visible(comDist, false);
        const int dist = e.Id("LDist");
        t.Visible(dist, true);
        // Outside cover mode the label stands in for the box and shows the saved distance, or
        // nothing when there is no QuinielaRM.
        t.Titulo(dist, e.QuinielaRM ? diseno::N2(e.QuinielaRM->Distancia()) : "");
        t.ColorFuente(dist, kColorVerde);
    }
    // 6.
    t.Visible(e.Id("GDistancia"), true);
}

// A match with both cells annulled counts as fixed, with one as half annulled, and with none it
// enters neither count. Flags (1,1), (1,0) and (0,0) give one fixed and one half annulled. The
// counts are not kept up to date by themselves, so a change of flags has to be followed by this
// call.
void CalculoQuin::ContarSignosAnulados(NucleoCubrirQuin& e)
{
    NumSignosFijos = NumSignosUnaAnulada = 0;
    for (int m = 1; m <= 14; ++m) {
        const bool a = e.SignosAnulados[std::size_t(m)][1] != 0, b = e.SignosAnulados[std::size_t(m)][2] != 0;
        NumSignosFijos += a && b;
        NumSignosUnaAnulada += a != b;
    }
}

// Works out how many bets the cover would take without generating any: from the table when it is
// loaded, otherwise by combinatorics. The annulments are recounted first, and no chosen maximum
// (-1) counts as 0.
void CalculoQuin::CalcularApuestasCubrirFallos(NucleoCubrirQuin& e)
{
    ContarSignosAnulados(e);
    const int M = std::max(0, MaxFallos(e));
    std::int64_t n;
    if (e.Distancias && e.Distancias->Cargada())
        n = brovena::CalcularApuestasCubrirFallos(e.Distancias->Tabla(), NumSignosUnaAnulada, NumSignosFijos, M);
    else
        n = ContarCubrirFallos(NumSignosUnaAnulada, NumSignosFijos, M);
    e.NumApuestas = std::int32_t(n);
}

void CalculoQuin::As011Click(NucleoCubrirQuin& e, int m, int i)
{
    TablaControles& t = e.Controles;
    const int id = e.Id(Celda(m, i));
    const EstadoCasilla* c = id >= 0 ? &e.CasillaDe(id) : nullptr;
    if (!c || !c->EsSelecionable())
        return;
    // Read before the list is rebuilt below, because the old choice has to be found again in the
    // new items.
    const int M = MaxFallos(e);
    t.Foco(id);
    auto& flag = e.SignosAnulados[std::size_t(m)][std::size_t(i)];
    auto quitar = [&] {
        e.CambiarCasilla(id, [](EstadoCasilla& x) { return x.DeSeleccionar(); });
        flag = 0;
        ContarSignosAnulados(e);
        // The panel shrinks again only when the last annulment has gone; until then the clearing
        // button keeps its room.
        if (!HayAnulados(e))
            AltoAnulados(e, 250);
    };
    if (flag) {
        quitar();
    } else {
        AltoAnulados(e, 272);
        e.CambiarCasilla(id, [](EstadoCasilla& x) { return x.Seleccionar(); });
        flag = 1;
        ContarSignosAnulados(e);
        // The matches not fixed must be at least as many as the failures allowed. With a maximum
        // of 13 and one fixed match, fixing a second leaves 14 - 2 = 12, so the click is undone.
        if (14 - NumSignosFijos < M) {
            MostrarError("El numero de Signos Fijos no es compatible con el numero de Max Fallos seleccionados");
            quitar();
        }
    }
    if (14 - NumSignosFijos >= M) {
        std::vector<std::string> items;
        for (int k = 1; k <= 14 - NumSignosFijos; ++k)
            items.push_back(std::to_string(k));
        const int comDist = e.Id("ComDist");
        t.Elementos(comDist, items);
        // Item k stands at index k - 1. With 3 fixed matches and a maximum of 5 the list runs from
        // 1 to 11 and index 4 is chosen; with no earlier choice none is made.
        t.IndiceLista(comDist, M >= 1 ? M - 1 : -1);
        if (!FiltroActivo(e))
            CalcularApuestasCubrirFallos(e);
    }
    RecalcularCubrirFallos(e);
}

void CalculoQuin::BtDelNullSigClick(NucleoCubrirQuin& e)
{
    for (int m = 1; m <= 14; ++m) {
        e.SignosAnulados[std::size_t(m)][1] = e.SignosAnulados[std::size_t(m)][2] = 0;
        for (int i = 1; i <= 2; ++i)
            e.CambiarCasilla(e.Id(Celda(m, i)), [](EstadoCasilla& x) { return x.DeSeleccionar(); });
    }
    ContarSignosAnulados(e);
    AltoAnulados(e, 250);
    RecalcularCubrirFallos(e);
}

void CalculoQuin::ComDistChange(NucleoCubrirQuin& e)
{
    RecalcularCubrirFallos(e);
    e.Controles.Foco(e.IdSigno(1, 1));
}

} // namespace brovena
