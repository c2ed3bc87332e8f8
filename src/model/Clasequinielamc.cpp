/*
 * Counts the bets and works out the prizes of a conditioned multiple, and saves and reloads it.
 * The caller first lists the conditioned matches and the allowed counts, and CondicionesValidas
 * tells whether they fit together. CalcularApuestasMC then counts the sign combinations that
 * Jugada accepts and multiplies them by the doubles and triples outside the conditions. Prizes go
 * through DistribucionMC instead, with the same Jugada filter on top. The any-condition flags
 * decide which kinds filter at all, so they must stay in step with the allowed counts. Loading
 * recounts the bets before it keeps a file.
 */
#include "model/Clasequinielamc.h"

#include "platform/Binario.h"
#include "platform/Notificador.h"

#include <cstring>

using namespace brovena;

const char* const TQuinielaMC::kMensajeVariantesMayor =
    "El numero mas alto de Variante no puede ser Mayor que el numero de Partidos seleccionados";
const char* const TQuinielaMC::kMensajeVariantesDobleX2 =
    "El numero mas bajo de variantes no puede ser inferior a los partidos seleccionados al Doble X2 ";
const char* const TQuinielaMC::kMensajeEquisMayor =
    "El numero mas alto de Equis no puede ser mayor que el numero de partidos seleccionados que contengan Equis";
const char* const TQuinielaMC::kMensajeDosesMayor =
    "El numero mas alto de Doses no puede ser mayor que el numero de partidos seleccionados que contengan Doses";

namespace {
// Kinds start at 1, and Permitidas and Hay subtract that 1 to find a kind's 15 allowed counts and
// its any-condition flag: kind 3 starts at byte 30 and has its flag at byte 47.
constexpr int kVariantes = 1, kEquis = 2, kDoses = 3;

int Contar(const std::uint8_t* f)
{
    int n = 0;
    for (int i = 0; i <= 14; ++i)
        n += f[i] != 0;
    return n;
}

// The allowed counts of the three kinds as the editor leaves them: flags (0
// or 1), and each kind's any-condition flag set exactly while a count of it
// is allowed.
bool CondicionesLeidas(const std::uint8_t (&c)[48], int hay)
{
    for (std::uint8_t b : c)
        if (b > 1)
            return false;
    // A flag out of step would make Jugada filter against an empty set, or ignore counts that are
    // allowed.
    for (int tipo = 0; tipo < 3; ++tipo)
        if (c[hay + tipo] != (Contar(c + 15 * tipo) != 0 ? 1 : 0))
            return false;
    return true;
}
} // namespace

TQuinielaMC::TQuinielaMC(std::uint16_t temporada, std::uint16_t jornada, const LecturaTemporada* lectura)
    : TQuinielaMR(temporada, jornada, lectura)
{
    tipo_ = TipoQuiniela::MultipleCondicionada;
    Inicializar();
}

// The counters describe the marks, so both are cleared together. The histogram and pareja_ are
// left alone because CalcularApuestasMC and CombinarCondiciones clear them before filling them.
void TQuinielaMC::Inicializar()
{
    numCondicionados_ = 0;
    numCondiciones_ = 0;
    conEquis_ = conDos_ = conEquisDos_ = dobleX2_ = 0;
    dobles_ = triples_ = 0;
    doblesReduccion_ = triplesReduccion_ = 0;
    BorrarMarcas();
    for (int m = 0; m <= 14; ++m) {
        enReduccion_[m] = 0;
        signosCondicionados_[m][0] = signosCondicionados_[m][1] = signosCondicionados_[m][2] = 0;
    }
    std::memset(condiciones_, 0, sizeof condiciones_);
}

// The counter rises on each accepted call, even for a match already conditioned, so a match has to
// be added once and removed once. ContarVariantes stops after numCondicionados_ matches and relies
// on that number agreeing with the marks.
void TQuinielaMC::AnadirPartidoCondicionado(std::int16_t partido, std::uint8_t uno, std::uint8_t equis,
                                            std::uint8_t dos)
{
    if (partido < 1 || partido > 14)
        return;
    enReduccion_[partido] = 1;
    signosCondicionados_[partido][0] = uno;
    signosCondicionados_[partido][1] = equis;
    signosCondicionados_[partido][2] = dos;
    ++numCondicionados_;
}

