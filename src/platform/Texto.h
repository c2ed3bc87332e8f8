#pragma once
// Text on disk is CP1252; in memory it is UTF-8.
#include <cstddef>
#include <string>
#include <string_view>

namespace brovena {

// CP1252 bytes -> UTF-8. The five bytes CP1252 leaves undefined map to the C1
// control of the same value, so that a round trip keeps them.
std::string DesdeCp1252(std::string_view cp1252);

// UTF-8 -> CP1252. Characters CP1252 cannot hold become '?'.
std::string HaciaCp1252(std::string_view utf8);

// A fixed-width text field: the bytes up to the first NUL, decoded.
std::string LeerCampoTexto(const unsigned char* campo, std::size_t ancho);

// Writes a UTF-8 text into a fixed-width field: encoded, cut to at most ancho - 1
// bytes when terminado (room for the NUL) or ancho bytes otherwise, NUL-padded.
void EscribirCampoTexto(unsigned char* campo, std::size_t ancho, std::string_view utf8, bool terminado = true);

// The text without the characters of code 32 or less at either end.
std::string Recortar(std::string_view s);

// The first n characters of a UTF-8 text (not bytes).
std::string PrefijoUtf8(std::string_view utf8, std::size_t n);

// The capital of one CP1252 character, as the system's upper case gives it: a-z,
// the accented small letters (à -> À, ñ -> Ñ, š -> Š, œ -> Œ, ž -> Ž, ÿ -> Ÿ);
// every other byte, ß and µ among them, stays.
unsigned char MayusculaCp1252(unsigned char c);

// Bytes of CP1252 text, each upper-cased on its own.
std::string MayusculasCp1252(std::string_view cp1252);

// A UTF-8 text upper-cased character by character as its CP1252 form would be;
// characters CP1252 cannot hold stay as they are.
std::string Mayusculas(std::string_view utf8);

} // namespace brovena
