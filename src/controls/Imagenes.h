#pragma once
// Pictures of the program folder's Img/ for any window. A missing or broken
// picture never breaks a window: the control keeps what it showed.
#include <QCursor>
#include <QPixmap>

#include <string>

class QLabel;

namespace brovena {

// The picture of a file, read by its content whatever its extension says; a
// null pixmap when it cannot be read. transparente: the colour of the
// bottom-left pixel shows the background.
QPixmap LeerImagen(const std::string& ruta, bool transparente = false);

// Loads a picture into an image control; false, and the control left as it
// was, when the picture cannot be read.
bool CargarImagen(QLabel* imagen, const std::string& ruta, bool transparente = false);

// The cursors the grids share, under the program folder.
inline constexpr const char* kCursorPincel = "Img/CrPen.cur";      // sign entry
inline constexpr const char* kCursorPorcentaje = "Img/porcent.cur"; // percentages

// A cursor of a .cur file (its first picture, PNG or DIB of 1, 4, 8, 24 or 32
// bits with its mask) with the file's hot spot. False, and cursor left as it
// was, when the file is missing or broken.
bool LeerCursor(const std::string& ruta, QCursor& cursor);

// The cursor of a .cur file, or the standard arrow when it cannot be read.
QCursor CargarCursor(const std::string& ruta);

} // namespace brovena
