// The data update mirror against the test service.
#include "app/Cronos.h"
#include "app/Espejo.h"
#include "platform/Archivos.h"
#include "platform/Formatos.h"
#include "service/ServicioPrueba.h"
#include "support/Entorno.h"

#include <gtest/gtest.h>

#include <QDate>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

using namespace brovena;
using brovena::prueba::RelojPrueba;
namespace fs = std::filesystem;

namespace {

// The moment every date of these tests is worked out from. The mirror's clock
// stands there too (RelojPrueba reloj(kAhora)), so a run that crosses
// midnight still reads one same day.
const std::int64_t kAhora = Reloj::Sistema().Ahora();

// Each test puts files on the test service and on the local disk, runs the mirror and compares
// what is on disk afterwards. Both sides are dated relative to kAhora, so only the differences
// between dates matter.
class Mirror : public ::testing::Test {
protected:
    prueba::EntornoTemporal entorno;
    prueba::ServicioPrueba servicio;

    void Servidor(const std::string& rel, const std::string& contenido, std::int64_t fecha = kAhora - 3600)
    {
        servicio.Escribir("public_ftp/NewDatos/" + rel, contenido, fecha);
    }
    // The date is set after the write, because writing would give the file the present time.
    void Local(const std::string& rel, const std::string& contenido, std::int64_t fecha)
    {
        entorno.Escribir(rel, contenido);
        fs::last_write_time(entorno.Ruta(rel), std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(fecha))));
    }
    std::string Leer(const std::string& rel)
    {
        auto d = entorno.Leer(rel);
        return std::string(d.begin(), d.end());
    }
    // Every call builds a new Espejo, so one run hands nothing to the next except what it left on
    // disk. The date file is read before the download, which filters by it. The clock difference
    // and the progress are copied to the fixture because the Espejo ends with the call.
    ResultadoEspejo Mirar(Reloj& reloj, AvisosEspejo avisos = {})
    {
        Espejo e(entorno.Carpeta(), servicio.Ajustes(), reloj, std::move(avisos));
        e.LeerUltimaDescarga();
        auto r = e.DescargarDatos();
        desfase = e.DesfaseReloj();
        progreso = e.Progreso();
        return r;
    }
    // The text a completed update leaves in LastDescarga.dat. FechaHoraLocal counts days from
    // 30-12-1899 with the time of day as the fraction, which the cast drops: 36526.75 gives 36526,
    // that is 01-01-2000.
    std::string Hoy(std::int64_t ahora = kAhora)
    {
        QDate f = QDate(1899, 12, 30).addDays(static_cast<int>(FechaHoraLocal(ahora)));
        return FormatearFecha(f.day(), f.month(), f.year()) + "\r\n";
    }
    // Everything on disk under the program folder except plain directories, so a stray or hidden
    // file shows up in a comparison. Links are listed, even those to folders, and not entered. The
    // order of a directory walk is not defined, hence the sort.
    std::vector<std::string> TodoLoLocal()
    {
        std::vector<std::string> r;
        // Carpeta() ends in a slash, so parent_path() only drops it; taking paths relative to one
        // level higher is what puts "Brovena/" before each name.
        const fs::path programa = fs::path(entorno.Carpeta()).parent_path();
        for (auto& p : fs::recursive_directory_iterator(programa))
            if (!p.is_directory() || p.is_symlink())
                r.push_back(p.path().lexically_relative(programa.parent_path()).string());
        std::sort(r.begin(), r.end());
        return r;
    }
    // Starts at a value no test expects, so a comparison with 0 proves that Mirar filled it in.
    std::int64_t desfase = 99;
    int progreso = 0;
};

} // namespace

