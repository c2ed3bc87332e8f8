#include "app/EsperaDatos.h"

#include "controls/Gancho.h"

namespace brovena {

TFEsperaDatos::TFEsperaDatos(QWidget* owner, int left, int top)
    : TFVentanaEspera(owner, QString::fromLatin1(kTitulo))
{
    setObjectName(QStringLiteral("FEsperaDatos"));
    // Where the forecast window stands over its job's veil.
    FijarPosicion(this, QPoint(left + 42, top + 230));
}

} // namespace brovena
