/*
 * Hooks four calculation lists to the editor's core. An event filter on each swallows keys and the
 * wheel and reports the focus, while the activated signal hands over picks. Both routes tell the
 * calculation first and call Sincronizar after it, the focus route only when EntrarLista returns
 * true.
 */
#include "editor/calculation/VentanaCalculo.h"

#include "editor/quiniela/CubrirQuin.h"

#include <QComboBox>
#include <QEvent>

namespace brovena {

namespace {

class FiltroLista : public QObject {
public:
    FiltroLista(TFCubrirQuin& v, std::string nombre) : QObject(&v), v_(v), nombre_(std::move(nombre)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel: return true;
        case QEvent::FocusIn:
            if (v_.Nucleo().Calculo().EntrarLista(v_.Nucleo(), nombre_))
                v_.Sincronizar();
            return false;
        default: return false;
        }
    }

private:
    TFCubrirQuin& v_;
    std::string nombre_;
};

} // namespace

void ConectarListasCalculo(TFCubrirQuin& ventana)
{
    for (const char* nombre : {"ComDist", "ND", "NT", "NR"}) {
        auto* lista = qobject_cast<QComboBox*>(ventana.Control(nombre));
        if (!lista)
            continue;
        // The window is the filter's QObject parent and deletes it, so no pointer is kept here.
        lista->installEventFilter(new FiltroLista(ventana, nombre));
        // Qt emits activated for user picks only, so an index set by code does not come back
        // through here.
        QObject::connect(lista, &QComboBox::activated, &ventana, [&ventana, n = std::string(nombre)](int indice) {
            NucleoCubrirQuin& e = ventana.Nucleo();
            e.Calculo().ElegirLista(e, n, indice);
            ventana.Sincronizar();
        });
    }
}

} // namespace brovena
