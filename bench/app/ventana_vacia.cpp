// The start-up benchmark's reference: a program that shows an empty QWidget of
// the main window's size and tells its first paint the way the program does.
#include "platform/PrimerPintado.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    brovena::AvisoPrimerPintado::Instalar(app);
    QWidget w;
    w.setFixedSize(458, 548);
    w.show();
    return app.exec();
}
