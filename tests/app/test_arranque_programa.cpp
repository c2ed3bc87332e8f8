// The program itself, started as from a shell on a display of its own (Xvfb
// with openbox): what its command line holds that it does not take is told
// on the terminal before anything is made; a player's folder it cannot use
// (one that cannot be made, or stands and cannot be written, or holds a
// folder it writes into that cannot be) ends the start after its box, with
// nothing else shown; and what the program starts (the desktop's opener and
// what the opener leaves running) does not hold the folder once it ends.
#include "DesdePrincipal.h"
#include "app/CreaQuiniela.h"
#include "platform/InstanciaUnica.h"
#include "support/EntradaX.h"
#include "support/Entorno.h"
#include "support/Esperas.h"
#include "support/Lanzado.h"
#include "support/PantallaPropia.h"
#include "support/VentanasX.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <linux/capability.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace brovena;
using namespace brovena::prueba;
namespace fs = std::filesystem;

namespace {

const PantallaPropia pantalla;

class ArranquePrograma : public ConEntorno {
protected:
    void SetUp() override
    {
        ExigirEntradaX(pantalla);
        if (IsSkipped() || HasFatalFailure())
            return;
        // The build's program as installed in a folder of the test's own,
        // with what the build ships beside it (nothing of a player's).
        ASSERT_TRUE(entorno.CopiarPrograma()) << "no demo data in " << BROVENA_PROGRAM_DIR;
        fs::create_directories(raiz + "bin");
        fs::create_directories(raiz + "share");
        fs::create_directories(raiz + "casa");
        fs::create_directory_symlink(entorno.Carpeta(), raiz + "share/brovena");
        std::error_code ec;
        fs::create_hard_link(std::string(BROVENA_PROGRAM_DIR) + "/brovena", programa, ec);
        if (ec)
            fs::copy_file(std::string(BROVENA_PROGRAM_DIR) + "/brovena", programa);
        entorno.CrearRegistroDeTemporada("25");
    }

    std::vector<std::string> Variables(const std::string& jugador, const std::string& path = "/usr/bin:/bin") const
    {
        return {"HOME=" + raiz + "casa",
                "PATH=" + path,
                "LC_ALL=C.UTF-8",
                "QT_QPA_PLATFORM=xcb",
                "DISPLAY=" + pantalla.Nombre(),
                std::string("TMPDIR=") + std::getenv("TMPDIR"),
                "BROVENA_DATOS=" + jugador,
                "BROVENA_SETTINGS=" + entorno.ArchivoRegistro()};
    }

