#pragma once
// Deciphers the FTP settings that the service publishes enciphered. The key
// is a setting (ClaveDescifrado in Software\Brovena), never a constant of the
// program; see the README.
#include <optional>
#include <string>

namespace brovena {

class TDesEncriptar {
public:
    // Takes the key from the setting ClaveDescifrado.
    TDesEncriptar();
    explicit TDesEncriptar(std::string clave);

    // The plain text of a stored text (8-bit characters). No value when the
    // text cannot be deciphered: no key, an odd number of digits, a character
    // below '0'. The empty text gives the empty text.
    std::optional<std::string> Desencriptar(const std::string& texto) const;

private:
    std::string clave_; // CP1252 bytes
};

} // namespace brovena
