// The match rows of the cover editor: the league images and the standings
// windows they open, the odds and operator viewers, the information line, and
// the match comparison of a row with its answer taken back into each method.
#include "FixturasMultiples.h"

#include "model/Clasequinielamc.h"
#include "model/Clasequinielamd.h"
#include "model/Clasequinielamr.h"
#include "model/Clasequinielasn.h"
#include "model/Clasetemporada.h"
#include "support/FixturaTemporada.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// The windows, as a test shows them: it notes what each receives, answers the
// comparison as told, and reports a standings window's closing as the window
// does.
class VentanasPrueba : public VentanasFilaQuin {
public:
    // Not owned. Con sets it before installing the windows, and both standings methods go through
    // it, so it must point to the live editor whose rows are clicked.
    NucleoCubrirQuin* editor = nullptr;
    bool abren = true;
    std::vector<int> clasificaciones; // leagues opened
    int abierta = 0;                  // the league of the last one, while open
    // One log shared by closing and comparing, so that a test can check which came first.
    std::vector<std::string> orden;
    int cuotas = 0, lae = 0;
    // Holds the tables of the latest viewer. Both viewers store into porcentajes, so opening one
    // replaces what the other left there.
    std::unique_ptr<TextosCuotas> textos;
    std::unique_ptr<PorcentajesSignos> porcentajes;
    std::vector<PeticionComparativa> peticiones;
    // The signs and score as they came in, copied before the answer overwrites them.
    std::array<std::uint8_t, 3> recibidos{};
    MarcadorPleno marcadorRecibido{};
    // The answer.
    int respuesta = 1;
    // Signs handed back for rows 1 to 14, one flag each for 1, X and 2.
    std::array<std::uint8_t, 3> signos{};
    // When false the score is left as the editor sent it; when true it is replaced by the single
    // cell given by local and foraneo.
    bool elegirMarcador = false;
    int local = 0, foraneo = 0;

    bool AbrirClasificacion(std::int16_t, std::int16_t liga, int division, std::int16_t top) override
    {
        // A refused opening returns before anything is noted, so the list of leagues holds the
        // windows that did open.
        if (!abren)
            return false;
        EXPECT_EQ(division, 1);
        EXPECT_EQ(top, editor->PosTop);
        clasificaciones.push_back(liga);
        abierta = liga;
        return true;
    }
    void CerrarClasificacion() override
    {
        orden.push_back("cerrar");
        // Reports the closing to the editor while abierta still names the league, then forgets it.
        // With no window open just the call is logged.
        if (abierta)
            editor->ClasificacionCerrada(abierta);
        abierta = 0;
    }
    void AbrirCuotas(std::int16_t, std::int16_t, std::unique_ptr<TextosCuotas> t, std::unique_ptr<PorcentajesSignos> p,
                     std::int16_t, std::int16_t) override
    {
        ++cuotas;
        textos = std::move(t);
        porcentajes = std::move(p);
    }
    void AbrirLae(std::int16_t, std::int16_t, std::unique_ptr<PorcentajesSignos> p, std::int16_t, std::int16_t) override
    {
        ++lae;
        porcentajes = std::move(p);
    }
    // The signs and the score go both ways: they arrive with what the grid holds and leave with
    // the answer, which the editor takes back when the return value is 1.
    int Comparar(const PeticionComparativa& p, std::array<std::uint8_t, 3>& s, MarcadorPleno& m) override
    {
        orden.push_back("comparar");
        peticiones.push_back(p);
        // Both copies have to be made before the assignments below, which write over the same
        // arguments.
        recibidos = s;
        marcadorRecibido = m;
        // The Pleno row answers through the score, so its signs are returned untouched.
        if (p.fila <= 14)
            s = signos;
        if (elegirMarcador) {
            // Clearing first leaves exactly one marked cell, whatever score was received.
            m = {};
            m[std::size_t(local)][std::size_t(foraneo)] = 1;
        }
        return respuesta;
    }
};

// The screen's cursor as the editor leaves it.
struct Pantalla : EntornoEditor {
    // Keeps the last cursor alone, which is enough to tell whether the editor gave the screen its
    // cursor back.
    int cursor = 0;
    void CursorPantalla(int c) override { cursor = c; }
};

