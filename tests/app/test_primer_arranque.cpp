// The first start of a new user: no settings file yet. The program makes the
// settings key with its first values, so the prices are the defaults and not
// 0, and the service's first settings copy gets as far as the prices.
#include "Recorrido.h"
#include "app/CreaQuiniela.h"
#include "editor/FixturasEditor.h"
#include "forecast/GeneraPrns.h"
#include "model/Clasequiniela.h"
#include "model/Clasequinielasn.h"
#include "platform/Ajustes.h"
#include "platform/Servicio.h"
#include "platform/Settings.h"
#include "quinigol/Clasequinigol.h"
#include "support/LimiteFifo.h"

#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <unistd.h>

using namespace brovena;
using namespace brovena::prueba;

namespace {

class PrimerArranque : public prueba::ConEditor {
protected:
    PrimerArranque()
    {
        entorno.Escribir("Dat/T15/Qu1507.prq", prueba::ArchivoJornada(prueba::FilasSimples()));
        std::filesystem::remove(entorno.ArchivoRegistro());
    }
    // Column c of the Sencilla: sign 1 in every match, written with the mouse.
    static void Columna(NucleoCubrirQuin& e, int c)
    {
        for (int r = 1; r <= 14; ++r)
            e.ResultQ11MouseUp(c, r, BotonRaton::Izquierdo, 5, 9);
    }
};

} // namespace

TEST_F(PrimerArranque, TheKeyIsMadeAndASencillaIsPricedByTheDefaults)
{
    // Without a key the prices are a first start's already.
    ASSERT_FALSE(Registro(false).Abierto());
    EXPECT_EQ(TQuiniela(15, 7).CosteApuesta(), 0.75f);
    EXPECT_EQ(TQuiniela(15, 7).CosteElige8(), 0.5f);
    EXPECT_EQ(TQuiniGol(15, 7).GetCoste(), 1.0f);

    ASSERT_TRUE(CrearAjustesIniciales());
    EXPECT_TRUE(std::filesystem::exists(entorno.ArchivoRegistro()));
    const TQuiniela q(15, 7);
    EXPECT_EQ(q.CosteApuesta(), 0.75f);
    EXPECT_EQ(q.CosteElige8(), 0.5f);
    EXPECT_EQ(TQuiniGol(15, 7).GetCoste(), 1.0f);

    // A Sencilla of two columns and the Pleno al 15 in the cover editor.
    auto e = AbrirCubrir();
    Columna(*e, 1), Columna(*e, 2);
    e->CPlenoL00MouseUp(0, 1, BotonRaton::Izquierdo);
    e->CPlenoL00MouseUp(1, 2, BotonRaton::Izquierdo);
    EXPECT_EQ(e->C("LApuestas").titulo, "2");
    EXPECT_EQ(e->C("LECostAcrt").titulo, "1,5");
}

TEST_F(PrimerArranque, AKeyThatExistsIsLeftAlone)
{
    ASSERT_TRUE(CrearAjustesIniciales());
    {
        Registro r(false);
        r.EscribirCadena(ajustes::CosteQ, "0,80");
        r.Borrar(ajustes::Mensaje);
    }
    EXPECT_FALSE(CrearAjustesIniciales());
    Registro r(false);
    EXPECT_EQ(r.LeerCadena(ajustes::CosteQ), "0,80");
    EXPECT_FALSE(r.LeerBool(ajustes::Mensaje).has_value());
}

TEST_F(PrimerArranque, TheFirstSettingsCopyTakesThePricesSeasonAndForum)
{
    ASSERT_TRUE(CrearAjustesIniciales());
    const std::string xml = entorno.Ruta("XMLDat.xml");
    entorno.Escribir("XMLDat.xml",
                     "<D><s><i/><i>21</i><i/><i/><i/></s><s><b><i/><i/><i/></b><b><i/><i/><i/></b><b><i/><i/><i/></b>"
                     "</s><s><i>Bienvenido</i><i/><i/><i/><i/><i/></s><s><i/><i>0</i><i>0</i></s>"
                     "<s><i>0.80</i><i>1.5</i><i>0.6</i></s><s><i>25</i></s><s><i>SI</i></s></D>");
    Registro r(false);
    const ResultadoCopia c = CopiarAjustesServidor(xml, r);
    EXPECT_TRUE(c.completa);
    EXPECT_EQ(r.LeerBool(ajustes::Mensaje), true);
    EXPECT_EQ(r.LeerCadena(ajustes::TextoL1), "Bienvenido");
    EXPECT_EQ(r.LeerCadena(ajustes::CosteQ), "0.80");
    EXPECT_EQ(r.LeerCadena(ajustes::CosteQG), "1.5");
    EXPECT_EQ(r.LeerCadena(ajustes::CostE8), "0.6");
    EXPECT_EQ(r.LeerCadena(ajustes::Temp), "25");
    EXPECT_EQ(r.LeerCadena(ajustes::Foro), "SI");
}

