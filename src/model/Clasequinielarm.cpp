#include "model/Clasequinielarm.h"

#include "platform/Archivos.h"
#include "platform/Binario.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using namespace brovena;

namespace {
// The largest M file read: a full development of 14 triples (3^14 columns).
constexpr std::size_t kMaximoM = 127 + std::size_t(14) * 4782969;
// The columns go between the file and the set this many at a time.
constexpr std::int32_t kFilasPieza = 16384;

// The signs a column may hold on each match: ' ', a match without a sign, or
// one its row of the sign table marks (any, where the row marks none: a
// system saved without its signs, as GuardaR does from a development whose
// signs the calculation did not keep). Any other byte is no sign a save
// writes: read as a column it would drop that column from every count of
// hits, or count it on a sign the system does not play.
class SignosDelSistema {
public:
    explicit SignosDelSistema(const TQuinielaRM::TablaSignosRM& tabla)
    {
        // Lanes 0 and 15 of a column's window are the bytes beside it.
        for (int c = 1; c <= 14; ++c) {
            const bool sinSignos = (tabla[c][1] | tabla[c][2] | tabla[c][3]) == 0;
            for (int s = 0; s < 3; ++s)
                signos_[s][c] = sinSignos || tabla[c][s + 1] != 0 ? std::uint8_t('a' + s) : std::uint8_t(' ');
        }
        for (int s = 0; s < 3; ++s)
            signos_[s][0] = signos_[s][15] = ' ';
    }

    // Lays k columns of 14 signs, read at p with a byte of room before
    // (' ') and after them, into k rows from fila on (' ', then the signs),
    // which may be where p lies (see the load); false when a byte is none of
    // its match's. Each column is taken with the bytes
    // beside it as 16, checked and written as its row whole: its 16th byte
    // falls on the next row's first, which that row writes then. Past the
    // last row of the set (`final`) the last one is written as its 15 bytes.
    bool Copiar(const char* p, std::int32_t k, char* fila, bool final) const
    {
        const std::int32_t enteras = final ? k - 1 : k;
        const char* origen = p - 1;
        std::int32_t j = 0;
        bool bien = true;
#if defined(__SSE2__)
        // The check and the copy in one pass, a column a vector. The byte
        // before a column is a byte of a column, checked there as a sign, or
        // the room before the piece, which is ' ': at least ' ' in a set that
        // reads, so the row's first byte comes out ' ' as the least of it
        // and ' '.
        const __m128i blanco = _mm_set1_epi8(' ');
        const __m128i s0 = Cargar(signos_[0]), s1 = Cargar(signos_[1]), s2 = Cargar(signos_[2]);
        const __m128i tope = _mm_setr_epi8(' ', -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
        const __m128i bordes = _mm_setr_epi8(-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1); // not the column's
        __m128i todas = _mm_set1_epi8(-1);
        for (; j < enteras; ++j, origen += 14, fila += MTApuestas::kAncho) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(origen));
            const __m128i signo = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, blanco), _mm_cmpeq_epi8(v, s0)),
                                               _mm_or_si128(_mm_cmpeq_epi8(v, s1), _mm_cmpeq_epi8(v, s2)));
            todas = _mm_and_si128(todas, signo);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(fila), _mm_min_epu8(v, tope));
        }
        bien = _mm_movemask_epi8(_mm_or_si128(todas, bordes)) == 0xFFFF;
#endif
        for (; j < enteras; ++j, origen += 14, fila += MTApuestas::kAncho)
            bien &= Una(origen, fila, 16);
        if (enteras < k)
            bien &= Una(origen, fila, MTApuestas::kAncho);
        return bien;
    }

private:
#if defined(__SSE2__)
    static __m128i Cargar(const std::uint8_t* v) { return _mm_load_si128(reinterpret_cast<const __m128i*>(v)); }
