/*
 * Lays out fifteen match blocks of named labels on a scrolled page and later fills them from one
 * table. The constructor creates the labels without match data; FormShow loads the header images,
 * has LlenarCuotas work out the texts, and finds each label again by its object name. Those names,
 * built by Nombre in both places, tie the two steps together, so a prefix changed in one has to
 * change in the other.
 */
#include "forecast/Cuotas.h"

#include "controls/Imagenes.h"
#include "forecast/ReglasSignos.h"
#include "forecast/Visores.h"
#include "platform/ProgramDir.h"

#include <QLabel>
#include <QScrollArea>

namespace brovena {

namespace {

constexpr const char* kSignos[3] = {"1", "X", "2"};
// One letter per odds column, in column order: FormShow pairs letter b - 1 with column b of the
// table, so reordering the letters would put odds under the wrong header.
constexpr const char* kCasas = "BCWN";
constexpr int kArribaBloques = 50;

QString Nombre(const std::string& prefijo, int m)
{
    return QString::fromStdString(prefijo + DosCifras(m));
}

QLabel* Etiqueta(QWidget* padre, const QString& nombre, int x, int y, int ancho)
{
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    l->setGeometry(x, y, ancho, 14);
    return l;
}

// Replaces the label's whole style sheet, so painting a label again simply overrides its earlier
// colour.
void Pintar(QLabel* l, const char* color)
{
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(QLatin1String(color)));
}

} // namespace

// The qualified name reaches the free function of the namespace; unqualified, the method would
// call itself without end.
int TFCuotas::PosicionCuota(int columna, int longitud) { return brovena::PosicionCuota(columna, longitud); }

TFCuotas::TFCuotas(QWidget* owner, std::uint16_t temporada, std::uint16_t jornada, const TextosCuotas& textos,
                   const PorcentajesSignos& porcentajes, std::int16_t, std::int16_t)
    : TVisorFormulario(owner), Temporada(temporada), Jornada(jornada), Textos(textos), Porcentajes(porcentajes)
{
    setObjectName(QStringLiteral("FCuotas"));
    setWindowTitle(QStringLiteral("FCuotas"));
    resize(kAncho, kAlto);
    setStyleSheet(QStringLiteral("QDialog#FCuotas { background: white; }"));
    QFont letra(QStringLiteral("Liberation Sans"));
    letra.setPixelSize(11);
    letra.setStyleStrategy(QFont::NoAntialias);
    setFont(letra);

    Desplazamiento = new QScrollArea(this);
    Desplazamiento->setObjectName(QStringLiteral("Desplazamiento"));
    Desplazamiento->setGeometry(0, 0, kAncho, kAlto);
    Desplazamiento->setFrameShape(QFrame::NoFrame);
    Contenido = new QWidget;
    Contenido->setObjectName(QStringLiteral("Contenido"));
    Contenido->setStyleSheet(QStringLiteral("QWidget#Contenido { background: white; }"));
    // Fifteen blocks of 47 from y 50, plus 8, make 763 pixels against a window of 480, hence the
    // scrolling. The 20 pixels less in width leave room for the vertical bar.
    Contenido->resize(kAncho - 20, kArribaBloques + 15 * kAltoBloque + 8);

    const char* const cabezas[5] = {"ImgBet", "ImgCod", "ImgHill", "ImgBwin", "ImgEngr"};
    const int xCabeza[5] = {350, 423, 495, 568, 628};
    for (int i = 0; i < 5; ++i) {
        auto* img = new QLabel(Contenido);
        img->setObjectName(QString::fromLatin1(cabezas[i]));
        img->setGeometry(xCabeza[i], 6, 52, 36);
        img->setAlignment(Qt::AlignCenter);
    }
    for (int m = 1; m <= 15; ++m) {
        const int y = kArribaBloques + kAltoBloque * (m - 1);
        auto* enc = Etiqueta(Contenido, Nombre("Enc", m), 10, y + 15, 300);
        Pintar(enc, "black");
        for (int s = 0; s < 3; ++s) {
            // The three signs stand 15 pixels apart, so a block uses 44 of its 47 pixels. Match 2
            // starts at y 97 and its rows lie at 97, 112 and 127, the match name level with the
            // middle one.
            const int ys = y + 15 * s;
            auto* cab = new QLabel(QString::fromLatin1(kSignos[s]), Contenido);
            cab->setGeometry(330, ys, 12, 14);
            for (int b = 0; b < 4; ++b)
                Etiqueta(Contenido, Nombre(std::string(1, kCasas[b]) + kSignos[s], m), PosicionCuota(b + 1, 1), ys, 34);
            Pintar(Etiqueta(Contenido, Nombre(std::string("P") + kSignos[s], m), 641, ys, 22), "#800000");
            auto* pc = Etiqueta(Contenido, Nombre(std::string("S") + kSignos[s], m), 656, ys, 12);
            pc->setText(QStringLiteral("%"));
            Pintar(pc, "#800000");
        }
    }
    // The scroll area takes ownership of Contenido here; it was created without a parent.
    Desplazamiento->setWidget(Contenido);
}

void TFCuotas::FormShow()
{
    const char* const cabezas[5] = {"ImgBet", "ImgCod", "ImgHill", "ImgBwin", "ImgEngr"};
    const char* const archivos[5] = {"Img/Cuota1.bmp", "Img/Cuota2.bmp", "Img/Cuota3.bmp", "Img/Cuota4.bmp",
                                     "Img/EnBV.bmp"};
    for (int i = 0; i < 5; ++i)
        CargarImagen(Contenido->findChild<QLabel*>(QString::fromLatin1(cabezas[i])), RutaPrograma(archivos[i]));

    const VistaCuotas v = LlenarCuotas(Temporada, Jornada, Textos, Porcentajes);
    for (int m = 1; m <= 15; ++m) {
        if (auto* enc = Contenido->findChild<QLabel*>(Nombre("Enc", m)))
            enc->setText(QString::fromStdString(v.Encuentro[std::size_t(m)]));
        for (int s = 0; s < 3; ++s) {
            for (int b = 1; b <= 4; ++b)
                if (auto* l = Contenido->findChild<QLabel*>(Nombre(std::string(1, kCasas[b - 1]) + kSignos[s], m))) {
                    // Matches and columns count from 1 in the table, signs from 0. The constructor
                    // placed the label for a text of length 1, so it now moves to the x that comes
                    // with the real text and keeps its row.
                    const auto& c = v.Cuotas[std::size_t(m)][std::size_t(b)][std::size_t(s)];
                    l->setText(QString::fromStdString(c.texto));
                    l->move(c.x, l->y());
                }
            auto* p = Contenido->findChild<QLabel*>(Nombre(std::string("P") + kSignos[s], m));
            auto* pc = Contenido->findChild<QLabel*>(Nombre(std::string("S") + kSignos[s], m));
            if (p)
                p->setText(QString::fromStdString(v.Porcentajes[std::size_t(m)][std::size_t(s)]));
            // Marcado counts signs from 1: a 2 turns the percentage and "%" of the X row teal. A
            // value outside 1 to 3 marks no row.
            if (v.Marcado[std::size_t(m)] == s + 1)
                for (QLabel* l : {p, pc})
                    if (l)
                        Pintar(l, "#008080");
        }
    }
}

} // namespace brovena
