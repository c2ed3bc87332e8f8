#pragma once
// The program's entry: the main window, the hidden viewers, the message loop.
class QApplication;

namespace brovena {

// Creates the main window and runs the message loop until it closes; an
// exception that escapes start-up or the loop is shown in a message box.
// Returns the program's exit code.
int WinMain(QApplication& app);

} // namespace brovena
