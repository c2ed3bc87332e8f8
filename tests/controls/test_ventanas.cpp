// What every window shares: the desktop opener's rules, the pictures loaded by
// content, and the click hook.
#include "controls/CajaMensaje.h"
#include "controls/Escritorio.h"
#include "controls/Estilo.h"
#include "controls/Gancho.h"
#include "controls/Imagenes.h"
#include "controls/NotificadorCajas.h"
#include "support/Entorno.h"
#include "support/LimiteFifo.h"

#include <QApplication>
#include <QBitmap>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QComboBox>
#include <QDialog>
#include <QTimer>
#include <QAbstractItemView>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <unistd.h>

using namespace brovena;
using brovena::prueba::ConEntorno;

namespace {

class Ventanas : public ConEntorno {
protected:
    void SetUp() override
    {
        PonerEscritorio([this](const std::string& d) {
            abiertos.push_back(d);
            return true;
        });
    }
    void TearDown() override { PonerEscritorio(nullptr); }
    std::vector<std::string> abiertos;
};

TEST_F(Ventanas, ElEscritorioSoloAbrePaginasCorreoYArchivosDelPrograma)
{
    entorno.Escribir("Inf/ManualBV.pdf", std::string("%PDF"));
    EXPECT_EQ(EnlaceSeguro("http://example.org/Ranking.php?Tmp=24"), "http://example.org/Ranking.php?Tmp=24");
    EXPECT_FALSE(EnlaceSeguro("https://example.org/foros/").empty());
    EXPECT_FALSE(EnlaceSeguro("mailto:soporte@brovena.invalid").empty());
    EXPECT_FALSE(EnlaceSeguro(entorno.Ruta("Inf/ManualBV.pdf")).empty());
    for (const char* malo : {"file:///etc/passwd", "javascript:alert(1)", "/etc/passwd", "ftp://example.org/x",
                             "http://", "http:///etc/passwd", "http://a b.es/", "smb://host/share",
                             "mailto:a@b.c?attach=/etc/passwd"})
        EXPECT_TRUE(EnlaceSeguro(malo).empty()) << malo;
    EXPECT_TRUE(EnlaceSeguro(entorno.Ruta("Inf/../../fuera.pdf")).empty());
    EXPECT_TRUE(EnlaceSeguro(entorno.Ruta("Inf")).empty()) << "a folder is not a file";

    // Only what passes reaches the desktop, as the address it checked.
    EXPECT_TRUE(AbrirEnEscritorio(" https://example.org/foros/ "));
    EXPECT_FALSE(AbrirEnEscritorio("/etc/passwd"));
    ASSERT_EQ(abiertos.size(), 1u);
    EXPECT_EQ(abiertos[0], "https://example.org/foros/");
}

TEST_F(Ventanas, UnArchivoRecienEscritoFueraDelProgramaSeAbreSoloSiSeMarco)
{
    QTemporaryDir fuera;
    const std::string texto = fuera.filePath(QStringLiteral("ApTemp.txt")).toStdString();
    const std::string otro = fuera.filePath(QStringLiteral("Otro.txt")).toStdString();
    for (const std::string& r : {texto, otro})
        if (FILE* f = std::fopen(r.c_str(), "w"))
            std::fclose(f);
    EXPECT_TRUE(EnlaceSeguro(texto).empty());
    PermitirArchivo(texto);
    EXPECT_FALSE(EnlaceSeguro(texto).empty());
    EXPECT_TRUE(EnlaceSeguro(otro).empty()) << "only the file marked";

    // Replaced by a link elsewhere after it was marked: refused.
    ASSERT_EQ(std::remove(texto.c_str()), 0);
    ASSERT_EQ(::symlink("/etc/hostname", texto.c_str()), 0);
    EXPECT_TRUE(EnlaceSeguro(texto).empty());
}

TEST_F(Ventanas, LasImagenesSeLeenPorSuContenidoYUnaQueFaltaNoCambiaNada)
{
    QImage png(4, 3, QImage::Format_RGB32);
    png.fill(Qt::red);
    png.setPixel(0, 2, qRgb(0, 0, 255));
    const std::string ruta = entorno.Ruta("Img/Icono.gif");
    QDir().mkpath(QString::fromStdString(entorno.Ruta("Img")));
    ASSERT_TRUE(png.save(QString::fromStdString(ruta), "PNG"));

    QLabel l;
    ASSERT_TRUE(CargarImagen(&l, ruta, true));
    EXPECT_EQ(l.pixmap().size(), QSize(4, 3));
    const QImage mascara = l.pixmap().mask().toImage();
    EXPECT_NE(mascara.pixel(0, 2), mascara.pixel(1, 1)) << "the bottom-left colour shows the background";

    EXPECT_FALSE(CargarImagen(&l, entorno.Ruta("Img/NoEsta.bmp")));
    EXPECT_EQ(l.pixmap().size(), QSize(4, 3));
    entorno.Escribir("Img/Roto.bmp", std::string("BM no es una imagen"));
    EXPECT_FALSE(CargarImagen(&l, entorno.Ruta("Img/Roto.bmp")));
    EXPECT_FALSE(CargarImagen(nullptr, ruta));
    // A FIFO of a picture's or a cursor's name is no picture, and nothing waits on it.
    const std::string fifo = entorno.Ruta("Img/Fifo.bmp");
    ASSERT_TRUE(brovena::prueba::CrearFifo(fifo));
    brovena::prueba::LimiteFifo limite({fifo});
    EXPECT_FALSE(CargarImagen(&l, fifo));
    QCursor cursor;
    EXPECT_FALSE(LeerCursor(fifo, cursor));
    EXPECT_FALSE(limite.Vencido());
}

TEST(Cursores, LosDelProgramaLlevanSuPuntoYUnoQueFaltaDejaLaFlecha)
{
    // The two cursors tools/imagenes draws: the hot spot on a drawn pixel, clear
    // pixels around the picture.
    struct {
        const char* nombre;
        QPoint punto;
    } cursores[] = {{kCursorPincel, QPoint(1, 30)}, {kCursorPorcentaje, QPoint(1, 1)}};
    for (const auto& c : cursores) {
        QCursor cursor;
        ASSERT_TRUE(LeerCursor(std::string(BROVENA_PROGRAM_DIR) + "/" + c.nombre, cursor)) << c.nombre;
        EXPECT_EQ(cursor.hotSpot(), c.punto) << c.nombre;
        const QImage img = cursor.pixmap().toImage();
        ASSERT_EQ(img.size(), QSize(32, 32));
        EXPECT_EQ(qAlpha(img.pixel(c.punto)), 255) << c.nombre;
        EXPECT_EQ(qAlpha(img.pixel(31, 31)) + qAlpha(img.pixel(0, 0)) * (c.punto.y() == 30), 0) << c.nombre;
    }

    QTemporaryDir d;
    const std::string falta = d.filePath(QStringLiteral("CrPen.cur")).toStdString();
    EXPECT_EQ(CargarCursor(falta).shape(), Qt::ArrowCursor);
    // Cut short, or with its picture pointing past the end: the arrow.
    QFile origen(QString::fromStdString(std::string(BROVENA_PROGRAM_DIR) + "/" + kCursorPincel));
    ASSERT_TRUE(origen.open(QIODevice::ReadOnly));
    const QByteArray bueno = origen.readAll();
    for (const QByteArray& malo : {bueno.left(200), bueno.left(21), QByteArray(bueno).replace(18, 1, "\xff")}) {
        QFile f(QString::fromStdString(falta));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(malo);
        f.close();
        EXPECT_EQ(CargarCursor(falta).shape(), Qt::ArrowCursor);
    }
    // A 1-bit picture with its mask, as older cursor files hold it.
    QByteArray uno;
    auto u16 = [&](int v) { uno.append(char(v & 0xFF)).append(char(v >> 8)); };
    auto u32 = [&](quint32 v) { u16(int(v & 0xFFFF)); u16(int(v >> 16)); };
    u16(0), u16(2), u16(1);
    uno.append(char(8)).append(char(8)).append(char(0)).append(char(0));
    u16(3), u16(4), u32(40 + 8 + 32 + 32), u32(22);
    u32(40), u32(8), u32(16), u16(1), u16(1), u32(0), u32(0), u32(0), u32(0), u32(0), u32(0);
    u32(0x000000), u32(0xFFFFFF);                 // black, white
    for (int y = 0; y < 8; ++y) u32(y == 3 ? 0x10 : 0); // one white pixel at (3, 4) counting from the top
    for (int y = 0; y < 8; ++y) u32(y >= 4 ? 0xFF : 0); // rows go bottom-up: the upper half transparent
    QFile f(QString::fromStdString(falta));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(uno);
    f.close();
    QCursor cursor;
    ASSERT_TRUE(LeerCursor(falta, cursor));
    EXPECT_EQ(cursor.hotSpot(), QPoint(3, 4));
    const QImage img = cursor.pixmap().toImage();
    EXPECT_EQ(img.pixel(3, 4), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(0, 7), qRgb(0, 0, 0));
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
}

// Counts the presses of the mouse that reach the widget it watches.
struct ContarPulsaciones : QObject {
    explicit ContarPulsaciones(int* n) : n(n) {}
    int* n;
    bool eventFilter(QObject*, QEvent* e) override
    {
        *n += e->type() == QEvent::MouseButtonPress;
        return false;
    }
};

TEST(Gancho, ElFiltroTragaLosClicsMientrasNoSePermitenYUnoNuevoReemplazaAlViejo)
{
    bool libre = false;
    QWidget ocupada; // the window the hook belongs to
    PonerGanchoAplicacion(&ocupada, FiltroClics([&] { return libre; }, false));
    ASSERT_TRUE(HayGanchoAplicacion());
    QWidget w;
    int clics = 0;
    ContarPulsaciones cuenta(&clics);
    w.installEventFilter(&cuenta);
    auto pulsar = [&](Qt::MouseButton b) {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), b, b, Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    };
    pulsar(Qt::LeftButton);
    pulsar(Qt::RightButton); // the right button only with derecho
    EXPECT_EQ(clics, 1);
    libre = true;
    pulsar(Qt::LeftButton);
    EXPECT_EQ(clics, 2);

