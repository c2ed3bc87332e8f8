#pragma once
// One program per player's folder. The first start holds a lock on
// <player's folder>/.brovena.lock (flock, with its process id written in it;
// the system lets go of it when the process ends, however it ends, so a
// program that was killed never blocks the next start) and listens on a local
// socket named after the folder, in the user's own temporary folder. A later
// start on the same folder finds the lock held, asks the running program
// through the socket to bring its window to the front, and ends: it never
// opens a second editor on the same bets.
#include <QObject>

#include <functional>
#include <memory>
#include <string>

class QLocalServer;

namespace brovena {

class InstanciaUnica : public QObject {
    Q_OBJECT
public:
    enum class Estado {
        Primera,    // this start holds the folder: the program runs
        OtraAbierta // another program holds it: this start ends
    };

    // carpeta: the player's folder (it exists).
    explicit InstanciaUnica(const std::string& carpeta);
    ~InstanciaUnica() override;

    Estado EstadoInicio() const { return estado_; }
    // Whether the running program answered the request (OtraAbierta).
    bool Contesto() const { return contesto_; }
    // What a start that ends says on the terminal.
    std::string TextoOtraAbierta() const;

    // Called in the running program each time a later start asks for its window.
    void AlPedirFrente(std::function<void()> f) { frente_ = std::move(f); }

    // The name of the socket for a folder (for the tests).
    static std::string NombreSocket(const std::string& carpeta);

private:
    void Escuchar();
    void Pedir();

    std::string carpeta_;
    int fd_ = -1;
    Estado estado_ = Estado::Primera;
    bool contesto_ = false;
    std::unique_ptr<QLocalServer> servidor_;
    std::function<void()> frente_;
};

} // namespace brovena
