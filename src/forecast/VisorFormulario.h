#pragma once
// What the two read-only viewers share: opened centred on the window that owns
// them, filled once, the first time they are shown.
#include <QDialog>
#include <QShowEvent>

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
        }
        QDialog::showEvent(e);
    }

private:
    bool lleno_ = false;
};

} // namespace brovena
