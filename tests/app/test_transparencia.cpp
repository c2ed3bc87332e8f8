// The job overlay: the start-up job's server-message rules over Mensaje and
// Comodin, the forecast job's other-competitions question, the winnings job's
// hit table, the print seam, the pinned position, and the whole life of one
// overlay shown modally (timer, job, close).
#include "app/Actualizar.h"
#include "app/Comodin.h"
#include "platform/Servicio.h"
#include "app/Transparencia.h"
#include "controls/Trabajos.h"
#include "controls/CasillaNumerica.h"
#include "controls/Gancho.h"
#include "controls/RsultadoQuiniela.h"
#include "forecast/GeneraPrns.h"
#include "model/Clasequiniela.h"
#include "platform/Settings.h"
#include "quinigol/Claseapuestasqg.h"
#include "quinigol/Clasequinigol.h"
#include "model/Claseapuestas.h"
#include "scrutiny/Impresion.h"
#include "service/ServicioPrueba.h"
#include "support/Entorno.h"

#include <QApplication>
#include <QKeyEvent>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>

using namespace brovena;
using brovena::prueba::ConEntorno;

namespace {

// While alive, runs accion once on the first top-level window of type T that
// is shown. The show itself is caught (a timer's poll can miss a window that
// opens and closes between two ticks, as a quick run does); the action runs
// from the event loop right after, so a modal dialog is inside its exec.
template <class T> class AlAbrirse : public QObject {
public:
    explicit AlAbrirse(std::function<void(T*)> accion) : accion_(std::move(accion))
    {
        qApp->installEventFilter(this);
    }
    ~AlAbrirse() override { qApp->removeEventFilter(this); }
    bool abierto = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!abierto && e->type() == QEvent::Show) {
            if (auto* d = dynamic_cast<T*>(o); d && d->isWindow()) {
                abierto = true;
                QMetaObject::invokeMethod(
                    d, [this, p = QPointer<T>(d)] { if (p) accion_(p.data()); }, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    std::function<void(T*)> accion_;
};

class Capa : public ConEntorno {
protected:
    void SetUp() override { PonerPruebaConexion([] { return false; }); }
    void TearDown() override
    {
        PonerPruebaConexion(nullptr);
        TFTransparencia::AbrirGeneradorPronostico = nullptr;
        TFTransparencia::AbrirImpresora = nullptr;
    }
    void Mensaje(std::optional<bool> mensaje, std::optional<bool> comodin)
    {
        entorno.CrearRegistro();
        Registro r(true);
        if (mensaje)
            r.EscribirBool("Mensaje", *mensaje);
        if (comodin)
            r.EscribirBool("Comodin", *comodin);
        for (int i = 1; i <= 5; ++i)
            r.EscribirCadena("TextoL" + std::to_string(i), "linea " + std::to_string(i));
        r.EscribirCadena("DAUrl", "http://ejemplo.es");
        r.Sincronizar();
    }
    // Runs the start-up job; the message dialog, when it opens, is closed with
    // its box ticked or not. Returns the lines it showed (empty: no dialog).
    std::vector<std::string> Arranque(const std::string& usuario, bool anular)
    {
        std::vector<std::string> lineas;
        AlAbrirse<TFComodin> vigia1([&](TFComodin* d) {
            for (int i = 1; i <= 5; ++i)
                lineas.push_back(d->Linea[i]->text().toStdString());
            d->CAnular->setChecked(anular);
            d->BtGuardarClick();
        });
        TFTransparencia t(nullptr, false, usuario, 0, 0);
        t.EjecutarTrabajo();
        return lineas;
    }
    static std::optional<bool> Leer(const char* nombre) { return Registro(false).LeerBool(nombre); }
};

TEST_F(Capa, MensajePendienteSinComodin)
{
    Mensaje(true, false);
    auto l = Arranque("", true);
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[0], "linea 1");
    EXPECT_EQ(Leer("Mensaje"), false); // dismissed for good
}

TEST_F(Capa, ComodinSinUsuarioInvitaAlAlta)
{
    Mensaje(true, true);
    auto l = Arranque("", false);
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[0], "Darte de alta como usuario de BV, te ");
    EXPECT_EQ(l[4], "Unete a la comunidad de BV");
    EXPECT_EQ(Leer("Comodin"), true);
    EXPECT_EQ(Leer("Mensaje"), true); // box unticked: shown again next time
}

TEST_F(Capa, ComodinConUsuarioMuestraElMensaje)
{
    Mensaje(true, true);
    auto l = Arranque("Pepe", false);
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[4], "linea 5");
    EXPECT_EQ(Leer("Comodin"), false);
}

