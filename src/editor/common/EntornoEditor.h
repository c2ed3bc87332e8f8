#pragma once
// What a bet editor's logic asks of the screen it runs on, so that it needs
// none: its window fills this in, tests use the plain one (or record it).
//
// And the busy state both editors share: while Libre is 0 the click filter
// that the window installs swallows every mouse button press of the program
// (the keyboard still arrives, so Esc can stop a long job).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class MTApuestas;
class MTApuestasQG;

namespace brovena {

class SumideroSonido;
struct Control;

enum class BotonRaton : std::uint8_t { Izquierdo, Derecho, Medio };

class EntornoEditor {
public:
    virtual ~EntornoEditor() = default;

    // Shows what changed and lets the program process its pending events
    // (repaints), as a long operation does between its steps.
    virtual void ProcesarMensajes() {}
    // The program-wide click filter: swallows mouse button presses while
    // libre() is false. Installed again at every activation of the editor;
    // QuitarFiltroClics sets the program's hook to none.
    virtual void PonerFiltroClics(std::function<bool()> libre) {}
    virtual void QuitarFiltroClics() {}
    // The cursor of the whole screen (kCursorEspera or kCursorDefecto).
    virtual void CursorPantalla(int cursor) {}
    // Whether Esc is down or was pressed since the last time this was asked
    // (a long calculation stops on it).
    virtual bool TeclaEscape() { return false; }
    // Hides the editor's window while another window of the editor works
    // modally in its place (the filter editor), and shows it again.
    virtual void OcultarVentana(bool oculta) {}
    // Whether a picture file can be shown; a picture that cannot leaves its
    // control as it was. By default: the file exists and is not empty.
    virtual bool ImagenLegible(const std::string& ruta);
    // The advance in pixels of texto drawn in the letters of control c (its
    // family, size and weight), for a row that lays a caption out after
    // another. By default an estimate: three fifths of the letters' pixel
    // height a character.
    virtual int AnchoTexto(const Control& c, std::string_view texto);
    // Opens an address in the user's browser; false when it was refused.
    virtual bool AbrirEnlace(const std::string& url) { return false; }
    // Opens a text file the program has just written (ApTemp.txt) in the
    // desktop's program for it; false when it did not at once. The window
    // tells the player where the file lies, and why when nothing opens it.
    virtual bool AbrirArchivo(const std::string& ruta) { return false; }
    // The winnings overlay of a matchday with 36 hit counts (entry 6k: the
    // bets of prize category k), and the sign-up dialog with an empty name;
    // both modal, at the place given (the job openers of controls/Trabajos.h).
    virtual void Ganancias(const std::uint32_t* aciertos, std::uint8_t temporada, std::uint8_t jornada, int left,
                           int top) {}
    // The same overlay for a Quinigol matchday (categories 6 to 2 right).
    virtual void GananciasQuiniGol(const std::uint32_t* aciertos, std::uint8_t temporada, std::uint8_t jornada,
                                   int left, int top) {}
    virtual void AltaUsuario(int left, int top) {}
    // The print jobs of the overlay (controls/Trabajos.h): a bet of types 1
    // to 4 from the grid's marks (16 rows of 44 bytes), or the developed set
    // of a type 5 with its page, number of bets and Pleno al 15 classes.
    virtual void ImprimirQuiniela(const std::uint8_t* marcas, std::uint8_t tipo, std::uint8_t elige8,
                                  std::uint8_t modo, int left, int top) {}
    virtual void ImprimirDesarrollo(const MTApuestas* apuestas, std::uint32_t pagina, std::uint32_t total,
                                    std::uint8_t pleno_local, std::uint8_t pleno_visitante, std::uint8_t modo,
                                    int left, int top) {}
    // The Quinigol print jobs: a simple (clase 1) or multiple (2) bet from the
    // editor's goal marks (13 rows of 28 bytes), or a list of developed bets
    // by pages of six, with the real (32-bit) counts.
    virtual void ImprimirQuiniGol(const std::uint8_t* marcas, std::uint8_t clase, int left, int top) {}
    virtual void ImprimirListaQG(const MTApuestasQG* lista, std::uint32_t paginas, std::uint32_t apuestas, int left,
                                 int top, std::uint8_t marca) {}
    // Where the dictation of a page of bets plays its sounds (the WAV files
    // of Img/ on the window); none: the dictation runs silent.
    virtual SumideroSonido* Sonido() { return nullptr; }
};

// The plain environment: nothing on a screen.
EntornoEditor& EntornoNulo();

// The question asked before a saved bet is deleted, in both editors: the
// program's question box, No the default. False (No): nothing is deleted.
inline constexpr const char* kPreguntaEliminarApuesta = "Seguro que quiere Eliminar la apuesta";
bool ConfirmarEliminarApuesta();

class TablaControles;
// A picture file under the program folder (relativa: "Img/IcBorrar.bmp")
// given to a control as its picture or glyph when the environment can show
// it; false, and the control left as it was, when it cannot (or control < 0).
bool CargarImagenControl(EntornoEditor& e, TablaControles& t, int control, std::string_view relativa);

// The busy state around a long operation: Ocupar gives the screen the
// hourglass and sets the editor's Libre to 0, so the click filter swallows
// presses; Desocupar gives the default cursor back and sets Libre to 1.
inline void Ocupar(EntornoEditor& e, std::uint8_t& libre)
{
    e.CursorPantalla(-11);
    libre = 0;
}
inline void Desocupar(EntornoEditor& e, std::uint8_t& libre)
{
    e.CursorPantalla(0);
    libre = 1;
}
// The busy state for the life of a scope: Ocupar now, Desocupar on leaving
// it, whichever way it is left.
class OcupacionEditor {
public:
    OcupacionEditor(EntornoEditor& e, std::uint8_t& libre) : e_(e), libre_(libre) { Ocupar(e_, libre_); }
    ~OcupacionEditor() { Desocupar(e_, libre_); }
    OcupacionEditor(const OcupacionEditor&) = delete;
    OcupacionEditor& operator=(const OcupacionEditor&) = delete;

private:
    EntornoEditor& e_;
    std::uint8_t& libre_;
};

} // namespace brovena
