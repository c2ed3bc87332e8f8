#pragma once
// What the windows of both bet editors share: the dialog with the editors'
// key rules, the widgets built from a control table and mirrored from it, and
// the screen environment their cores run on.
//
// Key rules: Esc never closes an editor and Enter never fires a default
// button; Enter on a focused button acts as its click; Tab moves the focus
// except while one of the boxes the editor names (its result boxes) has it,
// and then reaches that box as an ordinary key. A close asked by the window
// manager goes through the editor's own leaving.
#include "editor/common/EntornoEditor.h"
#include "editor/common/TablaControles.h"
#include "scrutiny/SonidoQt.h"

#include <QPointer>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QKeyEvent;

namespace brovena {


class TDialogoEditor : public QDialog {
    Q_OBJECT
public:
    explicit TDialogoEditor(QWidget* owner);

protected:
    // Whether Tab stays in this focused widget (a result box).
    virtual bool RetieneTab(QWidget* foco) const { return false; }
    // The window manager asks to close: the editor's leaving decides.
    virtual void CerrarDesdeSistema() {}

    void keyPressEvent(QKeyEvent* e) override;
    bool focusNextPrevChild(bool siguiente) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override {}

    // done() through the editor's own leaving only.
    void Terminar(int resultado);

private:
    bool terminando_ = false;
};

// A rectangle with a pen and a brush (the forms' shapes); it reports the
// pointer's moves.
class TForma : public QWidget {
    Q_OBJECT
public:
    explicit TForma(QWidget* padre);
    QColor pluma = Qt::black, pincel = Qt::white;
signals:
    void Movido();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override { emit Movido(); }
};

// A group box that reports the pointer's moves over its background.
class TGrupoEditor : public QGroupBox {
    Q_OBJECT
public:
    explicit TGrupoEditor(QWidget* padre) : QGroupBox(padre) { setMouseTracking(true); }
signals:
    void Movido();

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
};

// A frame with its caption drawn in the middle; where the panel's own
// controls lie there, in the free strip above or below them, in smaller
// letters if it needs them: the caption moves or shrinks rather than vanish
// (only a panel its controls fill from edge to edge shows none).
// sitioTitulo and fuenteTitulo tell where and in what letters it is drawn.
class TPanelEditor : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString titulo MEMBER titulo)
    Q_PROPERTY(QRect sitioTitulo READ SitioTitulo)
    Q_PROPERTY(QFont fuenteTitulo READ FuenteTitulo)
public:
    using QFrame::QFrame;
    QString titulo;
    QColor fondo;
    bool conFondo = false;

    QRect SitioTitulo() const { return ColocarTitulo().first; }
    QFont FuenteTitulo() const { return ColocarTitulo().second; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::pair<QRect, QFont> ColocarTitulo() const;
};

// A label or picture that reports the button released over it and the
// pointer's moves.
class TEtiquetaEditor : public QLabel {
    Q_OBJECT
public:
    explicit TEtiquetaEditor(QWidget* padre);
signals:
    void Soltado(Qt::MouseButton boton);
    void Movido();
    void Entrado();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
};

// A button that reports the right button too.
class TBotonEditor : public QPushButton {
    Q_OBJECT
public:
    explicit TBotonEditor(QWidget* padre);
signals:
    void Soltado(Qt::MouseButton boton);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// Tick boxes and radio buttons whose state the editor sets: a click reports
// itself and changes nothing by its own.
class TMarcaEditor : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {}
};
class TRadioEditor : public QRadioButton {
    Q_OBJECT
public:
    using QRadioButton::QRadioButton;

protected:
    void nextCheckState() override {}
};

// The widgets of a control table: one per entry, its object name the entry's
// name, placed on its holder; Aplicar shows what changed.
class EspejoControles {
public:
    // Builds a cell widget for a cell entry (the editor connects it).
    using CreadorCelda = std::function<QWidget*(int control, QWidget* padre)>;
    // Shows a cell's state.
    using ActualizadorCelda = std::function<void(int control, QWidget* celda)>;

    EspejoControles(TablaControles& tabla, QWidget* formulario, CreadorCelda crear, ActualizadorCelda actualizar);

    QWidget* Widget(int control) const { return widgets_[std::size_t(control)]; }
    // Every entry as it stands, then only the changes.
    void AplicarTodo();
    void Aplicar();

    // A click or a button released on a control (buttons, labels, pictures,
    // tick boxes, radio buttons).
    std::function<void(int control, BotonRaton boton)> AlSoltar;
    // The pointer moves over, or enters, a label, a picture, a shape or a group.
    std::function<void(int control)> AlMover, AlEntrar;

private:
    void Construir(int i);
    // Shows the entry's fields that differ from what the widget shows
    // (everything the first time).
    void Aplicar(int i, bool todo = false);
    void OrdenTabulacion(int padre);

    TablaControles& tabla_;
    QWidget* formulario_;
    CreadorCelda crear_;
    ActualizadorCelda actualizar_;
    std::vector<QWidget*> widgets_;
    std::vector<Control> mostrados_;
};

