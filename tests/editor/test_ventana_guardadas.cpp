// The editor's window over the saved bets, headless: a Directa saved twice by
// clicks, the view window walking through the matchday's bets with its
// arrows, a saved system's page view with its page buttons, and the
// dictation on the window's sounds started and stopped, its printing handed to
// the overlay's job; the scrutiny window with the results typed into its boxes
// and the winnings handed to their overlay.
#include "CajasPrograma.h"
#include "FixturasEditor.h"
#include "FixturasGuardadas.h"
#include "FotoVentana.h"

#include "controls/Escritorio.h"
#include "controls/Gancho.h"
#include "editor/quiniela/CubrirQuin.h"
#include "controls/Trabajos.h"
#include "editor/quiniela/ImpresionEditor.h"
#include "model/Claseapuestas.h"
#include "model/Clasebdquinielas.h"
#include "model/Clasequinielarm.h"
#include "platform/Servicio.h"
#include "scrutiny/Guardadas.h"
#include "support/Sonidos.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

using namespace brovena;
using namespace brovena::prueba;

namespace {

class VentanaGuardadas : public ConEditor {
protected:
    VentanaGuardadas()
    {
        entorno.Escribir("Dat/T15/Qu1507.prq", ArchivoJornada(FilasSimples()));
        entorno.CopiarTablas({"ApuestasMD.prq", "ApuestasMR.prq", "PremiosMD.prq"});
        PonerPruebaConexion([] { return false; });
        // The program's scrutiny and the overlay's jobs, as the program sets them.
        escrutinioAntes_ = CosturasCubrirQuin::Programa().escrutinio;
        CosturasCubrirQuin::Programa().escrutinio = std::make_shared<ImpresionEditor>();
        trabajosAntes_ = Trabajos();
        Trabajos().ImprimirDesarrollo = [this](QWidget*, const MTApuestas* a, std::uint32_t pagina, std::uint32_t total,
                                               std::uint8_t local, std::uint8_t foraneo, std::uint8_t, std::int16_t,
                                               std::int16_t) {
            impreso = {a ? a->UltimaFila() : -1, int(pagina), int(total), local, foraneo};
        };
        Trabajos().Ganancias = [this](QWidget*, const std::uint32_t* a, std::uint8_t temporada, std::uint8_t jornada,
                                      bool quiniela, std::int16_t, std::int16_t) {
            ganancias.assign(a, a + 36);
            gananciasDe = temporada * 100 + jornada;
            EXPECT_TRUE(quiniela);
        };
    }
    ~VentanaGuardadas() override
    {
        Trabajos() = trabajosAntes_;
        CosturasCubrirQuin::Programa().escrutinio = escrutinioAntes_;
        PonerPruebaConexion(nullptr);
        QuitarGanchoAplicacion();
    }
    static void Mostrar(TFCubrirQuin& w)
    {
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    static void Pulsar(TFCubrirQuin& w, const std::string& nombre, QPoint donde = QPoint(7, 7))
    {
        QWidget* c = w.Control(nombre.c_str());
        ASSERT_TRUE(c) << nombre;
        ASSERT_TRUE(c->isVisibleTo(&w)) << nombre;
        ASSERT_TRUE(c->isEnabled()) << nombre;
        QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, donde);
    }
    static void Signo(TFCubrirQuin& w, int m, char ch)
    {
        Pulsar(w, "ResultQ1" + std::to_string(m), QPoint(ch == '1' ? 5 : ch == 'X' ? 25 : 45, 9));
    }
    static std::string Titulo(TFCubrirQuin& w, const char* grupo)
    {
        return static_cast<QGroupBox*>(w.Control(grupo))->title().toStdString();
    }
    // A Directa of two doubles and a triple, Pleno 1 - 2, by clicks in a cover window.
    static void EscribirDirecta(TFCubrirQuin& w)
    {
        Mostrar(w);
        Pulsar(w, "RMD");
        const char* const partidos[3] = {"1X", "X2", "1X2"};
        for (int m = 1; m <= 14; ++m)
            for (const char* ch = m <= 3 ? partidos[m - 1] : "1"; *ch; ++ch)
                Signo(w, m, *ch);
        Pulsar(w, "CPlenoL01");
        Pulsar(w, "CPlenoF02");
    }
    std::unique_ptr<TFCubrirQuin> Cubrir()
    {
        return std::make_unique<TFCubrirQuin>(nullptr, 15, 7, propias.propio.data(), &propias.pleno,
                                              &propias.resultados, &propias.confianza, 500, 100);
    }
    bool Archivo(const std::string& nombre) const { return entorno.Existe("Dat/T15/Qu1507" + nombre + ".prq"); }
    // A saved system of these columns (" " then the 14 signs a, b, c), the
    // signs its columns use marked, Pleno 1 - 2.
    static void GuardarSistema(std::initializer_list<const char*> filas)
    {
        MTApuestas columnas(0);
        TQuinielaRM::TablaSignosRM tabla{};
        for (const char* fila : filas) {
            columnas.AnadirFila(fila);
            for (int m = 1; m <= 14; ++m)
                tabla[m][fila[m] - 'a' + 1] = 1;
        }
        TQuinielaRM q(15, 7, columnas);
        q.PonerNumApuestas(columnas.UltimaFila());
        tabla[15][1] = tabla[16][2] = 1;
        q.PonerTablaSignos(tabla);
        ASSERT_TRUE(q.GuardarQuinielaRM());
    }

