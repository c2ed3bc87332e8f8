/*
 * Shows a season's report as a table in a dialog and prints the same table. The first showing of
 * TFINforme reads the file into Tabla, sizes the window from its records and lends the grid a
 * pointer to that member. Screen and paper both go through DibujarFila, at scale 1.0 in the grid
 * and at a scale worked out from the page when printing. Printing takes its rows from Tabla as it
 * stands, so the table must have been loaded by FormShow first.
 */
#include "scrutiny/InformeG.h"

#include "scrutiny/Avisos.h"
#include "controls/Imagenes.h"
#include "platform/ProgramDir.h"
#include "scrutiny/Impresoras.h"
#include "scrutiny/Informe.h"

#include <QApplication>
#include <QFrame>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>

#include <numeric>

namespace brovena {

namespace {
QColor Color(std::uint32_t rgb)
{
    return QColor(int(rgb >> 16) & 0xFF, int(rgb >> 8) & 0xFF, int(rgb) & 0xFF);
}
QFont FuenteRejilla()
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(13);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}
// The busy pointer from its making, painted at once, until Terminar or its end.
class PunteroOcupado {
public:
    PunteroOcupado()
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Leaving user input out lets the pointer and pending repaints through while a second
        // click waits in the queue, so printing cannot be entered again from here.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    ~PunteroOcupado() { Terminar(); }
    PunteroOcupado(const PunteroOcupado&) = delete;
    PunteroOcupado& operator=(const PunteroOcupado&) = delete;
    // Qt stacks override cursors, so each one set needs exactly one restore; activo_ lets the
    // destructor run after an early call without popping a cursor that belongs to someone else.
    void Terminar()
    {
        if (activo_)
            QApplication::restoreOverrideCursor();
        activo_ = false;
    }

private:
    bool activo_ = true;
};
} // namespace

// --- The grid -------------------------------------------------------------------------

TRejillaInforme::TRejillaInforme(QWidget* padre) : QAbstractScrollArea(padre)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);
}

// Keeps the pointer and copies nothing, so the table must outlive its use here. Call it again when
// the rows change, since the scroll range is worked out from their number; null leaves an empty
// grid.
void TRejillaInforme::PonerTabla(const TablaInforme* t)
{
    tabla_ = t;
    Ajustar();
    viewport()->update();
}

int TRejillaInforme::Filas() const
{
    return tabla_ ? int(tabla_->filas.size()) : 0;
}

int TRejillaInforme::FilaVisibleArriba() const
{
    // The scroll bar counts data rows from 0 while table row 0 is the header, so value 0 means row
    // 1.
    return 1 + verticalScrollBar()->value();
}

void TRejillaInforme::Ajustar()
{
    const int datos = std::max(0, Filas() - 1);
    // At least one row is taken to fit, which keeps the page step positive even when the viewport
    // is lower than the header.
    const int caben = std::max(1, (viewport()->height() - kAltoCabeceraInforme) / kAltoFilaInforme);
    verticalScrollBar()->setRange(0, std::max(0, datos - caben));
    verticalScrollBar()->setPageStep(caben);
}

void TRejillaInforme::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    Ajustar();
}

// Static, so that the printer can use it without a grid. The row must exist and hold at least
// kColumnasInforme texts, as neither is checked. Each width is rounded by itself and x adds up the
// rounded widths, so neighbouring cells meet without gaps or overlaps at any scale. The font
// follows the same rounding: at 1.5, 13 pixels become int(19.5 + 0.5) = 20.
void TRejillaInforme::DibujarFila(QPainter& p, const TablaInforme& t, int fila, int y, int alto, double escala)
{
    const DibujoInforme d = DibujoCeldaInforme(fila, int(t.filas.size()));
    QFont f = FuenteRejilla();
    f.setPixelSize(std::max(1, int(13 * escala + 0.5)));
    f.setBold(d.negrita);
    p.setFont(f);
    int x = 0;
    for (int c = 0; c < kColumnasInforme; ++c) {
        const int ancho = int(kAnchosInforme[std::size_t(c)] * escala + 0.5);
        const QRect r(x, y, ancho, alto);
        if (d.relleno)
            p.fillRect(r, Color(d.fondo));
        p.setPen(Color(d.texto));
        p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, QString::fromStdString(t.filas[std::size_t(fila)][std::size_t(c)]));
        x += ancho;
    }
}

