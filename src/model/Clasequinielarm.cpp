#include "model/Clasequinielarm.h"

#include "platform/Binario.h"

#include <cstring>

using namespace brovena;

namespace {
// The largest M file read: a full development of 14 triples (3^14 columns).
constexpr std::size_t kMaximoM = 127 + std::size_t(14) * 4782969;
} // namespace

TQuinielaRM::TQuinielaRM(std::uint16_t temporada, std::uint16_t jornada, const MTApuestas& apuestas)
    : TQuinielaMD(temporada, jornada), apuestas_(apuestas)
{
    tipo_ = TipoQuiniela::ReduccionManual;
    Inicializar();
}

TQuinielaRM::TQuinielaRM(std::uint16_t temporada, std::uint16_t jornada, std::uint16_t numero)
    : TQuinielaMD(temporada, jornada)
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

void TQuinielaRM::PonerTablaSignos(const TablaSignosRM& tabla)
{
    std::memcpy(tablaSignos_, tabla, sizeof tablaSignos_);
}

bool TQuinielaRM::GuardarQuinielaRM()
{
    std::int32_t n = numApuestas_ < 0 ? 0 : numApuestas_;
    if (n > apuestas_.UltimaFila())
        n = apuestas_.Vacia() ? 0 : apuestas_.UltimaFila(); // only the columns there are
    EscritorBinario w;
    w.I32(n);
    for (int r = 1; r <= 16; ++r)
        w.Bytes(tablaSignos_[r], 4);
    for (std::int32_t i = 1; i <= n; ++i)
        w.Bytes(apuestas_.Fila(i) + 1, 14);
    w.U16(dobles_);
    w.U16(triples_);
    w.Bytes(filtros_, 15);
    w.U8(distancia_);
    w.Bytes(anulaSignos_, 30);
    w.U8(reduccion11_);
    w.U8(reduccion12_);
    w.U8(reduccion13_);
    w.F32(costeTotal_);
    w.U16(cobertura_);
    return GuardarFicheroNuevo('M', w.Datos(), false);
}

bool TQuinielaRM::CargarQuinielaRM()
{
    BorrarError();
    const std::string nombre = NombreFicheroApuesta('M', numFichero_);
    LectorBinario l;
    if (!l.Abrir(RutaFicheroApuesta('M', numFichero_), kMaximoM)) {
        PonerError("No se encuentra la apuesta " + nombre + "..");
        return false;
    }
    std::int32_t n = 0;
    // The count is checked against the size before the columns are allocated.
    if (l.Tamano() < kTamanoMinimoM || !l.I32(n) || n < 0 || std::size_t(n) > (l.Tamano() - kTamanoMinimoM) / 14) {
        PonerError("La apuesta " + nombre + " no es valida..");
        return false;
    }
    MTApuestas columnas(n);
    TablaSignosRM tabla;
    std::memcpy(tabla, tablaSignos_, sizeof tabla);
    for (int r = 1; r <= 16; ++r)
        l.Bytes(tabla[r], 4);
    for (std::int32_t i = 1; i <= n; ++i)
        l.Bytes(columnas.Fila(i) + 1, 14);
    std::uint16_t dobles = 0, triples = 0;
    l.U16(dobles);
    l.U16(triples);
    if (dobles > 14 || triples > 14 || dobles + triples > 14) {
        PonerError("La apuesta " + nombre + " no es valida..");
        return false;
    }
    numApuestas_ = n;
    apuestas_ = std::move(columnas);
    std::memcpy(tablaSignos_, tabla, sizeof tabla);
    dobles_ = dobles;
    triples_ = triples;
    l.Bytes(filtros_, 15);
    l.U8(distancia_);
    l.Bytes(anulaSignos_, 30);
    l.U8(reduccion11_);
    l.U8(reduccion12_);
    l.U8(reduccion13_);
    l.F32(costeTotal_);
    l.U16(cobertura_);
    return true;
}
