#pragma once
// Little-endian packed records. The reader never reads past the end of its
// bytes: a read that does not fit returns false and leaves its target as it
// was, which is how a short data file leaves the fields beyond its end.
#include "platform/Archivos.h"
#include "platform/Memoria.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace brovena {

// Whether every one of the n bytes is 0 (false for none): no record the
// program writes is all zeros, so such a file is damage.
inline bool SoloCeros(const void* p, std::size_t n)
{
    const auto* b = static_cast<const std::uint8_t*>(p);
    for (std::size_t i = 0; i < n; ++i)
        if (b[i] != 0)
            return false;
    return n != 0;
}

// Whether `vale` (a test of one byte, written without branches) holds for
// every one of the n bytes. The bytes go in blocks of a fixed size with a
// flag kept for each place of the block, a form the compiler turns into
// vector code: a check of millions of bytes costs about what reading them does.
template <class Vale> bool CadaByteVale(const void* p, std::size_t n, Vale vale)
{
    constexpr std::size_t kBloque = 16;
    const auto* b = static_cast<const std::uint8_t*>(p);
    std::uint8_t malos[kBloque] = {};
    std::size_t i = 0;
    for (; i + kBloque <= n; i += kBloque)
        for (std::size_t k = 0; k < kBloque; ++k)
            malos[k] |= std::uint8_t(!vale(b[i + k]));
    std::uint8_t malo = 0;
    for (; i < n; ++i)
        malo |= std::uint8_t(!vale(b[i]));
    for (std::uint8_t m : malos)
        malo |= m;
    return malo == 0;
}

// The first 64-byte boundary at p or after it.
inline char* Alinear64(char* p)
{
    constexpr std::uintptr_t kLinea = 64;
    return p + (kLinea - reinterpret_cast<std::uintptr_t>(p) % kLinea) % kLinea;
}

// Room for a piece of n bytes of a file read at a 64-byte boundary, with
// bytes of room before and after it.
class PiezaAlineada {
public:
    explicit PiezaAlineada(std::size_t n) : reserva_(n + 128), datos_(Alinear64(reserva_.data() + 1)) {}
    char* Datos() { return datos_; }

private:
    std::vector<char> reserva_;
    char* datos_;
};

class LectorBinario {
public:
    LectorBinario() = default;
    explicit LectorBinario(std::vector<std::uint8_t> datos) : datos_(std::move(datos)) {}
    LectorBinario(const std::uint8_t* p, std::size_t n) : datos_(p, p + n) {}

    // Loads a whole file; false when it cannot be read or is larger than
    // limite. Every reader gives the largest size its format allows, so a file
    // the program wrote always reads and a larger one is refused.
    bool Abrir(const std::string& ruta, std::size_t limite);
    // The identity of the file last opened (invalid when none was).
    const HuellaArchivo& Huella() const { return huella_; }

    std::size_t Tamano() const { return datos_.size(); }
    std::size_t Posicion() const { return pos_; }
    std::size_t Restante() const { return datos_.size() - pos_; }
    void Saltar(std::size_t n) { pos_ = n > Restante() ? datos_.size() : pos_ + n; }
    void IrA(std::size_t p) { pos_ = p > datos_.size() ? datos_.size() : p; }
    const std::vector<std::uint8_t>& Datos() const { return datos_; }
    bool SoloCeros() const { return brovena::SoloCeros(datos_.data(), datos_.size()); }

    bool Bytes(void* destino, std::size_t n)
    {
        if (n > Restante())
            return false;
        std::memcpy(destino, datos_.data() + pos_, n);
        pos_ += n;
        return true;
    }
    template <class T> bool Leer(T& v)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        return Bytes(&v, sizeof(T)); // the platform is little-endian, like the files
    }
    bool U8(std::uint8_t& v) { return Leer(v); }
    bool I8(std::int8_t& v) { return Leer(v); }
    bool U16(std::uint16_t& v) { return Leer(v); }
    bool I16(std::int16_t& v) { return Leer(v); }
    bool I32(std::int32_t& v) { return Leer(v); }
    bool U32(std::uint32_t& v) { return Leer(v); }
    bool F32(float& v) { return Leer(v); }
    bool F64(double& v) { return Leer(v); }

    // A 4-byte slot laid over a record image at the given offset: the slot's
    // bytes that fall inside the image are copied there. False when fewer than
    // four bytes remain (nothing is copied then).
    bool Ranura(std::uint8_t* imagen, std::size_t tamano_imagen, std::size_t desplazamiento);

private:
    std::vector<std::uint8_t> datos_;
    std::size_t pos_ = 0;
    HuellaArchivo huella_;
};

class EscritorBinario {
public:
    void Bytes(const void* p, std::size_t n)
    {
        const auto* b = static_cast<const std::uint8_t*>(p);
        datos_.insert(datos_.end(), b, b + n);
    }
    template <class T> void Escribir(const T& v)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        Bytes(&v, sizeof(T));
    }
    void U8(std::uint8_t v) { Escribir(v); }
    void I8(std::int8_t v) { Escribir(v); }
    void U16(std::uint16_t v) { Escribir(v); }
    void I16(std::int16_t v) { Escribir(v); }
    void I32(std::int32_t v) { Escribir(v); }
    void U32(std::uint32_t v) { Escribir(v); }
    void F32(float v) { Escribir(v); }
    void F64(double v) { Escribir(v); }
    void Ceros(std::size_t n) { datos_.insert(datos_.end(), n, 0); }
    // Room for n bytes more, so that a big file grows once (on large pages
    // where the system has them).
    void Reservar(std::size_t n)
    {
        datos_.reserve(datos_.size() + n);
        PedirPaginasGrandes(datos_.data() + datos_.size(), datos_.capacity() - datos_.size());
    }

    // A 4-byte slot taken from a record image at the given offset: the field and
    // the bytes that follow it in the record; bytes past the image's end are 0.
    void Ranura(const std::uint8_t* imagen, std::size_t tamano_imagen, std::size_t desplazamiento);

    const std::vector<std::uint8_t>& Datos() const { return datos_; }
    std::size_t Tamano() const { return datos_.size(); }

    // Writes the bytes to ruta through a temporary file (see GuardarArchivo).
    bool Guardar(const std::string& ruta) const;
    // Writes only when ruta does not exist yet (see GuardarArchivoNuevo).
    bool GuardarNuevo(const std::string& ruta) const;

private:
    std::vector<std::uint8_t> datos_;
};

} // namespace brovena
