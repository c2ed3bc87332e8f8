#include "model/Clasequinielarm.h"

#include "platform/Archivos.h"
#include "platform/Binario.h"

#include <algorithm>

#include <cstring>

using namespace brovena;

namespace {
// The largest M file read: a full development of 14 triples (3^14 columns).
constexpr std::size_t kMaximoM = 127 + std::size_t(14) * 4782969;
// The columns go between the file and the set this many at a time.
constexpr std::int32_t kFilasPieza = 4096;

// Whether a byte is a sign of a column: 'a', 'b', 'c', or ' ' for a match
// without one. Any other byte is no sign the program writes, and read as a
// column it would drop that column from every count of hits.
bool EsSigno(std::uint8_t c)
{
    return (c == ' ') | (std::uint8_t(c - 'a') <= 2u);
}

// Lays k columns of 14 signs, read at p with a byte of room before and after
// them, into k rows from fila on (' ', then the signs); false when a byte is
// no sign. Each column is taken with the byte before it as 16 bytes, checked
// and written as its row whole: its 16th byte falls on the next row's first,
// which that row writes then. Past the last row of the set (`final`) the
// last one is written as its 15 bytes. A form the compiler turns into vector
// code: the check and the copy are one pass over the columns.
bool CopiarColumnas(const char* p, std::int32_t k, char* fila, bool final)
{
    static constexpr std::uint8_t kDeLaColumna[16] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
    std::uint8_t malos[16] = {};
    auto copiar = [&](const char* origen, char* destino, std::size_t bytes) {
        std::uint8_t v[16];
        std::memcpy(v, origen, 16);
        for (int c = 0; c < 16; ++c)
            malos[c] |= std::uint8_t(kDeLaColumna[c] & !EsSigno(v[c]));
        v[0] = ' ';
        std::memcpy(destino, v, bytes);
    };
    const std::int32_t enteras = final ? k - 1 : k;
    const char* origen = p - 1;
    for (std::int32_t j = 0; j < enteras; ++j, origen += 14, fila += MTApuestas::kAncho)
        copiar(origen, fila, 16);
    if (enteras < k)
        copiar(origen, fila, MTApuestas::kAncho);
    std::uint8_t malo = 0;
    for (std::uint8_t m : malos)
        malo |= m;
    return malo == 0;
}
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

    // The set laid out once at its size, on large pages, its rows written
    // whole from a small piece of the file read again and again (with a byte
    // of room at either end).
    auto columnas = std::make_shared<MTApuestas>(MTApuestas::EnPaginasGrandes(n, false));
    std::vector<char> pieza(std::size_t(std::min(n, kFilasPieza)) * 14 + 2);
    for (std::int32_t i = 1; i <= n;) {
        const std::int32_t k = std::min(kFilasPieza, n - i + 1);
        if (!f.Leer(pieza.data() + 1, std::size_t(k) * 14) ||
            !CopiarColumnas(pieza.data() + 1, k, columnas->Fila(i), i + k > n))
            return invalida();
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
