/*
 * Gives the core object nucleo_ a Qt face: the core holds the state and decides, the widgets show
 * it. Signals from the widgets run a core operation through Hacer, which then copies the whole
 * state back with Reflejar and ends the dialog once the core has set Cerrado. The file list is the
 * exception, telling the core its row directly. Since refilling widgets emits signals too,
 * reflejando_ marks those changes so they are not taken for the user's. An application-wide click
 * filter is set at construction and again whenever the core reports itself busy.
 */
#include "filters/VentanaArchFiltros.h"

#include "controls/AvisosVentana.h"
#include "controls/Gancho.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace brovena;

namespace {

const QColor kMarino(0, 0, 128);

QPushButton* Boton(QWidget* padre, const char* nombre, const char* titulo, int x)
{
    auto* b = new QPushButton(QString::fromLatin1(titulo), padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setGeometry(x, 181, 69, 24);
    // Keeps QDialog from choosing a button for Enter by itself; eventFilter decides what Enter
    // does.
    b->setAutoDefault(false);
    return b;
}

} // namespace

TFArchFiltros::TFArchFiltros(QWidget* owner, std::uint8_t modo, short left, short top, TFiltrOpc* opciones)
    : QDialog(owner), nucleo_(modo, left, top, opciones)
{
    Construir();
}

// The import form differs only in the core constructor it picks; both build the same widgets, and
// the core's flags settle which of them show.
TFArchFiltros::TFArchFiltros(QWidget* owner, MTApuestas* apuestas, std::uint8_t (*signos)[4], int* cuenta,
                             short left, short top)
    : QDialog(owner), nucleo_(apuestas, signos, cuenta, left, top)
{
    Construir();
}

TFArchFiltros::~TFArchFiltros()
{
    // Override cursors stack for the whole application, so a wait cursor pushed by Ocupado would
    // outlive a dialog destroyed while the core is not free.
    if (QApplication::overrideCursor() && !nucleo_.Libre)
        QApplication::restoreOverrideCursor();
}

void TFArchFiltros::Construir()
{
    setObjectName(QStringLiteral("TFArchFiltros"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(NucleoArchFiltros::kAncho, NucleoArchFiltros::kAlto);
    setModal(true);
    QFont letra(QStringLiteral("Liberation Sans"));
    letra.setPixelSize(11);
    letra.setStyleStrategy(QFont::NoAntialias);
    // Whole-pixel letters: as designed, each was rounded on its own and the
    // gaps between them varied ("C A R G A R" ran unevenly).
    letra.setHintingPreference(QFont::PreferFullHinting);
    setFont(letra);

    // Creation order is stacking order: Shape2 lies lowest and Shape1 covers the top 21 pixels of
    // its border, standing in for the title bar the frameless window lacks.
    Shape2 = new QFrame(this);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setGeometry(0, 0, width(), height());
    Shape2->setStyleSheet(QStringLiteral("QFrame#Shape2 { border: 2px solid rgb(0,0,128); }"));
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(0, 0, width(), 21);
    Shape1->setAutoFillBackground(true);
    QPalette p = Shape1->palette();
    p.setColor(QPalette::Window, kMarino);
    Shape1->setPalette(p);
    LFiltArch = new QLabel(this);
    LFiltArch->setObjectName(QStringLiteral("LFiltArch"));
    QFont negrita = LFiltArch->font();
    negrita.setBold(true);
    LFiltArch->setFont(negrita);
    LFiltArch->setStyleSheet(QStringLiteral("color: white;"));
    LFiltArch->move(51, 3);

    DriveComboBox1 = new QComboBox(this);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    DriveComboBox1->setGeometry(23, 22, 239, 18);
    DirFiltros = new QListWidget(this);
    DirFiltros->setObjectName(QStringLiteral("DirFiltros"));
    ArchFiltros = new QListWidget(this);
    ArchFiltros->setObjectName(QStringLiteral("ArchFiltros"));
    ArchFiltros->setGeometry(23, 127, 239, 49);
    // Shares its place with the lower part of ArchFiltros (y 155 to 176 of 127 to 176) and lies
    // above it, being created later. The core's flags decide in Reflejar which of the two is
    // visible.
    ENArchFilt = new QLineEdit(this);
    ENArchFilt->setObjectName(QStringLiteral("ENArchFilt"));
    ENArchFilt->setGeometry(92, 155, 98, 21);
    ENArchFilt->setMaxLength(10);
    ENArchFilt->hide();
    BtBorrar = Boton(this, "BtBorrar", "Eliminar", 108);
    BtSalir = Boton(this, "BtSalir", "Salir", 192);
    BtSelec = Boton(this, "BtSelec", "Leer", 24);

    for (QWidget* w : {static_cast<QWidget*>(ENArchFilt), static_cast<QWidget*>(BtBorrar),
                       static_cast<QWidget*>(BtSalir), static_cast<QWidget*>(BtSelec)})
        w->installEventFilter(this);

    // The row is worked out before the operation starts and the item pointer is not kept, because
    // Reflejar clears the list and deletes the item.
    connect(DirFiltros, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* it) { Hacer([this, i = DirFiltros->row(it)] { nucleo_.DirFiltrosClick(i); }); });
    // Row changes also come from Reflejar clearing and refilling this list, hence the guard. Going
    // through Hacer would rebuild the list from inside its own signal.
    connect(ArchFiltros, &QListWidget::currentRowChanged, this, [this](int i) {
        if (!reflejando_)
            nucleo_.ArchivoClick(i);
    });
    // No guard is needed here: activated comes from the user's choice, not from the
    // setCurrentIndex in Reflejar.
    connect(DriveComboBox1, &QComboBox::activated, this,
            [this](int i) { Hacer([this, i] { nucleo_.UnidadClick(i); }); });
    connect(ENArchFilt, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!reflejando_)
            Hacer([this, t] { nucleo_.ENArchFiltCambio(t.toStdString()); });
    });
    connect(BtSelec, &QPushButton::clicked, this, [this] { Hacer([this] { nucleo_.BtSelecClick(); }); });
    connect(BtBorrar, &QPushButton::clicked, this, [this] { Hacer([this] { nucleo_.BtBorrarClick(); }); });
    connect(BtSalir, &QPushButton::clicked, this, [this] { Hacer([this] { nucleo_.BtSalirClick(); }); });

