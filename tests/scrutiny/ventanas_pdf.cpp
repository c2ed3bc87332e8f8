// Printing on a machine without a printer: the program's printer list offers
// a PDF file, the ticket window and the season report print to the file the
// user picks in the file dialog (first offered in the documents folder), all
// through the windows' own buttons, and pdftotext reads the pages back.
#include "model/Claseapuestas.h"
#include "scrutiny/Impresion.h"
#include "scrutiny/Impresoras.h"
#include "scrutiny/Informe.h"
#include "scrutiny/InformeG.h"
#include "support/Entorno.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTreeView>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// The text of a PDF file, read by pdftotext.
std::string Texto(const std::string& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QString::fromStdString(pdf), QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(20000)) << "pdftotext (poppler-utils) runs";
    return p.readAllStandardOutput().toStdString();
}

int Paginas(const std::string& texto) { return int(std::count(texto.begin(), texto.end(), '\f')); }
int Equis(const std::string& texto) { return int(std::count(texto.begin(), texto.end(), 'X')); }

class ImpresionPdf : public ConEntorno {
protected:
    void SetUp() override
    {
        // The program's list on a system with no printer installed.
        PonerImpresoras(std::make_unique<ImpresorasConPdf>(std::make_unique<SinImpresoras>()));
    }
    void TearDown() override { PonerImpresoras(nullptr); }

    // Answers the next file dialog as a user does: the name written over the
    // one offered, then the dialog's Save button pressed (or Cancel).
    void Responder(const std::string& ruta, bool guardar = true)
    {
        auto* vigia = new QTimer(qApp);
        vigia->setInterval(20);
        QObject::connect(vigia, &QTimer::timeout, [=, this] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d)
                return;
            vigia->stop();
            vigia->deleteLater();
            ++dialogos;
            ofrecido = QDir(d->directory()).filePath(d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text())
                           .toStdString();
            d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QString::fromStdString(ruta));
            auto* botones = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            QTest::mouseClick(botones->button(guardar ? QDialogButtonBox::Save : QDialogButtonBox::Cancel),
                              Qt::LeftButton);
        });
        vigia->start();
    }

    // Where the dialog first offers a file of that document.
    static std::string Ofrecido(const std::string& documento)
    {
        QString carpeta = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (carpeta.isEmpty() || !QDir(carpeta).exists())
            carpeta = QDir::homePath();
        return QDir(carpeta).filePath(QString::fromStdString(documento + ".pdf")).toStdString();
    }

    int dialogos = 0;
    std::string ofrecido;
    std::vector<std::string> mensajes;
};

} // namespace

TEST_F(ImpresionPdf, TheListOffersAPdfFileAndTheDefaultIsItWithoutAPrinter)
{
    EXPECT_EQ(Impresoras().Nombres(), std::vector<std::string>{kImpresoraPdf});
    EXPECT_EQ(NombreImpresoraActual(), kImpresoraPdf);
    // Beside installed printers it comes last and the system's default stays.
    ImpresorasConPdf con(std::make_unique<ImpresorasPdf>(entorno.Carpeta(), 300, "Laser"));
    EXPECT_EQ(con.Nombres(), (std::vector<std::string>{"Laser", kImpresoraPdf}));
    EXPECT_EQ(con.Predeterminada(), "Laser");
    EXPECT_FALSE(con.UnTrabajo(-1));
    EXPECT_TRUE(con.UnTrabajo(1));
}

// The file dialog speaks Spanish to its last word: the kinds of its list
// ("Carpeta", "Archivo PDF"), its dates as the program writes them, and
// every column with its caption whole ("Ultima modificacion" was cut).
TEST_F(ImpresionPdf, TheFileDialogIsSpanishWithItsColumnsWhole)
{
    std::filesystem::create_directories(entorno.Carpeta() + "Boletos");
    entorno.Escribir("Anterior.pdf", std::string("%PDF-1.4"));
    bool visto = false;
    QTimer vigia;
    vigia.setInterval(20);
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* vista = d ? d->findChild<QTreeView*>(QStringLiteral("treeView")) : nullptr;
        if (!vista || vista->model()->rowCount(vista->rootIndex()) < 2)
            return;
        vigia.stop();
        visto = true;
        QAbstractItemModel* m = vista->model();
        const QRegularExpression fecha(QStringLiteral("^\\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d$"));
        std::vector<std::string> tipos;
        for (int r = 0; r < m->rowCount(vista->rootIndex()); ++r) {
            tipos.push_back(m->index(r, 2, vista->rootIndex()).data().toString().toStdString());
            const QString f = m->index(r, 3, vista->rootIndex()).data().toString();
            EXPECT_TRUE(fecha.match(f).hasMatch()) << f.toStdString();
        }
        std::sort(tipos.begin(), tipos.end());
        tipos.erase(std::unique(tipos.begin(), tipos.end()), tipos.end());
        EXPECT_EQ(tipos, (std::vector<std::string>{"Archivo PDF", "Carpeta"}));
        QHeaderView* h = vista->header();
        for (int c = 0; c < h->count(); ++c) {
            const QString titulo = m->headerData(c, Qt::Horizontal).toString();
            EXPECT_GE(h->sectionSize(c), h->fontMetrics().horizontalAdvance(titulo) + 8) << titulo.toStdString();
        }
        d->reject();
    });
    vigia.start();
    EXPECT_EQ(EleccionArchivoPdf()(entorno.Carpeta() + "Informe.pdf"), "");
    EXPECT_TRUE(visto) << "no file dialog listed the folder";
}

