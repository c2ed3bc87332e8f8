/*
 * Finds a season file, checks it and fills two divisions from it. The constructor reads the bytes
 * and Cargar parses the common header, then one block per division into a temporary Bloque.
 * Members and divisions are touched only once both blocks have been read, so a rejected file
 * leaves them as constructed and cargada_ false.
 */
#include "model/Clasetemporada.h"

#include "platform/Archivos.h"
#include "platform/Binario.h"
#include "platform/ProgramDir.h"
#include "platform/Texto.h"

#include <algorithm>

namespace {

constexpr std::size_t kAnchoEquipo = 16;
constexpr std::size_t kAnchoArbitro = 20;

// One division block as read, before it is handed to a TDivision.
struct Bloque {
    std::uint16_t equipos = 0;
    std::vector<std::string> nombres;
    std::vector<std::string> arbitros;
    std::vector<TJornada> jornadas; // jornadas 1..J at index 0..J-1
};

std::string Campo(const std::uint8_t* p, std::size_t ancho)
{
    // The last byte of the field is taken as NUL.
    return brovena::LeerCampoTexto(p, ancho - 1);
}

// Reads a division block; false when it is short or beyond the limits.
bool LeerBloque(brovena::LectorBinario& l, Bloque& b)
{
    std::uint16_t arbitros = 0;
    if (!l.U16(b.equipos) || !l.U16(arbitros))
        return false;
    // An empty division ends after its two counts: no names or jornadas are read, whatever the
    // referee count says.
    if (b.equipos == 0)
        return true;
    if (b.equipos > TDivision::kMaxEquipos)
        return false;
    // Everyone meets twice, and with an odd number one team rests each jornada: 20 teams give 38
    // jornadas, 21 give 42.
    const std::size_t jornadas = b.equipos % 2 ? 2u * b.equipos : 2u * b.equipos - 2;
    // The whole block is measured before anything is read, which is why the results of the Bytes
    // calls below are not tested.
    const std::size_t necesario =
        b.equipos * kAnchoEquipo + std::size_t(arbitros) * kAnchoArbitro + jornadas * TJornada::kTamanoRegistro;
    if (l.Restante() < necesario)
        return false;
    std::uint8_t campo[kAnchoArbitro];
    for (std::uint16_t i = 0; i < b.equipos; ++i) {
        l.Bytes(campo, kAnchoEquipo);
        b.nombres.push_back(Campo(campo, kAnchoEquipo));
    }
    for (std::uint16_t i = 0; i < arbitros; ++i) {
        l.Bytes(campo, kAnchoArbitro);
        b.arbitros.push_back(Campo(campo, kAnchoArbitro));
    }
    std::uint8_t registro[TJornada::kTamanoRegistro];
    for (std::size_t j = 0; j < jornadas; ++j) {
        l.Bytes(registro, sizeof registro);
        TJornada jornada;
        if (!jornada.LeerRegistro(registro))
            return false;
        b.jornadas.push_back(jornada);
    }
    return true;
}

void Poblar(TDivision& d, const Bloque& b, std::uint16_t pv, std::uint16_t pe, std::uint16_t pd, std::uint8_t ind)
{
    d.PonerNumEquipos(b.equipos);
    d.PonerPuntosVictoria(pv);
    d.PonerPuntosEmpate(pe);
    d.PonerPuntosDerrota(pd);
    d.PonerIndicador(ind);
    if (b.equipos == 0)
        return;
    d.PonerEquipos(b.nombres);
    d.PonerArbitros(b.arbitros);
    // Index 0 holds jornada 1, hence the shift.
    for (std::size_t j = 0; j < b.jornadas.size(); ++j)
        d.PonerJornada(std::uint16_t(j + 1), b.jornadas[j]);
}

} // namespace

std::string TTemporada::NombreArchivo(std::uint16_t liga, std::uint16_t temporada)
{
    return "Temp" + std::to_string(liga) + brovena::DosDigitos(temporada) + ".prq";
}

std::string TTemporada::Carpeta(std::uint16_t temporada)
{
    return "Dat\\T" + brovena::DosDigitos(temporada) + "\\";
}

TTemporada::TTemporada(std::uint16_t liga, std::uint16_t temporada)
    : TTemporada(liga, temporada, brovena::RutaPrograma(Carpeta(temporada)))
{
}

TTemporada::TTemporada(std::uint16_t liga, std::uint16_t temporada, const std::string& carpeta)
    : liga_(liga), temporada_(temporada)
{
    const std::string nombre = NombreArchivo(liga, temporada);
    if (!brovena::ExisteArchivoExacto(carpeta, nombre))
        return;
    // Two full referee lists take 2 x 65535 x 20 = 2,621,400 bytes, well within the 8,388,608
    // allowed here.
    std::vector<std::uint8_t> datos;
    // The largest valid file is a few hundred kilobytes; the referee lists
    // can add at most 65535 names per division.
    if (!brovena::LeerArchivo(carpeta + nombre, datos, std::size_t(8) << 20))
        return;
    cargada_ = Cargar(datos);
}

bool TTemporada::Cargar(const std::vector<std::uint8_t>& datos)
{
    brovena::LectorBinario l(datos);
    std::uint16_t temporada = 0, zonas[8] = {}, pv = 0, pe = 0, pd = 0;
    std::uint8_t indicador = 0;
    bool ok = l.U16(temporada);
    // After the first short read, ok stops every later one, so a single test before the blocks is
    // enough.
    for (auto& z : zonas)
        ok = ok && l.U16(z);
    ok = ok && l.U16(pv) && l.U16(pe) && l.U16(pd) && l.U8(indicador);
    Bloque b1, b2;
    if (!ok || !LeerBloque(l, b1) || !LeerBloque(l, b2))
        return false;
    // The season stated in the file replaces the one asked for, while liga_ keeps the
    // constructor's value.
    temporada_ = temporada;
    std::copy(std::begin(zonas), std::end(zonas), zonas_);
    puntosVictoria_ = pv;
    puntosEmpate_ = pe;
    puntosDerrota_ = pd;
    indicador_ = indicador;
    Poblar(div1_, b1, pv, pe, pd, indicador);
    Poblar(div2_, b2, pv, pe, pd, indicador);
    return true;
}
