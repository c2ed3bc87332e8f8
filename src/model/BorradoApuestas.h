#pragma once
// What the user is told when the save of a new bet file, or the
// delete-and-renumber of a saved bet (platform/Archivos.h, BorrarNumerado),
// does not go through; the same words in both games.
#include "platform/Archivos.h"

#include <string>

namespace brovena {

// The save of the bet file nombre failed with that errno (ArchivoEnCurso::Error).
inline std::string MensajeGuardado(const std::string& nombre, int error)
{
    return "No se ha podido guardar la apuesta en " + nombre + ": " + CausaFallo(error) + "..";
}

// nombre: the bet file to delete; fallo: the one whose renaming failed. Empty
// when the deletion was done.
inline std::string MensajeBorrado(const BorradoNumerado& r, const std::string& nombre, const std::string& fallo)
{
    switch (r.estado) {
    case BorradoNumerado::Hecho: return std::string();
    case BorradoNumerado::NoEncontrado: return "No se encuentra la apuesta " + nombre + "..";
    case BorradoNumerado::NoApartado: return "No se ha podido borrar la apuesta " + nombre + "..";
    case BorradoNumerado::Deshecho:
        return "No se ha podido renumerar la apuesta " + fallo + "; no se ha borrado ninguna apuesta..";
    case BorradoNumerado::Otra:
        return "La apuesta " + nombre +
               " ya no es la que se muestra: otra copia del programa, u otro programa, ha cambiado las "
               "apuestas de la jornada; no se ha borrado ninguna apuesta..";
    case BorradoNumerado::SinDeshacer:
        return "No se ha podido renumerar la apuesta " + fallo +
               "; revise las apuestas de la jornada, ninguna se ha perdido..";
    }
    return std::string();
}

} // namespace brovena