#endif
    // One column the same way, a byte at a time.
    bool Una(const char* origen, char* destino, std::size_t bytes) const
    {
        std::uint8_t v[16];
        std::memcpy(v, origen, 16);
        bool bien = true;
        for (int c = 1; c <= 14; ++c)
            bien &= v[c] == ' ' || v[c] == signos_[0][c] || v[c] == signos_[1][c] || v[c] == signos_[2][c];
        v[0] = v[15] = ' ';
        std::memcpy(destino, v, bytes);
        return bien;
    }
    // For sign s ('a' + s), at each lane of a column's window: 'a' + s where
    // that match plays it, ' ' (taken anyway) where it does not.
    alignas(16) std::uint8_t signos_[3][16] = {};
};

// Whether rows 1 to n of a set laid out are columns a cover of errors
// gives: its table is the single column covered (one sign a match, as the
// grid's signs GuardaR writes), and each column fails it at most `distancia`
// times, only on the alternatives its annul marks leave (anula[m][0] the
// first alternative, [m][1] the second, in the order of the cover: of 1, X
// then 2; of X, 1 then 2; of 2, 1 then X).
bool ColumnasDeLaCobertura(const TQuinielaRM::TablaSignosRM& tabla, const std::uint8_t (*anula)[2], int distancia,
                           const MTApuestas& columnas, std::int32_t n)
{
    char base[15] = {};
    bool admite[15][3] = {};
    for (int m = 1; m <= 14; ++m) {
        int b = -1;
        for (int k = 0; k < 3; ++k)
            if (tabla[m][k + 1]) {
                if (b >= 0)
                    return false; // a multiple is no column to cover
                b = k;
            }
        if (b < 0)
            return false;
        base[m] = char('a' + b);
        const int alternativas[2] = {b == 0 ? 1 : 0, b == 2 ? 1 : 2};
        for (int k = 0; k < 2; ++k)
            admite[m][alternativas[k]] = !anula[m][k];
    }
    for (std::int32_t r = 1; r <= n; ++r) {
        const char* f = columnas.Fila(r);
        int fallos = 0;
        for (int m = 1; m <= 14; ++m) {
            const char v = f[m];
            if (v == ' ' || v == base[m])
                continue;
            if (v < 'a' || v > 'c' || !admite[m][v - 'a'] || ++fallos > distancia)
                return false;
        }
    }
    return true;
}

// A piece read in the rows it fills may lie up to 63 bytes past them, and its
// last column is taken with the byte after it: the rows after it that this
// needs.
constexpr std::int32_t kFilasTrasPieza = (63 + 1 + MTApuestas::kAncho - 1) / MTApuestas::kAncho;
} // namespace

TQuinielaRM::TQuinielaRM(std::uint16_t temporada, std::uint16_t jornada, const MTApuestas& apuestas)
    : TQuinielaRM(temporada, jornada, std::make_shared<const MTApuestas>(apuestas))
{
}

TQuinielaRM::TQuinielaRM(std::uint16_t temporada, std::uint16_t jornada, MTApuestas&& apuestas)
    : TQuinielaRM(temporada, jornada, std::make_shared<const MTApuestas>(std::move(apuestas)))
{
}

TQuinielaRM::TQuinielaRM(std::uint16_t temporada, std::uint16_t jornada, std::shared_ptr<const MTApuestas> apuestas)
    : TQuinielaMD(temporada, jornada), apuestas_(apuestas ? std::move(apuestas) : std::make_shared<const MTApuestas>())
{
    tipo_ = TipoQuiniela::ReduccionManual;
    Inicializar();
}

TQuinielaRM::TQuinielaRM(std::uint16_t temporada, std::uint16_t jornada, std::uint16_t numero,
                         const LecturaTemporada* lectura)
    : TQuinielaMD(temporada, jornada, lectura), apuestas_(std::make_shared<const MTApuestas>())
{
    tipo_ = TipoQuiniela::ReduccionManual;
    numFichero_ = numero;
    Inicializar();
    CargarQuinielaRM();
}

void TQuinielaRM::Inicializar()
{
    std::memset(tablaSignos_, 0, sizeof tablaSignos_);
    distancia_ = 0;
    std::memset(anulaSignos_, 0, sizeof anulaSignos_);
    reduccion11_ = reduccion12_ = reduccion13_ = 0;
    std::memset(filtros_, 0, sizeof filtros_);
    cobertura_ = 0;
}

