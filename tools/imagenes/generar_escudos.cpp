// Draws the club badges of the program folder's team database: one 25 x 25
// shield per club under Img/Escudos/<country folder>/<club name>.gif, in the
// club's two colours (chosen from its name) with its initials, and the
// fallback badge Img/Escudos/COMODIN.gif, coded by Gif.h.
#include "Dibujos.h"
#include "Gif.h"
#include "controls/FuentePrograma.h"
#include "model/Clasebdequipos.h"
#include "platform/Archivos.h"
#include "platform/ProgramDir.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdio>
#include <string>

namespace {

// The country folders of the league codes 1 to 5.
const char* const kPaises[5] = {"Sp", "In", "It", "Gr", "Fr"};

QPainterPath Escudo()
{
    QPainterPath p;
    p.moveTo(2, 1.5);
    p.lineTo(23, 1.5);
    p.lineTo(23, 12);
    p.quadTo(22.5, 19.5, 12.5, 23.5);
    p.quadTo(2.5, 19.5, 2, 12);
    p.closeSubpath();
    return p;
}

// Up to two initials of the name's words.
QString Iniciales(const QString& nombre)
{
    QString r;
    for (const QString& w : nombre.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (w.at(0).isLetterOrNumber())
            r += w.at(0).toUpper();
        if (r.size() == 2)
            break;
    }
    return r.isEmpty() ? QStringLiteral("?") : r;
}

QImage Dibujar(const QColor& primero, const QColor& segundo, const QString& texto)
{
    QImage img(25, 25, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath e = Escudo();
    p.setClipPath(e);
    p.fillRect(QRect(0, 0, 25, 25), primero);
    p.fillRect(QRect(0, 0, 12, 25), segundo);
    p.setClipping(false);
    p.setPen(QPen(QColor(0, 0, 80), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(e);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(texto.size() > 1 ? 9 : 11);
    f.setBold(true);
    p.setFont(f);
    const bool claro = primero.lightness() + segundo.lightness() > 300;
    p.setPen(claro ? Qt::black : Qt::white);
    p.drawText(QRect(0, 2, 25, 18), Qt::AlignCenter, texto);
    return img;
}

// Two colours of a name, the same every build.
void Colores(const std::string& nombre, QColor& a, QColor& b)
{
    std::uint32_t h = 2166136261u;
    for (unsigned char c : nombre)
        h = (h ^ c) * 16777619u;
    a = QColor::fromHsv(int(h % 360), 170 + int((h >> 9) % 70), 120 + int((h >> 15) % 110));
    b = QColor::fromHsv(int((h >> 20) % 360), 40 + int((h >> 24) % 120), 200 + int((h >> 28) % 50));
}

} // namespace

bool brovena::DibujarEscudos(const QString& raiz, const GuardarImagen& Guardar)
{
    bool ok = Guardar(Dibujar(QColor(190, 190, 190), QColor(235, 235, 235), QStringLiteral("?")),
                      raiz + QStringLiteral("/COMODIN.gif"), "GIF");
    TBDEquipos equipos;
    int n = 0;
    for (const std::string& nombre : equipos.ListaNombres()) {
        const int codigo = equipos.CodigoEquipo(nombre);
        if (codigo < 1 || codigo > 5 || !brovena::NombreLocalSeguro(nombre))
            continue;
        const QString carpeta = raiz + QLatin1Char('/') + QLatin1String(kPaises[codigo - 1]);
        QColor a, b;
        Colores(nombre, a, b);
        const QString q = QString::fromStdString(nombre);
        ok &= Guardar(Dibujar(a, b, Iniciales(q)), carpeta + QLatin1Char('/') + q + QStringLiteral(".gif"), "GIF");
        ++n;
    }
    std::printf("%d badges\n", n);
    return ok;
}

#ifndef BROVENA_SOLO_DIBUJOS
int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: generar_escudos <program folder>\n");
        return 2;
    }
    // The plates and badges write text: fonts need the application object.
    QGuiApplication app(argc, argv);
    brovena::PonerFuentePrograma(app);
    brovena::CargarLetrasRestantes();
    brovena::PonerDirAplicacion(argv[1]);
    const QString raiz = QString::fromStdString(brovena::RutaPrograma("Img/Escudos"));
    const auto guardar = [](const QImage& img, const QString& ruta, const char*) {
        return QDir().mkpath(QFileInfo(ruta).path()) && brovena::GuardarGif(img, ruta);
    };
    return brovena::DibujarEscudos(raiz, guardar) ? 0 : 1;
}
#endif
