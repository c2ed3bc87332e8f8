/*
 * Loads and saves one matchday and gives the derived bet types their shared handling of numbered
 * bet files. Construction takes prices and bet counts from a supplied season reading or from the
 * settings and folder, then tries the matchday file. Saving, loading and deleting a bet build the
 * name from the same season, jornada, letter and number. A bet load also records the file's
 * identity in huella_, which a later delete passes on. Operations that set an error text clear the
 * previous one first.
 */
#include "model/Clasequiniela.h"

#include "model/BorradoApuestas.h"
#include "platform/Archivos.h"
#include "platform/Binario.h"
#include "platform/Formatos.h"
#include "platform/ProgramDir.h"
#include "platform/Settings.h"
#include "platform/Texto.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

using namespace brovena;

namespace {
// The position of a letter here is its index in numFicherosLetra_. The getters in the header read
// fixed indexes, so reordering the letters would swap the counts.
constexpr char kLetras[6] = {'S', 'D', 'R', 'C', 'M', 'E'};

std::string CarpetaDeTemporada(std::uint16_t temporada)
{
    return RutaPrograma("Dat\\T" + DosDigitos(temporada) + "\\");
}

void LeerPrecios(float& columna, float& elige8)
{
    // A key that cannot be opened reads as absent values: the prices of a
    // first start (0 would price every bet at nothing).
    Registro reg(false);
    columna = LeerPrecio(reg.LeerCadena("CosteQ"), "0.75");
    elige8 = LeerPrecio(reg.LeerCadena("CostE8"), "0.5");
}
} // namespace

char LetraFichero(TipoQuiniela tipo)
{
    // There is no default label, so a compiler can warn when a new bet type is added without a
    // letter.
    switch (tipo) {
    case TipoQuiniela::Sencilla: return 'S';
    case TipoQuiniela::MultipleDirecta: return 'D';
    case TipoQuiniela::MultipleReducida: return 'R';
    case TipoQuiniela::MultipleCondicionada: return 'C';
    case TipoQuiniela::ReduccionManual: return 'M';
    case TipoQuiniela::Jornada: break;
    }
    return '\0';
}

std::string PartidoQuiniela::NombreLocal() const
{
    return LeerCampoTexto(reinterpret_cast<const unsigned char*>(Local), sizeof Local);
}

std::string PartidoQuiniela::NombreVisitante() const
{
    return LeerCampoTexto(reinterpret_cast<const unsigned char*>(Visitante), sizeof Visitante);
}

std::string PartidoQuiniela::NombreArbitro() const
{
    return LeerCampoTexto(reinterpret_cast<const unsigned char*>(Arbitro), sizeof Arbitro);
}

TQuiniela::TQuiniela(std::uint16_t temporada, std::uint16_t jornada, const LecturaTemporada* lectura)
    : temporada_(temporada), jornada_(jornada)
{
    bool existe = false;
    if (lectura) {
        costeQ_ = lectura->costeQ;
        costeE8_ = lectura->costeE8;
        // The counting builds its names from temporada_ and jornada_, so a reading taken from
        // another season would match none of this object's files.
        existe = ContarGuardadas(lectura->archivos);
    } else {
        LeerCostes();
        existe = BuscarFicheros();
    }
    // This must come before Cargar: the rows have no initial values of their own, and Cargar
    // copies the present rows first. When no matchday loads, they stay blank with division 4.
    for (auto& p : partidos_) {
        std::memset(&p, 0, sizeof p);
        p.Division = 4;
    }
    if (!existe || !Cargar())
        costeE8_ = 0; // no matchday: no Elige8 price (the column price stays)
}

LecturaTemporada TQuiniela::LeerTemporada(std::uint16_t temporada)
{
    LecturaTemporada l;
    LeerPrecios(l.costeQ, l.costeE8);
    // The prefix carries no jornada, so one reading serves every matchday of that season.
    l.archivos = ListarArchivos(CarpetaDeTemporada(temporada), "Qu");
    return l;
}