TEST_F(ImpresionPdf, TicketPagesAndCalibrationThroughTheTicketWindow)
{
    // A developed set of 20 bets: three tickets of eight columns.
    MTApuestas a(20);
    for (int j = 1; j <= 20; ++j)
        for (int m = 1; m <= 14; ++m)
            a.PonerSigno(j, char(m), "abc"[(j + m) % 3]);
    TFImpresion w(nullptr, &a, 1, 20, 1, 2, 1, 0, 0);
    w.Mensajes = [this](const Mensaje& m) { mensajes.push_back(m.texto); };
    w.show();
    EXPECT_EQ(w.CBPrinters->currentText().toStdString(), kImpresoraPdf);
    ASSERT_TRUE(w.RTodas->isChecked());
    ASSERT_EQ(w.Rango.Ultima, 3);

    // Imprimir: the file dialog, then every page in that one file.
    const std::string boletos = entorno.Ruta("pdf/Boletos de la jornada.pdf");
    std::filesystem::create_directories(entorno.Ruta("pdf"));
    Responder(boletos);
    QTest::mouseClick(w.BtImprimir, Qt::LeftButton);
    EXPECT_EQ(dialogos, 1);
    EXPECT_EQ(ofrecido, Ofrecido("Boletos")) << "first offered in the documents folder";
    ASSERT_TRUE(std::filesystem::exists(boletos));
    const std::string texto = Texto(boletos);
    EXPECT_EQ(Paginas(texto), 3);
    EXPECT_EQ(Equis(texto), 20 * 14 + 3 * 2) << "every sign and each ticket's Pleno al 15";
    EXPECT_FALSE(w.Rango.Pendiente());

    // The calibration page, to a file chosen again; giving up prints nothing
    // and tells nothing.
    Responder(entorno.Ruta("pdf/no.pdf"), false);
    QTest::mouseClick(w.BtCalibrar, Qt::LeftButton);
    EXPECT_EQ(dialogos, 2);
    EXPECT_FALSE(std::filesystem::exists(entorno.Ruta("pdf/no.pdf")));
    const std::string calibracion = entorno.Ruta("pdf/calibracion.pdf");
    Responder(calibracion);
    QTest::mouseClick(w.BtCalibrar, Qt::LeftButton);
    EXPECT_EQ(Equis(Texto(calibracion)), 14 * 24 + 8) << "every box of the ticket";
    EXPECT_TRUE(mensajes.empty());
    // Nothing but the chosen files is left in the folder.
    int archivos = 0;
    for (const auto& e : std::filesystem::directory_iterator(entorno.Ruta("pdf")))
        archivos += e.is_regular_file();
    EXPECT_EQ(archivos, 2);
}

TEST_F(ImpresionPdf, TheSeasonReportThroughItsButton)
{
    std::vector<QPremiada> registros;
    for (int i = 1; i <= 3; ++i) {
        QPremiada q;
        q.Jornada = i;
        q.Tipo = 1;
        q.NApuestas = 2000 + i;
        q.CosteCentimos = 150;
        q.Ganancias = "0";
        registros.push_back(q);
    }
    entorno.Escribir("Dat/T05/InformeQ.xml", ComponerInformeQ(registros));
    TFINforme v(nullptr, 5);
    v.Mensajes = [this](const Mensaje& m) { mensajes.push_back(m.texto); };
    v.FormShow();
    v.show();
    const std::string informe = entorno.Ruta("Informe.pdf");
    Responder(informe);
    QTest::mouseClick(v.BtImprimir, Qt::LeftButton);
    EXPECT_EQ(ofrecido, Ofrecido("Informe T05"));
    ASSERT_TRUE(std::filesystem::exists(informe));
    const std::string texto = Texto(informe);
    for (int i = 1; i <= 3; ++i)
        EXPECT_NE(texto.find(std::to_string(2000 + i)), std::string::npos) << "row " << i;
    EXPECT_NE(texto.find("TOTALES"), std::string::npos);
    EXPECT_NE(texto.find("4,50"), std::string::npos) << "the cost total";
    EXPECT_TRUE(mensajes.empty());
}