class Filas : public ConMultiples {
protected:
    // Opens a cover editor for a method, 1 Sencilla, 2 Directa, 3 Reducida and 4 Condicionada, and
    // connects the windows to it. A second call points the windows at the newer editor.
    std::unique_ptr<NucleoCubrirQuin> Con(int metodo)
    {
        auto e = Abrir(metodo, &pantalla);
        ventanas.editor = e.get();
        e->PonerVentanasFila(&ventanas);
        return e;
    }
    // The comparison of row r answered with these signs ("", "1", "X2" ...).
    void Comparar(NucleoCubrirQuin& e, int r, const std::string& signos, int respuesta = 1)
    {
        // Starts from no signs, then sets one flag for each character: "X2" gives 0, 1, 1 and an
        // empty string leaves the row without signs.
        ventanas.signos = {};
        for (char ch : signos)
            ventanas.signos[std::size_t(Signo(ch) - 1)] = 1;
        ventanas.respuesta = respuesta;
        // The click runs the whole path before returning: the editor builds its request, the
        // windows answer, and the editor applies the answer.
        e.Pulsar("Encuentro" + std::to_string(r));
    }
    // Reads column 1 back in the fixed order 1, X, 2, so the result can be compared directly with
    // the strings the tests write.
    static std::string Signos(const NucleoCubrirQuin& e, int r)
    {
        const EstadoSigno& s = e.Signo(1, r);
        return std::string(s.SiUno() ? "1" : "") + (s.SiEquis() ? "X" : "") + (s.SiDos() ? "2" : "");
    }

    // The windows and the screen are members of the fixture, so they outlive the editors that the
    // tests hold as locals.
    VentanasPrueba ventanas;
    Pantalla pantalla;
};

// ------------------------------------------------------------ the comparison

TEST_F(Filas, EveryOldAndNewSignCountInADirecta)
{
    // The index is also the number of signs, which lets the loops derive the expected doubles and
    // triples. The sixteen pairs include the four where nothing changes.
    const char* const formas[4] = {"", "1", "1X", "1X2"};
    for (int antes = 0; antes < 4; ++antes)
        for (int despues = 0; despues < 4; ++despues) {
            SCOPED_TRACE(std::to_string(antes) + " -> " + std::to_string(despues));
            ventanas.peticiones.clear();
            auto e = Con(2);
            // Matches 2 and 3 stay a double and a triple throughout, so the counters also have a
            // part that the change in match 1 must not disturb.
            Escribir(*e, {formas[antes], "1X", "1X2"});
            Comparar(*e, 1, formas[despues]);
            ASSERT_EQ(ventanas.peticiones.size(), 1u);
            EXPECT_FALSE(ventanas.peticiones[0].soloUnSigno);
            EXPECT_EQ(Signos(*e, 1), formas[despues]);
            // Going from one sign to two, for example, expects 2 doubles and 1 triple; going to
            // three signs expects 1 and 2.
            const int dobles = 1 + (despues == 2), triples = 1 + (despues == 3);
            EXPECT_EQ(e->QuinielaMD->NumDobles(), dobles);
            EXPECT_EQ(e->QuinielaMD->NumTriples(), triples);
            EXPECT_EQ(e->DoblesApuesta, dobles);
            EXPECT_TRUE(Elegida(*e, "Dobles" + std::to_string(dobles)));
            EXPECT_TRUE(Elegida(*e, "Triples" + std::to_string(triples)));
            // The same sign is held by the cell bytes, the document and the bet, and a comparison
            // must update the three together. The bytes for column 1 start at 1, hence k + 1.
            for (int k = 0; k < 3; ++k) {
                const bool v = ventanas.signos[std::size_t(k)] != 0;
                EXPECT_EQ(e->EstadoCasillas[1][std::size_t(k + 1)], v);
                EXPECT_EQ(e->Documento->Signo(1, 1, k), v);
                EXPECT_EQ(e->QuinielaMD->LeerPartido(1).Marca(1, k), v);
            }
            EXPECT_EQ(e->C("Encuentro1").colorFuente, despues == 0 ? kColorGris : kColorAzul);
            EXPECT_EQ(e->C("EAct01").visible, despues >= 2);
            EXPECT_EQ(e->C("Encuentro1").cursor, kCursorMano);
        }
}

