/*
 * Gives each test a throwaway program folder and settings path, and offers helpers to fill, alter
 * and inspect them. The constructor makes the tree and points the program directory and the
 * settings at it, so it must come before the code under test looks up either. Relative names then
 * go through Ruta, while CopiarTablas and CopiarPrograma bring in real program data. The free
 * functions at the end read and write numbers at byte offsets, for building or checking binary
 * files in memory.
 */
#include "support/Entorno.h"

#include "platform/Archivos.h"
#include "platform/CarpetaJugador.h"
#include "platform/ProgramDir.h"
#include "platform/Settings.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace brovena::prueba {

EntornoTemporal::EntornoTemporal()
{
    std::string plantilla = (fs::temp_directory_path() / "brovena-test-XXXXXX").string();
    std::vector<char> buf(plantilla.begin(), plantilla.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data()))
        throw std::runtime_error("mkdtemp");
    raiz_ = buf.data();
    carpeta_ = raiz_ + "/Brovena/";
    for (const char* d : {"Dat", "Rdc", "Img", "Inf"})
        fs::create_directories(carpeta_ + d);
    // Only the path is set here; CrearRegistro and CrearRegistroDeTemporada are for tests that
    // need the settings opened for writing beforehand.
    registro_ = raiz_ + "/config/Software/Brovena.ini";
    PonerDirAplicacion(carpeta_);
    Registro::PonerArchivo(registro_);
}

