#pragma once
// Base of the grid cells: a fixed-size widget that paints on its own canvas
// at once whenever its state changes, and reports the mouse to the window
// that places it.
#include "controls/Lienzo.h"

#include <QVariantList>
#include <QWidget>

class TCeldaLienzo : public QWidget {
    Q_OBJECT
    // What the cell shows in letters: one map a text (texto), with the box it
    // stands on (sitio) and its font (fuente), for those who check what a
    // player reads.
    Q_PROPERTY(QVariantList textos READ Textos)
public:
    TCeldaLienzo(int ancho, int alto, QWidget* Owner);

    // What the cell shows now, pixel by pixel.
    const QImage& Imagen() const { return lienzo_.Imagen(); }
    QVariantList Textos() const;

    // Paints the cell's state on its canvas (the cells' paint routine).
    virtual void Paint() = 0;
    // What a repaint asked by the system draws: by default the paint routine;
    // a cell whose paint routine moves its state on (a one-shot mark, the
    // percentages under the pointer) draws what it shows now instead, so being
    // uncovered or grabbed changes nothing on screen.
    virtual void Redibujar() { Paint(); }
    // The pointer entered or left the cell: the cell's own reaction, then the signal.
    virtual void CMMouseEnter();
    virtual void CMMouseLeave();

    // A window that keeps the cell's state itself (and hands it over) sets
    // this: the pointer then only reports, the cell changes nothing on its own.
    void PonerEstadoAjeno(bool ajeno) { ajeno_ = ajeno; }
    bool EstadoAjeno() const { return ajeno_; }

signals:
    void OnMouseEnter(QObject* Sender);
    void OnMouseLeave(QObject* Sender);
    void OnClick(QObject* Sender);
    void OnMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);
    void OnMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);

protected:
    // Paints now and shows the canvas as it stands.
    void Repintar();
    // Shows the canvas after drawing on it outside Paint.
    void Mostrar();
    Lienzo& Canvas() { return lienzo_; }

    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    Lienzo lienzo_;
    bool lienzoAlDia_ = false; // the next paint event only shows the canvas
    bool pulsada_ = false;     // left button went down inside
    bool ajeno_ = false;
};
