#include "controls/VentanaEspera.h"

#include "controls/Formas.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>

namespace brovena {

TFVentanaEspera::TFVentanaEspera(QWidget* owner, const QString& titulo) : QDialog(owner)
{
    setObjectName(QStringLiteral("FVentanaEspera"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(kAncho, kAlto);
    setCursor(Qt::WaitCursor);
    // The forecast window's look: a navy caption bar over a framed face.
    Label1 = new QLabel(titulo, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(liga::Fuente(13, true));
    Label1->setStyleSheet(QStringLiteral("color: white; background: rgb(0, 0, 160);"));
    Label1->setGeometry(0, 0, kAncho, 23);
    // Nothing tells how far the answer has come: the bar is busy.
    PBTemp = new QProgressBar(this);
    PBTemp->setObjectName(QStringLiteral("PBTemp"));
    PBTemp->setGeometry(63, 32, 242, 19);
    PBTemp->setRange(0, 0);
    PBTemp->setTextVisible(false);
    auto* marco = new QFrame(this);
    marco->setObjectName(QStringLiteral("Shape1"));
    marco->setGeometry(0, 0, kAncho, kAlto);
    marco->setStyleSheet(QStringLiteral("QFrame#Shape1 { background: transparent; border: 2px solid rgb(0, 64, 128); }"));
    marco->setAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace brovena