void TQuinielaRM::SoltarApuestas()
{
    apuestas_ = std::make_shared<const MTApuestas>();
}

void TQuinielaRM::PonerTablaSignos(const TablaSignosRM& tabla)
{
    std::memcpy(tablaSignos_, tabla, sizeof tablaSignos_);
}

// The fields after the doubles and triples, in the file's order: the same walk
// writes them (from a const object) and reads them back (into a Cola first).
template <class Canal, class Q> void TQuinielaRM::CamposFinales(Canal& c, Q& q)
{
    c.Bytes(q.filtros_, 15);
    c.U8(q.distancia_);
    c.Bytes(q.anulaSignos_, 30);
    c.U8(q.reduccion11_);
    c.U8(q.reduccion12_);
    c.U8(q.reduccion13_);
    c.F32(q.costeTotal_);
    c.U16(q.cobertura_);
}

bool TQuinielaRM::GuardarQuinielaRM()
{
    const MTApuestas& apuestas = *apuestas_;
    std::int32_t n = numApuestas_ < 0 ? 0 : numApuestas_;
    if (n > apuestas.UltimaFila())
        n = apuestas.Vacia() ? 0 : apuestas.UltimaFila(); // only the columns there are
    EscritorBinario cabecera;
    cabecera.I32(n);
    for (int r = 1; r <= 16; ++r)
        cabecera.Bytes(tablaSignos_[r], 4);
    EscritorBinario cola;
    cola.U16(dobles_);
    cola.U16(triples_);
    CamposFinales(cola, *this);
    // The columns go to the file in pieces straight from the set.
    std::vector<char> pieza(std::size_t(std::min(n, kFilasPieza)) * 14);
    return GuardarFicheroNuevo(
        'M',
        [&](ArchivoEnCurso& a) {
            if (!a.Escribir(cabecera.Datos().data(), cabecera.Tamano()))
                return false;
            for (std::int32_t i = 1; i <= n;) {
                const std::int32_t k = std::min(kFilasPieza, n - i + 1);
                const char* fila = apuestas.Fila(i);
                char* destino = pieza.data();
                for (std::int32_t j = 0; j < k; ++j, fila += MTApuestas::kAncho, destino += 14)
                    std::memcpy(destino, fila + 1, 14);
                if (!a.Escribir(pieza.data(), std::size_t(k) * 14))
                    return false;
                i += k;
            }
            return a.Escribir(cola.Datos().data(), cola.Tamano());
        },
        false);
}