    // What the print job of a development was handed: the set's rows, page,
    // count and Pleno classes.
    std::array<int, 5> impreso{};
    std::vector<std::uint32_t> ganancias;
    int gananciasDe = 0;

private:
    std::shared_ptr<EscrutinioCubrirQuin> escrutinioAntes_;
    AbridoresTrabajo trabajosAntes_;
};

TEST_F(VentanaGuardadas, SavedByClicksAndWalkedThroughInTheViewWindow)
{
    {
        auto c = Cubrir();
        TFCubrirQuin& w = *c;
        EscribirDirecta(w);
        Pulsar(w, "BtGuardar");
        EXPECT_TRUE(Archivo("D01"));
        EXPECT_FALSE(w.Control("BtGuardar")->isEnabled());
        EXPECT_EQ(w.Nucleo().QuinielaGuardada, 1);
        // Another sign: the same editor saves a second file.
        Signo(w, 14, 'X');
        Pulsar(w, "BtGuardar");
        EXPECT_TRUE(Archivo("D02"));
        EXPECT_TRUE(mensajes.mensajes.empty());
    }
    // A saved system after them.
    const char* const otra = " abcabcabcabcab";
    GuardarSistema({" aaaaaaaaaaaaaa", " bbbbbbbbbbbbbb", " cccccccccccccc", otra, otra, otra, otra, otra, otra,
                    otra, otra, otra});

    TFCubrirQuin v(nullptr, 15, 7, NucleoCubrirQuin::ModoVer, 500, 100);
    Mostrar(v);
    EXPECT_NE(Titulo(v, "GQuiniela").find("( 1 / 2 )"), std::string::npos) << Titulo(v, "GQuiniela");
    Pulsar(v, "BotSiguiente");
    EXPECT_NE(Titulo(v, "GQuiniela").find("( 2 / 2 )"), std::string::npos) << Titulo(v, "GQuiniela");
    EXPECT_EQ(v.Nucleo().Signo(1, 14).SiEquis(), true) << "the second file on show";
    Pulsar(v, "BotSiguiente");
    ASSERT_EQ(v.Nucleo().TipoQuiniela, 5);

    // The system's page view: pages of eight columns, the second page by its button.
    ASSERT_EQ(static_cast<QPushButton*>(v.Control("BtImpresion"))->text().toStdString(), "Boletos");
    Pulsar(v, "BtImpresion");
    EXPECT_EQ(v.Nucleo().NumPaginas, 2);
    EXPECT_EQ(v.Nucleo().PaginaApuestas, 1);
    EXPECT_TRUE(v.Nucleo().Signo(2, 1).SiEquis());
    EXPECT_FALSE(v.Control("TBUnaRMenos")->isEnabled());
    Pulsar(v, "TBUnaRMas");
    EXPECT_EQ(v.Nucleo().PaginaApuestas, 2);
    EXPECT_TRUE(v.Nucleo().Signo(4, 14).SiEquis()) << "column 12 on the second page";
    EXPECT_EQ(v.Nucleo().Signo(5, 1).NumeroResultados(), 0);
    EXPECT_FALSE(v.Control("TBUnaRMas")->isEnabled());
    ASSERT_EQ(static_cast<QPushButton*>(v.Control("BtImpresion"))->text().toStdString(), "Impresion");
    Pulsar(v, "BtImpresion");
    EXPECT_EQ(impreso, (std::array<int, 5>{12, 2, 12, 1, 2})) << "the page on show of the whole set";

    // Dictation on the window's sound sink with nothing it can play (this
    // program folder has no sound files): the player is told once, in the
    // program's box, and the view stays usable as after a stop.
    ASSERT_NE(v.Nucleo().Entorno().Sonido(), nullptr);
    const CajasVistas sinSonido = ResponderCajas(QMessageBox::Ok, [&] { Pulsar(v, "BtPlay"); });
    EXPECT_EQ(sinSonido.textos.size(), 1u);
    EXPECT_TRUE(v.Control("BtPlay")->isVisibleTo(&v));
    EXPECT_FALSE(v.Control("BtPlayN")->isVisibleTo(&v));
    for (const char* n : {"BtImpresion", "BtBorrar", "TBRPrimera", "TBUnaRMenos"})
        EXPECT_TRUE(v.Control(n)->isEnabled()) << n;
}

// Eliminar in view asks first in the program's box, No its default: No keeps
// the saved bet, Si deletes it.
TEST_F(VentanaGuardadas, EliminarAsksBeforeDeletingTheSavedBet)
{
    {
        auto c = Cubrir();
        EscribirDirecta(*c);
        Pulsar(*c, "BtGuardar");
        Signo(*c, 14, 'X');
        Pulsar(*c, "BtGuardar");
    }
    ASSERT_TRUE(Archivo("D01") && Archivo("D02"));
    TFCubrirQuin v(nullptr, 15, 7, NucleoCubrirQuin::ModoVer, 500, 100);
    Mostrar(v);
    const CajasVistas no = ResponderCajas(QMessageBox::No, [&] { Pulsar(v, "BtEliminar"); });
    EXPECT_EQ(no.textos, std::vector<std::string>{"Seguro que quiere Eliminar la apuesta"});
    EXPECT_TRUE(no.noPorDefecto);
    EXPECT_TRUE(Archivo("D01") && Archivo("D02")) << "No deletes nothing";
    EXPECT_NE(Titulo(v, "GQuiniela").find("( 1 / 2 )"), std::string::npos) << Titulo(v, "GQuiniela");
    const CajasVistas si = ResponderCajas(QMessageBox::Yes, [&] { Pulsar(v, "BtEliminar"); });
    EXPECT_EQ(si.textos.size(), 1u);
    EXPECT_TRUE(Archivo("D01"));
    EXPECT_FALSE(Archivo("D02")) << "one bet is left";
    EXPECT_EQ(v.Nucleo().Signo(1, 14).SiEquis(), true) << "the second bet, now the first, on show";
}

// ".txt" of a saved system's page view writes its columns in the player's
// folder, says where and hands the file to the desktop; when the desktop
// opens nothing the player is told why.
TEST_F(VentanaGuardadas, TxtHandsTheWrittenBetsToTheDesktopOrSaysItCouldNot)
{
    GuardarSistema({" aaaaaaaaaaaaaa", " bbbbbbbbbbbbbb"});
    // The temporary folder lies outside the program folder, as the user's own does.
    QTemporaryDir fuera;
    ASSERT_TRUE(fuera.isValid());
    PonerCarpetaTemporal(fuera.path().toStdString() + "/");
    for (const bool abre : {true, false}) {
        SCOPED_TRACE(abre ? "the desktop opens it" : "nothing opens it");
        std::vector<std::string> dados;
        PonerEscritorio([&](const std::string& d) {
            dados.push_back(d);
            return abre;
        });
        TFCubrirQuin v(nullptr, 15, 7, NucleoCubrirQuin::ModoVer, 500, 100);
        Mostrar(v);
        ASSERT_EQ(v.Nucleo().TipoQuiniela, 5);
        Pulsar(v, "BtImpresion"); // Boletos: the page view
        const CajasVistas cajas = ResponderCajas(QMessageBox::Ok, [&] { Pulsar(v, "BtOnLine"); });
        PonerEscritorio(nullptr);
        const std::string txt = entorno.Ruta("ApTemp.txt");
        ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(txt)));
        EXPECT_FALSE(QFileInfo::exists(fuera.filePath(QStringLiteral("ApTemp.txt"))));
        ASSERT_EQ(dados.size(), 1u) << "the written file goes to the desktop";
        EXPECT_EQ(dados[0], "file://" + txt);
        std::vector<std::string> dichos{"Las apuestas se han escrito en " + txt + "."};
        if (!abre)
            dichos.push_back("No se ha podido abrir " + txt +
                             ": el escritorio no tiene ningun programa para abrir archivos de texto..");
        EXPECT_EQ(cajas.textos, dichos);
    }
    PonerCarpetaTemporal(temporal);
}

