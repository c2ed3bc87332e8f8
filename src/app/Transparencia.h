#pragma once
// TFTransparencia: the job overlay. A borderless, semi-transparent window laid
// over the caller and shown modally; its one-shot 300 ms timer runs one job
// (chosen by the constructor that built it), whose own windows are modal on
// top of it, and then the overlay closes itself.
#include "app/Actualizar.h"
#include "model/TablasPronostico.h"

#include <QDialog>
#include <QPixmap>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QTimer;
class TQuiniela;
class TQuiniGol;
class TRsultadoQuiniela;
class TCasillaNumerica;
class MTApuestas;
class MTApuestasQG;

namespace brovena {
class Reloj;

class TFTransparencia : public QDialog {
    Q_OBJECT
public:
    enum class TipoTrabajo {
        ImprimirQuiniela,   // single columns of bet types 1 to 4
        ImprimirDesarrollo, // developed bets of a R. Manual bet
        ImprimirQuiniGol,   // a Quinigol ticket, print kinds 1 and 2
        ImprimirListaQG,    // a generated Quinigol bet list
        Ganancias,
        ImportePremios,
        Arranque,
        Alta,
        PronosticoQuiniela,
        PronosticoQuiniGol,
    };

    // Print a Quiniela bet of types 1 to 4 (the mark table stays the editor's).
    TFTransparencia(QWidget* owner, const void* marcas, std::int8_t tipo, std::uint8_t elige8, std::uint8_t modo,
                    std::int16_t left, std::int16_t top);
    // Print the developed bets of a R. Manual bet.
    TFTransparencia(QWidget* owner, const MTApuestas* apuestas, std::uint32_t valor1, std::uint32_t valor2,
                    std::uint8_t codigo1, std::uint8_t codigo2, std::uint8_t modo, std::int16_t left, std::int16_t top);
    // Winnings of the user's bets: the hit table (36 counts) is the overlay's from now on.
    TFTransparencia(QWidget* owner, std::unique_ptr<std::uint32_t[]> aciertos, std::uint8_t temporada,
                    std::uint8_t jornada, bool quiniela, std::int16_t left, std::int16_t top);
    // Print a Quinigol ticket (kinds 1 and 2).
    TFTransparencia(QWidget* owner, const void* apuesta, std::uint8_t clase, std::int16_t left, std::int16_t top);
    // Print a generated Quinigol bet list.
    TFTransparencia(QWidget* owner, const MTApuestasQG* lista, std::uint32_t valor1, std::uint32_t valor2,
                    std::int16_t left, std::int16_t top, std::uint8_t marca);
    // The official prize amounts of a matchday.
    TFTransparencia(QWidget* owner, std::uint8_t temporada, std::uint8_t jornada, std::int16_t left,
                    std::int16_t top, bool quiniela);
    // Start-up (alta false) or sign-up (alta true).
    TFTransparencia(QWidget* owner, bool alta, const std::string& usuario, std::int16_t left, std::int16_t top);
    // The automatic forecast of a Quiniela matchday (the tables stay the window's).
    TFTransparencia(QWidget* owner, std::uint8_t pesos_desactivados, TQuiniela* quiniela, FilaPronostico* propio,
                    PronosticoGoles* pleno, TablaResultadosPartidos* resultados, TablaConfianza* confianza,
                    bool es_quiniela, const std::string& clave_ip, std::int16_t left, std::int16_t top);
    // The automatic forecast of a Quinigol matchday.
    TFTransparencia(QWidget* owner, TQuiniGol* quinigol, TablaResultadosPartidos* resultados,
                    std::array<PronosticoGoles, 7>* pronostico, TablaConfianza* confianza, bool es_quiniela,
                    std::int16_t left, std::int16_t top);
    ~TFTransparencia() override;

    // The windows of other parts of the program that a job opens (the ticket
    // printer, the forecast generator): set by the program when they exist.
    // Each gets the overlay with its fields and shows its window modally.
    static std::function<void(TFTransparencia&)> AbrirImpresora;
    static std::function<void(TFTransparencia&)> AbrirGeneradorPronostico;
    // The clock of the update window (tests give their own).
    static Reloj* RelojActualizar;
    // The start-up job: the exchange with the service that its update window
    // runs first (TFActualizar::AntesDeActualizar); set by the main window.
    TFActualizar::Previo IntercambioArranque;
    // Whether the player has asked the main window to close: the start-up
    // and forecast jobs then open nothing more (no update, server message,
    // other-competitions question or forecast window after it). A job given
    // it is one the main window's close may end.
    std::function<bool()> CierrePedido;

    TipoTrabajo Trabajo = TipoTrabajo::Arranque;

