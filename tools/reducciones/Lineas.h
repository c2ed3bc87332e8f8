#pragma once
// The text files of the library's compact codes and sums: one item a line,
// lines starting with '#' and empty ones passed over, each item read by its
// Leer(line, item, &fault) and written by its Escribir(item).
#include <fstream>
#include <string>
#include <vector>

#include "platform/Archivos.h"

namespace brovena::reducciones {

// A file of items kept as it was read, its comments and the order of its lines,
// so that a search can mend an item's line, drop it, or add lines of its own at
// the end under a comment of its own, and write everything else back as it was.
template <class T>
struct ArchivoLineas {
    std::vector<std::string> texto; // every line of the file, the items' among them
    std::vector<T> items;
    std::vector<std::size_t> donde; // the line of each item in texto
    std::size_t nota = std::size_t(-1); // the comment line of the lines added

    // A missing file reads as no items where sinArchivo is true.
    bool LeerDe(const std::string& ruta, std::string* error, bool sinArchivo)
    {
        *this = ArchivoLineas{};
        std::ifstream in(ruta);
        if (!in) {
            if (!sinArchivo && error)
                *error = "cannot read " + ruta;
            return sinArchivo;
        }
        std::string linea, fallo;
        while (std::getline(in, linea)) {
            texto.push_back(linea);
            if (linea.empty() || linea[0] == '#')
                continue;
            T x;
            if (!Leer(linea, x, &fallo)) {
                if (error)
                    *error = ruta + ":" + std::to_string(texto.size()) + ": " + fallo;
                return false;
            }
            items.push_back(std::move(x));
            donde.push_back(texto.size() - 1);
        }
        return true;
    }
    // The line number of item k, for messages.
    int Linea(std::size_t k) const { return int(donde[k]) + 1; }
    void Cambiar(std::size_t k, const T& x)
    {
        items[k] = x;
        texto[donde[k]] = Escribir(x);
    }
    void Quitar(std::size_t k)
    {
        const std::size_t l = donde[k];
        texto.erase(texto.begin() + std::ptrdiff_t(l));
        items.erase(items.begin() + std::ptrdiff_t(k));
        donde.erase(donde.begin() + std::ptrdiff_t(k));
        for (auto& x : donde)
            x -= x > l ? 1 : 0;
        if (nota != std::size_t(-1) && nota > l)
            --nota;
    }
    // Adds x at the end, under the comment of the lines added (Nota).
    void Anadir(const T& x)
    {
        if (nota == std::size_t(-1)) {
            nota = texto.size();
            texto.emplace_back("#");
        }
        donde.push_back(texto.size());
        texto.push_back(Escribir(x));
        items.push_back(x);
    }
    // The comment above the lines added, one line starting with '#'.
    void Nota(const std::string& comentario)
    {
        if (nota != std::size_t(-1))
            texto[nota] = comentario;
    }
    std::string Texto() const
    {
        std::string s;
        for (const auto& l : texto)
            s += l + "\n";
        return s;
    }
};

// False, with the line and its fault, when a line is not an item; a missing
// file reads as no items where sinArchivo is true, as a fault otherwise.
template <class T>
bool LeerLineas(const std::string& ruta, std::vector<T>& v, std::string* error, bool sinArchivo)
{
    ArchivoLineas<T> a;
    const bool bien = a.LeerDe(ruta, error, sinArchivo);
    v = std::move(a.items);
    return bien;
}

template <class T>
bool EscribirLineas(const std::string& ruta, const std::vector<T>& v, const std::string& cabecera)
{
    std::string texto = cabecera;
    for (const auto& x : v)
        texto += Escribir(x) + "\n";
    return GuardarArchivo(ruta, texto);
}

} // namespace brovena::reducciones
