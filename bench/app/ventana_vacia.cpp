// The start-up benchmark's references: a program that shows an empty QWidget
// of the main window's size and tells its first paint the way the program
// does; built with BROVENA_CON_TEXTO, the same window holds one line of text
// in the program's letters, so the font library's start (its configuration,
// the font list, one face) is in the reference too.
#include "platform/PrimerPintado.h"

#include <QApplication>
#include <QWidget>
#ifdef BROVENA_CON_TEXTO
#include <QFont>
#include <QLabel>
#endif

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    brovena::AvisoPrimerPintado::Instalar(app);
    QWidget w;
    w.setFixedSize(458, 548);
#ifdef BROVENA_CON_TEXTO
    QLabel texto(QStringLiteral("QUINIELA"), &w);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(11);
    f.setBold(true);
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    texto.setFont(f);
    texto.move(8, 8);
    texto.adjustSize();
#endif
    w.show();
    return app.exec();
}
