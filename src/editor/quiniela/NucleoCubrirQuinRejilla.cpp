// The sign grid: the operations on whole families of cells, the sign
// assignment that keeps every place of the forecast in step, and the mouse on
// the sign cells and the Pleno al 15 cells.
#include "editor/quiniela/NucleoCubrirQuin.h"

#include "model/Claseapuestas.h"
#include "model/Clasequiniela.h"
#include "model/Clasequinielamc.h"
#include "model/Clasequinielamd.h"
#include "model/Clasequinielamr.h"
#include "model/Clasequinielasn.h"

#include <cmath>

namespace brovena {

namespace {
// Hint for the information line, shown by ResultQ12MouseEnter while the pointer is over a cell
// that can be written.
constexpr const char* kTextoSignos =
    "Click boton IZQUIERDO raton: Asignar/quitar signos    Click boton DERECHO: Activar/desactivar mostrar porcentajes signos";
} // namespace

// ------------------------------------------------------------ automatic buttons

void NucleoCubrirQuin::ActualizarBotonesAuto()
{
    TablaControles& t = Controles;
    // Highest percentage found so far for a first, a second and a third sign, with the match it
    // belongs to; match 0 means none. The comparisons below are strict, so on a tie the earlier
    // match keeps the letter.
    int vF = 0, vD = 0, vT = 0, iF = 0, iD = 0, iT = 0;
    for (int i = 1; i <= 14; ++i) {
        const auto& p = PorcentActivo[std::size_t(i)];
        const int b = idBPrAuto_[std::size_t(i)], s = idSPrAuto_[std::size_t(i)];
        const bool ceros = p[0] == 0 && p[1] == 0 && p[2] == 0;
        // A match with no percentages is skipped with its button as it was. One that has them but
        // is switched off shows a blank button and takes no part in the search.
        if (ceros || PrAutoHabilitado[std::size_t(i)] == 0) {
            if (PrAutoHabilitado[std::size_t(i)] == 0 && !ceros) {
                t.Visible(b, true);
                t.Sugerencia(b, "Inhabilitado");
                t.Titulo(b, "");
                t.Colores(s, kColorCaraBoton);
            }
            continue;
        }
        t.Titulo(b, "");
        t.ColorFuente(b, kColorNegro);
        const EstadoSigno& celda = Signo(1, i);
        auto mostrar = [&] {
            t.Visible(s, true);
            t.Visible(b, true);
            t.Sugerencia(b, "Signo Probable");
        };
        switch (celda.NumeroResultados()) {
        case 0: {
            mostrar();
            const int v = std::max({p[0], p[1], p[2]});
            if (v > vF) {
                vF = v;
                iF = i;
            }
            break;
        }
        case 1:
            // One sign completes a match in a Sencilla, so its button goes. The other methods may
            // want a second sign, and the better of the two missing ones is the candidate: with
            // 50, 30, 20 and the 1 chosen, v is 30.
            if (TipoQuiniela == 1) {
                t.Visible(s, false);
                t.Visible(b, false);
            } else {
                mostrar();
                int v = 0;
                for (int k = 0; k < 3; ++k)
                    if (!celda.Si(k))
                        v = std::max<int>(v, p[std::size_t(k)]);
                if (v > vD) {
                    vD = v;
                    iD = i;
                }
            }
            break;
        case 2: {
            mostrar();
            // Only one sign is missing here, so no maximum is needed: with 50, 30, 20 and both 1
            // and X chosen, v is 20.
            int v = 0;
            for (int k = 0; k < 3; ++k)
                if (!celda.Si(k))
                    v = p[std::size_t(k)];
            if (v > vT) {
                vT = v;
                iT = i;
            }
            break;
        }
        default:
            t.Visible(s, false);
            t.Visible(b, false);
            break;
        }
    }
    // Puts the letter on the winning match's button. Red goes only to the letter whose percentage
    // beats both others, so on a tie for the top none is red.
    auto marcar = [&](int i, const char* letra, const char* pista, bool rojo) {
        const int b = idBPrAuto_[std::size_t(i)];
        if (i == 0 || !Controles[b].visible)
            return;
        t.Titulo(b, letra);
        t.Sugerencia(b, pista);
        if (rojo)
            t.ColorFuente(b, kColorRojo);
    };
    marcar(iF, "F", "Fijo mas Probable", vF > vD && vF > vT);
    // A Sencilla takes one sign per match, so it gets no D or T.
    if (TipoQuiniela != 1) {
        marcar(iD, "D", "Doble mas Probable", vD > vF && vD > vT);
        marcar(iT, "T", "Triple mas Probable", vT > vF && vT > vD);
    }
    t.Foco(idGQuiniela_);
}

// ------------------------------------------------------------ counts

bool NucleoCubrirQuin::ContarEncuentrosConSigno()
{
    int n = 0;
    for (int r = 1; r <= 14; ++r)
        if (Signo(1, r).NumeroResultados() > 0)
            ++n;
    // The count is stored even when the answer is false, as MostrarGuardada reads it on its own.
    NumEncuentrosConSigno = std::uint8_t(n);
    return n == 14 && PlenoCompleto;
}

// Counts the matches chosen for Elige 8 and how many of them are doubles and triples. The number
// of bets is 2 to the doubles times 3 to the triples, so 2 doubles and 1 triple among the eight
// give 4 x 3 = 12. With any number of matches other than 8 it is 0, and that 0 also reaches
// QuinielaMD.
bool NucleoCubrirQuin::ContarElige8()
{
    int n = 0, a = 0, b = 0;
    for (int i = 1; i <= 14; ++i)
        if (CasillaDe(idCReduc_[std::size_t(i)]).EstaSeleccionada()) {
            ++n;
            const int signos = Signo(1, i).NumeroResultados();
            a += signos == 2;
            b += signos == 3;
        }
    NumElige8Elegidos = std::uint8_t(n);
    const std::int16_t apuestas = n == 8 ? std::int16_t(std::pow(2.0, a) * std::pow(3.0, b)) : 0;
    if (QuinielaMD)
        QuinielaMD->PonerNumElige8(apuestas);
    return n == 8;
}

// One sign in any column or one Pleno cell is enough. The delete button follows this answer.
bool NucleoCubrirQuin::HaySignos() const
{
    for (const EstadoSigno& s : signos_)
        if (s.NumeroResultados() > 0)
            return true;
    for (const auto& lado : idPleno_)
        for (int id : lado)
            if (CasillaDe(id).EstaSeleccionada())
                return true;
    return false;
}

// ------------------------------------------------------------ cell families

void NucleoCubrirQuin::LimpiarCeldasFamilia(const std::array<int, 15>& ids)
{
    // Ids of 0 or below are skipped, so a family may leave places of its array unfilled.
    for (int id : ids)
        if (id > 0)
            CambiarCasilla(id, [](EstadoCasilla& c) { return c.DeSeleccionar(); });
}

void NucleoCubrirQuin::DeseleccionarCReduc()
{
    LimpiarCeldasFamilia(idCReduc_);
    entorno_->ProcesarMensajes();
}

// Unlike DeseleccionarCReduc it touches only cells that are selected, and leaves out place 0.
void NucleoCubrirQuin::LimpiarCReduc()
{
    for (int i = 1; i <= 14; ++i)
        CambiarCasilla(idCReduc_[std::size_t(i)], [](EstadoCasilla& c) { return c.EstaSeleccionada() && c.DeSeleccionar(); });
    entorno_->ProcesarMensajes();
}

void NucleoCubrirQuin::LiberarCasillas()
{
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 14; ++r)
            CambiarSigno(c, r, [](EstadoSigno& s) {
                // The old state has to be read before Liberar clears it, since the lambda's result
                // tells CambiarSigno whether the cell changed.
                const bool antes = s.SoloVerResult;
                s.Liberar();
                return antes;
            });
}

