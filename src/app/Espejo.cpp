#include "app/Espejo.h"

#include "app/Cronos.h"
#include "platform/Archivos.h"
#include "platform/Formatos.h"

#include <QDate>

#include <cmath>
#include <sys/stat.h>

namespace brovena {
namespace {

bool EsEnlace(const std::string& ruta)
{
    struct stat st {};
    return ::lstat(ruta.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool EsCarpeta(const std::string& ruta)
{
    struct stat st {};
    return ::lstat(ruta.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Existe(const std::string& ruta, std::int64_t& modificado)
{
    struct stat st {};
    if (::lstat(ruta.c_str(), &st) != 0)
        return false;
    modificado = static_cast<std::int64_t>(st.st_mtime);
    return true;
}

std::string Minusculas(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string SinBlancos(const std::string& s)
{
    std::size_t a = 0, b = s.size();
    while (a < b && s[a] == ' ')
        ++a;
    while (b > a && s[b - 1] == ' ')
        --b;
    return s.substr(a, b - a);
}

} // namespace

Espejo::Espejo(std::string dir_aplicacion, ConfiguracionFtp ftp, Reloj& reloj, AvisosEspejo avisos)
    : dir_(std::move(dir_aplicacion)), ajustes_(std::move(ftp)), reloj_(reloj), avisos_(std::move(avisos))
{
    if (dir_.empty() || dir_.back() != '/')
        dir_.push_back('/');
    ultima_ = static_cast<int>(DiasDeFecha(1, 1, 2000));
}

void Espejo::LeerUltimaDescarga()
{
    ultima_ = static_cast<int>(DiasDeFecha(1, 1, 2000));
    std::vector<std::uint8_t> datos;
    if (!LeerArchivo(dir_ + "Dat/LastDescarga.dat", datos, 4096))
        return;
    std::string texto(datos.begin(), datos.end());
    std::string linea = texto.substr(0, texto.find_first_of("\r\n"));
    int d = 0, m = 0, a = 0;
    if (LeerFecha(linea, d, m, a) && QDate(a, m, d).isValid())
        ultima_ = static_cast<int>(DiasDeFecha(d, m, a));
}

bool Espejo::GuardarUltimaDescarga()
{
    int hoy = static_cast<int>(std::floor(FechaHoraLocal(reloj_.Ahora())));
    QDate f = QDate(1899, 12, 30).addDays(hoy);
    return GuardarArchivo(dir_ + "Dat/LastDescarga.dat", FormatearFecha(f.day(), f.month(), f.year()) + "\r\n");
}

void Espejo::CalibrarReloj(ClienteFtp& ftp)
{
    const std::string local = dir_ + "Chivato.txt";
    if (!GuardarArchivo(local, std::string("Calibracion\r\n"))) {
        desfase_ = 0;
        return;
    }
    try {
        ftp.Subir(local, "Chivato.txt");
        try {
            for (const EntradaFtp& e : ftp.Listar()) {
                if (e.nombre == "Chivato.txt") {
                    if (e.modificado != 0) {
                        double horas = std::floor((reloj_.Ahora() - e.modificado) / 3600.0 + 0.5);
                        desfase_ = static_cast<std::int64_t>(horas) * 3600;
                    }
                    break;
                }
            }
        } catch (const ErrorRed&) {
        }
        ftp.Borrar("Chivato.txt");
    } catch (const ErrorRed&) {
    }
    BorrarArchivo(local);
}

void Espejo::Mensajes()
{
    if (avisos_.procesar_mensajes)
        avisos_.procesar_mensajes();
}

void Espejo::Avanzar(int posicion, int pausa_ms)
{
    progreso_ = posicion;
    if (avisos_.progreso)
        avisos_.progreso(posicion);
    reloj_.Dormir(pausa_ms);
    Mensajes();
}

void Espejo::Descargar(ClienteFtp& ftp, const std::string& remoto, const std::string& local)
{
    try {
        ftp.Descargar(remoto, local);
    } catch (const ErrorRed&) {
        ++fallos_;
        return;
    }
    ++descargados_;
    int objetivo = std::min(progreso_ + 5, 95);
    progreso_ = std::min(progreso_ + 1, 100);
    if (avisos_.progreso)
        avisos_.progreso(progreso_);
    while (progreso_ < objetivo)
        Avanzar(progreso_ + 1, 15);
}

void Espejo::EspejarCarpeta(ClienteFtp& ftp, const std::string& local, int nivel)
{
    if (detenido_)
        return;
    std::vector<EntradaFtp> entradas;
    try {
        entradas = ftp.Listar();
    } catch (const ErrorRed&) {
        ++fallos_;
        return;
    }
    const int d0 = ultima_;
    for (const EntradaFtp& e : entradas) {
        Mensajes();
        if (detenido_)
            break;
        std::string nombre = SinBlancos(e.nombre);
        if (nombre.empty() || nombre[0] == '.' || !NombreLocalSeguro(nombre))
            continue;
        // The server's moment on our clock, as a date of our calendar (a
        // listing in UTC would otherwise shift the date gate by our offset).
        const int d = static_cast<int>(std::floor(FechaHoraLocal(e.modificado + desfase_)));
        const std::string minus = Minusculas(nombre);
        if (e.archivo) {
            if (minus == "dona.swf") {
                std::string destino = dir_ + "Img/Dona.swf";
                if (EsCarpeta(dir_ + "Img") && !EsEnlace(destino))
                    Descargar(ftp, nombre, destino);
                continue;
            }
            // The program itself, and anything beside it, is never written.
            if (minus == "brovena.exe" || minus == "brovena" || nivel == 0)
                continue;
            std::string destino = local + nombre;
            std::int64_t modificado = 0;
            if (!Existe(destino, modificado)) {
                if (d >= d0)
                    Descargar(ftp, nombre, destino);
            } else if (!EsEnlace(destino) && !EsCarpeta(destino) && d >= d0 &&
                       (e.modificado + desfase_ - modificado) / 60.0 > 2.0) {
                Descargar(ftp, nombre, destino);
            }
        } else if (e.carpeta) {
            if (d < d0)
                continue;
            if (nombre == "PrQ" || nombre == "PrQG" || nombre == "NewDatos" || nombre == "Cuotas" || nombre == "Temp")
                continue;
            if (nivel == 0 && nombre != "Dat" && nombre != "Rdc" && nombre != "Img" && nombre != "Inf")
                continue;
            std::string destino = local + nombre;
            if (EsEnlace(destino))
                continue;
            if (!EsCarpeta(destino) && !CrearCarpeta(destino)) {
                ++fallos_; // its files are not fetched: the date must not pass them by
                continue;
            }
            ftp.CambiarCarpeta(nombre);
            EspejarCarpeta(ftp, destino + "/", nivel + 1);
            ftp.CarpetaPadre();
        }
    }
}

ResultadoEspejo Espejo::DescargarDatos()
{
    detenido_ = false;
    fallos_ = 0;
    descargados_ = 0;
    Mensajes();
    ResultadoEspejo r = ResultadoEspejo::Fallido;
    std::unique_ptr<ClienteFtp> ftp;
    try {
        ftp = AbrirSesionFtp(ajustes_);
        CalibrarReloj(*ftp);
        progreso_ = 0;
        Mensajes();
        for (int i = 0; i <= 20; ++i)
            Avanzar(i, 10);
        ftp->CambiarCarpeta("//public_ftp//NewDatos//");
        EspejarCarpeta(*ftp, dir_, 0);
        if (detenido_) {
            reloj_.Dormir(100);
            Mensajes();
        } else {
            while (progreso_ < 100)
                Avanzar(progreso_ + 1, 5);
            reloj_.Dormir(200);
            Mensajes();
            if (fallos_ == 0) {
                GuardarUltimaDescarga();
                r = ResultadoEspejo::Completado;
            }
        }
    } catch (const ErrorRed&) {
    } catch (const std::exception&) {
    }
    CerrarSesionFtp(ftp);
    if (detenido_)
        r = ResultadoEspejo::Detenido;
    return r;
}

} // namespace brovena
