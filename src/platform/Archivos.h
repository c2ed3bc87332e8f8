#pragma once
// Files and folders: listings with exact names, whole-file reads with a size
// limit, and writes that go to a temporary name in the same folder and are
// renamed into place, so a failed write never damages the file it replaces.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brovena {

// Names of the ordinary files (no folders, no hidden files) of a folder whose
// name begins with the prefix (compared case-insensitively), in
// ascending byte order. A missing folder gives an empty list.
std::vector<std::string> ListarArchivos(const std::string& carpeta, const std::string& prefijo = "");

// Names of the sub-folders of a folder, sorted.
std::vector<std::string> ListarCarpetas(const std::string& carpeta);

// The names ListarArchivos gives, in the order the folder lists them, each
// handed to visitar until it returns false: a walk that keeps nothing it does
// not need, nor sorts.
void RecorrerArchivos(const std::string& carpeta, const std::string& prefijo,
                      const std::function<bool(std::string_view nombre)>& visitar);

// Tests only: told the folder of every listing (ListarArchivos, ListarCarpetas,
// RecorrerArchivos, ListarNumerados). An empty one removes it.
void PonerPruebaListado(std::function<void(const std::string& carpeta)> prueba);

// Whether the folder lists an ordinary file named exactly (case-sensitively)
// nombre. Asked of the name itself, where the file system tells letter case
// apart, so it costs the same however many files the folder holds; the folder
// is listed only where it folds case.
bool ExisteArchivoExacto(const std::string& carpeta, const std::string& nombre);

// The path of a file opened by its name without regard to case: ruta itself
// when it exists, else the file of its folder whose name differs only in
// case (the first in byte order), else ruta unchanged.
std::string RutaSinMayusculas(const std::string& ruta);

bool ExisteArchivo(const std::string& ruta);
// Whether anything at all stands under the name: a file, a folder, a FIFO, a
// link (a dangling one too). A new file may take only a name that is free.
bool NombreOcupado(const std::string& ruta);
bool ExisteCarpeta(const std::string& ruta);
std::int64_t TamanoArchivo(const std::string& ruta); // -1 when missing

// Reads the whole file, at most limite bytes; false when it cannot be opened,
// is not an ordinary file or is larger than the limit. What is not an ordinary
// file (a FIFO, a device, a folder) is refused without waiting on it.
struct HuellaArchivo;
bool LeerArchivo(const std::string& ruta, std::vector<std::uint8_t>& datos,
                 std::size_t limite = std::size_t(64) << 20, HuellaArchivo* huella = nullptr);

// The identity of a file as it was opened: its device and inode, its size
// and the moment its bytes last changed. The same file renamed keeps it;
// another file put under its name, or its bytes written again, has another.
struct HuellaArchivo {
    std::uint64_t dispositivo = 0;
    std::uint64_t nodo = 0;
    std::int64_t tamano = -1;
    std::int64_t modificado_ns = 0;
    bool Valida() const { return tamano >= 0; }
    bool operator==(const HuellaArchivo&) const = default;
};
// The identity of the ordinary file that stands under the name (never through
// a link); an invalid one when there is none.
HuellaArchivo HuellaDe(const std::string& ruta);

// Whether ruta is an ordinary file this process can open for reading (the
// same test the readers make, without reading it).
bool ArchivoLegible(const std::string& ruta);

// A file read from its start in pieces the caller sizes, for files too big to
// hold twice in memory. Abrir refuses what is not an ordinary file (without
// waiting on it) or is larger than limite.
class ArchivoLectura {
public:
    ArchivoLectura() = default;
    ~ArchivoLectura();
    ArchivoLectura(const ArchivoLectura&) = delete;
    ArchivoLectura& operator=(const ArchivoLectura&) = delete;

    bool Abrir(const std::string& ruta, std::size_t limite);
    // The size when it was opened.
    std::size_t Tamano() const { return tamano_; }
    // The identity of the file opened.
    const HuellaArchivo& Huella() const { return huella_; }
    // The next n bytes; false when fewer remain or the read fails (what was
    // read of them is in destino then).
    bool Leer(void* destino, std::size_t n);

private:
    int fd_ = -1;
    std::size_t tamano_ = 0;
    HuellaArchivo huella_;
};

