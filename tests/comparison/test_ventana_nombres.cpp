// Free mode's name entry: typing with completion, the keys of the edits,
// Up and Down through the stored names, settling with the similar-name
// question, and what settling shows and enables.
#include "FixturaComparativa.h"
#include "FixturaVentana.h"

#include "platform/Notificador.h"

#include <QPushButton>
#include <gtest/gtest.h>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// Sorted: ALAVÉS 0, ATLÉTICO 1, BARCELONA 2, BETIS 3, CELTA 4, ZARAGOZA 5.
const std::vector<std::string> kClubes = {"BETIS", "ZARAGOZA", "ATLÉTICO", "BARCELONA", "CELTA", "ALAVÉS"};

class Nombres : public ConEntorno {
protected:
    void SetUp() override
    {
        std::vector<ClubFix> c;
        for (const auto& n : kClubes)
            c.push_back({n, 1, {{25, 1}}, {}});
        GuardarEquipos(entorno, c);
        GuardarArbitros(entorno, {{"GIL MANZANO", 10, 4, 3, 3, {{"BETIS", 1, 1, 1}}}, {"MATEU LAHOZ", 5, 1, 1, 3, {}}});
        PonerNotificador(&preguntas);
        v = std::make_unique<TFComparativa>(nullptr, 25, 0, 0);
        v->show();
        QApplication::processEvents(); // its activation
    }
    void TearDown() override { PonerNotificador(nullptr); }

    void Teclear(QLineEdit* e, const char* texto)
    {
        Clic(e);
        Escribir(e, QString::fromUtf8(texto));
    }
    void Asentar(QLineEdit* e, const char* texto)
    {
        Teclear(e, texto);
        Tecla(e, Qt::Key_Return);
    }

    RegistroMensajes preguntas;
    std::unique_ptr<TFComparativa> v;
};

} // namespace

TEST_F(Nombres, TypingCompletesFromTheStoredNames)
{
    QLineEdit* e = v->ElLocal;
    Teclear(e, "b");
    EXPECT_EQ(e->text(), "BARCELONA");
    EXPECT_EQ(e->selectedText(), "ARCELONA");
    EXPECT_EQ(v->Motor().IndiceLocal, 2);
    Escribir(e, "e");
    EXPECT_EQ(e->text(), "BETIS");
    EXPECT_EQ(e->selectedText(), "TIS");
    // Accents are folded after the first letter, not in it.
    Teclear(e, "atle");
    EXPECT_EQ(e->text(), "ATLÉTICO");
    Teclear(e, "á");
    EXPECT_EQ(e->text(), "Á");
    EXPECT_EQ(v->Motor().IndiceLocal, -1);
    // A character typed in the middle is inserted at the caret.
    e->setText("CELA");
    e->setCursorPosition(3);
    Escribir(e, "t");
    EXPECT_EQ(e->text(), "CELTA");
    e->setText("XYA");
    e->setCursorPosition(2);
    Escribir(e, "z");
    EXPECT_EQ(e->text(), "XYZA");
    EXPECT_EQ(e->cursorPosition(), 3);
    EXPECT_EQ(v->Motor().IndiceLocal, -1);
}

TEST_F(Nombres, WhatIsTypedInAnEditThatTakesTheFocusReplacesItsText)
{
    // The window opens with the focus on the home side, its text offered.
    ASSERT_EQ(QApplication::focusWidget(), v->ElLocal);
    EXPECT_EQ(v->ElLocal->selectedText(), "LOCAL");
    Escribir(v->ElLocal, "b");
    EXPECT_EQ(v->ElLocal->text(), "BARCELONA");
    // Settling sends the focus to the other side, whose text is offered too.
    Tecla(v->ElLocal, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), v->ElForaneo);
    EXPECT_EQ(v->ElForaneo->selectedText(), "FORANEO");
    Escribir(v->ElForaneo, "c");
    EXPECT_EQ(v->ElForaneo->text(), "CELTA");
}