void TQuinielaMC::QuitarPartidoCondicionado(std::int16_t partido)
{
    if (partido < 1 || partido > 14)
        return;
    enReduccion_[partido] = 0;
    signosCondicionados_[partido][0] = signosCondicionados_[partido][1] = signosCondicionados_[partido][2] = 0;
    --numCondicionados_;
}

bool TQuinielaMC::PonerCondicion(std::uint16_t tipo, std::int16_t cuenta)
{
    // An unknown kind is reported as accepted and changes nothing; it has to leave here, before
    // Permitidas turns it into an offset.
    if (tipo < kVariantes || tipo > kDoses)
        return true;
    if (tipo == kVariantes) {
        if (cuenta > numCondicionados_) {
            MostrarError(kMensajeVariantesMayor);
            return false;
        }
        // A match marked X2 gives a variant with either sign, so two of them make at least 2
        // variants and a count of 1 is refused. The limit applies only while no X or 2 count is
        // allowed.
        if (cuenta < dobleX2_ && !Hay(kEquis) && !Hay(kDoses)) {
            MostrarError(kMensajeVariantesDobleX2);
            return false;
        }
    } else if (tipo == kEquis && cuenta > conEquis_) {
        MostrarError(kMensajeEquisMayor);
        return false;
    } else if (tipo == kDoses && cuenta > conDos_) {
        MostrarError(kMensajeDosesMayor);
        return false;
    }
    if (cuenta < 0 || cuenta > 14)
        return false; // no such count
    std::uint8_t& f = Permitidas(tipo)[cuenta];
    if (!f) {
        f = 1;
        ++numCondiciones_; // conditions are counted once each
    }
    Hay(tipo) = 1;
    return true;
}

void TQuinielaMC::QuitarCondicion(std::uint16_t tipo, std::int16_t cuenta)
{
    if (tipo < kVariantes || tipo > kDoses || cuenta < 0 || cuenta > 14)
        return;
    std::uint8_t& f = Permitidas(tipo)[cuenta];
    if (f) {
        f = 0;
        --numCondiciones_;
    }
    // Worked out from the counts that remain: taking away one of two keeps the kind filtering,
    // taking away the last one lifts its filter.
    Hay(tipo) = Contar(Permitidas(tipo)) != 0;
}

// Needs at least one condition and two conditioned matches. The cheap checks run first; the last
// step is what keeps this from being const, as it fills pareja_.
bool TQuinielaMC::CondicionesValidas()
{
    if (numCondiciones_ == 0 || numCondicionados_ < 2 || !CondicionesCoherentes())
        return false;
    return CombinarCondiciones();
}

// Compares how many counts each kind allows, not their values. With both X and 2 limited, the
// number of variant counts must equal one of the other two: 2 variant counts pass with 2 of X and
// 1 of 2, while 3 fail. A kind with no counts drops out of the comparison.
bool TQuinielaMC::CondicionesCoherentes() const
{
    const int nV = Contar(Permitidas(kVariantes)), nX = Contar(Permitidas(kEquis)), nD = Contar(Permitidas(kDoses));
    int menor = 0;
    for (int i = 0; i <= 14; ++i)
        if (Permitidas(kVariantes)[i]) {
            menor = i;
            break;
        }
    if (menor < dobleX2_ && !Hay(kEquis) && !Hay(kDoses))
        return false;
    if (nX == 0 && nD == 0)
        return true;
    if (nD == 0 && nV != 0 && nV != nX)
        return false;
    if (nX == 0 && nV != 0 && nV != nD)
        return false;
    if (nX != 0 && nD != 0 && nV != 0 && nV != nX && nV != nD)
        return false;
    return true;
}

