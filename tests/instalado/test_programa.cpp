// The program as it is installed: cmake --install of this build into a
// prefix of the tests' own (the fixture instalado_prefijo), never the build
// tree. The installed program started with a fresh home makes the player's
// folder and writes nothing into the prefix; a second start while it runs
// ends with its message and leaves it running; a program killed blocks no
// start. A bet saved through the editor core, a result typed and an own
// reduction stay as they were when the prefix is installed again with
// another library, which is then the one in use. The installed tree holds
// the desktop's files, valid, and nothing of a player.
#include "FixturasMultiples.h"

#include "generation/Reducciones.h"
#include "model/Clasebdquinielas.h"
#include "model/Clasequinielamd.h"
#include "platform/CarpetaJugador.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace brovena;
using namespace brovena::prueba;
namespace fs = std::filesystem;

namespace {

const std::string kPrefijo = BROVENA_PREFIJO_PRUEBA;
const std::string kDatos = kPrefijo + "/share/brovena/";

// The build installed into the prefix again, as a newer version would be.
void InstalarOtraVez()
{
    const std::string orden = std::string("'") + BROVENA_CMAKE + "' -DBUILD='" + BROVENA_BUILD_DIR + "' -DPREFIJO='" +
                              kPrefijo + "' -P '" + BROVENA_INSTALAR + "'";
    ASSERT_EQ(std::system(orden.c_str()), 0) << orden;
}

// The installed program, started as from a shell of a fresh home: offscreen,
// its errors in a file, and the first paint of its window told on a pipe.
class Programa {
public:
    Programa(const std::string& casa, const std::string& errores) : errores_(errores)
    {
        int tubo[2];
        if (::pipe(tubo) != 0)
            return;
        ::fcntl(tubo[0], F_SETFD, FD_CLOEXEC);
        std::vector<std::string> entorno{"HOME=" + casa, "PATH=/usr/bin:/bin", "LC_ALL=C.UTF-8",
                                         "QT_QPA_PLATFORM=offscreen", "TMPDIR=" + casa + "/tmp",
                                         "BROVENA_AVISO_PINTADO=" + std::to_string(tubo[1])};
        fs::create_directories(casa + "/tmp");
        std::vector<char*> env;
        for (auto& v : entorno)
            env.push_back(v.data());
        env.push_back(nullptr);
        std::string programa = kPrefijo + "/bin/brovena";
        char* argv[] = {programa.data(), nullptr};
        posix_spawn_file_actions_t acciones;
        posix_spawn_file_actions_init(&acciones);
        posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&acciones, 2, errores.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (::posix_spawn(&pid_, programa.c_str(), &acciones, nullptr, argv, env.data()) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&acciones);
        ::close(tubo[1]);
        aviso_ = tubo[0];
    }
    ~Programa()
    {
        if (pid_ > 0 && Vive()) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (aviso_ >= 0)
            ::close(aviso_);
    }
    // Whether its first window was painted within the seconds given.
    bool Pinto(int segundos)
    {
        pollfd p{aviso_, POLLIN, 0};
        char b = 0;
        return ::poll(&p, 1, segundos * 1000) == 1 && ::read(aviso_, &b, 1) == 1;
    }
    bool Vive()
    {
        if (terminado_)
            return false;
        int estado = 0;
        if (::waitpid(pid_, &estado, WNOHANG) == pid_) {
            terminado_ = true;
            estado_ = estado;
        }
        return !terminado_;
    }
    // Its exit code once it ended within the seconds given, -1 otherwise.
    int Fin(int segundos)
    {
        for (int i = 0; i < segundos * 20 && Vive(); ++i)
            ::usleep(50000);
        return terminado_ && WIFEXITED(estado_) ? WEXITSTATUS(estado_) : -1;
    }
    void Matar()
    {
        ::kill(pid_, SIGKILL);
        Fin(10);
    }
    std::string Errores() const
    {
        std::vector<std::uint8_t> d;
        LeerArchivo(errores_, d);
        return std::string(d.begin(), d.end());
    }
    bool Empezo() const { return pid_ > 0; }

private:
    std::string errores_;
    pid_t pid_ = -1;
    int aviso_ = -1;
    bool terminado_ = false;
    int estado_ = 0;
};

TEST(Instalado, TheProgramMakesThePlayersFolderAndIsTheOnlyOneOnIt)
{
    ASSERT_TRUE(fs::exists(kPrefijo + "/bin/brovena")) << "the fixture installs the build into " << kPrefijo;
    const auto antes = FotoCarpeta(kPrefijo);
    QTemporaryDir casa;
    const std::string h = casa.path().toStdString();
    const std::string jugador = h + "/.local/share/Brovena";

    Programa primero(h, h + "/errores1.txt");
    ASSERT_TRUE(primero.Empezo());
    ASSERT_TRUE(primero.Pinto(120)) << "the installed program showed no window: " << primero.Errores();

    // Started again while the first, its window painted, still makes its
    // folder.
    Programa segundo(h, h + "/errores2.txt");
    ASSERT_TRUE(segundo.Empezo());
    EXPECT_EQ(segundo.Fin(30), 0) << "the second start ends by itself";
    EXPECT_FALSE(segundo.Pinto(0)) << "it showed no window";
    EXPECT_NE(segundo.Errores().find("Brovena ya esta abierto con la carpeta de datos " + jugador +
                                     ": su ventana pasa al frente"),
              std::string::npos)
        << segundo.Errores();
    EXPECT_TRUE(primero.Vive()) << "the first goes on";
    // Its folder, made from what ships once its window was painted: the demo
    // seasons (the record of what came is written last).
    for (int i = 0; i < 1200 && !fs::exists(jugador + "/.copias"); ++i)
        ::usleep(50000);
    EXPECT_TRUE(fs::exists(jugador + "/Dat/T25/BDQui25.prq"));
    EXPECT_TRUE(fs::is_directory(jugador + "/Rdc/AlXIII"));
    EXPECT_FALSE(fs::exists(jugador + "/Dat/ApuestasMD.prq")) << "the tables are read where they ship";

    // Killed, it leaves nothing that blocks the next start.
    primero.Matar();
    Programa tercero(h, h + "/errores3.txt");
    EXPECT_TRUE(tercero.Pinto(120)) << tercero.Errores();
    EXPECT_TRUE(tercero.Vive());
    tercero.Matar();

    EXPECT_EQ(FotoCarpeta(kPrefijo), antes) << "nothing was written into the prefix";
}

class InstaladoEditor : public ConMultiples {
protected:
    void SetUp() override
    {
        PonerPruebaConexion([] { return false; });
        jugador = entorno.Ruta("jugador/");
    }
    void TearDown() override
    {
        PonerPruebaConexion(nullptr);
        PonerDirAplicacion(entorno.Carpeta());
    }
    // A start of the installed program on the player's folder.
    void Arrancar()
    {
        PonerCarpetasPrograma(kDatos, jugador);
        const PreparacionCarpeta p = PrepararCarpetaJugador(CarpetasActuales());
        ASSERT_TRUE(p.bien) << p.error;
    }
    std::string jugador;
};

TEST_F(InstaladoEditor, WhatThePlayerSavedStaysWhenANewerLibraryIsInstalled)
{
    ASSERT_TRUE(fs::exists(kDatos + "Rdc/AlXIII/ApstR13.prq")) << "the fixture installs the build into " << kPrefijo;
    // The version installed before this one: another count for one cell.
    const std::string indice = kDatos + "Rdc/AlXIII/ApstR13.prq";
    IndiceReducciones nuevo{}, viejo{};
    ASSERT_TRUE(LeerIndice(indice, nuevo));
    viejo = nuevo;
    viejo[15 * 2 + 0] = nuevo[15 * 2 + 0] + 1;
    ASSERT_TRUE(GuardarArchivo(indice, BytesIndice(viejo)));
    const auto antes = FotoCarpeta(kPrefijo);

    Arrancar();
    ASSERT_EQ(LeerColumnasReduccion(13, 2, 0), viejo[15 * 2]);
    // A Directa saved through the editor core, on a demo matchday.
    {
        auto e = Abrir(2);
        Escribir(*e, Y({"1X"}, Veces(13, "1")));
        Pleno(*e, 1, 2);
        ASSERT_TRUE(e->C("BtGuardar").habilitado);
        e->Pulsar("BtGuardar");
    }
    const std::string bet = jugador + "Dat/T15/Qu1507D01.prq";
    ASSERT_TRUE(ExisteArchivo(bet)) << "the bet lands in the player's folder";
    std::vector<std::uint8_t> guardada;
    ASSERT_TRUE(LeerArchivo(bet, guardada));
    // A result typed, and an own reduction kept.
    char resultados[17] = {};
    for (int i = 1; i <= 14; ++i)
        resultados[i] = "abc"[i % 3];
    resultados[15] = '3';
    resultados[16] = '0';
    ASSERT_TRUE(TBDQuinielas(15, 7).PonerResultados(resultados));
    MTApuestas propia(1);
    std::memcpy(propia.Fila(1) + 1, "aaaaaaaaaaaaaa", 14);
    ASSERT_EQ(GuardarReduccionEncontrada(13, 1, 0, propia, 1, 50.0, 1), ResultadoGuardado::Usuario);
    EXPECT_EQ(FotoCarpeta(kPrefijo), antes) << "nothing was written into the prefix";

    // The newer version installed; the program started again.
    InstalarOtraVez();
    Arrancar();
    EXPECT_EQ(LeerColumnasReduccion(13, 2, 0), nuevo[15 * 2]) << "the new library is in use";
    std::vector<std::uint8_t> ahora;
    ASSERT_TRUE(LeerArchivo(bet, ahora));
    EXPECT_EQ(ahora, guardada);
    TQuinielaMD q(15, 7);
    q.PonerNumFichero(1);
    EXPECT_TRUE(q.CargarQuinielaMD()) << q.UltimoError();
    EXPECT_EQ(q.NumDobles(), 1);
    TBDQuinielas base(15, 7);
    ASSERT_TRUE(base.Cargar());
    for (int i = 1; i <= 16; ++i)
        EXPECT_EQ(base.Resultado(std::int8_t(i)), resultados[i]) << i;
    const ReduccionUsuario u = LeerReduccionUsuario(13, 1, 0);
    EXPECT_EQ(u.columnas, 1);
    EXPECT_EQ(u.cobertura, 50);
}

TEST(Instalado, TheDesktopsFilesAreThereValidAndNothingOfAPlayer)
{
    ASSERT_TRUE(fs::exists(kPrefijo + "/bin/brovena"));
    const std::string id = BROVENA_ID;
    const std::string escritorio = kPrefijo + "/share/applications/" + id + ".desktop";
    const std::string metainfo = kPrefijo + "/share/metainfo/" + id + ".metainfo.xml";
    ASSERT_TRUE(fs::exists(escritorio));
    ASSERT_TRUE(fs::exists(metainfo));
    std::vector<std::uint8_t> d;
    ASSERT_TRUE(LeerArchivo(escritorio, d));
    const std::string entrada(d.begin(), d.end());
    for (const std::string& linea : {std::string("Name=Brovena\n"), std::string("Exec=brovena\n"),
                                     "Icon=" + id + "\n", std::string("StartupWMClass=Brovena\n"),
                                     std::string("Categories=Utility;\n")})
        EXPECT_NE(entrada.find(linea), std::string::npos) << linea;
    for (int n : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage icono(QString::fromStdString(kPrefijo + "/share/icons/hicolor/" + std::to_string(n) + "x" +
                                                  std::to_string(n) + "/apps/" + id + ".png"));
        EXPECT_EQ(icono.size(), QSize(n, n)) << n;
        EXPECT_TRUE(icono.hasAlphaChannel()) << n;
    }
    // Whatever ships holds no file of a player's, nor a hidden one.
    int archivos = 0;
    for (const auto& e : fs::recursive_directory_iterator(kDatos)) {
        const std::string rel = e.path().lexically_relative(kDatos).string();
        EXPECT_FALSE(EsArchivoDelJugador(rel)) << rel;
        EXPECT_NE(e.path().filename().string()[0], '.') << rel;
        archivos += e.is_regular_file() ? 1 : 0;
    }
    EXPECT_GT(archivos, 1000);
    // The desktop's own checks, where their tools are installed.
    for (const std::string& orden : {"desktop-file-validate '" + escritorio + "'",
                                     "appstreamcli validate --no-net '" + metainfo + "'"}) {
        const std::string programa = orden.substr(0, orden.find(' '));
        if (std::system(("command -v " + programa + " >/dev/null").c_str()) != 0) {
            std::printf("%s is not installed\n", programa.c_str());
            continue;
        }
        EXPECT_EQ(std::system((orden + " >/dev/null").c_str()), 0) << orden;
    }
}

} // namespace
