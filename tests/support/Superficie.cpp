#include "support/Superficie.h"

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
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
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
#include <QThread>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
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
    const std::string n = c->objectName().toStdString();
    if (!patron.empty() && patron.back() == '*')
        return n.compare(0, patron.size() - 1, patron, 0, patron.size() - 1) == 0;
    return n == patron;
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

QString Texto(const QString& s)
{
    QString t = s;
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return QLatin1Char('"') + (t.size() > 40 ? t.left(40) + QStringLiteral("...") : t) + QLatin1Char('"');
}

class Comprobacion {
public:
    Comprobacion(QWidget* w, const std::vector<SolapePermitido>& p) : ventana_(w), permitidos_(p) {}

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
            if (auto* t = qobject_cast<QTableView*>(c))
                Rejilla(t);
            if (!c->isEnabled())
                Inhabilitado(c);
            Recorte(c);
        }
        Marcos();
        Solapes();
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
        const QPoint global = c->mapToGlobal(centro);
        if (!QGuiApplication::screenAt(global)) {
            Fallo(c, "is off the screen");
            return;
        }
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
            return;
        if (!h) {
            Fallo(c, "is not reachable: nothing of the program is at its centre");
            return;
        }
        if (h->window() != ventana_) {
            Fallo(c, "lies under the window " + Nombre(h->window()));
            return;
        }
        // The widget at the centre may be a part of a control (a viewport, a
        // group's frame): the control it belongs to names it.
        QWidget* tapa = h;
        while (tapa->parentWidget() && tapa->parentWidget() != ventana_ && Interno(tapa, ventana_))
            tapa = tapa->parentWidget();
        if (tapa->isAncestorOf(c)) {
            if (!Permitido(permitidos_, c, nullptr))
                Fallo(c, "is cut off by its holder " + Nombre(tapa) + " (its centre lies outside it)");
            return;
        }
        if (!Permitido(permitidos_, c, tapa) && !Permitido(permitidos_, c, h))
            Fallo(c, "lies under " + Ruta(tapa, ventana_));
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

    // Where a control lies on a frame shape drawn beneath it (a sibling
    // shape lower in the stacking order), it lies wholly inside the frame: a
    // control or panel that runs past the frame's edge looks as if it
    // belonged to nothing.
    void Marcos()
    {
        for (QWidget* f : ventana_->findChildren<QWidget*>()) {
            if (!EsMarco(f) || f->window() != ventana_ || !f->isVisible() || f->width() < 8 || f->height() < 8)
                continue;
            const QRect marco = f->geometry();
            const QObjectList& hermanos = f->parentWidget()->children();
            for (qsizetype i = hermanos.indexOf(f) + 1; i < hermanos.size(); ++i) {
                auto* s = qobject_cast<QWidget*>(hermanos[i]);
                if (!s || s->isWindow() || !s->isVisible() || EsMarco(s) || Interno(s, ventana_) || !Muestra(s))
                    continue;
                QRect r = s->geometry();
                if (qobject_cast<QLabel*>(s)) {
                    const auto l = LeyendaDe(s);
                    if (!l)
                        continue;
                    r = Tinta(*l, Medida(*l)).translated(s->pos()) & r;
                }
                const QRect comun = r & marco;
                if (comun.width() <= 2 || comun.height() <= 2 || marco.contains(r) || r.contains(marco) ||
                    Permitido(permitidos_, s, f))
                    continue;
                Fallo(s, "runs past the edge of its frame " + Nombre(f) + ": " + Geometria(r) + " on " +
                             Geometria(marco));
            }
        }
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
            }
        }
        // Only what shows counts among the captions that may cross; a
        // letter's side bearing may touch its neighbour.
        const QRect r =
            (tinta.translated(c->mapTo(ventana_, QPoint(0, 0))) & Visible(c, ventana_)).adjusted(1, 1, -1, -1);
        if (r.isValid() && !r.isEmpty())
            leyendas_.push_back({c, r, l->texto});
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
                const QFontMetrics fm(fv.isValid() ? fv.value<QFont>() : t->font());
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
        if (!LeyendaDe(c))
            return;
        QPalette::ColorRole rol = QPalette::WindowText;
        if (qobject_cast<QPushButton*>(c) || qobject_cast<QToolButton*>(c) ||
            (qobject_cast<QComboBox*>(c) && !static_cast<QComboBox*>(c)->isEditable()))
            rol = QPalette::ButtonText;
        else if (qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c))
            rol = QPalette::Text;
        // A caption greyed in both states looks disabled all the same.
        const QPalette& p = c->palette();
        const QColor k = p.color(QPalette::Active, rol);
        const bool gris = std::max({k.red(), k.green(), k.blue()}) - std::min({k.red(), k.green(), k.blue()}) <= 24 &&
                          k.lightness() >= 128 && k.lightness() <= 224;
        if (p.color(QPalette::Disabled, rol) == k && !gris)
            Fallo(c, "is disabled but its text has the enabled colour " +
                         p.color(QPalette::Active, rol).name().toStdString());
    }

    void Solapes()
    {
        for (std::size_t i = 0; i < leyendas_.size(); ++i)
            for (std::size_t k = i + 1; k < leyendas_.size(); ++k) {
                const auto& a = leyendas_[i];
                const auto& b = leyendas_[k];
                if (!a.sitio.intersects(b.sitio) || Permitido(permitidos_, a.control, b.control))
                    continue;
                Fallo(a.control, "caption " + Texto(a.texto).toStdString() + " is printed over " +
                                     Ruta(b.control, ventana_) + " " + Texto(b.texto).toStdString());
            }
    }

    // Font boxes include the line's leading: a caption may be that much
    // taller than its room before its letters are cut.
    static constexpr int kHolguraAlto = 2;

    struct Colocada {
        QWidget* control;
        QRect sitio;
        QString texto;
    };
    QWidget* ventana_;
    const std::vector<SolapePermitido>& permitidos_;
    std::vector<FalloSuperficie> fallos_;
    std::vector<Colocada> leyendas_;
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

} // namespace

std::vector<FalloSuperficie> FallosSuperficie(QWidget* w, const std::vector<SolapePermitido>& permitidos)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        Esperar(w);
    QApplication::processEvents();
    return Comprobacion(w, permitidos).Hacer();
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
    // A shaped window shows nothing outside its region.
    if (!w->mask().isEmpty()) {
        QPixmap recortada(imagen.size());
        recortada.fill(Qt::transparent);
        QPainter p(&recortada);
        p.setClipRegion(w->mask());
        p.drawPixmap(0, 0, imagen);
        p.end();
        imagen = recortada;
    }
    imagen.save(ruta);
    return ruta.toStdString();
}

int ComprobarSuperficie(QWidget* w, const std::string& estado, const std::vector<SolapePermitido>& permitidos)
{
    const auto fallos = FallosSuperficie(w, permitidos);
    const std::string imagen = GuardarImagen(w, estado);
    for (const auto& f : fallos)
        ADD_FAILURE() << estado << ": " << f.control << " " << f.texto << " (picture " << imagen << ")";
    return int(fallos.size());
}

} // namespace brovena::prueba