TEST_F(Filas, WhatTheWindowReceives)
{
    auto e = Con(1);
    Clic(*e, 1, 3, 2);
    // The percentages have four places but the request for a match carries just the first three,
    // one for each sign.
    e->PorcentActivo[3] = {45, 30, 25, 0};
    // Indexed by match and then by bookmaker, counted from 1. The zero stands where no odds were
    // read and has to arrive as an empty text.
    e->TextosCuotas[3][1] = {"1.5", "0", "4.2"};
    e->TextosCuotas[3][4] = {"1.6", "3.4", "5"};
    Comparar(*e, 3, "1X");
    // A reference into the windows' list: the next comparison appends to it and may move its
    // elements, so p must not be used after that.
    const PeticionComparativa& p = ventanas.peticiones.at(0);
    EXPECT_EQ(p.fila, 3);
    EXPECT_TRUE(p.soloUnSigno);
    EXPECT_EQ(p.partido.NombreLocal(), "L3");
    EXPECT_EQ(p.porcentajes, (std::array<float, 3>{45, 30, 25}));
    EXPECT_EQ(ventanas.recibidos, (std::array<std::uint8_t, 3>{0, 1, 0}));
    EXPECT_EQ(e->SignoPulsado, (std::array<std::uint8_t, 3>{1, 1, 1}));
    // The address is compared: the window is given the player's own results table and not a copy.
    EXPECT_EQ(p.resultados, &propias.resultados);
    EXPECT_EQ(p.left, e->LeftFormulario);
    // The source button of the odds is disabled here: no odds go.
    EXPECT_EQ(p.cuotas[0][0], "");
    // A Sencilla takes one sign back and no counter moves.
    EXPECT_EQ(Signos(*e, 3), "1");

    e->Controles.Habilitado(e->Id("BtPrCuot"), true);
    // A row whose percentages are all zero counts as having none, and the window receives -1 for
    // each sign.
    e->PorcentActivo[3] = {0, 0, 0, 0};
    Comparar(*e, 3, "1");
    const PeticionComparativa& q = ventanas.peticiones.at(1);
    EXPECT_EQ(q.porcentajes, (std::array<float, 3>{-1, -1, -1}));
    EXPECT_EQ(q.cuotas[0], (std::array<std::string, 3>{"1.5", "", "4.2"}));
    // Bookmaker 4 of the table arrives at position 3, since the request counts bookmakers from 0.
    EXPECT_EQ(q.cuotas[3], (std::array<std::string, 3>{"1.6", "3.4", "5"}));
    EXPECT_EQ(q.cuotas[1][0], "");
}

TEST_F(Filas, AnAnswerOtherThanOkTakesNothingBack)
{
    auto e = Con(2);
    Escribir(*e, {"1X"});
    // The windows fill in three signs but return 2, so the double and the counters must stay as
    // they were.
    Comparar(*e, 1, "1X2", 2);
    EXPECT_EQ(Signos(*e, 1), "1X");
    EXPECT_EQ(e->QuinielaMD->NumDobles(), 1);
    EXPECT_EQ(e->QuinielaMD->NumTriples(), 0);
    EXPECT_EQ(pantalla.cursor, kCursorEspera) << "the window gives the screen's cursor back";
    EXPECT_EQ(e->C("Encuentro1").cursor, kCursorMano);
    // The plain windows: nothing opens and nothing comes back.
    e->PonerVentanasFila(nullptr);
    e->Pulsar("Encuentro1");
    EXPECT_EQ(Signos(*e, 1), "1X");
}

TEST_F(Filas, OnlyInCoverModeAndOnlyRealMatches)
{
    auto filas = FilasSimples();
    // Rows 5 and 6, counted from 0 here. A placeholder name on either side is enough to stop the
    // comparison.
    filas[4] = {"EQUIPO LOCAL", "V5"};
    filas[5] = {"L6", "EQUIPO FORANEO"};
    entorno.Escribir("Dat/T15/Qu1507.prq", ArchivoJornada(filas));
    auto e = Con(2);
    for (int r : {5, 6}) {
        // A value the editor would not set itself: finding the default cursor afterwards proves
        // that the click put it back.
        pantalla.cursor = 99;
        e->Pulsar("Encuentro" + std::to_string(r));
        EXPECT_EQ(pantalla.cursor, kCursorDefecto);
        EXPECT_EQ(e->C("Encuentro" + std::to_string(r)).cursor, kCursorMano);
    }
    EXPECT_TRUE(ventanas.peticiones.empty());
    // Any button opens it.
    e->Pulsar("Encuentro7", BotonRaton::Derecho);
    EXPECT_EQ(ventanas.peticiones.size(), 1u);

    // A missing matchday file: two empty names.
    std::filesystem::remove(entorno.Ruta("Dat/T15/Qu1507.prq"));
    // The file is removed with the editor already open, and the names come out empty, so the match
    // is read from disk at the click. Empty names are not placeholders, and the comparison still
    // opens.
    e->Pulsar("Encuentro7");
    EXPECT_EQ(ventanas.peticiones.at(1).partido.NombreLocal(), "");
    EXPECT_EQ(ventanas.peticiones.at(1).temporada, 15);

    // View mode: no comparison, and the labels show the default cursor.
    NucleoCubrirQuin v(&pantalla);
    v.PonerVentanasFila(&ventanas);
    v.CrearVer(15, 7, NucleoCubrirQuin::ModoVer, 500, 100);
    v.FormShow();
    v.Encuentro1MouseUp(3, BotonRaton::Izquierdo);
    // Still the two requests made from the cover editor; the click in view mode added none.
    EXPECT_EQ(ventanas.peticiones.size(), 2u);
    v.Encuentro1MouseEnter(3);
    EXPECT_EQ(v.C("Encuentro3").cursor, kCursorDefecto);
    e->Encuentro1MouseEnter(3);
    EXPECT_EQ(e->C("Encuentro3").cursor, kCursorMano);
}

