/*
 * Prints pages of marks, an X at each point, on an installed printer or into a PDF file, and
 * remembers which printer is in use. ImprimirPaginas drives it: it asks a printer list for a
 * QPrinter, measures the letter on it, gets the marks for that measure and draws them. The list
 * decides whether the pages share one job or take one each. The list and the chosen index are
 * shared by the whole program, and the index means something only for the list it was chosen from,
 * so replacing the list resets it.
 */
#include "scrutiny/Impresoras.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QTreeView>
#include <QFontMetrics>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSplitter>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace brovena {

namespace {

// Holds the list for the whole program. It is empty until Impresoras or PonerImpresoras fills it.
std::unique_ptr<ListaImpresoras>& Lista()
{
    static std::unique_ptr<ListaImpresoras> l;
    return l;
}

// A PDF printer writing a temporary file beside the chosen one, renamed over
// it when the printer goes after a job that ended well; otherwise the
// temporary file goes and the chosen file stays as it was.
class ImpresoraArchivo : public QPrinter {
public:
    // The output goes to the temporary name; the chosen file is not touched until the destructor.
    ImpresoraArchivo(std::string destino, std::string temporal)
        : QPrinter(QPrinter::HighResolution), destino_(std::move(destino)), temporal_(std::move(temporal))
    {
        setOutputFormat(QPrinter::PdfFormat);
        setResolution(ImpresorasConPdf::kPpp);
        setPageSize(QPageSize(QPageSize::A4));
        setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
        setOutputFileName(QString::fromStdString(temporal_));
    }
    // The job must have ended before this runs, since the size of the file decides. The temporary
    // file is created empty, so a print stopped before its first page has size 0 and is removed
    // instead of replacing the chosen file.
    ~ImpresoraArchivo() override
    {
        const QFileInfo hecho(QString::fromStdString(temporal_));
        if (printerState() != QPrinter::Error && printerState() != QPrinter::Aborted && hecho.exists() &&
            hecho.size() > 0 && std::rename(temporal_.c_str(), destino_.c_str()) == 0)
            return;
        std::remove(temporal_.c_str());
    }

private:
    std::string destino_, temporal_;
};

// The file dialog's list in Spanish as the rest of the dialog is (Qt's own
// translation leaves the kinds and the dates of the system's locale): a
// folder is "Carpeta", a file "Archivo" and its extension, the sizes and the
// dates as the program writes them ("1,5 KB", "17-12-2026 12:24").
class ListaEnEspanol : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    // Rewrites the displayed text of columns 1 to 3: size, kind and date. The name column and the
    // other roles, icons among them, come from the model unchanged.
    QVariant data(const QModelIndex& i, int rol) const override
    {
        auto* fs = qobject_cast<QFileSystemModel*>(sourceModel());
        if (rol != Qt::DisplayRole || !fs || i.column() < 1 || i.column() > 3)
            return QIdentityProxyModel::data(i, rol);
        // The index belongs to this proxy, and the file model understands only its own, hence the
        // mapping.
        const QFileInfo f = fs->fileInfo(mapToSource(i));
        static const QLocale espanol(QLocale::Spanish, QLocale::Spain);
        switch (i.column()) {
        case 1:
            // Folders show no size. The traditional format counts in units of 1024, so 1536 bytes
            // show as 1,5 of them.
            return f.isDir() ? QString() : espanol.formattedDataSize(f.size(), 1, QLocale::DataSizeTraditionalFormat);
        case 2:
            if (f.isDir())
                return QStringLiteral("Carpeta");
            // The suffix is what follows the last dot: "a.tar.gz" gives "Archivo GZ".
            return f.suffix().isEmpty() ? QStringLiteral("Archivo")
                                        : QStringLiteral("Archivo ") + f.suffix().toUpper();
        default:
            return f.lastModified().toString(QStringLiteral("dd-MM-yyyy HH:mm"));
        }
    }
};

