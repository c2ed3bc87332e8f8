#include "controls/FuentePrograma.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStandardPaths>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdio>

namespace brovena {
namespace {

// Where fonts-liberation2 lays its files, under each data folder of the system.
constexpr const char* kCarpeta = "fonts/truetype/liberation2/";
// The faces the windows are drawn in from their first paint, and the others.
constexpr const char* kPrimeros[] = {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"};
constexpr const char* kDemas[] = {
    "LiberationSans-Italic.ttf",   "LiberationSans-BoldItalic.ttf", "LiberationMono-Regular.ttf",
    "LiberationMono-Bold.ttf",     "LiberationMono-Italic.ttf",     "LiberationMono-BoldItalic.ttf",
};

// True when every file was loaded.
template <std::size_t N> bool CargarArchivos(const char* const (&archivos)[N])
{
    bool todos = true;
    for (const char* a : archivos) {
        const QString ruta =
            QStandardPaths::locate(QStandardPaths::GenericDataLocation, QLatin1String(kCarpeta) + QLatin1String(a));
        if (ruta.isEmpty() || QFontDatabase::addApplicationFont(ruta) < 0) {
            std::fprintf(stderr, "Brovena: no se encuentra %s%s (paquete fonts-liberation2)\n", kCarpeta, a);
            todos = false;
        }
    }
    return todos;
}

} // namespace

QString FamiliaPrograma(const std::string& original)
{
    std::string n = original;
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    const bool fija = n.find("courier") != std::string::npos || n.find("console") != std::string::npos ||
                      n.find("mono") != std::string::npos;
    if (fija)
        CargarLetrasRestantes();
    return fija ? kFamiliaFija : kFamiliaPrograma;
}

bool CargarLetrasRestantes()
{
    static const bool cargados = CargarArchivos(kDemas);
    return cargados;
}

bool PonerFuentePrograma(QGuiApplication&)
{
    static const bool cargados = CargarArchivos(kPrimeros);
    QFont f(kFamiliaPrograma);
    f.setPixelSize(kPixelesPrograma);
    // Hinted as Debian hints by default, whatever the machine's fontconfig
    // says: the advances, and so what fits, do not change with it.
    f.setHintingPreference(QFont::PreferVerticalHinting);
    QGuiApplication::setFont(f);
    return cargados;
}

} // namespace brovena
