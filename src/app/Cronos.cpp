/*
 * Turns a closing date and time into the days, hours and minutes left, then counts them down on a
 * Qt timer. CalcularCuentaAtras adds the day fraction from LeerHora to the date, so that date and
 * the current time must share the same local day count. TCronos works from its three figures alone
 * and does not reread the clock, so ticks that come late are not made up.
 */
#include "app/Cronos.h"

#include "platform/ProgramDir.h"

#include <QDate>
#include <QDateTime>
#include <QTimer>

#include <cmath>

namespace brovena {

double FechaHoraLocal(std::int64_t segundos_utc)
{
    QDateTime local = QDateTime::fromSecsSinceEpoch(segundos_utc).toLocalTime();
    double dias = static_cast<double>(QDate(1899, 12, 30).daysTo(local.date()));
    double fraccion = local.time().msecsSinceStartOfDay() / 86400000.0;
    return dias + fraccion;
}

double DiasDeFecha(int dia, int mes, int anio)
{
    QDate f(anio, mes, dia);
    if (!f.isValid())
        return 0;
    return static_cast<double>(QDate(1899, 12, 30).daysTo(f));
}

std::optional<double> LeerHora(const std::string& texto)
{
    int partes[3] = {0, 0, 0};
    int n = 0;
    int digitos = 0;
    for (char c : texto) {
        if (c == ':') {
            // Rejects an empty group and a third colon, which also keeps n within partes.
            if (digitos == 0 || ++n > 2)
                return std::nullopt;
            digitos = 0;
        } else if (c >= '0' && c <= '9') {
            if (++digitos > 2)
                return std::nullopt;
            partes[n] = partes[n] * 10 + (c - '0');
        } else {
            return std::nullopt;
        }
    }
    // At least one colon is required, and the last group needs digits: "18" and "18:" both fail.
    if (n < 1 || digitos == 0)
        return std::nullopt;
    if (partes[0] > 23 || partes[1] > 59 || partes[2] > 59)
        return std::nullopt;
    return (partes[0] * 3600 + partes[1] * 60 + partes[2]) / 86400.0;
}

CuentaAtras CalcularCuentaAtras(double fecha_cierre, const std::string& hora_cierre, double ahora)
{
    CuentaAtras c;
    std::string limpio;
    // "21:00 h" becomes "21:00", but "21.00" becomes "2100", which LeerHora refuses.
    for (char ch : hora_cierre)
        if ((ch >= '0' && ch <= '9') || ch == ':')
            limpio.push_back(ch);
    auto hora = LeerHora(limpio);
    if (!hora)
        return c;
    c.hora_valida = true;
    double queda = fecha_cierre + *hora - ahora;
    if (queda <= 0)
        return c;
    double entero = std::floor(queda);
    long long ms = std::llround((queda - entero) * 86400000.0);
    long long dias = static_cast<long long>(entero);
    // Rounding can fill a whole day: 1.999999999 days gives 86400000 ms, carried here to 2 days, 0
    // hours.
    if (ms >= 86400000) {
        ++dias;
        ms -= 86400000;
    }
    c.dias = static_cast<int>(dias);
    c.horas = static_cast<int>(ms / 3600000);
    c.minutos = static_cast<int>((ms % 3600000) / 60000);
    return c;
}

std::string TextoCuenta(int n)
{
    return DosDigitos(n);
}

int NumeroDeEtiqueta(const std::string& texto)
{
    // Nine digits at most keep n within a 32-bit int.
    if (texto.empty() || texto.size() > 9)
        return 0;
    int n = 0;
    for (char c : texto) {
        if (c < '0' || c > '9')
            return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

TCronos::TCronos(int dias, int horas, int minutos, Mostrar mostrar, int intervalo_ms)
    : dias_(dias), horas_(horas), minutos_(minutos), mostrar_(std::move(mostrar)),
      temporizador_(std::make_unique<QTimer>())
{
    QObject::connect(temporizador_.get(), &QTimer::timeout, [this] { Avanzar(); });
    temporizador_->start(intervalo_ms);
}

TCronos::~TCronos()
{
    Detener();
}

void TCronos::Detener()
{
    activo_ = false;
    if (temporizador_)
        temporizador_->stop();
}

void TCronos::Avanzar()
{
    if (!activo_)
        return;
    bool cero = dias_ < 1 && horas_ < 1 && minutos_ < 1;
    if (!cero) {
        // Borrows from the larger units: 1 day, 0:00 becomes 0 days, 23:59.
        if (--minutos_ < 0) {
            minutos_ = 59;
            if (--horas_ < 0) {
                horas_ = 23;
                --dias_;
            }
        }
    }
    EstadoCronos e{dias_, horas_, minutos_, dias_ < 1 && horas_ < 1 && minutos_ < 1};
    // Stops before the callback runs, so mostrar_ already finds Activo() false on the final state.
    if (e.Terminado)
        Detener();
    if (mostrar_)
        mostrar_(e);
}

} // namespace brovena
