/*
 * Decides what may be handed to the desktop, hands it over and reports why it did not open. Every
 * opening call ends in AbrirOExplicar, which passes the target through EnlaceSeguro and uses only
 * the address that comes back. That address goes to the replacement opener if one is set, else on
 * xcb to a child process, else to Qt. The replacements and the permitted files live in one shared
 * Estado, read and written under its mutex.
 */
#include "controls/Escritorio.h"

#include "platform/Ajustes.h"
#include "platform/AvisosQt.h"
#include "platform/ProgramDir.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QUrl>

#include <mutex>
#include <set>

namespace brovena {
namespace {

struct Estado {
    std::mutex m;
    Escritorio escritorio;
    ProgramasEscritorio programas;
    std::set<QString> permitidos; // canonical paths
};

// Built on first use, so it is ready whatever the order in which other static objects start.
Estado& Datos()
{
    static Estado e;
    return e;
}

// Resolves symbolic links and ".." so that paths can be compared as text. A missing file or a
// folder gives an empty string.
QString Canonica(const QString& ruta)
{
    const QFileInfo fi(ruta);
    return fi.isFile() ? fi.canonicalFilePath() : QString();
}

} // namespace

std::string EnlaceSeguro(const std::string& destino)
{
    const QString t = QString::fromStdString(destino).trimmed();
    const QUrl url(t, QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    if (esquema == QStringLiteral("http") || esquema == QStringLiteral("https")) {
        if (!EnlaceServicio(t.toStdString()).empty() && url.isValid() && !url.host().isEmpty())
            return url.toString().toStdString();
        return std::string();
    }
    if (esquema == QStringLiteral("mailto")) {
        // Exactly one "@" means one address, and a "?" would begin header fields: mailto:a@b
        // passes, mailto:a@b?subject=x does not.
        if (url.isValid() && t.count(QLatin1Char('@')) == 1 && !t.contains(QLatin1Char('?')))
            return url.toString().toStdString();
        return std::string();
    }
    // A file: a one-letter scheme is a drive letter, any other scheme is refused.
    if (esquema.size() > 1)
        return std::string();
    // A plain path has an empty scheme and "C:/x" the scheme "c", so both arrive here.
    const QString ruta = Canonica(t);
    if (ruta.isEmpty())
        return std::string();
    // Files of the program's folders: the player's and what ships (the manual).
    bool permitido = false;
    for (const std::string& carpeta : {DirAplicacion(), DirDistribucion()}) {
        const QString base = QFileInfo(QString::fromStdString(carpeta)).canonicalFilePath();
        // The added slash keeps a folder /opt/app from also admitting /opt/app2/x. An empty base
        // is skipped, since the prefix would then be "/" and match every absolute path.
        permitido = permitido || (!base.isEmpty() && ruta.startsWith(base + QLatin1Char('/')));
    }
    if (!permitido) {
        Estado& e = Datos();
        std::lock_guard<std::mutex> l(e.m);
        permitido = e.permitidos.count(ruta) != 0;
    }
    return permitido ? QUrl::fromLocalFile(ruta).toString().toStdString() : std::string();
}

void PermitirArchivo(const std::string& ruta)
{
    // The file must exist when it is marked, because its canonical path is what gets stored; call
    // this after writing it.
    const QString c = Canonica(QString::fromStdString(ruta));
    if (c.isEmpty())
        return;
    Estado& e = Datos();
    std::lock_guard<std::mutex> l(e.m);
    e.permitidos.insert(c);
}

namespace {

// How long an opener that ends in failure is taken to have found nothing to
// open with; later it is the browser's own end (xdg-open may wait for it).
constexpr int kFalloInmediatoMs = 5000;

// xdg-open's and xdg-email's exit when they find no program for the address.
constexpr int kSinProgramaXdg = 3;

// The desktop's opener run as a child, so that its failure is seen; false when
// there is none or it does not start.
bool AbrirConAbridor(const QString& direccion, const std::function<void(SinAbrir)>& sin_abrir)
{
    const QString programa = QStandardPaths::findExecutable(
        direccion.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive) ? QStringLiteral("xdg-email")
                                                                              : QStringLiteral("xdg-open"));
    // The process needs the application object as its parent and for the events that report its
    // end.
    if (programa.isEmpty() || !qApp)
        return false;
    auto* p = new QProcess(qApp);
    QElapsedTimer reloj;
    reloj.start();
    // The lambda copies the running clock, so elapsed() still counts from the start after this
    // function has returned.
    QObject::connect(p, &QProcess::finished, p, [p, reloj, sin_abrir](int codigo, QProcess::ExitStatus estado) {
        // Exit 3 after one second gives SinPrograma and exit 4 gives Fallo; either one after six
        // seconds is not reported.
        if ((estado != QProcess::NormalExit || codigo != 0) && reloj.elapsed() < kFalloInmediatoMs && sin_abrir)
            sin_abrir(estado == QProcess::NormalExit && codigo == kSinProgramaXdg ? SinAbrir::SinPrograma
                                                                               : SinAbrir::Fallo);
        // Deletion waits for the event loop because the process is still emitting its own signal
        // here.
        p->deleteLater();
    });
    // The address travels as a single argument with no shell in between, so its characters are not
    // interpreted as commands.
    p->start(programa, {direccion});
    // Blocks for at most two seconds; on false the caller goes on to Qt's own opener.
    if (!p->waitForStarted(2000)) {
        delete p;
        return false;
    }
    return true;
}

} // namespace

bool AbrirEnEscritorio(const std::string& destino)
{
    return AbrirOAvisar(destino, {});
}

bool AbrirOAvisar(const std::string& destino, std::function<void()> sin_abrir)
{
    // Stays empty when there is no callback. A wrapper around an empty function would pass the
    // later checks and throw when called.
    std::function<void(SinAbrir)> motivo;
    if (sin_abrir)
        motivo = [sin_abrir = std::move(sin_abrir)](SinAbrir) { sin_abrir(); };
    return AbrirOExplicar(destino, std::move(motivo));
}

bool AbrirOExplicar(const std::string& destino, std::function<void(SinAbrir)> sin_abrir)
{
    const std::string seguro = EnlaceSeguro(destino);
    Escritorio escritorio;
    {
        Estado& e = Datos();
        std::lock_guard<std::mutex> l(e.m);
        // Copied under the lock and called outside it, so a replacement that calls back into these
        // functions does not deadlock.
        escritorio = e.escritorio;
    }
    const QString direccion = QString::fromStdString(seguro);
    bool abierto = false;
    if (seguro.empty())
        abierto = false;
    else if (escritorio)
        abierto = escritorio(seguro);
    else if (QGuiApplication::platformName() == QStringLiteral("xcb") && AbrirConAbridor(direccion, sin_abrir))
        abierto = true;
    else {
        // What finds nothing to open it with is told the player (sin_abrir).
        const CallarAvisosQt callar({"Unable to detect a launcher for"});
        // Also reached on xcb when AbrirConAbridor could not start an opener.
        abierto = QDesktopServices::openUrl(QUrl(direccion));
    }
    // Once a child opener has started abierto is true, so its later failure is told by
    // AbrirConAbridor and not here.
    if (!abierto && sin_abrir)
        sin_abrir(seguro.empty() ? SinAbrir::Rechazado : SinAbrir::SinPrograma);
    return abierto;
}

void PonerEscritorio(Escritorio escritorio)
{
    Estado& e = Datos();
    std::lock_guard<std::mutex> l(e.m);
    e.escritorio = std::move(escritorio);
}

bool HayProgramaPara(const std::string& tipo)
{
    ProgramasEscritorio programas;
    {
        Estado& e = Datos();
        std::lock_guard<std::mutex> l(e.m);
        programas = e.programas;
    }
    if (programas)
        return programas(tipo);
    QProcess q;
    q.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), QString::fromStdString(tipo)});
    // A program that does not start, a timeout, a non-zero exit and a blank answer all count as no
    // program.
    return q.waitForFinished(3000) && q.exitCode() == 0 && !q.readAllStandardOutput().trimmed().isEmpty();
}

void PonerProgramasEscritorio(ProgramasEscritorio programas)
{
    // A query already running keeps the copy it took; the new function serves the next one.
    Estado& e = Datos();
    std::lock_guard<std::mutex> l(e.m);
    e.programas = std::move(programas);
}

} // namespace brovena
