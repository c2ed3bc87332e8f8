// Construction and set-up of the comparison state, and a statistics run in
// its phases.
#include "comparison/Comparativa.h"

#include "forecast/PesoFactores.h"
#include "platform/Texto.h"

#include <algorithm>

namespace brovena {

namespace {

// Returns a copy of the match's row, or a row of zeros when the index is outside the table, so the
// constructors need no check of their own.
FilaResultados FilaDe(const TablaResultadosPartidos& tabla, int fila)
{
    return fila >= 0 && fila < int(tabla.size()) ? tabla[std::size_t(fila)] : FilaResultados{};
}

} // namespace

// Free mode: no match is given, and the names are taken from the entry fields when a run starts.
TComparativa::TComparativa(std::int16_t temporada, std::int16_t left, std::int16_t top)
{
    ModoLibre = 1;
    Temporada = temporada;
    HayPorcentajes = 0;
    Fila = 0;
    IndiceLocal = IndiceForaneo = -1;
    // The window stands up and to the left of the point given: left 400 and top 300 become 170 and
    // 240.
    PosLeft = std::int16_t(left - 230);
    PosTop = std::int16_t(top - 60);
    Preparar();
}

// Editor mode for a Quiniela match. Preparar comes last because it branches on ModoLibre and adds
// up Resultados, which must both be set by then.
TComparativa::TComparativa(std::int16_t temporada, std::int8_t fila, const PartidoQuiniela& partido, bool soloUnSigno,
                           const std::array<std::uint8_t, 3>& signos, const std::array<float, 3>& porcentajes,
                           const TablaResultadosPartidos& resultados, const MarcadorPleno& marcador,
                           const Cuotas4x3& cuotas, std::int16_t left, std::int16_t top)
{
    ModoLibre = 0;
    Temporada = temporada;
    Fila = fila;
    SoloLectura = fila == 15 ? 1 : 0;
    Partido = partido;
    SoloUnSigno = soloUnSigno ? 1 : 0;
    Signos = signos;
    Resultados = FilaDe(resultados, fila);
    Marcador = marcador;
    Cuotas = cuotas;
    // One non-empty text among the odds is enough to set the flag.
    HayCuotas = 0;
    for (const auto& c : Cuotas)
        for (const auto& t : c)
            if (!t.empty())
                HayCuotas = 1;
    // A first percentage of exactly -1 means that none were given; the other two are not tested,
    // and P1, PX and P2 are then left alone.
    if (porcentajes[0] == -1.0f) {
        HayPorcentajes = 0;
    } else {
        P1 = porcentajes[0];
        PX = porcentajes[1];
        P2 = porcentajes[2];
        HayPorcentajes = 1;
    }
    PosLeft = std::int16_t(left - 63);
    PosTop = std::int16_t(top - 41);
    Preparar();
}

// Editor mode for a QuiniGol match, always read-only. quinigol_ makes IniciarEstadistica take the
// names from PartidoQG instead of Partido.
TComparativa::TComparativa(std::int16_t temporada, std::int8_t fila, const PartidoQuiniGol& partido,
                           const TablaResultadosPartidos& resultados, const std::array<std::uint8_t, 2>& goles,
                           const MarcadorPleno& marcador, std::int16_t left, std::int16_t top)
{
    ModoLibre = 0;
    SoloLectura = 1;
    quinigol_ = true;
    Temporada = temporada;
    Fila = fila;
    PartidoQG = partido;
    GolesQG = goles;
    Marcador = marcador;
    Resultados = FilaDe(resultados, fila);
    PosLeft = std::int16_t(left - 63);
    PosTop = std::int16_t(top - 41);
    Preparar();
}

TComparativa::~TComparativa() = default;

// Common tail of the constructors: clears what a run accumulates, creates the team and referee
// databases, and then sets up the mode.
void TComparativa::Preparar()
{
    Libre = 1;
    ClasificacionAbierta = {};
    // -1 means no code yet. It differs from 0, which stands for a club outside the database and is
    // still drawn in the editor modes.
    CodigoLigaL = CodigoLigaF = -1;
    DivisionL = DivisionF = 1;
    TotalesResultados = {};
    EscalaGraficaL = EscalaGraficaF = 0;
    EquiposDivisionL = EquiposDivisionF = 0;
    NumSerieL = NumSerieF = 0;
    UltimaJornadaL = UltimaJornadaF = 0;
    NumTorneosL = NumTorneosF = 0;
    PrimeraJornadaL = PrimeraJornadaF = 0;
    CalculadoL = CalculadoF = 0;
    PorcentajeMostrado = 0;
    for (SerieEncuentros* s : {&SerieL, &SerieF, &PartidosLigaL, &PartidosLigaF, &PartidosTorneosL, &PartidosTorneosF})
        s->fill(DatosEncuentro{});
    for (Bytes100* b : {&PosicionesL, &PosicionesF, &PosicionJornadaL, &PosicionJornadaF, &TemporadaTorneoL,
                        &TemporadaTorneoF})
        b->fill(0);
    RecuentoL = {};
    RecuentoF = {};
    BDEquipos = std::make_unique<TBDEquipos>();
    BDArbitros = std::make_unique<TBDArbitros>();
    if (!ModoLibre) {
        // The clubs come with the match; the caller's percentages stand in
        // for the forecast.
        LocalEnBD = ForaneoEnBD = 1;
        // While HayPesos is 0, PrepararPresentacion marks no sign.
        HayPesos = 0;
        TotalizarResultados();
    } else {
        IndiceLocal = IndiceForaneo = -1;
        EntradaArbitro.clear();
        IndiceArbitro = -1;
        Resultados = {};
        CargarPesos();
    }
}

// Fills Pesos for free mode, which runs use in their forecast, and resets the forecast's figures.
void TComparativa::CargarPesos()
{
    // The first 12 bytes of the general weights record; a shorter file leaves
    // the rest 0.
    PesoFactores p;
    for (std::size_t i = 0; i < PesoFactores::kTamano; ++i)
        p.Byte(i) = 0;
    // On a failed read only entry 7 is set and the other weights keep their values; the resets
    // below are skipped.
    if (!brovena::LeerPesos(ArchivoPesosGeneral(JuegoPesos::Quiniela), p, PesoFactores::kBytesGenerador)) {
        HayPesos = 0;
        Pesos[7] = 100;
        return;
    }
    for (std::size_t i = 0; i < Pesos.size(); ++i)
        Pesos[i] = std::int8_t(p.Byte(i));
    HayPesos = 1;
    Confianza = 100.0f;
    PuntuacionL = PuntuacionF = Diferencia = 0;
    ValorFactor = {};
}

// Reads a league's season once and keeps it for the run. The object sits behind a unique_ptr, so
// the reference stays good while the cache grows, but only until IniciarEstadistica or
// TerminarEstadistica clears it.
const TTemporada& TComparativa::Leida(std::int16_t liga, int s)
{
    // A reader that computes standings takes a copy (Temporada_): they sort
    // the teams in place, and a later reader must start from the file's order.
    const int clave = int(liga) * 1000 + s;
    auto it = temporadas_.find(clave);
    if (it == temporadas_.end()) {
        // A league outside 1 to 5 is read as 0, though it is cached under its own number.
        const std::uint16_t l = liga >= 1 && liga <= 5 ? std::uint16_t(liga) : 0;
        it = temporadas_.emplace(clave, std::make_unique<TTemporada>(l, std::uint16_t(s))).first;
    }
    return *it->second;
}

// The same cache for tournaments, keyed by season alone and with the same lifetime.
const TBDOTrorneos& TComparativa::Torneos(int s)
{
    auto it = torneos_.find(s);
    if (it == torneos_.end())
        it = torneos_.emplace(s, std::make_unique<TBDOTrorneos>(std::uint16_t(s))).first;
    return *it->second;
}

// --- A statistics run --------------------------------------------------------

Presentacion TComparativa::GenerarEstadistica(const Ganchos& ganchos)
{
    // Must come first, since it settles the names and league codes that the later phases test.
    IniciarEstadistica();
    if (ModoLibre && DosNombres() && ganchos.PedirCuotas)
        ganchos.PedirCuotas();
    // With no side left to compute the run ends here, still through TerminarEstadistica so that
    // Libre returns to 1.
    if (!PrepararEnfrentamientos()) {
        TerminarEstadistica();
        return {};
    }
    RecorrerTemporadas();
    PronosticarFactores();
    // Editor modes with percentages keep the totals made in Preparar. Free mode began with empty
    // results, so its totals are taken now.
    if (ModoLibre || !HayPorcentajes)
        TotalizarResultados();
    if (DosNombres() && ganchos.DescargarCuotas)
        ganchos.DescargarCuotas();
    // Built before TerminarEstadistica, while the cached readers still exist.
    Presentacion p = PrepararPresentacion();
    TerminarEstadistica();
    return p;
}

// Marks the state as busy, turns all filters on and drops the cached readers so that files are
// read anew. The names then come from one of three places, according to the mode.
void TComparativa::IniciarEstadistica()
{
    Libre = 0;
    FiltrosL.fill(1);
    FiltrosF.fill(1);
    temporadas_.clear();
    torneos_.clear();
    if (ModoLibre) {
        NombreLocal = EntradaLocal;
        NombreForaneo = EntradaForaneo;
        NombreArbitro = EntradaArbitro;
    } else if (!quinigol_) {
        NombreLocal = Partido.NombreLocal();
        NombreForaneo = Partido.NombreVisitante();
        NombreArbitro = Partido.NombreArbitro();
    } else {
        // The fields are character arrays of fixed width, so sizeof gives the full width to read;
        // it would not if they became pointers.
        auto campo = [](const char* c, std::size_t n) {
            return LeerCampoTexto(reinterpret_cast<const unsigned char*>(c), n);
        };
        NombreLocal = campo(PartidoQG.Local, sizeof PartidoQG.Local);
        NombreForaneo = campo(PartidoQG.Visitante, sizeof PartidoQG.Visitante);
        NombreArbitro = campo(PartidoQG.Arbitro, sizeof PartidoQG.Arbitro);
    }
    // An empty name skips the lookup and leaves the code as it was.
    if (!NombreLocal.empty())
        CodigoLigaL = std::int8_t(BDEquipos->CodigoEquipo(NombreLocal));
    if (!NombreForaneo.empty())
        CodigoLigaF = std::int8_t(BDEquipos->CodigoEquipo(NombreForaneo));
    NumEnfrentamientos = 0;
}

// Clears what the walk over the seasons gathers and tells whether it is needed: one side in the
// database and not yet computed is enough.
bool TComparativa::PrepararEnfrentamientos()
{
    acumulados_ = AcumuladosRecorrido{};
    acumulados_.DuelosPendientes = Pesos[9];
    // The rows grow with the meetings the walk finds.
    Enfrentamientos.assign(1, Enfrentamiento{});
    MarcaEnfrent.assign(1, 0);
    // Divisions 1 and 1 share division 1; 1 and 2, or 0 and 0, leave the starting value.
    if (DosNombres() && DivisionL != 0 && DivisionL == DivisionF)
        acumulados_.DivisionCompartida = DivisionL;
    return (LocalEnBD && !CalculadoL) || (ForaneoEnBD && !CalculadoF);
}

// Adds up Resultados in groups of four rows, over all their columns. Groups start at rows 0, 4, 8,
// 12, 16 and 20.
void TComparativa::TotalizarResultados()
{
    auto suma = [this](int desde) {
        std::uint16_t t = 0;
        for (int b = desde; b < desde + 4; ++b)
            for (std::uint16_t c : Resultados[std::size_t(b)])
                t = std::uint16_t(t + c);
        return t;
    };
    auto& T = TotalesResultados;
    T[0] = suma(0);
    T[1] = suma(4);
    T[2] = suma(8);
    T[4] = suma(12);
    T[5] = suma(16);
    T[7] = suma(20);
    // The last two totals are differences, so they follow the sums they use: with T[7] at 10 and
    // T[5] at 4, T[6] is 6. The arithmetic is unsigned, so the subtracted total must not be the
    // larger one.
    T[6] = std::uint16_t(T[7] - T[5]);
    T[3] = std::uint16_t(T[4] - T[2]);
}

// Ends a run on both exits of GenerarEstadistica. References obtained from Leida or Torneos are
// invalid afterwards.
void TComparativa::TerminarEstadistica()
{
    temporadas_.clear();
    torneos_.clear();
    Libre = 1;
}

namespace {

// The image flag of a side's header in the editor modes: the league view,
// unless the club plays other competitions against a club of another league
// or one outside the database. A club outside the database has no league:
// its side is the other-competitions view, with its own badge from Otr/.
bool VistaLigaEditor(TBDEquipos& bd, const std::string& nombre, int propio, int otro)
{
    if (propio == 0)
        return false;
    // With own league 1 and rival league 1 the season counts are not looked at and the league view
    // stands. With rival 2 or 0, one nonzero count from entry 1 on switches to the other view.
    if (otro == 0 || (otro >= 1 && otro != propio)) {
        const RegistroEquipo& r = bd.DatosEquipo(nombre);
        for (int s = 1; s < RegistroEquipo::kTemporadas; ++s)
            if (r.temporadas[s].cuenta != 0)
                return false;
    }
    return true;
}

} // namespace

// Turns the computed state into drawing flags, and builds the series and result views those flags
// refer to.
Presentacion TComparativa::PrepararPresentacion()
{
    Presentacion p;
    if (HayPesos && DosNombres() && (P1 != 0.0f || PX != 0.0f || P2 != 0.0f)) {
        p.Signo = true;
        // The comparisons are strict: 50, 30 and 20 choose cell 1, while 40, 40 and 20 choose
        // none, although Signo is true.
        if (P2 > P1 && P2 > PX)
            p.SignoCelda = 3;
        else if (PX > P1 && PX > P2)
            p.SignoCelda = 2;
        else if (P1 > PX && P1 > P2)
            p.SignoCelda = 1;
    }
    // A side is drawn once: in free mode when it is not computed yet and has
    // a name (a side without one is left for a later run).
    for (bool local : {true, false}) {
        const std::string& nombre = local ? NombreLocal : NombreForaneo;
        const std::int16_t codigo = local ? CodigoLigaL : CodigoLigaF;
        const std::int16_t otro = local ? CodigoLigaF : CodigoLigaL;
        // A reference, so setting it below marks the member itself.
        std::uint8_t& calculado = local ? CalculadoL : CalculadoF;
        const bool dibujar = ModoLibre ? calculado == 0 && !nombre.empty() : codigo >= 0;
        (local ? p.AnularL : p.AnularF) = !dibujar && calculado == 0;
        if (!dibujar)
            continue;
        if (!ModoLibre) {
            const bool vista = VistaLigaEditor(*BDEquipos, nombre, codigo, otro);
            (local ? p.EscudoL : p.EscudoF) = true;
            (local ? p.VistaLigaL : p.VistaLigaF) = vista;
            // Has to precede the series, because it sets the LigTorneos flag that chooses between
            // them.
            local ? PonerEscudoL(vista) : PonerEscudoF(vista);
        }
        // A side with nothing counted for its view gets no series, but it is still marked as
        // computed and drawn.
        const bool torneos = local ? LigTorneosL : LigTorneosF;
        if (torneos && (local ? NumTorneosL : NumTorneosF) != 0)
            SerieTorneos(local);
        else if (!torneos && (local ? UltimaJornadaL : UltimaJornadaF) != 0)
            SerieLiga(local);
        calculado = 1;
        (local ? p.DibujarL : p.DibujarF) = true;
    }
    const auto& T = TotalesResultados;
    // The result tables stand in when no meetings were found; in free mode only for computed
    // sides. With neither meetings nor totals, both flags stay unset.
    if (NumEnfrentamientos == 0 && (T[7] != 0 || T[4] != 0)) {
        if (!ModoLibre || CalculadoL == 1)
            VistaResultados(true, true);
        if (!ModoLibre || CalculadoF == 1)
            VistaResultados(false, true);
        p.Resultados = true;
    } else if (NumEnfrentamientos != 0) {
        p.Enfrentamientos = true;
    }
    return p;
}

void TComparativa::PonerEscudoL(bool vistaLiga)
{
    PonerEscudo(true, vistaLiga);
}

void TComparativa::PonerEscudoF(bool vistaLiga)
{
    PonerEscudo(false, vistaLiga);
}

// Chooses the country folder, division and view of one side. Codes 1 to 5 index the folders, so 3
// gives the third; other codes leave CarpetaPais unchanged. Both sides share that field, so it
// holds the folder of the latest call.
void TComparativa::PonerEscudo(bool local, bool vistaLiga)
{
    static const char* const kCarpetas[] = {"Sp\\", "In\\", "It\\", "Gr\\", "Fr\\"};
    const std::int16_t codigo = local ? CodigoLigaL : CodigoLigaF;
    const std::string& nombre = local ? NombreLocal : NombreForaneo;
    const bool liga = codigo >= 1 && codigo <= 5;
    if (liga)
        CarpetaPais = kCarpetas[codigo - 1];
    if (vistaLiga) {
        const TemporadaEquipo& e = BDEquipos->DatosTemporada(nombre, Temporada);
        std::int8_t& division = local ? DivisionL : DivisionF;
        if (e.primera)
            division = 1;
        // Tested second, so it wins if both are set; if neither is, the division stays as it was.
        if (e.segunda)
            division = 2;
        if (liga)
            (local ? LigTorneosL : LigTorneosF) = 0;
    } else if (!nombre.empty()) {
        (local ? LigTorneosL : LigTorneosF) = 1;
    }
}

} // namespace brovena
