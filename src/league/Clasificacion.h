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

#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QStaticText>
#include <QVariantList>
#include <QWidget>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

class QLabel;

namespace brovena {

class TFAltJorn;

// The 24 rows of 23 cells of the standings, drawn in one widget from the
// core's state: each visible cell a read-only box of its row's colour with its
// text in its column's letters (the figures a pixel apart), where the
// column puts it (TTablaClasificacion::kColumnas), row r 16 (r - 1) pixels
// below the widget's top. It stands in the panel at Top 64, as high as the
// rows shown, and lets the mouse through.
class TFilasClasificacion : public QWidget {
    Q_OBJECT
    // What the rows show in letters: one map a text (texto), with the box it
    // stands on (sitio) and its font (fuente), for those who check what a
    // player reads.
    Q_PROPERTY(QVariantList textos READ Textos)
public:
    static constexpr int kTop = 64, kPaso = 16, kAlto = 17;

    TFilasClasificacion(QWidget* padre, const TTablaClasificacion& tabla);

    // Where cell c (TTablaClasificacion::Celda) of row r (1..24) stands, in
    // this widget's coordinates.
    static QRect Sitio(int fila, int celda);
    // The letters of a cell's column.
    const QFont& Fuente(int celda) const;
    static int IndiceFuente(int celda);
    QVariantList Textos() const;
    // Fits the widget to the rows shown and repaints.
    void Refrescar();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // A cell's box of that width and colour as the style draws a read-only
    // edit box, drawn once (a window's cells share a few); where its text
    // stands in it.
    const QPixmap& Caja(int ancho, QRgb color);
    QRect Contenido(int ancho) const;
    // A text laid out once in a font (the figures repeat from row to row).
    const QStaticText& Letras(const std::string& texto, int fuente);

    const TTablaClasificacion& tabla_;
    std::array<QFont, 4> fuentes_; // plain and bold, letters and figures
    std::map<std::pair<int, QRgb>, QPixmap> cajas_;
    std::map<std::pair<std::string, int>, QStaticText> letras_;
};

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
    // The rows, drawn (cells named by their column's prefix and the row, as
    // TTablaClasificacion::kColumnas gives them).
    TFilasClasificacion* Filas = nullptr;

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