// Asks for the file to write and returns its path, or an empty string when the user cancels, which
// Crear takes as giving up.
std::string ElegirConDialogo(const std::string& propuesto)
{
    QFileDialog d(QApplication::activeWindow(), QStringLiteral("Imprimir en un archivo PDF"));
    // The proxy model and the inner views adjusted below belong to Qt's own dialog; a native one
    // would have neither.
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setProxyModel(new ListaEnEspanol(&d));
    // Every column whole, its caption included ("Ultima modificacion" was cut).
    if (auto* vista = d.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* h = vista->header();
        // With the last column no longer stretching, the spare width goes to the name column.
        h->setStretchLastSection(false);
        h->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int c = 1; c < h->count(); ++c)
            h->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    }
    // Done before the splitter is divided, because the right part is computed from the new width.
    d.resize(std::max(d.width(), 720), std::max(d.height(), 440));
    // The places on the left with room for a folder's name.
    if (auto* partes = d.findChild<QSplitter*>(QStringLiteral("splitter")); partes && partes->count() == 2)
        partes->setSizes({170, d.width() - 170});
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setNameFilter(QStringLiteral("PDF (*.pdf)"));
    // A name typed without an extension gets this one: "boleto" becomes "boleto.pdf".
    d.setDefaultSuffix(QStringLiteral("pdf"));
    const QFileInfo p(QString::fromStdString(propuesto));
    d.setDirectory(p.absolutePath());
    d.selectFile(p.fileName());
    // The player chooses with the plain pointer, whatever busy one the
    // command that asks has on; it comes back when the dialog goes.
    std::vector<QCursor> ocupados;
    // Qt keeps override cursors as a stack, emptied here from the top. Putting them back in
    // reverse restores the order: with A under B, the vector holds B, A, and A is set first.
    for (; QApplication::overrideCursor(); QApplication::restoreOverrideCursor())
        ocupados.push_back(*QApplication::overrideCursor());
    const bool elegido = d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty();
    for (auto c = ocupados.rbegin(); c != ocupados.rend(); ++c)
        QApplication::setOverrideCursor(*c);
    return elegido ? d.selectedFiles().front().toStdString() : std::string();
}
// The place of the chosen printer in the list; -1 stands for no choice, which means the default
// one.
int& Actual()
{
    static int a = -1;
    return a;
}

} // namespace

// Asks the system at each call, so a printer installed meanwhile appears, and places in the list
// can shift.
std::vector<std::string> ImpresorasSistema::Nombres() const
{
    std::vector<std::string> r;
    for (const QString& n : QPrinterInfo::availablePrinterNames())
        r.push_back(n.toStdString());
    return r;
}

std::string ImpresorasSistema::Predeterminada() const
{
    return QPrinterInfo::defaultPrinterName().toStdString();
}

