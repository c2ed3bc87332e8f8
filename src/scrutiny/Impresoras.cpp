#include "scrutiny/Impresoras.h"

#include <QFontMetrics>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace brovena {

namespace {

std::unique_ptr<ListaImpresoras>& Lista()
{
    static std::unique_ptr<ListaImpresoras> l;
    return l;
}
int& Actual()
{
    static int a = -1;
    return a;
}

} // namespace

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

std::unique_ptr<QPrinter> ImpresorasSistema::Crear(int indice)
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

ImpresorasPdf::ImpresorasPdf(std::string carpeta, int ppp, std::string nombre)
    : carpeta_(std::move(carpeta)), nombre_(std::move(nombre)), ppp_(ppp)
{
}

std::unique_ptr<QPrinter> ImpresorasPdf::Crear(int)
{
    ++trabajos;
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setResolution(ppp_);
    p->setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    const std::string archivo = (trabajos == fallarEn ? carpeta_ + "/no-existe/" : carpeta_ + "/") + "trabajo-" +
                                std::to_string(trabajos) + ".pdf";
    p->setOutputFileName(QString::fromStdString(archivo));
    archivos.push_back(archivo);
    return p;
}

ListaImpresoras& Impresoras()
{
    if (!Lista())
        Lista() = std::make_unique<ImpresorasSistema>();
    return *Lista();
}

void PonerImpresoras(std::unique_ptr<ListaImpresoras> lista)
{
    Lista() = std::move(lista);
    Actual() = -1;
}

int ImpresoraActual()
{
    return Actual();
}

void PonerImpresoraActual(int indice)
{
    Actual() = indice < -1 ? -1 : indice;
}

std::string NombreImpresoraActual()
{
    const auto nombres = Impresoras().Nombres();
    if (Actual() >= 0 && std::size_t(Actual()) < nombres.size())
        return nombres[std::size_t(Actual())];
    const std::string p = Impresoras().Predeterminada();
    return p.empty() && !nombres.empty() ? nombres.front() : p;
}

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

MedidaLetra MedirX(QPrinter& impresora, int puntos)
{
    const QFontMetrics fm(FuenteMarca(puntos), &impresora);
    return {fm.horizontalAdvance(QLatin1Char('X')), fm.height()};
}

bool ImprimirMarcas(QPrinter& impresora, int puntos, bool apaisada, const std::vector<PuntoMarca>& marcas)
{
    impresora.setPageOrientation(apaisada ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPainter p;
    if (!p.begin(&impresora))
        return false;
    p.setFont(FuenteMarca(puntos));
    p.setPen(Qt::black);
    const int ascenso = p.fontMetrics().ascent();
    for (const PuntoMarca& m : marcas)
        p.drawText(QPoint(m.x, m.y + ascenso), QStringLiteral("X"));
    return p.end();
}

} // namespace brovena