    // Calls must come in pairs, true then false, since each true pushes an override cursor that
    // the matching false pops. The filter reads Libre at the time of the event, not when it is
    // installed.
    nucleo_.Ocupado = [this](bool ocupado) {
        if (ocupado) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            PonerGanchoAplicacion(this, FiltroClics([this] { return nucleo_.Libre; }, false));
        } else {
            QuitarGanchoAplicacion();
            QApplication::restoreOverrideCursor();
        }
    };
    // Clicks are kept out until the dialog is first active.
    PonerGanchoAplicacion(this, FiltroClics([this] { return nucleo_.Libre; }, false));
    FijarPosicion(this, QPoint(nucleo_.Izquierda, nucleo_.Arriba));
}

void TFArchFiltros::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (mostrada_)
        return;
    // Set before the core runs, so that a later or nested show does not repeat FormShow.
    mostrada_ = true;
    Hacer([this] { nucleo_.FormShow(); });
}

bool TFArchFiltros::event(QEvent* e)
{
    // Ends the wait begun at the end of Construir, before the base class handles the activation.
    if (e->type() == QEvent::WindowActivate)
        QuitarGanchoAplicacion();
    return QDialog::event(e);
}

void TFArchFiltros::closeEvent(QCloseEvent* e)
{
    // Only Guardar / Leer and Salir close the dialog.
    if (!nucleo_.Cerrado)
        e->ignore();
    else
        QDialog::closeEvent(e);
}

