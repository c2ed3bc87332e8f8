/*
 * Lists, reads, saves, renames and deletes files through POSIX calls. A save writes a hidden
 * temporary beside its target, syncs it, renames or links it into place and then syncs the folder,
 * so a save cut short leaves no half-written file under the final name. ArchivoEnCurso does this
 * for one file and LoteArchivos for a batch with shared syncs. The folder listings skip dot names,
 * which keeps those temporaries out of them, and BorrarTemporalesHuerfanos sweeps up what ended
 * processes left. Test hooks, each behind its own mutex, can watch listings or refuse steps.
 */
#include "platform/Archivos.h"

#include "platform/ProgramDir.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <future>
#include <limits>
#include <sstream>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <signal.h>
#include <thread>
#include <unistd.h>

namespace brovena {
namespace {
// Compares byte by byte, so "FOTO1.jpg" begins with "foto". An empty prefix matches every name.
// The casts to unsigned char are needed because std::tolower is undefined for negative values,
// which bytes of accented letters can be.
bool EmpiezaSinMayusculas(std::string_view s, const std::string& p)
{
    if (s.size() < p.size())
        return false;
    for (std::size_t i = 0; i < p.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != std::tolower(static_cast<unsigned char>(p[i])))
            return false;
    return true;
}

// The lock and the hook it guards are function-local statics: they are built on first use, so a
// call made during static initialisation already finds them ready.
std::mutex& CerrojoListado()
{
    static std::mutex m;
    return m;
}
std::function<void(const std::string&)>& PruebaListado()
{
    static std::function<void(const std::string&)> f;
    return f;
}

DIR* AbrirListado(const std::string& carpeta)
{
    {
        // The hook runs with the lock held, so it must not list a folder or call
        // PonerPruebaListado itself: the mutex is not recursive. The inner block releases the lock
        // before the folder is opened.
        std::lock_guard<std::mutex> l(CerrojoListado());
        if (PruebaListado())
            PruebaListado()(carpeta);
    }
    return opendir(carpeta.c_str());
}

// Each entry of the folder whose name begins with the prefix and that is a
// folder (carpetas) or an ordinary file, until visitar returns false.
void Visitar(const std::string& carpeta, const std::string& prefijo, bool carpetas,
             const std::function<bool(std::string_view)>& visitar)
{
    DIR* d = AbrirListado(carpeta);
    if (!d)
        return;
    while (dirent* e = readdir(d)) {
        const char* nombre = e->d_name;
        // Besides "." and "..", this drops every hidden name, among them the temporaries of
        // NombreTemporal and the set-aside files of BorrarNumerado.
        if (nombre[0] == '\0' || nombre[0] == '.')
            continue;
        if (!prefijo.empty() && !EmpiezaSinMayusculas(nombre, prefijo))
            continue;
        // The entry's own kind, a link not followed: the listing says it on
        // most file systems; otherwise it is asked of the entry.
        unsigned char tipo = e->d_type;
        // Asked relative to the open folder, so the answer is about the entry just listed. An
        // entry deleted in the meantime fails here and is passed over.
        if (tipo == DT_UNKNOWN) {
            struct stat st;
            if (fstatat(dirfd(d), nombre, &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            tipo = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        // A symbolic link is neither DT_DIR nor DT_REG, so links appear in no listing, even when
        // they lead to a file or folder. The kind is tested first, so visitar sees only wanted
        // names and only its false ends the walk.
        if (tipo == (carpetas ? DT_DIR : DT_REG) && !visitar(nombre))
            break;
    }
    closedir(d);
}

std::vector<std::string> Listar(const std::string& carpeta, const std::string& prefijo, bool carpetas)
{
    std::vector<std::string> r;
    Visitar(carpeta, prefijo, carpetas, [&r](std::string_view n) {
        r.emplace_back(n);
        return true;
    });
    // readdir gives names in no useful order. The sort is by bytes, so capitals come before small
    // letters.
    std::sort(r.begin(), r.end());
    return r;
}

// The temporary goes in the target's own folder because rename and link work only within one file
// system. The process id separates programs and the atomic counter separates saves and threads of
// this one: "/a/b.dat" in process 1234 gives "/a/.b.dat.tmp1234_0", then "_1".
// BorrarTemporalesHuerfanos parses this form, so the two must change together.
std::string NombreTemporal(const std::string& ruta)
{
    static std::atomic<unsigned> contador{0};
    std::string carpeta = CarpetaDe(ruta);
    std::string nombre = ruta.substr(carpeta.size() + (carpeta.size() < ruta.size() ? 1 : 0));
    return carpeta + "/." + nombre + ".tmp" + std::to_string(getpid()) + "_" + std::to_string(contador++);
}

} // namespace

std::vector<std::string> ListarArchivos(const std::string& carpeta, const std::string& prefijo)
{
    return Listar(carpeta, prefijo, false);
}

std::vector<std::string> ListarCarpetas(const std::string& carpeta)
{
    return Listar(carpeta, "", true);
}

// Visits names in the order the folder gives them, unsorted and without building a list. The
// folder stays open while visitar runs, and the view it receives is valid only during that call,
// so a name to be kept must be copied.
void RecorrerArchivos(const std::string& carpeta, const std::string& prefijo,
                      const std::function<bool(std::string_view nombre)>& visitar)
{
    Visitar(carpeta, prefijo, false, visitar);
}

void PonerPruebaListado(std::function<void(const std::string& carpeta)> prueba)
{
    std::lock_guard<std::mutex> l(CerrojoListado());
    PruebaListado() = std::move(prueba);
}

// Tells whether an ordinary file has precisely this name, letter case included, also on file
// systems that ignore case. There lstat finds "foto1.jpg" when the folder holds "Foto1.JPG", so
// finding something is not proof. Links do not count, and hidden names or names with a slash are
// refused at once.
bool ExisteArchivoExacto(const std::string& carpeta, const std::string& nombre)
{
    if (carpeta.empty() || nombre.empty() || nombre[0] == '.' || nombre.find('/') != std::string::npos)
        return false;
    const std::string ruta = carpeta + "/" + nombre;
    struct stat st;
    if (::lstat(ruta.c_str(), &st) != 0)
        return false; // no file of that name, in any letter case
    // The same name with its letters' case swapped: where it finds the same
    // file, the folder folds case, and only its listing tells the exact name.
    std::string otro = nombre;
    // "Foto1.jpg" becomes "fOTO1.JPG". Only ASCII letters are swapped; a name without any stays
    // equal to the original, and the second lookup is skipped because it would prove nothing.
    for (char& c : otro)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    struct stat st_otro;
    // Device and inode together identify a file, so two different files whose names differ only in
    // case are not mistaken for one. Two hard links named that way do match, and the listing then
    // still gives the right answer.
    if (otro != nombre && ::lstat((carpeta + "/" + otro).c_str(), &st_otro) == 0 && st_otro.st_dev == st.st_dev &&
        st_otro.st_ino == st.st_ino) {
        // The listing may also return longer names or other letter cases, hence the exact
        // comparison. It holds only ordinary files, so a match settles the kind as well.
        for (const auto& n : ListarArchivos(carpeta, nombre))
            if (n == nombre)
                return true;
        return false;
    }
    return S_ISREG(st.st_mode);
}

// Returns the path as the disk spells it when only the letter case of the last part differs; the
// folder part must already be right. With several candidates the first in byte order wins: for
// "foto.txt", "FOTO.TXT" is taken before "Foto.txt". When nothing matches the path comes back
// unchanged, so the caller's own open reports the failure.
std::string RutaSinMayusculas(const std::string& ruta)
{
    if (ExisteArchivo(ruta))
        return ruta;
    const std::size_t barra = ruta.rfind('/');
    const std::string carpeta = barra == std::string::npos ? std::string(".") : ruta.substr(0, barra);
    const std::string nombre = barra == std::string::npos ? ruta : ruta.substr(barra + 1);
    // The listing's prefix match ignores case; only a name of the same length
    // is the same name.
    for (const std::string& n : ListarArchivos(carpeta, nombre))
        if (n.size() == nombre.size())
            return (barra == std::string::npos ? std::string() : carpeta + "/") + n;
    return ruta;
}

// Follows symbolic links: a link to an ordinary file counts as existing, a broken link does not.
bool ExisteArchivo(const std::string& ruta)
{
    struct stat st;
    return ::stat(ruta.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Does not follow links, so a broken link, a folder or a device also counts as taken. This is the
// question to ask before creating a name, where ExisteArchivo would overlook them.
bool NombreOcupado(const std::string& ruta)
{
    struct stat st;
    return ::lstat(ruta.c_str(), &st) == 0;
}

bool ExisteCarpeta(const std::string& ruta)
{
    struct stat st;
    return ::stat(ruta.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Gives -1 for a missing path and for anything that is not an ordinary file, which keeps those
// apart from an empty file's 0.
std::int64_t TamanoArchivo(const std::string& ruta)
{
    struct stat st;
    if (::stat(ruta.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    return st.st_size;
}

namespace {
// Opens an ordinary file for reading, at most limite bytes long; -1 for
// anything else. The open never blocks: a FIFO (or a device) of that name
// would wait for a writer, so it is opened without blocking and refused by
// its type before anything is read.
HuellaArchivo HuellaDeStat(const struct stat& st)
{
    HuellaArchivo h;
    h.dispositivo = std::uint64_t(st.st_dev);
    h.nodo = std::uint64_t(st.st_ino);
    h.tamano = std::int64_t(st.st_size);
    // Seconds and nanoseconds are joined in one number: 2 s and 5 ns give 2000000005. The widening
    // to 64 bits comes before the product so that it cannot overflow a narrower time type.
    h.modificado_ns = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return h;
}

// The caller owns the returned descriptor and must close it. tamano and huella are written only on
// success, so callers set them to zero or empty beforehand.
int AbrirOrdinario(const std::string& ruta, std::size_t limite, std::size_t& tamano, HuellaArchivo* huella = nullptr)
{
    // O_NOCTTY keeps a terminal opened by mistake from becoming the controlling one, and O_CLOEXEC
    // keeps the descriptor out of programs started later.
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return -1;
    struct stat st;
    // The checks are made on the open descriptor, not the path, so they hold for the very file
    // that will be read even if the name is given to another one meanwhile. A file of exactly
    // limite bytes is accepted.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || std::size_t(st.st_size) > limite) {
        ::close(fd);
        return -1;
    }
    // (Reads of an ordinary file never wait, with or without the flag.)
    tamano = std::size_t(st.st_size);
    if (huella)
        *huella = HuellaDeStat(st);
    return fd;
}

// Reads up to n bytes; the count read (short at the end of the file or on an error).
std::size_t LeerHasta(int fd, char* p, std::size_t n)
{
    // One read may return fewer bytes than asked or be interrupted by a signal, so it goes on from
    // what it already has until n bytes, the end or an error.
    std::size_t hecho = 0;
    while (hecho < n) {
        const ssize_t r = ::read(fd, p + hecho, n - hecho);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            break;
        hecho += std::size_t(r);
    }
    return hecho;
}
} // namespace

// Gives an empty fingerprint for a missing path, and for a link too, since the path is not
// followed.
HuellaArchivo HuellaDe(const std::string& ruta)
{
    struct stat st;
    if (::lstat(ruta.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return HuellaDeStat(st);
}

// On false, datos and the fingerprint are left empty rather than holding the previous file's
// contents. The fingerprint is taken when the file is opened, before its bytes are read, so a
// later change to the file shows up as a difference from it.
bool LeerArchivo(const std::string& ruta, std::vector<std::uint8_t>& datos, std::size_t limite, HuellaArchivo* huella)
{
    datos.clear();
    if (huella)
        *huella = {};
    std::size_t tamano = 0;
    const int fd = AbrirOrdinario(ruta, limite, tamano, huella);
    if (fd < 0)
        return false;
    datos.resize(tamano);
    // Cuts the buffer to what was really read, which is less than the size noted at opening if the
    // file shrank. Bytes appended after the opening are not read.
    datos.resize(LeerHasta(fd, reinterpret_cast<char*>(datos.data()), datos.size()));
    ::close(fd);
    return true;
}

// Really opens the file, so permissions count as well as kind. The limit is the largest possible
// size, so length never refuses it.
bool ArchivoLegible(const std::string& ruta)
{
    std::size_t tamano = 0;
    const int fd = AbrirOrdinario(ruta, std::numeric_limits<std::size_t>::max(), tamano);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

ArchivoLectura::~ArchivoLectura()
{
    if (fd_ >= 0)
        ::close(fd_);
}

// May be called again on the same object: the earlier file is closed first. After a failure the
// size is 0 and the fingerprint empty.
bool ArchivoLectura::Abrir(const std::string& ruta, std::size_t limite)
{
    if (fd_ >= 0)
        ::close(fd_);
    tamano_ = 0;
    huella_ = {};
    fd_ = AbrirOrdinario(ruta, limite, tamano_, &huella_);
    return fd_ >= 0;
}

// All or nothing: false if fewer than n bytes were left. Each call goes on where the previous one
// stopped, and a short read has already moved that position and filled part of destino.
bool ArchivoLectura::Leer(void* destino, std::size_t n)
{
    return fd_ >= 0 && LeerHasta(fd_, static_cast<char*>(destino), n) == n;
}

namespace {
std::mutex& CerrojoPasos()
{
    static std::mutex m;
    return m;
}
std::function<bool(PasoGuardado, const std::string&)>& PruebaPasos()
{
    static std::function<bool(PasoGuardado, const std::string&)> f;
    return f;
}

// A step the test check refuses fails as the file system would, with the
// errno the check left (EIO when it left none).
bool PasoPermitido(PasoGuardado paso, const std::string& ruta)
{
    // The lock is held during the check, so saves on several threads ask it one at a time, and it
    // must neither save a file nor replace itself.
    std::lock_guard<std::mutex> l(CerrojoPasos());
    if (!PruebaPasos())
        return true;
    // Cleared first so that an old error is not taken for the one the check left.
    errno = 0;
    if (PruebaPasos()(paso, ruta))
        return true;
    if (errno == 0)
        errno = EIO;
    return false;
}

// Syncs the folder's entries (a name just made or renamed) to the disk. A
// file system that cannot sync a folder (EINVAL) keeps its names its own way.
// On failure errno says why.
bool SincronizarCarpeta(const std::string& carpeta)
{
    // The check is asked about the folder here, while the other steps of a save pass the path of
    // the file.
    if (!PasoPermitido(PasoGuardado::SincronizacionCarpeta, carpeta))
        return false;
    const int fd = ::open(carpeta.empty() ? "." : carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    // close may change errno, so the value from fsync is put back for the callers, which read it
    // as the cause.
    const int error = errno;
    ::close(fd);
    errno = error;
    return ok;
}
} // namespace

void PonerPruebaGuardado(std::function<bool(PasoGuardado paso, const std::string& ruta)> prueba)
{
    std::lock_guard<std::mutex> l(CerrojoPasos());
    PruebaPasos() = std::move(prueba);
}

namespace {
// The system's words for the other errors, in Spanish (the system's own
// translation is installed on few machines, and its words would follow the
// machine's language).
const char* PalabrasError(int error)
{
    // Returns fixed strings that nobody frees, or null for a number not listed. EWOULDBLOCK and
    // EOPNOTSUPP have no case because on Linux they equal EAGAIN and ENOTSUP, and a repeated case
    // value does not compile.
    switch (error) {
    case ESRCH: return "no existe ese proceso";
    case EINTR: return "la operacion se ha interrumpido";
    case ENXIO: return "no existe el dispositivo o la direccion";
    case E2BIG: return "la lista de argumentos es demasiado larga";
    case ENOEXEC: return "el formato del ejecutable no es valido";
    case EBADF: return "el descriptor de archivo no es valido";
    case ECHILD: return "no hay procesos hijos";
    case EAGAIN: return "el recurso no esta disponible por ahora";
    case ENOMEM: return "no hay memoria suficiente";
    case EFAULT: return "la direccion no es valida";
    case ENOTBLK: return "hace falta un dispositivo de bloques";
    case EBUSY: return "el dispositivo o el recurso esta ocupado";
    case EXDEV: return "el enlace entre dispositivos no es valido";
    case ENODEV: return "no existe el dispositivo";
    case EISDIR: return "es una carpeta";
    case EINVAL: return "el argumento no es valido";
    case ENFILE: return "hay demasiados archivos abiertos en el sistema";
    case EMFILE: return "hay demasiados archivos abiertos";
    case ENOTTY: return "la operacion no es adecuada para el dispositivo";
    case ETXTBSY: return "el archivo esta en uso";
    case EFBIG: return "el archivo es demasiado grande";
    case ESPIPE: return "no se puede buscar en ese archivo";
    case EMLINK: return "hay demasiados enlaces";
    case EPIPE: return "la tuberia se ha roto";
    case EDOM: return "el argumento numerico esta fuera del dominio";
    case ERANGE: return "el resultado numerico esta fuera de rango";
    case EDEADLK: return "se ha evitado un bloqueo mutuo";
    case ENAMETOOLONG: return "el nombre de archivo es demasiado largo";
    case ENOLCK: return "no quedan bloqueos disponibles";
    case ENOSYS: return "la funcion no esta implementada";
    case ENOTEMPTY: return "la carpeta no esta vacia";
    case ELOOP: return "hay demasiados niveles de enlaces simbolicos";
    case ENOTSUP: return "la operacion no esta admitida";
    case EOVERFLOW: return "el valor es demasiado grande para su tipo de datos";
    case EILSEQ: return "la secuencia de bytes no es valida";
    case ENOTSOCK: return "no es un socket";
    case EADDRINUSE: return "la direccion ya esta en uso";
    case ENETDOWN: return "la red no esta activa";
    case ENETUNREACH: return "no se puede llegar a la red";
    case ECONNABORTED: return "el programa ha abortado la conexion";
    case ECONNRESET: return "el otro extremo ha reiniciado la conexion";
    case ENOBUFS: return "no queda espacio en los buferes";
    case ENOTCONN: return "no hay conexion";
    case ETIMEDOUT: return "se ha agotado el tiempo de la conexion";
    case ECONNREFUSED: return "se ha rechazado la conexion";
    case EHOSTUNREACH: return "no hay ruta hasta el servidor";
    case EALREADY: return "la operacion ya esta en curso";
    case EINPROGRESS: return "la operacion esta en curso";
    case ESTALE: return "el archivo de la red ya no es valido";
    case ECANCELED: return "la operacion se ha cancelado";
    case ENOMEDIUM: return "no hay ningun medio en la unidad";
    case EMEDIUMTYPE: return "el tipo de medio no es el adecuado";
    default: return nullptr;
    }
}
} // namespace

// Turns an errno value into a message for the user. The first group is worded for a save into a
// folder, so ENOENT speaks of the folder and not of the file. Others carry their number: 4 (EINTR)
// gives "la operacion se ha interrumpido (error del sistema 4)", and one without words gives only
// "error del sistema" and the number.
std::string CausaFallo(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT: return "el disco esta lleno";
    case EROFS: return "el disco es de solo lectura";
    case EACCES:
    case EPERM: return "no hay permiso para escribir en la carpeta";
    case ENOENT: return "la carpeta no existe";
    case ENOTDIR: return "la ruta no es una carpeta";
    case EIO: return "error de lectura o escritura en el disco";
    case EEXIST: return "ya hay un archivo con ese nombre";
    case 0: return "error desconocido";
    default: break;
    }
    // The words first, the number kept after them for whoever asks for help.
    const std::string numero = "error del sistema " + std::to_string(error);
    const char* palabras = PalabrasError(error);
    return palabras ? std::string(palabras) + " (" + numero + ")" : numero;
}

// Signal 0 sends nothing and only tests whether the process exists. Only ESRCH proves it is gone;
// EPERM means it lives under another user. The own process is never reported as ended.
bool ProcesoTerminado(long pid)
{
    return pid > 0 && pid != long(::getpid()) && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

// Deletes the temporaries of processes that no longer run and returns how many went. Those of a
// live process, this one included, stay because a save may still be writing them.
int BorrarTemporalesHuerfanos(const std::string& carpeta)
{
    DIR* d = opendir(carpeta.c_str());
    if (!d)
        return 0;
    int borrados = 0;
    while (dirent* e = readdir(d)) {
        // ".<name>.tmp<pid>_<n>", as NombreTemporal makes them.
        const std::string nombre = e->d_name;
        // The last ".tmp" is taken, as the file's own name may contain one. In ".a.dat.tmp1234_7"
        // it stands at 6, the digits start at 10 and the underscore is at 14, which gives process
        // 1234. Below 2 there would be no name between the dot and the mark.
        const std::size_t tmp = nombre.rfind(".tmp");
        if (nombre.size() < 2 || nombre[0] != '.' || tmp == std::string::npos || tmp < 2)
            continue;
        const std::size_t raya = nombre.find('_', tmp + 4);
        auto cifras = [&](std::size_t desde, std::size_t hasta) {
            // Nine digits at most: 999999999 fits both std::stol and a 32-bit process id. An empty
            // run is refused too.
            if (hasta <= desde || hasta - desde > 9)
                return false;
            for (std::size_t i = desde; i < hasta; ++i)
                if (nombre[i] < '0' || nombre[i] > '9')
                    return false;
            return true;
        };
        if (raya == std::string::npos || !cifras(tmp + 4, raya) || !cifras(raya + 1, nombre.size()))
            continue;
        if (!ProcesoTerminado(std::stol(nombre.substr(tmp + 4, raya - tmp - 4))))
            continue;
        struct stat st;
        if (fstatat(dirfd(d), nombre.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (::unlinkat(dirfd(d), nombre.c_str(), 0) == 0)
            ++borrados;
    }
    closedir(d);
    return borrados;
}

// With niveles at 0 only the folder itself is swept; each level more goes one folder deeper.
// ListarCarpetas leaves out links and hidden folders, so the walk cannot leave the tree or loop
// through a link.
int BorrarTemporalesHuerfanosBajo(const std::string& carpeta, int niveles)
{
    int borrados = BorrarTemporalesHuerfanos(carpeta);
    if (niveles > 0)
        for (const std::string& sub : ListarCarpetas(carpeta))
            borrados += BorrarTemporalesHuerfanosBajo(carpeta + "/" + sub, niveles - 1);
    return borrados;
}

ArchivoEnCurso::ArchivoEnCurso(std::string ruta) : ruta_(std::move(ruta))
{
    // A name taken (the temporary of a killed save of a process that had the
    // same id) gives way to a fresh one.
    for (int intento = 0; intento < 100; ++intento) {
        temporal_ = NombreTemporal(ruta_);
        // O_EXCL makes the open fail when the name exists, so another save's temporary is never
        // overwritten. Only that failure is worth a new name; any other would repeat, so it ends
        // the loop.
        fd_ = ::open(temporal_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd_ >= 0 || errno != EEXIST)
            break;
    }
    bien_ = fd_ >= 0;
    if (!bien_)
        error_ = errno;
}

// An open descriptor means Terminar was not called: the save is abandoned, and the target has not
// been touched.
ArchivoEnCurso::~ArchivoEnCurso()
{
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(temporal_.c_str());
    }
}

// Keeps the first cause only, since later steps may fail merely as a consequence. It returns false
// so that callers can write "step || Fallo()"; it must run right after the failing call, while
// errno is still that call's.
bool ArchivoEnCurso::Fallo()
{
    if (error_ == 0)
        error_ = errno != 0 ? errno : EIO;
    bien_ = false;
    return false;
}

// Writes everything or marks the save as failed. The step check is asked once per flush, even one
// of no bytes, so a save of an empty file passes through it too.
bool ArchivoEnCurso::Volcar(const char* p, std::size_t n)
{
    if (bien_ && !PasoPermitido(PasoGuardado::Escritura, ruta_))
        return Fallo();
    std::size_t hecho = 0;
    while (bien_ && hecho < n) {
        const ssize_t w = ::write(fd_, p + hecho, n - hecho);
        if (w < 0) {
            if (errno != EINTR)
                return Fallo();
            continue;
        }
        hecho += std::size_t(w);
    }
    return bien_;
}

// Gathers small pieces so that many short calls cost few writes. A failed flush makes all later
// calls return false, and true only means accepted: the disk may still refuse the bytes in
// Terminar, whose result is the one that counts.
bool ArchivoEnCurso::Escribir(const void* datos, std::size_t n)
{
    if (!bien_)
        return false;
    const char* p = static_cast<const char*>(datos);
    if (buffer_.size() + n <= kBuffer) {
        buffer_.insert(buffer_.end(), p, p + n);
        return true;
    }
    if (!Volcar(buffer_.data(), buffer_.size()))
        return false;
    buffer_.clear();
    // What was gathered before has just been flushed, so writing a large piece directly keeps the
    // bytes in order and avoids copying it.
    if (n >= kBuffer)
        return Volcar(p, n);
    buffer_.insert(buffer_.end(), p, p + n);
    return true;
}

// Ends the save once; a second call returns false. With solo_nuevo an existing target makes it
// fail and is left as it was, otherwise the target is replaced.
bool ArchivoEnCurso::Terminar(bool solo_nuevo)
{
    if (fd_ < 0)
        return false;
    // The bytes reach the disk before the name does, and the folder's new
    // entry after it, so a power cut leaves the old file or the new one whole.
    // The first step that fails gives the cause (Error()).
    bool ok = bien_ && Volcar(buffer_.data(), buffer_.size());
    // Set after the last write, which would change the date again. UTIME_OMIT leaves the access
    // time alone, and 2500000000 ns splits into 2 s and 500000000 ns. A negative value means no
    // date was given, and a refusal here does not stop the save.
    if (ok && tiempo_ns_ >= 0) {
        const timespec tiempos[2] = {{0, UTIME_OMIT},
                                     {time_t(tiempo_ns_ / 1000000000), long(tiempo_ns_ % 1000000000)}};
        ::futimens(fd_, tiempos);
    }
    ok = ok && ((PasoPermitido(PasoGuardado::Sincronizacion, ruta_) && ::fsync(fd_) == 0) || Fallo());
    // close stands on the left so that it runs even after an earlier failure.
    ok = (::close(fd_) == 0 || Fallo()) && ok;
    // From here the destructor does nothing, so each path below has to deal with the temporary
    // itself.
    fd_ = -1;
    ok = ok && (PasoPermitido(PasoGuardado::Renombrado, ruta_) || Fallo());
    if (ok && !solo_nuevo) {
        // rename replaces the old file in one step and uses up the temporary. If the folder sync
        // then fails, the old contents are already gone, so the new file stays and only the
        // failure is reported.
        if (::rename(temporal_.c_str(), ruta_.c_str()) == 0)
            return SincronizarCarpeta(CarpetaDe(ruta_)) || Fallo();
        ok = Fallo();
    }
    // link, unlike rename, fails when the target exists, with no gap between test and creation.
    // The file then has two names and the temporary one is dropped below, which also cleans up
    // after any failed step.
    ok = ok && (::link(temporal_.c_str(), ruta_.c_str()) == 0 || Fallo());
    ::unlink(temporal_.c_str());
    // A new name the folder may not keep is no saved file: it goes.
    if (ok && !SincronizarCarpeta(CarpetaDe(ruta_))) {
        Fallo();
        ::unlink(ruta_.c_str());
        ok = false;
    }
    return ok;
}

// Files added but not placed vanish with the batch. Colocar empties the list when it gets to the
// end, so placed files are not affected.
LoteArchivos::~LoteArchivos()
{
    for (const Pendiente& p : pendientes_)
        ::unlink(p.temporal.c_str());
}

// Writes the temporary now and leaves the target alone until Colocar. A failure drops only this
// file and leaves its cause in errno; those already added stay in the batch.
bool LoteArchivos::Anadir(const std::string& ruta, const void* datos, std::size_t n, std::int64_t modificado_ns,
                          bool solo_nuevo)
{
    // The result needs no test: if the folder could not be made, the open below fails.
    CrearCarpetas(CarpetaDe(ruta));
    Pendiente p{ruta, {}, solo_nuevo};
    int fd = -1;
    for (int intento = 0; intento < 100 && fd < 0; ++intento) {
        p.temporal = NombreTemporal(ruta);
        fd = ::open(p.temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return false;
    const char* b = static_cast<const char*>(datos);
    bool ok = PasoPermitido(PasoGuardado::Escritura, ruta);
    for (std::size_t hecho = 0; ok && hecho < n;) {
        const ssize_t w = ::write(fd, b + hecho, n - hecho);
        if (w < 0 && errno == EINTR)
            continue;
        // A write that returns 0 counts as a failure, otherwise the loop could turn for ever
        // without progress.
        ok = w > 0;
        hecho += ok ? std::size_t(w) : 0;
    }
    // The date goes on after the bytes, since writing would change it again. Here a refused date
    // does fail the file.
    const timespec tiempos[2] = {{0, UTIME_OMIT},
                                 {time_t(modificado_ns / 1000000000), long(modificado_ns % 1000000000)}};
    ok = ok && ::futimens(fd, tiempos) == 0;
    // Kept because close and unlink may overwrite errno before the caller reads it.
    const int error = errno;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(p.temporal.c_str());
        errno = error != 0 ? error : EIO;
        return false;
    }
    pendientes_.push_back(std::move(p));
    return true;
}

namespace {

// Runs trabajo on a thread of its own while this one calls mientras about
// every 40 ms (from the start) until it is done.
void MientrasSeHace(const std::function<void()>& trabajo, const std::function<void()>& mientras)
{
    // Without a callback no thread is needed and the work runs right here.
    if (!mientras) {
        trabajo();
        return;
    }
    std::promise<void> hecho;
    std::future<void> fin = hecho.get_future();
    std::thread hilo([&] {
        trabajo();
        hecho.set_value();
    });
    // mientras runs on the calling thread at least once, even for very short work. The join before
    // returning is what lets the work capture the caller's locals by reference. trabajo must not
    // throw, because an exception leaving a thread ends the program.
    do
        mientras();
    while (fin.wait_for(std::chrono::milliseconds(40)) != std::future_status::ready);
    hilo.join();
}

} // namespace

// Returns one number per file in the order Anadir accepted them: 0 if placed, otherwise its errno.
// Files are placed one by one, so some may succeed and others fail, but if the first sync fails
// none is placed.
std::vector<int> LoteArchivos::Colocar(const std::function<void()>& antes_de_colocar,
                                       const std::function<void()>& mientras)
{
    std::vector<int> r(pendientes_.size(), 0);
    if (pendientes_.empty())
        return r;
    // Every byte on the disk before any name: one sync of the file system
    // the files are on, or, where it cannot be had, one of each file.
    bool escritos = PasoPermitido(PasoGuardado::Sincronizacion, pendientes_.front().ruta);
    // errno belongs to each thread, so causes are copied into shared variables on the thread where
    // the call failed. A value other than 0 here means the check refused the step, and then both
    // ways of syncing below are skipped.
    int error = escritos ? 0 : errno;
    MientrasSeHace(
        [&] {
            // The file systems of their folders (a folder mounted inside
            // another is synced too).
            std::vector<std::string> carpetas;
            // One sync per device is enough: three folders on two file systems cost two calls.
            std::vector<dev_t> sistemas;
            for (const Pendiente& p : pendientes_) {
                const std::string carpeta = CarpetaDe(p.ruta);
                if (!escritos || std::find(carpetas.begin(), carpetas.end(), carpeta) != carpetas.end())
                    continue;
                carpetas.push_back(carpeta);
                struct stat st;
                if (::stat(carpeta.c_str(), &st) != 0 ||
                    std::find(sistemas.begin(), sistemas.end(), st.st_dev) != sistemas.end())
                    continue;
                sistemas.push_back(st.st_dev);
                const int fd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                // syncfs writes out the whole file system, which for many files is one call
                // instead of one fsync each. The first failure makes the remaining folders be
                // skipped and leads to the file-by-file way.
                escritos = fd >= 0 && ::syncfs(fd) == 0;
                if (fd >= 0)
                    ::close(fd);
            }
            // error is still 0 when only syncfs failed, so each temporary is synced by itself and
            // the first that fails condemns the batch.
            if (!escritos && error == 0) {
                escritos = true;
                for (const Pendiente& p : pendientes_) {
                    const int f = ::open(p.temporal.c_str(), O_WRONLY | O_CLOEXEC);
                    escritos = f >= 0 && ::fsync(f) == 0;
                    error = escritos ? 0 : errno;
                    if (f >= 0)
                        ::close(f);
                    if (!escritos)
                        break;
                }
            }
        },
        mientras);
    if (!escritos) {
        for (int& e : r)
            e = error != 0 ? error : EIO;
        return r; // the destructor removes the temporaries
    }
    // Called once, with all the bytes on the disk and no name changed yet. An empty batch or a
    // failed sync never gets this far.
    if (antes_de_colocar)
        antes_de_colocar();
    std::vector<std::string> carpetas;
    for (std::size_t i = 0; i < pendientes_.size(); ++i) {
        Pendiente& p = pendientes_[i];
        bool ok = PasoPermitido(PasoGuardado::Renombrado, p.ruta);
        if (ok && p.solo_nuevo) {
            ok = ::link(p.temporal.c_str(), p.ruta.c_str()) == 0;
            r[i] = ok ? 0 : errno;
            ::unlink(p.temporal.c_str());
        } else if (ok) {
            ok = ::rename(p.temporal.c_str(), p.ruta.c_str()) == 0;
            r[i] = ok ? 0 : errno;
            if (!ok)
                ::unlink(p.temporal.c_str());
        } else {
            r[i] = errno != 0 ? errno : EIO;
            ::unlink(p.temporal.c_str());
        }
        // An entry already dealt with no longer names a temporary.
        p.temporal.clear();
        const std::string carpeta = CarpetaDe(p.ruta);
        // Each folder is noted once, and only if something was placed in it, so ten files in one
        // folder need a single folder sync.
        if (ok && std::find(carpetas.begin(), carpetas.end(), carpeta) == carpetas.end())
            carpetas.push_back(carpeta);
    }
    // A new name its folder may not keep is no file put in place: it goes.
    std::vector<std::pair<std::string, int>> fallidas;
    MientrasSeHace(
        [&] {
            for (const std::string& carpeta : carpetas)
                if (!SincronizarCarpeta(carpeta))
                    fallidas.push_back({carpeta, errno != 0 ? errno : EIO});
        },
        mientras);
    // Files that already failed keep their own cause. A replaced file cannot be taken back, so it
    // stays under its name though reported as failed; only a new one is deleted.
    for (const auto& [carpeta, e] : fallidas)
        for (std::size_t i = 0; i < pendientes_.size(); ++i)
            if (r[i] == 0 && CarpetaDe(pendientes_[i].ruta) == carpeta) {
                if (pendientes_[i].solo_nuevo)
                    ::unlink(pendientes_[i].ruta.c_str());
                r[i] = e;
            }
    pendientes_.clear();
    return r;
}

// If either call fails, the destructor or Terminar removes the temporary and the previous file
// remains, except when only the final folder sync fails.
bool GuardarArchivo(const std::string& ruta, const std::vector<std::uint8_t>& datos)
{
    ArchivoEnCurso a(ruta);
    return a.Escribir(datos.data(), datos.size()) && a.Terminar(false);
}

bool GuardarArchivo(const std::string& ruta, const std::string& datos)
{
    ArchivoEnCurso a(ruta);
    return a.Escribir(datos.data(), datos.size()) && a.Terminar(false);
}

bool GuardarArchivoNuevo(const std::string& ruta, const std::vector<std::uint8_t>& datos)
{
    ArchivoEnCurso a(ruta);
    return a.Escribir(datos.data(), datos.size()) && a.Terminar(true);
}

bool CrearCarpeta(const std::string& ruta)
{
    if (ExisteCarpeta(ruta))
        return true;
    if (::mkdir(ruta.c_str(), 0755) == 0)
        return true;
    const int error = errno;
    // Another program may have made the folder between the test and mkdir; that counts as success.
    // errno was saved first because this test can change it.
    if (ExisteCarpeta(ruta))
        return true;
    // Something that is no folder stands under the name.
    errno = error == EEXIST ? ENOTDIR : error;
    return false;
}

// Makes the parents first: for "a/b/c" with only "a" present it makes "a/b", then "a/b/c". The
// recursion ends at a folder that exists, or at "." or "/", where CarpetaDe returns its own
// argument.
bool CrearCarpetas(const std::string& ruta)
{
    if (ruta.empty() || ExisteCarpeta(ruta))
        return true;
    std::string padre = CarpetaDe(ruta);
    if (!padre.empty() && padre != ruta && !CrearCarpetas(padre))
        return false;
    return CrearCarpeta(ruta);
}

// Deletes the name itself: a link goes and its target stays, and a folder is refused.
bool BorrarArchivo(const std::string& ruta)
{
    return ::unlink(ruta.c_str()) == 0;
}

namespace {
std::mutex& CerrojoPrueba()
{
    static std::mutex m;
    return m;
}
std::function<bool(const std::string&, const std::string&)>& PruebaRenombrar()
{
    static std::function<bool(const std::string&, const std::string&)> f;
    return f;
}
} // namespace

void PonerPruebaRenombrar(std::function<bool(const std::string& origen, const std::string& destino)> prueba)
{
    std::lock_guard<std::mutex> l(CerrojoPrueba());
    PruebaRenombrar() = std::move(prueba);
}

// Both paths must be on one file system that supports hard links. The check runs before anything
// is touched, with the lock held, so it must not rename through this function.
bool RenombrarArchivo(const std::string& origen, const std::string& destino)
{
    {
        std::lock_guard<std::mutex> l(CerrojoPrueba());
        if (PruebaRenombrar() && !PruebaRenombrar()(origen, destino))
            return false;
    }
    // link + unlink: never replaces an existing target.
    if (::link(origen.c_str(), destino.c_str()) != 0)
        return false;
    // If the old name cannot be removed, the new one is withdrawn, so that the file does not end
    // up under two names.
    if (::unlink(origen.c_str()) != 0) {
        ::unlink(destino.c_str());
        return false;
    }
    return true;
}

// Deletes number nn and moves the following ones down to close the gap: deleting 2 from 1, 2, 3, 4
// sets 2 aside, renames 3 to 2 and 4 to 3, and only then deletes. Until that last step everything
// can be undone. On success estado keeps its initial value.
BorradoNumerado BorrarNumerado(const std::string& carpeta, const std::function<std::string(int)>& nombre, int nn,
                               const HuellaArchivo& esperada)
{
    BorradoNumerado r;
    const std::string c = carpeta.empty() || carpeta.back() == '/' ? carpeta : carpeta + "/";
    const std::string objetivo = c + nombre(nn);
    if (!ExisteArchivo(objetivo)) {
        r.estado = BorradoNumerado::NoEncontrado;
        return r;
    }
    const std::string apartado = c + "." + nombre(nn) + ".borrada";
    // A leftover from an interrupted deletion would make RenombrarArchivo refuse, as it does not
    // replace files.
    if (ExisteArchivo(apartado))
        BorrarArchivo(apartado);
    if (!RenombrarArchivo(objetivo, apartado)) {
        r.estado = BorradoNumerado::NoApartado;
        return r;
    }
    // What was set aside is what is checked: nothing can come between.
    if (esperada.Valida() && HuellaDe(apartado) != esperada) {
        // Not the file the caller meant: it goes back to its name, and the state tells whether
        // that worked.
        r.estado = RenombrarArchivo(apartado, objetivo) ? BorradoNumerado::Otra : BorradoNumerado::SinDeshacer;
        r.numero = nn;
        return r;
    }
    // Goes upwards because each target must be free: nn was set aside and each step frees the next
    // number. It stops at the first number missing, so files beyond a gap keep theirs.
    for (int k = nn + 1; ExisteArchivo(c + nombre(k)); ++k) {
        if (RenombrarArchivo(c + nombre(k), c + nombre(k - 1)))
            continue;
        // Undo: the ones already renamed back up, then the deleted one back.
        bool deshecho = true;
        // In reverse order, again so that each target is free. If 4 to 3 fails when deleting 2, k
        // is 4: 2 goes back to 3, then the one set aside returns to 2. The rename comes before "&&
        // deshecho" so that every step is tried even after one fails.
        for (int j = k - 1; j > nn; --j)
            deshecho = RenombrarArchivo(c + nombre(j - 1), c + nombre(j)) && deshecho;
        deshecho = RenombrarArchivo(apartado, objetivo) && deshecho;
        r.estado = deshecho ? BorradoNumerado::Deshecho : BorradoNumerado::SinDeshacer;
        r.numero = k;
        return r;
    }
    BorrarArchivo(apartado);
    return r;
}

// Finds names made of prefijo, a number and sufijo, and sorts them into those that open and those
// that do not. Unlike the other listings it respects letter case, and an entry that is a link, a
// folder or unreadable is reported by name and not dropped, since it still occupies its number.
Numerados ListarNumerados(const std::string& carpeta, const std::string& prefijo, const std::string& sufijo)
{
    Numerados r;
    DIR* d = AbrirListado(carpeta);
    if (!d)
        return r;
    const std::string base = carpeta.empty() || carpeta.back() == '/' ? carpeta : carpeta + "/";
    std::vector<std::pair<int, std::string>> ilegibles;
    while (dirent* e = readdir(d)) {
        const std::string nombre = e->d_name;
        // The "<=" demands at least one character between prefix and suffix, so the two cannot
        // overlap and the number is never empty.
        if (nombre.size() <= prefijo.size() + sufijo.size() || nombre.compare(0, prefijo.size(), prefijo) != 0 ||
            nombre.compare(nombre.size() - sufijo.size(), sufijo.size(), sufijo) != 0)
            continue;
        const std::string cifras = nombre.substr(prefijo.size(), nombre.size() - prefijo.size() - sufijo.size());
        // Five digits at most, so std::stoi cannot overflow: the largest value is 99999.
        if (cifras.size() > 5 || !std::all_of(cifras.begin(), cifras.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const int n = std::stoi(cifras);
        // The number is written back with DosDigitos and must give the same digits, so no two
        // spellings stand for one number. "00" gives 0 and is refused as well.
        if (n < 1 || DosDigitos(n) != cifras)
            continue; // not the exact name of number n
        struct stat st;
        if (::lstat((base + nombre).c_str(), &st) == 0 && S_ISREG(st.st_mode) && ArchivoLegible(base + nombre))
            r.legibles.push_back(n);
        else
            ilegibles.emplace_back(n, nombre);
    }
    closedir(d);
    std::sort(r.legibles.begin(), r.legibles.end());
    // Sorted as pairs, so the names come out in order of number.
    std::sort(ilegibles.begin(), ilegibles.end());
    for (auto& i : ilegibles)
        r.ilegibles.push_back(std::move(i.second));
    return r;
}

// Accepts a name usable as a single path component: no separators of either kind, no colon, no
// control characters and neither "." nor "..". Other hidden names are allowed.
bool NombreLocalSeguro(const std::string& nombre)
{
    if (nombre.empty() || nombre == "." || nombre == "..")
        return false;
    // Read as unsigned, so the bytes of accented UTF-8 letters are above 127 and pass, instead of
    // being negative and falling below 32.
    for (unsigned char c : nombre)
        if (c < 32 || c == 127 || c == '/' || c == '\\' || c == ':')
            return false;
    return true;
}

// Works on the text alone, without asking the disk. Trailing slashes are dropped first: "/a/b/"
// gives "/a", "b" gives "." and "/b" gives "/". It never returns an empty string, so the result
// can be opened as it is.
std::string CarpetaDe(const std::string& ruta)
{
    std::string r = ruta;
    while (r.size() > 1 && r.back() == '/')
        r.pop_back();
    auto p = r.find_last_of('/');
    if (p == std::string::npos)
        return ".";
    if (p == 0)
        return "/";
    return r.substr(0, p);
}

bool BorrarArchivoRegular(const std::string& carpeta, const std::string& nombre)
{
    if (!NombreLocalSeguro(nombre))
        return false;
    // The folder is held open so that the test and the deletion look in the same one, even if its
    // path is renamed between them.
    const int dir = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return false;
    struct stat st;
    const bool bien = ::fstatat(dir, nombre.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
                      ::unlinkat(dir, nombre.c_str(), 0) == 0;
    ::close(dir);
    return bien;
}

// Returns the mount points below the usual places for removable and extra disks, sorted. If the
// table cannot be read the list is empty.
std::vector<std::string> VolumenesMontados()
{
    std::vector<std::string> r;
    std::ifstream f("/proc/self/mounts");
    std::string linea;
    while (std::getline(f, linea)) {
        std::istringstream campos(linea);
        std::string dispositivo, punto;
        if (!(campos >> dispositivo >> punto))
            continue;
        // Blanks and the like come octal-escaped ("\040").
        std::string ruta;
        for (std::size_t i = 0; i < punto.size(); ++i) {
            // The backslash needs three octal digits after it within the text; otherwise it is
            // copied as it stands. In "/media/a\040b", 040 octal is 32, a blank, which gives
            // "/media/a b".
            const bool octal = punto[i] == '\\' && i + 3 < punto.size() &&
                               std::all_of(punto.begin() + long(i) + 1, punto.begin() + long(i) + 4,
                                           [](char c) { return c >= '0' && c <= '7'; });
            if (octal) {
                ruta += char(std::stoi(punto.substr(i + 1, 3), nullptr, 8));
                // The loop's own ++i passes the backslash, so only the three digits are skipped
                // here.
                i += 3;
            } else
                ruta += punto[i];
        }
        // None of these beginnings is the start of another, so a path is added at most once. It
        // must be longer than the beginning, so something has to follow the last slash.
        for (const char* base : {"/media/", "/mnt/", "/run/media/"})
            if (ruta.rfind(base, 0) == 0 && ruta.size() > std::string(base).size())
                r.push_back(ruta);
    }
    // A place mounted over more than once has several lines in the table. std::unique removes only
    // neighbours, so the sort must come first.
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

} // namespace brovena
