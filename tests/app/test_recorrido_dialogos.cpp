// The program's dialogs as a player meets them on the build's demo data,
// offline, printing to PDF: Calibrar with its reminder, a bar dragged and the
// other-competitions weight set; the sign-up of a new user, refused offline,
// then accepted by the test service, and the change of that name; the
// other-competitions question that Pronosticar then asks; the reduction
// search over a filtered Multiple Directa, searching and stopped; the ticket
// window over a saved Sencilla and over a saved Multiple. Every dialog is
// opened by a press and release of the mouse on its control, each of its
// states passes the surface check and leaves its picture, and each message
// box is answered with the mouse.
#include "Recorrido.h"
#include "app/CreaQuiniela.h"
#include "app/WinMain.h"
#include "forecast/GeneraPrns.h"
#include "forecast/PesoFactores.h"
#include "generation/VentanaCoceR.h"
#include "platform/Servicio.h"
#include "platform/Settings.h"
#include "scrutiny/Impresoras.h"
#include "service/ServicioPrueba.h"
#include "support/Entorno.h"

#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace brovena;
using namespace brovena::prueba;
namespace fs = std::filesystem;

namespace {

// What lies over another on purpose in the walk's windows.
const std::vector<SolapePermitido> kSolapes = {
    // Met by the surface check, not yet mended:
    kBoletoQuinielaSobreLista,
};

const std::string kRecordatorio =
    "Recuerda que la suma del Peso Porcetual de todos los Factores, sin contar Factor Otras Competiciones tiene "
    "que ser 100%";
const std::string kSinConexion = "Parece que el Pc no esta conectado a internet..";

// Where the handle of the bar stands at the value v.
QPoint Asa(QSlider* s, int v)
{
    QStyleOptionSlider o;
    o.initFrom(s);
    o.orientation = s->orientation();
    o.minimum = s->minimum();
    o.maximum = s->maximum();
    o.tickPosition = s->tickPosition();
    o.tickInterval = s->tickInterval();
    o.sliderPosition = v;
    o.sliderValue = v;
    o.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    return s->style()->subControlRect(QStyle::CC_Slider, &o, QStyle::SC_SliderHandle, s).center();
}

// Drags the handle of the bar of that name from where it stands to the value v.
void Arrastrar(QWidget* w, const char* nombre, int v)
{
    auto* s = w->findChild<QSlider*>(QString::fromLatin1(nombre));
    ASSERT_TRUE(s && s->isVisible() && s->isEnabled()) << nombre;
    const QPoint desde = Asa(s, s->value()), hasta = Asa(s, v);
    QTest::mousePress(s, Qt::LeftButton, {}, desde);
    for (int paso = 1; paso <= 4; ++paso)
        QTest::mouseMove(s, desde + (hasta - desde) * paso / 4);
    QTest::mouseRelease(s, Qt::LeftButton, {}, hasta);
    QApplication::processEvents();
    EXPECT_EQ(s->value(), v) << nombre;
}

// Calibrar: the home-ground bar dragged 10 down and back, the other
// competitions weighed at 10%, applied and left.
void Calibrar(QWidget* w)
{
    auto* campo = w->findChild<QSlider*>(QStringLiteral("BarCampo"));
    ASSERT_TRUE(campo);
    const int antes = campo->value();
    ASSERT_GE(antes, 10);
    Arrastrar(w, "BarCampo", antes - 10);
    Estado(w, "calibrar-arrastrada");
    Arrastrar(w, "BarCampo", antes);
    Arrastrar(w, "BarOComp", 10);
    Estado(w, "calibrar-otras-competiciones");
    Clic(w, "BtAplicar");
    Estado(w, "calibrar-aplicada");
    Clic(w, "BtSalir");
}

// The sign-up of a new user: the name and address typed, Registrar refused
// while offline, then accepted by the service.
void Alta(QWidget* w)
{
    Teclear(w, "NUsuar", "Jugador");
    Estado(w, "alta-nombre");
    Teclear(w, "NEmail", "jugador@correo.es");
    Estado(w, "alta-completa");
    EnLaModal("alta-sin-conexion", [&] { Clic(w, "BtAsignar"); }, Responder(QMessageBox::Ok, kSinConexion));
    Estado(w, "alta-tras-el-aviso");
    PonerPruebaConexion([] { return true; });
    Clic(w, "BtAsignar");
    PonerPruebaConexion([] { return false; });
}

// The change of the name: one letter typed, then Cancelar.
void CambioDeNombre(QWidget* w)
{
    Teclear(w, "NUsuar", "J");
    Estado(w, "cambio-de-nombre-escrito");
    Clic(w, "BtCancelar");
}

// The other-competitions question: the home side of the first match ticked,
// assigned.
void OtrasCompeticiones(QWidget* w)
{
    Clic(w, "CEnc01L");
    Estado(w, "otras-competiciones-marcada");
    Clic(w, "BtAsignar");
}

// Pronosticar from the main window to the cover editor, answering the
// other-competitions question on the way; en_editor is done in the editor.
void Pronosticar(QWidget* principal, const std::string& estado, const std::function<void(QWidget*)>& en_editor)
{
    EnLaModal(
        estado + "-editor",
        [&] {
            EnLaModal(
                estado, [&] { Clic(principal, "BotPronosticar"); }, OtrasCompeticiones, true, "brovena::TFComodin");
        },
        en_editor, false, "brovena::TFCubrirQuin");
}

// The Pleno al 15 of the cover editor, 1-1.
void Pleno(QWidget* e)
{
    Clic(e, "CPlenoL01", QPoint(7, 7));
    Clic(e, "CPlenoF01", QPoint(7, 7));
}

// Cover: a Sencilla of two columns (all ones, all draws), saved.
void Sencilla(QWidget* e)
{
    for (int fila = 1; fila <= 14; ++fila) {
        Clic(e, "ResultQ1" + std::to_string(fila), QPoint(9, 9));
        Clic(e, "ResultQ2" + std::to_string(fila), QPoint(27, 9));
    }
    Pleno(e);
    Clic(e, "BtGuardar");
    Clic(e, "BtSalir");
}

// The reduction search: an objective of one bet typed, searching and
// stopped, then left. One bet never covers every column of the set (some
// differ from it in all five varied matches), so the search runs until it
// is stopped however fast the machine is.
void Cocer(QWidget* w)
{
    auto* c = qobject_cast<TFCoceR*>(w);
    ASSERT_TRUE(c);
    Teclear(w, "EObjApts", "1");
    Estado(w, "cocer-objetivo");
    Clic(w, "BotComenzar");
    ASSERT_TRUE(QTest::qWaitFor(
        [c] { return c->Nucleo().EstadoActual == NucleoCoceR::Estado::Buscando; }, 30000));
    Estado(w, "cocer-buscando");
    Clic(w, "BotParar");
    EXPECT_TRUE(QTest::qWaitFor(
        [c] { return c->Nucleo().EstadoActual == NucleoCoceR::Estado::Terminada; }, 30000));
    Estado(w, "cocer-parada");
    Clic(w, "BtSalir");
}

const std::string kGuardarDirecta = "Guardar guarda la Quiniela Multiple Directa de 72 apuestas, no las 11 apuestas que "
                                    "se muestran, que se guardan con GuardaR. Guardar la Multiple Directa?";

// Cover: a Multiple Directa of three doubles and two triples reduced to 13
// hits, the columns of 13 ones filtered out, the reduction search of that set, then the Directa
// saved.
void Directa(QWidget* e)
{
    Clic(e, "RMD", QPoint(7, 7));
    for (int fila = 1; fila <= 14; ++fila) {
        Clic(e, "ResultQ1" + std::to_string(fila), QPoint(9, 9));
        if (fila <= 5)
            Clic(e, "ResultQ1" + std::to_string(fila), QPoint(27, 9));
        if (fila >= 4 && fila <= 5)
            Clic(e, "ResultQ1" + std::to_string(fila), QPoint(45, 9));
    }
    Pleno(e);
    Clic(e, "CReducc13", QPoint(7, 7));
    EnLaModal(
        "filtros", [&] { Clic(e, "BtNSig"); },
        [](QWidget* f) {
            Clic(f, "CUno13");
            Clic(f, "BAplicar");
        },
        false, "TFFiltros");
    EnLaModal("cocer", [&] { Clic(e, "BtCocer"); }, Cocer, true, "TFCoceR");
    // The filtered set is on show: Guardar asks before it saves the Directa.
    EnLaModal("guardar-directa", [&] { Clic(e, "BtGuardar"); }, Responder(QMessageBox::Yes, kGuardarDirecta), true,
              "QMessageBox");
    Clic(e, "BtSalir");
}

// View: the ticket window over the saved Sencilla, then over the Multiple.
void Boletos(QWidget* e)
{
    Boleto(e, "boleto-sencilla");
    Clic(e, "BotSiguiente");
    Boleto(e, "boleto-multiple");
    Clic(e, "BtSalir");
}

// The walk from the main window, once its start is done, on a matchday the
// filter PRONOSTICABLE offers.
void Recorrer(TFCrearQuiniela& v, EntornoTemporal& entorno)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return v.ArranqueHecho != 0; }, 10000));
    Clic(&v, "RAct", QPoint(7, 8));
    const int j = v.JornadaElegida;
    const std::string jornada = "Dat/T25/Qu25" + std::string(j < 10 ? "0" : "") + std::to_string(j);

    EnLaModal(
        "calibrar",
        [&] {
            EnLaModal(
                "calibrar-recordatorio", [&] { Clic(&v, "BotCalibrar"); }, Responder(QMessageBox::Ok, kRecordatorio),
                true, "QMessageBox");
        },
        Calibrar, true, "brovena::TFFactores");
    PesoFactores pesos;
    ASSERT_TRUE(LeerPesos(ArchivoPesosGeneral(JuegoPesos::Quiniela), pesos));
    EXPECT_EQ(pesos.PesoOtrasCompeticiones, 10);

    EnLaModal("alta", [&] { Clic(&v, "ImgUsuario"); }, Alta, true, "brovena::TFComodin");
    EXPECT_EQ(Registro(false).LeerCadena("NUsuario"), "Jugador");
    EnLaModal("cambio-de-nombre", [&] { Clic(&v, "ImgUsuario"); }, CambioDeNombre, true, "brovena::TFComodin");

    Pronosticar(&v, "otras-competiciones", Sencilla);
    EXPECT_TRUE(entorno.Existe(jornada + "S01.prq"));
    Pronosticar(&v, "otras-competiciones-de-nuevo", Directa);
    EXPECT_TRUE(entorno.Existe(jornada + "D01.prq"));

    EnLaModal("ver", [&] { Clic(&v, "BotVer"); }, Boletos, false, "brovena::TFCubrirQuin");
}

