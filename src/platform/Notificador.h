#pragma once
// Messages to the user go through a notifier: a message box in the program,
// a recorder in the tests. The model and the logic never call the widgets.
#include <functional>
#include <string>
#include <vector>

namespace brovena {

enum class TipoMensaje { Error, Aviso, Informacion, Pregunta };

struct Mensaje {
    TipoMensaje tipo;
    std::string texto;
};

class Notificador {
public:
    virtual ~Notificador() = default;
    // Shows the message; for a question, true means "yes".
    virtual bool Mostrar(const Mensaje& m) = 0;
};

// The notifier in use (a recorder until the program installs its own).
Notificador& NotificadorActual();
// Installs a notifier; nullptr goes back to the default recorder. Not owned.
void PonerNotificador(Notificador* n);

// Shorthand: shows an error message (empty caption, stop icon in the program).
void MostrarError(const std::string& texto);
bool Preguntar(const std::string& texto);

// Keeps every message; answers questions with a fixed value.
class RegistroMensajes : public Notificador {
public:
    bool Mostrar(const Mensaje& m) override
    {
        mensajes.push_back(m);
        return respuesta;
    }
    std::vector<Mensaje> mensajes;
    bool respuesta = true;
    std::vector<std::string> Textos() const
    {
        std::vector<std::string> r;
        for (const auto& m : mensajes)
            r.push_back(m.texto);
        return r;
    }
};

} // namespace brovena
