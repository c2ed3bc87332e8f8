#pragma once
// What the comparison window's tests share: the widgets by name, their
// colours, the mouse and keys sent through the window's own routing, and a
// program folder over the build's demo data.
#include "comparison/VentanaComparativa.h"

#include "controls/Formas.h"
#include "platform/ProgramDir.h"
#include "support/Entorno.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <filesystem>
#include <string>

namespace brovena::prueba {

inline QColor Texto(const QWidget* w)
{
    return w->palette().color(QPalette::WindowText);
}

inline QColor Rgb(std::uint32_t rgb)
{
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

inline const QColor kNavy = Rgb(0x000080), kTeal = Rgb(0x008080), kPlata = Rgb(0xC0C0C0), kRojo = Rgb(0xFF0000),
                    kNegro = Rgb(0x000000), kAzul = Rgb(0x0000FF);

inline QString Titulo(TFComparativa& v, const char* nombre)
{
    return v.C<QLabel>(QLatin1String(nombre))->text();
}

inline liga::TForma* Forma(TFComparativa& v, const char* nombre)
{
    return v.C<liga::TForma>(QLatin1String(nombre));
}

inline void Raton(QWidget* w, QEvent::Type tipo, Qt::MouseButton boton = Qt::LeftButton, QPoint p = QPoint(2, 2))
{
    QMouseEvent e(tipo, QPointF(p), w->mapToGlobal(QPointF(p)), tipo == QEvent::MouseMove ? Qt::NoButton : boton,
                  tipo == QEvent::MouseButtonRelease || tipo == QEvent::MouseMove ? Qt::NoButton : boton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A click as the window sees it: the press, then the release.
inline void Clic(QWidget* w, Qt::MouseButton boton = Qt::LeftButton, QPoint p = QPoint(2, 2))
{
    Raton(w, QEvent::MouseButtonPress, boton, p);
    Raton(w, QEvent::MouseButtonRelease, boton, p);
}

inline void Mover(QWidget* w)
{
    Raton(w, QEvent::MouseMove);
}

inline void Entrar(QWidget* w)
{
    QEnterEvent e(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(w, &e);
}

inline void Tecla(QWidget* w, int tecla, const QString& texto = QString())
{
    QKeyEvent e(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(w, &e);
}

// Types the text into an edit key by key.
inline void Escribir(QWidget* w, const QString& texto)
{
    for (QChar c : texto)
        Tecla(w, c.isLetter() ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown, QString(c));
}

// A program folder holding the build's demo data (the team database and the
// league and other-competition files of every season, copied: the readers
// take no links) and its pictures (Img/ linked); the settings, the weights and
// anything a test writes are its own.
class EntornoDemo {
public:
    EntornoDemo()
    {
        namespace fs = std::filesystem;
        const fs::path demo(BROVENA_PROGRAM_DIR);
        hay_ = fs::exists(demo / "Dat" / "BDEquipos.prq");
        if (!hay_)
            return;
        for (const auto& e : fs::directory_iterator(demo / "Dat")) {
            const std::string n = e.path().filename().string();
            if (e.is_regular_file() && n.rfind("BD", 0) == 0) {
                fs::copy_file(e.path(), entorno.Ruta("Dat/" + n));
            } else if (e.is_directory() && n.size() == 3 && n[0] == 'T') {
                fs::create_directory(entorno.Ruta("Dat/" + n));
                for (const auto& f : fs::directory_iterator(e.path())) {
                    const std::string a = f.path().filename().string();
                    if (a.rfind("Temp", 0) == 0 || a.rfind("OTrorneo", 0) == 0)
                        fs::copy_file(f.path(), entorno.Ruta("Dat/" + n + "/" + a));
                }
            }
        }
        fs::remove(entorno.Ruta("Img"));
        fs::create_symlink(demo / "Img", entorno.Ruta("Img"));
    }
    bool HayDemo() const { return hay_; }
    EntornoTemporal entorno;

private:
    bool hay_ = false;
};

} // namespace brovena::prueba