TEST(RecorridoDialogos, EachDialogIsSeenAtEveryStateAPlayerBringsItTo)
{
    EntornoTemporal entorno;
    ASSERT_TRUE(entorno.CopiarPrograma()) << "no demo data in " << BROVENA_PROGRAM_DIR;
    ServicioPrueba servicio;
    servicio.EscribirAjustes();
    servicio.Configurar(R"({"registro": "OK"})");
    PonerPruebaConexion([] { return false; });
    PonerCarpetaTemporal(entorno.Carpeta() + "tmp/");
    fs::create_directories(entorno.Carpeta() + "tmp");
    fs::create_directories(entorno.Carpeta() + "pdf");
    PonerImpresoras(std::make_unique<ImpresorasPdf>(entorno.Carpeta() + "pdf", 150));
    TFGeneraPrns::PausasReales = false;
    Mirada() = {"dialogos-", kSolapes, {}};

    bool terminado = false;
    QObject contexto;
    QTimer::singleShot(0, &contexto, [&] {
        TFCrearQuiniela* v = VentanaPrincipal();
        ASSERT_TRUE(v);
        Recorrer(*v, entorno);
        terminado = true;
        v->close();
    });
    EXPECT_EQ(WinMain(*static_cast<QApplication*>(QCoreApplication::instance())), 0);
    EXPECT_TRUE(terminado);
    PonerImpresoras(nullptr);
    PonerPruebaConexion(nullptr);
    PonerCarpetaTemporal("");
    TFGeneraPrns::PausasReales = true;
}

} // namespace
