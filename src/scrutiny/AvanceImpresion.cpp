/*
 * Shows a small frameless dialog that a print loop on the same thread drives. The loop calls
 * Pagina before each page; that call refreshes the label and the bar and then runs pending events,
 * which is when a click or Escape gets handled. Both ways of stopping set detenido_, and the loop
 * learns of it from Pagina's result.
 */
#include "scrutiny/AvanceImpresion.h"

#include "controls/Gancho.h"
#include "platform/Formatos.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace brovena {

namespace {

constexpr int kAncho = 290, kAlto = 132;

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

// The total is raised to at least 1, since Qt draws a bar with the range 0 to 0 as a busy
// indicator.
TFAvanceImpresion::TFAvanceImpresion(QWidget* owner, std::int32_t total) : QDialog(owner), total_(std::max(total, 1))
{
    setObjectName(QStringLiteral("FAvanceImpresion"));
    setWindowTitle(QStringLiteral("Imprimir"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Input reaches this window only: the ticket window waits on the print.
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(kAncho, kAlto);
    const QString marino = QStringLiteral("color: #000080; font-weight: bold;");

    auto* marco = new QFrame(this);
    marco->setObjectName(QStringLiteral("Shape1"));
    marco->setGeometry(0, 0, kAncho, kAlto);
    marco->setFrameShape(QFrame::Box);
    marco->setLineWidth(2);
    QPalette pm = marco->palette();
    pm.setColor(QPalette::WindowText, QColor(0, 0, 128));
    marco->setPalette(pm);
    // The frame covers the whole window and is raised above the button, so without this attribute
    // it would swallow the button's clicks.
    marco->setAttribute(Qt::WA_TransparentForMouseEvents);

    LTitulo = new QLabel(QStringLiteral("IMPRIMIENDO BOLETOS"), this);
    LTitulo->setObjectName(QStringLiteral("LTitulo"));
    LTitulo->setStyleSheet(marino);
    LTitulo->setAlignment(Qt::AlignCenter);
    LTitulo->setGeometry(10, 14, kAncho - 20, 18);

    LPagina = new QLabel(this);
    LPagina->setObjectName(QStringLiteral("LPagina"));
    LPagina->setStyleSheet(marino);
    LPagina->setAlignment(Qt::AlignCenter);
    LPagina->setGeometry(10, 38, kAncho - 20, 18);

    PBPaginas = new QProgressBar(this);
    PBPaginas->setObjectName(QStringLiteral("PBPaginas"));
    PBPaginas->setGeometry(40, 62, kAncho - 80, 19);
    PBPaginas->setRange(0, total_);
    PBPaginas->setValue(0);
    PBPaginas->setTextVisible(false);

    BtDetener = new QPushButton(QStringLiteral("Detener"), this);
    BtDetener->setObjectName(QStringLiteral("BtDetener"));
    BtDetener->setGeometry((kAncho - 76) / 2, 92, 76, 29);
    BtDetener->setAutoDefault(false);
    connect(BtDetener, &QPushButton::clicked, this, [this] {
        detenido_ = true;
        BtDetener->setEnabled(false);
    });
    marco->raise();

    // Over the middle of the window that prints.
    QPoint centro = owner ? owner->frameGeometry().center() : QPoint(kAncho / 2, kAlto / 2);
    // Half the size taken from the centre gives the top-left corner; with no owner the two cancel
    // out to 0, 0.
    FijarPosicion(this, centro - QPoint(kAncho / 2, kAlto / 2));
}

bool TFAvanceImpresion::Pagina(std::int32_t n)
{
    if (!detenido_) {
        LPagina->setText(Q("Pagina " + TextoMiles(n, 0) + " de " + TextoMiles(total_, 0)));
        // The bar counts finished pages: announcing page 3 of 5 sets it to 2.
        PBPaginas->setValue(std::clamp(n - 1, 0, total_));
        if (!isVisible())
            show();
    }
    // A stop can be set inside this call, so detenido_ is read after it.
    QApplication::processEvents();
    return !detenido_;
}

void TFAvanceImpresion::reject()
{
    // QDialog::reject is not called, so the window stays up until the code that prints takes it
    // down.
    detenido_ = true;
    BtDetener->setEnabled(false);
}

} // namespace brovena