TEST_F(Filas, TheSeasonShownForALeagueMatch)
{
    // L1 plays in league 1; its division has played in season 15 only where told.
    EscribirEquipos(entorno, {{"L1", 1}, {"L2", 2}});
    // Writes the file of league 1 for a season, with four clubs that include L1, and the flag
    // alone decides whether a matchday counts as played.
    auto temporada = [&](std::uint16_t t, bool jugada) {
        DivisionLiga d1;
        d1.equipos = {"L1", "V1", "A", "B"};
        d1.jornadas.resize(6);
        d1.jugadas = {0, std::uint8_t(jugada)};
        entorno.Escribir("Dat/T" + std::to_string(t) + "/" + TTemporada::NombreArchivo(1, t),
                         ArchivoTemporada(t, d1, DivisionLiga{}));
    };
    // A round above 100 belongs to the next season, so 105 leads to season 16. Otherwise a league
    // match without a played matchday falls back from 15 to 14, and a match with no league keeps
    // 15.
    struct Caso {
        const char* que;
        int fila;
        bool archivo, jugada;
        std::int8_t ronda;
        int temporada;
    } const casos[] = {
        {"a matchday played", 1, true, true, 10, 15},
        {"none played yet", 1, true, false, 10, 14},
        {"no season file", 1, false, false, 10, 14},
        {"next season's round", 1, true, true, 105, 16},
        {"no league: another tournament", 3, false, false, 10, 15},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // Files of the previous case would change the season chosen in this one, so both possible
        // season files go before a new one is written.
        std::filesystem::remove_all(entorno.Ruta("Dat/T16"));
        std::filesystem::remove(entorno.Ruta("Dat/T15/" + TTemporada::NombreArchivo(1, 15)));
        if (c.archivo)
            temporada(c.ronda > 100 ? 16 : 15, c.jugada);
        auto filas = FilasSimples();
        // The round is set on row 1 alone; the case on row 3 keeps the round of the plain fixture.
        filas[0].ronda = c.ronda;
        entorno.Escribir("Dat/T15/Qu1507.prq", ArchivoJornada(filas));
        ventanas.peticiones.clear();
        auto e = Con(1);
        e->Pulsar("Encuentro" + std::to_string(c.fila));
        ASSERT_EQ(ventanas.peticiones.size(), 1u);
        EXPECT_EQ(ventanas.peticiones[0].temporada, c.temporada);
    }
}

