/*
 * Joins the bet editor's core to the scrutiny engine, which keeps its own copy of results, hits
 * and control states. Nearly every operation goes through Con, which copies the editor into the
 * engine with Tomar, runs the request and copies the outcome back with Volcar. The engine lives in
 * estado_ between calls and is replaced when the editor, season or matchday changes. While it
 * works it calls back through Estado, which turns its requests into calls on the editor and its
 * environment. Exporting and deleting a bet work on the editor directly.
 */
#include "editor/quiniela/EscrutinioEditor.h"

#include "model/Claseapuestas.h"
#include "model/Clasequinielamc.h"
#include "model/Clasequinielamd.h"
#include "model/Clasequinielamr.h"
#include "model/Clasequinielarm.h"
#include "model/Clasequinielasn.h"
#include "scrutiny/Guardadas.h"

#include <algorithm>

namespace brovena {

// Takes a snapshot of the bet on screen. The signs, counts and flags are copied, but directa,
// reducida and condicionada point to objects the editor owns, so the view must not be used after
// the editor replaces them.
VistaApuesta VistaEditor(NucleoCubrirQuin& e)
{
    VistaApuesta v;
    // A type outside 1 to 5 is treated as Sencilla, which keeps the cast within the known values.
    v.tipo = e.TipoQuiniela >= 1 && e.TipoQuiniela <= 5 ? TipoQuiniela(e.TipoQuiniela) : TipoQuiniela::Sencilla;
    for (int c = 1; c <= 8; ++c)
        for (int m = 1; m <= 14; ++m) {
            const EstadoSigno& s = e.Signo(c, m);
            // Each match holds a set of bits, so a double with 1 and X marked is stored as kSigno1
            // | kSignoX and an unmarked match as 0.
            v.signos[c][m] = std::uint8_t((s.SiUno() ? kSigno1 : 0) | (s.SiEquis() ? kSignoX : 0) | (s.SiDos() ? kSigno2 : 0));
        }
    for (int k = 0; k < 4; ++k) {
        // A negative id means there is no such box, which counts as not selected; the test must
        // come before CasillaDe.
        const int l = e.IdPleno(0, k), f = e.IdPleno(1, k);
        v.plenoLocal[std::size_t(k)] = l >= 0 && e.CasillaDe(l).EstaSeleccionada();
        v.plenoVisitante[std::size_t(k)] = f >= 0 && e.CasillaDe(f).EstaSeleccionada();
    }
    // Used for the single and direct types only; the other types leave these fields as
    // VistaApuesta starts them.
    auto elige8 = [&v](const TQuiniela& q) {
        v.numElige8 = q.NumElige8();
        for (int m = 1; m <= 14; ++m)
            v.elige8[std::size_t(m)] = q.PartidoElige8(std::int16_t(m)) != 0;
    };
    switch (v.tipo) {
    case TipoQuiniela::Sencilla:
        // A type whose object does not exist yet adds nothing, here and in the cases below, so the
        // view still carries the signs but keeps its initial count.
        if (e.QuinielaSN) {
            elige8(*e.QuinielaSN);
            v.numApuestas = e.QuinielaSN->NumApuestas();
        }
        break;
    case TipoQuiniela::MultipleDirecta:
        if (e.QuinielaMD) {
            elige8(*e.QuinielaMD);
            v.numApuestas = e.QuinielaMD->NumApuestas();
            v.directa = e.QuinielaMD.get();
        }
        break;
    case TipoQuiniela::MultipleReducida:
        if (e.QuinielaMR) {
            for (int m = 1; m <= 14; ++m)
                v.enReduccion[std::size_t(m)] = e.QuinielaMR->PartidoEnReduccion(std::int16_t(m));
            v.numApuestas = e.QuinielaMR->NumApuestas();
            v.reducida = e.QuinielaMR.get();
        }
        break;
    case TipoQuiniela::MultipleCondicionada:
        if (e.QuinielaMC) {
            v.numApuestas = e.QuinielaMC->NumApuestas();
            v.condicionada = e.QuinielaMC.get();
        }
        break;
    case TipoQuiniela::ReduccionManual:
        // The system's own columns, within their count.
        if (e.QuinielaRM) {
            const VistaApuesta s = VistaDe(*e.QuinielaRM);
            v.numApuestas = s.numApuestas;
            v.columnas = s.columnas;
            v.numColumnas = s.numColumnas;
        }
        break;
    default:
        break;
    }
    // Which panel is on show is read from the visibility of controls, so hiding BtBorrar or
    // PanelSencillas elsewhere changes this view too.
    v.vistaBoletos = e.C("BtBorrar").visible;
    v.panelSencillas = e.C("PanelSencillas").visible;
    return v;
}

namespace {

std::string Nombre(const char* prefijo, int n)
{
    return prefijo + std::to_string(n);
}

} // namespace

// The editor seen from its scrutiny, and the scrutiny of one editor.
struct EscrutinioEditor::Estado : LadoEscrutinio {
    NucleoCubrirQuin* e = nullptr;
    // Copies, not reads through e: Con compares them with the editor's present values to notice a
    // change of matchday.
    std::uint16_t temporada = 0;
    std::uint8_t jornada = 0;
    VistaApuesta actual;
    // Declared last so that it is built last: its constructor receives *this, and the fields above
    // are then already set.
    EscrutinioQuiniela escrutinio;

