#pragma once
// The file dialog of the bet editor, headless: it saves the editor's filter
// set to a .pqf file (mode 1), reads one back into that set (mode 2), or
// imports a text file of bets (mode 0). The dialog works on what the caller
// hands in and owns none of it.
//
// The window (TFArchFiltros) mirrors these fields on its controls and calls
// the operations below for its events; messages go through the notifier.
//
// The folder list shows the path of the current folder from the root, one
// entry per level, then the current folder's sub-folders one level deeper. With
// no drives on this system, the drive box offers the root, the home folder and
// the mounted volumes; choosing one moves the folder list there.
#include "filters/Claseopcfiltr.h"
#include "model/Claseapuestas.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class NucleoArchFiltros {
public:
    // Mode 1 (save) or 2 (load) of the caller's set; left and top are the caller's.
    NucleoArchFiltros(std::uint8_t modo, int left, int top, TFiltrOpc* opciones);
    // Mode 0: the bets of a text file into the caller's matrix; signos[m][1..3]
    // marks the signs of match m (the caller clears it), cuenta the bets read.
    NucleoArchFiltros(MTApuestas* apuestas, std::uint8_t (*signos)[4], int* cuenta, int left, int top);

    static constexpr int kAncho = 283, kAlto = 211;
    // The setting that keeps the folder the last import read from: the
    // import opens there, at every opening and after a new start, while it exists.
    static constexpr const char* kAjusteCarpetaImportar = "CarpetaImportar";
    static constexpr int kResultadoOk = 1, kResultadoCancelar = 2;

    // The caller's set (after a load with result 1 it holds the file's values).
    TFiltrOpc* Opciones() const { return opciones_; }

    // Events.
    void FormShow();
    // Entry i of the folder list becomes the current folder.
    void DirFiltrosClick(int i);
    // Entry i of the drive box.
    void UnidadClick(int i);
    void ArchivoClick(int i);
    // A key typed into the name box: true when it goes into the box. Enter
    // with a name runs BtSelecClick and is not typed.
    bool ENArchFiltKeyPress(char tecla);
    // The name box now holds texto (after a key or a paste): only the letters
    // and digits of it, ten at most, are kept; Guardar follows the box.
    void ENArchFiltCambio(const std::string& texto);
    void BtSelecClick();
    void BtBorrarClick();
    void BtSalirClick();

    // Called around work with files (true at the start, false at the end):
    // the window shows the hourglass there.
    std::function<void(bool)> Ocupado;

    struct Carpeta {
        std::string nombre;
        int nivel;         // indent: 0 the root
        std::string ruta;  // full path
        bool abierta;      // on the path of the current folder (the current one included)
    };
    struct Unidad {
        std::string nombre;
        std::string ruta;
    };

    // State.
    std::uint8_t Modo;
    int Izquierda, Arriba; // pinned position: the caller's Left + 460, Top + 142
    bool Libre = true;
    bool Cerrado = false;
    int ResultadoModal = 0;

    // What the controls show.
    std::string Titulo;       // LFiltArch
    int TituloIzquierda = 51;
    std::string Mascara = "*.pqf";
    bool ArchivosVisibles = true;  // ArchFiltros
    bool NombreVisible = false;    // ENArchFilt
    std::string Nombre;            // its text
    bool BorrarVisible = true, BorrarHabilitado = true; // BtBorrar
    bool SelecHabilitado = true;   // BtSelec
    std::string SelecTitulo = "Leer";
    int SelecIzquierda = 24, SelecAncho = 69;
    int SalirIzquierda = 192;
    int DirArriba = 41, DirAlto = 81; // DirFiltros
    enum class Foco { Ninguno, Nombre, Salir };
    Foco FocoPedido = Foco::Ninguno;

    std::string CarpetaActual;           // without a trailing '/', "/" for the root
    std::vector<Carpeta> Carpetas;       // DirFiltros
    int CarpetaElegida = -1;             // the entry of the current folder
    std::vector<std::string> Archivos;   // ArchFiltros: names in the current folder
    int ArchivoElegido = -1;             // -1: none
    std::vector<Unidad> Unidades;        // DriveComboBox1
    int UnidadElegida = -1;

    // The full path of the selected file, empty without one.
    std::string ArchivoSeleccionado() const;
    // Moves both lists to a folder (an existing one; false otherwise).
    bool IrA(const std::string& carpeta);

private:
    void Leer();
    void Guardar();
    void Importar();
    void Terminar(int resultado);
    void ReleerArchivos();
    void BotonesSegunLista();
    void Ocupar(bool o);

    TFiltrOpc* opciones_ = nullptr;
    MTApuestas* apuestas_ = nullptr;
    std::uint8_t (*signos_)[4] = nullptr;
    int* cuenta_ = nullptr;
};

extern const char* const kMsgEliminarArchivo;     // the question before deleting
extern const char* const kMsgErrorEliminarArchivo; // a delete that failed
