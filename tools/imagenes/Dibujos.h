#pragma once
// What the two drawing tools draw, for the tools and for the tests that
// compare the files they wrote with it.
#include <QImage>
#include <QString>

#include <functional>

namespace brovena {

// Keeps one picture at its path in the format named ("GIF", "PNG", "BMP",
// "JPG"); false when it could not.
using GuardarImagen = std::function<bool(const QImage& imagen, const QString& ruta, const char* formato)>;

// Every picture of Img/ drawn and handed to Guardar with its path under dir;
// the two cursors, which are no pictures for Qt, are written there.
bool DibujarImagenes(const QString& dir, const GuardarImagen& Guardar);

// The club badges of the program folder's team database, under
// raiz/<country folder>/<club name>.gif, and the fallback badge
// raiz/COMODIN.gif, handed to Guardar.
bool DibujarEscudos(const QString& raiz, const GuardarImagen& Guardar);

} // namespace brovena