// An index outside the list means the default printer, and without a default the first of the list
// is used. Null is returned when there are no printers at all.
std::unique_ptr<QPrinter> ImpresorasSistema::Crear(int indice, const std::string&)
{
    const auto nombres = Nombres();
    if (nombres.empty())
        return nullptr;
    QPrinterInfo info = indice >= 0 && std::size_t(indice) < nombres.size()
                            ? QPrinterInfo::printerInfo(QString::fromStdString(nombres[std::size_t(indice)]))
                            : QPrinterInfo::defaultPrinter();
    if (info.isNull())
        info = QPrinterInfo::printerInfo(QString::fromStdString(nombres.front()));
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

// Returned by reference so that another way of choosing can be put in place of the dialog.
ElegirArchivoPdf& EleccionArchivoPdf()
{
    static ElegirArchivoPdf e = ElegirConDialogo;
    return e;
}

ImpresorasConPdf::ImpresorasConPdf(std::unique_ptr<ListaImpresoras> instaladas) : instaladas_(std::move(instaladas))
{
}

std::vector<std::string> ImpresorasConPdf::Nombres() const
{
    std::vector<std::string> r = instaladas_->Nombres();
    // Added at the end, so the installed printers keep the places they have in their own list, and
    // an index can be passed on to it as it is.
    r.push_back(kImpresoraPdf);
    return r;
}

std::string ImpresorasConPdf::Predeterminada() const
{
    return instaladas_->Nombres().empty() ? std::string(kImpresoraPdf) : instaladas_->Predeterminada();
}

// With two installed printers the PDF one is index 2. With none, it is index 0 and also the
// default, so -1 means it too.
bool ImpresorasConPdf::EsArchivo(int indice) const
{
    const int instaladas = int(instaladas_->Nombres().size());
    return indice == instaladas || (indice < 0 && instaladas == 0);
}

// The pages of a PDF go into one file, as a job per page would ask for a file each time.
bool ImpresorasConPdf::UnTrabajo(int indice) const
{
    return EsArchivo(indice);
}

// For the PDF printer, asks for the file and prepares a temporary one next to it. Null has two
// meanings, told apart by renunciada_: the user gave up, or the file could not be made.
std::unique_ptr<QPrinter> ImpresorasConPdf::Crear(int indice, const std::string& documento)
{
    renunciada_ = false;
    if (!EsArchivo(indice))
        return instaladas_->Crear(indice, documento);
    QString carpeta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Without a usable documents folder, the proposal falls back on the home folder.
    if (carpeta.isEmpty() || !QDir(carpeta).exists())
        carpeta = QDir::homePath();
    const std::string propuesto =
        QDir(carpeta).filePath(QString::fromStdString((documento.empty() ? "Brovena" : documento) + ".pdf")).toStdString();
    // With no way of choosing set, the result is empty and counts as giving up.
    const std::string destino = EleccionArchivoPdf() ? EleccionArchivoPdf()(propuesto) : std::string();
    if (destino.empty()) {
        renunciada_ = true;
        return nullptr;
    }
    // The temporary name is made in the chosen folder, so the rename stays there.
    QTemporaryFile t(QString::fromStdString(destino) + QStringLiteral(".XXXXXX"));
    // The file has to outlive this object; from here on ImpresoraArchivo renames or removes it.
    t.setAutoRemove(false);
    if (!t.open())
        return nullptr;
    const std::string temporal = t.fileName().toStdString();
    // Closed so that the printer can open it by name and write to it.
    t.close();
    return std::make_unique<ImpresoraArchivo>(destino, temporal);
}

ImpresorasPdf::ImpresorasPdf(std::string carpeta, int ppp, std::string nombre)
    : carpeta_(std::move(carpeta)), nombre_(std::move(nombre)), ppp_(ppp)
{
}

// Writes each job to a numbered file without asking, and notes its path in archivos.
std::unique_ptr<QPrinter> ImpresorasPdf::Crear(int, const std::string&)
{
    ++trabajos;
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setResolution(ppp_);
    p->setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    // The job whose number equals fallarEn is sent to the subfolder no-existe, which is not
    // created here, while the others go to carpeta_ itself: job 2 is "trabajo-2.pdf".
    const std::string archivo = (trabajos == fallarEn ? carpeta_ + "/no-existe/" : carpeta_ + "/") + "trabajo-" +
                                std::to_string(trabajos) + ".pdf";
    p->setOutputFileName(QString::fromStdString(archivo));
    archivos.push_back(archivo);
    return p;
}

// Builds the normal list at first use. The reference is good until PonerImpresoras replaces the
// list.
ListaImpresoras& Impresoras()
{
    if (!Lista())
        Lista() = std::make_unique<ImpresorasConPdf>(std::make_unique<ImpresorasSistema>());
    return *Lista();
}

// Given null, the next call of Impresoras builds the normal list again.
void PonerImpresoras(std::unique_ptr<ListaImpresoras> lista)
{
    Lista() = std::move(lista);
    Actual() = -1;
}

int ImpresoraActual()
{
    return Actual();
}

// There is no upper limit here; an index past the end is dealt with where it is used.
void PonerImpresoraActual(int indice)
{
    Actual() = indice < -1 ? -1 : indice;
}

// An index past the end counts as no choice. If the system names no default, the first printer is
// given, and the name is empty only when there is nothing to name.
std::string NombreImpresoraActual()
{
    const auto nombres = Impresoras().Nombres();
    if (Actual() >= 0 && std::size_t(Actual()) < nombres.size())
        return nombres[std::size_t(Actual())];
    const std::string p = Impresoras().Predeterminada();
    return p.empty() && !nombres.empty() ? nombres.front() : p;
}

// Qt refuses a point size of 0, so that case takes the smallest size in pixels.
QFont FuenteMarca(int puntos)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(false);
    if (puntos > 0)
        f.setPointSize(puntos);
    else
        f.setPixelSize(1);
    return f;
}