void NucleoCubrirQuin::CasillasSoloUno()
{
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 14; ++r)
            CambiarSigno(c, r, [](EstadoSigno& s) {
                // Compared before the change for the same reason: afterwards each cell would look
                // unchanged.
                const bool cambia = s.ResultadoSelecionables != TResultados::SoloUno;
                s.SeleccionablesUno();
                return cambia;
            });
}

// Only column 1 takes doubles and triples here; columns 2 to 8 keep their setting.
void NucleoCubrirQuin::Columna1Todos()
{
    for (int r = 1; r <= 14; ++r)
        CambiarSigno(1, r, [](EstadoSigno& s) {
            s.SeleccionablesTodos();
            return true;
        });
}

void NucleoCubrirQuin::DeseleccionarDobles()
{
    LimpiarCeldasFamilia(idDobles_);
    entorno_->ProcesarMensajes();
}

void NucleoCubrirQuin::DeseleccionarTriples()
{
    LimpiarCeldasFamilia(idTriples_);
    entorno_->ProcesarMensajes();
}

// The counter cell n of a family selected alone (none for 0) and its ticket
// mark (byte of EstadoCasillas) in row n only, rows 0 to 14.
void NucleoCubrirQuin::MarcarContador(const std::array<int, 15>& ids, int byte, int n)
{
    LimpiarCeldasFamilia(ids);
    entorno_->ProcesarMensajes();
    // For n = 0 no cell is selected, although row 0 of the marks below is still set.
    if (n >= 1 && n <= 14)
        CambiarCasilla(ids[std::size_t(n)], [](EstadoCasilla& c) { return c.Seleccionar(); });
    // Each row is written, not just row n, so the previous count's mark goes: n = 3 leaves a 1 in
    // row 3 and 0 in the other fourteen.
    for (int f = 0; f <= 14; ++f)
        EstadoCasillas[std::size_t(f)][std::size_t(byte)] = f == n;
    entorno_->ProcesarMensajes();
}

// The marks of a row sit side by side: the signs up to byte 24, doubles at 25, triples at 26, the
// reduction at 27 and the conditions from 28.
void NucleoCubrirQuin::MarcarNumDobles(int n)
{
    MarcarContador(idDobles_, 25, n);
}

void NucleoCubrirQuin::MarcarNumTriples(int n)
{
    MarcarContador(idTriples_, 26, n);
}

