// The filter editor's window operations: the layout, the opening, the season
// and type choices, the limits mode, Inmediato and Calcular, Aplicar and Salir.
#include "filters/NucleoFiltros.h"

#include "filters/ActivosFiltros.h"
#include "platform/Formatos.h"
#include "platform/ProgramDir.h"

#include <charconv>
#include <chrono>

using namespace colores;
using K = ClaseControlFiltro;

// Appends the count to a prefix to make a control's name. The layout, the hints, the cursors and
// Pulsar all build or take apart these names, so the padding has to stay the same everywhere:
// "BtNFD" with 7 is "BtNFD07".
std::string NombreDd(const char* prefijo, int dd)
{
    return prefijo + brovena::DosDigitos(dd);
}

std::string Deseleccionadas(int n, const char* que)
{
    return "Las Quinielas con " + std::to_string(n) + " " + que + " han sido Deseleccionadas";
}

// Repeats the count inside the text handed to Deseleccionadas, which puts the first one in itself.
// With 3 the message reads "Las Quinielas con 3 UNOS, 3 EQUIS o 3 DOSES han sido Deseleccionadas".
std::string DeseleccionadasSignos(int n)
{
    const std::string c = std::to_string(n);
    // The joined string is a temporary that lives until the end of this full expression, so its
    // c_str() stays valid for the whole call.
    return Deseleccionadas(n, ("UNOS, " + c + " EQUIS o " + c + " DOSES").c_str());
}

namespace {

// Stands in when the constructor gets no environment, so entorno_ is never null and needs no test
// before use. One object, built at the first call, is shared by the windows that have none.
EntornoFiltros& EntornoNulo()
{
    static EntornoFiltros e;
    return e;
}

// Builds a control by value; fields not set here keep their defaults. padre is the index Anadir
// returned for the container, or -1 for a control placed straight on the window, and x and y count
// from that container's corner.
ControlFiltro C(const std::string& nombre, K clase, int padre, int x, int y, int w, int h,
                const std::string& titulo = {})
{
    ControlFiltro c;
    c.nombre = nombre;
    c.clase = clase;
    c.padre = padre;
    c.x = x;
    c.y = y;
    c.ancho = w;
    c.alto = h;
    c.titulo = titulo;
    return c;
}

// Like Color and Marcado, it takes a copy and returns it changed, so the calls can be nested
// around C before the control is added.
ControlFiltro Oculto(ControlFiltro c)
{
    c.visible = false;
    return c;
}

ControlFiltro Color(ControlFiltro c, std::uint32_t fuente)
{
    c.colorFuente = fuente;
    return c;
}

ControlFiltro Marcado(ControlFiltro c)
{
    c.marcado = true;
    return c;
}

} // namespace

// The caller's engine is kept by reference and must outlive the window. The controls have to exist
// before anything addresses them by name, so Disenar runs first and IniciarFiltro, which computes
// the first statistics and fills the season box, runs last.
NucleoFiltros::NucleoFiltros(MotorFiltros& motor, int left, int top, std::uint8_t tipo, std::uint16_t temporada,
                             float precio, std::uint8_t inmediato, EntornoFiltros* entorno)
    : Izquierda(left + 25), Arriba(top + 5), TipoFiltro(tipo), Temporada(temporada), PrecioApuesta(precio),
      Inmediato(inmediato), Est(temporada), motor_(motor), entorno_(entorno ? entorno : &EntornoNulo())
{
    Disenar();
    motor_.PonerCalculoInmediato(true);
    // With Inmediato at zero the window offers no calculation at all: the group is greyed and the
    // engine is taken out of immediate mode again.
    if (!Inmediato) {
        SinCalculo();
        motor_.PonerCalculoInmediato(false);
    }
    // The window's own bar and Esc follow every pass it runs.
    motor_.AsigBarraProgreso([this](int hechas, int total) {
        // Only the first call of a pass switches to the wait state. The flag stays set until
        // AplicarCambios learns that the pass has ended, so each Espera(true) is paired with a
        // single Espera(false).
        if (!primeraPasoFiltro_) {
            primeraPasoFiltro_ = true;
            entorno_->Espera(true);
            CursoresEspera();
        }
        // The bar and the events every few hundredths of a second: often
        // enough for a prompt Esc, seldom enough to cost the pass nothing.
        const auto ahora = std::chrono::steady_clock::now();
        // The zero call gets through even within 20 ms of the last update, so a new pass starts
        // with its bar at the beginning. Otherwise a call 5 ms after the last one is skipped and
        // one 25 ms after it is shown.
        if (hechas == 0 || ahora - ultimoAvance_ >= std::chrono::milliseconds(20)) {
            ultimoAvance_ = ahora;
            Controles.Poner("PBCalculo", &ControlFiltro::maximo, total);
            Controles.Poner("PBCalculo", &ControlFiltro::posicion, hechas);
            entorno_->ProcesarMensajes();
        }
        // Esc is asked for on each call, including those that leave the bar alone; false reports
        // that it was pressed.
        return !entorno_->EscPulsada();
    });
    IniciarFiltro();
}

NucleoFiltros::~NucleoFiltros()
{
    // The engine outlives the window: it must not call back into it.
    motor_.AsigBarraProgreso(nullptr);
}

