#pragma once
// Money, numbers and dates in the Spanish conventions, whatever the locale.
#include <optional>
#include <string>

namespace brovena {

// "1234.5" with 2 decimals -> "1.234,50"; with 0 decimals -> "1.235".
std::string FormatearMiles(double valor, int decimales = 2);

// A price as stored ("0.75", "0,75", " 0.75 "): blanks and controls around it
// removed, '.' or ',' taken as the decimal point. No value when it is not a number.
std::optional<double> LeerDecimal(const std::string& texto);

// LeerDecimal with a default for an empty text; 0 when not a number.
float LeerPrecio(const std::string& texto, const std::string& por_defecto);

// The general text form of a number with the decimal comma: at most 15
// significant digits, no thousands separators, no trailing zeros
// (11.11 -> "11,11", 33 -> "33", -0 -> "0").
std::string TextoGeneral(long double v);

// Euros rounded to cents, "0,75" style with thousands: 1234.5 -> "1.234,50".
std::string FormatearEuros(double valor);

// "dd-mm-yyyy".
std::string FormatearFecha(int dia, int mes, int anio);
// Parses "dd-mm-yyyy" or "dd/mm/yyyy"; false when malformed.
bool LeerFecha(const std::string& texto, int& dia, int& mes, int& anio);

} // namespace brovena
