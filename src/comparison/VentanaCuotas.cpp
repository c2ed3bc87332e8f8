// The odds panel of the comparison window: four bookmakers by sign 1, X, 2,
// the odds asked of the service in free mode (the request at the start of a
// run, the wait for the answer after the totals, off the window's thread),
// and the bookmakers' images that open their sites.
#include "comparison/VentanaComparativa.h"
#include "comparison/VentanaPiezas.h"

#include "comparison/CuotasPartido.h"
#include "controls/Escritorio.h"
#include "controls/Gancho.h"
#include "controls/Imagenes.h"
#include "platform/ProgramDir.h"
#include "platform/Servicio.h"
#include "platform/Settings.h"

#include <chrono>

namespace brovena {

using namespace comparativa;
using liga::TForma;

namespace {

const char* const kLineas[8] = {"Shape52", "Shape54", "Shape55", "Shape56", "Shape57", "Shape59", "Shape60", "Shape61"};
const char* const kImagenes[4] = {"ImgBet", "ImgCod", "ImgHill", "ImgBwin"};
const char* const kCuotas[4][3] = {{"Label70", "Label74", "Label75"},
                                   {"Label78", "Label77", "Label76"},
                                   {"Label81", "Label80", "Label79"},
                                   {"Label84", "Label83", "Label82"}};

// The bookmakers: the setting of the site their image opens (see the README),
// its default, and the value their click counter sends.
struct Casa {
    const char* ajuste;
    const char* sitio;
    const char* contador;
};
const Casa kCasas[4] = {{"WebBet365", "https://www.bet365.es/", "Bet365"},
                        {"Web888Sport", "https://www.888sport.es/", "888Sport"},
                        {"WebWilliam", "https://sports.williamhill.es/", "William"},
                        {"WebBwin", "https://www.bwin.es/", "Bwin"}};

} // namespace

int TFComparativa::PosicionCuota(std::uint8_t columna, std::uint8_t longitud)
{
    static const int kLeft[4][4] = {{51, 48, 46, 43}, {121, 118, 116, 113}, {197, 194, 191, 188}, {271, 268, 265, 263}};
    if (columna < 1 || columna > 4)
        return std::uint8_t(columna - 4);
    if (longitud < 1 || longitud > 4)
        return 0;
    return kLeft[columna - 1][longitud - 1];
}

void TFComparativa::MostrarCuotas()
{
    const TComparativa& m = Motor();
    for (const char* n : kLineas)
        Pluma(C<TForma>(QLatin1String(n)), kNavy);
    for (const char* n : {"Label71", "Label72", "Label73"})
        PonerColor(Control(QLatin1String(n)), kNavy);
    CuotasGrises = false;
    for (int b = 0; b < 4; ++b) {
        const auto& t = m.Cuotas[std::size_t(b)];
        if (t[0].empty() && t[1].empty() && t[2].empty())
            continue;
        CargarImagen(C<QLabel>(QLatin1String(kImagenes[b])),
                     RutaPrograma("Img/Cuota" + std::to_string(b + 1) + ".bmp"));
        for (int j = 0; j < 3; ++j) {
            if (t[std::size_t(j)].empty())
                continue;
            auto* l = C<QLabel>(QLatin1String(kCuotas[b][j]));
            const QString texto = QString::fromStdString(t[std::size_t(j)]);
            PonerTitulo(l, texto);
            PonerColor(l, kNavy);
            l->move(PosicionCuota(std::uint8_t(b + 1), std::uint8_t(std::min<qsizetype>(texto.size(), 255))), l->y());
            l->show();
        }
    }
}

void TFComparativa::OcultarCuotas()
{
    TComparativa& m = Motor();
    for (const char* n : kLineas)
        Pluma(C<TForma>(QLatin1String(n)), kPlata);
    for (const char* n : {"Label71", "Label72", "Label73"})
        PonerColor(Control(QLatin1String(n)), kPlata);
    for (const auto& casa : kCuotas)
        for (const char* n : casa)
            if (auto* l = C<QLabel>(QLatin1String(n))) {
                l->hide();
                PonerTitulo(l, QString());
            }
    if (m.ModoLibre)
        for (auto& casa : m.Cuotas)
            for (auto& t : casa)
                t.clear();
    for (int b = 0; b < 4; ++b)
        CargarImagen(C<QLabel>(QLatin1String(kImagenes[b])),
                     RutaPrograma("Img/Cuota" + std::to_string(b + 1) + "N.bmp"));
    CuotasGrises = true;
}

void TFComparativa::CuotasEditor()
{
    if (Motor().HayCuotas)
        MostrarCuotas();
    else
        OcultarCuotas();
}

void TFComparativa::PedirCuotas()
{
    const TComparativa& m = Motor();
    peticionCuotas_ = std::async(std::launch::async, [local = m.NombreLocal, foraneo = m.NombreForaneo] {
        PedirCuotasPartido(local, foraneo, ClaveIP());
    });
}

void TFComparativa::DescargarCuotas()
{
    TComparativa& m = Motor();
    Reloj& reloj = RelojCuotas ? *RelojCuotas : Reloj::Sistema();
    // The wait runs off the window's thread; the window keeps painting and
    // its click filter swallows the clicks meanwhile. The poll for the odds
    // runs beside the request that asks for them (the poll lasts longer than
    // any answer), so a silent service costs one bound of the service's.
    auto espera = std::async(std::launch::async, [this, &reloj, peticion = std::move(peticionCuotas_)]() mutable {
        DescargaCuotas d = DescargarCuotasPartido(ClaveIP(), [this] { return detener_.load(); }, reloj);
        if (peticion.valid())
            peticion.wait();
        return d;
    });
    while (espera.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
        ProcesarMensajes();
    const DescargaCuotas d = espera.get();
    if (d.cuotas) {
        m.Cuotas = *d.cuotas;
        MostrarCuotas();
    } else if (!d.archivo && !CuotasGrises) {
        OcultarCuotas();
    }
}

void TFComparativa::ImgCuotaClick(int casa)
{
    if (casa < 0 || casa > 3)
        return;
    const Casa& c = kCasas[casa];
    const std::string sitio = Registro(false).LeerCadena(c.ajuste);
    AbrirEnEscritorio(sitio.empty() ? std::string(c.sitio) : sitio);
    // The click counter: a request sent and forgotten.
    std::erase_if(peticiones_, [](std::future<void>& f) {
        return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    peticiones_.push_back(std::async(std::launch::async, [contador = std::string(c.contador)] {
        if (HayConexion())
            EnviarPeticionWeb("/ACasApuestas.php?CApts=" + contador);
    }));
}

} // namespace brovena
