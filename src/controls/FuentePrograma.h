#pragma once
// The letters the program is drawn in, on every machine: Liberation Sans
// (and Liberation Mono), metric-compatible with the Windows fonts the
// windows were laid out for (Arial, and MS Sans Serif 8 at 11 pixels), from
// Debian's fonts-liberation2, on which the program depends. Their files are
// loaded by path (the faces the windows need before their first paint, the
// others after it), so neither the system's default family nor a
// fontconfig setting that hides or replaces them decides how a caption fits.
// Only QtGui is needed here: the picture tools draw with the same letters.
#include <QFont>
#include <QString>

#include <string>

class QGuiApplication;

namespace brovena {

// The program's families.
inline constexpr QLatin1String kFamiliaPrograma("Liberation Sans");
inline constexpr QLatin1String kFamiliaFija("Liberation Mono");
// The pixel height of the windows' own letters (MS Sans Serif 8 at 96 dpi).
inline constexpr int kPixelesPrograma = 11;
// How much narrower the narrow letters are (Arial Narrow against Arial), in
// percent: Liberation Sans drawn condensed, as no narrow face ships with it.
inline constexpr int kAnchoEstrecha = 82;

// The program's family that stands for a family of the original windows:
// the monospaced ones ("Courier New", "Lucida Console") for Liberation Mono,
// every other one (MS Sans Serif, Arial, ...) for Liberation Sans.
QString FamiliaPrograma(const std::string& original);

// Loads the font files of the faces the windows are drawn in (Liberation Sans
// and its bold) into the application's font database (once) and gives the
// application its font: Liberation Sans at 11 pixels, hinted the same
// whatever the machine's fontconfig says. False when one of those files was
// not found: the windows are then drawn in what the system substitutes, and a
// line on the standard error says which package is missing.
bool PonerFuentePrograma(QGuiApplication& app);

// Loads the other files of the families (the italics, Liberation Mono), once:
// the main window once its first paint is done, FamiliaPrograma before it
// names the monospaced family, and whatever names it itself. False, with the
// same line, when one was not found.
bool CargarLetrasRestantes();

// Whether a control is drawn in one of the program's families (the tests'
// surface check fails one drawn in another).
inline bool EsFamiliaPrograma(const QString& familia)
{
    return familia == kFamiliaPrograma || familia == kFamiliaFija;
}

} // namespace brovena
