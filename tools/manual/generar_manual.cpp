// Writes the player's manual as a PDF: the Markdown text given, laid out on
// A4 pages with their numbers, each chapter (a "## " heading) from the top
// of a page of its own, and the version under the title of the first page.
//
//   generar_manual <text.md> <manual.pdf> <version>
//
// The file goes to a temporary name and is renamed into place. It is set in
// the program's letters, whatever the building machine's default family.
#include "controls/FuentePrograma.h"

#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextFrame>
#include <QTextTable>

#include <cstdio>
#include <utility>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: generar_manual <text.md> <manual.pdf> <version>\n");
        return 2;
    }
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

    QSaveFile salida(QString::fromLocal8Bit(argv[2]));
    if (!salida.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    {
        QPdfWriter pdf(&salida);
        pdf.setTitle(QStringLiteral("Manual de Brovena"));
        pdf.setCreator(QStringLiteral("Brovena"));
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 18),
                                      QPageLayout::Millimeter));
        pdf.setResolution(300);
        // With no page size of its own the document takes the writer's
        // pages and numbers them.
        documento.print(&pdf);
    }
    if (!salida.commit()) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
