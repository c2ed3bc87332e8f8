/*
 * Runs a search for a reduced set of bets on a worker thread and keeps the state of the window
 * around it. FormShow settles the level, BotComenzarClick checks the entries and starts Trabajar,
 * and Trabajar reports back through closures handed to Avisar, so the controls change on the
 * window's side. EstadoActual goes from Preparando to Buscando to Terminada, straight to Terminada
 * when the warm-up is not reached, or back to Lista when the target is refused. Acabada and
 * Rechazada join the worker before anything else, which is why resultado_ and the engine's figures
 * can then be read without a lock.
 */
#include "generation/NucleoCoceR.h"

#include "generation/Reducciones.h"
#include "generation/Resumen.h"
#include "platform/Archivos.h"
#include "platform/Notificador.h"

#include <cstring>
#include <ctime>

namespace brovena {

namespace {

// Drops everything but digits and stops at maximo of them: "12a34" with a maximum of 3 gives
// "123".
std::string SoloCifras(const std::string& t, std::size_t maximo)
{
    std::string r;
    for (char c : t)
        if (c >= '0' && c <= '9' && r.size() < maximo)
            r += c;
    return r;
}

// Seven digits hold a value to 9999999, so the later conversions to int and std::int32_t cannot
// overflow.
constexpr std::size_t kCifras = 7;
// The coverage before a search.
const char* const kSinCobertura = "00,00";
// The index is the one used for NivelReduccion and Niveles: entry i stands for level 11 + i.
const char* const kNiveles[3] = {"11", "12", "13"};

} // namespace

// The pointers are kept, not what they point to, so the caller's data must outlive this object.
// The signs are the exception: they are copied.
NucleoCoceR::NucleoCoceR(int dobles, int triples, MTApuestas* apuestas, std::int32_t* num_apuestas,
                         std::int16_t* cobertura, std::int32_t (*niveles)[2][2], const std::uint8_t (*signos)[4],
                         std::uint8_t* resultado, int left, int top, CarpetasPrograma dir)
    : Triples(std::int8_t(triples)), Dobles(std::int8_t(dobles)), PNumApuestas(num_apuestas), Niveles(niveles),
      PResultado(resultado), PCobertura(cobertura), PosX(std::int16_t(left + 443)), PosY(std::int16_t(top + 125)),
      Apuestas(apuestas), dir_(std::move(dir))
{
    // *PResultado serves both ways. Nonzero on entry means that the universe is the full
    // development and the signs are needed to map it back; it is then cleared, and only a
    // successful save sets it to 1.
    if (PResultado && *PResultado) {
        DesarrolloCompleto = 1;
        if (signos)
            for (int m = 1; m <= 14; ++m)
                for (int s = 1; s <= 3; ++s)
                    Signos.s[m][s] = signos[m][s];
    }
    if (PResultado)
        *PResultado = 0;

    LDobles.texto = LTriples.texto = "--";
    LRed.texto = "00";
    LRed.visible = false;
    CReduc.visible = false;
    // The figures of the coverage as every number of the window, with the
    // decimal comma ("87,5" once a search runs).
    DPorcnt.texto = kSinCobertura;
    LNColumnas.texto = "0";
    BarraProgreso.visible = false;
    BTG.visible = false;
    RX.marcado = true;
    // Needs RX.marcado set first, since the colours and the state of the seed box are derived from
    // it.
    PintarSemilla();
    E1.texto = "1";
    EH.texto = "60";
    ERemover.texto = "100";
    // All off until FormShow has read the levels; ValidarEntradas then decides on BotComenzar.
    BotComenzar.habilitado = BotParar.habilitado = BotGuardar.habilitado = false;
    BtBoletos.habilitado = false;
}

// The worker holds `this`, so it must end before the members go. Parar is set before the join, or
// the wait would last as long as the search.
NucleoCoceR::~NucleoCoceR()
{
    motor_.Parar = true;
    EsperarTrabajo();
}

// Does nothing when no thread was started or it is already joined. It must not be called from the
// worker, which would wait for itself.
void NucleoCoceR::EsperarTrabajo()
{
    if (hilo_.joinable())
        hilo_.join();
}

// Skips anything that is not a digit, so "12 " reads as 12. An empty text gives 0, which the
// callers take as a missing entry.
std::int64_t NucleoCoceR::Valor(const std::string& texto)
{
    std::int64_t v = 0;
    for (char c : texto)
        if (c >= '0' && c <= '9')
            v = v * 10 + (c - '0');
    return v;
}

// --- Showing and the entries ---------------------------------------------------

void NucleoCoceR::FormShow()
{
    const std::int32_t n = PNumApuestas ? *PNumApuestas : 0;
    if (Dobles + Triples != 0) {
        LTriples.texto = DosDigitos(Triples);
        LDobles.texto = DosDigitos(Dobles);
    }
    LApuestasT.texto = std::to_string(n) + " ";
    Temperatura = 60;
    EH.texto = "60";
    ERemover.texto = "100";

    // The first figure of each level tells whether it is closed. The number of closed levels picks
    // the display: none to choose, one fixed label, or a list.
    int cerrados = 0;
    for (int i = 0; i < 3; ++i)
        cerrados += Niveles[i][0][0] != 0;
    if (cerrados == 3) {
        // Nothing is left to search for: "00" would be a radius of 14.
        SinNiveles = true;
        LRed.visible = true;
    } else if (cerrados == 2) {
        for (int i = 0; i < 3; ++i)
            if (Niveles[i][0][0] == 0) {
                LRed.texto = kNiveles[i];
                NivelReduccion = std::int16_t(i);
            }
        LRed.visible = true;
    } else {
        CReduc.elementos.clear();
        // Filled from the highest level down, so PonerNivel(0) selects the highest open one. With
        // only level 12 closed the list is "13", "11".
        for (int i = 2; i >= 0; --i)
            if (Niveles[i][0][0] == 0)
                CReduc.elementos.push_back(kNiveles[i]);
        CReduc.visible = true;
        PonerNivel(0);
    }
    ValidarEntradas();
}

void NucleoCoceR::Rehusar()
{
    MostrarError("Los tres niveles de reduccion de esta combinacion ya estan en la libreria..");
    Cerrado = true;
    ResultadoModal = kResultadoSalir;
    EstadoActual = Estado::Cerrada;
}

// Goes by the text and not the index, because closed levels leave gaps: in the list "13", "11",
// index 1 must give level 0, not 1. An index outside the list leaves the choice as it was.
void NucleoCoceR::PonerNivel(int indice)
{
    if (indice < 0 || indice >= int(CReduc.elementos.size()))
        return;
    CReduc.indice = indice;
    const std::string& t = CReduc.elementos[std::size_t(indice)];
    NivelReduccion = t == "13" ? 2 : t == "12" ? 1 : 0;
}

// Where the user's reduction of the level has 100 as its second figure, a new one must have fewer
// columns: 40 there allows at most 39. Otherwise the limit is the number of bets.
std::int64_t NucleoCoceR::MaximoObjetivo() const
{
    const auto& usuario = Niveles[NivelReduccion][1];
    if (usuario[0] > 0 && usuario[1] == 100)
        return usuario[0] - 1;
    return PNumApuestas ? *PNumApuestas : 0;
}

// Zero passes here; MotivoNoComenzar tests for it separately.
bool NucleoCoceR::DentroDelLimite(std::int64_t v) const
{
    return v <= MaximoObjetivo();
}

// Looks at the state only, not at the texts, so it can run after any change of an entry.
void NucleoCoceR::ValidarEntradas()
{
    BotComenzar.habilitado = !Comenzada && !SinNiveles;
}

// Returns the first reason that prevents a start and points Foco at the box concerned; an empty
// string means that the search may begin. The seed is required only while RX is marked.
std::string NucleoCoceR::MotivoNoComenzar()
{
    const std::int64_t objetivo = Valor(EObjApts.texto);
    if (objetivo == 0 || !DentroDelLimite(objetivo)) {
        Foco = "EObjApts";
        if (objetivo == 0)
            return "Escriba en OBJETIVO cuantas apuestas debe tener la reduccion..";
        return "El objetivo debe ser de 1 a " + std::to_string(MaximoObjetivo()) + " apuestas..";
    }
    if (Valor(ERemover.texto) == 0) {
        Foco = "ERemover";
        return "Escriba cuantas veces Remover..";
    }
    if (RX.marcado && Valor(E1.texto) == 0) {
        Foco = "E1";
        return "Escriba la semilla de los Fogones, o elija Aleatorios..";
    }
    return {};
}

// The result tells whether the box takes the key. Tab (9) and Enter (13) move the focus instead,
// and backspace (8) is accepted.
bool NucleoCoceR::EObjAptsKeyPress(char tecla)
{
    Foco.clear();
    if (tecla == 9 || tecla == 13) {
        if (CReduc.visible)
            Foco = "CReduc";
        return false;
    }
    if (tecla == 8)
        return true;
    if (tecla < '0' || tecla > '9')
        return false;
    // The digit is judged as if added at the end. The length is tested first, so Valor sees at
    // most seven digits. With a limit of 500, a 1 typed after "50" makes 501 and is refused.
    const std::string nuevo = EObjApts.texto + tecla;
    if (nuevo.size() > kCifras || !DentroDelLimite(Valor(nuevo))) {
        if (Pitido)
            Pitido();
        return false;
    }
    return true;
}

void NucleoCoceR::EObjAptsChange(const std::string& texto)
{
    const std::string t = SoloCifras(texto, kCifras);
    // A paste that would break the limit leaves the box as it was.
    if (t.empty() || DentroDelLimite(Valor(t)))
        EObjApts.texto = t;
    ValidarEntradas();
}

bool NucleoCoceR::E1KeyPress(char tecla)
{
    Foco.clear();
    if (tecla == 9 || tecla == 13) {
        Foco = "EH";
        return false;
    }
    return tecla == 8 || (tecla >= '0' && tecla <= '9');
}

void NucleoCoceR::E1Change(const std::string& texto)
{
    E1.texto = SoloCifras(texto, kCifras);
    ValidarEntradas();
}

void NucleoCoceR::ERemoverChange(const std::string& texto)
{
    ERemover.texto = SoloCifras(texto, kCifras);
    // The search reads the stages at its next pass; an empty box or 0 keeps
    // the value it has.
    if (const std::int64_t v = Valor(ERemover.texto); v > 0)
        motor_.Remover = int(v);
    ValidarEntradas();
}

void NucleoCoceR::RXClick() { ElegirSemilla(true); }

void NucleoCoceR::RZClick() { ElegirSemilla(false); }

// Sets both buttons together so that exactly one is marked. Ignored during a search, whose
// generator has already been seeded.
void NucleoCoceR::ElegirSemilla(bool fija)
{
    if (Comenzada)
        return;
    RX.marcado = fija;
    RZ.marcado = !fija;
    PintarSemilla();
    ValidarEntradas();
}

// E1.habilitado is more than looks: BotComenzarClick reads it to choose between the typed seed and
// the clock.
void NucleoCoceR::PintarSemilla()
{
    RX.color = RX.marcado ? kAzul : kPlata;
    RZ.color = RZ.marcado ? kNegro : kPlata;
    E1.habilitado = RX.marcado;
}

// Stays at 99 or below, so the text keeps two digits. The engine receives the value at once, even
// during a search.
void NucleoCoceR::UpDown1MouseUp()
{
    if (Temperatura < 99)
        ++Temperatura;
    EH.texto = DosDigitos(Temperatura);
    motor_.Temperatura = Temperatura;
}

void NucleoCoceR::UpDown3MouseUp()
{
    if (Temperatura > 1)
        --Temperatura;
    EH.texto = DosDigitos(Temperatura);
    motor_.Temperatura = Temperatura;
}

// The level is fixed while a search runs, since MaximoObjetivo and the start set depend on it.
void NucleoCoceR::CReducChange(int indice)
{
    if (Comenzada)
        return;
    PonerNivel(indice);
    ValidarEntradas();
}

// --- The search ------------------------------------------------------------------

void NucleoCoceR::PonerOcupado(bool ocupado)
{
    // Libre is the inverse of busy, and BotComenzarClick refuses to start while it is 0.
    Libre = ocupado ? 0 : 1;
    if (Ocupado)
        Ocupado(ocupado);
}

// Called from the worker. With Publicar set, the closure goes there; otherwise it waits in avisos_
// until AtenderAvisos runs. Publicar is read without a lock, so it must not be changed during a
// search.
void NucleoCoceR::Avisar(std::function<void()> f)
{
    if (Publicar) {
        Publicar(std::move(f));
        return;
    }
    std::lock_guard<std::mutex> l(avisos_mutex_);
    avisos_.push_back(std::move(f));
}

// Repeats until the queue is empty, so closures queued while a batch runs are served too.
void NucleoCoceR::AtenderAvisos()
{
    for (;;) {
        std::vector<std::function<void()>> lote;
        {
            // The batch is taken under the lock but run outside it. Acabada joins the worker,
            // which may be waiting for this mutex in Avisar; holding it there would block both.
            std::lock_guard<std::mutex> l(avisos_mutex_);
            lote.swap(avisos_);
        }
        if (lote.empty())
            return;
        for (auto& f : lote)
            f();
    }
}

void NucleoCoceR::AvisarCambio()
{
    if (Cambiado)
        Cambiado();
}

void NucleoCoceR::MostrarMejor(double pct, std::int32_t cubiertas)
{
    DPorcnt.texto = TextoDosDecimales(pct);
    LNColumnas.texto = std::to_string(cubiertas);
    // The bar drops the fraction: 87.9 puts it at 87.
    BarraProgreso.posicion = int(pct);
}

void NucleoCoceR::BotComenzarClick()
{
    if (Comenzada || !BotComenzar.habilitado || !Libre)
        return;
    // The button is on while a search may start: what is missing is told.
    if (const std::string motivo = MotivoNoComenzar(); !motivo.empty()) {
        MostrarError(motivo);
        return;
    }
    Comenzada = true;
    PonerOcupado(true);
    Objetivo = std::int32_t(Valor(EObjApts.texto));
    BotComenzar.habilitado = false;
    // The set of a search before is no longer offered, nor read out.
    BotGuardar.habilitado = BtBoletos.habilitado = false;
    DPorcnt.texto = kSinCobertura;
    LNColumnas.texto = "0";
    BarraProgreso.posicion = 0;
    // Must come before E1 is disabled below, or the typed seed would be ignored and the clock
    // used.
    motor_.Sembrar(E1.habilitado ? std::uint32_t(Valor(E1.texto)) : std::uint32_t(std::time(nullptr)));
    EObjApts.habilitado = false;
    // Remembers whether the level came from the list, so that Reabrir knows whether to bring it
    // back in place of the label.
    lista_niveles_ = CReduc.visible;
    if (CReduc.visible) {
        LRed.texto = CReduc.elementos[std::size_t(CReduc.indice)];
        LRed.visible = true;
        CReduc.visible = false;
    }
    RX.color = RZ.color = kPlata;
    E1.habilitado = false;
    BtSalir.habilitado = false;
    EstadoActual = Estado::Preparando;

    const std::int32_t n = PNumApuestas ? *PNumApuestas : 0;
    // Read from the label, so it must follow the block that copies the list's choice there. nivel_
    // then stays with this search, while NivelReduccion may move on once it has ended.
    nivel_ = LRed.texto == "11" ? 11 : LRed.texto == "12" ? 12 : 13;
    // The user's own reduction of this level, when it has exactly the target's
    // columns, is where the search starts.
    std::vector<std::uint8_t> inicial;
    // Also the bytes per column of the start file: 100 columns of 8 letters make 800 bytes. If the
    // read fails, the set is left empty and Trabajar passes a null pointer.
    const int letras = Dobles + Triples;
    if (Niveles[NivelReduccion][1][0] == Objetivo && letras > 0) {
        const std::string ruta = dir_.jugador + CarpetaNivel(nivel_) + NombreReduccionUsuario(nivel_, Dobles, Triples);
        if (!LeerArchivo(ruta, inicial, std::size_t(Objetivo) * std::size_t(letras)))
            inicial.clear();
    }
    BTG.visible = true;
    // At least 1, so the bar has no empty range when there are no bets.
    BTG.maximo = n > 0 ? n : 1;
    BTG.posicion = 0;
    // The search may be stopped from its first column on.
    BotParar.habilitado = true;
    // These are set before the thread exists, so the worker finds them ready. A Parar left over
    // from the search before would end the new one at once.
    Parando = false;
    motor_.Temperatura = Temperatura;
    motor_.Remover = int(Valor(ERemover.texto));
    motor_.Parar = false;
    preparando_ = true;
    // Assigning to a thread that is still joinable would end the program; the joins in Acabada and
    // Rechazada prevent that.
    hilo_ = std::thread(&NucleoCoceR::Trabajar, this, n, nivel_, std::move(inicial), letras);
}

void NucleoCoceR::Trabajar(std::int32_t n, int nivel, std::vector<std::uint8_t> inicial, int letras)
{
    // The bar follows the preparation (the universe, the start set, the
    // warm-up); in the annealing the engine asks every 200 moves whether to
    // go on, and a best that had to wait is posted then.
    const Avance avance([this](std::int64_t hecho, std::int64_t total) {
        // After the warm-up this only gives a waiting best the chance to be shown. It returns true
        // in either phase because a stop travels through motor_.Parar, not through this result.
        if (!preparando_.load(std::memory_order_relaxed)) {
            Informar();
            return true;
        }
        // The newest figures overwrite the older ones, and the exchange lets one notice wait at a
        // time, so a fast preparation cannot flood the window with them.
        avance_hecho_.store(hecho, std::memory_order_relaxed);
        avance_total_.store(total, std::memory_order_relaxed);
        if (!avance_pendiente_.exchange(true))
            Avisar([this] {
                // Cleared before the figures are read: progress made from here on posts a new
                // notice instead of being lost.
                avance_pendiente_ = false;
                if (EstadoActual != Estado::Preparando)
                    return;
                const std::int64_t total = avance_total_.load();
                BTG.maximo = int(total > 0 ? total : 1);
                BTG.posicion = int(avance_hecho_.load());
                AvisarCambio();
            });
        return true;
    });

    if (DesarrolloCompleto)
        motor_.ConstruirUniverso(Dobles, Triples, avance);
    else
        motor_.ConstruirUniverso(*Apuestas, n, avance);
    if (motor_.Parar) {
        // Stopped while the universe was listed: no search, nothing found.
        fin_ = TCoceReduccion::Fin::Cancelada;
        Avisar([this] { Acabada(); });
        return;
    }
    // The real number of columns is known only now, so the target is tested again: with 100
    // columns, 99 passes and 100 is refused.
    const std::int32_t columnas = motor_.NumUniverso();
    if (Objetivo >= columnas) {
        Avisar([this, columnas] { Rechazada(columnas); });
        return;
    }

    motor_.AlMejorar = [this](double pct, std::int32_t cubiertas) {
        {
            // Both figures change under one lock, so a read-out never pairs the percentage of one
            // best with the count of another.
            std::lock_guard<std::mutex> l(mejor_mutex_);
            pct_mejor_ = pct;
            cubiertas_mejor_ = cubiertas;
        }
        sucio_ = true;
        Informar();
    };
    motor_.AlCalentar = [this] {
        // Turns the progress closure from moving the preparation bar to showing bests; Calentada
        // makes the matching change in the window.
        preparando_ = false;
        Avisar([this] { Calentada(); });
    };
    fin_ = motor_.CocerReduccion(resultado_, Objetivo, nivel, n, avance, inicial.empty() ? nullptr : &inicial,
                                 letras);
    Avisar([this] { Acabada(); });
}

void NucleoCoceR::Informar()
{
    // One read-out waits on the window's thread at a time, and it shows the
    // best of when it runs.
    if (!sucio_ || lectura_pendiente_.load(std::memory_order_relaxed))
        return;
    const auto ahora = std::chrono::steady_clock::now();
    // A best that comes too soon stays marked in sucio_ and is tried again at the next call. One
    // still waiting at the end is shown by Acabada.
    if (ahora - ultima_lectura_ < std::chrono::milliseconds(kLecturaMs))
        return;
    // The flags are set before posting, because the closure may run on the other thread at once
    // and clear lectura_pendiente_.
    ultima_lectura_ = ahora;
    sucio_ = false;
    lectura_pendiente_ = true;
    Avisar([this] {
        double p;
        std::int32_t c;
        {
            std::lock_guard<std::mutex> l(mejor_mutex_);
            p = pct_mejor_;
            c = cubiertas_mejor_;
        }
        lectura_pendiente_ = false;
        MostrarMejor(p, c);
        AvisarCambio();
    });
}

void NucleoCoceR::Rechazada(std::int32_t columnas)
{
    // Joined here so that hilo_ is free for the next start.
    EsperarTrabajo();
    preparando_ = false;
    // Not busy before the message, so its box takes clicks.
    PonerOcupado(false);
    MostrarError("El objetivo debe ser de 1 a " + std::to_string(columnas > 0 ? columnas - 1 : 0) +
                 " apuestas, menos que las columnas a cubrir..");
    // Back to Ready: the user may change the target and start again.
    EstadoActual = Estado::Lista;
    Reabrir();
    BtSalir.habilitado = true;
    BTG.visible = false;
    Foco = "EObjApts";
    AvisarCambio();
}

// Undoes what BotComenzarClick locked. Comenzada must be cleared before ValidarEntradas, which
// would otherwise keep the start button off.
void NucleoCoceR::Reabrir()
{
    Comenzada = false;
    EObjApts.habilitado = true;
    if (lista_niveles_) {
        CReduc.visible = true;
        LRed.visible = false;
    }
    PintarSemilla();
    ValidarEntradas();
}

void NucleoCoceR::Calentada()
{
    // Anything but Preparando means that this notice no longer applies and must not change the
    // window.
    if (EstadoActual != Estado::Preparando)
        return;
    EstadoActual = Estado::Buscando;
    BTG.visible = false;
    // A stop asked for during the preparation is still in force, so the button stays off.
    BotParar.habilitado = !Parando;
    BarraProgreso.visible = true;
    BarraProgreso.maximo = 100;
    BarraProgreso.posicion = 0;

    RelojVentana = true;
    PonerOcupado(false);
    AvisarCambio();
}

void NucleoCoceR::Acabada()
{
    EsperarTrabajo();
    preparando_ = false;
    // Calentada has already released the window if the warm-up was finished; the test avoids a
    // second call of Ocupado.
    if (!Libre)
        PonerOcupado(false);
    EstadoActual = Estado::Terminada;
    Parando = false;
    BTG.visible = false;
    BTG.texto.clear();
    BotParar.habilitado = false;
    BarraProgreso.visible = false;
    BarraProgreso.texto.clear();
    RelojVentana = false;
    // Stopped before a start set was whole, the search found nothing to
    // save or hand back: only Salir.
    const bool hallada = fin_ != TCoceReduccion::Fin::Cancelada;
    // Taken from the engine itself, since the timed read-outs may have passed over the last best.
    if (hallada)
        MostrarMejor(motor_.PctMejor(), motor_.CubiertasMejor());
    BotGuardar.habilitado = hallada && DesarrolloCompleto != 0;
    BtBoletos.habilitado = hallada;
    BtSalir.habilitado = true;
    // Another search may follow (another target, level or seed): what this
    // one found stays offered until it starts.
    Reabrir();
    AvisarCambio();
}

// Only asks for the stop and returns; the window changes to Terminada when the worker's last
// notice reaches Acabada. Parando makes a second press do nothing.
void NucleoCoceR::BotPararClick()
{
    if ((EstadoActual != Estado::Preparando && EstadoActual != Estado::Buscando) || Parando)
        return;
    motor_.Parar = true;
    Parando = true;
    BotParar.habilitado = false;
    BarraProgreso.texto = BTG.texto = kParando;
    AvisarCambio();
}

// --- Saving, handing back, leaving ---------------------------------------------------

void NucleoCoceR::BotGuardarClick()
{
    if (EstadoActual != Estado::Terminada || !DesarrolloCompleto || !BotGuardar.habilitado)
        return;
    // Not busy: the save may ask whether to replace a better user reduction,
    // and that question must take clicks.
    BTG.visible = true;
    BTG.maximo = Objetivo + 300;
    BTG.posicion = 0;
    // Saved under nivel_, the level that was searched, because the list is open again and may show
    // another.
    const ResultadoGuardado r = GuardarReduccionEncontrada(nivel_, Dobles, Triples, resultado_, Objetivo,
                                                           motor_.PctMejor(), motor_.CubiertasMejor(), dir_);
    BTG.visible = false;
    if (r == ResultadoGuardado::Libreria || r == ResultadoGuardado::Usuario) {
        if (PResultado)
            *PResultado = 1;
        // Any other outcome leaves the button on, so the save can be tried again.
        BotGuardar.habilitado = false;
    }
}

// Hands the result to the caller and closes. Of the three level marks, the one searched becomes 1
// and the others 0: level 12 gives 0, 1, 0.
void NucleoCoceR::BtBoletosClick()
{
    if (EstadoActual != Estado::Terminada || !BtBoletos.habilitado)
        return;
    // A copy, so that mapping to the user's signs leaves the columns in resultado_ as the search
    // made them.
    MTApuestas salida = resultado_;
    if (DesarrolloCompleto) {
        PonerOcupado(true);
        MapearColumnasCanonicas(salida, Objetivo, Signos);
        PonerOcupado(false);
    }
    // Rows 1 to Objetivo of the caller's set; its row 0 stays, and the set
    // ends with the last column handed back.
    if (Apuestas) {
        if (Apuestas->Vacia())
            Apuestas->Redimensionar(0);
        // A longer set is cut and a shorter one is filled up row by row: for 50 columns, a set of
        // 30 gains 20 rows.
        Apuestas->Truncar(Objetivo);
        while (Apuestas->UltimaFila() < Objetivo)
            Apuestas->NuevaApuesta();
        for (int r = 1; r <= Objetivo; ++r) {
            char* f = Apuestas->Fila(r);
            // Byte 0 is blanked and the signs of the 14 matches go to bytes 1 to 14; the rest of
            // the row is not written.
            f[0] = ' ';
            std::memcpy(f + 1, salida.Fila(r) + 1, 14);
        }
    }
    if (PNumApuestas)
        *PNumApuestas = Objetivo;
    if (PCobertura)
        *PCobertura = std::int16_t(int(motor_.PctMejor()));
    // The level searched (the list may show another one since).
    for (int i = 0; i < 3; ++i)
        Niveles[i][0][0] = i == nivel_ - 11 ? 1 : 0;
    Cerrado = true;
    ResultadoModal = kResultadoBoletos;
    EstadoActual = Estado::Cerrada;
}

// BtSalir is off from the start of a search until Acabada or Rechazada, so a running search has to
// be stopped first.
void NucleoCoceR::BtSalirClick()
{
    if (!BtSalir.habilitado || Cerrado)
        return;
    Cerrado = true;
    ResultadoModal = kResultadoSalir;
    EstadoActual = Estado::Cerrada;
}

} // namespace brovena
