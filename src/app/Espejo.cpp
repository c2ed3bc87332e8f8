#include "app/Espejo.h"

#include "app/Cronos.h"
#include "platform/Archivos.h"
#include "platform/Formatos.h"

#include <QDate>

#include <cmath>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brovena {
namespace {

// The deepest folder of the data layout is three levels below the service's
// root (Img/Escudos/Otr); a listing deeper than that is not walked.
constexpr int kNivelMaximo = 3;

// The calendar of the program's dates: years 1 to 9999, as it writes them.
constexpr int kAnioMaximo = 9999;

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

// "dd-mm-yyyy" (or with '/'): one or two digits for the day and the month,
// one to four for the year, and a day that exists.
bool LeerFechaGuardada(const std::string& linea, int& d, int& m, int& a)
{
    int campos[3] = {0, 0, 0};
    const int maximo[3] = {2, 2, 4};
    std::size_t i = 0;
    char separador = 0;
    for (int k = 0; k < 3; ++k) {
        if (k > 0) {
            if (i >= linea.size() || (linea[i] != '-' && linea[i] != '/'))
                return false;
            if (k == 1)
                separador = linea[i];
            else if (linea[i] != separador)
                return false;
            ++i;
        }
        int digitos = 0;
        while (i < linea.size() && linea[i] >= '0' && linea[i] <= '9') {
            if (++digitos > maximo[k])
                return false;
            campos[k] = campos[k] * 10 + (linea[i] - '0');
            ++i;
        }
        if (digitos == 0)
            return false;
    }
    while (i < linea.size() && (linea[i] == ' ' || linea[i] == '\t'))
        ++i;
    if (i != linea.size())
        return false;
    d = campos[0];
    m = campos[1];
    a = campos[2];
    return a >= 1 && a <= kAnioMaximo && QDate(a, m, d).isValid();
}

// Removes the temporary files a killed download left under carpeta (files
// only, never through a link), down to the deepest level the mirror writes.
void BorrarRestos(const std::string& carpeta, int nivel)
{
    DIR* d = ::opendir(carpeta.c_str());
    if (!d)
        return;
    std::vector<std::string> carpetas;
    while (dirent* e = ::readdir(d)) {
        const std::string nombre = e->d_name;
        if (nombre == "." || nombre == "..")
            continue;
        const std::string ruta = carpeta + "/" + nombre;
        struct stat st {};
        if (::lstat(ruta.c_str(), &st) != 0)
            continue;
        if (S_ISREG(st.st_mode) && EsTemporalDeDescarga(nombre))
            ::unlink(ruta.c_str());
        else if (S_ISDIR(st.st_mode) && nivel < kNivelMaximo)
            carpetas.push_back(ruta);
    }
    ::closedir(d);
    for (const auto& c : carpetas)
        BorrarRestos(c, nivel + 1);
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

Espejo::Espejo(const CarpetasPrograma& carpetas, ConfiguracionFtp ftp, Reloj& reloj, AvisosEspejo avisos)
    : dir_(carpetas.jugador), distribuida_(carpetas.distribuida), ajustes_(std::move(ftp)), reloj_(reloj),
      avisos_(std::move(avisos))
{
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
    if (!LeerFechaGuardada(linea, d, m, a))
        return;
    // Only this mirror writes the file, with the day of a completed update: a
    // day still to come is no such day (the clock was set back, or the file
    // came from elsewhere) and would keep newer files out until it passed.
    const int dia = static_cast<int>(DiasDeFecha(d, m, a));
    if (dia <= static_cast<int>(std::floor(FechaHoraLocal(reloj_.Ahora()))))
        ultima_ = dia;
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
            // The date of the last update is ours alone, never the server's.
            if (nivel == 1 && minus == "lastdescarga.dat")
                continue;
            std::string destino = local + nombre;
            std::int64_t modificado = 0;
            if (!Existe(destino, modificado)) {
                // What ships stands for a local copy the player's folder does not hold.
                const std::string enviado = distribuida_ + destino.substr(dir_.size());
                const bool hay_enviado = distribuida_ != dir_ && Existe(enviado, modificado) && !EsCarpeta(enviado);
                if (d >= d0 && (!hay_enviado || (e.modificado + desfase_ - modificado) / 60.0 > 2.0))
                    Descargar(ftp, nombre, destino);
            } else if (EsCarpeta(destino)) {
                if (d >= d0)
                    ++fallos_; // a folder of ours stands where the file goes: it is not fetched
            } else if (!EsEnlace(destino) && d >= d0 && (e.modificado + desfase_ - modificado) / 60.0 > 2.0) {
                Descargar(ftp, nombre, destino);
            }
        } else if (e.carpeta) {
            if (d < d0)
                continue;
            if (nombre == "PrQ" || nombre == "PrQG" || nombre == "NewDatos" || nombre == "Cuotas" || nombre == "Temp")
                continue;
            if (nivel == 0 && nombre != "Dat" && nombre != "Rdc" && nombre != "Img" && nombre != "Inf")
                continue;
            if (nivel + 1 > kNivelMaximo) {
                ++fallos_; // deeper than any folder of ours: a listing we do not take
                continue;
            }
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
    for (const char* carpeta : {"Dat", "Rdc", "Img", "Inf"})
        if (!EsEnlace(dir_ + carpeta))
            BorrarRestos(dir_ + carpeta, 1);
    ResultadoEspejo r = ResultadoEspejo::Fallido;
    std::unique_ptr<ClienteFtp> ftp;
    try {
        // While the connection or a transfer waits, the window stays alive,
        // and a stop ends the transfer at once instead of at the next entry.
        ftp = AbrirSesionFtp(
            ajustes_,
            [this] {
                Mensajes();
                return detenido_.load();
            },
            LimitesActuales().arranque);
        // A server that does not answer the connection is given up soon; once
        // it has answered, the transfers have their usual bounds.
        ftp->AcotarEspera(0);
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
