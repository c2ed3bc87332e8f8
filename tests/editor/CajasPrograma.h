#pragma once
// The program's own message and question boxes in a window test: the real
// boxes (NotificadorCajas) stand while an action runs, and each one that
// opens is answered by a mouse click on one of its buttons.
#include "controls/NotificadorCajas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace brovena::prueba {

struct CajasVistas {
    std::vector<std::string> textos;
    // Every question had No as its default button.
    bool noPorDefecto = true;
};

// Runs hacer; each message box that opens meanwhile is handed to atender,
// which closes it.
inline void AtenderCajas(const std::function<void()>& hacer, const std::function<void(QMessageBox*)>& atender)
{
    QTimer t;
    t.setInterval(20);
    QObject::connect(&t, &QTimer::timeout, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (caja && caja->isVisible())
            atender(caja);
    });
    t.start();
    hacer();
    t.stop();
}

// A click on the box's button of that role; a box without one is closed.
inline void Contestar(QMessageBox* caja, QMessageBox::StandardButton boton)
{
    if (QAbstractButton* b = caja->button(boton))
        QTest::mouseClick(b, Qt::LeftButton);
    else
        caja->done(0);
}

inline CajasVistas ResponderCajas(QMessageBox::StandardButton boton, const std::function<void()>& hacer)
{
    CajasVistas r;
    NotificadorCajas cajas;
    Notificador& antes = NotificadorActual();
    PonerNotificador(&cajas);
    AtenderCajas(hacer, [&](QMessageBox* caja) {
        r.textos.push_back(caja->text().toStdString());
        if (caja->button(QMessageBox::No) && static_cast<QAbstractButton*>(caja->defaultButton()) != caja->button(QMessageBox::No))
            r.noPorDefecto = false;
        Contestar(caja, boton);
    });
    PonerNotificador(&antes);
    return r;
}

} // namespace brovena::prueba
