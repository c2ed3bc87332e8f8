// BtBorrar's two roles (clearing the bet of the method in use, and "Volver",
// the return from the tickets page view to the system's view), and the
// return from the tickets view of a development to the Multiple Directa it
// came from.
#include "editor/quiniela/NucleoCubrirQuin.h"

#include "filters/Claseopcfiltr.h"
#include "model/Claseapuestas.h"
#include "model/Clasequinielamc.h"
#include "model/Clasequinielamd.h"
#include "model/Clasequinielamr.h"
#include "model/Clasequinielarm.h"
#include "model/Clasequinielasn.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace brovena {


// The automatic-forecast buttons of the matches and of the Pleno al 15 by the
// source in use; after clearing (borrar) every match's button is enabled first
// and the own forecast's hide where it has no confidence.
void NucleoCubrirQuin::BotonesAutoPorFuente(bool borrar)
{
    TablaControles& t = Controles;
    for (int i = 1; i <= 14; ++i) {
        const int b = idBPrAuto_[std::size_t(i)], s = idSPrAuto_[std::size_t(i)];
        PrAutoHabilitado[std::size_t(i)] = 1;
        auto mostrar = [&](bool v) {
            t.Habilitado(b, v || borrar);
            t.Habilitado(s, v || borrar);
            t.Visible(b, v);
            t.Visible(s, v);
        };
        if (borrar) {
            t.Habilitado(b, true);
            t.Habilitado(s, true);
        }
        if (FuenteEnUso == FuentePropia) {
            const float confianza = ConfianzaPronostico ? (*ConfianzaPronostico)[std::size_t(i)] : 0.0f;
            if (confianza != 0.0f) {
                mostrar(true);
                ColorConfianza(s, confianza);
            } else if (borrar) {
                mostrar(false);
            }
        } else if (const PorcentajesSignos* f = PorcentajesDe(FuenteEnUso)) {
            const auto& fila = (*f)[std::size_t(i)];
            if (fila[0] != 0 || fila[1] != 0 || fila[2] != 0) {
                mostrar(true);
                t.Colores(s, kColorVerde);
            }
        }
    }
    if (FuenteEnUso == FuentePropia) {
        for (int lado = 0; lado < 2; ++lado) {
            const int b = idBPrAuto_[std::size_t(15 + lado)], s = idSPrAuto_[std::size_t(15 + lado)];
            if (!PronosticoPleno || (*PronosticoPleno)[std::size_t(2 * lado)] == 4) {
                (lado == 0 ? PlenoProbableL : PlenoProbableF) = 4;
                t.Habilitado(b, false);
                t.Visible(b, false);
                t.Visible(s, false);
            } else {
                t.Habilitado(b, true);
                t.Visible(b, true);
                t.Visible(s, true);
                if (ConfianzaPronostico)
                    ColorConfianza(s, (*ConfianzaPronostico)[std::size_t(15 + lado)]);
            }
        }
    } else if (FuenteEnUso == FuenteUsuarios) {
        t.Habilitado(idBPrAuto_[15], true);
        t.Visible(idBPrAuto_[15], true);
        t.Visible(idSPrAuto_[15], true);
        t.Colores(idSPrAuto_[15], kColorVerde);
    }
}

// The filters' immunity of every match: the EAct cells hidden, not annulled,
// lit and disabled, and every match and sign affected by every filter.
void NucleoCubrirQuin::LimpiarInmunidad()
{
    for (int i = 1; i <= 14; ++i) {
        const int act = idEAct_[std::size_t(i)];
        Controles.Visible(act, false);
        CambiarCasilla(act, [](EstadoCasilla& c) {
            c.DesAnular();
            c.Encender();
            return c.DesHabilitarCasilla();
        });
    }
    for (auto& fila : EncuentrosAfectados)
        std::fill(std::begin(fila), std::end(fila), std::uint8_t(1));
    for (auto& fila : SignosInmunizados)
        for (auto& signos : fila)
            std::fill(std::begin(signos), std::end(signos), std::uint8_t(1));
}

void NucleoCubrirQuin::BtBorrarKeyPress(char tecla)
{
    if (tecla == 13)
        BtBorrarClick();
}

