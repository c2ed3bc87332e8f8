/*
 * Sends the bet on show to the environment's print calls, as a plain ticket for types 1 to 4 and
 * as a development for type 5, with three panels hidden while the call runs; the season report
 * needs only the editor's season.
 */
#include "editor/quiniela/ImpresionEditor.h"

#include "model/Claseapuestas.h"
#include "scrutiny/Boleto.h"
#include "scrutiny/Informe.h"
#include "scrutiny/PaginasApuestas.h"

namespace brovena {

void ImpresionEditor::GenerarInformeTemporada(NucleoCubrirQuin& e)
{
    brovena::GenerarInformeTemporada(e.Temporada);
}

void ImpresionEditor::BtImpresionClick(NucleoCubrirQuin& e)
{
    if (!e.Controles.Existe("BtImpresion") || e.C("BtImpresion").titulo != "Impresion")
        return;
    EntornoEditor& t = e.Entorno();
    const int ids[] = {e.Id("PanelOpciones"), e.Id("PanelApuestas"), e.Id("PanelCoste")};
    for (int i : ids)
        e.Controles.Visible(i, false);
    // The cast below reads the whole 16 x 44 grid as one MarcasBoleto, so a size change in either
    // type must stop the build here.
    static_assert(sizeof(e.EstadoCasillas) == sizeof(MarcasBoleto), "the grid's marks are a ticket's marks");
    if (e.TipoQuiniela >= 1 && e.TipoQuiniela <= 4) {
        t.ImprimirQuiniela(e.EstadoCasillas[0].data(), e.TipoQuiniela, e.Elige8Activo, e.Modo, e.PosLeft, e.PosTop);
    } else if (e.TipoQuiniela == 5) {
        // Without a set nothing is printed, but the panels still come back.
        const MTApuestas* conjunto = e.ConjuntoMostrado();
        const auto& marcas = *reinterpret_cast<const MarcasBoleto*>(e.EstadoCasillas.data());
        if (conjunto)
            t.ImprimirDesarrollo(conjunto, std::uint32_t(e.PaginaApuestas), std::uint32_t(e.ApuestasMostradas()),
                                 ClasePlenoImpresion(marcas, true), ClasePlenoImpresion(marcas, false), e.Modo,
                                 e.PosLeft, e.PosTop);
    }
    for (int i : ids)
        e.Controles.Visible(i, true);
}

} // namespace brovena
