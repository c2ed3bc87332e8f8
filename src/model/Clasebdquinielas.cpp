/*
 * Keeps a season's results in fixed arrays indexed by matchday and moves them to and from one
 * binary file. Vaciar sets the defaults, CargarDe lays the file's records over them, and Guardar
 * writes the same layout back: the last matchday, one 17-byte record for each, then the virtual
 * flags. The per-matchday calls work on jornada_, which has to be 1 to 99 for them to reach stored
 * data.
 */
#include "model/Clasebdquinielas.h"

#include "platform/Archivos.h"
#include "platform/Binario.h"
#include "platform/ProgramDir.h"

#include <cstring>

using namespace brovena;

// Matchday 0 is outside the valid range, so results read as 'n' until PonerJornada chooses one.
TBDQuinielas::TBDQuinielas(std::uint16_t temporada) : TBDQuinielas(temporada, 0) {}

TBDQuinielas::TBDQuinielas(std::uint16_t temporada, std::uint8_t jornada) : temporada_(temporada), jornada_(jornada)
{
    Vaciar();
    if (Existe())
        Cargar();
}

void TBDQuinielas::Vaciar()
{
    ultima_ = 0;
    // Defaults for a matchday without a record: league matches only, all results unknown.
    std::memset(liga_, 1, sizeof liga_);
    std::memset(resultados_, 'n', sizeof resultados_);
    std::memset(virtuales_, 0, sizeof virtuales_);
}

std::string TBDQuinielas::Ruta() const
{
    return RutaPrograma("Dat\\T" + DosDigitos(temporada_) + "\\BDQui" + DosDigitos(temporada_) + ".prq");
}

bool TBDQuinielas::Existe() const
{
    return ExisteArchivoExacto(RutaPrograma("Dat\\T" + DosDigitos(temporada_)), "BDQui" + DosDigitos(temporada_) + ".prq");
}

bool TBDQuinielas::Cargar()
{
    return CargarDe(Ruta());
}

bool TBDQuinielas::CargarDe(const std::string& ruta)
{
    Vaciar();
    LectorBinario l;
    if (!l.Abrir(ruta, 1 << 20))
        return false;
    std::int8_t ultima = 0;
    // Each record takes 17 bytes, one flag and 16 results, so a last matchday of 38 needs 646
    // bytes after the first. Checking this beforehand lets the loop read without testing each
    // call.
    if (!l.I8(ultima) || ultima < 0 || ultima > kMaxJornadas ||
        l.Restante() < std::size_t(ultima) * kPosiciones) {
        error_ = "La base de resultados BDQui" + DosDigitos(temporada_) + ".prq no es valida..";
        return false;
    }
    for (int j = 1; j <= ultima; ++j) {
        l.U8(liga_[j]);
        l.Bytes(&resultados_[j][1], kPosiciones - 1);
    }
    // The flags are optional: a file that ends after the records leaves them at 0.
    if (l.Restante() >= kPosiciones)
        l.Bytes(virtuales_, kPosiciones);
    // Set only once the records are in, so a refused file leaves the count at 0.
    ultima_ = ultima;
    return true;
}

bool TBDQuinielas::Guardar()
{
    error_.clear();
    EscritorBinario w;
    w.U8(std::uint8_t(ultima_));
    for (int j = 1; j <= ultima_; ++j) {
        w.U8(liga_[j]);
        w.Bytes(&resultados_[j][1], kPosiciones - 1);
    }
    w.Bytes(virtuales_, kPosiciones);
    if (!ExisteCarpeta(RutaPrograma("Dat\\T" + DosDigitos(temporada_))) || !w.Guardar(Ruta())) {
        error_ = "No se han podido guardar los resultados en BDQui" + DosDigitos(temporada_) + ".prq..";
        return false;
    }
    return true;
}

bool TBDQuinielas::HayResultados() const
{
    if (!JornadaValida())
        return false;
    // Position 0 is not in the file and keeps its 'n', so including it cannot give a false result.
    for (int p = 0; p < kPosiciones; ++p)
        if (resultados_[jornada_][p] != 'n')
            return true;
    return false;
}

char TBDQuinielas::Resultado(std::int8_t posicion) const
{
    if (!JornadaValida() || posicion < 0 || posicion >= kPosiciones)
        return 'n';
    // The check is against 99, not ultima_: Vaciar fills every row, so matchdays beyond those
    // loaded can be read too.
    return resultados_[jornada_][posicion];
}

char TBDQuinielas::EsDeLiga() const
{
    return JornadaValida() ? char(liga_[jornada_]) : char(1);
}

char TBDQuinielas::ResultadoVirtual(std::int8_t posicion) const
{
    if (posicion < 0 || posicion >= kPosiciones)
        return 0;
    return char(virtuales_[posicion]);
}

bool TBDQuinielas::PonerResultados(const std::uint8_t* resultados)
{
    if (!JornadaValida()) {
        error_ = "La jornada " + std::to_string(jornada_) + " no puede guardarse en la base de resultados..";
        return false;
    }
    std::memcpy(&resultados_[jornada_][1], resultados + 1, kPosiciones - 1);
    // Guardar writes ultima_ records, so the count must rise before the write, and the old one is
    // kept for a failure. Storing matchday 8 when the last is 5 also writes 6 and 7.
    const int antes = ultima_;
    if (jornada_ > ultima_)
        ultima_ = jornada_; // the matchdays in between keep their defaults
    if (!Guardar()) {
        ultima_ = antes;
        return false;
    }
    return true;
}
