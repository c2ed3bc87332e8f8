// The matchday shown: its matches with their dot leaders, results, Pleno al
// 15 and jackpot, the referee as a match's hint, and the report button that
// the mouse resting over Escrutinio brings.
#include "app/CreaQuinielaPiezas.h"
#include "controls/CasillaNumerica.h"
#include "controls/RsultadoQuiniela.h"
#include "controls/UltimaEntrada.h"
#include "model/Clasebdquinielas.h"
#include "model/Clasequiniela.h"
#include "platform/Texto.h"
#include "quinigol/Clasebdquinigol.h"
#include "quinigol/Clasequinigol.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace brovena {
using namespace principal;

namespace {

// Appends dots to a leader label from x until its right edge reaches fin,
// then places it so that it ends at fin.
void Puntos(QLabel* p, int x, int fin)
{
    // Example with dots 4 pixels wide, x = 100 and fin = 327: 227 / 4 = 56.75 gives 57 dots, 228
    // pixels wide, so the label starts at 99 and ends exactly at 327. The surplus of the last dot
    // goes to the left, under the text's trailing spaces, and the right edges of the rows line up.
    const QFontMetrics fm(p->font());
    p->move(x, p->y());
    // The fewest dots, one at least, that reach fin: their count guessed from
    // the width of many and checked against the width of the dots themselves
    // (a line's width is rounded as a whole), not measured dot by dot.
    const auto ancho = [&fm](int n) { return fm.horizontalAdvance(QString(n, QLatin1Char('.'))); };
    const double punto = std::max(1, ancho(64)) / 64.0;
    // When the text already reaches fin the quotient is zero or negative, and the max keeps one
    // dot.
    int n = std::max(1, int(std::ceil((fin - x) / punto)));
    // The estimate may miss by some dots either way: this loop drops those not needed and the next
    // adds those lacking, so the result does not depend on how the font rounds.
    while (n > 1 && x + ancho(n - 1) >= fin)
        --n;
    while (x + ancho(n) < fin)
        ++n;
    const QString s(n, QLatin1Char('.'));
    p->setText(s);
    const int w = ancho(n);
    p->setGeometry(fin - w, p->y(), w, 17);
    p->show();
}

// Measures with the label's own font, so the font must be set before the call. The two spaces that
// RotularEncuentro appends count too and leave a gap before the dots.
int AnchoTexto(QLabel* l)
{
    return QFontMetrics(l->font()).horizontalAdvance(l->text());
}

} // namespace

// Draws matchday JornadaElegida of season TemporadaVista for the game in ModoQuiniela; all three
// must be set before the call.
void TFCrearQuiniela::MostrarJornada()
{
    if (ModoQuiniela)
        MostrarJornadaQuiniela();
    else
        MostrarJornadaQuiniGol();
}

// Drops the results and forecasts held for the matchday shown before, so that none is taken for
// the new one's.
void TFCrearQuiniela::LiberarTablas()
{
    TablaResultados.reset();
    PronosticoPleno.reset();
    ConfianzaPronostico.reset();
    PronosticoPropio.reset();
}

