/*
 * Searches for a fixed-size set of columns that covers as much as possible of a universe, by
 * simulated annealing over swaps of one column. A universe is built first, as a bit set with
 * tables of index jumps between neighbours; Preparar then sizes the counts to it, so it has to be
 * called again after the universe changes. Each universe column counts how many chosen columns
 * reach it, and coverage is the number of non-zero counts. Each move takes one column out, prices
 * another, and is then accepted or undone. The best set is kept as a base plus a log of swaps and
 * is written out as letters at the end.
 */
#include "generation/CoceReduccion.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Memoria.h"
#include "platform/Notificador.h"

namespace brovena {

namespace {

// Warm-up moves that calibrate the first temperature.
constexpr int kCalentamiento = 300;

inline int Digito(std::int32_t indice, int m, const std::int32_t* pot) { return (indice / pot[m]) % 3; }

} // namespace

// The bit set has its full size from the start, so a column index can be tested before any
// universe is built.
TCoceReduccion::TCoceReduccion() : Universo_(std::size_t(kColumnas))
{
    pot_[0] = 1;
    for (int k = 1; k <= 14; ++k)
        pot_[k] = pot_[k - 1] * 3;
}

void TCoceReduccion::Sembrar(std::uint32_t semilla)
{
    // splitmix64 of the seed, so that near seeds give unrelated sequences.
    std::uint64_t z = std::uint64_t(semilla) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    estado_ = z ^ (z >> 31);
    // A xorshift state of 0 would yield 0 for ever, so it is replaced by a fixed non-zero value.
    if (estado_ == 0)
        estado_ = 0x9E3779B97F4A7C15ull;
}

namespace {
// One xorshift64* step: the state advances in place and the product is only the output. Callers
// take the high bits, the better mixed ones.
inline std::uint64_t Siguiente(std::uint64_t& x)
{
    x ^= x >> 12;
    x ^= x << 25;
    x ^= x >> 27;
    return x * 0x2545F4914F6CDD1Dull;
}
} // namespace

std::int32_t TCoceReduccion::Aleatorio(std::int32_t n)
{
    const std::uint32_t v = std::uint32_t(Siguiente(estado_) >> 33); // 31 bits
    // The state has already advanced, so a call with n of 0 or less still consumes a draw and
    // shifts the sequence that follows.
    return n <= 0 ? 0 : std::int32_t(v % std::uint32_t(n));
}

std::int32_t TCoceReduccion::Aleatorio15() { return std::int32_t(Siguiente(estado_) >> 49); }

// --- Universe -------------------------------------------------------------

void TCoceReduccion::AnadirAlUniverso(std::int32_t indice)
{
    // Duplicates stop here, so NumUniverso_ counts distinct columns, which the coverage percentage
    // relies on.
    if (Universo_.test(std::size_t(indice)))
        return;
    Universo_.set(std::size_t(indice));
    ++NumUniverso_;
    // The range is the highest index plus one, and it sizes the count table. Two doubles and one
    // triple have 12 columns but a highest index of 1 + 3 + 2 * 9 = 22, so the range is 23.
    if (indice + 1 > RangoUniverso_)
        RangoUniverso_ = indice + 1;
    // avance_ is set only while a sign table is being enumerated; the bet set overload leaves it
    // null and looks at the progress in its own loop.
    if (avance_ && NumUniverso_ % 4096 == 0 &&
        (!avance_->Seguir(NumUniverso_, total_) || Parar.load(std::memory_order_relaxed)))
        universo_parado_ = true;
}

namespace {

// Converts the 3-bit groups to the base 3 index: X in match 1, 2 in match 2 and 1 elsewhere give 1
// + 2 * 3 = 7.
std::int32_t IndiceMascara(std::uint64_t columna, const std::int32_t* pot)
{
    std::int32_t r = 0;
    for (int m = 0; m < 14; ++m) {
        const unsigned g = unsigned(columna >> (3 * m)) & 7u;
        const int d = g == 4 ? 0 : g == 2 ? 1 : 2;
        r += d * pot[m];
    }
    return r;
}

} // namespace

// Changes go in increasing match order, each level starting after the match changed last, so no
// column is reached twice. The starting column itself is not added here.
void TCoceReduccion::EnumerarDesarrollo(std::uint64_t columna, int primero, int profundidad, int ultimo,
                                        std::uint64_t permitidos)
{
    for (int m = primero; m <= ultimo && !universo_parado_; ++m) {
        const int sh = 3 * (m - 1);
        for (std::uint64_t signo : {std::uint64_t(2), std::uint64_t(1)}) { // X, then 2
            const std::uint64_t c = (columna & ~(std::uint64_t(7) << sh)) | (signo << sh);
            // A sign that is not allowed stays in every column reached from here.
            if ((c & ~permitidos) != 0)
                continue;
            AnadirAlUniverso(IndiceMascara(c, pot_));
            if (profundidad < 14)
                EnumerarDesarrollo(c, m + 1, profundidad + 1, ultimo, permitidos);
        }
    }
}

void TCoceReduccion::ConstruirUniverso(const std::uint8_t (&tabla)[14][3], const Avance& avance)
{
    Universo_.reset();
    NumUniverso_ = RangoUniverso_ = 0;
    std::uint64_t permitidos = 0, unos = 0;
    bool todos_uno = true;
    std::int64_t total = 1;
    for (int m = 0; m < 14; ++m) {
        const std::uint64_t g = (tabla[m][0] ? 4u : 0u) | (tabla[m][1] ? 2u : 0u) | (tabla[m][2] ? 1u : 0u);
        permitidos |= g << (3 * m);
        unos |= std::uint64_t(4) << (3 * m);
        todos_uno = todos_uno && tabla[m][0];
        total *= (tabla[m][0] != 0) + (tabla[m][1] != 0) + (tabla[m][2] != 0);
    }
    avance_ = &avance;
    total_ = total;
    universo_parado_ = false;
    // The enumeration yields only columns with at least one change, so the column of all 1s, index
    // 0, is added apart.
    if (todos_uno)
        AnadirAlUniverso(0);
    EnumerarDesarrollo(unos, 1, 1, 14, permitidos);
    avance_ = nullptr;
    avance.Seguir(NumUniverso_, total);
    // Bit d is set when digit d may occur in the match, the form CerrarUniverso reads.
    for (int m = 0; m < 14; ++m)
        usados_[m] = std::uint8_t((tabla[m][0] ? 1 : 0) | (tabla[m][1] ? 2 : 0) | (tabla[m][2] ? 4 : 0));
    CerrarUniverso();
}

void TCoceReduccion::ConstruirUniverso(int dobles, int triples, const Avance& avance)
{
    std::uint8_t tabla[14][3] = {};
    for (int m = 0; m < 14; ++m) {
        tabla[m][0] = 1;
        tabla[m][1] = m < dobles + triples;
        tabla[m][2] = m >= dobles && m < dobles + triples;
    }
    ConstruirUniverso(tabla, avance);
}

// Builds the universe from played columns, so it may have gaps: usados_ records the signs seen per
// match, not which combinations exist. Letters other than 'a' and 'c' count as X, and n is cut to
// the rows present.
void TCoceReduccion::ConstruirUniverso(const MTApuestas& apuestas, int n, const Avance& avance)
{
    Universo_.reset();
    NumUniverso_ = RangoUniverso_ = 0;
    for (auto& u : usados_)
        u = 0;
    if (n > apuestas.UltimaFila())
        n = apuestas.UltimaFila();
    for (int r = 1; r <= n; ++r) {
        const char* f = apuestas.Fila(r);
        std::int32_t indice = 0;
        for (int m = 0; m < 14; ++m) {
            const char c = f[m + 1];
            const int d = c == 'a' ? 0 : c == 'c' ? 2 : 1;
            indice += d * pot_[m];
            usados_[m] |= std::uint8_t(1 << d);
        }
        AnadirAlUniverso(indice);
        if (r % 4096 == 0 && (!avance.Seguir(r, n) || Parar.load(std::memory_order_relaxed)))
            break; // stopped: the search that follows is cancelled at once
    }
    avance.Seguir(n, n);
    CerrarUniverso();
}

// Derives the neighbour tables from usados_, so it has to run after the last column is added and
// before a ball is listed. A match with a single sign is left out of libres_, which shortens each
// walk.
void TCoceReduccion::CerrarUniverso()
{
    completo_ = NumUniverso_ == kColumnas;
    num_libres_ = 0;
    for (int m = 0; m < 14; ++m) {
        int n = 0;
        for (int d = 0; d < 3; ++d)
            n += (usados_[m] >> d) & 1;
        if (n >= 2)
            libres_[num_libres_++] = m;
        // The jump from digit a to digit b is the difference of the two indices. In match 3, worth
        // 9, a triple at digit 1 jumps by -9 or +9; a double of 1 and X at digit 0 has the single
        // jump +9.
        for (int a = 0; a < 3; ++a) {
            num_saltos_[m][a] = 0;
            for (int b = 0; b < 3; ++b)
                if (b != a && ((usados_[m] >> b) & 1))
                    salto_[m][a][num_saltos_[m][a]++] = (b - a) * pot_[m];
        }
    }
}

// --- Counts ---------------------------------------------------------------

void TCoceReduccion::Decodificar(std::int32_t indice)
{
    for (int q = 0; q < num_libres_; ++q)
        dig_[libres_[q]] = Digito(indice, libres_[q], pot_);
}

// Appends the universe columns reached by changing one more free match, then goes deeper while the
// radius allows. Matches are taken in increasing order, so each neighbour appears once. With two
// doubles and one triple, radius 1 around column 0 gives 1, 3, 9 and 18.
void TCoceReduccion::Listar(std::int32_t indice, int desde, int profundidad, std::int32_t* salida, int& n) const
{
    // indice differs from the ball's centre only in matches before libres_[desde],
    // so the digits of the later matches are the centre's, decoded once (dig_).
    const int siguiente = profundidad + 1;
    for (int q = desde; q < num_libres_; ++q) {
        const int m = libres_[q];
        const int a = dig_[m];
        for (int k = 0; k < num_saltos_[m][a]; ++k) {
            const std::int32_t v = indice + salto_[m][a][k];
            // Beyond the range nothing is in the universe, but a later change
            // can bring the index back down, so the walk goes on through it.
            if (v < RangoUniverso_ && (completo_ || Universo_.test(std::size_t(v)))) {
                __builtin_prefetch(&Coberturas_[std::size_t(v)], 1);
                salida[n++] = v;
            }
            if (siguiente < Radio_)
                Listar(v, q + 1, siguiente, salida, n);
        }
    }
}

// Returns the neighbours without the centre, which callers handle apart. salida needs room for a
// whole ball, at most 3304 entries at radius 3.
int TCoceReduccion::ListarBola(std::int32_t c, int primero, int profundidad, std::int32_t* salida)
{
    int desde = 0;
    while (desde < num_libres_ && libres_[desde] + 1 < primero)
        ++desde;
    Decodificar(c);
    int n = 0;
    Listar(c, desde, profundidad, salida, n);
    // The extra 1 makes an empty ball count as work too, so the looks at the stop still come
    // round.
    trabajo_ += n + 1;
    return n;
}

// Only a count that leaves 0 makes a column newly covered. A count cannot pass 3305, the size of a
// radius 3 ball with its centre, so 16 bits are enough.
void TCoceReduccion::Sumar(const std::int32_t* bola, int n)
{
    std::uint16_t* cob = Coberturas_.data();
    std::int32_t nuevas = 0;
    for (int i = 0; i < n; ++i)
        nuevas += cob[bola[i]]++ == 0;
    NumCubiertas_ += nuevas;
}

// The exact inverse of Sumar. The ball must have been added before with the same radius and
// universe, or a count would wrap below 0.
void TCoceReduccion::Restar(const std::int32_t* bola, int n)
{
    std::uint16_t* cob = Coberturas_.data();
    std::int32_t perdidas = 0;
    for (int i = 0; i < n; ++i)
        perdidas += --cob[bola[i]] == 0;
    NumCubiertas_ -= perdidas;
}

// Counts what adding c would newly cover, without writing. The centre is tested apart because the
// ball does not contain it.
std::int32_t TCoceReduccion::Ganancia(std::int32_t c, const std::int32_t* bola, int n) const
{
    const std::uint16_t* cob = Coberturas_.data();
    std::int32_t g = 0;
    for (int i = 0; i < n; ++i)
        g += cob[bola[i]] == 0;
    if (Universo_.test(std::size_t(c)) && cob[c] == 0)
        ++g;
    return g;
}

// Borrows Radio_ for the listing and restores it afterwards. It uses bola_a_, so the two balls a
// pending move keeps are left intact. Only the sign of delta matters: the counts change by one.
void TCoceReduccion::ActualizarBola(std::int32_t indice, int primero, int profundidad, int radio, int delta)
{
    const int r = Radio_;
    Radio_ = radio;
    if (bola_a_.size() < 3305)
        bola_a_.resize(3305);
    const int n = ListarBola(indice, primero, profundidad, bola_a_.data());
    Radio_ = r;
    if (delta > 0)
        Sumar(bola_a_.data(), n);
    else
        Restar(bola_a_.data(), n);
}

// Marks the column as chosen and lets it cover itself, which holds only for a universe column.
void TCoceReduccion::PonerCentro(std::int32_t c)
{
    Actual_.set(std::size_t(c));
    if (Universo_.test(std::size_t(c))) {
        if (Coberturas_[std::size_t(c)]++ == 0)
            ++NumCubiertas_;
    }
}

void TCoceReduccion::QuitarCentro(std::int32_t c)
{
    Actual_.reset(std::size_t(c));
    if (Universo_.test(std::size_t(c))) {
        std::uint16_t& n = Coberturas_[std::size_t(c)];
        if (n > 0)
            --n;
        if (n == 0)
            --NumCubiertas_;
    }
}

void TCoceReduccion::AnadirColumna(std::int32_t c)
{
    ActualizarBola(c, 1, 0, Radio_, +1);
    PonerCentro(c);
}

void TCoceReduccion::QuitarColumna(std::int32_t c)
{
    ActualizarBola(c, 1, 0, Radio_, -1);
    QuitarCentro(c);
}

void TCoceReduccion::Preparar(int radio)
{
    Radio_ = radio;
    // The old buffer is released before the larger one is reserved, so both are not held at once.
    // The page request comes before assign, which first writes the memory and stays within the
    // reserved buffer.
    if (Coberturas_.capacity() < std::size_t(RangoUniverso_)) {
        std::vector<std::uint16_t>().swap(Coberturas_);
        Coberturas_.reserve(std::size_t(RangoUniverso_));
        PedirPaginasGrandes(Coberturas_.data(), Coberturas_.capacity() * sizeof(std::uint16_t));
    }
    Coberturas_.assign(std::size_t(RangoUniverso_), 0);
    // resize keeps the old bits, hence the reset after it.
    Actual_.resize(std::size_t(RangoUniverso_));
    Actual_.reset();
    Mejor_.resize(std::size_t(RangoUniverso_));
    Mejor_.reset();
    Elegidas_.clear();
    NumCubiertas_ = 0;
    diario_.clear();
    diario_mejor_ = 0;
    diario_valido_ = true;
    // Folding the log costs about what copying the set does once it holds an
    // eighth of the set's words.
    tope_diario_ = std::max<std::size_t>(64, Actual_.num_blocks() / 8);
    // One more than the limit, since Anotar appends before it checks the length.
    diario_.reserve(tope_diario_ + 1);
    bola_a_.resize(3305);
    bola_sale_.resize(3305);
    bola_entra_.resize(3305);
}

// Draws by rejection, so each free universe column is equally likely apart from the small bias of
// the modulo. It ends only if some universe column is not chosen, which the search ensures by
// requiring objetivo below NumUniverso_. Failed draws count as work, so a sparse universe brings
// the next look sooner.
std::int32_t TCoceReduccion::DibujarLibre()
{
    std::int32_t c;
    do {
        c = Aleatorio(RangoUniverso_);
        ++trabajo_;
    } while (!Universo_.test(std::size_t(c)) || Actual_.test(std::size_t(c)));
    return c;
}

bool TCoceReduccion::Mirar(const Avance& avance, std::int64_t hecho, std::int64_t total)
{
    // The callback and the stop flag are consulted only when enough work has piled up; otherwise
    // the answer is to go on.
    if (trabajo_ - mirado_ < kTrabajoEntreMiradas)
        return true;
    mirado_ = trabajo_;
    ++miradas_;
    return avance.Seguir(hecho, total) && !Parar.load(std::memory_order_relaxed);
}

std::int32_t TCoceReduccion::Mover(std::int32_t& entra, std::int32_t& sale)
{
    const std::int32_t p = Aleatorio(std::int32_t(Elegidas_.size()));
    sale = Elegidas_[std::size_t(p)];
    // Drawn while the outgoing column is still marked as chosen, so the two are never the same.
    entra = DibujarLibre();
    // Out goes at once; the gain of in is counted without touching the counts,
    // and the move is completed (Aceptar) or taken back (Deshacer) after the
    // decision: the same counts as taking in and out in full, one pass less.
    n_sale_ = ListarBola(sale, 1, 0, bola_sale_.data());
    Restar(bola_sale_.data(), n_sale_);
    QuitarCentro(sale);
    n_entra_ = ListarBola(entra, 1, 0, bola_entra_.data());
    // The gain is counted after the removal, so columns that only the outgoing one covered count
    // as gained if the new one reaches them. The formula is that of Porcentaje, so an accepted
    // move gives the identical value and full coverage is exactly 100.
    PctNueva_ = NumUniverso_ ? (NumCubiertas_ + Ganancia(entra, bola_entra_.data(), n_entra_)) * 100.0 / NumUniverso_
                             : 0.0;
    Movimientos_.store(Movimientos_.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    return p;
}

// Completes a move begun by Mover, using the ball it listed. No other Mover may come between,
// since it would overwrite that ball.
void TCoceReduccion::Aceptar(std::int32_t p, std::int32_t entra)
{
    Sumar(bola_entra_.data(), n_entra_);
    PonerCentro(entra);
    Elegidas_[std::size_t(p)] = entra;
}

void TCoceReduccion::Deshacer(std::int32_t entra, std::int32_t sale)
{
    (void)entra;
    Sumar(bola_sale_.data(), n_sale_);
    PonerCentro(sale);
    // PctNueva_ goes back to the coverage of the restored set, because the main loop tests it for
    // completion before each pass.
    PctNueva_ = Porcentaje();
}

// Logs an accepted swap. When the log passes its limit, the part up to the best is folded into
// Mejor_; if more than half the limit remains, the rest is dropped, as replaying it would cost too
// much. Mejor_ is then the best by itself.
void TCoceReduccion::Anotar(std::int32_t sale, std::int32_t entra)
{
    if (!diario_valido_)
        return;
    diario_.emplace_back(sale, entra);
    if (diario_.size() <= tope_diario_)
        return;
    FijarMejor();
    // Still long: the walk has gone far from the best, which Mejor_ now holds.
    if (diario_.size() > tope_diario_ / 2) {
        diario_.clear();
        diario_valido_ = false;
    }
}

// Has to follow Aceptar and Anotar for the same move, so that both the log and Actual_ include it.
// With a valid log, only its length is noted; otherwise the current set is copied and a new log
// starts from it.
void TCoceReduccion::NuevoMejor()
{
    if (diario_valido_) {
        diario_mejor_ = diario_.size();
        return;
    }
    Mejor_ = Actual_;
    diario_.clear();
    diario_mejor_ = 0;
    diario_valido_ = true;
}

void TCoceReduccion::FijarMejor()
{
    // Oldest first: a column can enter in one swap and leave in a later one, so another order
    // could give a different set.
    for (std::size_t k = 0; k < diario_mejor_; ++k) {
        Mejor_.reset(std::size_t(diario_[k].first));
        Mejor_.set(std::size_t(diario_[k].second));
    }
    diario_.erase(diario_.begin(), diario_.begin() + std::ptrdiff_t(diario_mejor_));
    diario_mejor_ = 0;
}

std::int32_t TCoceReduccion::SiguienteEtapa(std::int32_t long_etapa, double crecimiento)
{
    const long double p = static_cast<long double>(long_etapa) * static_cast<long double>(crecimiento);
    constexpr long double tope = std::numeric_limits<std::int32_t>::max();
    // Written as a negation so that a NaN also ends at the maximum instead of reaching the cast.
    if (!(p < tope))
        return std::numeric_limits<std::int32_t>::max();
    // Lengths are truncated at each step: growth 1.5 takes 3 to 4, then 6, then 9. A length of 1
    // stays at 1 for growths below 2.
    if (p < 1.0L)
        return 1;
    return static_cast<std::int32_t>(p);
}

// Truncates rather than rounds, so 99.999 reads 99.99 and not 100.
double TCoceReduccion::DosDecimales(double p) { return std::trunc(p * 100.0) / 100.0; }

// --- The search -------------------------------------------------------------

bool TCoceReduccion::ConjuntoInicial(std::int32_t objetivo, const Avance& avance,
                                     const std::vector<std::uint8_t>* inicial, int letras)
{
    // The user's reduction of this level when given, then random columns.
    std::size_t leida = 0;
    const std::size_t L = std::size_t(letras);
    while (std::int32_t(Elegidas_.size()) < objetivo) {
        std::int32_t c = -1;
        // leida carries over between turns, so each given column is read once. Those outside the
        // universe or already chosen are skipped, and matches after the last letter given keep
        // digit 0, the sign 1.
        if (inicial && L >= 1 && L <= 14) {
            while (c < 0 && (leida + 1) * L <= inicial->size()) {
                std::int32_t indice = 0;
                for (std::size_t j = 0; j < L; ++j) {
                    const char l = char((*inicial)[leida * L + j]);
                    indice += (l == 'a' ? 0 : l == 'c' ? 2 : 1) * pot_[j];
                }
                ++leida;
                if (indice < RangoUniverso_ && Universo_.test(std::size_t(indice)) &&
                    !Actual_.test(std::size_t(indice)))
                    c = indice;
            }
        }
        if (c < 0)
            c = DibujarLibre();
        Elegidas_.push_back(c);
        // The start set is also the first best, so Mejor_ is filled along with it while the log is
        // still empty.
        Mejor_.set(std::size_t(c));
        AnadirColumna(c);
        // No look after the last column: a set that has just been completed is not cancelled.
        if (std::int32_t(Elegidas_.size()) < objetivo && !Mirar(avance, std::int64_t(Elegidas_.size()), objetivo))
            return false;
    }
    return true;
}

TCoceReduccion::Fin TCoceReduccion::CocerReduccion(MTApuestas& apuestas, std::int32_t objetivo, int nivel,
                                                   std::int32_t n, const Avance& avance,
                                                   const std::vector<std::uint8_t>* inicial, int letras)
{
    // objetivo must stay below the universe size so that a free column remains for each swap. The
    // refusals come before Preparar and leave the previous search's state as it was.
    if (NumUniverso_ == 0 || objetivo < 1 || objetivo >= NumUniverso_) {
        MostrarError("El objetivo debe ser de 1 a " + std::to_string(NumUniverso_ > 0 ? NumUniverso_ - 1 : 0) +
                     " apuestas, menos que las columnas a cubrir..");
        return Fin::Rechazada;
    }
    if (nivel < 11 || nivel > 13) {
        MostrarError("La reduccion debe ser al 13, al 12 o al 11..");
        return Fin::Rechazada;
    }
    if (Remover.load() < 1) {
        MostrarError("El numero de veces a remover debe ser un entero positivo..");
        return Fin::Rechazada;
    }
    Objetivo_ = objetivo;
    // The level is the number of matches to hit, so 13 gives radius 1 and 11 gives radius 3.
    Preparar(14 - nivel);
    PctActual_ = PctMejor_ = PctNueva_ = 0;
    Movimientos_.store(0, std::memory_order_relaxed);
    trabajo_ = mirado_ = miradas_ = 0;

    // Stopped before a whole start set there is no set to leave: nothing is written.
    if (Parar.load(std::memory_order_relaxed) || !ConjuntoInicial(objetivo, avance, inicial, letras))
        return Fin::Cancelada;
    PctActual_ = PctMejor_ = PctNueva_ = Porcentaje();
    CubiertasMejor_ = NumCubiertas_;
    if (AlMejorar)
        AlMejorar(PctMejor_, NumCubiertas_);

    // Warm-up: 300 moves, each undone; the mean worsening is accepted with
    // probability 0.6 at the first temperature. A stop here leaves the start set.
    int k = 0;
    double s = 0.0;
    bool terminar = false;
    for (int i = 0; i < kCalentamiento && !terminar; ++i) {
        std::int32_t entra, sale;
        Mover(entra, sale);
        // Only worsening moves enter the mean; counting the others would lower the first
        // temperature.
        if (PctNueva_ < PctActual_) {
            ++k;
            s += PctNueva_ - PctActual_;
        }
        Deshacer(entra, sale);
        terminar = !Mirar(avance, i + 1, kCalentamiento);
    }
    // Solves exp(mean / T) = 0.6 for T. Both the mean and the logarithm are negative, so T is
    // positive: a mean of -0.05 points gives about 0.098. With no worsening move T is 1.
    TempRecocido_ = (k > 0 && s != 0.0) ? (s / k) / std::log(0.6) : 1.0;
    PctActual_ = PctMejor_ = Porcentaje();
    LongEtapa_ = n > 0 ? n : 1;
    if (!terminar) {
        avance.Seguir(kCalentamiento, kCalentamiento);
        if (AlCalentar)
            AlCalentar();
    }

    Fin fin = Fin::Parada;
    while (!terminar && !Parar.load(std::memory_order_relaxed)) {
        // Catches a start set that already covers everything, before any annealing move is made.
        if (PctNueva_ >= 100.0) {
            fin = Fin::Completa;
            break;
        }
        int t = Temperatura.load();
        // Kept within 1 to 99 so that alfa stays between 0 and 1: the temperature falls at each
        // stage while the stage length grows by 2 - alfa. A setting of 50 halves the temperature
        // and lengthens stages by half.
        t = t < 1 ? 1 : t > 99 ? 99 : t;
        const double alfa = t * 0.01;
        const double crecimiento = 2.0 - alfa;
        // Read again for each pass, so a change made during the run counts from the next one.
        // Temperature and stage length carry on from pass to pass and are not reset.
        const int etapas = Remover.load();
        if (etapas < 1) {
            MostrarError("El numero de veces a remover debe ser un entero positivo..");
            break;
        }
        for (int e = 0; e < etapas && !terminar; ++e) {
            for (std::int32_t i = 0; i < LongEtapa_; ++i) {
                std::int32_t entra, sale;
                const std::int32_t p = Mover(entra, sale);
                bool acepta = PctNueva_ >= PctActual_;
                // An equal or better move is always taken; a worse one is taken with probability
                // about exp(difference / T). At T = 0.1, a loss of 0.05 points passes about 61
                // times in 100.
                if (!acepta)
                    acepta = std::exp((PctNueva_ - PctActual_) / TempRecocido_) > Aleatorio15() / 32767.0;
                if (acepta) {
                    Aceptar(p, entra);
                    Anotar(sale, entra);
                    PctActual_ = PctNueva_;
                    // Strictly better only, so moves along equal coverage do not call AlMejorar or
                    // shift the mark in the log.
                    if (PctNueva_ > PctMejor_) {
                        NuevoMejor();
                        PctMejor_ = PctNueva_;
                        CubiertasMejor_ = NumCubiertas_;
                        if (AlMejorar)
                            AlMejorar(PctMejor_, NumCubiertas_);
                    }
                } else {
                    Deshacer(entra, sale);
                }
                if (PctActual_ >= 100.0) {
                    fin = Fin::Completa;
                    terminar = true;
                    break;
                }
                if (!Mirar(avance, std::int64_t(PctMejor_), 100)) {
                    terminar = true;
                    break;
                }
            }
            if (!terminar) {
                LongEtapa_ = SiguienteEtapa(LongEtapa_, crecimiento);
                TempRecocido_ = alfa * TempRecocido_;
            }
        }
    }

    // With a valid log, Mejor_ may lag behind the best until the marked swaps are applied. With a
    // dropped log it is already up to date, and later swaps must not touch it.
    if (diario_valido_)
        FijarMejor();
    diario_.clear();

    // The best set, ascending, into rows 1 to objetivo.
    while (apuestas.UltimaFila() < objetivo)
        apuestas.NuevaApuesta();
    int fila = 1;
    for (std::size_t c = Mejor_.find_first(); c != boost::dynamic_bitset<>::npos && fila <= objetivo;
         c = Mejor_.find_next(c), ++fila) {
        char* f = apuestas.Fila(fila);
        std::int32_t v = std::int32_t(c);
        for (int m = 1; m <= 14; ++m) {
            // Takes the base 3 digits with match 1 first: index 7 gives 'b', 'c' and then twelve
            // times 'a'.
            f[m] = char('a' + v % 3);
            v /= 3;
        }
    }
    return fin;
}

} // namespace brovena