void TQuiniela::LeerCostes()
{
    LeerPrecios(costeQ_, costeE8_);
}

int TQuiniela::IndiceLetra(char letra)
{
    for (int i = 0; i < 6; ++i)
        if (kLetras[i] == letra)
            return i;
    return -1;
}

std::int16_t TQuiniela::NumFicherosLetra(char letra) const
{
    int i = IndiceLetra(letra);
    return i < 0 ? 0 : std::int16_t(numFicherosLetra_[i]);
}

std::string TQuiniela::CarpetaTemporada() const
{
    return CarpetaDeTemporada(temporada_);
}

std::string TQuiniela::NombreFichero() const
{
    return "Qu" + DosDigitos(temporada_) + DosDigitos(jornada_) + ".prq";
}

std::string TQuiniela::NombreFicheroApuesta(char letra, int numero) const
{
    return "Qu" + DosDigitos(temporada_) + DosDigitos(jornada_) + std::string(1, letra) + DosDigitos(numero) + ".prq";
}

// Counts names by prefix alone, whatever follows the letter. The result is a number of files and
// not the highest bet number: bets 1 and 3 give 2.
int TQuiniela::ContarFicheros(char letra) const
{
    const std::string prefijo = "Qu" + DosDigitos(temporada_) + DosDigitos(jornada_) + letra;
    int n = 0;
    for (const auto& nombre : ListarArchivos(CarpetaTemporada(), prefijo))
        if (nombre.compare(0, prefijo.size(), prefijo) == 0)
            ++n;
    return n;
}

Numerados TQuiniela::ApuestasGuardadas(char letra) const
{
    return ListarNumerados(CarpetaTemporada(), "Qu" + DosDigitos(temporada_) + DosDigitos(jornada_) + letra, ".prq");
}

bool TQuiniela::BuscarFicheros()
{
    return ContarGuardadas(ListarArchivos(CarpetaTemporada(), "Qu"));
}

bool TQuiniela::ContarGuardadas(const std::vector<std::string>& archivos)
{
    // The names are sorted, so the bets of each letter, "Qu<ss><jj><L>...",
    // lie together and are found by a search, not by a walk over them all
    // (a season holds hundreds of bets, the report makes an object for each).
    const std::string base = "Qu" + DosDigitos(temporada_) + DosDigitos(jornada_);
    // The total restarts here, so calling BuscarFicheros again does not add to the earlier counts.
    numFicheros_ = 0;
    for (int i = 0; i < 6; ++i) {
        const std::string prefijo = base + kLetras[i];
        int n = 0;
        // lower_bound lands on the first name not below the prefix, and the walk ends at the first
        // name without it. An unsorted list would give wrong counts.
        for (auto it = std::lower_bound(archivos.begin(), archivos.end(), prefijo);
             it != archivos.end() && it->compare(0, prefijo.size(), prefijo) == 0; ++it)
            ++n;
        numFicherosLetra_[i] = std::uint16_t(n);
        numFicheros_ = std::uint16_t(numFicheros_ + n);
    }
    // The matchday file has a dot where a bet file has its letter, so the loop above does not
    // count it and it needs its own search.
    return std::binary_search(archivos.begin(), archivos.end(), base + ".prq");
}