void NucleoCubrirQuin::LimpiarCondiciones()
{
    // The two arrays run in parallel: filas[f] has its marks in row filasMarcas[f], with cell i at
    // byte 28 + i, which is 28 to 42.
    const std::array<int, 15>* filas[3] = {&idCPV_, &idCSE_, &idCTD_};
    const int filasMarcas[3] = {6, 8, 10};
    for (int f = 0; f < 3; ++f)
        for (int i = 0; i <= 14; ++i) {
            const int id = (*filas[f])[std::size_t(i)];
            if (!CasillaDe(id).EstaSeleccionada())
                continue;
            CambiarCasilla(id, [](EstadoCasilla& c) { return c.DeSeleccionar(); });
            // The marks are tied to a Condicionada, so without one only the cells are deselected.
            if (QuinielaMC)
                EstadoCasillas[std::size_t(filasMarcas[f])][std::size_t(28 + i)] = 0;
        }
}

// Empties the forecast in two stages. First come the signs, Pleno, counters, conditions and ticket
// marks, in any mode; then, in ModoCubrir only, the forecast buttons are put back as the source in
// use needs them. The second stage relies on the first, because ActualizarBotonesAuto chooses its
// letters from the signs still on the grid.
void NucleoCubrirQuin::RestaurarSignos()
{
    TablaControles& t = Controles;
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 14; ++r)
            CambiarSigno(c, r, [](EstadoSigno& s) {
                s.AnularSMP();
                return s.RestaurarC();
            });
    for (const auto& lado : idPleno_)
        for (int id : lado)
            CambiarCasilla(id, [](EstadoCasilla& c) {
                c.DeSeleccionar();
                return c.DesAtenuar();
            });
    t.ColorFuente(idLPlenoL_, kColorGris);
    t.ColorFuente(idLPlenoF_, kColorGris);
    // In scrutiny the flag is kept: MostrarGuardada reads it, after the view has been drawn, to
    // decide whether the results are known.
    if (Modo != ModoEscrutinio)
        PlenoCompleto = 0;
    PlenoLocalCompleto = 0;
    PlenoForaneoCompleto = 0;
    DeseleccionarDobles();
    DeseleccionarTriples();
    LimpiarCReduc();
    LimpiarCondiciones();
    // Bytes 0 to 42 cover signs, counters, reduction and conditions; whatever lies beyond them
    // stays.
    for (auto& fila : EstadoCasillas)
        std::fill(fila.begin(), fila.begin() + 43, std::uint8_t(0));

    if (Modo == ModoCubrir) {
        for (int i = 1; i <= 14; ++i) {
            const int b = idBPrAuto_[std::size_t(i)], s = idSPrAuto_[std::size_t(i)];
            // With the own forecast a match has a button only if its confidence isn't 0, and the
            // button's background is coloured by that confidence. The users' and LAE sources give
            // one to each match, in plain green.
            if (FuenteEnUso == FuentePropia) {
                if (!ConfianzaPronostico || (*ConfianzaPronostico)[std::size_t(i)] == 0.0f) {
                    t.Visible(b, false);
                    t.Habilitado(b, false);
                    t.Visible(s, false);
                } else {
                    t.Visible(b, true);
                    t.Habilitado(b, true);
                    t.Visible(s, true);
                    ColorConfianza(s, (*ConfianzaPronostico)[std::size_t(i)]);
                }
            } else if (FuenteEnUso == FuenteUsuarios || FuenteEnUso == FuenteLae) {
                t.Visible(b, true);
                t.Habilitado(b, true);
                t.Visible(s, true);
                t.Colores(s, kColorVerde);
            }
            t.ColorFuente(idEncuentro_[std::size_t(i)], kColorGris);
        }
        t.ColorFuente(idEncuentro_[15], kColorGris);
        const int b15 = idBPrAuto_[15], s15 = idSPrAuto_[15], b16 = idBPrAuto_[16], s16 = idSPrAuto_[16];
        if (FuenteEnUso == FuentePropia) {
            // PronosticoPleno holds two forecasts of a pair of goal cells each, at places 0-1 and
            // 2-3. A 4 in the first place of a pair means that forecast doesn't exist, since the
            // cells only run from 0 to 3.
            if (!PronosticoPleno || (*PronosticoPleno)[0] == 4) {
                t.Habilitado(b15, false);
                t.Visible(b15, false);
                t.Visible(s15, false);
            } else {
                t.Titulo(b15, "D");
                t.Arriba(b15, 319);
                t.Arriba(s15, 318);
                t.Visible(b15, true);
                t.Visible(s15, true);
                t.Habilitado(b15, true);
                if (ConfianzaPronostico)
                    ColorConfianza(s15, (*ConfianzaPronostico)[15]);
            }
            if (!PronosticoPleno || (*PronosticoPleno)[2] == 4) {
                t.Habilitado(b16, false);
                t.Visible(b16, false);
                t.Visible(s16, false);
            } else {
                t.Visible(b16, true);
                t.Visible(s16, true);
                t.Habilitado(b16, true);
                if (ConfianzaPronostico)
                    ColorConfianza(s16, (*ConfianzaPronostico)[16]);
            }
        } else if (FuenteEnUso == FuenteUsuarios || FuenteEnUso == FuenteLae) {
            // These sources give a single Pleno forecast, so button 15 gets another letter and a
            // lower position and button 16 is hidden. The own forecast's branch has to put back
            // the letter and both heights, as the source can change between calls.
            t.Titulo(b15, "A");
            t.Arriba(b15, 327);
            t.Arriba(s15, 326);
            t.Colores(s15, kColorVerde);
            t.Visible(b16, false);
            t.Visible(s16, false);
        } else if (FuenteEnUso == FuenteCuotas) {
            for (int id : {b15, s15, b16, s16})
                t.Visible(id, false);
        }
        // Comes after the visibility changes above, because the letters go only on visible
        // buttons.
        if (C("BtPrAct").visible)
            ActualizarBotonesAuto();
    }
    entorno_->ProcesarMensajes();
}