// Needs each allowed variant total to split into an allowed X count and an allowed 2 count. Total
// 3 with X limited to 1 and 2 limited to 2 marks pareja_[1][2]; adding total 4 then fails, since
// no pair gives it. With a kind left free there is nothing to match, and pareja_ is not touched.
bool TQuinielaMC::CombinarCondiciones()
{
    if (!Hay(kVariantes) || !Hay(kEquis) || !Hay(kDoses))
        return true;
    std::memset(pareja_, 0, sizeof pareja_);
    for (int v = 0; v <= 14; ++v) {
        if (!Permitidas(kVariantes)[v])
            continue;
        bool alguna = false;
        for (int x = 0; x <= v; ++x) {
            const int y = v - x;
            if (Permitidas(kEquis)[x] && Permitidas(kDoses)[y]) {
                pareja_[x][y] = 1;
                alguna = true;
            }
        }
        if (!alguna)
            return false;
    }
    return true;
}

// Adds to histograma_ without clearing it, so the caller must zero it first. Two matches marked X2
// end as one combination with two X, two with one of each and one with two 2s. A conditioned match
// without signs leaves no combination at all.
void TQuinielaMC::ContarVariantes()
{
    doblesReduccion_ = 0;
    triplesReduccion_ = 0;
    // Combinations of the conditioned matches listed so far, by X and 2 counts.
    std::uint32_t dist[15][15] = {};
    dist[0][0] = 1;
    int listados = 0, hasta = 0; // hasta: the largest X + 2 reached
    for (int m = 1; m <= 14 && listados < numCondicionados_; ++m) {
        if (!enReduccion_[m])
            continue;
        ++listados;
        const std::uint8_t* s = signosCondicionados_[m];
        const int marcados = (s[0] != 0) + (s[1] != 0) + (s[2] != 0);
        if (marcados == 2)
            ++doblesReduccion_;
        else if (marcados == 3)
            ++triplesReduccion_;
        // A fresh table for each match keeps a combination just extended by this match from being
        // extended by it again. Before the fourteenth match hasta is at most 13, so x + 1 and y +
        // 1 stay within the table.
        std::uint32_t nueva[15][15] = {};
        for (int x = 0; x <= hasta; ++x)
            for (int y = 0; x + y <= hasta; ++y) {
                const std::uint32_t n = dist[x][y];
                if (!n)
                    continue;
                if (s[0])
                    nueva[x][y] += n;
                if (s[1])
                    nueva[x + 1][y] += n;
                if (s[2])
                    nueva[x][y + 1] += n;
            }
        std::memcpy(dist, nueva, sizeof dist);
        ++hasta;
    }
    for (int x = 0; x <= 14; ++x)
        for (int y = 0; y <= 14; ++y)
            histograma_[x][y] += dist[x][y];
}

// A kind without conditions accepts any count. The sum is tested against 14 before it is used as
// an index; equis and doses themselves must already lie between 0 and 14.
bool TQuinielaMC::Jugada(int equis, int doses) const
{
    if (Hay(kVariantes) && (equis + doses > 14 || !Permitidas(kVariantes)[equis + doses]))
        return false;
    if (Hay(kEquis) && !Permitidas(kEquis)[equis])
        return false;
    if (Hay(kDoses) && !Permitidas(kDoses)[doses])
        return false;
    return true;
}

void TQuinielaMC::SumarColumnasCondicionadas()
{
    ContarVariantes();
    // With no condition of any kind nothing is added, so the bet count stays at 0.
    if (!Hay(kVariantes) && !Hay(kEquis) && !Hay(kDoses))
        return;
    for (int x = 0; x <= 14; ++x)
        for (int y = 0; x + y <= 14; ++y)
            if (histograma_[x][y] && Jugada(x, y))
                numApuestas_ += std::int32_t(histograma_[x][y]);
}

// ContarVariantes must run before the loops because it sets how many doubles and triples are
// conditioned. Each one outside the conditions multiplies the accepted combinations: 4
// combinations with 3 doubles, 2 of them conditioned, give 8 bets.
std::int32_t TQuinielaMC::CalcularApuestasMC()
{
    numApuestas_ = 0;
    std::memset(histograma_, 0, sizeof histograma_);
    SumarColumnasCondicionadas();
    if (std::int16_t(dobles_) > std::int16_t(doblesReduccion_))
        for (int i = doblesReduccion_; i < dobles_; ++i)
            numApuestas_ *= 2;
    if (std::int16_t(triples_) > std::int16_t(triplesReduccion_))
        for (int i = triplesReduccion_; i < triples_; ++i)
            numApuestas_ *= 3;
    return numApuestas_;
}

