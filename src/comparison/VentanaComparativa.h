#pragma once
// TFComparativa: the match comparison window. It sets the two clubs of one
// match side by side (the local on the left, the foraneo on the right) and
// shows what the engine (TComparativa, comparison/Comparativa.h) gathers:
// badges and league images, standings graphs with their filters, league
// records, the referee's tables, the head-to-head meetings or the final-score
// grids, the exact-score grid, the odds and the 1/X/2 forecast.
//
// How callers open it (each shows it with exec(), which answers 1 on every
// close, then deletes it):
//
//   main window, free mode:   TFComparativa w(this, temporada, x(), y());
//   Quiniela editor, row r:   TFComparativa w(this, temporada, r, partido, soloUnSigno, signos, porcentajes,
//                                             *TablaResultados, marcador, cuotas, x(), y());
//                             rows 1-14 read signos back, row 15 the marked cell of marcador
//   Quinigol editor, match m: TFComparativa w(this, temporada, m, partidoQG, *TablaResultados, goles[m],
//                                             marcador, x(), y());  then read marcador
//
// signos and marcador are the caller's: the window writes the sign cell's
// signs into signos when it closes (Quiniela rows 1-14) and rewrites marcador
// when the user picks an exact score; it keeps no other reference to them.
//
// The league images open the standings windows through AbrirClasificacion(),
// which the program sets at start-up; until then they open nothing.
//
// The window is thin: the engine holds the state; the window shows it and
// keeps, as fields of its own, only what the display itself decides (the
// view of the bottom strip, the greyed odds panel, the read-outs).
#include "comparison/Comparativa.h"
#include "controls/BanderasClasificacion.h"

#include <QColor>
#include <QCursor>
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QRect>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TGraficas;
class TRsultadoQuiniela;

namespace brovena {

class Reloj;
namespace liga {
class TForma;
}

class TFComparativa : public QDialog {
    Q_OBJECT
public:
    using Cuotas4x3 = TComparativa::Cuotas4x3;

    // Free mode: the season the main window shows, and its Left and Top.
    TFComparativa(QWidget* owner, std::int16_t temporada, std::int16_t left, std::int16_t top);
    // The Quiniela bet editor's row fila (1-15). porcentajes[0] == -1: none.
    TFComparativa(QWidget* owner, std::int16_t temporada, std::int8_t fila, const PartidoQuiniela& partido,
                  bool soloUnSigno, std::array<std::uint8_t, 3>& signos, const std::array<float, 3>& porcentajes,
                  const TablaResultadosPartidos& resultados, MarcadorPleno& marcador, const Cuotas4x3& cuotas,
                  std::int16_t left, std::int16_t top);
    // The Quinigol bet editor's match fila (1-6); goles: the row's local and
    // foraneo goal classes.
    TFComparativa(QWidget* owner, std::int16_t temporada, std::int8_t fila, const PartidoQuiniGol& partido,
                  const TablaResultadosPartidos& resultados, const std::array<std::uint8_t, 2>& goles,
                  MarcadorPleno& marcador, std::int16_t left, std::int16_t top);
    ~TFComparativa() override;

    TComparativa& Motor() { return *motor_; }
    const TComparativa& Motor() const { return *motor_; }

    // A control of the window by its name (nullptr when none has it). A
    // control of the results view is built with it when asked for.
    QWidget* Control(const QString& nombre) const;
    template <class T>
    T* C(const QString& nombre) const
    {
        return dynamic_cast<T*>(Control(nombre));
    }

    // --- What the display decides, as fields ----------------------------------
    // The bottom strip shows the head-to-head view (caption "ENFRENTAMIENTOS")
    // or the results view ("R E S U L T A D O S").
    bool VistaEnfrentamientos = true;
    // The odds panel is greyed (its row captions silver).
    bool CuotasGrises = false;
    // The sign cell's cursor: 12 the percentages, 14 the pen, 0 the default.
    int CursorCelda = 0;
    // The clock of the odds wait; tests put their own.
    static Reloj* RelojCuotas;

    // --- Operations of the window ------------------------------------------------
    void FormCreate();
    void FormActivate();
    // The closing sequence; the window then ends with 1.
    void FormCloseQuery();
    // A whole statistics run with its display (BtGenerar, and the editor modes' set-up).
    void GenerarEstadistica();
    void BtGenerarClick();
    void BtNewLClick();
    void BtNewFClick();

    // The sign cell.
    void RsultQuiMouseEnter();
    void SFMouseMove();
    void RsultQuiMouseUp(Qt::MouseButton boton, int x);

