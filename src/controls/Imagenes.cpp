#include "controls/Imagenes.h"

#include <QBitmap>
#include <QImageReader>
#include <QLabel>
#include <QString>

namespace brovena {

QPixmap LeerImagen(const std::string& ruta, bool transparente)
{
    QImageReader lector(QString::fromStdString(ruta));
    lector.setDecideFormatFromContent(true);
    const QImage img = lector.read();
    if (img.isNull())
        return QPixmap();
    QPixmap px = QPixmap::fromImage(img);
    if (transparente)
        px.setMask(QBitmap::fromImage(img.createMaskFromColor(img.pixel(0, img.height() - 1), Qt::MaskInColor)));
    return px;
}

bool CargarImagen(QLabel* imagen, const std::string& ruta, bool transparente)
{
    if (!imagen)
        return false;
    const QPixmap px = LeerImagen(ruta, transparente);
    if (px.isNull())
        return false;
    imagen->setPixmap(px);
    return true;
}

} // namespace brovena
