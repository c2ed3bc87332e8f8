// Service access against the test service: the FTP client, the polls, web
// requests, the decipher and the FTP settings.
#include "platform/Ajustes.h"
#include "platform/Clasencriptar.h"
#include "platform/Servicio.h"
#include "platform/Archivos.h"
#include "platform/Settings.h"
#include "service/ServicioPrueba.h"
#include "support/Entorno.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

using namespace brovena;
using brovena::prueba::RelojPrueba;
using brovena::prueba::ServicioPrueba;

namespace {

// Every test gets its own environment and its own FTP and web service. The environment is declared
// first, so it is built before the service and torn down after it; keep that order.
class ConServicio : public ::testing::Test {
protected:
    prueba::EntornoTemporal entorno;
    ServicioPrueba servicio;

    // Logs in with the settings the service itself hands out. The caller owns the session, and
    // several tests keep one open across failures to prove that it survives them.
    std::unique_ptr<ClienteFtp> Abrir() { return AbrirSesionFtp(servicio.Ajustes()); }

    // The outcome of LeerArchivo is not looked at, so a file that cannot be read is not reported
    // here. Tests that care whether a file is there ask ExisteArchivo instead.
    std::string LeerLocal(const std::string& ruta)
    {
        std::vector<std::uint8_t> d;
        LeerArchivo(ruta, d);
        return std::string(d.begin(), d.end());
    }
};

// Recognises an unfinished download by the ".descarga-" in its name. Only the folder itself is
// searched, not its subfolders, and directory_iterator throws if the folder does not exist.
bool HayArchivoParcial(const std::string& carpeta)
{
    for (const auto& e : std::filesystem::directory_iterator(carpeta))
        if (e.path().filename().string().find(".descarga-") != std::string::npos)
            return true;
    return false;
}

} // namespace

// Walks one session through its operations in order. Later steps lean on earlier ones: the upload
// lands in the folder entered just before, and the listing expects that file alone.
TEST_F(ConServicio, ClienteFtpSizeGetPutListDeleteAndFolders)
{
    servicio.Escribir("public_ftp/Lae/Lae.txt", "porcentajes");
    servicio.Escribir("public_ftp/Lae/Vacio.txt", "");
    auto ftp = Abrir();
    EXPECT_EQ(ftp->CarpetaActual(), "/");

    // Doubled slashes must reach the same file as single ones. "porcentajes" is 11 bytes, an empty
    // file gives 0 and a missing one -1, so a caller can tell empty from absent.
    EXPECT_EQ(ftp->Tamano("//public_ftp//Lae//Lae.txt"), 11);
    EXPECT_EQ(ftp->Tamano("/public_ftp/Lae/Vacio.txt"), 0);
    EXPECT_EQ(ftp->Tamano("/public_ftp/Lae/Falta.txt"), -1);

    const std::string local = servicio.Temporal() + "Lae.txt";
    ftp->Descargar("/public_ftp/Lae/Lae.txt", local);
    EXPECT_EQ(LeerLocal(local), "porcentajes");

    ftp->CambiarCarpeta("//public_ftp//PrQ//");
    // The folder is reported in tidy form, without the doubled and trailing slashes it was given
    // with.
    EXPECT_EQ(ftp->CarpetaActual(), "/public_ftp/PrQ");
    ASSERT_TRUE(GuardarArchivo(servicio.Temporal() + "sube.xml", std::string("<a/>")));
    // A bare name is taken relative to the current folder, and its blanks must survive the trip in
    // both the upload and the size query.
    ftp->Subir(servicio.Temporal() + "sube.xml", "Sube con blanco.xml");
    EXPECT_EQ(servicio.Leer("public_ftp/PrQ/Sube con blanco.xml"), "<a/>");
    EXPECT_EQ(ftp->Tamano("Sube con blanco.xml"), 4);

    auto lista = ftp->Listar();
    // An ASSERT, because lista[0] below would be out of range on an empty listing.
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0].nombre, "Sube con blanco.xml");
    EXPECT_TRUE(lista[0].archivo);
    // Times are in seconds, so this allows ten minutes between the upload and the check.
    EXPECT_GT(lista[0].modificado, Reloj::Sistema().Ahora() - 600);

    ftp->Borrar("Sube con blanco.xml");
    EXPECT_FALSE(servicio.Existe("public_ftp/PrQ/Sube con blanco.xml"));
    // Deleting what is no longer there is an error, not a silent success.
    EXPECT_THROW(ftp->Borrar("Sube con blanco.xml"), ErrorRed);

    ftp->CarpetaPadre();
    EXPECT_EQ(ftp->CarpetaActual(), "/public_ftp");
    auto raiz = ftp->Listar();
    EXPECT_TRUE(std::any_of(raiz.begin(), raiz.end(), [](const EntradaFtp& e) { return e.nombre == "NewDatos" && e.carpeta; }));
    EXPECT_THROW(ftp->CambiarCarpeta("NoExiste"), ErrorRed);
    // A refused change of folder must leave the remembered one as it was, or later relative names
    // would resolve in the wrong place.
    EXPECT_EQ(ftp->CarpetaActual(), "/public_ftp");
    // A name that would smuggle a second command is refused before it is sent.
    EXPECT_THROW(ftp->Tamano("a\r\nDELE x"), ErrorRed);
    CerrarSesionFtp(ftp);
    // Closing also empties the caller's pointer, so a closed session cannot be used by accident.
    EXPECT_EQ(ftp, nullptr);
}

