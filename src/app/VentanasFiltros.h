#pragma once
// The bet editor's filter windows: the filter editor of one kind and the
// filter-set dialog, set into the editor's calculation at start-up.
namespace brovena {

// Fills VentanasCalculoQuin::Programa() with TFFiltros and TFArchFiltros
// (filter sets and the import of bets).
void PonerVentanasFiltros();

} // namespace brovena
