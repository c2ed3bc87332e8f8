/*
 * Walks through saved bets kept in up to five blocks as if they were one list. posicion is the
 * place in the whole list, actual the place inside each block and cuenta the files per block, all
 * counted from 1. The moves take the current block and return the new one, which the caller must
 * keep for the next call. PonerBloque does not touch total, so whoever fills the blocks has to set
 * it.
 */
#include "scrutiny/RecorridoGuardadas.h"

#include <algorithm>

namespace brovena {

namespace {
int Acotar(int bloques)
{
    return std::clamp(bloques, 1, 5);
}
std::size_t I(int k)
{
    return std::size_t(k);
}
} // namespace

int PrimeraGuardada(ContadorQuinielas& q, int bloques)
{
    bloques = Acotar(bloques);
    q.posicion = 1;
    q.actual = {};
    int bloque = bloques; // no file anywhere: the last block, as the editors did
    for (int k = 1; k <= bloques; ++k)
        if (q.cuenta[I(k)] >= 1) {
            bloque = k;
            break;
        }
    q.actual[I(bloque)] = 1;
    return bloque;
}

int UltimaGuardada(ContadorQuinielas& q, int bloques)
{
    bloques = Acotar(bloques);
    // Earlier blocks are left at their last file, as a walk forward would leave them. Counts of 3,
    // 0 and 2 with a total of 5 end in block 3, place 2, position 5.
    q.posicion = q.total;
    int bloque = 1;
    for (int k = 1; k <= bloques; ++k) {
        q.actual[I(k)] = q.cuenta[I(k)];
        if (q.cuenta[I(k)] >= 1)
            bloque = k;
    }
    return bloque;
}

int SiguienteGuardada(ContadorQuinielas& q, int bloque, int bloques)
{
    bloques = Acotar(bloques);
    // The position moves before any check, so call this only when a next bet exists. With counts
    // 3, 0, 2, a step from the third file of block 1 skips the empty block and lands on block 3,
    // place 1.
    ++q.posicion;
    if (bloque < 1 || bloque > bloques)
        return bloque;
    if (q.actual[I(bloque)] < q.cuenta[I(bloque)]) {
        ++q.actual[I(bloque)];
        return bloque;
    }
    for (int k = bloque + 1; k <= bloques; ++k)
        if (q.cuenta[I(k)] >= 1) {
            q.actual[I(k)] = 1;
            return k;
        }
    return bloque;
}

int AnteriorGuardada(ContadorQuinielas& q, int bloque)
{
    --q.posicion;
    if (bloque < 1 || bloque > 5)
        return bloque;
    if (q.actual[I(bloque)] > 1) {
        --q.actual[I(bloque)];
        return bloque;
    }
    for (int k = bloque - 1; k >= 1; --k)
        if (q.cuenta[I(k)] >= 1) {
            // The block left behind goes back to 0, and the earlier one is entered at its last
            // file.
            q.actual[I(bloque)] = 0;
            q.actual[I(k)] = q.cuenta[I(k)];
            return k;
        }
    return bloque;
}

int FicheroGuardado(const ContadorQuinielas& q, int bloque)
{
    if (bloque < 1 || bloque > 5)
        return 0;
    const int k = q.actual[I(bloque)];
    const std::vector<int>& numeros = q.numeros[I(bloque)];
    // Without a list of numbers the place is itself the file number. With {2, 5, 9}, place 2 gives
    // 5, and a place outside the list gives 0.
    if (numeros.empty())
        return k;
    return k >= 1 && std::size_t(k) <= numeros.size() ? numeros[std::size_t(k - 1)] : 0;
}

void PonerBloque(ContadorQuinielas& q, int bloque, Numerados hallados)
{
    if (bloque < 1 || bloque > 5)
        return;
    // The count is taken before the list is moved away in the next line.
    q.cuenta[I(bloque)] = int(hallados.legibles.size());
    q.numeros[I(bloque)] = std::move(hallados.legibles);
    q.ilegibles[I(bloque)] = std::move(hallados.ilegibles);
}

std::vector<std::string> Ilegibles(const ContadorQuinielas& q)
{
    std::vector<std::string> r;
    for (const auto& b : q.ilegibles)
        r.insert(r.end(), b.begin(), b.end());
    return r;
}

FlechasGuardadas EstadoFlechasGuardadas(const ContadorQuinielas& q)
{
    if (q.total <= 1)
        return {};
    return {true, q.posicion > 1, q.posicion < q.total};
}

TrasBorrado ContarBorrado(ContadorQuinielas& q, int bloque, Numerados hallados)
{
    if (bloque < 1 || bloque > 5)
        return TrasBorrado::Fallo;
    // The files numbered below the deleted one kept their numbers; those
    // above it came down one.
    const int borrado = FicheroGuardado(q, bloque);
    const int antes = int(std::count_if(hallados.legibles.begin(), hallados.legibles.end(),
                                        [borrado](int n) { return n < borrado; }));
    const int previas = q.posicion - q.actual[I(bloque)]; // the bets of the blocks before
    q.total += int(hallados.legibles.size()) - q.cuenta[I(bloque)];
    PonerBloque(q, bloque, std::move(hallados));
    if (q.total <= 0)
        return TrasBorrado::Cerrar;
    // The place is left one step off, and the returned move brings it right. In a lone block of
    // four, deleting file 2 leaves place 1 and Siguiente leads to 2, the old 3. Deleting file 4
    // leaves place 4 of 3, and Anterior leads back to 3.
    if (previas + antes < q.total) {
        q.actual[I(bloque)] = antes;
        q.posicion = previas + antes;
        return TrasBorrado::Siguiente;
    }
    q.actual[I(bloque)] = antes + 1;
    q.posicion = previas + antes + 1;
    return TrasBorrado::Anterior;
}

} // namespace brovena