TEST_F(Nombres, KeysOfTheEdits)
{
    QLineEdit* e = v->ElLocal;
    // At most 15 characters are typed; no hyphen in a team name.
    e->setText("ABCDEFGHIJKLMNO");
    e->deselect();
    Escribir(e, "p");
    EXPECT_EQ(e->text(), "ABCDEFGHIJKLMNO");
    e->setText("X");
    e->setCursorPosition(1);
    Escribir(e, "-");
    EXPECT_EQ(e->text(), "X");
    // The referee: 19 characters, the hyphen, and the case as typed.
    QLineEdit* a = v->EAr;
    a->setText("ABCDEFGHIJKLMNOPQRS");
    a->deselect();
    Escribir(a, "t");
    EXPECT_EQ(a->text().size(), 19);
    // (the completed name brings its stored capitals)
    Teclear(a, "gil-");
    EXPECT_EQ(a->text(), "GIL-");
    Teclear(a, "x");
    EXPECT_EQ(a->text(), "x");
    // Esc: the layout texts; a team's index is kept, the referee's not.
    Teclear(e, "b");
    Tecla(e, Qt::Key_Escape);
    EXPECT_EQ(e->text(), "LOCAL");
    Tecla(e, Qt::Key_Down);
    EXPECT_EQ(e->text(), "BETIS") << "Down goes on from the name reached before";
    Teclear(a, "m");
    Tecla(a, Qt::Key_Escape);
    EXPECT_EQ(a->text(), "Arbitro");
    EXPECT_EQ(v->Motor().IndiceArbitro, -1);
    EXPECT_TRUE(v->isVisible());
}

TEST_F(Nombres, UpAndDownThroughTheNames)
{
    QLineEdit* l = v->ElLocal;
    QLineEdit* f = v->ElForaneo;
    Asentar(f, "betis");
    ASSERT_EQ(v->PNomForaneo->text(), "BETIS");
    // Down passes over the club of the other side.
    Teclear(l, "b");
    Tecla(l, Qt::Key_Down);
    EXPECT_EQ(l->text(), "CELTA");
    EXPECT_EQ(l->selectedText(), "CELTA");
    Tecla(l, Qt::Key_Down);
    EXPECT_EQ(l->text(), "ZARAGOZA");
    Tecla(l, Qt::Key_Down);
    EXPECT_EQ(l->text(), "ZARAGOZA") << "Down on the last changes nothing";
    // Up passes over the other edit's text.
    Raton(v->Control(QStringLiteral("ShapeF")), QEvent::MouseButtonRelease);
    f->setText("BARCELONA");
    Tecla(l, Qt::Key_Up);
    Tecla(l, Qt::Key_Up);
    EXPECT_EQ(l->text(), "BETIS");
    Tecla(l, Qt::Key_Up);
    EXPECT_EQ(l->text(), "ATLÉTICO");
    Tecla(l, Qt::Key_Up);
    Tecla(l, Qt::Key_Up);
    EXPECT_EQ(l->text(), "ALAVÉS") << "Up on the first changes nothing";
    // Without a name reached, Down starts at the first that begins as the text.
    Teclear(l, "x");
    l->setText("C");
    v->Motor().IndiceLocal = -1;
    Tecla(l, Qt::Key_Down);
    EXPECT_EQ(l->text(), "CELTA");
    // The referee steps through his list the same way.
    Teclear(v->EAr, "g");
    Tecla(v->EAr, Qt::Key_Down);
    EXPECT_EQ(v->EAr->text(), "MATEU LAHOZ");
}

TEST_F(Nombres, SettlingATeam)
{
    QLineEdit* l = v->ElLocal;
    // Enter on an empty edit or on LOCAL settles nothing; Tab is Enter.
    l->clear();
    Tecla(l, Qt::Key_Tab);
    EXPECT_EQ(l->text(), "LOCAL");
    EXPECT_FALSE(l->isHidden());
    EXPECT_EQ(v->focusWidget(), v->ElForaneo);
    Teclear(l, "celt");
    Tecla(l, Qt::Key_Tab);
    EXPECT_TRUE(l->isHidden());
    EXPECT_EQ(v->PNomLocal->text(), "CELTA");
    EXPECT_EQ(Forma(*v, "ShapeL")->Pluma(), kNavy);
    EXPECT_EQ(v->PNomLocal->cursor().shape(), Qt::PointingHandCursor);
    const auto& m = v->Motor();
    EXPECT_EQ(m.LocalEnBD, 1);
    EXPECT_EQ(m.CodigoLigaL, 1);
    EXPECT_EQ(m.DivisionL, 1);
    EXPECT_EQ(v->LigL->toolTip(), "La Liga");
    EXPECT_TRUE(v->BtGenerar->isEnabled());
    EXPECT_EQ(v->focusWidget(), v->ElForaneo);
    // The other side's club is refused as it is.
    Teclear(v->ElForaneo, "x");
    v->ElForaneo->setText("CELTA");
    Tecla(v->ElForaneo, Qt::Key_Return);
    EXPECT_FALSE(v->ElForaneo->isHidden());
    EXPECT_TRUE(preguntas.mensajes.empty());
}

