#include "support/Superficie.h"

#include "controls/FuentePrograma.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QTextDocument>
#include <QTextStream>
#include <QThread>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cmath>
#include <map>
#include <cstdlib>
#include <optional>

#ifndef BROVENA_SUPERFICIE_DIR
#define BROVENA_SUPERFICIE_DIR "superficie"
#endif

namespace brovena::prueba {
namespace {

// The style options of the widgets, which Qt keeps for the widgets' own use:
// reached through a pointer to the member, which names it from a subclass.
struct OpcionesBoton : QPushButton {
    static void Poner(const QPushButton* b, QStyleOptionButton* o) { (b->*(&OpcionesBoton::initStyleOption))(o); }
};
struct OpcionesMarca : QCheckBox {
    static void Poner(const QCheckBox* b, QStyleOptionButton* o) { (b->*(&OpcionesMarca::initStyleOption))(o); }
};
struct OpcionesRadio : QRadioButton {
    static void Poner(const QRadioButton* b, QStyleOptionButton* o) { (b->*(&OpcionesRadio::initStyleOption))(o); }
};
struct OpcionesGrupo : QGroupBox {
    static void Poner(const QGroupBox* g, QStyleOptionGroupBox* o) { (g->*(&OpcionesGrupo::initStyleOption))(o); }
};
struct OpcionesLista : QComboBox {
    static void Poner(const QComboBox* c, QStyleOptionComboBox* o) { (c->*(&OpcionesLista::initStyleOption))(o); }
};
struct OpcionesEdicion : QLineEdit {
    static void Poner(const QLineEdit* e, QStyleOptionFrame* o) { (e->*(&OpcionesEdicion::initStyleOption))(o); }
};
struct OpcionesHerramienta : QToolButton {
    static void Poner(const QToolButton* b, QStyleOptionToolButton* o)
    {
        (b->*(&OpcionesHerramienta::initStyleOption))(o);
    }
};

// A caption as the control lays it out: its text, font and the room it has
// (in the control's coordinates).
struct Leyenda {
    QString texto;
    QFont fuente;
    QRect sitio;
    int alineacion = Qt::AlignLeft | Qt::AlignVCenter;
    bool ajustada = false; // wrapped at words
    bool rica = false;     // rich text
    bool colocada = false; // sitio is the text's own rectangle (a group title)
};

// The text's size as it is drawn in the room given.
QSize Medida(const Leyenda& l)
{
    if (l.rica) {
        QTextDocument d;
        d.setDefaultFont(l.fuente);
        d.setDocumentMargin(0);
        d.setHtml(l.texto);
        if (l.ajustada)
            d.setTextWidth(l.sitio.width());
        const QSizeF s = d.size();
        return {int(std::ceil(l.ajustada ? d.idealWidth() : s.width())), int(std::ceil(s.height()))};
    }
    const QFontMetrics fm(l.fuente);
    if (l.ajustada) {
        // A word wider than the room runs out of it.
        int ancho = 0;
        for (const QString& p : l.texto.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            ancho = std::max(ancho, fm.horizontalAdvance(p));
        const QRect r = fm.boundingRect(QRect(0, 0, std::max(1, l.sitio.width()), 10000),
                                        Qt::TextWordWrap | l.alineacion, l.texto);
        return {std::max(ancho, std::min(r.width(), l.sitio.width())), r.height()};
    }
    const QStringList lineas = l.texto.split(QLatin1Char('\n'));
    int ancho = 0;
    for (const QString& s : lineas)
        ancho = std::max(ancho, fm.horizontalAdvance(s));
    return {ancho, fm.height() * int(lineas.size()) + fm.leading() * int(lineas.size() - 1)};
}

QString SinMnemonicos(QString s)
{
    s.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    s.remove(QLatin1Char('&'));
    s.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return s;
}

bool PareceNumero(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^\\s*[-+]?[0-9][0-9 .,]*\\s*(%|€)?\\s*$"));
    return re.match(s).hasMatch();
}

// Room of a button's label once its icon is drawn beside it.
QRect SinIcono(QRect r, const QIcon& icono, QSize tam)
{
    if (!icono.isNull())
        r.setLeft(r.left() + tam.width() + 4);
    return r;
}

std::optional<Leyenda> LeyendaDe(QWidget* c)
{
    Leyenda l;
    l.fuente = c->font();
    QStyle* st = c->style();
    if (auto* e = qobject_cast<QLabel*>(c)) {
        if (e->text().trimmed().isEmpty() || (e->pixmap().isNull() == false))
            return std::nullopt;
        l.texto = e->text();
        l.rica = e->textFormat() == Qt::RichText || (e->textFormat() == Qt::AutoText && Qt::mightBeRichText(l.texto));
        l.ajustada = e->wordWrap();
        l.alineacion = int(e->alignment());
        QRect r = e->contentsRect().adjusted(e->margin(), e->margin(), -e->margin(), -e->margin());
        int sangria = e->indent();
        if (sangria < 0 && e->frameWidth() > 0)
            sangria = QFontMetrics(l.fuente).horizontalAdvance(QLatin1Char('x')) / 2;
        if (sangria > 0) {
            if (l.alineacion & Qt::AlignLeft)
                r.setLeft(r.left() + sangria);
            if (l.alineacion & Qt::AlignRight)
                r.setRight(r.right() - sangria);
            if (l.alineacion & Qt::AlignTop)
                r.setTop(r.top() + sangria);
            if (l.alineacion & Qt::AlignBottom)
                r.setBottom(r.bottom() - sangria);
        }
        l.sitio = r;
        if (!l.rica)
            l.texto = e->buddy() ? SinMnemonicos(l.texto) : l.texto;
        return l;
    }
    if (auto* b = qobject_cast<QPushButton*>(c)) {
        if (b->text().isEmpty())
            return std::nullopt;
        QStyleOptionButton o;
        OpcionesBoton::Poner(b, &o);
        l.texto = SinMnemonicos(b->text());
        l.sitio = SinIcono(st->subElementRect(QStyle::SE_PushButtonContents, &o, b), b->icon(), b->iconSize());
        l.alineacion = Qt::AlignCenter;
        return l;
    }
    if (auto* b = qobject_cast<QCheckBox*>(c)) {
        if (b->text().isEmpty())
            return std::nullopt;
        QStyleOptionButton o;
        OpcionesMarca::Poner(b, &o);
        l.texto = SinMnemonicos(b->text());
        l.sitio = SinIcono(st->subElementRect(QStyle::SE_CheckBoxContents, &o, b), b->icon(), b->iconSize());
        return l;
    }
    if (auto* b = qobject_cast<QRadioButton*>(c)) {
        if (b->text().isEmpty())
            return std::nullopt;
        QStyleOptionButton o;
        OpcionesRadio::Poner(b, &o);
        l.texto = SinMnemonicos(b->text());
        l.sitio = SinIcono(st->subElementRect(QStyle::SE_RadioButtonContents, &o, b), b->icon(), b->iconSize());
        return l;
    }
    if (auto* b = qobject_cast<QToolButton*>(c)) {
        if (b->text().isEmpty() || b->toolButtonStyle() == Qt::ToolButtonIconOnly ||
            (b->toolButtonStyle() == Qt::ToolButtonFollowStyle && !b->icon().isNull()))
            return std::nullopt;
        QStyleOptionToolButton o;
        OpcionesHerramienta::Poner(b, &o);
        const int marco = st->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, b);
        QRect r = st->subControlRect(QStyle::CC_ToolButton, &o, QStyle::SC_ToolButton, b)
                      .adjusted(marco, marco, -marco, -marco);
        const bool icono = !b->icon().isNull();
        if (icono && b->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
            r.setTop(r.top() + b->iconSize().height() + 3);
        else if (icono && b->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
            r.setLeft(r.left() + b->iconSize().width() + 4);
        l.texto = SinMnemonicos(b->text());
        l.sitio = r;
        l.alineacion = Qt::AlignCenter;
        return l;
    }
    if (auto* g = qobject_cast<QGroupBox*>(c)) {
        if (g->title().isEmpty())
            return std::nullopt;
        QStyleOptionGroupBox o;
        OpcionesGrupo::Poner(g, &o);
        l.texto = SinMnemonicos(g->title());
        l.sitio = st->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
        // Titles padded with blanks leave room for a control laid in their
        // line: only the letters count.
        const QFontMetrics fm(l.fuente);
        qsizetype blancos = 0;
        while (blancos < l.texto.size() && l.texto.at(blancos).isSpace())
            ++blancos;
        l.sitio = QRect(l.sitio.left() + fm.horizontalAdvance(l.texto.left(blancos)), l.sitio.top(),
                        fm.horizontalAdvance(l.texto.trimmed()), l.sitio.height());
        l.colocada = true;
        return l;
    }
    if (auto* b = qobject_cast<QComboBox*>(c)) {
        if (b->currentText().isEmpty())
            return std::nullopt;
        QStyleOptionComboBox o;
        OpcionesLista::Poner(b, &o);
        l.texto = b->currentText().trimmed();
        l.sitio = st->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, b).adjusted(1, 0, -1, 0);
        return l;
    }
    // A panel that draws its own caption tells what it draws and where
    // (properties "titulo", "sitioTitulo" and "fuenteTitulo"); an empty
    // place is a caption it does not draw.
    if (const QVariant t = c->property("titulo"); t.isValid() && !qobject_cast<QLineEdit*>(c)) {
        const QRect sitio = c->property("sitioTitulo").toRect();
        if (t.toString().trimmed().isEmpty() || sitio.isEmpty())
            return std::nullopt;
        l.texto = t.toString();
        if (const QVariant f = c->property("fuenteTitulo"); f.isValid())
            l.fuente = f.value<QFont>();
        l.sitio = sitio;
        l.ajustada = true;
        l.alineacion = Qt::AlignCenter;
        return l;
    }
    if (auto* e = qobject_cast<QLineEdit*>(c)) {
        if (e->echoMode() != QLineEdit::Normal || !PareceNumero(e->text()))
            return std::nullopt;
        QStyleOptionFrame o;
        OpcionesEdicion::Poner(e, &o);
        QRect r = st->subElementRect(QStyle::SE_LineEditContents, &o, e).marginsRemoved(e->textMargins());
        r.adjust(2, 0, -2, 0); // the edit's own margin on either side of its text
        l.texto = e->text();
        l.sitio = r;
        l.alineacion = int(e->alignment());
        return l;
    }
    return std::nullopt;
}

// Where the caption's text stands, in the control's coordinates.
QRect Colocar(const Leyenda& l, QSize medida)
{
    if (l.colocada)
        return l.sitio;
    return QStyle::alignedRect(Qt::LeftToRight, Qt::Alignment(l.alineacion), medida, l.sitio);
}

// Where the caption's letters stand, in the control's coordinates: blanks
// before and after a line's text take room but show nothing.
QRect Tinta(const Leyenda& l, QSize medida)
{
    QRect tinta = Colocar(l, medida);
    if (!l.colocada && !l.rica && !l.ajustada && !l.texto.contains(QLatin1Char('\n'))) {
        const QFontMetrics fm(l.fuente);
        qsizetype blancos = 0;
        while (blancos < l.texto.size() && l.texto.at(blancos).isSpace())
            ++blancos;
        tinta = QRect(tinta.left() + fm.horizontalAdvance(l.texto.left(blancos)), tinta.top(),
                      fm.horizontalAdvance(l.texto.trimmed()), tinta.height());
    }
    return tinta;
}

std::string Nombre(const QWidget* c)
{
    return c->objectName().isEmpty() ? std::string(c->metaObject()->className()) : c->objectName().toStdString();
}

std::string Ruta(const QWidget* c, const QWidget* ventana)
{
    std::string r;
    for (const QWidget* p = c; p && p != ventana; p = p->parentWidget())
        if (!p->objectName().isEmpty() || p == c)
            r = Nombre(p) + (r.empty() ? "" : "/" + r);
    return Nombre(ventana) + "/" + r;
}

bool Coincide(const std::string& patron, const QWidget* c)
{
    const std::string n = Nombre(c);
    if (!patron.empty() && patron.back() == '*')
        return n.compare(0, patron.size() - 1, patron, 0, patron.size() - 1) == 0;
    return n == patron;
}

// A look of c that the window shows on purpose: an entry naming c and, as
// its second name, the kind of fault between angle brackets ("<title>").
bool PermitidoTipo(const std::vector<SolapePermitido>& p, const QWidget* c, const std::string& tipo)
{
    return std::any_of(p.begin(), p.end(), [&](const SolapePermitido& s) { return s.b == tipo && Coincide(s.a, c); });
}

bool Permitido(const std::vector<SolapePermitido>& p, const QWidget* a, const QWidget* b)
{
    for (const auto& s : p) {
        if (b == nullptr) {
            if (s.b.empty() && Coincide(s.a, a))
                return true;
        } else if ((Coincide(s.a, a) && Coincide(s.b, b)) || (Coincide(s.a, b) && Coincide(s.b, a))) {
            return true;
        }
    }
    return false;
}

// Parts of another control the walk does not take on their own.
bool Interno(const QWidget* c, const QWidget* ventana)
{
    if (qobject_cast<const QScrollBar*>(c) || c->objectName() == QLatin1String("qt_scrollarea_viewport") ||
        qobject_cast<const QHeaderView*>(c))
        return true;
    for (const QWidget* p = c->parentWidget(); p && p != ventana; p = p->parentWidget()) {
        const QString n = p->objectName();
        if (n == QLatin1String("qt_scrollarea_hcontainer") || n == QLatin1String("qt_scrollarea_vcontainer"))
            return true;
        if (qobject_cast<const QComboBox*>(p))
            return true;
        if (qobject_cast<const QAbstractSpinBox*>(p) && !qobject_cast<const QLineEdit*>(c))
            return true;
    }
    return false;
}

// Whether the user clicks, types into or reads the control.
bool Alcanzable(const QWidget* c)
{
    if (auto* e = qobject_cast<const QLabel*>(c))
        return !e->text().trimmed().isEmpty() || !e->pixmap().isNull();
    if (auto* g = qobject_cast<const QGroupBox*>(c))
        return !g->title().isEmpty();
    if (qobject_cast<const QLineEdit*>(c) && qobject_cast<const QAbstractSpinBox*>(c->parentWidget()))
        return false;
    return qobject_cast<const QAbstractButton*>(c) || qobject_cast<const QLineEdit*>(c) ||
           qobject_cast<const QComboBox*>(c) || qobject_cast<const QAbstractSpinBox*>(c) ||
           qobject_cast<const QAbstractSlider*>(c) || qobject_cast<const QAbstractScrollArea*>(c) ||
           qobject_cast<const QProgressBar*>(c) || c->inherits("TCeldaLienzo") ||
           c->inherits("brovena::TGraficas");
}

// The part of the control its holders let show, in the window's coordinates.
QRect Visible(const QWidget* c, const QWidget* ventana)
{
    QRect r(c->mapTo(ventana, QPoint(0, 0)), c->size());
    for (const QWidget* p = c->parentWidget(); p; p = p->parentWidget()) {
        if (p == ventana) {
            r &= ventana->rect();
            break;
        }
        r &= QRect(p->mapTo(ventana, QPoint(0, 0)), p->size());
    }
    return r;
}

// A control inside a scroll area that shows a scroll bar is reached by
// scrolling: one its viewport shows in part, or not at all, is seen once
// scrolled to.
bool FueraDeVista(const QWidget* c, const QWidget* ventana)
{
    for (const QWidget* p = c->parentWidget(); p && p != ventana; p = p->parentWidget()) {
        auto* a = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
        if (!a || a->viewport() != p ||
            (!a->verticalScrollBar()->isVisible() && !a->horizontalScrollBar()->isVisible()))
            continue;
        if (!p->rect().contains(QRect(c->mapTo(p, QPoint(0, 0)), c->size())))
            return true;
    }
    return false;
}

// The pixels of a text drawn in a font, from x (the pen's start) on a white
// picture of the given size, as the font draws it (with or without
// antialiasing): true where the ink is dark.
std::vector<bool> Pintada(const QFont& f, const QString& s, qreal x, QSize tam)
{
    QImage img(tam, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QPointF(x, 2 + QFontMetricsF(f).ascent()), s);
    }
    std::vector<bool> v(std::size_t(tam.width() * tam.height()));
    for (int y = 0; y < tam.height(); ++y)
        for (int x2 = 0; x2 < tam.width(); ++x2)
            v[std::size_t(y * tam.width() + x2)] = qGray(img.pixel(x2, y)) < 128;
    return v;
}

// Whether two figures drawn side by side in the font run into one glyph:
// their strokes touch, side by side or over each other, along two rows or
// more ("00" in small bold letters without antialiasing reads as one wide
// "0"). One touch is a serif meeting a stroke and still reads apart.
bool CifrasUnidas(const QFont& f, QChar a, QChar b)
{
    static std::map<QString, bool> vistas;
    const QString clave = f.key() + QLatin1Char('|') + a + b;
    if (auto i = vistas.find(clave); i != vistas.end())
        return i->second;
    const QFontMetricsF fm(f);
    const QSize tam(int(std::ceil(fm.horizontalAdvance(QString(a) + b))) + 12, int(std::ceil(fm.height())) + 4);
    const auto pa = Pintada(f, QString(a), 4, tam);
    const auto pb = Pintada(f, QString(b), 4 + fm.horizontalAdvance(QString(a)), tam);
    int filas = 0;
    for (int y = 0; y < tam.height(); ++y) {
        bool toca = false;
        for (int x = 0; x + 1 < tam.width() && !toca; ++x) {
            const std::size_t i = std::size_t(y * tam.width() + x);
            toca = pa[i] && (pb[i] || pb[i + 1]);
        }
        filas += toca;
    }
    return vistas[clave] = filas >= 2;
}

// The first two neighbouring figures of the text that run into one glyph in
// the font ("00" of "100"), or an empty text. Only letters without
// antialiasing: figures drawn in greys keep their shapes where they touch.
QString CifrasPegadas(const QString& s, const QFont& f)
{
    if (!(f.styleStrategy() & QFont::NoAntialias))
        return {};
    for (qsizetype i = 0; i + 1 < s.size(); ++i)
        if (s.at(i).isDigit() && s.at(i + 1).isDigit() && CifrasUnidas(f, s.at(i), s.at(i + 1)))
            return s.mid(i, 2);
    return {};
}

// Letters drawn without antialiasing stand on whole pixels. Where the font
// advances them by fractions of a pixel (its hinting leaves the widths as
// designed), each letter lands on the nearest pixel: the gaps between them
// vary by a pixel, so a gap inside a word reads as a blank and a blank as
// no gap ("PREDETERM INADO", "REALOVIEDO"). The first such letter of the
// text, or 0.
QChar LetraFraccionada(const QString& s, const QFont& f)
{
    if (!(f.styleStrategy() & QFont::NoAntialias))
        return {};
    const QFontMetricsF fm(f);
    for (const QChar ch : s) {
        if (ch.isSpace() && ch != QLatin1Char(' '))
            continue;
        const qreal a = fm.horizontalAdvance(ch);
        if (std::abs(a - std::round(a)) > 0.01)
            return ch;
    }
    return {};
}

QString Texto(const QString& s)
{
    QString t = s;
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QLatin1Char('"') + (t.size() > 40 ? t.left(40) + QStringLiteral("...") : t) + QLatin1Char('"');
}

// What a window standing over another draws of its own there (the job
// overlay's guide lines, brackets and sample cells over the editor it
// veils). The overlay shows the window beneath it dimmed evenly, so each
// shade of red, green or blue beneath shows through as one shade, the same
// blend for every pixel; a pixel of the overlay that is not its pixel
// beneath so dimmed is the overlay's own drawing.
class DibujoPropio {
public:
    DibujoPropio(QWidget* sobre, QWidget* bajo)
        : sobre_(Imagen(sobre)), bajo_(Imagen(bajo)), en_sobre_(sobre->mapToGlobal(QPoint(0, 0))),
          en_bajo_(bajo->mapToGlobal(QPoint(0, 0)))
    {
        std::vector<std::array<std::array<int, 256>, 256>> vistos(3);
        for (int y = 0; y < sobre_.height(); ++y)
            for (int x = 0; x < sobre_.width(); ++x) {
                const QPoint b = QPoint(x, y) + en_sobre_ - en_bajo_;
                if (!bajo_.rect().contains(b))
                    continue;
                const QRgb a = bajo_.pixel(b), o = sobre_.pixel(x, y);
                ++vistos[0][qRed(a)][qRed(o)];
                ++vistos[1][qGreen(a)][qGreen(o)];
                ++vistos[2][qBlue(a)][qBlue(o)];
            }
        // Each channel beneath shows through as its value times a, plus b:
        // fitted over every pixel, then again over those the fit before
        // explains, which leaves the overlay's own drawing out.
        for (int k = 0; k < 3; ++k) {
            double a = 1, b = 0;
            for (int vuelta = 0; vuelta < 3; ++vuelta) {
                double n = 0, sv = 0, so = 0, svv = 0, svo = 0;
                for (int v = 0; v < 256; ++v)
                    for (int o = 0; o < 256; ++o) {
                        const double c = vistos[std::size_t(k)][std::size_t(v)][std::size_t(o)];
                        if (c == 0 || (vuelta > 0 && std::abs(o - (a * v + b)) > 32))
                            continue;
                        n += c;
                        sv += c * v;
                        so += c * o;
                        svv += c * v * v;
                        svo += c * v * o;
                    }
                if (n == 0)
                    break;
                const double d = n * svv - sv * sv;
                a = d > 1e-9 ? (n * svo - sv * so) / d : 0;
                b = (so - a * sv) / n;
            }
            for (int v = 0; v < 256; ++v)
                como_[std::size_t(k)][std::size_t(v)] = std::uint8_t(std::clamp(int(std::lround(a * v + b)), 0, 255));
        }
    }

