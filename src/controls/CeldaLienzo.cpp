#include "controls/CeldaLienzo.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantMap>

TCeldaLienzo::TCeldaLienzo(int ancho, int alto, QWidget* Owner)
    : QWidget(Owner), lienzo_(ancho, alto, Qt::white)
{
    // The cell always keeps its size: any resize is answered with it.
    setFixedSize(ancho, alto);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

QVariantList TCeldaLienzo::Textos() const
{
    QVariantList v;
    for (const Lienzo::TextoDibujado& t : lienzo_.Textos())
        v.push_back(QVariantMap{{QStringLiteral("texto"), t.texto},
                                {QStringLiteral("sitio"), t.caja},
                                {QStringLiteral("fuente"), t.fuente}});
    return v;
}

void TCeldaLienzo::Repintar()
{
    Paint();
    Mostrar();
}

void TCeldaLienzo::Mostrar()
{
    lienzoAlDia_ = true;
    update();
}

void TCeldaLienzo::paintEvent(QPaintEvent*)
{
    // A repaint asked by the system draws the state as it stands; one that
    // follows our own drawing shows the canvas as it was left.
    if (!lienzoAlDia_)
        Redibujar();
    lienzoAlDia_ = false;
    QPainter p(this);
    p.drawImage(0, 0, lienzo_.Imagen());
}

void TCeldaLienzo::CMMouseEnter()
{
    emit OnMouseEnter(this);
}

void TCeldaLienzo::CMMouseLeave()
{
    emit OnMouseLeave(this);
}

void TCeldaLienzo::enterEvent(QEnterEvent*)
{
    CMMouseEnter();
}

void TCeldaLienzo::leaveEvent(QEvent*)
{
    CMMouseLeave();
}

void TCeldaLienzo::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        pulsada_ = true;
}

void TCeldaLienzo::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (e->button() == Qt::LeftButton && pulsada_) {
        pulsada_ = false;
        if (rect().contains(p))
            emit OnClick(this);
    }
    emit OnMouseUp(this, e->button(), e->modifiers(), p.x(), p.y());
}

void TCeldaLienzo::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    emit OnMouseMove(this, e->modifiers(), p.x(), p.y());
}