// ".txt" of the page view stays on: a second press writes the bets again
// and hands them to the desktop again, with no Volver and Boletos between.
TEST_F(VentanaGuardadas, TxtExportsAgainWithoutLeavingThePages)
{
    GuardarSistema({" aaaaaaaaaaaaaa", " bbbbbbbbbbbbbb"});
    int dados = 0;
    PonerEscritorio([&dados](const std::string&) {
        ++dados;
        return true;
    });
    TFCubrirQuin v(nullptr, 15, 7, NucleoCubrirQuin::ModoVer, 500, 100);
    Mostrar(v);
    Pulsar(v, "BtImpresion"); // Boletos: the page view
    const std::string txt = entorno.Ruta("ApTemp.txt");
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        std::filesystem::remove(txt);
        ResponderCajas(QMessageBox::Ok, [&] { Pulsar(v, "BtOnLine"); });
        EXPECT_TRUE(std::filesystem::exists(txt));
        EXPECT_EQ(dados, vez);
    }
    PonerEscritorio(nullptr);
}

// A dictation starts only where it is heard: with the three sounds in place
// and an output with no device the player is told, as without the sounds, and
// the view stays as it was; with a device the dictation runs and Stop ends it.
TEST_F(VentanaGuardadas, WithTheSoundsInPlaceAndNoDeviceNoDictationStarts)
{
    GuardarSistema({" aaaaaaaaaaaaaa", " bbbbbbbbbbbbbb"});
    for (const char* n : {"Img/1.wav", "Img/x.wav", "Img/2.wav"}) {
        const QByteArray onda = Onda(1, 16, 100);
        entorno.Escribir(n, std::string(onda.constData(), std::size_t(onda.size())));
    }
    for (const bool dispositivo : {false, true}) {
        SCOPED_TRACE(dispositivo ? "a device" : "no device");
        std::vector<QByteArray> tocadas;
        PonerPruebaSalidaAudio([&] { return new SalidaPrueba(dispositivo, tocadas); });
        TFCubrirQuin v(nullptr, 15, 7, NucleoCubrirQuin::ModoVer, 500, 100);
        Mostrar(v);
        Pulsar(v, "BtImpresion"); // Boletos: the page view
        const CajasVistas cajas = ResponderCajas(QMessageBox::Ok, [&] { Pulsar(v, "BtPlay"); });
        EXPECT_EQ(cajas.textos, dispositivo ? std::vector<std::string>{}
                                            : std::vector<std::string>{"No se puede dictar: no hay dispositivo de "
                                                                       "sonido o faltan los sonidos del dictado.."});
        EXPECT_EQ(v.Control("BtPlayN")->isVisibleTo(&v), dispositivo);
        EXPECT_NE(v.Control("BtPlay")->isVisibleTo(&v), dispositivo);
        EXPECT_EQ(v.Control("BtImpresion")->isEnabled(), !dispositivo) << "usable unless dictating";
        if (dispositivo) {
            Pulsar(v, "BtPlayN");
            EXPECT_TRUE(v.Control("BtPlay")->isVisibleTo(&v));
        }
        PonerPruebaSalidaAudio(nullptr);
    }
}