    // Where, within the letters of the caption of c (l, its letters' room
    // tinta in global coordinates), the window over draws its own pixels,
    // outside fuera (the region of the window over them all); empty when
    // nowhere.
    QRect SobreLetras(QWidget* c, const Leyenda& l, const QRect& tinta, const QRegion& fuera) const
    {
        const QRect letras = Letras(c, l, tinta);
        QRect propio;
        int cuantos = 0;
        for (int y = letras.top(); y <= letras.bottom() && !letras.isEmpty(); ++y)
            for (int x = letras.left(); x <= letras.right(); ++x) {
                const QPoint global(x, y), s = global - en_sobre_, b = global - en_bajo_;
                if (!sobre_.rect().contains(s) || !bajo_.rect().contains(b) || fuera.contains(global))
                    continue;
                const QRgb a = bajo_.pixel(b);
                if (Distintos(sobre_.pixel(s), qRgb(como_[0][qRed(a)], como_[1][qGreen(a)], como_[2][qBlue(a)]))) {
                    propio |= QRect(global, QSize(1, 1));
                    ++cuantos;
                }
            }
        return cuantos >= 3 ? propio : QRect();
    }

private:
    // The box of the caption's letters, in global coordinates: in the
    // caption's own picture (without what other controls draw over it), what
    // differs from the ground most of its room shows.
    static QRect Letras(QWidget* c, const Leyenda& l, const QRect& tinta)
    {
        // (Where it draws no ground of its own its picture is clear there.)
        const QImage propia = c->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QRect r = tinta.translated(-c->mapToGlobal(QPoint(0, 0))) & propia.rect();
        if (r.isEmpty() || l.texto.trimmed().isEmpty())
            return {};
        QHash<QRgb, int> colores;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ++colores[propia.pixel(x, y)];
        const QRgb fondo = std::max_element(colores.cbegin(), colores.cend()).key();
        QRect letras;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (Distintos(propia.pixel(x, y), fondo) || std::abs(qAlpha(propia.pixel(x, y)) - qAlpha(fondo)) > 32)
                    letras |= QRect(x, y, 1, 1);
        return letras.translated(c->mapToGlobal(QPoint(0, 0)));
    }
    static QImage Imagen(QWidget* w)
    {
        QImage i = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return i.size() == w->size() ? i : i.scaled(w->size());
    }
    static bool Distintos(QRgb a, QRgb b)
    {
        return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                         std::abs(qBlue(a) - qBlue(b))}) > 32;
    }

