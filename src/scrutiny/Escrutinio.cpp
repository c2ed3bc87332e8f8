/*
 * Carries a Quiniela bet from its results to its hits per prize category, and writes what the form
 * must show into Mandos. Results go in through Resultados; MostrarResultados lays them out and,
 * once the fourteen signs and both halves of the pleno are known, starts Calcular. ContarAciertos
 * counts hits per column into Cuenta, and EscrutarCategorias uses that count to fill Aciertos.
 * ResultadosEscrutados remembers which results Aciertos belongs to, and comparing it with
 * Resultados is how stale figures are recognised. The signs must be counted before the hits, since
 * the buttons and texts depend on NumEncuentrosConSigno.
 */
#include "scrutiny/Escrutinio.h"

#include "scrutiny/Descargas.h"

#include <algorithm>

namespace brovena {

EscrutinioQuiniela::EscrutinioQuiniela(LadoEscrutinio& lado, int temporada, int jornada)
    : Temporada(temporada), Jornada(jornada), lado_(lado)
{
}

void EscrutinioQuiniela::PonerResultadosCargados(const ResultadosJornada& r)
{
    // ResultadosCargados keeps the results as they came, while Resultados is the copy the scrutiny
    // works on. Resetting ResultadosEscrutados cuts the tie between older category counts and the
    // new results.
    ResultadosCargados = r;
    Resultados = r;
    ResultadosEscrutados = ResultadosEnBlanco();
}

EscrutinioQuiniela::Ocupacion::Ocupacion(EscrutinioQuiniela& e) : e_(e)
{
    // Busy states nest: only the outermost one tells lado_, so an inner one that ends does not
    // show the form as idle while the outer work goes on.
    if (e_.ocupado_++ == 0)
        e_.lado_.Ocupado(true);
}

void EscrutinioQuiniela::Ocupacion::Terminar()
{
    // activa_ lets Terminar run more than once on the same object and still take just one off the
    // count.
    if (activa_) {
        activa_ = false;
        if (--e_.ocupado_ == 0)
            e_.lado_.Ocupado(false);
    }
}

// ---------------------------------------------------------------------------
// Results on the form

void EscrutinioQuiniela::MostrarEtiquetaResultado(int i)
{
    const char r = Resultados[std::size_t(i)];
    std::string texto;
    // Anything but 'a' or 'b' reads as "2", so an unknown sign must be filtered out first, as
    // MostrarResultados does.
    if (i <= 14)
        texto = r == 'a' ? "1" : r == 'b' ? "X" : "2";
    else
        texto = r == '3' ? "M" : std::string(1, r);
    Mandos.EResult[std::size_t(i)].visible = false;
    Mandos.LR[std::size_t(i)].visible = true;
    Mandos.LR[std::size_t(i)].texto = texto;
}

void EscrutinioQuiniela::RecontarResultados()
{
    // Counts the fourteen signs again without touching the pleno's flags or the form.
    NumEncuentrosConSigno = 0;
    for (int m = 1; m <= 14; ++m)
        NumEncuentrosConSigno += SignoConocido(Resultados[std::size_t(m)]);
}

void EscrutinioQuiniela::MostrarResultados()
{
    ResultadosMostrados = true;
    NumEncuentrosConSigno = 0;
    PlenoCompleto = PlenoLAnotado = PlenoFAnotado = false;
    for (int i = 1; i <= 16; ++i) {
        const char r = Resultados[std::size_t(i)];
        Mandos.EResult[std::size_t(i)].visible = true;
        const bool conocido = i <= 14 ? SignoConocido(r) : ClasePlenoConocida(r);
        if (!conocido) {
            Mandos.LR[std::size_t(i)].visible = false;
            continue;
        }
        if (i <= 14)
            ++NumEncuentrosConSigno;
        else
            (i == 15 ? PlenoLAnotado : PlenoFAnotado) = true;
        MostrarEtiquetaResultado(i);
    }
    PlenoCompleto = PlenoLAnotado && PlenoFAnotado;
    if (NumEncuentrosConSigno == 14 && PlenoCompleto) {
        Calcular();
    } else {
        Mandos.BtPremios = false;
        Mandos.BtEliminar = false;
    }
}

void EscrutinioQuiniela::Completar()
{
    if (NumEncuentrosConSigno == 14 && PlenoCompleto) {
        Mandos.BtPremios = true;
        PruebaMarcador();
        // Cuenta is the one left by the last ContarAciertos, as nothing is recounted here. Ten
        // hits go on to the categories, nine do not.
        if (Cuenta.AciertosColumna > 9)
            Calcular();
    } else {
        Mandos.BtPremios = false;
        Mandos.BtEliminar = false;
    }
}

void EscrutinioQuiniela::PruebaMarcador()
{
    // The marker file's existence decides here, not the byte inside it.
    if (ExisteMarcadorRanking(Temporada, Jornada)) {
        Mandos.BtEliminar = false;
        Mandos.BtEliminarHint = kHintYaContabilizados;
    } else {
        Mandos.BtEliminar = true;
        Mandos.BtEliminarHint = kHintRanking;
    }
}

// ---------------------------------------------------------------------------
// Counting

void EscrutinioQuiniela::ContarAciertos()
{
    const VistaApuesta& v = Vista();
    // The qualifier is needed: inside this method the plain name would find the member, not the
    // free function.
    Cuenta = brovena::ContarAciertos(v, Resultados);
    // For the other bet types Aciertos is left as it was, because EscrutarCategorias is what fills
    // it.
    if (v.tipo == TipoQuiniela::Sencilla)
        Aciertos = Cuenta.Aciertos;
    MaxAciertos = Cuenta.MaxAciertos;

    for (int col = 1; col <= Cuenta.columnasMostradas; ++col) {
        const std::int32_t n = Cuenta.porColumna[std::size_t(col)];
        if (col == 1) {
            auto& l = Mandos.LECostAcrt;
            l.visible = true;
            l.texto = NumEncuentrosConSigno == 0 ? std::string() : std::to_string(n);
            if (NumEncuentrosConSigno != 0)
                Mandos.Label17Rojo = true;
            // The left edge is worked out from the text, so the text must be set first.
            l.izquierda = IzquierdaCifra(kAnclaAciertosColumna1, l.texto);
        } else {
            auto& l = Mandos.LEAcrT[std::size_t(col)];
            l.visible = true;
            l.texto = NumEncuentrosConSigno == 0 ? std::string(" ") : std::to_string(n);
            l.izquierda = IzquierdaCifra(AnclaAciertosColumna(col), l.texto);
        }
        Mandos.Shape[std::size_t(col)] = n > 9 ? kAguamarina : kBlanco;
    }
    if (Cuenta.hayElige8) {
        auto& l = Mandos.LAptEleg8;
        l.visible = true;
        l.texto = std::to_string(Cuenta.AciertosElige8);
        l.izquierda = IzquierdaCifra(kAnclaElige8, l.texto);
    }

    // With no sign known there is nothing to judge, so the buttons go off and the choices by bet
    // type below are skipped.
    if (NumEncuentrosConSigno <= 0) {
        Mandos.LECostAcrt.texto.clear();
        Mandos.StringPremVisible = false;
        Mandos.BtGuardar = Mandos.BtPremios = Mandos.BtEliminar = Mandos.BtImpresion = false;
        return;
    }
    if (NumEncuentrosConSigno == 14 && PlenoCompleto) {
        Mandos.BtPremios = true;
        PruebaMarcador();
    }
    const bool mas_de_9 = Cuenta.AciertosColumna > 9;
    const bool completos = NumEncuentrosConSigno == 14;
    // True when the category counts on show were made for other results than the present ones.
    const bool cambiados = ResultadosCambiados(ResultadosEscrutados, Resultados);
    switch (v.tipo) {
    case TipoQuiniela::MultipleDirecta:
    case TipoQuiniela::MultipleReducida:
        // A direct multiple needs just the ten hits; a reduced one also waits for all fourteen
        // signs.
        if (mas_de_9 && (v.tipo == TipoQuiniela::MultipleDirecta || completos)) {
            if (AciertosMostrados && cambiados)
                LimpiarAciertos();
            else
                Mandos.StringPremVisible = true;
        } else {
            LimpiarAciertos();
        }
        break;
    case TipoQuiniela::MultipleCondicionada:
        if (mas_de_9 && completos) {
            if (!AciertosMostrados)
                Mandos.StringPremVisible = true;
            else if (cambiados)
                LimpiarAciertos();
            else
                MostrarAciertos(Aciertos);
        } else {
            LimpiarAciertos();
        }
        break;
    case TipoQuiniela::ReduccionManual:
        if (mas_de_9) {
            if (AciertosMostrados && !v.panelSencillas) {
                if (cambiados) {
                    LimpiarAciertos();
                    Mandos.BtGuardar = true;
                } else {
                    MostrarAciertos(Aciertos);
                    Mandos.BtGuardar = false;
                }
            } else {
                // No counts are on show yet, or the view has its panel of simples, so BtGuardar is
                // offered.
                Mandos.BtGuardar = true;
            }
        }
        break;
    default:
        break;
    }
    // Comes after the switch and so has the last word over what MostrarAciertos set there.
    Mandos.BtImpresion = true;
    if (!(v.tipo == TipoQuiniela::ReduccionManual && mas_de_9))
        Mandos.BtGuardar = false;
}

void EscrutinioQuiniela::Calcular()
{
    Mandos.BtGuardar = false;
    Ocupacion ocupacion(*this);
    Aciertos = {};
    switch (Tipo()) {
    case TipoQuiniela::ReduccionManual: {
        const ResultadosJornada antes = ResultadosEscrutados;
        EscrutarCategorias();
        if (detenido_) {
            // A stopped count leaves nothing of it: the next "Calcular" starts again.
            ResultadosEscrutados = antes;
            LimpiarAciertos();
            Mandos.BtGuardar = true;
            break;
        }
        MostrarAciertos(Aciertos);
        break;
    }
    case TipoQuiniela::MultipleDirecta:
    case TipoQuiniela::MultipleReducida:
    case TipoQuiniela::MultipleCondicionada:
        // Set before the count, so that ContarAciertos finds no difference and does not clear the
        // figures as stale.
        ResultadosEscrutados = Resultados;
        if (NumEncuentrosConSigno > 0)
            ContarAciertos();
        if (Cuenta.AciertosColumna > 9) {
            EscrutarCategorias();
            MostrarAciertos(Aciertos);
        }
        break;
    default:
        break;
    }
}

bool EscrutinioQuiniela::EscrutarCategorias()
{
    // False comes back for a Sencilla, for a stopped count and for a bet without a prize;
    // detenido_ tells the stopped one apart.
    detenido_ = false;
    const VistaApuesta& v = Vista();
    // A Sencilla's counts come from the count of its columns.
    if (v.tipo == TipoQuiniela::Sencilla)
        return false;
    Aciertos = {};
    const ResultadosJornada antes = ResultadosEscrutados;
    ResultadosEscrutados = Resultados;
    AvanceEscrutinio avance;
    const bool sistema = v.tipo == TipoQuiniela::ReduccionManual;
    if (sistema) {
        auto& b = Mandos.PBTemp;
        b.top = 349;
        b.posicion = 0;
        b.maximo = v.numColumnas;
        b.color = kColorBarra;
        b.visible = true;
        avance = [this](std::int64_t hechas, std::int64_t total) {
            auto& barra = Mandos.PBTemp;
            // The bar moves in steps of at least 65,536 columns, plus the last one: with 100,000
            // columns reported one by one it is set at 65,536 and at 100,000. lado_ is still asked
            // at every report, so its answer is not held back by the bar's pace.
            if (hechas - barra.posicion >= 65536 || hechas == total)
                barra.posicion = hechas;
            return lado_.Avance();
        };
    }
    const EscrutinioCategorias e = brovena::EscrutarCategorias(v, Cuenta, Resultados, avance);
    if (sistema)
        Mandos.PBTemp.visible = false;
    // Aciertos was emptied above and stays so; putting the earlier results back keeps a partial
    // count from passing as done.
    if (e.detenido) {
        detenido_ = true;
        ResultadosEscrutados = antes;
        return false;
    }
    Aciertos = e.Aciertos;
    return e.premio;
}

void EscrutinioQuiniela::LimpiarAciertos()
{
    // AciertosMostrados and Aciertos are left alone, which lets ContarAciertos bring the counts
    // back if the results return to those scrutinised.
    for (auto& c : Mandos.StringPrem)
        c.clear();
    Mandos.StringPremHabilitado = false;
}

void EscrutinioQuiniela::MostrarAciertos(const Categorias& aciertos)
{
    AciertosMostrados = true;
    Mandos.StringPremHabilitado = true;
    // The first category is shown as a yes or no, the other five as counts: 3, 2, 0, 0, 0, 0 shows
    // as 1, 2, 0, 0, 0, 0.
    Mandos.StringPrem[0] = aciertos[0] != 0 ? "1" : "0";
    for (std::size_t k = 1; k < 6; ++k)
        Mandos.StringPrem[k] = std::to_string(aciertos[k]);
    Mandos.BtImpresion = Tipo() == TipoQuiniela::ReduccionManual;
    PruebaMarcador();
    Mandos.BtGuardar = false;
}

} // namespace brovena
