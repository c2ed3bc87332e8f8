#pragma once
// Pictures of the program folder's Img/ for any window. A missing or broken
// picture never breaks a window: the control keeps what it showed.
#include <QPixmap>

#include <string>

class QLabel;

namespace brovena {

// The picture of a file, whatever its extension says (the .gif icons hold PNG
// data); a null pixmap when it cannot be read. transparente: the colour of the
// bottom-left pixel shows the background.
QPixmap LeerImagen(const std::string& ruta, bool transparente = false);

// Loads a picture into an image control; false, and the control left as it
// was, when the picture cannot be read.
bool CargarImagen(QLabel* imagen, const std::string& ruta, bool transparente = false);

} // namespace brovena