    QImage sobre_, bajo_;
    QPoint en_sobre_, en_bajo_;
    std::array<std::array<std::uint8_t, 256>, 3> como_{};
};

class Comprobacion {
public:
    Comprobacion(QWidget* w, const std::vector<SolapePermitido>& p, const std::vector<std::string>& l)
        : ventana_(w), permitidos_(p), exigidas_(l)
    {
    }

    std::vector<FalloSuperficie> Hacer()
    {
        if (!ventana_->isVisible()) {
            Fallo(ventana_, "the window is not shown");
            return fallos_;
        }
        Pantalla();
        std::vector<QWidget*> controles;
        // A window shaped by a region shows only what lies inside it: a
        // control it cuts away must not be shown at all, for the keyboard
        // still reaches it.
        const QRegion forma = ventana_->mask();
        for (QWidget* c : ventana_->findChildren<QWidget*>()) {
            if (c->window() != ventana_ || !c->isVisible() || c->size().isEmpty() || Interno(c, ventana_) ||
                FueraDeVista(c, ventana_))
                continue;
            if (!forma.isEmpty() && !(QRegion(Visible(c, ventana_)) - forma).isEmpty()) {
                if (Alcanzable(c) && !Permitido(permitidos_, c, nullptr))
                    Fallo(c, forma.intersects(Visible(c, ventana_)) ? "is cut by the window's region"
                                                                   : "is shown but the window's region cuts it away");
                if (!forma.intersects(Visible(c, ventana_)))
                    continue;
            }
            controles.push_back(c);
        }
        for (QWidget* c : controles) {
            if (c->isEnabled() && Alcanzable(c))
                Alcance(c);
            Leyendas(c);
            Celda(c);
            if (auto* t = qobject_cast<QTableView*>(c))
                Rejilla(t);
            if (!c->isEnabled())
                Inhabilitado(c);
            else
                Gris(c);
            Pareja(c);
            Recorte(c);
        }
        Marcos();
        Solapes();
        Repetidas();
        Encimas(controles);
        Debajo();
        Cajas(controles);
        LineasDeMarco(controles);
        Vacios(controles);
        Banda(controles);
        Dueno();
        Titulo();
        Exigidas();
        return fallos_;
    }

private:
    void Fallo(const QWidget* c, const std::string& texto) { fallos_.push_back({Ruta(c, ventana_), texto}); }

    // The window lies inside the screen's available area.
    void Pantalla()
    {
        QScreen* s = ventana_->screen();
        if (!s)
            return;
        const QRect zona = s->availableGeometry(), marco = ventana_->frameGeometry();
        if (!zona.contains(marco))
            Fallo(ventana_, "the window leaves the screen: " + std::to_string(marco.x()) + "," +
                                std::to_string(marco.y()) + " " + std::to_string(marco.width()) + "x" +
                                std::to_string(marco.height()) + " on " + std::to_string(zona.width()) + "x" +
                                std::to_string(zona.height()));
    }

