#pragma once
// The settings of the key Software\Brovena of the current user, kept in an INI
// file (by default <config folder>/Software/Brovena.ini). The key "exists" when
// its file exists. Reading an absent string gives the empty text; reading an
// absent boolean gives no value, which the callers treat as the failure the
// program has always treated it as.
#include <optional>
#include <string>

namespace brovena {

class Registro {
public:
    // Opens the key. With crear false and no key, Abierto() is false and every
    // read gives the absent value; writes then do nothing. A settings file that
    // is not Legible is never opened, nor replaced with crear.
    explicit Registro(bool crear = false);
    ~Registro();
    Registro(const Registro&) = delete;
    Registro& operator=(const Registro&) = delete;

    bool Abierto() const { return abierto_; }

    bool Existe(const std::string& nombre) const;
    std::string LeerCadena(const std::string& nombre) const;
    std::optional<bool> LeerBool(const std::string& nombre) const;
    std::optional<int> LeerEntero(const std::string& nombre) const;

    void EscribirCadena(const std::string& nombre, const std::string& valor);
    void EscribirBool(const std::string& nombre, bool valor);
    void EscribirEntero(const std::string& nombre, int valor);
    void Borrar(const std::string& nombre);

    // Writes pending changes to the file now (also done on destruction).
    void Sincronizar();

    // The settings file used for the key; tests point it at a temporary file.
    static void PonerArchivo(const std::string& ruta);
    static std::string Archivo();
    // False when something stands under the name that is not an ordinary file
    // this process can read (a FIFO, a folder ...): the key is then missing.
    static bool Legible(const std::string& ruta);
    // Whether this process can keep what it writes into the file: the file
    // and its folder (a save replaces it through a file beside it) can be
    // written.
    static bool Escribible(const std::string& ruta);

private:
    struct Impl;
    Impl* impl_ = nullptr;
    bool abierto_ = false;
};

} // namespace brovena