void TFCrearQuiniela::MostrarJornadaQuiniela()
{
    OcultarBote();
    LiberarTablas();
    // Cleared even when the season has no matchdays, since the loop that fills it is then skipped.
    ResultadosVirtuales.fill(0);
    PronosticoHecho = 0;
    // RefrescarLista is a one-time request, raised by MostrarTemporada: the caption and arrows are
    // redone for the first matchday drawn after it, not for each one.
    if (RefrescarLista) {
        RotuloYFlechas();
        RefrescarLista = 0;
    }
    // MostrarTemporada points lecturaVista_ at its own listing and clears it on return, so a
    // matchday shown at another time passes null here.
    QuinielaVista = std::make_unique<TQuiniela>(Temporadas.TemporadaVista, JornadaElegida, lecturaVista_);
    TBDQuinielas bd(Temporadas.TemporadaVista, JornadaElegida);
    // RotularEncuentro takes its row from FilaRotulo and advances it, so it starts at 1 and each
    // match must be labelled once, in order.
    FilaRotulo = 1;
    if (Jornadas.NumJornadas > 0) {
        for (int i = 1; i <= 15; ++i) {
            const PartidoQuiniela p = QuinielaVista->LeerPartido(std::int16_t(i));
            RotularEncuentro(p.NombreLocal() + " - " + p.NombreVisitante());
            ResultadosVirtuales[i] = bd.ResultadoVirtual(std::int8_t(i)) ? 1 : 0;
            if (i < 15) {
                TRsultadoQuiniela* r = RSultQ[i];
                // The control is reused from matchday to matchday: it is restored first, because a
                // result other than 'a', 'b' or 'c' assigns no sign below.
                r->RestaurarC();
                switch (bd.Resultado(std::int8_t(i))) {
                case 'a': r->AsignarUno(); break;
                case 'b': r->AsignarEquis(); break;
                case 'c': r->AsignarDos(); break;
                default: break;
                }
                if (ResultadosVirtuales[i])
                    r->VirtualSi();
                else
                    r->VirtualNo();
                r->update();
            } else {
                for (int g = 0; g < 4; ++g) {
                    CL[g]->DeSeleccionar();
                    CF[g]->DeSeleccionar();
                }
                // Row 15 has two results, one for each side, at positions 15 and 16. An 'n' in the
                // first leaves both sides unselected.
                const char l = bd.Resultado(15), f = bd.Resultado(16);
                if (l != 'n') {
                    // Any character from '3' up falls in cell 3, and one that is not '1' or '2'
                    // below that in cell 0. 'n' also compares above '3', which is why f is tested
                    // for it before celda is called.
                    auto celda = [](char c) { return c >= '3' ? 3 : (c == '2' ? 2 : (c == '1' ? 1 : 0)); };
                    TCasillaNumerica* cl = CL[celda(l)];
                    TCasillaNumerica* cf = f != 'n' ? CF[celda(f)] : nullptr;
                    for (TCasillaNumerica* c : {cl, cf}) {
                        if (!c)
                            continue;
                        if (ResultadosVirtuales[15])
                            c->VirtualSi();
                        else
                            c->VirtualNo();
                        c->Seleccionar();
                    }
                }
            }
        }
    }
    const std::int32_t b = QuinielaVista->Bote();
    // Without a jackpot the panel stays as OcultarBote left it, hidden and with the window short.
    if (b != 0) {
        LBot->setText(Q(TextoBote(b)));
        LBot->adjustSize();
        ColocarBote(240);
    }
    EstadoBotones();
    BarrBot->setEnabled(true);
}

// The jackpot panel at its Left, as wide as its value needs and kept inside
// the window: where it would pass the right edge, it moves left.
void TFCrearQuiniela::ColocarBote(int left)
{
    // LBot must already hold its text and have been adjusted, since its right edge sets the width;
    // 210 is the least.
    const int ancho = std::max(210, LBot->x() + LBot->width() + 8);
    PBote->setGeometry(std::min(left, width() - ancho - 2), PBote->y(), ancho, PBote->height());
    PBote->show();
    // Gives back the full height that OcultarBote took away.
    setFixedSize(kAncho, kAlto);
}

// Without a jackpot the window ends below the filters, with no empty band
// where the jackpot stands.
void TFCrearQuiniela::OcultarBote()
{
    PBote->hide();
    // In Qt bottom() is top + height - 1, so the 1 reaches the first row below the shape and the 8
    // is the margin. A shape at 300 that is 100 high has its bottom at 399 and gives a height of
    // 408.
    setFixedSize(kAncho, ShapQui->geometry().bottom() + 1 + 8);
}

void TFCrearQuiniela::MostrarJornadaQuiniGol()
{
    OcultarBote();
    TablaResultados.reset();
    PronosticoHecho = 0;
    if (RefrescarLista) {
        RotuloYFlechas();
        RefrescarLista = 0;
    }
    FilaRotulo = 1;
    // While MostrarTemporada runs, the file names it has already listed are handed over; at other
    // times there is no listing to pass.
    QuiniGolVista = lecturaVista_
                        ? std::make_unique<TQuiniGol>(Temporadas.TemporadaVista, JornadaElegida, lecturaVista_->archivos)
                        : std::make_unique<TQuiniGol>(Temporadas.TemporadaVista, JornadaElegida);
    TBDQuiniGol bd(Temporadas.TemporadaVista, JornadaElegida);
    if (Jornadas.NumJornadas > 0) {
        for (short m = 1; m <= 6; ++m) {
            const PartidoQuiniGol p = QuiniGolVista->GetEncuentro(m);
            // The names are fixed fields of 16 bytes, so the length goes with the pointer.
            RotularEncuentro(LeerCampoTexto(reinterpret_cast<const unsigned char*>(p.Local), 16) + " - " +
                             LeerCampoTexto(reinterpret_cast<const unsigned char*>(p.Visitante), 16));
            const char l = bd.GetResultado(m, 0), f = bd.GetResultado(m, 1);
            for (int g = 0; g < 4; ++g) {
                RL[m][g]->DeSeleccionar();
                RF[m][g]->DeSeleccionar();
                // Every cell is deselected first, then one per side is selected where the
                // character equals its digit: '2' selects cell 2. An 'n' on the home side leaves
                // both sides empty.
                if (l != 'n') {
                    if (l == char('0' + g))
                        RL[m][g]->Seleccionar();
                    if (f == char('0' + g))
                        RF[m][g]->Seleccionar();
                }
            }
        }
    }
    // Unlike the Quiniela, the panel is shown for a jackpot of zero too.
    const std::int32_t b = QuiniGolVista->GetBote();
    LBot->setText(Q(TextoBote(b)));
    LBot->adjustSize();
    ColocarBote(268);
    EstadoBotones();
    BarrBot->setEnabled(true);
}