TEST_F(Filas, TheStandingsWindowIsClosedBeforeTheComparison)
{
    auto e = Con(2);
    e->Pulsar("L3");
    // The flag set by the first click stops this one, so league 3 is listed once.
    e->Pulsar("L3");
    EXPECT_EQ(ventanas.clasificaciones, std::vector<int>{3}) << "one window a league";
    EXPECT_EQ(e->FlagsClasificacion[3], 1);
    e->Pulsar("L4");
    EXPECT_EQ(e->VentanaClasif, 4);
    // While its window is open the league's image shows the no-drop cursor; a league without a
    // window keeps the hand.
    e->MoverSobre("L4");
    EXPECT_EQ(e->C("L4").cursor, kCursorProhibido);
    e->MoverSobre("L5");
    EXPECT_EQ(e->C("L5").cursor, kCursorMano);
    EXPECT_EQ(e->C("EInfor").titulo,
              "Puedes acceder a las jornadas de la Liga Activa: Click con el raton en la palabra 'JORNADA' de la "
              "ventana clasificacion");

    e->Pulsar("Encuentro2");
    // The standings window has to be gone before the comparison takes over, and the shared log
    // proves that order.
    EXPECT_EQ(ventanas.orden, (std::vector<std::string>{"cerrar", "comparar"}));
    EXPECT_EQ(e->VentanaClasif, 0);
    EXPECT_EQ(e->FlagsClasificacion[4], 0);
    EXPECT_EQ(e->FlagsClasificacion[3], 1) << "another league's window stays";
    e->MoverSobre("L4");
    EXPECT_EQ(e->C("L4").cursor, kCursorMano);
    // Closing cleared the flag of league 4, so its image opens a window again and the league
    // appears twice.
    e->Pulsar("L4");
    EXPECT_EQ(ventanas.clasificaciones, (std::vector<int>{3, 4, 4}));

    // A window that does not open sets no flag.
    ventanas.abren = false;
    e->Pulsar("L1");
    EXPECT_EQ(e->FlagsClasificacion[1], 0);
    EXPECT_EQ(e->C("L1").cursor, kCursorMano);
}

TEST_F(Filas, ThePlenoScore)
{
    auto e = Con(2);
    // Two doubles and twelve single signs fill the fourteen matches, so the Pleno is the one thing
    // missing. Once it is there the bet has 2 x 2 = 4 columns.
    Escribir(*e, Y(Veces(2, "1X"), Veces(12, "1")));
    ASSERT_EQ(e->EstadoApuestaDirecta(), EstadoDirecta::Incompleta);
    // No score on the grid: the window gets none, and the sign the source proposes.
    e->PlenoProbableL = 2;
    e->PlenoProbableF = 3;
    e->PorcentActivo[15] = {10, 20, 30, 40};
    ventanas.elegirMarcador = true;
    ventanas.local = 2;
    ventanas.foraneo = 3;
    e->Pulsar("Encuentro15");
    const PeticionComparativa& p = ventanas.peticiones.at(0);
    EXPECT_EQ(p.porcentajes, (std::array<float, 3>{10, 20, 30}));
    EXPECT_EQ(ventanas.recibidos, (std::array<std::uint8_t, 3>{0, 0, 1}));
    EXPECT_EQ(ventanas.marcadorRecibido, MarcadorPleno{});
    EXPECT_EQ(p.cuotas[0][0], "");
    // 2-M taken back: the cells, the marks, the document, the bet's marks.
    EXPECT_TRUE(Elegida(*e, "CPlenoL02"));
    EXPECT_TRUE(Elegida(*e, "CPlenoF03"));
    // Home class 2 is held in byte 2 of row 15 and away class 3, the M, in byte 13.
    EXPECT_EQ(e->EstadoCasillas[15][2], 1);
    EXPECT_EQ(e->EstadoCasillas[15][13], 1);
    EXPECT_EQ(e->Documento->GolesLocal(), 2);
    EXPECT_EQ(e->Documento->GolesForaneo(), 3);
    // In the bet the home side uses column 1 and the away side column 5, with a mark for each of
    // the classes 0, 1 and 2. The M has no mark of its own, so column 5 stays empty.
    const PartidoQuiniela pleno = e->QuinielaMD->LeerPartido(15);
    EXPECT_EQ((std::array<int, 3>{pleno.Marca(1, 0), pleno.Marca(1, 1), pleno.Marca(1, 2)}), (std::array<int, 3>{0, 0, 1}));
    EXPECT_EQ((std::array<int, 3>{pleno.Marca(5, 0), pleno.Marca(5, 1), pleno.Marca(5, 2)}), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(e->PlenoCompleto, 1);
    EXPECT_EQ(e->C("Encuentro15").colorFuente, kColorAzul);
    // The bet is complete: its refresh shows it.
    EXPECT_EQ(e->EstadoApuestaDirecta(), EstadoDirecta::Directa);
    EXPECT_EQ(e->C("LApuestas").titulo, "4");
    EXPECT_TRUE(e->C("BtGuardar").habilitado);

    // Equal classes propose X; the score on the grid goes to the window.
    e->PlenoProbableL = e->PlenoProbableF = 4;
    ventanas.elegirMarcador = false;
    e->Pulsar("Encuentro15");
    EXPECT_EQ(ventanas.recibidos, (std::array<std::uint8_t, 3>{0, 1, 0}));
    EXPECT_EQ(ventanas.marcadorRecibido[2][3], 1);
    EXPECT_TRUE(Elegida(*e, "CPlenoL02")) << "a marked score stays when none is picked";

    // A score cleared: the Pleno ends empty everywhere and the bet is incomplete.
    ventanas.elegirMarcador = false;
    // Clicking the marked away cell takes it off and leaves half a score. The comparison that
    // picks none then clears the home side too, down to the document, where -1 means no goals.
    e->CPlenoL00MouseUp(1, 3, BotonRaton::Izquierdo);
    e->Pulsar("Encuentro15");
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(Elegida(*e, "CPlenoL0" + std::to_string(k)));
        EXPECT_EQ(e->EstadoCasillas[15][std::size_t(k)], 0);
    }
    EXPECT_EQ(e->Documento->GolesLocal(), -1);
    EXPECT_EQ(e->QuinielaMD->LeerPartido(15).Marca(1, 2), 0);
    EXPECT_EQ(e->PlenoLocalCompleto, 0);
    EXPECT_EQ(e->EstadoApuestaDirecta(), EstadoDirecta::Incompleta);
    EXPECT_FALSE(e->C("BtGuardar").habilitado);
}

