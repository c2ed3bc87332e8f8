// The odds document of one match: whatever the bytes, the reader gives twelve
// texts or nothing, and twelve texts only from a document whose root has four
// element children of three element children each.
#include "comparison/CuotasPartido.h"
#include "platform/XmlServicio.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace brovena;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    const std::string_view bytes(reinterpret_cast<const char*>(datos), n);
    const auto cuotas = LeerCuotasPartido(bytes);
    const auto raiz = LeerXmlServicio(bytes);
    bool completo = raiz && raiz->hijos.size() >= 4;
    for (std::size_t i = 0; completo && i < 4; ++i)
        completo = raiz->hijos[i].hijos.size() >= 3;
    if (cuotas.has_value() != completo)
        std::abort();
    for (std::size_t i = 0; cuotas && i < 4; ++i)
        for (std::size_t j = 0; j < 3; ++j)
            if ((*cuotas)[i][j] != raiz->hijos[i].hijos[j].texto)
                std::abort();
    return 0;
}