    libre = false;
    PonerGanchoAplicacion(&ocupada, FiltroClics([] { return false; }, true));
    pulsar(Qt::RightButton);
    EXPECT_EQ(clics, 2);
    QuitarGanchoAplicacion();
    EXPECT_FALSE(HayGanchoAplicacion());
    pulsar(Qt::RightButton);
    EXPECT_EQ(clics, 3);
}

// The hook holds the window that installed it: however that window ends
// (ended by done() before any activation took the hook away, closed, hidden,
// destroyed shown or hidden), the hook goes with it, and the next click
// elsewhere neither runs it nor is swallowed.
TEST(Gancho, TheHookGoesWithItsWindowHoweverItEnds)
{
    struct Caso {
        const char* como;
        std::function<void(QDialog*&)> terminar;
    };
    const Caso casos[] = {
        {"done", [](QDialog*& d) { d->done(2); }},
        {"close", [](QDialog*& d) { d->close(); }},
        {"hide", [](QDialog*& d) { d->hide(); }},
        {"delete shown", [](QDialog*& d) { delete d; d = nullptr; }},
        {"done, then deleteLater", [](QDialog*& d) { d->done(1); d->deleteLater(); d = nullptr; }},
    };
    QWidget otra;
    int clics = 0;
    ContarPulsaciones cuenta(&clics);
    otra.installEventFilter(&cuenta);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.como);
        auto* d = new QDialog;
        d->show(); // not processed: no activation has come
        int llamadas = 0;
        PonerGanchoAplicacion(d, FiltroClics([&llamadas] { return ++llamadas, false; }, true));
        ASSERT_TRUE(HayGanchoAplicacion());
        c.terminar(d);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(HayGanchoAplicacion());
        clics = 0;
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(&otra, &e);
        EXPECT_EQ(clics, 1);
        EXPECT_EQ(llamadas, 0);
        delete d;
    }
}

