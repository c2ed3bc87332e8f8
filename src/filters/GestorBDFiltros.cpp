/*
 * Converts a complete TFiltrOpc to and from a fixed-size byte image, and a bet set to and from
 * text lines, with thin functions around both that touch the disk and report failures.
 * RecorrerArchivo alone knows the place of each option in the image; ImagenFiltros and
 * LeerImagenFiltros both walk it, so writer and reader cannot disagree about an offset. Bet import
 * goes over the text twice, first to count lines and then to fill rows, with row 0 kept for the
 * Pleno al 15. Export reads the same row 0 back and repeats it on each line.
 */
#include "filters/GestorBDFiltros.h"

#include "platform/Archivos.h"
#include "platform/Notificador.h"
#include "platform/ProgramDir.h"

#include <algorithm>
#include <string_view>

// A const at namespace scope is private to its file by default; the extern declarations in the
// header are what let other files link to these texts, so that include has to stay.
const char* const kMsgErrorLeerArchivo = "Se ha producido un error al leer el archivo";
const char* const kMsgSignosIncorrectos = "Hay Apuestas con un numero total de signos incorrectos";
const char* const kMsgSignoIncorrecto = "Hay una Apuesta con algun signos incorrecto";
const char* const kMsgArchivoFiltrosInvalido = "El archivo no contiene un juego de filtros valido";
const char* const kMsgErrorGuardarFiltros = "No se ha podido guardar el archivo de filtros";
const char* const kMsgErrorGuardarApuestas = "No se ha podido guardar el archivo de apuestas";

