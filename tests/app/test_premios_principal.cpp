// Escrutinio of a matchday without bets shows its prize amounts only from a
// document that reads, in both games, against the test service: a damaged
// one in the season folder is fetched again and the service's whole one takes
// its place; one of the service's that does not read never lands, and the
// player is told.
#include "DesdePrincipal.h"
#include "app/Comodin.h"
#include "app/CreaQuiniela.h"
#include "app/Transparencia.h"
#include "controls/EsperaVentanas.h"
#include "controls/Gancho.h"
#include "controls/NotificadorCajas.h"
#include "editor/FixturasQuiniGol.h"
#include "model/Clasebdquinielas.h"
#include "platform/Archivos.h"
#include "platform/Notificador.h"
#include "platform/Settings.h"
#include "service/ServicioPrueba.h"
#include "support/Entorno.h"
#include "support/FixturaJornada.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// A prize document of six categories, each prize the one given.
std::string Premios(const std::string& premio)
{
    std::string x = "<?xml version=\"1.0\"?>\n<Premios>";
    for (int k = 0; k < 6; ++k)
        x += "<C><A>" + std::to_string(k + 1) + "</A><P>" + premio + "</P></C>";
    return x + "</Premios>\n";
}

// Cut after its first category: a document of nothing but noughts.
const std::string kDanado = "<?xml version=\"1.0\"?>\n<Premios><C><A>1</A><P>9,99</P></C>";

// What Escrutinio showed: the boxes' texts (each answered Aceptar with the
// mouse) and the prize of the first category of each prize dialog (closed
// with Salir).
class Vistos : public QObject {
public:
    Vistos()
    {
        connect(&t_, &QTimer::timeout, this, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible() && b->button(QMessageBox::Ok)) {
                    cajas.push_back(b->text().toStdString());
                    QTest::mouseClick(b->button(QMessageBox::Ok), Qt::LeftButton);
                    return;
                }
                if (auto* d = qobject_cast<TFComodin*>(w); d && d->isVisible() && EditorLibre(d)) {
                    premios.push_back(d->Pr[0]->text().toStdString());
                    QTest::mouseClick(d->LMDButton1, Qt::LeftButton);
                    return;
                }
            }
        });
        t_.start(10);
    }
    std::vector<std::string> cajas, premios;

private:
    QTimer t_;
};

class PremiosPrincipal : public ::testing::Test {
protected:
    ServicioPrueba servicio; // online
    NotificadorCajas notificador;

    void SetUp() override
    {
        servicio.Configurar(R"({"cierre_retardo": -1})");
        InstalarEsperaVentanas();
        PonerNotificador(&notificador);
        PonerAbridoresTrabajo();
    }
    void TearDown() override
    {
        PonerNotificador(nullptr);
        QuitarGanchoAplicacion();
    }
};

} // namespace

TEST_F(PremiosPrincipal, EscrutinioShowsOnlyADocumentThatReadsAndLandsOnlyOneThatReads)
{
    const std::string kIlegible = " no se puede leer; no se ha guardado..";
    struct Caso {
        const char* nombre;
        std::string local, remoto; // empty: no file
        const char* premio;        // the dialog's first prize; nullptr: no dialog
        const char* caja;          // the box's text, or its end; nullptr: none
    };
    const Caso casos[] = {
        {"damaged here, whole on the service", kDanado, Premios("10,50"), "10,50", nullptr},
        {"missing here, damaged on the service", "", kDanado, nullptr, "ILEGIBLE"},
        {"damaged here and on the service", kDanado, "<Premios>", nullptr, "ILEGIBLE"},
        {"damaged here, none on the service", kDanado, "", nullptr,
         "Aun no hay datos sobre importe de los premios.."},
        {"whole here", Premios("7,25"), kDanado, "7,25", nullptr},
    };
    for (bool quiniela : {true, false}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(quiniela ? "Quiniela, " : "Quinigol, ") + c.nombre);
            EntornoTemporal entorno;
            entorno.CrearRegistro();
            servicio.EscribirAjustes();
            {
                Registro r(true);
                r.EscribirCadena("Temp", "25");
                r.EscribirBool("Virgen", false);
                r.Sincronizar();
            }
            entorno.CopiarTablas({"ApuestasMD.prq", "ApuestasMR.prq", "PremiosMD.prq", "ApuestasQGM.prq"});
            entorno.Escribir("Dat/T25/Qu2501.prq", ArchivoJornada(FilasSimples()));
            entorno.Escribir("Dat/T25/QuG2501.prq", ArchivoJornadaQG());
            ASSERT_TRUE(TBDQuinielas(25, 1).PonerResultados("xaaaaaaaaaaaaaa12"));
            ResultadosQuiniGolJornada1(entorno, "25");
            const std::string nombre = quiniela ? "PreTQ25J01.xml" : "PreTQG25J01.xml";
            const std::string local = "Dat/T25/" + nombre, remoto = "public_ftp/NewDatos/Dat/T25/" + nombre;
            std::filesystem::remove(servicio.Ruta(remoto));
            if (!c.local.empty())
                entorno.Escribir(local, c.local);
            if (!c.remoto.empty())
                servicio.Escribir(remoto, c.remoto);
            const std::string temporal = entorno.Ruta("Tmp/");
            CrearCarpetas(temporal);
            PonerCarpetaTemporal(temporal);
            {
                RelojPrueba reloj;
                TFCrearQuiniela v(nullptr, &reloj);
                ASSERT_NO_FATAL_FAILURE(MostrarPrincipal(v, quiniela));
                ASSERT_EQ(v.JornadaElegida, 1);
                Vistos vistos;
                Pulsar(v.BotEscrutinio);
                QApplication::processEvents();
                EXPECT_EQ(vistos.premios, c.premio ? std::vector<std::string>{c.premio} : std::vector<std::string>{});
                if (!c.caja)
                    EXPECT_EQ(vistos.cajas, std::vector<std::string>{});
                else if (std::string(c.caja) == "ILEGIBLE")
                    EXPECT_EQ(vistos.cajas, (std::vector<std::string>{"El importe de los premios que ha llegado del servicio (" +
                                                                       nombre + ")" + kIlegible}));
                else
                    EXPECT_EQ(vistos.cajas, std::vector<std::string>{c.caja});
                EXPECT_EQ(v.Libre, 1);
            }
            // What stands here: the service's document once it read, else what was.
            const std::string queda = c.premio && c.local != Premios("7,25") ? c.remoto : c.local;
            if (queda.empty()) {
                EXPECT_FALSE(entorno.Existe(local));
            } else {
                const auto d = entorno.Leer(local);
                EXPECT_EQ(std::string(d.begin(), d.end()), queda);
            }
            EXPECT_TRUE(ListarArchivos(temporal, "PreTQ").empty()) << "nothing left in the temporary folder";
            PonerCarpetaTemporal(servicio.Temporal());
        }
    }
}