// The environment of an editor's core on its window: the mirror and the
// event pump, the program's click filter, the screen cursor, pictures read
// by content, links through the desktop opener, the jobs of controls/Trabajos.h
// and the dictation's sounds.
class EntornoVentana : public EntornoEditor {
public:
    EntornoVentana(QWidget* ventana, std::function<void()> mostrar);
    ~EntornoVentana() override;
    bool TeclaEscape() override;
    void OcultarVentana(bool oculta) override;
    void ProcesarMensajes() override;
    void PonerFiltroClics(std::function<bool()> libre) override;
    void QuitarFiltroClics() override;
    void CursorPantalla(int cursor) override;
    bool ImagenLegible(const std::string& ruta) override;
    int AnchoTexto(const Control& c, std::string_view texto) override;
    bool AbrirEnlace(const std::string& url) override;
    bool AbrirArchivo(const std::string& ruta) override;
    void Ganancias(const std::uint32_t* aciertos, std::uint8_t temporada, std::uint8_t jornada, int left,
                   int top) override;
    void GananciasQuiniGol(const std::uint32_t* aciertos, std::uint8_t temporada, std::uint8_t jornada, int left,
                           int top) override;
    void AltaUsuario(int left, int top) override;
    void ImprimirQuiniela(const std::uint8_t* marcas, std::uint8_t tipo, std::uint8_t elige8, std::uint8_t modo,
                          int left, int top) override;
    void ImprimirDesarrollo(const MTApuestas* apuestas, std::uint32_t pagina, std::uint32_t total,
                            std::uint8_t pleno_local, std::uint8_t pleno_visitante, std::uint8_t modo, int left,
                            int top) override;
    // The WAV files of Img/, opened at the first dictation.
    SumideroSonido* Sonido() override;

protected:
    // Runs a window of the program over the editor (a job's overlay and the
    // window it opens); once it is gone the editor is the active window again,
    // the keyboard on the control that had it. No window manager gives the
    // focus back to the editor when the overlay under a closed window goes.
    // The activation may come later (a window manager's own time), and the
    // control may be hidden until the caller's step ends: the keyboard goes
    // back to it once the editor is active and the control is shown.
    void SobreLaVentana(const std::function<void()>& abrir);

private:
    class VigiaEscape;
    class RetornoFoco;
    QWidget* ventana_;
    std::function<void()> mostrar_;
    int cursores_ = 0; // hourglasses set on the screen
    std::function<bool()> libre_; // the editor's idle test of its click filter
    bool escape_ = false;         // Esc pressed while busy, not asked yet
    std::unique_ptr<VigiaEscape> vigia_;
    std::unique_ptr<SonidoWav> sonido_;
    QPointer<RetornoFoco> retorno_; // the keyboard still to give back, child of the window
};

// The window of an editor's core N on the screen environment E, shared by
// both editors' windows: the core and the widgets mirrored from its table,
// the first show running the core's FormShow (a close asked on the way is
// taken up once the modal loop runs), every activation its FormActivate, a
// close from the window manager through its Salir, and the end of the modal
// loop once the core is done. The editor's window builds nucleo_ and espejo_.
template <class N, class E = EntornoVentana>
class TVentanaNucleo : public TDialogoEditor {
public:
    explicit TVentanaNucleo(QWidget* owner) : TDialogoEditor(owner), entorno_(this, [this] { Sincronizar(); }) {}

    N& Nucleo() { return *nucleo_; }
    // The control of that name (null when there is none).
    QWidget* Control(const char* nombre) const
    {
        const int i = nucleo_->Id(nombre);
        return i < 0 ? nullptr : espejo_->Widget(i);
    }
    // Shows what the core changed.
    void Sincronizar()
    {
        if (!espejo_)
            return;
        espejo_->Aplicar();
        SeleccionarCajaResultado(this);
        Sincronizado();
    }

protected:
    // After the mirror showed the core's changes.
    virtual void Sincronizado() {}
    // After an event handed to the core: show the changes, close when done.
    // A close asked while the window opens waits for the end of the opening.
    void Tras()
    {
        Sincronizar();
        if (nucleo_->Cerrado && this->isVisible() && !abriendo_)
            Terminar(nucleo_->ResultadoModal);
    }
    void CerrarDesdeSistema() override
    {
        nucleo_->BtSalirClick();
        Tras();
    }
    void showEvent(QShowEvent* e) override
    {
        TDialogoEditor::showEvent(e);
        if (mostrado_)
            return;
        mostrado_ = true;
        abriendo_ = true;
        nucleo_->FormShow();
        abriendo_ = false;
        Sincronizar();
        if (nucleo_->Cerrado)
            QTimer::singleShot(0, this, [this] { Tras(); });
    }
    bool event(QEvent* e) override
    {
        const bool r = TDialogoEditor::event(e);
        if (e->type() == QEvent::WindowActivate && nucleo_) {
            nucleo_->FormActivate();
            Tras();
        }
        return r;
    }

    E entorno_;
    std::unique_ptr<N> nucleo_;
    std::unique_ptr<EspejoControles> espejo_;

private:
    bool abriendo_ = false, mostrado_ = false;
};

// The Qt colour of a table colour (system colours included).
QColor ColorQt(Color c);

// The scrutiny result box of the window that has the keyboard holds what it
// shows selected, ready to be typed over, however it took the keyboard (Enter
// or Tab in the box before it, a click): the cores take a sign typed there in
// place of the one it held.
void SeleccionarCajaResultado(QWidget* ventana);

// A key pressed in a scrutiny result box as both editors' cores take it: the
// virtual key of the arrows (37-40), Delete (46) and Backspace (8), else 0;
// and the character typed: Tab 9, Enter 13, Backspace 8 or a plain ASCII
// character, else 0.
struct TeclaCaja {
    int virtual_ = 0;
    char tecla = 0;
};
TeclaCaja TraducirTeclaCaja(const QKeyEvent& k);

} // namespace brovena
