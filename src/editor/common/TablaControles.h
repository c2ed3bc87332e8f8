#pragma once
// What a bet editor sets on its controls, kept as plain values keyed by the
// control's name: visible, enabled, caption, hint, font, place and size,
// colours, picture, cursor, tab order, ticked, list items and grid texts. The
// editor's logic writes here and never touches a widget; its window builds one
// widget per entry (the entry's name is the widget's object name) and mirrors
// the entries that changed. Tests read the table by name.
//
// Both bet editors use it (and EspejoControles.h on the window side).
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brovena {

// Colours as 0xRRGGBB, or one of the system colours below.
using Color = std::uint32_t;
constexpr Color Rgb(int r, int g, int b) { return Color((r << 16) | (g << 8) | b); }
// A colour written as 0x00BBGGRR.
constexpr Color DesdeBGR(std::uint32_t v) { return Rgb(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF)); }
constexpr Color kSinColor = 0xFF000000;       // the widget's own colour
constexpr Color kColorCaraBoton = 0xFE000000; // the system colour of button faces
constexpr Color kColorNegro = Rgb(0, 0, 0), kColorBlanco = Rgb(255, 255, 255), kColorRojo = Rgb(255, 0, 0),
                kColorAzul = Rgb(0, 0, 255), kColorGris = Rgb(128, 128, 128), kColorPlata = Rgb(192, 192, 192),
                kColorVerde = Rgb(0, 128, 0), kColorAmarillo = Rgb(255, 255, 0), kColorMarino = Rgb(0, 0, 128);

// The cursors the editors name: the registered pen (14) and percentage (12)
// cursors, and the standard ones.
enum CursorEditor : int {
    kCursorDefecto = 0,
    kNumCursorPorcentaje = 12,
    kNumCursorPincel = 14,
    kCursorEspera = -11,
    kCursorProhibido = -13,
    kCursorMano = -21,
};

enum class ClaseControl : std::uint8_t {
    Panel,   // a frame holding others
    Grupo,   // a group box with its caption
    Etiqueta,
    Boton,
    Radio,
    Casilla, // a tick box
    Edicion,
    Lista,   // a drop-down list
    Forma,   // a rectangle with a pen and a brush
    Imagen,
    Barra,   // a progress bar
    Rejilla, // a grid of texts
    CeldaSigno,
    CeldaNumerica,
    CeldaResultado, // an exact-score cell (the Quinigol's)
};

struct Control {
    std::string nombre;
    ClaseControl clase = ClaseControl::Etiqueta;
    int padre = -1; // the entry of the control that holds it; -1 the form
    int izquierda = 0, arriba = 0, ancho = 0, alto = 0;
    bool visible = true;
    bool habilitado = true;
    std::string titulo;
    std::string sugerencia;
    bool mostrarSugerencia = false;
    std::string fuente = "MS Sans Serif";
    int tamanoFuente = 8;
    bool negrita = false;
    Color colorFuente = kColorNegro;
    Color color = kSinColor;      // background, brush of a shape
    Color colorPluma = kSinColor; // pen of a shape
    std::string imagen;           // picture or glyph file shown (full path); empty: none
    int cursor = kCursorDefecto;
    int orden = -1;               // tab order; -1 as laid out
    bool marcado = false;         // ticked / checked
    bool plano = false;           // a button drawn flat (unraised)
    bool encoger = false;         // a label whose neighbours bound it: its letters get smaller rather than it grow
    double espaciado = 0;         // pixels added after each letter of the caption
    int indice = -1;              // item chosen in a list; position of a progress bar
    int filasLista = 0;           // rows of a list's drop-down
    std::vector<std::string> elementos;           // items of a list
    std::vector<std::vector<std::string>> textos; // grid texts [row][column]
    int celda = -1; // cells: the index of their state in the editor's arrays
    // Held disabled (TablaControles::Retener): what the editor set on it meanwhile.
    bool retenido = false;
    bool habilitadoPedido = true;

    bool cambiado = false; // listed in the changes not yet taken
};

class TablaControles {
public:
    // Building: adds an entry (its name must be new) and returns its index.
    int Anadir(Control c);

    // The index of a name; -1 when no control has it (the caller then skips it).
    int Indice(std::string_view nombre) const;
    bool Existe(std::string_view nombre) const { return Indice(nombre) >= 0; }
    int Tamano() const { return int(controles_.size()); }
    const Control& operator[](int i) const { return controles_[std::size_t(i)]; }
    // The entry of a name; throws std::out_of_range when there is none.
    const Control& Por(std::string_view nombre) const;