// Adds each container before its contents, because the index Anadir returns is the parent of the
// controls that follow. PNumSig and PCant take the same place on the window, and so do PCantSigFD
// and GLimites, which is why they all start hidden until the filter type is known.
void NucleoFiltros::Disenar()
{
    auto& t = Controles;
    t.Anadir(C("Shape2", K::Forma, -1, 0, 0, kAncho, 20));
    t.ColorFondo("Shape2", kMarino);
    {
        // The titles leave gaps of blanks where LNumSig goes: Arial 10 bold.
        ControlFiltro c = Oculto(Color(C("LTFiltro", K::Etiqueta, -1, 8, 3, 0, 14), kBlanco));
        c.negrita = true;
        c.letra = 13;
        t.Anadir(c);
        // This assignment replaces the whole control, so the bold set for LTFiltro is lost and
        // must be set again, while the letter size falls back to the default.
        c = Oculto(Color(C("LNumSig", K::Etiqueta, -1, 591, 3, 0, 14), kRojo));
        c.negrita = true;
        c.colorFondo = kMarino;
        t.Anadir(c);
    }
    t.Anadir(C("Grafica", K::Grafica, -1, GraficaIzquierda, GraficaArriba, 740, 294));

    const int pNumSig = t.Anadir(Oculto(C("PNumSig", K::Panel, -1, 8, 320, 740, 32)));
    const char* const prefijos[3] = {"Uno", "Equis", "Dos"};
    const char* const letras[3] = {"1", "X", "2"};
    const std::uint32_t colorLetra[3] = {kMarino, kTeal, kNaranja};
    for (int dd = 0; dd <= 14; ++dd)
        for (int s = 0; s < 3; ++s) {
            // Each count has a column 45 wide with its three signs 14 apart. For count 2 and the
            // X, x is 33 + 90 + 14 = 137: the box goes there and its letter at 139. The last box
            // starts at 691 and ends at 704, inside the panel's 740.
            const int x = 33 + 45 * dd + 14 * s;
            ControlFiltro l = Color(C(NombreDd((std::string("L") + prefijos[s]).c_str(), dd), K::Etiqueta, pNumSig,
                                      x + 2, 0, 0, 12, letras[s]),
                                    colorLetra[s]);
            l.negrita = true;
            t.Anadir(l);
            t.Anadir(Marcado(C(NombreDd((std::string("C") + prefijos[s]).c_str(), dd), K::Casilla, pNumSig, x, 14,
                               13, 13)));
        }
    const int pCant = t.Anadir(Oculto(C("PCant", K::Panel, -1, 8, 320, 740, 32)));
    for (int dd = 0; dd <= 14; ++dd)
        t.Anadir(Marcado(C(NombreDd("C", dd), K::Casilla, pCant, 69 + 42 * dd, 10, 13, 13)));

    const int pFD = t.Anadir(Oculto(C("PFDSelec", K::Panel, -1, 100, 344, 600, 34)));
    {
        ControlFiltro f = C("ShapFig", K::Forma, pFD, 0, 0, 600, 34);
        f.colorPluma = kMarino;
        t.Anadir(f);
    }
    for (int dd = 0; dd <= 14; ++dd) {
        t.Anadir(Marcado(C(NombreDd("CF", dd), K::Casilla, pFD, 5 + 44 * dd, 11, 13, 13)));
        t.Anadir(Marcado(C(NombreDd("CFD", dd), K::Casilla, pFD, 21 + 44 * dd, 11, 13, 13)));
    }
    const int pTip = t.Anadir(Oculto(C("PRTipSig", K::Panel, -1, 284, 320, 151, 22)));
    {
        ControlFiltro f = C("ShTipSig", K::Forma, pTip, 0, 0, 151, 22);
        f.colorPluma = kMarino;
        t.Anadir(f);
        const char* const radios[3] = {"RSelec1", "RSelecX", "RSelec2"};
        const char* const etiquetas[3] = {"LSelec1", "LSelecX", "LSelec2"};
        const int xr[3] = {13, 64, 112}, xl[3] = {30, 82, 129};
        for (int s = 0; s < 3; ++s) {
            t.Anadir(C(radios[s], K::Radio, pTip, xr[s], 4, 14, 14));
            ControlFiltro l = Color(C(etiquetas[s], K::Etiqueta, pTip, xl[s], 4, 0, 14, letras[s]), kPlata);
            l.negrita = true;
            t.Anadir(l);
        }
    }
    const int pNom = t.Anadir(Oculto(C("PNomFig", K::Panel, -1, 338, 356, 80, 20)));
    {
        ControlFiltro l = Color(C("LNomF", K::Etiqueta, pNom, 34, 3, 0, 14), kMarino);
        l.negrita = true;
        t.Anadir(l);
    }
    // PFI, PNomFig and PFD form one row with gaps of 2: 312 + 24 = 336 is followed by 338, and 338
    // + 80 = 418 by 420. A change of one width has to move its neighbours.
    const int pFI = t.Anadir(Oculto(C("PFI", K::Panel, -1, 312, 356, 24, 20)));
    t.Anadir(C("ImgFI", K::Imagen, pFI, 0, 0, 24, 20));
    const int pFDr = t.Anadir(Oculto(C("PFD", K::Panel, -1, 420, 356, 24, 20)));
    t.Anadir(C("ImgFD", K::Imagen, pFDr, 0, 0, 24, 20));

    // The bottom row.
    const int gCant = t.Anadir(Oculto(Color(C("PCantSigFD", K::Grupo, -1, 12, 384, 120, 77, " Cantidad  Signos "), kRojo)));
    // Fifteen buttons in three rows of five. Button 7 falls in column 7 % 5 = 2 and row 7 / 5 = 1,
    // so it is placed at x = 6 + 44 = 50 and y = 16 + 20 = 36.
    for (int dd = 0; dd <= 14; ++dd) {
        ControlFiltro b = Color(C(NombreDd("BtNFD", dd), K::Boton, gCant, 6 + 22 * (dd % 5), 16 + 20 * (dd / 5), 21,
                                  19, std::to_string(dd)),
                                kMarino);
        b.cursor = CursorFiltro::Mano;
        t.Anadir(b);
    }
    const int gLim = t.Anadir(Oculto(Color(C("GLimites", K::Grupo, -1, 12, 384, 120, 77, "  LIMITES  "), kRojo)));
    // MAXIMO starts marked to agree with the ModoMaximo = 1 that FormShow sets for types 3 and 4.
    t.Anadir(Marcado(C("RLMax", K::Radio, gLim, 12, 22, 14, 14)));
    t.Anadir(Color(C("LLMax", K::Etiqueta, gLim, 30, 22, 0, 14, "MAXIMO"), kMarino));
    t.Anadir(C("RLMin", K::Radio, gLim, 12, 46, 14, 14));
    t.Anadir(Color(C("LLMin", K::Etiqueta, gLim, 30, 46, 0, 14, "MINIMO"), kPlata));

    const int gTemp = t.Anadir(Color(C("GTemp", K::Grupo, -1, 138, 384, 92, 77, " Temporadas "), kRojo));
    // The marked choices here and in the type group have to match IniciarFiltro, which starts with
    // NUltimas at -1 and the type Todas.
    t.Anadir(Marcado(C("RTTemp", K::Radio, gTemp, 8, 20, 14, 14)));
    t.Anadir(Color(C("LTTemp", K::Etiqueta, gTemp, 26, 20, 0, 14, "Todas"), kMarino));
    t.Anadir(C("RNTemp", K::Radio, gTemp, 8, 44, 14, 14));
    // LNult, CombNQui and LNTemp share the place beside RNTemp: first the plain caption, then the
    // box while a count is being chosen, then the chosen count as text.
    t.Anadir(Color(C("LNult", K::Etiqueta, gTemp, 26, 44, 0, 14, "N Ultimas"), kPlata));
    t.Anadir(Oculto(C("CombNQui", K::Combo, gTemp, 26, 41, 50, 20)));
    t.Anadir(Oculto(Color(C("LNTemp", K::Etiqueta, gTemp, 26, 44, 0, 14), kMarino)));

    const int gTQui = t.Anadir(Color(C("GTQui", K::Grupo, -1, 235, 384, 105, 77, " Tipo Quinielas "), kRojo));
    t.Anadir(Marcado(C("RBTodas", K::Radio, gTQui, 8, 18, 14, 14)));
    t.Anadir(Color(C("LTodas", K::Etiqueta, gTQui, 26, 18, 0, 14, "Todas"), kMarino));
    t.Anadir(C("RBLiga", K::Radio, gTQui, 8, 36, 14, 14));
    t.Anadir(Color(C("LLiga", K::Etiqueta, gTQui, 26, 36, 0, 14, "Liga"), kPlata));
    t.Anadir(C("RBMixta", K::Radio, gTQui, 8, 54, 14, 14));
    t.Anadir(Color(C("LMixta", K::Etiqueta, gTQui, 26, 54, 0, 14, "Mixta"), kPlata));

    const int pApt = t.Anadir(Color(C("PAptCost", K::Grupo, -1, 345, 384, 150, 77), kRojo));
    t.Anadir(Color(C("LApuest2", K::Etiqueta, pApt, 8, 16, 0, 14, "Apuestas :"), kRojo));
    {
        ControlFiltro f = C("ShapApst2", K::Forma, pApt, 70, 12, 76, 20);
        f.colorPluma = kMarino;
        f.colorFondo = kBlanco;
        t.Anadir(f);
        // The same shape is added a second time with only its name and height on the panel
        // changed, so both frames keep the same size and colours.
        f.nombre = "ShapCost2";
        f.y = 42;
        t.Anadir(f);
    }
    t.Anadir(Color(C("LApuesta2", K::Etiqueta, pApt, 131, 16, 0, 14), kMarino));
    t.Anadir(Color(C("LCost2", K::Etiqueta, pApt, 8, 46, 0, 14, "Coste :"), kRojo));
    t.Anadir(Color(C("LCoste2", K::Etiqueta, pApt, 131, 46, 0, 14), kMarino));

    const int gCalc = t.Anadir(Color(C("GCalculo", K::Grupo, -1, 500, 384, 152, 77, "           Calculo          "), kRojo));
    t.Anadir(Marcado(C("ChInmediato", K::Casilla, gCalc, 10, 20, 14, 14)));
    t.Anadir(Color(C("LInmediato", K::Etiqueta, gCalc, 28, 20, 0, 14, "Inmediato"), kMarino));
    {
        ControlFiltro b = C("BtCalcular", K::Boton, gCalc, 84, 36, 60, 22, "Calcular");
        // Starts disabled because the window opens in immediate mode; unticking ChInmediato
        // enables it.
        b.habilitado = false;
        t.Anadir(b);
    }
    t.Anadir(C("PBCalculo", K::Barra, gCalc, 10, 62, 134, 9));

    const int pOpc = t.Anadir(C("POpc", K::Panel, -1, 657, 384, 92, 77));
    {
        ControlFiltro b = C("BAplicar", K::Boton, pOpc, 10, 12, 72, 24, "Aplicar");
        b.habilitado = false;
        t.Anadir(b);
    }
    t.Anadir(C("BSalir", K::Boton, pOpc, 10, 44, 72, 24, "Salir"));
}