    void Alcance(QWidget* c)
    {
        // A group is reached at its title, a label read at its caption.
        QPoint centro = c->rect().center();
        if (qobject_cast<QGroupBox*>(c) || qobject_cast<QLabel*>(c)) {
            if (auto l = LeyendaDe(c))
                centro = (Tinta(*l, Medida(*l)) & c->rect()).center();
        }
        if (!Llega(c, centro, ""))
            return;
        // A radio or tick box is clicked at its indicator, which may lie
        // elsewhere than its centre.
        std::optional<QRect> indicador;
        if (auto* r = qobject_cast<QRadioButton*>(c)) {
            QStyleOptionButton o;
            OpcionesRadio::Poner(r, &o);
            indicador = c->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &o, c);
        } else if (auto* m = qobject_cast<QCheckBox*>(c)) {
            QStyleOptionButton o;
            OpcionesMarca::Poner(m, &o);
            indicador = c->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &o, c);
        }
        if (indicador && indicador->isValid()) {
            const QRect i = *indicador & c->rect();
            if (i.isEmpty()) {
                Fallo(c, "its indicator lies outside it");
                return;
            }
            if (i.center() != centro)
                Llega(c, i.center(), "its indicator ");
        }
    }

    // Whether the user reaches c at the point p of it; a fault when not
    // (parte names the part of c, "" the control).
    bool Llega(QWidget* c, QPoint p, const std::string& parte)
    {
        const QPoint global = c->mapToGlobal(p);
        auto Fallo = [&](const QWidget* w, const std::string& t) {
            this->Fallo(w, parte.empty() ? t : parte + t);
            return false;
        };
        if (!QGuiApplication::screenAt(global))
            return Fallo(c, "is off the screen");
        // Controls that let the mouse through are still read: they count as
        // they are drawn.
        const bool transparente = c->testAttribute(Qt::WA_TransparentForMouseEvents);
        c->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        QWidget* h = QApplication::widgetAt(global);
        // The offscreen platform does not stack its windows: within this one
        // the widget on top is the one the window finds.
        if ((!h || h->window() != ventana_) && QGuiApplication::platformName() == QLatin1String("offscreen")) {
            const QPoint local = ventana_->mapFromGlobal(global);
            h = ventana_->rect().contains(local) ? ventana_->childAt(local) : nullptr;
            if (!h && ventana_->rect().contains(local))
                h = ventana_;
        }
        c->setAttribute(Qt::WA_TransparentForMouseEvents, transparente);
        if (h == c || (h && c->isAncestorOf(h)))
            return true;
        if (!h)
            return Fallo(c, "is not reachable: nothing of the program is at its centre");
        if (h->window() != ventana_)
            return Fallo(c, "lies under the window " + Nombre(h->window()));
        // The widget at the centre may be a part of a control (a viewport, a
        // group's frame): the control it belongs to names it.
        QWidget* tapa = h;
        while (tapa->parentWidget() && tapa->parentWidget() != ventana_ && Interno(tapa, ventana_))
            tapa = tapa->parentWidget();
        if (tapa->isAncestorOf(c)) {
            if (!Permitido(permitidos_, c, nullptr))
                return Fallo(c, "is cut off by its holder " + Nombre(tapa) + " (its centre lies outside it)");
            return true;
        }
        if (!Permitido(permitidos_, c, tapa) && !Permitido(permitidos_, c, h))
            return Fallo(c, "lies under " + Ruta(tapa, ventana_));
        return true;
    }

    // A control its holder shows only in part (its centre inside: the reach
    // tells the rest) is cut: a cell, a button or a box half drawn.
    void Recorte(QWidget* c)
    {
        if (!Alcanzable(c) || qobject_cast<QLabel*>(c) || qobject_cast<QGroupBox*>(c) ||
            Permitido(permitidos_, c, nullptr))
            return;
        const QWidget* p = c->parentWidget();
        if (!p || p->rect().contains(c->geometry()) || !p->rect().contains(c->geometry().center()))
            return;
        Fallo(c, "is cut by its holder " + Nombre(p) + ": " + Geometria(c->geometry()) + " in " +
                     Geometria(p->rect()));
    }

    // Where a control lies on a frame drawn beneath it (a sibling shape or
    // framed panel lower in the stacking order), it lies wholly inside the
    // frame: a control or panel that runs past the frame's edge looks as if
    // it belonged to nothing. So does the last of a column of rows on the
    // frame that stands past its edge, where the others stand inside.
    void Marcos()
    {
        for (QWidget* f : ventana_->findChildren<QWidget*>()) {
            if (!(EsMarco(f) || Enmarca(f)) || f->window() != ventana_ || !f->isVisible() || f->width() < 8 ||
                f->height() < 8)
                continue;
            const QRect marco = f->geometry();
            const QObjectList& hermanos = f->parentWidget()->children();
            std::vector<QWidget*> dentro;
            std::vector<QWidget*> fuera;
            for (qsizetype i = hermanos.indexOf(f) + 1; i < hermanos.size(); ++i) {
                auto* s = qobject_cast<QWidget*>(hermanos[i]);
                if (!s || s->isWindow() || !s->isVisible() || EsMarco(s) || Interno(s, ventana_) || !Muestra(s))
                    continue;
                // (What its holder cuts away shows nothing.)
                QRect r = s->geometry() & f->parentWidget()->rect();
                if (qobject_cast<QLabel*>(s)) {
                    const auto l = LeyendaDe(s);
                    if (!l)
                        continue;
                    r = Tinta(*l, Medida(*l)).translated(s->pos()) & r;
                }
                if (marco.contains(r))
                    dentro.push_back(s);
                else if (!r.intersects(marco))
                    fuera.push_back(s);
                const QRect comun = r & marco;
                if (comun.width() <= 2 || comun.height() <= 2 || marco.contains(r) || r.contains(marco) ||
                    Permitido(permitidos_, s, f))
                    continue;
                Fallo(s, "runs past the edge of its frame " + Nombre(f) + ": " + Geometria(r) + " on " +
                             Geometria(marco));
            }
            for (QWidget* s : fuera) {
                // Its column: controls of its kind and size at its left, on
                // the frame.
                int filas = 0, ultima = -1;
                for (QWidget* d : dentro)
                    if (d->metaObject() == s->metaObject() && d->x() == s->x() && d->size() == s->size()) {
                        ++filas;
                        ultima = std::max(ultima, d->geometry().bottom());
                    }
                if (filas < 2 || s->y() <= marco.bottom() || s->y() - ultima > 2 * s->height() ||
                    s->x() < marco.left() || s->geometry().right() > marco.right() || Permitido(permitidos_, s, f))
                    continue;
                Fallo(s, "stands below the bottom line of its frame " + Nombre(f) + ", where the rest of its column (" +
                             std::to_string(filas) + " rows) stands inside: " + Geometria(s->geometry()) + " under " +
                             Geometria(marco));
            }
        }
    }

    // A framed panel drawn as a frame beneath its siblings (a background
    // with a frame line): a frame that holds nothing of its own.
    static bool Enmarca(const QWidget* w)
    {
        auto* f = qobject_cast<const QFrame*>(w);
        if (!f || f->frameWidth() <= 0 || qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractScrollArea*>(w))
            return false;
        for (const QObject* o : w->children())
            if (o->isWidgetType() && static_cast<const QWidget*>(o)->isVisible())
                return false;
        return true;
    }

    static bool EsMarco(const QWidget* w) { return w->inherits("brovena::TForma"); }

    // Whether anything a person reads or clicks lies in w.
    static bool Muestra(const QWidget* w)
    {
        if (Alcanzable(w))
            return true;
        for (const QWidget* h : w->findChildren<QWidget*>())
            if (h->isVisible() && Alcanzable(h))
                return true;
        return false;
    }

    static std::string Geometria(const QRect& r)
    {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
               std::to_string(r.height());
    }

    void Leyendas(QWidget* c)
    {
        const auto l = LeyendaDe(c);
        if (!l)
            return;
        const QSize m = Medida(*l);
        const QRect tinta = Tinta(*l, m);
        const int ancho = tinta.width();
        if (const QString familia = QFontInfo(l->fuente).family();
            !l->texto.trimmed().isEmpty() && !EsFamiliaPrograma(familia))
            Fallo(c, "caption " + Texto(l->texto).toStdString() + " is drawn in " + familia.toStdString() +
                         ", not in the program's letters");
        if (!Permitido(permitidos_, c, nullptr)) {
            const bool ancha = l->colocada ? false : (l->ajustada || l->rica ? m.width() > l->sitio.width()
                                                                              : tinta.left() < l->sitio.left() ||
                                                                                    tinta.right() > l->sitio.right());
            if (ancha || (!l->colocada && m.height() > l->sitio.height() + kHolguraAlto)) {
                Fallo(c, "caption " + Texto(l->texto).toStdString() + " does not fit: " + std::to_string(ancho) + "x" +
                             std::to_string(m.height()) + " in " + std::to_string(l->sitio.width()) + "x" +
                             std::to_string(l->sitio.height()));
            } else {
                const QRect enVentana = tinta.translated(c->mapTo(ventana_, QPoint(0, 0)));
                if (!Visible(c, ventana_).contains(enVentana.adjusted(0, kHolguraAlto / 2, 0, -kHolguraAlto / 2)))
                    Fallo(c, "caption " + Texto(l->texto).toStdString() + " is cut by its holder or the window");
                else if (!ventana_->rect().adjusted(kBorde, 0, -kBorde, 0).contains(enVentana))
                    Fallo(c, "caption " + Texto(l->texto).toStdString() + " touches the window's edge");
            }
            if (!l->rica)
                Letras(c, l->texto, l->fuente, "caption ");
            // The items a list shows when it drops down, in its list's letters.
            if (auto* lista = qobject_cast<QComboBox*>(c))
                for (int i = 0; i < lista->count(); ++i)
                    if (i != lista->currentIndex() &&
                        Letras(c, lista->itemText(i), lista->view() ? lista->view()->font() : l->fuente, "item "))
                        break;
        }
        // Only what shows counts among the captions that may cross; a
        // letter's side bearing may touch its neighbour.
        const QRect r =
            (tinta.translated(c->mapTo(ventana_, QPoint(0, 0))) & Visible(c, ventana_)).adjusted(1, 1, -1, -1);
        if (r.isValid() && !r.isEmpty())
            leyendas_.push_back({c, r, l->texto});
    }

    // The letters of a text as the control draws them in its font: two
    // figures that run into one glyph, letters without antialiasing that
    // stand a fraction of a pixel apart. True when it found a fault (what
    // names the text: "caption ", "item ").
    bool Letras(const QWidget* c, const QString& texto, const QFont& f, const std::string& que)
    {
        const QString t = SinMnemonicos(texto);
        if (const QString par = CifrasPegadas(t, f); !par.isEmpty()) {
            Fallo(c, que + Texto(t).toStdString() + " runs its figures \"" + par.toStdString() +
                         "\" into one glyph (their strokes touch)");
            return true;
        }
        if (const QChar ch = LetraFraccionada(t, f); !ch.isNull()) {
            Fallo(c, que + Texto(t).toStdString() + " is drawn without antialiasing in letters a fraction of a pixel "
                                                    "wide (\"" + QString(ch).toStdString() + "\" " +
                         std::to_string(QFontMetricsF(f).horizontalAdvance(ch)) +
                         " px): the gaps between them vary, so words break and run together");
            return true;
        }
        return false;
    }

    // What a grid cell paints on its canvas: each text with its place and
    // font (the cell's property "textos").
    void Celda(QWidget* c)
    {
        const QVariant v = c->property("textos");
        if (!v.isValid() || Permitido(permitidos_, c, nullptr))
            return;
        for (const QVariant& e : v.toList()) {
            const QVariantMap m = e.toMap();
            if (Letras(c, m.value(QStringLiteral("texto")).toString(), m.value(QStringLiteral("fuente")).value<QFont>(),
                       "text "))
                return;
        }
    }

    void Rejilla(QTableView* t)
    {
        auto* modelo = t->model();
        if (!modelo)
            return;
        if (t->horizontalScrollBar()->isVisible() && !Permitido(permitidos_, t, nullptr))
            Fallo(t, "hides some of its columns behind a scroll bar");
        const QRect vista = t->viewport()->rect();
        const int margen = t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1;
        int cortadas = 0;
        bool letras = false;
        std::string primera;
        for (int f = 0; f < modelo->rowCount(); ++f) {
            if (t->isRowHidden(f))
                continue;
            for (int k = 0; k < modelo->columnCount(); ++k) {
                if (t->isColumnHidden(k))
                    continue;
                const QModelIndex i = modelo->index(f, k);
                const QRect r = t->visualRect(i);
                if (!r.intersects(vista))
                    continue;
                const QString s = i.data(Qt::DisplayRole).toString();
                if (s.isEmpty())
                    continue;
                const QVariant fv = i.data(Qt::FontRole);
                const QFont fuente = fv.isValid() ? fv.value<QFont>() : t->font();
                const QFontMetrics fm(fuente);
                if (!letras && !Permitido(permitidos_, t, nullptr))
                    letras = Letras(t, s, fuente, "cell ");
                // A list that scrolls down may show its last row cut.
                const bool dentro = t->verticalScrollBar()->isVisible()
                                        ? r.left() >= vista.left() && r.right() <= vista.right()
                                        : vista.contains(r);
                const bool cabe = fm.horizontalAdvance(s) <= r.width() - 2 * margen &&
                                  fm.height() <= r.height() + kHolguraAlto && dentro;
                if (!cabe && ++cortadas == 1)
                    primera = "cell " + std::to_string(f) + "," + std::to_string(k) + " " + Texto(s).toStdString();
            }
        }
        for (QHeaderView* h : {t->horizontalHeader(), t->verticalHeader()}) {
            if (!h->isVisible())
                continue;
            const Qt::Orientation o = h->orientation();
            const int n = o == Qt::Horizontal ? modelo->columnCount() : modelo->rowCount();
            const int mh = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
            const QFontMetrics fm(h->font());
            for (int k = 0; k < n; ++k) {
                if (h->isSectionHidden(k))
                    continue;
                const QString s = modelo->headerData(k, o, Qt::DisplayRole).toString();
                if (s.isEmpty())
                    continue;
                const int largo = h->sectionSize(k) - 2 * mh;
                const int ancho = o == Qt::Horizontal ? largo : h->width() - 2 * mh;
                if (fm.horizontalAdvance(s) > ancho && ++cortadas == 1)
                    primera = "heading " + Texto(s).toStdString();
            }
        }
        if (cortadas && !Permitido(permitidos_, t, nullptr))
            Fallo(t, std::to_string(cortadas) + " of its texts do not fit, the first " + primera);
    }

    void Inhabilitado(QWidget* c)
    {
        if (Permitido(permitidos_, c, nullptr))
            return;
        // A button's icon drawn much as when enabled: its dark strokes no
        // lighter (the style's own disabled picture lightens them).
        if (auto* b = qobject_cast<QAbstractButton*>(c); b && !b->icon().isNull()) {
            const QSize tam = b->iconSize();
            const QImage normal = b->icon().pixmap(tam, QIcon::Normal).toImage().convertToFormat(QImage::Format_ARGB32);
            const QImage inactivo =
                b->icon().pixmap(tam, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
            long long diferencia = 0, puntos = 0;
            if (!normal.isNull() && normal.size() == inactivo.size())
                for (int y = 0; y < normal.height(); ++y)
                    for (int x = 0; x < normal.width(); ++x) {
                        const QRgb n = normal.pixel(x, y), i = inactivo.pixel(x, y);
                        if (qAlpha(n) < 128 || qGray(n) > 160) // the glyph's dark strokes
                            continue;
                        ++puntos;
                        diferencia += std::abs(qGray(n) - qGray(i)) + std::abs(qAlpha(n) - qAlpha(i));
                    }
            if (puntos > 0 && diferencia < puntos * kIconoGris)
                Fallo(c, "is disabled but its icon is drawn dark as when enabled");
        }
        // A disabled box one types into keeps the colour of what it stands
        // on: white, it looks as if it took a number.
        if (auto* e = qobject_cast<QLineEdit*>(c); e && !Interno(c, ventana_) && !e->hasFrame() && c->parentWidget() &&
                                                    c->parentWidget()->palette().color(QPalette::Window).lightness() < 250) {
            // As it is drawn (a style sheet paints over the palette).
            const QImage img = c->grab().toImage().convertToFormat(QImage::Format_ARGB32);
            long long blancos = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    blancos += QColor(img.pixel(x, y)).lightness() >= 250;
            if (blancos * 10 >= (long long)img.width() * img.height() * 6)
                Fallo(c, "is disabled but its box is drawn white, as when enabled");
        }
        if (!LeyendaDe(c))
            return;
        const QPalette::ColorRole rol = RolTexto(c);
        // A caption greyed in both states looks disabled all the same.
        const QPalette& p = c->palette();
        const QColor k = p.color(QPalette::Active, rol);
        if (p.color(QPalette::Disabled, rol) == k && !EsGris(k))
            Fallo(c, "is disabled but its text has the enabled colour " +
                         p.color(QPalette::Active, rol).name().toStdString());
    }

    // Greyed: a colour with little hue of middle lightness (silver, grey).
    static bool EsGris(const QColor& k)
    {
        return std::max({k.red(), k.green(), k.blue()}) - std::min({k.red(), k.green(), k.blue()}) <= 24 &&
               k.lightness() >= 128 && k.lightness() <= 224;
    }

    // The colour role a control's caption is drawn in.
    static QPalette::ColorRole RolTexto(const QWidget* c)
    {
        if (qobject_cast<const QPushButton*>(c) || qobject_cast<const QToolButton*>(c) ||
            (qobject_cast<const QComboBox*>(c) && !static_cast<const QComboBox*>(c)->isEditable()))
            return QPalette::ButtonText;
        if (qobject_cast<const QLineEdit*>(c) || qobject_cast<const QComboBox*>(c))
            return QPalette::Text;
        return QPalette::WindowText;
    }

    // The colour the control's caption is drawn in as it stands.
    static QColor ColorTexto(const QWidget* c)
    {
        return c->palette().color(c->isEnabled() ? QPalette::Active : QPalette::Disabled, RolTexto(c));
    }

    // Whether the caption's letters lie on a frame shape drawn beneath them
    // (the white box of a value).
    static bool EnCaja(const QWidget* c, const Leyenda& l)
    {
        const QWidget* p = c->parentWidget();
        if (!p)
            return false;
        const QRect tinta = Tinta(l, Medida(l)).translated(c->pos());
        const QObjectList& hijos = p->children();
        const qsizetype propio = hijos.indexOf(const_cast<QWidget*>(c));
        for (qsizetype i = 0; i < propio; ++i) {
            auto* f = qobject_cast<QWidget*>(hijos[i]);
            if (f && f->isVisible() && EsMarco(f) && f->geometry().intersects(tinta))
                return true;
        }
        return false;
    }

    // Whether a picture is drawn greyed: what it draws on its background
    // (its corner's colour) has no hue and no dark stroke, only the light
    // greys a disabled picture is drawn in.
    static bool PinturaGris(const QImage& origen)
    {
        const QImage img = origen.convertToFormat(QImage::Format_ARGB32);
        if (img.isNull())
            return false;
        const QRgb fondo = img.pixel(0, 0);
        long long tinta = 0, gris = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb p = img.pixel(x, y);
                if (qAlpha(p) < 128 || p == fondo)
                    continue;
                ++tinta;
                const QColor k(p);
                if (std::max({k.red(), k.green(), k.blue()}) - std::min({k.red(), k.green(), k.blue()}) <= 24 &&
                    k.lightness() >= 128)
                    ++gris;
            }
        return tinta >= 20 && gris * 100 >= tinta * 95;
    }

    // An enabled control that acts (a button, a picture with the hand or
    // another pointer of its own) drawn with a greyed picture looks as if
    // it had nothing to show.
    void Apagada(QWidget* c)
    {
        if (Permitido(permitidos_, c, nullptr) || PermitidoTipo(permitidos_, c, "<grey>"))
            return;
        QImage img;
        if (auto* b = qobject_cast<QAbstractButton*>(c); b && !b->icon().isNull())
            img = b->icon().pixmap(b->iconSize(), QIcon::Normal).toImage();
        else if (auto* e = qobject_cast<QLabel*>(c); e && !e->pixmap().isNull() && c->testAttribute(Qt::WA_SetCursor) &&
                                                      c->cursor().shape() != Qt::ArrowCursor)
            img = e->pixmap().toImage();
        if (!img.isNull() && PinturaGris(img))
            Fallo(c, "is enabled and acts, but its picture is drawn grey, as if disabled");
    }

    // An enabled control drawn grey looks disabled: a number a label shows
    // in its white box (a count, a cost; 0 may stand grey for none), the
    // text of a button or a drop-down.
    void Gris(QWidget* c)
    {
        Apagada(c);
        const auto l = LeyendaDe(c);
        if (!l || Permitido(permitidos_, c, nullptr) || !EsGris(ColorTexto(c)))
            return;
        if (qobject_cast<QLabel*>(c)) {
            static const QRegularExpression cero(QStringLiteral("^[\\s0.,%€-]*$"));
            if (!PareceNumero(l->texto) || cero.match(l->texto).hasMatch() || !EnCaja(c, *l))
                return;
        } else if (qobject_cast<QGroupBox*>(c) || c->property("titulo").isValid() || qobject_cast<QRadioButton*>(c) ||
                   qobject_cast<QCheckBox*>(c)) {
            // (A radio or tick box drawn silver is a choice not taken.)
            return;
        }
        Fallo(c, "is enabled but its " + Texto(l->texto).toStdString() + " is drawn grey, as if disabled (" +
                     ColorTexto(c).name().toStdString() + ")");
    }

    // A radio or tick box with no text of its own whose caption is a label
    // just right of it, on its line: when the box is disabled its caption
    // does not look enabled (and take a click that does nothing).
    void Pareja(QWidget* c)
    {
        auto* b = qobject_cast<QAbstractButton*>(c);
        if (!b || !b->text().isEmpty() || !(qobject_cast<QRadioButton*>(c) || qobject_cast<QCheckBox*>(c)) ||
            !c->parentWidget())
            return;
        const QRect g = c->geometry();
        for (QObject* o : c->parentWidget()->children()) {
            auto* e = qobject_cast<QLabel*>(o);
            if (!e || !e->isVisible() || e->text().trimmed().isEmpty() || Permitido(permitidos_, c, e))
                continue;
            const QRect r = e->geometry();
            if (r.left() < g.right() - 2 || r.left() > g.right() + 12 ||
                std::abs(r.center().y() - g.center().y()) > g.height() / 2 + 2)
                continue;
            // (An enabled box may stand beside a caption drawn silver: the
            // editors draw so the choices not taken.)
            if (c->isEnabled() || !e->isEnabled() || EsGris(ColorTexto(e)))
                continue;
            Fallo(c, "is disabled but its caption " + Nombre(e) + " " + Texto(e->text()).toStdString() +
                         " looks enabled and takes the click (" + ColorTexto(e).name().toStdString() + ")");
        }
    }

    // Whether b is painted after a, over it.
    static bool Encima(const QWidget* b, const QWidget* a)
    {
        if (a->isAncestorOf(b))
            return true;
        if (b->isAncestorOf(a))
            return false;
        std::vector<const QWidget*> cadena;
        for (const QWidget* x = a; x; x = x->parentWidget())
            cadena.push_back(x);
        const QWidget* antes = nullptr;
        for (const QWidget* y = b; y; antes = y, y = y->parentWidget()) {
            const auto i = std::find(cadena.begin(), cadena.end(), y);
            if (i == cadena.end())
                continue;
            if (i == cadena.begin() || !antes)
                return false;
            const QObjectList& hijos = y->children();
            return hijos.indexOf(const_cast<QWidget*>(antes)) > hijos.indexOf(const_cast<QWidget*>(*(i - 1)));
        }
        return false;
    }

    // What of c is drawn, in the window's coordinates: a caption's letters,
    // a radio or tick box's indicator and text, the whole of another
    // control; empty when c draws nothing of its own over what lies beneath.
    QRect Dibujo(QWidget* c, bool tapando) const
    {
        const QRect visible = Visible(c, ventana_);
        const QPoint origen = c->mapTo(ventana_, QPoint(0, 0));
        if (qobject_cast<QRadioButton*>(c) || qobject_cast<QCheckBox*>(c)) {
            QStyleOptionButton o;
            QRect r;
            if (auto* rb = qobject_cast<QRadioButton*>(c)) {
                OpcionesRadio::Poner(rb, &o);
                r = c->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &o, c);
            } else {
                OpcionesMarca::Poner(static_cast<QCheckBox*>(c), &o);
                r = c->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &o, c);
            }
            if (const auto l = LeyendaDe(c))
                r |= Tinta(*l, Medida(*l));
            return r.translated(origen) & visible;
        }
        if (auto* e = qobject_cast<QLabel*>(c)) {
            if (!e->pixmap().isNull() || e->autoFillBackground() || e->frameShape() != QFrame::NoFrame)
                return visible;
            // Letters over letters are the crossing captions' own fault.
            if (tapando)
                return {};
            const auto l = LeyendaDe(c);
            return l ? Tinta(*l, Medida(*l)).translated(origen) & visible : QRect();
        }
        if (qobject_cast<QGroupBox*>(c)) {
            if (tapando)
                return {};
            const auto l = LeyendaDe(c);
            return l ? Tinta(*l, Medida(*l)).translated(origen) & visible : QRect();
        }
        // A panel that draws its own caption: what lies over the caption
        // covers its letters ("COMBINACIONE" under the frame beside it).
        if (!tapando && c->property("titulo").isValid() && !Alcanzable(c) && !EsMarco(c) && !c->autoFillBackground()) {
            const auto l = LeyendaDe(c);
            return l ? Tinta(*l, Medida(*l)).translated(origen) & visible : QRect();
        }
        // A control that paints its texts itself (property "textos") covers its face.
        if (Alcanzable(c) || EsMarco(c) || c->autoFillBackground() || c->property("textos").isValid())
            return visible;
        return {};
    }

    // A control drawn over the caption or the face of another one the user
    // reads or reaches, although each one's centre is reached: a box over
    // the end of a name, a tool bar over a list.
    void Encimas(const std::vector<QWidget*>& controles)
    {
        struct Cara {
            QWidget* c;
            QRect r;
        };
        std::vector<Cara> debajo, encima;
        for (QWidget* c : controles) {
            if (Alcanzable(c) || LeyendaDe(c))
                if (const QRect r = Dibujo(c, false); !r.isEmpty())
                    debajo.push_back({c, r});
            if (const QRect r = Dibujo(c, true); !r.isEmpty())
                encima.push_back({c, r});
        }
        for (const Cara& a : debajo)
            for (const Cara& b : encima) {
                if (a.c == b.c || b.c->isAncestorOf(a.c) || (a.c->isAncestorOf(b.c) && !qobject_cast<QGroupBox*>(a.c)))
                    continue;
                // (A caption beside a box one types into or picks from: Cajas.)
                if ((qobject_cast<QLabel*>(a.c) && EsCaja(b.c)) || (qobject_cast<QLabel*>(b.c) && EsCaja(a.c)))
                    continue;
                // Neighbouring cells and boxes may share an edge's pixels; a
                // caption keeps a gap from a box's indicator beside it.
                const bool indicador = qobject_cast<QLabel*>(a.c) &&
                                       (qobject_cast<QRadioButton*>(b.c) || qobject_cast<QCheckBox*>(b.c));
                const QRect comun = (indicador ? a.r.adjusted(-kHueco, 0, kHueco, 0) : a.r) & b.r;
                const int holgura = indicador ? 0 : Alcanzable(a.c) && !qobject_cast<QLabel*>(a.c) ? 2 : 1;
                if (comun.width() <= holgura || comun.height() <= holgura || !Encima(b.c, a.c) ||
                    Permitido(permitidos_, a.c, b.c))
                    continue;
                const auto l = LeyendaDe(a.c);
                Fallo(a.c, (l && !Alcanzable(b.c) ? std::string("caption ") + Texto(l->texto).toStdString() + " "
                                                  : std::string(l ? "(caption " + Texto(l->texto).toStdString() + ") "
                                                                  : "")) +
                               "is drawn over by " + Ruta(b.c, ventana_) + " at " + Geometria(comun));
            }
    }

    // A window shaped by a region shows, around its controls, the windows it
    // stands on (the editor beneath the overlay that holds it): their
    // captions are read there, and one of its controls drawn over part of a
    // caption cuts it (arrows over the middle of "QUINIGOL NUMERO : 38", a
    // box over the top of "SENCILLA (1/1)"). A caption it hides whole, or
    // hides at one end with its letters whole, reads as under any window; a
    // dot leader is cut only where it shows on both sides of the control (a
    // box in the dots between a team and its goal cells). What a window in
    // between draws of its own (the overlay's guide lines and brackets) must
    // not cross a caption's letters either.
    // ("<beneath>" after a window's name: its captions may be so cut.)
    void Debajo()
    {
        if (ventana_->mask().isEmpty())
            return;
        const QPoint origen = ventana_->mapToGlobal(QPoint(0, 0));
        const QRegion forma = ventana_->mask().translated(origen);
        QWidget* encima = ventana_;
        for (QWidget* w = ventana_->parentWidget() ? ventana_->parentWidget()->window() : nullptr; w;
             encima = w, w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
            if (!w->isVisible() || PermitidoTipo(permitidos_, w, "<beneath>"))
                continue;
            std::optional<DibujoPropio> trazos;
            for (QWidget* c : w->findChildren<QWidget*>()) {
                if (c->window() != w || !c->isVisible() || Interno(c, w))
                    continue;
                const auto l = LeyendaDe(c);
                if (!l)
                    continue;
                const bool guia =
                    std::none_of(l->texto.begin(), l->texto.end(), [](QChar k) { return k.isLetterOrNumber(); });
                if (guia && l->texto.trimmed().isEmpty())
                    continue;
                const QPoint suyo = w->mapToGlobal(QPoint(0, 0));
                const QRect tinta = (Tinta(*l, Medida(*l)).translated(c->mapTo(w, QPoint(0, 0))) & Visible(c, w))
                                        .adjusted(1, 1, -1, -1)
                                        .translated(suyo);
                if (!tinta.isValid() || tinta.isEmpty() || (QRegion(tinta) - forma).isEmpty())
                    continue;
                const std::string nombre = (guia ? "dot leader " : "caption ") + Texto(l->texto).toStdString();
                if (encima != ventana_ && !guia) {
                    if (!trazos)
                        trazos.emplace(encima, w);
                    if (const QRect cruce = trazos->SobreLetras(c, *l, tinta, forma); !cruce.isEmpty())
                        fallos_.push_back({Nombre(ventana_) + " on " + Nombre(encima),
                                           Nombre(encima) + " draws over the letters of the " + nombre +
                                               " of " + Nombre(w) + " beneath (" + Ruta(c, w) + "), at " +
                                               Geometria(cruce.translated(-encima->mapToGlobal(QPoint(0, 0)))) +
                                               " of " + Nombre(encima)});
                }
                if (!forma.intersects(tinta))
                    continue;
                for (QObject* o : ventana_->children()) {
                    auto* d = qobject_cast<QWidget*>(o);
                    if (!d || d->isWindow() || !d->isVisible() || Permitido(permitidos_, d, c))
                        continue;
                    const QRect comun = QRect(d->mapToGlobal(QPoint(0, 0)), d->size()) & tinta;
                    if (comun.width() <= 1 || comun.height() <= 1)
                        continue;
                    const bool partida = comun.left() > tinta.left() && comun.right() < tinta.right();
                    if ((comun.height() >= tinta.height() || guia) && !partida)
                        continue;
                    Fallo(d, "is drawn over the " + nombre + " of " + Nombre(w) + " beneath (" + Ruta(c, w) +
                                 "), " + (partida ? "which shows on both sides of it" : "through its letters") +
                                 ", at " + Geometria(comun.translated(-origen)));
                }
            }
        }
    }

    // A button one presses (not a radio or tick box, whose indicator keeps
    // its own gap).
    static bool EsBoton(const QWidget* c)
    {
        return (qobject_cast<const QPushButton*>(c) || qobject_cast<const QToolButton*>(c)) && c->isVisible();
    }

    // A box one types into or picks from.
    static bool EsCaja(const QWidget* c)
    {
        return qobject_cast<const QLineEdit*>(c) || qobject_cast<const QComboBox*>(c) ||
               qobject_cast<const QAbstractSpinBox*>(c);
    }

    // A caption keeps a gap from a box beside it, whichever is drawn on
    // top: a box over the end of its caption ("Ultimas [3]temporadas", the
    // page boxes over "De" and "a"), or a caption drawn into a box.
    void Cajas(const std::vector<QWidget*>& controles)
    {
        for (QWidget* e : controles) {
            if (!qobject_cast<QLabel*>(e) || !qobject_cast<QLabel*>(e)->pixmap().isNull())
                continue;
            const QRect letras = Dibujo(e, false);
            if (letras.isEmpty())
                continue;
            for (QWidget* c : controles) {
                // (A button drawn over a caption is the overlaps' fault; one
                // its letters run up to, this one's: "Temperatura" against the
                // arrow that lowers it.)
                const bool boton = EsBoton(c);
                if (!(EsCaja(c) || boton) || c->isAncestorOf(e) || e->isAncestorOf(c) || Permitido(permitidos_, e, c))
                    continue;
                const QRect caja = Visible(c, ventana_);
                const QRect comun = letras.adjusted(-kHueco, 0, kHueco, 0) & caja;
                if (comun.width() <= 0 || comun.height() <= 1 || (boton && letras.intersects(caja)))
                    continue;
                const auto l = LeyendaDe(e);
                Fallo(e, "caption " + Texto(l ? l->texto : QString()).toStdString() +
                             (letras.intersects(caja) ? " is drawn over by " : boton ? " touches the button " : " touches the box ") +
                             Ruta(c, ventana_) + " at " + Geometria(comun));
            }
        }
    }

    // The framed holder whose frame lines a control stands within: its
    // nearest group box or framed panel, if any.
    QWidget* Enmarcado(const QWidget* c) const
    {
        for (QWidget* p = c->parentWidget(); p && p != ventana_; p = p->parentWidget()) {
            if (qobject_cast<QGroupBox*>(p))
                return p;
            if (auto* f = qobject_cast<QFrame*>(p); f && f->frameWidth() > 0 && !qobject_cast<QAbstractScrollArea*>(p) &&
                                                       !qobject_cast<QLabel*>(p))
                return p;
        }
        return nullptr;
    }

    // Where a group draws its frame lines (in its coordinates), as the
    // style draws them: the first line met from each edge of the group
    // drawn without its children, at its middle (the title lies on the top
    // line's left). Empty when it draws none.
    QRect LineasGrupo(QGroupBox* g)
    {
        if (auto i = lineas_.find(g); i != lineas_.end())
            return i->second;
        QImage img(g->size(), QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        g->render(&img, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        const QRgb fondo = g->palette().color(QPalette::Window).rgba();
        const auto distinto = [&](int x, int y) { return img.pixel(x, y) != fondo; };
        int arriba = -1, abajo = -1, izquierda = -1, derecha = -1;
        const int xa = g->width() - 6, ym = g->height() / 2, xm = g->width() / 2;
        for (int y = 0; y < g->height() && arriba < 0 && xa > 0; ++y)
            if (distinto(xa, y))
                arriba = y;
        for (int y = g->height() - 1; y >= 0 && abajo < 0; --y)
            if (distinto(xm, y))
                abajo = y;
        for (int x = 0; x < g->width() && izquierda < 0; ++x)
            if (distinto(x, ym))
                izquierda = x;
        for (int x = g->width() - 1; x >= 0 && derecha < 0; --x)
            if (distinto(x, ym))
                derecha = x;
        QRect r;
        if (arriba >= 0 && abajo > arriba && izquierda >= 0 && derecha > izquierda)
            r = QRect(QPoint(izquierda, arriba), QPoint(derecha, abajo));
        lineas_[g] = r;
        return r;
    }

    // A frame line crosses no caption nor box: a group's lines stand clear
    // of what lies in the group, a panel's frame of what it holds.
    void LineasDeMarco(const std::vector<QWidget*>& controles)
    {
        for (QWidget* c : controles) {
            QWidget* m = Enmarcado(c);
            if (!m || Permitido(permitidos_, c, m) || Permitido(permitidos_, c, nullptr))
                continue;
            // Captions and the indicators of radio and tick boxes (a picture
            // or a button draws its own edge).
            const auto* e = qobject_cast<QLabel*>(c);
            if (!(qobject_cast<QRadioButton*>(c) || qobject_cast<QCheckBox*>(c) || (e && e->pixmap().isNull())))
                continue;
            const QRect d = Dibujo(c, false);
            if (d.isEmpty())
                continue;
            const QPoint o = m->mapTo(ventana_, QPoint(0, 0));
            if (auto* g = qobject_cast<QGroupBox*>(m)) {
                const QRect f = LineasGrupo(g).translated(o);
                if (f.isEmpty())
                    continue;
                // Crossed when a line runs through its inside (a pixel of
                // its edge may touch it).
                const QRect r = d.adjusted(1, 1, -1, -1);
                const bool horizontal = r.right() >= f.left() && r.left() <= f.right();
                const bool vertical = r.bottom() >= f.top() && r.top() <= f.bottom();
                std::string linea;
                if (horizontal && r.top() < f.top() && r.bottom() > f.top())
                    linea = "top";
                else if (horizontal && r.top() < f.bottom() && r.bottom() > f.bottom())
                    linea = "bottom";
                else if (vertical && r.left() < f.left() && r.right() > f.left())
                    linea = "left";
                else if (vertical && r.left() < f.right() && r.right() > f.right())
                    linea = "right";
                if (!linea.empty())
                    Fallo(c, "is crossed by the " + linea + " frame line of its group " + Nombre(m) + ": " +
                                 Geometria(d) + " on " + Geometria(f));
            } else {
                const QRect dentro = m->contentsRect().translated(o);
                const QRect todo = m->rect().translated(o);
                if (!dentro.contains(d.adjusted(1, 1, -1, -1)) && todo.intersects(d))
                    Fallo(c, "runs over the frame of its holder " + Nombre(m) + ": " + Geometria(d) + " in " +
                                 Geometria(dentro));
            }
        }
    }

    // A large frame shape with nothing in it looks like a panel whose
    // contents are missing.
    void Vacios(const std::vector<QWidget*>& controles)
    {
        for (QWidget* f : controles) {
            if (!EsMarco(f) || f->width() < kVacioAncho || f->height() < kVacioAlto ||
                Permitido(permitidos_, f, nullptr))
                continue;
            const QRect marco = Visible(f, ventana_);
            if (marco.width() < kVacioAncho || marco.height() < kVacioAlto)
                continue;
            QRegion lleno;
            for (QWidget* c : controles) {
                if (c == f || c->isAncestorOf(f) || !Encima(c, f))
                    continue;
                if (const QRect r = Dibujo(c, false) & marco; !r.isEmpty() && !EsMarco(c))
                    lleno += r;
                else if (EsMarco(c) && !r.isEmpty())
                    lleno += r;
            }
            long long area = 0;
            for (const QRect& r : lleno)
                area += (long long)r.width() * r.height();
            if (area * 100 < (long long)marco.width() * marco.height() * kVacioPorCiento)
                Fallo(f, "frames an empty space: " + Geometria(marco) + ", " +
                             std::to_string(area * 100 / std::max(1, marco.width() * marco.height())) +
                             "% of it shows something");
        }
    }

    // The window ends near its last control: an empty band along its
    // bottom or right edge is room nothing uses.
    void Banda(const std::vector<QWidget*>& controles)
    {
        // A shaped window ends where its region does.
        if (Permitido(permitidos_, ventana_, nullptr) || !ventana_->mask().isEmpty())
            return;
        int derecha = -1, abajo = -1;
        for (QWidget* c : controles) {
            const QRect r = Dibujo(c, false);
            // A control that paints its texts itself (property "textos") is
            // content too, whether or not it takes the mouse.
            if (r.isEmpty() ||
                !(Alcanzable(c) || LeyendaDe(c) || qobject_cast<QGroupBox*>(c) || c->property("textos").isValid()))
                continue;
            derecha = std::max(derecha, r.right());
            abajo = std::max(abajo, r.bottom());
        }
        for (QWidget* c : controles)
            if (auto* f = qobject_cast<QFrame*>(c); (f && f->frameWidth() > 0) || qobject_cast<QGroupBox*>(c) ||
                                                     (EsMarco(c) && c->width() < ventana_->width() - 8)) {
                const QRect r = Visible(c, ventana_);
                derecha = std::max(derecha, r.right());
                abajo = std::max(abajo, r.bottom());
            }
        if (abajo < 0)
            return;
        const int bajo = ventana_->height() - 1 - abajo, lado = ventana_->width() - 1 - derecha;
        if (bajo > kBanda)
            Fallo(ventana_, "leaves an empty band of " + std::to_string(bajo) + " px along its bottom edge");
        if (lado > kBanda)
            Fallo(ventana_, "leaves an empty band of " + std::to_string(lado) + " px along its right edge");
    }

    // A window shown over its owner stays within the owner's edges, and
    // within the edges of the windows that own its owner (a window opened
    // from an overlay stands over the editor beneath it); so does each window
    // it stands on that stands over another (the overlay that holds it).
    // Frames are measured as the window system has them now, with their
    // decorations where a window manager draws them; a window without a
    // frame of its own (an overlay, a shaped window) lies on its owner's face
    // and is measured against the face, inside the owner's frame.
    void Dueno()
    {
        // A message box stands where the platform puts it, centred over its
        // owner or, offscreen, at the screen's corner.
        for (QWidget* w = ventana_; w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
            if (!qobject_cast<QMessageBox*>(w) && !Permitido(permitidos_, w, nullptr) && PasaDeSuDueno(w))
                return;
    }

    static QRect Marco(const QWidget* w)
    {
        const QWindow* v = w->windowHandle();
        return v && w->isVisible() ? v->frameGeometry() : w->frameGeometry();
    }

    bool PasaDeSuDueno(QWidget* w)
    {
        // A shaped window shows only its region.
        const QRect propio =
            w->mask().isEmpty() ? Marco(w) : w->mask().boundingRect().translated(w->geometry().topLeft());
        const bool sin_marco = w->windowFlags().testFlag(Qt::FramelessWindowHint);
        for (QWidget* p = w->parentWidget(); p; p = p->window()->parentWidget()) {
            QWidget* dueno = p->window();
            if (dueno == w)
                break;
            const QRect suyo = sin_marco ? dueno->geometry() : Marco(dueno);
            if (!dueno->isVisible() || Permitido(permitidos_, w, dueno) || propio.width() > suyo.width() ||
                propio.height() > suyo.height() || suyo.contains(propio))
                continue;
            const std::string texto = "runs past the edge of its owner " + Nombre(dueno) + ": " + Geometria(propio) +
                                      " over " + Geometria(suyo);
            if (w == ventana_)
                Fallo(ventana_, texto);
            else
                fallos_.push_back({Nombre(ventana_) + " on " + Nombre(w), texto});
            return true;
        }
        return false;
    }

    static QString SinBlancos(QString s)
    {
        s.remove(QRegularExpression(QStringLiteral("\\s+")));
        return s;
    }

    // The captions the state must show are drawn, whole, and with their
    // words whole: lines may break between words, never inside one
    // ("COMBINA" / "CIONES" does not show "COMBINACIONES").
    void Exigidas()
    {
        for (const std::string& e : exigidas_) {
            const QString buscada = QString::fromStdString(e).simplified();
            const QWidget* hallado = nullptr;
            const QWidget* partida = nullptr;
            bool entera = false;
            for (const Colocada& l : leyendas_) {
                const QString texto = SinMnemonicos(l.texto).simplified();
                if (!texto.contains(buscada)) {
                    if (!partida && SinBlancos(texto).contains(SinBlancos(buscada)))
                        partida = l.control;
                    continue;
                }
                hallado = l.control;
                const std::string ruta = Ruta(l.control, ventana_);
                entera = std::none_of(fallos_.begin(), fallos_.end(), [&](const FalloSuperficie& f) {
                    return f.control == ruta && f.texto.rfind("caption", 0) == 0;
                });
                if (entera)
                    break;
            }
            if (!hallado && partida)
                Fallo(partida, "breaks a word of the caption \"" + e + "\" across lines");
            else if (!hallado)
                Fallo(ventana_, "does not show the caption \"" + e + "\"");
            else if (!entera)
                Fallo(hallado, "does not show the caption \"" + e + "\" whole");
        }
    }

    // Two captions over each other, or figures side by side on one line
    // with no gap between them: "15" "%" "100" laid edge to edge reads
    // "15%100".
    void Solapes()
    {
        for (std::size_t i = 0; i < leyendas_.size(); ++i)
            for (std::size_t k = i + 1; k < leyendas_.size(); ++k) {
                const auto& a = leyendas_[i];
                const auto& b = leyendas_[k];
                if (Permitido(permitidos_, a.control, b.control))
                    continue;
                if (a.sitio.intersects(b.sitio)) {
                    Fallo(a.control, "caption " + Texto(a.texto).toStdString() + " is printed over " +
                                         Ruta(b.control, ventana_) + " " + Texto(b.texto).toStdString());
                    continue;
                }
                // (sitio lies 1 px inside the letters' box on every side.)
                const QRect ta = a.sitio.adjusted(-1, -1, 1, 1), tb = b.sitio.adjusted(-1, -1, 1, 1);
                const int alto = std::min(ta.bottom(), tb.bottom()) - std::max(ta.top(), tb.top()) + 1;
                if (alto * 2 < std::min(ta.height(), tb.height()))
                    continue;
                const int hueco = std::max(ta.left(), tb.left()) - std::min(ta.right(), tb.right()) - 1;
                // Only a number run into the figure before it reads as
                // another one ("63" "%" reads "63%", "%" "100" reads "%100").
                const QString izquierda = (ta.left() <= tb.left() ? a.texto : b.texto).trimmed();
                const QString derecha = (ta.left() <= tb.left() ? b.texto : a.texto).trimmed();
                const bool cifras = !izquierda.isEmpty() && !derecha.isEmpty() && derecha.front().isDigit() &&
                                    (izquierda.back().isDigit() || izquierda.back() == QLatin1Char('%'));
                if (cifras && hueco < kHueco)
                    Fallo(a.control, "caption " + Texto(a.texto).toStdString() + " runs into " +
                                         Ruta(b.control, ventana_) + " " + Texto(b.texto).toStdString() + " (" +
                                         std::to_string(hueco) + " px between them)");
                // A value after the caption that names it ("Dobles :" "02")
                // stands a blank apart, as "Dobles : 02" reads; run up to the
                // colon it reads "Dobles :02".
                const auto& primero = ta.left() <= tb.left() ? a : b;
                const bool valor = !izquierda.isEmpty() && !derecha.isEmpty() && izquierda.back() == QLatin1Char(':') &&
                                   (derecha.front().isDigit() || derecha.front() == QLatin1Char('-'));
                const int blanco = QFontMetrics(primero.control->font()).horizontalAdvance(QLatin1Char(' '));
                if (valor && hueco < blanco)
                    Fallo(primero.control, "caption " + Texto(izquierda).toStdString() + " runs into its value " +
                                               Ruta((&primero == &a ? b : a).control, ventana_) + " " +
                                               Texto(derecha).toStdString() + " (" + std::to_string(hueco) +
                                               " px between them, less than a blank of " + std::to_string(blanco) +
                                               ")");
            }
    }

    // A panel shows each of its captions once: its own caption again in a
    // label in it or beside it is one of them left over.
    void Repetidas()
    {
        static const QRegularExpression letras(QStringLiteral("[A-Za-z\\x{C0}-\\x{FF}]"));
        const auto palabras = [](const QString& t) { return SinMnemonicos(t).simplified(); };
        for (std::size_t i = 0; i < leyendas_.size(); ++i)
            for (std::size_t k = i + 1; k < leyendas_.size(); ++k) {
                const auto& a = leyendas_[i];
                const auto& b = leyendas_[k];
                const QString t = palabras(a.texto);
                // One of them is a panel's or a group's own caption (columns
                // and buttons may share a caption: each stands for its own).
                const auto propio = [](const QWidget* c) {
                    return qobject_cast<const QGroupBox*>(c) || c->property("titulo").isValid();
                };
                if (t != palabras(b.texto) || t.count(letras) < 4 || PareceNumero(t) ||
                    !(propio(a.control) || propio(b.control)) || Permitido(permitidos_, a.control, b.control))
                    continue;
                // Captions of one holder, or a panel's own and one in it.
                QWidget *ha = a.control->parentWidget(), *hb = b.control->parentWidget();
                if (ha != hb && ha != b.control && hb != a.control)
                    continue;
                const QWidget* panel = hb == a.control ? a.control : ha == b.control ? b.control : ha;
                Fallo(a.control, "caption " + Texto(a.texto).toStdString() + " is shown twice in " + Nombre(panel) +
                                     ", again by " + Ruta(b.control, ventana_));
            }
    }

    // A window's title is a caption a player reads: not the name the
    // program gives the window inside (its object or class name, or a word
    // run together from capitals like "FCuotas").
    void Titulo()
    {
        if (!ventana_->isWindow() || PermitidoTipo(permitidos_, ventana_, "<title>"))
            return;
        const QString t = ventana_->windowTitle().trimmed();
        if (t.isEmpty())
            return;
        QString clase = QString::fromLatin1(ventana_->metaObject()->className());
        clase = clase.mid(clase.lastIndexOf(QLatin1Char(':')) + 1);
        static const QRegularExpression pegada(QStringLiteral("^[A-Za-z0-9_]*[a-z][A-Z][A-Za-z0-9_]*$|^[A-Z]{2}[a-z]+$"));
        if (t == ventana_->objectName() || t == clase || (clase.startsWith(QLatin1Char('T')) && t == clase.mid(1)) ||
            pegada.match(t).hasMatch())
            Fallo(ventana_, "is titled \"" + t.toStdString() + "\", a name of the program's inside");
    }

    // Font boxes include the line's leading: a caption may be that much
    // taller than its room before its letters are cut.
    static constexpr int kHolguraAlto = 2;
    // A frame this large with less than this share of it showing something
    // is empty.
    static constexpr int kVacioAncho = 100, kVacioAlto = 60, kVacioPorCiento = 12;
    // The widest empty band a window may leave along its bottom or right edge.
    static constexpr int kBanda = 30;
    // How much lighter, on average, the dark strokes of a disabled
    // button's icon are drawn than when enabled.
    static constexpr int kIconoGris = 40;
    // The gap a caption keeps from the indicator of a radio or tick box
    // beside it.
    static constexpr int kHueco = 2;
    // The room a caption keeps from the window's left and right edges.
    static constexpr int kBorde = 2;

    struct Colocada {
        QWidget* control;
        QRect sitio;
        QString texto;
    };
    QWidget* ventana_;
    const std::vector<SolapePermitido>& permitidos_;
    const std::vector<std::string>& exigidas_;
    std::vector<FalloSuperficie> fallos_;
    std::vector<Colocada> leyendas_;
    std::map<const QGroupBox*, QRect> lineas_;
};

std::string NombreArchivo(const std::string& estado)
{
    std::string s;
    for (char ch : estado)
        s += (std::isalnum(static_cast<unsigned char>(ch)) || ch == '-' || ch == '_' || ch == '.') ? ch : '_';
    return s.empty() ? "ventana" : s;
}

// Under a window manager a window just shown is mapped, stacked and drawn a
// moment later: the check waits for it (a few seconds at most).
void Esperar(QWidget* w)
{
    QElapsedTimer reloj;
    reloj.start();
    auto listo = [w] {
        if (!w->windowHandle() || !w->windowHandle()->isExposed())
            return false;
        const QWidget* h = QApplication::widgetAt(w->mapToGlobal(w->rect().center()));
        return h && h->window() == w;
    };
    while (!listo() && reloj.elapsed() < 3000) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    QApplication::processEvents();
}

// With BROVENA_SUPERFICIE_PLANO set, the layout of every state checked is
// added to that file: a line a shown control, with its place in the window,
// the family and size its letters are drawn in and its caption's size. Two
// runs that write the same file laid every window out alike.
void GuardarPlano(QWidget* w, const std::string& estado)
{
    const char* archivo = std::getenv("BROVENA_SUPERFICIE_PLANO");
    if (!archivo || !*archivo)
        return;
    QFile f(QString::fromLocal8Bit(archivo));
    if (!f.open(QIODevice::Append | QIODevice::Text)) {
        ADD_FAILURE() << "cannot write the layout to " << archivo;
        return;
    }
    QTextStream s(&f);
    s << "== " << QString::fromStdString(estado) << " " << w->width() << "x" << w->height() << "\n";
    QList<QWidget*> controles = w->findChildren<QWidget*>();
    controles.prepend(w);
    for (QWidget* c : controles) {
        if (c->window() != w || !c->isVisible())
            continue;
        const QFontInfo letra(c->font());
        const QPoint en = c->mapTo(w, QPoint(0, 0));
        s << QString::fromStdString(Ruta(c, w)) << " " << en.x() << "," << en.y() << " " << c->width() << "x"
          << c->height() << " " << letra.family() << " " << letra.pixelSize() << (letra.bold() ? " bold" : "");
        if (const auto l = LeyendaDe(c); l && !l->texto.isEmpty()) {
            const QSize m = Medida(*l);
            s << " " << m.width() << "x" << m.height();
        }
        s << "\n";
    }
}

} // namespace

std::vector<FalloSuperficie> FallosSuperficie(QWidget* w, const std::vector<SolapePermitido>& permitidos,
                                              const std::vector<std::string>& leyendas)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        Esperar(w);
    QApplication::processEvents();
    return Comprobacion(w, permitidos, leyendas).Hacer();
}