void NucleoCubrirQuin::BtBorrarClick()
{
    TablaControles& t = Controles;
    if (TareaBtBorrar == TareaBorrar::Volver) {
        // Back from the tickets page view to the system's view.
        for (const char* n : {"BtBorrar", "BtOnLine", "BtPlay", "BtPlayN"})
            t.Visible(Id(n), false);
        RestaurarSignos();
        if (Modo == ModoCubrir) {
            t.Sugerencia(idBtGuardar_, "Guardar Quiniela Multiple Directo");
        } else if (Modo == ModoEscrutinio) {
            t.Visible(Id("StringPrem"), true);
            t.Visible(Id("BtEliminar"), true);
        }
        VerSistemaGuardado();
        return;
    }

    CalculoCubrirQuin& k = Calculo();
    for (int i = 1; i <= 15; ++i)
        t.ColorFuente(idEncuentro_[std::size_t(i)], kColorGris);
    RestaurarSignos();
    for (int c = 1; c <= 8; ++c)
        t.Habilitado(idBAleat_[std::size_t(c)], true);
    SinApuestas();
    t.Habilitado(idBtBorrar_, false);
    t.Habilitado(Id("BtBoletos"), false);
    if (TipoQuiniela == 2)
        t.Visible(Id("SPSist"), false);
    t.Titulo(Id("LAptEleg8"), "0");
    k.DeshabilitarCalculo(*this);
    BotonesAutoPorFuente(true);
    ActualizarBotonesAuto();

    switch (TipoQuiniela) {
    case 1:
        if (QuinielaSN) {
            QuinielaSN->Inicializar();
            QuinielaSN->ReiniciarApuestas();
        }
        break;
    case 2: {
        DeseleccionarDobles();
        DeseleccionarTriples();
        t.Visible(Id("PanelCombinaciones"), true);
        if (QuinielaMD)
            QuinielaMD->Inicializar();
        t.Visible(idGSistemaNulo_, true);
        k.Reiniciar(*this);
        // The development, its filters, a level and a set the search
        // returned go with the bet, whether the summary shows them now or
        // not (a sign taken away empties it): the Directa starts again as a
        // new one, no filter in force and nothing to save.
        k.LimpiarCalculo(*this, true);
        NumEncuentrosConSigno = 0;
        t.Visible(Id("LDirect"), true);
        HuellaGuardaR.reset();
        t.Habilitado(Id("BGuardaR"), false);
        LimpiarInmunidad();
        k.OcultarSistemaAutomatico(*this);
        estadoDirecta_ = EstadoDirecta::Vacia;
        break;
    }
    case 3:
        DeseleccionarDobles();
        DeseleccionarTriples();
        t.Visible(Id("PanelCombinaciones"), true);
        for (int r = 1; r <= 6; ++r)
            t.ColorFuente(Id("LReduc" + std::to_string(r)), kColorPlata);
        // The whole reduced bet starts again: its reduction too.
        QuinielaMR = std::make_unique<TQuinielaMR>(Temporada, Jornada);
        QuinielaMR->PonerNumFichero(std::uint16_t(NumQuinielas.cuenta[3] + 1));
        QuinielaMR->CargarApuestasMR();
        CodigoReducciones = MaxDoblesReduccion = MaxTriplesReduccion = 0;
        break;
    case 4:
        DeseleccionarDobles();
        DeseleccionarTriples();
        t.Visible(Id("PanelCombinaciones"), true);
        LimpiarCondiciones();
        if (QuinielaMC)
            QuinielaMC->Inicializar();
        break;
    default:
        break;
    }
    DoblesApuesta = TriplesApuesta = 0;
    NumElige8Elegidos = 0;
    Elige8Activo = 0;
    PonerImportadas(false);
    if (Modo == ModoCubrir) {
        LimpiarPronosticosXML();
        EstadoCasillas = {};
    }
    PonerTareaCocer(TareaCocer::Importar);
    t.Habilitado(Id("BtCocer"), true);
    t.Habilitado(idBtGuardar_, false);
}

// ------------------------------------------------------------ back to the Directa

