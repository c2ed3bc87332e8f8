// Putting a written file in place: its steps in their order, a failure at each
// of them, a temporary name that is taken, and the temporaries that saves
// killed half way leave behind.
#include "platform/Archivos.h"
#include "support/Entorno.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace brovena;
namespace fs = std::filesystem;

namespace {

// The ordinary files this process has synced to the disk (device and inode),
// seen by the fsync below: the seam of the steps is asked before a step, so
// only the call itself shows that the sync was made.
std::mutex cerrojo_sincronizados;
std::set<std::pair<dev_t, ino_t>> sincronizados;

std::set<std::pair<dev_t, ino_t>> Sincronizados()
{
    std::lock_guard<std::mutex> l(cerrojo_sincronizados);
    return sincronizados;
}

// Forgets them (an inode freed since may come back in a new file).
void OlvidarSincronizados()
{
    std::lock_guard<std::mutex> l(cerrojo_sincronizados);
    sincronizados.clear();
}

std::pair<dev_t, ino_t> Identidad(const std::string& ruta)
{
    struct stat st {};
    ::lstat(ruta.c_str(), &st);
    return {st.st_dev, st.st_ino};
}

} // namespace

// Every fsync of the program in this test binary comes here first.
extern "C" int fsync(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        std::lock_guard<std::mutex> l(cerrojo_sincronizados);
        sincronizados.insert({st.st_dev, st.st_ino});
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace {

class Guardado : public prueba::ConEntorno {
protected:
    Guardado()
    {
        CrearCarpetas(entorno.Ruta("Dat/T15"));
        carpeta = entorno.Ruta("Dat/T15");
    }
    ~Guardado() override { PonerPruebaGuardado({}); }

    std::string Ruta(const std::string& nombre) const { return carpeta + "/" + nombre; }
    std::string Leer(const std::string& nombre) const
    {
        std::vector<std::uint8_t> d;
        return LeerArchivo(Ruta(nombre), d) ? std::string(d.begin(), d.end()) : "<none>";
    }
    // Every entry of the folder, hidden ones included.
    std::set<std::string> Entradas() const
    {
        std::set<std::string> r;
        for (const auto& e : fs::directory_iterator(carpeta))
            r.insert(e.path().filename().string());
        return r;
    }
    // The temporaries of this process in the folder now.
    std::set<std::string> Temporales() const
    {
        std::set<std::string> r;
        for (const auto& n : Entradas())
            if (n[0] == '.' && n.find(".tmp" + std::to_string(::getpid()) + "_") != std::string::npos)
                r.insert(n);
        return r;
    }

    std::string carpeta;
};

const char* NombrePaso(PasoGuardado p)
{
    switch (p) {
    case PasoGuardado::Escritura: return "write";
    case PasoGuardado::Sincronizacion: return "sync";
    case PasoGuardado::Renombrado: return "rename";
    case PasoGuardado::SincronizacionCarpeta: return "folder sync";
    }
    return "?";
}

// The id of a process that has ended (and was reaped).
pid_t PidTerminado()
{
    const pid_t hijo = ::fork();
    if (hijo == 0)
        ::_exit(0);
    ::waitpid(hijo, nullptr, 0);
    return hijo;
}

} // namespace

// Write, sync, rename, folder sync: the old file stands until the rename, the
// new one (synced) is in place before the folder is synced. The file that
// takes the name has been synced by then: a rename of bytes still in the
// cache could leave an empty file under the name after a power cut.
TEST_F(Guardado, TheStepsComeInTheirOrder)
{
    ASSERT_TRUE(GuardarArchivo(Ruta("a.prq"), std::string("viejo")));
    for (bool nuevo : {false, true}) {
        SCOPED_TRACE(nuevo ? "new file" : "replacing");
        const std::string nombre = nuevo ? "b.prq" : "a.prq";
        std::vector<std::string> pasos;
        PonerPruebaGuardado([&](PasoGuardado p, const std::string& ruta) {
            pasos.push_back(NombrePaso(p));
            const bool en_su_sitio = p == PasoGuardado::SincronizacionCarpeta;
            EXPECT_EQ(ruta, en_su_sitio ? carpeta : Ruta(nombre)) << NombrePaso(p);
            EXPECT_EQ(Leer(nombre), en_su_sitio ? "nuevo" : nuevo ? "<none>" : "viejo") << NombrePaso(p);
            EXPECT_EQ(Temporales().size(), en_su_sitio ? 0u : 1u) << NombrePaso(p);
            if (p == PasoGuardado::Escritura)
                OlvidarSincronizados();
            if (p == PasoGuardado::Renombrado && Temporales().size() == 1) {
                const std::string temporal = carpeta + "/" + *Temporales().begin();
                EXPECT_EQ(Sincronizados().count(Identidad(temporal)), 1u) << "renamed into place unsynced";
            }
            return true;
        });
        const std::vector<std::uint8_t> datos = {'n', 'u', 'e', 'v', 'o'};
        EXPECT_TRUE(nuevo ? GuardarArchivoNuevo(Ruta(nombre), datos) : GuardarArchivo(Ruta(nombre), datos));
        EXPECT_EQ(pasos, (std::vector<std::string>{"write", "sync", "rename", "folder sync"}));
        EXPECT_EQ(Leer(nombre), "nuevo");
    }
}

// A step that fails is told; before the rename the old file stays untouched,
// and no temporary is left behind. A new file whose folder cannot be synced is
// no saved file: its name goes too.
TEST_F(Guardado, AFailedStepIsToldAndLeavesTheOldFile)
{
    const struct {
        PasoGuardado paso;
        const char* reemplazo; // what stands under the name after a replacing save
    } casos[] = {
        {PasoGuardado::Escritura, "viejo"},
        {PasoGuardado::Sincronizacion, "viejo"},
        {PasoGuardado::Renombrado, "viejo"},
        {PasoGuardado::SincronizacionCarpeta, "nuevo"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(NombrePaso(c.paso));
        fs::remove_all(carpeta);
        CrearCarpetas(carpeta);
        ASSERT_TRUE(GuardarArchivo(Ruta("a.prq"), std::string("viejo")));
        PonerPruebaGuardado([&](PasoGuardado p, const std::string&) { return p != c.paso; });
        EXPECT_FALSE(GuardarArchivo(Ruta("a.prq"), std::string("nuevo")));
        EXPECT_EQ(Leer("a.prq"), c.reemplazo);
        EXPECT_FALSE(GuardarArchivoNuevo(Ruta("b.prq"), {1, 2, 3}));
        EXPECT_FALSE(fs::exists(Ruta("b.prq")));
        PonerPruebaGuardado({});
        EXPECT_EQ(Entradas(), std::set<std::string>{"a.prq"}) << "no temporary left behind";
    }
}

// The temporary name a save would take is taken (a killed save of a process
// that had this one's id left it): the save takes a fresh name and works, and
// what stood there is left alone.
TEST_F(Guardado, ATakenTemporaryNameDoesNotFailTheSave)
{
    // The name the next save takes comes after the one this save takes.
    std::string primera;
    PonerPruebaGuardado([&](PasoGuardado p, const std::string&) {
        if (p == PasoGuardado::Escritura && Temporales().size() == 1)
            primera = *Temporales().begin();
        return true;
    });
    ASSERT_TRUE(GuardarArchivo(Ruta("a.prq"), std::string("x")));
    PonerPruebaGuardado({});
    const std::size_t raya = primera.rfind('_');
    ASSERT_NE(raya, std::string::npos) << primera;
    const int n = std::stoi(primera.substr(raya + 1));
    const std::string base = ".Qu1503M03.prq.tmp" + std::to_string(::getpid()) + "_";
    std::set<std::string> plantados;
    for (int k = n + 1; k <= n + 3; ++k) {
        plantados.insert(base + std::to_string(k));
        std::ofstream(Ruta(base + std::to_string(k))) << "de otra vez"; // not through a save: no name taken
    }
    ASSERT_TRUE(GuardarArchivoNuevo(Ruta("Qu1503M03.prq"), {7}));
    EXPECT_EQ(Leer("Qu1503M03.prq"), "\x07");
    std::set<std::string> esperadas = plantados;
    esperadas.insert({"a.prq", "Qu1503M03.prq"});
    EXPECT_EQ(Entradas(), esperadas);
}

// Only the temporaries of this program's naming left by a process that no
// longer runs go; the ones of this process or of one that runs, and every
// other file, stay.
TEST_F(Guardado, OnlyTheTemporariesOfEndedProcessesAreRemoved)
{
    const std::string muerto = std::to_string(PidTerminado());
    const std::string vivo = std::to_string(::getppid());
    const std::string propio = std::to_string(::getpid());
    const struct {
        std::string nombre;
        bool borrado;
    } casos[] = {
        {".Qu1503M03.prq.tmp" + muerto + "_0", true},
        {".Qu1503.prq.tmp" + muerto + "_12", true},
        {".Qu1503M03.prq.tmp" + vivo + "_0", false},
        {".Qu1503M03.prq.tmp" + propio + "_0", false},
        {"Qu1503M03.prq.tmp" + muerto + "_0", false},   // not hidden: not ours
        {".Qu1503M03.prq.tmp" + muerto, false},         // no counter
        {".Qu1503M03.prq.tmp" + muerto + "_0x", false}, // more after it
        {".tmp" + muerto + "_0", false},                // no name before it
        {".notas.txt", false},
        {"Qu1503M01.prq", false},
    };
    for (const auto& c : casos)
        ASSERT_TRUE(GuardarArchivo(Ruta(c.nombre), std::string("x"))) << c.nombre;
    // A folder and a link of that naming are no temporaries of a save.
    const std::string carpeta_suya = ".Qu1503M04.prq.tmp" + muerto + "_1";
    const std::string enlace = ".Qu1503M05.prq.tmp" + muerto + "_1";
    fs::create_directory(Ruta(carpeta_suya));
    fs::create_symlink(Ruta("Qu1503M01.prq"), Ruta(enlace));

    EXPECT_EQ(BorrarTemporalesHuerfanos(carpeta), 2);
    for (const auto& c : casos)
        EXPECT_EQ(fs::exists(fs::symlink_status(Ruta(c.nombre))), !c.borrado) << c.nombre;
    EXPECT_TRUE(fs::is_directory(Ruta(carpeta_suya)));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(Ruta(enlace))));
    EXPECT_EQ(Leer("Qu1503M01.prq"), "x");
    EXPECT_EQ(BorrarTemporalesHuerfanos(entorno.Ruta("NoHay")), 0);
}