bool TQuiniela::Cargar()
{
    LectorBinario lector;
    // This size test covers all the reads below: 15 rows of 83 bytes, 30 flags and 4 bytes of bote
    // make 1279. A longer file is accepted and its tail ignored. On failure only cargada_ changes.
    if (!lector.Abrir(CarpetaTemporada() + NombreFichero(), 1 << 20) || lector.Tamano() < kTamanoFichero) {
        cargada_ = false;
        return false;
    }
    PartidoQuiniela filas[16];
    // Row 0 and flag 0 are not in the file. Starting the local copies from the present values
    // keeps both when the arrays are written back whole.
    std::memcpy(filas, partidos_, sizeof filas);
    std::uint8_t flags[31];
    std::memcpy(flags, otraCompeticion_, sizeof flags);
    std::int32_t bote = 0;
    std::uint8_t completos = 1;
    for (int m = 1; m <= kPartidos; ++m) {
        lector.Bytes(&filas[m], sizeof(PartidoQuiniela));
        if (filas[m].Division == 0)
            completos = 0;
    }
    lector.Bytes(flags + 1, 30);
    lector.I32(bote);
    std::memcpy(partidos_, filas, sizeof filas);
    std::memcpy(otraCompeticion_, flags, sizeof flags);
    bote_ = bote;
    datosCompletos_ = completos;
    cargada_ = true;
    return true;
}

bool TQuiniela::Guardar()
{
    BorrarError();
    const std::string carpeta = CarpetaTemporada();
    EscritorBinario w;
    // The order must match Cargar: rows 1 to 15, flags 1 to 30, then the bote. Index 0 of either
    // array is not stored.
    for (int m = 1; m <= kPartidos; ++m)
        w.Bytes(&partidos_[m], sizeof(PartidoQuiniela));
    w.Bytes(otraCompeticion_ + 1, 30);
    w.I32(bote_);
    // The folder path ends in a separator, which is cut off for the calls that take the folder
    // itself.
    const bool carpeta_lista = CrearCarpeta(carpeta.substr(0, carpeta.size() - 1));
    if (carpeta_lista)
        BorrarTemporalesHuerfanos(carpeta.substr(0, carpeta.size() - 1));
    if (!carpeta_lista || !w.Guardar(carpeta + NombreFichero())) {
        PonerError("No se ha podido guardar la jornada en " + NombreFichero() + "..");
        return false;
    }
    return true;
}

void TQuiniela::BorrarMarcas()
{
    for (auto& p : partidos_)
        std::memset(p.Marcas, 0, sizeof p.Marcas);
}

void TQuiniela::PonerMarcas(std::int16_t partido, std::int16_t columna, const std::uint8_t* signos)
{
    // Nothing is range-checked: signos must hold three values, partido must lie in 0..15 and
    // columna in 0..8, the nine columns a row has room for.
    for (int s = 0; s < 3; ++s)
        partidos_[partido].PonerMarca(columna, s, signos[s]);
}

float TQuiniela::CosteTotal()
{
    // With prices 0.75 and 0.5, 8 bets and 1 Elige8 bet give 6 + 0.5 = 6.5. After a construction
    // that loaded no matchday costeE8_ is 0, so Elige8 bets add nothing.
    long double total = static_cast<long double>(numApuestas_) * static_cast<long double>(costeQ_) +
                        static_cast<long double>(numElige8_) * static_cast<long double>(costeE8_);
    costeTotal_ = static_cast<float>(total);
    return costeTotal_;
}

std::string TQuiniela::TextoCoste(float coste)
{
    return FormatearEuros(coste);
}

void TQuiniela::ImagenElige8(std::uint8_t* imagen) const
{
    std::memcpy(imagen, elige8_, 17);
    // The count is copied in the machine's own byte order, so the little-endian image depends on a
    // little-endian host.
    std::memcpy(imagen + 17, &numElige8_, 4);
}

void TQuiniela::PonerImagenElige8(const std::uint8_t* imagen)
{
    std::memcpy(elige8_, imagen, 17);
    std::memcpy(&numElige8_, imagen + 17, 4);
}

void TQuiniela::EscribirRanurasElige8(EscritorBinario& w) const
{
    std::uint8_t e8[kTamanoImagenElige8];
    ImagenElige8(e8);
    for (int i = 0; i <= 14; ++i)
        w.Ranura(e8, sizeof e8, std::size_t(i));
    w.I32(numElige8_);
}

