/*
 * Finds, reads, expands and saves reduced betting systems kept as letter files, each with one
 * entry in a per-level index. A read resolves the paths for the level, doubles and triples, loads
 * the bytes and hands them to ExpandirReduccion, which checks them and writes one bet row per
 * stored column. A save goes the other way: rows become letters, and the file and its index entry
 * are written as a pair. State lives on disk and in the arguments, so the calls need no set order.
 * Writes go under the player's folder, while library reads may fall back to the shipped one.
 */
#include "generation/Reducciones.h"

#include <cstring>
#include <limits>

#include "platform/Archivos.h"
#include "platform/Binario.h"
#include "platform/Notificador.h"

namespace brovena {

namespace {

// Rows made between two calls to the progress callback, so a cancel takes effect only at a
// multiple of this count.
constexpr int kBloque = 8192;

std::string L2(int nivel) { return std::to_string(nivel); }

std::string Sufijo(int dobles, int triples)
{
    return "D" + std::to_string(dobles) + "T" + std::to_string(triples) + ".prq";
}

// Requiring at least one double or triple keeps the column length above zero, which the division
// of file size by column length relies on.
bool Valido(int nivel, int dobles, int triples)
{
    return (nivel == 11 || nivel == 12 || nivel == 13) && dobles >= 0 && triples >= 0 && dobles + triples >= 1 &&
           dobles + triples <= 14;
}

} // namespace

std::string CarpetaNivel(int nivel)
{
    switch (nivel) {
    case 13: return "Rdc/AlXIII/";
    case 12: return "Rdc/AlXII/";
    case 11: return "Rdc/AlXI/";
    default: return "";
    }
}

std::string NombreReduccion(int nivel, int dobles, int triples) { return "Reduc" + L2(nivel) + Sufijo(dobles, triples); }
std::string NombreReduccionUsuario(int nivel, int dobles, int triples)
{
    return "RedUser" + L2(nivel) + Sufijo(dobles, triples);
}
std::string NombreIndice(int nivel) { return "ApstR" + L2(nivel) + ".prq"; }
std::string NombreIndiceUsuario(int nivel) { return "ApstusR" + L2(nivel) + ".prq"; }

bool LeerIndice(const std::string& ruta, IndiceReducciones& indice)
{
    // Cleared before opening, so a missing file leaves all zeros and a short one leaves zeros
    // after the last entry it holds.
    indice.fill(0);
    LectorBinario l;
    if (!l.Abrir(ruta, 4096))
        return false;
    for (auto& v : indice)
        if (!l.I32(v))
            return false;
    return true;
}

std::int32_t LeerEntradaIndice(const std::string& ruta, int dobles, int triples)
{
    // Both bounds matter: without them 0 doubles and 15 triples would give the same offset as 1
    // double and 0 triples, and another system's entry would be returned.
    if (dobles < 0 || dobles > 14 || triples < 0 || triples > 14)
        return -1;
    LectorBinario l;
    if (!l.Abrir(ruta, 4096))
        return -1;
    // Entries are 4 bytes in rows of 15, one row per number of doubles: 2 doubles and 10 triples
    // are entry 40, at byte 160.
    l.IrA(std::size_t(4 * (15 * dobles + triples)));
    std::int32_t v = 0;
    if (!l.I32(v))
        return -1;
    return v;
}

std::vector<std::uint8_t> BytesIndice(const IndiceReducciones& indice)
{
    EscritorBinario e;
    for (auto v : indice)
        e.I32(v);
    return e.Datos();
}

namespace {

// The library system of (d, t) and the index whose entry counts its columns:
// the player's folder's pair when it holds the system, else the shipped pair.
struct SistemaLibreria {
    std::string sistema;
    std::string indice;
};
// Both paths come from the same root, so a count is never paired with a system of the other
// folder. The paths are returned even when neither folder holds the system; callers find that out
// when they read.
SistemaLibreria RutasLibreria(int nivel, int dobles, int triples, const CarpetasPrograma& dir)
{
    const std::string carpeta = CarpetaNivel(nivel);
    const std::string nombre = NombreReduccion(nivel, dobles, triples);
    const std::string& raiz =
        !dir.Separadas() || ExisteArchivoExacto(dir.jugador + carpeta, nombre) ? dir.jugador : dir.distribuida;
    return {raiz + carpeta + nombre, raiz + carpeta + NombreIndice(nivel)};
}

} // namespace

bool ExisteReduccionLibreria(int nivel, int dobles, int triples, const CarpetasPrograma& dir)
{
    const std::string carpeta = CarpetaNivel(nivel);
    const std::string nombre = NombreReduccion(nivel, dobles, triples);
    return ExisteArchivoExacto(dir.jugador + carpeta, nombre) ||
           (dir.Separadas() && ExisteArchivoExacto(dir.distribuida + carpeta, nombre));
}

ReduccionesExistentes BuscarReducciones(int dobles, int triples, const CarpetasPrograma& dir)
{
    ReduccionesExistentes r;
    if (dobles < 0 || triples < 0 || dobles + triples < 1 || dobles + triples > 14)
        return r;
    for (int nivel = 13; nivel >= 11; --nivel) {
        const int i = PosNivel(nivel);
        r.libreria[i] = ExisteReduccionLibreria(nivel, dobles, triples, dir);
        if (!r.libreria[i])
            r.usuario[i] = ExisteArchivoExacto(dir.jugador + CarpetaNivel(nivel),
                                               NombreReduccionUsuario(nivel, dobles, triples));
    }
    return r;
}

// A choice counts only while its level is available. With all three available and only 12 chosen,
// e12 blocks the 13 branch and 12 is returned; if 12 then disappears, e12 is false and 13 is
// taken.
int ElegirNivelReduccion(const bool (&disponible)[3], const bool (&elegida)[3], bool primera_elegida)
{
    if (!disponible[0] && !disponible[1] && !disponible[2])
        return 0;
    if (primera_elegida && !elegida[0] && !elegida[1] && !elegida[2])
        return 0;
    const bool e12 = disponible[1] && elegida[1], e11 = disponible[2] && elegida[2];
    if (disponible[0] && (elegida[0] || (!e12 && !e11)))
        return 13;
    if (disponible[1] && (elegida[1] || !e11))
        return 12;
    // Reached only when 11 is available: either it is the one level left, or it is chosen and no
    // higher level that is available is.
    return 11;
}

int LeerColumnasReduccion(int nivel, int dobles, int triples, const CarpetasPrograma& dir)
{
    if (!Valido(nivel, dobles, triples))
        return 0;
    const std::int32_t v = LeerEntradaIndice(RutasLibreria(nivel, dobles, triples, dir).indice, dobles, triples);
    const std::int64_t tope = ColumnasDesarrollo(dobles, triples);
    // A count above the full development cannot belong to a reduction, so it becomes 0, as does
    // the -1 of a failed read.
    return v < 0 || v > tope ? 0 : int(v);
}

ReduccionUsuario LeerReduccionUsuario(int nivel, int dobles, int triples, const CarpetasPrograma& dir)
{
    ReduccionUsuario r;
    if (!Valido(nivel, dobles, triples))
        return r;
    const std::string carpeta = dir.jugador + CarpetaNivel(nivel);
    const std::int64_t tam = TamanoArchivo(carpeta + NombreReduccionUsuario(nivel, dobles, triples));
    // The count comes from the file size, not from an index. Integer division drops a partial last
    // column: 125 bytes at 12 letters give 10 columns.
    if (tam > 0)
        r.columnas = int(std::min<std::int64_t>(tam / (dobles + triples), std::numeric_limits<int>::max()));
    const std::int32_t c = LeerEntradaIndice(carpeta + NombreIndiceUsuario(nivel), dobles, triples);
    r.cobertura = c < 0 || c > 100 ? 0 : c;
    return r;
}

ResultadoGeneracion ExpandirReduccion(const SignosCalculo& signos, const std::vector<std::uint8_t>& sistema,
                                      int capacidad, const Avance& avance)
{
    ResultadoGeneracion r;
    r.apuestas = MTApuestas(0, 0);
    signos.EscribirPleno(r.apuestas.Fila(0));
    const int d = signos.NumDobles(), t = signos.NumTriples(), L = d + t;
    // The zero length test must come first, since the remainder and the division after it use L as
    // divisor.
    if (L == 0 || capacidad <= 0 || sistema.size() % std::size_t(L) != 0 ||
        sistema.size() / std::size_t(L) < std::size_t(capacidad))
        return r;
    const PosicionesDesarrollo pos = Posiciones(signos);
    // Every letter is checked before any row is made: a corrupt file gives no bets.
    for (std::size_t i = 0; i < std::size_t(capacidad) * std::size_t(L); ++i) {
        // The remainder i % L is the letter's position within its column, so each letter is
        // checked against the number of signs that position allows.
        const int v = int(sistema[i]) - 'a';
        if (v < 0 || v >= pos.base[i % std::size_t(L)])
            return r;
    }
    char fila[MTApuestas::kAncho];
    pos.FilaBase(signos, fila);
    r.apuestas = MTApuestas::EnPaginasGrandes(capacidad);
    // The line above replaced the set, and with it the row 0 written at the start, so the Pleno is
    // written again.
    signos.EscribirPleno(r.apuestas.Fila(0));
    const std::uint8_t* p = sistema.data();
    for (int k = 1; k <= capacidad; ++k) {
        // The same row buffer serves every column: only developed matches are overwritten, and the
        // singles keep the signs FilaBase put there.
        for (int q = 0; q < L; ++q)
            fila[pos.partido[q]] = pos.letras[q][p[q] - 'a'];
        p += L;
        std::memcpy(r.apuestas.Fila(k), fila, MTApuestas::kAncho);
        // The last row is left to the final call below, so the end is not reported twice. For
        // 20000 rows the looks come at 8192 and 16384; a cancel at the first keeps rows 1 to 8192.
        if (k % kBloque == 0 && k < capacidad && !avance.Seguir(k, capacidad)) {
            r.apuestas.Truncar(k);
            r.generadas = k;
            r.cancelado = true;
            return r;
        }
    }
    r.generadas = capacidad;
    avance.Seguir(capacidad, capacidad);
    return r;
}

ResultadoGeneracion GenerarReduccion(const SignosCalculo& signos, int nivel, bool libreria, int capacidad,
                                     const Avance& avance, const CarpetasPrograma& dir)
{
    const int d = signos.NumDobles(), t = signos.NumTriples();
    std::vector<std::uint8_t> datos;
    if (Valido(nivel, d, t)) {
        const std::string ruta = libreria ? RutasLibreria(nivel, d, t, dir).sistema
                                          : dir.jugador + CarpetaNivel(nivel) + NombreReduccionUsuario(nivel, d, t);
        // A failed read leaves no bytes, which ExpandirReduccion turns into the empty set, so this
        // function needs no error path of its own.
        if (!LeerArchivo(ruta, datos, std::size_t(ColumnasDesarrollo(d, t) * (d + t))))
            datos.clear();
    }
    return ExpandirReduccion(signos, datos, capacidad, avance);
}

namespace {

// Writes a system and then its index entry; when the index cannot be written
// the system file goes back to what it was, so the two never disagree.
bool GuardarSistemaEIndice(const std::string& ruta, const std::vector<std::uint8_t>& sistema,
                           const std::string& ruta_indice, int posicion, std::int32_t valor)
{
    IndiceReducciones indice;
    // The result is ignored on purpose: a missing index starts as zeros. The whole index is
    // rewritten later, so the other entries must be loaded first.
    LeerIndice(ruta_indice, indice);
    std::vector<std::uint8_t> antes;
    const bool existia = LeerArchivo(ruta, antes, std::size_t(64) << 20);
    // The system goes first; if this write fails the index has not been touched.
    if (!GuardarArchivo(ruta, sistema))
        return false;
    indice[std::size_t(posicion)] = valor;
    if (GuardarArchivo(ruta_indice, BytesIndice(indice)))
        return true;
    if (existia)
        GuardarArchivo(ruta, antes);
    else
        BorrarArchivo(ruta);
    return false;
}

} // namespace

// Packs the rows into letters, then picks the library or the user file. Nothing is written until
// the arguments are checked, and the user is asked before a better user system is replaced.
ResultadoGuardado GuardarReduccionEncontrada(int nivel, int dobles, int triples, const MTApuestas& columnas,
                                             int objetivo, double pct_mejor, int num_cubiertas,
                                             const CarpetasPrograma& dir)
{
    const std::string fallo = "No se ha podido guardar la reduccion..";
    if (!Valido(nivel, dobles, triples) || objetivo < 1 || columnas.UltimaFila() < objetivo) {
        MostrarError(fallo);
        return ResultadoGuardado::Error;
    }
    const int L = dobles + triples;
    std::vector<std::uint8_t> sistema;
    sistema.reserve(std::size_t(objetivo) * std::size_t(L));
    // Columns are stored end to end without separators, starting at row 1 because row 0 holds no
    // column of the search.
    for (int k = 1; k <= objetivo; ++k)
        for (int j = 1; j <= L; ++j)
            sistema.push_back(std::uint8_t(columnas.LeerSigno(k, short(j))));

    // Whatever the search writes goes to the player's folder.
    const std::string carpeta = dir.jugador + CarpetaNivel(nivel);
    CrearCarpetas(carpeta);
    const std::string ruta_indice = carpeta + NombreIndice(nivel);
    // The count is read from whichever library pair is in use, possibly the shipped one, whereas
    // the write below goes to the player's index.
    const std::int32_t C = LeerEntradaIndice(RutasLibreria(nivel, dobles, triples, dir).indice, dobles, triples);
    // Truncated, not rounded: 99.97 is stored as 99, so a stored 100 is never a rounded-up result.
    const int cobertura = int(pct_mejor);

    if (C == num_cubiertas && pct_mejor == 100.0) {
        if (!GuardarSistemaEIndice(carpeta + NombreReduccion(nivel, dobles, triples), sistema, ruta_indice,
                                   15 * dobles + triples, objetivo)) {
            MostrarError(fallo);
            return ResultadoGuardado::Error;
        }
        return ResultadoGuardado::Libreria;
    }

    const std::string ruta = carpeta + NombreReduccionUsuario(nivel, dobles, triples);
    const std::string ruta_usuario = carpeta + NombreIndiceUsuario(nivel);
    const ReduccionUsuario previa = LeerReduccionUsuario(nivel, dobles, triples, dir);
    // Against a stored 95% in 40 columns, a new 95% in 42 asks first, while 95% in 40 or fewer
    // replaces it without a question.
    if (previa.columnas > 0 &&
        (previa.cobertura > cobertura || (previa.cobertura == cobertura && previa.columnas < objetivo))) {
        const std::string pregunta = "Ya existe una reduccion de usuario mejor (" + std::to_string(previa.columnas) +
                                     " apuestas, " + std::to_string(previa.cobertura) +
                                     "%). ¿Desea reemplazarla?";
        if (!Preguntar(pregunta))
            return ResultadoGuardado::NoReemplazada;
    }
    if (!GuardarSistemaEIndice(ruta, sistema, ruta_usuario, 15 * dobles + triples, cobertura)) {
        MostrarError(fallo);
        return ResultadoGuardado::Error;
    }
    return ResultadoGuardado::Usuario;
}

void MapearColumnasCanonicas(MTApuestas& columnas, int objetivo, const SignosCalculo& signos)
{
    if (objetivo < 1 || columnas.UltimaFila() < objetivo)
        return;
    // The k-th position of the development (doubles, then triples, in match
    // order) is canonical cell k + 1.
    const PosicionesDesarrollo pos = Posiciones(signos);
    char base[MTApuestas::kAncho];
    pos.FilaBase(signos, base);
    // The rows shift places, so they are built in a separate buffer; writing straight into the set
    // would overwrite rows still to be read.
    std::vector<char> real(std::size_t(objetivo) * MTApuestas::kAncho);
    for (int r = 1; r <= objetivo; ++r) {
        // With objetivo 5, rows 2, 3, 4 and 5 go to 1, 2, 3 and 4, and row 1 goes to 5. The extra
        // -1 makes the buffer index start at 0.
        char* out = real.data() + std::size_t((r >= 2 ? r - 1 : objetivo) - 1) * MTApuestas::kAncho;
        std::memcpy(out, base, MTApuestas::kAncho);
        for (int j = 0; j < pos.L; ++j) {
            const int l = columnas.LeerSigno(r, short(j + 1)) - 'a';
            // A letter outside the position's range takes its last sign, which keeps the lookup in
            // bounds: a 'c' in a double gives the second sign.
            out[pos.partido[j]] = pos.letras[j][l >= 0 && l < pos.base[j] ? l : pos.base[j] - 1];
        }
    }
    // Only bytes 1 to 14 are copied back, so byte 0 of each row stays as it was.
    for (int r = 1; r <= objetivo; ++r)
        std::memcpy(columnas.Fila(r) + 1, real.data() + std::size_t(r - 1) * MTApuestas::kAncho + 1, 14);
}

} // namespace brovena
