/*
 * Works out which official reduced system a bet's reduction forms, how many bets it costs and
 * which prizes it wins, and stores the bet as a fixed-size record. The bet-count table, the sign
 * counters and the counters of the reduction feed ReduccionesPosibles, whose base cells and
 * availability flags IdentificarReduccion and CalcularApuestasMR then use, so they run in that
 * order after CargarApuestasMR. Checking results goes another way: the system's columns are
 * grouped by hits inside the reduction, and each group is looked up in the inherited prize table.
 * Loading a bet repeats the first path to check the stored count.
 */
#include "model/Clasequinielamr.h"

#include "platform/Binario.h"
#include "platform/ProgramDir.h"

#include <cstdint>
#include <cstring>

using namespace brovena;

// The column ranges follow one another without gaps: 9 columns from 1, 16 from 10, and so on to
// 132 from 195, which ends at 326. The last field is the row of the first double, 0 where the
// system has none.
const TQuinielaMR::DatosReduccion TQuinielaMR::kSistemas[kReducciones] = {
    {0, 4, 9, 1, 0}, {7, 0, 16, 10, 1}, {3, 3, 24, 26, 1}, {6, 2, 64, 50, 3}, {0, 8, 81, 114, 0}, {11, 0, 132, 195, 1},
};

namespace {
// 6 systems * 15 doubles * 15 triples * 2 bytes.
constexpr std::size_t kTamanoApuestasMR = 2700;
// 23 rows * 326 columns, one byte each.
constexpr std::size_t kTamanoPronosticosMR = 7498;
// Offsets in the reduction record.
constexpr std::size_t kDoblesRed = 17, kTriplesRed = 19, kCodigo = 21;

// Gives the result in the characters ColumnaPronosticos uses, so the two compare directly.
char Signo(char resultado)
{
    switch (resultado) {
    case 'a': return '1';
    case 'b': return 'X';
    case 'c': return '2';
    default: return '\0'; // no result: never a hit
    }
}
} // namespace

TQuinielaMR::TQuinielaMR(std::uint16_t temporada, std::uint16_t jornada, const LecturaTemporada* lectura)
    : TQuinielaMD(temporada, jornada, lectura)
{
    tipo_ = TipoQuiniela::MultipleReducida;
    Inicializar();
}

// The bet-count table is zeroed too, so CargarApuestasMR has to run again before
// ReduccionesPosibles can find a system.
void TQuinielaMR::Inicializar()
{
    codigo_ = 0;
    identificada_ = 0;
    doblesReduccion_ = 0;
    triplesReduccion_ = 0;
    BorrarMarcas();
    for (int i = 0; i <= 14; ++i)
        enReduccion_[i] = 0;
    std::memset(apuestasMR_, 0, sizeof apuestasMR_);
}

void TQuinielaMR::CargarApuestasMR()
{
    LectorBinario l;
    // A file shorter than the table is no table: the table keeps what it
    // holds, as when the file is missing, rather than mixing the two.
    if (!l.Abrir(RutaPrograma("Dat/ApuestasMR.prq"), 1 << 20) || l.Tamano() < kTamanoApuestasMR)
        return;
    for (auto& plano : apuestasMR_)
        for (auto& fila : plano)
            for (auto& v : fila)
                l.U16(v);
    // Lets CargarQuinielaMR demand the exact number of bets instead of a plausible range.
    tablaMRCargada_ = true;
}

void TQuinielaMR::CargarPronosticosMR()
{
    LectorBinario l;
    if (!l.Abrir(RutaPrograma("Dat/PronosticosMR.prq"), 1 << 20) || l.Tamano() < kTamanoPronosticosMR)
        return;
    // Row by row, columns 1 to 326 of a row being one run of the file.
    for (int r = 1; r <= 23; ++r)
        l.Bytes(&columnasMR_[r][1], 326);
}