// Puts the statistics and the drawing state at their starting values. The choices must be in Est
// before CalcularEstadisticas, which computes from them.
void NucleoFiltros::IniciarFiltro()
{
    Est.NumTemporadas = 0;
    Est.NUltimas = -1;
    Est.PonerTipo(EstadisticasQuinielas::Tipo::Todas);
    Est.Temporadas[0] = std::int8_t(Temporada);
    for (int i = 1; i < 100; ++i)
        Est.Temporadas[i] = 101;
    Dibujando = 0;
    TecladoCombo = 0;
    // DibujarGrafica returns at once while this is 0, so it has to be 1 before the first drawing.
    Listo = 1;
    CantidadDibujo = 0;
    SignoDibujo = 1;
    CalcularEstadisticas();
}

// Recomputes for the seasons and type now held in Est, then brings the season box and the count
// buttons' hints up to date. It draws nothing: callers queue a clear and call DibujarGrafica
// afterwards.
void NucleoFiltros::CalcularEstadisticas()
{
    Est.CalcularEstadisticas();
    const std::vector<std::string> items = Est.OpcionesNumTemporadas();
    // The list is replaced only when it differs, so that a recalculation leaves the user's text in
    // the box alone. A new list resets that text to its first entry and therefore must not be
    // empty.
    if (Controles.Por("CombNQui").elementos != items) {
        Controles.Poner("CombNQui", &ControlFiltro::elementos, items);
        TextoCombo = items.front();
    }
    if (TipoFiltro >= 7 && TipoFiltro <= 10)
        for (int c = 0; c <= 14; ++c) {
            const int b = Controles.Indice(NombreDd("BtNFD", c));
            // A greyed button keeps the hint that says why.
            if (!EsGris(b))
                Controles.Sugerencia(b, Est.PistaCantidad(TipoFiltro, c, Opc()));
        }
}