// With no date file here, no file is too old to fetch. Only Dat, Rdc, Img and Inf are taken from
// the server's root; files beside them and other folders stay there.
TEST_F(Mirror, PrimeraActualizacionCopiaElArbolEnLasCarpetasDeDatos)
{
    Servidor("Dat/T26/Temp126.prq", "temporada");
    Servidor("Dat/BDEquipos.prq", "equipos");
    Servidor("Rdc/R1.prq", "reduccion");
    Servidor("Img/Logo.bmp", "logo");
    Servidor("Inf/Manual.pdf", "manual");
    // The one file that changes place and name: it arrives as Img/Dona.swf, and the full list
    // below shows that no copy stays in Dat.
    Servidor("Dat/DONA.SWF", "anuncio");
    // Excluded folders are matched with their exact case: Dat/temp is copied, while Dat/Temp on
    // the next line is not.
    Servidor("Dat/temp/Minus.prq", "entra");
    Servidor("Dat/Temp/No.prq", "no");
    Servidor("Dat/T26/Cuotas/No.prq", "no");
    Servidor("Dat/PrQ/No.prq", "no");
    Servidor("Leeme.txt", "junto al programa: no");
    Servidor("brovena", "el programa: no");
    Servidor("Otra/No.prq", "fuera de las carpetas de datos: no");
    const std::string largo = std::string(250, 'L') + ".prq"; // the longest a name may be
    Servidor("Dat/" + largo, "largo");

    RelojPrueba reloj(kAhora);
    std::vector<int> pasos;
    AvisosEspejo avisos;
    avisos.progreso = [&](int p) { pasos.push_back(p); };
    EXPECT_EQ(Mirar(reloj, avisos), ResultadoEspejo::Completado);

    EXPECT_EQ(Leer("Dat/T26/Temp126.prq"), "temporada");
    EXPECT_EQ(Leer("Dat/BDEquipos.prq"), "equipos");
    EXPECT_EQ(Leer("Rdc/R1.prq"), "reduccion");
    EXPECT_EQ(Leer("Img/Logo.bmp"), "logo");
    EXPECT_EQ(Leer("Inf/Manual.pdf"), "manual");
    EXPECT_EQ(Leer("Img/Dona.swf"), "anuncio");
    EXPECT_EQ(Leer("Dat/temp/Minus.prq"), "entra");
    EXPECT_EQ(Leer("Dat/" + largo), "largo");
    EXPECT_EQ(Leer("Dat/LastDescarga.dat"), Hoy());
    EXPECT_EQ(desfase, 0);
    EXPECT_EQ(progreso, 100);
    EXPECT_EQ(pasos.back(), 100);
    // The progress may repeat a value but never goes back.
    EXPECT_TRUE(std::is_sorted(pasos.begin(), pasos.end()));

    // The whole list is compared, so one file too many fails as surely as one missing.
    EXPECT_EQ(TodoLoLocal(), (std::vector<std::string>{
                                 "Brovena/Dat/BDEquipos.prq", "Brovena/Dat/" + largo, "Brovena/Dat/LastDescarga.dat", "Brovena/Dat/T26/Temp126.prq",
                                 "Brovena/Dat/temp/Minus.prq", "Brovena/Img/Dona.swf", "Brovena/Img/Logo.bmp",
                                 "Brovena/Inf/Manual.pdf", "Brovena/Rdc/R1.prq"}));
    EXPECT_FALSE(servicio.Existe("Chivato.txt")) << "the clock probe is removed on the server";
}

// A file is fetched when the server's copy is newer than ours by more than a margin. The cases set
// that margin: 60 and 120 seconds newer leave ours alone, 180 seconds brings the server's, and a
// local file 600 seconds newer is kept.
TEST_F(Mirror, ReglaDeFrescuraConLaDiferenciaDeReloj)
{
    const std::int64_t s = kAhora - 7200;
    struct Caso {
        const char* nombre;
        std::int64_t local;
        bool baja;
    } casos[] = {{"UnMinuto.prq", s - 60, false}, {"DosMinutos.prq", s - 120, false}, {"TresMinutos.prq", s - 180, true},
                 {"MasNuevo.prq", s + 600, false}};
    for (const auto& c : casos) {
        Servidor(std::string("Dat/") + c.nombre, "servidor", s);
        Local(std::string("Dat/") + c.nombre, "local", c.local);
    }
    RelojPrueba reloj(kAhora);
    ASSERT_EQ(Mirar(reloj), ResultadoEspejo::Completado);
    for (const auto& c : casos)
        EXPECT_EQ(Leer(std::string("Dat/") + c.nombre), c.baja ? "servidor" : "local") << c.nombre;
}

