// Navigation over the saved quinielas of a matchday: every arrow from every
// position with the counters' invariant, the arrows' states, the opening's
// label, the way on after a deletion, and the hits counted on arrival in
// scrutiny mode.
#include "FixturasGuardadas.h"

#include "editor/quiniela/EscrutinioEditor.h"
#include "model/Clasebdquinielas.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// Fixture for the arrow tests: Guardadas fills the matchday's folder through the bet classes, and
// Mostrada checks the counters of an open editor before it returns what is on show.
class Navegacion : public ConGuardadas {
protected:
    // Empty bets saved through their classes: per type, how many.
    void Guardadas(const std::array<int, 6>& cuantas)
    {
        // Index 0 of the array is never read, as types run from 1 to 5, so {0, 2, 1, 0, 0, 0}
        // saves S01, S02 and D01.
        for (int tipo = 1; tipo <= 5; ++tipo)
            for (int n = 0; n < cuantas[std::size_t(tipo)]; ++n) {
                bool ok = false;
                switch (tipo) {
                case 1: ok = TQuinielaSN(15, 7).GuardarQuinielaSN(); break;
                case 2: ok = TQuinielaMD(15, 7).GuardarQuinielaMD(); break;
                case 3: ok = TQuinielaMR(15, 7).GuardarQuinielaMR(); break;
                case 4: ok = TQuinielaMC(15, 7).GuardarQuinielaMC(); break;
                default: ok = TQuinielaRM(15, 7, MTApuestas(2)).GuardarQuinielaRM(); break;
                }
                // A failed ASSERT here returns from this helper alone: the test is marked failed
                // but its body goes on with fewer bets.
                ASSERT_TRUE(ok);
            }
    }
    // The type on show and its file; the counters keep their invariant.
    static std::pair<int, int> Mostrada(const NucleoCubrirQuin& e)
    {
        // Returns {type, number within the type}. A broken invariant is reported by EXPECT, so the
        // caller still gets its pair.
        const auto& q = e.NumQuinielas;
        const int tipo = e.TipoQuiniela;
        // Types before the one on show must stand at their full count and later ones at 0, which
        // makes the sum of the counters the overall position. With two bets of type 1 and the
        // first of type 2 on show, the counters are 2, 1, 0, 0, 0 and the position is 3.
        for (int t = 1; t <= 5; ++t) {
            if (t < tipo)
                EXPECT_EQ(q.actual[std::size_t(t)], q.cuenta[std::size_t(t)]) << "type " << t << " before " << tipo;
            else if (t > tipo)
                EXPECT_EQ(q.actual[std::size_t(t)], 0) << "type " << t << " after " << tipo;
        }
        // The shown type must have at least one bet, so k may neither be 0 nor pass that type's
        // count.
        const int k = q.actual[std::size_t(tipo)];
        EXPECT_TRUE(k >= 1 && k <= q.cuenta[std::size_t(tipo)]);
        const std::string titulo = e.C("GQuiniela").titulo;
        // The window title repeats the pair; the second of two bets must contain "( 2 / 2 )",
        // spaces included.
        EXPECT_NE(titulo.find("( " + std::to_string(k) + " / " + std::to_string(q.cuenta[std::size_t(tipo)]) + " )"),
                  std::string::npos)
            << titulo;
        return {tipo, k};
    }
};

} // namespace

TEST_F(Navegacion, EveryArrowFromEveryPosition)
{
    Guardadas({0, 2, 1, 1, 1, 1});
    // The expected walk: types in ascending order, and the bets of a type by number. Entry p - 1
    // belongs to position p.
    const std::vector<std::pair<int, int>> orden = {{1, 1}, {1, 2}, {2, 1}, {3, 1}, {4, 1}, {5, 1}};
    const char* const flechas[4] = {"BotPrimera", "BotAnterior", "BotSiguiente", "BotUltima"};
    const int total = int(orden.size());
    for (int p = 1; p <= total; ++p)
        for (int f = 0; f < 4; ++f) {
            // A fresh editor for each pair of position and arrow, since a press moves it. It opens
            // at position 1, so p - 1 steps forward reach p.
            auto e = Ver();
            for (int i = 1; i < p; ++i)
                e->Pulsar("BotSiguiente");
            ASSERT_EQ(e->NumQuinielas.posicion, p);
            ASSERT_EQ(Mostrada(*e), orden[std::size_t(p - 1)]);
            const bool atras = p > 1, adelante = p < total;
            EXPECT_EQ(e->C("BotPrimera").habilitado, atras);
            EXPECT_EQ(e->C("BotAnterior").habilitado, atras);
            EXPECT_EQ(e->C("BotSiguiente").habilitado, adelante);
            EXPECT_EQ(e->C("BotUltima").habilitado, adelante);
            // Disabled arrows are checked but not pressed: the first two at position 1, the last
            // two at position 6. That leaves 20 presses out of 24 pairs.
            if (!e->C(flechas[f]).habilitado)
                continue;
            e->Pulsar(flechas[f]);
            // Target of each arrow in the order of flechas; from position 3 they lead to 1, 2, 4
            // and 6.
            const int q = f == 0 ? 1 : f == 1 ? p - 1 : f == 2 ? p + 1 : total;
            EXPECT_EQ(e->NumQuinielas.posicion, q) << flechas[f] << " from " << p;
            EXPECT_EQ(Mostrada(*e), orden[std::size_t(q - 1)]) << flechas[f] << " from " << p;
        }
}