    // Season label, league images, graphs and legend.
    void MostrarTemporada();
    void MostrarEscudoL(bool vistaLiga);
    void MostrarEscudoF(bool vistaLiga);
    // The badge at ruta, or the fallback badge, drawn at its pixel size.
    void CargarGif(QLabel* imagen, const std::string& ruta);
    void DibujarGraficaL();
    void DibujarGraficaF();
    void InhabilitarLeyenda();
    void HabilitarLeyenda();
    void LigMouseUp(bool local, Qt::MouseButton boton);
    void LigClick(bool local);
    void CasillaFiltroClick(bool local, int filtro);

    // League record and streak panels.
    void ActivarRachaL();
    void ActivarRachaF();
    void MostrarLigaL();
    void MostrarLigaF();
    void InhabilitarRacha(bool local);
    void InhabilitarLiga(bool local);

    // Referee panels.
    void MostrarArbitro();
    void MostrarArbitroL();
    void MostrarArbitroF();
    void InhabilitarArbitro();
    void InhabilitarPanelArbitro();
    void InhabilitarArbitroL();
    void InhabilitarArbitroF();

    // Head-to-head view.
    void MostrarEnfrentamientos();
    void LlenarTablaEnfrentamientos();
    void LEnfResultClick();
    // The colours StringEnfrentDrawCell paints row fila with: brush, font, bold.
    struct DibujoCelda {
        std::uint32_t pincel; // 0xRRGGBB
        bool negrita;
    };
    DibujoCelda StringEnfrentDrawCell(int fila) const;

    // Results view and the exact-score choice.
    void MostrarResultados();
    void MostrarResultadosL();
    void MostrarResultadosF();
    void MostrarSelResultado();
    void Label29MouseUp();
    void Label52MouseUp();
    void Label69Click();
    void Label68Click();
    void RB00Click(int i, int j);

    // Hover read-outs: the count under the pointer as a percentage.
    void RatonSobreForma(QWidget* forma);
    void RatonEntraEtiqueta(QWidget* etiqueta);
    void RestaurarPorcentajes();

    // Odds.
    void MostrarCuotas();
    void OcultarCuotas();
    static int PosicionCuota(std::uint8_t columna, std::uint8_t longitud);
    void ImgCuotaClick(int casa);

    // Name entry (free mode).
    // Keys of a name edit: true when the key was taken by the window.
    bool TeclaEquipo(bool local, int tecla, const QString& texto);
    bool FlechaEquipo(bool local, int tecla);
    bool TeclaArbitro(int tecla, const QString& texto);
    bool FlechaArbitro(int tecla);
    void AsentarEquipo(bool local);
    void AsentarArbitro();
    void ShapeLMouseUp(bool local);
    void Shape73MouseUp();
    void LimpiarLocal();
    void LimpiarForaneo();

    // --- Controls the logic names often ----------------------------------------
    TRsultadoQuiniela* RsultQui = nullptr;
    TGraficas *GrafiClasificacionL = nullptr, *GrafiClasificacionF = nullptr;
    QLineEdit *ElLocal = nullptr, *ElForaneo = nullptr, *EAr = nullptr;
    QPushButton *BtGenerar = nullptr, *BtNewL = nullptr, *BtNewF = nullptr;
    QLabel *PNomLocal = nullptr, *PNomForaneo = nullptr, *PArbitro = nullptr;
    QLabel *LigL = nullptr, *LigF = nullptr, *EscudoL = nullptr, *EscudoF = nullptr;
    QLabel *LTemp = nullptr, *LEnfResult = nullptr;
    QTableWidget* StringEnfrent = nullptr;

    // The standings windows opened from the league images, one per league, and
    // the last one opened (closed with this window).
    TBanderasClasificacion Abiertas{this};
    QPointer<QWidget> VentanaClasif;

    // What opens the standings of a league (1..5) and division from a league
    // image, by the flags' protocol: nullptr, and nothing opened, while that
    // league's flag is set (or the league is not 1..5); otherwise it sets the
    // flag and shows the window, which clears it on closing. The standings
    // windows stand above this one, so the program fills it at start-up
    // (TFClasif::Abrir); empty, a league image opens nothing.
    using AbridorClasificacion =
        std::function<QWidget*(QWidget* owner, std::int16_t temporada, std::int16_t liga, int division,
                               TBanderasClasificacion& abiertas, std::int16_t top)>;
    static AbridorClasificacion& AbrirClasificacion();

public slots:
    void reject() override { close(); }

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TFComparativa(QWidget* owner, std::unique_ptr<TComparativa> motor, std::array<std::uint8_t, 3>* signos,
                  MarcadorPleno* marcador);
    void Construir();
    void ConstruirCabeceras();
    void ConstruirLado(bool local);
    void ConstruirCentro();
    void ConstruirArbitro();
    void ConstruirCuotas();
    void ConstruirFranja();
    // The results view (both score grids and the exact-score selector) is
    // built the first time it is shown or one of its controls is asked for:
    // a comparison shows the meetings first, and most never leave them.
    void ConstruirResultados();
    void ConstruirRejilla(bool local);
    void ConstruirSelResultado();
    void ConstruirEnfrentamientos(bool local);
    void Enlazar();
    void Registrar(QWidget* w, const QString& nombre);
    QLabel* NuevaEtiqueta(QWidget* padre, const QString& nombre, int x, int y, const QString& texto, QColor color,
                          int px = 11, bool negrita = false);
    liga::TForma* NuevaForma(QWidget* padre, const QString& nombre, QRect r, QColor pluma, int ancho, QColor pincel,
                             bool vacio);
    QWidget* NuevoPanel(QWidget* padre, const QString& nombre, QRect r);
    void ModoEditor();

