#pragma once
// What the filter editor sets on each of its controls, kept as plain values
// under the control's name (the window's object names): kind, parent, place
// and size, shown, enabled, ticked, caption, hint, colours, cursor. The
// editor's logic writes here; the window builds one widget per entry and
// mirrors an entry whenever its version moved. Tests read it by name.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Colours are 0xRRGGBB, or one of the system colours below.
namespace colores {
constexpr std::uint32_t kPropio = 0xFF000000;      // the widget's own colour
constexpr std::uint32_t kSombraBoton = 0xFE000001; // the system's button shadow
constexpr std::uint32_t kMarino = 0x000080, kRojo = 0xFF0000, kPlata = 0xC0C0C0, kBlanco = 0xFFFFFF,
                        kNegro = 0x000000, kTeal = 0x008080;
constexpr std::uint32_t kNaranja = 0xE9AA16;   // 0x16AAE9 as BGR
constexpr std::uint32_t kCasiBlanco = 0xF5F8FD; // 0xFDF8F5 as BGR
} // namespace colores

enum class ClaseControlFiltro : std::uint8_t {
    Forma,    // a filled rectangle (or a frame when it has a pen)
    Etiqueta, // a label; a click on it runs its handler
    Panel,    // a plain container
    Grupo,    // a container with a caption
    Casilla,  // a tick box without text
    Radio,    // a round choice without text (its label stands beside it)
    Boton,
    Combo,    // an editable drop-down list
    Barra,    // a progress bar
    Grafica,  // the chart
    Imagen,   // a picture; a click on it runs its handler
};

enum class CursorFiltro : std::uint8_t { Defecto, Mano, Espera };

struct ControlFiltro {
    std::string nombre;
    ClaseControlFiltro clase = ClaseControlFiltro::Etiqueta;
    int padre = -1; // the entry holding it; -1 the form
    int x = 0, y = 0, ancho = 0, alto = 0; // in the parent
    bool visible = true;
    bool habilitado = true;
    bool marcado = false;
    bool negrita = false;
    int letra = 0; // pixel size of the font; 0 the window's
    std::string titulo;
    std::string sugerencia;
    std::uint32_t colorFuente = colores::kNegro;
    std::uint32_t colorFondo = colores::kPropio;
    std::uint32_t colorPluma = colores::kPropio;
    CursorFiltro cursor = CursorFiltro::Defecto;
    int posicion = 0, maximo = 100; // progress bar
    std::vector<std::string> elementos; // items of a drop-down list
    std::string imagen;                 // picture file (full path)
    std::uint32_t version = 0;          // moves on every change
};

class ControlesFiltro {
public:
    int Anadir(ControlFiltro c);
    // -1 when there is no such control.
    int Indice(std::string_view nombre) const;
    // The entry of a name; throws std::out_of_range when there is none.
    const ControlFiltro& Por(std::string_view nombre) const;
    const ControlFiltro& operator[](int i) const { return c_[std::size_t(i)]; }
    int Tamano() const { return int(c_.size()); }

    // Setters by index (below 0 ignored) or name (unknown ignored).
    template <class T> void Poner(int i, T ControlFiltro::*campo, const T& v)
    {
        if (i < 0)
            return;
        ControlFiltro& c = c_[std::size_t(i)];
        if (c.*campo == v)
            return;
        c.*campo = v;
        ++c.version;
    }
    template <class T> void Poner(std::string_view n, T ControlFiltro::*campo, const T& v)
    {
        Poner(Indice(n), campo, v);
    }
    template <class K> void Visible(K k, bool v) { Poner(k, &ControlFiltro::visible, v); }
    template <class K> void Habilitado(K k, bool v) { Poner(k, &ControlFiltro::habilitado, v); }
    template <class K> void Marcado(K k, bool v) { Poner(k, &ControlFiltro::marcado, v); }
    template <class K> void Titulo(K k, const std::string& v) { Poner(k, &ControlFiltro::titulo, v); }
    template <class K> void Sugerencia(K k, const std::string& v) { Poner(k, &ControlFiltro::sugerencia, v); }
    template <class K> void ColorFuente(K k, std::uint32_t v) { Poner(k, &ControlFiltro::colorFuente, v); }
    template <class K> void ColorFondo(K k, std::uint32_t v) { Poner(k, &ControlFiltro::colorFondo, v); }
    template <class K> void Cursor(K k, CursorFiltro v) { Poner(k, &ControlFiltro::cursor, v); }
    template <class K> void X(K k, int v) { Poner(k, &ControlFiltro::x, v); }
    template <class K> void Y(K k, int v) { Poner(k, &ControlFiltro::y, v); }
    template <class K> void Ancho(K k, int v) { Poner(k, &ControlFiltro::ancho, v); }
    template <class K> void Alto(K k, int v) { Poner(k, &ControlFiltro::alto, v); }
    template <class K> void Lugar(K k, int x, int y)
    {
        X(k, x);
        Y(k, y);
    }

private:
    std::vector<ControlFiltro> c_;
    std::unordered_map<std::string, int> nombres_;
};