// Writes the bytes to a temporary file beside ruta, flushes it and renames it
// over ruta. False (and ruta untouched) on any failure.
bool GuardarArchivo(const std::string& ruta, const std::vector<std::uint8_t>& datos);
bool GuardarArchivo(const std::string& ruta, const std::string& datos);

// Writes ruta only when no file of that name exists (a saved bet is never
// replaced): the temporary file is linked into place, failing if it exists.
bool GuardarArchivoNuevo(const std::string& ruta, const std::vector<std::uint8_t>& datos);

// A file written in pieces (buffered) to a temporary name beside ruta and
// put in place only by Terminar: flushed and synced, then renamed over ruta, or
// (solo_nuevo) linked into place only when no file of that name exists, and
// the folder synced (PasoGuardado). A temporary name that is taken gives way
// to a fresh one. A file never finished, or any failure, leaves ruta
// untouched and no temporary behind.
class ArchivoEnCurso {
public:
    explicit ArchivoEnCurso(std::string ruta);
    ~ArchivoEnCurso();
    ArchivoEnCurso(const ArchivoEnCurso&) = delete;
    ArchivoEnCurso& operator=(const ArchivoEnCurso&) = delete;

    // False once anything failed (then nothing more is written).
    bool Escribir(const void* datos, std::size_t n);
    // The time the file will carry (nanoseconds since the epoch), set on it
    // before it is put in place: a file under its name always has it.
    void PonerTiempo(std::int64_t modificado_ns) { tiempo_ns_ = modificado_ns; }
    bool Terminar(bool solo_nuevo);
    // Why it failed: the errno of the first step that failed (ENOSPC when the
    // disk is full, EROFS on a read-only one ...); 0 while nothing failed.
    int Error() const { return error_; }

private:
    static constexpr std::size_t kBuffer = std::size_t(1) << 20;
    bool Volcar(const char* p, std::size_t n);
    // Notes the failure (errno, the first one only); always false.
    bool Fallo();
    std::string ruta_, temporal_;
    int fd_ = -1;
    bool bien_ = false;
    int error_ = 0;
    std::int64_t tiempo_ns_ = -1;
    std::vector<char> buffer_;
};

// Many small files put in place together (what the player's folder is seeded
// with): each is written to a temporary name beside its path, with the time
// it is given, and closed; one sync of the file system then puts all their
// bytes on the disk, and only after it is each linked into place (solo_nuevo:
// only while nothing stands under its name) or renamed over the file it
// replaces; each folder is synced once at the end. A kill or a power cut at
// any moment leaves under every name the file it had or the new one whole,
// with its time; what a batch that never ended left under temporary names
// goes at a later start (BorrarTemporalesHuerfanos). Its steps ask the tests'
// check of PonerPruebaGuardado as ArchivoEnCurso's do.
class LoteArchivos {
public:
    LoteArchivos() = default;
    ~LoteArchivos(); // what was never put in place goes
    LoteArchivos(const LoteArchivos&) = delete;
    LoteArchivos& operator=(const LoteArchivos&) = delete;

    // Writes the file's temporary; false (errno set) when it cannot.
    bool Anadir(const std::string& ruta, const void* datos, std::size_t n, std::int64_t modificado_ns,
                bool solo_nuevo);
    std::size_t Pendientes() const { return pendientes_.size(); }
    // Syncs and puts the files in place, in the order they were added: for
    // each, 0 or the errno of its failure (EEXIST: a new name was taken
    // meanwhile). antes_de_colocar, when given, is called once the bytes are
    // on the disk, before the first file is put in place; mientras, when
    // given, about every 40 ms while a sync waits for the disk (which then
    // runs on a thread of its own), so the caller can serve its events.
    std::vector<int> Colocar(const std::function<void()>& antes_de_colocar = {},
                             const std::function<void()>& mientras = {});

private:
    struct Pendiente {
        std::string ruta, temporal;
        bool solo_nuevo = false;
    };
    std::vector<Pendiente> pendientes_;
};

// The steps of putting a written file in place, in their order: its last
// bytes written, the file synced to the disk, renamed (or linked) into place,
// the folder synced so that the new name survives a power cut. A failure at
// any step leaves the file it replaces untouched and no temporary behind,
// except a failed folder sync after a replacing rename: the new file is in
// place then, and Terminar still tells the failure.
enum class PasoGuardado { Escritura, Sincronizacion, Renombrado, SincronizacionCarpeta };

