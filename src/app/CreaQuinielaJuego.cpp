// The seasons and the game: the season arrows, the switch between the
// Quiniela and the Quinigol and the rows each game shows.
#include "app/CreaQuinielaPiezas.h"
#include "controls/CasillaNumerica.h"
#include "controls/RsultadoQuiniela.h"
#include "model/Clasequiniela.h"
#include "platform/ProgramDir.h"

#include <QComboBox>
#include <QToolButton>

namespace brovena {
using namespace principal;

void TFCrearQuiniela::CargarTemporadas()
{
    DirAplicacion = brovena::DirAplicacion();
    Temporadas.CargarTemporadas(RutaPrograma("Dat"));
}

void TFCrearQuiniela::LBotMeClick()
{
    if (Temporadas.IndiceTemporada <= 0)
        return;
    --Temporadas.IndiceTemporada;
    Temporadas.TemporadaVista = Temporadas.TablaTemporadas[Temporadas.IndiceTemporada];
    LTemp->setText(Q(TextoTemporada()));
    LTemp->adjustSize();
    RefrescarTemporada();
    LBtMas->setEnabled(true);
}

void TFCrearQuiniela::LBtMasClick()
{
    if (Temporadas.IndiceTemporada + 1 >= Temporadas.Entradas())
        return;
    ++Temporadas.IndiceTemporada;
    Temporadas.TemporadaVista = Temporadas.TablaTemporadas[Temporadas.IndiceTemporada];
    LTemp->setText(Q(TextoTemporada()));
    LTemp->adjustSize();
    RefrescarTemporada();
    LBotMe->setEnabled(true);
}

void TFCrearQuiniela::BotQuinielaClick() { CambiarJuego(true); }

void TFCrearQuiniela::BotQuiniGolClick() { CambiarJuego(false); }

void TFCrearQuiniela::CambiarJuego(bool quiniela)
{
    const auto& juegos = Temporadas.JuegosVista();
    if (!(quiniela ? juegos.quiniela : juegos.quinigol) || ModoQuiniela == (quiniela ? 1 : 0))
        return;
    ModoQuiniela = quiniela ? 1 : 0;
    PronosticoHecho = 0;
    BotQuiniela->setEnabled(!quiniela);
    BotQuiniGol->setEnabled(quiniela);
    Label19->setText(quiniela ? QStringLiteral("UINIELA") : QStringLiteral("UINIGOL"));
    MostrarPanelJuego();
    BotBajar->setToolTip(QStringLiteral("Ranking"));
    BotBajar->setEnabled(quiniela);
    for (QLabel* l : {LDias, Label21, LHoras, LH, LMinut, LM})
        l->setVisible(quiniela);
    LBotMe->move(quiniela ? 17 : 134, LBotMe->y());
    LTemp->move(quiniela ? 66 : 184, LTemp->y());
    LBtMas->move(quiniela ? 157 : 278, LBtMas->y());
    ActualizarBotonCalibrar();
    RefrescarTemporada();
}

void TFCrearQuiniela::RefrescarTemporada()
{
    GuardarTemporadaActual();
    MostrarTemporada();
}

void TFCrearQuiniela::FlechasTemporada()
{
    const std::int16_t vista = std::int16_t(Temporadas.TemporadaVista);
    LBtMas->setEnabled(Temporadas.UltimaTemporada > vista &&
                       Temporadas.IndiceTemporada + 1 < Temporadas.Entradas());
    if (ModoQuiniela)
        LBotMe->setEnabled(Temporadas.IndiceTemporada > 0);
    else
        LBotMe->setEnabled(vista != Temporadas.PrimeraTemporadaQuiniGol && Temporadas.IndiceTemporada > 0);
}

void TFCrearQuiniela::MostrarTemporada()
{
    // The season's folder is listed once for the whole view: the flags of its
    // matchdays and the matchday shown are read from that listing.
    const LecturaTemporada lectura = TQuiniela::LeerTemporada(Temporadas.TemporadaVista);
    lecturaVista_ = &lectura;
    // The list's filter is set, then the season's first one: the matchday
    // is shown once, as the last of them leaves it.
    armandoVista_ = true;
    muestraPendiente_ = false;
    struct Olvidar {
        TFCrearQuiniela& v;
        ~Olvidar()
        {
            v.lecturaVista_ = nullptr;
            v.armandoVista_ = false;
        }
    } olvidar{*this};
    RefrescarLista = 1;
    CNListQui->setMaxVisibleItems(8);
    PronosticoHecho = 0;
    FlechasTemporada();
    MostrarPanelJuego();
    if (ModoQuiniela)
        InicializarJornadasQuiniela();
    else
        InicializarJornadasQuiniGol();
    LlenarListaJornadas();
    AplicarFiltroInicial();
    armandoVista_ = false;
    if (muestraPendiente_) {
        muestraPendiente_ = false;
        MostrarJornada();
    }
}

void TFCrearQuiniela::MostrarPanelJuego()
{
    const bool quiniela = ModoQuiniela != 0;
    PQuiniGol->setVisible(!quiniela);
    // The Quiniela rows under the Quinigol panel are hidden with it; their dot
    // leaders come back with the next Quiniela display.
    for (int k = 1; k <= 15; ++k) {
        Encuentro[k]->setVisible(quiniela);
        if (!quiniela)
            P[k]->hide();
    }
    Encuentro15B->setVisible(quiniela);
    if (!quiniela)
        P15B->hide();
    for (int i = 1; i <= 14; ++i)
        RSultQ[i]->setVisible(quiniela);
    for (int g = 0; g < 4; ++g) {
        CL[g]->setVisible(quiniela);
        CF[g]->setVisible(quiniela);
    }
}

} // namespace brovena
