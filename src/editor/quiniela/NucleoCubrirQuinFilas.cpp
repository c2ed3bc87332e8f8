// The doors around the grid: the league images open the standings, the two
// pictures the odds and operator viewers, a match label the match comparison
// of its row (whose answer is taken back into the bet of the method in use),
// and the information line that tells what each of them does.
#include "editor/quiniela/NucleoCubrirQuin.h"
#include "editor/quiniela/VentanasFila.h"

#include "model/Clasebdequipos.h"
#include "model/Clasequiniela.h"
#include "model/Clasequinielamc.h"
#include "model/Clasequinielamd.h"
#include "model/Clasequinielamr.h"
#include "model/Clasequinielasn.h"
#include "model/Clasetemporada.h"

#include <string>

namespace brovena {

namespace {

// The adjacent literals of these texts are joined into one string, so the space at the end of a
// piece is needed.
constexpr const char* kTextoLigas =
    "Puedes acceder a las jornadas de la Liga Activa: Click con el raton en la palabra 'JORNADA' de la ventana "
    "clasificacion";
constexpr const char* kTextoCuotas =
    "Click rat\u00f3n: Se mostrar\u00e1n las cuotas encuentros Quiniela, de las cuatro casas de apuestas mas importantes.";
constexpr const char* kTextoLae = "Click rat\u00f3n: Se mostrar\u00e1n los porcentajes L.A.E.";
constexpr const char* kTextoEncuentro = "Puedes acceder a las estadisticas del encuentro Clicando sobre el.";
constexpr const char* kTextoPorcentajes =
    "Selecciona en Panel Columnas Porcentajes Dobles o Triples,BV asignar\u00e1 los mas necesarios atendiendo a los "
    "porcentajes signos activos.";
constexpr const char* kTextoEsc = "Puedes detener el calculo de apuestas pulsando la tecla ESC";

// The number after a family's prefix ("Encuentro12": 12), or -1 for another name.
int Miembro(std::string_view control, std::string_view prefijo)
{
    // At least one and at most two characters must follow the prefix. "Encuentro" alone and
    // "Encuentro123" both give -1 before any digit is read.
    if (control.size() <= prefijo.size() || control.size() > prefijo.size() + 2 ||
        control.substr(0, prefijo.size()) != prefijo)
        return -1;
    int n = 0;
    for (std::size_t k = prefijo.size(); k < control.size(); ++k) {
        // One character that is not a digit rejects the whole name, which keeps "LR1" from passing
        // as a league image with the prefix "L".
        if (control[k] < '0' || control[k] > '9')
            return -1;
        // Builds the number from the left: for "12", n is 1 and then 12. A zero is a valid answer,
        // as in "CPV0", so callers have to compare with their own lower limit and not merely test
        // for non-zero.
        n = 10 * n + (control[k] - '0');
    }
    return n;
}

} // namespace

VentanasFilaQuin& VentanasFilaNulas()
{
    static VentanasFilaQuin v;
    return v;
}

// Gives callers a usable object in either case, so none of them has to check ventanasFila_.
VentanasFilaQuin& NucleoCubrirQuin::VentanasFila()
{
    return ventanasFila_ ? *ventanasFila_ : VentanasFilaNulas();
}

// Either sign is enough: Libre at zero, or the form's cursor set to waiting.
bool NucleoCubrirQuin::EditorOcupado() const
{
    return Libre == 0 || CursorFormulario == kCursorEspera;
}

bool NucleoCubrirQuin::PermiteInforme() const
{
    // An element explains itself unless the editor is busy, the automatic
    // system shows its percentages' columns, or a calculation is running.
    return !EditorOcupado() && !(Controles[idGSistemaNulo_].visible && SistemaPorcentajes) &&
           !Controles[idPBTemp_].visible;
}

// ------------------------------------------------------------ standings and viewers

void NucleoCubrirQuin::L1Click(int liga)
{
    // A raised flag means that this league's standings are already open, so a second click is
    // ignored.
    if (liga < 1 || liga > 5 || FlagsClasificacion[std::size_t(liga)])
        return;
    // Only a window that opened sets its flag (it clears it when it closes).
    if (VentanasFila().AbrirClasificacion(std::int16_t(Temporada), std::int16_t(liga), 1, PosTop)) {
        FlagsClasificacion[std::size_t(liga)] = 1;
        // Remembered so that Encuentro1MouseUp can close the standings before it opens the
        // comparison.
        VentanaClasif = liga;
    }
}

// Clears the flag that L1Click raised, after which the league's image opens the standings again.
void NucleoCubrirQuin::ClasificacionCerrada(int liga)
{
    if (liga >= 1 && liga <= 5)
        FlagsClasificacion[std::size_t(liga)] = 0;
}

void NucleoCubrirQuin::L1MouseMove(int liga)
{
    if (liga < 1 || liga > 5)
        return;
    if (PermiteInforme())
        Controles.Titulo(idEInfor_, kTextoLigas);
    // Set even when the information line may not be changed: the forbidden cursor shows that the
    // league's window is already open.
    Controles.Cursor(Id("L" + std::to_string(liga)),
                     FlagsClasificacion[std::size_t(liga)] ? kCursorProhibido : kCursorMano);
}

void NucleoCubrirQuin::ImgCtClick()
{
    // The type is qualified because the member TextosCuotas hides it inside the class. The table
    // is a copy on the heap, and its ownership passes to the viewer.
    auto textos = std::make_unique<brovena::TextosCuotas>();
    for (int m = 1; m <= 15; ++m)
        for (int b = 1; b <= 4; ++b)
            (*textos)[std::size_t(m)][std::size_t(b)] = TextosCuotas[std::size_t(m)][std::size_t(b)];
    // Matches and signs are counted from 1 here. The percentages have sixteen rows, one more than
    // the odds' texts.
    auto porcentajes = std::make_unique<PorcentajesSignos>();
    for (int r = 1; r <= 16; ++r)
        (*porcentajes)[std::size_t(r)] = PorcentCuotas[std::size_t(r)];
    // Both pointers are moved and are empty after this call, so nothing below may use them. The
    // form's position goes along with them.
    VentanasFila().AbrirCuotas(std::int16_t(Temporada), Jornada, std::move(textos), std::move(porcentajes),
                               LeftFormulario, TopFormulario);
}

void NucleoCubrirQuin::ImgCtMouseMove()
{
    const int img = Id("ImgCt");
    // Until the odds have been read, the picture shows the forbidden cursor and leaves the
    // information line as it is.
    if (!CuotasLeidas) {
        Controles.Cursor(img, kCursorProhibido);
        return;
    }
    Controles.Cursor(img, kCursorMano);
    if (PermiteInforme())
        Controles.Titulo(idEInfor_, kTextoCuotas);
}

void NucleoCubrirQuin::ImgLaeClick()
{
    // The viewer gets its own copy of the whole table, so PorcentLAE stays with the editor.
    VentanasFila().AbrirLae(std::int16_t(Temporada), Jornada, std::make_unique<PorcentajesSignos>(PorcentLAE),
                            LeftFormulario, TopFormulario);
}

void NucleoCubrirQuin::ImgLaeMouseMove()
{
    const int img = Id("ImgLae");
    // The same rule as for the odds picture, with the flag of the L.A.E. percentages.
    if (!LaeLeido) {
        Controles.Cursor(img, kCursorProhibido);
        return;
    }
    Controles.Cursor(img, kCursorMano);
    if (PermiteInforme())
        Controles.Titulo(idEInfor_, kTextoLae);
}

void NucleoCubrirQuin::Encuentro1MouseMove(int fila)
{
    if (fila >= 1 && fila <= 15 && PermiteInforme())
        Controles.Titulo(idEInfor_, kTextoEncuentro);
}

void NucleoCubrirQuin::Encuentro1MouseEnter(int fila)
{
    if (fila < 1 || fila > 15)
        return;
    // The cursor announces whether a click will open the comparison, so this condition has to stay
    // in step with the check at the start of Encuentro1MouseUp.
    const bool abre = TipoQuiniela != 5 && Modo == ModoCubrir;
    Controles.Cursor(idEncuentro_[std::size_t(fila)], abre ? kCursorMano : kCursorDefecto);
}

void NucleoCubrirQuin::GQuinielaMouseMove()
{
    TablaControles& t = Controles;
    // The synchronisation panel goes away whenever the mouse reaches the bare group.
    t.Visible(idPInter_, false);
    // The order of the tests is a priority. With the columns' panel visible the line stays empty,
    // even if the percentages' system or a calculation would have a text of its own.
    if (C("PanelSencillas").visible)
        t.Titulo(idEInfor_, "");
    else if (Controles[idGSistemaNulo_].visible && SistemaPorcentajes)
        t.Titulo(idEInfor_, kTextoPorcentajes);
    else if (Controles[idPBTemp_].visible)
        t.Titulo(idEInfor_, kTextoEsc);
    else
        t.Titulo(idEInfor_, "");
}

void NucleoCubrirQuin::Shape15MouseMove()
{
    Controles.Titulo(idEInfor_, " ");
}

// ------------------------------------------------------------ the comparison

void NucleoCubrirQuin::Encuentro1MouseUp(int r, BotonRaton /*boton*/)
{
    // Any button opens it, in cover mode and a method of signs.
    if (Modo != ModoCubrir || TipoQuiniela < 1 || TipoQuiniela > 4 || r < 1 || r > 15)
        return;
    TablaControles& t = Controles;
    const int etiqueta = idEncuentro_[std::size_t(r)];
    entorno_->CursorPantalla(kCursorEspera);
    t.Cursor(etiqueta, kCursorEspera);
    // Both ways out below call this, so the match label gets its hand cursor back whether or not
    // the comparison was opened.
    auto terminar = [&] {
        CursorFormulario = kCursorDefecto;
        t.Cursor(etiqueta, kCursorMano);
    };

    // The row as the matchday file holds it.
    Quiniela = std::make_unique<TQuiniela>(Temporada, Jornada);
    const PartidoQuiniela partido = Quiniela->LeerPartido(std::int16_t(r));
    // The row has been copied to partido, so the matchday object is released before the comparison
    // opens.
    Quiniela.reset();
    // A round number above 100 belongs to the following season: with Temporada at 24 the
    // comparison asks for 25.
    int temporada = Temporada + (partido.Ronda > 100 ? 1 : 0);
    // These are the texts of a row without teams. There is nothing to compare, so the cursors are
    // restored and the bet stays untouched.
    if (partido.NombreLocal() == "EQUIPO LOCAL" || partido.NombreVisitante() == "EQUIPO FORANEO") {
        entorno_->CursorPantalla(kCursorDefecto);
        terminar();
        return;
    }

    PeticionComparativa p;
    p.fila = std::uint8_t(r);
    p.partido = partido;
    // Tells the window that a Sencilla takes a single sign. DevolverFila applies the same limit
    // again to the answer.
    p.soloUnSigno = TipoQuiniela == 1;
    const auto& fila = PorcentActivo[std::size_t(r)];
    // A row of three zeros counts as having no percentages, and the request then keeps the values
    // it started with.
    if (fila[0] != 0 || fila[1] != 0 || fila[2] != 0)
        p.porcentajes = {float(fila[0]), float(fila[1]), float(fila[2])};
    p.resultados = TablaResultados;
    MarcadorPleno marcador{};
    SignoPulsado = {0, 0, 0};
    std::array<std::uint8_t, 3> signos{};
    int antes = 0;
    if (r <= 14) {
        const EstadoSigno& celda = Signo(1, r);
        signos = {std::uint8_t(celda.SiUno()), std::uint8_t(celda.SiEquis()), std::uint8_t(celda.SiDos())};
        // The count before the change. DevolverFila needs it to tell a change in the number of
        // signs from a mere swap.
        antes = celda.NumeroResultados();
        SignoPulsado = {1, 1, 1};
    } else {
        // The sign the proposed score implies, and the score chosen on the grid.
        signos = {std::uint8_t(PlenoProbableL > PlenoProbableF), std::uint8_t(PlenoProbableL == PlenoProbableF),
                  std::uint8_t(PlenoProbableL < PlenoProbableF)};
        // -1 means that no goal cell is selected on that side. Both sides are needed, because the
        // score is a single cell of a 4 by 4 table: local 2 and visitor 1 give marcador[2][1].
        int local = -1, foraneo = -1;
        for (int k = 0; k < 4; ++k) {
            if (CasillaDe(idPleno_[0][std::size_t(k)]).EstaSeleccionada())
                local = k;
            if (CasillaDe(idPleno_[1][std::size_t(k)]).EstaSeleccionada())
                foraneo = k;
        }
        if (local >= 0 && foraneo >= 0)
            marcador[std::size_t(local)][std::size_t(foraneo)] = 1;
    }
    // Odds are passed for rows 1 to 14 and only while the odds button is enabled. The source
    // counts its four houses from 1 and the request from 0, hence b + 1.
    if (r <= 14 && C("BtPrCuot").habilitado)
        for (int b = 0; b < 4; ++b)
            for (int s = 0; s < 3; ++s) {
                // A price held as "0" is passed on as an empty text and not as a figure.
                const std::string& texto = TextosCuotas[std::size_t(r)][std::size_t(b + 1)][std::size_t(s)];
                p.cuotas[std::size_t(b)][std::size_t(s)] = texto == "0" ? std::string() : texto;
            }

    // The season: a league match of a division that has not played yet this
    // season is shown with the previous one (so is a league without a file).
    TBDEquipos equipos;
    const std::uint8_t liga = LigaPartido(partido, equipos);
    // The test for league 0 comes first, so no season is looked up for a match without a league.
    // Seasons are two-digit years: 25 steps back to 24, and 0 wraps round to 99.
    if (liga != 0 && !TTemporada(liga, std::uint16_t(temporada)).HayJornadaJugada(partido.Division))
        temporada = temporada > 0 ? temporada - 1 : 99;
    // Filled in only now, after both corrections to the season.
    p.temporada = std::int16_t(temporada);
    p.left = LeftFormulario;
    p.top = TopFormulario;

    // The standings are closed before the comparison opens, and the memory of them is cleared so
    // that they are not closed twice.
    if (VentanaClasif != 0) {
        VentanasFila().CerrarClasificacion();
        VentanaClasif = 0;
    }
    // signos and marcador go in with the present choice and come back with the answer. Only a
    // result of 1 takes them into the bet; any other leaves it as it was.
    if (VentanasFila().Comparar(p, signos, marcador) == 1) {
        if (r <= 14)
            DevolverFila(r, signos, antes);
        else
            DevolverPleno(marcador);
    }
    terminar();
}

// Writes the chosen signs of match r to every place that holds them: the grid cell,
// EstadoCasillas, the document and the bet's object. It then adjusts what depends on them by
// method, and refreshes at the end. The old signs and their count are needed throughout, because
// the reductions and conditions are corrected by difference.
void NucleoCubrirQuin::DevolverFila(int r, const std::array<std::uint8_t, 3>& elegidos, int antes)
{
    TablaControles& t = Controles;
    std::array<std::uint8_t, 3> signos = elegidos;
    // A Sencilla takes one sign.
    if (TipoQuiniela == 1)
        for (int k = 0, visto = 0; k < 3; ++k) {
            // Keeps the first sign in the order 1, X, 2 and drops the rest: {1, 0, 1} becomes {1,
            // 0, 0}.
            if (signos[std::size_t(k)] && visto)
                signos[std::size_t(k)] = 0;
            visto = visto || signos[std::size_t(k)];
        }
    const int nuevo = (signos[0] != 0) + (signos[1] != 0) + (signos[2] != 0);
    const EstadoSigno& celda = Signo(1, r);
    // Copied by value before the cell changes, since celda is a reference and will show the new
    // signs afterwards.
    const std::array<std::uint8_t, 3> viejos{std::uint8_t(celda.SiUno()), std::uint8_t(celda.SiEquis()),
                                            std::uint8_t(celda.SiDos())};
    // A Reducida holds at most 13 triples: a 14th is not taken back.
    if (TipoQuiniela == 3 && QuinielaMR && nuevo == 3 && antes < 3 && QuinielaMR->NumTriples() >= 13)
        return;

    // The cell is reset first and then given the chosen signs, so a sign that was dropped does not
    // stay behind.
    CambiarSigno(1, r, [&](EstadoSigno& s) {
        s.RestaurarC();
        if (signos[0])
            s.AsignarUno();
        if (signos[1])
            s.AsignarEquis();
        if (signos[2])
            s.AsignarDos();
        return true;
    });
    // Columns 1 to 3 of EstadoCasillas hold the row's three signs, hence k + 1.
    // SignosCondicionados is filled in passing and serves as the argument of PonerMarcas below.
    for (int k = 0; k < 3; ++k) {
        const bool v = signos[std::size_t(k)] != 0;
        SignosCondicionados[std::size_t(k)] = v;
        EstadoCasillas[std::size_t(r)][std::size_t(k + 1)] = v;
        if (Documento)
            Documento->PonerSigno(r, 1, k, v);
    }
    // The bet object depends on the method and may be null, in which case only the grid, the
    // states and the document are updated.
    TQuiniela* apuesta = TipoQuiniela == 1 ? static_cast<TQuiniela*>(QuinielaSN.get()) : MultipleEnUso();
    if (apuesta)
        apuesta->PonerMarcas(std::int16_t(r), 1, SignosCondicionados.data());

    // Signs can change while their number does not: from {1, 0, 0} to {0, 0, 1} cambiados is true,
    // but nuevo equals antes. The doubles and triples depend on the number, the filters and
    // conditions on the signs themselves.
    const bool cambiados = viejos != signos;
    if (nuevo != antes && TipoQuiniela >= 2 && TipoQuiniela <= 4) {
        RecontarDoblesTriples();
        MarcarContadores();
    }
    if (TipoQuiniela == 2 && QuinielaMD && cambiados) {
        // As a click does: the filters' immunity of the signs that left, and
        // the match's filter cell; a match without signs leaves the Elige 8.
        for (int k = 0; k < 3; ++k)
            if (viejos[std::size_t(k)] && !signos[std::size_t(k)])
                ReiniciarInmunidad(r, k);
        AjustarFiltroPartido(r);
        const int elige = idCReduc_[std::size_t(r)];
        // The cell, the bet's mark and column 43 are undone together, as in CReduc1Click, before
        // the matches are counted again.
        if (nuevo == 0 && CasillaDe(elige).EstaSeleccionada()) {
            CambiarCasilla(elige, [](EstadoCasilla& e) { return e.DeSeleccionar(); });
            QuinielaMD->DesmarcarElige8(std::int16_t(r));
            EstadoCasillas[std::size_t(r)][43] = 0;
            ContarElige8();
        }
    }
    if (TipoQuiniela == 3 && QuinielaMR && nuevo != antes) {
        if (QuinielaMR->PartidoEnReduccion(std::int16_t(r))) {
            // A match in the reduction needs a double or a triple; with fewer than two signs it
            // leaves, and its old count tells which kind to take off.
            if (nuevo < 2) {
                SacarDeReduccion(r, antes);
            } else if (antes == 3 && nuevo == 2) {
                // A triple that becomes a double moves one unit from one counter to the other, so
                // the total of matches in the reduction stays the same; the next branch is the
                // reverse.
                QuinielaMR->SumarDobleReduccion();
                QuinielaMR->RestarTripleReduccion();
            } else if (antes == 2 && nuevo == 3) {
                QuinielaMR->RestarDobleReduccion();
                QuinielaMR->SumarTripleReduccion();
            }
        }
        // Runs after the counters have been corrected, because the reduction is recognised from
        // them.
        ReconocerReduccion();
    }
    if (TipoQuiniela == 4 && QuinielaMC && cambiados && QuinielaMC->PartidoEnReduccion(std::int16_t(r))) {
        // The conditioned match is entered again with its new signs, or leaves
        // the conditions with fewer than two.
        AportarCondicionado(viejos, -1);
        // The old contribution is withdrawn with viejos, since the grid already holds the new
        // signs. Adding the new one without that would count the match twice.
        QuinielaMC->QuitarPartidoCondicionado(std::int16_t(r));
        if (nuevo >= 2) {
            AportarCondicionado(signos, +1);
            QuinielaMC->AnadirPartidoCondicionado(std::int16_t(r), signos[0], signos[1], signos[2]);
        } else {
            CambiarCasilla(idCReduc_[std::size_t(r)], [](EstadoCasilla& e) { return e.DeSeleccionar(); });
            EstadoCasillas[std::size_t(r)][27] = 0;
        }
        // As for a click on the grid, the allowed counts stay.
    }

    if (Controles[idBtPrAct_].visible)
        ActualizarBotonesAuto();
    // Depends on the whole bet and not on this row alone: clearing one match leaves the button
    // enabled while others have signs.
    t.Habilitado(idBtBorrar_, HaySignos());
    RefrescoMetodo();
    // A match name is grey without signs and blue with at least one.
    t.ColorFuente(idEncuentro_[std::size_t(r)], nuevo == 0 ? kColorGris : kColorAzul);
}

// Clears both sides of the Pleno everywhere and then enters the new score, if there is one. An
// empty marcador therefore removes the score that was chosen.
void NucleoCubrirQuin::DevolverPleno(const MarcadorPleno& marcador)
{
    TablaControles& t = Controles;
    TQuiniela* apuesta = TipoQuiniela == 1 ? static_cast<TQuiniela*>(QuinielaSN.get()) : MultipleEnUso();
    for (int lado = 0; lado < 2; ++lado)
        for (int k = 0; k < 4; ++k) {
            CambiarCasilla(idPleno_[std::size_t(lado)][std::size_t(k)], [](EstadoCasilla& e) { return e.DeSeleccionar(); });
            // Row 15 keeps the local goals in columns 0 to 3 and the visitor's in 10 to 13.
            EstadoCasillas[15][std::size_t(10 * lado + k)] = 0;
        }
    SignosCondicionados = {0, 0, 0};
    if (apuesta) {
        apuesta->PonerMarcas(15, TQuiniela::kColumnaPlenoLocal, SignosCondicionados.data());
        apuesta->PonerMarcas(15, TQuiniela::kColumnaPlenoVisitante, SignosCondicionados.data());
    }
    if (Documento) {
        // -1 stands for a side without goals, since 0 is a valid score.
        Documento->PonerGoles(0, -1);
        Documento->PonerGoles(1, -1);
    }
    PlenoLocalCompleto = PlenoForaneoCompleto = PlenoCompleto = 0;
    t.ColorFuente(idLPlenoL_, kColorGris);
    t.ColorFuente(idLPlenoF_, kColorGris);
    t.ColorFuente(idEncuentro_[15], kColorGris);

    // Takes the first marked cell, row by row. The break leaves only the inner loop; the test h <
    // 0 ends the outer one. A mark at [2][1] gives h = 2 and a = 1.
    int h = -1, a = -1;
    for (int i = 0; i < 4 && h < 0; ++i)
        for (int j = 0; j < 4; ++j)
            if (marcador[std::size_t(i)][std::size_t(j)]) {
                h = i;
                a = j;
                break;
            }
    if (h >= 0) {
        const int clases[2] = {h, a};
        for (int lado = 0; lado < 2; ++lado) {
            const int k = clases[lado];
            CambiarCasilla(idPleno_[std::size_t(lado)][std::size_t(k)], [](EstadoCasilla& e) { return e.Seleccionar(); });
            // Emptied for each side, or the local team's mark would be written to the visitor's
            // column as well.
            SignosCondicionados = {0, 0, 0};
            EstadoCasillas[15][std::size_t(10 * lado + k)] = 1;
            if (Documento)
                Documento->PonerGoles(lado, k);
            // The mark array has three places, so the fourth class, k = 3, is written as three
            // zeros. EstadoCasillas and the document still receive it as 3.
            if (k < 3)
                SignosCondicionados[std::size_t(k)] = 1;
            if (apuesta)
                apuesta->PonerMarcas(15, lado == 0 ? TQuiniela::kColumnaPlenoLocal : TQuiniela::kColumnaPlenoVisitante,
                                     SignosCondicionados.data());
            t.ColorFuente(lado == 0 ? idLPlenoL_ : idLPlenoF_, kColorAzul);
        }
        // Set together, because a score from the comparison always brings both sides.
        PlenoLocalCompleto = PlenoForaneoCompleto = PlenoCompleto = 1;
        t.ColorFuente(idEncuentro_[15], kColorAzul);
    }
    t.Habilitado(idBtBorrar_, HaySignos());
    // The method's refresh alone decides whether the bet can be saved.
    RefrescoMetodo();
}

// ------------------------------------------------------------ routing

bool NucleoCubrirQuin::PulsarMultiples(std::string_view control, BotonRaton boton)
{
    // Only the right button counts as not left; any other works as a left click.
    const bool izquierdo = boton != BotonRaton::Derecho;
    // The button is not tested here, as the comparison opens with any of them. True tells the
    // caller that the control was dealt with.
    if (const int r = Miembro(control, "Encuentro"); r >= 1 && r <= 15) {
        Encuentro1MouseUp(r, boton);
        return true;
    }
    if (const int liga = Miembro(control, "L"); liga >= 1 && liga <= 5) {
        if (izquierdo)
            L1Click(liga);
        // Also true for a right click, which is taken and does nothing instead of being passed on.
        return true;
    }
    if (control == "ImgCt" || control == "ImgLae") {
        if (izquierdo)
            control == "ImgCt" ? ImgCtClick() : ImgLaeClick();
        return true;
    }
    if (const int k = Miembro(control, "CReduc"); k >= 1 && k <= 14) {
        if (izquierdo)
            CReduc1Click(k);
        return true;
    }
    const char* const condiciones[3] = {"CPV", "CSE", "CTD"};
    // The type is the position in the list plus one. Zero is accepted for i, because each
    // condition has a cell for the count 0.
    for (int tipo = 1; tipo <= 3; ++tipo)
        if (const int i = Miembro(control, condiciones[tipo - 1]); i >= 0 && i <= 14) {
            if (izquierdo)
                CondicionClick(tipo, i);
            return true;
        }
    // Not one of these families, so the caller can look for another handler.
    return false;
}

void NucleoCubrirQuin::MoverSobre(std::string_view control)
{
    // The names are tried in turn, and what matches none of them goes to Calculo and, if that does
    // not take it, to Fuentes. Cells of the choice, the conditions and the annulled signs share
    // one handler, which receives the control's number and not its name.
    if (const int r = Miembro(control, "Encuentro"); r >= 1 && r <= 15)
        Encuentro1MouseMove(r);
    else if (const int liga = Miembro(control, "L"); liga >= 1 && liga <= 5)
        L1MouseMove(liga);
    else if (control == "ImgCt")
        ImgCtMouseMove();
    else if (control == "ImgLae")
        ImgLaeMouseMove();
    else if (control == "GQuiniela")
        GQuinielaMouseMove();
    else if (control == "Shape15")
        Shape15MouseMove();
    else if (Miembro(control, "CReduc") >= 0 || Miembro(control, "CPV") >= 0 || Miembro(control, "CSE") >= 0 ||
             Miembro(control, "CTD") >= 0 || (control.size() == 5 && control.substr(0, 2) == "As"))
        CPV0MouseMove(Id(control));
    else if (!Calculo().Mover(*this, control))
        Fuentes().MoverSobre(*this, control);
}

void NucleoCubrirQuin::EntrarEn(std::string_view control)
{
    // Only the match labels react to the mouse entering; other names are ignored.
    if (const int r = Miembro(control, "Encuentro"); r >= 1 && r <= 15)
        Encuentro1MouseEnter(r);
}

} // namespace brovena