// Extends the table match by match, one branch for each marked sign, and leaves the conditions to
// the caller. resultados must reach index 14, and a result other than the three letters counts as
// a miss for each sign. On false the table may be only partly built.
bool TQuinielaMC::DistribucionMC(const char* resultados, Distribucion& dist) const
{
    std::memset(dist, 0, sizeof dist);
    if (!resultados)
        return false;
    // At most 14 matches: 15 x 15 x 15 states, at most 3^14 columns each.
    static_assert(sizeof(std::uint32_t) * 8 > 23, "3^14 columns fit");
    dist[0][0][0] = 1;
    static const char kLetra[3] = {'a', 'b', 'c'};
    for (int m = 1; m <= 14; ++m) {
        const PartidoQuiniela& p = partidos_[m];
        const bool condicionado = enReduccion_[m] != 0;
        Distribucion nueva = {};
        bool alguno = false;
        for (int s = 0; s < 3; ++s) {
            if (!p.Marca(1, s))
                continue;
            alguno = true;
            const int acierto = resultados[m] == kLetra[s];
            // Signs of unconditioned matches still move the hits but not the X and 2 counts. For a
            // conditioned match marked 1X with result 'a', the 1 goes to h + 1 and the X to x + 1.
            const int dx = condicionado && s == 1, dy = condicionado && s == 2;
            for (int h = 0; h < m; ++h)
                for (int x = 0; x < m; ++x)
                    for (int y = 0; x + y < m; ++y) {
                        const std::uint32_t n = dist[h][x][y];
                        if (n)
                            nueva[h + acierto][x + dx][y + dy] += n;
                    }
        }
        if (!alguno)
            return false; // a match without a sign gives no column
        std::memcpy(dist, nueva, sizeof dist);
    }
    return true;
}

// Searches from 14 hits down, so the first accepted cell is the best. A result of 0 means a column
// is played but misses everything, unlike -1.
std::int32_t TQuinielaMC::MejorColumnaMC(const char* resultados) const
{
    Distribucion dist;
    if (!DistribucionMC(resultados, dist))
        return -1;
    for (int h = 14; h >= 0; --h)
        for (int x = 0; x <= 14; ++x)
            for (int y = 0; x + y <= 14; ++y)
                if (dist[h][x][y] && Jugada(x, y))
                    return h;
    return -1;
}

// Clears the prizes, the working column and its running counts before looking at the results, so a
// false return also leaves them at zero.
bool TQuinielaMC::CalcularPremiosMC(const char* resultados, bool pleno_acertado)
{
    for (auto& p : premios_)
        p = 0;
    std::memset(columna_, 0, sizeof columna_);
    corrienteVariantes_ = corrienteEquis_ = corrienteDoses_ = 0;
    // Columns of the bet by hits, conditioned X and conditioned 2.
    Distribucion dist;
    if (!DistribucionMC(resultados, dist))
        return false;
    bool premio = false;
    for (int h = 10; h <= 14; ++h) {
        std::uint64_t total = 0;
        for (int x = 0; x <= 14; ++x)
            for (int y = 0; x + y <= 14; ++y)
                if (dist[h][x][y] && Jugada(x, y))
                    total += dist[h][x][y];
        if (total) {
            // Category 1 is 14 hits and category 5 is 10. Totals are held at 65,535 because the
            // prize counts are 16-bit.
            premios_[15 - h] = std::uint16_t(total > 0xFFFF ? 0xFFFF : total);
            premio = true;
        }
    }
    // Category 0 needs the Pleno and a column with 14 hits as well, so it is set after category 1
    // is known.
    if (pleno_acertado && premios_[1] != 0)
        premios_[0] = 1;
    return premio;
}