// The greyed state is kept nowhere but in the font colour, so giving a button another colour also
// ends its greyed state. An index below zero counts as not grey.
bool NucleoFiltros::EsGris(int boton) const
{
    return boton >= 0 && Controles[boton].colorFuente == kSombraBoton;
}

// Changes the colour, cursor and hint but does not disable the button, so a click on it still
// reaches Pulsar and its handler.
void NucleoFiltros::Agrisar(int boton, const std::string& pista)
{
    Controles.ColorFuente(boton, kSombraBoton);
    Controles.Cursor(boton, CursorFiltro::Defecto);
    Controles.Sugerencia(boton, pista);
}

void NucleoFiltros::FormShow()
{
    Controles.Poner("CombNQui", &ControlFiltro::maximo, 8); // rows shown in the drop-down
    if (Inmediato) {
        // A filtered count of zero is ambiguous. With a filter active it means that no bet passed,
        // and 0 is shown; without one nothing has been filtered, and the full number of bets is
        // shown.
        if (motor_.NumFiltradas() != 0)
            MostrarApuestasCoste(motor_.NumFiltradas());
        else if (motor_.HayFiltroActivo())
            MostrarApuestasCoste(0);
        else
            MostrarApuestasCoste(motor_.NumApuestas());
    }
    // The engine learns the type before the controls for it are prepared.
    motor_.PonerTipoFiltro(TipoFiltro);
    switch (TipoFiltro) {
    case 1:
        PrepararNumSignos();
        FocoA("PNumSig");
        break;
    case 2:
        PrepararNumVariant();
        FocoA("PCant");
        break;
    case 3:
        ModoMaximo = 1;
        PrepararSignoSeg();
        FocoA("PNumSig");
        break;
    case 4:
        ModoMaximo = 1;
        PrepararVariantSeg();
        FocoA("PCant");
        break;
    case 5:
    case 6:
        // Types 5 and 6 share their preparation and graph and differ only in this flag: 0 for 5
        // and 1 for 6.
        ModoMaximo = TipoFiltro == 6;
        PrepararInterrup();
        FocoA("PCant");
        break;
    case 7:
    case 8:
        PrepararFiguras();
        CantidadFigura = 0;
        break;
    default:
        CantidadFigura = 0;
        CantidadDibujo = 15;
        PrepararDibujos();
        break;
    }
    // Types from 7 up open with the season, type, cost and calculation groups greyed, and the
    // focus goes to the count buttons. The DibujarGrafica call at the end then finds GTemp
    // disabled and queues just the base.
    if (TipoFiltro >= 7) {
        Controles.Visible("PCantSigFD", true);
        FocoA("PCantSigFD");
        Listo = 0;
        AgruposGrises();
        Listo = 1;
    }
    DibujarGrafica();
}