    explicit Estado(NucleoCubrirQuin& editor)
        : e(&editor), temporada(editor.Temporada), jornada(editor.Jornada), escrutinio(*this, editor.Temporada, editor.Jornada)
    {
    }

    // Rebuilt on each call and kept in actual so that a reference can be returned. The next call
    // overwrites what an earlier reference shows.
    const VistaApuesta& Vista() override { return actual = VistaEditor(*e); }
    void PonerFoco(int caja) override { e->Controles.Foco(e->Id(Nombre("EResult", caja))); }
    void Ocupado(bool si) override
    {
        if (si) {
            Ocupar(e->Entorno(), e->Libre);
        } else {
            Desocupar(e->Entorno(), e->Libre);
        }
    }
    void QuitarFiltroRaton() override { e->Entorno().QuitarFiltroClics(); }
    bool Avance() override
    {
        // The progress is copied to the controls before messages are processed, so a repaint
        // handled there already finds the new values.
        Volcar();
        e->Entorno().ProcesarMensajes();
        return true;
    }
    void MostrarGanancias(const Categorias& aciertos, int t, int j) override
    {
        // Kept in a local because only its data pointer is passed on; it lasts until the call
        // returns.
        const auto tabla = TablaGanancias(aciertos);
        e->Entorno().Ganancias(tabla.data(), std::uint8_t(t), std::uint8_t(j), e->PosLeft, e->PosTop);
    }
    void AltaUsuario() override
    {
        e->Entorno().AltaUsuario(e->PosLeft + 196, e->PosTop);
    }
    bool AbrirPagina(const std::string& url, bool) override { return e->Entorno().AbrirEnlace(url); }
    bool AbrirArchivo(const std::string& ruta) override { return e->Entorno().AbrirArchivo(ruta); }

