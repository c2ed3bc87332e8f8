// Saving the quiniela and counting its hits: BtGuardar and BGuardaR share one
// handler whose job the pressed button's role decides. "Guardar" saves the
// bet of the method through its class; "GuardaR" saves the developed columns
// as a system (type 5); "Calcular", or no button at all, counts the hits and
// prizes of the quiniela on show (the scrutiny's count). After a save, while
// online, the user's forecast document goes to the temporary folder and to
// the upload thread.
//
// The bet classes choose each file's number when they write it and never
// replace a file, so every save while the editor stays open is a new file;
// NumQuinielas stays as the matchday was loaded. A save that could not be
// written is told with its reason and changes nothing else.
#include "editor/quiniela/NucleoCubrirQuin.h"

#include "editor/common/DisenoControles.h"
#include "editor/common/TemporalEditor.h"
#include "filters/Claseopcfiltr.h"
#include "model/Claseapuestas.h"
#include "model/Clasequinielamc.h"
#include "model/Clasequinielamd.h"
#include "model/Clasequinielamr.h"
#include "model/Clasequinielarm.h"
#include "model/Clasequinielasn.h"
#include "platform/Archivos.h"
#include "platform/Notificador.h"

#include <cstring>
#include <string>

namespace brovena {

namespace {

constexpr const char* kSinPleno = "Los Resultados del Pleno al 15 aun no han sido asignados.";
constexpr const char* kSinColumnas = "No hay columnas que guardar..";

// The save failed: its reason, or ours when the class gave none.
void AvisarFallo(const TQuiniela& q)
{
    MostrarError(q.UltimoError().empty() ? "No se ha podido guardar la quiniela.." : q.UltimoError());
}

} // namespace

void NucleoCubrirQuin::BtGuardarKeyPress(char tecla)
{
    if (tecla == 13)
        BtGuardarClick("BtGuardar");
}

void NucleoCubrirQuin::BGuardaRMouseMove()
{
    if (PermiteInforme())
        Controles.Titulo(idEInfor_, "Guarda las apuestas resultado del desarrollo de la reducci\u00f3n activa.");
}

void NucleoCubrirQuin::BtGuardarClick(std::string_view boton)
{
    TareaGuardar tarea = TareaGuardar::Calcular;
    if (boton == "BGuardaR")
        tarea = TareaGuardar::GuardaR;
    else if (boton == "BtGuardar")
        tarea = TareaBtGuardar;
    Ocupar(*entorno_, Libre);
    if (tarea == TareaGuardar::Calcular) {
        Escrutinio().Calcular(*this);
    } else {
        const int pulsado = Id(boton);
        bool guardado = false;
        if (tarea == TareaGuardar::GuardaR) {
            guardado = GuardarSistema(true);
            if (guardado) {
                Controles.Habilitado(pulsado, false);
                Controles.Habilitado(Id("BGuardaR"), false);
                Controles.Habilitado(Id("BtBoletos"), true);
                if (const auto& conjunto = ConjuntoDelDesarrollo())
                    HuellaGuardaR = HuellaSistema(conjunto);
            }
        } else if (TipoQuiniela == 5) {
            guardado = GuardarSistema(false);
            if (guardado) {
                TablaControles& t = Controles;
                const int eliminar = Id("BtEliminar");
                t.Visible(eliminar, true);
                t.Izquierda(idBtImpresion_, 10);
                t.Izquierda(eliminar, 105);
                t.Habilitado(pulsado, false);
                t.Habilitado(Id("BGuardaR"), false);
                entorno_->ProcesarMensajes();
            }
        } else {
            guardado = GuardarMetodo();
            if (guardado)
                Controles.Habilitado(pulsado, false);
        }
        if (guardado) {
            QuinielaGuardada = 1;
            EnviarPronosticoGuardado();
        }
    }
    Desocupar(*entorno_, Libre);
}

// Why the class of methods 1 to 4 cannot save the bet on the grid; empty
// when it can. What the method's refresh shows and what Guardar saves ask
// this one question, so an offered Guardar always has a bet to write.
std::string NucleoCubrirQuin::MotivoNoGuardable()
{
    constexpr const char* kIncompleta = "La quiniela no esta completa: faltan signos por asignar..";
    switch (TipoQuiniela) {
    case 1: {
        if (!QuinielaSN)
            return kIncompleta;
        const ColumnasSencilla columnas = ContarColumnasSencilla();
        if (!PlenoCompleto)
            return kSinPleno;
        if (columnas.incompleta != 0 || columnas.completas < 2)
            return "La quiniela sencilla necesita al menos dos columnas completas..";
        return {};
    }
    case 2:
        if (!QuinielaMD)
            return kIncompleta;
        RecontarDoblesTriples();
        if (!ContarEncuentrosConSigno())
            return PlenoCompleto ? kIncompleta : kSinPleno;
        if (QuinielaMD->EntradaApuestasMD() == 0)
            return "No hay Quiniela Multiple Directa de " + std::to_string(QuinielaMD->NumDobles()) + " dobles y " +
                   std::to_string(QuinielaMD->NumTriples()) + " triples: sus columnas se guardan con GuardaR..";
        return {};
    case 3:
        if (!QuinielaMR || !ContarEncuentrosConSigno())
            return PlenoCompleto ? kIncompleta : kSinPleno;
        if (QuinielaMR->CalcularApuestasMR() == 0)
            return "No hay Quiniela Multiple Reducida de esos dobles y triples..";
        return {};
    case 4: {
        if (!QuinielaMC || !ContarEncuentrosConSigno())
            return PlenoCompleto ? kIncompleta : kSinPleno;
        const std::int32_t b = QuinielaMC->CondicionesValidas() ? QuinielaMC->CalcularApuestasMC() : 0;
        if (b <= 1 || b >= 31105)
            return "Las condiciones no dan una Quiniela Multiple Condicionada valida..";
        return {};
    }
    default:
        return "No se ha podido guardar la quiniela..";
    }
}

// Saves the bet of methods 1 to 4 when its class can; false when it was not
// saved: the player is told why (the bet cannot be saved, or the file could
// not be written).
bool NucleoCubrirQuin::GuardarMetodo()
{
    const std::string motivo = MotivoNoGuardable();
    if (!motivo.empty()) {
        Controles.Habilitado(idBtGuardar_, false);
        MostrarError(motivo);
        return false;
    }
    TQuiniela* const q = TipoQuiniela == 1   ? static_cast<TQuiniela*>(QuinielaSN.get())
                         : TipoQuiniela == 2 ? static_cast<TQuiniela*>(QuinielaMD.get())
                         : TipoQuiniela == 3 ? static_cast<TQuiniela*>(QuinielaMR.get())
                                             : static_cast<TQuiniela*>(QuinielaMC.get());
    if (TipoQuiniela == 1)
        QuinielaSN->PonerNumApuestas(std::int16_t(ContarColumnasSencilla().completas));
    else if (TipoQuiniela == 2)
        QuinielaMD->CalcularApuestasMD();
    if (TipoQuiniela == 2) {
        // The calculation shows another set as the bet (filtered, imported,
        // reduced, or returned by the search), which GuardaR saves: Guardar
        // saves the Directa of the marks only once the player says so.
        const std::int32_t directa = QuinielaMD->NumApuestas();
        const bool vigente = (Apuestas || ApuestasFiltradas) && !C("BtGenerar").habilitado;
        if (vigente && NumApuestas > 0 && NumApuestas != directa &&
            !Preguntar("Guardar guarda la Quiniela Multiple Directa de " + std::to_string(directa) + " apuestas, no " +
                       (NumApuestas == 1 ? std::string("la apuesta que se muestra, que se guarda")
                                         : "las " + std::to_string(NumApuestas) +
                                               " apuestas que se muestran, que se guardan") +
                       " con GuardaR. Guardar la Multiple Directa?"))
            return false;
    }
    q->CosteTotal();
    bool escrito = false;
    switch (TipoQuiniela) {
    case 1: escrito = QuinielaSN->GuardarQuinielaSN(); break;
    case 2: escrito = QuinielaMD->GuardarQuinielaMD(); break;
    case 3: escrito = QuinielaMR->GuardarQuinielaMR(); break;
    default: escrito = QuinielaMC->GuardarQuinielaMC(); break;
    }
    if (!escrito)
        AvisarFallo(*q);
    return escrito;
}

// Saves the developed columns as a system. From "GuardaR" the Pleno al 15 is
// checked, the generation runs first when the columns are behind the signs,
// and the system is built from the set on show; from "Guardar" the system on
// show is saved as it is. False when nothing was saved.
bool NucleoCubrirQuin::GuardarSistema(bool desdeGuardaR)
{
    if (desdeGuardaR) {
        if (!PlenoCompleto) {
            MostrarError(kSinPleno);
            return false;
        }
        const int generar = Id("BtGenerar");
        if (generar >= 0 && Controles[generar].habilitado) {
            // As the Generar button does it, immediate for this once.
            Generando = 1;
            Inmediato = 1;
            Pulsar("BtGenerar");
            Generando = 0;
            const int inmediato = Id("ChInmediato");
            Inmediato = inmediato >= 0 && Controles[inmediato].marcado ? 1 : 0;
            Controles.Habilitado(generar, false);
        }
        // The tickets view already holds the system of the set on show.
        const bool enBoletos = TipoQuiniela == 5 && Modo == ModoCubrir && QuinielaRM;
        if (!enBoletos) {
            const std::shared_ptr<MTApuestas>& conjunto = ConjuntoDelDesarrollo();
            QuinielaRM.reset();
            if (!conjunto || conjunto->Vacia()) {
                // Nothing developed (the generation was stopped).
                MostrarError(kSinColumnas);
                return false;
            }
            QuinielaRM = std::make_unique<TQuinielaRM>(Temporada, Jornada, conjunto);
        }
    }
    // A system of no column (the filters left none) is no bet: scrutiny
    // would read the forecast of its grid as its hits.
    if (!QuinielaRM || QuinielaRM->Apuestas().Vacia() || QuinielaRM->Apuestas().UltimaFila() == 0) {
        MostrarError(kSinColumnas);
        return false;
    }
    const bool soltar = TipoQuiniela != 5; // the set stays the Directa's once written
    TQuinielaRM& q = *QuinielaRM;
    // The columns the set holds: a count kept from an older filtering would
    // cut an unfiltered set short.
    q.PonerNumApuestas(q.Apuestas().UltimaFila());
    TQuinielaRM::TablaSignosRM tabla{};
    if (SignosCalculo)
        std::memcpy(tabla, SignosCalculo->data(), sizeof tabla);
    else if (TipoQuiniela == 5)
        std::memcpy(tabla, q.TablaSignos(), sizeof tabla);
    q.PonerTablaSignos(tabla);
    q.PonerNumDobles(DoblesApuesta);
    q.PonerNumTriples(TriplesApuesta);
    q.PonerNumFichero(std::uint16_t(NumQuinielas.cuenta[5] + 1));
    MarcarSistema(q);
    q.CosteTotal();
    const bool escrito = q.GuardarQuinielaRM();
    if (soltar)
        q.SoltarApuestas();
    if (!escrito)
        AvisarFallo(q);
    return escrito;
}

// What the system records of the calculation: the filter kinds applied, the
// maximum of failures with the annulled signs, the reduction levels.
void NucleoCubrirQuin::MarcarSistema(TQuinielaRM& q)
{
    if (OpcFiltros)
        for (int k = 0; k <= 11; ++k)
            if (OpcFiltros->FiltroActivo(k))
                q.MarcarFiltro(std::uint8_t(k));
    const CalculoCubrirQuin::NivelesReduccion n = Calculo().Niveles(*this);
    if (TipoCalculo == 1) {
        q.PonerDistancia(n.distancia);
        for (int i = 1; i <= 14; ++i)
            for (int k = 1; k <= 2; ++k) {
                const EstadoCasilla* c = Casilla("As" + diseno::N2(i) + std::to_string(k));
                if (c && c->EstaSeleccionada())
                    q.MarcarAnulaSigno(std::uint8_t(i), std::uint8_t(k - 1));
            }
    }
    // Levels al 13, al 12, al 11.
    const char* const cajas[3] = {"CReducc13", "CReducc12", "CReducc11"};
    bool marcada[3] = {};
    for (int k = 0; k < 3; ++k) {
        const int i = Id(cajas[k]);
        marcada[k] = i >= 0 && Controles[i].marcado;
    }
    bool desarrollada = false;
    for (const auto& d : n.desarrollado)
        desarrollada = desarrollada || d[0] || d[1];
    for (int k = 0; k < 3; ++k) {
        const bool nivel = desarrollada ? (n.desarrollado[std::size_t(k)][0] || n.desarrollado[std::size_t(k)][1])
                                        : n.ofrecido[std::size_t(k)];
        if (!nivel || !marcada[k])
            continue;
        switch (k) {
        case 0: q.MarcarReduccion13(); break;
        case 1: q.MarcarReduccion12(); break;
        default: q.MarcarReduccion11(); break;
        }
    }
    if (desarrollada)
        q.PonerCobertura(n.cobertura);
}

std::uint64_t NucleoCubrirQuin::HuellaSistema(const std::shared_ptr<MTApuestas>& conjunto)
{
    TQuinielaRM q(Temporada, Jornada, std::shared_ptr<const MTApuestas>(conjunto));
    MarcarSistema(q);
    std::uint64_t h = conjunto ? conjunto->Huella() : 0;
    auto mezclar = [&h](std::uint64_t v) { h = (h ^ v) * 0x100000001b3ull; };
    for (std::uint8_t k = 0; k < 15; ++k)
        mezclar(q.FiltroAplicado(k));
    mezclar(q.Distancia());
    for (std::uint8_t m = 1; m <= 14; ++m)
        for (std::uint8_t k = 0; k < 2; ++k)
            mezclar(q.AnulaSigno(m, k));
    mezclar(q.Reduccion13());
    mezclar(q.Reduccion12());
    mezclar(q.Reduccion11());
    mezclar(q.Cobertura());
    return h;
}

void NucleoCubrirQuin::EnviarPronosticoGuardado()
{
    PronosticoEnviado.clear();
    if (!Documento)
        return;
    // The name is the matchday's count of saved quinielas as loaded: each
    // save while the editor stays open replaces the file of the one before.
    const std::string nombre = "ProXML" + std::to_string(NumQuinielas.total) + ".xml";
    if (EnviarPronostico(nombre, Documento->Bytes()))
        PronosticoEnviado = nombre;
}

} // namespace brovena