TEST_F(Filas, ASencillaCompletedByThePlenoScoreIsCountedByItsOwnRule)
{
    auto e = Con(1);
    for (int m = 1; m <= 14; ++m)
        Clic(*e, 1, m, 1);
    // The picked cell is the default 0-0, which completes the Pleno. Saving stays disabled because
    // the Sencilla's own rule, not the Directa's, decides whether the bet counts.
    ventanas.elegirMarcador = true;
    e->Pulsar("Encuentro15");
    EXPECT_EQ(e->PlenoCompleto, 1);
    EXPECT_FALSE(e->C("BtGuardar").habilitado) << "one column is no Sencilla bet";
}

TEST_F(Filas, TheReducidaAfterAComparison)
{
    auto e = Con(3);
    // Matches 1 to 7 are doubles, 8 to 13 triples and 14 a single sign.
    Escribir(*e, Y(Y(Veces(7, "1X"), Veces(6, "1X2")), {"1"}));
    Pleno(*e);
    for (int k : {8, 9, 10, 11})
        e->Pulsar("CReduc" + std::to_string(k));
    // The four reduced triples take 9 columns instead of 81; with the seven doubles and the two
    // triples left outside that makes 9 x 128 x 9 = 10368.
    ASSERT_EQ(e->C("LApuestas").titulo, "10368");
    // A triple of the reduction becomes a double: it stays in, as a double.
    Comparar(*e, 9, "X2");
    EXPECT_TRUE(Elegida(*e, "CReduc9"));
    EXPECT_EQ(e->QuinielaMR->NumDoblesReduccion(), 1);
    EXPECT_EQ(e->QuinielaMR->NumTriplesReduccion(), 3);
    EXPECT_EQ(e->QuinielaMR->NumReduccion(), 0) << "1 + 3 is no official reduction";
    EXPECT_EQ(e->C("LApuestas").titulo, "0");
    // And back: the first reduction again.
    Comparar(*e, 9, "1X2");
    EXPECT_EQ(e->QuinielaMR->NumReduccion(), 1);
    EXPECT_EQ(e->C("LApuestas").titulo, "10368");
    // Down to one sign: it leaves the reduction and its ticket mark.
    Comparar(*e, 9, "1");
    EXPECT_FALSE(Elegida(*e, "CReduc9"));
    EXPECT_FALSE(e->QuinielaMR->PartidoEnReduccion(9));
    // Byte 27 of the match's row is the ticket mark of the reduction and must go together with the
    // choice cell.
    EXPECT_EQ(e->EstadoCasillas[9][27], 0);
    EXPECT_EQ(e->QuinielaMR->NumTriplesReduccion(), 3);
    EXPECT_EQ(e->QuinielaMR->NumTriples(), 5);
    // A match outside the reduction changes the development around it.
    Comparar(*e, 9, "1X2");
    Comparar(*e, 12, "1X");
    e->Pulsar("CReduc9");
    EXPECT_EQ(e->QuinielaMR->NumReduccion(), 1);
    EXPECT_EQ(e->C("LApuestas").titulo, "6912") << "9 x 2^8 x 3";

    // At most 13 triples, whichever way the sign comes.
    auto f = Con(3);
    Escribir(*f, Y(Veces(13, "1X2"), {"1X"}));
    // A fourteenth triple is refused: the added 2 is dropped and the match stays the double it
    // was, in the signs, the counter and the cell byte.
    Comparar(*f, 14, "1X2");
    EXPECT_EQ(Signos(*f, 14), "1X");
    EXPECT_EQ(f->QuinielaMR->NumTriples(), 13);
    EXPECT_EQ(f->EstadoCasillas[14][3], 0);
}