// A failed login throws instead of returning a null session, and a transfer cut halfway must leave
// the earlier local file untouched with no partial file beside it.
TEST_F(ConServicio, ConexionRechazadaYDescargaCortadaNoDejanNada)
{
    ConfiguracionFtp mala = servicio.Ajustes();
    mala.Clave = "otra";
    EXPECT_THROW(AbrirSesionFtp(mala), ErrorRed);
    mala = servicio.Ajustes();
    mala.Puerto = 0;
    EXPECT_THROW(AbrirSesionFtp(mala), ErrorRed);

    std::string grande(200000, 'x');
    servicio.Escribir("public_ftp/NewDatos/Dat/Grande.prq", grande);
    servicio.Configurar(R"({"cortar": ["Grande.prq"]})");
    const std::string local = servicio.Temporal() + "Grande.prq";
    // The old content is the witness: if the download wrote straight onto its destination, the
    // 200000-byte file that gets cut would have overwritten it.
    ASSERT_TRUE(GuardarArchivo(local, std::string("anterior")));
    auto ftp = Abrir();
    EXPECT_THROW(ftp->Descargar("/public_ftp/NewDatos/Dat/Grande.prq", local), ErrorRed);
    EXPECT_EQ(LeerLocal(local), "anterior");
    EXPECT_FALSE(HayArchivoParcial(servicio.Temporal()));
}

