/*
 * Loads and saves one matchday and manages the numbered bet files beside it. Construction reads
 * the price, counts the bet files from a folder listing and, if the matchday file is among the
 * names, loads it; otherwise the matches keep their empty values. All file names come from the
 * season, the matchday, a letter and a number, and the same helpers build and recognise them. The
 * bet classes save through GuardarNueva and delete through BorrarYRenumerar, which both leave
 * their outcome in error_.
 */
#include "quinigol/Clasequinigol.h"

#include "model/BorradoApuestas.h"
#include "platform/Archivos.h"
#include "platform/Binario.h"
#include "platform/Formatos.h"
#include "platform/ProgramDir.h"
#include "platform/Settings.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

using namespace brovena;

namespace {
constexpr std::size_t kTamanoRecorrido = 56; // run positions 0-55 exist

// The number nn of a bet-file name "QuG<ss><jj><L><nn>.prq", or 0 when the name
// is not one of them.
int NumeroDeNombre(const std::string& nombre, const std::string& prefijo)
{
    if (nombre.size() <= prefijo.size() + 4 || nombre.compare(0, prefijo.size(), prefijo) != 0)
        return 0;
    if (nombre.compare(nombre.size() - 4, 4, ".prq") != 0)
        return 0;
    // For "QuG0507S01.prq" with prefix "QuG0507S" this leaves "01", which gives 1. Five digits at
    // most keep atoi within int.
    std::string cifras = nombre.substr(prefijo.size(), nombre.size() - prefijo.size() - 4);
    if (cifras.empty() || cifras.size() > 5)
        return 0;
    for (char c : cifras)
        if (c < '0' || c > '9')
            return 0;
    return std::atoi(cifras.c_str());
}
} // namespace

TQuiniGol::TQuiniGol(std::uint16_t temporada, std::uint16_t jornada)
    : temporada_(temporada), jornada_(jornada)
{
    LeerCoste();
    // Every other field keeps its empty value (see the members and PartidoQuiniGol).
    if (BuscarArchivos())
        CargarJornada();
}

TQuiniGol::TQuiniGol(std::uint16_t temporada, std::uint16_t jornada, const std::vector<std::string>& archivos)
    : temporada_(temporada), jornada_(jornada)
{
    LeerCoste();
    if (BuscarArchivos(archivos))
        CargarJornada();
}

void TQuiniGol::LeerCoste()
{
    // An empty value, or one that is no price (not a number, 0 or below, too
    // big, below a cent), gives the price of a first start, 1; so does a key
    // that cannot be opened, whose every value reads empty.
    const Registro r(false);
    coste_ = LeerPrecio(r.LeerCadena("CosteQG"), "1");
}

std::string TQuiniGol::CarpetaTemporada() const
{
    return RutaPrograma("Dat/T" + DosDigitos(temporada_));
}

std::string TQuiniGol::NombreJornada() const
{
    return "QuG" + DosDigitos(temporada_) + DosDigitos(jornada_) + ".prq";
}

std::string TQuiniGol::NombreApuesta(char letra, int numero) const
{
    return "QuG" + DosDigitos(temporada_) + DosDigitos(jornada_) + std::string(1, letra) + DosDigitos(numero) + ".prq";
}

bool TQuiniGol::BuscarArchivos()
{
    return BuscarArchivos(ListarArchivos(CarpetaTemporada(), "QuG"));
}

bool TQuiniGol::BuscarArchivos(const std::vector<std::string>& archivos)
{
    const std::string base = "QuG" + DosDigitos(temporada_) + DosDigitos(jornada_);
    const std::string jornada = base + ".prq";
    // The counts start again at 0, so a repeated search does not add to the previous one.
    guardadas_ = guardadasS_ = guardadasM_ = guardadasD_ = guardadasR_ = 0;
    bool hallada = false;
    // Only the exact names of the bet files count (QuG0507S01.prq, not
    // QuG0507S01.prq.bak), so the counts are the files that navigation and
    // deletion walk.
    for (const auto& nombre : archivos) {
        if (nombre == jornada)
            hallada = true;
        for (char letra : {'S', 'M', 'R'}) {
            const int n = NumeroDeNombre(nombre, base + letra);
            // The name is rebuilt from its number to reject other spellings: "QuG0507S1.prq" also
            // gives 1, but the bet's name is "QuG0507S01.prq". The counts are filled even when the
            // matchday file is absent; only the return value depends on it.
            if (n > 0 && nombre == NombreApuesta(letra, n)) {
                ++guardadas_;
                ++Cuenta(letra);
            }
        }
    }
    return hallada;
}