// A stored price that is no price reads as the default: a column 0,75, an
// Elige8 bet 0,5, a Quinigol bet 1; a real price is read as it stands.
TEST_F(PrimerArranque, APriceThatIsNoPriceReadsAsTheDefault)
{
    ASSERT_TRUE(CrearAjustesIniciales());
    const struct {
        std::string texto;
        float columna, elige8, quinigol;
    } casos[] = {
        {"0,90", 0.9f, 0.9f, 0.9f},
        {"1000", 1000.0f, 1000.0f, 1000.0f},
        {"-5", 0.75f, 0.5f, 1.0f},
        {"-1", 0.75f, 0.5f, 1.0f},
        {"-2", 0.75f, 0.5f, 1.0f},
        {"0", 0.75f, 0.5f, 1.0f},
        {"0,00", 0.75f, 0.5f, 1.0f},
        {"1" + std::string(39, '0'), 0.75f, 0.5f, 1.0f},
        {"1e999", 0.75f, 0.5f, 1.0f},
        {"inf", 0.75f, 0.5f, 1.0f},
        {"1000,01", 0.75f, 0.5f, 1.0f},
        {"caro", 0.75f, 0.5f, 1.0f},
        {"0." + std::string(45, '0') + "1", 0.75f, 0.5f, 1.0f}, // 0 as a float
        {"0,004", 0.75f, 0.5f, 1.0f},                          // "0,00" to the cent
        {"", 0.75f, 0.5f, 1.0f},                               // empty: as absent
    };
    for (const auto& c : casos) {
        SCOPED_TRACE("'" + c.texto + "'");
        {
            Registro r(false);
            r.EscribirCadena(ajustes::CosteQ, c.texto);
            r.EscribirCadena(ajustes::CostE8, c.texto);
            r.EscribirCadena(ajustes::CosteQG, c.texto);
        }
        TQuinielaSN q(15, 7);
        EXPECT_EQ(q.CosteApuesta(), c.columna);
        EXPECT_EQ(q.CosteElige8(), c.elige8);
        EXPECT_EQ(TQuiniGol(15, 7).GetCoste(), c.quinigol);
        // The cost shown: twelve columns and one Elige8 bet.
        q.PonerNumApuestas(12);
        q.PonerNumElige8(1);
        EXPECT_FLOAT_EQ(q.CosteTotal(), 12 * c.columna + c.elige8);
        EXPECT_GT(q.CosteTotal(), 0.0f);
    }
}

// Something under the settings file's name that cannot be read as a file: no
// reader waits on it or replaces it; the run takes its first values from a
// file of its own and the name that could not be read is told.
TEST_F(PrimerArranque, ASettingsFileThatIsNoFileIsLeftAndTheRunStartsWithItsFirstValues)
{
    namespace fs = std::filesystem;
    const std::string ajustes = entorno.ArchivoRegistro();
    const struct {
        const char* nombre;
        fs::file_type tipo;
    } casos[] = {{"FIFO", fs::file_type::fifo}, {"folder", fs::file_type::directory},
                 {"no read permission", fs::file_type::regular}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        if (c.tipo == fs::file_type::regular && ::geteuid() == 0)
            continue; // whoever runs as root reads every file
        Registro::PonerArchivo(ajustes);
        fs::remove_all(ajustes);
        if (c.tipo == fs::file_type::fifo)
            ASSERT_TRUE(prueba::CrearFifo(ajustes));
        else if (c.tipo == fs::file_type::directory)
            fs::create_directory(ajustes);
        else {
            std::ofstream(ajustes) << "[General]\nCosteQ=2\n";
            fs::permissions(ajustes, fs::perms::none);
        }
        prueba::LimiteFifo limite({ajustes});
        EXPECT_FALSE(Registro(false).Abierto());
        EXPECT_FALSE(Registro(true).Abierto());
        EXPECT_EQ(TQuiniela(15, 7).CosteApuesta(), 0.75f) << "the missing key's price, a first start's";

        EXPECT_EQ(ApartarAjustesIlegibles(), ajustes);
        EXPECT_EQ(TextoAjustesIlegibles(ajustes),
                  "No se ha podido leer el archivo de ajustes " + ajustes +
                      ": el programa empieza con sus primeros valores..");
        EXPECT_TRUE(CrearAjustesIniciales());
        EXPECT_EQ(TQuiniela(15, 7).CosteApuesta(), 0.75f);
        EXPECT_EQ(TQuiniela(15, 7).CosteElige8(), 0.5f);
        EXPECT_EQ(TQuiniGol(15, 7).GetCoste(), 1.0f);
        EXPECT_FALSE(limite.Vencido()) << "a reader waited on the FIFO";
        EXPECT_EQ(fs::symlink_status(ajustes).type(), c.tipo) << "the file is left as it stands";
        fs::permissions(ajustes, fs::perms::owner_all, fs::perm_options::add);
    }
    Registro::PonerArchivo(ajustes);
    fs::remove_all(ajustes);
    EXPECT_EQ(ApartarAjustesIlegibles(), "") << "no file at all is a first start, not a file that cannot be read";
}

