/*
 * Loads the referee files into one vector of records and derives the name list from it. Cargar
 * passes each matching file to LeerArchivoArbitros with the room still left, and appends the
 * result only if the whole file was good. Names are decoded after the last file, so the list
 * covers all records kept.
 */
#include "model/Clasebdarbitros.h"

#include "platform/Archivos.h"
#include "platform/Listas.h"
#include "platform/ProgramDir.h"

namespace {
// Reads the whole records of one file; false when any of them is bad.
bool LeerArchivoArbitros(const std::string& ruta, std::size_t limite, std::vector<TArbitro>& r)
{
    std::vector<std::uint8_t> datos;
    // The 2531 bytes added to the size let a file end in an incomplete record, which the division
    // below drops.
    if (!brovena::LeerArchivo(ruta, datos, limite * TArbitro::kTamanoRegistro + TArbitro::kTamanoRegistro - 1))
        return false;
    const std::size_t n = datos.size() / TArbitro::kTamanoRegistro;
    if (n > limite)
        return false;
    r.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        if (!r[i].LeerRegistro(datos.data() + i * TArbitro::kTamanoRegistro))
            return false;
    return true;
}
} // namespace

void TBDArbitros::Cargar()
{
    registros_.clear();
    nombres_.clear();
    const std::string carpeta = brovena::RutaPrograma("Dat\\");
    for (const auto& nombre : brovena::ListarArchivos(carpeta, "BDArbitros")) {
        if (nombre.compare(0, 10, "BDArbitros") != 0)
            continue;
        std::vector<TArbitro> leidos;
        // The limit shrinks as files load, which keeps the total within the int16 of NumRegistros.
        if (!LeerArchivoArbitros(carpeta + nombre, kMaxRegistros - registros_.size(), leidos))
            continue;
        registros_.insert(registros_.end(), leidos.begin(), leidos.end());
    }
    nombres_.reserve(registros_.size());
    for (const auto& a : registros_)
        nombres_.push_back(a.Nombre());
    brovena::OrdenarNombres(nombres_);
}

TArbitro TBDArbitros::BuscarArbitro(const std::string& nombre) const
{
    for (const auto& a : registros_)
        if (a.Nombre() == nombre)
            return a;
    return TArbitro();
}
