// Writes the player's manual as a PDF: the Markdown text given, laid out on
// A4 pages with their numbers, each chapter (a "## " heading) from the top
// of a page of its own, and the version under the title of the first page.
//
//   generar_manual <text.md> <manual.pdf> <version> <seconds since 1970>
//
// The file goes to a temporary name and is renamed into place. It is set in
// the program's letters, whatever the building machine's default family, and
// the same sources make the same bytes: the PDF is dated by the moment given
// (the release's), not by the build's clock, and its objects come in the same
// order every run. A command or name set in code letters stands whole on one
// line.
#include "controls/FuentePrograma.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHashFunctions>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <utility>
#include <vector>

namespace {

bool EsFija(const QTextCharFormat& f)
{
    return f.fontFamilies().toStringList().contains(QString(brovena::kFamiliaFija));
}

// The document as QTextDocument::print lays it out on the writer's pages when
// the document has no page size of its own: a copy, laid out for the writer,
// with root frame margins of 2 cm at the screen's resolution, on the writer's
// page.
std::unique_ptr<QTextDocument> ComoImpreso(const QTextDocument& documento, QPdfWriter& pdf)
{
    std::unique_ptr<QTextDocument> copia(documento.clone());
    copia->documentLayout()->setPaintDevice(&pdf);
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    const int ppp = pantalla ? qRound(pantalla->logicalDotsPerInchX()) : 100;
    const int pppY = pantalla ? qRound(pantalla->logicalDotsPerInchY()) : 100;
    QTextFrameFormat f = copia->rootFrame()->frameFormat();
    f.setLeftMargin(int((2 / 2.54) * ppp));
    f.setRightMargin(int((2 / 2.54) * ppp));
    f.setTopMargin(int((2 / 2.54) * pppY));
    f.setBottomMargin(int((2 / 2.54) * pppY));
    copia->rootFrame()->setFrameFormat(f);
    copia->setPageSize(QSizeF(pdf.width(), pdf.height()));
    // Laid out whole now, not as it is first drawn.
    (void)copia->pageCount();
    return copia;
}

// The first text in code letters that the printed layout breaks across two
// lines, as its position; -1 when there is none. One that starts its line
// and still does not fit is left as it is.
int PrimeraPartida(const QTextDocument& impreso)
{
    for (QTextBlock b = impreso.begin(); b.isValid(); b = b.next()) {
        const QTextLayout* l = b.layout();
        if (!l || l->lineCount() < 2)
            continue;
        for (auto i = b.begin(); !i.atEnd(); ++i) {
            const QTextFragment fr = i.fragment();
            if (!EsFija(fr.charFormat()))
                continue;
            const int desde = fr.position() - b.position();
            const QTextLine primera = l->lineForTextPosition(desde);
            const QTextLine ultima = l->lineForTextPosition(desde + fr.length() - 1);
            if (primera.isValid() && ultima.isValid() && primera.lineNumber() != ultima.lineNumber() &&
                primera.textStart() < desde)
                return fr.position();
        }
    }
    return -1;
}

// Every text in code letters whole on one line: where the printed layout
// breaks one, the line is broken before it instead, at the space before the
// word it starts (so "(`brovena --help`)" moves with its bracket).
void CodigoEnteroEnSuLinea(QTextDocument& documento, QPdfWriter& pdf)
{
    for (int vuelta = 0; vuelta < 10000; ++vuelta) {
        const int partida = PrimeraPartida(*ComoImpreso(documento, pdf));
        if (partida < 0)
            return;
        const int inicio = documento.findBlock(partida).position();
        int p = partida;
        while (p > inicio && documento.characterAt(p - 1) != QLatin1Char(' '))
            --p;
        QTextCursor c(&documento);
        if (p > inicio) {
            c.setPosition(p - 1);
            c.setPosition(p, QTextCursor::KeepAnchor);
        } else {
            c.setPosition(partida);
        }
        c.insertText(QString(QChar::LineSeparator));
    }
}

// The writer dates the file by the clock, in universal time here:
// "/CreationDate (D:yyyyMMddhhmmssZ)". The date given takes its place, of the
// same length, so no offset the file's table of objects gives moves.
bool FecharPdf(QByteArray& pdf, qint64 segundos)
{
    static const QRegularExpression fecha(QStringLiteral("/CreationDate \\(D:[0-9]{14}Z\\)"));
    const QString texto = QString::fromLatin1(pdf);
    const QRegularExpressionMatch m = fecha.match(texto);
    if (!m.hasMatch() || fecha.match(texto, m.capturedEnd()).hasMatch())
        return false;
    const QByteArray nueva = "/CreationDate (D:" +
                             QDateTime::fromSecsSinceEpoch(segundos, Qt::UTC).toString(QStringLiteral("yyyyMMddhhmmss")).toLatin1() +
                             "Z)";
    if (nueva.size() != m.capturedLength())
        return false;
    pdf.replace(m.capturedStart(), m.capturedLength(), nueva);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    char* fin = nullptr;
    const long long segundos = argc == 5 ? std::strtoll(argv[4], &fin, 10) : -1;
    if (argc != 5 || fin == argv[4] || *fin || segundos < 0) {
        std::fprintf(stderr, "usage: generar_manual <text.md> <manual.pdf> <version> <seconds since 1970>\n");
        return 2;
    }
    // The fonts and objects of the PDF are kept in hashes, whose order would
    // otherwise change from run to run; the writer's clock is read in
    // universal time (its date is replaced, FecharPdf).
    QHashSeed::setDeterministicGlobalSeed();
    qputenv("TZ", "UTC");
    ::tzset();
    // The text is laid out with fonts, which need the application object.
    QGuiApplication aplicacion(argc, argv);
    brovena::PonerFuentePrograma(aplicacion);
    brovena::CargarLetrasRestantes();
    QFile fuente(QString::fromLocal8Bit(argv[1]));
    if (!fuente.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QString texto = QString::fromUtf8(fuente.readAll());
    texto.replace(QStringLiteral("@VERSION@"), QString::fromLocal8Bit(argv[3]));

    QTextDocument documento;
    QFont letra = documento.defaultFont();
    letra.setPointSizeF(10.5);
    // A spacing of its own keeps "fi" and "fl" two letters rather than one
    // ligature, so the PDF's text searches and copies as it was typed.
    letra.setLetterSpacing(QFont::AbsoluteSpacing, 0.05);
    documento.setDefaultFont(letra);
    documento.setMarkdown(texto);
    // The code spans and blocks in the program's fixed-pitch letters, not in
    // the system's.
    std::vector<std::pair<int, int>> fijos;
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next())
        for (auto i = b.begin(); !i.atEnd(); ++i)
            if (QFontInfo(i.fragment().charFormat().font()).fixedPitch())
                fijos.emplace_back(i.fragment().position(), i.fragment().length());
    QTextCharFormat fija;
    fija.setFontFamilies({QString(brovena::kFamiliaFija)});
    for (const auto& [desde, largo] : fijos) {
        QTextCursor c(&documento);
        c.setPosition(desde);
        c.setPosition(desde + largo, QTextCursor::KeepAnchor);
        c.mergeCharFormat(fija);
    }
    // Tables with one thin rule between cells.
    for (QTextFrame* marco : documento.rootFrame()->childFrames())
        if (auto* tabla = qobject_cast<QTextTable*>(marco)) {
            QTextTableFormat f = tabla->format();
            f.setBorder(0.5);
            f.setBorderCollapse(true);
            f.setCellSpacing(0);
            f.setCellPadding(3);
            tabla->setFormat(f);
        }
    for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
        if (b.blockFormat().headingLevel() != 2)
            continue;
        QTextBlockFormat f = b.blockFormat();
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(b).setBlockFormat(f);
    }

    QBuffer escrito;
    escrito.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&escrito);
        pdf.setTitle(QStringLiteral("Manual de Brovena"));
        pdf.setCreator(QStringLiteral("Brovena"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 18),
                                      QPageLayout::Millimeter));
        pdf.setResolution(300);
        CodigoEnteroEnSuLinea(documento, pdf);
        // With no page size of its own the document takes the writer's
        // pages and numbers them.
        documento.print(&pdf);
    }
    QByteArray bytes = escrito.data();
    if (!FecharPdf(bytes, segundos)) {
        std::fprintf(stderr, "the PDF written carries no date of the form expected\n");
        return 1;
    }
    QSaveFile salida(QString::fromLocal8Bit(argv[2]));
    if (!salida.open(QIODevice::WriteOnly) || salida.write(bytes) != bytes.size() || !salida.commit()) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
