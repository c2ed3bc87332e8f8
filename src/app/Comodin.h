#pragma once
// TFComodin: the small multi-purpose dialog, one constructor per use:
//  - the server message or welcome note shown after start-up;
//  - the question which teams of the matchday played other competitions;
//  - the winnings of a matchday's bets, or the official prize amounts only;
//  - the sign-up of a community user name, or its change.
// The caller shows it modally (exec() answers 1 for OK, 2 for Cancel), reads
// what it needs and deletes it. The dialog keeps the screen position its
// constructor computed.
#include <QDialog>

#include <array>
#include <cstdint>
#include <string>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TQuiniela;
class TQuiniGol;

namespace brovena {

class TFComodin : public QDialog {
    Q_OBJECT
public:
    static constexpr int mrOk = 1, mrCancel = 2;

    // Server message: five lines, the picture under Img/, the link.
    TFComodin(QWidget* owner, const std::array<std::string, 5>& lineas, const std::string& icono,
              const std::string& enlace, int left, int top);
    // Other competitions, Quiniela mode (table of 16 offered entries) and
    // Quinigol mode (7 entries). The object and the table stay the caller's.
    TFComodin(QWidget* owner, TQuiniela* quiniela, const std::uint8_t* tabla, int left, int top);
    TFComodin(QWidget* owner, TQuiniGol* quinigol, const std::uint8_t* tabla, int left, int top);
    // Winnings: 36 hit counts (entry 6k = bets in category k), not owned.
    TFComodin(QWidget* owner, const std::uint32_t* aciertos, std::uint8_t temporada, std::uint8_t jornada,
              bool quiniela, int left, int top, bool con_aciertos);
    // Sign-up (empty name) or rename.
    TFComodin(QWidget* owner, const std::string& usuario, int left, int top);
    ~TFComodin() override;

    // "1234,5" -> "1.234,50"; counts the dots into PuntosMiles.
    std::string FormatearMiles(const std::string& texto);
    // Where a figure label's left edge goes for its text.
    static int IzquierdaCifra(char columna, int indice, int puntos, const std::string& texto);

    // State kept by the dialog.
    TQuiniela* Quiniela = nullptr;
    TQuiniGol* JornadaQuinigol = nullptr;
    std::string Carpeta;
    std::string ArchivoPremios;
    std::string NombrePremios;
    const std::uint32_t* TablaAciertos = nullptr;
    std::int8_t PuntosMiles = 0;
    std::string TempTexto, JornTexto;
    bool EsQuiniela = true;
    bool ClicsPermitidos = true;
    std::string Enlace;
    std::string NombreNuevo, NombreAnterior, EmailEnvio;
    const std::uint8_t* TablaOtrasComp = nullptr;
    int PosX = 0, PosY = 0;
    bool Alta = false; // sign-up of a new user (not a rename)

    // Controls (object names as the program knows them).
    QFrame *SFondo = nullptr, *STitle = nullptr;
    QLabel* LTitle = nullptr;
    std::array<QCheckBox*, 16> CEncL{}, CEncF{}; // rows 1..15
    std::array<QLabel*, 16> LEncL{}, LEncF{};
    QLabel* Img = nullptr;
    std::array<QLabel*, 6> Linea{}; // 1..5
    std::array<bool, 6> LineaEnlace{};
    QCheckBox* CAnular = nullptr;
    QPushButton *BtCancelar = nullptr, *BtAsignar = nullptr, *BtGuardar = nullptr;
    QFrame* PGanancias = nullptr;
    QPushButton* LMDButton1 = nullptr;
    std::array<QLabel*, 6> Ac{}, Pr{}, Ga{};
    QLabel* GTot = nullptr;
    QLabel* LTotal = nullptr;
    QLineEdit *NUsuar = nullptr, *NEmail = nullptr;

    void BtGuardarClick();
    void BtCancelarClick();
    void BtAsignarClick();
    void TorClick();
    void Linea1MouseUp(int linea);
    void NUsuarKeyUp();
    void CalcularGanancias();

    // Messages of the dialog; tests record them.
    virtual void Aviso(const std::string& texto, const std::string& titulo = std::string());
    // Opens a link of the service (http or https only).
    virtual bool AbrirEnlace(const std::string& url);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    // Only the dialog's buttons close it, neither Escape nor a close request;
    // but the sign-up's Escape is its Cancelar, which changes nothing.
    void reject() override;

private:
    void Construir();
    void LlenarOtrasCompeticiones(const std::uint8_t* tabla, int left, int top);
    void LayoutGanancias(bool con_aciertos);
    void Cerrar(int resultado);
    void PonerClicsFiltrados();
    void AlinearCifra(QLabel* l, char columna, int indice);
    // Shows a figure with its thousands dots and aligns it in its column.
    void MostrarCifra(QLabel* l, const std::string& texto, char columna, int indice);
};

} // namespace brovena