// A column out of range gives 23 zeros, and '0' equals no result, so it scores no hits.
std::string TQuinielaMR::ColumnaPronosticos(std::int16_t columna) const
{
    std::string s(23, '0');
    if (columna < 1 || columna > 326)
        return s;
    static const char kLetra[4] = {'0', '1', '2', 'X'};
    for (int r = 1; r <= 23; ++r) {
        std::uint8_t v = columnasMR_[r][columna];
        s[std::size_t(r - 1)] = v < 4 ? kLetra[v] : '0';
    }
    return s;
}

// A system is possible when the table has a non-zero entry within the bet's doubles and triples.
// The base cells and flags are left in the object for the methods that count and identify.
std::int8_t TQuinielaMR::ReduccionesPosibles(std::int8_t& mayor_dobles, std::int8_t& mayor_triples)
{
    mayor_dobles = 0;
    mayor_triples = 0;
    std::memset(disponible_, 0, sizeof disponible_);
    // The table has 15 entries a side, so larger counters are held at 14 to stay inside it.
    const int D = dobles_ > 14 ? 14 : dobles_;
    const int T = triples_ > 14 ? 14 : triples_;
    const int d = doblesReduccion_, t = triplesReduccion_;
    for (int k = 0; k < kReducciones; ++k) {
        bool hallada = false;
        // The break leaves only the triples loop. The doubles loop goes on down to 0, so the base
        // cell kept is the one with the fewest doubles and, for these, the most triples.
        for (int dd = D; dd >= 0; --dd)
            for (int tt = T; tt >= 0; --tt)
                if (apuestasMR_[k][dd][tt] != 0) {
                    base_[k][0] = std::uint16_t(dd);
                    base_[k][1] = std::uint16_t(tt);
                    hallada = true;
                    break;
                }
        if (!hallada)
            continue;
        const DatosReduccion& s = kSistemas[k];
        // The largest sizes are taken before the test against the current reduction, so they also
        // count systems it has already outgrown.
        if (mayor_dobles < s.dobles)
            mayor_dobles = std::int8_t(s.dobles);
        if (mayor_triples < s.triples)
            mayor_triples = std::int8_t(s.triples);
        // A system stays available while matches can still be added to reach it: with 3 doubles
        // and 1 triple, only 3 + 3 and 6 + 2 pass.
        if (d <= s.dobles && t <= s.triples)
            disponible_[k] = 1;
    }
    // Both pure kinds can be available together only while the reduction is empty: one double
    // rules out the triples-only systems, one triple the doubles-only ones.
    const bool mixta = disponible_[2] || disponible_[3];
    const bool solo_triples = disponible_[0] || disponible_[4];
    const bool solo_dobles = disponible_[1] || disponible_[5];
    if (mixta || (solo_triples && solo_dobles))
        return 5;
    if (solo_triples)
        return 3;
    if (solo_dobles)
        return 2;
    return 0;
}

// Needs fresh flags from ReduccionesPosibles, since this method only clears them. When it gives
// false, the number of bets keeps its earlier value.
bool TQuinielaMR::IdentificarReduccion()
{
    codigo_ = 0;
    identificada_ = 0;
    const int d = doblesReduccion_, t = triplesReduccion_;
    for (int k = 0; k < kReducciones; ++k) {
        if (!disponible_[k])
            continue;
        for (int j = 0; j < kReducciones; ++j)
            if (d > kSistemas[j].dobles || t > kSistemas[j].triples)
                disponible_[j] = 0;
        if (d == kSistemas[k].dobles && t == kSistemas[k].triples) {
            codigo_ = std::uint8_t(k + 1);
            identificada_ = 1;
            CalcularApuestasMR();
            return true;
        }
    }
    return false;
}