TEST_F(Navegacion, ArrowsAndTheMatchdayLabel)
{
    // Types 1 to 4 are empty, so opening and BotPrimera both have to pass over them to reach a
    // bet.
    Guardadas({0, 0, 0, 0, 0, 2});
    auto e = Ver();
    EXPECT_TRUE(e->C("BarrArrow").visible);
    EXPECT_EQ(Mostrada(*e), std::make_pair(5, 1));
    e->Pulsar("BotSiguiente");
    EXPECT_EQ(Mostrada(*e), std::make_pair(5, 2));
    e->Pulsar("BotPrimera");
    EXPECT_EQ(Mostrada(*e), std::make_pair(5, 1)) << "only systems: the first is M01";
    e->AbrirPrimeraQuiniela();
    EXPECT_EQ(e->C("LNQui").titulo, "QUINIELA   NUMERO :  7");
    EXPECT_TRUE(e->C("LNQui").visible);

    // The file goes before the second editor is opened, so that one finds a single bet and has
    // nowhere to navigate: both arrow bars stay hidden.
    std::filesystem::remove(entorno.Ruta("Dat/T15/Qu1507M02.prq"));
    auto uno = Ver();
    EXPECT_FALSE(uno->C("BarrArrow").visible);
    EXPECT_FALSE(uno->C("BarrArrow2").visible);
}

TEST_F(Navegacion, ADeletionGoesOnToTheNextOrThePreviousOrCloses)
{
    Guardadas({0, 2, 1, 0, 0, 0});
    CosturasCubrirQuin c;
    c.escrutinio = std::make_shared<EscrutinioEditor>();
    auto e = Ver(NucleoCubrirQuin::ModoVer, nullptr, c);
    ASSERT_EQ(e->C("BtEliminar").titulo, "Eliminar");
    // The first of three bets goes. The position stays 1 while the total falls to 2, because the
    // next bet moves into the freed number.
    e->Pulsar("BtEliminar");
    EXPECT_EQ(e->NumQuinielas.total, 2);
    EXPECT_EQ(e->NumQuinielas.posicion, 1);
    EXPECT_EQ(Mostrada(*e), std::make_pair(1, 1)) << "the former S02 in its place";
    EXPECT_FALSE(Archivo('S', 2));

    // D01 is now the last of two; with nothing after it, its deletion must step back to S01
    // instead of forward.
    e->Pulsar("BotUltima");
    EXPECT_EQ(Mostrada(*e), std::make_pair(2, 1));
    e->Pulsar("BtEliminar");
    EXPECT_FALSE(Archivo('D', 1));
    EXPECT_EQ(Mostrada(*e), std::make_pair(1, 1)) << "the last gone: the one before it";
    EXPECT_FALSE(e->C("BarrArrow").visible);
    EXPECT_FALSE(e->Cerrado);

    // No bet is left to show after this one, so the editor closes itself with modal result 2.
    e->Pulsar("BtEliminar");
    EXPECT_FALSE(Archivo('S', 1));
    EXPECT_TRUE(e->Cerrado);
    EXPECT_EQ(e->ResultadoModal, 2);
}

