/*
 * Keeps the state and rules of a factor weight editor without drawing anything: positions, texts,
 * colours and visibility are plain fields, and beeps, messages and questions go out through
 * optional callbacks. Inicializar fills the lists and CargarPesos reads the record of the chosen
 * entry into Pesos, the shared record that the bars, radios and lists then change. Six weights
 * share a total of 100 held in SumaPesos, and saving is open only when they reach it; the seventh
 * weight stays outside that total. BtAplicarClick builds a fresh record from the controls, writes
 * it and only then makes it the held one.
 */
#include "forecast/NucleoFactores.h"

#include "forecast/GeneradorPronostico.h"
#include "forecast/ReglasSignos.h"
#include "model/Clasequiniela.h"
#include "platform/Texto.h"
#include "quinigol/Clasequinigol.h"

#include <algorithm>

namespace brovena {

namespace {

// This table and the next two are parallel: the bar number indexes all three, and also Pesos.Byte,
// Posicion and ColorGrupo, so their order cannot change alone.
constexpr const char* kNombresBarras[NucleoFactores::kBarras] = {"BarClas", "BarCampo", "BaRacha", "BarEnfr",
                                                                 "BArbitr", "BarObj",   "BarOComp"};
constexpr const char* kGrupos[NucleoFactores::kBarras] = {"GClas", "GCampo", "GRacha", "GEnfr",
                                                          "GArbitr", "GObj", "GOComp"};
constexpr const char* kTitulos[NucleoFactores::kBarras] = {
    " Factor  Clasificacion ", " Factor Campo ",     " Factor Racha ",
    " Factor Historial Enfrentamientos ", " Factor  Arbitros ", " Factor Objetivos ",
    " Factor Otras Competiciones "};
constexpr const char* kNombresListas[NucleoFactores::kListas] = {"CNTemp", "CNEc", "CNEnfr", "CArG", "CArP"};

// The indicator's top beside each weight bar.
constexpr int kArribaIndicador[6] = {5, 59, 113, 167, 221, 275};

// Both ends are included, so Numeros(0, 100) gives 101 entries whose index equals their number,
// while Numeros(1, 48) puts each number one place after its index.
std::vector<std::string> Numeros(int desde, int hasta)
{
    std::vector<std::string> r;
    for (int n = desde; n <= hasta; ++n)
        r.push_back(std::to_string(n));
    return r;
}

// Mind the order of the arguments: top comes before left.
void Poner(MandoFactores& m, bool visible, int top, int left)
{
    m.visible = visible;
    m.top = top;
    m.left = left;
}

} // namespace

// None of these four lookups checks its index, so callers must pass a valid bar or list number.
const char* NucleoFactores::NombreBarra(int barra) { return kNombresBarras[barra]; }
const char* NucleoFactores::NombreGrupo(int barra) { return kGrupos[barra]; }
const char* NucleoFactores::TituloGrupo(int barra) { return kTitulos[barra]; }
const char* NucleoFactores::NombreLista(int lista) { return kNombresListas[lista]; }

// Reads one to three decimal digits and gives -1 for anything else: an empty text, a sign, a space
// or a fourth digit. The length limit keeps the result at 999 or less, so it cannot overflow;
// callers still have to check their own upper limit.
int NumeroLista(const std::string& texto)
{
    if (texto.empty() || texto.size() > 3)
        return -1;
    int n = 0;
    for (char c : texto) {
        if (c < '0' || c > '9')
            return -1;
        n = 10 * n + (c - '0');
    }
    return n;
}

NucleoFactores::NucleoFactores(std::uint8_t temporada, std::uint16_t jornada, std::uint8_t juego, std::int16_t left,
                               std::int16_t top)
    : Temporada(temporada), Jornada(jornada), Juego(juego), Left(std::int16_t(left - 190)),
      Top(std::int16_t(top + 12))
{
    ColorGrupo.fill(kFactoresPlata);
    // The fixed lists must be filled before Inicializar runs, because loading the weights looks up
    // each stored number among these items to set the list index.
    Lista(kCNEc).items = Numeros(1, 48);
    Lista(kCNEnfr).items = Numeros(1, 99);
    Lista(kCArG).items = Numeros(0, 100);
    Lista(kCArP).items = Numeros(0, 100);
    OcultarRangos();
    Inicializar();
}

// ------------------------------------------------------------ preparing

void NucleoFactores::Inicializar()
{
    const JuegoPesos juego = JuegoDe();
    // Opening the editor enables disabled weights again.
    if (!PesosActivados(juego)) {
        ActivarPesos(juego);
        InhabilitarHabilitado = false;
    }

    // Entry 0 stands for the general weights and entry k for match k, so the index of this list
    // serves directly as the match number in EntradaActiva. With matchday 0 there is only the
    // general entry.
    CEncuentros.items = {"PREDETERMINADO"};
    if (Jornada != 0) {
        if (Juego) {
            const TQuiniela q(Temporada, Jornada);
            for (int k = 1; k <= 15; ++k) {
                const PartidoQuiniela p = q.LeerPartido(std::int16_t(k));
                CEncuentros.items.push_back(p.NombreLocal() + " - " + p.NombreVisitante());
            }
        } else {
            const TQuiniGol q(Temporada, Jornada);
            for (int k = 1; k <= 6; ++k) {
                const PartidoQuiniGol p = q.GetEncuentro(short(k));
                CEncuentros.items.push_back(
                    LeerCampoTexto(reinterpret_cast<const unsigned char*>(p.Local), sizeof p.Local) + " - " +
                    LeerCampoTexto(reinterpret_cast<const unsigned char*>(p.Visitante), sizeof p.Visitante));
            }
        }
        BorrarPesosAntiguos(juego, Jornada);
    }

    // The seasons of the factor Campo: "2" up to 1 + the other stored seasons.
    NumTemporadasCampo = 1;
    ListaFactores& temporadas = Lista(kCNTemp);
    temporadas.items.clear();
    // The count starts at 1 for the current season and goes up before each entry is written. With
    // the current season and two others stored, the list is "2", "3" and NumTemporadasCampo ends
    // at 3, which TeclaLista uses as its limit. With no other season the list stays empty, with
    // index -1.
    for (const int s : CarpetasTemporadas())
        if (s != Temporada)
            temporadas.items.push_back(std::to_string(++NumTemporadasCampo));
    temporadas.texto = temporadas.items.empty() ? std::string() : temporadas.items.front();
    temporadas.indice = temporadas.items.empty() ? -1 : 0;

    EntradaActiva = 0;
    CEncuentros.indice = 0;
    CEncuentros.texto = CEncuentros.items.front();
    CargarPesos();
}

void NucleoFactores::CargarPesos()
{
    const JuegoPesos juego = JuegoDe();
    if (EntradaActiva == 0) {
        if (PesosActivados(juego)) {
            LeerPesos(ArchivoPesosGeneral(juego), Pesos);
        } else {
            // With the weights disabled the record goes back to its initial values, except for the
            // number of seasons, which is carried over.
            const std::uint8_t temporadas = Pesos.TemporadasCampo;
            Pesos = PesoFactores{};
            Pesos.TemporadasCampo = temporadas;
        }
    } else {
        // Neither file: nothing is read and the values on display stay.
        LeerPesosPartido(juego, EntradaActiva, Jornada, Pesos);
    }
    // The total has to be ready before the bars are placed, since MaximoBarra works from it. As
    // Pesos already holds the new weights, each bar asks for exactly its own stored share, which
    // fits whenever the total is 100 or less.
    SumaPesos = 0;
    for (int b = 0; b < 6; ++b)
        SumaPesos += Pesos.Byte(std::size_t(b));

    for (int b : {kClasificacion, kCampo, kRacha, kHistorial, kObjetivos, kArbitros, kOtrasCompeticiones})
        PonerBarra(b, Pesos.Byte(std::size_t(b)));
    PonerLista(kCNEc, Pesos.EncuentrosRacha);
    PonerLista(kCArG, Pesos.PorcentArbitroGeneral);
    PonerLista(kCArP, Pesos.PorcentArbitroParticular);
    OpcionesDelRegistro(true);
    OpcionesDelRegistro(false);
    // Comprobar, which the steps above may run, can only open saving and never closes it. This
    // assignment settles the state for the record just loaded.
    AplicarHabilitado = SumaPesos == 100;
}

void NucleoFactores::FormActivate()
{
    for (auto& l : Listas)
        l.filas = 8;
    CEncuentros.filas = 8;
    AplicarHabilitado = false;
    PPorcntVisible = false;
    if (Informar)
        Informar(kRecordatorio);
    // Saving was closed a few lines above, so after this call it is open only if the weights add
    // up to 100.
    Comprobar();
    if (QuitarFiltro)
        QuitarFiltro();
}

void NucleoFactores::CEncuentrosChange(int indice)
{
    // An index outside the list, such as the -1 of an empty selection, changes nothing: the
    // current entry and its weights stay.
    if (indice < 0 || indice >= int(CEncuentros.items.size()))
        return;
    OcultarPanel();
    EntradaActiva = std::uint16_t(indice);
    CEncuentros.indice = indice;
    CEncuentros.texto = CEncuentros.items[std::size_t(indice)];
    CargarPesos();
}

// ------------------------------------------------------------ the bars

int NucleoFactores::MaximoBarra(int barra) const { return 100 - SumaPesos + Pesos.Byte(std::size_t(barra)); }

void NucleoFactores::PonerBarra(int barra, int posicion)
{
    // A bar whose position changes runs its change rule.
    if (Posicion[std::size_t(barra)] == posicion)
        return;
    if (barra == kOtrasCompeticiones)
        BarOCompChange(posicion);
    else
        BarClasChange(barra, posicion);
}

// The position is stored first and judged afterwards. If it goes over MaximoBarra, PonerBarra
// moves the bar back to the saved weight, which runs this method once more with that value. The
// recursion ends because PonerBarra returns at once when the bar already stands where it is sent.
void NucleoFactores::BarClasChange(int barra, int posicion)
{
    Posicion[std::size_t(barra)] = posicion;
    // Hiding the panel on a change of bar is what lets MostrarRango build the one for the new bar,
    // as it does nothing while a panel is visible. Further moves of the same bar keep the open
    // panel.
    if (UltimaBarra != NombreBarra(barra)) {
        if (PlegarListas)
            PlegarListas();
        OcultarPanel();
        UltimaBarra = NombreBarra(barra);
    }
    const int guardado = Pesos.Byte(std::size_t(barra));
    if (posicion > MaximoBarra(barra)) {
        if (Pitido)
            Pitido();
        PonerBarra(barra, guardado);
        if (SumaPesos == 100)
            AplicarHabilitado = true;
        return;
    }
    Pesos.Byte(std::size_t(barra)) = std::uint8_t(posicion);
    std::uint32_t& color = ColorGrupo[std::size_t(barra)];
    // These two bars have no option panel, so only their colour follows the weight. The other bars
    // show theirs, and a weight of 0 hides it again.
    if (barra == kClasificacion || barra == kObjetivos) {
        color = posicion != 0 ? kFactoresVerdeAzulado : kFactoresPlata;
    } else {
        MostrarRango(barra == kCampo ? kRangoCampo : barra == kRacha ? kRangoRacha
                                                   : barra == kHistorial ? kRangoHistorial
                                                                         : kRangoArbitros);
        if (posicion == 0) {
            OcultarPanel();
            color = kFactoresPlata;
        } else {
            color = kFactoresVerdeAzulado;
        }
    }
    // Added up afresh from the record rather than adjusted by the difference. It must come before
    // Indicador, which prints the total.
    SumaPesos = 0;
    for (int b = 0; b < 6; ++b)
        SumaPesos += Pesos.Byte(std::size_t(b));
    AplicarHabilitado = SumaPesos == 100;
    Indicador(barra, posicion);
}

// Places the indicator beside the bar and writes the bar's weight and the total in it; "100"
// starts further left because it is wider. Only the six bars that share the total may come here,
// as the table of tops has six entries.
void NucleoFactores::Indicador(int barra, int posicion)
{
    LRealTexto = posicion == 100 ? "100" : DosCifras(posicion);
    LRealLeft = posicion == 100 ? 2 : 4;
    LTotalTexto = SumaPesos == 100 ? "100" : DosCifras(SumaPesos);
    LTotalLeft = SumaPesos == 100 ? 25 : 26;
    PPorcntTop = kArribaIndicador[barra];
    // The indicator moves 6 pixels per point, less one for each threshold reached. At 50 four
    // thresholds are passed, giving 6 * 50 + 3 - 4 = 299; at 100 all six are, giving 597.
    int c = 0;
    for (int umbral : {7, 19, 32, 44, 57, 69})
        c += umbral <= posicion;
    PPorcntLeft = 6 * posicion + 3 - c;
    PPorcntVisible = true;
}

// This weight has no upper check and leaves SumaPesos alone, since it does not take part in the
// 100. The percentage indicator is hidden because it describes only the six shared weights.
void NucleoFactores::BarOCompChange(int posicion)
{
    Posicion[kOtrasCompeticiones] = posicion;
    PPorcntVisible = false;
    if (PlegarListas)
        PlegarListas();
    OcultarPanel();
    ColorGrupo[kOtrasCompeticiones] = posicion != 0 ? kFactoresVerdeAzulado : kFactoresPlata;
    Pesos.PesoOtrasCompeticiones = std::uint8_t(posicion);
    // A change of this bar alone can be saved too.
    Comprobar();
}

// ------------------------------------------------------------ option panels

void NucleoFactores::OcultarRangos()
{
    // The casts are needed because a braced list in a for loop must have a single element type,
    // and the radios are of a derived one.
    for (MandoFactores* m : {static_cast<MandoFactores*>(&RTCamp), static_cast<MandoFactores*>(&RNTCamp),
                             static_cast<MandoFactores*>(&REnfrenT), static_cast<MandoFactores*>(&RDuelos),
                             &LTempActual, &LUltimas, &LTemporadas, &LEncAnteriores, &LTodos, &LUltimos, &LDuelos,
                             &LTotales, &LPorcentG, &LParticular, &LPorcentP})
        m->visible = false;
    for (auto& l : Listas)
        l.visible = false;
}

void NucleoFactores::OcultarPanel()
{
    PRangoVisible = false;
    PNomRVisible = false;
    RangoMostrado = kSinRango;
}

void NucleoFactores::MostrarRango(Rango r)
{
    // Built only while the panel is hidden: coming from another bar.
    if (PRangoVisible)
        return;
    switch (r) {
    case kRangoCampo: MostrarRangoCampo(); break;
    case kRangoRacha: MostrarRangoRacha(); break;
    case kRangoHistorial: MostrarRangoHistorial(); break;
    case kRangoArbitros: MostrarRangoArbitros(); break;
    default: return;
    }
    RangoMostrado = r;
    PRangoVisible = true;
    PNomRVisible = true;
}

// The option panels share one area, so each builder hides the controls of them all before placing
// its own. The two panels with radios finish with OpcionesDelRegistro, so that radio and list show
// the held value.
void NucleoFactores::MostrarRangoCampo()
{
    NombreRango = "CAMPO";
    MRang = {"        Indica si se tomaran en", "cuenta  solo los  encuentros ", "de la temporada actual  o los",
             "de un numero de temporadas determiadas."};
    MRangAlto = 82;
    OcultarRangos();
    Poner(RTCamp, true, 104, 5);
    Poner(LTempActual, true, 104, 20);
    Poner(RNTCamp, true, 134, 5);
    Poner(LUltimas, true, 134, 20);
    Poner(Lista(kCNTemp), true, 130, 57);
    Poner(LTemporadas, true, 134, 96);
    PRangoAlto = 160;
    OpcionesDelRegistro(true);
}

void NucleoFactores::MostrarRangoRacha()
{
    NombreRango = "RACHA";
    MRang = {"           Indica  el numero  de", "  encuentros   anteriores   al", "  encuentro  Activo, que  se ",
             "  se tomaran para  computar ", "  el Factor Racha."};
    MRangAlto = 78;
    OcultarRangos();
    Poner(Lista(kCNEc), true, 102, 6);
    Poner(LEncAnteriores, true, 106, 47);
    PRangoAlto = 135;
}

void NucleoFactores::MostrarRangoHistorial()
{
    NombreRango = "HISTORIAL";
    MRang = {"           Indica  el  numero de", " duelos    anteriores  que  se", " tendran   encuenta   en   el",
             " computo de Factor Historial", " Enfrentamientos."};
    MRangAlto = 72;
    OcultarRangos();
    Poner(REnfrenT, true, 100, 10);
    Poner(LTodos, true, 100, 29);
    Poner(RDuelos, true, 129, 10);
    Poner(LUltimos, true, 129, 29);
    Poner(Lista(kCNEnfr), true, 125, 67);
    Poner(LDuelos, true, 129, 109);
    PRangoAlto = 160;
    OpcionesDelRegistro(false);
}

void NucleoFactores::MostrarRangoArbitros()
{
    NombreRango = "ARBITROS";
    MRang = {"    Indica el peso Porcentual", " que  tendran  en  el calculo", " del nuevo Factor Arbitro, las",
             " estadisticas  Totales  y   las", " estadisticas con  cada  uno", " de los  Equipos que  forman",
             " el  encuentro que se evalua", " (Particulares)"};
    MRangAlto = 116;
    OcultarRangos();
    Poner(LTotales, true, 148, 10);
    Poner(Lista(kCArG), true, 145, 80);
    Poner(LPorcentG, true, 150, 125);
    Poner(LParticular, true, 178, 10);
    Poner(Lista(kCArP), true, 175, 80);
    Poner(LPorcentP, true, 180, 125);
    PRangoAlto = 206;
}

// ------------------------------------------------------------ options

void NucleoFactores::Comprobar()
{
    if (SumaPesos == 100)
        AplicarHabilitado = true;
}

// Serves both radio pairs. The first option stores 0; the second stores the number in the list, or
// leaves the field as it was if the text is not a number. The list keeps its text while disabled:
// with "3" in it, going to the first option and back stores 0 and then 3 again. Grey marks the
// labels of the option not chosen.
void NucleoFactores::ElegirOpcion(bool ultimas, RadioFactores& todas, RadioFactores& unas, int lista,
                                  MandoFactores& etiquetaTodas, MandoFactores& etiquetaUnas, MandoFactores& etiquetaFin,
                                  std::uint8_t& campo)
{
    todas.marcado = !ultimas;
    unas.marcado = ultimas;
    Lista(lista).habilitado = ultimas;
    if (!ultimas)
        campo = 0;
    else if (const int n = NumeroLista(Lista(lista).texto); n >= 0)
        campo = std::uint8_t(n);
    etiquetaUnas.color = etiquetaFin.color = ultimas ? kFactoresNegro : kFactoresPlata;
    etiquetaTodas.color = ultimas ? kFactoresPlata : kFactoresNegro;
    Comprobar();
}

void NucleoFactores::RTCampClick()
{
    ElegirOpcion(false, RTCamp, RNTCamp, kCNTemp, LTempActual, LUltimas, LTemporadas, Pesos.TemporadasCampo);
}

void NucleoFactores::RNTCampClick()
{
    ElegirOpcion(true, RTCamp, RNTCamp, kCNTemp, LTempActual, LUltimas, LTemporadas, Pesos.TemporadasCampo);
}

void NucleoFactores::REnfrenTClick()
{
    ElegirOpcion(false, REnfrenT, RDuelos, kCNEnfr, LTodos, LUltimos, LDuelos, Pesos.DuelosHistorial);
}

void NucleoFactores::RDuelosClick()
{
    ElegirOpcion(true, REnfrenT, RDuelos, kCNEnfr, LTodos, LUltimos, LDuelos, Pesos.DuelosHistorial);
}

void NucleoFactores::OpcionesDelRegistro(bool campo)
{
    // The radio pair from the held value (0: the first radio), the list on
    // the held number; a radio checked from code runs its click.
    const std::uint8_t valor = campo ? Pesos.TemporadasCampo : Pesos.DuelosHistorial;
    RadioFactores& todas = campo ? RTCamp : REnfrenT;
    RadioFactores& unas = campo ? RNTCamp : RDuelos;
    if (valor == 0) {
        if (!todas.marcado)
            campo ? RTCampClick() : REnfrenTClick();
        return;
    }
    // The list must get the number before the click runs, because the click copies the list's text
    // into the record. In the other order an old text would overwrite the value just loaded.
    PonerLista(campo ? kCNTemp : kCNEnfr, valor);
    if (!unas.marcado)
        campo ? RNTCampClick() : RDuelosClick();
}

// Sets text and index without running CambioLista, so one referee list can set the other without
// the change coming back. A number that is not among the items is still shown, with index -1.
void NucleoFactores::PonerLista(int lista, int numero)
{
    ListaFactores& l = Lista(lista);
    l.texto = std::to_string(numero);
    l.indice = -1;
    for (std::size_t i = 0; i < l.items.size(); ++i)
        if (l.items[i] == l.texto)
            l.indice = int(i);
}

void NucleoFactores::ElegirEnLista(int lista, int indice)
{
    ListaFactores& l = Lista(lista);
    if (indice < 0 || indice >= int(l.items.size()))
        return;
    l.indice = indice;
    l.texto = l.items[std::size_t(indice)];
    CambioLista(lista);
}

// Takes the text as it is, even if it is no number. CambioLista then leaves the record alone, and
// RegistroDeMandos reports the text on saving if that list is in use.
void NucleoFactores::TextoEscrito(int lista, const std::string& texto)
{
    Lista(lista).texto = texto;
    CambioLista(lista);
}

void NucleoFactores::CambioLista(int lista)
{
    const int n = NumeroLista(Lista(lista).texto);
    switch (lista) {
    case kCNTemp:
        if (n >= 0)
            Pesos.TemporadasCampo = std::uint8_t(n);
        break;
    case kCNEc:
        if (n >= 0)
            Pesos.EncuentrosRacha = std::uint8_t(n);
        break;
    case kCNEnfr:
        if (n >= 0)
            Pesos.DuelosHistorial = std::uint8_t(n);
        break;
    case kCArG:
    case kCArP:
        // The two referee shares always make 100.
        if (n >= 0 && n <= 100) {
            // Typing 70 in the general list puts 30 in the other and stores 70 and 30; typing 30
            // in the particular list gives the same pair. A number over 100 touches neither the
            // other list nor the record.
            const int otra = lista == kCArG ? kCArP : kCArG;
            PonerLista(otra, 100 - n);
            Pesos.PorcentArbitroGeneral = std::uint8_t(lista == kCArG ? n : 100 - n);
            Pesos.PorcentArbitroParticular = std::uint8_t(100 - Pesos.PorcentArbitroGeneral);
        }
        break;
    default: break;
    }
    Comprobar();
}

// Returns true only for backspace, which is left to the control. Every other key is dealt with
// here and answered with false, so an accepted digit changes the text through l.texto.
bool NucleoFactores::TeclaLista(int lista, char tecla, int caret, int inicio, int seleccion)
{
    ListaFactores& l = Lista(lista);
    const int limite = lista == kCNTemp ? NumTemporadasCampo : lista == kCNEc ? 48 : lista == kCNEnfr ? 99 : 100;
    if (tecla == 8)
        return true;
    // Enter takes the item at the current index, replacing whatever text was there; without a
    // valid index it does nothing.
    if (tecla == 13) {
        if (l.indice >= 0 && l.indice < int(l.items.size())) {
            l.texto = l.items[std::size_t(l.indice)];
            CambioLista(lista);
        }
        return false;
    }
    if (tecla < '0' || tecla > '9')
        return false;
    const std::size_t desde = std::size_t(std::max(0, inicio));
    // The start is checked first because substr throws when it lies beyond the end of the text. A
    // selection that runs past the end is simply cut short.
    const std::string elegido = desde < l.texto.size() ? l.texto.substr(desde, std::size_t(std::max(0, seleccion))) : "";
    std::string nuevo;
    if (elegido.size() <= 1 && tecla == '0')
        return false;
    if (elegido.size() == 2) {
        nuevo = std::string(1, tecla);
    } else {
        nuevo = l.texto;
        if (caret >= 0 && std::size_t(caret) < nuevo.size())
            nuevo.erase(std::size_t(caret), 1);
        nuevo += tecla;
    }
    const int n = NumeroLista(nuevo);
    // The new text is taken only within the limit of its list. In the one that goes up to 48, a 5
    // typed after "4" gives 45 and is accepted, while a 9 would give 49 and leaves "4" in place.
    if (n >= 0 && n <= limite) {
        l.texto = nuevo;
        CambioLista(lista);
    }
    return false;
}

// ------------------------------------------------------------ saving, leaving

bool NucleoFactores::RegistroDeMandos(PesoFactores& p, std::string& sinNumero) const
{
    p = Pesos;
    for (int b = 0; b < kBarras; ++b)
        p.Byte(std::size_t(b)) = std::uint8_t(Posicion[std::size_t(b)]);
    auto numero = [&](int lista, std::uint8_t& campo) {
        const int n = NumeroLista(Lista(lista).texto);
        if (n < 0 || n > 255) {
            sinNumero = Lista(lista).texto;
            return false;
        }
        campo = std::uint8_t(n);
        return true;
    };
    if (!numero(kCNEc, p.EncuentrosRacha))
        return false;
    if (RTCamp.marcado)
        p.TemporadasCampo = 0;
    else if (!numero(kCNTemp, p.TemporadasCampo))
        return false;
    if (REnfrenT.marcado)
        p.DuelosHistorial = 0;
    else if (!numero(kCNEnfr, p.DuelosHistorial))
        return false;
    return numero(kCArG, p.PorcentArbitroGeneral) && numero(kCArP, p.PorcentArbitroParticular);
}

void NucleoFactores::BtAplicarClick()
{
    if (!AplicarHabilitado)
        return;
    if (Reloj)
        Reloj();
    // Every way out after the clock has been put on must call this, and the error paths do so
    // before showing their message.
    auto fin = [this] {
        if (RelojFuera)
            RelojFuera();
    };
    PesoFactores p;
    std::string sinNumero;
    if (!RegistroDeMandos(p, sinNumero)) {
        fin();
        if (Error)
            Error("'" + sinNumero + "' no es un numero valido..");
        return;
    }
    const JuegoPesos juego = JuegoDe();
    const std::string ruta =
        EntradaActiva == 0 ? ArchivoPesosGeneral(juego) : ArchivoPesosPartido(juego, EntradaActiva, Jornada);
    if (!EscribirPesos(ruta, p)) {
        fin();
        if (Error)
            Error("No se han podido guardar los pesos de los factores..");
        return;
    }
    // The held record changes only after the file has been written, so a failed save leaves Pesos
    // as it was and saving still open.
    Pesos = p;
    // Weights found disabled come back with the first record of a match.
    if (!InhabilitarHabilitado && EntradaActiva != 0)
        ActivarPesos(juego);
    AplicarHabilitado = false;
    // Set after the test above, which needs to know whether the weights were found disabled. From
    // here on iaClick has something to disable, and saving stays closed until another change opens
    // it.
    InhabilitarHabilitado = true;
    fin();
}

void NucleoFactores::BtAplicarKeyPress(char tecla)
{
    if (tecla == 13)
        BtAplicarClick();
}

// Leaves without saving: changes not yet applied are lost with the editor's state.
void NucleoFactores::BtSalirClick()
{
    Cerrado = true;
    ResultadoModal = 1;
}

void NucleoFactores::BtSalirKeyPress(char tecla)
{
    if (tecla == 13)
        BtSalirClick();
}

void NucleoFactores::iaClick()
{
    if (!InhabilitarHabilitado)
        return;
    // Without a Confirmar callback the question is skipped and the weights are disabled directly.
    if (Confirmar && !Confirmar(kAvisoInhabilitar))
        return;
    const JuegoPesos juego = JuegoDe();
    // Weights already disabled (no general file) need no rename.
    if (PesosActivados(juego) && !DesactivarPesos(juego)) {
        // On failure the window stays open, since Cerrado is set only once the weights are
        // disabled.
        if (Error)
            Error("No se han podido inhabilitar los pesos de los factores..");
        return;
    }
    Cerrado = true;
    ResultadoModal = 1;
}

} // namespace brovena
