#pragma once
// GIF files of our own: Qt reads GIF but writes none.
//
// One GIF89a frame the size of the picture, with one global colour table and
// LZW-coded pixels. A pixel less than half opaque is transparent (one entry of
// the table, named by a graphic control extension, only when the picture has
// such a pixel); every other pixel keeps its colour, its opacity dropped. A
// picture of at most 256 colours (255 beside the transparent entry) keeps them
// exactly; one of more is reduced to that many by median cut, each pixel
// taking the nearest colour of the table.
#include <QByteArray>
#include <QImage>
#include <QString>

namespace brovena {

QByteArray CodificarGif(const QImage& imagen);

// The GIF of the picture written to a temporary name beside ruta and renamed
// into place; false, and the file at ruta left as it was, when it cannot be
// written.
bool GuardarGif(const QImage& imagen, const QString& ruta);

} // namespace brovena