TEST_F(Capa, SinMensajeNoSeAbreNada)
{
    struct Caso {
        std::optional<bool> mensaje, comodin;
    } casos[] = {{false, true}, {std::nullopt, false}, {true, std::nullopt}};
    for (const Caso& c : casos) {
        Mensaje(c.mensaje, c.comodin);
        // a dialog that opened would stay open: close it so the test goes on
        auto l = Arranque("", true);
        EXPECT_TRUE(l.empty());
        Registro(true).Borrar("Mensaje");
        Registro(true).Borrar("Comodin");
    }
}

TEST_F(Capa, IconoVacioEsInf)
{
    Mensaje(true, false);
    TFTransparencia* capa = nullptr;
    AlAbrirse<TFComodin> vigia2([&](TFComodin* d) { d->BtGuardarClick(); });
    TFTransparencia t(nullptr, false, "", 0, 0);
    capa = &t;
    t.EjecutarTrabajo();
    EXPECT_EQ(capa->IconoMensaje, "Inf.bmp");
    EXPECT_EQ(capa->EnlaceMensaje, "http://ejemplo.es");
}

TEST_F(Capa, PronosticoPreguntaOtrasCompeticionesSoloSiHacePeso)
{
    TQuiniela q(24, 5);
    ASSERT_TRUE(q.Guardar());
    int generador = 0;
    TFTransparencia::AbrirGeneradorPronostico = [&](TFTransparencia& t) {
        ++generador;
        EXPECT_EQ(t.TextoTrabajo, "PRAUTO");
        EXPECT_EQ(t.Jornada, 5);
    };
    std::vector<std::uint8_t> pesos(13, 0);
    entorno.Escribir("Dat/PrcntFat.prq", pesos);
    bool dialogo = false;
    {
        TFTransparencia t(nullptr, 0, &q, nullptr, nullptr, nullptr, nullptr, true, "10005", 0, 0);
        t.EjecutarTrabajo();
    }
    EXPECT_EQ(generador, 1);
    // match 3 has weights of its own that use the factor
    pesos[6] = 10;
    entorno.Escribir("Dat/Fact3Jor5.prq", pesos);
    AlAbrirse<TFComodin> vigia3([&](TFComodin* d) {
        dialogo = true;
        EXPECT_TRUE(d->CEncL[3]->isEnabled());
        EXPECT_FALSE(d->CEncL[1]->isEnabled());
        d->BtAsignarClick();
    });
    {
        TFTransparencia t(nullptr, 0, &q, nullptr, nullptr, nullptr, nullptr, true, "10005", 0, 0);
        t.EjecutarTrabajo();
        EXPECT_EQ(t.TablaOtrasComp[3], 1);
        EXPECT_EQ(t.TablaOtrasComp[0], 0);
    }
    EXPECT_TRUE(dialogo);
    EXPECT_EQ(generador, 2);
}

TEST_F(Capa, QuinigolConPesosGeneralesOfreceTodo)
{
    TQuiniGol g(24, 2);
    std::vector<std::uint8_t> pesos(13, 0);
    pesos[6] = 5;
    entorno.Escribir("Dat/PrcntFatQG.prq", pesos);
    int ofrecidos = 0;
    AlAbrirse<TFComodin> vigia4([&](TFComodin* d) {
        for (int m = 1; m <= 6; ++m)
            ofrecidos += d->CEncL[2 * m]->isEnabled();
        d->BtAsignarClick();
    });
    TFTransparencia t(nullptr, &g, nullptr, nullptr, nullptr, false, 0, 0);
    t.EjecutarTrabajo();
    EXPECT_EQ(ofrecidos, 6);
}

