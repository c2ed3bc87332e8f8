// Opening in cover mode: the percentage sources; and loading the matchday
// into the rows, with the results looked up in scrutiny mode.
#include "editor/quiniela/NucleoCubrirQuin.h"

#include "editor/common/TemporalEditor.h"

#include "model/Clasebdequipos.h"
#include "model/Clasebdotrorneos.h"
#include "model/Clasebdquinielas.h"
#include "model/Clasequiniela.h"
#include "model/Clasetemporada.h"
#include "forecast/ReglasSignos.h"
#include "platform/Archivos.h"
#include "platform/Servicio.h"
#include "scrutiny/RecorridoGuardadas.h"

#include <cstdlib>
#include <optional>

namespace brovena {

namespace {

// Zero and 'n' are the two unknown marks. Every other character counts as known, a blank included.
bool Conocido(char c) { return c != 'n' && c != 0; }

// Goals become a digit character and everything from three up shares one class: 2 gives '2', while
// 3 and 5 both give '3'. The argument must not be negative, which holds here because Candidatos
// drops matches without a score.
char ClaseGoles(int goles) { return goles < 3 ? char('0' + goles) : '3'; }

// The season data the result lookup reads, loaded on first need.
struct Busqueda {
    // The season of the matchday. It stays as given; a next-season match works on a copy of it.
    std::uint16_t temporada;
    std::optional<TBDEquipos> equipos;
    std::optional<TBDOTrorneos> otros;
    // Holds one league and season at a time, and is replaced when a match needs another pair.
    std::optional<TTemporada> liga;