void TRejillaInforme::paintEvent(QPaintEvent*)
{
    if (!tabla_ || tabla_->filas.empty())
        return;
    QPainter p(viewport());
    // The header is drawn at the top whatever the scroll position, which is what keeps it fixed.
    // The rows below advance one pixel more than their height, so a line of background shows
    // between them.
    DibujarFila(p, *tabla_, 0, 0, kAltoCabeceraInforme, 1.0);
    int y = kAltoCabeceraInforme;
    for (int f = FilaVisibleArriba(); f < Filas() && y < viewport()->height(); ++f, y += kAltoFilaInforme + 1)
        DibujarFila(p, *tabla_, f, y, kAltoFilaInforme, 1.0);
}

// --- The window -------------------------------------------------------------------------

TFINforme::TFINforme(QWidget* owner, std::uint16_t temporada, std::string nota)
    : QDialog(owner), Temporada(DosDigitos(temporada)), Nota(std::move(nota))
{
    setObjectName(QStringLiteral("FINforme"));
    setWindowTitle(QString());
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(11);
    setFont(f);
    setFixedSize(972, 482);
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    // The frame starts 13 pixels above the window, which hides its top border, and ends at 495 -
    // 13 = 482, the window's height. The grid is created after it and so lies on top.
    Shape1->setGeometry(0, -13, 972, 495);
    Shape1->setStyleSheet(QStringLiteral("QFrame { border: 1px solid #000080; background: palette(button); }"));
    StringDatEquip = new TRejillaInforme(this);
    StringDatEquip->setObjectName(QStringLiteral("StringDatEquip"));
    StringDatEquip->setGeometry(0, 0, 972, 430);
    BtImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    BtImprimir->setObjectName(QStringLiteral("BtImprimir"));
    BtImprimir->setGeometry(447, 443, 79, 24);
    // Without this, Enter in the dialog could press the button and start a print.
    BtImprimir->setAutoDefault(false);
    const QPixmap glifo = LeerImagen(RutaPrograma("Img/IcImpresora.bmp"), true);
    if (!glifo.isNull())
        BtImprimir->setIcon(glifo);
    connect(BtImprimir, &QPushButton::clicked, this, &TFINforme::BtImprimirClick);
}

void TFINforme::Avisar(TipoMensaje tipo, const std::string& texto)
{
    AvisarVentana(this, Mensajes, tipo, texto);
}

void TFINforme::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!lleno_)
        FormShow();
}

void TFINforme::FormShow()
{
    // Set before the work, so a show event that arrives meanwhile does not load the table twice. A
    // direct call counts as the first showing too.
    lleno_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Tabla = LeerInforme(RutaInformeTemporada(std::stoi(Temporada)));
    Medidas = MedidasDe(Tabla.registros);
    setFixedSize(Medidas.anchoVentana, Medidas.altoCliente);
    Shape1->setGeometry(0, -13, Medidas.anchoVentana, Medidas.altoMarco);
    StringDatEquip->setGeometry(0, 0, Medidas.anchoVentana, Medidas.altoRejilla);
    // Tabla is filled before this call because the grid reads its row count at once.
    StringDatEquip->PonerTabla(&Tabla);
    BtImprimir->move(Medidas.botonX, Medidas.botonY);
    if (parentWidget()) {
        const QRect p = parentWidget()->window()->geometry();
        move(p.center() - QPoint(width() / 2, height() / 2));
    }
    // The plain pointer comes back before the notice, which may be a message box waiting for the
    // user.
    QApplication::restoreOverrideCursor();
    if (!Tabla.aviso.empty())
        Avisar(TipoMensaje::Aviso, Tabla.aviso);
}

