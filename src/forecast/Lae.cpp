/*
 * Lays out a fixed-size window of labels and fills it with percentages each time it is shown. The
 * constructor creates every label that will change with an empty text or a bare "%" and gives it
 * an object name made from its column and row. FormShow gets the finished strings and marks from
 * LlenarLae, finds the labels again by those names and paints the marked choices blue. The names
 * are the only link between the two steps, so both must build them the same way: a label that is
 * not found is skipped without any message.
 */
#include "forecast/Lae.h"

#include "forecast/ReglasSignos.h"
#include "forecast/Visores.h"

#include <QLabel>

#include <algorithm>

namespace brovena {

namespace {

constexpr const char* kSignos[3] = {"1", "X", "2"};
constexpr int kXSignos[3] = {365, 437, 509};
constexpr int kXClases[4] = {356, 411, 463, 515};
constexpr int kYPleno[2] = {362, 379};
// How far right of its number each "%" stands (the match rows', the Pleno's).
constexpr int kHuecoSigno = 15, kHuecoSignoPleno = 16;

// The parent passed to QLabel owns the label, so nobody deletes it here. An empty name is for
// headings that FormShow never looks up.
QLabel* Etiqueta(QWidget* padre, const QString& nombre, const QString& texto, int x, int y, int ancho)
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    l->setGeometry(x, y, ancho, 14);
    l->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    return l;
}

QString Nombre(const std::string& n) { return QString::fromStdString(n); }

// The number's "%" stands its place to the right of the number (hueco), or
// two pixels after the number where a wider one (a 100) reaches past it.
void PonerNumero(QLabel* numero, QLabel* signo, const std::string& texto, int hueco)
{
    if (!numero)
        return;
    numero->setText(QString::fromStdString(texto));
    // The place is worked out from the number's own x, not from where the sign stands, so filling
    // twice does not shift it. A number at 365 that is 20 pixels wide puts its sign at 365 +
    // max(15, 22) = 387.
    if (signo)
        signo->move(numero->x() + std::max(hueco, numero->fontMetrics().horizontalAdvance(numero->text()) + 2),
                    signo->y());
}

} // namespace

TFLae::TFLae(QWidget* owner, std::uint16_t temporada, std::uint16_t jornada, const PorcentajesSignos& lae,
             std::int16_t, std::int16_t)
    : TVisorFormulario(owner), Temporada(temporada), Jornada(jornada), Lae(lae)
{
    setObjectName(QStringLiteral("FLae"));
    setWindowTitle(QStringLiteral("FLae"));
    setFixedSize(kAncho, kAlto);
    setStyleSheet(QStringLiteral("QDialog#FLae { background: white; }"));
    QFont letra(QStringLiteral("Liberation Sans"));
    letra.setPixelSize(11);
    letra.setStyleStrategy(QFont::NoAntialias);
    setFont(letra);

    for (int s = 0; s < 3; ++s)
        Etiqueta(this, QString(), QString::fromLatin1(kSignos[s]), kXSignos[s] + 4, 6, 12);
    // Row m stands at 25 + 23 * (m - 1): row 14 is at 324 and ends at 338, just above the class
    // headings at 344.
    for (int m = 1; m <= 14; ++m) {
        const int y = 25 + 23 * (m - 1);
        Etiqueta(this, Nombre("Enc" + DosCifras(m)), QString(), 10, y, 330);
        for (int s = 0; s < 3; ++s) {
            Etiqueta(this, Nombre(std::string("P") + kSignos[s] + DosCifras(m)), QString(), kXSignos[s], y, 22);
            Etiqueta(this, Nombre(std::string("S") + kSignos[s] + DosCifras(m)), QStringLiteral("%"),
                     kXSignos[s] + kHuecoSigno, y, 12);
        }
    }
    const char* const clases[4] = {"0", "1", "2", "M"};
    for (int k = 0; k < 4; ++k)
        Etiqueta(this, QString(), QString::fromLatin1(clases[k]), kXClases[k] + 4, 344, 12);
    Etiqueta(this, QStringLiteral("Enc15"), QString(), 10, 370, 330);
    for (int lado = 0; lado < 2; ++lado)
        for (int k = 0; k < 4; ++k) {
            const std::string l = lado == 0 ? "L" : "F";
            Etiqueta(this, Nombre("G" + l + "0" + std::to_string(k)), QString(), kXClases[k], kYPleno[lado], 22);
            Etiqueta(this, Nombre("R" + l + std::to_string(k)), QStringLiteral("%"), kXClases[k] + kHuecoSignoPleno,
                     kYPleno[lado], 12);
        }
}

void TFLae::FormShow()
{
    const VistaLae v = LlenarLae(Temporada, Jornada, Lae);
    // The new style sheet replaces the label's whole sheet, so the transparent background has to
    // be repeated.
    auto azul = [](QLabel* l) {
        if (l)
            l->setStyleSheet(QStringLiteral("color: #0000ff; background: transparent;"));
    };
    for (int m = 1; m <= 15; ++m)
        if (auto* enc = findChild<QLabel*>(Nombre("Enc" + DosCifras(m))))
            enc->setText(QString::fromStdString(v.Encuentro[std::size_t(m)]));
    for (int m = 1; m <= 14; ++m)
        for (int s = 0; s < 3; ++s) {
            auto* p = findChild<QLabel*>(Nombre(std::string("P") + kSignos[s] + DosCifras(m)));
            auto* signo = findChild<QLabel*>(Nombre(std::string("S") + kSignos[s] + DosCifras(m)));
            PonerNumero(p, signo, v.Porcentajes[std::size_t(m)][std::size_t(s)], kHuecoSigno);
            // Marks count the signs from 1: a 2 turns the X blue, and a 0 would leave the row
            // black.
            if (v.Marcado[std::size_t(m)] == s + 1) {
                azul(p);
                azul(signo);
            }
        }
    for (int lado = 0; lado < 2; ++lado)
        for (int k = 0; k < 4; ++k) {
            const std::string l = lado == 0 ? "L" : "F";
            auto* g = findChild<QLabel*>(Nombre("G" + l + "0" + std::to_string(k)));
            auto* signo = findChild<QLabel*>(Nombre("R" + l + std::to_string(k)));
            PonerNumero(g, signo, v.Pleno[std::size_t(lado)][std::size_t(k)], kHuecoSignoPleno);
            // Here the mark is the class index itself, counted from 0, unlike the marks of the
            // match rows.
            if (v.ClaseMarcada[std::size_t(lado)] == k) {
                azul(g);
                azul(signo);
            }
        }
}

} // namespace brovena
