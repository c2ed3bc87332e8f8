#pragma once
// What a person sees and reaches in a shown window. ComprobarSuperficie walks
// every visible widget of the window and reports, naming the window's state
// and the control:
//  - a control the user clicks, types into or reads that is not reachable:
//    QApplication::widgetAt at its centre is neither it nor one of its
//    children (covered by another, clipped by its holder or the window, or
//    off the screen);
//  - a caption or number that does not fit: its advance in the control's own
//    font is wider (or its lines taller) than the room the control gives it,
//    or the control's holder cuts it (labels, buttons, tick and radio boxes,
//    group titles, drop-downs, grid cells and headings, edits showing a
//    number); a grid that hides columns behind a horizontal scroll bar; a
//    caption drawn in a family the program does not load
//    (controls/FuentePrograma.h), which differs from machine to machine;
//  - two visible captions printed over each other, or side by side on one
//    line with no gap between them ("15" "%" "100" reads "15%100"), or a
//    value less than a blank after the colon of the caption that names it
//    ("Dobles :02"); a caption that touches, or lies under, a box beside it
//    (an edit, a list, a spin box) or touches a button beside it (the arrow
//    after "Temperatura"); the same caption twice in one panel;
//  - the letters of a caption, an item of a list or a text a grid cell
//    paints (the cell's property "textos"): two figures drawn without
//    antialiasing whose strokes touch, which read as one glyph ("00" as one
//    wide "0"), and letters drawn without antialiasing that advance by
//    fractions of a pixel, whose gaps vary so that words break and run
//    together ("PREDETERM INADO", "REALOVIEDO");
//  - a disabled control that looks enabled (its text colour in the disabled
//    palette is the enabled one, or its icon is drawn as when enabled), and
//    an enabled number drawn grey, or a control that acts (a button, a
//    picture with a pointer of its own) whose picture is drawn grey;
//  - a radio or tick box whose caption is a label beside it that looks
//    otherwise (one disabled, the other enabled), and a box whose indicator
//    (not only its centre) another control covers;
//  - a control drawn over a caption (a panel's own caption included) or
//    over another control the user reaches, although each one's centre is
//    reached;
//  - a caption that runs over the frame of the panel or group it stands in
//    (or the frame line of its group crosses it, or it touches the window's
//    edge);
//  - a control, or the last row of a column, that runs past the frame it
//    lies on;
//  - a window that runs past the window it stands over, or that leaves an
//    empty band along its bottom or right edge; a large frame with nothing
//    in it; a window titled with a name of the program's inside ("FCuotas");
//  - a caption the state must show (the list given) that is not drawn whole,
//    or whose words are broken across lines.
// Each call also saves a picture of the window (QWidget::grab) as
// <CarpetaImagenes()>/<state>.png, and with BROVENA_SUPERFICIE_PLANO set
// adds the window's layout (each shown control's place, letters and
// caption size) to the file it names.
//
//   prueba::ComprobarSuperficie(ventana, "editor-cover-directa");
//   prueba::ComprobarSuperficie(ventana, "editor-view", {{"LTitulo", "LNumero", "drawn over on purpose"}});
#include <QString>

#include <string>
#include <vector>

class QWidget;

namespace brovena::prueba {

// Two controls, by object name, that may lie over each other on purpose: the
// captions of a and b may overlap, and either may cover the other at its
// centre. A name ending in '*' stands for every name that begins so. With
// "<title>" or "<grey>" as b, the window a may have its title, or the
// control a its greyed picture, as it stands.
struct SolapePermitido {
    std::string a, b;
    std::string razon; // why the window shows them so
};

struct FalloSuperficie {
    std::string control; // the control's path of names within the window
    std::string texto;   // what is wrong
};

// The faults of the shown window w, nothing reported. leyendas are the
// captions the state must show: each is drawn whole by a control shown
// (lines may break where the caption has a blank, and runs of blanks count
// as one; "COMBINA CIONES" does not show "COMBINACIONES").
std::vector<FalloSuperficie> FallosSuperficie(QWidget* w, const std::vector<SolapePermitido>& permitidos = {},
                                              const std::vector<std::string>& leyendas = {});

// Checks the shown window w (a test failure for each fault, naming estado)
// and saves its picture. Returns the number of faults.
int ComprobarSuperficie(QWidget* w, const std::string& estado, const std::vector<SolapePermitido>& permitidos = {},
                        const std::vector<std::string>& leyendas = {});

// Where the pictures go: $BROVENA_SUPERFICIE when set, else the folder
// "superficie" of the build.
std::string CarpetaImagenes();

// The window's picture as <CarpetaImagenes()>/<estado>.png; returns its path.
std::string GuardarImagen(QWidget* w, const std::string& estado);

} // namespace brovena::prueba
