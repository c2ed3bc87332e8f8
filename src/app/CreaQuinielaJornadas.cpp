// The matchday browser: the flags of the shown season's matchdays, the
// matchday list, its arrows and the matchday's buttons.
#include "app/CreaQuinielaPiezas.h"
#include "controls/Gancho.h"
#include "controls/Imagenes.h"
#include "model/Clasebdquinielas.h"
#include "model/Clasequiniela.h"
#include "platform/ProgramDir.h"
#include "quinigol/Clasebdquinigol.h"

#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QToolButton>

namespace brovena {
using namespace principal;

// Clears the range and the arrows before reading the new flags, so nothing of the previous list is
// used with them. With EstadoFlechas at 0, a press on the arrows changes no picture. Both buttons
// stay disabled until EstadoBotones runs.
void TFCrearQuiniela::InicializarJornadasQuiniela()
{
    PrimeraJornadaLista = UltimaJornadaLista = 0;
    EstadoFlechas = 0;
    FilaRotulo = 1;
    BotPronosticar->setEnabled(false);
    BotEscrutinio->setEnabled(false);
    LeerJornadasQuiniela();
}

void TFCrearQuiniela::InicializarJornadasQuiniGol()
{
    PrimeraJornadaLista = UltimaJornadaLista = 0;
    EstadoFlechas = 0;
    FilaRotulo = 1;
    BotPronosticar->setEnabled(false);
    BotEscrutinio->setEnabled(false);
    LeerJornadasQuiniGol();
}

// Reads the flags again but keeps the list, the filter and the chosen matchday, so only the
// buttons need to be brought up to date.
void TFCrearQuiniela::ReleerApuestas()
{
    if (ModoQuiniela)
        LeerJornadasQuiniela();
    else
        LeerJornadasQuiniGol();
    EstadoBotones();
}

// Opens a base for this one matchday; for a whole season, LeerJornadasQuiniela reuses a single
// one.
bool TFCrearQuiniela::HayResultadosQuiniela(int jornada) const
{
    TBDQuinielas bd(Temporadas.TemporadaVista, std::uint8_t(jornada));
    return bd.HayResultados();
}

// The season's results base is read once for all its matchdays.
void TFCrearQuiniela::LeerJornadasQuiniela()
{
    const std::uint16_t t = Temporadas.TemporadaVista;
    TBDQuinielas base(t);
    // Moves the one open base to matchday jj and asks it there. It holds base by reference, so it
    // may only be used while this method runs.
    const auto hay = [&base](int jj) {
        base.PonerJornada(std::uint8_t(jj));
        return base.HayResultados();
    };
    // When lecturaVista_ is set, its files are used in place of the season's folder.
    if (lecturaVista_)
        Jornadas.Leer(lecturaVista_->archivos, t, true, hay);
    else
        Jornadas.Leer(RutaPrograma("Dat/T" + DosDigitos(t)), t, true, hay);
}

void TFCrearQuiniela::LeerJornadasQuiniGol()
{
    const std::uint16_t t = Temporadas.TemporadaVista;
    // The 0 is only a starting value; the function below sets the real matchday before each
    // question.
    TBDQuiniGol base(t, 0);
    const auto hay = [&base](int jj) {
        base.PonerJornada(std::uint8_t(jj));
        return base.HayResultados();
    };
    if (lecturaVista_)
        Jornadas.Leer(lecturaVista_->archivos, t, false, hay);
    else
        Jornadas.Leer(RutaPrograma("Dat/T" + DosDigitos(t)), t, false, hay);
}

// A result of 'n' means not known yet, and the first one found settles the answer. The Quiniela
// needs all 16 results, the Quinigol two for each of six matches.
bool TFCrearQuiniela::JornadaCompleta(int jornada) const
{
    const std::uint16_t t = Temporadas.TemporadaVista;
    if (ModoQuiniela) {
        TBDQuinielas bd(t, std::uint8_t(jornada));
        for (int i = 1; i <= 16; ++i)
            if (bd.Resultado(std::int8_t(i)) == 'n')
                return false;
        return true;
    }
    // The Quinigol: complete when both goals of all six matches are known.
    TBDQuiniGol bd(t, std::uint8_t(jornada));
    for (short m = 1; m <= 6; ++m)
        for (char lado = 0; lado < 2; ++lado)
            if (bd.GetResultado(m, lado) == 'n')
                return false;
    return true;
}

void TFCrearQuiniela::CNListQuiSelect(int indice)
{
    if (indice < 0 || indice >= CNListQui->count())
        return;
    // The number is taken from the item's text, not its position: a filtered list can skip
    // matchdays, so item 0 may well be matchday 5.
    JornadaElegida = std::uint8_t(CNListQui->itemText(indice).toInt());
    QRadioButton* activo[] = {nullptr, RTodas, RAct, RConPronost, RConResult};
    if (FiltroJornadas >= 1 && FiltroJornadas <= 4)
        activo[FiltroJornadas]->setFocus();
    RefrescarLista = 1;
    MostrarJornada();
}

void TFCrearQuiniela::PonerImagenFlechas(const std::string& nombre, bool al_pulsar)
{
    CargarImagen(ImgFlech, RutaPrograma("Img/" + nombre));
    // A press is shown at once on a window on the screen. The arrows of a
    // matchday shown anew are painted with the rest of it: a paint now would
    // put the new caption over the matches of the one before.
    if (!al_pulsar || !isVisible())
        return;
    // repaint draws the picture at once instead of queuing it, so the pressed arrow is seen before
    // any further work.
    ImgFlech->repaint();
    ProcesarMensajes();
}

// State 1 allows both arrows, 2 only the right one and 3 only the left one. The exact middle, x =
// 17, belongs to neither.
void TFCrearQuiniela::ImgFlechMouseDown(int x)
{
    if ((EstadoFlechas == 1 || EstadoFlechas == 2) && x > 17)
        PonerImagenFlechas(EstadoFlechas == 1 ? "FlechasDchPuls.jpg" : "FlechDchPIzqN.jpg", true);
    else if ((EstadoFlechas == 1 || EstadoFlechas == 3) && x < 17)
        PonerImagenFlechas(EstadoFlechas == 1 ? "FlechIzqPuls.jpg" : "FlecIzqPDchN.jpg", true);
}

// The matchday changes on release. At either end of the list, or when Paso returns 0, it stays the
// same, but the rest still runs.
void TFCrearQuiniela::ImgFlechMouseUp(int x)
{
    const auto filtro = FiltroJornada(FiltroJornadas);
    if (x >= 18 && JornadaElegida != UltimaJornadaLista) {
        const int k = Jornadas.Paso(filtro, JornadaElegida, PrimeraJornadaLista, UltimaJornadaLista, true);
        if (k) {
            JornadaElegida = std::uint8_t(k);
            // The list holds the filtered matchdays in order, so one step of Paso is one item.
            // This does not emit activated, so the matchday is shown only once, below.
            CNListQui->setCurrentIndex(CNListQui->currentIndex() + 1);
        }
    } else if (x < 17 && JornadaElegida != PrimeraJornadaLista) {
        const int k = Jornadas.Paso(filtro, JornadaElegida, PrimeraJornadaLista, UltimaJornadaLista, false);
        if (k) {
            JornadaElegida = std::uint8_t(k);
            CNListQui->setCurrentIndex(CNListQui->currentIndex() - 1);
        }
    }
    // Besides the caption, this puts back the unpressed arrows, which is why it is called even
    // when no step was taken.
    RotuloYFlechas(false);
    RefrescarLista = 0;
    MostrarJornada();
}

// A negative estado_flechas or an empty image name means no change, so the current state or
// picture stays.
void TFCrearQuiniela::RotuloYFlechas(bool caso_unico)
{
    const RotuloLista r = CalcularRotuloLista(JornadaElegida, PrimeraJornadaLista, UltimaJornadaLista, caso_unico);
    GQuiniela->setTitle(Q(r.titulo));
    CNListQui->setVisible(r.visibles);
    PFlech->setVisible(r.visibles);
    if (r.estado_flechas >= 0)
        EstadoFlechas = std::uint8_t(r.estado_flechas);
    if (!r.imagen.empty())
        PonerImagenFlechas(r.imagen, false);
}

// For each button, 1 enables it, 0 disables it and a negative value leaves it as it was.
void TFCrearQuiniela::EstadoBotones()
{
    const EstadoBotonesJornada e = Jornadas.EstadoBotones(JornadaElegida);
    auto poner = [](QToolButton* b, int v) {
        if (v >= 0)
            b->setEnabled(v == 1);
    };
    poner(BotPronosticar, e.pronosticar);
    poner(BotVer, e.ver);
    poner(BotEscrutinio, e.escrutinio);
    poner(BotCalibrar, e.calibrar);
}

} // namespace brovena