TEST_F(Mirror, WhatShipsStandsForTheLocalCopyAndNothingIsWrittenWhereItShips)
{
    // The shipped folder apart from the player's: a picture and a library
    // file shipped, older or newer than the server's; what comes goes to the
    // player's folder.
    const std::string enviada = entorno.Ruta("share/"), propia = entorno.Carpeta();
    const std::int64_t s = kAhora - 7200;
    Servidor("Img/Viejo.bmp", "servidor", s);
    // Ten minutes older than the server's, so the server's is fetched, but into the player's
    // folder; the shipped copy keeps its text.
    Local("share/Img/Viejo.bmp", "enviado", s - 600);
    Servidor("Rdc/AlXIII/ApstR13.prq", "servidor", s);
    // Ten minutes newer than the server's, so nothing is fetched although the player's folder has
    // no such file.
    Local("share/Rdc/AlXIII/ApstR13.prq", "enviado", s + 600);
    Servidor("Img/Nuevo.bmp", "servidor", s);
    RelojPrueba reloj(kAhora);
    // Built by hand, since Mirar gives the mirror a single folder and this test needs the shipped
    // one and the player's apart.
    Espejo e(CarpetasPrograma(enviada, propia), servicio.Ajustes(), reloj);
    e.LeerUltimaDescarga();
    ASSERT_EQ(e.DescargarDatos(), ResultadoEspejo::Completado);
    EXPECT_EQ(Leer("Img/Viejo.bmp"), "servidor");
    EXPECT_FALSE(entorno.Existe("Rdc/AlXIII/ApstR13.prq")) << "what shipped is newer than the server's";
    EXPECT_EQ(Leer("Img/Nuevo.bmp"), "servidor");
    EXPECT_EQ(Leer("share/Img/Viejo.bmp"), "enviado");
    EXPECT_FALSE(entorno.Existe("share/Img/Nuevo.bmp"));
}

TEST_F(Mirror, ServidorTresHorasAdelantado)
{
    // Our clock reads three hours less than the server's.
    RelojPrueba reloj(kAhora - 3 * 3600);
    // Server dates are moved to our clock before they are compared. Igual.prq is dated x + 3 h
    // there, which is x here, the same as the local file, so it stays. Nuevo.prq comes out at x +
    // 300 s, beyond the margin, and is fetched. Without the correction both would look three hours
    // newer.
    const std::int64_t x = kAhora - 5 * 3600;
    Servidor("Dat/Igual.prq", "servidor", x + 3 * 3600);
    Local("Dat/Igual.prq", "local", x);
    Servidor("Dat/Nuevo.prq", "servidor", x + 3 * 3600 + 300);
    Local("Dat/Nuevo.prq", "local", x);
    ASSERT_EQ(Mirar(reloj), ResultadoEspejo::Completado);
    // The difference is our clock minus the server's, hence negative when the server is ahead.
    EXPECT_EQ(desfase, -3 * 3600);
    EXPECT_EQ(Leer("Dat/Igual.prq"), "local");
    EXPECT_EQ(Leer("Dat/Nuevo.prq"), "servidor");
}

TEST_F(Mirror, FechaDeLaUltimaActualizacion)
{
    Servidor("Dat/Viejo.prq", "viejo", kAhora - 10 * 86400);
    Servidor("Rdc/Antiguo.prq", "antiguo", kAhora - 10 * 86400);
    // Dated after its file is written, because creating a file in a folder renews the folder's own
    // date. Dat keeps a recent date, so Viejo.prq is turned down by its own date and Antiguo.prq
    // by its folder's.
    servicio.PonerFecha("public_ftp/NewDatos/Rdc", kAhora - 10 * 86400);
    entorno.Escribir("Dat/LastDescarga.dat", Hoy(kAhora - 2 * 86400));
    RelojPrueba reloj(kAhora);
    ASSERT_EQ(Mirar(reloj), ResultadoEspejo::Completado);
    EXPECT_FALSE(entorno.Existe("Dat/Viejo.prq")) << "dated before the last update";
    EXPECT_FALSE(entorno.Existe("Rdc/Antiguo.prq")) << "a folder dated before it is not entered";
    EXPECT_EQ(Leer("Dat/LastDescarga.dat"), Hoy());

    // A date file that holds no date counts as 01-01-2000.
    entorno.Escribir("Dat/LastDescarga.dat", "ayer\r\n");
    ASSERT_EQ(Mirar(reloj), ResultadoEspejo::Completado);
    // The same ten-day-old files that were passed over in the first run now come, as they are
    // later than the year 2000.
    EXPECT_EQ(Leer("Dat/Viejo.prq"), "viejo");
    EXPECT_EQ(Leer("Rdc/Antiguo.prq"), "antiguo");
}