// Starts from the table entry at the system's base cell and develops in full the doubles and
// triples beyond it. If cell (7, 0) holds 16, a bet of 9 doubles and 1 triple gives 16 * 2 * 2 * 3
// = 192.
std::int32_t TQuinielaMR::CalcularApuestasMR()
{
    if (!identificada_ || codigo_ < 1 || codigo_ > kReducciones) {
        numApuestas_ = 0;
        return 0;
    }
    const int k = codigo_ - 1;
    // At most 14 doubles and triples: 32,767 * 3^14 fits 64 bits. A count
    // beyond 32 bits comes only from a damaged table and is no count.
    std::int64_t n = std::int16_t(apuestasMR_[k][base_[k][0]][base_[k][1]]);
    for (int i = base_[k][0]; i < dobles_ && i < 14; ++i)
        n *= 2;
    for (int i = base_[k][1]; i < triples_ && i < 14; ++i)
        n *= 3;
    if (n > INT32_MAX || n < INT32_MIN)
        n = 0;
    numApuestas_ = std::int32_t(n);
    return numApuestas_;
}

// por_aciertos[h] receives the number of columns with h hits, so the entries add up to the
// system's columns. resultados is read at 1 to 14.
bool TQuinielaMR::ColumnasPorAciertosMR(const char* resultados, int (&por_aciertos)[24])
{
    for (int& n : por_aciertos)
        n = 0;
    if (codigo_ < 1 || codigo_ > kReducciones || !resultados)
        return false;
    CargarPronosticosMR();
    const DatosReduccion& s = kSistemas[codigo_ - 1];

    // The matches in the reduction, in match order.
    enum Clase { D1X, D12, DX2 };
    struct Partido {
        int clase;
        char signo;
    };
    Partido dobles[14], triples[14];
    int nd = 0, nt = 0;
    for (int m = 1; m <= 14; ++m) {
        if (!enReduccion_[m])
            continue;
        const PartidoQuiniela& p = partidos_[m];
        const bool uno = p.Marca(1, 0), equis = p.Marca(1, 1), dos = p.Marca(1, 2);
        const char signo = Signo(resultados[m]);
        if (uno && equis && dos)
            triples[nt++] = {0, signo};
        else if (uno && equis)
            dobles[nd++] = {D1X, signo};
        else if (uno && dos)
            dobles[nd++] = {D12, signo};
        else if (equis && dos)
            dobles[nd++] = {DX2, signo};
    }
    // Only the entries filled above may be read, even if the counters say more.
    const int d = doblesReduccion_ < nd ? doblesReduccion_ : nd;
    const int t = triplesReduccion_ < nt ? triplesReduccion_ : nt;

    for (int c = s.primera_columna; c < s.primera_columna + s.columnas; ++c) {
        const std::string col = ColumnaPronosticos(std::int16_t(c));
        int h = 0;
        for (int i = 0; i < d; ++i) {
            const int fila = s.primera_fila_dobles + i;
            char x = fila >= 1 && fila <= 23 ? col[std::size_t(fila - 1)] : '0';
            // The system writes its doubles as 1 and X, which must be turned into the match's own
            // pair: for 12, X becomes 2; for X2, 1 becomes X and X becomes 2. The single
            // expression keeps a 1 just turned into X from turning again into 2.
            if (dobles[i].clase == D12 && x == 'X')
                x = '2';
            else if (dobles[i].clase == DX2)
                x = x == '1' ? 'X' : x == 'X' ? '2' : x;
            h += x == dobles[i].signo;
        }
        // Triples start at row 12 in every system, below the 11 rows the largest doubles system
        // takes.
        for (int i = 0; i < t; ++i) {
            const int fila = 11 + i + 1;
            h += fila <= 23 && col[std::size_t(fila - 1)] == triples[i].signo;
        }
        ++por_aciertos[h];
    }
    return true;
}

std::int32_t TQuinielaMR::MejorColumnaMR(const char* resultados, std::int16_t aciertos_fuera)
{
    int por_aciertos[24];
    if (!ColumnasPorAciertosMR(resultados, por_aciertos))
        return -1;
    // Outside the reduction the best column holds every sign that was right.
    for (int h = 23; h >= 0; --h)
        if (por_aciertos[h] != 0)
            return aciertos_fuera + h;
    // Not reached after a successful count, as every system has columns.
    return -1;
}