std::string CarpetaImagenes()
{
    const char* e = std::getenv("BROVENA_SUPERFICIE");
    return e && *e ? std::string(e) : std::string(BROVENA_SUPERFICIE_DIR);
}

std::string GuardarImagen(QWidget* w, const std::string& estado)
{
    const QString carpeta = QString::fromStdString(CarpetaImagenes());
    QDir().mkpath(carpeta);
    const QString ruta = carpeta + QLatin1Char('/') + QString::fromStdString(NombreArchivo(estado)) +
                         QStringLiteral(".png");
    QPixmap imagen = w->grab();
    // A shaped window shows nothing outside its region; around it shows the
    // window it stands on (the overlay, with the editor beneath it), and the
    // picture is the whole of that window as the player sees it.
    if (!w->mask().isEmpty()) {
        QWidget* bajo = w->parentWidget() ? w->parentWidget()->window() : nullptr;
        const bool con_bajo = bajo && bajo->isVisible();
        QPixmap recortada = con_bajo ? bajo->grab() : QPixmap(imagen.size());
        if (!con_bajo)
            recortada.fill(Qt::transparent);
        const QPoint sitio = con_bajo ? bajo->mapFromGlobal(w->mapToGlobal(QPoint(0, 0))) : QPoint();
        QPainter p(&recortada);
        p.setClipRegion(w->mask().translated(sitio));
        p.drawPixmap(sitio, imagen);
        p.end();
        imagen = recortada;
    }
    imagen.save(ruta);
    return ruta.toStdString();
}

int ComprobarSuperficie(QWidget* w, const std::string& estado, const std::vector<SolapePermitido>& permitidos,
                        const std::vector<std::string>& leyendas)
{
    const auto fallos = FallosSuperficie(w, permitidos, leyendas);
    GuardarPlano(w, estado);
    const std::string imagen = GuardarImagen(w, estado);
    for (const auto& f : fallos)
        ADD_FAILURE() << estado << ": " << f.control << " " << f.texto << " (picture " << imagen << ")";
    return int(fallos.size());
}

} // namespace brovena::prueba