TEST_F(Mirror, LaFechaDelServidorSeCuentaEnNuestroCalendario)
{
    // Madrid in winter: our midnight is 23:00 UTC of the day before, and the
    // listing gives UTC times.
    struct Zona {
        // A copy of the text and not the pointer, because setenv may invalidate what getenv
        // returned.
        std::string antes;
        bool habia;
        // The zone belongs to the whole process, so the constructor changes it and the destructor
        // puts it back, also when an ASSERT leaves the test early. In the POSIX form "CET-1" means
        // one hour ahead of UTC.
        Zona() : habia(std::getenv("TZ") != nullptr)
        {
            if (habia)
                antes = std::getenv("TZ");
            ::setenv("TZ", "CET-1", 1);
            ::tzset();
        }
        ~Zona()
        {
            if (habia)
                ::setenv("TZ", antes.c_str(), 1);
            else
                ::unsetenv("TZ");
            ::tzset();
        }
    } zona;
    // Adding the hour gives local time, the integer division cuts it to the day, and taking the
    // hour off returns to UTC. At 10:00 UTC the result is 23:00 UTC of the day before, which is
    // 00:00 here.
    const std::int64_t medianoche = (kAhora + 3600) / 86400 * 86400 - 3600;
    Servidor("Dat/Madrugada.prq", "nuevo", medianoche + 1800); // 00:30 here, still yesterday in UTC
    // Written after the zone is set, so that Hoy uses the same calendar as the mirror. A file
    // dated on the very day of the last update is still fetched, since only earlier days are left
    // out.
    entorno.Escribir("Dat/LastDescarga.dat", Hoy());
    RelojPrueba reloj(kAhora);
    ASSERT_EQ(Mirar(reloj), ResultadoEspejo::Completado);
    EXPECT_EQ(Leer("Dat/Madrugada.prq"), "nuevo") << "dated today on our calendar";
}

TEST_F(Mirror, TransferenciaCortadaNoDejaNadaNiMueveLaFecha)
{
    Servidor("Dat/Bueno.prq", "bueno");
    Servidor("Dat/Roto.prq", std::string(300000, 'r'));
    // A day old against the server's one hour, so the mirror does try to replace it; the cut
    // transfer must leave this text in place.
    Local("Dat/Roto.prq", "anterior", kAhora - 86400);
    servicio.Configurar(R"({"cortar": ["Roto.prq"]})");
    RelojPrueba reloj(kAhora);
    EXPECT_EQ(Mirar(reloj), ResultadoEspejo::Fallido);
    // One failed file does not end the run: the others are still fetched, and only the date is
    // held back so that the next update tries again.
    EXPECT_EQ(Leer("Dat/Bueno.prq"), "bueno");
    EXPECT_EQ(Leer("Dat/Roto.prq"), "anterior");
    EXPECT_FALSE(entorno.Existe("Dat/LastDescarga.dat"));
    EXPECT_EQ(TodoLoLocal(), (std::vector<std::string>{"Brovena/Dat/Bueno.prq", "Brovena/Dat/Roto.prq"}))
        << "no partial file, hidden or not";

    servicio.Configurar(R"({"cortar": []})");
    EXPECT_EQ(Mirar(reloj), ResultadoEspejo::Completado);
    EXPECT_EQ(Leer("Dat/Roto.prq").size(), 300000u);
    EXPECT_TRUE(entorno.Existe("Dat/LastDescarga.dat"));

    // A folder that cannot be made here leaves its files unfetched: the date stays.
    std::remove(entorno.Ruta("Dat/LastDescarga.dat").c_str());
    Servidor("Dat/T27/Temp127.prq", "temporada");
    // A plain file takes the name of the folder that Temp127.prq needs, so the folder cannot be
    // created.
    entorno.Escribir("Dat/T27", "un archivo donde iria la carpeta");
    EXPECT_EQ(Mirar(reloj), ResultadoEspejo::Fallido);
    EXPECT_FALSE(entorno.Existe("Dat/LastDescarga.dat"));
}

