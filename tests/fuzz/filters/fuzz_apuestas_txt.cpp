// The bet text reader on arbitrary text: every accepted file gives one row of
// 'a', 'b', 'c' per line and at most one goal class per Pleno side.
#include "filters/GestorBDFiltros.h"
#include "platform/Notificador.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static brovena::RegistroMensajes mensajes;
    brovena::PonerNotificador(&mensajes);
    mensajes.mensajes.clear();
    MTApuestas apuestas;
    std::uint8_t signos[17][4];
    std::memset(signos, 0, sizeof signos);
    int cuenta = 0;
    const bool ok = LeerApuestasDeTexto(std::string(reinterpret_cast<const char*>(data), size), apuestas, signos, cuenta);
    // A refused file is told why, once; an accepted one at most that its
    // lines' Plenos differ.
    std::size_t errores = 0, avisos = 0;
    for (const brovena::Mensaje& m : mensajes.mensajes)
        ++(m.tipo == brovena::TipoMensaje::Error ? errores : avisos);
    if (errores != (ok ? 0u : 1u) || avisos > (ok ? 1u : 0u) || apuestas.UltimaFila() > cuenta)
        std::abort();
    if (!ok)
        return 0;
    if (apuestas.UltimaFila() != cuenta)
        std::abort();
    for (int i = 1; i <= cuenta; ++i)
        for (int m = 1; m <= 14; ++m) {
            const char c = apuestas.LeerSigno(i, short(m));
            if (c < 'a' || c > 'c' || !signos[m][c - 'a' + 1])
                std::abort();
        }
    for (int lado : {0, 10}) {
        int marcas = 0;
        for (int k = 0; k < 4; ++k)
            marcas += apuestas.LeerSigno(0, short(lado + k)) == 'a';
        if (marcas > 1)
            std::abort();
    }
    // Written out and read back, the same rows under one Pleno, said nothing of.
    mensajes.mensajes.clear();
    MTApuestas otra;
    int n = 0;
    if (!LeerApuestasDeTexto(TextoApuestas(apuestas, cuenta), otra, nullptr, n) || n != cuenta ||
        !mensajes.mensajes.empty())
        std::abort();
    for (int i = 1; i <= cuenta; ++i)
        if (std::memcmp(otra.Fila(i) + 1, apuestas.Fila(i) + 1, 14) != 0)
            std::abort();
    return 0;
}
