/*
 * Reads one season's file of other-competition matches in the constructor and serves the records
 * by index. If the file is absent or can't be read, the list stays empty and the object still
 * works: the accessors go through Partido, which answers with a blank record for an index out of
 * range.
 */
#include "model/Clasebdotrorneos.h"

#include "platform/Archivos.h"
#include "platform/ProgramDir.h"
#include "platform/Texto.h"

#include <cstring>

std::string TBDOTrorneos::NombreArchivo(std::uint16_t temporada)
{
    return "OTrorneo" + brovena::DosDigitos(temporada) + ".prq";
}

TBDOTrorneos::TBDOTrorneos(std::uint16_t temporada) : temporada_(temporada)
{
    const std::string carpeta = brovena::RutaPrograma("Dat\\T" + brovena::DosDigitos(temporada) + "\\");
    const std::string nombre = NombreArchivo(temporada);
    if (!brovena::ExisteArchivoExacto(carpeta, nombre))
        return;
    // The record count is a 16-bit number: a larger file is not one of ours.
    std::vector<std::uint8_t> datos;
    if (!brovena::LeerArchivo(carpeta + nombre, datos, 65535 * kTamanoRegistro + kTamanoRegistro - 1))
        return;
    const std::size_t n = datos.size() / kTamanoRegistro;
    // The size limit above keeps n at 65535 or less, so NumPartidos does not wrap.
    partidos_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        PartidoOTorneo& p = partidos_[i];
        std::memcpy(static_cast<void*>(&p), datos.data() + i * kTamanoRegistro, kTamanoRegistro);
        // Both names get a final NUL, so a field filled to 16 bytes gives 15 characters.
        p.local[sizeof p.local - 1] = 0;
        p.visitante[sizeof p.visitante - 1] = 0;
    }
}

const PartidoOTorneo& TBDOTrorneos::Partido(std::uint16_t i) const
{
    static const PartidoOTorneo blanco;
    return i < partidos_.size() ? partidos_[i] : blanco;
}

std::string TBDOTrorneos::Local(std::uint16_t i) const
{
    return brovena::LeerCampoTexto(reinterpret_cast<const unsigned char*>(Partido(i).local), 16);
}

std::string TBDOTrorneos::Visitante(std::uint16_t i) const
{
    return brovena::LeerCampoTexto(reinterpret_cast<const unsigned char*>(Partido(i).visitante), 16);
}

bool TBDOTrorneos::Enfrentados(const std::string& a, const std::string& b, std::uint16_t i) const
{
    // The range is tested here and not left to Partido, because its blank record has golesLocal 0,
    // which would count as a played match.
    if (i >= partidos_.size() || partidos_[i].golesLocal == kNoJugado)
        return false;
    const std::string l = Local(i), v = Visitante(i);
    return (l == a && v == b) || (l == b && v == a);
}
