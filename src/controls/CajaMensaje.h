#pragma once
// The program's message and question boxes: a QMessageBox that stands where a
// player looks for it, centred on its owner's window and inside it where it
// fits, else inside the screen's available area. Qt centres a box from the
// size it has before its text is laid out, so a box placed by Qt alone stood
// off the middle of its owner (and, with no owner, in the middle of the
// screen, across the edge of the window it asked about).
#include <QMessageBox>

namespace brovena {

// Where a box's frame of size marco goes: centred on the owner's frame dueno
// (on the area when there is none); inside the part of the owner on the area
// when it fits there, else inside the area zona (its top left kept when it is
// larger than the area).
QRect LugarCaja(QSize marco, const QRect& dueno, const QRect& zona);

// The box stands centred on its owner's frame as the window system has it
// (and its own frame is placed as such, however the box lays itself out as it
// shows); while it is up it follows an owner that comes on the screen or moves
// after it, unless the player has moved the box. A box shown before any window
// was framed (at start-up, with no owner) is centred again with its own frame
// once it is on the screen.
//
// A box the player closes without pressing one of its buttons (the title
// bar's X, Esc) says so in Cerrada, whatever its escape button then returns.
class CajaMensaje : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    bool Cerrada() const { return cerrada_; }

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QWidget* Dueno() const;
    void Centrar();
    QPoint lugar_; // where its frame was last placed
    QSize marco_;  // the frame's size it was centred with
    bool puesta_ = false;
    bool cerrada_ = false;
};

} // namespace brovena
