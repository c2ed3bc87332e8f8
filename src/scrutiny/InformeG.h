#pragma once
// TFINforme: the season report viewer. The table of the season's report file
// with its totals, fitted to the number of records, and a button that prints
// the whole table page by page on the default printer, with the notice of the
// run that wrote it under the table.
#include "platform/Notificador.h"
#include "scrutiny/InformeDatos.h"

#include <QAbstractScrollArea>
#include <QDialog>

#include <functional>

class QFrame;
class QPainter;
class QPushButton;

namespace brovena {

// The grid StringDatEquip: a fixed header row over rows that scroll, every
// cell drawn by the report's rule.
class TRejillaInforme : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TRejillaInforme(QWidget* padre);
    void PonerTabla(const TablaInforme* t);
    int Filas() const;
    int FilaVisibleArriba() const;
    // Draws row r (0 the header) of the table at y, cells of the given widths.
    static void DibujarFila(QPainter& p, const TablaInforme& t, int fila, int y, int alto, double escala);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void Ajustar();
    const TablaInforme* tabla_ = nullptr;
};

class TFINforme : public QDialog {
    Q_OBJECT
public:
    // The viewer of the report of a season; nota is what the run that wrote
    // it told the player (the bets and prize files it could not read).
    TFINforme(QWidget* owner, std::uint16_t temporada, std::string nota = {});

    // Messages go here when set (tests); otherwise to a message box.
    std::function<void(const Mensaje&)> Mensajes;

    // Fills the table from the file (run as the window is shown).
    void FormShow();
    void BtImprimirClick();
    // Prints every row of the table, the header on each page, and the note
    // under the last row; false when it could not (told).
    bool ImprimirInforme();

    std::string Temporada;
    std::string Nota;
    TablaInforme Tabla;
    MedidasInforme Medidas;
    TRejillaInforme* StringDatEquip = nullptr;
    QFrame* Shape1 = nullptr;
    QPushButton* BtImprimir = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Avisar(TipoMensaje tipo, const std::string& texto);
    bool lleno_ = false;
};

} // namespace brovena
