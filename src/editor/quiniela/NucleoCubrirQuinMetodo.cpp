// Preparing the editor for a method or mode, the method choice, and the
// Sencilla.
#include "editor/quiniela/NucleoCubrirQuin.h"

#include "model/Claseapuestas.h"
#include "model/Clasedistancias.h"
#include "model/Clasequiniela.h"
#include "model/Clasequinielamc.h"
#include "model/Clasequinielamd.h"
#include "model/Clasequinielamr.h"
#include "model/Clasequinielarm.h"
#include "model/Clasequinielasn.h"
#include "filters/Claseopcfiltr.h"
#include "platform/Formatos.h"
#include "platform/Settings.h"

#include <cctype>

namespace brovena {

// Only the exact values 75, 50 and 10 have a colour. With any other, such as 60, the shape keeps
// the colour it had.
void NucleoCubrirQuin::ColorConfianza(int forma, float confianza)
{
    if (confianza == 75.0f)
        Controles.Colores(forma, kColorVerde);
    else if (confianza == 50.0f)
        Controles.Colores(forma, kColorAmarillo);
    else if (confianza == 10.0f)
        Controles.Colores(forma, kColorRojo);
}

// Brings the editor back to a common starting point, then arranges it for the current type and
// mode. It reads TipoQuiniela and Modo, so both must be set before the call. It also destroys
// every quiniela object, so the new method's object has to be created afterwards, as VerSencilla
// does.
void NucleoCubrirQuin::PrepararMetodo()
{
    TablaControles& t = Controles;
    // 1. What the previous method owned.
    Quiniela.reset();
    QuinielaSN.reset();
    QuinielaMD.reset();
    QuinielaMR.reset();
    QuinielaMC.reset();
    if (QuinielaRM) {
        // A saved system's columns are its own; the filtered set only
        // referred to them while it was shown.
        QuinielaRM.reset();
        ApuestasFiltradas.reset();
    } else {
        Apuestas.reset();
        ApuestasFiltradas.reset();
    }
    SistemaCargado = false;
    OpcFiltros.reset();
    OpcFiltrosAnterior.reset();
    // No filter is left: no box stays ticked for the filters of the bet before.
    Calculo().SincronizarFiltros(*this);
    Distancias.reset();
    SignosCalculo.reset();
    Calculo().Reiniciar(*this);

    // 2. The grid.
    RestaurarSignos();

    // 3. Counters and cost line.
    t.Izquierda(idLApuestas_, 130);
    t.Titulo(idLApuestas_, "0");
    // The position for cover mode; view and scrutiny move the panel to 6 further down.
    t.Izquierda(Id("PanelApuestas"), 45);
    t.Visible(idLECostAcrt_, true);
    t.Titulo(idLECostAcrt_, "");
    CajaCoste();
    CosteMostrado = false;
    t.Titulo(Id("LAptEleg8"), "0");
    Elige8Activo = 0;
    t.Izquierda(idPanelCoste_, 225);
    t.Medidas(idPanelCoste_, 123, 25);
    t.Medidas(idSCoste_, 123, 25);
    // The panel holds one column: the other columns' counts of the bet shown
    // before go with it.
    for (int c = 2; c <= 8; ++c)
        t.Titulo(idLEAcrT_[std::size_t(c)], " ");
    t.ColorFuente(Id("Label42"), kColorRojo);
    t.ColorFuente(Id("Label17"), kColorRojo);
    t.Visible(idLApuestas_, true);
    t.ColorFondo(Id("ShapApst"), kColorBlanco);
    t.ColorFondo(Id("Shape1"), kColorBlanco);
    // Hidden for all modes here; the scrutiny button table makes it visible again.
    t.Visible(Id("BtPremios"), false);

    // 4. The reduction side.
    const int reduSel = Id("PanelReduSel"), spSist = Id("SPSist");
    // The common height of the reduction panel and its frame. Scrutiny later raises both to 284,
    // so the two have to be changed together.
    t.Alto(reduSel, 273);
    t.ColorPluma(spSist, kColorMarino);
    t.Alto(spSist, 273);
    // A complete Directa narrows the frame to its own panel: every other
    // method frames the whole of PanelReduSel again.
    t.Ancho(spSist, t[reduSel].ancho);
    t.Mostrar(spSist, 0, 0);
    t.Titulo(Id("TextReduc"), "");
    // The loop hides the whole reduction side whatever the type, so a method that uses one of
    // these controls has to show it after this call.
    for (const char* n : {"TextReduc", "LReducPos", "Label37", "PanelReduSel", "PanelReduc", "PanelCombinaciones",
                          "PanelCondiciones", "PFlchasRedc", "PReducM", "Flecha", "Label38", "Label39", "Label40"})
        t.Visible(Id(n), false);

    // 5, 6.
    for (int c = 2; c <= 8; ++c) {
        // Enabled but hidden: VerSencilla shows these buttons in cover mode, and
        // ContarApuestasSencilla disables those of complete columns.
        t.Habilitado(idBAleat_[std::size_t(c)], true);
        t.Visible(idBAleat_[std::size_t(c)], false);
    }
    FuenteActiva = 0;

    // 7. The match choice by method.
    const int imgElig8 = Id("ImgElig8"), sel = Id("PSeleccionables"), costElg8 = Id("PCostElg8"),
              aptElec8 = Id("LAptElec8");
    // Types 3 and 4 choose matches in the panel at 421 and have no Elige 8 controls. Type 5 shows
    // neither. The remaining types move the panel to 753 and show Elige 8, with its caption left
    // out for type 2.
    if (TipoQuiniela == 3 || TipoQuiniela == 4) {
        for (int i = 1; i <= 14; ++i)
            CambiarCasilla(idCReduc_[std::size_t(i)], [](EstadoCasilla& c) { return c.HabilitarCasilla(); });
        t.Visible(imgElig8, false);
        t.Izquierda(sel, 421);
        DeseleccionarCReduc();
        t.Visible(sel, true);
        // No Elige 8 box, nor its caption a Sencilla shown before left.
        t.Visible(costElg8, false);
        t.Visible(aptElec8, false);
    } else if (TipoQuiniela == 5) {
        for (int i : {imgElig8, sel, costElg8, aptElec8})
            t.Visible(i, false);
    } else {
        t.Visible(imgElig8, true);
        t.Izquierda(sel, 753);
        DeseleccionarCReduc();
        t.Visible(sel, true);
        t.Visible(costElg8, true);
        t.Visible(aptElec8, TipoQuiniela != 2);
    }

    if (Modo == ModoCubrir) {
        // 8. Cover mode.
        LimpiarPronosticosXML();
        EstadoCasillas = {};
        t.Visible(idBAleat_[1], true);
        t.Habilitado(idBAleat_[1], true);
        const int op = Id("PanelOpciones"), sOp = Id("SOpciones");
        t.Izquierda(op, 6);
        t.Ancho(op, 342);
        t.Ancho(sOp, 342);
        // Delete, save and print start disabled because there is no bet yet. For a Sencilla,
        // ContarApuestasSencilla enables saving once the columns are complete.
        const std::pair<int, int> botones[3] = {{idBtBorrar_, 10}, {idBtGuardar_, 89}, {idBtImpresion_, 176}};
        for (const auto& [b, x] : botones) {
            t.Izquierda(b, x);
            t.Visible(b, true);
            t.Habilitado(b, false);
        }
        const int salir = Id("BtSalir");
        t.Izquierda(salir, 272);
        t.Visible(salir, true);
        t.Habilitado(salir, true);
        for (int k = 1; k <= 5; ++k)
            t.Habilitado(Id("L" + std::to_string(k)), true);
        // Exit takes the focus as the one button of this row that is enabled. A caller that wants
        // the focus elsewhere must set it after this method, as ElegirMetodo does with the grid.
        t.Foco(salir);
        Generando = 0;
        AsignacionAutomatica = 0;
        GuardaInmunizacion = 0;
        t.Titulo(Id("GEnActivos"), "Encuentros afectados por todos los filtros ");
        BotonesAutoPorFuente(false);
        LimpiarInmunidad();
        ActualizarBotonesAuto();
        t.Alto(Id("PAnulaSignos"), 250);
        t.Visible(Id("BtDelNullSig"), false); // seen only below the grown panel's cells
        Calculo().OcultarPanelDistancia(*this);
        Calculo().DesactivarApuestasCoste(*this);
        // The grid is empty: the button imports, and says so.
        PonerTareaCocer(TareaCocer::Importar);
        t.Habilitado(Id("BtCocer"), true);
    } else {
        // 9. View and scrutiny modes.
        t.Izquierda(Id("PanelApuestas"), 6);
        // These controls serve to build a bet or choose its percentages, which these two modes do
        // not do. The save button is hidden too, and scrutiny reuses it for another task.
        for (const char* n : {"BAleat1", "PAnulaSignos", "BtGuardar", "L1", "L2", "L3", "L4", "L5", "ImgCt", "ImgLae",
                              "BtPrBV", "BtPUsers", "BtLae", "BtPrCuot", "BtInter", "BtPrAct", "BPrAuto15", "BPrAuto16"})
            t.Visible(Id(n), false);
        const int cocer = Id("BtCocer");
        t.Habilitado(cocer, false);
        PonerTareaCocer(TareaCocer::Cocer);
        // The goal boxes of both sides only display here, so they are made read-only.
        for (int lado = 0; lado < 2; ++lado)
            for (int k = 0; k < 4; ++k)
                CambiarCasilla(idPleno_[std::size_t(lado)][std::size_t(k)], [](EstadoCasilla& c) {
                    c.SoloLectura();
                    return true;
                });
        const int op = Id("PanelOpciones"), sOp = Id("SOpciones");
        if (Modo == ModoVer) {
            t.Izquierda(op, 6);
            t.Ancho(op, 286);
            t.Ancho(sOp, 286);
            // Eliminar takes Borrar's place: Borrar, of no use here, goes.
            const int el = Id("BtEliminar");
            t.Izquierda(el, 10);
            t.Visible(el, true);
            t.Visible(idBtBorrar_, false);
            t.Habilitado(idBtImpresion_, true);
            t.Izquierda(idBtImpresion_, 110);
            t.Izquierda(Id("BtSalir"), 215);
            // One button serves both cases, so each branch sets caption and picture. Setting them
            // in only one would leave the other type's text behind when the user moves between
            // saved bets.
            if (TipoQuiniela == 5) {
                t.Titulo(idBtImpresion_, "Boletos");
                CargarImagen(idBtImpresion_, "Img/IcVer.bmp");
            } else {
                t.Titulo(idBtImpresion_, "Impresion");
                CargarImagen(idBtImpresion_, "Img/IcImpresora.bmp");
            }
            t.Foco(idGQuiniela_);
        } else {
            t.Visible(Id("GDatReduc"), TipoQuiniela == 5);
            // The options panel is hidden while its buttons are moved, and shown again once
            // everything is in place.
            t.Visible(op, false);
            const int onLine = Id("BtOnLine"), salir = Id("BtSalir"), premios = Id("BtPremios");
            // The buttons rearranged for scrutiny.
            struct Boton {
                int id;
                const char* titulo; // null: unchanged
                const char* glifo;
                int x, y, ancho, orden; // -1: unchanged
                bool visible;
            } const botones[] = {
                {onLine, "On Line", nullptr, 6, 4, -1, 0, true},
                {idBtImpresion_, "Aciertos", "Img/IcVer.bmp", 96, 4, 74, 1, false},
                {idBtGuardar_, "Calcular", "Img/IcGenerar.bmp", 130, 4, 74, 3, false},
                {salir, nullptr, nullptr, 161, 4, -1, 4, true},
                {premios, nullptr, nullptr, 87, -1, -1, -1, true},
                {idBtBorrar_, "Volver", "Img/IcVolver.bmp", 2, 2, -1, -1, false},
            };
            // Applies each row of the table, skipping null texts and negative numbers. The left
            // position and the visibility have no such mark and are always set: the exit button
            // keeps its caption and width but still moves to 161.
            for (const Boton& b : botones) {
                if (b.titulo)
                    t.Titulo(b.id, b.titulo);
                if (b.glifo)
                    CargarImagen(b.id, b.glifo);
                t.Izquierda(b.id, b.x);
                if (b.y >= 0)
                    t.Arriba(b.id, b.y);
                if (b.ancho >= 0)
                    t.Ancho(b.id, b.ancho);
                if (b.orden >= 0)
                    t.Orden(b.id, b.orden);
                t.Visible(b.id, b.visible);
            }
            // Calcular starts disabled and Volver enabled, although both are still hidden at this
            // point.
            t.Habilitado(idBtGuardar_, false);
            t.Habilitado(idBtBorrar_, true);
            // The save and delete buttons now carry the captions Calcular and Volver, so their
            // tasks are switched to match. Caption and task must change together, or a click would
            // do something other than what the button says.
            TareaBtGuardar = TareaGuardar::Calcular;
            TareaBtBorrar = TareaBorrar::Volver;
            t.Izquierda(op, 6);
            t.Arriba(op, 382);
            t.Medidas(op, 227, 32);
            t.Medidas(sOp, 227, 32);
            t.Visible(op, true);
            const int shape1 = Id("Shape1");
            t.Ancho(shape1, 53);
            t.Izquierda(shape1, 67);
            if (TipoQuiniela == 2) {
                Escrutinio().LimpiarAciertos(*this);
                t.Visible(Id("StringPrem"), true);
            }
            const int direct = Id("LDirect");
            t.Titulo(direct, "S I S T E M A    D I R E C T O");
            t.Izquierda(direct, 49);
            t.Visible(direct, true);
            // Replaces the height of 273 set earlier for all modes. The arrows panel is then
            // placed lower, at 339.
            t.Alto(reduSel, 284);
            t.ColorPluma(spSist, kColorMarino);
            t.Alto(spSist, 284);
            t.Visible(spSist, true);
            t.Arriba(Id("PFlchasRedc"), 339);
        }
    }

    // 10. Every mode.
    for (int i = 10; i <= 14; ++i)
        CambiarCasilla(idTriples_[std::size_t(i)], [](EstadoCasilla& c) { return c.HabilitarCasilla(); });
    // The bet counters return to zero in every mode, in line with the bets released at the start.
    NumApuestas = NumApuestasGeneradas = NumApuestasFiltradas = 0;
    PonerImportadas(false);
    Elige8Activo = 0;
    NumElige8Elegidos = 0;
}

// ------------------------------------------------------------ method choice

void NucleoCubrirQuin::LSencillaClick()
{
    ElegirMetodo(1);
}

// Takes a method from 1 to 4. The value indexes both name tables, whose place 0 is null, and type
// 5 has no radio button. The selection is redrawn first, and then the chosen view prepares the
// editor.
void NucleoCubrirQuin::ElegirMetodo(int metodo)
{
    TablaControles& t = Controles;
    const char* const radios[5] = {nullptr, "RSencilla", "RMD", "RMR", "RMC"};
    const char* const etiquetas[5] = {nullptr, "LSencilla", "LMD", "LMR", "LMC"};
    // A click on the method already chosen keeps the bet as it is.
    if (C(radios[metodo]).marcado)
        return;
    // One pass over the four methods marks the chosen one and unmarks the rest, so exactly one
    // stays selected.
    for (int m = 1; m <= 4; ++m) {
        t.Marcado(Id(radios[m]), m == metodo);
        const int e = Id(etiquetas[m]);
        t.ColorFuente(e, m == metodo ? kColorRojo : kColorPlata);
        t.TamanoFuente(e, m == metodo ? 10 : 8);
        t.Arriba(e, m == metodo ? 19 : 20); // below the group's top frame line
    }
    // Has to come before the switch: the test needs the type being left, and the view replaces it,
    // as VerSencilla does with 1.
    if (TipoQuiniela == 5)
        LiberarCasillas();
    Calculo().OcultarSistemaAutomatico(*this);
    t.Titulo(idEInfor_, "");
    switch (metodo) {
    case 1: VerSencilla(); break;
    case 2: VerDirecta(); break;
    case 3: VerReducida(); break;
    default: VerCondicionada(); break;
    }
    // Placed last because preparing cover mode gives the focus to the exit button.
    t.Foco(idGQuiniela_);
}

// ------------------------------------------------------------ Sencilla

void NucleoCubrirQuin::VerSencilla()
{
    TablaControles& t = Controles;
    // Set before PrepararMetodo, which arranges the controls according to the type.
    TipoQuiniela = 1;
    PrepararMetodo();
    t.Visible(Id("PanelSencillas"), true);
    for (const char* n : {"BtGenerar", "BtBoletos", "CReducc13", "LReducc13", "CReducc12", "LReducc12", "CReducc11", "LReducc11"})
        t.Habilitado(Id(n), false);
    CasillasSoloUno();
    // Created after PrepararMetodo, which would otherwise destroy it.
    QuinielaSN = std::make_unique<TQuinielaSN>(Temporada, Jornada);
    if (Modo == ModoCubrir) {
        // A new bet takes the number after the count of saved ones: with three saved Sencillas, it
        // becomes number 4.
        QuinielaSN->PonerNumFichero(std::uint16_t(NumQuinielas.cuenta[1] + 1));
        for (int c = 2; c <= 8; ++c)
            t.Visible(idBAleat_[std::size_t(c)], true);
        const int js = Id("ImgJS");
        CargarImagen(js, "Img/JBien.bmp");
        t.Visible(js, true);
    } else {
        VerSencillaGuardada();
    }
}

// Counts the matches signed in each column from 8 down to 1, and stops at the first partly filled
// one. The columns to its left are then neither counted nor added to completas. With columns 1 and
// 2 full and five signs in column 3, the result is incompleta 3 and completas 0; once column 3 is
// full too, it is completas 3 and incompleta 0.
NucleoCubrirQuin::ColumnasSencilla NucleoCubrirQuin::ContarColumnasSencilla() const
{
    ColumnasSencilla r;
    for (int c = 8; c >= 1; --c) {
        int& con = r.signados[std::size_t(c)];
        // The comparison adds one per match however many results it has, so a full column gives
        // exactly 14.
        for (int m = 1; m <= 14; ++m)
            con += Signo(c, m).NumeroResultados() > 0;
        if (con == 14) {
            ++r.completas;
        } else if (c >= 2 && con > 0) {
            r.incompleta = c;
            break;
        }
    }
    return r;
}

// Brings buttons, match colours, bet count and cost into line with the signs now in the grid. The
// column count is taken first, and both loops stop at the same incomplete column, so no count is
// read for a column that was not examined.
void NucleoCubrirQuin::ContarApuestasSencilla()
{
    TablaControles& t = Controles;
    t.Habilitado(idBtImpresion_, false);
    const ColumnasSencilla columnas = ContarColumnasSencilla();
    const int apuestas = columnas.completas;
    const bool incompleta = columnas.incompleta != 0;
    for (int c = 8; c >= 1; --c) {
        const bool completa = columnas.signados[std::size_t(c)] == 14;
        // A random fill is offered only while the column still lacks a sign. Columns to the left
        // of an incomplete one keep the button state they had.
        t.Habilitado(idBAleat_[std::size_t(c)], !completa);
        if (c == columnas.incompleta) {
            for (int m = 1; m <= 14; ++m) {
                // In the column being filled, a match turns blue once it is signed both there and
                // in column 2. Grey names therefore show what is still to do.
                const bool gris = Signo(c, m).NumeroResultados() == 0 || Signo(2, m).NumeroResultados() == 0;
                t.ColorFuente(idEncuentro_[std::size_t(m)], gris ? kColorGris : kColorAzul);
            }
            break;
        }
        // Reached only when no column from 2 to 8 is partly filled. A match is blue if it is
        // signed in both columns 1 and 2, so with column 1 full and column 2 empty all fourteen
        // names are grey.
        if (c == 1)
            for (int m = 1; m <= 14; ++m) {
                const bool azul = Signo(1, m).NumeroResultados() > 0 && Signo(2, m).NumeroResultados() > 0;
                t.ColorFuente(idEncuentro_[std::size_t(m)], azul ? kColorAzul : kColorGris);
            }
    }
    // Saving needs at least two complete columns, none partly filled, and both goal figures of
    // match 15. One full column alone is not enough.
    if (apuestas >= 2 && !incompleta && PlenoCompleto && QuinielaSN) {
        t.Habilitado(idBtGuardar_, true);
        // The number of bets goes into the object before its total cost is requested.
        QuinielaSN->PonerNumApuestas(std::int16_t(apuestas));
        t.Titulo(idLApuestas_, std::to_string(apuestas));
        AlinearNumero(idLECostAcrt_, TextoCentimos(QuinielaSN->CosteTotal()), 109, 112);
        CosteMostrado = true;
    } else {
        // When the conditions fail, the displayed count is withdrawn and the object's bets are
        // reset as well, so screen and object do not disagree.
        SinApuestas();
        if (QuinielaSN)
            QuinielaSN->ReiniciarApuestas();
    }
    MostrarElige8Sencilla();
}

void NucleoCubrirQuin::ImgJSClick()
{
    // The page is a setting; only a web address is opened.
    const std::string url = Registro().LeerCadena("ImgJS");
    auto empieza = [&](const char* p) {
        const std::string_view v(p);
        if (url.size() <= v.size())
            return false;
        for (std::size_t i = 0; i < v.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != v[i])
                return false;
        return true;
    };
    // An empty setting or one with another scheme does nothing, and no message is shown.
    if (empieza("http://") || empieza("https://"))
        entorno_->AbrirEnlace(url);
}

} // namespace brovena
