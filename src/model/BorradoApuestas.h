#pragma once
// What the user is told when the delete-and-renumber of a saved bet
// (platform/Archivos.h, BorrarNumerado) does not go through.
#include "platform/Archivos.h"

#include <string>

namespace brovena {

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
    case BorradoNumerado::SinDeshacer:
        return "No se ha podido renumerar la apuesta " + fallo +
               "; revise las apuestas de la jornada, ninguna se ha perdido..";
    }
    return std::string();
}

} // namespace brovena
