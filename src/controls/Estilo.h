#pragma once
// The program's look over the platform's style: a drop-down list opens as a
// list of the rows its window sets (QComboBox::setMaxVisibleItems, eight for
// the main window's matchdays), never as a menu of all its items.
class QApplication;

namespace brovena {

// Puts the program's look on the application (once; later calls do nothing).
void PonerEstiloPrograma(QApplication& app);

} // namespace brovena
