#pragma once
// The messages of one window while one of its operations runs: a message box
// owned by the window (empty caption; the stop icon and OK, or for a question
// a warning with OK / No), or a recipient the window was given (tests; for a
// question it answers). The notifier in use before comes back at the end.
#include "platform/Notificador.h"

#include <functional>

class QWidget;

namespace brovena {

class AvisosVentana : public Notificador {
public:
    AvisosVentana(QWidget* dueno, const std::function<bool(const Mensaje&)>& destino);
    ~AvisosVentana() override;
    AvisosVentana(const AvisosVentana&) = delete;
    AvisosVentana& operator=(const AvisosVentana&) = delete;
    bool Mostrar(const Mensaje& m) override;

private:
    QWidget* dueno_;
    const std::function<bool(const Mensaje&)>& destino_;
    Notificador* anterior_;
};

} // namespace brovena