// The prizes are cleared first, so a false return leaves no counts of an earlier check.
bool TQuinielaMR::CalcularPremiosMR(const char* resultados, std::int16_t fallos_simples, std::int16_t fallos_dobles,
                                    std::int16_t aciertos_fuera, std::uint8_t pleno_acertado)
{
    for (auto& p : premios_)
        p = 0;
    // Columns of the system by hits inside the reduction.
    int por_aciertos[24];
    if (!ColumnasPorAciertosMR(resultados, por_aciertos))
        return false;
    CargarPremiosMD();

    // Each column's misses act as failed singles of the development of
    // everything outside the reduction. Columns without a hit inside the
    // reduction count too: with enough hits outside they still win.
    const int OD = int(dobles_) - int(doblesReduccion_), OT = int(triples_) - int(triplesReduccion_);
    // The table has room for 0 to 4 failures of each kind; five failures already leave fewer than
    // 10 hits.
    if (OD < 0 || OD > 14 || OT < 0 || OT > 14 || fallos_dobles < 0 || fallos_dobles > 4 || fallos_simples < 0)
        return false;
    bool premio = false;
    const int n = int(doblesReduccion_) + int(triplesReduccion_);
    for (int h = n; h >= 0 && aciertos_fuera + h >= 10; --h) {
        if (h > 23 || por_aciertos[h] == 0)
            continue;
        // With 7 matches in the reduction, a column of 6 hits adds one failed single to those
        // outside.
        const int fs = fallos_simples + (n - h);
        if (fs > 4)
            continue;
        // Category 0 is not added up here: it depends on the Pleno al 15 and on a 14-hit column,
        // and is at most 1.
        for (int c = 1; c <= 5; ++c) {
            const std::uint16_t v = premiosMD_[fs][fallos_dobles][OD][OT][c];
            // The counts are 16-bit: a very large bet stops at 65,535.
            const std::uint32_t suma = premios_[c] + std::uint32_t(v) * std::uint32_t(por_aciertos[h]);
            premios_[c] = std::uint16_t(suma > 0xFFFF ? 0xFFFF : suma);
            premio = premio || v != 0;
        }
    }
    if (pleno_acertado != 0 && premios_[1] != 0)
        premios_[0] = 1;
    return premio;
}

// ---- The R file --------------------------------------------------------------

TQuinielaMR::RegistroMR TQuinielaMR::ImagenRegistroMR() const
{
    // Starts at zero so the three closing bytes are defined. The counters lie at odd offsets,
    // hence the memcpy.
    RegistroMR r{};
    std::memcpy(r.bytes, enReduccion_, 17);
    std::memcpy(r.bytes + kDoblesRed, &doblesReduccion_, 2);
    std::memcpy(r.bytes + kTriplesRed, &triplesReduccion_, 2);
    r.bytes[kCodigo] = codigo_;
    return r;
}

void TQuinielaMR::PonerRegistroMR(const RegistroMR& r)
{
    std::memcpy(enReduccion_, r.bytes, 17);
    std::memcpy(&doblesReduccion_, r.bytes + kDoblesRed, 2);
    std::memcpy(&triplesReduccion_, r.bytes + kTriplesRed, 2);
    codigo_ = r.bytes[kCodigo];
}

// Counts the doubles and triples again from the signs in md, so flags, counters and code must all
// agree.
bool TQuinielaMR::RegistroMR::Valido(const RegistroMD& md, int codigo_maximo) const
{
    if (bytes[0] != 0 || bytes[15] != 0 || bytes[16] != 0)
        return false; // the flags of no match
    int dobles = 0, triples = 0;
    for (int m = 1; m <= 14; ++m) {
        if (bytes[m] > 1)
            return false;
        if (bytes[m] == 0)
            continue;
        const int signos = SignosMarcados(md.partidos, m, 1);
        if (signos < 2)
            return false;
        dobles += signos == 2;
        triples += signos == 3;
    }
    std::uint16_t d, t;
    std::memcpy(&d, bytes + kDoblesRed, 2);
    std::memcpy(&t, bytes + kTriplesRed, 2);
    const int codigo = bytes[kCodigo];
    if (d != dobles || t != triples || codigo > codigo_maximo)
        return false;
    // Code 0 is a reduction not yet identified; testing it first avoids index -1. codigo_maximo
    // must not exceed kReducciones, as the code indexes the table.
    return codigo == 0 || (dobles == kSistemas[codigo - 1].dobles && triples == kSistemas[codigo - 1].triples);
}

