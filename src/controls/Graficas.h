#pragma once
// TGraficas: the program's small bar charts with a three-dimensional look,
// drawn into an image the chart owns. The filter editor shows per filter kind
// the share of past winning quinielas for every value; the match comparison
// shows a team's form, one block per matchday (height = position, colour =
// result). Resting the mouse on a bar for half a second shows a read-out of
// the data behind it.
//
// Use: set the kind once (TipoGrafico), store the data with the setters, call
// the chart operation of the kind. Nothing is redrawn until a drawing
// operation is called. Colours are 0x00BBGGRR values.
#include "controls/DatosEncuentro.h"
#include "controls/Lienzo.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <string>

class QTimer;

enum TiposGraf { Comodin, DatEquipo, NumSignos, NumVariant, SignoSeg, VariantSeg, Interrup, Figura, Dibujo, DatEquipoT };

class TGraficas;

// The image the chart draws on; its mouse moves drive the read-out.
class TImagenGrafica : public QWidget {
public:
    TImagenGrafica(TGraficas* grafica, int ancho, int alto);
    Lienzo& Canvas() { return lienzo_; }
    const QImage& Imagen() const { return lienzo_.Imagen(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    TGraficas* grafica_;
    Lienzo lienzo_;
};

// The frame of the read-out: a rectangle with a pen and a brush.
class TFormaRect : public QWidget {
public:
    explicit TFormaRect(QWidget* padre);
    QColor colorPluma = ColorBGR(0xC08000);
    QColor colorPincel = ColorBGR(0xFFFFFF);

protected:
    void paintEvent(QPaintEvent*) override;
};

class TGraficas : public QWidget {
    Q_OBJECT
public:
    // One element of a team chart's series.
    using DatosEncuentro = ::DatosEncuentro;
    static constexpr std::uint16_t kSinEncuentro = 0xFFFF;

    explicit TGraficas(QWidget* Owner = nullptr);
    ~TGraficas() override;

    TiposGraf TipoGrafica = Comodin;
    void TipoGrafico(TiposGraf kind);

    // Data setters: they only store (indexes outside the tables are ignored).
    void AsigNumQuinielas(short n) { TotalQuinielas = n; }
    void AsignaCantSig(char i, short uno, short equis, short dos);
    void AsigNumElemnt(char i, short n);
    void AsigNomFig(short i, const std::string& nombre);

    void Activada();
    void Anulada();
    void GraficaBase();
    void LimpiarGrafica();
    void LimpiarDatos();

    // Frame and block primitives.
    void DibujarEjes();
    void DividirEjeY();
    void DividirEjeX();
    void PintarBloque();
    void BorrarBloque();

    // Filter charts.
    void NumeroSignos();
    void CantVariantes();
    void LimiteSignoSeg();
    void VarianteSeg();
    void Interrupciones();
    void DibujoSigUnos(short v);
    void DibujoSigX2(short v);
    void DibujosVar(short v);
    void GrafFig(short n);
    void FiguraS(short ignorado, short t1, short tX, short t2);
    static short CalculaPorcent(short cantidad, float total);

    // Team charts; serie and posiciones are read from index 1.
    void DatosEquipo(short nEquipos, short nJornadas, const DatosEncuentro* serie, const std::int8_t* posiciones,
                     const bool* filtros, bool torneo);
    void DatosEquiposT(short nEquipos, const DatosEncuentro* serie, const std::int8_t* posiciones);

    // Hover read-out.
    void MoveRaton(Qt::KeyboardModifiers Shift, int X, int Y);
    void TimerTimer();
    void MostrarPanelDatos();
    void RestaurAreaPanel();
    void CMMouseEnter() {}
    void CMMouseLeave();

    // The image (none until the kind is set) and the read-out's parts.
    TImagenGrafica* Grafica = nullptr;
    QTimer* Timer = nullptr;
    QPointer<QFrame> PanelInf;
    QPointer<TFormaRect> Shape;
    QPointer<QLabel> Label;

    // Layout.
    int OrigenX = 1, OrigenY = 50, FinX = 50, FinY = 1;
    std::int8_t ProfX = 0, ProfY = 0;
    int PrimeraMarca = 0, PasoX = 0, PrimerIndice = 0, UltimoIndice = 0;
    int DivisionesY = 0, PasoY = 0, BaseBloque = 0;
    int PosX = 0, TopeBloque = 0, UltimaGuia = 0;
    std::uint32_t ColorRelleno = 0, ColorSombra = 0;
    bool DentroEscala = false;
    bool EsAnulada = false;
    bool EstiloFuenteNegrita = false; // the font style set: bold or nothing

    // Data.
    std::int16_t TotalQuinielas = 0;
    std::int16_t CantidadSignos[15][3] = {};
    std::int16_t NumElementos[15] = {};
    std::int16_t PorcentSignos[15][3] = {};
    std::int16_t PorcentElementos[15] = {};
    std::int16_t NumFiguras = 0;
    std::string NombresFiguras[10];
    std::int16_t TotalesFigura[3] = {};
    std::uint8_t SubTipoDibujo = 0;
    std::int16_t ParamDibujo = 0;
    DatosEncuentro Encuentros[100];
    std::int8_t Posiciones[100] = {};
    std::int8_t ValoresTorneo[100] = {};
    bool EsTorneo = false;
    bool FiltroCasa = false, FiltroFuera = false, FiltroGanados = false, FiltroEmpatados = false,
         FiltroPerdidos = false;
    std::int16_t NumJornadas = 0;
    int PosicionDestacada = 0;
    std::int16_t ValorRaton = 0;
    std::string TextoRaton;
    std::uint32_t ColorDato = 0;
    int RatonX = 0, RatonY = 0, PanelX = 0, PanelY = 0;
    bool PanelVisible = false;

    bool EsEquipo() const { return TipoGrafica == DatEquipo || TipoGrafica == DatEquipoT; }
    // What the image shows now (empty before the kind is set).
    QImage Imagen() const;

signals:
    void OnMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);

protected:
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    Lienzo* Canvas();
    void Refrescar();
    std::uint32_t ColorEje() const;
    std::uint32_t ColorSuelo() const;
    void Disponer(int ancho, int alto, int origenX, int origenY, int finX, int finY, int profX, int profY);
    void MarcoDibujo(int subtipo, short v, int ancho, int alto);
    void BarrasDibujo(int ultimo);
    void Marca(int x);
    void LineasSuelo(int fin);
    void BarraPorcentaje(int p, std::uint32_t relleno, std::uint32_t sombra);
    void EjesFiltro();
    void BarrasSignos(int primero, int paso, int marca, int x, int avance);
    void BarrasElementos(int primero, int paso, int marca, int x);
    void CrearPanel();
    bool BarraBajoRaton(std::uint32_t relleno, std::uint32_t sombra) const;
    void TomarValor(int barra); // 0 blue, 1 teal, 2 amber

    int signoRaton_ = 0; // sign of the bar under the pointer (0 = 1, 1 = X, 2 = 2)
};
