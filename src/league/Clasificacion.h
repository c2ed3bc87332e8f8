#pragma once
// TFClasif: the modeless standings window of one division of one league's
// season (total, home, away, with the zone colours), its division switch and
// the label that opens the matchday window of the division shown.
//
// How a caller opens it (the match comparison, the Quiniela bet editor):
//
//     TBanderasClasificacion Abiertas{this};   // member: one flag per league
//     QPointer<TFClasif> VentanaClasif;
//     ...
//     if (TFClasif* w = TFClasif::Abrir(this, temporada, liga, division, Abiertas, top))
//         VentanaClasif = w;                     // nullptr: that league is open
//
// Abrir does what the caller's protocol asks: nothing while the league's flag
// is set, else it sets the flag, builds the window and shows it. The window
// clears the flag when it closes, and then deletes itself; it writes the flag
// only while the caller's flags object lives, and says Cerrada(liga) as well.
// The window is a child of its owner and goes with it.
#include "controls/BanderasClasificacion.h"
#include "league/TablaClasificacion.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;

namespace brovena {

class TFAltJorn;

class TFClasif : public QWidget {
    Q_OBJECT
public:
    // The caller's protocol: nullptr, and nothing opened, when liga is not 1..5
    // or its flag is set; otherwise the flag is set and the window shown.
    static TFClasif* Abrir(QWidget* owner, std::int16_t temporada, std::int16_t liga, int division,
                           TBanderasClasificacion& banderas, std::int16_t top);

    // The window of a division (1 or 2) of a league's season, 40 pixels above
    // top. banderas may be null; it is not owned.
    TFClasif(QWidget* owner, std::int16_t temporada, std::int16_t liga, int division,
             TBanderasClasificacion* banderas, std::int16_t top);
    ~TFClasif() override;

    TTablaClasificacion& Tabla() { return tabla_; }
    const TTablaClasificacion& Tabla() const { return tabla_; }

    void MostrarClasificacion();
    void EDivisionClick();
    void LJorClick();

    // Controls (object names as the program knows them).
    QWidget* SClasf = nullptr;
    QWidget* PClasf = nullptr;
    QWidget *Shape1 = nullptr, *Shape2 = nullptr;
    QLabel* EDivision = nullptr;
    QLabel* LJor = nullptr;
    // Row r (1..24) at index r - 1, cells in the order of TTablaClasificacion::Celda.
    std::array<std::array<QLineEdit*, TTablaClasificacion::kCeldas>, TTablaClasificacion::kFilas> Celdas{};

signals:
    // The window of this league has closed.
    void Cerrada(int liga);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Construir();
    void Refrescar();

    TTablaClasificacion tabla_;
    QPointer<TBanderasClasificacion> banderas_;
    bool cerrada_ = false;
};

} // namespace brovena
