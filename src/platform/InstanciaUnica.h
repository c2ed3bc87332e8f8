#pragma once
// One program per player's folder. The first start holds a lock on the
// folder itself (flock on the folder; the system lets go of it when the
// process ends, however it ends, so a program that was killed never blocks
// the next start), whatever name a start reaches the folder by (a link to it,
// "<folder>/./"), and whatever stands in it. It also holds the lock of
// <folder>/.brovena.lock where that is a file it can open, as earlier
// versions of the program lock the folder there. It listens on a local
// socket named after the folder's real path, in the user's own temporary
// folder. A later start finds the lock held, asks the running program
// through the socket to bring its window to the front, and ends: it never
// opens a second editor on the same bets. A program that is ending
// (Dejar) no longer answers: a later start then waits for the lock and
// runs once the ending one is gone. Everything a later start waits for has
// one bound, kEspera.
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

class QLocalServer;

namespace brovena {

class InstanciaUnica : public QObject {
    Q_OBJECT
public:
    enum class Estado {
        Primera,     // this start holds the folder: the program runs
        OtraAbierta, // another program holds it: this start ends
        SinCerrojo   // the folder cannot be locked: this start ends, saying why
    };

    // The bound of a later start: the running program's answer, or the end
    // of one that is ending.
    static constexpr std::chrono::seconds kEspera{8};

    // carpeta: the player's folder (it exists).
    explicit InstanciaUnica(const std::string& carpeta);
    ~InstanciaUnica() override;

    Estado EstadoInicio() const { return estado_; }
    // Whether the running program answered the request (OtraAbierta).
    bool Contesto() const { return contesto_; }
    // What a start that ends says (on the terminal; one that cannot lock the
    // folder says it in a message box too).
    std::string Texto() const;

    // Called in the running program each time a later start asks for its
    // window; true when a window came to the front (none: the program is
    // ending, and the later start waits for it to end).
    void AlPedirFrente(std::function<bool()> f) { frente_ = std::move(f); }
    // The program is ending: it stops listening; the lock goes with the process.
    void Dejar();

    // The path of the socket for a folder (for the tests); "" without a
    // temporary folder of the user's own.
    static std::string NombreSocket(const std::string& carpeta);

private:
    bool Tomar();
    void Escuchar();
    enum class Respuesta { Contesta, Callada, Ausente };
    Respuesta Preguntar(std::chrono::steady_clock::time_point fin);

    std::string carpeta_;
    int fd_ = -1;       // the folder, locked
    int antiguo_ = -1;  // .brovena.lock, locked
    int error_ = 0;     // why the folder cannot be locked (SinCerrojo)
    Estado estado_ = Estado::Primera;
    bool contesto_ = false;
    struct Direccion;
    std::unique_ptr<Direccion> direccion_; // the socket's name while it listens
    std::unique_ptr<QLocalServer> servidor_;
    std::function<bool()> frente_;
};

} // namespace brovena
