/*
 * Keeps a season's results in a table in memory that is read whole when the object is built and
 * written whole on each change. The table starts as all 'n', so whatever the file lacks reads as
 * unknown. Queries and SetResultados work on the row of jornada_, which they check first because
 * neither the constructor nor PonerJornada limits it.
 */
#include "quinigol/Clasebdquinigol.h"

#include "platform/Archivos.h"
#include "platform/Binario.h"
#include "platform/ProgramDir.h"

#include <cstring>

using namespace brovena;

namespace {
std::string Carpeta(std::uint16_t temporada)
{
    return RutaPrograma("Dat/T" + DosDigitos(temporada));
}
std::string Nombre(std::uint16_t temporada)
{
    return "BDQuiG" + DosDigitos(temporada) + ".prq";
}
} // namespace

TBDQuiniGol::TBDQuiniGol(std::uint16_t temporada, std::uint8_t jornada)
    : temporada_(temporada), jornada_(std::int8_t(jornada))
{
    std::memset(resultados_, 'n', sizeof resultados_);
    if (ExisteBD())
        CargarBD();
}

std::string TBDQuiniGol::Ruta() const
{
    return Carpeta(temporada_) + "/" + Nombre(temporada_);
}

bool TBDQuiniGol::ExisteBD() const
{
    return ExisteArchivoExacto(Carpeta(temporada_), Nombre(temporada_));
}

void TBDQuiniGol::CargarBD()
{
    LectorBinario l;
    if (!l.Abrir(Ruta(), 1 << 20))
        return;
    std::uint8_t cuenta;
    if (!l.U8(cuenta))
        return;
    // Row 99 is the last of the table, so a larger count is cut and the remaining bytes are not
    // read.
    cuenta_ = cuenta > kMaxJornadas ? kMaxJornadas : cuenta;
    for (int j = 1; j <= cuenta_; ++j)
        for (int m = 0; m <= 6; ++m)
            for (int s = 0; s <= 1; ++s) {
                std::uint8_t v;
                if (!l.U8(v))
                    return; // the rest stays 'n'
                resultados_[j][m][s] = char(v);
            }
}

bool TBDQuiniGol::GuardarBD() const
{
    EscritorBinario e;
    e.U8(cuenta_);
    // Rows go out without gaps from matchday 1, which fixes each sign's place: matchday 3, match
    // 2, side 1 is at offset 1 + 28 + 4 + 1 = 34.
    for (int j = 1; j <= cuenta_; ++j)
        e.Bytes(resultados_[j], 14);
    if (!CrearCarpeta(Carpeta(temporada_)))
        return false;
    return e.Guardar(Ruta());
}

bool TBDQuiniGol::HayResultados() const
{
    if (jornada_ < 1 || jornada_ > kMaxJornadas)
        return false;
    // Match 0 is stored but not looked at here, so a matchday with signs only in match 0 counts as
    // having no results.
    for (int m = 1; m <= 6; ++m)
        for (int s = 0; s <= 1; ++s)
            if (resultados_[jornada_][m][s] != 'n')
                return true;
    return false;
}

char TBDQuiniGol::GetResultado(short partido, char lado) const
{
    if (jornada_ < 1 || jornada_ > kMaxJornadas || partido < 0 || partido > 6 || lado < 0 || lado > 1)
        return 'n';
    return resultados_[jornada_][partido][int(lado)];
}

bool TBDQuiniGol::SetResultados(const char* pares)
{
    if (!pares || jornada_ < 1 || jornada_ > kMaxJornadas)
        return false;
    // pares must hold 14 signs in the table's order, both sides of match 0 first.
    std::memcpy(resultados_[jornada_], pares, 14);
    // Going from 5 stored matchdays to 8 makes the count 8; without this the new row would not be
    // written.
    if (jornada_ > cuenta_)
        cuenta_ = std::uint8_t(jornada_); // matchdays in between are stored as unknown
    return GuardarBD();
}