// A download counts only if a size was announced and exactly that many bytes arrive. Each remote
// file here really holds 100 bytes, so announcing 5 or 500 fails, no usable size fails, and
// Mitad.txt fails because fewer than its 100 come.
TEST_F(ConServicio, DescargaSoloDelTamanoAnunciadoYEntera)
{
    const std::string cien(100, 'c');
    servicio.Escribir("public_ftp/Lae/Bueno.txt", cien);
    struct Caso {
        const char* nombre;
        const char* ajuste; // misbehaviour of the server for this name
        std::int64_t tamano; // what SIZE then gives
    } casos[] = {
        {"Bajo.txt", R"({"tamano": {"Bajo.txt": "213 5"}})", 5},
        {"Negativo.txt", R"({"tamano": {"Negativo.txt": "213 -5"}})", -1},
        {"Letras.txt", R"({"tamano": {"Letras.txt": "213 cien"}})", -1},
        {"Alto.txt", R"({"tamano": {"Alto.txt": "213 500"}})", 500},
        {"SinTamano.txt", R"({"tamano": {"SinTamano.txt": "502 SIZE not implemented."}})", -1},
        {"Mitad.txt", R"({"tamano": {}, "truncar": ["Mitad.txt"]})", 100}, // half the file, then "226"
    };
    auto ftp = Abrir();
    for (const auto& c : casos) {
        const std::string remoto = std::string("/public_ftp/Lae/") + c.nombre;
        // The service takes paths without the leading slash that the client uses, hence substr(1).
        servicio.Escribir(remoto.substr(1), cien);
        servicio.Configurar(c.ajuste);
        // Tamano passes on a wrong but well-formed number, such as 5 or 500. It is the download
        // that notices the mismatch.
        EXPECT_EQ(ftp->Tamano(remoto), c.tamano) << c.nombre;
        const std::string local = servicio.Temporal() + c.nombre;
        ASSERT_TRUE(GuardarArchivo(local, std::string("anterior")));
        EXPECT_THROW(ftp->Descargar(remoto, local), ErrorRed) << c.nombre;
        EXPECT_EQ(LeerLocal(local), "anterior") << c.nombre;
    }
    EXPECT_FALSE(HayArchivoParcial(servicio.Temporal()));

    // The same session, after six failed downloads, must still fetch a good file whole.
    ftp->Descargar("/public_ftp/Lae/Bueno.txt", servicio.Temporal() + "Bueno.txt");
    EXPECT_EQ(LeerLocal(servicio.Temporal() + "Bueno.txt"), cien);
    servicio.Escribir("public_ftp/Lae/Vacio.txt", "");
    // Size 0 is a valid announcement, unlike -1, so an empty remote file does create an empty
    // local one.
    ftp->Descargar("/public_ftp/Lae/Vacio.txt", servicio.Temporal() + "Vacio.txt");
    EXPECT_TRUE(ExisteArchivo(servicio.Temporal() + "Vacio.txt"));
}

// A listing with lines that cannot be parsed must throw. Returned as an empty list, it would look
// to the caller like a folder with no files.
TEST_F(ConServicio, ListadoQueNadieLeeEsUnFallo)
{
    servicio.Escribir("public_ftp/Lae/Lae.txt", "porcentajes");
    auto ftp = Abrir();
    ftp->CambiarCarpeta("/public_ftp/Lae");
    // A server without MLSD is read through LIST.
    servicio.Configurar(R"({"listado": "unix"})");
    auto unix = ftp->Listar();
    ASSERT_EQ(unix.size(), 1u);
    EXPECT_EQ(unix[0].nombre, "Lae.txt");
    for (const char* formato : {"dos", "basura"}) {
        servicio.Configurar(std::string(R"({"listado": ")") + formato + "\"}");
        EXPECT_THROW(ftp->Listar(), ErrorRed) << formato;
    }
    // An empty folder is no unreadable listing.
    ftp->CambiarCarpeta("/public_ftp/PrQ");
    // The "basura" format is still set at this point. With no entries there is no line to misread,
    // so the result is empty and nothing is thrown.
    EXPECT_TRUE(ftp->Listar().empty());
    servicio.Configurar(R"({"listado": ""})");
}