bool TQuiniela::LeerRanurasElige8(LectorBinario& l, std::uint8_t* imagen)
{
    // 15 slots of 4 bytes plus the 4-byte count make 64. Checking first means a short file leaves
    // the image untouched.
    if (l.Restante() < 64)
        return false;
    for (int i = 0; i <= 14; ++i)
        l.Ranura(imagen, kTamanoImagenElige8, std::size_t(i));
    // The count has to be read after the slots: slot 14 covers bytes 14 to 17 of the image, and
    // byte 17 is the first byte of the count.
    l.Bytes(imagen + 17, 4);
    return true;
}

bool TQuiniela::MarcasSonBanderas(const std::uint8_t* partidos, int columnas)
{
    auto banderas = [partidos](int partido, int columna) {
        // A mark lies at 83 x match + 56 + 3 x column + sign, so match 1, column 1, sign 0 is byte
        // 142. With columnas above 8 the offsets would run into the next row.
        for (int s = 0; s < 3; ++s)
            if (partidos[DesplazamientoMarca(partido, columna, s)] > 1)
                return false;
        return true;
    };
    for (int m = 1; m <= 14; ++m)
        for (int c = 1; c <= columnas; ++c)
            if (!banderas(m, c))
                return false;
    return banderas(15, kColumnaPlenoLocal) && banderas(15, kColumnaPlenoVisitante) &&
           SignosMarcados(partidos, 15, kColumnaPlenoLocal) <= 1 &&
           SignosMarcados(partidos, 15, kColumnaPlenoVisitante) <= 1;
}

std::int64_t TQuiniela::ApuestasElige8(const std::uint8_t* elige8, const std::uint8_t* partidos, bool multiple)
{
    if (elige8[0] != 0 || elige8[15] != 0 || elige8[16] != 0)
        return -1; // flags 0, 15 and 16 belong to no match
    int elegidos = 0;
    std::int64_t apuestas = 1;
    for (int m = 1; m <= 14; ++m) {
        if (elige8[m] > 1)
            return -1;
        if (elige8[m] == 0)
            continue;
        ++elegidos;
        // A chosen match with no sign marked counts as 1 so that it does not turn the product into
        // 0. Two doubles, a triple and five singles give 2 x 2 x 3 = 12 bets.
        if (multiple)
            apuestas *= std::max(SignosMarcados(partidos, m, 1), 1);
    }
    if (elegidos > 8)
        return -1;
    // Fewer than eight chosen matches are a valid state worth 0 bets, distinct from the -1 of
    // impossible flags.
    return elegidos == 8 ? apuestas : 0;
}

// ---- Bet-file scheme ---------------------------------------------------------

bool TQuiniela::GuardarFicheroNuevo(char letra, const std::vector<std::uint8_t>& datos, bool crear_carpeta)
{
    // The lambda holds datos by reference, which is enough because the other overload calls it
    // before returning. Each call writes the whole buffer, so a retry under another number starts
    // from the first byte.
    return GuardarFicheroNuevo(
        letra, [&datos](ArchivoEnCurso& a) { return a.Escribir(datos.data(), datos.size()); }, crear_carpeta);
}

