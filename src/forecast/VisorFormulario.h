#pragma once
// What the two read-only viewers share: opened centred on the window that owns
// them, filled once, the first time they are shown.
#include <QDialog>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>

namespace brovena {

class TVisorFormulario : public QDialog {
public:
    explicit TVisorFormulario(QWidget* owner) : QDialog(owner) { setModal(false); }

protected:
    virtual void FormShow() = 0;
    void showEvent(QShowEvent* e) override
    {
        if (!lleno_) {
            lleno_ = true;
            if (QWidget* w = parentWidget() ? parentWidget()->window() : nullptr)
                move(w->geometry().center() - rect().center());
            FormShow();
            colocando_ = true;
            QTimer::singleShot(1500, this, [this] { colocando_ = false; });
        }
        QDialog::showEvent(e);
    }

    // Until the window system has framed the viewer, its frame is kept
    // within its owner's: a title bar taller than the owner's must not push
    // it past the owner's edge.
    bool event(QEvent* e) override
    {
        const bool r = QDialog::event(e);
        if (colocando_ && (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::Show))
            DentroDelDueno();
        return r;
    }

private:
    void DentroDelDueno()
    {
        QWidget* w = parentWidget() ? parentWidget()->window() : nullptr;
        if (!w || !w->isVisible())
            return;
        const QRect suyo = w->frameGeometry(), propio = frameGeometry();
        if (propio.width() > suyo.width() || propio.height() > suyo.height() || suyo.contains(propio))
            return;
        const int dx = std::max(0, suyo.left() - propio.left()) - std::max(0, propio.right() - suyo.right());
        const int dy = std::max(0, suyo.top() - propio.top()) - std::max(0, propio.bottom() - suyo.bottom());
        move(pos() + QPoint(dx, dy));
    }

    bool lleno_ = false;
    bool colocando_ = false;
};

} // namespace brovena
