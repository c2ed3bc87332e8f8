/*
 * Holds the state and behaviour of the file dialog that saves or loads filter sets and imports
 * bets, as plain fields for a window to show. FormShow must come first: it sets up the mode, fills
 * the drive list and opens a starting folder. From then on IrA is the one way to change folder,
 * rebuilding the folder tree, the chosen drive and the file list together. BtSelecClick does the
 * work of the mode on the objects the caller handed in and then closes with OK or Cancel. Libre
 * and Cerrado keep the select and delete buttons from acting during an operation or after the
 * close.
 */
#include "filters/NucleoArchFiltros.h"

#include "filters/GestorBDFiltros.h"
#include "platform/Archivos.h"
#include "platform/Notificador.h"
#include "platform/ProgramDir.h"
#include "platform/Settings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

const char* const kMsgEliminarArchivo = "Seguro que quiere Eliminar el Archivo";
const char* const kMsgErrorEliminarArchivo = "No se ha podido eliminar el archivo";

namespace {

std::string SinBarraFinal(std::string r)
{
    // The size test keeps the root itself: "/" stays "/", while "/datos//" becomes "/datos".
    while (r.size() > 1 && r.back() == '/')
        r.pop_back();
    return r;
}

std::string Unir(const std::string& carpeta, const std::string& nombre)
{
    // The root already ends in a slash, so joining it with "tmp" must give "/tmp" and not "//tmp".
    return carpeta == "/" ? "/" + nombre : carpeta + "/" + nombre;
}

// Whether a file name matches a mask "*.ext" (case-insensitive, as the lists
// have always matched).
bool Encaja(const std::string& nombre, const std::string& mascara)
{
    // Takes for granted that the mask starts with a single '*' and that the rest is literal.
    const std::string ext = mascara.substr(1); // ".pqf"
    // A file named just ".pqf" has nothing in front of the extension and is left out.
    if (nombre.size() <= ext.size())
        return false;
    for (std::size_t i = 0; i < ext.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(nombre[nombre.size() - ext.size() + i])) !=
            std::tolower(static_cast<unsigned char>(ext[i])))
            return false;
    return true;
}

} // namespace

// The options stay the caller's and must outlive the dialog: mode 1 reads them, mode 2 overwrites
// them.
NucleoArchFiltros::NucleoArchFiltros(std::uint8_t modo, int left, int top, TFiltrOpc* opciones)
    : Modo(modo), Izquierda(left + 460), Arriba(top + 142), opciones_(opciones)
{
}

// Import mode. signos and cuenta may be null; the import then skips what it would have stored
// there.
NucleoArchFiltros::NucleoArchFiltros(MTApuestas* apuestas, std::uint8_t (*signos)[4], int* cuenta, int left, int top)
    : Modo(0), Izquierda(left + 460), Arriba(top + 142), apuestas_(apuestas), signos_(signos), cuenta_(cuenta)
{
}

void NucleoArchFiltros::FormShow()
{
    switch (Modo) {
    case 1:
        Titulo = "G U A R D A R    F I L T R O S";
        TituloIzquierda = 51;
        ArchivosVisibles = false;
        NombreVisible = true;
        FocoPedido = Foco::Nombre;
        BorrarVisible = false;
        DirArriba = 50;
        DirAlto = 100;
        SelecIzquierda = 34;
        SelecAncho = 80;
        // Stays disabled until ENArchFiltCambio sees a usable name.
        SelecHabilitado = false;
        SelecTitulo = "Guardar";
        SalirIzquierda = 180;
        break;
    case 2:
        Titulo = "C A R G A R   F I L T R O S";
        TituloIzquierda = 60;
        break;
    default:
        Titulo = "C A R G A R   A P U E S T A S";
        TituloIzquierda = 50;
        // Must be set before the first IrA below, which lists the files by this mask.
        Mascara = "*.txt";
        break;
    }
    // Filled before any IrA, which looks here for the drive that holds the folder.
    Unidades.clear();
    Unidades.push_back({"/", "/"});
    // HOME is taken only when it is an absolute path to an existing folder.
    if (const char* casa = std::getenv("HOME"); casa && *casa == '/' && brovena::ExisteCarpeta(casa))
        Unidades.push_back({SinBarraFinal(casa), SinBarraFinal(casa)});
    for (const std::string& v : brovena::VolumenesMontados())
        Unidades.push_back({v, v});

    // The import opens where the last one read from; otherwise, and for the
    // filter sets, in their own folder, made when it is missing.
    const bool recordada = Modo == 0 && IrA(brovena::Registro().LeerCadena(kAjusteCarpetaImportar));
    // IrA also fails when the remembered folder has gone, for instance on a volume no longer
    // mounted. The program folder is the last resort if the filter folder cannot be opened either.
    if (!recordada) {
        const std::string filtros = CarpetaFiltros();
        brovena::CrearCarpetas(filtros);
        if (!IrA(filtros))
            IrA(brovena::DirAplicacion());
    }
    // When saving, the select button depends on the typed name and not on the file list.
    if (Modo != 1)
        BotonesSegunLista();
}

