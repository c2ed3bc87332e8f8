#pragma once
// The test stand-in for the maker's service, for every test that talks to it.
//
//   #include "service/ServicioPrueba.h"     // link the target servicio_prueba
//
//   brovena::prueba::EntornoTemporal entorno;  // program folder + settings file
//   brovena::prueba::ServicioPrueba servicio;  // starts FTP + HTTP on 127.0.0.1
//   servicio.EscribirAjustes();                // Anfitrion/Puerto/Usuario/Clave
//                                              // enciphered, AnfitrionWeb, ClaveDescifrado
//   servicio.Escribir("public_ftp/Lae/Lae.txt", "...");   // the FTP tree
//   ... run the code under test ...
//   EXPECT_EQ(servicio.Peticiones()[0], "//BPrUsers//Cuotas.php?Jorn=7");
//
// The constructor starts tests/service/servicio.py (Debian's python3-pyftpdlib)
// on free ports, waits until both servers listen, points CarpetaTemporal() at a
// folder of its own and makes HayConexion() true; the destructor stops the
// process and undoes both. The FTP login folder is Raiz(), laid out as the
// service's: public_ftp/{Temp,Cuotas,Lae,PrQ,NewDatos/{Dat,Rdc,Img,Inf}}.
//
// The HTTP server records every request target as sent (doubled slashes kept)
// and answers: //BPrUsers//FeChlose.php?Key=K drops public_ftp/Temp/KClose.txt
// (content and delay configurable); //BPrUsers//Registro.php answers the
// configured text; every other page answers empty.
//
// Misbehaviour on request, through Configurar() (a JSON object merged into the
// service's configuration; keys in servicio.py):
//   {"registro": "S"}            answer of Registro.php
//   {"cierre": "16-12-2026\r\n21:30\r\n", "cierre_retardo": 2}
//   {"soltar": [{"pagina": "/BPrUsers/Cuotas.php", "archivo": "public_ftp/Cuotas/Cuotas.xml",
//                "contenido": "...", "retardo": 0}]}
//   {"lento_http": 2.5}          every page answers after 2.5 s
//   {"goteo_http": {"pausa": 0.1, "bytes": 35}}  every page answers slowly but
//                                surely: its headers at once, then 35 blanks
//                                before its body, one each 0.1 s
//   {"lento_ftp": 0.5}           every FTP command answers after 0.5 s
//   {"cortar": ["Temp108.prq"]}  downloads of that name break half way
//   {"truncar": ["Temp108.prq"]} downloads of that name stop half way with a "226"
//   {"gotear": {"A.prq": 0.2}}   downloads of that name trickle: a byte each 0.2 s
//                                (a long pause stalls the transfer after one byte)
//   {"tamano": {"A.prq": "213 5"}}  SIZE of that name answers that reply
//   {"listado": "dos"}           MLSD refused, LIST in DOS lines ("unix": as usual;
//                                "basura": lines nobody reads; "sin_fin": an MLSD
//                                that never ends)
//   {"hostil": true}             listings also name "../Fuera.txt", "C:\Fuera.txt", ...
//   {"estado": {"/BPrUsers/Zarevezer.php": 500}}   that page answers with that status
//   {"mudo": true}               both servers accept connections and never answer
//                                (no FTP greeting, no HTTP answer)
//
// RelojPrueba is a clock whose pauses only move its own time forward, so polls
// of 8, 10 or 20 seconds run in a moment. A file that a request on another
// thread makes the service drop may come after such a poll has ended: the
// test holds the clock until the service has answered that request
// (EsperarA), never counting on the request's thread being the faster one:
//   const int antes = servicio.Atendidas("//BPrUsers//FeChlose.php");
//   reloj.EsperarA([&] { return servicio.Atendidas("//BPrUsers//FeChlose.php") > antes; });
#include "platform/Servicio.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace brovena::prueba {

// The deciphering key the tests use (never the service's).
inline constexpr const char* kClavePrueba = "Pru3b@s!";