TEST_F(Mirror, NombresHostilesYEnlacesNoEscribenFuera)
{
    // Files where a client that followed the hostile names would find something.
    servicio.Escribir("public_ftp/NewDatos/Fuera.txt", "fuera");
    servicio.Escribir("public_ftp/Fuera.txt", "fuera");
    servicio.Escribir("tmp/Fuera.txt", "fuera");
    Servidor("Dat/Sub/Fuera.txt", "dentro");
    // This file and the next have ordinary names; it is their local destination that is a link,
    // set up below.
    Servidor("Dat/Enlace/Dentro.prq", "por el enlace");
    Servidor("Dat/Apunta.prq", "por el enlace");
    servicio.Configurar(R"({"hostil": true})");

    const fs::path afuera = fs::path(entorno.Carpeta()).parent_path().parent_path() / "afuera";  // beside the program folder
    fs::create_directories(afuera);
    // The text tells whether the mirror wrote through the link, which would put "por el enlace"
    // here.
    std::ofstream(afuera / "Apunta.prq") << "original";
    fs::create_directory_symlink(afuera, entorno.Ruta("Dat/Enlace"));
    fs::create_symlink(afuera / "Apunta.prq", entorno.Ruta("Dat/Apunta.prq"));

    RelojPrueba reloj(kAhora);
    // Refused names and links are passed over and do not count as failures, so the update
    // completes and writes its date.
    EXPECT_EQ(Mirar(reloj), ResultadoEspejo::Completado);
    EXPECT_EQ(Leer("Dat/Sub/Fuera.txt"), "dentro");
    EXPECT_FALSE(fs::exists(afuera / "Dentro.prq"));
    std::ifstream f(afuera / "Apunta.prq");
    std::string s;
    std::getline(f, s);
    EXPECT_EQ(s, "original");
    EXPECT_EQ(TodoLoLocal(), (std::vector<std::string>{"Brovena/Dat/Apunta.prq", "Brovena/Dat/Enlace", "Brovena/Dat/LastDescarga.dat",
                                                       "Brovena/Dat/Sub/Fuera.txt"}));
    // The folder outside still holds its one file, so nothing was added under any other name
    // either.
    EXPECT_EQ(std::distance(fs::directory_iterator(afuera), fs::directory_iterator()), 1);
    EXPECT_FALSE(fs::exists(fs::path(entorno.Carpeta()).parent_path() / "Fuera.txt"));
    fs::remove_all(afuera);
}

TEST_F(Mirror, DetenerYSinConexion)
{
    for (int i = 0; i < 6; ++i)
        Servidor("Dat/A" + std::to_string(i) + ".prq", "a");
    RelojPrueba reloj(kAhora);
    // The notices must exist before the Espejo they are given to, so they reach it through this
    // pointer, filled in before the download starts.
    Espejo* actual = nullptr;
    bool en_carpeta = false;
    int vueltas = 0;
    AvisosEspejo avisos;
    avisos.progreso = [&](int p) { en_carpeta = p >= 20; };
    // Messages are served at other moments too, so calls count only once the progress has reached
    // 20; the third of those stops the run.
    avisos.procesar_mensajes = [&] {
        if (en_carpeta && ++vueltas == 3)
            actual->Detener();
    };
    Espejo con_parada(entorno.Carpeta(), servicio.Ajustes(), reloj, avisos);
    actual = &con_parada;
    EXPECT_EQ(con_parada.DescargarDatos(), ResultadoEspejo::Detenido);
    // The stop takes effect between files: fewer than the six on the server are here, and the date
    // is not written.
    EXPECT_LT(ListarArchivos(entorno.Ruta("Dat")).size(), 6u);
    EXPECT_FALSE(entorno.Existe("Dat/LastDescarga.dat"));

    ConfiguracionFtp mal = servicio.Ajustes();
    // A wrong password alone makes the connection fail, and that is told apart from a stop:
    // Fallido, not Detenido.
    mal.Clave = "otra";
    Espejo sin(entorno.Carpeta(), mal, reloj);
    EXPECT_EQ(sin.DescargarDatos(), ResultadoEspejo::Fallido);
    EXPECT_FALSE(entorno.Existe("Dat/LastDescarga.dat"));
}