bool NucleoArchFiltros::IrA(const std::string& destino)
{
    // This copy is needed: DirFiltrosClick passes a path that lives inside Carpetas, and the
    // clear() below destroys it. Use carpeta, not destino, from here on.
    const std::string carpeta = SinBarraFinal(destino);
    // Refused before any field changes, so a folder that has vanished leaves the dialog where it
    // was.
    if (carpeta.empty() || carpeta[0] != '/' || !brovena::ExisteCarpeta(carpeta))
        return false;
    CarpetaActual = carpeta;
    Carpetas.clear();
    // For "/home/ana" the list becomes "/" at level 0, "home" at 1 and "ana" at 2, followed by the
    // subfolders of "ana" at level 3.
    Carpetas.push_back({"/", 0, "/", true});
    std::string ruta = "/";
    int nivel = 0;
    for (std::size_t i = 1; i < carpeta.size();) {
        std::size_t j = carpeta.find('/', i);
        if (j == std::string::npos)
            j = carpeta.size();
        const std::string nombre = carpeta.substr(i, j - i);
        // Repeated slashes give empty parts, which add no level.
        if (!nombre.empty()) {
            ruta = Unir(ruta, nombre);
            Carpetas.push_back({nombre, ++nivel, ruta, true});
        }
        i = j + 1;
    }
    // Taken before the subfolders are appended, so it points at the open folder, the last of the
    // path.
    CarpetaElegida = int(Carpetas.size()) - 1;
    for (const std::string& sub : brovena::ListarCarpetas(carpeta))
        Carpetas.push_back({sub, nivel + 1, Unir(carpeta, sub), false});

    UnidadElegida = -1;
    std::size_t mejor = 0;
    for (std::size_t u = 0; u < Unidades.size(); ++u) {
        const std::string& r = Unidades[u].ruta;
        // The slash added to r stops a drive "/media/a" from claiming "/media/ab".
        const bool dentro = r == "/" || carpeta == r || carpeta.rfind(r + "/", 0) == 0;
        // The longest matching root wins: with "/" and "/home/ana" both listed, "/home/ana/Dat"
        // belongs to the second. On equal lengths the first one listed stays.
        if (dentro && (UnidadElegida < 0 || r.size() > mejor)) {
            UnidadElegida = int(u);
            mejor = r.size();
        }
    }
    ReleerArchivos();
    return true;
}

void NucleoArchFiltros::ReleerArchivos()
{
    Archivos.clear();
    for (const std::string& n : brovena::ListarArchivos(CarpetaActual))
        if (Encaja(n, Mascara))
            Archivos.push_back(n);
    // Every reread moves the selection to the first file, or to -1 when none matches; callers
    // showing the list follow up with BotonesSegunLista.
    ArchivoElegido = Archivos.empty() ? -1 : 0;
}

void NucleoArchFiltros::BotonesSegunLista()
{
    SelecHabilitado = BorrarHabilitado = ArchivoElegido >= 0;
}

std::string NucleoArchFiltros::ArchivoSeleccionado() const
{
    if (ArchivoElegido < 0 || ArchivoElegido >= int(Archivos.size()))
        return {};
    return Unir(CarpetaActual, Archivos[std::size_t(ArchivoElegido)]);
}

void NucleoArchFiltros::DirFiltrosClick(int i)
{
    if (i < 0 || i >= int(Carpetas.size()))
        return;
    IrA(Carpetas[std::size_t(i)].ruta);
    if (Modo != 1)
        BotonesSegunLista();
}