namespace {

// An environment variable set (or removed) for as long as the object lives.
class Variable {
public:
    Variable(const char* nombre, const char* valor) : nombre_(nombre)
    {
        if (const char* v = std::getenv(nombre))
            antes_ = v;
        if (valor)
            ::setenv(nombre, valor, 1);
        else
            ::unsetenv(nombre);
    }
    ~Variable()
    {
        if (antes_)
            ::setenv(nombre_, antes_->c_str(), 1);
        else
            ::unsetenv(nombre_);
    }

private:
    const char* nombre_;
    std::optional<std::string> antes_;
};

} // namespace

// Where no settings file can be made or opened (a home that is no folder,
// a BROVENA_SETTINGS in a folder that cannot be made, or a file that cannot
// be read and no temporary folder for one of the run's own), the program
// starts as a first start does: the player is told once, in the program's
// box, that it cannot keep its settings, and a method is priced by the first
// start's prices, not at 0. A sound settings file that cannot be written
// (read-only) gives its own prices, and the player is told once that no
// setting can be kept; the file stays as it was.
TEST(PrimerArranqueSinAjustes, ThePlayerIsToldOnceAndTheMethodsArePricedAsOnAFirstStart)
{
    const struct {
        const char* nombre;
        bool ajustes_en_casa;   // the settings under HOME, no BROVENA_SETTINGS
        bool ilegible;          // BROVENA_SETTINGS names a folder
        bool sin_temporal;      // the temporary folder cannot be made either
        bool solo_lectura;      // BROVENA_SETTINGS names a sound file without write permission
    } casos[] = {
        {"BROVENA_SETTINGS in a folder that cannot be made", false, false, false, false},
        {"a home where nothing can be made", true, false, false, false},
        {"an unreadable settings file and no temporary folder", false, true, true, false},
        {"a read-only settings file", false, false, false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EntornoTemporal entorno;
        ASSERT_TRUE(entorno.CopiarPrograma()) << "no demo data in " << BROVENA_PROGRAM_DIR;
        // A file where the folders should go: nothing can be made under it,
        // whoever runs the test.
        const std::string archivo = entorno.Carpeta() + "archivo";
        std::ofstream(archivo) << "no es una carpeta";
        const std::string carpeta = entorno.Carpeta() + "carpeta";
        std::filesystem::create_directories(carpeta);
        const std::string ajustes = c.ilegible       ? carpeta
                                    : c.solo_lectura ? carpeta + "/Brovena.ini"
                                                     : archivo + "/Software/Brovena.ini";
        const std::string contenido = "[General]\nCosteQ=0.80\nCostE8=0.5\nCosteQG=1\nVirgen=false\nMensaje=false\n";
        if (c.solo_lectura) {
            std::ofstream(ajustes) << contenido;
            namespace fs = std::filesystem;
            fs::permissions(ajustes, fs::perms::owner_read | fs::perms::group_read);
            // Whoever runs as root writes every file that is not immutable.
            auto escribible = [&] { return ::access(ajustes.c_str(), W_OK) == 0; };
            if (escribible() && (!PonerInmutable(ajustes, true) || escribible()))
                continue;
        }
        Variable home("HOME", c.ajustes_en_casa ? archivo.c_str() : std::getenv("HOME"));
        Variable xdg("XDG_CONFIG_HOME", nullptr);
        Variable settings("BROVENA_SETTINGS", c.ajustes_en_casa ? nullptr : ajustes.c_str());
        Registro::PonerArchivo("");
        const std::string nombre = Registro::Archivo();
        ASSERT_EQ(nombre, c.ajustes_en_casa ? archivo + "/.config/Software/Brovena.ini" : ajustes);
        const std::string temporal = c.sin_temporal ? archivo + "/tmp/" : entorno.Carpeta() + "tmp/";
        if (!c.sin_temporal)
            std::filesystem::create_directories(temporal);
        PonerCarpetaTemporal(temporal);
        PonerPruebaConexion([] { return false; });
        TFGeneraPrns::PausasReales = false;
        Mirada() = {"sin-ajustes-", {}, {}};

        // The boxes, read and answered with the mouse; the other-competitions
        // question, should the forecast ask it, answered as it stands.
        std::vector<std::string> cajas;
        QTimer respuestas;
        respuestas.setInterval(20);
        QObject::connect(&respuestas, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || !m->isVisible())
                return;
            if (auto* caja = qobject_cast<QMessageBox*>(m); caja && caja->button(QMessageBox::Ok)) {
                cajas.push_back(caja->text().toStdString());
                QTest::mouseClick(caja->button(QMessageBox::Ok), Qt::LeftButton);
            } else if (m->inherits("brovena::TFComodin")) {
                if (QWidget* asignar = Hijo(m, "BtAsignar"); asignar && asignar->isVisible())
                    QTest::mouseClick(asignar, Qt::LeftButton);
            }
        });
        respuestas.start();
        std::string apuestas, coste;
        const bool hecho = TrasArrancar([&](TFCrearQuiniela* v) {
            // The start done: PRONOSTICABLE, Pronosticar, then a Sencilla of
            // two columns (all ones, all draws) and its Pleno.
            Clic(v, "RAct", QPoint(7, 8));
            EnLaModal(
                "editor", [&] { Clic(v, "BotPronosticar"); },
                [&](QWidget* e) {
                    for (int fila = 1; fila <= 14; ++fila) {
                        Clic(e, "ResultQ1" + std::to_string(fila), QPoint(9, 9));
                        Clic(e, "ResultQ2" + std::to_string(fila), QPoint(27, 9));
                    }
                    Clic(e, "CPlenoL01", QPoint(7, 7));
                    Clic(e, "CPlenoF01", QPoint(7, 7));
                    auto texto = [e](const char* n) {
                        auto* l = e->findChild<QLabel*>(QString::fromLatin1(n));
                        return l ? l->text().toStdString() : std::string("(none)");
                    };
                    apuestas = texto("LApuestas");
                    coste = texto("LECostAcrt");
                    Clic(e, "BtSalir");
                },
                false, "brovena::TFCubrirQuin");
            v->close();
        });
        respuestas.stop();
        EXPECT_TRUE(hecho) << "the main window never came up";
        EXPECT_EQ(apuestas, "2");
        if (c.solo_lectura) {
            EXPECT_EQ(cajas, std::vector<std::string>{"No se puede escribir en el archivo de ajustes " + nombre +
                                                      ": el programa no podra guardar ningun ajuste.."});
            EXPECT_EQ(coste, "1,6") << "two columns at the file's price";
            std::ifstream f(ajustes);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), contenido) << "the file is left as it was";
            PonerInmutable(ajustes, false);
            namespace fs = std::filesystem;
            fs::permissions(ajustes, fs::perms::owner_write, fs::perm_options::add);
        } else {
            EXPECT_EQ(cajas, std::vector<std::string>{(c.ilegible ? "No se ha podido leer el archivo de ajustes "
                                                                  : "No se ha podido crear el archivo de ajustes ") +
                                                      nombre +
                                                      ": el programa empieza con sus primeros valores y no podra "
                                                      "guardar ningun ajuste.."});
            EXPECT_EQ(coste, "1,5") << "two columns at a first start's price";
            EXPECT_FALSE(Registro(false).Abierto()) << "nothing was made where nothing can be";
        }
        PonerPruebaConexion(nullptr);
        PonerCarpetaTemporal("");
        TFGeneraPrns::PausasReales = true;
    }
}
