// The multi-purpose dialog's winnings of a matchday's bets, or the official
// prize amounts only.
#include "app/Comodin.h"
#include "app/ComodinPiezas.h"

#include "controls/Gancho.h"
#include "model/PremiosJornada.h"
#include "platform/Formatos.h"
#include "platform/ProgramDir.h"

#include <QApplication>
#include <QFrame>
#include <QPushButton>

#include <algorithm>
#include <cstdio>

namespace brovena {
using namespace comodin;

namespace {

// Shows the prizes of a matchday and what the player's bets won, as a table of categories with a
// total. The constructor lays out the rows with "0" in each figure, then CalcularGanancias reads
// the prize document and replaces the figures it can. A figure passes through MostrarCifra, which
// formats it and then aligns it. PuntosMiles links those two steps: it holds the dot count of the
// last figure formatted, so a label must be aligned before another figure is formatted.
QFrame* Regla(QWidget* padre, int x, int y, int w, int h)
{
    auto* r = new QFrame(padre);
    r->setGeometry(x, y, w, h);
    // A plain QFrame has no visible shape, so the filled background is what draws the rule.
    r->setAutoFillBackground(true);
    QPalette p = r->palette();
    p.setColor(QPalette::Window, kMarino);
    r->setPalette(p);
    return r;
}

} // namespace

TFComodin::TFComodin(QWidget* owner, const std::uint32_t* aciertos, std::uint8_t temporada, std::uint8_t jornada,
                     bool quiniela, int left, int top, bool con_aciertos)
    : QDialog(owner)
{
    Construir();
    PonerClicsFiltrados();
    ClicsPermitidos = false;
    // Only the pointer is kept, so the caller's array must stay valid while the dialog can still
    // read it.
    TablaAciertos = aciertos;
    TempTexto = DosDigitos(temporada);
    JornTexto = DosDigitos(jornada);
    // Must be set before LayoutGanancias, which takes the number of rows, the captions and the
    // dialog's size from it.
    EsQuiniela = quiniela;
    if (quiniela) {
        PosX = con_aciertos ? left + 166 : left + 40;
        PosY = con_aciertos ? top + 72 : top + 178;
    } else {
        PosX = con_aciertos ? left + 207 : left + 40;
        PosY = con_aciertos ? top + 100 : top + 180;
    }
    FijarPosicion(this, QPoint(PosX, PosY));
    LayoutGanancias(con_aciertos);
    PGanancias->show();
    NombrePremios = NombrePremiosJornada(quiniela, temporada, jornada);
    // CalcularGanancias reads the document from this path, so the path has to be complete before
    // that call.
    ArchivoPremios = Carpeta + "Dat/T" + TempTexto + "/" + NombrePremios;
    CalcularGanancias();
    ClicsPermitidos = true;
}

void TFComodin::LayoutGanancias(bool con_aciertos)
{
    QWidget* p = PGanancias;
    for (int x : {120, 240, 360})
        Regla(p, x, 0, 2, EsQuiniela ? 204 : 175);
    // The row rules are the same in every variant; what a narrower or
    // shorter dialog leaves out of them is cut by its edge.
    for (int y : {29, 58, 87, 116, 145, 174, 204})
        Regla(p, 0, y, 483, 2);
    QFrame* baja = Regla(p, 0, 238, 483, 2);
    Etiqueta(p, QStringLiteral("LCategorias"), QStringLiteral("CATEGORIAS"), 12, 9, true);
    Etiqueta(p, QStringLiteral("LAcertantes"), QStringLiteral("ACERTANTES"), 130, 9, true);
    Etiqueta(p, QStringLiteral("LPremios"), QStringLiteral("PREMIOS"), 268, 9, true);
    Etiqueta(p, QStringLiteral("LGanancias"), QStringLiteral("GANANCIAS"), 378, 9, true);
    const int ys[6] = {36, 65, 94, 123, 152, 182};
    const char* quiniela[6] = {"Pleno al 15", "Primera", "Segunda ", "Tercera ", "Cuarta ", "Quinta"};
    const char* hits[6] = {"", "(14)", "(13)", "(12)", "(11)", "(10)"};
    const char* quinigol[5] = {"6 ACIERTOS", "5 ACIERTOS", "4 ACIERTOS", "3 ACIERTOS", "2 ACIERTOS"};
    const int filas = EsQuiniela ? 6 : 5;
    // Six rows are built for the Quinigol too, and the sixth is hidden. Ac, Pr and Ga therefore
    // hold no null labels, and the alignment loop at the end can run over all six.
    for (int k = 0; k < 6; ++k) {
        const int y = ys[k];
        QLabel* cat = Etiqueta(p, Q("LCat" + std::to_string(k)),
                               QString::fromLatin1(EsQuiniela ? quiniela[k] : (k < 5 ? quinigol[k] : "")),
                               EsQuiniela ? (k == 0 ? 23 : 18) : (k == 0 ? 18 : 18), y, true);
        if (EsQuiniela && k > 0)
            Etiqueta(p, Q("LHits" + std::to_string(k)), QString::fromLatin1(hits[k]), 85, y, true);
        Ac[std::size_t(k)] = Etiqueta(p, Q("Ac" + std::to_string(k)), QStringLiteral("0"), 200, y, true);
        Pr[std::size_t(k)] = Etiqueta(p, Q("Pr" + std::to_string(k)), QStringLiteral("0"), 320, y, true);
        QLabel* e1 = Etiqueta(p, Q("LEuroP" + std::to_string(k)), QString::fromUtf8("\u20ac"), 344, y, true);
        Ga[std::size_t(k)] = Etiqueta(p, Q("Ga" + std::to_string(k)), QStringLiteral("0"), 440, y, true);
        QLabel* e2 = Etiqueta(p, Q("LEuroG" + std::to_string(k)), QString::fromUtf8("\u20ac"), 467, y, true);
        if (k >= filas)
            for (QLabel* l : {cat, Ac[std::size_t(k)], Pr[std::size_t(k)], e1, Ga[std::size_t(k)], e2})
                l->hide();
    }
    const int ytot = EsQuiniela ? 212 : 181;
    LTotal = Etiqueta(p, QStringLiteral("LTotal"), QStringLiteral("Has Ganado un total de  :"), 171, ytot, true);
    GTot = Etiqueta(p, QStringLiteral("GTot"), QStringLiteral("0"), 440, ytot + (EsQuiniela ? 2 : 1), true);
    QLabel* et = Etiqueta(p, QStringLiteral("LEuroT"), QString::fromUtf8("\u20ac"), 467, GTot->y(), true);
    LMDButton1->show();
    if (EsQuiniela) {
        if (con_aciertos) {
            setFixedSize(484, 282);
            SFondo->setGeometry(0, 0, 483, 322 - 75);
            LMDButton1->move(206, 246);
        } else {
            // At 362 px wide the edge cuts off the winnings column and GTot, which lie further
            // right. LTotal starts at 171 and the lower rule at y 238 lies within the 250 px
            // height, so these two have to be hidden explicitly.
            setFixedSize(362, 250);
            SFondo->setGeometry(0, 0, 362, 250);
            LTotal->hide();
            if (baja)
                baja->hide();
            LMDButton1->move(146, 213);
        }
    } else {
        if (con_aciertos) {
            setFixedSize(484, 247);
            SFondo->setGeometry(0, 0, 484, 247);
            LMDButton1->move(206, 212);
        } else {
            // Here the height of 225 already cuts off the rule at 238, so only LTotal needs
            // hiding.
            setFixedSize(362, 225);
            SFondo->setGeometry(0, 0, 362, 225);
            LTotal->hide();
            LMDButton1->move(146, 183);
        }
    }
    (void)et;
    SFondo->lower();
    // The rules lie beneath the button ("Salir" of the Quinigol amounts
    // stands over the rule at 204).
    LMDButton1->raise();
    // Every figure still reads "0", without dots; a count left from elsewhere would shift them
    // all.
    PuntosMiles = 0;
    for (std::size_t k = 0; k < 6; ++k) {
        AlinearCifra(Ac[k], 'A', int(k));
        AlinearCifra(Pr[k], 'P', int(k));
        AlinearCifra(Ga[k], 'G', int(k));
    }
    AlinearCifra(GTot, 'T', 0);
}

std::string TFComodin::FormatearMiles(const std::string& entrada)
{
    // The count goes through an int because MilesDeCifra takes an int pointer while the field has
    // 8 bits.
    int puntos = PuntosMiles;
    std::string t = MilesDeCifra(entrada, &puntos);
    PuntosMiles = std::int8_t(puntos);
    return t;
}

// Aligns figures on the right by estimating their width instead of measuring it. The tables give a
// right edge for the column, the number of dots and whether there is a comma; each character then
// counts as 8 px, less 1 in total. The edge moves right with more separators, which offsets
// counting them as wide as digits. For 'P' and "1.234,50", one dot and a comma give 348, and 348 -
// (8 * 8 - 1) = 285.
int TFComodin::IzquierdaCifra(char columna, int indice, int puntos, const std::string& texto)
{
    const bool coma = texto.find(',') != std::string::npos;
    const int d = puntos < 0 ? 0 : puntos;
    // The tables end at two dots. With three, a total with a comma takes 474 and adds 4, giving
    // 478.
    const int p = d > 2 ? 2 : d;
    int e = 0;
    switch (columna) {
    case 'A': {
        const int t[3] = {221, 224, 228};
        e = t[p];
        break;
    }
    case 'P': {
        const int con[3] = {345, 348, 352}, sin[3] = {340, 344, 348};
        e = coma ? con[p] : sin[p];
        break;
    }
    case 'G': {
        const int con[3] = {467, 472, 476}, sin[3] = {463, indice == 0 ? 468 : 467, 472};
        e = coma ? con[p] : sin[p];
        break;
    }
    default: {
        const int con[3] = {466, 470, 474}, sin[3] = {462, 466, 470};
        e = coma ? con[p] : sin[p];
        break;
    }
    }
    e += 4 * (d - p); // a thousand million or more: one more dot, four more pixels
    const int largo = int(QString::fromStdString(texto).size());
    return e - (8 * largo - 1);
}

void TFComodin::AlinearCifra(QLabel* l, char columna, int indice)
{
    const std::string t = l->text().toStdString();
    // The label must grow to its new text first, or a longer figure would be clipped. The move
    // then changes only x, so the row is kept.
    l->adjustSize();
    l->move(IzquierdaCifra(columna, indice, PuntosMiles, t), l->y());
}

void TFComodin::MostrarCifra(QLabel* l, const std::string& texto, char columna, int indice)
{
    // Cleared for each figure, so that the dots of the previous one do not count in this one's
    // alignment.
    PuntosMiles = 0;
    l->setText(Q(FormatearMiles(texto)));
    AlinearCifra(l, columna, indice);
}

void TFComodin::CalcularGanancias()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A document that does not read completely shows what came before the
    // point where it stops; the figures after it stay "0".
    const LecturaPremios l = LeerDocumentoPremios(ArchivoPremios);
    const auto& cat = l.Premios.Categorias;
    // The three counts in l say how far each kind of figure could be read. They must not exceed
    // six, the size of the label arrays and of w.
    for (int k = 0; k < l.ConAcertantes; ++k)
        MostrarCifra(Ac[std::size_t(k)], cat[std::size_t(k)].Acertantes, 'A', k);
    long double w[6] = {};
    for (int k = 0; k < l.ConPremio; ++k) {
        MostrarCifra(Pr[std::size_t(k)], cat[std::size_t(k)].Premio, 'P', k);
        // A prize whose text was read but not its amount is still shown; its winnings stay "0" and
        // add nothing to the total.
        if (k >= l.ConImporte)
            break;
        // Category k has its count at entry 6k, so category 2 reads entry 12 and category 5 entry
        // 30 of the 36. Without a table the count is 0 and so are the winnings.
        const std::uint32_t cuenta = TablaAciertos ? TablaAciertos[6 * k] : 0;
        w[k] = static_cast<long double>(cat[std::size_t(k)].Importe) * cuenta;
        MostrarCifra(Ga[std::size_t(k)], TextoGeneral(w[k]), 'G', k);
    }
    // The total appears only for a document that reads completely, so a partial sum is never shown
    // as the final one. It adds the unrounded products in w, not the texts displayed.
    if (l.Legible()) {
        const long double total = ((((w[0] + w[1]) + w[2]) + w[3]) + w[4]) + w[5];
        MostrarCifra(GTot, TextoGeneral(total), 'T', 0);
    }
    QApplication::restoreOverrideCursor();
}

} // namespace brovena