TEST_F(ConServicio, CadaEsperaTerminaEnSuLimite)
{
    using Reloj = std::chrono::steady_clock;
    // Measured on the steady clock, so a change of the system time cannot upset the bounds. The
    // local alias hides the Reloj used by other tests.
    auto segundos = [](Reloj::time_point desde) { return std::chrono::duration<double>(Reloj::now() - desde).count(); };
    servicio.Escribir("public_ftp/Lae/Lento.txt", std::string(2000, 'l'));
    const std::string local = servicio.Temporal() + "Lento.txt";
    auto ftp = Abrir();

    // A transfer that stalls after one byte is dropped once its limit has passed, not seconds later.
    servicio.Configurar(R"({"gotear": {"Lento.txt": 60}})");
    // Limits are in milliseconds and shared by the whole program, so each change has to be undone.
    // The server pauses 60 s here, so only the one-second limit on silence can end the transfer
    // within the bounds below.
    LimitesActuales().sin_datos = 1000;
    auto t = Reloj::now();
    EXPECT_THROW(ftp->Descargar("/public_ftp/Lae/Lento.txt", local), ErrorRed);
    EXPECT_GE(segundos(t), 0.9);
    EXPECT_LT(segundos(t), 2.5);

    // One that trickles forever, and a listing that never ends, stop at the whole limit.
    LimitesActuales() = LimitesRed{};
    // With a pause of 0.05 s per byte, 2000 bytes would take about 100 s without ever being silent
    // for long. Only the limit on the whole operation, 1.5 s, can stop that.
    LimitesActuales().total = 1500;
    servicio.Configurar(R"({"gotear": {"Lento.txt": 0.05}})");
    t = Reloj::now();
    EXPECT_THROW(ftp->Descargar("/public_ftp/Lae/Lento.txt", local), ErrorRed);
    EXPECT_GE(segundos(t), 1.4);
    EXPECT_LT(segundos(t), 3.0);
    servicio.Configurar(R"({"listado": "sin_fin"})");
    t = Reloj::now();
    EXPECT_THROW(ftp->Listar(), ErrorRed);
    EXPECT_LT(segundos(t), 3.0);
    servicio.Configurar(R"({"listado": ""})");
    // With the default limits back, the watcher is what has to end the next download, which still
    // trickles.
    LimitesActuales() = LimitesRed{};

    // A stop ends the transfer in progress at once, and every operation after
    // it until the watcher lets go; then the client works again.
    std::atomic<bool> parar{false};
    int llamadas = 0;
    // The client calls this again and again while it waits, and a true answer makes it give up.
    // The flag is atomic because the other thread sets it.
    ftp->PonerVigia([&] {
        ++llamadas;
        return parar.load();
    });
    std::thread boton([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        parar = true;
    });
    t = Reloj::now();
    EXPECT_THROW(ftp->Descargar("/public_ftp/Lae/Lento.txt", local), ErrorRed);
    // The checks before this are EXPECT and not ASSERT on purpose: leaving the test early would
    // destroy a thread not yet joined, which ends the whole program.
    boton.join();
    EXPECT_LT(segundos(t), 1.2);
    EXPECT_GT(llamadas, 2) << "asked while the transfer waits";
    // The flag is still set, so even a short query is refused. Once it is cleared, the same client
    // answers again.
    EXPECT_THROW(ftp->Tamano("/public_ftp/Lae/Lento.txt"), ErrorRed);
    parar = false;
    EXPECT_EQ(ftp->Tamano("/public_ftp/Lae/Lento.txt"), 2000);
    EXPECT_FALSE(ExisteArchivo(local));
    EXPECT_FALSE(HayArchivoParcial(servicio.Temporal()));
    servicio.Configurar(R"({"gotear": {}})");
}

// The poll runs on a simulated clock, so limits of 8 or 10 seconds cost no real waiting and the
// elapsed time can be checked closely.
TEST_F(ConServicio, EsperaTomaElArchivoPresenteYBorraElViejoAntes)
{
    auto ftp = Abrir();
    RelojPrueba reloj;
    const std::string local = servicio.Temporal() + "QClose.txt";

    // Nothing on the server: a stale local copy is removed and the poll runs to its limit.
    ASSERT_TRUE(GuardarArchivo(local, std::string("viejo")));
    EXPECT_FALSE(EsperarArchivoFtp(*ftp, "/public_ftp/Temp/1Close.txt", local, 8.0, reloj));
    // The old copy goes before polling starts; otherwise a caller could take the previous answer
    // for a new one after a failed wait.
    EXPECT_FALSE(ExisteArchivo(local));
    EXPECT_GT(reloj.Milisegundos(), 8000);
    // The poll may overrun its limit by a pass, but by less than 600 ms.
    EXPECT_LT(reloj.Milisegundos(), 8600);

    // An empty file is absent too.
    servicio.Escribir("public_ftp/Temp/1Close.txt", "");
    RelojPrueba r2;
    EXPECT_FALSE(EsperarArchivoFtp(*ftp, "/public_ftp/Temp/1Close.txt", local, 10.0, r2));
    EXPECT_GT(r2.Milisegundos(), 10000);

    // Present: fetched at once and, when asked, deleted on the server.
    servicio.Escribir("public_ftp/Temp/1Close.txt", "16-12-2026\n21:30\n");
    OpcionesEspera o;
    o.borrar = true;
    RelojPrueba r3;
    EXPECT_TRUE(EsperarArchivoFtp(*ftp, "/public_ftp/Temp/1Close.txt", local, 8.0, r3, o));
    EXPECT_EQ(LeerLocal(local), "16-12-2026\n21:30\n");
    EXPECT_FALSE(servicio.Existe("public_ftp/Temp/1Close.txt"));
    // Zero elapsed means the first look comes before any pause.
    EXPECT_EQ(r3.Milisegundos(), 0);
}