bool TQuiniela::GuardarFicheroNuevo(char letra, const std::function<bool(ArchivoEnCurso&)>& escribir,
                                    bool crear_carpeta)
{
    BorrarError();
    const std::string carpeta = CarpetaTemporada();
    const std::string sin_barra = carpeta.substr(0, carpeta.size() - 1);
    if (!ExisteCarpeta(sin_barra) && !crear_carpeta) {
        PonerError("No se ha podido guardar la apuesta: falta la carpeta de la temporada..");
        return false;
    }
    if (!CrearCarpeta(sin_barra)) {
        // errno is saved at once, since building the message lists the folder again and could
        // overwrite it.
        const int error = errno;
        PonerError(MensajeGuardado(NombreFicheroApuesta(letra, ContarFicheros(letra) + 1), error));
        return false;
    }
    // What saves killed half way left here goes before this one writes.
    BorrarTemporalesHuerfanos(sin_barra);
    // Number the bet after the files of its letter that are there now (another
    // object may have saved since this one counted them), skipping any name
    // taken, whatever stands there (a file, a folder, a link ...).
    const int i = IndiceLetra(letra);
    // The count is only a starting point. With bets 1 and 3 present it gives 3, which is taken, so
    // the loop goes on to 4.
    int numero = ContarFicheros(letra) + 1;
    int error = EEXIST; // every name tried was taken
    for (int intentos = 0; intentos < 1000; ++intentos, ++numero) {
        const std::string ruta = carpeta + NombreFicheroApuesta(letra, numero);
        if (NombreOcupado(ruta))
            continue;
        ArchivoEnCurso archivo(ruta);
        // Terminar runs only if escribir reported every piece written, so an incomplete bet is not
        // finished under its final name.
        if (escribir(archivo) && archivo.Terminar(true)) {
            // Only the letter's count follows the save; the total stays the
            // number of bet files the folder scan found.
            if (i >= 0)
                numFicherosLetra_[i] = std::uint16_t(numero);
            // This is the number used, which can exceed the number of files: after saving bet 4
            // beside 1 and 3, the letter's count is 4.
            numFicheroGuardado_ = std::uint16_t(numero);
            return true;
        }
        error = archivo.Error();
        if (!NombreOcupado(ruta))
            break; // a real write failure, not a name taken meanwhile
    }
    // After a write failure numero is the number that failed. If all 1000 attempts are used up, it
    // is one past the last number tried.
    PonerError(MensajeGuardado(NombreFicheroApuesta(letra, numero), error));
    return false;
}

bool TQuiniela::LeerFicheroApuesta(char letra, std::size_t tamano, LectorBinario& lector, bool crear_carpeta)
{
    BorrarError();
    const std::string carpeta = CarpetaTemporada();
    const std::string sin_barra = carpeta.substr(0, carpeta.size() - 1);
    // The result is not checked here; if the folder is still missing, the open below fails and
    // reports the bet as not found.
    if (crear_carpeta)
        CrearCarpeta(sin_barra);
    const std::string nombre = NombreFicheroApuesta(letra, numFichero_);
    const bool abierto = lector.Abrir(carpeta + nombre, std::max<std::size_t>(tamano, 1 << 20));
    // Taken before the checks below, so a file refused as short or all zeros still leaves its
    // identity for BorrarFicheroApuesta.
    huella_ = lector.Huella();
    if (!abierto) {
        // On each refusal the caller's reader is replaced by an empty one, so no bytes of a
        // rejected file can be read from it.
        lector = LectorBinario();
        PonerError("No se encuentra la apuesta " + nombre + "..");
        return false;
    }
    if (lector.Tamano() < tamano) {
        lector = LectorBinario();
        PonerError("La apuesta " + nombre + " esta incompleta..");
        return false;
    }
    if (lector.SoloCeros()) {
        lector = LectorBinario();
        PonerError("La apuesta " + nombre + " no es valida..");
        return false;
    }
    return true;
}

bool TQuiniela::BorrarFicheroApuesta(char letra)
{
    BorrarError();
    const int nn = numFichero_;
    // The lambda turns any number into this letter's file name, so one renumbering routine serves
    // all bet types. Deleting bet 2 of 4 renames 3 to 2 and 4 to 3, while numFichero_ stays 2.
    const BorradoNumerado r =
        BorrarNumerado(CarpetaTemporada(), [&](int k) { return NombreFicheroApuesta(letra, k); }, nn, huella_);
    const std::string texto = MensajeBorrado(r, NombreFicheroApuesta(letra, nn), NombreFicheroApuesta(letra, r.numero));
    // An empty text means there is nothing to report. The returned result comes from r itself and
    // not from whether a text was set.
    if (!texto.empty())
        PonerError(texto);
    return r.Bien();
}
