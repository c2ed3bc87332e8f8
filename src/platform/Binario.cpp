/*
 * Moves whole files and 4-byte record slots between byte buffers and record images, leaving disk
 * work to Archivos.
 */
#include "platform/Binario.h"

#include "platform/Archivos.h"

namespace brovena {

bool LectorBinario::Abrir(const std::string& ruta, std::size_t limite)
{
    pos_ = 0;
    return LeerArchivo(ruta, datos_, limite, &huella_);
}

bool LectorBinario::Ranura(std::uint8_t* imagen, std::size_t tamano_imagen, std::size_t desplazamiento)
{
    if (Restante() < 4)
        return false;
    // With a 6-byte image and offset 4, only slot bytes 0 and 1 land; the rest are skipped, though
    // pos_ advances 4.
    for (std::size_t k = 0; k < 4; ++k)
        if (desplazamiento + k < tamano_imagen)
            imagen[desplazamiento + k] = datos_[pos_ + k];
    pos_ += 4;
    return true;
}

void EscritorBinario::Ranura(const std::uint8_t* imagen, std::size_t tamano_imagen, std::size_t desplazamiento)
{
    // Four bytes go out whatever the image's size, keeping the reader's Ranura in step.
    for (std::size_t k = 0; k < 4; ++k)
        datos_.push_back(desplazamiento + k < tamano_imagen ? imagen[desplazamiento + k] : 0);
}

bool EscritorBinario::Guardar(const std::string& ruta) const
{
    return GuardarArchivo(ruta, datos_);
}

bool EscritorBinario::GuardarNuevo(const std::string& ruta) const
{
    return GuardarArchivoNuevo(ruta, datos_);
}

} // namespace brovena
