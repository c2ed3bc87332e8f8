/*
 * Builds the paths of the factor weights files and reads, writes, renames and deletes them.
 * Nothing is cached: each call asks the disk again, so the weights count as on exactly while the
 * general file is there. Reading a match's weights goes through ArchivoPesosDe, which picks the
 * match's own record or the general one, and then LeerPesos.
 */
#include "forecast/PesoFactores.h"

#include "platform/Archivos.h"
#include "platform/Binario.h"
#include "platform/ProgramDir.h"

#include <cstdio>
#include <vector>

namespace brovena {
namespace {

std::string CarpetaDat() { return RutaPrograma("Dat/"); }

std::string NombreGeneral(JuegoPesos juego)
{
    return juego == JuegoPesos::Quiniela ? "PrcntFat.prq" : "PrcntFatQG.prq";
}

std::string NombrePartido(JuegoPesos juego, int partido, int jornada)
{
    return std::string(juego == JuegoPesos::Quiniela ? "Fact" : "FactQG") + std::to_string(partido) + "Jor" +
           std::to_string(jornada) + ".prq";
}

} // namespace

int PartidosJuego(JuegoPesos juego) { return juego == JuegoPesos::Quiniela ? 15 : 6; }

std::string ArchivoPesosGeneral(JuegoPesos juego) { return CarpetaDat() + NombreGeneral(juego); }

std::string ArchivoPesosDesactivado(JuegoPesos juego)
{
    return CarpetaDat() + (juego == JuegoPesos::Quiniela ? "PrcntFatOut.prq" : "PrcntFatQGOut.prq");
}

std::string ArchivoPesosPartido(JuegoPesos juego, int partido, int jornada)
{
    return CarpetaDat() + NombrePartido(juego, partido, jornada);
}

std::string ArchivoPesosDe(JuegoPesos juego, int partido, int jornada)
{
    if (ExisteArchivoExacto(CarpetaDat(), NombrePartido(juego, partido, jornada)))
        return ArchivoPesosPartido(juego, partido, jornada);
    return ArchivoPesosGeneral(juego);
}

bool LeerPesos(const std::string& ruta, PesoFactores& pesos, std::size_t bytes)
{
    LectorBinario l;
    // Only the first 13 bytes matter; a longer file is not read beyond them.
    if (!l.Abrir(ruta, std::size_t(1) << 20))
        return false;
    // Clamped to the record's size, because Byte(i) indexes raw memory and would run past the
    // object with a larger request.
    const std::size_t n = bytes < PesoFactores::kTamano ? bytes : PesoFactores::kTamano;
    // Running out of file ends the loop but not the success: a 7-byte file fills fields 0 to 6 and
    // the result is still true.
    for (std::size_t i = 0; i < n; ++i)
        if (!l.U8(pesos.Byte(i)))
            break;
    return true;
}

bool LeerPesosPartido(JuegoPesos juego, int partido, int jornada, PesoFactores& pesos, std::size_t bytes)
{
    return LeerPesos(ArchivoPesosDe(juego, partido, jornada), pesos, bytes);
}

bool EscribirPesos(const std::string& ruta, const PesoFactores& pesos)
{
    EscritorBinario w;
    for (std::size_t i = 0; i < PesoFactores::kTamano; ++i)
        w.U8(pesos.Byte(i));
    return w.Guardar(ruta);
}

bool PesosActivados(JuegoPesos juego) { return ExisteArchivoExacto(CarpetaDat(), NombreGeneral(juego)); }

bool DesactivarPesos(JuegoPesos juego)
{
    if (!PesosActivados(juego))
        return false;
    // rename() replaces an older disabled file in one step.
    return std::rename(ArchivoPesosGeneral(juego).c_str(), ArchivoPesosDesactivado(juego).c_str()) == 0;
}

bool ActivarPesos(JuegoPesos juego)
{
    // The rename's own outcome is not looked at; the general file is looked for again instead, so
    // weights already on also give true, and a disabled file beside them stays untouched.
    if (!PesosActivados(juego))
        RenombrarArchivo(ArchivoPesosDesactivado(juego), ArchivoPesosGeneral(juego));
    return PesosActivados(juego);
}

void BorrarPesosAntiguos(JuegoPesos juego, int jornada)
{
    if (jornada == 0)
        return;
    const std::string dat = CarpetaDat();
    for (int k = 1; k <= PartidosJuego(juego); ++k) {
        // A match that has its record for this matchday keeps its files of other matchdays too.
        if (ExisteArchivoExacto(dat, NombrePartido(juego, k, jornada)))
            continue;
        // The closing "Jor" keeps match 1 from taking match 11's files: Fact11Jor5.prq does not
        // begin with Fact1Jor.
        const std::string prefijo = std::string(juego == JuegoPesos::Quiniela ? "Fact" : "FactQG") +
                                    std::to_string(k) + "Jor";
        for (const std::string& n : ListarArchivos(dat, prefijo))
            BorrarArchivo(dat + n);
    }
}

} // namespace brovena
