// The windows' watcher of the waits on the service, by itself: while a wait
// of the window thread lasts, the player's keys and clicks on the program's
// windows are swallowed (the action that waits cannot be started again), a
// press on a stop reaches the stop's own handler and ends the wait at once,
// and a message box still takes its keys. Once the wait ends every input
// reaches its control again.
#include "controls/EsperaVentanas.h"
#include "platform/EsperaServicio.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using namespace brovena;

namespace {

// A window with a text box, a button and a stop, each press counted.
class VentanaEspera : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstalarEsperaVentanas();
        auto* capa = new QVBoxLayout(&ventana);
        capa->addWidget(texto);
        capa->addWidget(boton);
        capa->addWidget(parada);
        MarcarParada(parada);
        QObject::connect(boton, &QPushButton::clicked, [this] { ++pulsado; });
        QObject::connect(parada, &QPushButton::clicked, [this] { ++parado; });
        ventana.show();
        ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
        texto->setFocus();
    }

    QWidget ventana;
    QLineEdit* texto = new QLineEdit(&ventana);
    QPushButton* boton = new QPushButton("Pronosticar", &ventana);
    QPushButton* parada = new QPushButton("Detener", &ventana);
    int pulsado = 0, parado = 0;
};

bool CursorOcupado()
{
    return QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

TEST_F(VentanaEspera, KeysAndClicksDuringAWaitAreSwallowed)
{
    {
        EsperaServicio espera;
        EXPECT_TRUE(CursorOcupado());
        QTest::keyClicks(texto, "12");
        QTest::keyClick(texto, Qt::Key_Return);
        QTest::mouseClick(boton, Qt::LeftButton);
        QTest::keyClick(boton, Qt::Key_Space);
        EXPECT_FALSE(espera.Atender(true)) << "no stop was pressed";
        EXPECT_EQ(texto->text(), "");
        EXPECT_EQ(pulsado, 0);
    }
    EXPECT_FALSE(CursorOcupado());
    // The wait is over: the same input reaches the controls.
    QTest::keyClicks(texto, "12");
    QTest::mouseClick(boton, Qt::LeftButton);
    EXPECT_EQ(texto->text(), "12");
    EXPECT_EQ(pulsado, 1);
}

TEST_F(VentanaEspera, APressOnTheStopRunsItAndEndsTheWaitAtOnce)
{
    const struct {
        const char* como;
        void (*pulsar)(QPushButton*);
    } casos[] = {
        {"a click", [](QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }},
        {"the space bar", [](QPushButton* b) { QTest::keyClick(b, Qt::Key_Space); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.como);
        parado = 0;
        EsperaServicio espera;
        EXPECT_FALSE(espera.Atender(true));
        c.pulsar(parada);
        EXPECT_EQ(parado, 1) << "the stop's own handler ran";
        EXPECT_TRUE(espera.Atender(true)) << "the wait ends on its next turn";
        EXPECT_TRUE(espera.Detenida());
    }
    // A stop that is disabled stops nothing.
    parada->setEnabled(false);
    EsperaServicio espera;
    QTest::mouseClick(parada, Qt::LeftButton);
    EXPECT_FALSE(espera.Atender(true));
}

TEST_F(VentanaEspera, AMessageBoxDuringAWaitTakesItsKeys)
{
    EsperaServicio espera;
    QMessageBox caja(QMessageBox::Question, "Brovena", "Seguro que quiere Eliminar la apuesta",
                     QMessageBox::Yes | QMessageBox::No, &ventana);
    caja.setDefaultButton(QMessageBox::No);
    caja.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&caja));
    QTest::keyClick(&caja, Qt::Key_Return);
    EXPECT_FALSE(caja.isVisible()) << "Return answered the box";
    EXPECT_EQ(caja.clickedButton(), caja.button(QMessageBox::No));
    EXPECT_FALSE(espera.Atender(true)) << "an answer is no stop";
    EXPECT_EQ(texto->text(), "");
}

} // namespace
