// The calculation's seam: what it keeps per editor, the events of its
// controls by name, its busy state and the progress of its long steps.
#include "editor/calculation/CalculoQuin.h"

#include "filters/Claseopcfiltr.h"
#include "generation/Reducciones.h"
#include "filters/Filtros.h"
#include "model/Claseapuestas.h"

#include <string>

namespace brovena {

// One set for the whole program, built on first call and returned by reference, so what one caller
// sets the others see.
VentanasCalculoQuin& VentanasCalculoQuin::Programa()
{
    static VentanasCalculoQuin v;
    return v;
}

// Null when the editor's calculation is of another class; callers have to allow for that.
CalculoQuin* CalculoQuin::De(NucleoCubrirQuin& e)
{
    return dynamic_cast<CalculoQuin*>(&e.Calculo());
}

namespace {

// The number after a prefix of a control name ("EAct07" -> 7); -1 when the
// rest is not all digits.
int NumeroTras(std::string_view nombre, std::string_view prefijo)
{
    // At least one character must follow the prefix: "EAct" alone gives -1, not 0.
    if (nombre.size() <= prefijo.size() || nombre.substr(0, prefijo.size()) != prefijo)
        return -1;
    int n = 0;
    for (char c : nombre.substr(prefijo.size())) {
        if (c < '0' || c > '9')
            return -1;
        n = 10 * n + (c - '0');
    }
    return n;
}

// Entry 0 is a filler, so the index is the filter number, 1 to 10. The three tables must keep the
// same order, because a number found by name in one is used as the index of the others.
const char* const kBotones[11] = {"",         "BtNSig",    "BtNVar",     "BtSSeg",     "BtVSeg",    "BtNumIntr",
                                  "BtNumIntSeg", "BtNFigSig", "BtNFigVar", "BtNDibjSig", "BtNDibjVar"};
const char* const kCajas[11] = {"", "CSelCS", "CSelNV", "CSelSS", "CSelVS", "CNumInt",
                                "CNumIntS", "CFigSig", "CFigVar", "CDibjSig", "CDibjVar"};
// Entry 0 is in use here: it is the title for all the filters together, which is why
// TituloAfectados accepts 0 and the two functions before it do not.
const char* const kAfectados[11] = {"Encuentros afectados por todos los filtros ",
                                    "Encuentros afectados por Numero Signos ",
                                    "Encuentros afectados por Numeros Variantes ",
                                    "Encuentros afectados por Limite Signos ",
                                    "Encuentros afectados por Limite Variantes ",
                                    "Encuentros afectados por filtro Interrupcioes ",
                                    "Encuentros afectados por Interrupcioes Sucsv.",
                                    "Encuentros afectados por Figuras Signos ",
                                    "Encuentros afectados por Figuras Variantes ",
                                    "Encuentros afectados por Dibujos Signos ",
                                    "Encuentros afectados por Dibujo Variantes "};

// Gives the filter number, 1 to 10, or 0 for a name that is not in the table, so callers can use
// the result directly as a condition.
int KindDe(std::string_view control, const char* const (&tabla)[11])
{
    for (int k = 1; k <= 10; ++k)
        if (control == tabla[k])
            return k;
    return 0;
}

} // namespace

const char* CalculoQuin::BotonFiltro(int k) { return k >= 1 && k <= 10 ? kBotones[k] : ""; }
const char* CalculoQuin::CajaFiltro(int k) { return k >= 1 && k <= 10 ? kCajas[k] : ""; }
const char* CalculoQuin::TituloAfectados(int k) { return k >= 0 && k <= 10 ? kAfectados[k] : ""; }

// ------------------------------------------------------------ events by name

bool CalculoQuin::Pulsar(NucleoCubrirQuin& e, std::string_view control, BotonRaton boton)
{
    // True means the press was dealt with here, even if it changed nothing; false means this
    // calculation has no use for it. The filter buttons and the EAct cells come first because they
    // react to the right button too.
    TablaControles& t = e.Controles;
    const bool izquierdo = boton != BotonRaton::Derecho;
    auto alternar = [&](std::string_view nombre) {
        const int i = e.Id(nombre);
        t.Marcado(i, !t[i].marcado);
    };
    if (const int k = KindDe(control, kBotones)) {
        BtFiltroMouseUp(e, k, boton);
        return true;
    }
    if (const int m = NumeroTras(control, "EAct"); m >= 1 && m <= 14) {
        EAct01MouseUp(e, m);
        return true;
    }
    // The last digit is split off from the rest: "As142" gives 142, passed on as 14 and 2, and
    // "As011" gives 11, passed on as 1 and 1. The length of five demands all three digits, so
    // "As11" is not taken for "As011".
    if (const int c = NumeroTras(control, "As"); control.size() == 5 && c >= 11 && c <= 142) {
        if (izquierdo)
            As011Click(e, c / 10, c % 10);
        return true;
    }
    if (!izquierdo)
        return false;
    // The boxes of a saved system are shown read-only.
    const bool soloLectura = e.Modo != NucleoCubrirQuin::ModoCubrir;
    // Returning true without a tick swallows the press, so the box keeps showing what was saved.
    // The buttons further down are not stopped here.
    if ((KindDe(control, kCajas) || NumeroTras(control, "CReducc") > 0) && soloLectura)
        return true;
    if (const int k = KindDe(control, kCajas)) {
        // The tick changes before the handler runs, so the control table already holds the new
        // state by then.
        alternar(control);
        CajaFiltroClick(e, k);
    } else if (control == "BtGenerar") {
        BtGenerarClick(e);
    } else if (control == "BtCocer") {
        BtCocerClick(e);
    } else if (control == "BtDelNullSig") {
        BtDelNullSigClick(e);
    } else if (const int n = NumeroTras(control, "CReducc"); n >= 11 && n <= 13) {
        // The press is seen before the box changes; a tick set from code
        // runs nothing.
        CReducc13MouseDown(e, n);
        alternar(control);
        CReducc13Click(e, n);
    } else if (control == "ChInmediato") {
        alternar(control);
        ChInmediatoClick(e);
    } else if (control == "CA" || control == "CB" || control == "CC") {
        alternar(control);
        CAClick(e, control == "CA" ? 1 : control == "CB" ? 2 : 3);
    } else if (control == "BtAnular") {
        BtAnularClick(e);
    } else if (control == "BtGuardFltr") {
        BtGuardFltrClick(e);
    } else if (control == "BtCargar") {
        BtCargarClick(e);
    } else {
        return false;
    }
    return true;
}

// Many controls share one handler: the filter buttons, the panels around them and the three
// buttons for cancelling, saving and loading all end in BtNSigMouseMove. Just the EAct cells pass
// on their number.
bool CalculoQuin::Mover(NucleoCubrirQuin& e, std::string_view control)
{
    if (control == "GDatReduc" || control == "PCocer") {
        GDatReducMouseMove(e);
    } else if (KindDe(control, kBotones) || control == "GFiltros" || control == "PBaseDat" || control == "GCalculo" ||
               control == "BtAnular" || control == "BtGuardFltr" || control == "BtCargar") {
        BtNSigMouseMove(e);
    } else if (control == "GEnActivos") {
        GEnActivosMouseMove(e);
    } else if (const int m = NumeroTras(control, "EAct"); m >= 1 && m <= 14) {
        EAct01MouseMove(e, m);
    } else {
        return false;
    }
    return true;
}

bool CalculoQuin::Entrar(NucleoCubrirQuin& e, std::string_view control)
{
    // Any other control name gives -1, so the range test below rejects it together with numbers
    // outside 1 to 14.
    const int m = NumeroTras(control, "EAct");
    if (m < 1 || m > 14)
        return false;
    EAct01MouseEnter(e, m);
    return true;
}

bool CalculoQuin::Salir(NucleoCubrirQuin& e, std::string_view control)
{
    const int m = NumeroTras(control, "EAct");
    if (m < 1 || m > 14)
        return false;
    EAct01MouseLeave(e, m);
    return true;
}

// True says that the list is one of the four handled here, also when it is hidden or disabled or
// the index is out of range and the choice is ignored.
bool CalculoQuin::ElegirLista(NucleoCubrirQuin& e, std::string_view control, int indice)
{
    const int i = e.Id(control);
    if (i < 0 || !(control == "ComDist" || control == "ND" || control == "NT" || control == "NR"))
        return false;
    const Control& c = e.Controles[i];
    if (!c.visible || !c.habilitado || indice < 0 || indice >= int(c.elementos.size()))
        return true;
    // Choosing the item already shown changes nothing, as a list does.
    if (c.indice == indice)
        return true;
    // The new index is stored before the change handler is called, so the handler finds the new
    // choice in the table.
    e.Controles.IndiceLista(i, indice);
    if (control == "ComDist")
        ComDistChange(e);
    else if (control == "NR")
        NRChange(e);
    else
        NDChange(e, control == "NT");
    return true;
}

bool CalculoQuin::EntrarLista(NucleoCubrirQuin& e, std::string_view control)
{
    if (control != "ND" && control != "NT")
        return false;
    NDEnter(e, control == "NT");
    return true;
}

// ------------------------------------------------------------ state

void CalculoQuin::Reiniciar(NucleoCubrirQuin& e)
{
    // Puts the calculation's own state back to its start. The sets of columns are not touched;
    // LiberarConjuntos drops those.
    ReduccionLibreria = ReduccionUsuario = ReduccionElegida = ReduccionCocida = {};
    ColumnasReduccion = CoberturaUsuario = {};
    NumApuestasCocer = 0;
    CoberturaCocida = 0;
    CalculoPedido = InmunizacionCambiada = FiltradoEnCurso = 0;
    TipoCalculoAnterior = 0;
    MaxFallosAnterior = 0;
    NivelReduccionAnterior = 0;
    NumSignosFijos = NumSignosUnaAnulada = 0;
    FiltroMostrado = 0;
    EncuentroInmunizar = 0;
    e.TipoCalculo = CalculoDirecto;
}

void CalculoQuin::LimpiarCalculo(NucleoCubrirQuin& e, bool borrar)
{
    CalculoCubrirQuin::LimpiarCalculo(e, borrar);
    TablaControles& t = e.Controles;
    // The ticks are cleared straight in the table, without calling CajaFiltroClick.
    for (int k = 1; k <= 10; ++k)
        t.Marcado(e.Id(kCajas[k]), false);
    ReduccionCocida = {};
    NumApuestasCocer = 0;
    CoberturaCocida = 0;
    FiltroMostrado = 0;
    // Without borrar, the library, user and chosen reductions outlive the clearing, with their
    // columns and coverage; what belongs to ReduccionCocida has gone in either case.
    if (borrar) {
        ReduccionLibreria = ReduccionUsuario = ReduccionElegida = {};
        ColumnasReduccion = CoberturaUsuario = {};
    }
}

void CalculoQuin::LiberarConjuntos(NucleoCubrirQuin& e)
{
    // One set may be both: dropping the handles frees it once.
    e.Apuestas.reset();
    e.ApuestasFiltradas.reset();
    // The counts go to zero with the sets, so they do not speak of columns that are gone.
    e.NumApuestasGeneradas = 0;
    e.NumApuestasFiltradas = 0;
    e.OpcFiltrosAnterior.reset();
}

// Hands over a set object to build in. With a single owner the old object is moved out for reuse;
// if another handle shares it, that holder keeps it untouched and the caller gets a new one.
// Either way the handle passed in ends up empty.
MTApuestas CalculoQuin::Sala(std::shared_ptr<MTApuestas>& set)
{
    MTApuestas sala;
    if (set && set.use_count() == 1)
        sala = std::move(*set);
    set.reset();
    return sala;
}

void CalculoQuin::TomarSignos(NucleoCubrirQuin& e)
{
    // A snapshot of the grid. Rows 1 to 14 are the matches, with the signs in columns 1 to 3: sign
    // k = 2 of match 5 goes to [5][3]. Rows 15 and 16 are the two sides of the Pleno al 15 and use
    // columns 0 to 3. It is filled aside and replaces the old snapshot at the end.
    auto s = std::make_unique<NucleoCubrirQuin::Tabla17x4>();
    for (auto& fila : *s)
        fila = {0, 0, 0, 0};
    for (int m = 1; m <= 14; ++m) {
        const EstadoSigno& c = e.Signo(1, m);
        for (int k = 0; k < 3; ++k)
            (*s)[std::size_t(m)][std::size_t(k + 1)] = c.Si(k) ? 1 : 0;
    }
    for (int lado = 0; lado < 2; ++lado)
        for (int k = 0; k < 4; ++k)
            (*s)[std::size_t(15 + lado)][std::size_t(k)] = e.CasillaDe(e.IdPleno(lado, k)).EstaSeleccionada() ? 1 : 0;
    e.SignosCalculo = std::move(s);
}

void CalculoQuin::PonerPlenoConjuntos(NucleoCubrirQuin& e)
{
    // A change of the Pleno al 15 alone needs no new columns: row 0 of the
    // sets (and the snapshot) follow the cells.
    char fila[15];
    for (int lado = 0; lado < 2; ++lado)
        for (int k = 0; k < 4; ++k) {
            const bool sel = e.CasillaDe(e.IdPleno(lado, k)).EstaSeleccionada();
            // Side 0 takes places 0 to 3 and side 1 places 10 to 13. The places between them are
            // left unset, so the row is copied cell by cell below and not as a whole.
            fila[10 * lado + k] = sel ? 'a' : ' ';
            if (e.SignosCalculo)
                (*e.SignosCalculo)[std::size_t(15 + lado)][std::size_t(k)] = sel ? 1 : 0;
        }
    for (std::shared_ptr<MTApuestas>* set : {&e.Apuestas, &e.ApuestasFiltradas}) {
        if (!*set || (*set)->Vacia())
            continue;
        // Written through the pointer from ParaEscribir rather than through the handle, since a
        // set can have more than one holder.
        MTApuestas* m = e.ParaEscribir(*set);
        char* f = m->Fila(0);
        for (int lado = 0; lado < 2; ++lado)
            for (int k = 0; k < 4; ++k)
                f[10 * lado + k] = fila[10 * lado + k];
    }
}

// ------------------------------------------------------------ busy state

void CalculoQuin::PonerFiltroClics(NucleoCubrirQuin& e)
{
    // The function keeps a reference to the editor and reads Libre at each call, so the editor
    // must live as long as the filter is in place.
    e.Entorno().PonerFiltroClics([&e] { return e.Libre != 0; });
}

void CalculoQuin::Ocupar(NucleoCubrirQuin& e)
{
    // The qualified name is needed: a plain Ocupar would find this member and not the namespace's
    // function.
    brovena::Ocupar(e.Entorno(), e.Libre);
    Reloj = true;
}

void CalculoQuin::Desocupar(NucleoCubrirQuin& e)
{
    brovena::Desocupar(e.Entorno(), e.Libre);
    Reloj = false;
}

std::function<bool(std::int64_t, std::int64_t)> CalculoQuin::Progreso(NucleoCubrirQuin& e)
{
    const int barra = e.Id("PBTemp");
    // Read once, when the function is made, so FiltradoEnCurso has to be set before Progreso is
    // called.
    const bool mitad = FiltradoEnCurso != 0;
    ultimoRefresco_ = std::chrono::steady_clock::now();
    return [this, &e, barra, mitad](std::int64_t hecho, std::int64_t total) {
        // With 50 of 200 done the position is 25, or 12 when halved, so a halved step ends at 50.
        // A total of zero gives 0 instead of a division by zero.
        int pos = total > 0 ? int(hecho * 100 / total) : 0;
        if (mitad)
            pos /= 2;
        e.Controles.IndiceLista(barra, pos);
        const auto ahora = std::chrono::steady_clock::now();
        // Messages are processed at most about every 30 milliseconds, so that frequent reports do
        // not slow the calculation, while the window still repaints and sees keys.
        if (ahora - ultimoRefresco_ >= std::chrono::milliseconds(30)) {
            ultimoRefresco_ = ahora;
            e.Entorno().ProcesarMensajes();
        }
        // False while Escape is reported tells the running step to stop. This is asked at every
        // report, not just when messages are processed.
        return !e.Entorno().TeclaEscape();
    };
}

} // namespace brovena