// The sign and the counts are written even when the answer is false, and they only grow here; a
// walk that goes back must restore them itself.
bool TQuinielaMC::AnadirSignoColumna(std::int16_t partido, int signo, std::uint8_t max_variantes,
                                     std::uint8_t max_equis, std::uint8_t max_doses)
{
    if (partido < 1 || partido > 14 || signo < 0 || signo > 2)
        return false;
    columna_[partido] = char('a' + signo);
    if (enReduccion_[partido] && signo != 0) {
        ++corrienteVariantes_;
        if (signo == 1)
            ++corrienteEquis_;
        else
            ++corrienteDoses_;
    }
    return !((max_variantes && corrienteVariantes_ > max_variantes) || (max_equis && corrienteEquis_ > max_equis) ||
             (max_doses && corrienteDoses_ > max_doses));
}

// ---- The C file --------------------------------------------------------------

bool TQuinielaMC::GuardarQuinielaMC()
{
    EscritorBinario w;
    EscribirRanurasSignos(w, ImagenRegistroMD());
    EscribirRanurasReduccion(w, ImagenRegistroMR());
    // Slots go by count first, then by kind: bytes 0, 15, 30, 1, 16 and so on. The last one starts
    // at byte 44, so its four bytes also carry the three any-condition flags, which get no slots
    // of their own.
    for (std::size_t k = 0; k <= 14; ++k)
        for (std::size_t tipo = 0; tipo < 3; ++tipo)
            w.Ranura(condiciones_, sizeof condiciones_, 15 * tipo + k);
    w.I32(numApuestas_);
    w.F32(costeTotal_);
    return GuardarFicheroNuevo('C', w.Datos());
}

bool TQuinielaMC::CargarQuinielaMC()
{
    LectorBinario l;
    if (!LeerFicheroApuesta('C', kTamanoFicheroC, l))
        return false;
    // Starting from the current images gives any byte that no slot covers a defined value.
    RegistroMD md = ImagenRegistroMD();
    RegistroMR r = ImagenRegistroMR();
    std::uint8_t cond[sizeof condiciones_];
    std::memcpy(cond, condiciones_, sizeof cond);
    LeerRanurasSignos(l, md);
    LeerRanurasReduccion(l, r);
    for (std::size_t k = 0; k <= 14; ++k)
        for (std::size_t tipo = 0; tipo < 3; ++tipo)
            l.Ranura(cond, sizeof cond, 15 * tipo + k);
    std::int32_t apuestas = 0;
    float coste = 0;
    l.I32(apuestas);
    l.F32(coste);
    auto invalida = [&] {
        PonerError("La apuesta " + NombreFicheroApuesta('C', numFichero_) + " no es valida..");
        return false;
    };
    if (!md.Valido() || !r.Valido(md, 0) || !CondicionesLeidas(cond, kHay))
        return invalida();
    // The record has to be in the object before the recount can read its marks, so the old state
    // is kept whole for the way back.
    const TQuinielaMC antes(*this);
    PonerRegistroMD(md);
    PonerRegistroMR(r);
    std::memcpy(condiciones_, cond, sizeof cond);
    costeTotal_ = coste;
    // The number of bets stored must be the one the bet gives: counted again,
    // on a copy, from the conditioned matches with their signs as the editor
    // held them.
    TQuinielaMC cuenta(*this);
    cuenta.numCondicionados_ = 0;
    std::memset(cuenta.signosCondicionados_, 0, sizeof cuenta.signosCondicionados_);
    for (int m = 1; m <= 14; ++m)
        if (enReduccion_[m]) {
            const PartidoQuiniela& p = partidos_[m];
            cuenta.AnadirPartidoCondicionado(std::int16_t(m), p.Marca(1, 0), p.Marca(1, 1), p.Marca(1, 2));
        }
    // The recount changes the histogram, the bet count and the reduction counters, which is why it
    // runs on the copy and only the comparison touches this object.
    if (apuestas != cuenta.CalcularApuestasMC()) {
        *this = antes;
        return invalida();
    }
    numApuestas_ = apuestas;
    return true;
}