TEST_F(VentanaGuardadas, ResultsTypedIntoTheScrutinyWindowCountTheHits)
{
    {
        auto c = Cubrir();
        EscribirDirecta(*c);
        Pulsar(*c, "BtGuardar");
    }
    ASSERT_TRUE(Archivo("D01"));

    TFCubrirQuin v(nullptr, 15, 7, NucleoCubrirQuin::ModoEscrutinio, 500, 100);
    Mostrar(v);
    NucleoCubrirQuin& e = v.Nucleo();
    auto teclear = [&](int caja, Qt::Key tecla) {
        QWidget* box = v.Control(("EResult" + std::to_string(caja)).c_str());
        ASSERT_TRUE(box->isVisibleTo(&v)) << caja;
        box->setFocus();
        QTest::keyClick(box, tecla);
    };
    // Every match a 1; the Pleno 1 - 2 as the bet has it.
    for (int caja = 1; caja <= 14; ++caja) {
        teclear(caja, Qt::Key_1);
        teclear(caja, Qt::Key_Return);
    }
    EXPECT_EQ(e.NumEncuentrosConSigno, 14);
    EXPECT_EQ(static_cast<QLabel*>(v.Control("LR1"))->text().toStdString(), "1");
    teclear(15, Qt::Key_1);
    teclear(15, Qt::Key_Return);
    teclear(16, Qt::Key_2);
    teclear(16, Qt::Key_Return);
    EXPECT_TRUE(e.PlenoCompleto);
    // The best columns miss only match 2 (X2): 13 hits.
    EXPECT_EQ(static_cast<QLabel*>(v.Control("LECostAcrt"))->text().toStdString(), "13");
    EXPECT_TRUE(v.Control("StringPrem")->isVisibleTo(&v)) << "the grid of the categories";
    // The winnings overlay with the matchday's prize document.
    std::string xml = "<Premios>";
    for (int k = 0; k < 6; ++k)
        xml += "<C><A>1</A><P>2,5</P></C>";
    entorno.Escribir("Dat/T15/PreTQ15J07.xml", xml + "</Premios>");
    Pulsar(v, "BtPremios");
    ASSERT_EQ(ganancias.size(), 36u);
    EXPECT_EQ(gananciasDe, 1507);
    EXPECT_EQ(ganancias[12], 2u) << "the two 13s: either sign of match 2";
    EXPECT_EQ(ganancias[6], 0u);

    // A click on a result's label makes it unknown again and gives its box back.
    Pulsar(v, "LR3");
    EXPECT_EQ(e.Resultados[3], 'n');
    EXPECT_TRUE(v.Control("EResult3")->isVisibleTo(&v));
}