TEST(MirrorFecha, SoloUnDiaDelCalendarioYaPasado)
{
    prueba::EntornoTemporal entorno;
    RelojPrueba reloj(kAhora);
    const int hoy = static_cast<int>(std::floor(FechaHoraLocal(kAhora)));
    // The day used whenever the file holds no usable date; being so early, it makes the next
    // update fetch everything.
    const int d2000 = static_cast<int>(DiasDeFecha(1, 1, 2000));
    QDate ayer = QDate(1899, 12, 30).addDays(hoy - 1), manana = QDate(1899, 12, 30).addDays(hoy + 1);
    // Each line of the date file and the day it must give. Either separator and a trailing space
    // are accepted, but not a mixture of separators or other text after the year. The day must
    // exist, so 29-02 passes in 2024 and not in 2023, and it must not lie in the future. Years too
    // long for an int must fall back as well, not wrap round to some valid day.
    struct Caso {
        std::string linea;
        int dias;
    } casos[] = {
        {FormatearFecha(ayer.day(), ayer.month(), ayer.year()), hoy - 1},
        {"29-02-2024", static_cast<int>(DiasDeFecha(29, 2, 2024))},
        {"5/3/2021 ", static_cast<int>(DiasDeFecha(5, 3, 2021))},
        {FormatearFecha(manana.day(), manana.month(), manana.year()), d2000}, // not yet: no completed update
        {"16-12-22026621", d2000}, // beyond the calendar (and ~8e9 days)
        {"16-12-99999999999", d2000},
        {"31-12-9999", d2000},
        {"29-02-2023", d2000},
        {"00-01-2020", d2000},
        {"16-12-2026x", d2000},
        {"16-12/2020", d2000},
        {"-1-12-2020", d2000},
        {"", d2000},
    };
    for (const auto& c : casos) {
        entorno.Escribir("Dat/LastDescarga.dat", c.linea + "\r\n");
        // A new Espejo for each line, so a rejected date cannot leave the previous one standing.
        // Empty connection settings are enough, because only the local file is read.
        Espejo e(entorno.Carpeta(), {}, reloj);
        e.LeerUltimaDescarga();
        EXPECT_EQ(e.UltimaDescarga(), c.dias) << c.linea;
    }
}

TEST_F(Mirror, LaFechaNoVieneDelServidorNiSeMueveConUnFallo)
{
    const std::string antes = Hoy(kAhora - 2 * 86400);
    entorno.Escribir("Dat/LastDescarga.dat", antes);
    // The server lists a date file far ahead, and one transfer fails.
    Servidor("Dat/LastDescarga.dat", "31-12-2099\r\n", kAhora + 3600);
    Servidor("Dat/Roto.prq", std::string(1000, 'r'));
    servicio.Configurar(R"({"cortar": ["Roto.prq"]})");
    RelojPrueba reloj(kAhora);
    EXPECT_EQ(Mirar(reloj), ResultadoEspejo::Fallido);
    // The server's own LastDescarga.dat, though newer than ours, is not taken; its 2099 date would
    // otherwise replace our text here.
    EXPECT_EQ(Leer("Dat/LastDescarga.dat"), antes);

    // The next update sees the same files, completes, and writes its own date.
    servicio.Configurar(R"({"cortar": []})");
    EXPECT_EQ(Mirar(reloj), ResultadoEspejo::Completado);
    EXPECT_EQ(Leer("Dat/LastDescarga.dat"), Hoy());
    EXPECT_EQ(Leer("Dat/Roto.prq").size(), 1000u);
    // and a later one still takes what is new on the server
    Servidor("Dat/Nuevo.prq", "nuevo", kAhora);
    // The date file now says today and Nuevo.prq is dated today: the same day still counts as new,
    // so an update can be repeated within a day.
    EXPECT_EQ(Mirar(reloj), ResultadoEspejo::Completado);
    EXPECT_EQ(Leer("Dat/Nuevo.prq"), "nuevo");
}