TEST_F(Filas, TheCondicionadaAfterAComparison)
{
    auto e = Con(4);
    Escribir(*e, Y({"1X2", "1X", "X2"}, Veces(11, "1")));
    Pleno(*e);
    for (int k = 1; k <= 3; ++k)
        e->Pulsar("CReduc" + std::to_string(k));
    // The counts in order: conditioned matches, those with an X, those with a 2, and the doubles
    // X2. At the start X is in the three matches, the 2 in matches 1 and 3, and match 3 is the one
    // X2.
    auto cuentas = [&] {
        const TQuinielaMC& q = *e->QuinielaMC;
        return std::array<int, 4>{q.NumPartidosCondicionados(), q.NumPartidosConEquis(), q.NumPartidosConDos(),
                                  q.NumDoblesX2()};
    };
    ASSERT_EQ(cuentas(), (std::array<int, 4>{3, 3, 2, 1}));
    // 1X2 -> X2: entered again with its new signs.
    Comparar(*e, 1, "X2");
    EXPECT_TRUE(Elegida(*e, "CReduc1"));
    EXPECT_EQ(cuentas(), (std::array<int, 4>{3, 3, 2, 2}));
    EXPECT_EQ(e->QuinielaMC->SignoCondicionado(1, 0), 0);
    // Same number of signs, other signs: 1X -> 12.
    Comparar(*e, 2, "12");
    EXPECT_EQ(cuentas(), (std::array<int, 4>{3, 2, 3, 2}));
    EXPECT_EQ(e->QuinielaMC->SignoCondicionado(2, 1), 0);
    EXPECT_EQ(e->QuinielaMC->SignoCondicionado(2, 2), 1);
    // Down to one sign: it leaves the conditions; the allowed counts stay,
    // as after a click on the grid.
    e->Pulsar("CTD3");
    ASSERT_TRUE(Elegida(*e, "CTD3"));
    // Matches 1 with X2 and 2 with 12 remain, which gives two conditioned, one with X, two with a
    // 2 and one X2.
    Comparar(*e, 3, "X");
    EXPECT_FALSE(Elegida(*e, "CReduc3"));
    EXPECT_EQ(e->EstadoCasillas[3][27], 0);
    EXPECT_EQ(cuentas(), (std::array<int, 4>{2, 1, 2, 1}));
    EXPECT_TRUE(Elegida(*e, "CTD3"));
    EXPECT_EQ(e->EstadoCasillas[10][31], 1);
}

// ------------------------------------------------------------ viewers and texts