TEST_F(ConServicio, EsperaConArchivoNuloYConexionLenta)
{
    auto ftp = Abrir();
    const std::string local = servicio.Temporal() + "Lae.txt";
    // The companion name is the same path with an N put before the extension.
    EXPECT_EQ(ArchivoNulo("//public_ftp//Lae//Lae.txt"), "//public_ftp//Lae//LaeN.txt");

    servicio.Escribir("public_ftp/Lae/LaeN.txt", "N");
    OpcionesEspera o;
    o.nulo = ArchivoNulo("//public_ftp//Lae//Lae.txt");
    RelojPrueba reloj;
    // Finding the companion returns false, just as running out of time does; what differs is that
    // the 10 seconds are not spent.
    EXPECT_FALSE(EsperarArchivoFtp(*ftp, "//public_ftp//Lae//Lae.txt", local, 10.0, reloj, o));
    EXPECT_EQ(reloj.Milisegundos(), 0) << "the companion file ends the poll at once";

    // A connection that already took longer than the limit still makes one pass.
    servicio.Escribir("public_ftp/Cuotas/123.xml", "<cuotas/>");
    RelojPrueba lento;
    // The clock already stands at 25 s against a limit of 20 s, so a loop that tested the time
    // before looking would never see the file.
    lento.Pasar(25000);
    EXPECT_TRUE(EsperarArchivoFtp(*ftp, "//public_ftp//Cuotas//123.xml", servicio.Temporal() + "123.xml", 20.0, lento));

    // A stop asked by the window ends the poll.
    RelojPrueba r3;
    int pasadas = 0;
    OpcionesEspera parar;
    // The first three calls answer false and the fourth true, so the poll must end long before its
    // 10 seconds.
    parar.detener = [&] { return ++pasadas > 3; };
    EXPECT_FALSE(EsperarArchivoFtp(*ftp, "//public_ftp//Lae//Falta.txt", local, 10.0, r3, parar));
    EXPECT_LT(r3.Milisegundos(), 2000);
}

TEST_F(ConServicio, PeticionesWebLleganTalComoSeEscriben)
{
    // Stores the service's settings where the code under test reads them; the web requests take
    // their host from there.
    servicio.EscribirAjustes();
    EnviarPeticionWeb("//BPrUsers//Cuotas.php?Jorn=7");
    auto p = servicio.Peticiones();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0], "//BPrUsers//Cuotas.php?Jorn=7");

    // The sign-up: accepted only on an answer of the service that is not "S".
    EXPECT_EQ(PedirRegistro("Jose Mª", "Jose Mª-j@x.es", ""), RespuestaRegistro::Aceptado);
    // The blank goes out as %20, the at sign as %40 and the ª as the single byte AA. The old name
    // is sent even when empty.
    EXPECT_EQ(servicio.Peticiones().back(), "//BPrUsers//Registro.php?Nombre=Jose%20M%AA&Email=Jose%20M%AA-j%40x.es&OldNUser=");
    // Blanks and line ends around the S do not count, so this is still a refusal.
    servicio.Configurar(R"({"registro": " S\r\n"})");
    EXPECT_EQ(PedirRegistro("Ana", "Ana-a@x.es", "Pepe"), RespuestaRegistro::Rechazado);
    servicio.Configurar(R"({"registro": "", "lento_http": 2.0})");
    // The service answers after 2 s and the request may last only half a second. Running out of
    // time must read as no answer, never as an acceptance.
    LimitesActuales().http_total = 500;
    EXPECT_EQ(PedirRegistro("Ana", "", "Pepe"), RespuestaRegistro::SinRespuesta);
    LimitesActuales() = LimitesRed{};
    servicio.Configurar(R"({"lento_http": 0})");
    EXPECT_EQ(PedirRegistro("Ana", "", "Pepe"), RespuestaRegistro::Aceptado) << "an empty answer of the service";

    // No web host set, or one that is not a host name: nothing is sent.
    {
        Registro r;
        r.EscribirCadena(ajustes::AnfitrionWeb, "127.0.0.1:1/evil?");
    }
    // The stored text carries a port, a path and a query, so it is discarded whole instead of
    // being cut down to its host part.
    EXPECT_EQ(AnfitrionWeb(), "");
    EXPECT_EQ(PedirRegistro("Ana", "", ""), RespuestaRegistro::SinRespuesta);
}