TEST_F(Mirror, ServidorQueMienteNoDejaArchivosCortosNiMueveLaFecha)
{
    const std::string antes = Hoy(kAhora - 2 * 86400);
    const std::string cien(100, 'c');
    Servidor("Dat/Bueno.prq", cien);
    Servidor("Dat/Bajo.prq", cien);
    Servidor("Dat/Negativo.prq", cien);
    Servidor("Dat/Mitad.prq", cien);
    Servidor("Rdc/Otro.prq", cien);
    // Two replies to the size request are false: 213 is the FTP code for a good answer, followed
    // by 5 or -5 for files of 100 bytes. Mitad.prq is cut short on its way.
    servicio.Configurar(R"({"tamano": {"Bajo.prq": "213 5", "Negativo.prq": "213 -5"}, "truncar": ["Mitad.prq"]})");
    RelojPrueba reloj(kAhora);
    // The service keeps its settings from one case to the next: the first case uses those just
    // made, the two listing cases leave nothing to fetch, and the last sets everything right again
    // so that only the local obstacle remains.
    struct Caso {
        const char* nombre;
        std::function<void()> preparar; // the misbehaviour of this run
        std::vector<std::string> quedan;  // what is on disk afterwards, besides the date
    } casos[] = {
        {"tamanos y un final falso", [] {}, {"Brovena/Dat/Bueno.prq", "Brovena/Rdc/Otro.prq"}},
        {"un listado en DOS", [&] { servicio.Configurar(R"({"listado": "dos"})"); }, {}},
        {"un listado ilegible", [&] { servicio.Configurar(R"({"listado": "basura"})"); }, {}},
        {"un archivo donde hay una carpeta",
         [&] {
             servicio.Configurar(R"({"listado": "", "tamano": {}, "truncar": []})");
             // The folder is made with something inside, so it cannot simply be replaced by the
             // downloaded file.
             fs::create_directories(entorno.Ruta("Dat/Bajo.prq/dentro"));
         },
         {"Brovena/Dat/Bueno.prq", "Brovena/Dat/Mitad.prq", "Brovena/Dat/Negativo.prq", "Brovena/Rdc/Otro.prq"}},
    };
    for (const auto& c : casos) {
        // Every case starts from an empty program folder. The cleaning goes before preparar, which
        // may itself put something on disk.
        for (const auto& p : fs::directory_iterator(fs::path(entorno.Carpeta())))
            fs::remove_all(p.path());
        entorno.Escribir("Dat/LastDescarga.dat", antes);
        c.preparar();
        EXPECT_EQ(Mirar(reloj), ResultadoEspejo::Fallido) << c.nombre;
        EXPECT_EQ(Leer("Dat/LastDescarga.dat"), antes) << c.nombre;
        std::vector<std::string> todo = c.quedan;
        todo.push_back("Brovena/Dat/LastDescarga.dat");
        std::sort(todo.begin(), todo.end());
        auto hay = TodoLoLocal();
        hay.erase(std::remove(hay.begin(), hay.end(), "Brovena/Dat/Bajo.prq/dentro"), hay.end());
        EXPECT_EQ(hay, todo) << c.nombre;
        // The names are not enough: each file that stayed must hold all its 100 bytes. Leer takes
        // paths from the program folder, so the "Brovena/" prefix is cut off.
        for (const auto& q : c.quedan)
            EXPECT_EQ(Leer(q.substr(std::string("Brovena/").size())), cien) << q;
    }
}