void NucleoCubrirQuin::LimpiarPronosticosXML()
{
    if (Documento)
        Documento->Limpiar();
}

// Returns the cost panel to its base size and widens it by 56 for each column in use, starting
// from 67. One column gives 123, the base width, and three give 235. A column counts as used when
// its first match has a sign, so the signs must be in place before this is called.
void NucleoCubrirQuin::AjustarPanelCoste()
{
    TablaControles& t = Controles;
    t.Izquierda(idPanelCoste_, 223);
    t.Medidas(idPanelCoste_, 123, 25);
    t.Medidas(idSCoste_, 123, 25);
    t.Titulo(idLECostAcrt_, "");
    CajaCoste();
    CosteMostrado = false;
    int w = 67;
    for (int c = 1; c <= 8; ++c) {
        if (Signo(c, 1).NumeroResultados() > 0) {
            w += 56;
            t.Ancho(idPanelCoste_, w);
            t.Ancho(idSCoste_, w);
        }
        // Captions 2 to 8 are blanked; column 1 has none here.
        if (c >= 2)
            t.Titulo(idLEAcrT_[std::size_t(c)], " ");
    }
    entorno_->ProcesarMensajes();
}

// ------------------------------------------------------------ the sign assignment

void NucleoCubrirQuin::AsignarSignoFila(int m, int c, int s)
{
    // A press on a sign cell comes through here. The cell is toggled first, then its new state is
    // copied to the ticket marks, the Documento and the bet object, and the method's own count
    // runs last, because it reads all of these. Here s is 1, 2 or 3 for the signs 1, X and 2,
    // while the arrays use s - 1.
    TablaControles& t = Controles;
    // A Reducida holds at most 13 triples: a 14th is refused before anything changes.
    // Sign 0 (none to give) toggles nothing.
    if (s < 1 || s > 3 || RechazarTripleReducida(m, c, s))
        return;
    SignoPulsado = {0, 0, 0};
    CambiarSigno(c, m, [s](EstadoSigno& e) { return s == 1 ? e.ResultUno() : s == 2 ? e.ResultEquis() : e.ResultDos(); });
    SignoPulsado[std::size_t(s - 1)] = 1;
    const EstadoSigno& celda = Signo(c, m);
    const EstadoSigno& columna1 = Signo(1, m);

    if (TipoQuiniela == 2) {
        // In a Directa the sign may just have been taken off, and then its immunity to the filters
        // has to go with it.
        if (!celda.Si(s - 1))
            ReiniciarInmunidad(m, s - 1);
        AjustarFiltroPartido(m);
    }

    // Column 1 decides the colour of the match, whichever column was pressed. Only a Sencilla goes
    // back to grey here; a Reducida does it in ActualizarReducida.
    if (columna1.NumeroResultados() > 0) {
        if (TipoQuiniela == 1) {
            if (c == 1) {
                t.Visible(idBPrAuto_[std::size_t(m)], false);
                t.Visible(idSPrAuto_[std::size_t(m)], false);
            }
        } else {
            t.ColorFuente(idEncuentro_[std::size_t(m)], kColorAzul);
        }
    } else if (TipoQuiniela == 1) {
        t.ColorFuente(idEncuentro_[std::size_t(m)], kColorGris);
    }

    for (int i = 0; i < 3; ++i) {
        const bool presente = celda.Si(i);
        SignosCondicionados[std::size_t(i)] = presente;
        // Three bytes per column, starting at byte 1: column 1 uses 1 to 3 and column 8 uses 22 to
        // 24, just before the doubles mark at 25.
        EstadoCasillas[std::size_t(m)][std::size_t(3 * c - 2 + i)] = presente;
        if (Documento)
            Documento->PonerSigno(m, c, i, presente);
    }
    TQuiniela* apuesta = TipoQuiniela == 1 ? static_cast<TQuiniela*>(QuinielaSN.get())
                         : TipoQuiniela == 2 ? static_cast<TQuiniela*>(QuinielaMD.get())
                         : TipoQuiniela == 3 ? static_cast<TQuiniela*>(QuinielaMR.get())
                         : TipoQuiniela == 4 ? static_cast<TQuiniela*>(QuinielaMC.get())
                                             : nullptr;
    // The bet receives all three marks of the match and not just the sign pressed, so it can't
    // drift from the grid. Types without a bet object of their own leave the pointer null.
    if (apuesta)
        apuesta->PonerMarcas(std::int16_t(m), std::int16_t(c), SignosCondicionados.data());
    if (Controles[idBtPrAct_].visible)
        ActualizarBotonesAuto();
    t.Habilitado(idBtBorrar_, HaySignos());
    // Must stay last: each count reads the cells and the bet updated above.
    switch (TipoQuiniela) {
    case 1: ContarApuestasSencilla(); break;
    case 2: ActualizarDoblesTriples(m); break;
    case 3: ActualizarReducida(m, 0); break;
    case 4: ActualizarCondicionada(m, 0); break;
    default: break;
    }
}

