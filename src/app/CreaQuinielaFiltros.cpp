// The filters of the matchday list: TODAS, PRONOSTICABLE, CON PRONOSTICOS
// and CON RESULTADOS, their circles and captions.
#include "app/CreaQuinielaPiezas.h"

#include <QComboBox>
#include <QRadioButton>

namespace brovena {
using namespace principal;

// Puts the four circles back to unchecked and sets their colours from what the season holds. For
// the current season or a later one it also applies PRONOSTICABLE, which fills the list; for an
// earlier one it leaves no filter checked and the list as it was, so a filter still has to be
// applied, as AplicarFiltroInicial does.
void TFCrearQuiniela::LlenarListaJornadas()
{
    // The element type is written out because the compiler cannot deduce one from a mix of frame,
    // circle and label pointers.
    for (QWidget* w : std::initializer_list<QWidget*>{ShapQui, RTodas, LTodas})
        w->show();
    RTodas->setChecked(false);
    RTodas->setEnabled(Jornadas.NumJornadas > 0);
    PonerColor(LTodas, Jornadas.NumJornadas > 0 ? kRojo : kPlata);
    RAct->show();
    RAct->setChecked(false);
    LAct->show();
    PonerColor(LAct, kMarino);
    RConPronost->show();
    RConPronost->setChecked(false);
    LConPronost->show();
    RConPronost->setEnabled(Jornadas.PrimeraConApuestas > 0);
    PonerColor(LConPronost, Jornadas.PrimeraConApuestas > 0 ? kMarino : kPlata);
    RConResult->show();
    RConResult->setChecked(false);
    LConResult->show();
    RConResult->setEnabled(Jornadas.PrimeraConResultados > 0);
    PonerColor(LConResult, Jornadas.PrimeraConResultados > 0 ? kMarino : kPlata);
    // The seasons are compared as signed 16-bit numbers, so a value of 65535 counts as -1 and
    // falls below any ordinary season.
    if (std::int16_t(Temporadas.TemporadaVista) >= std::int16_t(Temporadas.TemporadaActual)) {
        PonerColor(LAct, palette().color(QPalette::WindowText));
        LAct->setEnabled(true);
        RAct->setEnabled(true);
        // Marcar does nothing for a circle already checked, so this depends on RAct having been
        // unchecked above.
        Marcar(RAct);
    } else {
        PonerColor(LAct, kPlata);
        LAct->setEnabled(false);
        RAct->setChecked(false);
        RAct->setEnabled(false);
    }
}

// FiltroInicial gets JornadaCompleta as a callback, so results are read only for the matchdays it
// asks about. Any answer but kPronosticable leads to CON RESULTADOS. The click methods are called
// directly, so the filter is applied even if its circle is already checked, which Marcar would
// skip.
void TFCrearQuiniela::AplicarFiltroInicial()
{
    const FiltroJornada f = Jornadas.FiltroInicial(Temporadas.TemporadaVista, Temporadas.TemporadaActual,
                                                   [this](int j) { return JornadaCompleta(j); });
    if (f == kPronosticable)
        LActClick();
    else
        LConResultClick();
}

// Checks a circle from code and runs its handler. The handler has to be called here because
// setChecked does not emit clicked, the signal that the handlers are connected to.
void TFCrearQuiniela::Marcar(QRadioButton* boton)
{
    if (boton->isChecked())
        return;
    boton->setChecked(true);
    if (boton == RTodas)
        RTodasClick();
    else if (boton == RAct)
        RActClick();
    else if (boton == RConPronost)
        RConPronostClick();
    else if (boton == RConResult)
        RConResultClick();
}

// Every caption first gets its plain or grey colour and the chosen one turns red last; in another
// order the red would be painted over.
void TFCrearQuiniela::ControlesFiltro(QRadioButton* propio, QLabel* etiqueta)
{
    const bool todas = Jornadas.NumJornadas > 0;
    PonerColor(LTodas, todas ? kMarino : kPlata);
    RTodas->setEnabled(todas);
    HabilitarPronosticable(Temporadas.TemporadaVista == Temporadas.TemporadaActual);
    PonerColor(LConPronost, Jornadas.PrimeraConApuestas > 0 ? kMarino : kPlata);
    RConPronost->setEnabled(Jornadas.PrimeraConApuestas > 0);
    PonerColor(LConResult, Jornadas.PrimeraConResultados > 0 ? kMarino : kPlata);
    RConResult->setEnabled(Jornadas.PrimeraConResultados > 0);
    for (QRadioButton* r : {RTodas, RAct, RConPronost, RConResult})
        if (r != propio)
            r->setChecked(false);
    // The chosen circle is enabled whatever the tests above decided. For a season other than the
    // current one, HabilitarPronosticable has just disabled RAct, and this line enables it again
    // if it is the one chosen.
    propio->setEnabled(true);
    propio->setChecked(true);
    PonerColor(etiqueta, kRojo);
}

// Fills the list with the filter's matchdays, takes over the selection and range that Filtrar
// returns, and shows the matchday.
void TFCrearQuiniela::AplicarFiltro(FiltroJornada filtro)
{
    // This has to be read before FiltroJornadas is overwritten below, since it depends on the
    // filter that was in force until now.
    const bool mantener = FiltroJornadas == kMantener;
    const ListaJornadas l = Jornadas.Filtrar(filtro, JornadaElegida, mantener);
    CNListQui->clear();
    for (int j : l.items)
        CNListQui->addItem(QString::number(j));
    CNListQui->setCurrentIndex(l.item);
    PrimeraJornadaLista = std::uint16_t(l.primera);
    UltimaJornadaLista = std::uint16_t(l.ultima);
    JornadaElegida = std::uint8_t(l.jornada);
    FiltroJornadas = filtro;
    RefrescarLista = 1;
    // While a view is being put together, showing the matchday is only noted as pending, so it is
    // not drawn halfway through.
    if (armandoVista_)
        muestraPendiente_ = true;
    else
        MostrarJornada();
}

void TFCrearQuiniela::RTodasClick()
{
    ControlesFiltro(RTodas, LTodas);
    AplicarFiltro(kTodas);
}

void TFCrearQuiniela::RActClick()
{
    ControlesFiltro(RAct, LAct);
    AplicarFiltro(kPronosticable);
}

// Returns true when the filter has nothing to list, and the caller must then stop, leaving the
// list and FiltroJornadas untouched.
bool TFCrearQuiniela::FiltroVacio(QRadioButton* propio, bool vacio)
{
    if (!vacio)
        return false;
    // Nothing to list: the active filter stays and takes the focus again.
    propio->setChecked(false);
    if (Temporadas.TemporadaVista == Temporadas.TemporadaActual)
        HabilitarPronosticable(true);
    // Both arrays are indexed by the value of FiltroJornadas, so their order must match that of
    // the filters; slot 0 is a filler.
    QRadioButton* activo[] = {nullptr, RTodas, RAct, RConPronost, RConResult};
    QLabel* etiquetas[] = {nullptr, LTodas, LAct, LConPronost, LConResult};
    // PRONOSTICABLE belongs to the current season: the reload of another
    // season that finds nothing to list does not take it back.
    const bool fuera = FiltroJornadas == kPronosticable && Temporadas.TemporadaVista != Temporadas.TemporadaActual;
    // The range test guards the arrays: any value outside 1 to 4 leaves every circle as it is.
    if (FiltroJornadas >= 1 && FiltroJornadas <= 4 && !fuera) {
        activo[FiltroJornadas]->setChecked(true);
        activo[FiltroJornadas]->setFocus();
        PonerColor(etiquetas[FiltroJornadas], kRojo);
    }
    return true;
}

void TFCrearQuiniela::HabilitarPronosticable(bool si)
{
    // The caption is the circle's: it looks and answers as the circle does.
    RAct->setEnabled(si);
    LAct->setEnabled(si);
    PonerColor(LAct, si ? kMarino : kPlata);
}

void TFCrearQuiniela::RConPronostClick()
{
    // The test comes before ControlesFiltro, which would otherwise turn off the circle of the
    // filter that stays active.
    if (FiltroVacio(RConPronost, Jornadas.PrimeraConApuestas == 0))
        return;
    ControlesFiltro(RConPronost, LConPronost);
    AplicarFiltro(kConPronosticos);
}

void TFCrearQuiniela::RConResultClick()
{
    if (FiltroVacio(RConResult, Jornadas.PrimeraConResultados == 0))
        return;
    ControlesFiltro(RConResult, LConResult);
    AplicarFiltro(kConResultados);
}

// Going through Marcar, a click on the caption of the filter already checked does nothing, whereas
// the three captions below run their handler each time.
void TFCrearQuiniela::LTodasClick()
{
    if (Jornadas.NumJornadas > 0)
        Marcar(RTodas);
}
void TFCrearQuiniela::LActClick() { RActClick(); }
void TFCrearQuiniela::LConPronostClick() { RConPronostClick(); }
void TFCrearQuiniela::LConResultClick() { RConResultClick(); }

} // namespace brovena