class ServicioPrueba {
public:
    // With tls the FTP server requires TLS on the control connection (data
    // stays in the clear), with a certificate of its own (Certificado(), to be
    // trusted through LimitesActuales().certificados).
    explicit ServicioPrueba(bool tls = false);
    ~ServicioPrueba();
    ServicioPrueba(const ServicioPrueba&) = delete;
    ServicioPrueba& operator=(const ServicioPrueba&) = delete;

    int PuertoFtp() const { return puerto_ftp_; }
    int PuertoHttp() const { return puerto_http_; }
    const std::string& Usuario() const { return usuario_; }
    const std::string& Clave() const { return clave_; }
    // "127.0.0.1:<port>", the value of the setting AnfitrionWeb.
    std::string AnfitrionWeb() const;
    // The plain settings of a connection to it.
    ConfiguracionFtp Ajustes() const;

    // The FTP login folder (ends in '/'), and a path under it.
    const std::string& Raiz() const { return raiz_; }
    std::string Ruta(const std::string& relativa) const;
    std::string Certificado() const { return raiz_base_ + "/certificado.pem"; }
    // The temporary folder of downloads (CarpetaTemporal() while it runs).
    const std::string& Temporal() const { return temporal_; }

    // Writes a file of the FTP tree, creating its folders; with modificado
    // (seconds since 1970) also sets its date.
    void Escribir(const std::string& relativa, const std::string& contenido, std::int64_t modificado = 0) const;
    void PonerFecha(const std::string& relativa, std::int64_t modificado) const;
    bool Existe(const std::string& relativa) const;
    std::string Leer(const std::string& relativa) const;

    // Writes the settings a program has after its first settings copy, the
    // host, user and password enciphered with the key.
    void EscribirAjustes(const std::string& clave_descifrado = kClavePrueba) const;

    // A server settings file (XMLDat.xml) that keeps the stored connection
    // settings as they are, with that season and a message whose first line
    // is aviso (none when empty), prices 0.75, 1 and 0.5 and the forum on.
    std::string ArchivoAjustes(const std::string& temporada, const std::string& aviso = "Aviso") const;

    void Configurar(const std::string& json) const;
    // The request targets recorded so far, in order.
    std::vector<std::string> Peticiones() const;
    // Waits (at most segundos) until a request with this prefix is recorded.
    bool EsperarPeticion(const std::string& prefijo, double segundos = 5) const;
    // How many requests with this prefix the service has answered so far (the
    // files a page drops stand by then).
    int Atendidas(const std::string& prefijo) const;
    // How many FTP connections the server has taken (a silent one too).
    int SesionesFtp() const;
    void OlvidarPeticiones() const;

private:
    std::string raiz_base_;
    std::string raiz_;
    std::string temporal_;
    std::string usuario_ = "brovena";
    std::string clave_ = "clave-de-prueba";
    int puerto_ftp_ = 0;
    int puerto_http_ = 0;
    pid_t pid_ = -1;
};

// The service's rule for enciphering a value (the inverse of TDesEncriptar).
std::string Encriptar(const std::string& texto, const std::string& clave = kClavePrueba);

class RelojPrueba : public Reloj {
public:
    // Starts at the real date-time now, or at ahora (seconds since 1970).
    explicit RelojPrueba(std::int64_t ahora = 0);
    std::int64_t Milisegundos() override { return ms_; }
    std::int64_t Ahora() override { return ahora_ + ms_ / 1000; }
    // Moves the clock on; while a hold is set, first waits (in real time, at
    // most the hold's bound) until its condition is true, then drops it.
    void Dormir(int ms) override;
    // Holds the clock's next pause until the condition is true: a poll then
    // sees the state the test needs before its time can run out.
    void EsperarA(std::function<bool()> condicion, double segundos = 10);
    // Moves the clock on, as a slow connection would.
    void Pasar(int ms) { ms_ += ms; }

private:
    std::int64_t ahora_;
    // Read by the window thread while the start-up's exchange moves it on.
    std::atomic<std::int64_t> ms_{0};
    std::function<bool()> condicion_;
    double segundos_ = 0;
};

} // namespace brovena::prueba