    // The played matches between local and visitante, in file order, as
    // (home goals, away goals).
    std::vector<std::pair<int, int>> Candidatos(const PartidoQuiniela& p)
    {
        std::vector<std::pair<int, int>> r;
        const std::string local = p.NombreLocal(), visitante = p.NombreVisitante();
        if (!equipos)
            equipos.emplace();
        // The league code picks the source: zero searches the table of other tournaments, anything
        // else searches the rounds of that league. In both, the names must match exactly and in
        // home-away order, so the return match is not taken.
        const std::uint8_t codigo = NucleoCubrirQuin::LigaPartido(p, *equipos);
        if (codigo == 0) {
            if (!otros)
                otros.emplace(temporada);
            for (std::uint16_t k = 0; k < otros->NumPartidos(); ++k) {
                const PartidoOTorneo& o = otros->Partido(k);
                // An entry is skipped if it is numbered 200 or more or if either score still holds
                // the not-played mark, so no such mark can pass for a number of goals.
                if (o.numero >= 200 || o.golesLocal == TBDOTrorneos::kNoJugado || o.golesVisitante == TBDOTrorneos::kNoJugado)
                    continue;
                if (otros->Local(k) == local && otros->Visitante(k) == visitante)
                    r.emplace_back(o.golesLocal, o.golesVisitante);
            }
            return r;
        }
        // A round above 100 is a match of the next season.
        int ronda = p.Ronda;
        std::uint16_t t = temporada;
        // Round 103 becomes round 3 of temporada + 1, while round 100 is left as it is.
        if (ronda > 100) {
            ronda -= 100;
            ++t;
        }
        // Consecutive matches of the same league and season reuse the loaded data. The season has
        // to be part of the test, since one matchday can mix ordinary rounds with rounds above
        // 100.
        if (!liga || liga->Liga() != codigo || liga->Temporada() != t)
            liga.emplace(codigo, t);
        // Only divisions 1 and 2 have rounds to read, and rounds start at 1; anything else gives
        // an empty list, which the caller treats as no result found.
        if ((p.Division != 1 && p.Division != 2) || ronda < 1)
            return r;
        const bool primera = p.Division == 1;
        const TJornada j = primera ? liga->JornadaDiv1(std::uint16_t(ronda)) : liga->JornadaDiv2(std::uint16_t(ronda));
        // Each match takes two teams, so a division of 20 teams has 10 matches per round, read at
        // positions 0 to 9.
        const int n = (primera ? liga->NumEquiposDiv1() : liga->NumEquiposDiv2()) / 2;
        for (int k = 0; k < n; ++k) {
            const TEncuentro e = j.Encuentro(std::uint16_t(k));
            if (e.GolesLocal() < 0 || e.GolesVisitante() < 0)
                continue;
            if (e.Local() == local && e.Visitante() == visitante)
                r.emplace_back(e.GolesLocal(), e.GolesVisitante());
        }
        return r;
    }
};

// Characters of a UTF-8 text.
std::size_t Caracteres(const std::string& s)
{
    // Continuation bytes have the form 10xxxxxx and are not counted, so "año" takes four bytes but
    // counts as three characters.
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

} // namespace

// Reads the percentage sources and marks those that can be used. CargarJornada relies on the
// outcome: it picks the active source from the buttons enabled here and compares NumFuentes with
// one, so in cover mode this has to run first. The sources also share PlenoProbableL and
// PlenoProbableF, where a later source overwrites an earlier one: users, then operator, then own
// forecast.
void NucleoCubrirQuin::LeerFuentes()
{
    TablaControles& t = Controles;
    const std::string carpeta = CarpetaTemporal();
    // Enables and ticks the source's box, colours its label and counts the source. NumFuentes is
    // increased from the value it already has.
    auto ofrecer = [&](const char* casilla, const char* etiqueta) {
        t.Habilitado(Id(casilla), true);
        t.Marcado(Id(casilla), true);
        t.ColorFuente(Id(etiqueta), kColorMarino);
        ++NumFuentes;
    };

    // The users' forecasts.
    if (const auto texto = ConsumirArchivoServicio(carpeta + "BDPrUsers.xml")) {
        // Cleared only once the file has been obtained: without it, the table and the user count
        // from before stay. The other two tables are emptied on every call.
        PorcentUsuarios = {};
        NumUsuarios = 0;
        if (const auto l = LeerPorcentajesUsuarios(*texto)) {
            PorcentUsuarios = l->tabla;
            // A 4 means no value for that side, so the one already held is kept. The two sides are
            // tested separately.
            if (l->plenoL != 4)
                PlenoProbableL = l->plenoL;
            if (l->plenoF != 4)
                PlenoProbableF = l->plenoF;
            // The table is stored even without votes, but the source is offered only with them.
            // NumUsuarios then stays zero, which also keeps CargarJornada from enabling the users'
            // button.
            if (l->hayVotos) {
                NumUsuarios = l->NumUsuarios;
                ofrecer("CUser", "LUser");
            }
        }
    }

    // The bookmakers' odds.
    PorcentCuotas = {};
    // Disabled first, so a file that is absent or cannot be parsed leaves the button off.
    t.Habilitado(Id("BtPrCuot"), false);
    if (const auto texto = ConsumirArchivoServicio(carpeta + "Cuotas.xml")) {
        if (const auto l = LeerCuotas(*texto)) {
            CuotasLeidas = 1;
            PorcentCuotas = l->tabla;
            TextosCuotas = l->textos;
            ofrecer("CCuot", "LCuot");
            t.Habilitado(Id("BtPrCuot"), true);
        }
    }

    // The operator's percentages.
    PorcentLAE = {};
    t.Habilitado(Id("BtLae"), false);
    if (const auto texto = ConsumirArchivoServicio(carpeta + "ArchP.txt")) {
        if (const auto l = LeerPorcentajesLae(*texto)) {
            LaeLeido = 1;
            PorcentLAE = l->tabla;
            if (l->plenoL != 4)
                PlenoProbableL = l->plenoL;
            if (l->plenoF != 4)
                PlenoProbableF = l->plenoF;
            t.Habilitado(Id("BtLae"), true);
            ofrecer("CLAE", "LLAE");
        }
    }

    // The program's own forecast.
    if (ConfianzaPronostico && ClasificarConfianza(ConfianzaPronostico->data())) {
        t.Habilitado(Id("BtPrBV"), true);
        ofrecer("CBV", "LBV");
    }
    if (PronosticoPleno) {
        // The array holds two score pairs, and the second is used only if the first begins with 4.
        // For example, {4, 4, 1, 2} gives 1 and 2. If both begin with 4, the values from the
        // earlier sources stand.
        if ((*PronosticoPleno)[0] != 4) {
            PlenoProbableL = (*PronosticoPleno)[0];
            PlenoProbableF = (*PronosticoPleno)[1];
        } else if ((*PronosticoPleno)[2] != 4) {
            PlenoProbableL = (*PronosticoPleno)[2];
            PlenoProbableF = (*PronosticoPleno)[3];
        }
    }
}

// Fills the fifteen match rows and then branches by mode: scrutiny completes the results, and
// cover mode chooses the active percentages and passes them to the signs. The TQuiniela made here
// serves only this load and is released at the end.
void NucleoCubrirQuin::CargarJornada()
{
    TablaControles& t = Controles;
    Quiniela = std::make_unique<TQuiniela>(Temporada, Jornada);
    // The saved quinielas walked are the bet files that can be read, whatever
    // stands under the names of the others (which the views name on the
    // information line); the total is theirs.
    NumQuinielas = {};
    for (int k = 1; k <= 5; ++k) {
        // The index k runs parallel to the letters: 1 is S, 2 is D, and so on up to 5 for M.
        PonerBloque(NumQuinielas, k, Quiniela->ApuestasGuardadas("SDRCM"[k - 1]));
        NumQuinielas.total += NumQuinielas.cuenta[std::size_t(k)];
    }
    // The lowest type with saved bets becomes the current one. If there are none, TipoQuiniela
    // keeps its value.
    for (int k = 1; k <= 5; ++k)
        if (NumQuinielas.cuenta[std::size_t(k)] > 0) {
            TipoQuiniela = std::uint8_t(k);
            break;
        }

    if (Modo == ModoEscrutinio) {
        const TBDQuinielas base(Temporada, Jornada);
        // There are sixteen results for fifteen matches, because the last match uses two places:
        // 15 for the home goals and 16 for the away goals.
        for (int i = 1; i <= 16; ++i) {
            ResultadosOriginales[std::size_t(i)] = base.Resultado(std::int8_t(i));
            ResultadosEscrutados[std::size_t(i)] = ' ';
        }
    }

    // Shared by all the rows, so data loaded for one match serves the next. Nothing is loaded
    // until a result is actually missing.
    Busqueda busqueda{Temporada, {}, {}, {}};
    for (int i = 1; i <= 15; ++i) {
        const PartidoQuiniela p = Quiniela->LeerPartido(std::int16_t(i));
        const std::string local = p.NombreLocal(), visitante = p.NombreVisitante();
        std::string texto = local + "-" + visitante;
        // Padding counts characters rather than bytes, or accented names would get too few dots. A
        // text of 20 characters gets 9 dots, and one of 29 or more is left whole.
        const std::size_t n = Caracteres(texto);
        if (n < 29)
            texto.append(29 - n, '.');
        const int e = idEncuentro_[std::size_t(i)];
        t.ColorFuente(e, kColorAzul);
        t.TamanoFuente(e, 10);
        t.Titulo(e, texto);
        if (Modo == ModoCubrir && Documento)
            Documento->PonerEquipos(i, local, visitante);
        if (Modo != ModoEscrutinio)
            continue;

        auto& ro = ResultadosOriginales;
        if (i <= 14) {
            // A result already in the database is kept; the search only fills gaps. The first
            // match found decides, so 2-1 gives 'a', 1-1 gives 'b' and 0-2 gives 'c'. With no
            // match found, the result stays unknown.
            if (!Conocido(ro[std::size_t(i)])) {
                const auto candidatos = busqueda.Candidatos(p);
                if (!candidatos.empty()) {
                    const auto [gl, gv] = candidatos.front();
                    ro[std::size_t(i)] = gl > gv ? 'a' : (gl == gv ? 'b' : 'c');
                }
            }
            Resultados[std::size_t(i)] = ro[std::size_t(i)];
        } else {
            if (!Conocido(ro[15]) || !Conocido(ro[16])) {
                const auto candidatos = busqueda.Candidatos(p);
                if (!candidatos.empty()) {
                    // Every match found is applied in turn: the last one decides.
                    const auto [gl, gv] = candidatos.back();
                    // Each side is filled only if it is missing, so a known home figure survives a
                    // search made for the away one. A 4-1 score gives '3' and '1'.
                    if (!Conocido(ro[15]))
                        ro[15] = ClaseGoles(gl);
                    if (!Conocido(ro[16]))
                        ro[16] = ClaseGoles(gv);
                }
            }
            PlenoLocalCompleto = Conocido(ro[15]);
            PlenoForaneoCompleto = Conocido(ro[16]);
            PlenoCompleto = PlenoLocalCompleto && PlenoForaneoCompleto;
            Resultados[15] = ro[15];
            Resultados[16] = ro[16];
        }
    }

    if (Modo != ModoCubrir) {
        if (NumQuinielas.total > 1) {
            t.Visible(Id("BarrArrow"), true);
            t.Visible(Id("BarrArrow2"), true);
        }
    } else if (NumUsuarios != 0) {
        // This must come before the choice of source below, which looks at whether this button is
        // enabled.
        t.Habilitado(Id("BtPUsers"), true);
    }
    PorcentActivo = {};

    if (Modo == ModoCubrir) {
        t.Habilitado(Id("BtInter"), NumFuentes > 1);
        // The order of the array is the priority: the first source whose button is enabled becomes
        // the active one.
        struct {
            const char* boton;
            Fuente fuente;
        } const orden[4] = {{"BtPrBV", FuentePropia}, {"BtLae", FuenteLae}, {"BtPrCuot", FuenteCuotas},
                            {"BtPUsers", FuenteUsuarios}};
        Fuente activa = FuenteNinguna;
        for (const auto& o : orden)
            if (C(o.boton).habilitado) {
                activa = o.fuente;
                CargarImagen(idBtPrAct_, GlifoFuente(o.fuente));
                break;
            }
        PonerFuenteEnUso(activa);
        if (activa == FuenteNinguna) {
            t.Habilitado(idBtPrAct_, false);
            t.ColorPluma(Id("Shape18"), kColorPlata);
        }

        // The active percentages, and the two orders of the automatic system.
        for (int i = 1; i <= 14; ++i) {
            PrAutoHabilitado[std::size_t(i)] = 1;
            const std::int16_t* fila = nullptr;
            // Declared outside the switch because fila may point to it and is read after the
            // switch ends.
            std::int16_t propia[3];
            switch (activa) {
            case FuentePropia:
                // A match with zero confidence has no forecast of its own. Its row is then
                // skipped, leaving its percentages at zero and its sign without new ones.
                if (ConfianzaPronostico && (*ConfianzaPronostico)[std::size_t(i)] != 0.0f && PronosticoPropio) {
                    for (int k = 0; k < 3; ++k)
                        propia[k] = std::int16_t(PronosticoPropio[i][std::size_t(k)]);
                    fila = propia;
                }
                break;
            default:
                if (const PorcentajesSignos* f = PorcentajesDe(activa))
                    fila = (*f)[std::size_t(i)].data();
                break;
            }
            if (!fila)
                continue;
            for (int k = 0; k < 3; ++k)
                PorcentActivo[std::size_t(i)][std::size_t(k)] = fila[k];
            CambiarSigno(1, i, [&](EstadoSigno& s) {
                s.AsignarPPorcent(fila[0], fila[1], fila[2]);
                return true;
            });
        }
        // Needs rows 1 to 14 of PorcentActivo filled, so it follows the loop.
        OrdenesSistemaAutomatico(PorcentActivo, OrdenTriples, OrdenDobles);

        // The Pleno al 15.
        const int b15 = idBPrAuto_[15], s15 = idSPrAuto_[15], b16 = idBPrAuto_[16], s16 = idSPrAuto_[16];
        auto ocultar = [&](int b, int s) {
            t.Habilitado(b, false);
            t.Visible(b, false);
            t.Visible(s, false);
        };
        // The own forecast can fill two score pairs, and the button of a missing pair is hidden.
        // The operator's and users' sources show one button and load the goal boxes instead. With
        // the odds or no source, these controls are left alone.
        if (activa == FuentePropia) {
            if (!PronosticoPleno || (*PronosticoPleno)[0] == 4)
                ocultar(b15, s15);
            if (!PronosticoPleno || (*PronosticoPleno)[2] == 4)
                ocultar(b16, s16);
            if (PronosticoPropio)
                for (int k = 0; k < 3; ++k)
                    PorcentActivo[15][std::size_t(k)] = std::int16_t(PronosticoPropio[15][std::size_t(k)]);
        } else if (activa == FuenteLae || activa == FuenteUsuarios) {
            const PorcentajesSignos& fuente = *PorcentajesDe(activa);
            t.Titulo(b15, "");
            t.Arriba(b15, 327);
            t.Visible(b15, true);
            t.Arriba(s15, 326);
            t.Visible(s15, true);
            t.Visible(b16, false);
            t.Visible(s16, false);
            // Side 0 reads row 15 of the source and side 1 reads row 16, with four values each,
            // one per goal box.
            for (int lado = 0; lado < 2; ++lado)
                for (int k = 0; k < 4; ++k)
                    CambiarCasilla(idPleno_[std::size_t(lado)][std::size_t(k)], [&](EstadoCasilla& c) {
                        c.AsignarPorcent(fuente[std::size_t(15 + lado)][std::size_t(k)]);
                        return true;
                    });
        }
    }
    Quiniela.reset();
}

} // namespace brovena
