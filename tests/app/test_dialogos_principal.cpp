// The main window's dialogs as a player meets them, on a display of their own
// under a window manager with real X input (support/EntradaX.h): the sign-up
// "Alta Nuevo Usuario" left with Esc, as with Cancelar, and the season
// report's Imprimir, which shows the busy pointer from the press on, gives
// the file dialog the plain one and leaves none behind. The tests skip where
// Xvfb, openbox or XCB are missing.
#include "app/Comodin.h"
#include "app/CreaQuiniela.h"
#include "app/Transparencia.h"
#include "app/WinMain.h"
#include "controls/Gancho.h"
#include "controls/NotificadorCajas.h"
#include "platform/Notificador.h"
#include "platform/Servicio.h"
#include "platform/Settings.h"
#include "scrutiny/Impresoras.h"
#include "scrutiny/InformeG.h"
#include "support/Entorno.h"
#include "support/EntradaX.h"
#include "support/Esperas.h"
#include "support/PantallaPropia.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

using namespace brovena;
using namespace brovena::prueba;

namespace {

const PantallaPropia pantalla;

EntradaX& Entrada() { return EntradaComun(); }

bool Ocupado()
{
    return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

// A player's click on the control once its window is on the screen.
void Clic(QWidget* c)
{
    ASSERT_TRUE(c && c->isVisible() && c->isEnabled());
    ASSERT_TRUE(Hasta([c] { return !Entrada().Marco(c->window()).isEmpty(); })) << "not on the screen";
    EXPECT_TRUE(Entrada().Clic(c)) << c->objectName().toStdString();
}

// Runs hacer from the event loop, out of the watcher's own timer (which
// does not fire again while its slot runs, as it would while a click it
// sends opens a modal window).
void Despues(std::function<void()> hacer)
{
    QTimer::singleShot(0, qApp, std::move(hacer));
}

// The program's printers: those of a system with one printer installed, as
// slow to list as a print system is, and after it the PDF file. Each listing
// notes whether the busy pointer was on when it was asked.
class SistemaLento : public ListaImpresoras {
public:
    std::vector<std::string> Nombres() const override
    {
        ocupado.push_back(Ocupado());
        QTest::qWait(150);
        return {};
    }
    std::string Predeterminada() const override { return {}; }
    std::unique_ptr<QPrinter> Crear(int, const std::string&) override { return nullptr; }
    mutable std::vector<bool> ocupado;
};

class DialogosPrincipal : public ConEntorno {
protected:
    void SetUp() override
    {
        ExigirEntradaX(pantalla);
        if (IsSkipped() || HasFatalFailure())
            return;
        PrepararAplicacion(*static_cast<QApplication*>(QCoreApplication::instance()));
        PonerNotificador(&cajas_);
        PonerPruebaConexion([] { return false; });
        PonerAbridoresTrabajo();
        preparado_ = true;
    }
    void TearDown() override
    {
        if (!preparado_)
            return;
        PonerImpresoras(nullptr);
        PonerPruebaConexion(nullptr);
        PonerNotificador(nullptr);
        QuitarGanchoAplicacion();
    }

    std::unique_ptr<TFCrearQuiniela> Principal()
    {
        entorno.CrearRegistro();
        Registro r(true);
        r.EscribirCadena("Temp", "25");
        r.EscribirBool("Virgen", false);
        r.Sincronizar();
        auto v = std::make_unique<TFCrearQuiniela>();
        v->ArranqueHecho = 1;
        v->show();
        EXPECT_TRUE(EsperarColocada(v.get()));
        v->RefrescarTemporada();
        return v;
    }

    NotificadorCajas cajas_;
    bool preparado_ = false;
};

// "Alta Usuario" with a name typed, then Esc: the dialog goes as with
// Cancelar, the name is not kept, and the main window takes clicks again.
TEST_F(DialogosPrincipal, EscLeavesTheSignUpAsCancelarDoes)
{
    ASSERT_TRUE(entorno.CopiarPrograma()) << "no demo data in " << BROVENA_PROGRAM_DIR;
    auto v = Principal();
    QPointer<TFComodin> alta;
    bool escrito = false, cerrado = false;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (!alta) {
            alta = qobject_cast<TFComodin*>(QApplication::activeModalWidget());
            return;
        }
        if (escrito || !alta->isVisible() || Entrada().Marco(alta).isEmpty())
            return;
        escrito = true;
        vigia.stop();
        Clic(alta->NUsuar);
        for (char c : std::string("ana"))
            EXPECT_TRUE(Entrada().Tecla(std::uint32_t(c)));
        EXPECT_EQ(alta->NUsuar->text().toStdString(), "ana");
        EXPECT_TRUE(Entrada().Tecla(EntradaX::kEscape));
        cerrado = Hasta([&] { return !alta || !alta->isVisible(); }, 10);
        if (!cerrado && alta)
            alta->BtCancelarClick();
    });
    vigia.start(20);
    Clic(v->findChild<QWidget*>(QStringLiteral("ImgUsuario")));
    ASSERT_TRUE(Hasta([&] { return escrito && !QApplication::activeModalWidget(); }, 20)) << "no sign-up dialog";
    EXPECT_TRUE(cerrado) << "Esc left the dialog open";
    EXPECT_EQ(Registro(false).LeerCadena("NUsuario"), "");
    EXPECT_EQ(v->Libre, 1);
}

// Imprimir of the season report opened from the main window: the busy
// pointer is on from the press, before the print system is asked for its
// printers; the file dialog has the plain pointer; the report is
// written and no busy pointer stays.
TEST_F(DialogosPrincipal, TheReportsImprimirShowsTheWaitAtOnce)
{
    ASSERT_TRUE(entorno.CopiarPrograma()) << "no demo data in " << BROVENA_PROGRAM_DIR;
    auto lista = std::make_unique<SistemaLento>();
    SistemaLento* sistema = lista.get();
    PonerImpresoras(std::make_unique<ImpresorasConPdf>(std::move(lista)));
    auto v = Principal();
    v->ToolBarMas->show(); // as the pointer resting on Escrutinio shows it
    v->ToolBarMas->raise();
    const std::string pdf = entorno.Ruta("Informe.pdf");
    QPointer<TFINforme> visor;
    bool pulsado = false, dialogo = false, dialogoOcupado = true;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            if (dialogo || !d->isVisible() || Entrada().Marco(d).isEmpty())
                return;
            dialogo = true;
            dialogoOcupado = Ocupado();
            d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromStdString(pdf));
            Despues([d] { Clic(d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Save)); });
            return;
        }
        visor = qobject_cast<TFINforme*>(QApplication::activeModalWidget());
        if (!visor || Entrada().Marco(visor).isEmpty())
            return;
        if (!pulsado) {
            pulsado = true;
            Despues([&] { Clic(visor->BtImprimir); });
        } else if (dialogo && !Ocupado() && std::filesystem::exists(pdf)) {
            vigia.stop();
            Entrada().CerrarPorTitulo(visor);
        }
    });
    vigia.start(20);
    Clic(v->BotIfor);
    EXPECT_TRUE(Hasta([&] { return !vigia.isActive() && !QApplication::activeModalWidget(); }, 30));
    vigia.stop();
    if (visor)
        visor->done(0);
    ASSERT_TRUE(dialogo) << "no file dialog";
    ASSERT_FALSE(sistema->ocupado.empty());
    for (bool o : sistema->ocupado)
        EXPECT_TRUE(o) << "the system's printers asked with the busy pointer on";
    EXPECT_FALSE(dialogoOcupado) << "the file dialog has the plain pointer";
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_FALSE(Ocupado());
}

} // namespace
