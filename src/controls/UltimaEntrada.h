#pragma once
// Time since the user's last keyboard or mouse input to the program, watched
// through an application-wide event filter installed on first use.
#include <QtGlobal>

namespace brovena {

// Installs the watch (idempotent; needs the application object).
void VigilarEntrada();
// Milliseconds since the last key or mouse event; very large before any.
qint64 MsDesdeUltimaEntrada();

} // namespace brovena