TEST_F(Mirror, DetenerCortaLaDescargaEnCurso)
{
    Servidor("Dat/Lento.prq", std::string(2000, 'l'));
    servicio.Configurar(R"({"gotear": {"Lento.prq": 0.05}})"); // 100 s of transfer
    using Reloj = std::chrono::steady_clock;
    RelojPrueba reloj(kAhora);
    Espejo* actual = nullptr;
    bool en_carpeta = false;
    // Here Reloj is the steady clock, hiding the program's type of that name. The default value
    // marks a moment that has not come yet.
    Reloj::time_point empieza{}, detenido{};
    AvisosEspejo avisos;
    avisos.progreso = [&](int p) { en_carpeta = p >= 20; };
    // The first call inside the folder starts the count and the first one after 600 ms stops the
    // mirror. Once stopped, later calls return at once, so detenido keeps the moment of the
    // request.
    avisos.procesar_mensajes = [&] {
        if (!en_carpeta || actual->Detenido())
            return;
        if (empieza == Reloj::time_point{})
            empieza = Reloj::now();
        else if (Reloj::now() - empieza > std::chrono::milliseconds(600)) {
            detenido = Reloj::now();
            actual->Detener();
        }
    };
    Espejo e(entorno.Carpeta(), servicio.Ajustes(), reloj, avisos);
    actual = &e;
    EXPECT_EQ(e.DescargarDatos(), ResultadoEspejo::Detenido);
    ASSERT_NE(detenido, Reloj::time_point{}) << "the window is served while the transfer waits";
    // Of the 100 seconds the transfer would need, the mirror may use less than one after the
    // request, so it must not wait for the file to end.
    EXPECT_LT(std::chrono::duration<double>(Reloj::now() - detenido).count(), 1.0);
    EXPECT_EQ(TodoLoLocal(), (std::vector<std::string>{})) << "nothing of the cut file, no date";
    servicio.Configurar(R"({"gotear": {}})");
}

TEST_F(Mirror, RestosDeUnaDescargaMuertaSeBorranAlEmpezar)
{
    // Leftovers have a fixed form: ".descarga-" and exactly six letters or digits, at whatever
    // depth they lie.
    for (const char* resto : {"Dat/.descarga-Ab12Cd", "Dat/T26/.descarga-x9Y8z7", "Img/Escudos/Otr/.descarga-000000"})
        entorno.Escribir(resto, "a medias");
    // Near misses that must stay: five characters after the dash, seven, no leading dot, and an
    // ordinary file of the player's.
    for (const char* ajeno : {"Dat/.descarga-corto", "Dat/.descarga-siete77", "Dat/descarga-Ab12Cd", "Dat/T26/Qu2601.prq"})
        entorno.Escribir(ajeno, "del usuario");
    RelojPrueba reloj(kAhora);
    EXPECT_EQ(Mirar(reloj), ResultadoEspejo::Completado);
    EXPECT_EQ(TodoLoLocal(), (std::vector<std::string>{"Brovena/Dat/.descarga-corto", "Brovena/Dat/.descarga-siete77",
                                                       "Brovena/Dat/LastDescarga.dat", "Brovena/Dat/T26/Qu2601.prq",
                                                       "Brovena/Dat/descarga-Ab12Cd"}));
}

TEST_F(Mirror, CarpetaSinFondoEsUnListadoFallido)
{
    Servidor("Img/Escudos/Otr/Equipo.gif", "escudo"); // the deepest folder we have
    Servidor("Dat/Pozo/Agua.prq", "agua");
    // The link points to its own folder, so the server can list Mas inside Mas without end, and
    // only a limit on depth stops the mirror.
    fs::create_directory_symlink(".", servicio.Ruta("public_ftp/NewDatos/Dat/Pozo/Mas")); // Mas/Mas/Mas/...
    entorno.Escribir("Dat/LastDescarga.dat", Hoy(kAhora - 2 * 86400));
    RelojPrueba reloj(kAhora);
    EXPECT_EQ(Mirar(reloj), ResultadoEspejo::Fallido);
    EXPECT_EQ(Leer("Dat/LastDescarga.dat"), Hoy(kAhora - 2 * 86400));
    // Three folders deep is still copied, here and in Dat/Pozo/Mas. Dat/Pozo/Mas/Mas would be the
    // fourth level: it is not created, and reaching it makes the update fail and keeps the old
    // date.
    EXPECT_EQ(Leer("Img/Escudos/Otr/Equipo.gif"), "escudo");
    EXPECT_EQ(Leer("Dat/Pozo/Mas/Agua.prq"), "agua");
    EXPECT_FALSE(fs::exists(entorno.Ruta("Dat/Pozo/Mas/Mas")));
}
