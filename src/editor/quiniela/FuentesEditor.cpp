/*
 * Fills the bet grid from four forecast sources: the own forecast, LAE, the odds and the users. A
 * left click on a source button makes it the source in use and copies its percentages into
 * PorcentActivo; a right click only marks its most probable signs, so FuenteEnUso and FuenteActiva
 * can name different sources. The match buttons, the Pleno buttons and the whole-bet button then
 * assign signs from those active figures, while the random and Sincronia buttons work without
 * them. Class 4 stands for no Pleno class, and a row of zeros for a match without data. Changes go
 * through the editor passed to each method, whose counters, document, bet objects and controls
 * have to stay in step.
 */
#include "editor/quiniela/FuentesEditor.h"

#include "model/Clasequinielamd.h"
#include "model/Clasequinielasn.h"
#include "platform/Notificador.h"

namespace brovena {

namespace {

// Texts for the information line, put there by MoverSobre. The two about Sincronia are shown
// unconditionally; the others need PermiteInforme.
constexpr const char* kTextoFuentes = "Boton IZQUIERDO raton: Activar boton Porcentajes signos activos.  Boton DERECHO "
                                      "raton: Mostrar/ocultar signos mas probables activos.";
constexpr const char* kTextoSincroniaFuentes =
    "Selecciona los porcentajes 'tipo' que se tendran encuenta para mostrar signos fijos coincidentes";
constexpr const char* kTextoBtInter = "Boton IZQUIERDO raton: asigna signos donde coinciden porcentajes seleccioados   "
                                      "Boton DERECHO: Seleccionar tipo porcentajes a evaluar";
constexpr const char* kTextoBtPrAct =
    "Al clicar este boton se asignan los signos mas probables a la quiniela, atendiendo a los porcentajes signos activos";
constexpr const char* kTextoBPrAuto = "Boton IZQUIERDO raton: Asigna signo mas probable.    Boton DERECHO raton:Inhabilitar "
                                      "boton (recomedable al asignar signo Fijo)";
constexpr const char* kTextoPleno = "Boton 'D': Resultado tomando solo encuentros entre ellos   Boton 'T': Tomando todos los "
                                    "resultados de ambos equipos.";

// Gives 0 when there is no own forecast at all, and callers read 0 as "no own forecast for this
// match", so both cases take the same path.
float Confianza(const NucleoCubrirQuin& e, int i)
{
    return e.ConfianzaPronostico ? (*e.ConfianzaPronostico)[std::size_t(i)] : 0.0f;
}

bool Ceros(const std::array<int, 3>& p) { return p[0] == 0 && p[1] == 0 && p[2] == 0; }

// Returns a copy, so a caller can go on using the figures while it changes the grid.
std::array<int, 3> Activa(const NucleoCubrirQuin& e, int m)
{
    const auto& f = e.PorcentActivo[std::size_t(m)];
    return {f[0], f[1], f[2]};
}

// Pair 1 (par 0) or pair 2 (par 1) of the own forecast's Pleno pick: home
// and away class, 4 when there is none.
std::array<int, 2> Par(const NucleoCubrirQuin& e, int par)
{
    // Pair 0 reads positions 0 and 1, pair 1 positions 2 and 3. Without a pick both classes are 4,
    // so callers need to test only the home class.
    if (!e.PronosticoPleno)
        return {4, 4};
    return {(*e.PronosticoPleno)[std::size_t(2 * par)], (*e.PronosticoPleno)[std::size_t(2 * par + 1)]};
}

// The range test comes first so that class 4 is never turned into a cell id; it simply counts as
// not chosen.
bool Elegida(const NucleoCubrirQuin& e, int lado, int k)
{
    return k >= 0 && k <= 3 && e.CasillaDe(e.IdPleno(lado, k)).EstaSeleccionada();
}

// True only when both cells are selected, so a pair with 4 on either side never counts as chosen.
bool ParElegido(const NucleoCubrirQuin& e, const std::array<int, 2>& par)
{
    return Elegida(e, 0, par[0]) && Elegida(e, 1, par[1]);
}

// A button and the shape that goes with it must appear and vanish together, so visibility is
// changed through here.
void Mostrar(NucleoCubrirQuin& e, int boton, int forma, bool visible)
{
    e.Controles.Visible(boton, visible);
    e.Controles.Visible(forma, visible);
}

// Every most-probable mark off the grid's column 1 and the Pleno cells.
void QuitarMarcas(NucleoCubrirQuin& e, bool soloConfianza)
{
    // With soloConfianza, matches without own confidence are passed over, just as MarcarFuente
    // passes over them when it marks the own forecast. The Pleno cells are cleared in either case.
    for (int m = 1; m <= 14; ++m) {
        if (soloConfianza && Confianza(e, m) == 0.0f)
            continue;
        e.CambiarSigno(1, m, [](EstadoSigno& s) {
            s.AnularSMP();
            return s.MostrarSignos();
        });
    }
    for (int lado = 0; lado < 2; ++lado)
        for (int k = 0; k < 4; ++k)
            e.CambiarCasilla(e.IdPleno(lado, k), [](EstadoCasilla& c) { return c.AnularSMP(); });
}

// The Pleno cells in sign mode (true) or percentage mode, with their cursor.
void ModoPleno(NucleoCubrirQuin& e, bool signos)
{
    for (int lado = 0; lado < 2; ++lado)
        for (int k = 0; k < 4; ++k) {
            const int id = e.IdPleno(lado, k);
            e.CambiarCasilla(id, [signos](EstadoCasilla& c) {
                if (signos)
                    c.ActSig();
                else
                    c.DesActSig();
                return true;
            });
            // The cursor is more than decoration: ActivarFuente reads the one on ResultQ11 to
            // learn whether the cells are in percentage mode. Change mode and cursor together.
            e.Controles.Cursor(id, signos ? kNumCursorPincel : kNumCursorPorcentaje);
        }
}

// The matches' signs and the bet of the method go back to their start
// before the sources rewrite the grid.
void ReiniciarMetodo(NucleoCubrirQuin& e, bool directaEntera)
{
    // Types 1 and 2 have something to reset here; other types pass through untouched.
    // directaEntera is true for the whole-bet button and false for Sincronia.
    TablaControles& t = e.Controles;
    if (e.TipoQuiniela == 1) {
        if (e.QuinielaSN)
            e.QuinielaSN->Inicializar();
    } else if (e.TipoQuiniela == 2) {
        t.Visible(e.Id("PanelCombinaciones"), true);
        // The multiple bet is initialised once on either path: here, before the calculation is
        // cleared, or in the block below, after the SignosInmunizados table has been refilled with
        // ones.
        if (!directaEntera && e.QuinielaMD)
            e.QuinielaMD->Inicializar();
        e.Calculo().LimpiarCalculo(e, false);
        for (int i = 1; i <= 14; ++i)
            for (int j = 1; j <= 14; ++j)
                for (int k = 0; k < 3; ++k)
                    e.SignosInmunizados[i][j][k] = 1;
        if (directaEntera) {
            t.Visible(e.Id("LDirect"), false);
            t.Visible(e.Id("GSistemaNulo"), true);
            // Stays at 1 while BtPrActClick enters its signs; that method sets it back to 0 before
            // it ends.
            e.AsignacionAutomatica = 1;
            if (e.QuinielaMD)
                e.QuinielaMD->Inicializar();
        }
    }
}

} // namespace

// Gives the three percentages of match m from source f. A missing table, a missing own forecast or
// an own confidence of 0 all give zeros, which callers treat as no data, so none of them has to
// test for null.
std::array<int, 3> FuentesEditor::FilaFuente(const NucleoCubrirQuin& e, Fuente f, int m)
{
    if (f == FuentePropia) {
        if (!e.PronosticoPropio || Confianza(e, m) == 0.0f)
            return {0, 0, 0};
        const FilaPronostico& p = e.PronosticoPropio[m];
        return {p[0], p[1], p[2]};
    }
    const PorcentajesSignos* t = e.PorcentajesDe(f);
    if (!t)
        return {0, 0, 0};
    const auto& r = (*t)[std::size_t(m)];
    return {r[0], r[1], r[2]};
}

// ------------------------------------------------------------ the source buttons

void FuentesEditor::FuenteMouseUp(NucleoCubrirQuin& e, Fuente f, BotonRaton b)
{
    if (b == BotonRaton::Izquierdo)
        ActivarFuente(e, f);
    else if (b == BotonRaton::Derecho)
        MarcarFuente(e, f);
}

void FuentesEditor::ActivarFuente(NucleoCubrirQuin& e, Fuente f)
{
    TablaControles& t = e.Controles;
    // A click on the source already in use does nothing: marks, buttons and percentages stay as
    // they are.
    if (e.FuenteEnUso == f)
        return;
    // Marks on show may belong to another source, so they go before the percentages beneath them
    // are replaced.
    if (e.FuenteActiva != 0) {
        QuitarMarcas(e, false);
        e.FuenteActiva = 0;
    }
    const int act = e.Id("BtPrAct");
    e.CargarImagen(act, NucleoCubrirQuin::GlifoFuente(f));
    e.FuenteEnUso = f;
    t.Sugerencia(act, NucleoCubrirQuin::SugerenciaFuente(f));

    const int b15 = e.IdBPrAuto(15), s15 = e.IdSPrAuto(15), b16 = e.IdBPrAuto(16), s16 = e.IdSPrAuto(16);
    // The own forecast can offer two Pleno picks, so button 15 is titled "D" and moves up 8 pixels
    // (327 to 319) beside button 16. Other sources offer one pick: button 15 loses its title,
    // moves down, and button 16 is hidden.
    if (f == FuentePropia) {
        t.Titulo(b15, "D");
        t.Arriba(b15, 319);
        t.Arriba(s15, 318);
    } else {
        t.Titulo(b15, "");
        t.Arriba(b15, 327);
        t.Arriba(s15, 326);
        Mostrar(e, b16, s16, false);
    }
    e.Calculo().OcultarSistemaAutomatico(e);

    for (int m = 1; m <= 14; ++m) {
        const int b = e.IdBPrAuto(m), s = e.IdSPrAuto(m);
        // Both orders start at 0 for each match and are worked out after the loop, once all
        // fourteen rows of PorcentActivo hold the new source.
        e.OrdenTriples[std::size_t(m)] = e.OrdenDobles[std::size_t(m)] = 0;
        const std::array<int, 3> fila = FilaFuente(e, f, m);
        if (f == FuentePropia) {
            if (Confianza(e, m) == 0.0f)
                Mostrar(e, b, s, false);
            else if (e.Controles[b].habilitado)
                e.ColorConfianza(s, Confianza(e, m));
        } else if (!Ceros(fila)) {
            const int n = e.Signo(1, m).NumeroResultados();
            // A match is full with one sign in type 1 and with three in the other types. With two
            // signs in a multiple, the button therefore stays available for the third; in a full
            // match it is hidden.
            const bool lleno = e.TipoQuiniela == 1 ? n == 1 : n == 3;
            if (lleno) {
                Mostrar(e, b, s, false);
            } else if (e.Controles[b].habilitado) {
                Mostrar(e, b, s, true);
                t.Colores(s, kColorVerde);
            }
        } else {
            Mostrar(e, b, s, false);
        }
        for (int k = 0; k < 3; ++k)
            e.PorcentActivo[std::size_t(m)][std::size_t(k)] = std::int16_t(fila[std::size_t(k)]);
        e.CambiarSigno(1, m, [&fila](EstadoSigno& c) {
            c.AsignarPPorcent(fila[0], fila[1], fila[2]);
            return true;
        });
    }
    // Must follow the loop above, since it works from the PorcentActivo rows written there.
    OrdenesSistemaAutomatico(e.PorcentActivo, e.OrdenTriples, e.OrdenDobles);

    if (f == FuentePropia) {
        const std::array<int, 2> par1 = Par(e, 0), par2 = Par(e, 1);
        e.PlenoProbableL = std::uint8_t(par1[0]);
        // Without a home class the away class is dropped too: a pair {4, 2} is stored as 4 and 4,
        // so no half pick is left for the other methods.
        e.PlenoProbableF = std::uint8_t(par1[0] == 4 ? 4 : par1[1]);
        if (e.PronosticoPropio)
            for (int k = 0; k < 3; ++k)
                e.PorcentActivo[15][std::size_t(k)] = std::int16_t(e.PronosticoPropio[15][std::size_t(k)]);
        // Both picks follow the same rule: no home class disables and hides the button, a pair
        // already chosen on the grid hides it, and otherwise it is enabled, shown and coloured by
        // its confidence (entry 15 or 16).
        const struct {
            std::array<int, 2> par;
            int boton, forma, confianza;
        } botones[2] = {{par1, b15, s15, 15}, {par2, b16, s16, 16}};
        for (const auto& x : botones) {
            if (x.par[0] == 4) {
                t.Habilitado(x.boton, false);
                Mostrar(e, x.boton, x.forma, false);
            } else if (ParElegido(e, x.par)) {
                Mostrar(e, x.boton, x.forma, false);
            } else {
                t.Habilitado(x.boton, true);
                Mostrar(e, x.boton, x.forma, true);
                e.ColorConfianza(x.forma, Confianza(e, x.confianza));
            }
        }
        ModoPleno(e, true);
    } else if (f == FuenteUsuarios || f == FuenteLae) {
        const PorcentajesSignos& fuente = *e.PorcentajesDe(f);
        // Row 15 of the table belongs to the home side and row 16 to the away side, each with four
        // classes. Home class 2, for example, takes its percentage from fuente[15][2].
        e.PlenoProbableL = ClasePlenoProbable(fuente[15]);
        e.PlenoProbableF = ClasePlenoProbable(fuente[16]);
        e.PorcentActivo[15] = fuente[15];
        e.PorcentActivo[16] = fuente[16];
        if (e.PlenoProbableL == 4) {
            // No class for the home side: no "D" button.
            Mostrar(e, b15, s15, false);
        } else if (Elegida(e, 0, e.PlenoProbableL) && Elegida(e, 1, e.PlenoProbableF)) {
            Mostrar(e, b15, s15, false);
        } else {
            t.Habilitado(b15, true);
            Mostrar(e, b15, s15, true);
            t.Colores(s15, kColorVerde);
        }
        for (int lado = 0; lado < 2; ++lado)
            for (int k = 0; k < 4; ++k)
                e.CambiarCasilla(e.IdPleno(lado, k), [&](EstadoCasilla& c) {
                    c.AsignarPorcent(fuente[std::size_t(15 + lado)][std::size_t(k)]);
                    return true;
                });
        // Cells already showing percentages are put in that mode again now that they hold the new
        // figures. Cells in sign mode are left in it; the new percentages are merely stored in
        // them.
        if (e.C("ResultQ11").cursor == kNumCursorPorcentaje)
            ModoPleno(e, false);
    } else {
        // The odds give nothing for the Pleno al 15.
        Mostrar(e, b15, s15, false);
        Mostrar(e, b16, s16, false);
        for (int k = 0; k < 3; ++k)
            e.PorcentActivo[15][std::size_t(k)] = 0;
        ModoPleno(e, true);
        // Class 4 on both sides keeps BtPrActClick and the "D" button from entering a Pleno result
        // left over from the previous source.
        e.PlenoProbableL = e.PlenoProbableF = 4;
    }

    if (f != FuenteUsuarios)
        e.Entorno().ProcesarMensajes();
    e.ActualizarBotonesAuto();
    // The flag is 0 only during the refresh and ends at 1, whatever it held before.
    if (e.TipoQuiniela == 2) {
        e.AsignacionAutomatica = 0;
        e.RefrescarApuesta();
        e.AsignacionAutomatica = 1;
    }
}

void FuentesEditor::MarcarFuente(NucleoCubrirQuin& e, Fuente f)
{
    // A second right click on the same source acts as a switch: it takes the marks off and leaves
    // no source marked.
    if (e.FuenteActiva == f) {
        QuitarMarcas(e, f == FuentePropia);
        e.FuenteActiva = 0;
        return;
    }
    if (e.FuenteActiva != 0)
        QuitarMarcas(e, false);
    // The source's row is lent to each cell just long enough to draw the mark. The active row is
    // put back in the same step, so marking a source never changes which percentages are in use.
    for (int m = 1; m <= 14; ++m) {
        if (f == FuentePropia && Confianza(e, m) == 0.0f)
            continue;
        const std::array<int, 3> fila = FilaFuente(e, f, m), activa = Activa(e, m);
        e.CambiarSigno(1, m, [&](EstadoSigno& c) {
            c.AsignarPPorcent(fila[0], fila[1], fila[2]);
            c.VerSMP(0);
            c.MostrarSignos();
            // The mark shows this source; mouse-over keeps the active one.
            c.AsignarPPorcent(activa[0], activa[1], activa[2]);
            return true;
        });
    }
    // Only these two sources have Pleno rows to mark from; the own forecast and the odds mark just
    // the fourteen matches.
    if (f == FuenteUsuarios || f == FuenteLae) {
        const PorcentajesSignos& fuente = *e.PorcentajesDe(f);
        for (int lado = 0; lado < 2; ++lado) {
            const auto& fila = fuente[std::size_t(15 + lado)];
            const bool vacia = fila[0] == 0 && fila[1] == 0 && fila[2] == 0 && fila[3] == 0;
            // A side without data: no mark from the users, class 0 from LAE.
            if (vacia && f == FuenteUsuarios)
                continue;
            e.CambiarCasilla(e.IdPleno(lado, PrimeraClaseMayor(fila)), [](EstadoCasilla& c) { return c.VerSMP(); });
        }
    }
    // Recorded last, so the next click can tell whether to switch these marks off or to replace
    // them with those of another source.
    e.FuenteActiva = std::uint8_t(f);
}

// ------------------------------------------------------------ the whole bet

void FuentesEditor::BtPrActClick(NucleoCubrirQuin& e)
{
    TablaControles& t = e.Controles;
    // Paired with Desocupar on the last line. Nothing in between returns early, and a new early
    // exit would have to release the editor too.
    Ocupar(e.Entorno(), e.Libre);
    ReiniciarMetodo(e, true);
    e.LimpiarPronosticosXML();
    e.EstadoCasillas = {};
    e.NumEncuentrosAuto = 0;
    // These flags start true and are disproved below. favorito fails when a kept sign is not the
    // favourite or a match keeps several signs, sencilla when a match keeps several signs, and
    // completa when a match or a Pleno side ends empty.
    bool favorito = true, sencilla = true, completa = true;
    // The Sencilla's other columns keep their signs: the marks, the document
    // and the bet hold them again.
    if (e.TipoQuiniela == 1)
        for (int c = 2; c <= 8; ++c)
            for (int m = 1; m <= 14; ++m) {
                std::array<std::uint8_t, 3> signos{};
                for (int k = 0; k < 3; ++k) {
                    signos[std::size_t(k)] = e.Signo(c, m).Si(k);
                    // Each column takes three places in the row: column 2 fills 4 to 6 and column
                    // 8 fills 22 to 24. Places 1 to 3 belong to column 1, which is rebuilt below.
                    e.EstadoCasillas[std::size_t(m)][std::size_t(3 * c - 2 + k)] = signos[std::size_t(k)];
                    if (e.Documento)
                        e.Documento->PonerSigno(m, c, k, signos[std::size_t(k)]);
                }
                if (e.QuinielaSN)
                    e.QuinielaSN->PonerMarcas(std::int16_t(m), std::int16_t(c), signos.data());
            }

    // The usable matches lose their marks and signs first, so that every
    // count the sign assignment makes sees the grid as it ends.
    for (int m = 1; m <= 14; ++m)
        if (e.PrAutoHabilitado[std::size_t(m)] == 1)
            e.CambiarSigno(1, m, [](EstadoSigno& c) {
                c.AnularSMP();
                return c.RestaurarC();
            });
    for (int m = 1; m <= 14; ++m) {
        const int b = e.IdBPrAuto(m);
        const std::array<int, 3> p = Activa(e, m);
        if (e.PrAutoHabilitado[std::size_t(m)] == 1) {
            if (!Ceros(p)) {
                const int s = SignoMasProbable(p[0], p[1], p[2]);
                // A button that is visible but disabled keeps its match from getting a sign,
                // though the match still counts in NumEncuentrosAuto.
                if (!(e.Controles[b].visible && !e.Controles[b].habilitado))
                    e.AsignarSignoFila(m, 1, s);
                ++e.NumEncuentrosAuto;
            }
        } else if (const int n = e.Signo(1, m).NumeroResultados(); n > 0) {
            // A locked match keeps its signs. They are entered again, so the
            // marks, the document, the bet (cleared above) and the multiple's
            // counters hold them too.
            std::array<bool, 3> signos{};
            // The held signs are copied first because the calls below change the grid being read.
            // They are entered in two whole rounds: a match holding signs 1 and 2 gives the calls
            // 1, 2, 1, 2.
            for (int k = 0; k < 3; ++k)
                signos[std::size_t(k)] = e.Signo(1, m).Si(k);
            for (int vuelta = 0; vuelta < 2; ++vuelta)
                for (int k = 0; k < 3; ++k)
                    if (signos[std::size_t(k)])
                        e.AsignarSignoFila(m, 1, k + 1);
            // A single kept sign spoils favorito only when SignoFavorito holds for one of the
            // other two signs under the active percentages. Several kept signs mean the bet is no
            // longer a plain one.
            if (n == 1) {
                for (int k = 0; k < 3; ++k)
                    if (!signos[std::size_t(k)] && SignoFavorito(k + 1, p[0], p[1], p[2]))
                        favorito = false;
            } else {
                favorito = sencilla = false;
            }
        }
        if (e.Signo(1, m).NumeroResultados() == 0)
            completa = false;
    }

    // The Pleno al 15.
    for (int lado = 0; lado < 2; ++lado) {
        for (int k = 0; k < 4; ++k) {
            e.CambiarCasilla(e.IdPleno(lado, k), [](EstadoCasilla& c) {
                const bool a = c.DeSeleccionar();
                return c.DesAtenuar() || a;
            });
            // The home side uses places 0 to 3 of row 15 and the away side 10 to 13. The
            // document's goals go to -1 as well, so that cells, table and document agree before
            // the new pick is entered.
            e.EstadoCasillas[15][std::size_t(10 * lado + k)] = 0;
        }
        if (e.Documento)
            e.Documento->PonerGoles(lado, -1);
    }
    e.PlenoLocalCompleto = e.PlenoForaneoCompleto = e.PlenoCompleto = 0;
    for (const char* n : {"LPlenoL", "LPlenoF", "Encuentro15"})
        t.ColorFuente(e.Id(n), kColorGris);
    // With no home class nothing is entered, and completa turns false so that the random button of
    // column 1 stays available to fill the gap.
    if (e.PlenoProbableL == 4) {
        completa = false;
    } else {
        e.AnotarPleno(0, e.PlenoProbableL);
        if (e.PlenoProbableF != 4)
            e.AnotarPleno(1, e.PlenoProbableF);
        else
            completa = false;
        const std::array<int, 2> par2 = Par(e, 1);
        // "T" remains on offer only while its pair is not fully chosen. If both picks are the
        // same, entering "D" has already covered it and the button is hidden.
        if (e.FuenteEnUso == FuentePropia && par2[0] != 4)
            Mostrar(e, e.IdBPrAuto(16), e.IdSPrAuto(16), !ParElegido(e, par2));
        Mostrar(e, e.IdBPrAuto(15), e.IdSPrAuto(15), false);
    }

    if (e.TipoQuiniela == 1)
        for (int m = 1; m <= 14; ++m)
            if (e.Controles[e.IdBPrAuto(m)].visible) {
                t.Titulo(e.IdBPrAuto(m), "");
                Mostrar(e, e.IdBPrAuto(m), e.IdSPrAuto(m), false);
            }

    const int guardar = e.Id("BtGuardar"), impresion = e.Id("BtImpresion");
    // The order of these tests matters. Too few signs rule out saving and printing first; type 1
    // then just counts its bets. A bet with one sign per match cannot be saved here, but a
    // multiple made of favourites is offered the automatic system. Matches that kept several signs
    // allow saving and, in type 2, refresh the bet.
    if (!e.ContarEncuentrosConSigno()) {
        t.Habilitado(guardar, false);
        t.Habilitado(impresion, false);
    } else if (e.TipoQuiniela == 1) {
        e.ContarApuestasSencilla();
    } else if (sencilla) {
        t.Habilitado(guardar, false);
        t.Habilitado(impresion, false);
        if (e.TipoQuiniela == 2 && favorito) {
            e.Calculo().MostrarSistemaAutomatico(e);
            t.Visible(e.Id("GSistemaNulo"), true);
            e.ForzarRecalculo = 0;
            e.ActualizarBotonesAuto();
        }
    } else {
        t.Habilitado(guardar, true);
        if (e.TipoQuiniela == 2) {
            // Cleared before the refresh rather than with the general reset below, because
            // RefrescarApuesta has to run with the flag at 0, as in ActivarFuente.
            e.AsignacionAutomatica = 0;
            e.RefrescarApuesta();
        }
    }

    t.Habilitado(e.Id("BtBorrar"), true);
    // With every match and both Pleno sides filled, a random forecast would have nothing to add to
    // column 1.
    if (completa)
        t.Habilitado(e.IdBAleat(1), false);
    e.AsignacionAutomatica = 0;
    e.TipoCalculo = 0;
    Desocupar(e.Entorno(), e.Libre);
}

// ------------------------------------------------------------ the match buttons

void FuentesEditor::BPrAutoMouseUp(NucleoCubrirQuin& e, int partido, BotonRaton b)
{
    // Matches 1 to 14 answer to both mouse buttons. Buttons 15 and 16 are the Pleno picks and
    // answer only to the left one; they have no locked state.
    if (partido >= 1 && partido <= 14) {
        if (b == BotonRaton::Izquierdo)
            BPrAuto01Click(e, partido);
        else if (b == BotonRaton::Derecho)
            BPrAuto01MouseUp(e, partido);
    } else if (b == BotonRaton::Izquierdo) {
        if (partido == 15)
            BPrAutoRPClick(e);
        else if (partido == 16)
            BPrAutoRGClick(e);
    }
}

void FuentesEditor::BPrAuto01Click(NucleoCubrirQuin& e, int m)
{
    // A match locked with the right button ignores the left one.
    if (e.PrAutoHabilitado[std::size_t(m)] != 1)
        return;
    const EstadoSigno& c = e.Signo(1, m);
    const std::array<int, 3> p = Activa(e, m);
    // The signs already held are passed along with the percentages, so repeated clicks can add
    // further signs; 0 means there is none to assign.
    const int s = MejorSignoLibre(p[0], p[1], p[2], c.Si(0), c.Si(1), c.Si(2));
    if (s == 0)
        return;
    // Tested before the assignment, while the count is still the old one: going from one sign to
    // two ends automatic assignment, whereas a first or a third sign leaves the flag alone.
    if (c.NumeroResultados() == 1)
        e.AsignacionAutomatica = 0;
    e.AsignarSignoFila(m, 1, s);
    e.CambiarSigno(1, m, [](EstadoSigno& x) { return x.MostrarSignos(); });
}

void FuentesEditor::BPrAuto01MouseUp(NucleoCubrirQuin& e, int m)
{
    TablaControles& t = e.Controles;
    const int b = e.IdBPrAuto(m), s = e.IdSPrAuto(m);
    // Switches the lock. At 0 the match ignores left clicks and BtPrActClick keeps its signs
    // instead of replacing them; at 1 it takes part again.
    if (e.PrAutoHabilitado[std::size_t(m)] == 1) {
        e.PrAutoHabilitado[std::size_t(m)] = 0;
        t.Sugerencia(b, "Inhabilitado");
        t.Titulo(b, "");
        t.Colores(s, kColorCaraBoton);
    } else {
        e.PrAutoHabilitado[std::size_t(m)] = 1;
        e.ColorConfianza(s, Confianza(e, m));
    }
    e.ActualizarBotonesAuto();
}

namespace {

// "D" (par 0) or "T" (par 1): the Pleno al 15 from a pick.
void PlenoElegido(NucleoCubrirQuin& e, int par)
{
    TablaControles& t = e.Controles;
    const bool propia = e.FuenteEnUso == FuentePropia;
    // "D" takes the probable classes of the source in use, unless that is the own forecast. In
    // that case, and always for "T", the classes come from the own pair.
    const std::array<int, 2> clases = par == 0 && !propia ? std::array<int, 2>{e.PlenoProbableL, e.PlenoProbableF}
                                                          : Par(e, par);
    // A side whose class is none stays as it is.
    if (clases[0] != 4)
        e.AnotarPleno(0, clases[0]);
    if (clases[1] != 4)
        e.AnotarPleno(1, clases[1]);
    Mostrar(e, e.IdBPrAuto(15 + par), e.IdSPrAuto(15 + par), false);
    const int otro = 1 - par;
    const std::array<int, 2> parOtro = Par(e, otro);
    // The other button is looked at again because this pick may have undone its pair. After "D"
    // enters {1, 0}, a "T" pair of {2, 1} comes back enabled, while an equal pair is hidden. "T"
    // returns only with the own forecast in use; "D" does so with any source that has an own first
    // pair behind it.
    if (parOtro[0] != 4 && (otro == 0 || propia)) {
        const bool puesto = ParElegido(e, parOtro);
        Mostrar(e, e.IdBPrAuto(15 + otro), e.IdSPrAuto(15 + otro), !puesto);
        if (!puesto)
            t.Habilitado(e.IdBPrAuto(15 + otro), true);
    }
    // As a click on the Pleno cells: the method's refresh.
    e.FinPleno();
    // Saving is enabled only for a multiple with at least one double or triple. QuinielaMD is
    // tested before its counts are read, as it may be null.
    if (e.ContarEncuentrosConSigno() && e.QuinielaMD &&
        (e.QuinielaMD->NumDobles() > 0 || e.QuinielaMD->NumTriples() > 0))
        t.Habilitado(e.Id("BtGuardar"), true);
}

} // namespace

void FuentesEditor::BPrAutoRPClick(NucleoCubrirQuin& e) { PlenoElegido(e, 0); }
void FuentesEditor::BPrAutoRGClick(NucleoCubrirQuin& e) { PlenoElegido(e, 1); }

// ------------------------------------------------------------ random forecasts

void FuentesEditor::BAleatClick(NucleoCubrirQuin& e, int c)
{
    TablaControles& t = e.Controles;
    if (c < 1 || c > 8)
        return;
    for (int m = 1; m <= 14; ++m) {
        // One number a match, also for one that already holds signs.
        const int r = e.Azar.Sacar();
        if (e.Signo(c, m).NumeroResultados() != 0)
            continue;
        // The remainder gives 0 to 2 and the added 1 makes it a sign number: a draw of 7 leaves 1
        // and so assigns sign 2.
        e.AsignarSignoFila(m, c, r % 3 + 1);
        e.CambiarSigno(c, m, [](EstadoSigno& x) { return x.MostrarSignos(); });
    }
    // The Pleno al 15 belongs to the bet being edited, whatever the column;
    // a side already entered is never replaced.
    if (!e.PlenoLocalCompleto)
        e.AnotarPleno(0, e.Azar.Sacar() & 3);
    // The two low bits give a class from 0 to 3, so 14 becomes class 2. Unlike the matches, a side
    // already filled draws no number, and the generator advances 14, 15 or 16 times per click.
    if (!e.PlenoForaneoCompleto)
        e.AnotarPleno(1, e.Azar.Sacar() & 3);
    for (const char* n : {"LPlenoL", "LPlenoF", "Encuentro15"})
        t.ColorFuente(e.Id(n), kColorAzul);
    e.PlenoCompleto = 1;

    // In type 1 one sign fills a match, and column 1 has just been filled, so its match buttons
    // have nothing left to offer. Other columns and types let ActualizarBotonesAuto decide.
    if (e.TipoQuiniela == 1 && c == 1) {
        for (int m = 1; m <= 14; ++m)
            if (e.Controles[e.IdBPrAuto(m)].visible) {
                t.Titulo(e.IdBPrAuto(m), "");
                Mostrar(e, e.IdBPrAuto(m), e.IdSPrAuto(m), false);
            }
    } else if (e.C("BtPrAct").visible) {
        e.ActualizarBotonesAuto();
    }
    t.Habilitado(e.Id("BtBorrar"), true);
    // Each method keeps its own totals, so the recount goes last, when matches and Pleno are all
    // in place.
    switch (e.TipoQuiniela) {
    case 1: e.ContarApuestasSencilla(); break;
    case 2: e.ActualizarDoblesTriples(0); break;
    case 3: e.ActualizarReducida(0, 0); break;
    case 4: e.ActualizarCondicionada(0, 0); break;
    default: break;
    }
}

// ------------------------------------------------------------ Sincronia

void FuentesEditor::BtInterClick(NucleoCubrirQuin& e)
{
    TablaControles& t = e.Controles;
    // Everything up to the table of sources empties the bet: marks, signs, totals, calculation and
    // document. The comparison below then starts from a blank grid and nothing of the earlier bet
    // survives.
    if (e.FuenteActiva != 0)
        for (int m = 1; m <= 14; ++m)
            e.CambiarSigno(1, m, [](EstadoSigno& s) {
                s.AnularSMP();
                return s.MostrarSignos();
            });
    for (int i = 1; i <= 15; ++i)
        t.ColorFuente(e.IdEncuentro(i), kColorGris);
    e.RestaurarSignos();
    for (int c = 1; c <= 8; ++c)
        t.Habilitado(e.IdBAleat(c), true);
    for (const char* n : {"BtGuardar", "BtImpresion", "BtBorrar"})
        t.Habilitado(e.Id(n), false);
    if (e.TipoQuiniela == 2)
        t.Visible(e.Id("SPSist"), false);
    const int coste = e.Id("LECostAcrt"), apuestas = e.Id("LApuestas");
    t.Izquierda(coste, 109);
    t.Titulo(coste, "");
    e.CosteMostrado = false;
    t.Izquierda(apuestas, 130);
    t.Titulo(apuestas, "0");
    t.Titulo(e.Id("LAptEleg8"), "0");
    e.Calculo().DeshabilitarCalculo(e);
    e.NumElige8Elegidos = 0;
    ReiniciarMetodo(e, false);
    e.LimpiarPronosticosXML();
    e.EstadoCasillas = {};

    // The sources that take part, in the order own, LAE, odds, users.
    struct Participante {
        const char* boton;
        const char* casilla;
        Fuente fuente;
    };
    const Participante orden[4] = {{"BtPrBV", "CBV", FuentePropia},
                                   {"BtLae", "CLAE", FuenteLae},
                                   {"BtPrCuot", "CCuot", FuenteCuotas},
                                   {"BtPUsers", "CUser", FuenteUsuarios}};
    bool alguno = false;
    for (int m = 1; m <= 14; ++m) {
        std::vector<std::array<int, 3>> filas;
        for (const Participante& p : orden) {
            // A source takes part only when its button is enabled and its box is ticked, so a
            // ticked source without an enabled button is ignored.
            if (!e.C(p.boton).habilitado || !e.C(p.casilla).marcado)
                continue;
            // The own row is read directly and not through FilaFuente, which would turn it into
            // zeros at confidence 0. Here the forecast figures count whatever their confidence.
            if (p.fuente == FuentePropia) {
                std::array<int, 3> f{0, 0, 0};
                if (e.PronosticoPropio)
                    for (int k = 0; k < 3; ++k)
                        f[std::size_t(k)] = e.PronosticoPropio[m][std::size_t(k)];
                filas.push_back(f);
            } else {
                filas.push_back(FilaFuente(e, p.fuente, m));
            }
        }
        // A value below 1 means no agreed sign, and the match stays empty. The notice at the end
        // appears only when this happens in all fourteen matches.
        const int valor = SignoConcordante(filas);
        if (valor >= 1) {
            e.AsignarSignoFila(m, 1, valor);
            alguno = true;
        }
    }
    if (alguno)
        e.ActualizarBotonesAuto();
    else
        NotificadorActual().Mostrar({TipoMensaje::Aviso, kAvisoSincronia});
}

void FuentesEditor::BtInterMouseUp(NucleoCubrirQuin& e, BotonRaton b)
{
    // Opens the panel for choosing the sources; moving the mouse over BAleat2 closes it again, in
    // MoverSobre.
    if (b == BotonRaton::Derecho)
        e.Controles.Visible(e.Id("PInter"), true);
}

void FuentesEditor::SincroniaClick(NucleoCubrirQuin& e, Fuente f)
{
    const char* casilla = f == FuentePropia ? "CBV" : f == FuenteLae ? "CLAE" : f == FuenteCuotas ? "CCuot" : "CUser";
    const char* etiqueta = f == FuentePropia ? "LBV" : f == FuenteLae ? "LLAE" : f == FuenteCuotas ? "LCuot" : "LUser";
    const int id = e.Id(casilla);
    // The new state is worked out once and used for both the box and the label colour, so the two
    // cannot disagree.
    const bool marcada = !e.C(casilla).marcado; // a click ticks or unticks the box
    e.Controles.Marcado(id, marcada);
    e.Controles.ColorFuente(e.Id(etiqueta), marcada ? kColorMarino : kColorPlata);
}

// ------------------------------------------------------------ the information line

bool FuentesEditor::MoverSobre(NucleoCubrirQuin& e, std::string_view control)
{
    // Returns true when the control is one handled here, even if PermiteInforme held the text
    // back; false leaves the control to the caller.
    TablaControles& t = e.Controles;
    const int info = e.Id("EInfor");
    auto pista = [&](const char* texto, bool siempre) {
        if (siempre || e.PermiteInforme())
            t.Titulo(info, texto);
        return true;
    };
    if (control == "BtLae" || control == "BtPrBV" || control == "BtPUsers" || control == "BtPrCuot")
        return pista(kTextoFuentes, false);
    if (control == "Shape17" || control == "Shape18")
        return pista(kTextoSincroniaFuentes, true);
    if (control == "BtInter")
        return pista(kTextoBtInter, true);
    if (control == "BtPrAct")
        return pista(kTextoBtPrAct, false);
    // Gives no text: passing over this button is what hides the Sincronia panel.
    if (control == "BAleat2") {
        t.Visible(e.Id("PInter"), false);
        return true;
    }
    // Must come before the test below, since these two names also have nine characters and start
    // with "BPrAuto"; they would otherwise get the text of the match buttons.
    if (control == "BPrAuto15" || control == "BPrAuto16")
        return pista(kTextoPleno, false);
    if (control.size() == 9 && control.substr(0, 7) == "BPrAuto")
        return pista(kTextoBPrAuto, false);
    return false;
}

} // namespace brovena