EntornoTemporal::~EntornoTemporal()
{
    std::error_code ec;
    // A test may have taken away rights on the root folder; without them its entries could not be
    // removed.
    fs::permissions(raiz_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(raiz_, ec);
}

std::string EntornoTemporal::Ruta(const std::string& relativa) const
{
    return carpeta_ + RutaLocal(relativa);
}

void EntornoTemporal::Escribir(const std::string& relativa, const std::vector<std::uint8_t>& datos) const
{
    std::string ruta = Ruta(relativa);
    fs::create_directories(fs::path(ruta).parent_path());
    // A fatal assertion leaves only this function, so the calling test goes on after a failure
    // unless it checks for one.
    ASSERT_TRUE(GuardarArchivo(ruta, datos)) << ruta;
}

void EntornoTemporal::Escribir(const std::string& relativa, const std::string& datos) const
{
    Escribir(relativa, std::vector<std::uint8_t>(datos.begin(), datos.end()));
}

std::vector<std::uint8_t> EntornoTemporal::Leer(const std::string& relativa) const
{
    std::vector<std::uint8_t> d;
    LeerArchivo(Ruta(relativa), d);
    return d;
}

// Overwrites one byte in place, and the file must already exist. Use it on files this folder owns
// alone: an Rdc file hard-linked by CopiarPrograma shares its bytes with the source folder.
void EntornoTemporal::CambiarByte(const std::string& relativa, std::size_t posicion, std::uint8_t valor) const
{
    const int fd = ::open(Ruta(relativa).c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0) << relativa;
    const bool escrito = ::pwrite(fd, &valor, 1, off_t(posicion)) == 1;
    ::close(fd);
    // Checked after the close, because a failing assertion returns at once and would leak the
    // descriptor.
    ASSERT_TRUE(escrito) << relativa << " at " << posicion;
}

// Maps each path to its size and modification time in nanoseconds, so comparing two snapshots
// shows files added, removed, resized or rewritten. Take both with the same spelling of the
// folder, as the keys start with it.
std::map<std::string, std::pair<std::uintmax_t, long long>> FotoCarpeta(const std::string& carpeta)
{
    std::map<std::string, std::pair<std::uintmax_t, long long>> r;
    for (const auto& e : fs::recursive_directory_iterator(carpeta)) {
        struct stat st {};
        ::lstat(e.path().c_str(), &st);
        // Whatever is not a regular file counts as size 0. A time of 2 s and 5 ns becomes
        // 2000000005.
        r[e.path().string()] = {e.is_regular_file() ? e.file_size() : 0,
                                (long long)st.st_mtim.tv_sec * 1000000000 + st.st_mtim.tv_nsec};
    }
    return r;
}

// Returns false when the file cannot be opened, the file system has no such flags or the process
// lacks the privilege. Clear the flag before the folder is removed, since an immutable file cannot
// be deleted.
bool PonerInmutable(const std::string& ruta, bool si)
{
    // Read-only is enough for the ioctl, and an immutable file could not be opened for writing to
    // clear it.
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    // The current flags are read first so that only the immutable bit changes.
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = si ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

bool EntornoTemporal::Existe(const std::string& relativa) const
{
    return ExisteArchivo(Ruta(relativa));
}

void EntornoTemporal::CopiarTablas(const std::vector<std::string>& nombres) const
{
    for (const auto& n : nombres) {
        std::string origen = std::string(BROVENA_PROGRAM_DIR) + "/Dat/" + n;
        std::error_code ec;
        fs::copy_file(origen, carpeta_ + "Dat/" + n, fs::copy_options::overwrite_existing, ec);
        ASSERT_FALSE(ec) << "missing generated table " << origen;
    }
}

bool EntornoTemporal::CopiarPrograma(const std::string& programa) const
{
    const fs::path origen(programa);
    // Checked before anything is removed, so a false result leaves the folder as it was.
    if (!fs::exists(origen / "Dat" / "BDEquipos.prq"))
        return false;
    // What ships, never what a player of an earlier version left beside it
    // in the build folder (bets, weights, filter sets, own reductions ...):
    // Dat copied; Rdc's files hard-linked (the readers take no symbolic
    // link, and the program replaces a file it writes, never writing into
    // it), or copied where the folders lie on two file systems; Img and Inf
    // linked whole.
    for (const std::string d : {"Dat", "Rdc"}) {
        fs::remove_all(fs::path(carpeta_) / d);
        fs::create_directory(fs::path(carpeta_) / d);
        for (auto i = fs::recursive_directory_iterator(origen / d); i != fs::recursive_directory_iterator(); ++i) {
            const std::string relativa = fs::relative(i->path(), origen).generic_string();
            if (i->path().filename().string().front() == '.' || EsArchivoDelJugador(relativa)) {
                // Keeps the iterator out of a skipped folder; its contents would otherwise be
                // visited with no parent folder to go into.
                i.disable_recursion_pending();
                continue;
            }
            const fs::path destino = fs::path(carpeta_) / relativa;
            if (i->is_directory())
                fs::create_directory(destino);
            else {
                std::error_code ec;
                if (d == "Rdc")
                    fs::create_hard_link(i->path(), destino, ec);
                // Also the fallback when the hard link failed. With no error code, a failed copy
                // throws.
                if (d == "Dat" || ec)
                    fs::copy_file(i->path(), destino);
            }
        }
    }
    for (const char* d : {"Img", "Inf"}) {
        // The link needs a free name. On a repeated call this removes the old link itself, not the
        // folder it points to.
        fs::remove_all(fs::path(carpeta_) / d);
        // The target is stored as given, so programa should be absolute: a relative one would be
        // resolved from carpeta_.
        fs::create_directory_symlink(origen / d, fs::path(carpeta_) / d);
    }
    return true;
}

void EntornoTemporal::CrearRegistro() const
{
    Registro r(true);
}

void EntornoTemporal::CrearRegistroDeTemporada(const std::string& temporada) const
{
    Registro r(true);
    r.EscribirCadena("Temp", temporada);
    r.EscribirBool("Virgen", false);
    r.EscribirBool("Mensaje", false);
    r.Sincronizar();
}

// Grows the buffer with zeros just far enough: writing at 3 in an empty one leaves 5 bytes. Bytes
// go in the machine's own order, and memcpy allows any alignment.
void PonerU16(std::vector<std::uint8_t>& b, std::size_t pos, std::uint16_t v)
{
    if (b.size() < pos + 2)
        b.resize(pos + 2);
    std::memcpy(b.data() + pos, &v, 2);
}
void PonerI32(std::vector<std::uint8_t>& b, std::size_t pos, std::int32_t v)
{
    if (b.size() < pos + 4)
        b.resize(pos + 4);
    std::memcpy(b.data() + pos, &v, 4);
}
void PonerF32(std::vector<std::uint8_t>& b, std::size_t pos, float v)
{
    if (b.size() < pos + 4)
        b.resize(pos + 4);
    std::memcpy(b.data() + pos, &v, 4);
}
// A value that does not fit whole reads as 0, the same as a stored zero: with 3 bytes, position 2
// gives 0.
std::uint16_t TomarU16(const std::vector<std::uint8_t>& b, std::size_t pos)
{
    std::uint16_t v = 0;
    if (pos + 2 <= b.size())
        std::memcpy(&v, b.data() + pos, 2);
    return v;
}
std::int32_t TomarI32(const std::vector<std::uint8_t>& b, std::size_t pos)
{
    std::int32_t v = 0;
    // The last readable position is size minus 4: in 8 bytes, 4 is read and 5 gives 0.
    if (pos + 4 <= b.size())
        std::memcpy(&v, b.data() + pos, 4);
    return v;
}
float TomarF32(const std::vector<std::uint8_t>& b, std::size_t pos)
{
    float v = 0;
    if (pos + 4 <= b.size())
        std::memcpy(&v, b.data() + pos, 4);
    return v;
}

} // namespace brovena::prueba
