#include "controls/Escritorio.h"

#include "platform/Ajustes.h"
#include "platform/ProgramDir.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QString>
#include <QUrl>

#include <mutex>
#include <set>

namespace brovena {
namespace {

struct Estado {
    std::mutex m;
    Escritorio escritorio;
    std::set<QString> permitidos; // canonical paths
};

Estado& Datos()
{
    static Estado e;
    return e;
}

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
        if (url.isValid() && t.count(QLatin1Char('@')) == 1 && !t.contains(QLatin1Char('?')))
            return url.toString().toStdString();
        return std::string();
    }
    // A file: a one-letter scheme is a drive letter, any other scheme is refused.
    if (esquema.size() > 1)
        return std::string();
    const QString ruta = Canonica(t);
    if (ruta.isEmpty())
        return std::string();
    const QString base = QFileInfo(QString::fromStdString(DirAplicacion())).canonicalFilePath();
    bool permitido = !base.isEmpty() && ruta.startsWith(base + QLatin1Char('/'));
    if (!permitido) {
        Estado& e = Datos();
        std::lock_guard<std::mutex> l(e.m);
        permitido = e.permitidos.count(ruta) != 0;
    }
    return permitido ? QUrl::fromLocalFile(ruta).toString().toStdString() : std::string();
}

void PermitirArchivo(const std::string& ruta)
{
    const QString c = Canonica(QString::fromStdString(ruta));
    if (c.isEmpty())
        return;
    Estado& e = Datos();
    std::lock_guard<std::mutex> l(e.m);
    e.permitidos.insert(c);
}

bool AbrirEnEscritorio(const std::string& destino)
{
    const std::string seguro = EnlaceSeguro(destino);
    if (seguro.empty())
        return false;
    Escritorio escritorio;
    {
        Estado& e = Datos();
        std::lock_guard<std::mutex> l(e.m);
        escritorio = e.escritorio;
    }
    if (escritorio)
        return escritorio(seguro);
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(seguro)));
}

void PonerEscritorio(Escritorio escritorio)
{
    Estado& e = Datos();
    std::lock_guard<std::mutex> l(e.m);
    e.escritorio = std::move(escritorio);
}

} // namespace brovena
