#pragma once
// The moment a program's first window is painted, told to whoever started it:
// with BROVENA_AVISO_PINTADO naming an open file descriptor, one byte is
// written to it once the first paint of a window has been handed to the screen
// (the event loop's next turn after the first paint event), and the
// descriptor is closed. Without the variable nothing is installed. The start-up
// benchmark starts the program and its empty-window reference this way.
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>

#include <cstdlib>
#include <unistd.h>

namespace brovena {

class AvisoPrimerPintado : public QObject {
public:
    explicit AvisoPrimerPintado(int fd) : fd_(fd) {}

    // Installs the notice on the application when the variable asks for it.
    static void Instalar(QCoreApplication& app)
    {
        const char* v = std::getenv("BROVENA_AVISO_PINTADO");
        if (!v || !*v)
            return;
        char* fin = nullptr;
        const long fd = std::strtol(v, &fin, 10);
        if (*fin != '\0' || fd < 0 || fd > 1 << 20)
            return;
        auto* aviso = new AvisoPrimerPintado(int(fd));
        aviso->setParent(&app);
        app.installEventFilter(aviso);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && fd_ >= 0) {
            const int fd = fd_;
            fd_ = -1;
            qApp->removeEventFilter(this);
            // The rest of the window paints and is flushed in this same turn.
            QMetaObject::invokeMethod(
                this,
                [fd] {
                    const char b = 'p';
                    [[maybe_unused]] const auto n = ::write(fd, &b, 1);
                    ::close(fd);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    int fd_;
};

} // namespace brovena