TEST_F(Capa, GananciasLiberaLaTablaYPremiosUsaCeros)
{
    // Counts beyond 16 bits: a Quinigol list of 16^6 bets has 759,375 with 2 hits.
    auto tabla = std::make_unique<std::uint32_t[]>(36);
    tabla[0] = 759375;
    bool visto = false;
    AlAbrirse<TFComodin> vigia5([&](TFComodin* d) {
        visto = d->TablaAciertos != nullptr && d->TablaAciertos[0] == 759375;
        d->LMDButton1->click();
    });
    TFTransparencia t(nullptr, std::move(tabla), 24, 5, true, 100, 100);
    EXPECT_EQ(t.PosX, 122);
    EXPECT_EQ(t.width(), 800);
    t.EjecutarTrabajo();
    EXPECT_TRUE(visto);
    EXPECT_FALSE(t.TablaAciertos);

    bool ceros = false;
    AlAbrirse<TFComodin> vigia6([&](TFComodin* d) {
        ceros = d->TablaAciertos && d->TablaAciertos[0] == 0 && d->width() == 362;
        d->LMDButton1->click();
    });
    TFTransparencia p(nullptr, 24, 5, 0, 0, true);
    p.EjecutarTrabajo();
    EXPECT_TRUE(ceros);
}

TEST_F(Capa, LosAbridoresDelProgramaAbrenLaCapaYElDialogo)
{
    PonerAbridoresTrabajo();
    std::array<std::uint32_t, 36> aciertos{};
    aciertos[6] = 70000;
    std::uint32_t visto = 0;
    int ancho = 0;
    AlAbrirse<TFComodin> vigia([&](TFComodin* d) {
        visto = d->TablaAciertos ? d->TablaAciertos[6] : 0;
        d->LMDButton1->click();
    });
    AlAbrirse<TFTransparencia> capa([&](TFTransparencia* t) { ancho = t->width(); });
    Trabajos().Ganancias(nullptr, aciertos.data(), 24, 5, false, 0, 0);
    EXPECT_EQ(visto, 70000u) << "the counts reach the dialog";
    EXPECT_EQ(ancho, 896) << "the Quinigol overlay";

    bool alta = false;
    AlAbrirse<TFComodin> vigia2([&](TFComodin* d) {
        alta = d->Alta;
        d->BtCancelar->click();
    });
    Trabajos().AltaUsuario(nullptr, "", 0, 0);
    EXPECT_TRUE(alta);
}

TEST_F(Capa, ElPronosticoDelProgramaAbreElGeneradorSobreLaCapa)
{
    PonerAbridoresTrabajo();
    TFGeneraPrns::PausasReales = false;
    TQuiniela q(24, 5);
    ASSERT_TRUE(q.Guardar());
    std::array<FilaPronostico, 16> propio{};
    PronosticoGoles pleno{4, 4, 4, 4};
    TablaResultadosPartidos resultados{};
    TablaConfianza confianza{};
    QPoint posicion;
    AlAbrirse<TFGeneraPrns> generador([&](TFGeneraPrns* g) { posicion = g->PosicionFijada(); });
    {
        TFTransparencia t(nullptr, 0, &q, propio.data(), &pleno, &resultados, &confianza, true, "10005", 100, 40);
        t.EjecutarTrabajo();
        EXPECT_EQ(posicion, QPoint(t.PosX + 36, t.PosY + 170));
    }
    TFGeneraPrns::PausasReales = true;
    EXPECT_TRUE(generador.abierto);
    // No weights, no league data: every match at factor 0.
    EXPECT_EQ(propio[1], (FilaPronostico{30, 40, 30}));
    EXPECT_EQ(pleno, (PronosticoGoles{0, 0, 0, 0}));
    EXPECT_EQ(confianza[15], 100.0f);
}

TEST_F(Capa, ImpresionPasaPorSuVentanaYNoTocaLasMarcas)
{
    int llamadas = 0;
    const std::uint8_t marcas[4] = {1, 2, 3, 4};
    TFTransparencia::AbrirImpresora = [&](TFTransparencia& t) {
        ++llamadas;
        EXPECT_EQ(t.MarcasApuesta, marcas);
        EXPECT_EQ(t.TipoApuesta, 4);
    };
    TFTransparencia t(nullptr, marcas, 4, 1, 1, 0, 0);
    EXPECT_FALSE(t.CasillaCondVar->isHidden());
    EXPECT_FALSE(t.CasillaElegido8->isHidden());
    EXPECT_EQ(t.RsultadoQuiniela1->y(), 140);
    EXPECT_EQ(t.width(), 804);
    t.EjecutarTrabajo();
    t.EjecutarTrabajo(); // one job, once
    EXPECT_EQ(llamadas, 1);
    EXPECT_EQ(marcas[2], 3);
}