// A box shown while the program is busy takes a real press and release of
// the mouse on its button; every other window still loses the click.
TEST(Gancho, AMessageBoxShownWhileBusyTakesTheMouse)
{
    QWidget ocupada;
    PonerGanchoAplicacion(&ocupada, FiltroClics([] { return false; }, true));
    QWidget ventana;
    auto* otro = new QPushButton(QStringLiteral("Otro"), &ventana);
    int otros = 0;
    QObject::connect(otro, &QPushButton::clicked, [&] { ++otros; });
    ventana.show();
    QTest::mouseClick(otro, Qt::LeftButton);
    EXPECT_EQ(otros, 0);

    QMessageBox caja(QMessageBox::Critical, QString(), QStringLiteral("Se ha producido un error en la conexion.."),
                     QMessageBox::Ok, &ventana);
    caja.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&caja));
    QTest::mouseClick(caja.button(QMessageBox::Ok), Qt::LeftButton);
    EXPECT_FALSE(caja.isVisible());
    EXPECT_EQ(caja.result(), QMessageBox::Ok);
    QuitarGanchoAplicacion();
}

// A window placed off the screen's left edge, as the editor was from a main
// window near that edge, is kept on screen, also when pinned there.
TEST(Gancho, WindowsAreKeptOnScreen)
{
    const QRect zona = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget fijada;
    fijada.resize(809, 524);
    FijarPosicion(&fijada, QPoint(zona.left() - 194, zona.top() + 120));
    fijada.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fijada));
    EXPECT_TRUE(zona.contains(fijada.frameGeometry())) << fijada.x() << "," << fijada.y();
    EXPECT_EQ(fijada.y(), zona.top() + 120);
    fijada.move(zona.right() - 100, zona.top() + 120); // the window manager moves it off
    QApplication::processEvents();
    EXPECT_TRUE(zona.contains(fijada.frameGeometry()));

    MantenerVentanasEnPantalla();
    QWidget suelta;
    suelta.resize(300, 200);
    suelta.move(zona.left() - 50, zona.bottom() - 20);
    suelta.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&suelta));
    QApplication::processEvents();
    EXPECT_TRUE(zona.contains(suelta.frameGeometry())) << suelta.frameGeometry().x() << "," << suelta.frameGeometry().y() << " " << suelta.frameGeometry().width() << "x" << suelta.frameGeometry().height() << " in " << zona.width() << "x" << zona.height();
}