// Disabling GTemp does more than grey it: DibujarGrafica reads that state as the sign to queue
// only the base, and the season labels' clicks test it too.
void NucleoFiltros::AgruposGrises()
{
    for (const char* g : {"GTemp", "GTQui", "PAptCost", "GCalculo"}) {
        Controles.Habilitado(g, false);
        Controles.ColorFuente(g, kPlata);
    }
    // LLiga, LMixta and LNult are not listed because at opening they still have this colour from
    // the layout.
    for (const char* l : {"LTodas", "LTTemp", "LApuest2", "LApuesta2", "LCost2", "LCoste2", "LInmediato"})
        Controles.ColorFuente(l, kPlata);
    for (const char* c : {"RBTodas", "RBLiga", "RBMixta", "RTTemp", "RNTemp", "ChInmediato", "PBCalculo"})
        Controles.Habilitado(c, false);
}

// Hands over the queued graph commands in the order they were issued and leaves the queue empty,
// so each command is delivered once.
std::vector<ComandoGrafica> NucleoFiltros::TomarGrafica()
{
    std::vector<ComandoGrafica> r;
    r.swap(Grafica);
    return r;
}

void NucleoFiltros::Comando(ComandoGrafica::Tipo t)
{
    Grafica.push_back({t, {}});
}

// Queues a drawing with its data and shows the graph control, which Comando does not do.
void NucleoFiltros::Dibujar(const DatosGrafica& d)
{
    Grafica.push_back({ComandoGrafica::Tipo::Dibujar, d});
    Controles.Visible("Grafica", true);
}

void NucleoFiltros::DibujarGrafica()
{
    if (!Listo)
        return;
    // Without an enabled season group there is nothing to plot yet for these types, so the type's
    // own graph method is not called.
    if (TipoFiltro >= 7 && !Controles.Por("GTemp").habilitado) {
        Controles.Visible("Grafica", true);
        Comando(ComandoGrafica::Tipo::Base);
        return;
    }
    switch (TipoFiltro) {
    case 1: GraficaNumSignos(); break;
    case 2: GraficaNumVariant(); break;
    case 3: GraficaSignoSeg(); break;
    case 4: GraficaVariantSeg(); break;
    case 5:
    case 6: GraficaInterrup(); break;
    case 7:
    case 8: GraficaFiguras(); break;
    default: GraficaDibujos(); break;
    }
}

// ---------------------------------------------------------------------------
// Seasons and quiniela types.

void NucleoFiltros::RTTempClick()
{
    Controles.Marcado("RTTemp", true);
    Controles.Marcado("RNTemp", false);
    Controles.Visible("CombNQui", false);
    Controles.Visible("LNTemp", false);
    Controles.ColorFuente("LTTemp", kMarino);
    Controles.Visible("LNult", true);
    Controles.Titulo("LNult", "N Ultimas");
    Controles.ColorFuente("LNult", kPlata);
    // -1 stands for all seasons. It differs from 0, the current season, and from 1, the last one,
    // which are choices made in the box.
    Est.PonerNUltimas(-1);
    CalcularEstadisticas();
    Comando(ComandoGrafica::Tipo::LimpiarDatos);
    DibujarGrafica();
    if (TipoFiltro >= 7)
        FocoA("PCantSigFD");
}

void NucleoFiltros::LTTempClick()
{
    // AgruposGrises only recolours the labels, so a label's click has to ask whether its radio
    // button and group are enabled.
    if (Controles.Por("RTTemp").habilitado && Controles.Por("GTemp").habilitado)
        RTTempClick();
}

void NucleoFiltros::RNTempClick()
{
    // Only opens the box. The statistics and the graph stay as they are until the box is closed
    // with a valid count and CombNQuiExit applies it.
    Controles.Marcado("RTTemp", false);
    Controles.Marcado("RNTemp", true);
    Controles.ColorFuente("LTTemp", kPlata);
    Controles.Visible("CombNQui", true);
    Controles.Poner("CombNQui", &ControlFiltro::posicion, 0);
    // The text follows the first entry, the one just selected. With an empty list it becomes "0",
    // which LeerNumero accepts whatever the number of seasons.
    TextoCombo = Controles.Por("CombNQui").elementos.empty() ? "0" : Controles.Por("CombNQui").elementos.front();
    FocoA("CombNQui");
}

void NucleoFiltros::LNultClick()
{
    if (Controles.Por("RNTemp").habilitado && Controles.Por("GTemp").habilitado)
        RNTempClick();
}

void NucleoFiltros::LNTempClick()
{
    // After a count has been applied, a click on its text opens the box again for another choice.
    if (Controles.Por("GTemp").habilitado)
        RNTempClick();
}