TEST_F(Capa, LosTrabajosDeImpresionAbrenLaVentanaDeBoletos)
{
    PonerAbridoresTrabajo();
    MarcasBoleto marcas{};
    MTApuestas desarrollo(10);
    MTApuestasQG lista(7);
    struct Caso {
        std::function<std::unique_ptr<TFTransparencia>()> capa;
        int variante, tipo;
    };
    const Caso casos[] = {
        {[&] { return std::make_unique<TFTransparencia>(nullptr, &marcas, 2, 1, 1, 0, 0); }, 1, 2},
        {[&] { return std::make_unique<TFTransparencia>(nullptr, &desarrollo, 1u, 10u, 3, 1, 1, 0, 0); }, 2, 5},
        {[&] { return std::make_unique<TFTransparencia>(nullptr, static_cast<const void*>(&marcas), 2, 0, 0); }, 3, 0},
        {[&] { return std::make_unique<TFTransparencia>(nullptr, &lista, 2u, 7u, 0, 0, 1); }, 4, 3},
    };
    for (const Caso& c : casos) {
        VarianteImpresion vista;
        std::int32_t paginas = -1;
        AlAbrirse<TFImpresion> ventana([&](TFImpresion* w) {
            vista = w->Variante();
            paginas = w->Rango.Paginas;
            w->SalirClick();
        });
        auto t = c.capa();
        t->EjecutarTrabajo();
        ASSERT_TRUE(ventana.abierto) << c.variante;
        EXPECT_EQ(vista.variante, c.variante);
        EXPECT_EQ(vista.tipo, c.tipo);
        if (c.variante == 2)
            EXPECT_EQ(paginas, 2);
        if (c.variante == 4)
            EXPECT_EQ(paginas, 2) << "pages of six Quinigol bets";
    }
}

TEST_F(Capa, SeMuestraSeEjecutaYSeCierraSola)
{
    // A print job whose ticket window opens nothing: the overlay only
    // runs it and closes.
    int trabajos = 0;
    TFTransparencia::AbrirImpresora = [&](TFTransparencia&) { ++trabajos; };
    const std::uint8_t marcas[4] = {};
    TFTransparencia t(nullptr, static_cast<const void*>(marcas), 1, 10, 20);
    EXPECT_EQ(t.PosX, 16);
    EXPECT_EQ(t.PosY, 76);
    QTimer::singleShot(100, &t, [&t] { t.move(0, 0); });
    QTimer::singleShot(50, &t, [&t] { // Escape before the job starts does not end the overlay
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&t, &esc);
    });
    QTimer::singleShot(5000, &t, [&t] { t.done(99); }); // a hang would end here
    const int r = t.exec();
    EXPECT_EQ(r, 0);
    EXPECT_TRUE(t.Hecho());
    EXPECT_EQ(trabajos, 1);
    EXPECT_EQ(t.pos(), QPoint(16, 76));
    EXPECT_NEAR(t.windowOpacity(), 205.0 / 255.0, 0.01);

    // No settings key, offline: the start-up has nothing to show, and shows
    // no veil either.
    AlAbrirse<TFTransparencia> velo([](TFTransparencia*) {});
    TFTransparencia a(nullptr, false, "", 10, 20);
    EXPECT_EQ(a.exec(), 0);
    EXPECT_TRUE(a.Hecho());
    EXPECT_FALSE(velo.abierto);
}

// An editor asked to stand where the screen does not let it (or where the
// window manager does not put it) takes its ticket window along: the ticket's
// boxes keep their places over the editor's captions, wherever it stands.
TEST_F(Capa, TheTicketWindowStandsOverItsEditorWhereverTheEditorStands)
{
    TFTransparencia::AbrirImpresora = [](TFTransparencia&) {};
    // First where it is asked to stand, then kept inside the screen.
    const QPoint pedidas[] = {{20, 30}, {-120, 30}, {-3, -200}};
    std::optional<QPoint> propia;
    for (const QPoint pedida : pedidas) {
        SCOPED_TRACE(std::to_string(pedida.x()) + "," + std::to_string(pedida.y()));
        QWidget editor;
        editor.resize(1000, 600);
        FijarPosicion(&editor, pedida);
        editor.show();
        if (!propia)
            ASSERT_EQ(editor.pos(), pedida);
        else
            ASSERT_NE(editor.pos(), pedida);
        const std::uint8_t marcas[12] = {};
        // The Quinigol editor's simple ticket, given from where the editor
        // was asked to stand.
        TFTransparencia t(&editor, static_cast<const void*>(marcas), std::uint8_t(1), std::int16_t(pedida.x()),
                          std::int16_t(pedida.y()));
        const QPoint sobre = QPoint(t.PosX, t.PosY) - editor.mapToGlobal(QPoint(0, 0));
        if (!propia)
            propia = sobre;
        EXPECT_EQ(sobre, *propia);
    }
}