    // Pieces of the display.
    void MostrarEscudo(bool local, bool vistaLiga);
    void DibujarGrafica(bool local);
    void ActivarRacha(bool local);
    void MostrarLiga(bool local);
    void HabilitarLiga(bool local);
    void HabilitarRacha(bool local);
    void MostrarArbitroLado(bool local);
    // Colours (or greys) one of the referee's tables: 0 his own, 1 the local's, 2 the foraneo's.
    void HabilitarTablaArbitro(int tabla, bool habilitar);
    void HabilitarEnfrentamientos(bool habilitar);
    void LlenarEnfrentamientos();
    void LlenarResultados(bool local);
    void InhabilitarResultados(bool local);
    void HabilitarSelResultado();
    void LlenarSelResultado();
    void InhabilitarSelResultado();
    void MarcarElegido();
    void Presentar(const Presentacion& p);
    void VistaLado(bool local, bool torneos);
    void Ocupado(bool ocupado);
    void PonerCursorCelda(int cursor);

    // Odds: the request at the start of a run, the wait after the totals.
    void PedirCuotas();
    void DescargarCuotas();
    void CuotasEditor();

    // The design Left of the exact-score grid's count label (i, j).
    static int LeftMarcador(int i, int j);

    // Read-outs.
    struct Lectura;
    void ConstruirLecturas();
    void ConstruirLecturasResultados();
    // A read-out of the count label nombre, of its class (Lectura::Clase).
    Lectura& NuevaLectura(const QString& nombre, int clase);
    Lectura* LecturaDe(QWidget* etiqueta);
    void MostrarLectura(Lectura& l);
    void EscribirPorcentaje(Lectura& l, int cuenta, int divisor, int corto, int largo);
    // Writes a caption; a count label that showed a percentage is put back at rest.
    void Titulo(QLabel* etiqueta, const QString& texto);
    std::uint16_t Cuenta(const Lectura& l) const;
    int Reposo(const Lectura& l) const;

    // Name entry.
    void LimpiarLado(bool local);
    bool Escribir(QLineEdit* e, const QString& caracter, bool equipo, int limite);

    std::unique_ptr<TComparativa> motor_;
    std::array<std::uint8_t, 3>* signosLlamador_ = nullptr;
    MarcadorPleno* marcadorLlamador_ = nullptr;
    QHash<QString, QWidget*> controles_;
    // What a mouse move or a button release over a control does, by its name.
    QHash<QString, std::function<void(QWidget*)>> alMover_;
    QHash<QString, std::function<void(QWidget*, Qt::MouseButton)>> alSoltar_;
    QCursor cursorPincel_, cursorPorcentaje_; // slots 14 and 12, loaded on activation
    // Fire-and-forget requests (the bookmakers' click counter) still running.
    std::vector<std::future<void>> peticiones_;
    std::future<void> peticionCuotas_; // the odds request of the run
    std::vector<std::unique_ptr<Lectura>> lecturas_;
    QHash<QWidget*, Lectura*> lecturaDe_;
    bool creado_ = false;
    bool resultadosConstruidos_ = false;
    std::array<bool, 2> graficaDibujada_{}; // local, foraneo: drawn since the window opened
    bool cerrando_ = false;      // the window closes when the run ends
    bool cerrado_ = false;       // the closing sequence has run
    std::atomic<bool> detener_{false}; // stops the odds wait
};

// Loads the letters the comparison writes in, the fonts of its labels and of
// its charts with the glyphs of its texts, so that the first comparison does
// not wait for them: a font's first use is the larger part of that opening.
// The program calls it once its main window is on the screen. Only the font
// engines are kept, nothing of a window.
void PrepararLetrasComparativa();

} // namespace brovena
