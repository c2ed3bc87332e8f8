// The Sencilla bet file Qu<ss><jj>S<nn>.prq.
#include "FuzzEntorno.h"
#include "model/Clasequinielasn.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    fuzz_modelo::Escribir("Dat/T05/Qu0512S01.prq", datos, n);
    TQuinielaSN q(5, 12);
    q.PonerNumFichero(1);
    if (!q.CargarQuinielaSN())
        return 0;
    // What was read must give back the same slots' fields.
    std::vector<std::uint8_t> imagen = q.ImagenFichero();
    TQuinielaSN r(5, 12);
    if (!r.LeerImagenFichero(imagen) || r.NumApuestas() != q.NumApuestas() || r.NumElige8() != q.NumElige8())
        std::abort();
    (void)TQuiniela::TextoCoste(q.CosteTotal());
    return 0;
}