namespace {

// The 12 active flags take bytes 0 to 11, so the first block starts at 12.
constexpr std::size_t kInicioBloques = 12;
// 14 single fields plus the 15 x 15 Dibujo table: 14 + 225 = 239.
constexpr std::size_t kTamanoBloque = 239;
constexpr std::size_t kInicioFiguras = kInicioBloques + 15 * kTamanoBloque; // 3,597

// Spelled out as ASCII ranges so the answer does not depend on the locale; accented letters, dots,
// slashes and spaces are all refused.
bool Alfanumerico(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Reads or writes every field in file order: campo(offset, get, set).
template <class F> void RecorrerArchivo(F campo)
{
    // The lambdas capture the index by value, and each call hands over a getter and a setter for
    // one byte. A change of order or offset here changes the file format for saving and loading
    // alike.
    for (int k = 0; k < 12; ++k)
        campo(std::size_t(k), [k](const TFiltrOpc& o) { return o.FiltroActivo(k); },
              [k](TFiltrOpc& o, bool v) { v ? o.ActivarFiltro(k) : o.DesActivarFiltro(k); });
    for (int c = 0; c <= 14; ++c) {
        // For c = 2 the block starts at 12 + 2 * 239 = 490; with s = 1 (X) the three fields below
        // fall at 491, 495 and 499. The variant fields fill the gaps at b + 3, b + 7 and b + 11.
        const std::size_t b = kInicioBloques + kTamanoBloque * std::size_t(c);
        for (int s = 0; s < 3; ++s) {
            campo(b + s, [=](const TFiltrOpc& o) { return o.EsSelecNumSignos(c, s); },
                  [=](TFiltrOpc& o, bool v) { v ? o.SeleccionarNumSignos(c, s) : o.DeSeleccionarNumSignos(c, s); });
            campo(b + 4 + s, [=](const TFiltrOpc& o) { return o.EsSelecMaxSignoSeg(c, s); },
                  [=](TFiltrOpc& o, bool v) { v ? o.SeleccionarMaxSignoSeg(c, s) : o.DeSeleccionarMaxSignoSeg(c, s); });
            campo(b + 8 + s, [=](const TFiltrOpc& o) { return o.EsSelecMinSignoSeg(c, s); },
                  [=](TFiltrOpc& o, bool v) { v ? o.SeleccionarMinSignoSeg(c, s) : o.DeSeleccionarMinSignoSeg(c, s); });
        }
        campo(b + 3, [=](const TFiltrOpc& o) { return o.EsSelecNumVariant(c); },
              [=](TFiltrOpc& o, bool v) { v ? o.SeleccionarNumVariant(c) : o.DeSeleccionarNumVariant(c); });
        campo(b + 7, [=](const TFiltrOpc& o) { return o.EsSelecMaxVariantSeg(c); },
              [=](TFiltrOpc& o, bool v) { v ? o.SeleccionarMaxVariantSeg(c) : o.DeSeleccionarMaxVariantSeg(c); });
        campo(b + 11, [=](const TFiltrOpc& o) { return o.EsSelecMinVariantSeg(c); },
              [=](TFiltrOpc& o, bool v) { v ? o.SeleccionarMinVariantSeg(c) : o.DeSeleccionarMinVariantSeg(c); });
        campo(b + 12, [=](const TFiltrOpc& o) { return o.EsSelecInterrup(c); },
              [=](TFiltrOpc& o, bool v) { v ? o.SeleccionarInterrup(c) : o.DeSeleccionarInterrup(c); });
        campo(b + 13, [=](const TFiltrOpc& o) { return o.EsSelecInterrupSeg(c); },
              [=](TFiltrOpc& o, bool v) { v ? o.SeleccionarInterrupSeg(c) : o.DeSeleccionarInterrupSeg(c); });
        // x = 3, y = 4 lands at b + 14 + 45 + 4 = b + 63, and x = y = 14 at b + 238, the last byte
        // of the block.
        for (int x = 0; x <= 14; ++x)
            for (int y = 0; y <= 14; ++y)
                campo(b + 14 + 15 * std::size_t(x) + std::size_t(y),
                      [=](const TFiltrOpc& o) { return o.EsSelecDibujo(c, x, y); },
                      [=](TFiltrOpc& o, bool v) { v ? o.SeleccionarDibujo(c, x, y) : o.DeSeleccionarDibujo(c, x, y); });
    }
    // The last field, t = 3 and code 14,999, falls at 3,597 + 45,000 + 14,999 = 63,596, the final
    // byte of the image.
    for (int t = 0; t < 4; ++t)
        for (int k = 0; k < kNumCodigosFigura; ++k)
            campo(kInicioFiguras + std::size_t(kNumCodigosFigura) * std::size_t(t) + std::size_t(k),
                  [=](const TFiltrOpc& o) { return o.EsSelecFigura(t, k); },
                  [=](TFiltrOpc& o, bool v) { v ? o.SeleccionarFigura(t, k) : o.DeSeleccionarFigura(t, k); });
}

} // namespace

std::string CarpetaFiltros()
{
    return brovena::RutaPrograma("Dat\\Filtros");
}

bool NombreFiltrosValido(const std::string& nombre)
{
    // With letters and digits alone, a name can hold no folder separator and no extension of its
    // own, so GuardarFiltros can join it to a path as it is.
    if (nombre.empty() || nombre.size() > 10)
        return false;
    for (char c : nombre)
        if (!Alfanumerico(c))
            return false;
    return true;
}

bool TeclaNombreFiltros(char tecla)
{
    // Backspace is let through as a key although it is no name character; code that filters a
    // whole text with this test has to drop it separately.
    return tecla == 8 || Alfanumerico(tecla);
}

std::vector<std::uint8_t> ImagenFiltros(const TFiltrOpc& o)
{
    std::vector<std::uint8_t> datos(kTamanoArchivoFiltros, 0);
    RecorrerArchivo([&](std::size_t pos, auto leer, auto) { datos[pos] = leer(o) ? 1 : 0; });
    return datos;
}

bool LeerImagenFiltros(const std::vector<std::uint8_t>& datos, TFiltrOpc& o)
{
    // Everything that can fail is tested before the first setter runs, which is why a refused
    // image leaves the set unchanged.
    if (datos.size() != kTamanoArchivoFiltros || !o.TieneNumSignos() || !o.TieneDibujo())
        return false;
    RecorrerArchivo([&](std::size_t pos, auto, auto poner) { poner(o, datos[pos] != 0); });
    return true;
}

bool GuardarFiltros(const std::string& carpeta, const std::string& nombre, const TFiltrOpc& o)
{
    if (!NombreFiltrosValido(nombre)) {
        brovena::MostrarError(kMsgErrorGuardarFiltros);
        return false;
    }
    // No other folder is created on a save. The comparison is of exact text, so the default folder
    // written with a final slash does not count as the same one.
    if (carpeta == CarpetaFiltros())
        brovena::CrearCarpetas(carpeta);
    std::string ruta = carpeta;
    // empty() has to be tested first, since back() on an empty string is undefined.
    if (ruta.empty() || ruta.back() != '/')
        ruta += '/';
    ruta += nombre + ".pqf";
    if (!brovena::GuardarArchivo(ruta, ImagenFiltros(o))) {
        brovena::MostrarError(kMsgErrorGuardarFiltros);
        return false;
    }
    return true;
}

bool CargarFiltros(const std::string& ruta, TFiltrOpc& o)
{
    std::vector<std::uint8_t> datos;
    // The limit stands one byte above the one valid size, so a huge file need not be loaded; the
    // exact size test is left to LeerImagenFiltros.
    if (!brovena::LeerArchivo(ruta, datos, kTamanoArchivoFiltros + 1)) {
        // Too large for the limit is a wrong size; otherwise it cannot be read.
        brovena::MostrarError(brovena::TamanoArchivo(ruta) > std::int64_t(kTamanoArchivoFiltros)
                                  ? kMsgArchivoFiltrosInvalido
                                  : kMsgErrorLeerArchivo);
        return false;
    }
    if (!LeerImagenFiltros(datos, o)) {
        brovena::MostrarError(kMsgArchivoFiltrosInvalido);
        return false;
    }
    return true;
}

bool LeerApuestasTexto(const std::string& ruta, MTApuestas& apuestas, std::uint8_t (*signos)[4], int& cuenta)
{
    std::vector<std::uint8_t> datos;
    // On a failed read cuenta, the matrix and the sign table are not touched, so a caller that
    // uses cuenta afterwards must set it beforehand.
    if (!brovena::LeerArchivo(ruta, datos)) {
        brovena::MostrarError(kMsgErrorLeerArchivo);
        return false;
    }
    return LeerApuestasDeTexto(std::string(datos.begin(), datos.end()), apuestas, signos, cuenta);
}

bool LeerApuestasDeTexto(const std::string& texto, MTApuestas& apuestas, std::uint8_t (*signos)[4], int& cuenta)
{
    // Lines as a string list loads them: CR LF, LF or CR end a line; a last
    // line without an end still counts, an end at the very end adds none.
    auto recorrerLineas = [&texto](auto&& linea) {
        std::size_t i = 0;
        // Example: "1", CR, LF, LF, "2" gives the lines "1", "" and "2". The CR LF pair moves i
        // from 0 to 3, the lone LF there yields the empty line, and the last line ends at the end
        // of the text.
        while (i < texto.size()) {
            std::size_t j = i;
            while (j < texto.size() && texto[j] != '\r' && texto[j] != '\n')
                ++j;
            // The callback stops the walk by returning false.
            if (!linea(std::string_view(texto).substr(i, j - i)))
                return;
            // Without taking the LF along with its CR, each CR LF would yield an extra empty line,
            // and the import would refuse it for its length.
            if (j < texto.size() && texto[j] == '\r' && j + 1 < texto.size() && texto[j + 1] == '\n')
                ++j;
            i = j + 1;
        }
    };
    cuenta = 0;
    // The comma expression counts the line and returns true to go on. The count is complete before
    // parsing starts, so it covers the whole file even when a line is refused later.
    recorrerLineas([&](std::string_view) { return ++cuenta, true; });
    // Row 0 without marks; a row is added for each line as it is read, so a
    // file of countless empty lines costs nothing before it is refused.
    apuestas = MTApuestas();
    apuestas.Redimensionar(0);
    // A valid line takes at least 14 bytes, so size / 14 bounds the rows worth reserving: 14,000
    // bare LFs count as 14,000 lines but reserve 1,000 rows.
    apuestas.Reservar(std::min(cuenta, int(texto.size() / 14)));
    // Per side (0 home, 1 away) the class row 0 keeps and the line it came
    // from; a later line with another class for a side is told at the end.
    int clasePuesta[2] = {-1, -1}, lineaPuesta[2] = {0, 0};
    bool distintos = false;
    auto clase = [](char g) {
        if (g >= '0' && g <= '2')
            return g - '0';
        // Three goals or more are one class, M, kept as 3.
        if ((g >= '3' && g <= '9') || g == 'm' || g == 'M')
            return 3;
        return -1; // passed over ('X' and 'x' name no goal class either)
    };
    bool correcto = true;
    recorrerLineas([&](std::string_view l) {
        // 15 characters, a Pleno with one side missing, are refused too, and so is an empty line
        // between bets. The assignment in the return both records the failure and ends the walk.
        if (l.size() != 14 && l.size() != 16) {
            brovena::MostrarError(kMsgSignosIncorrectos);
            return correcto = false;
        }
        // The row is added before its signs are checked, so a line with a wrong sign leaves a
        // partly filled last row. Each earlier line added exactly one row, hence n is also the
        // line number.
        apuestas.NuevaApuesta();
        const int n = apuestas.UltimaFila();
        for (int m = 1; m <= 14; ++m) {
            const char c = l[std::size_t(m - 1)];
            int s;
            if (c == '1')
                s = 1;
            else if (c == 'X' || c == 'x')
                s = 2;
            else if (c == '2')
                s = 3;
            else {
                brovena::MostrarError(kMsgSignoIncorrecto);
                return correcto = false;
            }
            // Rows hold letters while signos is indexed 1 to 3: an 'X' gives s = 2, stored as 'b'
            // and marked in signos[m][2].
            apuestas.PonerSigno(n, char(m), char('a' + s - 1));
            if (signos)
                signos[m][s] = 1;
        }
        // Character 14 is the home side and 15 the away side. Each side is settled separately, so
        // the two classes kept may come from different lines.
        if (l.size() == 16)
            for (int lado = 0; lado < 2; ++lado) {
                const int k = clase(l[std::size_t(14 + lado)]);
                if (k < 0)
                    continue;
                if (clasePuesta[lado] < 0) {
                    // Home classes sit at positions 0 to 3 of row 0 and away classes at 10 to 13,
                    // so an away M goes to 13. TextoApuestas reads the same positions.
                    apuestas.PonerSigno(0, char(10 * lado + k), 'a');
                    clasePuesta[lado] = k;
                    lineaPuesta[lado] = n;
                } else if (k != clasePuesta[lado]) {
                    distintos = true;
                }
            }
        return true;
    });
    // Held back until the whole file is accepted, so a refused file shows its error and no notice
    // as well.
    if (correcto && distintos)
        brovena::NotificadorActual().Mostrar(
            {brovena::TipoMensaje::Aviso, AvisoPlenosDistintos(clasePuesta[0], lineaPuesta[0], clasePuesta[1], lineaPuesta[1])});
    return correcto;
}

std::string AvisoPlenosDistintos(int local, int lineaLocal, int foraneo, int lineaForaneo)
{
    // At least one side must have a class from 0 to 3, because the last branch below indexes with
    // foraneo unchecked. The import meets this: distintos is set only once a side has its class.
    auto letra = [](int k) { return std::string(1, "012M"[k]); };
    std::string cual;
    if (local >= 0 && foraneo >= 0 && lineaLocal == lineaForaneo)
        cual = "el de la linea " + std::to_string(lineaLocal) + " (" + letra(local) + " - " + letra(foraneo) + ")";
    else if (local >= 0 && foraneo >= 0)
        cual = "el Pleno " + letra(local) + " - " + letra(foraneo) + " (Local de la linea " + std::to_string(lineaLocal) +
               ", Visitante de la linea " + std::to_string(lineaForaneo) + ")";
    else if (local >= 0)
        cual = "el Local " + letra(local) + " de la linea " + std::to_string(lineaLocal);
    else
        cual = "el Visitante " + letra(foraneo) + " de la linea " + std::to_string(lineaForaneo);
    return "Las Apuestas del archivo traen distintos Plenos al 15: todas se juegan con " + cual + "..";
}

std::string TextoApuestas(const MTApuestas& apuestas, int n)
{
    std::string pleno;
    if (!apuestas.Vacia()) {
        // Zero means that no class has been found yet; if several are marked for a side, the
        // lowest wins.
        char local = 0, foraneo = 0;
        const char clases[4] = {'0', '1', '2', 'M'};
        for (int k = 0; k < 4; ++k) {
            if (!local && apuestas.LeerSigno(0, short(k)) == 'a')
                local = clases[k];
            if (!foraneo && apuestas.LeerSigno(0, short(10 + k)) == 'a')
                foraneo = clases[k];
        }
        // A Pleno with one side alone is dropped, since it would make lines of 15 characters that
        // the import refuses.
        if (local && foraneo)
            pleno = {local, foraneo};
    }
    std::string texto;
    // Rows stop at the last one of the set even when n asks for more, and an empty set gives an
    // empty text.
    const int ultima = apuestas.Vacia() ? 0 : apuestas.UltimaFila();
    for (int i = 1; i <= n && i <= ultima; ++i) {
        const char* fila = apuestas.Fila(i);
        for (int m = 1; m <= 14; ++m)
            texto += fila[m] == 'a' ? '1' : fila[m] == 'b' ? 'X' : '2';
        texto += pleno;
        texto += "\r\n";
    }
    return texto;
}

bool GuardarApuestasTexto(const std::string& ruta, const MTApuestas& apuestas, int n)
{
    if (!brovena::GuardarArchivo(ruta, TextoApuestas(apuestas, n))) {
        brovena::MostrarError(kMsgErrorGuardarApuestas);
        return false;
    }
    return true;
}