Numerados TQuiniGol::ApuestasGuardadas(char letra) const
{
    return ListarNumerados(CarpetaTemporada(), "QuG" + DosDigitos(temporada_) + DosDigitos(jornada_) + letra, ".prq");
}

std::uint16_t& TQuiniGol::Cuenta(char letra)
{
    // Any letter other than S, M or D lands on the reduced count, so callers must pass a known
    // one.
    switch (letra) {
    case 'S': return guardadasS_;
    case 'M': return guardadasM_;
    case 'D': return guardadasD_;
    default: return guardadasR_;
    }
}

void TQuiniGol::CargarJornada()
{
    LectorBinario l;
    // Fields are read straight into the object, so a short file leaves those already read in place
    // and the rest at their empty values.
    if (!l.Abrir(CarpetaTemporada() + "/" + NombreJornada(), 1 << 20))
        return;
    // Each match takes 140 bytes in the file: 56 of plain fields and 84 of marks. Record 0 is not
    // stored.
    for (int m = 1; m <= 6; ++m) {
        PartidoQuiniGol& p = partidos_[m];
        if (!l.U8(p.Liga) || !l.Bytes(p.Local, 16) || !l.Bytes(p.Visitante, 16) || !l.Bytes(p.Arbitro, 20)
            || !l.U8(p.Division) || !l.U8(p.Desplazamiento) || !l.U8(p.Reservado))
            return;
        std::uint8_t* run = p.Recorrido();
        // Each column stores 7 pairs although a row has only 4 goals per side, so the pairs
        // overlap. For column 1 and j = 4, a goes to position 12, already set by b at j = 0, and b
        // goes to 16, the start of column 2. The later value wins, so the reading order matters.
        for (int c = 1; c <= 6; ++c)
            for (int j = 0; j <= 6; ++j) {
                std::uint8_t a, b;
                if (!l.U8(a))
                    return;
                if (std::size_t(8 * c + j) < kTamanoRecorrido)
                    run[8 * c + j] = a;
                if (!l.U8(b))
                    return;
                // In column 6, j = 4 gives 48 + 4 + 4 = 56, past the end of Marcas. The byte is
                // still read, to keep the file position right, but dropped.
                if (std::size_t(8 * c + 4 + j) < kTamanoRecorrido)
                    run[8 * c + 4 + j] = b;
            }
    }
    if (!l.I32(bote_))
        return;
    // The file has 30 flag slots and the object keeps 12; saving writes zeros for the other 18.
    for (int slot = 1; slot <= 30; ++slot) {
        std::uint8_t v;
        if (!l.U8(v))
            return;
        if (slot <= 12)
            otraCompeticion_[slot] = v;
    }
}

bool TQuiniGol::GuardarJornada()
{
    EscritorBinario e;
    for (int m = 1; m <= 6; ++m) {
        const PartidoQuiniGol& p = partidos_[m];
        e.U8(p.Liga);
        e.Bytes(p.Local, 16);
        e.Bytes(p.Visitante, 16);
        e.Bytes(p.Arbitro, 20);
        e.U8(p.Division);
        e.U8(p.Desplazamiento);
        e.U8(p.Reservado);
        const std::uint8_t* run = p.Recorrido();
        for (int c = 1; c <= 6; ++c)
            for (int j = 0; j <= 6; ++j) {
                // Mirrors the loop of CargarJornada, so a shared position is written twice with
                // the same value and reads back unchanged. Positions from 56 on are written as 0
                // to keep the record at 140 bytes.
                std::size_t a = std::size_t(8 * c + j), b = std::size_t(8 * c + 4 + j);
                e.U8(a < kTamanoRecorrido ? run[a] : 0);
                e.U8(b < kTamanoRecorrido ? run[b] : 0);
            }
    }
    e.I32(bote_);
    for (int slot = 1; slot <= 30; ++slot)
        e.U8(slot <= 12 ? otraCompeticion_[slot] : 0);
    if (!CrearCarpeta(CarpetaTemporada()))
        return false;
    BorrarTemporalesHuerfanos(CarpetaTemporada());
    return e.Guardar(CarpetaTemporada() + "/" + NombreJornada());
}

