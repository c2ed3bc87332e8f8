// The keyboard given back to the editor's control once a job's window over
// the editor closes, whenever the activation of the editor comes: while the
// job still holds the control's panel hidden (as a window manager may give it)
// or only after the job.
#include "controls/Trabajos.h"
#include "editor/common/VentanaEditor.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace brovena;

namespace {

struct Caso {
    const char* nombre;
    bool activaDentro; // the editor is activated before the job's step ends
};

class RetornoFoco : public ::testing::TestWithParam<Caso> {
protected:
    RetornoFoco() : antes_(Trabajos()) {}
    ~RetornoFoco() override { Trabajos() = antes_; }

private:
    AbridoresTrabajo antes_;
};

} // namespace

TEST_P(RetornoFoco, TheControlThatHadTheKeyboardGetsItBackOnceShown)
{
    QWidget ventana;
    ventana.setGeometry(100, 100, 300, 200);
    auto* panel = new QWidget(&ventana);
    panel->setGeometry(0, 50, 300, 100);
    auto* boton = new QPushButton(QStringLiteral("Impresion"), panel);
    ventana.show();
    ventana.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    boton->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), boton);
    // The editor's print step: its panel hidden while the job runs (nothing
    // else in the window takes the keyboard meanwhile).
    panel->hide();

    EntornoVentana entorno(&ventana, [] {});
    const bool activaDentro = GetParam().activaDentro;
    Trabajos().ImprimirQuiniela = [&](QWidget* owner, const void*, std::uint8_t, std::uint8_t, std::uint8_t,
                                      std::int16_t, std::int16_t) {
        QDialog d(owner);
        QTimer::singleShot(0, &d, [&] { d.done(0); });
        d.exec();
        if (activaDentro) {
            owner->activateWindow();
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == owner; }, 2000));
        }
    };
    entorno.ImprimirQuiniela(nullptr, 1, 0, 0, 0, 0);
    panel->show();

    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == boton; }, 2000))
        << "the keyboard is on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
    EXPECT_EQ(QApplication::activeWindow(), &ventana);
}

INSTANTIATE_TEST_SUITE_P(Activacion, RetornoFoco,
                         ::testing::Values(Caso{"WhileTheJobEnds", true}, Caso{"AfterTheJob", false}),
                         [](const auto& i) { return std::string(i.param.nombre); });
