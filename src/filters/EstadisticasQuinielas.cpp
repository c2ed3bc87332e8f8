/*
 * Counts, over past matchdays with fourteen known results, how often each statistic took each
 * value, and turns those counts into percentages. CalcularEstadisticas clears the tables, walks
 * the season folders under Dat and hands each chosen results base to AcumularQuinielas, which
 * analyses one column per matchday with EstadisticaColumna and adds it to the tables. The season
 * list is built through InsertarTemporada during such a run and then decides which seasons later
 * runs read. PonerTipo takes effect at the next run, while PistaCantidad reads the tables as they
 * stand.
 */
#include "filters/EstadisticasQuinielas.h"

#include "filters/Filtros.h"
#include "model/Clasebdquinielas.h"
#include "platform/Archivos.h"
#include "platform/ProgramDir.h"

#include <cstring>

EstadisticasQuinielas::EstadisticasQuinielas(std::uint16_t temporada)
{
    Temporadas[0] = std::int8_t(temporada);
    // 101 lies outside the two-digit seasons, so TemporadaElegida finds no match in a slot not yet
    // filled.
    for (int i = 1; i < 100; ++i)
        Temporadas[i] = 101;
    Reiniciar();
}

void EstadisticasQuinielas::Reiniciar()
{
    TotalQuinielas = 0;
    std::memset(EstNumSignos, 0, sizeof EstNumSignos);
    std::memset(EstMaxSignoSeg, 0, sizeof EstMaxSignoSeg);
    std::memset(EstMinSignoSeg, 0, sizeof EstMinSignoSeg);
    std::memset(EstNumVariant, 0, sizeof EstNumVariant);
    std::memset(EstDibujo, 0, sizeof EstDibujo);
    std::memset(EstMaxVariantSeg, 0, sizeof EstMaxVariantSeg);
    std::memset(EstMinVariantSeg, 0, sizeof EstMinVariantSeg);
    std::memset(EstInterrup, 0, sizeof EstInterrup);
    std::memset(EstInterrupSeg, 0, sizeof EstInterrupSeg);
    std::memset(EstFigura, 0, sizeof EstFigura);
}

void EstadisticasQuinielas::PonerTipo(Tipo t)
{
    TipoTodas = t == Tipo::Todas;
    TipoLiga = t == Tipo::Liga;
    TipoMixta = t == Tipo::Mixta;
}

void EstadisticasQuinielas::CalcularEstadisticas()
{
    Reiniciar();
    // Noted before the loop because InsertarTemporada raises NumTemporadas itself; testing the
    // live value would end the list after its first season.
    const bool listaHecha = NumTemporadas != 0;
    int insertadas = 0;
    const int propia = Temporadas[0];
    for (const std::string& carpeta : brovena::ListarCarpetas(brovena::RutaPrograma("Dat"))) {
        // Season folders are "T" and two digits, as the program names them.
        if (carpeta.size() != 3 || carpeta[0] != 'T' || carpeta[1] < '0' || carpeta[1] > '9' || carpeta[2] < '0' ||
            carpeta[2] > '9')
            continue;
        const std::string ss = carpeta.substr(1);
        const int s = std::stoi(ss);
        if (NUltimas != -1 && s != propia && !TemporadaElegida(s))
            continue;
        if (!brovena::ExisteArchivoExacto(brovena::RutaPrograma("Dat\\T" + ss), "BDQui" + ss + ".prq"))
            continue;
        if (!listaHecha && s != propia) {
            InsertarTemporada(s);
            ++insertadas;
        }
        TBDQuinielas base(static_cast<std::uint16_t>(s));
        AcumularQuinielas(base);
    }
    if (!listaHecha)
        NumTemporadas = std::uint8_t(insertadas);
}

