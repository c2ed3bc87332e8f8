#pragma once
// TFImpresion: the ticket window. It prints bets on the paper tickets lying in
// the printer, from a calibration the user adjusts, prints as a calibration
// page and saves. Built by the job overlay's print jobs, one constructor per
// kind of ticket, shown modally at the overlay's corner and shaped to the
// controls its variant uses.
#include "scrutiny/Boleto.h"
#include "scrutiny/Calibracion.h"
#include "scrutiny/DisenoImpresion.h"
#include "scrutiny/Impresoras.h"
#include "platform/Notificador.h"

#include <QDialog>

#include <functional>
#include <map>
#include <memory>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class MTApuestas;
class MTApuestasQG;

namespace brovena {

// The arrows beside a box: one press moves its value one step.
class TUpDown : public QWidget {
    Q_OBJECT
public:
    TUpDown(QWidget* padre, bool horizontal);
    QToolButton* Arriba() const { return arriba_; }
    QToolButton* Abajo() const { return abajo_; }
signals:
    void Flecha(bool arriba);

private:
    QToolButton *arriba_, *abajo_;
};

class TFImpresion : public QDialog {
    Q_OBJECT
public:
    // A Quiniela bet of types 1 to 4 from the editor's marks (16 x 44 bytes, not owned).
    TFImpresion(QWidget* owner, const void* marcas, std::uint8_t tipo, std::uint8_t elige8, std::uint8_t modo,
                std::int16_t left, std::int16_t top);
    // The developed bets of a type 5 (not owned) and the classes of its Pleno al 15.
    TFImpresion(QWidget* owner, const MTApuestas* apuestas, std::uint32_t pagina, std::uint32_t num_apuestas,
                std::uint8_t pleno_local, std::uint8_t pleno_visitante, std::uint8_t modo, std::int16_t left,
                std::int16_t top);
    // A Quinigol simple (1) or multiple (2) bet from its marks (13 x 28 bytes, not owned).
    TFImpresion(QWidget* owner, const void* marcas_qg, std::uint8_t metodo, std::int16_t left, std::int16_t top);
    // A generated Quinigol list (not owned); pagina is the value the Activa range takes.
    TFImpresion(QWidget* owner, const MTApuestasQG* lista, std::uint32_t pagina, std::uint32_t num_apuestas,
                std::int16_t left, std::int16_t top, std::uint32_t marca);
    ~TFImpresion() override;

    // Messages go here when set (tests; a question is taken as answered
    // "Sí"); otherwise to a message box.
    std::function<void(const Mensaje&)> Mensajes;
    // A print of more pages than these asks first, and shows its progress
    // with a stop.
    static constexpr std::int32_t kPaginasSinPregunta = 10;

    // Operations.
    void CargarCalibracion();
    // Boxes into the calibration; false (told) when a box holds no number.
    bool AplicarCalibracion();
    void BtAplicarClick();
    void BtImprimirClick();
    void BtCalibrarClick();
    void SalirClick();
    void UpDownClick(Caja caja, bool arriba);
    void RBApaisadaClick();
    void RBVerticalClick();
    void CBPrintersSelect(int indice);
    void RActvClick();
    void RTodasClick();

    const VarianteImpresion& Variante() const { return variante_; }
    const SolicitudImpresion& Solicitud() const { return solicitud_; }
    CoordenadasImpresion Calibracion;
    RangoImpresion Rango;
    MedidaLetra Letra; // W and H of the last measure
    QPoint Posicion;   // the corner the window keeps

    QLineEdit* CajaDe(Caja c) const { return cajas_[std::size_t(c)]; }
    QComboBox *CBPrinters = nullptr, *CBText = nullptr;
    QRadioButton *RBApaisada = nullptr, *RBVertical = nullptr, *RActv = nullptr, *RTodas = nullptr;
    QLineEdit *EInic = nullptr, *EFin = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *PText = nullptr;
    QPushButton *BtCalibrar = nullptr, *BtAplicar = nullptr, *BtImprimir = nullptr, *Salir = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    TFImpresion(QWidget* owner, VarianteImpresion v, SolicitudImpresion s, std::int32_t activa, std::int16_t left,
                std::int16_t top);
    void Crear();
    void Formar();
    void MostrarCajas();
    void MostrarRango();
    void CambioPaginas();
    bool Avisar(TipoMensaje tipo, const std::string& texto);
    bool Imprimir(bool calibracion);
    void FormActivate();

    VarianteImpresion variante_;
    SolicitudImpresion solicitud_;
    std::unique_ptr<MarcasBoleto> propias_; // type 5: the window's own marks (its Pleno row)
    std::array<QLineEdit*, kCajas> cajas_{};
    std::map<std::string, QWidget*> controles_;
    bool rellenando_ = false;
};

} // namespace brovena