TEST_F(Capa, DejaVerAlQueLlamaAtenuadoAunqueElSistemaNoMezcleVentanas)
{
    // A caller all red, under an overlay on a platform that cannot blend
    // windows (offscreen, as an X server without a compositor): the overlay
    // draws the caller dimmed itself, not a blank face over it.
    TFTransparencia::AbrirImpresora = [](TFTransparencia&) {};
    QWidget dueno;
    QPalette rojo = dueno.palette();
    rojo.setColor(QPalette::Window, Qt::red);
    dueno.setPalette(rojo);
    dueno.setAutoFillBackground(true);
    dueno.setGeometry(0, 0, 480, 540);
    dueno.show();
    const std::uint8_t marcas[4] = {};
    TFTransparencia t(&dueno, static_cast<const void*>(marcas), 1, 0, 0);
    QImage visto;
    QTimer::singleShot(50, &t, [&] { visto = t.grab().toImage(); });
    t.exec();
    ASSERT_FALSE(visto.isNull());
    const QColor cara = t.palette().color(QPalette::Button);
    const QColor c = visto.pixelColor(visto.width() / 2, visto.height() / 2);
    // 205 of 255 of the face over the red: the red shows through, dimmed.
    EXPECT_NEAR(c.red(), (205 * cara.red() + 50 * 255) / 255, 3);
    EXPECT_NEAR(c.green(), 205 * cara.green() / 255, 3);
}

TEST_F(Capa, ArranqueSinAjustesDelServicioNoAbreLaActualizacion)
{
    // Online, but nothing names the service: no key at all, or a key
    // without the FTP settings. There is nothing to update.
    PonerPruebaConexion([] { return true; });
    for (bool clave : {false, true}) {
        SCOPED_TRACE(clave ? "key without the service" : "no key");
        if (clave) {
            entorno.CrearRegistro();
            Registro r(true);
            r.EscribirBool("Mensaje", false);
            r.Sincronizar();
        }
        AlAbrirse<TFActualizar> vigia([](TFActualizar* v) { v->done(TFActualizar::mrOk); });
        TFTransparencia t(nullptr, false, "", 0, 0);
        t.EjecutarTrabajo();
        EXPECT_FALSE(vigia.abierto);
    }
}

TEST_F(ConEntorno, ArranqueEnLineaActualizaYMuestraElMensajeUnaVez)
{
    prueba::ServicioPrueba servicio;
    servicio.EscribirAjustes();
    servicio.Escribir("public_ftp/NewDatos/Dat/T24/Qu2401.prq", std::string(100, 'x'));
    {
        Registro r(true);
        r.EscribirBool("Mensaje", true);
        r.EscribirBool("Comodin", false);
        r.EscribirCadena("TextoL1", "Nuevas reducciones");
        r.Sincronizar();
    }
    prueba::RelojPrueba reloj;
    TFTransparencia::RelojActualizar = &reloj;
    int mensajes = 0;
    for (int vez = 0; vez < 2; ++vez) {
        AlAbrirse<TFComodin> vigia([&](TFComodin* d) {
            ++mensajes;
            d->CAnular->setChecked(true);
            d->BtGuardarClick();
        });
        TFTransparencia t(nullptr, false, "Pepe", 0, 0);
        t.EjecutarTrabajo();
    }
    TFTransparencia::RelojActualizar = nullptr;
    EXPECT_TRUE(entorno.Existe("Dat/T24/Qu2401.prq"));
    EXPECT_TRUE(entorno.Existe("Dat/LastDescarga.dat"));
    EXPECT_EQ(mensajes, 1);
    EXPECT_EQ(Registro(false).LeerBool("Mensaje"), false);
}

} // namespace
