/*
 * Turns a picture into the bytes of a GIF file and puts them on disk. The opaque colours are
 * counted first, then either kept or reduced to fit the table; each pixel becomes an index into
 * that table, and the indices are LZW coded and cut into short blocks. The table size, a power of
 * two, ties the steps together, since it also sets the starting code width and the row length of
 * the LZW dictionary. Nothing is kept between calls.
 */
#include "Gif.h"

#include <QSaveFile>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace brovena {
namespace {

using Cuenta = std::pair<QRgb, std::uint32_t>; // an opaque colour, how many pixels have it

int Canal(QRgb c, int k) { return k == 0 ? qRed(c) : k == 1 ? qGreen(c) : qBlue(c); }

// At most maximo colours standing for those of the picture: boxes of colours
// split at the weighted median of their widest channel, the widest box first,
// each box then its pixels' mean colour.
std::vector<QRgb> CorteMediana(std::vector<Cuenta> colores, std::size_t maximo)
{
    struct Caja {
        std::size_t desde, hasta;
    };
    // Gives the widest spread of one channel within a box and sets canal to that channel; on equal
    // spreads the first of red, green and blue wins.
    auto Ancho = [&](const Caja& c, int& canal) {
        int mejor = -1;
        for (int k = 0; k < 3; ++k) {
            int lo = 255, hi = 0;
            for (std::size_t i = c.desde; i < c.hasta; ++i) {
                lo = std::min(lo, Canal(colores[i].first, k));
                hi = std::max(hi, Canal(colores[i].first, k));
            }
            if (hi - lo > mejor) {
                mejor = hi - lo;
                canal = k;
            }
        }
        return mejor;
    };
    std::vector<Caja> cajas{{0, colores.size()}};
    while (cajas.size() < maximo) {
        std::size_t elegida = cajas.size();
        int ancho = 0, canal = 0;
        for (std::size_t b = 0; b < cajas.size(); ++b) {
            int k = 0;
            // A box of one colour counts as width 0, so it is not chosen and both halves of a
            // split hold at least one colour.
            const int a = cajas[b].hasta - cajas[b].desde > 1 ? Ancho(cajas[b], k) : 0;
            if (a > ancho) {
                ancho = a;
                canal = k;
                elegida = b;
            }
        }
        if (elegida == cajas.size())
            break; // every box holds one colour
        Caja& c = cajas[elegida];
        std::sort(colores.begin() + std::ptrdiff_t(c.desde), colores.begin() + std::ptrdiff_t(c.hasta),
                  [canal](const Cuenta& a, const Cuenta& b) {
                      const int x = Canal(a.first, canal), y = Canal(b.first, canal);
                      // Equal channel values fall back on the whole colour, so the order, and with
                      // it the palette, does not depend on how sort treats ties.
                      return x != y ? x < y : a.first < b.first;
                  });
        std::uint64_t total = 0, llevado = 0;
        for (std::size_t i = c.desde; i < c.hasta; ++i)
            total += colores[i].second;
        std::size_t corte = c.desde + 1;
        for (std::size_t i = c.desde; i < c.hasta; ++i) {
            llevado += colores[i].second;
            // Cuts after the colour at which half the pixels are reached. With counts 1, 1 and 6
            // that is the third colour, which would leave the right half empty; the clamp below
            // moves the cut back to before it.
            if (2 * llevado >= total) {
                corte = i + 1;
                break;
            }
        }
        corte = std::clamp(corte, c.desde + 1, c.hasta - 1);
        // The right half is copied and c shortened before push_back, because growing the vector
        // may leave the reference c dangling.
        const Caja resto{corte, c.hasta};
        c.hasta = corte;
        cajas.push_back(resto);
    }
    std::vector<QRgb> paleta;
    for (const Caja& c : cajas) {
        std::uint64_t suma[3] = {}, n = 0;
        for (std::size_t i = c.desde; i < c.hasta; ++i) {
            for (int k = 0; k < 3; ++k)
                suma[k] += std::uint64_t(Canal(colores[i].first, k)) * colores[i].second;
            n += colores[i].second;
        }
        // Adding n / 2 rounds to the nearest value: a sum of 5 over 2 pixels gives 3, not 2.
        paleta.push_back(qRgb(int((suma[0] + n / 2) / n), int((suma[1] + n / 2) / n), int((suma[2] + n / 2) / n)));
    }
    return paleta;
}

// Compares squared distances over the three channels; on a tie the lower index stays.
int Cercano(const std::vector<QRgb>& paleta, QRgb c)
{
    int mejor = 0;
    long menor = -1;
    for (std::size_t i = 0; i < paleta.size(); ++i) {
        long d = 0;
        for (int k = 0; k < 3; ++k) {
            const long e = Canal(paleta[i], k) - Canal(c, k);
            d += e * e;
        }
        if (menor < 0 || d < menor) {
            menor = d;
            mejor = int(i);
        }
    }
    return mejor;
}

// The indices in LZW codes of variable width (minimo + 1 bits up to 12), the
// table started afresh with a clear code once it holds 4096 codes.
std::string Lzw(const std::vector<std::uint8_t>& indices, int minimo, int grado)
{
    std::string salida;
    std::uint32_t acumulado = 0;
    int bits = 0;
    auto Escribir = [&](int codigo, int ancho) {
        // Codes are packed from the low bit up. At most 7 bits wait from before and a code has at
        // most 12, so 32 bits are enough.
        acumulado |= std::uint32_t(codigo) << bits;
        bits += ancho;
        for (; bits >= 8; bits -= 8, acumulado >>= 8)
            salida.push_back(char(acumulado & 0xFF));
    };
    const int limpiar = 1 << minimo, fin = limpiar + 1;
    // The code of a string followed by one index, -1 while it has none.
    std::vector<std::int16_t> hijos(std::size_t(4096) * std::size_t(grado), -1);
    int ancho = minimo + 1, siguiente = limpiar + 2;
    Escribir(limpiar, ancho);
    // Needs at least one index; CodificarGif turns null pictures away before calling.
    int prefijo = indices[0];
    for (std::size_t i = 1; i < indices.size(); ++i) {
        const int p = indices[i];
        std::int16_t& hijo = hijos[std::size_t(prefijo) * std::size_t(grado) + std::size_t(p)];
        if (hijo >= 0) {
            prefijo = hijo;
            continue;
        }
        Escribir(prefijo, ancho);
        if (siguiente < 4096) {
            // The width grows when the code about to be assigned no longer fits, after the current
            // one was written, because a decoder builds its table one entry behind. With minimo 2,
            // codes 6 and 7 are assigned at 3 bits, and assigning 8 moves to 4.
            if (siguiente == (1 << ancho))
                ++ancho;
            hijo = std::int16_t(siguiente++);
        } else {
            // The clear code still goes out at the old width; only then do table, width and next
            // code return to their starting values.
            Escribir(limpiar, ancho);
            std::fill(hijos.begin(), hijos.end(), std::int16_t(-1));
            ancho = minimo + 1;
            siguiente = limpiar + 2;
        }
        prefijo = p;
    }
    Escribir(prefijo, ancho);
    Escribir(fin, ancho);
    if (bits > 0)
        salida.push_back(char(acumulado & 0xFF));
    return salida;
}

// Low byte first, as GIF stores its numbers.
void U16(QByteArray& b, int v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

} // namespace

QByteArray CodificarGif(const QImage& origen)
{
    // Width and height are 16-bit fields in the file; the empty result is what GuardarGif takes as
    // failure.
    if (origen.isNull() || origen.width() > 0xFFFF || origen.height() > 0xFFFF)
        return QByteArray();
    const QImage img = origen.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    auto Transparente = [](QRgb p) { return qAlpha(p) < 128; };
    std::map<QRgb, std::uint32_t> cuenta;
    bool transparencia = false;
    for (int y = 0; y < h; ++y) {
        const QRgb* fila = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // The key has its alpha set to 255, so colours that differ in opacity alone count as
            // one. The index lookup further down builds the same key and so finds an entry for
            // each opaque pixel.
            if (Transparente(fila[x]))
                transparencia = true;
            else
                ++cuenta[fila[x] | 0xFF000000u];
        }
    }
    // One place is held back for the transparent entry, which keeps its index within a byte.
    const std::size_t plazas = transparencia ? 255 : 256;
    std::vector<QRgb> paleta;
    std::unordered_map<QRgb, std::uint8_t> indice;
    if (cuenta.size() <= plazas) {
        for (const auto& [c, n] : cuenta) {
            indice[c] = std::uint8_t(paleta.size());
            paleta.push_back(c);
        }
    } else {
        paleta = CorteMediana(std::vector<Cuenta>(cuenta.begin(), cuenta.end()), plazas);
        for (const auto& [c, n] : cuenta)
            indice[c] = std::uint8_t(Cercano(paleta, c));
    }
    const int transparente = int(paleta.size());
    if (transparencia)
        paleta.push_back(qRgb(0, 0, 0));
    // Five colours give k = 3 and a table of 8, the unused entries being filled with black. With
    // at most 256 entries k does not pass 8.
    int k = 1; // the table holds 2^k colours
    while ((std::size_t(1) << k) < paleta.size())
        ++k;
    std::vector<std::uint8_t> indices(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y) {
        const QRgb* fila = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x)
            indices[std::size_t(y) * std::size_t(w) + std::size_t(x)] =
                Transparente(fila[x]) ? std::uint8_t(transparente) : indice[fila[x] | 0xFF000000u];
    }

    QByteArray b("GIF89a");
    U16(b, w);
    U16(b, h);
    b.append(char(0x80 | ((k - 1) << 4) | (k - 1))); // a global table of 2^k colours
    b.append(char(0));                                 // background: entry 0
    b.append(char(0));                                 // square pixels
    for (int i = 0; i < (1 << k); ++i) {
        const QRgb c = i < int(paleta.size()) ? paleta[std::size_t(i)] : 0;
        b.append(char(qRed(c)));
        b.append(char(qGreen(c)));
        b.append(char(qBlue(c)));
    }
    // The length is passed with the bytes because they contain zeros, at which a plain C string
    // would end.
    if (transparencia) {
        // Graphic control extension: no delay, the transparent entry.
        b.append("\x21\xF9\x04\x01\x00\x00", 6);
        b.append(char(transparente));
        b.append(char(0));
    }
    b.append(char(0x2C)); // the image at 0, 0, the picture's size, no table of its own
    U16(b, 0);
    U16(b, 0);
    U16(b, w);
    U16(b, h);
    b.append(char(0));
    // GIF asks for a code size of at least 2 even with a two-colour table, so minimo can exceed k
    // while the dictionary rows stay 2^k long.
    const int minimo = std::max(2, k);
    b.append(char(minimo));
    const std::string datos = Lzw(indices, minimo, 1 << k);
    // Each block starts with its length in one byte, hence the limit of 255: 600 bytes go out as
    // 255, 255 and 90.
    for (std::size_t p = 0; p < datos.size(); p += 255) {
        const std::size_t n = std::min<std::size_t>(255, datos.size() - p);
        b.append(char(n));
        b.append(datos.data() + p, qsizetype(n));
    }
    // An empty block ends the pixel data, and 0x3B ends the file.
    b.append(char(0));
    b.append(char(0x3B));
    return b;
}

bool GuardarGif(const QImage& imagen, const QString& ruta)
{
    const QByteArray datos = CodificarGif(imagen);
    QSaveFile f(ruta);
    // The tests run left to right, so an empty encoding stops before the file is opened, and
    // commit is reached only after all the bytes were taken.
    return !datos.isEmpty() && f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size() && f.commit();
}

} // namespace brovena
