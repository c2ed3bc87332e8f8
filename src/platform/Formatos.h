#pragma once
// Money, numbers and dates in the Spanish conventions, whatever the locale.
#include <optional>
#include <string>

namespace brovena {


// A price as stored ("0.75", "0,75", " 0.75 "): blanks and controls around it
// removed, '.' or ',' taken as the decimal point. No value when it is not a number.
std::optional<double> LeerDecimal(const std::string& texto);

// The dearest price a bet of this program can have, in euros.
inline constexpr double kPrecioMaximo = 1000.0;

// The amount of a price text, when it is one: a number (LeerDecimal) above 0
// and at most kPrecioMaximo that, held as a float and shown to the cent, is
// still at least 0,01. A negative price, 0, or one too big for a float would
// show costs such as "-60", "inf" or "-nan"; one too small would price bets at 0.
std::optional<double> LeerPrecioValido(const std::string& texto);

// A stored price: the default for an empty text and for one that is no price.
float LeerPrecio(const std::string& texto, const std::string& por_defecto);

// --- Number texts -------------------------------------------------------------
// Every rule by which a number becomes text has its own name here; each window
// uses the one its figure asks for. The separators are fixed: ',' before the
// decimals and '.' between thousands, whatever the locale.

// General: the shortest form with at most 15 significant digits, no thousands
// separators, no trailing zeros (11.11 -> "11,11", 33 -> "33", -0 -> "0",
// 1234.5 -> "1234,5"). The labels of counts, percentages and amounts.
std::string TextoGeneral(long double v);

// The general form cut (not rounded) two characters after the ',' (or as
// many as decimales): 12.3456 -> "12,34", 7.5 -> "7,5", 3 -> "3". Money totals
// of the season report.
std::string TextoGeneralCortado(long double v, int decimales = 2);

// A number with its thousands dots and a fixed number of decimals, rounded:
// 1234.5 with 2 -> "1.234,50"; 1234567 with 0 -> "1.234.567".
std::string TextoMiles(double valor, int decimales = 2);

// Money: euros rounded to cents with thousands dots, always two decimals:
// 1234.5 -> "1.234,50", 1.5 -> "1,50". The bet model's cost text.
std::string FormatearEuros(double valor);

// The general form of an amount rounded to cents: 1.5 -> "1,5", 60.75 ->
// "60,75", 60 -> "60" (a price held as a float never shows its binary noise).
// The cost of a development's bets in the editor's summary.
std::string TextoCentimos(double importe);

// The cost of n bets at the price of one: the general form of the amount in
// cents (a price held as a float never shows its binary noise).
std::string TextoCoste(float precio, int apuestas);

// Right alignment of a number caption: Left = base - 6 (n - 1) for n
// characters (not bytes); the base is base_entera when the caption holds
// neither '.' nor ',', else base_decimal.
int IzquierdaAlineada(const std::string& texto, int base_entera, int base_decimal);

// Thousands dots put into a figure as it is written ("1234,5", the winners
// and prizes of the prize document, a general text): a '.' before every third
// character counted back from the ',' (or the end), never before the first
// character; a ',' followed by one character gets a "0". Nothing is checked or
// rounded: "1234567" -> "1.234.567", "1234,5" -> "1.234,50", "72,85" stays.
// puntos, when given, grows by the dots put in.
std::string MilesDeCifra(const std::string& cifra, int* puntos = nullptr);

// "dd-mm-yyyy".
std::string FormatearFecha(int dia, int mes, int anio);
// Parses "dd-mm-yyyy" or "dd/mm/yyyy"; false when malformed.
bool LeerFecha(const std::string& texto, int& dia, int& mes, int& anio);

} // namespace brovena
