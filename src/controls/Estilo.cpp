#include "controls/Estilo.h"

#include <QApplication>
#include <QProxyStyle>

namespace brovena {
namespace {

class EstiloPrograma : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override
    {
        // A menu-like pop-up ignores the rows the list asks for.
        if (h == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(h, o, w, r);
    }
};

} // namespace

void PonerEstiloPrograma(QApplication& app)
{
    if (!dynamic_cast<EstiloPrograma*>(app.style()))
        app.setStyle(new EstiloPrograma(app.style()->name()));
}

} // namespace brovena
