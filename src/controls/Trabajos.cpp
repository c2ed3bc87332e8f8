/*
 * Holds the one set of openers, built on first call.
 */
#include "controls/Trabajos.h"

namespace brovena {

AbridoresTrabajo& Trabajos()
{
    static AbridoresTrabajo abridores;
    return abridores;
}

} // namespace brovena
