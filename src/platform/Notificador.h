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

// How a question was left: answered on one of its buttons, or closed without
// an answer (the title bar's X, Esc).
enum class Respuesta { Si, No, Cerrada };

class Notificador {
public:
    virtual ~Notificador() = default;
    // Shows the message; for a question, true means "yes" (a question closed
    // without an answer is "no").
    virtual bool Mostrar(const Mensaje& m) = 0;
    // Asks a question whose caller tells a close from "no".
    virtual Respuesta Contestar(const std::string& pregunta)
    {
        return Mostrar({TipoMensaje::Pregunta, pregunta}) ? Respuesta::Si : Respuesta::No;
    }
};

// The notifier in use (a recorder until the program installs its own).
Notificador& NotificadorActual();
// Installs a notifier; nullptr goes back to the default recorder. Not owned.
void PonerNotificador(Notificador* n);

// Shorthand: shows an error message (empty caption, stop icon in the program).
void MostrarError(const std::string& texto);
bool Preguntar(const std::string& texto);
Respuesta Contestar(const std::string& pregunta);

// Keeps every message; answers questions with a fixed value, or closes them
// without an answer.
class RegistroMensajes : public Notificador {
public:
    bool Mostrar(const Mensaje& m) override
    {
        mensajes.push_back(m);
        return respuesta && !cerrar;
    }
    Respuesta Contestar(const std::string& pregunta) override
    {
        return Mostrar({TipoMensaje::Pregunta, pregunta}) ? Respuesta::Si
               : cerrar                                     ? Respuesta::Cerrada
                                                            : Respuesta::No;
    }
    std::vector<Mensaje> mensajes;
    bool respuesta = true;
    bool cerrar = false;
    std::vector<std::string> Textos() const
    {
        std::vector<std::string> r;
        for (const auto& m : mensajes)
            r.push_back(m.texto);
        return r;
    }
};

} // namespace brovena