// Measured against the printer and not the screen, so the width and height are in the dots in
// which the marks are placed.
MedidaLetra MedirX(QPrinter& impresora, int puntos)
{
    const QFontMetrics fm(FuenteMarca(puntos), &impresora);
    return {fm.horizontalAdvance(QLatin1Char('X')), fm.height()};
}

// Each turn of the outer loop is one job. For pages 3 to 5, a list with UnTrabajo makes a single
// job with three pages; another list makes three jobs of one. Success is the unchanged result at
// the end, and impresas counts the pages of the jobs that closed properly.
ResultadoImpresion ImprimirPaginas(ListaImpresoras& lista, int indice, const std::string& documento, int puntos,
                                   bool apaisada, std::int32_t primera, std::int32_t ultima,
                                   const MarcasDePagina& marcas, const AvanceImpresion& avance)
{
    using Fin = ResultadoImpresion::Fin;
    ResultadoImpresion r;
    const bool uno = lista.UnTrabajo(indice);
    const std::int32_t total = ultima - primera + 1;
    std::int32_t k = primera;
    while (k <= ultima) {
        // The printer first: a file is chosen before the first page.
        std::unique_ptr<QPrinter> impresora = lista.Crear(indice, documento);
        if (!impresora) {
            r.fin = lista.Renunciada() ? Fin::Renunciada : Fin::Fallida;
            return r;
        }
        if (avance && !avance(k - primera, total)) {
            r.fin = Fin::Detenida;
            return r; // no job was started on this printer
        }
        const MedidaLetra letra = MedirX(*impresora, puntos);
        // Set before the painter begins, as the first page takes its layout from there.
        impresora->setPageOrientation(apaisada ? QPageLayout::Landscape : QPageLayout::Portrait);
        // Declared after the printer, so on an early return the painter ends first and the printer
        // is still alive.
        QPainter p;
        if (!p.begin(impresora.get())) {
            r.fin = Fin::Fallida;
            return r;
        }
        p.setFont(FuenteMarca(puntos));
        p.setPen(Qt::black);
        // A mark gives the top of the letter, but drawText wants its baseline: with y 100 and an
        // ascent of 30 the text is drawn at 130.
        const int ascenso = p.fontMetrics().ascent();
        const std::int32_t fin = uno ? ultima : k;
        std::int32_t q = k;
        for (; q <= fin; ++q) {
            // The painter's begin has already opened the first page, and avance was asked about it
            // above; both steps are for the following ones.
            if (q > k) {
                if (avance && !avance(q - primera, total)) {
                    // A stop leaves the loop but not the job, which is closed below so that the
                    // pages already drawn go out.
                    r.fin = Fin::Detenida;
                    break;
                }
                if (!impresora->newPage()) {
                    p.end();
                    r.fin = Fin::Fallida;
                    return r;
                }
            }
            for (const PuntoMarca& m : marcas(q, letra))
                p.drawText(QPoint(m.x, m.y + ascenso), QStringLiteral("X"));
        }
        // The job is handed over when the painter ends, so a failure there means its pages are not
        // counted.
        if (!p.end()) {
            r.fin = Fin::Fallida;
            return r;
        }
        // On a full run q has gone one past fin; on a stop it is the page not drawn. Either way q
        // - k is the number drawn: begun at 1 and stopped at 4, it gives 3.
        r.impresas += q - k;
        if (r.fin == Fin::Detenida)
            return r;
        k = fin + 1;
    }
    return r;
}

} // namespace brovena
