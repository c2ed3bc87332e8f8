#include "quinigol/Clasequinigolr.h"

#include "platform/Archivos.h"
#include "platform/Binario.h"

#include <algorithm>
#include <vector>

#include <cstring>

using namespace brovena;

TQuiniGolR::TQuiniGolR(std::uint16_t temporada, std::uint16_t jornada) : TQuiniGolM(temporada, jornada)
{
    Inicializar();
}

void TQuiniGolR::Inicializar()
{
    al5_ = al4_ = al3_ = al2_ = 0;
    apuestas_ = 0;
    dobles_ = triples_ = cuadruples_ = 0;
    std::memset(resultados_, 0, sizeof resultados_);
}

int TQuiniGolR::GuardarQuiniGolR()
{
    EscritorBinario cabecera;
    const std::int32_t n = EscribirCabecera(cabecera);
    // Millions of bets go out in pieces, slots 1 to 12 of each row.
    return GuardarNueva('R', [&](ArchivoEnCurso& a) {
        if (!a.Escribir(cabecera.Datos().data(), cabecera.Tamano()))
            return false;
        constexpr std::int32_t kPieza = 16384;
        std::vector<char> pieza(std::size_t(kPieza) * 12);
        for (std::int32_t i = 1; i <= n;) {
            char* p = pieza.data();
            const std::int32_t fin = std::min(n, i + kPieza - 1);
            for (; i <= fin; ++i, p += 12)
                std::memcpy(p, lista_->Fila(i) + 1, 12);
            if (!a.Escribir(pieza.data(), std::size_t(p - pieza.data())))
                return false;
        }
        const std::uint8_t niveles[4] = {al5_, al4_, al3_, al2_};
        return a.Escribir(niveles, 4);
    }); // the reduced bet keeps its list
}

bool TQuiniGolR::CargarQuiniGolR()
{
    // A file that does not read leaves the empty bet: nothing of what it
    // began with is shown or counted.
    auto danada = [this] {
        Vaciar();
        Inicializar();
        return false;
    };
    ArchivoLectura f;
    if (!f.Abrir(CarpetaTemporada() + "/" + NombreApuesta('R', numFichero_), kMaximoArchivoR))
        return danada();
    // The header alone first; the bets then go from the file straight into
    // the list, a piece at a time, so the file is never held whole beside it.
    const std::size_t cabecera = std::min(f.Tamano(), kCabecera);
    std::vector<std::uint8_t> bytes(cabecera);
    if (!f.Leer(bytes.data(), cabecera))
        return danada();
    LectorBinario l(std::move(bytes));
    const bool cabecera_en_ceros = l.SoloCeros();
    if (!LeerCabeceraYLista(l, 12, f.Tamano() - cabecera, false))
        return danada();
    constexpr std::int32_t kPieza = 16384;
    std::vector<char> pieza(std::size_t(std::min(apuestas_, kPieza)) * 12);
    for (std::int32_t i = 1; i <= apuestas_;) {
        const std::int32_t k = std::min(kPieza, apuestas_ - i + 1);
        if (!f.Leer(pieza.data(), std::size_t(k) * 12))
            return danada(); // the file changed under the reader
        if (!SonGoles(pieza.data(), std::size_t(k) * 12))
            return danada(); // a byte that is no goal would count no bet right
        const char* origen = pieza.data();
        char* fila = lista_->Fila(i);
        for (std::int32_t j = 0; j < k; ++j, origen += 12, fila += MTApuestasQG::kAncho) {
            fila[0] = 0;
            std::memcpy(fila + 1, origen, 12);
        }
        i += k;
    }
    // The four levels, which every save writes after the list: a file that
    // ends before them is cut short (read as far as it went, it showed a
    // reduced bet as a direct list). Each is a flag, and the editor marks one
    // level at most.
    std::uint8_t niveles[4];
    if (!f.Leer(niveles, 4))
        return danada();
    int marcados = 0;
    for (std::uint8_t v : niveles) {
        if (v > 1)
            return danada();
        marcados += v;
    }
    if (marcados > 1)
        return danada();
    al5_ = niveles[0];
    al4_ = niveles[1];
    al3_ = niveles[2];
    al2_ = niveles[3];
    // No bets, no marks and no level: every byte 0, which no save writes.
    if (cabecera_en_ceros && apuestas_ == 0 && !HayReduccion())
        return danada();
    return true;
}

bool TQuiniGolR::BorrarQuiniGolR()
{
    return BorrarYRenumerar('R', numFichero_);
}