// The bound of a web request is on its silence: a page that answers slowly
// but surely (a byte each 0.1 s for 3.5 s) is heard, one that trickles past
// the whole request's bound is not, and a silent one ends at the bound even
// when the whole request may last for ever.
TEST_F(ConServicio, UnaPaginaLentaPeroSeguraSeOyeYUnaMudaSeDejaAlTope)
{
    servicio.EscribirAjustes();
    servicio.Configurar(R"({"registro": "S", "goteo_http": {"pausa": 0.1, "bytes": 35}})");
    // The page takes 35 × 0.1 = 3.5 s. A refusal proves that it was read to the end, since a
    // request given up would yield SinRespuesta.
    EXPECT_EQ(PedirRegistro("Ana", "", ""), RespuestaRegistro::Rechazado);
    LimitesActuales().http_total = 1000;
    EXPECT_EQ(PedirRegistro("Ana", "", ""), RespuestaRegistro::SinRespuesta);
    LimitesActuales() = LimitesRed{};
    // Ten minutes for the whole request, so only the bound on silence can end this one in
    // reasonable time.
    LimitesActuales().http_total = 600000;
    servicio.Configurar(R"({"goteo_http": {}, "mudo": true})");
    EXPECT_EQ(PedirRegistro("Ana", "", ""), RespuestaRegistro::SinRespuesta);
    LimitesActuales() = LimitesRed{};
    servicio.Configurar(R"({"mudo": false})");
}

// Encrypts with the test helper and decrypts with the real class. The samples go from one
// character to 23, well past the 8 of the key, and include bytes outside ASCII.
TEST(Descifrado, VueltaCompletaYCasosDelServicio)
{
    const std::string clave = "K3y!x9Z#";
    TDesEncriptar d(clave);
    for (std::string plano : {std::string("ftp.servicio.es"), std::string("a"), std::string("usuario-de-prueba-largo"),
                              std::string("\xf1\xe9\x01\xff", 4)}) {
        auto r = d.Desencriptar(prueba::Encriptar(plano, clave));
        ASSERT_TRUE(r);
        EXPECT_EQ(*r, plano);
    }
    EXPECT_EQ(d.Desencriptar(""), std::string());
    // Blanks and controls around the digits are ignored.
    EXPECT_EQ(d.Desencriptar(" \t" + prueba::Encriptar("host", clave) + "\r\n "), std::string("host"));
    // Texts the service does not produce are no plain text.
    EXPECT_FALSE(d.Desencriptar("123"));
    // The slash is the character just before '0', so a digit check that is off by one would let it
    // through.
    EXPECT_FALSE(d.Desencriptar("0 /0"));
    EXPECT_FALSE(TDesEncriptar("").Desencriptar(prueba::Encriptar("host", clave)));
}

