// What the service sends that the program parses: listing lines (MLSD and
// LIST), enciphered settings, the server settings file.
#include "platform/Ajustes.h"
#include "platform/Clasencriptar.h"
#include "platform/Red.h"
#include "platform/Archivos.h"
#include "platform/ProgramDir.h"
#include "platform/Settings.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

// Passes the input to the parsers of both listing formats and to the decipherer, and, when it
// starts with '<', to the copying of server settings into Registro. No result is checked, so only
// crashes and sanitizer reports count.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    // Static, so the folder and settings file are set up once per process and shared by later
    // inputs.
    static const std::string carpeta = [] {
        char plantilla[] = "/tmp/brovena-fuzz-servicio-XXXXXX";
        std::string c = mkdtemp(plantilla) ? plantilla : "/tmp";
        brovena::Registro::PonerArchivo(c + "/ajustes.ini");
        { brovena::Registro r(true); }
        return c;
    }();
    std::string texto(reinterpret_cast<const char*>(datos), n);
    brovena::LeerLineaMlsd(texto);
    brovena::LeerLineaList(texto, 1765800000);
    brovena::TDesEncriptar("Pru3b@s!").Desencriptar(texto);
    // The length is tested first because datos[0] does not exist for an empty input.
    if (n > 0 && datos[0] == '<') {
        brovena::GuardarArchivo(carpeta + "/XMLDat.xml", texto);
        brovena::Registro r;
        brovena::CopiarAjustesServidor(carpeta + "/XMLDat.xml", r);
    }
    return 0;
}