// A saved bet on show as the player sees it: the window's controls and the bet on the grid.
struct Vista {
    FotoVentana ventana;
    Instantanea rejilla;
    static Vista De(TFCubrirQuin& w) { return {FotoVentana::De(w), Instantanea::De(w.Nucleo())}; }
};

class CaminosGuardadas : public ConVentanasGuardadas {
protected:
    // The same bet reached by another path shows the same.
    static void Igual(const Vista& a, const Vista& b, const std::string& caminos)
    {
        EXPECT_EQ(a.ventana.Diferencias(b.ventana), "") << caminos;
        EXPECT_TRUE(a.rejilla == b.rejilla) << caminos << ": the bet on the grid";
    }
};

// However the player reaches a saved bet (at the opening or by any arrow), the
// window shows it the same: every control shown or hidden, enabled or not,
// placed and captioned alike, and the same bet on the grid. In view and in
// scrutiny, with no result known, all of them or one missing, for three bets
// of each type and for a matchday of every type. (The prize grid and the
// prize button were enabled on the first bet at the opening only.)
TEST_F(CaminosGuardadas, EverySavedBetShowsTheSameHoweverItIsReached)
{
    const char* const resultados[] = {nullptr, " aaaaaaaaaaaaaa10", " aaaaaaaaaaaaan10"};
    for (const std::string letras : {"SSS", "DDD", "RRR", "CCC", "MMM", "SSDDRRCCMM", "SSRRMM"}) {
        std::filesystem::remove_all(entorno.Ruta("Dat/T15"));
        entorno.Escribir("Dat/T15/Qu1507.prq", ArchivoJornada(FilasSimples()));
        for (char l : letras)
            GuardarTipo(l);
        const int n = int(letras.size());
        for (const char* r : resultados) {
            if (r)
                ASSERT_TRUE(TBDQuinielas(15, 7).PonerResultados(r));
            for (std::uint8_t modo : {NucleoCubrirQuin::ModoVer, NucleoCubrirQuin::ModoEscrutinio}) {
                SCOPED_TRACE(letras + (r ? std::string(", results") + r : ", no results") +
                             (modo == NucleoCubrirQuin::ModoVer ? ", view" : ", scrutiny"));
                auto w = Abrir(modo);
                // Only a Sencilla or a Directa marks an Elige 8 on its ticket
                // (the saved Sencillas here have one).
                auto elige8 = [&] {
                    const NucleoCubrirQuin& e = w->Nucleo();
                    if (e.TipoQuiniela <= 2)
                        return;
                    for (int m = 1; m <= 14; ++m)
                        EXPECT_EQ(e.EstadoCasillas[std::size_t(m)][43], 0)
                            << "an Elige 8 on the ticket of type " << int(e.TipoQuiniela) << ", match " << m;
                };
                std::vector<Vista> adelante{Vista::De(*w)};
                elige8();
                for (int i = 1; i < n; ++i) {
                    Clic(*w, "BotSiguiente");
                    adelante.push_back(Vista::De(*w));
                    elige8();
                }
                for (int i = n - 2; i >= 0; --i) {
                    Clic(*w, "BotAnterior");
                    Igual(adelante[std::size_t(i)], Vista::De(*w),
                          "bet " + std::to_string(i + 1) + (i == 0 ? " at the opening" : " by Siguiente") +
                              " and by Anterior");
                }
                Clic(*w, "BotUltima");
                Igual(adelante.back(), Vista::De(*w), "the last bet by Siguiente and by Ultima");
                elige8();
                Clic(*w, "BotPrimera");
                Igual(adelante.front(), Vista::De(*w), "the first bet at the opening and by Primera");
            }
        }
    }
}

} // namespace