// Settings are read in the order host, port, user, password, and reading stops at the first bad
// one. What came before it stays filled in, and completa tells whether all were good.
TEST(ConfiguracionFtp, LecturaSeDetieneEnElPrimerFallo)
{
    prueba::EntornoTemporal entorno;
    EXPECT_FALSE(LeerConfiguracionFtp().abierta);
    {
        Registro r(true);
        // Host, user and password are stored encrypted under this key, while the port is stored as
        // plain text.
        r.EscribirCadena(ajustes::ClaveDescifrado, prueba::kClavePrueba);
        r.EscribirCadena(ajustes::Anfitrion, prueba::Encriptar("ftp.x.es"));
        r.EscribirCadena(ajustes::Puerto, "21");
        r.EscribirCadena(ajustes::Usuario, prueba::Encriptar("u"));
        r.EscribirCadena(ajustes::Clave, prueba::Encriptar("p"));
    }
    auto l = LeerConfiguracionFtp();
    EXPECT_TRUE(l.completa);
    EXPECT_EQ(l.ajustes.Anfitrion, "ftp.x.es");
    EXPECT_EQ(l.ajustes.Puerto, 21);
    EXPECT_EQ(l.ajustes.Usuario, "u");
    EXPECT_EQ(l.ajustes.Clave, "p");
    // A port outside 1-65535 is none: 99999 is not taken for 34463, nor -1 for 65535.
    {
        Registro r;
        r.EscribirCadena(ajustes::Puerto, "65535");
    }
    // The cast makes the comparison hold whether the field is a signed or an unsigned 16-bit
    // number.
    EXPECT_EQ(std::uint16_t(LeerConfiguracionFtp().ajustes.Puerto), 65535);
    // The whole text must be a number in range: a trailing letter or blank spoils it, and 65536
    // must not wrap round to 0.
    for (const char* puerto : {"", "2l", "21 ", "99999", "65536", "0", "-1", "-21"}) {
        {
            Registro r;
            r.EscribirCadena(ajustes::Puerto, puerto);
        }
        auto f = LeerConfiguracionFtp();
        EXPECT_FALSE(f.completa) << puerto;
        EXPECT_EQ(f.ajustes.Anfitrion, "ftp.x.es");
        EXPECT_EQ(f.ajustes.Usuario, "") << "nothing after Puerto is read";
        EXPECT_EQ(f.ajustes.Clave, "");
    }
}

TEST(Servicio, ClavePcNombresNulosEnlacesEIconos)
{
    // Only the dots go and the digits are joined, giving the kind of name used for the 10005.xml
    // file below.
    EXPECT_EQ(QuitarPuntos("10.0.0.5"), "10005");
    EXPECT_EQ(QuitarPuntos("192.168.1.20"), "192168120");
    EXPECT_EQ(ArchivoNulo("Cuotas.xml"), "CuotasN.xml");
    EXPECT_EQ(ArchivoNulo("//public_ftp//Cuotas//10005.xml"), "//public_ftp//Cuotas//10005N.xml");

    // A link comes back unchanged or as an empty string. It needs http or https, in either case of
    // letters, and a host without blanks.
    EXPECT_EQ(EnlaceServicio("http://x.es/a?b=1"), "http://x.es/a?b=1");
    EXPECT_EQ(EnlaceServicio("HTTPS://x.es"), "HTTPS://x.es");
    for (const char* malo : {"file:///etc/passwd", "javascript:alert(1)", "x.es", "http:///a", "", "http://a b"})
        EXPECT_EQ(EnlaceServicio(malo), "") << malo;

    prueba::EntornoTemporal entorno;
    EXPECT_EQ(RutaIcono("Aviso.bmp"), entorno.Carpeta() + "Img/Aviso.bmp");
    // Only a plain file name is looked up in Img. Empty names, parent folders and absolute paths
    // fall back to the default icon.
    for (const char* malo : {"", "..", "../../etc/passwd", "C:\\x.bmp", "/tmp/x.bmp"})
        EXPECT_EQ(RutaIcono(malo), entorno.Carpeta() + "Img/Inf.bmp") << malo;
}

