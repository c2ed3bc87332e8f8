#include "support/PantallaPropia.h"

#include "controls/Gancho.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/prctl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace brovena::prueba {

namespace {

// The program's full path on PATH, or empty.
std::string Buscar(const char* programa)
{
    const char* ruta = std::getenv("PATH");
    std::string todo = ruta ? ruta : "/usr/bin:/bin";
    std::size_t i = 0;
    while (i <= todo.size()) {
        std::size_t f = todo.find(':', i);
        if (f == std::string::npos)
            f = todo.size();
        const std::string c = todo.substr(i, f - i) + "/" + programa;
        if (!c.empty() && access(c.c_str(), X_OK) == 0)
            return c;
        i = f + 1;
    }
    return {};
}

pid_t Lanzar(const std::string& programa, std::vector<std::string> args, int conservar = -1)
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    // It goes with the test program, however that ends.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The child: its output goes nowhere, it keeps only the descriptor asked for.
    const int nulo = open("/dev/null", O_RDWR);
    if (nulo >= 0) {
        dup2(nulo, 0);
        dup2(nulo, 1);
        dup2(nulo, 2);
    }
    for (int fd = 3; fd < 1024; ++fd)
        if (fd != conservar)
            close(fd);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(programa.c_str()));
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(programa.c_str(), argv.data());
    _exit(127);
}

void Parar(pid_t& pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

} // namespace

PantallaPropia::PantallaPropia()
{
    const std::string xvfb = Buscar("Xvfb"), openbox = Buscar("openbox");
    if (xvfb.empty() || openbox.empty())
        return;
    int tubo[2];
    if (pipe(tubo) != 0)
        return;
    // Xvfb writes the number of its display once it takes clients: the one
    // BROVENA_PANTALLA_PRUEBA names (a machine shared by several people gives
    // each their own), else a free one it picks.
    std::vector<std::string> args;
    const char* propia = std::getenv("BROVENA_PANTALLA_PRUEBA");
    if (propia && *propia)
        args.push_back(propia[0] == ':' ? propia : std::string(":") + propia);
    for (const char* a : {"-displayfd", "", "-screen", "0", "1600x1000x24", "-nolisten", "tcp", "-noreset"})
        args.push_back(a);
    args[args.size() - 7] = std::to_string(tubo[1]);
    servidor_ = Lanzar(xvfb, args, tubo[1]);
    close(tubo[1]);
    std::string numero;
    char c;
    while (read(tubo[0], &c, 1) == 1 && c != '\n')
        numero += c;
    close(tubo[0]);
    if (servidor_ <= 0 || numero.empty()) {
        Parar(servidor_);
        return;
    }
    pantalla_ = ":" + numero;
    setenv("DISPLAY", pantalla_.c_str(), 1);
    gestor_ = Lanzar(openbox, {"--sm-disable"});
    setenv("QT_QPA_PLATFORM", "xcb", 1);
}

PantallaPropia::~PantallaPropia()
{
    Parar(gestor_);
    Parar(servidor_);
}

bool PantallaPropia::GestorListo(double segundos)
{
    // A window mapped while the manager was still starting may stay as it
    // was: a fresh one is shown then.
    for (int vez = 0; vez < 3; ++vez) {
        QWidget sonda;
        sonda.setGeometry(700, 400, 120, 60);
        sonda.show();
        if (EsperarColocada(&sonda, segundos / 3))
            return true;
    }
    return false;
}

bool EsperarColocada(QWidget* w, double segundos)
{
    QElapsedTimer t;
    t.start();
    QRect antes;
    int quieta = 0;
    while (t.elapsed() < segundos * 1000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        // The window's own frame, as the window system tells it now.
        QWindow* v = w->windowHandle();
        const QRect marco = v ? MarcoVentana(w) : QRect();
        const bool enmarcada = w->isVisible() && v && v->isExposed() && marco != v->geometry();
        // Framed, and where it stands for a few looks in a row.
        quieta = enmarcada && marco == antes ? quieta + 1 : 0;
        antes = marco;
        if (quieta >= 5)
            return true;
        QThread::msleep(10);
    }
    return false;
}

} // namespace brovena::prueba