TEST_F(Navegacion, EliminarInOneCopyNeverDeletesTheBetAnotherCopyPutInItsPlace)
{
    // Two editors on the same folder, both showing S01; the other deletes it,
    // its S02 taking number 1.
    Guardadas({0, 2, 0, 0, 0, 0});
    const std::string s01 = entorno.Ruta("Dat/T15/Qu1507S01.prq");
    // Taken before any deletion, so that the same bet can be recognised later under the name S01.
    const HuellaArchivo segunda = HuellaDe(entorno.Ruta("Dat/T15/Qu1507S02.prq"));
    CosturasCubrirQuin c;
    c.escrutinio = std::make_shared<EscrutinioEditor>();
    auto una = Ver(NucleoCubrirQuin::ModoVer, nullptr, c);
    auto otra = Ver(NucleoCubrirQuin::ModoVer, nullptr, c);
    otra->Pulsar("BtEliminar");
    // Confirms the setup: the former S02 now sits under the path that the first editor still
    // shows.
    ASSERT_EQ(HuellaDe(s01), segunda);
    ASSERT_FALSE(Archivo('S', 2));

    // Drops what the other editor's deletion reported, so the count of two below belongs to this
    // press alone.
    mensajes.mensajes.clear();
    una->Pulsar("BtEliminar");
    EXPECT_EQ(HuellaDe(s01), segunda) << "the bet the other copy moved in is not deleted";
    ASSERT_EQ(mensajes.mensajes.size(), 2u) << "the question, then why nothing was deleted";
    EXPECT_EQ(mensajes.mensajes[1].tipo, TipoMensaje::Error);
    EXPECT_NE(mensajes.mensajes[1].texto.find("Qu1507S01.prq ya no es la que se muestra"), std::string::npos)
        << mensajes.mensajes[1].texto;
    // The refusal leaves the editor as it was: it still counts two bets, although one remains on
    // disk, and it stays open.
    EXPECT_EQ(una->NumQuinielas.total, 2);
    EXPECT_FALSE(una->Cerrado);

    // A bet written again under its name since it was shown is not the one shown either.
    auto tercera = Ver(NucleoCubrirQuin::ModoVer, nullptr, c);
    const std::vector<std::uint8_t> bytes = entorno.Leer("Dat/T15/Qu1507S01.prq");
    // The bytes are identical to those shown, so a comparison of contents alone could not tell the
    // rewritten file apart; the deletion must still be refused.
    ASSERT_TRUE(GuardarArchivo(s01, bytes));
    tercera->Pulsar("BtEliminar");
    EXPECT_TRUE(Archivo('S', 1));
    EXPECT_EQ(entorno.Leer("Dat/T15/Qu1507S01.prq"), bytes);

    // Shown afresh, it is the one shown, and goes.
    auto cuarta = Ver(NucleoCubrirQuin::ModoVer, nullptr, c);
    // Opened after the rewrite, this editor holds the file's present state. It deletes the last
    // bet and therefore closes.
    cuarta->Pulsar("BtEliminar");
    EXPECT_FALSE(Archivo('S', 1));
    EXPECT_TRUE(cuarta->Cerrado);
}

TEST_F(Navegacion, InScrutinyADirectaIsCountedOnArrival)
{
    entorno.CopiarTablas({"PremiosMD.prq"});
    {
        // The block ends the lives of both composing editors before the scrutiny editor is opened
        // on their files.
        auto s = Escrita(1);
        s->Pulsar("BtGuardar");
        auto d = Abrir(2);
        // One double in the first match makes two columns; the other 13 matches have a single
        // sign.
        Escribir(*d, Y({"1X"}, Veces(13, "1")));
        Pleno(*d, 1, 2);
        d->Pulsar("BtGuardar");
    }
    ASSERT_TRUE(Archivo('D', 1));
    TBDQuinielas base(15, 7);
    // Index 0 is unused: 1 to 14 hold the matches and 15 and 16 the two values of the pleno, the
    // same 1 and 2 that the Directa was given.
    char resultados[17] = {};
    for (int i = 1; i <= 14; ++i)
        resultados[i] = 'a';
    resultados[15] = '1';
    resultados[16] = '2';
    ASSERT_TRUE(base.PonerResultados(resultados));
    CosturasCubrirQuin c;
    c.escrutinio = std::make_shared<EscrutinioEditor>();
    auto e = Ver(NucleoCubrirQuin::ModoEscrutinio, nullptr, c);
    EXPECT_EQ(Mostrada(*e), std::make_pair(1, 1));
    EXPECT_EQ(e->NumEncuentrosConSigno, 14);
    e->Pulsar("BotSiguiente");
    EXPECT_EQ(Mostrada(*e), std::make_pair(2, 1));
    EXPECT_TRUE(e->C("StringPrem").visible);
    EXPECT_TRUE(e->C("StringPrem").habilitado);
    EXPECT_EQ(e->Aciertos, (std::array<std::uint32_t, 6>{1, 1, 1, 0, 0, 0}));
    e->Pulsar("BotAnterior");
    // Going back must replace the counts. Adding them to the Directa's would give 1, 2, 1 in the
    // first three places instead of 0, 1, 0.
    EXPECT_EQ(e->Aciertos, (std::array<std::uint32_t, 6>{0, 1, 0, 0, 0, 0})) << "the Sencilla's own columns, counted anew";
}