TEST_F(Filas, TheViewersGetCopiesOfTheirTables)
{
    auto e = Con(1);
    // Match 0 and bookmaker 0 are filled on purpose, to check that the viewer's copy leaves both
    // places empty.
    e->TextosCuotas[0][1] = {"9", "9", "9"};
    e->TextosCuotas[5][0] = {"9", "9", "9"};
    e->TextosCuotas[5][2] = {"1.9", "3.1", "4"};
    e->PorcentCuotas[16] = {1, 2, 3, 4};
    // The percentages differ from the odds in this: row 0 is passed on as it stands.
    e->PorcentLAE[0] = {7, 7, 7, 7};
    e->PorcentLAE[14] = {50, 30, 20, 0};
    for (int i = 0; i < 2; ++i)
        e->Pulsar("ImgCt");
    EXPECT_EQ(ventanas.cuotas, 2) << "a new viewer each click, odds read or not";
    ASSERT_TRUE(ventanas.textos);
    EXPECT_EQ((*ventanas.textos)[5][2][1], "3.1");
    EXPECT_EQ((*ventanas.textos)[0][1][0], "") << "match 0 stays empty";
    EXPECT_EQ((*ventanas.textos)[5][0][0], "") << "bookmaker 0 stays empty";
    EXPECT_EQ((*ventanas.porcentajes)[16][3], 4);
    // The viewer owns its table, so a later change in the editor must not reach a window already
    // open.
    e->TextosCuotas[5][2][1] = "changed";
    EXPECT_EQ((*ventanas.textos)[5][2][1], "3.1") << "a copy";
    e->Pulsar("ImgLae");
    EXPECT_EQ(ventanas.lae, 1);
    EXPECT_EQ((*ventanas.porcentajes)[14][0], 50);
    EXPECT_EQ((*ventanas.porcentajes)[0][0], 7);

    // Without odds read: the no-drop cursor and no text.
    e->Controles.Titulo(e->Id("EInfor"), "antes");
    e->MoverSobre("ImgCt");
    EXPECT_EQ(e->C("ImgCt").cursor, kCursorProhibido);
    EXPECT_EQ(e->C("EInfor").titulo, "antes");
    e->CuotasLeidas = e->LaeLeido = 1;
    e->MoverSobre("ImgCt");
    EXPECT_EQ(e->C("ImgCt").cursor, kCursorMano);
    EXPECT_EQ(e->C("EInfor").titulo,
              "Click rat\u00f3n: Se mostrar\u00e1n las cuotas encuentros Quiniela, de las cuatro casas de apuestas "
              "mas importantes.");
    e->MoverSobre("ImgLae");
    EXPECT_EQ(e->C("EInfor").titulo, "Click rat\u00f3n: Se mostrar\u00e1n los porcentajes L.A.E.");
}

TEST_F(Filas, TheInformationLine)
{
    auto e = Con(2);
    const std::string encuentro = "Puedes acceder a las estadisticas del encuentro Clicando sobre el.";
    e->MoverSobre("Encuentro4");
    EXPECT_EQ(e->C("EInfor").titulo, encuentro);
    // A neutral element sets the line to one space, whereas the group, when it has nothing to say,
    // empties it.
    e->MoverSobre("Shape15");
    EXPECT_EQ(e->C("EInfor").titulo, " ");
    // Busy, or calculating: the elements keep quiet, the group tells about Esc.
    e->CursorFormulario = kCursorEspera;
    e->MoverSobre("Encuentro4");
    EXPECT_EQ(e->C("EInfor").titulo, " ");
    e->CursorFormulario = kCursorDefecto;
    // The visible progress bar is what marks a calculation as running. Hiding it again below ends
    // that state for the checks that follow.
    e->Controles.Visible(e->Id("PBTemp"), true);
    e->MoverSobre("L2");
    EXPECT_EQ(e->C("EInfor").titulo, " ");
    e->MoverSobre("GQuiniela");
    EXPECT_EQ(e->C("EInfor").titulo, "Puedes detener el calculo de apuestas pulsando la tecla ESC");
    e->Controles.Visible(e->Id("PBTemp"), false);
    // The automatic system's percentages caption.
    e->SistemaPorcentajes = true;
    // Passing over a match first puts another text on the line, so the group's caption has to be
    // written anew.
    e->MoverSobre("Encuentro4");
    e->MoverSobre("GQuiniela");
    EXPECT_EQ(e->C("EInfor").titulo, "Selecciona en Panel Columnas Porcentajes Dobles o Triples,BV asignar\u00e1 los "
                                     "mas necesarios atendiendo a los porcentajes signos activos.");
    e->SistemaPorcentajes = false;
    e->MoverSobre("GQuiniela");
    EXPECT_EQ(e->C("EInfor").titulo, "");
    // The match choice cells tell about Elige 8 and take the pen.
    e->MoverSobre("CReduc3");
    EXPECT_EQ(e->C("EInfor").titulo, "ELIGE8: Selecciona ocho encuentros que tengan al menos un signo asignado");
    EXPECT_EQ(e->C("CReduc3").cursor, kNumCursorPincel);
    // Moving over the group also hides this panel if it was left showing.
    e->Controles.Visible(e->Id("PInter"), true);
    e->MoverSobre("GQuiniela");
    EXPECT_FALSE(e->C("PInter").visible);
    // With the Sencilla's panel showing the group clears the line.
    auto s = Con(1);
    // The percentages system is on here as well, yet the line ends empty: the Sencilla's panel
    // takes precedence over that caption.
    s->SistemaPorcentajes = true;
    s->Controles.Titulo(s->Id("EInfor"), "x");
    s->MoverSobre("GQuiniela");
    EXPECT_EQ(s->C("EInfor").titulo, "");
}

} // namespace