void NucleoCubrirQuin::VolverDeSistema()
{
    TablaControles& t = Controles;
    TipoQuiniela = 2;
    // The development is the Directa's alone again.
    if (QuinielaRM)
        QuinielaRM->SoltarApuestas();
    const int op = Id("PanelOpciones"), sOp = Id("SOpciones");
    for (const char* n : {"PanelSencillas", "PFlchasRedc", "PanelOpciones", "BtEliminar", "BtPlay", "BtPlayN"})
        t.Visible(Id(n), false);
    t.Ancho(op, 342);
    t.Ancho(sOp, 342);
    t.Visible(idBtBorrar_, true);
    t.Izquierda(idBtGuardar_, 90);
    t.Titulo(idBtGuardar_, "Guardar");
    TareaBtGuardar = TareaGuardar::Guardar;
    t.Ancho(idBtGuardar_, 71);
    t.Izquierda(idBtImpresion_, 177);
    t.Izquierda(Id("BtSalir"), 271);
    t.Izquierda(op, 6);
    t.Visible(op, true);
    for (const char* n : {"BtPrAct", "BAleat1", "BtInter", "BtPrBV", "BtPUsers", "BtLae", "BtPrCuot", "L1", "L2", "L3", "L4",
                          "L5", "ImgCt", "ImgLae", "ImgElig8", "PSeleccionables", "PCostElg8", "PBotAt"})
        t.Visible(Id(n), true);

    // The forecast as it was when Boletos opened the view, with its marks;
    // the other columns empty again, every cell with the pen.
    for (int c = 1; c <= 8; ++c)
        for (int m = 1; m <= 14; ++m) {
            t.Cursor(IdSigno(c, m), kNumCursorPincel);
            if (c >= 2)
                CambiarSigno(c, m, [](EstadoSigno& s) {
                    s.Liberar();
                    return s.RestaurarC();
                });
        }
    for (int m = 1; m <= 14; ++m) {
        const auto& fila = SignosBoletos[std::size_t(m)];
        CambiarSigno(1, m, [&](EstadoSigno& s) {
            s.RestaurarC();
            s.Liberar();
            s.SeleccionablesTodos();
            if (fila[1])
                s.ResultUno();
            if (fila[2])
                s.ResultEquis();
            if (fila[3])
                s.ResultDos();
            return true;
        });
        auto& marcas = EstadoCasillas[std::size_t(m)];
        std::fill(marcas.begin() + 1, marcas.begin() + 25, std::uint8_t(0));
        for (int s = 0; s < 3; ++s)
            marcas[std::size_t(1 + s)] = fila[std::size_t(1 + s)];
    }
    for (int lado = 0; lado < 2; ++lado)
        for (int k = 0; k < 4; ++k) {
            const bool elegida = SignosBoletos[std::size_t(15 + lado)][std::size_t(k)] != 0;
            const int id = IdPleno(lado, k);
            CambiarCasilla(id, [elegida](EstadoCasilla& c) {
                c.EscrituraSi();
                return elegida ? c.Seleccionar() : c.DeSeleccionar();
            });
            t.Cursor(id, kNumCursorPincel);
            EstadoCasillas[15][std::size_t(10 * lado + k)] = elegida ? 1 : 0;
        }
    t.Cursor(Id("SResult"), kNumCursorPincel);

    for (int lado = 0; lado < 2; ++lado)
        if (!PronosticoPleno || (*PronosticoPleno)[std::size_t(2 * lado)] == 4) {
            const int b = idBPrAuto_[std::size_t(15 + lado)];
            t.Habilitado(b, false);
            t.Visible(b, false);
            t.Visible(idSPrAuto_[std::size_t(15 + lado)], false);
        }
    if (C("BtPrAct").visible)
        ActualizarBotonesAuto();
    t.Visible(idBPrAuto_[15], true);
    t.Visible(idBPrAuto_[16], true);

    // Saving again only what the Directa's refresh would let save.
    const bool directa = QuinielaMD && ContarEncuentrosConSigno() && QuinielaMD->EntradaApuestasMD() != 0;
    if (TipoCalculo == 1) {
        t.Visible(Id("PAnulaSignos"), true);
        t.Habilitado(idBtGuardar_, false);
        t.Habilitado(idBtImpresion_, false);
    } else {
        t.Visible(Id("PanelCombinaciones"), true);
        t.Habilitado(idBtGuardar_, directa);
        t.Habilitado(idBtImpresion_, ImpresionHabilitada != 0);
    }
    t.Visible(Id("PanelReduSel"), true);
    t.Visible(Id("PReducM"), true);

    MostrarApuestasDirecta();
    t.Cursor(Id("BtGenerar"), kCursorMano);
}

} // namespace brovena
