#include "model/Clasequinielasn.h"

#include "platform/Binario.h"

#include <cstring>

using namespace brovena;

TQuinielaSN::TQuinielaSN(std::uint16_t temporada, std::uint16_t jornada, const LecturaTemporada* lectura)
    : TQuiniela(temporada, jornada, lectura)
{
    tipo_ = TipoQuiniela::Sencilla;
    Inicializar();
}

void TQuinielaSN::Inicializar()
{
    numElige8_ = 0;
    for (int i = 0; i <= 14; ++i)
        elige8_[i] = 0;
    BorrarMarcas();
}

std::vector<std::uint8_t> TQuinielaSN::ImagenFichero() const
{
    // Each slot carries its field and the bytes that follow it in the record.
    EscritorBinario w;
    const std::uint8_t* filas = ImagenPartidos();
    for (int m = 1; m <= 14; ++m)
        for (int c = 1; c <= 8; ++c)
            for (int s = 0; s < 3; ++s)
                w.Ranura(filas, kTamanoImagenPartidos, DesplazamientoMarca(m, c, s));
    for (int col : {kColumnaPlenoLocal, kColumnaPlenoVisitante})
        for (int s = 0; s < 3; ++s)
            w.Ranura(filas, kTamanoImagenPartidos, DesplazamientoMarca(15, col, s));
    w.I32(numApuestas_);
    w.F32(costeTotal_);
    EscribirRanurasElige8(w);
    return w.Datos();
}

bool TQuinielaSN::ColumnasSencillas() const
{
    const std::uint8_t* filas = ImagenPartidos();
    for (int c = 1; c <= 8; ++c) {
        int con_signo = 0;
        for (int m = 1; m <= 14; ++m) {
            const int signos = SignosMarcados(filas, m, c);
            if (signos > 1)
                return false;
            con_signo += signos;
        }
        if (c >= 2 && con_signo != 0 && con_signo != 14)
            return false;
    }
    return true;
}

int TQuinielaSN::ColumnasCompletas() const
{
    int completas = 0;
    for (int c = 1; c <= 8; ++c) {
        bool completa = true;
        for (int m = 1; m <= 14 && completa; ++m) {
            const PartidoQuiniela& p = partidos_[m];
            completa = p.Marca(c, 0) || p.Marca(c, 1) || p.Marca(c, 2);
        }
        completas += completa;
    }
    return completas;
}

bool TQuinielaSN::LeerImagenFichero(const std::vector<std::uint8_t>& datos)
{
    if (datos.size() < kTamanoFicheroS)
        return false;
    const TQuinielaSN antes(*this);
    // Each one-byte field is the first byte of its slot; the rest of the slot is not taken.
    LectorBinario r(datos.data(), kTamanoFicheroS);
    auto byte = [&r]() {
        std::uint8_t ranura[4] = {};
        r.Bytes(ranura, 4);
        return ranura[0];
    };
    for (int m = 1; m <= 14; ++m)
        for (int c = 1; c <= 8; ++c)
            for (int s = 0; s < 3; ++s)
                partidos_[m].PonerMarca(c, s, byte());
    for (int col : {kColumnaPlenoLocal, kColumnaPlenoVisitante})
        for (int s = 0; s < 3; ++s)
            partidos_[15].PonerMarca(col, s, byte());
    r.I32(numApuestas_);
    r.F32(costeTotal_);
    for (int i = 0; i <= 14; ++i)
        elige8_[i] = byte();
    r.I32(numElige8_);
    // The columns must be ones the editor writes and the counts the file
    // states those its marks give; a double in a column, or a damaged count,
    // would show as bets and a cost that no ticket has.
    std::uint8_t e8[kTamanoImagenElige8];
    ImagenElige8(e8);
    if (!MarcasSonBanderas(ImagenPartidos(), 8) || !ColumnasSencillas() || numApuestas_ != ColumnasCompletas() ||
        numElige8_ != ApuestasElige8(e8, ImagenPartidos(), false)) {
        *this = antes;
        return false;
    }
    return true;
}

bool TQuinielaSN::GuardarQuinielaSN()
{
    return GuardarFicheroNuevo('S', ImagenFichero());
}

bool TQuinielaSN::CargarQuinielaSN()
{
    LectorBinario lector;
    if (!LeerFicheroApuesta('S', kTamanoFicheroS, lector))
        return false;
    if (!LeerImagenFichero(lector.Datos())) {
        PonerError("La apuesta " + NombreFicheroApuesta('S', numFichero_) + " no es valida..");
        return false;
    }
    return true;
}

bool TQuinielaSN::BorrarQuinielaSN()
{
    return BorrarFicheroApuesta('S');
}
