// Navigation over the saved quinielas of the matchday in view and scrutiny
// mode: type by type in the order S, D, R, C, M, and within a type by file
// number: the walk both editors share (scrutiny/RecorridoGuardadas.h), over
// NumQuinielas.
#include "editor/quiniela/NucleoCubrirQuin.h"

#include "scrutiny/Descargas.h"
#include "scrutiny/RecorridoGuardadas.h"

#include <string>

namespace brovena {

namespace {
enum Flecha { Primera = 1, Anterior = 2, Siguiente = 3, Ultima = 4 };

// The common start of the opening and the four arrows: the hits of the bet
// shown before are gone.
void Mover(NucleoCubrirQuin& e, int posicion)
{
    e.NumQuinielas.posicion = posicion;
    e.EstadoNavegacion();
    e.AciertosMostrados = 0;
    e.Controles.Habilitado(e.Id("StringPrem"), false);
    e.Aciertos = {};
}

} // namespace

void NucleoCubrirQuin::AbrirPrimeraQuiniela()
{
    TablaControles& t = Controles;
    // The matchday's number goes after the label once an opening.
    const int numero = Id("LNQui");
    if (numero >= 0 && !Controles[numero].visible) {
        t.Titulo(numero, Controles[numero].titulo + std::to_string(Jornada));
        t.Visible(numero, true);
    }
    t.ColorFuente(idGQuiniela_, kColorRojo);
    for (int i : {idPanelCoste_, idSCoste_})
        t.Medidas(i, 123, 25);
    t.Visible(Id("PBotAt"), false);
    t.Visible(Id("GroupMetodos"), false);
    // The first bet shows as Primera shows it: however the player reaches a
    // bet, its controls are the same.
    Mover(*this, 1);
    if (TipoQuiniela >= 1 && TipoQuiniela <= 5) {
        NumQuinielas.actual[TipoQuiniela] = 1;
        MostrarGuardada(TipoQuiniela, Primera);
    } else {
        // No saved quiniela that reads: the mode's layout, nothing on the grid
        // and nothing to act on, and the line names the bet files there that
        // cannot be read.
        PrepararMetodo();
        EnVista.Ninguna(Controles, MandosGuardada(), Id("BtEliminar"));
        AvisarLectura(nullptr);
    }
}

void NucleoCubrirQuin::IniciarEscrutinio()
{
    AbrirPrimeraQuiniela();
}

void NucleoCubrirQuin::EstadoNavegacion()
{
    TablaControles& t = Controles;
    const int barra1 = Id("BarrArrow"), barra2 = Id("BarrArrow2");
    const FlechasGuardadas f = EstadoFlechasGuardadas(NumQuinielas);
    if (!f.visible) {
        t.Visible(barra1, false);
        t.Visible(barra2, false);
    } else {
        if (!C("BarrArrow").visible) {
            t.Visible(barra1, true);
            t.Visible(barra2, true);
        }
        t.Habilitado(Id("BotPrimera"), f.atras);
        t.Habilitado(Id("BotAnterior"), f.atras);
        t.Habilitado(Id("BotSiguiente"), f.adelante);
        t.Habilitado(Id("BotUltima"), f.adelante);
    }
    entorno_->QuitarFiltroClics();
}

// The view of a type for its current file number.
void NucleoCubrirQuin::MostrarTipo(int tipo)
{
    // The ticket's marks are the bet's own: none is left from the bet shown
    // before (a Sencilla's Elige 8 stayed on the system or the Reducida after it).
    EstadoCasillas = {};
    switch (tipo) {
    case 1: VerSencilla(); break;
    case 2: VerDirecta(); break;
    case 3: VerReducida(); break;
    case 4: VerCondicionada(); break;
    case 5:
        TipoQuiniela = 5;
        PrepararMetodo();
        VerSistemaGuardado();
        break;
    default: break;
    }
}

// The target of an arrow on show, with what the scrutiny needs around it.
void NucleoCubrirQuin::MostrarGuardada(int tipo, int flecha)
{
    TablaControles& t = Controles;
    const bool escrutinio = Modo == ModoEscrutinio;
    // Taken once the view has shown the results (at the opening it shows them first).
    auto conocidos = [this] { return NumEncuentrosConSigno == 14 && PlenoCompleto; };
    const int prem = Id("StringPrem"), premios = Id("BtPremios"), eliminar = Id("BtEliminar");
    if (tipo == 1) {
        t.Visible(prem, false);
        MostrarTipo(1);
        if (!escrutinio || flecha == Primera)
            return;
        if (conocidos()) {
            t.Habilitado(premios, true);
            if (ExisteMarcadorRanking(Temporada, Jornada)) {
                t.Habilitado(eliminar, false);
                t.Sugerencia(eliminar, "Aciertos ya contabilizados");
            } else {
                t.Habilitado(eliminar, true);
            }
        } else {
            t.Habilitado(premios, false);
            t.Habilitado(eliminar, false);
        }
        return;
    }
    if (escrutinio && (tipo != 5 || flecha == Siguiente || flecha == Ultima)) {
        t.Visible(prem, true);
        if (tipo == 5)
            t.Habilitado(idBtGuardar_, false);
    }
    MostrarTipo(tipo);
    if (!escrutinio)
        return;
    if (conocidos()) {
        BtGuardarClick({});
    } else {
        t.Habilitado(premios, false);
        t.Habilitado(eliminar, false);
    }
}

void NucleoCubrirQuin::BotPrimeraClick()
{
    const int tipo = PrimeraGuardada(NumQuinielas, 5);
    Mover(*this, NumQuinielas.posicion);
    MostrarGuardada(tipo, Primera);
}

void NucleoCubrirQuin::BotUltimaClick()
{
    const int tipo = UltimaGuardada(NumQuinielas, 5);
    Mover(*this, NumQuinielas.posicion);
    MostrarGuardada(tipo, Ultima);
}

void NucleoCubrirQuin::BotSiguienteClick()
{
    if (TipoQuiniela < 1 || TipoQuiniela > 5) {
        Mover(*this, NumQuinielas.posicion + 1);
        return;
    }
    const int tipo = SiguienteGuardada(NumQuinielas, TipoQuiniela, 5);
    Mover(*this, NumQuinielas.posicion);
    MostrarGuardada(tipo, Siguiente);
}

void NucleoCubrirQuin::BotAnteriorClick()
{
    if (TipoQuiniela < 1 || TipoQuiniela > 5) {
        Mover(*this, NumQuinielas.posicion - 1);
        return;
    }
    const int tipo = AnteriorGuardada(NumQuinielas, TipoQuiniela);
    Mover(*this, NumQuinielas.posicion);
    MostrarGuardada(tipo, Anterior);
}

} // namespace brovena