void NucleoFiltros::CombNQuiKeyDown()
{
    // Marks that the keyboard is in use, so the next CombNQuiClick leaves the box open instead of
    // taking the entry as the final choice.
    TecladoCombo = 1;
}

namespace {
// The box's text as a season count: a plain number from 0 to the maximum.
bool LeerNumero(const std::string& texto, int maximo, int& n)
{
    const char* fin = texto.data() + texto.size();
    const auto r = std::from_chars(texto.data(), fin, n);
    // The whole text must be the number. With a maximum of 12, "12" passes, while "13", "-1",
    // "3a", " 3" and a value too large for an int fail. n is read only after a successful
    // conversion, so callers may pass it uninitialised, but they must not use it when the result
    // is false.
    return !texto.empty() && r.ec == std::errc() && r.ptr == fin && n >= 0 && n <= maximo;
}
} // namespace

bool NucleoFiltros::CombNQuiKeyPress(char tecla)
{
    // Only Enter (13) and Tab (9) can close the box; other keys pass through with false. Enter on
    // an invalid text also returns false and leaves the box open.
    if (tecla != 13 && tecla != 9)
        return false;
    int n;
    if (LeerNumero(TextoCombo, Est.NumTemporadas, n)) {
        TecladoCombo = 0;
        CerrarCombo();
        return false;
    }
    return tecla == 9; // a Tab that does not close the box goes nowhere
}

void NucleoFiltros::CombNQuiClick()
{
    // A click with no key before it is a final choice and closes the box. After a key the click
    // only clears the mark, so a following mouse click does close it.
    if (!TecladoCombo)
        CerrarCombo();
    TecladoCombo = 0;
}

void NucleoFiltros::CerrarCombo()
{
    if (!Controles.Por("CombNQui").visible)
        return;
    // Hidden before the count is applied, so that a second call, even one made during
    // CombNQuiExit, stops at the visibility test and the count is applied once.
    Controles.Visible("CombNQui", false);
    CombNQuiExit();
}

void NucleoFiltros::CombNQuiExit()
{
    int n;
    // A text that is no count of seasons is refused: nothing is recomputed.
    if (LeerNumero(TextoCombo, Est.NumTemporadas, n)) {
        Est.PonerNUltimas(n);
        AplicarNUltimas();
    }
}

void NucleoFiltros::AplicarNUltimas()
{
    Controles.Visible("CombNQui", false);
    Controles.Ancho("RNTemp", 14);
    Controles.Visible("LNult", false);
    Controles.Visible("LNTemp", true);
    // Read back from Est after PonerNUltimas has stored it: 0 gives " Actual", 1 gives "Ultima"
    // and 5 gives "5 Ultimas".
    const int n = Est.NUltimas;
    Controles.Titulo("LNTemp", n == 0 ? " Actual" : n == 1 ? "Ultima" : std::to_string(n) + " Ultimas");
    CalcularEstadisticas();
    Comando(ComandoGrafica::Tipo::LimpiarDatos);
    DibujarGrafica();
}

// t is 0, 1 or 2 and indexes both name tables without a check, so callers must keep to that range.
void NucleoFiltros::ElegirTipo(int t)
{
    const char* const radios[3] = {"RBTodas", "RBLiga", "RBMixta"};
    const char* const etiquetas[3] = {"LTodas", "LLiga", "LMixta"};
    if (!Controles.Por("GTQui").habilitado || !Controles.Por(radios[t]).habilitado)
        return;
    for (int i = 0; i < 3; ++i) {
        Controles.Marcado(radios[i], i == t);
        Controles.ColorFuente(etiquetas[i], i == t ? kMarino : kPlata);
    }
    // The type is stored before an open season box is closed below, because closing it may
    // recompute and draw, and that must already use the new type.
    Est.PonerTipo(t == 0 ? EstadisticasQuinielas::Tipo::Todas
                         : t == 1 ? EstadisticasQuinielas::Tipo::Liga : EstadisticasQuinielas::Tipo::Mixta);
    // An open box counts as confirmed: a valid text is applied as the number of seasons, an
    // invalid one is dropped and the earlier number stays.
    if (Controles.Por("CombNQui").visible) {
        Controles.Visible("CombNQui", false);
        CombNQuiExit();
    }
    CalcularEstadisticas();
    Comando(ComandoGrafica::Tipo::LimpiarDatos);
    DibujarGrafica();
    if (TipoFiltro >= 7)
        FocoA("PCantSigFD");
}

void NucleoFiltros::ElegirModo(bool maximo)
{
    // Only types 3 and 4 have a choice between maximum and minimum; for 5 and 6 the type itself
    // fixes it.
    if (TipoFiltro != 3 && TipoFiltro != 4)
        return;
    Controles.Marcado("RLMax", maximo);
    Controles.Marcado("RLMin", !maximo);
    Controles.ColorFuente("LLMax", maximo ? kMarino : kPlata);
    Controles.ColorFuente("LLMin", maximo ? kPlata : kMarino);
    // Set before the controls are prepared, in the same order as in FormShow. The old graph is
    // then cleared in full, not just its data.
    ModoMaximo = maximo;
    if (TipoFiltro == 3)
        PrepararSignoSeg();
    else
        PrepararVariantSeg();
    Comando(ComandoGrafica::Tipo::Limpiar);
    DibujarGrafica();
}