void NucleoCubrirQuin::ReiniciarInmunidad(int m, int signo)
{
    // A sign that left match m is immune to no filter any more.
    for (int k = 0; k < 15; ++k) {
        for (int j = 0; j < 15; ++j)
            SignosInmunizados[k][j][signo] = 1;
        EncuentrosAfectados[k][m] = 1;
    }
}

void NucleoCubrirQuin::AjustarFiltroPartido(int m)
{
    // A Directa match of one sign or none has no filter cell and its sign is
    // immune to none; a double or a triple shows its cell.
    const EstadoSigno& columna1 = Signo(1, m);
    const int act = idEAct_[std::size_t(m)];
    // The hidden cell is also set back to lit and not cancelled, so it comes up active when the
    // match gets a second sign again.
    if (columna1.NumeroResultados() < 2) {
        if (columna1.NumeroResultados() == 1)
            for (int k = 0; k < 3; ++k)
                if (columna1.Si(k))
                    ReiniciarInmunidad(m, k);
        Controles.Visible(act, false);
        CambiarCasilla(act, [](EstadoCasilla& e) {
            e.DesAnular();
            return e.Encender();
        });
    } else {
        Controles.Visible(act, true);
    }
}

// ------------------------------------------------------------ sign cells' mouse

void NucleoCubrirQuin::SoltarImportadas()
{
    // Drops the imported bets together with what was worked out from them. The counts go to 0
    // along with the sets they describe, and SignosCalculo is left empty, which AnotarPleno and
    // QuitaPleno test before writing to it.
    PonerImportadas(false);
    Apuestas.reset();
    ApuestasFiltradas.reset();
    NumApuestas = NumApuestasGeneradas = NumApuestasFiltradas = 0;
    SignosCalculo.reset();
    for (int r = 1; r <= 14; ++r)
        SignosEstadoCalculo[std::size_t(r)] = {0, 0, 0};
}

void NucleoCubrirQuin::CambiarVistaSignos(bool porcentajes, int c, int r)
{
    TablaControles& t = Controles;
    t.Cursor(idSigno_[std::size_t(c)][std::size_t(r)], porcentajes ? kNumCursorPorcentaje : kNumCursorPincel);
    entorno_->ProcesarMensajes();
    for (int k = 1; k <= 8; ++k)
        for (int f = 1; f <= 14; ++f)
            CambiarSigno(k, f, [porcentajes](EstadoSigno& s) {
                // A cell showing signs when percentages are wanted, or the reverse, is one that
                // changes; it is compared before the switch.
                const bool cambia = s.EsActSig() == porcentajes;
                if (porcentajes)
                    s.DesActSig();
                else
                    s.ActSig();
                return cambia;
            });
    // Going back to signs always includes the Pleno cells, but they go to percentages only with
    // the users' or LAE source.
    const bool plenos = !porcentajes || FuenteEnUso == FuenteUsuarios || FuenteEnUso == FuenteLae;
    if (plenos)
        for (const auto& lado : idPleno_)
            for (int id : lado) {
                CambiarCasilla(id, [porcentajes](EstadoCasilla& e) {
                    if (porcentajes)
                        e.DesActSig();
                    else
                        e.ActSig();
                    return true;
                });
                t.Cursor(id, porcentajes ? kNumCursorPorcentaje : kNumCursorPincel);
            }
    // The cell under the pointer changes what it shows at once, without waiting for the mouse to
    // enter it again.
    if (porcentajes) {
        CambiarSigno(c, r, [](EstadoSigno& s) {
            s.MostrarPorcentajes();
            return true;
        });
    } else {
        entorno_->ProcesarMensajes();
        CambiarSigno(c, r, [](EstadoSigno& s) { return s.MostrarSignos(); });
    }
}

void NucleoCubrirQuin::ResultQ11MouseUp(int c, int r, BotonRaton boton, int x, int /*y*/)
{
    // Imported bets would no longer match a grid changed by hand, so they are let go before
    // anything else.
    if (ApuestasImportadas)
        SoltarImportadas();
    const EstadoSigno& celda = Signo(c, r);
    if (Libre == 0 || celda.SoloVerResult)
        return;
    if (boton != BotonRaton::Derecho) {
        // While the cells show percentages the left button assigns nothing; a right click has to
        // bring the signs back first.
        if (!celda.EsActSig())
            return;
        // The cell is split into three by x: 0 to 17 is the 1, 18 to 36 the X, and from 37 on the
        // 2.
        const int signo = x < 18 ? 1 : (x <= 36 ? 2 : 3);
        AsignacionAutomatica = 0;
        AsignarSignoFila(r, c, signo);
        return;
    }
    // Percentages can be reached only while BtPrAct is visible. In any other case the right button
    // leads to signs, so the grid can't get stuck in the percentage view.
    if (!celda.EsActSig() || !Controles[idBtPrAct_].visible)
        CambiarVistaSignos(false, c, r);
    else
        CambiarVistaSignos(true, c, r);
}

