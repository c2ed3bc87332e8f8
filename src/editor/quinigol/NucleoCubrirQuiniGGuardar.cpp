// Saving the bet of cover mode through its bet class, the user's forecast
// document and its upload, the text export of a list, and printing.
#include "editor/quinigol/NucleoCubrirQuiniG.h"

#include "editor/common/TemporalEditor.h"
#include "editor/quinigol/GuardableQG.h"
#include "platform/Archivos.h"
#include "platform/Notificador.h"
#include "quinigol/Claseapuestasqg.h"
#include "quinigol/Clasequinigolm.h"
#include "quinigol/Clasequinigolr.h"
#include "quinigol/Clasequinigols.h"
#include "scrutiny/Guardadas.h"

#include <algorithm>
#include <vector>

namespace brovena {

// The button has two jobs, chosen by TareaBtGuardar: working out the categories, or saving. A save
// is handed to one of three methods by TipoQuiniela. They answer true once the bet is written and
// otherwise leave a cause in FalloGuardado, so the button states and the upload are settled here,
// after success only.
void NucleoCubrirQuiniG::BtGuardarClick()
{
    if (TareaBtGuardar == TareaGuardar::Calcular) {
        CalcularCategorias();
        return;
    }
    // Taken after the Calcular branch has returned, so both ways out below, failure and success,
    // have to reach Desocupar.
    Ocupar(*entorno_, Libre);
    VaciarPronosticos();
    bool guardada = false;
    // An empty text after a failed save selects the general message, so a cause left by an earlier
    // attempt must not survive to this point.
    FalloGuardado.clear();
    if (TipoQuiniela == 1)
        guardada = GuardarSencilla();
    else if (TipoQuiniela == 2)
        guardada = GuardarMultiple();
    else if (TipoQuiniela == 3)
        guardada = GuardarReducida();
    if (!guardada) {
        // Nothing was saved: the bet can be saved again, nothing goes out.
        // A file that could not be written is told by its name and cause.
        MostrarError(FalloGuardado.empty() ? "No se ha podido guardar la apuesta.." : FalloGuardado);
        Desocupar(*entorno_, Libre);
        return;
    }
    Guardada = 1;
    Controles.Habilitado(idBtImpresion_, true);
    Controles.Habilitado(idBtGuardar_, false);
    if (Documento)
        EnviarPronostico("ProQGXML" + std::to_string(NumGuardadas[0]) + ".xml", Documento->Bytes());
    Desocupar(*entorno_, Libre);
}

// The marks are rebuilt from the grid over all six columns, checked, and only then written.
// Without a QuiniGolS object it fails with no cause set.
bool NucleoCubrirQuiniG::GuardarSencilla()
{
    if (!QuiniGolS)
        return false;
    QuiniGolS->LimpiarMarcas();
    for (int m = 1; m <= 6; ++m)
        for (int c = 1; c <= 6; ++c) {
            // The goal chosen for each side of match m in column c, -1 while none is found. If a
            // side had several selected, the highest would stay: goals 1 and 2 leave 2. The
            // document receives the pair only when both sides have a goal.
            int a = -1, b = -1;
            for (int g = 0; g < 4; ++g) {
                if (Gol(2 * m - 1, c, g).EstaSeleccionada()) {
                    QuiniGolS->MarcarLocal(short(m), short(c), short(g));
                    a = g;
                }
                if (Gol(2 * m, c, g).EstaSeleccionada()) {
                    QuiniGolS->MarcarVisitante(short(m), short(c), short(g));
                    b = g;
                }
            }
            if (a >= 0 && b >= 0 && Documento)
                Documento->PonerMarca(m, c, a, b, true);
        }
    QuiniGolS->SetApuestas(ApuestasSencilla);
    // The same selection again as bit masks for the check, by column and then team row, both
    // counted from 1. Bit g stands for goal g, so goals 0 and 3 together give 1 + 8 = 9.
    std::array<GolesQG, 7> goles{};
    for (int c = 1; c <= 6; ++c)
        for (int t = 1; t <= 12; ++t)
            for (int g = 0; g < 4; ++g)
                if (Gol(t, c, g).EstaSeleccionada())
                    goles[std::size_t(c)][std::size_t(t)] |= std::uint8_t(1u << g);
    FalloGuardado = MotivoSencillaNoGuardable(goles, ApuestasSencilla);
    if (!FalloGuardado.empty())
        return false;
    // Zero means the write failed; the cause is then taken from the bet object.
    if (QuiniGolS->GuardarQuiniGolS() != 0)
        return true;
    FalloGuardado = QuiniGolS->UltimoError();
    return false;
}

// Copies column 1 and the chosen results into the multiple, develops it into the list Apuestas,
// checks it and saves. The list is given up at the end whatever the outcome.
bool NucleoCubrirQuiniG::GuardarMultiple()
{
    TQuiniGolM* mult = QuiniGolM.get();
    if (!mult)
        return false;
    // The multiple object is reused between saves, so both sides are unmarked before the current
    // goals go in.
    for (int m = 1; m <= 6; ++m)
        for (int g = 0; g < 4; ++g) {
            mult->DesmarcarLocal(short(m), 1, short(g));
            mult->DesmarcarVisitante(short(m), 1, short(g));
        }
    for (int m = 1; m <= 6; ++m)
        for (int a = 0; a < 4; ++a) {
            // The away goals are visited once per home goal, which gives the document every
            // pairing: home 1 and 2 with away 0 and 3 make four marks. A match with no home goal
            // therefore gets no away marks either.
            if (!Gol(2 * m - 1, 1, a).EstaSeleccionada())
                continue;
            mult->MarcarLocal(short(m), 1, short(a));
            for (int b = 0; b < 4; ++b)
                if (Gol(2 * m, 1, b).EstaSeleccionada()) {
                    mult->MarcarVisitante(short(m), 1, short(b));
                    if (Documento)
                        Documento->PonerMarca(m, 1, a, b, true);
                }
        }
    // The results chosen now, and none that a multiple saved before from this
    // bet had chosen.
    for (int m = 1; m <= 6; ++m)
        for (int r = 0; r < 16; ++r) {
            if (ResultadosElegidos[std::size_t(m)][std::size_t(r)])
                mult->MarcarResultado(char(m), char(r));
            else
                mult->DesmarcarResultado(char(m), char(r));
        }
    // The development replaces any list the editor held (a reduction not saved).
    DesarrollarMultiple();
    // Has to follow the development, because it reads the last row of Apuestas. The smaller of the
    // two counts is checked, compared in 64 bits.
    FalloGuardado = MotivoMultipleNoGuardable(mult->GolesMarcados(),
                                              std::min<std::int64_t>(mult->GetApuestas(), Apuestas->UltimaFila()));
    // Stays 0 both when the check refuses the bet and when the write fails, so the return value
    // covers the two cases.
    int nn = 0;
    if (FalloGuardado.empty()) {
        mult->PonerApuestasQG(Apuestas.get());
        nn = mult->GuardarQuiniGolM();
        if (nn == 0)
            FalloGuardado = mult->UltimoError();
    }
    // The multiple was given a plain pointer to this list, so it may be released only after
    // GuardarQuiniGolM has run. The reduced count described the list that the development
    // replaced, and is cleared with it.
    Apuestas.reset();
    if (NumApuestasReducidas != 0) {
        NumApuestasReducidas = 0;
        DesactivarCosteReducido();
    }
    return nn != 0;
}

// Builds a fresh TQuiniGolR from MarcasColumna1 rather than from the grid. It replaces QuiniGolR
// only once written, so a failed save leaves the previous object and the saved count untouched.
bool NucleoCubrirQuiniG::GuardarReducida()
{
    if (!Apuestas)
        return false;
    auto r = std::make_unique<TQuiniGolR>(Temporada, Jornada);
    // The count before this save; it goes up by one only after the write succeeds.
    r->PonerNumReducidas(std::uint16_t(NumGuardadasTipo[2][0]));
    for (int m = 1; m <= 6 && MarcasColumna1; ++m)
        for (int a = 0; a < 4; ++a) {
            if (!(*MarcasColumna1)[std::size_t(2 * m - 1)][std::size_t(a)])
                continue;
            r->MarcarLocal(short(m), 1, short(a));
            for (int b = 0; b < 4; ++b)
                if ((*MarcasColumna1)[std::size_t(2 * m)][std::size_t(b)]) {
                    r->MarcarVisitante(short(m), 1, short(b));
                    if (Documento)
                        Documento->PonerMarca(m, 1, a, b, true);
                }
        }
    for (int m = 1; m <= 6; ++m)
        for (int i = 0; i < 16; ++i)
            if (ResultadosElegidos[std::size_t(m)][std::size_t(i)])
                r->MarcarResultado(char(m), char(i));
    r->SetApuestas(NumApuestasLista);
    // The level's flag only on the output of the last reduction.
    if (Origen == OrigenLista::Reduccion && NumApuestasLista == NumApuestasReducidas) {
        switch (ReduccionAl) {
        case 2: r->MarcarAl2(); break;
        case 3: r->MarcarAl3(); break;
        case 4: r->MarcarAl4(); break;
        case 5: r->MarcarAl5(); break;
        default: break;
        }
    }
    // The bets written are those the header counts: the first of the list.
    SeleccionQG elegidos{};
    // One bit per chosen result: results 0 and 5 of a match give 1 + 32 = 33, and result 15 is the
    // top bit of the 16.
    for (int m = 1; m <= 6; ++m)
        for (int i = 0; i < 16; ++i)
            if (ResultadosElegidos[std::size_t(m)][std::size_t(i)])
                elegidos[std::size_t(m)] |= std::uint16_t(1u << i);
    // Must come after the level is marked above, since HayReduccion is asked of the new object.
    FalloGuardado = MotivoListaNoGuardable(*Apuestas, std::min(NumApuestasLista, Apuestas->UltimaFila()),
                                           GolesColumna1(), elegidos, r->HayReduccion());
    if (!FalloGuardado.empty())
        return false;
    r->PonerApuestasQG(Apuestas.get()); // the editor keeps the list
    if (QuiniGolM) {
        r->PonerDobles(QuiniGolM->NumDobles());
        r->PonerTriples(QuiniGolM->NumTriples());
        r->PonerCuadruples(QuiniGolM->NumCuadruples());
    }
    if (r->GuardarQuiniGolR() == 0) {
        FalloGuardado = r->UltimoError();
        return false;
    }
    ++NumGuardadasTipo[2][0];
    Controles.Habilitado(idBtEliminar_, true);
    QuiniGolR = std::move(r);
    return true;
}

// ------------------------------------------------------------ BtEliminar

void NucleoCubrirQuiniG::BtEliminarClick()
{
    if (TareaBtEliminar == TareaEliminar::Exportar)
        ExportarApuestas();
    else
        BorrarApuestaGuardada();
}

void NucleoCubrirQuiniG::ExportarApuestas()
{
    Ocupar(*entorno_, Libre);
    const std::string ruta = RutaExportacion();
    bool escrito = false;
    if (Apuestas) {
        // Every bet a line: the twelve goal signs, M for 3, then CR LF.
        ArchivoEnCurso archivo(ruta);
        std::vector<char> pieza;
        // A line is 12 signs plus CR LF, 14 bytes, so a full buffer holds 4096 bets or 57,344
        // bytes.
        pieza.reserve(14 * 4096);
        bool bien = true;
        const std::int32_t n = std::min(NumApuestasLista, Apuestas->UltimaFila());
        // Rows and the signs within them count from 1. The first failed write ends the loop.
        for (std::int32_t i = 1; i <= n && bien; ++i) {
            const char* fila = Apuestas->Fila(i);
            for (int s = 1; s <= 12; ++s)
                pieza.push_back(fila[s] == '3' ? 'M' : fila[s]);
            pieza.push_back('\r');
            pieza.push_back('\n');
            // The last row flushes whatever is left: 5000 bets go out as 4096 and then 904.
            if (pieza.size() >= 14 * 4096 || i == n) {
                bien = archivo.Escribir(pieza.data(), pieza.size());
                pieza.clear();
            }
        }
        // Terminar is reached only if no write failed. An empty list also gets here, with nothing
        // written.
        escrito = bien && archivo.Terminar(false);
    }
    // The button stays on for the next export; a file not written is told.
    if (escrito)
        entorno_->AbrirArchivo(ruta);
    else if (Apuestas)
        AvisarExportacionFallida();
    Desocupar(*entorno_, Libre);
}

// ------------------------------------------------------------ printing

void NucleoCubrirQuiniG::BtImpresionClick()
{
    TablaControles& t = Controles;
    if (TareaBtImpresion != TareaImpresion::Impresion) {
        VerApuestas();
        return;
    }
    // These panels are out of sight while printing runs, and are shown again at the end even if
    // there was nothing to print.
    const char* const paneles[3] = {"PanelOpciones", "PanelApuestas", "PanelCoste"};
    for (const char* n : paneles)
        t.Visible(Id(n), false);
    entorno_->ProcesarMensajes();
    if (TipoQuiniela == 1 || TipoQuiniela == 2) {
        if (Marcas)
            entorno_->ImprimirQuiniGol((*Marcas)[0].data(), TipoQuiniela, PosLeft, PosTop);
    } else if (TipoQuiniela == 3 && Apuestas) {
        // The real counts: a list of 16^6 bets has 2,796,203 pages.
        entorno_->ImprimirListaQG(Apuestas.get(), std::uint32_t(NumPaginas), std::uint32_t(NumApuestasLista), PosLeft,
                                  PosTop, 1);
    }
    if (TipoQuiniela > 2)
        t.Visible(Id("PFlchasRedc"), NumPaginas > 1);
    for (const char* n : paneles)
        t.Visible(Id(n), true);
}

} // namespace brovena