// ---------------------------------------------------------------------------
// Bets and cost, Inmediato, Calcular.

void NucleoFiltros::MostrarApuestasCoste(int n)
{
    // Fills in the count and the cost of n bets, but does not make the two figures visible if
    // OcultarApuestasCoste hid them; PasosComunes and AplicarCambios do that.
    Controles.ColorFuente("LApuest2", kMarino);
    Controles.ColorFuente("LCost2", kMarino);
    Controles.Visible("LApuest2", true);
    Controles.ColorFondo("ShapApst2", kBlanco);
    Controles.ColorFondo("ShapCost2", kBlanco);
    const std::string apuestas = std::to_string(n);
    Controles.Titulo("LApuesta2", apuestas);
    // The left edge is computed from the text, so it has to be set again with every new number.
    Controles.X("LApuesta2", brovena::IzquierdaAlineada(apuestas, 131, 131));
    const std::string coste = brovena::TextoCoste(PrecioApuesta, n);
    Controles.Titulo("LCoste2", coste);
    Controles.X("LCoste2", brovena::IzquierdaAlineada(coste, 131, 134));
    Controles.Poner("PBCalculo", &ControlFiltro::posicion, 0);
}

void NucleoFiltros::OcultarApuestasCoste()
{
    Controles.Habilitado("PAptCost", false);
    Controles.ColorFuente("LApuest2", kPlata);
    Controles.ColorFuente("LCost2", kPlata);
    Controles.Visible("LApuesta2", false);
    Controles.Visible("LCoste2", false);
    Controles.ColorFondo("ShapApst2", kCasiBlanco);
    Controles.ColorFondo("ShapCost2", kCasiBlanco);
}

void NucleoFiltros::SinCalculo()
{
    // Beyond the colours, the disabled ChInmediato matters: ChInmediatoClick returns at once, so
    // immediate mode cannot be switched on from here.
    OcultarApuestasCoste();
    Controles.Marcado("ChInmediato", false);
    Controles.Habilitado("ChInmediato", false);
    Controles.ColorFuente("LInmediato", kPlata);
    Controles.ColorFuente("GCalculo", kPlata);
    Controles.Habilitado("GCalculo", false);
}

void NucleoFiltros::AplicarCambios(const CambiosVentana& r)
{
    // Carries the engine's answer over to the controls. Each part stands alone, and SinCambio
    // leaves its control as it was.
    if (r.Filtrado) {
        Controles.Poner("PBCalculo", &ControlFiltro::posicion, 0);
        // A pass may end without having called the progress function; then no wait state was set
        // and there is none to undo.
        if (primeraPasoFiltro_) {
            CursoresNormales();
            entorno_->Espera(false);
        }
        primeraPasoFiltro_ = false;
    }
    if (r.BAplicar != CambiosVentana::SinCambio)
        Controles.Habilitado("BAplicar", r.BAplicar == CambiosVentana::Si);
    if (r.BtCalcular != CambiosVentana::SinCambio)
        Controles.Habilitado("BtCalcular", r.BtCalcular == CambiosVentana::Si);
    // Zero is a real count and is shown; a negative value means there is no count to show.
    if (r.MostrarApuestas >= 0)
        MostrarApuestasCoste(r.MostrarApuestas);
    if (r.Etiquetas != CambiosVentana::SinCambio) {
        Controles.Visible("LApuesta2", r.Etiquetas == CambiosVentana::Si);
        Controles.Visible("LCoste2", r.Etiquetas == CambiosVentana::Si);
    }
}

void NucleoFiltros::ChInmediatoClick()
{
    if (!Inmediato || !Controles.Por("ChInmediato").habilitado)
        return;
    // The mark is flipped here, in the controls' own state, and the new value decides the rest.
    const bool marcado = !Controles.Por("ChInmediato").marcado;
    Controles.Marcado("ChInmediato", marcado);
    Controles.Habilitado("BtCalcular", false);
    if (!marcado) {
        Controles.ColorFuente("LInmediato", kPlata);
        motor_.PonerCalculoInmediato(false);
        Controles.Habilitado("BtCalcular", true);
        return;
    }
    Controles.ColorFuente("LInmediato", kMarino);
    motor_.PonerCalculoInmediato(true);
    // Options may have changed while immediate mode was off, so the figures are brought up to date
    // as soon as it is on again.
    PasosComunes();
}

void NucleoFiltros::BtCalcularClick()
{
    if (!Controles.Por("BtCalcular").habilitado)
        return;
    PasosComunes();
    FocoA("GCalculo");
}