// Writes one match, given as "home - away", in the row FilaRotulo points to and moves on to the
// next. A row outside the game's range, 1 to 15 or 1 to 6, writes nothing and does not advance.
void TFCrearQuiniela::RotularEncuentro(const std::string& texto)
{
    const int k = FilaRotulo;
    if (ModoQuiniela) {
        if (k < 1 || k > 15)
            return;
        QLabel* e = Encuentro[k];
        QLabel* p = P[k];
        p->setText(QStringLiteral("."));
        // Hidden while its row is rebuilt; Puntos shows it again once it has its final width.
        p->hide();
        QFont f = e->font();
        f.setPointSize(9);
        e->setFont(f);
        // Rows are 16 pixels apart: row 1 stands at 23 and row 14 at 231. Row 15 is set apart at
        // 256.
        e->move(e->x(), k < 15 ? 16 * k + 7 : 256);
        p->setFont(f);
        p->move(p->x(), e->y());
        if (k < 15) {
            e->setText(Q(texto + "  "));
            e->adjustSize();
            Puntos(p, AnchoTexto(e) + 15, 327);
        } else {
            // The Pleno has a label for each side, so the text is cut at the first hyphen and the
            // spaces around it trimmed. Without a hyphen, substr takes the whole text as the home
            // side and the visitor stays empty.
            const std::size_t guion = texto.find('-');
            const std::string local = Recortar(texto.substr(0, guion));
            const std::string visitante = guion == std::string::npos ? std::string() : Recortar(texto.substr(guion + 1));
            e->setText(Q(local + "  "));
            e->adjustSize();
            Puntos(p, e->x() + AnchoTexto(e), 148);
            P15B->setText(QStringLiteral("."));
            P15B->setFont(f);
            Encuentro15B->setFont(f);
            Encuentro15B->move(217, e->y());
            Encuentro15B->setText(Q(visitante + "  "));
            Encuentro15B->adjustSize();
            P15B->move(P15B->x(), e->y());
            // The home leader ends at 148 and the visitor's name starts at 217, with its own
            // leader ending at 352.
            Puntos(P15B, AnchoTexto(Encuentro15B) + 217, 352);
        }
    } else {
        if (k < 1 || k > 6)
            return;
        // Tops of the home and away lines of each match; entry 0 only fills the place, as matches
        // count from 1.
        const int tops[7][2] = {{0, 0}, {34, 51}, {73, 90}, {111, 128}, {149, 166}, {186, 203}, {223, 240}};
        const std::size_t guion = texto.find('-');
        const std::string lados[2] = {Recortar(texto.substr(0, guion)),
                                      guion == std::string::npos ? std::string() : Recortar(texto.substr(guion + 1))};
        for (int lado = 0; lado < 2; ++lado) {
            // Two labels for each match, the home side on the odd number: match 3 uses Equipo[5]
            // and Equipo[6], at tops 111 and 128.
            QLabel* e = Equipo[2 * k - 1 + lado];
            QLabel* p = (lado ? PqgF : PqgL)[k];
            QFont f = e->font();
            f.setPointSize(8);
            e->setFont(f);
            p->setFont(f);
            e->move(e->x(), tops[k][lado]);
            p->setText(QStringLiteral("."));
            p->hide();
            e->setText(Q(lados[lado] + "  "));
            e->adjustSize();
            p->move(p->x(), e->y());
            Puntos(p, e->x() + AnchoTexto(e), 319);
        }
    }
    ++FilaRotulo;
}

void TFCrearQuiniela::Encuentro1MouseEnter(QLabel* etiqueta)
{
    if (!ModoQuiniela || !QuinielaVista)
        return;
    // The row is read from the object's name after the 9 letters of "Encuentro": "Encuentro7"
    // gives 7 and "Encuentro15B" gives 15. A name without digits there converts to 0 and is turned
    // away by the range check.
    const QString nombre = etiqueta->objectName().mid(9, 2);
    QString cifras;
    for (QChar c : nombre)
        if (c.isDigit())
            cifras += c;
        else
            break;
    const int fila = cifras.toInt();
    if (fila < 1 || fila > 15)
        return;
    const PartidoQuiniela p = QuinielaVista->LeerPartido(std::int16_t(fila));
    etiqueta->setCursor(Qt::ArrowCursor);
    if (!p.NombreLocal().empty()) {
        const std::string arbitro = p.NombreArbitro();
        etiqueta->setToolTip(Q(arbitro.empty() ? std::string("Arbitro aun NO Asignado") : arbitro));
    } else {
        // A row without a home team has no match, so a hint left by an earlier matchday is
        // removed.
        etiqueta->setToolTip(QString());
    }
}