    // State of the overlay.
    std::uint8_t ModoEditor = 0;
    TQuiniela* Quiniela = nullptr;
    TQuiniGol* QuiniGol = nullptr;
    const void* MarcasApuesta = nullptr;
    std::uint8_t TipoApuesta = 0;
    const void* ApuestaQuinigol = nullptr;
    std::int8_t ClaseImpresion = 0;
    std::uint8_t Elige8 = 0;
    bool TrabajoDiferido = false;
    bool EsQuiniela = false;
    // The job's corner on the screen, where its windows are laid out from.
    std::int16_t PosX = 0, PosY = 0;
    std::uint32_t ValorImpresion1 = 0, ValorImpresion2 = 0;
    std::uint8_t CodigoImpresion1 = 0, CodigoImpresion2 = 0;
    bool Premios = false;
    bool ConAciertos = false;
    bool AltaUsuario = false;
    std::string TextoTrabajo;
    std::uint8_t Temporada = 0, Jornada = 0;
    std::unique_ptr<std::uint32_t[]> TablaAciertos;
    const MTApuestas* ApuestasDesarrolladas = nullptr;
    const MTApuestasQG* ApuestasQuinigol = nullptr;
    std::array<std::string, 5> LineasMensaje;
    std::string IconoMensaje, EnlaceMensaje;
    FilaPronostico* PronosticoPropio = nullptr;
    TablaConfianza* ConfianzaPronostico = nullptr;
    TablaResultadosPartidos* TablaResultados = nullptr;
    PronosticoGoles* PronosticoPleno = nullptr;
    std::uint8_t PesosDesactivados = 0;
    std::string ClaveIP;
    std::array<PronosticoGoles, 7>* PronosticoQuiniGol = nullptr;

    // The matches offered to the other-competitions question (entry 0 offers all).
    std::array<std::uint8_t, 16> TablaOtrasComp{};

    // Sample cells.
    TRsultadoQuiniela *RsultadoQuiniela1 = nullptr, *RsultadoQuiniela4 = nullptr, *RsultElegir8 = nullptr;
    TCasillaNumerica *CasillaND = nullptr, *CasillaNT = nullptr, *CasillaSelec2 = nullptr,
                     *CasillaCondVar = nullptr, *CasillaCondVar2 = nullptr, *DQG01 = nullptr,
                     *CasillaElegido8 = nullptr, *CasillaSelec = nullptr;
    std::array<TCasillaNumerica*, 8> CQG{}; // CQG10 CQG11 CQG12 CQG1M CQG20 CQG21 CQG22 CQG2M
    QTimer* Timer1 = nullptr;

    void Timer1Timer();
    // The job itself (the timer runs it once).
    void EjecutarTrabajo();
    bool Hecho() const { return hecho_; }
    // Shows the overlay modally and runs its job. A start-up with nothing to
    // update and no message pending shows nothing: no veil over the caller.
    int exec() override;
    // The start-up job has an update to run (online, an FTP server named).
    static bool HayActualizacion();

protected:
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    // The overlay closes itself once its job is done: Escape does not end it.
    void reject() override {}

private:
    // ancho x alto at (left, top) is the job's layout; contenido, when given,
    // the size of the window the job holds at that corner.
    void Construir(int ancho, int alto, int left, int top, QSize contenido = {});
    void Cubrir(QRect diseno, QSize contenido);
    // A server message is pending.
    static bool HayMensajePendiente();
    void Muestras(std::initializer_list<QWidget*> visibles);
    // The sample cells stand for cells of the editor beneath and lie over
    // them, which show dimmed around them: the sample is laid over the
    // owner's control of that name where the veil covers the owner and the
    // control is shown (elsewhere it keeps the job's place). The sign cells
    // over the first two rows of the grid's column 1; the goal cells over
    // the goals of the first match's two teams in column 1.
    void SobreSuCelda(QWidget* muestra, const std::string& celda);
    void MuestrasDeSignos();
    void MuestrasDeGoles();
    void TrabajoArranque();
    void TrabajoAlta();
    void TrabajoGanancias();
    void TrabajoPronostico();
    // Whether the weights of match k of the job's matchday reduce for other competitions.
    bool PesoOtrasCompeticiones(bool quiniela, int partido) const;

    bool hecho_ = false;
    // The job's corner within the overlay (PosX, PosY on the screen): the
    // overlay covers its owner's face and the job is laid out from here.
    QPoint esquina_;
    // The caller under the overlay as it was shown, drawn dimmed beneath the
    // overlay's own contents: where the window system cannot blend windows,
    // the caller still shows through while the job holds the program.
    QPixmap fondo_;
};

// Sets the openers of controls/Trabajos.h to this overlay's jobs and to the
// sign-up dialog, and the overlay's forecast generator; the program does it at
// start-up.
void PonerAbridoresTrabajo();

} // namespace brovena