void NucleoFiltros::PasosComunes()
{
    // Picks the cheapest way to the right figures. Equal options need no pass: the present count
    // is shown, and Aplicar and Calcular are disabled.
    if (motor_.OpcionesIguales()) {
        Controles.Habilitado("BAplicar", false);
        if (motor_.HayApuestasFiltradas()) {
            MostrarApuestasCoste(motor_.NumFiltradas());
            if (motor_.HayResultado())
                motor_.DescartarResultado();
        } else
            MostrarApuestasCoste(motor_.NumApuestas());
        Controles.Habilitado("BtCalcular", false);
    } else if (motor_.HayResultado() && motor_.Aplicadas() && !motor_.HayRestricciones()) {
        // The engine already holds an applied result and reports no restrictions, so its count is
        // shown without another pass. In the remaining case the filter runs and AplicarCambios
        // shows the outcome.
        MostrarApuestasCoste(motor_.NumApuestasResultado());
        Controles.Habilitado("BtCalcular", false);
    } else
        AplicarCambios(motor_.AplicarFiltro());
    // The numbers shown are those of the options now, whichever way they came.
    Controles.Visible("LApuesta2", true);
    Controles.Visible("LCoste2", true);
}

void NucleoFiltros::BAplicarClick()
{
    if (!Controles.Por("BAplicar").habilitado)
        return;
    // The active filters are recomputed from the options before the window is marked closed, so
    // the caller finds them up to date when it reads ResultadoModal.
    RecalcularActivos(Opc(), TipoFiltro);
    ResultadoModal = kResultadoAplicar;
    Cerrado = true;
}

void NucleoFiltros::LMDButton1Click()
{
    // Leaves without the recalculation that Aplicar does; the caller tells the two apart by
    // ResultadoModal.
    ResultadoModal = kResultadoSalir;
    Cerrado = true;
}

void NucleoFiltros::PonerCursores(CursorFiltro c)
{
    // Each prefix is combined with the counts 0 to 14, so "C" covers C00 to C14, the boxes of
    // PCant.
    for (const char* p : {"CUno", "CEquis", "CDos", "CF", "CFD", "C", "BtNFD"})
        for (int dd = 0; dd <= 14; ++dd)
            Controles.Cursor(NombreDd(p, dd), c);
    for (const char* n : {"RLMax", "LLMax", "RLMin", "LLMin", "RTTemp", "LTTemp", "RNTemp", "LNult", "LNTemp",
                          "RBTodas", "RBLiga", "RBMixta", "LTodas", "LLiga", "LMixta", "ChInmediato", "LInmediato",
                          "BAplicar", "BSalir"})
        Controles.Cursor(n, c);
}

void NucleoFiltros::CursoresEspera()
{
    PonerCursores(CursorFiltro::Espera);
}

void NucleoFiltros::CursoresNormales()
{
    // The count buttons' own cursor is the hand.
    PonerCursores(CursorFiltro::Defecto);
    // Greyed buttons are left with the default cursor, as Agrisar set it; the hand would suggest
    // that they can be chosen.
    for (int dd = 0; dd <= 14; ++dd) {
        const int b = Controles.Indice(NombreDd("BtNFD", dd));
        if (!EsGris(b))
            Controles.Cursor(b, CursorFiltro::Mano);
    }
}

void NucleoFiltros::Pulsar(const std::string& n)
{
    // The progress function processes messages in the middle of a pass, so a click can arrive
    // while the engine is working. It is dropped unless the engine reports itself free, and a
    // closed window takes no more clicks.
    if (Cerrado || !motor_.Libre())
        return;
    // A label leads to the same action as its button. The full names are compared first because
    // the last test takes other names beginning with C as cells; ChInmediato is caught before it
    // and CombNQui is excluded by name. For a count button the two digits after the prefix are the
    // count: "BtNFD07" has 7 characters and gives 7.
    if (n == "LTTemp") LTTempClick();
    else if (n == "RTTemp") { if (Controles.Por("RTTemp").habilitado) RTTempClick(); }
    else if (n == "LNult") LNultClick();
    else if (n == "RNTemp") { if (Controles.Por("RNTemp").habilitado) RNTempClick(); }
    else if (n == "LNTemp") LNTempClick();
    else if (n == "RBTodas" || n == "LTodas") ElegirTipo(0);
    else if (n == "RBLiga" || n == "LLiga") ElegirTipo(1);
    else if (n == "RBMixta" || n == "LMixta") ElegirTipo(2);
    else if (n == "RLMax" || n == "LLMax") ElegirModo(true);
    else if (n == "RLMin" || n == "LLMin") ElegirModo(false);
    else if (n == "ChInmediato" || n == "LInmediato") ChInmediatoClick();
    else if (n == "BtCalcular") BtCalcularClick();
    else if (n == "BAplicar") BAplicarClick();
    else if (n == "BSalir") LMDButton1Click();
    else if (n == "ImgFD") ImgFDClick();
    else if (n == "ImgFI") ImgFIClick();
    else if (n == "RSelec1" || n == "LSelec1") { if (Controles.Por("RSelec1").visible) ElegirSigno(1); }
    else if (n == "RSelecX" || n == "LSelecX") { if (Controles.Por("RSelecX").visible) ElegirSigno(2); }
    else if (n == "RSelec2" || n == "LSelec2") { if (Controles.Por("RSelec2").visible) ElegirSigno(3); }
    else if (n.rfind("BtNFD", 0) == 0 && n.size() == 7) BtNFD00Click(std::stoi(n.substr(5)));
    else if (n.size() >= 3 && n[0] == 'C' && n != "CombNQui") ClicCelda(n);
}