void NucleoCubrirQuin::ResultQ12MouseEnter(int c, int r)
{
    TablaControles& t = Controles;
    CambiarSigno(c, r, [](EstadoSigno& s) { return s.Entrar(); });
    t.Visible(idPInter_, false);
    const EstadoSigno& celda = Signo(c, r);
    const bool escribible = !celda.SoloVerResult;
    // The line isn't overwritten while it may be in use for something else: the null system panel
    // with percentages, or PBTemp.
    if (!((Controles[idGSistemaNulo_].visible && SistemaPorcentajes) || Controles[idPBTemp_].visible))
        t.Titulo(idEInfor_, escribible ? kTextoSignos : "");
    if (escribible) {
        const bool signos = celda.EsActSig();
        t.Cursor(idSigno_[std::size_t(c)][std::size_t(r)], signos ? kNumCursorPincel : kNumCursorPorcentaje);
        CursorPincel = signos ? 1 : 0;
    }
}

void NucleoCubrirQuin::ResultQMouseLeave(int c, int r)
{
    CambiarSigno(c, r, [](EstadoSigno& s) { return s.Salir(); });
}

void NucleoCubrirQuin::EntrarCasilla(int control)
{
    CambiarCasilla(control, [](EstadoCasilla& c) { return c.Entrar(); });
    // A negative id means there is no such control, and it must not be used as an index into
    // Controles.
    if (control >= 0)
        Calculo().Entrar(*this, Controles[control].nombre);
}

void NucleoCubrirQuin::SalirCasilla(int control)
{
    CambiarCasilla(control, [](EstadoCasilla& c) { return c.Salir(); });
    if (control >= 0)
        Calculo().Salir(*this, Controles[control].nombre);
}

// ------------------------------------------------------------ Pleno cells' mouse

void NucleoCubrirQuin::CPlenoL00MouseMove(int lado, int k)
{
    const int id = IdPleno(lado, k);
    const EstadoCasilla& c = CasillaDe(id);
    // Three cases in order: a cell that can't be chosen keeps the normal cursor, one showing signs
    // gets the brush, and the rest get the percentage cursor.
    Controles.Cursor(id, !c.EsSelecionable() ? kCursorDefecto : c.EsActSig() ? kNumCursorPincel : kNumCursorPorcentaje);
}

void NucleoCubrirQuin::CPlenoL00MouseEnter(int lado, int k)
{
    const int id = IdPleno(lado, k);
    EntrarCasilla(id);
    const EstadoCasilla& c = CasillaDe(id);
    if (!c.EsSelecionable())
        return;
    if (c.EsActSig()) {
        Controles.Cursor(id, kNumCursorPincel);
        entorno_->ProcesarMensajes();
        CursorPincel = 1;
    } else if (FuenteEnUso != FuenteCuotas) {
        Controles.Cursor(id, kNumCursorPorcentaje);
        entorno_->ProcesarMensajes();
        CursorPincel = 0;
        // The whole side shows its percentages, not just the cell entered, so that the four can be
        // compared. CPlenoL00MouseLeave puts all four back.
        for (int j = 0; j < 4; ++j)
            CambiarCasilla(IdPleno(lado, j), [](EstadoCasilla& e) {
                e.VerPorcent();
                return true;
            });
    }
}

void NucleoCubrirQuin::CPlenoL00MouseLeave(int lado, int k)
{
    SalirCasilla(IdPleno(lado, k));
    for (int j = 0; j < 4; ++j)
        CambiarCasilla(IdPleno(lado, j), [](EstadoCasilla& e) { return e.Restaurar(); });
}

// The same switch as CambiarVistaSignos, but started from the Pleno: here the Pleno cells change
// whatever the source, and the four cells of the side under the pointer are redrawn at the end in
// place of a sign cell.
void NucleoCubrirQuin::CambiarVistaPleno(bool porcentajes, int lado)
{
    for (int k = 1; k <= 8; ++k)
        for (int f = 1; f <= 14; ++f)
            CambiarSigno(k, f, [porcentajes](EstadoSigno& s) {
                const bool cambia = s.EsActSig() == porcentajes;
                if (porcentajes)
                    s.DesActSig();
                else
                    s.ActSig();
                return cambia;
            });
    for (const auto& l : idPleno_)
        for (int id : l) {
            CambiarCasilla(id, [porcentajes](EstadoCasilla& e) {
                if (porcentajes)
                    e.DesActSig();
                else
                    e.ActSig();
                return true;
            });
            Controles.Cursor(id, porcentajes ? kNumCursorPorcentaje : kNumCursorPincel);
        }
    entorno_->ProcesarMensajes();
    for (int j = 0; j < 4; ++j)
        CambiarCasilla(IdPleno(lado, j), [porcentajes](EstadoCasilla& e) {
            if (porcentajes) {
                e.VerPorcent();
                return true;
            }
            return e.Restaurar();
        });
}