void EstadisticasQuinielas::AcumularQuinielas(TBDQuinielas& b)
{
    const int ultima = b.UltimaJornada();
    char letras[15];
    for (int j = 1; j <= ultima; ++j) {
        b.PonerJornada(std::uint8_t(j));
        bool completa = true;
        for (int m = 1; m <= 14; ++m) {
            letras[m] = b.Resultado(std::int8_t(m));
            if (letras[m] != 'a' && letras[m] != 'b' && letras[m] != 'c')
                completa = false;
        }
        if (!completa)
            continue;
        const bool liga = b.EsDeLiga() != 0;
        if (!(TipoTodas || (TipoLiga && liga) || (TipoMixta && !liga)))
            continue;
        ++TotalQuinielas;
        EstadisticaColumna e;
        e.Reiniciar();
        e.Analizar(letras);
        // Series 0, 1 and 2 are ones, X and twos and 3 is the variants, while the figure tables go
        // variants, ones, twos, X, so the indexes cross here.
        ++EstFigura[1][e.Codigo(0)];
        ++EstFigura[3][e.Codigo(1)];
        ++EstFigura[2][e.Codigo(2)];
        ++EstFigura[0][e.Codigo(3)];
        const int a = e.Cantidad[0], x = e.Cantidad[1], d = e.Cantidad[2];
        ++EstNumSignos[a][0];
        ++EstNumSignos[x][1];
        ++EstNumSignos[d][2];
        ++EstNumVariant[x + d];
        ++EstDibujo[a][x][d];
        for (int s = 0; s < 3; ++s) {
            ++EstMaxSignoSeg[e.Maxima[s]][s];
            ++EstMinSignoSeg[e.Minima[s]][s];
        }
        ++EstMaxVariantSeg[e.Maxima[3]];
        ++EstMinVariantSeg[e.Minima[3]];
        ++EstInterrup[e.Interrupciones];
        ++EstInterrupSeg[e.MejorTramo];
    }
}

// Walks past the entries that stay in front, then shifts the rest up one. With season 8 in slot 0
// and the list 7, 5, 10, inserting 6 stops at 5 and gives 7, 6, 5, 10; inserting 9 instead goes to
// the end, after 10. A season that would land past slot 99 is dropped.
void EstadisticasQuinielas::InsertarTemporada(int s)
{
    const int c = Temporadas[0];
    const int n = NumTemporadas + 1;
    // Seasons not after the window's come first, each group from the highest down.
    auto despues = [c](int e, int s) {
        const bool eTarde = e > c, sTarde = s > c;
        if (eTarde != sTarde)
            return eTarde;
        return e < s;
    };
    int i = 1;
    while (i <= n - 1 && i < 100 && !despues(Temporadas[i], s))
        ++i;
    if (i >= 100)
        return;
    for (int k = std::min(n, 99); k > i; --k)
        Temporadas[k] = Temporadas[k - 1];
    Temporadas[i] = std::int8_t(s);
    NumTemporadas = std::uint8_t(n);
}

bool EstadisticasQuinielas::TemporadaElegida(int s) const
{
    // With NUltimas 0 the loop does not run, so only the window's own season is read.
    for (int i = 1; i <= NUltimas && i < 100; ++i)
        if (Temporadas[i] == s)
            return true;
    return false;
}

std::vector<std::string> EstadisticasQuinielas::OpcionesNumTemporadas() const
{
    std::vector<std::string> r;
    for (int i = 0; i <= NumTemporadas; ++i)
        r.push_back(std::to_string(i));
    return r;
}

std::string EstadisticasQuinielas::PistaCantidad(int tipo, int c, const TFiltrOpc& o) const
{
    auto porcentaje = [&](std::int32_t n) {
        // Widened to 64 bits because n * 100 leaves the 32-bit range above 21,474,836. The
        // division cuts, so 1 of 3 gives 33%; with nothing counted the answer is 0% and no
        // division takes place.
        return std::to_string(TotalQuinielas == 0 ? 0 : std::int64_t(n) * 100 / TotalQuinielas) + "%";
    };
    if (tipo == 8 || tipo == 10)
        return porcentaje(EstNumVariant[c]);
    if (tipo != 7 && tipo != 9)
        return {};
    std::string pista;
    if (o.EsSelecNumSignos(c, 0))
        pista += "1 : " + porcentaje(EstNumSignos[c][0]) + "\n";
    if (o.EsSelecNumSignos(c, 1))
        pista += "X : " + porcentaje(EstNumSignos[c][1]) + "\n";
    if (o.EsSelecNumSignos(c, 2))
        pista += "2 : " + porcentaje(EstNumSignos[c][2]);
    return pista;
}