// 17 slots of 4 bytes, the 68 that LeerRanurasReduccion requires, in the same order.
void TQuinielaMR::EscribirRanurasReduccion(EscritorBinario& w, const RegistroMR& r)
{
    for (std::size_t i = 0; i <= 14; ++i)
        w.Ranura(r.bytes, sizeof r.bytes, i);
    w.Ranura(r.bytes, sizeof r.bytes, kDoblesRed);
    w.Ranura(r.bytes, sizeof r.bytes, kTriplesRed);
}

bool TQuinielaMR::LeerRanurasReduccion(LectorBinario& l, RegistroMR& r)
{
    if (l.Restante() < 68)
        return false;
    for (std::size_t i = 0; i <= 14; ++i)
        l.Ranura(r.bytes, sizeof r.bytes, i);
    l.Ranura(r.bytes, sizeof r.bytes, kDoblesRed);
    l.Ranura(r.bytes, sizeof r.bytes, kTriplesRed);
    return true;
}

// 200 bytes of signs, 68 of reduction, then code, bets and cost at 4 each make the 280 of
// kTamanoFicheroR.
bool TQuinielaMR::GuardarQuinielaMR()
{
    EscritorBinario w;
    EscribirRanurasSignos(w, ImagenRegistroMD());
    const RegistroMR r = ImagenRegistroMR();
    EscribirRanurasReduccion(w, r);
    w.Ranura(r.bytes, sizeof r.bytes, kCodigo);
    w.I32(numApuestas_);
    w.F32(costeTotal_);
    return GuardarFicheroNuevo('R', w.Datos());
}

bool TQuinielaMR::CargarQuinielaMR()
{
    LectorBinario l;
    if (!LeerFicheroApuesta('R', kTamanoFicheroR, l))
        return false;
    // The file is laid over copies of the current state, so the object is untouched until both
    // records prove valid.
    RegistroMD md = ImagenRegistroMD();
    RegistroMR r = ImagenRegistroMR();
    LeerRanurasSignos(l, md);
    LeerRanurasReduccion(l, r);
    l.Ranura(r.bytes, sizeof r.bytes, kCodigo);
    std::int32_t apuestas = 0;
    float coste = 0;
    l.I32(apuestas);
    l.F32(coste);
    auto invalida = [&] {
        PonerError("La apuesta " + NombreFicheroApuesta('R', numFichero_) + " no es valida..");
        return false;
    };
    if (!md.Valido() || !r.Valido(md, kReducciones))
        return invalida();
    // The count can only be worked out on the object's own members, so a full copy is kept to undo
    // the load if it does not match.
    const TQuinielaMR antes(*this);
    PonerRegistroMD(md);
    PonerRegistroMR(r);
    costeTotal_ = coste;
    // Recognise the stored system again, so the bet can be counted and shown.
    if (codigo_ >= 1 && codigo_ <= kReducciones) {
        CargarApuestasMR();
        std::int8_t md_, mt_;
        ReduccionesPosibles(md_, mt_);
        // Valido has already matched the code with its system's doubles and triples, so no new
        // identification is needed.
        identificada_ = 1;
    } else {
        identificada_ = 0;
    }
    // The number of bets stored must be the one the system gives (none
    // without a system); a damaged count would show bets no ticket holds.
    const std::int32_t calculadas = CalcularApuestasMR();
    const bool cuadra = tablaMRCargada_ || !identificada_ ? apuestas == calculadas
                                                          : apuestas >= 1 && apuestas <= md.Desarrollo();
    if (!cuadra) {
        *this = antes;
        return invalida();
    }
    // CalcularApuestasMR has overwritten this member, with a value that may differ from the stored
    // one when the table is not loaded.
    numApuestas_ = apuestas;
    return true;
}
