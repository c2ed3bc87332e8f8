// Imprimir of many ticket pages to a PDF file, as the ticket window prints a
// developed bet over "Todas": 10,000 pages in one job beside the job of one
// page, each with the peak memory the job adds to the process (peak_MB): a
// page's marks are made as it is printed, so the long job's peak stays that
// of the short one.
#include "model/Claseapuestas.h"
#include "scrutiny/Boleto.h"
#include "scrutiny/Impresoras.h"
#include "support/AplicacionBanco.h"
#include "support/Pico.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>

using namespace brovena;
using namespace brovena::banco;

namespace {

void BM_ImprimirPdf(benchmark::State& st)
{
    Aplicacion();
    const auto paginas = std::int32_t(st.range(0));
    const std::int32_t apuestas = paginas * 8;
    MTApuestas desarrollo(apuestas);
    for (std::int32_t j = 1; j <= apuestas; ++j)
        for (int m = 1; m <= 14; ++m)
            desarrollo.PonerSigno(j, char(m), "abc"[(j + m) % 3]);
    SolicitudImpresion s;
    s.tipo = 5;
    s.desarrollo = &desarrollo;
    s.apuestas = apuestas;
    s.plenoLocal = 1;
    s.plenoVisitante = 2;
    const CoordenadasImpresion k;
    QTemporaryDir carpeta;
    const std::string archivo = QDir(carpeta.path()).filePath(QStringLiteral("Boletos.pdf")).toStdString();
    const ElegirArchivoPdf anterior = EleccionArchivoPdf();
    EleccionArchivoPdf() = [&](const std::string&) { return archivo; };
    ImpresorasConPdf lista(std::make_unique<SinImpresoras>());
    std::int64_t pico = 0;
    for (auto _ : st) {
        const std::int64_t antes = Memoria("VmRSS");
        const bool medido = ReiniciarPico() && antes > 0;
        const ResultadoImpresion r = ImprimirPaginas(
            lista, -1, "Boletos", PuntosLetra(k.TamanoLetra), false, 1, paginas,
            [&](std::int32_t p, const MedidaLetra& l) { return MarcasPagina(s, k, l.ancho, l.alto, p, false); });
        if (r.fin != ResultadoImpresion::Fin::Hecha || r.impresas != paginas) {
            st.SkipWithError("the print did not end");
            break;
        }
        if (medido)
            pico = std::max(pico, Memoria("VmHWM") - antes);
    }
    EleccionArchivoPdf() = anterior;
    st.counters["pages"] = double(paginas);
    st.counters["peak_MB"] = double(pico) / 1e6;
    st.counters["per_page"] = benchmark::Counter(double(paginas), benchmark::Counter::kIsIterationInvariantRate |
                                                                     benchmark::Counter::kInvert);
}
BENCHMARK(BM_ImprimirPdf)->Arg(1)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
