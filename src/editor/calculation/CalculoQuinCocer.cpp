// BtCocer: importing a text file of bets into the editor, and cooking the
// editor's bets into a reduction through the reduction search window.
#include "editor/calculation/CalculoQuin.h"

#include "filters/Claseopcfiltr.h"
#include "generation/Reducciones.h"
#include "model/Claseapuestas.h"
#include "model/Clasequinielamd.h"
#include "platform/Archivos.h"
#include "platform/Notificador.h"

#include <cstring>
#include <string>

namespace brovena {

namespace {

// Row 0 of a set handed to the search: the Pleno al 15 of the grid, which
// Boletos keeps with the columns it returns.
void PlenoDeLaRejilla(const NucleoCubrirQuin& e, MTApuestas& a)
{
    if (a.Vacia())
        a.Redimensionar(0);
    char* f = a.Fila(0);
    for (int lado = 0; lado < 2; ++lado)
        for (int k = 0; k < 4; ++k)
            f[10 * lado + k] = e.CasillaDe(e.IdPleno(lado, k)).EstaSeleccionada() ? 'a' : ' ';
}

static_assert(sizeof(NucleoCubrirQuin::Tabla17x4) == 17 * 4, "the signs table is handed on as rows of 4 bytes");

} // namespace

// ------------------------------------------------------------ the button

void CalculoQuin::BtCocerClick(NucleoCubrirQuin& e)
{
    TablaControles& t = e.Controles;
    if (!t[e.Id("BtCocer")].habilitado || !e.Libre)
        return;
    const bool boletos = t[e.Id("BtBoletos")].habilitado, generar = t[e.Id("BtGenerar")].habilitado;
    t.Habilitado(e.Id("BtCocer"), false);
    t.Habilitado(e.Id("BtGenerar"), false);
    t.Habilitado(e.Id("BtBoletos"), false);
    e.ContarEncuentrosConSigno();
    if (e.NumEncuentrosConSigno == 0)
        ImportarApuestas(e);
    else
        CocerApuestas(e, boletos, generar);
}

// ------------------------------------------------------------ import

void CalculoQuin::ImportarApuestas(NucleoCubrirQuin& e)
{
    TablaControles& t = e.Controles;
    e.TipoCalculo = CalculoDirecto;
    e.SignosCalculo = std::make_unique<NucleoCubrirQuin::Tabla17x4>(); // all zero
    e.Apuestas = std::make_shared<MTApuestas>();
    std::uint8_t signos[17][4] = {};
    int cuenta = 0;
    const int filtros = e.Id("GFiltros");
    t.Titulo(filtros, "");
    const auto& importar = Ventanas().importarApuestas;
    const int r = importar ? importar(e, *e.Apuestas, signos, cuenta) : 2;
    if (r == 1) {
        e.PonerImportadas(true);
        e.NumApuestasGeneradas = cuenta;
        e.NumApuestas = cuenta;
        // The record of the calculation is the grid the file leaves: the
        // refreshes while its signs go in see no change to calculate.
        TipoCalculoAnterior = CalculoDirecto;
        for (int m = 1; m <= 14; ++m)
            for (int s = 1; s <= 3; ++s) {
                (*e.SignosCalculo)[std::size_t(m)][std::size_t(s)] = signos[m][s];
                e.SignosEstadoCalculo[std::size_t(m)][std::size_t(s - 1)] = signos[m][s];
            }
        for (int m = 1; m <= 14; ++m)
            for (int s = 1; s <= 3; ++s)
                if (signos[m][s])
                    e.AsignarSignoFila(m, 1, s);
        // The Pleno al 15 of the file: a side it gives is entered as a click
        // would enter it; a side it does not give stays as it was.
        if (!e.Apuestas->Vacia())
            for (int lado = 0; lado < 2; ++lado)
                for (int k = 0; k < 4; ++k)
                    if (e.Apuestas->LeerSigno(0, short(10 * lado + k)) == 'a') {
                        e.ElegirPleno(lado, k);
                        break;
                    }
        GuardarEstadoCalculo(e);
        // The grid's Multiple Directa is offered to Guardar only when its
        // class holds one of these doubles and triples; otherwise GuardaR
        // saves the file's bets.
        if (e.QuinielaMD && e.MotivoNoGuardable().empty())
            t.Habilitado(e.Id("BtGuardar"), true);
        MostrarResumenApuestas(e);
        t.Habilitado(e.Id("BtBoletos"), e.NumApuestas != 0);
        // The imported set may be cooked at once.
        ReglaCocer(e);
    } else if (r == 2) {
        e.SignosCalculo.reset();
        e.Apuestas.reset();
        t.Habilitado(e.Id("BtCocer"), true);
    }
    t.Titulo(filtros, kCaptionFiltros);
    t.Foco(e.Id("GQuiniela"));
}

// ------------------------------------------------------------ cook

namespace {

// What a cook puts back when it is not accepted. The sets are kept by their
// handles: the search writes only a set of its own until Boletos, and a
// generation or filtering of this click makes new sets, so nothing is copied.
struct CopiaCocer {
    std::shared_ptr<MTApuestas> apuestas, filtradas;
    std::int32_t numApuestas = 0, generadas = 0, filtradas_n = 0, cocer = 0;
    // The level of a set an earlier search returned, held at the click.
    std::array<std::uint8_t, 3> cocida{};
    bool registro = false;
    std::uint8_t tipoAnterior = 0, nivelAnterior = 0;
    bool conMaxFallos = false;
    int maxFallos = 0;
    std::array<std::array<std::uint8_t, 3>, 15> signosEstado{}, anulados{};
    std::unique_ptr<NucleoCubrirQuin::Tabla17x4> signos;
    // The filter snapshot with the immunization it was taken with.
    bool conInstantanea = false;
    std::unique_ptr<TFiltrOpc> instantanea;
    std::uint8_t inmunizados[15][15][3] = {};
    std::uint8_t afectados[15][15] = {};
    bool renovada = false;
};

} // namespace

void CalculoQuin::CocerApuestas(NucleoCubrirQuin& e, bool boletosAntes, bool generarAntes)
{
    TablaControles& t = e.Controles;
    CopiaCocer copia;
    auto registrar = [&] {
        copia.registro = true;
        copia.tipoAnterior = TipoCalculoAnterior;
        copia.conMaxFallos = e.TipoCalculo == CalculoFallos;
        if (copia.conMaxFallos)
            copia.maxFallos = MaxFallosAnterior;
        copia.nivelAnterior = NivelReduccionAnterior;
        copia.signosEstado = e.SignosEstadoCalculo;
        copia.anulados = e.SignosAnuladosCalculo;
    };
    auto instantanea = [&] {
        copia.conInstantanea = e.OpcFiltrosAnterior != nullptr;
        copia.instantanea = e.OpcFiltrosAnterior ? std::make_unique<TFiltrOpc>(*e.OpcFiltrosAnterior) : nullptr;
        std::memcpy(copia.inmunizados, InmunizadosAnteriores, sizeof copia.inmunizados);
        std::memcpy(copia.afectados, AfectadosAnteriores, sizeof copia.afectados);
    };
    auto copiarSignos = [&] {
        copia.signos = e.SignosCalculo ? std::make_unique<NucleoCubrirQuin::Tabla17x4>(*e.SignosCalculo) : nullptr;
    };

    // The backup.
    copia.numApuestas = e.NumApuestas;
    copia.generadas = e.NumApuestasGeneradas;
    copia.filtradas_n = e.NumApuestasFiltradas;
    copia.cocer = NumApuestasCocer;
    copia.cocida = ReduccionCocida;
    std::int32_t numCocer = e.NumApuestas;
    if (e.Apuestas || e.ApuestasFiltradas) {
        copia.apuestas = e.Apuestas;
        copia.filtradas = e.ApuestasFiltradas;
        registrar();
    }
    if (e.SignosCalculo)
        copiarSignos();
    else
        TomarSignos(e);
    instantanea();

    // A set of this click renews the backup where the click had none; never
    // the development a reduction was converted to, which is not the bet the
    // editor goes back to.
    bool convertida = false;
    auto renovarGeneradas = [&] {
        if (e.TipoCalculo == CalculoReduccion || convertida || copia.apuestas)
            return;
        copia.renovada = true;
        copia.apuestas = e.Apuestas;
        copia.generadas = e.NumApuestasGeneradas;
        registrar();
        copiarSignos();
    };
    auto renovarFiltradas = [&] {
        if (e.TipoCalculo == CalculoReduccion || convertida || copia.filtradas)
            return;
        copia.renovada = true;
        copia.filtradas = e.ApuestasFiltradas;
        copia.filtradas_n = e.NumApuestasFiltradas;
        if (e.OpcFiltrosAnterior)
            instantanea();
        registrar();
        copiarSignos();
    };

    int d, tr;
    DoblesTriples(e, d, tr);
    bool completo = false, abrir = true;
    if (HayFiltrosActivos(e)) {
        // A: the filtered set. A generation or filtering stopped with Esc
        // ends the cook without the window: what is left is no set, or a
        // pass made with other options than those on show, whose reduction
        // the editor would not take as the bet.
        if (!e.Apuestas || SignosCambiados(e) || e.TipoCalculo == CalculoReduccion) {
            if (e.TipoCalculo == CalculoReduccion) {
                e.TipoCalculo = CalculoDirecto;
                convertida = true;
            }
            abrir = GenerarApuestas(e);
            if (abrir) {
                if (e.TipoCalculo == CalculoDirecto)
                    TipoCalculoAnterior = CalculoReduccion;
                renovarGeneradas();
                abrir = AplicarFiltros(e);
                if (abrir)
                    renovarFiltradas();
            }
        } else if (!e.OpcFiltrosAnterior || FiltrosCambiados(e)) {
            abrir = AplicarFiltros(e);
            if (abrir)
                renovarFiltradas();
        }
        // Boletos writes into the set it is handed: never into the generated
        // one, nor into one a system on show holds.
        if (abrir && e.ApuestasFiltradas && e.ApuestasFiltradas == e.Apuestas)
            e.ApuestasFiltradas = std::make_shared<MTApuestas>(*e.Apuestas);
        if (abrir)
            e.ParaEscribir(e.ApuestasFiltradas);
        numCocer = e.NumApuestasFiltradas;
    } else if (e.TipoCalculo == CalculoFallos || e.ApuestasImportadas) {
        // B and C: the generated (or imported) set itself.
        if (!e.Apuestas || SignosCambiados(e)) {
            abrir = GenerarApuestas(e);
            if (abrir)
                renovarGeneradas();
        }
        if (abrir) {
            e.ApuestasFiltradas = std::make_shared<MTApuestas>(*e.Apuestas);
            PlenoDeLaRejilla(e, *e.ApuestasFiltradas);
            numCocer = e.NumApuestasGeneradas;
        }
    } else {
        // D: the full development of the signs, built by the window from the
        // grid's signs as they stand (those of an earlier calculation may be
        // older than the count it is told).
        TomarSignos(e);
        e.Apuestas.reset();
        e.ApuestasFiltradas = std::make_shared<MTApuestas>(0);
        PlenoDeLaRejilla(e, *e.ApuestasFiltradas);
        numCocer = std::int32_t(Desarrollo(e));
        completo = true;
    }
    if (abrir && !e.ApuestasFiltradas)
        abrir = false;
    // A search needs more columns than its target, which is one at least:
    // the window over a set of one column, or none (the filters left none),
    // would refuse every target.
    if (abrir && numCocer < 2) {
        MostrarError(numCocer == 0 ? "No hay columnas que cocer.." : "Una sola columna no se puede reducir..");
        abrir = false;
    }

    // The levels the search may look for: in the full development the
    // library's are closed; over the editor's own columns every level is open.
    std::int32_t niveles[3][2][2] = {};
    if (completo)
        for (int i = 0; i < 3; ++i) {
            const std::size_t p = std::size_t(PosNivel(11 + i));
            niveles[i][0][0] = ReduccionLibreria[p];
            if (!ReduccionLibreria[p] && ReduccionUsuario[p]) {
                LeerReduccionUsuario(e, 11 + i);
                niveles[i][1][0] = ColumnasReduccion[p];
                niveles[i][1][1] = CoberturaUsuario[p];
            }
        }

    bool aceptada = false;
    std::uint8_t flagCompleto = completo ? 1 : 0;
    if (abrir) {
        const int filtros = e.Id("GFiltros");
        t.Titulo(filtros, "");
        std::int16_t cobertura = CoberturaCocida;
        EncargoCocer encargo{d,
                             tr,
                             e.ApuestasFiltradas.get(),
                             &numCocer,
                             &cobertura,
                             niveles,
                             reinterpret_cast<const std::uint8_t(*)[4]>(e.SignosCalculo->data()),
                             &flagCompleto};
        const auto& cocer = Ventanas().cocerReduccion;
        const int r = cocer ? cocer(e, encargo) : 2;
        if (r == 1) {
            aceptada = true;
            CoberturaCocida = cobertura;
            if (completo)
                TipoCalculoAnterior = CalculoReduccion;
            if (!completo || flagCompleto == 0)
                for (int i = 0; i < 3; ++i)
                    ReduccionCocida[std::size_t(PosNivel(11 + i))] = niveles[i][0][0] == 1 ? 1 : 0;
        }
        t.Titulo(filtros, kCaptionFiltros);
        PonerFiltroClics(e);
    }

    if (aceptada) {
        if (convertida)
            e.TipoCalculo = CalculoReduccion;
        NumApuestasCocer = numCocer;
        e.NumApuestas = numCocer;
        // The filtered set is the returned one now, its count with it.
        e.NumApuestasFiltradas = numCocer;
        t.Habilitado(e.Id("BtCocer"), false);
        t.Habilitado(e.Id("BtGenerar"), false);
        t.Habilitado(e.Id("BtBoletos"), e.NumApuestas != 0);
        for (int i = 0; i < 3; ++i) {
            const int nivel = 11 + i;
            const std::size_t p = std::size_t(PosNivel(nivel));
            const int caja = e.Id(CajaNivel(nivel)), etiqueta = e.Id(EtiquetaNivel(nivel));
            if (niveles[i][0][0] == 1) {
                ReduccionElegida[p] = 1;
                t.Titulo(etiqueta, "AL  " + std::to_string(nivel));
                for (int otro = 11; otro <= 13; ++otro)
                    MarcarCaja(e, otro, otro == nivel);
                if (nivel == 12)
                    t.Habilitado(e.Id("BtBoletos"), e.NumApuestas != 0);
                // The library's own only when the library holds that file.
                const bool libreria =
                    CoberturaCocida == 100 &&
                    ExisteReduccionLibreria(nivel, d, tr, e.DirAplicacion);
                if (libreria) {
                    ReduccionLibreria[p] = 1;
                    t.ColorFuente(etiqueta, kColorMarino);
                } else {
                    CoberturaUsuario[p] = CoberturaCocida;
                    t.ColorFuente(etiqueta, kColorRojo);
                }
                t.Habilitado(caja, true);
                t.Habilitado(etiqueta, true);
            } else if (!ReduccionLibreria[p] && !ReduccionUsuario[p]) {
                t.Habilitado(caja, false);
                t.Habilitado(etiqueta, false);
            }
        }
        bool todas = true;
        for (int nivel = 11; nivel <= 13; ++nivel)
            todas = todas && ReduccionLibreria[std::size_t(PosNivel(nivel))] && t[e.Id(CajaNivel(nivel))].habilitado;
        if (e.TipoCalculo == CalculoReduccion && !todas)
            t.Habilitado(e.Id("BtCocer"), true);
        TomarSignos(e);
        for (int m = 1; m <= 14; ++m)
            for (int k = 0; k < 3; ++k)
                e.SignosEstadoCalculo[std::size_t(m)][std::size_t(k)] = e.Signo(1, m).Si(k) ? 1 : 0;
        if (e.TipoCalculo == CalculoDirecto) {
            e.TipoCalculo = CalculoReduccion;
            MostrarPanelReducciones(e);
        }
        PonerGuardaR(e);
        MostrarResumenApuestas(e);
        e.BtBoletosClick();
        return;
    }

    // Not accepted: the editor as it was at the click.
    if (convertida)
        e.TipoCalculo = CalculoReduccion;
    e.SignosCalculo.reset();
    e.NumApuestasGeneradas = copia.generadas;
    e.NumApuestasFiltradas = copia.filtradas_n;
    // A set an earlier search returned comes back with its level.
    NumApuestasCocer = copia.cocer;
    ReduccionCocida = copia.cocida;
    if (const int cocido = NivelCocido(); cocido != 0) {
        t.Habilitado(e.Id(CajaNivel(cocido)), true);
        t.Habilitado(e.Id(EtiquetaNivel(cocido)), true);
    }
    e.Apuestas = copia.apuestas;
    e.ApuestasFiltradas = copia.filtradas;
    if (copia.renovada)
        e.NumApuestas = e.ApuestasFiltradas ? e.NumApuestasFiltradas : e.NumApuestasGeneradas;
    if (e.Apuestas || e.ApuestasFiltradas) {
        if (copia.registro) {
            TipoCalculoAnterior = copia.tipoAnterior;
            NivelReduccionAnterior = copia.nivelAnterior;
            for (int m = 1; m <= 14; ++m) {
                e.SignosEstadoCalculo[std::size_t(m)] = copia.signosEstado[std::size_t(m)];
                e.SignosAnuladosCalculo[std::size_t(m)] = copia.anulados[std::size_t(m)];
            }
            if (copia.conMaxFallos)
                MaxFallosAnterior = copia.maxFallos;
        }
        e.SignosCalculo = std::move(copia.signos);
        // The snapshot the last filtering took, as it was.
        if (copia.conInstantanea) {
            e.OpcFiltrosAnterior = std::move(copia.instantanea);
            std::memcpy(InmunizadosAnteriores, copia.inmunizados, sizeof InmunizadosAnteriores);
            std::memcpy(AfectadosAnteriores, copia.afectados, sizeof AfectadosAnteriores);
        }
    }
    t.Habilitado(e.Id("BtCocer"), e.TipoCalculo != CalculoFallos);
    if (boletosAntes || copia.renovada) {
        t.Habilitado(e.Id("BtBoletos"), e.NumApuestas != 0);
        t.Habilitado(e.Id("BtGenerar"), false);
    } else {
        // Nothing of this click stands: the bet is as up to date as it was
        // (a set of no column is, with Boletos off).
        t.Habilitado(e.Id("BtBoletos"), false);
        t.Habilitado(e.Id("BtGenerar"), generarAntes);
    }
    if (!copia.renovada)
        e.NumApuestas = copia.numApuestas;
    // A filter applies and no pass stands behind what came back (the
    // filtering of this click was stopped): the bet waits for Generar.
    if (copia.renovada && !e.ApuestasFiltradas && FiltroActivo(e)) {
        e.NumApuestas = 0;
        t.Habilitado(e.Id("BtBoletos"), false);
        t.Habilitado(e.Id("BtGenerar"), true);
    }
    MostrarResumenApuestas(e);
}

} // namespace brovena