bool TQuinielaRM::CargarQuinielaRM()
{
    BorrarError();
    const std::string nombre = NombreFicheroApuesta('M', numFichero_);
    ArchivoLectura f;
    const bool abierto = f.Abrir(RutaFicheroApuesta('M', numFichero_), kMaximoM);
    huella_ = f.Huella();
    if (!abierto) {
        PonerError("No se encuentra la apuesta " + nombre + "..");
        return false;
    }
    auto invalida = [&] {
        PonerError("La apuesta " + nombre + " no es valida..");
        return false;
    };
    // The count and the sign table, then the columns, then the rest.
    constexpr std::size_t kCabecera = 4 + 16 * 4;
    constexpr std::size_t kCola = kTamanoMinimoM - kCabecera;
    std::uint8_t cabecera[kCabecera];
    if (f.Tamano() < kTamanoMinimoM || !f.Leer(cabecera, kCabecera))
        return invalida();
    LectorBinario l(cabecera, kCabecera);
    std::int32_t n = 0;
    // The count is checked against the size before the columns are allocated.
    if (!l.I32(n) || n < 0 || std::size_t(n) > (f.Tamano() - kTamanoMinimoM) / 14)
        return invalida();
    TablaSignosRM tabla;
    std::memcpy(tabla, tablaSignos_, sizeof tabla);
    for (int r = 1; r <= 16; ++r)
        l.Bytes(tabla[r], 4);

    // The set laid out once at its size, on large pages, each column checked
    // against the signs of the table as it is written into its row. A piece
    // of the file is read into the end of the rows it fills, at a 64-byte
    // boundary (the system copies into it at its fastest), and laid out from
    // there forward while it is still in cache: a row written never reaches
    // the columns still to be read, past the byte before the next one, which
    // only gives the row its first byte ' ' as it is at least ' '. The last
    // rows of the set, which have no room after them for that, come through
    // a piece of their own.
    auto columnas = std::make_shared<MTApuestas>(MTApuestas::EnPaginasGrandes(n, false));
    const SignosDelSistema signos(tabla);
    // A column holds a sign its match's row does not mark (or no sign at all).
    bool fuera = false;
    std::unique_ptr<PiezaAlineada> aparte;
    for (std::int32_t i = 1; i <= n;) {
        const std::int32_t k = std::min(kFilasPieza, n - i + 1);
        char* fila = columnas->Fila(i);
        const bool enSitio = n - (i + k - 1) >= kFilasTrasPieza;
        if (!enSitio && !aparte)
            aparte = std::make_unique<PiezaAlineada>(std::size_t(k) * 14);
        char* origen = enSitio ? Alinear64(fila + k) : aparte->Datos();
        origen[-1] = ' ';
        if (!f.Leer(origen, std::size_t(k) * 14))
            return invalida();
        fuera |= !signos.Copiar(origen, k, fila, i + k > n);
        i += k;
    }

    std::uint8_t cola[kCola];
    if (!f.Leer(cola, kCola) || (n == 0 && SoloCeros(cabecera, kCabecera) && SoloCeros(cola, kCola)))
        return invalida();
    LectorBinario c(cola, kCola);
    std::uint16_t dobles = 0, triples = 0;
    c.U16(dobles);
    c.U16(triples);
    Cola finales;
    CamposFinales(c, finales);
    if (dobles > 14 || triples > 14 || dobles + triples > 14 || !TablaValida(tabla) || !finales.Valida())
        return invalida();
    // The table of a system of covering errors is the column it covers
    // (GuardaR writes the grid's signs), and its columns fail it, at most its
    // maximum of failures a column, on the alternatives left.
    if (fuera && (finales.distancia_ == 0 ||
                  !ColumnasDeLaCobertura(tabla, finales.anulaSignos_, finales.distancia_, *columnas, n)))
        return invalida();
    numApuestas_ = n;
    apuestas_ = std::move(columnas);
    std::memcpy(tablaSignos_, tabla, sizeof tabla);
    dobles_ = dobles;
    triples_ = triples;
    finales.Poner(*this);
    return true;
}

bool TQuinielaRM::TablaValida(const TablaSignosRM& tabla)
{
    // A side of the Pleno al 15 may have no class: a set imported has none.
    for (int r = 1; r <= 16; ++r) {
        int marcadas = 0;
        for (int k = 0; k < 4; ++k) {
            if (tabla[r][k] > 1)
                return false;
            marcadas += tabla[r][k];
        }
        if (r <= 14 ? tabla[r][0] != 0 : marcadas > 1)
            return false;
    }
    return true;
}

bool TQuinielaRM::Cola::Valida() const
{
    // The maximum of failures of a cover (0 to 14) and flags.
    if (distancia_ > 14 || reduccion11_ > 1 || reduccion12_ > 1 || reduccion13_ > 1)
        return false;
    for (std::uint8_t f : filtros_)
        if (f > 1)
            return false;
    for (const auto& celdas : anulaSignos_)
        if (celdas[0] > 1 || celdas[1] > 1)
            return false;
    return true;
}

void TQuinielaRM::Cola::Poner(TQuinielaRM& q) const
{
    std::memcpy(q.filtros_, filtros_, sizeof filtros_);
    q.distancia_ = distancia_;
    std::memcpy(q.anulaSignos_, anulaSignos_, sizeof anulaSignos_);
    q.reduccion11_ = reduccion11_;
    q.reduccion12_ = reduccion12_;
    q.reduccion13_ = reduccion13_;
    q.costeTotal_ = costeTotal_;
    q.cobertura_ = cobertura_;
}
