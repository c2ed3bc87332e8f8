/*
 * Converts the ticket calibration to and from its file bytes and keeps it in the program's Dat
 * folder. Writing and reading walk the same list of field pointers from CamposDe, so the two
 * cannot drift apart in order or width.
 */
#include "scrutiny/Calibracion.h"

#include "platform/Archivos.h"
#include "platform/Binario.h"
#include "platform/ProgramDir.h"

namespace brovena {

namespace {

// The values of a file in their order; nullptr stands for the orientation byte.
struct Campos {
    std::vector<std::int16_t*> orden;
    std::size_t orientacion; // position of the orientation byte in the order
};

Campos CamposDe(CoordenadasImpresion& c, bool quiniela)
{
    // The order is the file format, so moving an entry makes existing files read wrongly. The
    // landscape origins go XA, XB, YA, YB, unlike the portrait ones. Fifteen 16-bit values and one
    // byte make 31 bytes; the Quinigol list has eight and one, 17 bytes.
    if (quiniela)
        return {{&c.TamanoLetra, &c.OrigenXA[0], &c.OrigenYA[0], &c.OrigenXB[0], &c.OrigenYB[0], &c.EspacioColumnas,
                 &c.EspacioFilas, &c.DesplDirecta, &c.DesplReducida, &c.DesplCondicion, &c.OrigenXA[1],
                 &c.OrigenXB[1], &c.OrigenYA[1], &c.OrigenYB[1], nullptr, &c.DesplElige8},
                14};
    return {{&c.TamanoLetra, &c.OrigenXA[0], &c.OrigenYA[0], &c.EspacioColumnas, &c.EspacioFilas, &c.DesplDirecta,
             &c.OrigenXA[1], &c.OrigenYA[1], nullptr},
            8};
}

} // namespace

int PuntosLetra(int indice)
{
    return indice == 17 ? 18 : indice;
}

std::vector<std::uint8_t> CodificarCalibracion(const CoordenadasImpresion& c, bool quiniela)
{
    // CamposDe hands out writable pointers, so a const calibration has to be copied first.
    CoordenadasImpresion copia = c;
    EscritorBinario w;
    for (std::int16_t* v : CamposDe(copia, quiniela).orden) {
        if (v)
            w.I16(*v);
        else
            w.U8(c.Orientacion);
    }
    return w.Datos();
}

CoordenadasImpresion DecodificarCalibracion(const std::vector<std::uint8_t>& datos, bool quiniela)
{
    CoordenadasImpresion c;
    LectorBinario l(datos);
    for (std::int16_t* v : CamposDe(c, quiniela).orden) {
        if (v) {
            // Reading stops at the first value that is not whole: a Quiniela file of 29 bytes
            // lacks only DesplElige8, which stays 1.
            if (!l.I16(*v))
                break;
        } else if (!l.U8(c.Orientacion)) {
            break;
        }
    }
    return c;
}

std::string NombreCalibracion(bool quiniela)
{
    return quiniela ? "CordePrint.prq" : "CordePrintQG.prq";
}

CoordenadasImpresion LeerCalibracion(bool quiniela)
{
    const std::string nombre = NombreCalibracion(quiniela);
    std::vector<std::uint8_t> datos;
    // A file that exists but cannot be read gives the defaults too, with no sign to the caller.
    if (!ExisteArchivoExacto(RutaPrograma("Dat"), nombre) || !LeerArchivo(RutaPrograma("Dat/" + nombre), datos, 4096))
        return {};
    return DecodificarCalibracion(datos, quiniela);
}

bool GuardarCalibracion(const CoordenadasImpresion& c, bool quiniela)
{
    return GuardarArchivo(RutaPrograma("Dat/" + NombreCalibracion(quiniela)), CodificarCalibracion(c, quiniela));
}

} // namespace brovena