    // The editor's fields and controls into the scrutiny.
    void Tomar()
    {
        // Tomar and Volcar must cover the same fields. One that is only taken loses the engine's
        // change, and one that is only returned overwrites the editor with an old value.
        EscrutinioQuiniela& s = escrutinio;
        s.Resultados = e->Resultados;
        s.ResultadosCargados = e->ResultadosOriginales;
        s.ResultadosEscrutados = e->ResultadosEscrutados;
        s.NumEncuentrosConSigno = e->NumEncuentrosConSigno;
        s.PlenoLAnotado = e->PlenoLocalCompleto != 0;
        s.PlenoFAnotado = e->PlenoForaneoCompleto != 0;
        s.PlenoCompleto = e->PlenoCompleto != 0;
        s.EntradaEnCurso = e->EntradaResultados != 0;
        s.ResultadosMostrados = e->ResultadosMostrados != 0;
        s.AciertosMostrados = e->AciertosMostrados != 0;
        s.Aciertos = e->Aciertos;
        MandosEscrutinio& m = s.Mandos;
        // Entries 1 to 16 match the numbers in the control names; entry 0 is not filled.
        for (int i = 1; i <= 16; ++i) {
            const Control& caja = e->C(Nombre("EResult", i));
            m.EResult[std::size_t(i)] = {caja.visible, caja.titulo};
            const Control& lr = e->C(Nombre("LR", i));
            m.LR[std::size_t(i)] = {lr.visible, lr.titulo, lr.izquierda};
        }
        auto etiqueta = [this](const std::string& n) {
            const Control& c = e->C(n);
            return MandosEscrutinio::Etiqueta{c.visible, c.titulo, c.izquierda};
        };
        m.LECostAcrt = etiqueta("LECostAcrt");
        for (int c = 2; c <= 8; ++c)
            m.LEAcrT[std::size_t(c)] = etiqueta(Nombre("LEAcrT", c));
        m.LAptEleg8 = etiqueta("LAptEleg8");
        m.Label17Rojo = e->C("Label17").colorFuente == kColorRojo;
        for (int c = 1; c <= 8; ++c)
            m.Shape[std::size_t(c)] = e->C(Nombre("Shape", c)).color;
        const Control& prem = e->C("StringPrem");
        // Row 1 may be missing or have fewer than six texts, and each gap becomes an empty string.
        for (std::size_t k = 0; k < 6; ++k)
            m.StringPrem[k] = prem.textos.size() > 1 && prem.textos[1].size() > k ? prem.textos[1][k] : std::string();
        m.StringPremVisible = prem.visible;
        m.StringPremHabilitado = prem.habilitado;
        m.BtPremios = e->C("BtPremios").habilitado;
        m.BtEliminar = e->C("BtEliminar").habilitado;
        m.BtEliminarHint = e->C("BtEliminar").sugerencia;
        m.BtImpresion = e->C("BtImpresion").habilitado;
        m.BtGuardar = e->C("BtGuardar").habilitado;
        m.BtOnLine = e->C("BtOnLine").habilitado;
        // Only the visibility is taken. The bar's position, maximum, colour and top belong to the
        // engine and keep their values between calls.
        m.PBTemp.visible = e->C("PBTemp").visible;
        // 0 means that no result box has the focus. A negative Foco() is ruled out first so that
        // it cannot match an id.
        m.Foco = 0;
        for (int i = 1; i <= 16; ++i)
            if (e->Controles.Foco() >= 0 && e->Controles.Foco() == e->Id(Nombre("EResult", i)))
                m.Foco = i;
    }