void NucleoArchFiltros::UnidadClick(int i)
{
    if (i < 0 || i >= int(Unidades.size()))
        return;
    IrA(Unidades[std::size_t(i)].ruta);
    if (Modo != 1)
        BotonesSegunLista();
}

void NucleoArchFiltros::ArchivoClick(int i)
{
    if (i >= 0 && i < int(Archivos.size()))
        ArchivoElegido = i;
}

bool NucleoArchFiltros::ENArchFiltKeyPress(char tecla)
{
    // Enter acts as the select button and returns false so that it never enters the name; with an
    // empty name it does nothing.
    if (tecla == 13) {
        if (!Nombre.empty())
            BtSelecClick();
        return false;
    }
    return TeclaNombreFiltros(tecla);
}

void NucleoArchFiltros::ENArchFiltCambio(const std::string& texto)
{
    std::string limpio;
    // Cleans the whole text, so what did not arrive key by key is filtered too: "mi set/2" becomes
    // "miset2". The result is either empty or a name that NombreFiltrosValido accepts.
    for (char c : texto)
        if (c != 8 && TeclaNombreFiltros(c) && limpio.size() < 10)
            limpio += c;
    Nombre = limpio;
    SelecHabilitado = !Nombre.empty();
}

void NucleoArchFiltros::Ocupar(bool o)
{
    Libre = !o;
    if (Ocupado)
        Ocupado(o);
}

void NucleoArchFiltros::Terminar(int resultado)
{
    ResultadoModal = resultado;
    Cerrado = true;
}

void NucleoArchFiltros::BtSelecClick()
{
    if (Cerrado || !Libre)
        return;
    Ocupar(true);
    bool bien = false;
    switch (Modo) {
    case 1:
        // GuardarFiltros checks the typed name before any path is made of it.
        bien = opciones_ && GuardarFiltros(CarpetaActual, Nombre, *opciones_);
        if (bien)
            FocoPedido = Foco::Salir;
        break;
    case 2: {
        const std::string ruta = ArchivoSeleccionado();
        // Nothing selected counts as a failure: the message is shown, bien stays false and the
        // dialog closes with Cancel.
        if (ruta.empty() || !opciones_)
            brovena::MostrarError(kMsgErrorLeerArchivo);
        else
            bien = CargarFiltros(ruta, *opciones_);
        break;
    }
    default: {
        const std::string ruta = ArchivoSeleccionado();
        // Starts at 0 because LeerApuestasTexto leaves it alone when the file cannot be read.
        int cuenta = 0;
        if (ruta.empty() || !apuestas_) {
            brovena::MostrarError(kMsgErrorLeerArchivo);
        } else {
            bien = LeerApuestasTexto(ruta, *apuestas_, signos_, cuenta);
            // The next import opens where this one read; the settings file,
            // saved whole and synced, is written only when that changes, and
            // after the read, which the player waits for.
            if (brovena::Registro().LeerCadena(kAjusteCarpetaImportar) != CarpetaActual)
                brovena::Registro(true).EscribirCadena(kAjusteCarpetaImportar, CarpetaActual);
        }
        // Handed over on failure as well: a file of 50 lines refused at the third still reports
        // 50, so the caller has to go by the modal result.
        if (cuenta_)
            *cuenta_ = cuenta;
        break;
    }
    }
    // A failed operation closes the dialog too; there is no second try within the same one.
    Ocupar(false);
    Terminar(bien ? kResultadoOk : kResultadoCancelar);
}

void NucleoArchFiltros::BtBorrarClick()
{
    // The index test also protects the lookup below, since ReleerArchivos and ArchivoClick keep
    // the selection at -1 or within the list.
    if (Cerrado || !Libre || Modo == 1 || ArchivoElegido < 0)
        return;
    if (!brovena::Preguntar(kMsgEliminarArchivo))
        return;
    Ocupar(true);
    // Only the entry of the list, a plain name in the folder shown.
    if (!brovena::BorrarArchivoRegular(CarpetaActual, Archivos[std::size_t(ArchivoElegido)]))
        brovena::MostrarError(kMsgErrorEliminarArchivo);
    // Reread even after a failed delete, so the list shows what the folder holds now.
    ReleerArchivos();
    BotonesSegunLista();
    Ocupar(false);
}

void NucleoArchFiltros::BtSalirClick()
{
    // The same code as a failed operation, so the caller cannot tell the two apart by the result.
    Terminar(kResultadoCancelar);
}
