// The editor's frame: constructors, activation, the opening of each mode,
// leaving, the click dispatch and the plain seams.
#include "editor/quiniela/NucleoCubrirQuin.h"

#include "model/Clasebdequipos.h"
#include "model/Clasebdquinielas.h"
#include "model/Claseapuestas.h"
#include "model/Clasedistancias.h"
#include "model/Clasequiniela.h"
#include "model/Clasequinielamc.h"
#include "model/Clasequinielamd.h"
#include "model/Clasequinielamr.h"
#include "model/Clasequinielarm.h"
#include "model/Clasequinielasn.h"
#include "filters/Claseopcfiltr.h"
#include "platform/Archivos.h"
#include "scrutiny/Descargas.h"
#include "scrutiny/Dictado.h"
#include "platform/Formatos.h"
#include "platform/Notificador.h"
#include "platform/ProgramDir.h"

#include <algorithm>
#include <cmath>

namespace brovena {

// ------------------------------------------------------------ environment

bool EntornoEditor::ImagenLegible(const std::string& ruta)
{
    // A file of zero bytes counts as unreadable, because the size must be above 0.
    return TamanoArchivo(RutaSinMayusculas(ruta)) > 0;
}

// The constructor falls back on this shared instance when it is given a null environment, so
// entorno_ always points to something callable.
EntornoEditor& EntornoNulo()
{
    static EntornoEditor e;
    return e;
}

// ------------------------------------------------------------ plain seams

void CalculoCubrirQuin::OcultarSistemaAutomatico(NucleoCubrirQuin& e)
{
    TablaControles& t = e.Controles;
    // The flag records that GSistemaNulo shows its percentages caption, so flag and caption are
    // cleared together.
    e.SistemaPorcentajes = false;
    t.Titulo(e.Id("GSistemaNulo"), "");
    for (const char* n : {"LNDobles", "ND", "LNTriples", "NT", "LReduc", "NR"})
        t.Visible(e.Id(n), false);
    // LDirect takes the place of the doubles, triples and reduction read-outs hidden just above.
    t.Visible(e.Id("LDirect"), true);
    t.Titulo(e.Id("EInfor"), "");
}

// Puts the covering-errors panel back to its inactive look, with LDist shown instead of the
// ComDist list, and frees the distances it worked with.
void CalculoCubrirQuin::OcultarPanelDistancia(NucleoCubrirQuin& e)
{
    TablaControles& t = e.Controles;
    t.Visible(e.Id("PAnulaSignos"), false);
    t.Visible(e.Id("ComDist"), false);
    t.ColorFuente(e.Id("LDiferencia"), kColorPlata);
    t.Visible(e.Id("LDist"), true);
    e.Distancias.reset();
    t.Visible(e.Id("GDistancia"), false);
}

void CalculoCubrirQuin::MostrarPanelReducciones(NucleoCubrirQuin& e)
{
    e.Controles.Visible(e.Id("GReducciones"), true);
}

// Disabling the boxes has an effect beyond their look: Niveles takes a level as offered when its
// box is enabled, so after this call it reports none of the three.
void CalculoCubrirQuin::OcultarPanelReducciones(NucleoCubrirQuin& e)
{
    TablaControles& t = e.Controles;
    for (const char* n : {"CReducc11", "CReducc12", "CReducc13"}) {
        t.Marcado(e.Id(n), false);
        t.Habilitado(e.Id(n), false);
    }
    for (const char* n : {"LReducc11", "LReducc12", "LReducc13"})
        t.Habilitado(e.Id(n), false);
    t.Visible(e.Id("GReducciones"), false);
}

void CalculoCubrirQuin::DesactivarApuestasCoste(NucleoCubrirQuin& e)
{
    TablaControles& t = e.Controles;
    t.Colores(e.Id("ShapApst2"), kColorCaraBoton);
    t.Colores(e.Id("ShapCost2"), kColorCaraBoton);
    t.ColorFuente(e.Id("LApuest2"), kColorPlata);
    t.ColorFuente(e.Id("LCost2"), kColorPlata);
    t.Titulo(e.Id("LApuesta2"), "");
    t.Titulo(e.Id("LCoste2"), "");
    // HayDesarrollo says that this box summarises a development, so it has to fall together with
    // the captions emptied above.
    e.HayDesarrollo = 0;
}

void CalculoCubrirQuin::DesactivarProbabilidades(NucleoCubrirQuin& e)
{
    TablaControles& t = e.Controles;
    t.ColorFuente(e.Id("GrpPorcent"), kColorPlata);
    // Each hit level has a caption and a value, for 11 the labels L11pr and LPrcj11; the value
    // loses its old figure as well as its colour, so no stale percentage stays readable.
    for (int n = 11; n <= 14; ++n) {
        t.ColorFuente(e.Id("L" + std::to_string(n) + "pr"), kColorPlata);
        const int v = e.Id("LPrcj" + std::to_string(n));
        t.ColorFuente(v, kColorPlata);
        t.Titulo(v, "- %");
    }
}

void CalculoCubrirQuin::DeshabilitarCalculo(NucleoCubrirQuin& e)
{
    e.Controles.Habilitado(e.Id("BtCocer"), false);
    e.Controles.Habilitado(e.Id("BtGenerar"), false);
}

// The flag and the colour of the GFiltros caption change together, here and in
// InhabilitarPanelFiltros; setting one alone would make the panel show a state the editor does not
// hold.
void CalculoCubrirQuin::HabilitarPanelFiltros(NucleoCubrirQuin& e)
{
    e.FiltrosHabilitados = true;
    e.Controles.ColorFuente(e.Id("GFiltros"), kColorRojo);
}

void CalculoCubrirQuin::InhabilitarPanelFiltros(NucleoCubrirQuin& e)
{
    e.FiltrosHabilitados = false;
    e.Controles.ColorFuente(e.Id("GFiltros"), DesdeBGR(0xC8C8C8));
}

// Reads the levels back from the controls. The fields not touched here keep their defaults: no
// level developed, coverage 100 and distance 0.
CalculoCubrirQuin::NivelesReduccion CalculoCubrirQuin::Niveles(NucleoCubrirQuin& e)
{
    NivelesReduccion n;
    // The order fixes the index of ofrecido: 0 is the level of 13, 1 that of 12 and 2 that of 11.
    const char* const cajas[3] = {"CReducc13", "CReducc12", "CReducc11"};
    for (int k = 0; k < 3; ++k) {
        const int i = e.Id(cajas[k]);
        n.ofrecido[std::size_t(k)] = i >= 0 && e.Controles[i].habilitado;
    }
    const int dist = e.Id("ComDist");
    // Distances count from 1 while list rows count from 0, so row 0 gives 1 and row 2 gives 3. An
    // empty list or no chosen row leaves 0, which means none.
    if (dist >= 0 && e.Controles[dist].indice >= 0 && !e.Controles[dist].elementos.empty())
        n.distancia = std::uint8_t(e.Controles[dist].indice + 1);
    return n;
}

void CalculoCubrirQuin::LimpiarCalculo(NucleoCubrirQuin& e, bool borrar)
{
    // The option set is replaced, not just freed, so code that runs afterwards still finds one;
    // only the earlier snapshot becomes null.
    e.OpcFiltros = std::make_unique<TFiltrOpc>();
    e.OpcFiltrosAnterior.reset();
    // These two are shared pointers and may hold the same set. The reset gives up the editor's
    // share only, so another holder keeps its columns.
    e.Apuestas.reset();
    e.ApuestasFiltradas.reset();
    e.SignosCalculo.reset();
    e.NumApuestas = e.NumApuestasGeneradas = e.NumApuestasFiltradas = 0;
    // The imported mark survives a clearing that comes from a sign assignment; only Borrar takes
    // it away.
    if (borrar)
        e.PonerImportadas(false);
    // These are virtual calls, so a derived calculation that reuses this method gets its own panel
    // operations run from here.
    OcultarPanelDistancia(e);
    OcultarPanelReducciones(e);
    e.Controles.Titulo(e.Id("GEnActivos"), "Encuentros afectados por todos los filtros ");
    InhabilitarPanelFiltros(e);
    DesactivarApuestasCoste(e);
    DesactivarProbabilidades(e);
}

// The constructor's default argument copies this struct, so seams set later reach only editors
// built afterwards. The copy shares the fuentes and escrutinio objects, which therefore serve
// several editors and should not keep the state of one.
CosturasCubrirQuin& CosturasCubrirQuin::Programa()
{
    static CosturasCubrirQuin c;
    return c;
}

// ------------------------------------------------------------ the editor

NucleoCubrirQuin::NucleoCubrirQuin(EntornoEditor* entorno, CosturasCubrirQuin costuras)
    : entorno_(entorno ? entorno : &EntornoNulo()), costuras_(std::move(costuras))
{
    // The factory goes first and replaces whatever calculo held, giving this editor a calculation
    // of its own. The null tests that follow put a plain seam in each empty place, also when the
    // factory returns null, so Calculo(), Fuentes() and Escrutinio() can dereference without a
    // check.
    if (costuras_.nuevoCalculo)
        costuras_.calculo = costuras_.nuevoCalculo();
    if (!costuras_.calculo)
        costuras_.calculo = std::make_shared<CalculoCubrirQuin>();
    if (!costuras_.fuentes)
        costuras_.fuentes = std::make_shared<FuentesCubrirQuin>();
    if (!costuras_.escrutinio)
        costuras_.escrutinio = std::make_shared<EscrutinioCubrirQuin>();
    DirAplicacion = brovena::CarpetasActuales();
    // The methods find controls by name or stored id, and the ids start at -1, so the layout has
    // to exist before an opening constructor such as CrearVer touches a control.
    Disenar();
    Controles.TomarCambios();
}

// Defined here because the header only forward-declares the classes held by unique_ptr, and
// deleting them needs the full definitions included above.
NucleoCubrirQuin::~NucleoCubrirQuin() = default;

// Keeps the four table pointers without copying, so the caller's tables must outlive the editor.
// Nothing is loaded yet; that waits for FormShow.
void NucleoCubrirQuin::CrearCubrir(std::uint16_t temporada, std::uint8_t jornada, FilaPronostico* pronosticoPropio,
                                   PronosticoGoles* pronosticoPleno, TablaResultadosPartidos* tablaResultados,
                                   TablaConfianza* confianzaPronostico, std::int16_t left, std::int16_t top)
{
    Temporada = temporada;
    Jornada = jornada;
    PronosticoPropio = pronosticoPropio;
    PronosticoPleno = pronosticoPleno;
    TablaResultados = tablaResultados;
    ConfianzaPronostico = confianzaPronostico;
    Modo = ModoCubrir;
    Libre = 1;
    // FormShow returns at once while this is 0, so setting it is what lets the opening run;
    // FormShow clears it at its end.
    PrimeraVez = 1;
    // The place derives from the caller's corner: left 500 and top 100 give 306 and 120. The
    // result is narrowed to 16 bits.
    PosLeft = std::int16_t(left - 194);
    PosTop = std::int16_t(top + 20);
    LeftFormulario = PosLeft;
    TopFormulario = PosTop;
}

// Serves both viewing and scrutiny. The own-forecast pointers stay null in these modes, so code
// shared with cover mode must test Modo before it uses them.
void NucleoCubrirQuin::CrearVer(std::uint16_t temporada, std::uint8_t jornada, std::uint8_t modo, std::int16_t left,
                                std::int16_t top)
{
    Temporada = temporada;
    Jornada = jornada;
    Modo = modo;
    Libre = 1;
    PrimeraVez = 1;
    // Holds only until the opening, as FormShow sets 534 in both of these modes.
    AltoFormulario = 530;
    Controles.Visible(Id("Shape16"), false);
    PosLeft = std::int16_t(left - 194);
    // The vertical offset is 9 here, against 20 in CrearCubrir: top 100 gives 109.
    PosTop = std::int16_t(top + 9);
    LeftFormulario = PosLeft;
    TopFormulario = PosTop;
}

// Modo stays 0, which is none of the three modes, and the report is written before this call
// returns.
void NucleoCubrirQuin::CrearInforme(std::uint16_t temporada)
{
    Temporada = temporada;
    PrimeraVez = 1;
    Escrutinio().GenerarInformeTemporada(*this);
}

const char* NucleoCubrirQuin::SugerenciaFuente(Fuente f)
{
    switch (f) {
    case FuentePropia: return "Asignar signos pronosticos Brovena";
    case FuenteUsuarios: return "Asignar signos pronosticos Usuarios";
    case FuenteLae: return "Asignar signos pronosticos LAE";
    case FuenteCuotas: return "Asignar signos pronosticos Cuotas";
    default: return "Tipo Porcentajes Activo";
    }
}

const char* NucleoCubrirQuin::GlifoFuente(Fuente f)
{
    // A value outside the first three, FuenteNinguna included, gets the odds picture, so the
    // result is never null.
    switch (f) {
    case FuentePropia: return "Img/BV.bmp";
    case FuenteUsuarios: return "Img/User.bmp";
    case FuenteLae: return "Img/Lae.bmp";
    default: return "Img/Cuotas.bmp";
    }
}

// Sets the source and the hint of BtPrAct in one step; assigning FuenteEnUso directly would leave
// the button naming the previous source.
void NucleoCubrirQuin::PonerFuenteEnUso(Fuente f)
{
    FuenteEnUso = f;
    Controles.Sugerencia(idBtPrAct_, SugerenciaFuente(f));
}

void NucleoCubrirQuin::AlinearNumero(int control, const std::string& texto, int ancla, int anclaDecimal)
{
    TituloAlineado(Controles, control, texto, ancla, anclaDecimal);
    // The white box is measured from the cost label's left edge, so it can be fitted only after
    // the label has been placed.
    if (control == idLECostAcrt_)
        CajaCoste();
}

void NucleoCubrirQuin::CajaCoste()
{
    constexpr int kIzquierda = 64, kDerecha = 120; // the box as laid out, in the cost panel
    const Control& coste = Controles[idLECostAcrt_];
    // The box grows leftwards only, with a margin of 4. A cost starting at 50 gives left 46 and
    // width 74; one starting at 80 keeps the laid-out 64 and width 56. The right edge is 120 in
    // both cases.
    const int izquierda = coste.titulo.empty() ? kIzquierda : std::min(kIzquierda, coste.izquierda - 4);
    const int caja = Id("Shape1");
    Controles.Izquierda(caja, izquierda);
    Controles.Ancho(caja, kDerecha - izquierda);
}

bool NucleoCubrirQuin::CargarImagen(int control, std::string_view relativa)
{
    return CargarImagenControl(*entorno_, Controles, control, relativa);
}

const EstadoCasilla* NucleoCubrirQuin::Casilla(std::string_view nombre) const
{
    const int i = Id(nombre);
    // The index celda also serves the sign cells, which live in signos_, so the class is tested
    // before it is used on casillas_. An unknown name gives null too.
    if (i < 0 || Controles[i].clase != ClaseControl::CeldaNumerica)
        return nullptr;
    return &casillas_[std::size_t(Controles[i].celda)];
}

std::uint8_t NucleoCubrirQuin::LigaPartido(const PartidoQuiniela& p, const TBDEquipos& equipos)
{
    if (p.Division == 0)
        return 0;
    const std::uint8_t codigo = equipos.CodigoEquipo(p.NombreLocal());
    // Only codes 1 to 5 have a league image. A home team with code 3 gives 3, while a code of 7
    // counts as another tournament and gives 0.
    return codigo >= 1 && codigo <= 5 ? codigo : 0;
}

// ------------------------------------------------------------ activation

void NucleoCubrirQuin::FormActivate()
{
    // The lambda reads Libre each time it is asked, so later changes take effect without setting
    // the filter again. It captures this, so it must be taken off before the editor is destroyed;
    // BtSalirClick does that when it runs to its end.
    entorno_->PonerFiltroClics([this] { return Libre != 0; });
    if (Modo != ModoCubrir) {
        Controles.Cursor(idGQuiniela_, kCursorDefecto);
        return;
    }
    CursorPincel = 1;
    for (const char* n : {"PAnulaSignos", "SSelec", "ShaPV", "ShapSV", "ShapTD", "SResult"})
        Controles.Cursor(Id(n), kNumCursorPincel);
    Controles.Cursor(idGQuiniela_, kCursorDefecto);
    // The file name is the league number followed by 1, so league 3 loads Img/31.bmp into L3.
    for (int k = 1; k <= 5; ++k)
        CargarImagen(Id("L" + std::to_string(k)), "Img/" + std::to_string(k) + "1.bmp");
    // The second picture of each pair is used while that source has not been read.
    CargarImagen(Id("ImgCt"), CuotasLeidas ? "Img/BolFich.bmp" : "Img/BolFichN.bmp");
    CargarImagen(Id("ImgLae"), LaeLeido ? "Img/BoLae.bmp" : "Img/BoLaeN.bmp");
}

// ------------------------------------------------------------ opening

void NucleoCubrirQuin::FormShow()
{
    // Showing the window again must not reload the matchday or reset the bet, so everything below
    // runs once per opening constructor.
    if (!PrimeraVez)
        return;
    // The window is served while it opens (the grid restored, the files read);
    // a click taken then would mark a method whose bet is not made yet.
    const std::uint8_t libre = Libre;
    Libre = 0;
    TablaControles& t = Controles;
    CargarImagen(Id("ImgElig8"), "Img/Elige8.bmp");
    // The winnings and dictation buttons have no caption: their glyphs say
    // what they do.
    CargarImagen(Id("BtPremios"), "Img/IcGanancias.bmp");
    CargarImagen(Id("BtPlay"), "Img/IcDictar.bmp");
    CargarImagen(Id("BtPlayN"), "Img/IcDetener.bmp");
    // Each source's button shows the glyph its source gives BtPrAct, so the
    // active one is told by its picture.
    for (const auto& [boton, fuente] : {std::pair{"BtPrBV", FuentePropia}, std::pair{"BtLae", FuenteLae},
                                        std::pair{"BtPrCuot", FuenteCuotas}, std::pair{"BtPUsers", FuenteUsuarios}})
        CargarImagen(Id(boton), GlifoFuente(fuente));
    if (Modo == ModoCubrir)
        CargarImagen(Id("Imginf"), "Img/infP.bmp");
    // The marks and flags left by an earlier state are cleared before CargarJornada and the
    // opening of the mode, which work on them.
    EstadoCasillas = {};
    GuardaInmunizacion = 0;
    Cancelado = 0;
    Dictado = 0;
    AsignacionAutomatica = 0;
    for (const char* n : {"ComDist", "NT", "ND"})
        t.FilasLista(Id(n), 8);
    t.IndiceLista(Id("NT"), 0);
    t.IndiceLista(Id("ND"), 0);

    if (Modo == ModoCubrir) {
        CuotasLeidas = LaeLeido = NumFuentes = 0;
        // Goal classes run from 0 to 3, so 4 matches none of them.
        PlenoProbableL = PlenoProbableF = 4;
        NumUsuarios = 0;
        FlagsClasificacion = {};
        // The flags and counts of the sources are zeroed first, so a source that does not come
        // stays marked as unread.
        LeerFuentes();
        Documento = std::make_unique<DocumentoPronostico>();
        LimpiarPronosticosXML();
        // Adds the matchday to the caption already there. A second run would add it twice, which
        // the PrimeraVez test prevents.
        t.Titulo(idGQuiniela_, C("GQuiniela").titulo + DosDigitos(Jornada) + "  ");
    }

    // The matchday is common to the three modes and has to be loaded before the branch below opens
    // a method, a saved bet or the scrutiny.
    CargarJornada();

    const int lMenu = Id("LMenu");
    if (Modo == ModoCubrir) {
        t.Titulo(lMenu, std::string(35, ' ') + "C U B R I R     Q U I N I E L A");
        const int el = Id("BtEliminar");
        // The button turns into the .txt command only if its picture loads; otherwise it keeps its
        // caption and hint as laid out. In ModoVer the caption of BtOnLine changes in either case.
        if (CargarImagen(el, "Img/Ictxt.bmp")) {
            t.TamanoFuente(el, 11);
            t.Titulo(el, ".txt");
            t.MostrarSugerencia(el, true);
            t.Sugerencia(el, "Generar Archivo .txt");
        }
        t.MostrarSugerencia(idBtPrAct_, true);
        LSencillaClick();
        // Written after the method has been opened, so that nothing the opening puts on the
        // information line replaces the notice.
        if (SinRespuestaServicio)
            t.Titulo(idEInfor_, TextoSinRespuestaServicio(!CuotasLeidas));
    } else if (Modo == ModoVer) {
        t.Titulo(lMenu, std::string(38, ' ') + "V E R      Q U I N I E L A S");
        const int on = Id("BtOnLine");
        t.TamanoFuente(on, 11);
        t.Titulo(on, ".txt");
        if (CargarImagen(on, "Img/Ictxt.bmp")) {
            t.MostrarSugerencia(on, true);
            t.Sugerencia(on, "Generar Archivo .txt");
        }
        Dictado = 1;
        AltoFormulario = 534;
        t.Alto(Id("SFondo"), 498);
        AbrirPrimeraQuiniela();
    } else if (Modo == ModoEscrutinio) {
        t.Titulo(lMenu, std::string(29, ' ') + "E S C R U T I N I O    Q U I N I E L A");
        // The scrutiny counters go back to zero before IniciarEscrutinio, at the end of this
        // branch, starts from them.
        NumEncuentrosConSigno = 0;
        PlenoCompleto = PlenoLocalCompleto = PlenoForaneoCompleto = 0;
        EntradaResultados = ResultadosMostrados = AciertosMostrados = 0;
        // The same button serves another command in this mode, sending to the ranking, so its
        // picture, size, place and hint are all replaced. It starts disabled.
        const int el = Id("BtEliminar");
        CargarImagen(el, "Img/IcPremios.bmp");
        AltoFormulario = 534;
        t.Alto(Id("SFondo"), 498);
        t.Habilitado(el, false);
        t.Visible(el, true);
        t.Alto(el, 26);
        t.Ancho(el, 31);
        t.Lugar(el, 124, 3);
        t.Titulo(el, "");
        t.Sugerencia(el, "Enviar a Ranking");
        t.MostrarSugerencia(el, true);
        if (ExisteMarcadorRanking(Temporada, Jornada))
            t.Sugerencia(el, "Aciertos ya contabilizados");
        ResultadosGuardados = 0;
        const int prem = Id("StringPrem");
        // The order is that of Aciertos, from index 0 for 15 hits to index 5 for 10, so a heading
        // and its count share an index.
        const char* const cabecera[6] = {"PL 15", "14", "13", "12", "11", "10"};
        for (int k = 0; k < 6; ++k)
            t.Texto(prem, 0, k, cabecera[k]);
        const int l17 = Id("Label17");
        t.Titulo(l17, "ACIERTOS :");
        t.ColorFuente(l17, kColorRojo);
        t.Titulo(Id("LAptElec8"), "ACIERTOS :");
        IniciarEscrutinio();
    }
    // Cleared last, once the bet is in place. Libre then goes back to the value found on entry and
    // not to a fixed 1.
    PrimeraVez = 0;
    Libre = libre;
}

// ------------------------------------------------------------ leaving

void NucleoCubrirQuin::BtSalirKeyPress(char tecla)
{
    // 13 is the carriage return that Enter types; other keys are ignored.
    if (tecla == 13)
        BtSalirClick();
}

// Leaves in stages: stop the dictation, settle the scrutiny results, free the bet's objects, then
// set the modal result or go back from a system. Cerrado is what tells that the editor has ended,
// and two paths return without setting it: an unanswered question, and a system on show in cover
// mode.
void NucleoCubrirQuin::BtSalirClick()
{
    // Ocupar and Desocupar go in pairs, so a new early return has to call Desocupar as the one
    // below does.
    Ocupar(*entorno_, Libre);
    if (dictado_)
        dictado_->Detener();
    // A result counts as entered when it is neither 'n' nor the zero a fresh array holds.
    auto conocido = [](char c) { return c != 'n' && c != 0; };
    if (Modo == ModoEscrutinio) {
        // Half a Pleno al 15 is none; the results typed stay as they are
        // until the editor is left.
        auto salida = Resultados;
        // Each side is tested against the other. With '2' in 15 and 'n' in 16 the first pass turns
        // 15 into 'n', and the second finds nothing to drop.
        for (const auto& [lado, otro] : {std::pair{15, 16}, std::pair{16, 15}})
            if (conocido(salida[std::size_t(lado)]) && !conocido(salida[std::size_t(otro)]))
                salida[std::size_t(lado)] = 'n';
        bool cambiados = false;
        // The comparison uses the cleaned copy, so half a Pleno over an original of 'n' is no
        // change and raises no question. Entry 0 is unused.
        for (int i = 1; i <= 16; ++i)
            cambiados = cambiados || salida[std::size_t(i)] != ResultadosOriginales[std::size_t(i)];
        if (cambiados) {
            // The click filter set in FormActivate passes clicks only while Libre is not 0, so it
            // has to be raised while the player answers.
            Libre = 1;
            const Respuesta r = Contestar("Los signos han variado, quiere Guardarlos.");
            if (r == Respuesta::Cerrada) {
                // The question closed unanswered: the player stays in scrutiny.
                Desocupar(*entorno_, Libre);
                return;
            }
            if (r == Respuesta::Si) {
                TBDQuinielas base(Temporada, Jornada);
                // The cleaned copy is what gets saved. A failure is shown, but leaving goes on,
                // and the flag at 0 makes the modal result 2 further down.
                if (base.PonerResultados(salida.data())) {
                    ResultadosGuardados = 1;
                } else {
                    ResultadosGuardados = 0;
                    MostrarError(base.UltimoError().empty() ? "No se han podido guardar los resultados.."
                                                            : base.UltimoError());
                }
            } else {
                ResultadosGuardados = 0;
            }
        }
        // Only a side that was dropped above differs here, so its label and box are emptied to
        // agree with the results kept.
        for (int i = 15; i <= 16; ++i)
            if (salida[std::size_t(i)] != Resultados[std::size_t(i)]) {
                Controles.Titulo(Id("LR" + std::to_string(i)), "");
                Controles.Titulo(Id("EResult" + std::to_string(i)), "");
            }
        Resultados = salida;
    }
    // Type 5 is a system on show. Its objects are kept here because in cover mode the editor stays
    // open and returns to the Directa they belong to.
    if (TipoQuiniela != 5) {
        RestaurarSignos();
        QuinielaSN.reset();
        QuinielaMD.reset();
        QuinielaMR.reset();
        QuinielaMC.reset();
        QuinielaRM.reset();
        OpcFiltros.reset();
        OpcFiltrosAnterior.reset();
        Distancias.reset();
        SignosCalculo.reset();
        if (Modo == ModoCubrir) {
            Apuestas.reset();
            ApuestasFiltradas.reset();
            Documento.reset();
        }
    }
    // Cover mode with type 5 matches none of these branches, so Cerrado stays false. The return to
    // the Directa comes after them because a type changed by it must not be taken for a reason to
    // close.
    if (Modo == ModoCubrir && TipoQuiniela != 5) {
        // The caller learns from this whether a bet was saved: 1 when it was, 2 when not. Scrutiny
        // answers the same way for its results, while viewing gives 1 in each case.
        ResultadoModal = QuinielaGuardada ? 1 : 2;
        Cerrado = true;
    } else if (Modo == ModoVer) {
        ResultadoModal = 1;
        Cerrado = true;
    } else if (Modo == ModoEscrutinio) {
        Quiniela.reset();
        Documento.reset();
        ResultadoModal = ResultadosGuardados ? 1 : 2;
        Cerrado = true;
    }
    // In cover mode with a development on show as a system the editor stays
    // open: back to the Multiple Directa.
    if (Modo == ModoCubrir && TipoQuiniela == 5)
        VolverDeSistema();
    Quiniela.reset();
    Desocupar(*entorno_, Libre);
    entorno_->QuitarFiltroClics();
}

// ------------------------------------------------------------ clicks

void NucleoCubrirQuin::Pulsar(std::string_view control, BotonRaton boton)
{
    // Unknown, hidden and disabled controls are dropped here, so the handlers below need not
    // repeat the test.
    const int i = Id(control);
    if (i < 0 || !Controles[i].visible || !Controles[i].habilitado)
        return;
    // These two see the event before the rest, and a true answer ends it. A name they take never
    // reaches the chain below, even if it is listed there.
    if (PulsarMultiples(control, boton) || PulsarGuardadas(control, boton))
        return;
    // The middle button counts as left here; only the right one is set apart.
    const bool izquierdo = boton != BotonRaton::Derecho;
    // The number of a family member ("LR12": 12), or -1 for another name.
    auto miembro = [&](std::string_view prefijo) {
        // Accepts the prefix plus one or two digits: "BPrAuto07" gives 7 and "LR1" gives 1, but
        // "LR" alone, "LReduc" and "LR123" give -1. The callers ask for more than 0, so a member
        // numbered 0 is refused too.
        if (control.size() <= prefijo.size() || control.size() > prefijo.size() + 2 || control.substr(0, prefijo.size()) != prefijo)
            return -1;
        int n = 0;
        for (std::size_t k = prefijo.size(); k < control.size(); ++k) {
            if (control[k] < '0' || control[k] > '9')
                return -1;
            n = 10 * n + (control[k] - '0');
        }
        return n;
    };
    if (control == "BtSalir") {
        if (izquierdo)
            BtSalirClick();
    } else if (control == "ImgJS") {
        if (izquierdo)
            ImgJSClick();
    } else if (control == "LSencilla" || control == "RSencilla") {
        if (izquierdo)
            ElegirMetodo(1);
    } else if (control == "LMD" || control == "RMD") {
        if (izquierdo)
            ElegirMetodo(2);
    } else if (control == "LMR" || control == "RMR") {
        if (izquierdo)
            ElegirMetodo(3);
    } else if (control == "LMC" || control == "RMC") {
        if (izquierdo)
            ElegirMetodo(4);
    } else if (control == "BtPrAct") {
        if (izquierdo)
            Fuentes().BtPrActClick(*this);
    } else if (control == "BtPrBV") {
        // The source buttons pass on the button pressed, because left and right do different
        // things there; the test for left is up to the seam.
        Fuentes().FuenteMouseUp(*this, FuentePropia, boton);
    } else if (control == "BtPUsers") {
        Fuentes().FuenteMouseUp(*this, FuenteUsuarios, boton);
    } else if (control == "BtLae") {
        Fuentes().FuenteMouseUp(*this, FuenteLae, boton);
    } else if (control == "BtPrCuot") {
        Fuentes().FuenteMouseUp(*this, FuenteCuotas, boton);
    } else if (const int n = miembro("BPrAuto"); n > 0) {
        Fuentes().BPrAutoMouseUp(*this, n, boton);
    } else if (const int c = miembro("BAleat"); c > 0) {
        if (izquierdo)
            Fuentes().BAleatClick(*this, c);
    } else if (control == "BtInter") {
        if (izquierdo)
            Fuentes().BtInterClick(*this);
        else
            Fuentes().BtInterMouseUp(*this, boton);
    } else if (control == "CBV" || control == "CUser" || control == "CLAE" || control == "CCuot") {
        // The condition admits four names only, so the last alternative can be nothing but CCuot.
        if (izquierdo)
            Fuentes().SincroniaClick(*this, control == "CBV" ? FuentePropia
                                            : control == "CUser" ? FuenteUsuarios
                                            : control == "CLAE" ? FuenteLae
                                                                : FuenteCuotas);
    } else if (const int lr = miembro("LR"); lr > 0) {
        // The label handler receives no button, so a right click acts as a left one.
        Escrutinio().LRMouseUp(*this, lr);
    } else if (Calculo().Pulsar(*this, control, boton)) {
        // the calculation's own controls
    } else if (izquierdo) {
        // Reached only when the calculation did not take the event. A name that matches none of
        // the four does nothing.
        EscrutinioCubrirQuin& s = Escrutinio();
        if (control == "BtImpresion")
            s.BtImpresionClick(*this);
        else if (control == "BtEliminar")
            s.BtEliminarClick(*this);
        else if (control == "BtOnLine")
            s.BtOnLineClick(*this);
        else if (control == "BtPremios")
            s.BtPremiosClick(*this);
    }
}

} // namespace brovena