// Tests only: asked before every step of every ArchivoEnCurso (ruta: the file
// put in place; the folder for the folder sync); false makes that step fail
// as the file system would, with the errno the check sets (ENOSPC: the disk
// is full), EIO when it sets none. An empty check removes it.
void PonerPruebaGuardado(std::function<bool(PasoGuardado paso, const std::string& ruta)> prueba);

// Whether the process of that id has ended: never this process, nor one that
// runs (or one whose id a new process has taken: it cannot be told apart).
bool ProcesoTerminado(long pid);

// Removes the temporaries that saves of this program left in the folder when
// killed half way: the ordinary files named as ArchivoEnCurso names them
// (".<name>.tmp<pid>_<n>") whose process no longer runs. Never anything else,
// never one of this process or of a process that runs. The count removed.
int BorrarTemporalesHuerfanos(const std::string& carpeta);
// The same in the folder and in the folders below it, at most niveles levels
// down (hidden folders and links are not entered). The count removed.
int BorrarTemporalesHuerfanosBajo(const std::string& carpeta, int niveles);

// What the player is told of a failed write, from its errno: "el disco esta
// lleno", "el disco es de solo lectura" ...; the system's other errors in
// Spanish words with their number after them, "es una carpeta (error del
// sistema 21)".
std::string CausaFallo(int error);

// Creates only the last level of the folder; true when it exists afterwards
// (errno says why when not).
bool CrearCarpeta(const std::string& ruta);
// Creates every missing level.
bool CrearCarpetas(const std::string& ruta);

bool BorrarArchivo(const std::string& ruta);
// Renames without replacing an existing target.
bool RenombrarArchivo(const std::string& origen, const std::string& destino);

// Tests only: asked before every RenombrarArchivo; false makes that rename fail
// as the file system would. An empty check removes it.
void PonerPruebaRenombrar(std::function<bool(const std::string& origen, const std::string& destino)> prueba);

// Files of one kind numbered 1, 2, ... in a folder (the bets of a matchday):
// deletes number nn and renames the ones after it down by one, as long as the
// next number exists. The file is first set aside under a hidden name; when a
// renaming fails, the ones already renamed go back up and the file comes back,
// so no file is lost. Given the identity of the file the caller means (the
// bet it shows, as it read it), a file set aside that is another one (another
// copy of the program deleted or renumbered the bets meanwhile, or wrote it
// again) goes back under its name and nothing is deleted.
struct BorradoNumerado {
    enum Estado {
        Hecho,
        NoEncontrado, // no file nn: nothing changed
        NoApartado,   // file nn could not be set aside: nothing changed
        Deshecho,     // a renaming failed and everything was put back
        SinDeshacer,  // a renaming failed and putting back failed too: every
                      // file is still there, under a name to check
        Otra,         // file nn is not the one meant: nothing changed
    };
    Estado estado = Hecho;
    int numero = 0; // the number whose renaming failed
    bool Bien() const { return estado == Hecho; }
};
BorradoNumerado BorrarNumerado(const std::string& carpeta, const std::function<std::string(int)>& nombre, int nn,
                               const HuellaArchivo& esperada = {});

// The files of one kind numbered 1, 2, ... in a folder (the saved bets of one
// letter of a matchday), found by their exact names prefijo + nn + sufijo (nn
// in two digits below 10): the numbers of those that are ordinary files this
// process can read, in rising order, and the names of the others that stand
// there (a folder, a link, a FIFO, a file that cannot be opened).
struct Numerados {
    std::vector<int> legibles;
    std::vector<std::string> ilegibles;
};
Numerados ListarNumerados(const std::string& carpeta, const std::string& prefijo, const std::string& sufijo);

// Whether a name from outside may be used as one plain path component: not
// empty, not "." or "..", no separators, drive colons or control characters.
bool NombreLocalSeguro(const std::string& nombre);

// The folder of a path, without its trailing '/'.
std::string CarpetaDe(const std::string& ruta);

// Deletes the ordinary file nombre (one plain path component) of the folder,
// never through a link: a link, a folder or any other kind of entry of that
// name is left alone and gives false, as does a failed delete.
bool BorrarArchivoRegular(const std::string& carpeta, const std::string& nombre);

// The mount points of removable and extra volumes (under /media, /mnt and
// /run/media), sorted; the user's stand-in for drives.
std::vector<std::string> VolumenesMontados();

} // namespace brovena
