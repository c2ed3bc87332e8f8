#pragma once
// The matchday-closing countdown: the arithmetic that turns the closing date
// and time into days, hours and minutes left, and TCronos, which takes one
// minute off once a minute and hands the new figures to the window.
//
// Dates are date-times in days since 30-12-1899 (whole part the date, fraction
// the time of day), local time.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QTimer;

namespace brovena {

// Left edges of LDias, LHoras, LMinut while counting and once the count ended.
inline constexpr int kPosicionCuenta[3] = {269, 328, 384};
inline constexpr int kPosicionFin[3] = {272, 332, 388};

// The local date-time of a moment (seconds since 1970 UTC), in days.
double FechaHoraLocal(std::int64_t segundos_utc);
// A calendar date in days (30-12-1899 is 0).
double DiasDeFecha(int dia, int mes, int anio);

// "hh:mm" or "hh:mm:ss" as a fraction of a day; no value when it is no time.
std::optional<double> LeerHora(const std::string& texto);

struct CuentaAtras {
    bool hora_valida = false; // false: the labels show "00" where they are, no count starts
    int dias = 0;
    int horas = 0;
    int minutos = 0;
};

// Keeps the digits and ':' of the closing time, adds it to the closing date
// and gives what is left until then from ahora (all zero once it has passed).
CuentaAtras CalcularCuentaAtras(double fecha_cierre, const std::string& hora_cierre, double ahora);

// The text of a label: "07", "10", "123".
std::string TextoCuenta(int n);
// A label's caption read back as a number (not a number: 0).
int NumeroDeEtiqueta(const std::string& texto);

// What the labels show after a tick.
struct EstadoCronos {
    int Dias = 0;
    int Horas = 0;
    int Minutos = 0;
    bool Terminado = false; // show "--" in the three labels at kPosicionFin
};

// Counts down once a minute on a timer of the thread that creates it (the
// window's), so the labels are only touched there and the count stops with the
// window that owns it. Avanzar() is one wake-up; tests call it directly.
class TCronos {
public:
    using Mostrar = std::function<void(const EstadoCronos&)>;

    // Starts counting from these figures (those the labels show). The owner
    // (the window) keeps the object; destroying it stops the count.
    TCronos(int dias, int horas, int minutos, Mostrar mostrar, int intervalo_ms = 60000);
    ~TCronos();
    TCronos(const TCronos&) = delete;
    TCronos& operator=(const TCronos&) = delete;

    // One wake-up: one minute off (unless already zero), the labels updated,
    // and the count stopped once it reached zero.
    void Avanzar();
    bool Activo() const { return activo_; }
    void Detener();

    int Dias() const { return dias_; }
    int Horas() const { return horas_; }
    int Minutos() const { return minutos_; }

private:
    int dias_, horas_, minutos_;
    Mostrar mostrar_;
    bool activo_ = true;
    std::unique_ptr<QTimer> temporizador_;
};

} // namespace brovena