    // The program started as a player without rights over others' files
    // would start it: run as root, it goes without the rights that pass
    // over a folder's mode (they are dropped on a thread of their own, whose
    // children inherit what it has).
    std::unique_ptr<ProgramaLanzado> Lanzar(const std::vector<std::string>& argumentos,
                                            const std::vector<std::string>& variables, const std::string& nombre) const
    {
        std::unique_ptr<ProgramaLanzado> p;
        std::thread([&] {
            if (::geteuid() == 0)
                for (int capacidad : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
                    ::prctl(PR_CAPBSET_DROP, capacidad, 0, 0, 0);
            p = std::make_unique<ProgramaLanzado>(programa, argumentos, variables, raiz + nombre + ".salida",
                                                  raiz + nombre + ".errores");
        }).join();
        return p;
    }

    QTemporaryDir otra;
    const std::string raiz = otra.path().toStdString() + "/";
    const std::string programa = raiz + "bin/brovena";
};

// The frames of the program's windows seen so far, once nothing new has
// mapped for a second (the program's first window given 60 s to come).
std::vector<VigiaMapeadas::Vista> VistasQuietas(const VigiaMapeadas& vigia, ProgramaLanzado& p)
{
    std::size_t vistas = 0;
    auto desde = std::chrono::steady_clock::now();
    const auto fin = desde + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < fin && p.Vive()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const std::size_t n = vigia.Vistas().size();
        if (n != vistas) {
            vistas = n;
            desde = std::chrono::steady_clock::now();
        } else if (n > 0 && std::chrono::steady_clock::now() - desde > std::chrono::seconds(1)) {
            break;
        }
    }
    return vigia.Vistas();
}

// Anything on the command line that is neither the help, the version nor an
// option of Qt's is told with the usage line, and the start ends with code 2
// before any window or folder; Qt's own options are taken.
TEST_F(ArranquePrograma, WhatTheCommandLineHoldsThatItDoesNotTakeIsToldAndEndsTheStart)
{
    if (IsSkipped() || HasFatalFailure())
        return;
    const std::string jugador = raiz + "datos/Brovena";
    struct Caso {
        std::vector<std::string> orden;
        const char* dice;
    } const casos[] = {
        {{"--frobnicate"}, "brovena: opcion desconocida --frobnicate"},
        {{"-x"}, "brovena: opcion desconocida -x"},
        {{"hola"}, "brovena: no se esperaba \"hola\""},
        {{"-style", "Fusion", "--hola"}, "brovena: opcion desconocida --hola"},
        {{"-platform"}, "brovena: falta el valor de la opcion -platform"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.orden.back());
        const auto p = Lanzar(c.orden, Variables(jugador), "mal");
        EXPECT_EQ(p->Fin(30), 2) << p->Errores();
        EXPECT_FALSE(p->Pinto(0)) << "a window was painted";
        EXPECT_EQ(p->Errores(), std::string(c.dice) + "\nUso: brovena [--help | --version]\nPruebe \"brovena --help\".\n");
        EXPECT_EQ(p->Salida(), "");
        EXPECT_FALSE(fs::exists(raiz + "datos")) << "the player's folder was made";
    }
    const auto ayuda = Lanzar({"--help"}, Variables(jugador), "ayuda");
    EXPECT_EQ(ayuda->Fin(30), 0);
    EXPECT_NE(ayuda->Salida().find("$XDG_DATA_HOME/Brovena"), std::string::npos) << ayuda->Salida();
    EXPECT_EQ(ayuda->Salida().rfind("Uso: brovena [--help | --version]\n", 0), 0u);
    EXPECT_FALSE(fs::exists(raiz + "datos"));

    // Qt's options, with one dash or two: the window opens.
    const auto qt = Lanzar({"--style", "Fusion", "-display", pantalla.Nombre(), "-reverse"}, Variables(jugador), "qt");
    EXPECT_TRUE(qt->Pinto(120)) << "the program showed no window: " << qt->Errores();
    EXPECT_TRUE(qt->Vive());
}

// A player's folder the program cannot use, however it comes to be so: the
// box says which folder and what is wrong with it, in words, and once it is
// closed the start ends with code 1; no other window shows, and nothing is
// written in the folder.
TEST_F(ArranquePrograma, APlayersFolderItCannotUseEndsTheStartAfterItsBox)
{
    if (IsSkipped() || HasFatalFailure())
        return;
    const std::string d = raiz + "datos";
    const std::string j = d + "/Brovena";
    const auto carpeta = [](const std::string& ruta, mode_t modo) {
        fs::create_directories(ruta);
        ::chmod(ruta.c_str(), modo);
    };
    const auto archivo = [](const std::string& ruta) {
        fs::create_directories(fs::path(ruta).parent_path());
        std::ofstream(ruta) << "x";
    };
    struct Caso {
        const char* que;
        std::function<void()> poner;
        std::string dice;
    } const casos[] = {
        {"a folder that stands and cannot be written", [&] { carpeta(j, 0555); },
         "No se puede escribir en la carpeta de datos " + j +
             ", que existe: no hay permiso para escribir en la carpeta. Brovena no puede guardar apuestas sin "
             "poder escribir en ella.."},
        {"a folder in a folder that cannot be written", [&] { carpeta(d, 0555); },
         "No se puede crear la carpeta de datos " + j +
             ": no hay permiso para escribir en la carpeta. Brovena no puede guardar apuestas sin ella.."},
        {"a file where the folder goes", [&] { archivo(j); },
         "No se puede crear la carpeta de datos " + j +
             ": la ruta no es una carpeta. Brovena no puede guardar apuestas sin ella.."},
        {"its Dat cannot be written", [&] { carpeta(j + "/Dat", 0555); },
         "No se puede escribir en la carpeta " + j +
             "/Dat de su carpeta de datos, que existe: no hay permiso para escribir en la carpeta. Brovena no "
             "puede guardar apuestas sin poder escribir en ella.."},
        {"a file where a level folder of Rdc goes", [&] { archivo(j + "/Rdc/AlXII"); },
         "No se puede crear la carpeta " + j +
             "/Rdc/AlXII de su carpeta de datos: la ruta no es una carpeta. Brovena no puede guardar "
             "apuestas sin ella.."},
        {"a season's folder that cannot be written", [&] { carpeta(j + "/Dat/T25", 0555); },
         "No se puede escribir en la carpeta " + j +
             "/Dat/T25 de su carpeta de datos, que existe: no hay permiso para escribir en la carpeta. Brovena "
             "no puede guardar apuestas sin poder escribir en ella.."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        c.poner();
        const auto antes = FotoCarpeta(d);
        VigiaMapeadas vigia;
        ASSERT_TRUE(vigia.Activa());
        ASSERT_TRUE(Hasta([&] { return vigia.Miradas() > 0; }, 30)) << "the display was never looked at";
        const auto p = Lanzar({}, Variables(j), "carpeta");
        const std::vector<VigiaMapeadas::Vista> vistas = VistasQuietas(vigia, *p);
        ASSERT_FALSE(vistas.empty()) << "no window of the program showed: " << p->Errores();
        // The box alone, as it mapped and as the window manager framed it.
        for (const VigiaMapeadas::Vista& v : vistas)
            EXPECT_LE(std::abs(v.marco.width() - vistas.back().marco.width()) +
                          std::abs(v.marco.height() - vistas.back().marco.height()),
                      40)
                << "a window besides the box: " << v.marco.width() << "x" << v.marco.height();
        EXPECT_NE(p->Errores().find(c.dice + "\n"), std::string::npos) << p->Errores();
        EntradaComun().CerrarPorTitulo(vistas.back().marco);
        EXPECT_EQ(p->Fin(30), 1) << "the start did not end after the box";
        // No file written, but the lock earlier versions take.
        for (const auto& [ruta, foto] : FotoCarpeta(d))
            if (fs::is_regular_file(ruta) && fs::path(ruta).filename() != ".brovena.lock")
                EXPECT_TRUE(antes.count(ruta) && antes.at(ruta) == foto) << ruta << " was written";
        for (const auto& e : fs::recursive_directory_iterator(d))
            ::chmod(e.path().c_str(), 0700);
        ::chmod(d.c_str(), 0700);
        fs::remove_all(d);
    }
}

// The manual opened through the desktop's opener, which leaves its reader
// running (a stand-in that stays alive with whatever it was handed): once the
// program ends, a later start on its folder opens, as nothing it started
// holds the folder's lock.
TEST_F(ArranquePrograma, WhatTheProgramStartedHoldsNotItsFolderOnceItEnds)
{
    if (IsSkipped() || HasFatalFailure())
        return;
    const std::string abridores = raiz + "abridores/", abierto = raiz + "abierto";
    fs::create_directories(abridores);
    std::ofstream(abridores + "xdg-mime") << "#!/bin/sh\necho lector-pdf.desktop\n";
    std::ofstream(abridores + "xdg-open") << "#!/bin/sh\nsleep 300 </dev/null >/dev/null 2>&1 &\necho $! > " + abierto +
                                                 ".tmp && mv " + abierto + ".tmp " + abierto + "\n";
    for (const char* f : {"xdg-mime", "xdg-open"})
        ::chmod((abridores + f).c_str(), 0755);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
    ::setenv("PATH", (abridores.substr(0, abridores.size() - 1) + ":" + path).c_str(), 1);
    // The manual where the program ships it (not a link out of its folder).
    fs::remove(entorno.Ruta("Inf"));
    entorno.Escribir("Inf/ManualBV.pdf", std::string("%PDF-1.4\n"));
    const std::string jugador = raiz + "jugador";
    fs::create_directories(jugador);
    long lector = 0;
    {
        InstanciaUnica instancia(jugador);
        ASSERT_EQ(instancia.EstadoInicio(), InstanciaUnica::Estado::Primera);
        TFCrearQuiniela v;
        MostrarPrincipal(v);
        ASSERT_TRUE(v.BotMa->isEnabled());
        QTest::mouseClick(v.BotMa, Qt::LeftButton);
        EXPECT_TRUE(Hasta([&] { return fs::exists(abierto); }, 30)) << "the manual was not handed to the opener";
        std::ifstream(abierto) >> lector;
        instancia.Dejar();
    }
    ::setenv("PATH", path.c_str(), 1);
    ASSERT_GT(lector, 0);
    ASSERT_EQ(::kill(pid_t(lector), 0), 0) << "the reader's stand-in is not running";
    const auto despues = Lanzar({}, Variables(jugador), "despues");
    EXPECT_TRUE(despues->Pinto(120)) << "the later start did not open: " << despues->Errores();
    EXPECT_TRUE(despues->Vive()) << despues->Errores();
    ::kill(pid_t(lector), SIGKILL);
}

} // namespace
