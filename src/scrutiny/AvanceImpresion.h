#pragma once
// TFAvanceImpresion: the progress of a print of many ticket pages, over the
// ticket window. It shows the page being printed of the pages asked for and
// takes "Detener", which stops the print before its next page. The print runs
// on the window thread and calls Pagina before each page: the window shows
// the page and serves the program's events meanwhile, and while it is up the
// player reaches no other window of the program.
#include <QDialog>

#include <cstdint>

class QLabel;
class QProgressBar;
class QPushButton;

namespace brovena {

class TFAvanceImpresion : public QDialog {
    Q_OBJECT
public:
    TFAvanceImpresion(QWidget* owner, std::int32_t total);

    // Page n (from 1) is about to be printed: shown, the events served.
    // False once the player has asked to stop.
    bool Pagina(std::int32_t n);
    bool Detenido() const { return detenido_; }

    QLabel *LTitulo = nullptr, *LPagina = nullptr;
    QProgressBar* PBPaginas = nullptr;
    QPushButton* BtDetener = nullptr;

protected:
    // Escape and a close of the window stop the print, as "Detener" does.
    void reject() override;

private:
    std::int32_t total_;
    bool detenido_ = false;
};

} // namespace brovena
