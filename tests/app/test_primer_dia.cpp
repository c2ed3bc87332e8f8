// A new player's first day: the program started on no player's folder at all,
// which its start makes from what ships once the window is painted. The
// window shows from its first paint what it shows once the copy is done (the
// season, the matchday, its matches, its height), and the first Pronosticar
// of either game runs the program's own forecast with the weights that came
// with the copy, as any later start's does.
#include "ArranqueVisto.h"
#include "Recorrido.h"
#include "app/Arranque.h"
#include "app/CreaQuiniela.h"
#include "app/CreaQuinielaPiezas.h"
#include "forecast/GeneraPrns.h"
#include "platform/Ajustes.h"
#include "platform/Archivos.h"
#include "platform/CarpetaJugador.h"
#include "platform/ProgramDir.h"
#include "platform/Servicio.h"
#include "support/Entorno.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// What ships, in a folder of the test's own, and a player's folder that does
// not exist yet; no settings file: a new player's first start.
class PrimerDia : public ConEntorno {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(entorno.CopiarPrograma()) << "no demo data in " << BROVENA_PROGRAM_DIR;
        std::filesystem::remove(entorno.ArchivoRegistro());
        jugador = std::filesystem::path(entorno.Carpeta()).parent_path().parent_path().string() + "/jugador/";
        PonerCarpetasPrograma(entorno.Carpeta(), jugador);
        PonerPruebaConexion([] { return false; });
        TFGeneraPrns::PausasReales = false;
    }
    void TearDown() override
    {
        TFGeneraPrns::PausasReales = true;
        PonerPruebaConexion(nullptr);
        PonerDirAplicacion(entorno.Carpeta());
    }
    std::string jugador;
};

// What the main window shows of the season and the matchday.
struct Vista {
    std::string temporada, jornada, partido;
    int alto = 0;
    bool flechas = false;
    bool operator==(const Vista&) const = default;
};

Vista VistaDe(const TFCrearQuiniela& v)
{
    return {v.LTemp->text().toStdString(), v.CNListQui->currentText().toStdString(),
            v.Encuentro[1]->text().toStdString(), v.height(), v.ImgFlech->isVisible()};
}

std::ostream& operator<<(std::ostream& o, const Vista& v)
{
    return o << "'" << v.temporada << "', matchday '" << v.jornada << "', '" << v.partido << "', " << v.alto
             << " px, arrows " << v.flechas;
}

// Every file under a folder, with its size and the time it last changed.
std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> Archivos(const std::string& carpeta)
{
    std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> r;
    for (const auto& e : std::filesystem::recursive_directory_iterator(carpeta))
        if (e.is_regular_file())
            r[e.path().string()] = {e.file_size(), e.last_write_time()};
    return r;
}

} // namespace

// The window's first paint shows the season, matchday and matches it shows
// once the copy is done, and the copy, which the window's line tells, changes
// neither them nor the window's height.
TEST_F(PrimerDia, TheWindowShowsFromItsFirstPaintWhatTheCopyBrings)
{
    ASSERT_TRUE(CarpetaPorPreparar(CarpetasActuales()));
    const auto distribuidos = Archivos(entorno.Carpeta() + "/Dat");
    CrearAjustesIniciales();
    PrepararCarpetaTrasPintado(CarpetasActuales());
    TFCrearQuiniela v;
    std::vector<Vista> vistas;
    bool linea = false;
    ASSERT_TRUE(ArrancarViendo(v, [&] {
        vistas.push_back(VistaDe(v));
        linea = linea || v.LPreparacion->isVisible();
    }));

    EXPECT_TRUE(ExisteArchivo(jugador + "Dat/T25/Qu2501.prq")) << "the copy did not come";
    EXPECT_TRUE(Archivos(entorno.Carpeta() + "/Dat") == distribuidos) << "what ships was written to";
    EXPECT_TRUE(linea) << "the copy was not told";
    ASSERT_FALSE(vistas.empty());
    const Vista al_final = VistaDe(v);
    EXPECT_EQ(al_final.temporada, "25 - 26");
    EXPECT_TRUE(al_final.flechas);
    const auto otra = std::find_if(vistas.begin(), vistas.end(),
                                   [&](const Vista& x) { return !(x == al_final); });
    EXPECT_TRUE(otra == vistas.end())
        << "paint " << (otra - vistas.begin()) + 1 << " of " << vistas.size() << " showed "
        << *otra << "; the start's end shows " << al_final;
}

// The first Pronosticar of a new player, in both games: the forecast window
// works out the program's forecast, and the editor opens with it (the BV
// source on, the forecast's marks beside the matches); Calibrar shows the
// weights in use.
TEST_F(PrimerDia, TheFirstPronosticarHasTheProgramsForecastInBothGames)
{
    for (const bool quiniela : {true, false}) {
        SCOPED_TRACE(quiniela ? "Quiniela" : "Quinigol");
        std::filesystem::remove_all(jugador);
        std::filesystem::remove(entorno.ArchivoRegistro());
        Mirada() = {quiniela ? "primer-dia-" : "primer-dia-quinigol-", {}, {}};
        PrepararCarpetaTrasPintado(CarpetasActuales());
        int imagen_calibrar = -1;
        bool generado = false, con_bv = false;
        int marcas = 0;
        QTimer generador;
        QObject::connect(&generador, &QTimer::timeout, [&] {
            if (auto* g = qobject_cast<TFGeneraPrns*>(QApplication::activeModalWidget()))
                generado = generado || g->Nucleo().PronosticoDesactivado == 0;
        });
        generador.start(5);
        const bool hecho = TrasArrancar([&](TFCrearQuiniela* v) {
            if (!quiniela)
                Clic(v, "BotQuiniGol");
            imagen_calibrar = v->ImagenCalibrar;
            Clic(v, "RAct", QPoint(7, 8));
            EnLaModal(
                "editor", [&] { Clic(v, "BotPronosticar"); },
                [&](QWidget* e) {
                    if (quiniela) {
                        con_bv = Hijo(e, "BtPrBV")->isEnabled();
                        for (int m = 1; m <= 14; ++m)
                            marcas += Hijo(e, "SPrAuto" + DosDigitos(m))->isVisible() ? 1 : 0;
                    } else {
                        con_bv = true;
                        for (int m = 1; m <= 6; ++m)
                            marcas += Hijo(e, "BPrD" + std::to_string(m))->isVisible() ? 1 : 0;
                    }
                    Clic(e, "BtSalir");
                },
                false, quiniela ? "brovena::TFCubrirQuin" : "brovena::TFCubrirQuiniG");
            v->close();
        });
        generador.stop();
        ASSERT_TRUE(hecho) << "the main window never came up";
        EXPECT_EQ(imagen_calibrar, 4) << "Calibrar shows the weights disabled";
        EXPECT_TRUE(generado) << "the forecast window worked out no forecast";
        EXPECT_TRUE(con_bv) << "the BV source is off";
        EXPECT_GT(marcas, 0) << "no forecast beside the matches";
    }
}
