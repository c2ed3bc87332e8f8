/*
 * Reads the season report into a table of display texts with its totals, and works out the
 * window's measures and cell colours for it. LeerInforme loads the file, LeerTextoInforme parses
 * it, and Tabla walks the tree to fill rows and sums. Failures still end in a table with a header
 * and a totals row, so the viewer has something to paint, and the notice tells them apart from an
 * empty report.
 */
#include "scrutiny/InformeDatos.h"

#include "platform/Archivos.h"
#include "platform/Formatos.h"
#include "platform/XmlServicio.h"

#include <charconv>
#include <cmath>

namespace brovena {

const FilaInforme& CabecerasInforme()
{
    static const FilaInforme c = {"NUMERO", "TIPO",  "APUESTAS", "COSTE", "ACIERTOS", "De 15",
                                  "De 14",  "De 13", "De 12",    "De 11", "De 10",    "GANANCIAS"};
    return c;
}

// The widths add up to 941, within the 954 of the narrower window MedidasDe gives.
const std::array<int, kColumnasInforme> kAnchosInforme = {74, 99, 91, 111, 92, 59, 58, 56, 56, 55, 58, 132};

std::string NombreTipoInforme(const std::string& tipo)
{
    // The length test comes first, so "", "12" and "6" all give the empty name; "3" takes index 2,
    // Reducida.
    static const char* const nombres[] = {"Sencilla", "Directa", "Reducida", "Condicionada", "R. Manual"};
    if (tipo.size() == 1 && tipo[0] >= '1' && tipo[0] <= '5')
        return nombres[tipo[0] - '1'];
    return {};
}

std::string FormatearMiles(const std::string& cifra)
{
    return MilesDeCifra(cifra);
}

namespace {

// Past what a season's bet file names can give (100 matchdays, five types,
// 100 numbers: 50,000 records).
constexpr std::int32_t kRegistrosMaximos = 65535;
// The root, NTotalQ, NQuin and the thirteen elements of each record: the
// report is the program's own file, so the service's 100,000 elements (about
// 7,700 records) would refuse a large season.
constexpr int kElementosInforme = 3 + 13 * kRegistrosMaximos;
const char* const kInformeIlegible = "El archivo InformeQ.xml del informe no se ha podido leer: la tabla queda vacia.";

// Passes nullptr along, so steps down the tree can be chained and tested once at the end.
const NodoXml* Hijo(const NodoXml* n, std::size_t i)
{
    return n ? n->Hijo(i) : nullptr;
}

// The whole text must be a number: "12a" fails because the parse stops before its end, and a
// figure too big for 64 bits fails through ec. v counts only when this returns true.
bool Entero(const std::string& t, std::int64_t& v)
{
    const auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    return !t.empty() && ec == std::errc() && fin == t.data() + t.size();
}

bool Centimos(const std::string& t, std::int64_t& v)
{
    // The limit keeps the product with 100 at 1e17 or less, inside 64 bits, and llround has no
    // defined result for NaN or infinity.
    const auto d = LeerDecimal(t);
    if (!d || !std::isfinite(*d) || std::fabs(*d) > 1e15)
        return false;
    // Rounds because a decimal is seldom exact in binary: 0.29 times 100 can come out just under
    // 29.
    v = std::llround(*d * 100.0);
    return true;
}

// 123450 cents become 1234,5 and then 1.234,50.
std::string TextoDinero(std::int64_t centimos)
{
    return FormatearMiles(TextoGeneralCortado(static_cast<long double>(centimos) / 100.0L, 2));
}

// A null root gives the header and zero totals without a notice, which serves both a missing file
// and Ilegible.
TablaInforme Tabla(const NodoXml* raiz)
{
    TablaInforme t;
    t.filas.push_back(CabecerasInforme());
    std::int64_t n = 0;
    const NodoXml* cuenta = Hijo(Hijo(raiz, 0), 0);
    const bool conCuenta = cuenta && Entero(cuenta->texto, n) && n >= 0;
    if (raiz && !conCuenta)
        t.aviso = kInformeIlegible;
    if (conCuenta && n > 0) {
        // Limited before narrowing, so a huge count in the file can neither overflow the 32 bits
        // nor size the table beyond 65535 records.
        t.registros = std::int32_t(std::min<std::int64_t>(n, kRegistrosMaximos));
        t.filas.resize(std::size_t(t.registros) + 1);
        for (std::int32_t i = 1; i <= t.registros; ++i) {
            // Child 0 is the count, so record i is child i and also row i.
            const NodoXml* r = Hijo(raiz, std::size_t(i));
            FilaInforme& f = t.filas[std::size_t(i)];
            bool completo = r != nullptr;
            for (int c = 0; completo && c < kColumnasInforme; ++c) {
                const NodoXml* campo = Hijo(r, std::size_t(c));
                if (!campo) {
                    completo = false;
                    break;
                }
                const std::string& s = campo->texto;
                // Column 1 is the type, 3 the cost and 11 the winnings; the other texts are shown
                // as they stand.
                f[std::size_t(c)] = c == 1 ? NombreTipoInforme(s) : (c == 3 || c == 11) ? FormatearMiles(s) : s;
            }
            // The sums, field by field in their order, as far as they read.
            std::int64_t v = 0;
            // The loop above found all twelve fields, so these children exist. Each assignment
            // inside a condition stops the later sums at the first bad field: with an unreadable
            // cost, the record's bets are already added but nothing after them is.
            if (completo && (completo = Entero(Hijo(r, 2)->texto, v)))
                t.apuestas += v;
            if (completo && (completo = Centimos(Hijo(r, 3)->texto, v)))
                t.costeCentimos += v;
            for (int k = 0; completo && k < 6; ++k)
                if ((completo = Entero(Hijo(r, std::size_t(5 + k))->texto, v)))
                    t.categorias[std::size_t(k)] += v;
            if (completo && (completo = Centimos(Hijo(r, 11)->texto, v)))
                t.gananciasCentimos += v;
            // The rows after a bad record stay blank, as the table keeps the length of the file's
            // count, while leidos stops at the records before it.
            if (!completo) {
                t.aviso = "El registro " + std::to_string(i) + " del informe no se ha podido leer: la tabla termina en el.";
                break;
            }
            ++t.leidos;
        }
    } else {
        t.filas.resize(1);
    }
    // Keeps the totals at row N + 1, the last one, which is how DibujoCeldaInforme recognises
    // them.
    t.filas.resize(std::size_t(t.registros) + 1);
    FilaInforme total{};
    total[1] = "TOTALES :";
    total[2] = std::to_string(t.apuestas);
    total[3] = TextoDinero(t.costeCentimos);
    for (int k = 0; k < 6; ++k)
        total[std::size_t(5 + k)] = std::to_string(t.categorias[std::size_t(k)]);
    total[11] = TextoDinero(t.gananciasCentimos);
    t.filas.push_back(total);
    return t;
}

// The empty table of a report that does not read, with its notice.
TablaInforme Ilegible()
{
    TablaInforme t = Tabla(nullptr);
    t.aviso = kInformeIlegible;
    return t;
}

} // namespace

TablaInforme LeerTextoInforme(const std::string& contenido)
{
    const auto raiz = LeerXml(contenido, kElementosInforme);
    return raiz ? Tabla(&*raiz) : Ilegible();
}

TablaInforme LeerInforme(const std::string& ruta)
{
    std::vector<std::uint8_t> datos;
    // Tested before reading, so that a season with no report yet gives no notice while a file that
    // fails to read does.
    if (!NombreOcupado(ruta))
        return Tabla(nullptr);
    if (!LeerArchivo(ruta, datos, std::size_t(64) << 20))
        return Ilegible();
    return LeerTextoInforme(std::string(datos.begin(), datos.end()));
}

// For 10 records the grid is 26 * 10 + 66 = 326 high, the button sits at 337 and the outer window
// is 403. From 16 records on the grid keeps its default 430 and scrolls.
MedidasInforme MedidasDe(std::int32_t registros)
{
    MedidasInforme m;
    if (registros < 16) {
        m.anchoVentana = 972 - 18;
        m.altoRejilla = 26 * registros + 66;
        m.botonX = 430;
    } else {
        m.desplazable = true;
    }
    m.botonY = m.altoRejilla + 11;
    m.altoMarco = m.altoRejilla + 64;
    m.altoCliente = m.altoRejilla + 52;
    m.altoVentana = m.altoRejilla + 77;
    return m;
}

// filas counts the header and the totals too: with 3 records it is 5, row 4 is the totals and rows
// 1 to 3 keep the defaults.
DibujoInforme DibujoCeldaInforme(int fila, int filas)
{
    DibujoInforme d;
    if (fila == 0) {
        d.fondo = 0xC0DCC0;
        d.texto = 0x000080;
        d.negrita = true;
    } else if (fila == filas - 1) {
        d.relleno = false;
        d.texto = 0xFF0000;
        d.negrita = true;
    }
    return d;
}

} // namespace brovena
