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
#include "scrutiny/SalidaAudio.h"
#include "support/Lanzado.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>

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
// its output and errors in files of that home named after it.
class Programa : public ProgramaLanzado {
public:
    Programa(const std::string& casa, const std::string& nombre, const std::vector<std::string>& argumentos = {})
        : ProgramaLanzado(kPrefijo + "/bin/brovena", argumentos, Entorno(casa), casa + "/" + nombre + ".salida",
                          casa + "/" + nombre + ".errores")
    {
    }

private:
    static std::vector<std::string> Entorno(const std::string& casa)
    {
        fs::create_directories(casa + "/tmp");
        return {"HOME=" + casa, "PATH=/usr/bin:/bin", "LC_ALL=C.UTF-8", "QT_QPA_PLATFORM=offscreen",
                "TMPDIR=" + casa + "/tmp"};
    }
};

TEST(Instalado, TheProgramMakesThePlayersFolderAndIsTheOnlyOneOnIt)
{
    ASSERT_TRUE(fs::exists(kPrefijo + "/bin/brovena")) << "the fixture installs the build into " << kPrefijo;
    const auto antes = FotoCarpeta(kPrefijo);
    QTemporaryDir casa;
    const std::string h = casa.path().toStdString();
    const std::string jugador = h + "/.local/share/Brovena";

    Programa primero(h, "primero");
    ASSERT_TRUE(primero.Empezo());
    ASSERT_TRUE(primero.Pinto(120)) << "the installed program showed no window: " << primero.Errores();

    // Started again while the first, its window painted, still makes its
    // folder.
    Programa segundo(h, "segundo");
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
    Programa tercero(h, "tercero");
    EXPECT_TRUE(tercero.Pinto(120)) << tercero.Errores();
    EXPECT_TRUE(tercero.Vive());
    tercero.Matar();

    EXPECT_EQ(FotoCarpeta(kPrefijo), antes) << "nothing was written into the prefix";
}

// --help and --version are answered on the terminal, before anything else:
// no window, no player's folder made (so no lock taken on it), the code 0.
TEST(Instalado, HelpAndVersionAreAnsweredOnTheTerminal)
{
    QTemporaryDir casa;
    const std::string h = casa.path().toStdString();
    const struct {
        const char* opcion;
        std::string empieza;
    } casos[] = {
        {"--version", "Brovena " BROVENA_VERSION "\n"},
        {"--help", "Uso: brovena [--help | --version]\n"},
        {"-h", "Uso: brovena [--help | --version]\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.opcion);
        Programa p(h, c.opcion + 1, {c.opcion});
        EXPECT_EQ(p.Fin(10), 0) << p.Errores();
        EXPECT_FALSE(p.Pinto(0)) << "it showed a window";
        EXPECT_EQ(p.Salida().substr(0, c.empieza.size()), c.empieza);
        EXPECT_EQ(p.Errores(), "");
        EXPECT_FALSE(fs::exists(h + "/.local/share/Brovena")) << "it made the player's folder";
    }
}

// The installed tree names neither the build that made it nor its sources
// (a program that carried such a path would load or read from a folder that
// is not its own), and the installed program finds its sound module in the
// prefix, from its own place, and only there.
TEST(Instalado, NoInstalledFileNamesTheBuildAndTheProgramsModuleIsFoundInThePrefix)
{
    ASSERT_TRUE(fs::exists(kPrefijo + "/bin/brovena")) << "the fixture installs the build into " << kPrefijo;
    const std::string fuentes = fs::path(BROVENA_SOURCE_DIR).lexically_normal().string();
    const std::string build = fs::path(BROVENA_BUILD_DIR).lexically_normal().string();
    int archivos = 0;
    for (const auto& e : fs::recursive_directory_iterator(kPrefijo)) {
        if (!e.is_regular_file())
            continue;
        ++archivos;
        std::vector<std::uint8_t> b;
        ASSERT_TRUE(LeerArchivo(e.path().string(), b, std::size_t(1) << 30)) << e.path();
        const std::string_view bytes(reinterpret_cast<const char*>(b.data()), b.size());
        for (const std::string& carpeta : {build, fuentes})
            EXPECT_EQ(bytes.find(carpeta), std::string_view::npos) << e.path() << " names " << carpeta;
    }
    EXPECT_GT(archivos, 1000);

    const std::string prefijo = fs::path(kPrefijo).lexically_normal().string() + "/";
    std::string hallada;
    for (const std::string& r : RutasModuloAudio(kPrefijo + "/bin/brovena")) {
        EXPECT_EQ(fs::path(r).lexically_normal().string().rfind(prefijo, 0), 0u) << r << " lies outside the prefix";
        if (hallada.empty() && fs::exists(r))
            hallada = r;
    }
    ASSERT_FALSE(hallada.empty()) << "no module where the installed program looks";
    EXPECT_EQ(fs::path(hallada).parent_path().filename(), "brovena") << hallada << ": in lib/brovena/";
    const CrearSalidaAudioFn crear = CargarModuloAudio(hallada);
    ASSERT_NE(crear, nullptr) << hallada << " does not load";
    const std::unique_ptr<SalidaAudio> salida(crear());
    EXPECT_NE(salida, nullptr);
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
