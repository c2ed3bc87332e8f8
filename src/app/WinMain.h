#pragma once
// The program's entry: the main window, the hidden viewers, the message loop.
#include <functional>
#include <memory>
#include <string>

class QApplication;

namespace brovena {

class TFCrearQuiniela;

// The program's look and language on the application: its name on windows
// without a caption, its icon on every window, Qt's own texts in Spanish, drop-down lists of the rows
// their windows ask for, every window kept on screen. WinMain does it first.
void PrepararAplicacion(QApplication& app);

// A failure that ends the program (the player's folder cannot be made, an
// exception out of the start or the loop), in the program's error box, in
// its look and language whenever it comes.
void MostrarFalloPrograma(QApplication& app, const std::string& texto);

// Creates the main window (crear, when given, makes it: a benchmark's own
// kind of it) and runs the message loop until it closes; an exception that
// escapes start-up or the loop is shown in a message box. Returns the
// program's exit code.
int WinMain(QApplication& app, const std::function<std::unique_ptr<TFCrearQuiniela>()>& crear = {});

} // namespace brovena