    // Setters: an index below 0 is ignored; a change lists the entry in the
    // changes once.
    void Visible(int i, bool v) { Poner(i, &Control::visible, v); }
    // A held control keeps disabled: the state set is noted for its release.
    void Habilitado(int i, bool v);
    // Holds a control disabled whatever is set on it afterwards, or lets it
    // go, when it takes the state last set on it meanwhile.
    void Retener(int i, bool retener);
    void Titulo(int i, std::string_view v);
    void Sugerencia(int i, std::string_view v);
    void MostrarSugerencia(int i, bool v) { Poner(i, &Control::mostrarSugerencia, v); }
    void ColorFuente(int i, Color v) { Poner(i, &Control::colorFuente, v); }
    void TamanoFuente(int i, int v) { Poner(i, &Control::tamanoFuente, v); }
    void Negrita(int i, bool v) { Poner(i, &Control::negrita, v); }
    void Espaciado(int i, double v) { Poner(i, &Control::espaciado, v); }
    void Izquierda(int i, int v) { Poner(i, &Control::izquierda, v); }
    void Arriba(int i, int v) { Poner(i, &Control::arriba, v); }
    void Ancho(int i, int v) { Poner(i, &Control::ancho, v); }
    void Alto(int i, int v) { Poner(i, &Control::alto, v); }
    // Place and size together; a control shown at a place (and given its tab
    // order), as the editors' modes lay out their command bars.
    void Lugar(int i, int izquierda, int arriba)
    {
        Izquierda(i, izquierda);
        Arriba(i, arriba);
    }
    void Medidas(int i, int ancho, int alto)
    {
        Ancho(i, ancho);
        Alto(i, alto);
    }
    void Mostrar(int i, int izquierda, int arriba)
    {
        Lugar(i, izquierda, arriba);
        Visible(i, true);
    }
    void Mostrar(int i, int izquierda, int arriba, int orden)
    {
        Mostrar(i, izquierda, arriba);
        Orden(i, orden);
    }
    void ColorFondo(int i, Color v) { Poner(i, &Control::color, v); }
    void ColorPluma(int i, Color v) { Poner(i, &Control::colorPluma, v); }
    // Pen and brush of a shape together.
    void Colores(int i, Color v)
    {
        ColorFondo(i, v);
        ColorPluma(i, v);
    }
    void Imagen(int i, std::string_view ruta);
    void Cursor(int i, int v) { Poner(i, &Control::cursor, v); }
    void Orden(int i, int v) { Poner(i, &Control::orden, v); }
    void Marcado(int i, bool v) { Poner(i, &Control::marcado, v); }
    void Plano(int i, bool v) { Poner(i, &Control::plano, v); }
    void IndiceLista(int i, int v) { Poner(i, &Control::indice, v); }
    void FilasLista(int i, int v) { Poner(i, &Control::filasLista, v); }
    void Elementos(int i, const std::vector<std::string>& v) { Poner(i, &Control::elementos, v); }
    void Texto(int i, int fila, int columna, std::string_view v);
    // Lists the entry as changed without a field change (a cell's state moved).
    void Tocar(int i);

    // The keyboard focus: the control that takes it last; -1 none asked.
    void Foco(int i);
    int Foco() const { return foco_; }
    bool FocoPedido() const { return focoPedido_; }

    // The entries changed since the last call, in the order of their first
    // change, and whether the focus was asked for meanwhile.
    std::vector<int> TomarCambios();
    bool TomarFoco();

private:
    template <class T>
    void Poner(int i, T Control::*campo, const T& v)
    {
        if (i < 0)
            return;
        Control& c = controles_[std::size_t(i)];
        if (c.*campo == v)
            return;
        c.*campo = v;
        Marcar(c, i);
    }
    void Marcar(Control& c, int i)
    {
        if (!c.cambiado) {
            c.cambiado = true;
            cambios_.push_back(i);
        }
    }

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    std::vector<Control> controles_;
    std::unordered_map<std::string, int, Hash, std::equal_to<>> nombres_;
    std::vector<int> cambios_;
    int foco_ = -1;
    bool focoPedido_ = false;
};

// A number label right-aligned on its base: the caption, and Left = base - 6
// (characters - 1), the base being baseDecimal when the caption holds '.' or
// ',' (the platform's IzquierdaAlineada). Both editors' read-outs follow it.
void TituloAlineado(TablaControles& t, int control, const std::string& texto, int base, int baseDecimal);

} // namespace brovena