void TFCrearQuiniela::Sp1MouseMove(QWidget* forma)
{
    if (ModoQuiniela || !QuiniGolVista)
        return;
    const QString n = forma->objectName();
    if (n.size() < 3)
        return;
    // The match is the third character of the name: one starting "Sp4" is match 4. digitValue
    // gives -1 for anything but a digit, which the range check rejects.
    const int m = n.at(2).digitValue();
    if (m < 1 || m > 6)
        return;
    const PartidoQuiniGol p = QuiniGolVista->GetEncuentro(short(m));
    const std::string local = LeerCampoTexto(reinterpret_cast<const unsigned char*>(p.Local), 16);
    const std::string arbitro = LeerCampoTexto(reinterpret_cast<const unsigned char*>(p.Arbitro), 20);
    forma->setCursor(Qt::ArrowCursor);
    if (!local.empty())
        forma->setToolTip(Q(arbitro.empty() ? std::string("Arbitro aun NO Asignado") : arbitro));
    else
        forma->setToolTip(QString());
}

bool TFCrearQuiniela::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::Enter) {
        if (auto* l = qobject_cast<QLabel*>(o); l && l->objectName().startsWith(QStringLiteral("Encuentro")))
            Encuentro1MouseEnter(l);
    } else if (e->type() == QEvent::MouseMove) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w->objectName().startsWith(QStringLiteral("Sp")))
            Sp1MouseMove(w);
        // A move over a child widget need not reach the window's mouseMoveEvent, so the report
        // button is hidden from here too. isAncestorOf is false for the widget itself, hence the
        // separate comparison with ToolBarMas.
        if (w && w->window() == this && !ToolBarMas->isAncestorOf(w) && w != ToolBarMas)
            SFondoMouseMove();
    } else if (e->type() == QEvent::MouseButtonRelease) {
        // These labels have no click of their own, so the release of the button serves as one;
        // LAct answers only while enabled.
        if (o == LTodas)
            LTodasClick();
        else if (o == LAct && LAct->isEnabled())
            LActClick();
        else if (o == LConPronost)
            LConPronostClick();
        else if (o == LConResult)
            LConResultClick();
    }
    // The base filter returns false, so the watched widget still receives the event after it has
    // been handled here.
    return QWidget::eventFilter(o, e);
}

void TFCrearQuiniela::Timer1Timer()
{
    if (!ModoQuiniela || EscrutinioEnCurso || !isVisible())
        return;
    // Idle for more than 1.8 s over the Escrutinio button: offer the report.
    const QPoint c = mapFromGlobal(QCursor::pos());
    // The bounds are fixed window coordinates and exclusive: x from 107 to 169 and y from 107 to
    // 174. They must follow the Escrutinio button if it is moved.
    if (MsDesdeUltimaEntrada() > 1800 && c.x() > 106 && c.x() < 170 && c.y() > 106 && c.y() < 175) {
        QToolTip::hideText();
        ToolBarMas->show();
        ToolBarMas->raise();
        BotIfor->setToolTip(QStringLiteral("Informe Ganancias"));
    }
}

void TFCrearQuiniela::mouseMoveEvent(QMouseEvent* e)
{
    // Moves over the report button, the Escrutinio button or the way from the
    // one to the other keep the report button.
    const QPoint p = e->position().toPoint();
    // The button's geometry is relative to BarrBot, so the toolbar's position is added to compare
    // it with p.
    const QRect escrutinio = BotEscrutinio->geometry().translated(BarrBot->pos());
    // The united rectangle also covers the gap between the two, so the pointer can cross it
    // without losing the report button. With that button hidden, only Escrutinio counts.
    const QRect paso = ToolBarMas->isVisible() ? escrutinio.united(ToolBarMas->geometry()) : escrutinio;
    if (!ToolBarMas->geometry().contains(p) && !paso.contains(p))
        SFondoMouseMove();
    QWidget::mouseMoveEvent(e);
}

// Runs on many mouse moves, so it must stay cheap and harmless when repeated.
void TFCrearQuiniela::SFondoMouseMove()
{
    ToolBarMas->hide();
    BotEscrutinio->setToolTip(QStringLiteral("Escrutinio"));
    // Qt keeps override cursors on a stack and this takes one off; with none set it does nothing.
    // Code that needs its cursor to outlast mouse moves must keep Libre false meanwhile.
    if (Libre)
        QApplication::restoreOverrideCursor();
}

} // namespace brovena