void NucleoCubrirQuin::CPlenoL00MouseUp(int lado, int k, BotonRaton boton)
{
    const int id = IdPleno(lado, k);
    const EstadoCasilla& c = CasillaDe(id);
    if (!c.EsSelecionable() || Libre == 0)
        return;
    if (boton == BotonRaton::Derecho) {
        if (!Controles[idBtPrAct_].visible)
            return;
        // Read before the switch, because CambiarVistaPleno changes the very state it depends on.
        const bool aPorcentajes = c.EsActSig();
        Controles.Cursor(id, aPorcentajes ? kNumCursorPorcentaje : kNumCursorPincel);
        entorno_->ProcesarMensajes();
        CambiarVistaPleno(aPorcentajes, lado);
        return;
    }
    if (!c.EsActSig())
        return;
    // A second press on a chosen cell takes it off, which is the only way to empty a side without
    // clearing the grid.
    if (c.EstaSeleccionada())
        QuitaPleno(lado, k);
    else
        EligePleno(lado, k);
}

namespace {
// May return null, either for a type outside 1 to 4 or because that method's bet doesn't exist
// yet, so callers test the result before using it.
TQuiniela* ApuestaDelMetodo(std::uint8_t tipo, TQuinielaSN* sn, TQuinielaMD* md, TQuinielaMR* mr, TQuinielaMC* mc)
{
    switch (tipo) {
    case 1: return sn;
    case 2: return md;
    case 3: return mr;
    case 4: return mc;
    default: return nullptr;
    }
}
} // namespace

// Chooses cell k of one side. A side holds one choice at most, so its four cells and their marks
// are cleared before k is set. Both sides share row 15 of the ticket marks, from byte 0 for side 0
// and from byte 10 for side 1: side 1 with k = 2 sets byte 12. SignosCalculo has a row for each
// side instead, 15 and 16.
void NucleoCubrirQuin::AnotarPleno(int lado, int k)
{
    TablaControles& t = Controles;
    const int fila = lado == 0 ? 15 : 16, base = lado == 0 ? 0 : 10;
    for (int j = 0; j < 4; ++j) {
        CambiarCasilla(IdPleno(lado, j), [](EstadoCasilla& e) { return e.DeSeleccionar(); });
        EstadoCasillas[15][std::size_t(base + j)] = 0;
        if (SignosCalculo)
            (*SignosCalculo)[std::size_t(fila)][std::size_t(j)] = 0;
    }
    SignosCondicionados = {0, 0, 0};
    CambiarCasilla(IdPleno(lado, k), [](EstadoCasilla& e) { return e.Seleccionar(); });
    if (SignosCalculo)
        (*SignosCalculo)[std::size_t(fila)][std::size_t(k)] = 1;
    EstadoCasillas[15][std::size_t(base + k)] = 1;
    if (Documento)
        Documento->PonerGoles(lado, k);
    // There are three marks for four cells: k from 0 to 2 sets its own, and k = 3 leaves all three
    // at 0.
    if (k < 3)
        SignosCondicionados[std::size_t(k)] = 1;
    if (TQuiniela* q = ApuestaDelMetodo(TipoQuiniela, QuinielaSN.get(), QuinielaMD.get(), QuinielaMR.get(), QuinielaMC.get()))
        q->PonerMarcas(15, lado == 0 ? TQuiniela::kColumnaPlenoLocal : TQuiniela::kColumnaPlenoVisitante,
                       SignosCondicionados.data());
    (lado == 0 ? PlenoLocalCompleto : PlenoForaneoCompleto) = 1;
    t.Habilitado(idBtBorrar_, true);
    t.ColorFuente(lado == 0 ? idLPlenoL_ : idLPlenoF_, kColorAzul);
    // The Pleno counts as complete only with both sides chosen, and ContarEncuentrosConSigno asks
    // for that before a bet can be counted.
    if (PlenoLocalCompleto && PlenoForaneoCompleto) {
        PlenoCompleto = 1;
        t.ColorFuente(idEncuentro_[15], kColorAzul);
    } else {
        t.ColorFuente(idEncuentro_[15], kColorGris);
    }
}

