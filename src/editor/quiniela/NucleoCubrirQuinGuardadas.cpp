// The saved quinielas of types 1 to 4 on the grid: the views of the four
// methods outside cover mode (the saved bet of the type's current file
// number, loaded and shown read-only) and the showing of a loaded bet's
// columns, counters, matches in the reduction, conditions and Pleno al 15.
//
// A file that is missing, short or does not read, for whatever reason the
// reader gives, leaves a new bet object, so the view shows the empty bet with
// no mark (no Pleno al 15 class either) and offers nothing that acts on it,
// the information line names the file and the navigation goes on.
#include "editor/quiniela/NucleoCubrirQuin.h"

#include "editor/common/AvisoGuardadas.h"

#include "model/Clasequinielamc.h"
#include "model/Clasequinielamd.h"
#include "model/Clasequinielamr.h"
#include "model/Clasequinielasn.h"
#include "platform/Formatos.h"
#include "scrutiny/RecorridoGuardadas.h"

#include <string>
#include <vector>

namespace brovena {

namespace {

// " ( k / n )  " after a view's title.
std::string Posicion(int k, int n)
{
    return "( " + std::to_string(k) + " / " + std::to_string(n) + " )  ";
}

// Loads saved file numero into q; a file that does not read leaves the empty
// bet of that number (ApuestaVacia).
template <class Q>
bool CargarGuardada(std::unique_ptr<Q>& q, bool (Q::*cargar)(), std::uint16_t temporada, std::uint8_t jornada,
                    int numero)
{
    q->PonerNumFichero(std::uint16_t(numero));
    if (((*q).*cargar)())
        return true;
    ApuestaVacia(q, temporada, jornada, numero);
    return false;
}

} // namespace

void NucleoCubrirQuin::AvisarLectura(const TQuiniela* no_leida)
{
    // The view keeps the empty bet of a file that does not read; the line
    // says which file it was, without stopping anything.
    const std::string texto = TextoGuardadasIlegibles(
        no_leida ? std::vector<std::string>{no_leida->NombreFicheroApuesta(LetraFichero(no_leida->Tipo()),
                                                                          no_leida->NumFichero())}
                 : Ilegibles(NumQuinielas));
    if (!texto.empty() || (!AvisoLectura.empty() && Controles[idEInfor_].titulo == AvisoLectura))
        Controles.Titulo(idEInfor_, texto);
    AvisoLectura = texto;
}

void NucleoCubrirQuin::GuardadaCargada(const TQuiniela& q, bool leida, bool sinApuestas)
{
    EnVista.Mostrar(Controles, leida, MandosGuardada(), sinApuestas);
    AvisarLectura(leida ? nullptr : &q);
}

std::vector<int> NucleoCubrirQuin::MandosGuardada()
{
    // Printing, the tickets of a system and their dictation; in view its
    // text (".txt"), in scrutiny its hits, prizes and ranking. Deleting the
    // file, the results and "On Line" stay.
    if (Modo == ModoEscrutinio)
        return {idBtImpresion_, idBtGuardar_, Id("BtPremios"), Id("BtEliminar"), Id("BtPlay")};
    return {idBtImpresion_, Id("BtOnLine"), Id("BtBoletos"), Id("BGuardaR"), Id("BtPlay")};
}

void NucleoCubrirQuin::MostrarApuestasGuardadas()
{
    TablaControles& t = Controles;
    const TQuiniela* q = nullptr;
    const TQuinielaMD* md = nullptr;
    const TQuinielaMR* mr = nullptr;
    switch (TipoQuiniela) {
    case 1: q = QuinielaSN.get(); break;
    case 2: q = md = QuinielaMD.get(); break;
    case 3: q = md = mr = QuinielaMR.get(); break;
    case 4: q = md = mr = QuinielaMC.get(); break;
    default: break;
    }
    if (!q)
        return;
    const TQuinielaMC* mc = TipoQuiniela == 4 ? QuinielaMC.get() : nullptr;
    // A bet that did not read marks nothing: not even the M of a Pleno al 15
    // side without marks.
    const bool leida = EnVista.Leida();
    if (!leida)
        md = mr = mc = nullptr;

    // 1-3. The marks of the ticket.
    for (int m = 1; m <= 14 && leida; ++m) {
        const PartidoQuiniela p = q->LeerPartido(std::int16_t(m));
        for (int c = 1; c <= 8; ++c)
            for (int s = 0; s < 3; ++s)
                if (p.Marca(c, s))
                    EstadoCasillas[std::size_t(m)][std::size_t(1 + 3 * (c - 1) + s)] = 1;
    }
    // A counter beyond the table's rows (a damaged file) marks nothing.
    const int dobles = md ? md->NumDobles() : 0, triples = md ? md->NumTriples() : 0;
    const bool contadores = md && dobles >= 0 && dobles <= 14 && triples >= 0 && triples <= 14;
    if (contadores) {
        EstadoCasillas[std::size_t(dobles)][25] = 1;
        EstadoCasillas[std::size_t(triples)][26] = 1;
    }
    if (mr)
        for (int m = 1; m <= 14; ++m)
            EstadoCasillas[std::size_t(m)][27] = mr->PartidoEnReduccion(std::int16_t(m)) ? 1 : 0;
    if (mc)
        for (int k = 0; k <= 14; ++k) {
            EstadoCasillas[6][std::size_t(28 + k)] = mc->CondicionVariantes(std::int16_t(k)) ? 1 : 0;
            EstadoCasillas[8][std::size_t(28 + k)] = mc->CondicionEquis(std::int16_t(k)) ? 1 : 0;
            EstadoCasillas[10][std::size_t(28 + k)] = mc->CondicionDoses(std::int16_t(k)) ? 1 : 0;
        }
    const PartidoQuiniela pleno = q->LeerPartido(15);
    auto& fila15 = EstadoCasillas[15];
    for (int lado = 0; lado < 2 && leida; ++lado) {
        const int columna = lado == 0 ? TQuiniela::kColumnaPlenoLocal : TQuiniela::kColumnaPlenoVisitante;
        const std::size_t base = lado == 0 ? 0 : 10;
        bool alguna = false;
        for (int s = 0; s < 3; ++s)
            if (pleno.Marca(columna, s)) {
                fila15[base + std::size_t(s)] = 1;
                alguna = true;
            }
        if (!alguna)
            fila15[base + 3] = 1;
    }

    // 4, 6. The columns on the grid: column 1 always, 2 to 8 for a Sencilla.
    const int ultimaColumna = TipoQuiniela == 1 ? 8 : 1;
    for (int c = 1; c <= ultimaColumna; ++c)
        for (int m = 1; m <= 14; ++m) {
            const auto& fila = EstadoCasillas[std::size_t(m)];
            const std::size_t b = std::size_t(1 + 3 * (c - 1));
            CambiarSigno(c, m, [&](EstadoSigno& s) {
                s.SoloLectura();
                if (fila[b])
                    s.AsignarUno();
                if (fila[b + 1])
                    s.AsignarEquis();
                if (fila[b + 2])
                    s.AsignarDos();
                return true;
            });
        }
    // 5. The Pleno al 15 cells.
    for (int k = 0; k < 4; ++k) {
        if (fila15[std::size_t(k)])
            CambiarCasilla(IdPleno(0, k), [](EstadoCasilla& c) { return c.Seleccionar(); });
        if (fila15[std::size_t(10 + k)])
            CambiarCasilla(IdPleno(1, k), [](EstadoCasilla& c) { return c.Seleccionar(); });
    }
    // 7. The counters, the matches in the reduction and the conditions.
    auto fijar = [this](int id) {
        CambiarCasilla(id, [](EstadoCasilla& c) {
            c.SoloLectura();
            return c.Seleccionar();
        });
    };
    if (contadores) {
        if (dobles >= 1)
            fijar(idDobles_[std::size_t(dobles)]);
        if (triples >= 1)
            fijar(idTriples_[std::size_t(triples)]);
    }
    if (mr)
        for (int m = 1; m <= 14; ++m)
            if (EstadoCasillas[std::size_t(m)][27])
                fijar(idCReduc_[std::size_t(m)]);
    if (mc)
        for (int k = 0; k <= 14; ++k) {
            if (EstadoCasillas[6][std::size_t(28 + k)])
                fijar(idCPV_[std::size_t(k)]);
            if (EstadoCasillas[8][std::size_t(28 + k)])
                fijar(idCSE_[std::size_t(k)]);
            if (EstadoCasillas[10][std::size_t(28 + k)])
                fijar(idCTD_[std::size_t(k)]);
        }
    // 8. Scrutiny: the results, shown once an opening.
    if (Modo == ModoEscrutinio) {
        if (!ResultadosMostrados)
            Escrutinio().MostrarResultados(*this);
        t.Visible(Id("BtPremios"), true);
        t.Visible(Id("BtEliminar"), true);
    }
}

// The Elige 8 box of a saved Sencilla or Directa and its matches, read-only.
void NucleoCubrirQuin::CajaElige8Guardada(const TQuiniela& q)
{
    TablaControles& t = Controles;
    CargarImagen(Id("ImgElig8"), "Img/Elige8.bmp");
    const bool elige8 = q.NumElige8() != 0;
    const int shape = Id("Shape14"), etiqueta = Id("LAptEleg8"), caja = Id("PCostElg8"), titulo = Id("LAptElec8");
    if (elige8) {
        if (TipoQuiniela == 1)
            t.Visible(titulo, true);
        t.ColorPluma(shape, DesdeBGR(0x3399CC));
        t.ColorFuente(etiqueta, kColorMarino);
        t.Visible(caja, true);
        Elige8Activo = 1;
    } else {
        t.ColorPluma(shape, kColorPlata);
        t.ColorFuente(etiqueta, kColorPlata);
        t.Visible(caja, false);
        if (TipoQuiniela == 1)
            t.Visible(titulo, false);
        Elige8Activo = 0;
    }
    for (int i = 1; i <= 14; ++i) {
        const bool elegido = elige8 && q.PartidoElige8(std::int16_t(i)) != 0;
        CambiarCasilla(idCReduc_[std::size_t(i)], [&](EstadoCasilla& c) {
            c.HabilitarCasilla();
            if (!elige8)
                c.DesHabilitarCasilla();
            else if (elegido)
                c.Seleccionar();
            c.SoloLectura();
            return true;
        });
        EstadoCasillas[std::size_t(i)][43] = elegido ? 1 : 0;
    }
}

void NucleoCubrirQuin::VerSencillaGuardada()
{
    TablaControles& t = Controles;
    const int k = NumQuinielas.actual[1], n = NumQuinielas.cuenta[1];
    t.Titulo(idGQuiniela_, "  S E N C I L L A   " + Posicion(k, n));
    const int numero = FicheroGuardado(NumQuinielas, 1);
    const bool leida = CargarGuardada(QuinielaSN, &TQuinielaSN::CargarQuinielaSN, Temporada, Jornada, numero);
    GuardadaCargada(*QuinielaSN, leida);
    t.Izquierda(idLApuestas_, 130);
    t.Titulo(idLApuestas_, std::to_string(QuinielaSN->NumApuestas()));
    CajaElige8Guardada(*QuinielaSN);
    t.Titulo(Id("LAptEleg8"), "0");
    MostrarApuestasGuardadas();
    if (Modo == ModoVer) {
        AlinearNumero(idLECostAcrt_, TextoCentimos(QuinielaSN->CosteTotal()), 109, 112);
        CosteMostrado = true;
        if (C("PCostElg8").visible)
            AlinearNumero(Id("LAptEleg8"), std::to_string(QuinielaSN->NumElige8()), 32, 32);
    } else if (Modo == ModoEscrutinio) {
        const int sp = Id("SPSist");
        t.Visible(idPanelCoste_, true);
        t.Visible(sp, true);
        t.ColorPluma(sp, kColorMarino);
        t.Izquierda(Id("BtEliminar"), 124);
        AjustarPanelCoste();
        Escrutinio().ContarAciertos(*this);
    }
}

void NucleoCubrirQuin::VerDirectaGuardada()
{
    TablaControles& t = Controles;
    const int k = NumQuinielas.actual[2], n = NumQuinielas.cuenta[2];
    t.Titulo(idGQuiniela_, "  M U L T I P L E    D I R E C T A   " + Posicion(k, n));
    t.Visible(Id("PReducM"), false);
    const int numero = FicheroGuardado(NumQuinielas, 2);
    const bool leida = CargarGuardada(QuinielaMD, &TQuinielaMD::CargarQuinielaMD, Temporada, Jornada, numero);
    GuardadaCargada(*QuinielaMD, leida);
    AlinearNumero(idLApuestas_, std::to_string(QuinielaMD->NumApuestas()), 130, 130);
    MostrarApuestasGuardadas();
    // A direct development has no reduction to frame: the panel's frame
    // would stand empty over the right half.
    t.Visible(Id("PanelReduSel"), false);
    CajaElige8Guardada(*QuinielaMD);
    DoblesApuesta = QuinielaMD->NumDobles();
    TriplesApuesta = QuinielaMD->NumTriples();
    if (Modo == ModoVer) {
        AlinearNumero(idLECostAcrt_, TextoCentimos(QuinielaMD->CosteTotal()), 109, 112);
        CosteMostrado = true;
        t.Izquierda(Id("BtSalir"), 215);
        t.Visible(idBtGuardar_, false);
        t.Habilitado(idBtGuardar_, false);
        const int op = Id("PanelOpciones"), sOp = Id("SOpciones");
        t.Ancho(op, 286);
        t.Ancho(sOp, 286);
        t.Izquierda(op, 6);
        t.Izquierda(sOp, 0);
        t.Habilitado(Id("BtEliminar"), true);
        if (C("PCostElg8").visible)
            AlinearNumero(Id("LAptEleg8"), std::to_string(QuinielaMD->NumElige8()), 32, 32);
    } else if (Modo == ModoEscrutinio) {
        t.Izquierda(Id("StringPrem"), 417);
        t.Izquierda(Id("BtEliminar"), 124);
        Escrutinio().ContarAciertos(*this);
    }
}

// The reduction panel of a saved multiple, framed in navy.
void NucleoCubrirQuin::MarcoReduccionGuardada()
{
    TablaControles& t = Controles;
    const int reduSel = Id("PanelReduSel"), sp = Id("SPSist");
    t.Alto(reduSel, 273);
    t.Visible(reduSel, true);
    t.ColorPluma(sp, kColorMarino);
    t.Izquierda(sp, 0);
    t.Arriba(sp, 0);
    t.Alto(sp, 273);
    t.Visible(sp, true);
}

// The panel of a saved Reducida or Condicionada: its bets, the reduction
// panel framed, the cost in view mode, then the bet on the grid.
void NucleoCubrirQuin::PanelMultipleGuardada(std::int32_t apuestas, float coste)
{
    TablaControles& t = Controles;
    AlinearNumero(idLApuestas_, std::to_string(apuestas), 130, 130);
    MarcoReduccionGuardada();
    t.Visible(Id("PReducM"), false);
    if (Modo == ModoVer) {
        AlinearNumero(idLECostAcrt_, TextoCentimos(coste), 109, 112);
        CosteMostrado = true;
    } else {
        // The prize grid where the Directa has it, whichever view stood before.
        t.Izquierda(Id("StringPrem"), 417);
        t.Izquierda(Id("BtEliminar"), 124);
    }
    MostrarApuestasGuardadas();
}

void NucleoCubrirQuin::VerReducidaGuardada()
{
    TablaControles& t = Controles;
    const int k = NumQuinielas.actual[3], n = NumQuinielas.cuenta[3];
    t.Titulo(idGQuiniela_, "  M U L T I P L E   R E D U C I D A   " + Posicion(k, n));
    const int numero = FicheroGuardado(NumQuinielas, 3);
    const bool leida = CargarGuardada(QuinielaMR, &TQuinielaMR::CargarQuinielaMR, Temporada, Jornada, numero);
    GuardadaCargada(*QuinielaMR, leida);
    PanelMultipleGuardada(QuinielaMR->NumApuestas(), QuinielaMR->CosteTotal());
    // The reduction panel keeps its place right of the doubles and triples
    // counters: 5 pixels to the left its frame cut their caption
    // ("COMBINACIONE"), here and in every saved bet shown after this one.
    const int codigo = QuinielaMR->NumReduccion();
    if (codigo >= 1 && codigo <= 6)
        t.ColorFuente(Id("LReduc" + std::to_string(codigo)), kColorAzul);
    DoblesApuesta = QuinielaMR->NumDobles();
    TriplesApuesta = QuinielaMR->NumTriples();
    if (Modo == ModoEscrutinio)
        Escrutinio().ContarAciertos(*this);
}

void NucleoCubrirQuin::VerCondicionadaGuardada()
{
    TablaControles& t = Controles;
    const int k = NumQuinielas.actual[4], n = NumQuinielas.cuenta[4];
    t.Titulo(idGQuiniela_, "  M U L T I P L E   C O N D I C I O N A D A   " + Posicion(k, n));
    const int numero = FicheroGuardado(NumQuinielas, 4);
    const bool leida = CargarGuardada(QuinielaMC, &TQuinielaMC::CargarQuinielaMC, Temporada, Jornada, numero);
    GuardadaCargada(*QuinielaMC, leida);
    PanelMultipleGuardada(QuinielaMC->NumApuestas(), QuinielaMC->CosteTotal());
    DoblesApuesta = QuinielaMC->NumDobles();
    TriplesApuesta = QuinielaMC->NumTriples();
    if (Modo == ModoEscrutinio)
        Escrutinio().ContarAciertos(*this);
}

} // namespace brovena