// A message box stands centred on its owner, inside the part of it on the
// screen where it fits there, else inside the screen; with no owner in the
// middle of the screen.
TEST(CajaMensaje, TheBoxIsCentredOnItsOwnerAndKeptInsideItOrTheScreen)
{
    const QRect zona(0, 0, 1600, 1000);
    struct Caso {
        const char* que;
        QRect dueno;
        QSize caja;
        QRect lugar;
    };
    const Caso casos[] = {
        {"owner on the screen", {100, 50, 900, 500}, {300, 90}, {400, 255, 300, 90}},
        {"owner off the left edge", {-400, 100, 900, 500}, {300, 90}, {0, 305, 300, 90}},
        {"box wider than its owner", {1200, 100, 250, 400}, {300, 90}, {1175, 255, 300, 90}},
        {"box wider than its owner at the right edge", {1400, 100, 200, 400}, {300, 90}, {1300, 255, 300, 90}},
        {"no owner", {}, {300, 90}, {650, 455, 300, 90}},
        {"box wider than the screen", {}, {2000, 90}, {0, 455, 2000, 90}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(LugarCaja(c.caja, c.dueno, zona), c.lugar) << c.que;
}

// A question of the logic asked while the window system has made no window
// active (as with no window manager) belongs to the modal window the player
// is in, and stands inside it, centred: with no owner it stood in the middle
// of the screen, across the right edge of an editor at the screen's left.
TEST(CajaMensaje, AQuestionWithNoActiveWindowStandsInsideTheModalWindow)
{
    QDialog editor;
    editor.setModal(true);
    editor.setGeometry(0, 9, 900, 480);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);

    QWidget* dueno = &editor; // changed to the box's owner while it is up
    QRect caja;
    QTimer t;
    t.setInterval(20);
    QObject::connect(&t, &QTimer::timeout, [&] {
        auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!m || !m->isVisible())
            return;
        t.stop();
        dueno = m->parentWidget();
        caja = m->frameGeometry();
        QTest::mouseClick(m->button(QMessageBox::No), Qt::LeftButton);
    });
    t.start();
    NotificadorCajas cajas;
    EXPECT_FALSE(cajas.Mostrar({TipoMensaje::Pregunta, "Seguro que quiere Eliminar la apuesta"}));
    EXPECT_EQ(dueno, &editor);
    EXPECT_TRUE(editor.frameGeometry().contains(caja)) << caja.x() << "," << caja.y() << " " << caja.width();
    EXPECT_LE((caja.center() - editor.frameGeometry().center()).manhattanLength(), 2);
}

// The program's look opens a drop-down as a list of the rows it asks for
// (the main window's matchdays: 8 of 38), not a menu of every item.
TEST(Estilo, ADropDownShowsTheRowsItAsksFor)
{
    PonerEstiloPrograma(*static_cast<QApplication*>(QCoreApplication::instance()));
    QWidget ventana;
    ventana.resize(200, 100);
    auto* lista = new QComboBox(&ventana);
    for (int j = 1; j <= 38; ++j)
        lista->addItem(QString::number(j));
    lista->setMaxVisibleItems(8);
    ventana.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    lista->showPopup();
    QAbstractItemView* vista = lista->view();
    ASSERT_TRUE(QTest::qWaitFor([&] { return vista->isVisible(); }, 2000));
    const int fila = vista->sizeHintForRow(0);
    ASSERT_GT(fila, 0);
    EXPECT_LE(vista->viewport()->height(), 8 * fila + 2);
    EXPECT_GE(vista->viewport()->height(), 7 * fila);
    lista->hidePopup();
}

} // namespace