void NucleoCubrirQuin::EligePleno(int lado, int k)
{
    TablaControles& t = Controles;
    // Has to go first: the tests below compare the forecasts with the cells already updated.
    AnotarPleno(lado, k);
    // The range test also turns away the 4 that stands for no forecast.
    auto elegidas = [&](int l, int f) {
        return l >= 0 && l <= 3 && f >= 0 && f <= 3 && CasillaDe(IdPleno(0, l)).EstaSeleccionada() &&
               CasillaDe(IdPleno(1, f)).EstaSeleccionada();
    };
    const int b15 = idBPrAuto_[15], s15 = idSPrAuto_[15], b16 = idBPrAuto_[16], s16 = idSPrAuto_[16];
    if (FuenteEnUso == FuentePropia && PronosticoPleno) {
        for (int par = 0; par < 2; ++par) {
            if ((*PronosticoPleno)[std::size_t(2 * par)] == 4)
                continue;
            // A forecast button disappears once both of its cells are on the grid and comes back
            // as soon as one differs.
            const bool puesto = elegidas((*PronosticoPleno)[std::size_t(2 * par)], (*PronosticoPleno)[std::size_t(2 * par + 1)]);
            t.Visible(par == 0 ? b15 : b16, !puesto);
            t.Visible(par == 0 ? s15 : s16, !puesto);
        }
    } else if (FuenteEnUso == FuenteUsuarios || FuenteEnUso == FuenteLae) {
        t.Visible(b15, true);
        t.Visible(s15, true);
    } else if (FuenteEnUso == FuenteCuotas) {
        // The cell with the highest percentage of a side. Ties go to the lower one: 20, 50, 50, 10
        // gives 1.
        auto probable = [&](int f) {
            int m = 0;
            for (int j = 1; j < 4; ++j)
                if (PorcentActivo[std::size_t(f)][std::size_t(j)] > PorcentActivo[std::size_t(f)][std::size_t(m)])
                    m = j;
            return m;
        };
        const bool puesto = elegidas(probable(15), probable(16));
        t.Visible(b15, !puesto);
        t.Visible(s15, !puesto);
    }
    // Besides a complete forecast this needs a double or a triple in QuinielaMD, and a Directa
    // must also have no reason against saving it. The count comes first in the condition, so it is
    // refreshed even if the rest fails.
    if (ContarEncuentrosConSigno() && QuinielaMD && (QuinielaMD->NumDobles() > 0 || QuinielaMD->NumTriples() > 0) &&
        (TipoQuiniela != 2 || MotivoNoGuardable().empty()))
        t.Habilitado(idBtGuardar_, true);
    FinPleno();
}

void NucleoCubrirQuin::QuitaPleno(int lado, int k)
{
    TablaControles& t = Controles;
    const int fila = lado == 0 ? 15 : 16, base = lado == 0 ? 0 : 10;
    CambiarCasilla(IdPleno(lado, k), [](EstadoCasilla& e) { return e.DeSeleccionar(); });
    if (SignosCalculo)
        (*SignosCalculo)[std::size_t(fila)][std::size_t(k)] = 0;
    EstadoCasillas[15][std::size_t(base + k)] = 0;
    // Here -1 means the side has no goals chosen.
    if (Documento)
        Documento->PonerGoles(lado, -1);
    SignosCondicionados = {0, 0, 0};
    if (TQuiniela* q = ApuestaDelMetodo(TipoQuiniela, QuinielaSN.get(), QuinielaMD.get(), QuinielaMR.get(), QuinielaMC.get()))
        q->PonerMarcas(15, lado == 0 ? TQuiniela::kColumnaPlenoLocal : TQuiniela::kColumnaPlenoVisitante,
                       SignosCondicionados.data());
    (lado == 0 ? PlenoLocalCompleto : PlenoForaneoCompleto) = 0;
    // One empty side is enough to make the Pleno incomplete, whatever the other holds. With no
    // complete forecast there is no cost to show and nothing to save.
    PlenoCompleto = 0;
    t.ColorFuente(lado == 0 ? idLPlenoL_ : idLPlenoF_, kColorGris);
    t.ColorFuente(idEncuentro_[15], kColorGris);
    t.Titulo(idLECostAcrt_, "");
    CajaCoste();
    CosteMostrado = false;
    t.Habilitado(idBtGuardar_, false);
    // Unlike in AnotarPleno this must be worked out, since the cell removed may have been the last
    // thing on the grid.
    t.Habilitado(idBtBorrar_, HaySignos());
    // The Pleno forecast buttons come back, where their source gives one.
    if (FuenteEnUso == FuentePropia) {
        for (int par = 0; par < 2; ++par)
            if (PronosticoPleno && (*PronosticoPleno)[std::size_t(2 * par)] != 4) {
                t.Visible(idBPrAuto_[std::size_t(15 + par)], true);
                t.Visible(idSPrAuto_[std::size_t(15 + par)], true);
            }
    } else if (FuenteEnUso == FuenteUsuarios || FuenteEnUso == FuenteLae) {
        t.Visible(idBPrAuto_[15], true);
        t.Visible(idSPrAuto_[15], true);
    }
    FinPleno();
}

void NucleoCubrirQuin::FinPleno()
{
    // The flag is raised only for the length of the refresh and always lowered afterwards, so the
    // next press on the grid isn't taken for an automatic one.
    if (SistemaPorcentajes)
        AsignacionAutomatica = 1;
    RefrescoMetodo();
    AsignacionAutomatica = 0;
}

// Recounts the bet when the Pleno changed but no match did, so a Reducida goes straight to its
// bets and leaves its reduction alone. Type 5 has nothing to recount here.
void NucleoCubrirQuin::RefrescoMetodo()
{
    switch (TipoQuiniela) {
    case 1: ContarApuestasSencilla(); break;
    case 2: RefrescarApuesta(); break;
    case 3: MostrarApuestasReducida(); break;
    case 4: MostrarApuestasCondicionada(); break;
    default: break;
    }
}

} // namespace brovena