TEST_F(Nombres, TheSimilarNameQuestion)
{
    struct Caso {
        const char* escrito;
        bool respuesta;
        bool pregunta;
        const char* asentado;
        int enBD;
    };
    const Caso casos[] = {
        {"BARCELONE", true, true, "BARCELONA", 1}, // distance 2: asked, Yes
        {"BARCA", false, true, "BARCA", 0},         // distance 4: asked, No
        {"XYZQWV", true, false, "XYZQWV", 0},       // too far: no question
        {"C.E.L.T.A", true, false, "CELTA", 1},     // the same once normalised
    };
    for (const Caso& c : casos) {
        TFComparativa w(nullptr, 25, 0, 0);
        preguntas.mensajes.clear();
        preguntas.respuesta = c.respuesta;
        w.ElLocal->setText(QString::fromUtf8(c.escrito));
        Tecla(w.ElLocal, Qt::Key_Return);
        ASSERT_EQ(preguntas.mensajes.size(), c.pregunta ? 1u : 0u) << c.escrito;
        if (c.pregunta) {
            EXPECT_EQ(preguntas.mensajes[0].tipo, TipoMensaje::Pregunta);
            EXPECT_EQ(preguntas.mensajes[0].texto,
                      "En la Base de Datos existe un Equipo de nombre similar: BARCELONA quires remplazarlo?");
        }
        EXPECT_EQ(w.PNomLocal->text(), QString::fromUtf8(c.asentado)) << c.escrito;
        EXPECT_EQ(w.Motor().LocalEnBD, c.enBD) << c.escrito;
        // A club outside the database keeps its code: the competitions view.
        if (!c.enBD)
            EXPECT_EQ(w.LigL->toolTip(), "Torneos");
    }
}

TEST_F(Nombres, SettlingTheReferee)
{
    preguntas.respuesta = true;
    v->EAr->setText("MATEO LAHOS");
    Tecla(v->EAr, Qt::Key_Return);
    ASSERT_EQ(preguntas.mensajes.size(), 1u);
    EXPECT_EQ(preguntas.mensajes[0].texto,
              "En la Base de Datos existe un Arbitro de nombre similar:MATEU LAHOZ quires remplazarlo?");
    EXPECT_TRUE(v->EAr->isHidden());
    EXPECT_EQ(v->PArbitro->text(), "MATEU LAHOZ");
    EXPECT_FALSE(v->PArbitro->isHidden());
    EXPECT_EQ(Titulo(*v, "ATE"), "05");
    // The focus goes to the first open team edit.
    EXPECT_EQ(v->focusWidget(), v->ElLocal);
    // A team settled with the referee set shows its record with him.
    Raton(v->Control(QStringLiteral("Shape73")), QEvent::MouseButtonRelease);
    Asentar(v->EAr, "gil");
    EXPECT_EQ(v->PArbitro->text(), "GIL MANZANO");
    EXPECT_TRUE(v->Control(QStringLiteral("ALT"))->isHidden());
    Asentar(v->ElForaneo, "betis");
    EXPECT_EQ(Titulo(*v, "AFT"), "03");
    // Enter on the layout text settles nothing.
    Raton(v->Control(QStringLiteral("Shape73")), QEvent::MouseButtonRelease);
    Tecla(v->EAr, Qt::Key_Return);
    EXPECT_FALSE(v->EAr->isHidden());
}

TEST_F(Nombres, TheRefereeEnablesTheRunWhenAllIsSettled)
{
    GuardarPesos(entorno, Pesos(20, 15, 20, 15, 15, 15, 3, 5, 10));
    TFComparativa w(nullptr, 25, 0, 0);
    w.show();
    for (auto [e, n] : {std::pair{w.ElLocal, "celta"}, std::pair{w.ElForaneo, "betis"}}) {
        Clic(e);
        Escribir(e, QLatin1String(n));
        Tecla(e, Qt::Key_Return);
    }
    w.BtGenerar->setEnabled(false);
    w.EAr->setText("GIL MANZANO");
    Tecla(w.EAr, Qt::Key_Return);
    EXPECT_TRUE(w.BtGenerar->isEnabled());
    // Without the weights the referee only moves the focus.
    std::filesystem::remove(entorno.Ruta("Dat/PrcntFat.prq"));
    TFComparativa s(nullptr, 25, 0, 0);
    s.show();
    s.EAr->setText("GIL MANZANO");
    Tecla(s.EAr, Qt::Key_Return);
    EXPECT_FALSE(s.BtGenerar->isEnabled());
    EXPECT_EQ(s.focusWidget(), s.ElLocal);
}