PartidoQuiniGol TQuiniGol::GetEncuentro(short n) const
{
    // An index outside 0 to 6 gives an empty record. Callers always get a copy, so changing it
    // does not alter the matchday.
    if (n < 0 || n > 6)
        return PartidoQuiniGol{};
    return partidos_[n];
}

std::uint8_t TQuiniGol::GetOtraCompeticion(short slot) const
{
    return slot >= 0 && slot <= 12 ? otraCompeticion_[slot] : 0;
}

void TQuiniGol::SetOtraCompeticion(short slot, std::uint8_t valor)
{
    // Slot 0 is accepted in memory, but GuardarJornada writes only slots 1 to 12.
    if (slot >= 0 && slot <= 12)
        otraCompeticion_[slot] = valor;
}

void TQuiniGol::LimpiarMarcas()
{
    // Clears the marks in all seven records; teams, referee and division stay.
    for (auto& p : partidos_)
        std::memset(p.Marcas, 0, sizeof p.Marcas);
}

int TQuiniGol::SiguienteNumero(char letra) const
{
    const std::string prefijo = "QuG" + DosDigitos(temporada_) + DosDigitos(jornada_) + std::string(1, letra);
    // Gaps are not filled: with 01, 02 and 05 in the folder the result is 6. Unlike
    // BuscarArchivos, this also counts other spellings of a number, so "S7" makes the next one 8.
    int mayor = 0;
    for (const auto& nombre : ListarArchivos(CarpetaTemporada(), prefijo)) {
        int n = NumeroDeNombre(nombre, prefijo);
        if (n > mayor)
            mayor = n;
    }
    return mayor + 1;
}

int TQuiniGol::GuardarNueva(char letra, const std::vector<std::uint8_t>& datos)
{
    // The lambda uses datos by reference, which is enough because it runs before this call
    // returns.
    return GuardarNueva(letra, [&](ArchivoEnCurso& a) { return a.Escribir(datos.data(), datos.size()); });
}

int TQuiniGol::GuardarNueva(char letra, const std::function<bool(ArchivoEnCurso&)>& escribir)
{
    error_.clear();
    if (!CrearCarpeta(CarpetaTemporada())) {
        // errno is saved at once, because building the name below lists the folder and could
        // change it.
        const int error = errno;
        error_ = MensajeGuardado(NombreApuesta(letra, SiguienteNumero(letra)), error);
        return 0;
    }
    // What saves killed half way left here goes before this one writes.
    BorrarTemporalesHuerfanos(CarpetaTemporada());
    // After the highest file of the letter, skipping any name taken, whatever
    // stands there (a folder, a link ...), also one taken meanwhile.
    int nn = SiguienteNumero(letra);
    int error = EEXIST; // every name tried was taken
    // The number moves on after every occupied name, for up to 1000 tries. If all were occupied,
    // error is still EEXIST and the message reports that.
    for (int intentos = 0; intentos < 1000; ++intentos, ++nn) {
        const std::string ruta = CarpetaTemporada() + "/" + NombreApuesta(letra, nn);
        if (NombreOcupado(ruta))
            continue;
        ArchivoEnCurso archivo(ruta);
        // The count rises only after both the writing and the closing step succeed. guardadas_ is
        // not raised here.
        if (escribir(archivo) && archivo.Terminar(true)) {
            ++Cuenta(letra);
            return nn;
        }
        error = archivo.Error();
        // A failed save whose name is now occupied lost it to another file, so the next number is
        // tried; with the name still free, more numbers would not help.
        if (!NombreOcupado(ruta))
            break; // a real write failure, not a name taken meanwhile
    }
    error_ = MensajeGuardado(NombreApuesta(letra, nn), error);
    return 0;
}

bool TQuiniGol::BorrarYRenumerar(char letra, int numero)
{
    // The lambda gives the name for any number k, so the helper can walk the files after the
    // deleted one: with 01, 02 and 03, deleting 2 turns 03 into 02. huella_ must belong to the
    // file being deleted, so the bet has to be read by this object first.
    const BorradoNumerado r =
        BorrarNumerado(CarpetaTemporada(), [&](int k) { return NombreApuesta(letra, k); }, numero, huella_);
    // Two names go into the message because the helper reports its own number in r.numero, which
    // can differ from the one requested.
    error_ = MensajeBorrado(r, NombreApuesta(letra, numero), NombreApuesta(letra, r.numero));
    return r.Bien();
}