bool TFArchFiltros::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return QDialog::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (o == ENArchFilt) {
        if (enter) {
            // 13 is the carriage return code. The key stops here, so neither the edit field nor
            // the dialog acts on it.
            Hacer([this] { nucleo_.ENArchFiltKeyPress(13); });
            return true;
        }
        const QString t = k->text();
        // Characters 32 to 126 are put to the core, whose true lets them into the field: "a" (97)
        // is asked about, while "ñ" (241) is dropped unasked. Backspace (8), Delete (127) and
        // arrows, which carry no text, skip the test and reach the field.
        if (t.size() == 1 && t[0].unicode() >= 32 && t[0].unicode() != 127)
            return t[0].unicode() > 126 || !nucleo_.ENArchFiltKeyPress(char(t[0].unicode()));
        return false;
    }
    // Enter presses the focused button if it is enabled, and is swallowed either way.
    if (enter) {
        if (auto* b = qobject_cast<QPushButton*>(o); b && b->isEnabled())
            b->click();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TFArchFiltros::Hacer(const std::function<void()>& op)
{
    {
        // The inner block ends this object's life before Reflejar and done run, so it covers the
        // core's operation alone.
        AvisosVentana avisos(this, Mensajes);
        op();
    }
    Reflejar();
    // done hides the dialog, so the visibility test keeps a further call from ending it twice. The
    // click filter comes off first, as it is application-wide and captures this dialog.
    if (nucleo_.Cerrado && isVisible()) {
        QuitarGanchoAplicacion();
        done(nucleo_.ResultadoModal);
    }
}

void TFArchFiltros::Reflejar()
{
    // From here to the end, signals from the lists and the name field are echoes of this copy and
    // their handlers ignore them.
    reflejando_ = true;
    const NucleoArchFiltros& n = nucleo_;
    LFiltArch->setText(QString::fromStdString(n.Titulo));
    LFiltArch->adjustSize();
    LFiltArch->move(n.TituloIzquierda, 3);
    DirFiltros->setGeometry(23, n.DirArriba, 239, n.DirAlto);
    ArchFiltros->setVisible(n.ArchivosVisibles);
    ENArchFilt->setVisible(n.NombreVisible);
    // Writing the text moves the caret to the end, so an unchanged name is left alone; otherwise
    // typing in the middle of it would jump.
    if (ENArchFilt->text().toStdString() != n.Nombre)
        ENArchFilt->setText(QString::fromStdString(n.Nombre));
    BtBorrar->setVisible(n.BorrarVisible);
    BtBorrar->setEnabled(n.BorrarHabilitado);
    BtSelec->setText(QString::fromStdString(n.SelecTitulo));
    BtSelec->setGeometry(n.SelecIzquierda, 181, n.SelecAncho, 24);
    BtSelec->setEnabled(n.SelecHabilitado);
    BtSalir->move(n.SalirIzquierda, 181);

    DriveComboBox1->clear();
    for (const auto& u : n.Unidades)
        DriveComboBox1->addItem(QString::fromStdString(u.nombre));
    DriveComboBox1->setCurrentIndex(n.UnidadElegida);
    DirFiltros->clear();
    // Two spaces per level show the tree: level 3 is indented by six. Rows match Carpetas one for
    // one, which lets the click handler pass a bare row number.
    for (const auto& c : n.Carpetas)
        DirFiltros->addItem(QString(c.nivel * 2, QLatin1Char(' ')) + QString::fromStdString(c.nombre));
    DirFiltros->setCurrentRow(n.CarpetaElegida);
    ArchFiltros->clear();
    for (const auto& a : n.Archivos)
        ArchFiltros->addItem(QString::fromStdString(a));
    ArchFiltros->setCurrentRow(n.ArchivoElegido);

    if (nucleo_.FocoPedido == NucleoArchFiltros::Foco::Nombre)
        ENArchFilt->setFocus();
    else if (nucleo_.FocoPedido == NucleoArchFiltros::Foco::Salir)
        BtSalir->setFocus();
    // A focus request is served once; left standing, it would pull the focus back after every
    // operation.
    nucleo_.FocoPedido = NucleoArchFiltros::Foco::Ninguno;
    reflejando_ = false;
}