    // What the scrutiny changed back onto the editor.
    void Volcar()
    {
        // Also called by Avance in the middle of an operation, so it has to work on a
        // half-finished state and be harmless when repeated.
        const EscrutinioQuiniela& s = escrutinio;
        e->Resultados = s.Resultados;
        e->ResultadosOriginales = s.ResultadosCargados;
        e->ResultadosEscrutados = s.ResultadosEscrutados;
        e->NumEncuentrosConSigno = std::uint8_t(s.NumEncuentrosConSigno);
        e->PlenoLocalCompleto = s.PlenoLAnotado;
        e->PlenoForaneoCompleto = s.PlenoFAnotado;
        e->PlenoCompleto = s.PlenoCompleto;
        e->EntradaResultados = s.EntradaEnCurso;
        e->ResultadosMostrados = s.ResultadosMostrados;
        e->AciertosMostrados = s.AciertosMostrados;
        e->Aciertos = s.Aciertos;
        // Set but not cleared here, so a later operation without a download leaves the mark in
        // place.
        if (s.ResultadosDescargados)
            e->ResultadosGuardados = 1; // official results taken: the editor closes with OK
        TablaControles& t = e->Controles;
        const MandosEscrutinio& m = s.Mandos;
        for (int i = 1; i <= 16; ++i) {
            const int caja = e->Id(Nombre("EResult", i)), lr = e->Id(Nombre("LR", i));
            t.Visible(caja, m.EResult[std::size_t(i)].visible);
            t.Titulo(caja, m.EResult[std::size_t(i)].texto);
            t.Visible(lr, m.LR[std::size_t(i)].visible);
            t.Titulo(lr, m.LR[std::size_t(i)].texto);
        }
        auto etiqueta = [&t, this](const std::string& n, const MandosEscrutinio::Etiqueta& l) {
            const int i = e->Id(n);
            t.Visible(i, l.visible);
            t.Titulo(i, l.texto);
            t.Izquierda(i, l.izquierda);
        };
        etiqueta("LECostAcrt", m.LECostAcrt);
        for (int c = 2; c <= 8; ++c)
            etiqueta(Nombre("LEAcrT", c), m.LEAcrT[std::size_t(c)]);
        etiqueta("LAptEleg8", m.LAptEleg8);
        // The colour goes one way: red is applied when the flag is set, and otherwise the label
        // keeps the colour it has.
        if (m.Label17Rojo)
            t.ColorFuente(e->Id("Label17"), kColorRojo);
        for (int c = 1; c <= 8; ++c)
            t.ColorFondo(e->Id(Nombre("Shape", c)), m.Shape[std::size_t(c)]);
        const int prem = e->Id("StringPrem");
        // Row 1 holds the counts; the headings in row 0 are not touched.
        for (int k = 0; k < 6; ++k)
            t.Texto(prem, 1, k, m.StringPrem[std::size_t(k)]);
        t.Visible(prem, m.StringPremVisible);
        t.Habilitado(prem, m.StringPremHabilitado);
        t.Habilitado(e->Id("BtPremios"), m.BtPremios);
        t.Habilitado(e->Id("BtEliminar"), m.BtEliminar);
        t.Sugerencia(e->Id("BtEliminar"), m.BtEliminarHint);
        t.Habilitado(e->Id("BtImpresion"), m.BtImpresion);
        t.Habilitado(e->Id("BtGuardar"), m.BtGuardar);
        t.Habilitado(e->Id("BtOnLine"), m.BtOnLine);
        // The bar runs from 0 to 100.
        const int barra = e->Id("PBTemp");
        t.Visible(barra, m.PBTemp.visible);
        // A hidden bar that has no maximum is left as it is. One with a maximum is still updated
        // while hidden, so its last position is stored.
        if (m.PBTemp.visible || m.PBTemp.maximo > 0) {
            t.Arriba(barra, m.PBTemp.top);
            // The position becomes a whole percentage: 1 of 3 gives 100 * 1 / 3 = 33. A maximum of
            // 0 gives 0 and avoids dividing by it.
            t.IndiceLista(barra, m.PBTemp.maximo > 0 ? int(100 * m.PBTemp.posicion / m.PBTemp.maximo) : 0);
            t.ColorFondo(barra, Color(m.PBTemp.color));
        }
    }
};

// Defaulted here and not where the class is declared, because deleting what estado_ holds needs
// the full definition of Estado above.
EscrutinioEditor::EscrutinioEditor() = default;
EscrutinioEditor::~EscrutinioEditor() = default;

// Null until the first operation, or after a reset. The pointer must not be kept, since Con may
// replace the state it points into.
EscrutinioQuiniela* EscrutinioEditor::Actual()
{
    return estado_ ? &estado_->escrutinio : nullptr;
}

// Runs f on the engine between Tomar and Volcar and returns its result by value. f must not
// replace estado_, because s and the guard below refer to it until the function ends.
template <class F>
auto EscrutinioEditor::Con(NucleoCubrirQuin& e, F f)
{
    // One editor is on show at a time: a new one (or another matchday) starts
    // a scrutiny of its own.
    if (!estado_ || estado_->e != &e || estado_->temporada != e.Temporada || estado_->jornada != e.Jornada)
        estado_ = std::make_unique<Estado>(e);
    Estado& s = *estado_;
    s.Tomar();
    // Copies back in its destructor, which runs after the result of f has been computed and also
    // if f throws. That lets one template serve both void requests and EResultKeyDown, which
    // returns a bool.
    struct Vuelta {
        Estado& s;
        ~Vuelta() { s.Volcar(); }
    } vuelta{s};
    return f(s.escrutinio);
}

// Con recognises an editor by its address, and a new editor may be built where an old one stood,
// with the same season and matchday. Dropping the state while ResultadosMostrados is still 0
// closes that gap.
void EscrutinioEditor::MostrarResultados(NucleoCubrirQuin& e)
{
    // The first showing since the editor opened: nothing of an earlier editor stays.
    if (!e.ResultadosMostrados)
        estado_.reset();
    Con(e, [](EscrutinioQuiniela& s) { s.MostrarResultados(); });
}

void EscrutinioEditor::ContarAciertos(NucleoCubrirQuin& e)
{
    Con(e, [](EscrutinioQuiniela& s) { s.ContarAciertos(); });
}

void EscrutinioEditor::LimpiarAciertos(NucleoCubrirQuin& e)
{
    Con(e, [](EscrutinioQuiniela& s) { s.LimpiarAciertos(); });
}

void EscrutinioEditor::MostrarAciertos(NucleoCubrirQuin& e)
{
    // s.Aciertos is the editor's own count, which Tomar copied in just before.
    Con(e, [](EscrutinioQuiniela& s) { s.MostrarAciertos(s.Aciertos); });
}

void EscrutinioEditor::Calcular(NucleoCubrirQuin& e)
{
    Con(e, [](EscrutinioQuiniela& s) { s.Calcular(); });
}

void EscrutinioEditor::BtPremiosClick(NucleoCubrirQuin& e)
{
    Con(e, [](EscrutinioQuiniela& s) { s.Ganancias(); });
}

void EscrutinioEditor::EResultKeyPress(NucleoCubrirQuin& e, int caja, char tecla)
{
    Con(e, [&](EscrutinioQuiniela& s) { s.TeclaCaja(caja, tecla); });
}

// The answer tells the window whether the key was used; only when it is false does the window go
// on to EResultKeyPress with the character.
bool EscrutinioEditor::EResultKeyDown(NucleoCubrirQuin& e, int caja, int tecla_virtual)
{
    return Con(e, [&](EscrutinioQuiniela& s) { return s.TeclaAbajoCaja(caja, tecla_virtual); });
}

// Reached when a box loses the focus, whether or not a key was pressed in it.
void EscrutinioEditor::EResultExit(NucleoCubrirQuin& e, int caja)
{
    Con(e, [&](EscrutinioQuiniela& s) { s.SalirCaja(caja); });
}

void EscrutinioEditor::LRMouseUp(NucleoCubrirQuin& e, int etiqueta)
{
    Con(e, [&](EscrutinioQuiniela& s) { s.SoltarEtiqueta(etiqueta); });
}

namespace {

// The shown set as text in ApTemp.txt, opened; the button stays on for the
// next export.
void Exportar(NucleoCubrirQuin& e)
{
    // Does not pass through Con: it only reads the editor, so there is nothing for the engine to
    // take or give back.
    Ocupar(e.Entorno(), e.Libre);
    const MTApuestas* set = e.ConjuntoMostrado();
    const VistaApuesta v = VistaEditor(e);
    static const MTApuestas ninguno; // the set is read in place, not copied
    // With no set on show the empty one is exported. The file is opened only if the export reports
    // success.
    if (ExportarApuestas(set ? *set : ninguno, e.ApuestasMostradas(), v.plenoLocal, v.plenoVisitante))
        e.Entorno().AbrirArchivo(RutaExportacion());
    Desocupar(e.Entorno(), e.Libre);
}

} // namespace

// The caption chooses the action: "On Line" downloads the results and any other caption exports,
// so changing that text changes what the button does.
void EscrutinioEditor::BtOnLineClick(NucleoCubrirQuin& e)
{
    if (e.C("BtOnLine").titulo == "On Line")
        Con(e, [](EscrutinioQuiniela& s) { s.DescargarResultados(); });
    else
        Exportar(e);
}

// One button with three uses, told apart by its caption: empty sends the ranking, "Eliminar"
// deletes the bet and any other text exports. The empty case must be tested first, because it also
// differs from "Eliminar".
void EscrutinioEditor::BtEliminarClick(NucleoCubrirQuin& e)
{
    const std::string titulo = e.C("BtEliminar").titulo;
    if (titulo.empty()) {
        Con(e, [&e](EscrutinioQuiniela& s) { s.EnviarRanking(e.NumQuinielas); });
        return;
    }
    if (titulo != "Eliminar") {
        Exportar(e);
        return;
    }
    // Asked before Ocupar, so a refusal returns with no busy state to undo.
    if (!ConfirmarEliminarApuesta())
        return;
    Ocupar(e.Entorno(), e.Libre);
    // Clamped before the cast to stay within the enumeration: 7 becomes 5 and -1 becomes 0.
    const TipoQuiniela tipo = TipoQuiniela(std::clamp<int>(e.TipoQuiniela, 0, 5));
    const TrasBorrado tras = EliminarQuiniela(e.NumQuinielas, tipo, e.Temporada, e.Jornada, e.HuellaMostrada());
    // The busy state ends before the outcome is handled, so moving to another bet or closing
    // starts from a free editor.
    Desocupar(e.Entorno(), e.Libre);
    // The deletion decides where to go next: to the following bet, to the previous one, or out of
    // the editor. After Fallo the editor stays on the same bet.
    switch (tras) {
    case TrasBorrado::Siguiente:
        e.BotSiguienteClick();
        break;
    case TrasBorrado::Anterior:
        e.BotAnteriorClick();
        break;
    case TrasBorrado::Cerrar:
        // The click filter is removed before the editor is marked closed with modal result 2.
        e.Entorno().QuitarFiltroClics();
        e.ResultadoModal = 2;
        e.Cerrado = true;
        break;
    case TrasBorrado::Fallo:
        break;
    }
}

} // namespace brovena
