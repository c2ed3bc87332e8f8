/*
 * Keeps the program's settings in an INI file through QSettings. Archivo picks the path, the
 * constructor opens or creates the file there, and the typed readers and writers work on the open
 * store. A Registro that could not be opened has a null impl_: its reads give empty results and
 * its writes do nothing, so callers that must know the difference have to ask whether it is open.
 */
#include "platform/Settings.h"

#include "platform/Archivos.h"

#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <mutex>

namespace brovena {
namespace {
std::mutex& Cerrojo()
{
    static std::mutex m;
    return m;
}
std::string& ArchivoElegido()
{
    static std::string ruta;
    return ruta;
}
QString Clave(const std::string& nombre) { return QString::fromStdString(nombre); }
} // namespace

struct Registro::Impl {
    QSettings ajustes;
    explicit Impl(const QString& ruta) : ajustes(ruta, QSettings::IniFormat) {}
};

bool Registro::Legible(const std::string& ruta)
{
    // A missing file passes, which lets the constructor go on and create it.
    return !QFileInfo::exists(QString::fromStdString(ruta)) || ArchivoLegible(ruta);
}

bool Registro::Escribible(const std::string& ruta)
{
    const QFileInfo f(QString::fromStdString(ruta));
    // The folder must be writable as well, because QSettings by default saves by putting a new
    // file in the old one's place. A file that does not exist yet gives false.
    return f.isWritable() && QFileInfo(f.absolutePath()).isWritable();
}

void Registro::PonerArchivo(const std::string& ruta)
{
    std::lock_guard<std::mutex> l(Cerrojo());
    ArchivoElegido() = ruta;
}

std::string Registro::Archivo()
{
    std::lock_guard<std::mutex> l(Cerrojo());
    // The path set by PonerArchivo comes first, then a non-empty BROVENA_SETTINGS, then the user's
    // configuration folder. A Registro already open keeps the file it was opened with.
    if (!ArchivoElegido().empty())
        return ArchivoElegido();
    if (const char* env = std::getenv("BROVENA_SETTINGS"); env && *env)
        return env;
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        base = QDir::homePath() + "/.config";
    return (base + "/Software/Brovena.ini").toStdString();
}

Registro::Registro(bool crear)
{
    const std::string archivo = Archivo();
    QString ruta = QString::fromStdString(archivo);
    // What stands under the name and is not an ordinary file this process can
    // read (a FIFO, which would hold the open for ever, a folder, a file
    // without read permission) is no key, and is never replaced by one.
    if (!Legible(archivo))
        return;
    if (!QFileInfo::exists(ruta)) {
        if (!crear)
            return;
        // The file is created empty here, so the key exists even if nothing is ever written to it.
        QDir().mkpath(QFileInfo(ruta).absolutePath());
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly))
            return;
    }
    impl_ = new Impl(ruta);
    abierto_ = true;
}

Registro::~Registro()
{
    if (impl_) {
        impl_->ajustes.sync();
        delete impl_;
    }
}

bool Registro::Existe(const std::string& nombre) const
{
    return impl_ && impl_->ajustes.contains(Clave(nombre));
}

std::string Registro::LeerCadena(const std::string& nombre) const
{
    // A missing name and an empty value both give ""; Existe tells them apart.
    if (!impl_)
        return {};
    const QVariant v = impl_->ajustes.value(Clave(nombre));
    // A value written by hand with a ',' and no quotes ("CosteQG=1,5") is
    // taken by the file's format for a list: it is the text as written.
    if (v.metaType().id() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(',')).toStdString();
    return v.toString().toStdString();
}

std::optional<bool> Registro::LeerBool(const std::string& nombre) const
{
    if (!Existe(nombre))
        return std::nullopt;
    // Blanks around the word and its case are ignored, so " TRUE " reads as true. Any other text,
    // such as "yes", gives no value rather than false.
    QVariant v = impl_->ajustes.value(Clave(nombre));
    QString s = v.toString().trimmed().toLower();
    if (s == "true" || s == "1")
        return true;
    if (s == "false" || s == "0")
        return false;
    return std::nullopt;
}

std::optional<int> Registro::LeerEntero(const std::string& nombre) const
{
    if (!Existe(nombre))
        return std::nullopt;
    bool ok = false;
    // The whole text must be a decimal number: "12abc" gives no value. So does an unquoted "1,5",
    // since a list of two items converts to an empty string.
    int n = impl_->ajustes.value(Clave(nombre)).toString().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

void Registro::EscribirCadena(const std::string& nombre, const std::string& valor)
{
    if (impl_)
        impl_->ajustes.setValue(Clave(nombre), QString::fromStdString(valor));
}

void Registro::EscribirBool(const std::string& nombre, bool valor)
{
    if (impl_)
        impl_->ajustes.setValue(Clave(nombre), valor ? QStringLiteral("true") : QStringLiteral("false"));
}

void Registro::EscribirEntero(const std::string& nombre, int valor)
{
    if (impl_)
        impl_->ajustes.setValue(Clave(nombre), QString::number(valor));
}

void Registro::Borrar(const std::string& nombre)
{
    if (impl_)
        impl_->ajustes.remove(Clave(nombre));
}

void Registro::Sincronizar()
{
    // Writes pending changes and also takes in those made to the file by others, without waiting
    // for the destructor.
    if (impl_)
        impl_->ajustes.sync();
}

} // namespace brovena