TEST(ServicioTls, TlsCuandoElServidorLoOfreceConSuCertificadoComprobado)
{
    prueba::EntornoTemporal entorno;
    ServicioPrueba servicio(true); // refuses a login that does not ask for TLS first
    servicio.Escribir("public_ftp/Lae/Lae.txt", "cifrado");
    // The service's own certificate has to be accepted before the session opens, because the check
    // happens while connecting.
    LimitesActuales().certificados = servicio.Certificado();
    auto ftp = AbrirSesionFtp(servicio.Ajustes());
    EXPECT_EQ(ftp->Tamano("//public_ftp//Lae//Lae.txt"), 7);
    const std::string local = servicio.Temporal() + "Lae.txt";
    ftp->Descargar("//public_ftp//Lae//Lae.txt", local);
    std::vector<std::uint8_t> d;
    LeerArchivo(local, d);
    EXPECT_EQ(std::string(d.begin(), d.end()), "cifrado");
    ftp->CambiarCarpeta("//public_ftp//Lae//");
    // The listing must work over the encrypted session too, not just the download.
    EXPECT_EQ(ftp->Listar().size(), 1u);
    CerrarSesionFtp(ftp);

    // A certificate nobody vouches for is refused, never passed over in plain.
    LimitesActuales().certificados.clear();
    EXPECT_THROW(AbrirSesionFtp(servicio.Ajustes()), ErrorRed);
}

TEST_F(ConServicio, ServidorQueNoContestaEsUnFalloNoUnaEspera)
{
    auto ftp = Abrir();
    // Set after the login, so that only the size query meets the 3 s delay. The limit on a reply,
    // 1 s, then turns it into an error.
    servicio.Configurar(R"({"lento_ftp": 3.0})");
    LimitesActuales().respuesta = 1000;
    EXPECT_THROW(ftp->Tamano("/public_ftp/XMLDat.xml"), ErrorRed);
    LimitesActuales() = LimitesRed{};
    servicio.Configurar(R"({"lento_ftp": 0})");
}

// Checks the line parsers alone, without a server. A line that describes no entry gives no value,
// and times are read as UTC.
TEST(Listados, LineasMlsdYList)
{
    // The name starts after the first blank following the facts, so the blank inside "a b.txt"
    // belongs to it, while the line end does not.
    auto m = LeerLineaMlsd("modify=20261215064143;perm=r;size=5;type=file; a b.txt\r\n");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->nombre, "a b.txt");
    EXPECT_TRUE(m->archivo);
    EXPECT_EQ(m->tamano, 5);
    EXPECT_EQ(m->modificado, 1797316903); // 15-12-2026 06:41:43 UTC
    // Fact names are matched whatever their case, in any order, and a missing size is no obstacle.
    auto d = LeerLineaMlsd("Type=dir;Modify=20240102000000; Dat");
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->carpeta);
    auto l = LeerLineaMlsd("type=OS.unix=slink:/etc;modify=20240102000000; Enlace");
    ASSERT_TRUE(l);
    EXPECT_FALSE(l->archivo || l->carpeta) << "a link is neither";
    EXPECT_FALSE(LeerLineaMlsd("sin hechos"));

    // LIST shows no year for recent files, so the parser needs the present moment to work it out.
    // This is the same instant as in the MLSD line above.
    const std::int64_t ahora = 1797316903;
    auto f = LeerLineaList("-rw-r--r--   1 owner group 5 Dec 15 06:41 Temp126.prq", ahora);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->nombre, "Temp126.prq");
    // The line gives only 06:41, so the 43 seconds are lost: 1797316903 - 43 = 1797316860.
    EXPECT_EQ(f->modificado, 1797316860);
    auto a = LeerLineaList("drwxr-xr-x   2 owner group 4096 Jan 02  2024 Dat", ahora);
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->carpeta);
    // With a year in place of the time, the entry counts from midnight of 2 January 2024.
    EXPECT_EQ(a->modificado, 1704153600);
    // 20 December lies five days ahead of the present used here, 15 December 2026, so the year
    // must be 2025.
    auto viejo = LeerLineaList("-rw-r--r-- 1 o g 5 Dec 20 10:00 x", ahora);
    ASSERT_TRUE(viejo);
    EXPECT_LT(viejo->modificado, ahora) << "a date ahead of now is last year's";
    EXPECT_FALSE(LeerLineaList("total 12", ahora));
}
