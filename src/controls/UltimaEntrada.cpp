/*
 * An event filter on the application object restarts a clock at key, mouse, wheel and touch
 * events, and the time since the last input is read from it.
 */
#include "controls/UltimaEntrada.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>

#include <limits>

namespace brovena {
namespace {

class VigiaEntrada : public QObject {
public:
    explicit VigiaEntrada(QObject* padre) : QObject(padre) {}
    QElapsedTimer reloj;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            reloj.start();
            break;
        default:
            break;
        }
        // False lets the event go on to its receiver.
        return false;
    }
};

VigiaEntrada* vigia = nullptr;

} // namespace

void VigilarEntrada()
{
    if (vigia || !QCoreApplication::instance())
        return;
    vigia = new VigiaEntrada(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(vigia);
    // The application deletes the watch as its child; clearing the pointer then allows a later
    // installation.
    QObject::connect(vigia, &QObject::destroyed, [] { vigia = nullptr; });
}

qint64 MsDesdeUltimaEntrada()
{
    // Half the maximum leaves a caller room to add to the result without overflow.
    if (!vigia || !vigia->reloj.isValid())
        return std::numeric_limits<qint64>::max() / 2;
    return vigia->reloj.elapsed();
}

} // namespace brovena
