/*
 * Filters Qt's messages through one handler for the whole process, which drops those matching a
 * text of any CallarAvisosQt alive on the calling thread; these objects form a per-thread chain
 * through anterior_.
 */
#include "platform/AvisosQt.h"

#include <QString>
#include <QtGlobal>

#include <mutex>

namespace brovena {

namespace {

thread_local const CallarAvisosQt* callando = nullptr;
QtMessageHandler previo = nullptr;

void Filtro(QtMsgType tipo, const QMessageLogContext& contexto, const QString& mensaje)
{
    if (!CallarAvisosQt::Callado(mensaje))
        previo(tipo, contexto, mensaje);
}

} // namespace

CallarAvisosQt::CallarAvisosQt(std::initializer_list<const char*> inicios) : inicios_(inicios), anterior_(callando)
{
    // Installed once, in front of whatever handled Qt's messages then.
    static std::once_flag instalado;
    std::call_once(instalado, [] { previo = qInstallMessageHandler(Filtro); });
    callando = this;
}

CallarAvisosQt::~CallarAvisosQt()
{
    // Hands back to the enclosing object, so objects on one thread must end in the reverse order
    // of their making.
    callando = anterior_;
}

bool CallarAvisosQt::Callado(const QString& mensaje)
{
    for (const CallarAvisosQt* c = callando; c; c = c->anterior_)
        for (const char* inicio : c->inicios_)
            if (mensaje.startsWith(QLatin1String(inicio)))
                return true;
    return false;
}

} // namespace brovena
