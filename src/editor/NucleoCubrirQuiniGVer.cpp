// The view and scrutiny modes' entries that the rest of the editor calls:
// showing the first saved bet, putting a saved bet on the grid, the saved
// reduced bet view, the hit counts, the saved-bet navigation, the official
// results and the prizes, deleting a saved bet, and the match comparison.
// The cover mode reaches none of them but the match comparison; until those
// modes are built they leave the editor as it is.
#include "editor/NucleoCubrirQuiniG.h"

namespace brovena {

void NucleoCubrirQuiniG::MostrarPrimeraApuesta() {}
void NucleoCubrirQuiniG::IniciarEscrutinio() { MostrarPrimeraApuesta(); }
void NucleoCubrirQuiniG::MostrarApuesta() {}
void NucleoCubrirQuiniG::ContarAciertos() {}
void NucleoCubrirQuiniG::CalcularCategorias() {}
void NucleoCubrirQuiniG::VerQuiniGolR() {}
void NucleoCubrirQuiniG::BorrarApuestaGuardada() {}
void NucleoCubrirQuiniG::BotPrimeraClick() {}
void NucleoCubrirQuiniG::BotAnteriorClick() {}
void NucleoCubrirQuiniG::BotSiguienteClick() {}
void NucleoCubrirQuiniG::BotUltimaClick() {}
void NucleoCubrirQuiniG::BtOnLineClick() {}
void NucleoCubrirQuiniG::BtPremiosClick() {}
void NucleoCubrirQuiniG::EncuentroClick(int) {}

} // namespace brovena
