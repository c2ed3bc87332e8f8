#pragma once
// The text files of the library's compact codes and sums: one item a line,
// lines starting with '#' and empty ones passed over, each item read by its
// Leer(line, item, &fault) and written by its Escribir(item).
#include <fstream>
#include <string>
#include <vector>

#include "platform/Archivos.h"

namespace brovena::reducciones {

// False, with the line and its fault, when a line is not an item; a missing
// file reads as no items where sinArchivo is true, as a fault otherwise.
template <class T>
bool LeerLineas(const std::string& ruta, std::vector<T>& v, std::string* error, bool sinArchivo)
{
    v.clear();
    std::ifstream in(ruta);
    if (!in) {
        if (!sinArchivo && error)
            *error = "cannot read " + ruta;
        return sinArchivo;
    }
    std::string linea, fallo;
    for (int n = 1; std::getline(in, linea); ++n) {
        if (linea.empty() || linea[0] == '#')
            continue;
        T x;
        if (!Leer(linea, x, &fallo)) {
            if (error)
                *error = ruta + ":" + std::to_string(n) + ": " + fallo;
            return false;
        }
        v.push_back(std::move(x));
    }
    return true;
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