void TFINforme::BtImprimirClick()
{
    ImprimirInforme();
}

bool TFINforme::ImprimirInforme()
{
    // The busy pointer at once, painted before the print system is asked for
    // its printers and the file dialog is made; the dialog takes the
    // plain pointer (Impresoras.h), and the pages the busy one again until
    // they are done. A message goes with the plain pointer.
    PunteroOcupado ocupado;
    // Every failure that is told goes through here: the pointer is released first, and the false
    // returned lets the caller leave in one statement.
    const auto avisar = [&](const char* texto) {
        ocupado.Terminar();
        Avisar(TipoMensaje::Error, texto);
        return false;
    };
    const bool hay = !Impresoras().Nombres().empty();
    std::unique_ptr<QPrinter> impresora = hay ? Impresoras().Crear(-1, "Informe T" + Temporada) : nullptr;
    if (!impresora) {
        // A user who gave up choosing the PDF file has nothing to be told.
        if (hay && Impresoras().Renunciada())
            return false;
        return avisar("La Impresora no esta disponible");
    }
    // Declared after the printer and so destroyed before it; a painter must not outlive the device
    // it draws on.
    QPainter p;
    if (!p.begin(impresora.get()))
        return avisar("Se ha producido un problema al imprimir");
    // The table at the size it has on screen, narrowed to the page when it is
    // wider, centred across the page.
    const QRect area = impresora->pageLayout().paintRectPixels(impresora->resolution());
    const int columnas = std::accumulate(kAnchosInforme.begin(), kAnchosInforme.end(), 0);
    // The smaller of two scales. With a printer at 1200 dpi and a screen at 96, screen size needs
    // 12.5; if the columns added up to 960 on a page 9600 wide, the page would allow 10, and 10 is
    // used.
    const double escala = std::min(double(impresora->resolution()) / std::max(1, logicalDpiX()),
                                   double(area.width()) / columnas);
    const int ancho = int(columnas * escala + 0.5);
    // On paper the extra pixel between rows is part of the row's height, so printed rows touch
    // each other.
    const int cabecera = int(kAltoCabeceraInforme * escala + 0.5), fila = int((kAltoFilaInforme + 1) * escala + 0.5);
    p.translate(std::max(0, (area.width() - ancho) / 2), 0);
    int y = 0;
    bool nueva = true;
    for (int f = 1; f < int(Tabla.filas.size()); ++f) {
        // The first row is never tested, as the printer already starts on a fresh page. With a
        // page 1000 high, a header of 60 and rows of 40, 23 rows end at 980; the next would reach
        // 1020 and opens a new page, where the header is drawn again.
        if (!nueva && y + fila > area.height()) {
            impresora->newPage();
            nueva = true;
        }
        if (nueva) {
            TRejillaInforme::DibujarFila(p, Tabla, 0, 0, cabecera, escala);
            y = cabecera;
            nueva = false;
        }
        TRejillaInforme::DibujarFila(p, Tabla, f, y, fila, escala);
        y += fila;
    }
    // The note as the player was told it, across the table's width, a row's
    // height below it (on a page of its own when it does not fit there).
    if (!Nota.empty()) {
        QFont letra = FuenteRejilla();
        letra.setPixelSize(std::max(1, int(13 * escala + 0.5)));
        p.setFont(letra);
        p.setPen(Qt::black);
        const QString texto = QString::fromStdString(Nota);
        const int banderas = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        // Measured with the same font, width and flags as the drawing below, so the wrapped height
        // is the one that will be used; the font must be set before this.
        const QRect medida = p.boundingRect(QRect(0, 0, ancho, area.height()), banderas, texto);
        y += fila;
        if (y + medida.height() > area.height()) {
            impresora->newPage();
            y = 0;
        }
        p.drawText(QRect(0, y, ancho, medida.height()), banderas, texto);
    }
    // Ending the job can fail as well, so success is reported only after it.
    if (!p.end())
        return avisar("Se ha producido un problema al imprimir");
    return true;
}

} // namespace brovena
