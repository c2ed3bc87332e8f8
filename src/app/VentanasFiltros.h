#pragma once
// The bet editor's filter windows: the filter editor of one kind and the
// filter-set dialog, set into the editor's calculation at start-up.
namespace brovena {

// Fills VentanasCalculoQuin::Programa() with TFFiltros and TFArchFiltros.
void PonerVentanasFiltros();

} // namespace brovena
