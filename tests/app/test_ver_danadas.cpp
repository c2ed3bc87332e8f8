// A saved bet whose file holds a byte that is no sign, opened from the main
// window's Ver and Escrutinio with the mouse, in both games: the editor tells
// the player which file it could not read and shows the empty bet, never the
// bet the file claims (its winning column, dropped from the count of hits,
// would be counted 0 times).
#include "DesdePrincipal.h"
#include "model/Claseapuestas.h"
#include "model/Clasequinielarm.h"
#include "quinigol/Claseapuestasqg.h"
#include "quinigol/Clasequinigolr.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace brovena;
using namespace brovena::prueba;

namespace {

std::string Texto(QWidget* w, const char* nombre)
{
    auto* l = w->findChild<QLabel*>(QString::fromLatin1(nombre));
    return l ? l->text().toStdString() : "(no " + std::string(nombre) + ")";
}

class VerDanadas : public JornadaSinApuestas {
protected:
    // Byte k of a saved file set to v.
    void Danar(const std::string& archivo, std::size_t k, std::uint8_t v)
    {
        std::vector<std::uint8_t> b = entorno.Leer(archivo);
        ASSERT_LT(k, b.size());
        b[k] = v;
        entorno.Escribir(archivo, b);
    }
};

TEST_F(VerDanadas, ASystemWithAByteThatIsNoSignIsToldAndShownEmpty)
{
    // A saved system of two columns: all ones, all twos.
    {
        MTApuestas columnas(0);
        columnas.AnadirFila(" aaaaaaaaaaaaaa");
        columnas.AnadirFila(" cccccccccccccc");
        TQuinielaRM q(24, 1, columnas);
        q.PonerNumApuestas(2);
        TQuinielaRM::TablaSignosRM tabla{};
        for (int m = 1; m <= 14; ++m)
            tabla[m][1] = tabla[m][3] = 1;
        tabla[15][1] = tabla[16][2] = 1;
        q.PonerTablaSignos(tabla);
        q.PonerNumDobles(14);
        q.CosteTotal();
        ASSERT_TRUE(q.GuardarQuinielaRM()) << q.UltimoError();
    }
    // Match 5 of the first column: 0x9E.
    Danar("Dat/T24/Qu2401M01.prq", 68 + 4, 0x9E);

    VentanaSinPronostico v;
    v.RefrescarTemporada();
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    ASSERT_EQ(v.JornadaElegida, 1);
    for (QWidget* boton : {static_cast<QWidget*>(v.BotVer), static_cast<QWidget*>(v.BotEscrutinio)}) {
        SCOPED_TRACE(boton->objectName().toStdString());
        std::vector<std::string> cajas;
        std::string info;
        int signos = -1, apuestas = -1;
        EnLaModal<TFCubrirQuin>([&] { Pulsar(boton); },
                                [&](TFCubrirQuin* w) {
                                    info = Texto(w, "EInfor");
                                    apuestas = w->Nucleo().NumApuestas;
                                    EXPECT_EQ(w->Nucleo().TipoQuiniela, 5);
                                    signos = 0;
                                    for (int m = 1; m <= 14; ++m)
                                        signos += w->Nucleo().Signo(1, m).NumeroResultados();
                                    Pulsar(w->Control("BtSalir"));
                                },
                                &cajas);
        EXPECT_EQ(info, "No se ha podido leer la apuesta guardada Qu2401M01.prq..");
        EXPECT_EQ(apuestas, 0) << "the empty bet, not the two columns the file claims";
        EXPECT_EQ(signos, 0) << "no sign of the file on the grid";
        EXPECT_TRUE(cajas.empty());
        EXPECT_FALSE(QApplication::activeModalWidget());
    }
}

TEST_F(VerDanadas, AQuinigolListWithAByteThatIsNoGoalIsToldAndShownEmpty)
{
    // A direct list of two bets kept as a reduced bet: all goals 0, and the
    // same with match 1's local goal 1.
    {
        TQuiniGolR r(24, 1);
        r.MarcarLocal(1, 1, 0);
        r.MarcarLocal(1, 1, 1);
        for (short p = 1; p <= 6; ++p) {
            if (p > 1)
                r.MarcarLocal(p, 1, 0);
            r.MarcarVisitante(p, 1, 0);
        }
        MTApuestasQG lista(2);
        for (int i = 1; i <= 2; ++i)
            for (int s = 1; s <= 12; ++s)
                lista.SetSigno(i, char(s), '0');
        lista.SetSigno(2, 1, '1');
        r.SetApuestas(2);
        r.PonerApuestasQG(&lista);
        ASSERT_GT(r.GuardarQuiniGolR(), 0) << r.UltimoError();
    }
    // The third goal sign of the first bet: 0xCF.
    Danar("Dat/T24/QuG2401R01.prq", 160 + 2, 0xCF);

    VentanaSinPronostico v;
    v.RefrescarTemporada();
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    Pulsar(v.BotQuiniGol);
    ASSERT_EQ(v.JornadaElegida, 1);
    for (QWidget* boton : {static_cast<QWidget*>(v.BotVer), static_cast<QWidget*>(v.BotEscrutinio)}) {
        SCOPED_TRACE(boton->objectName().toStdString());
        std::vector<std::string> cajas;
        int marcados = -1;
        bool lista = true, impresion = true;
        EnLaModal<TFCubrirQuiniG>([&] { Pulsar(boton); },
                                  [&](TFCubrirQuiniG* w) {
                                      // The message comes once the window is on the screen.
                                      EXPECT_TRUE(QTest::qWaitFor([&] { return !cajas.empty(); }, 30000));
                                      marcados = 0;
                                      for (int t = 1; t <= 12; ++t)
                                          for (int g = 0; g < 4; ++g)
                                              marcados += w->Nucleo().Gol(t, 1, g).EstaSeleccionada();
                                      lista = w->Nucleo().Apuestas != nullptr;
                                      impresion = w->Control("BtImpresion")->isEnabled();
                                      Pulsar(w->Control("BtSalir"));
                                  },
                                  &cajas);
        EXPECT_EQ(cajas, std::vector<std::string>{"No se ha podido leer la apuesta guardada QuG2401R01.prq.."});
        EXPECT_EQ(marcados, 0) << "no goal of the file is shown";
        EXPECT_FALSE(lista) << "no list to page or count hits on";
        EXPECT_FALSE(impresion);
        EXPECT_FALSE(QApplication::activeModalWidget());
    }
}

} // namespace
