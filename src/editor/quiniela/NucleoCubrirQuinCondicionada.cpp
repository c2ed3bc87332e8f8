// The Multiple Condicionada: its view in cover mode, the conditioned matches
// with their counts of X, of 2, of both and of the double X2, the allowed
// counts chosen in the 45 condition cells, and its bets and cost.
#include "editor/quiniela/NucleoCubrirQuin.h"

#include "model/Clasequinielamc.h"
#include "platform/Formatos.h"

#include <string>

namespace brovena {

namespace {

// The largest development a Condicionada is played with.
constexpr std::int32_t kMaximoCondicionada = 31104;

// The ticket rows of the three kinds of condition (variants, X, 2).
constexpr int kFilaMarca[4] = {0, 6, 8, 10};

} // namespace

void NucleoCubrirQuin::VerCondicionada()
{
    TablaControles& t = Controles;
    TipoQuiniela = 4;
    PrepararMetodo();
    for (const char* n : {"PanelSencillas", "PReducM", "ImgJS"})
        t.Visible(Id(n), false);

    // The layout of the method: the triples column runs to 14.
    t.Visible(Id("PanelReduSel"), true);
    t.Visible(Id("PanelCombinaciones"), true);
    for (int i = 10; i <= 14; ++i)
        t.Visible(idTriples_[std::size_t(i)], true);
    UltimoTriple = 14;
    t.Arriba(Id("Panel3"), 252);
    const int texto = Id("TextReduc");
    t.Visible(texto, true);
    t.Izquierda(texto, 69);
    t.ColorFuente(texto, kColorAzul);
    t.Titulo(texto, "SISTEMA CONDICIONADO");
    const int l37 = Id("Label37");
    t.Visible(l37, true);
    t.ColorFuente(l37, kColorAzul);
    t.Titulo(l37, "PARTIDOS EN SISTEMA");
    if (!C("Flecha").visible)
        for (const char* n : {"Flecha", "Label38", "Label39", "Label40"})
            t.Visible(Id(n), true);
    t.Titulo(Id("Label39"), "del  partido  que  haya  elegido  condicionar");
    for (const char* n : {"Label20", "Label34", "Label35", "Label36"})
        t.ColorFuente(Id(n), kColorAzul);
    HabilitarCondiciones();

    Columna1Todos();
    QuinielaMC = std::make_unique<TQuinielaMC>(Temporada, Jornada);
    DoblesApuesta = TriplesApuesta = 0;
    if (Modo != ModoCubrir) {
        VerCondicionadaGuardada();
        return;
    }
    QuinielaMC->PonerNumFichero(std::uint16_t(NumQuinielas.cuenta[4] + 1));
    t.Habilitado(idBtImpresion_, false);
}

void NucleoCubrirQuin::HabilitarCondiciones()
{
    for (const auto* fila : {&idCPV_, &idCSE_, &idCTD_})
        for (int id : *fila)
            CambiarCasilla(id, [](EstadoCasilla& c) { return c.HabilitarCasilla(); });
    Controles.Visible(Id("PanelCondiciones"), true);
}

// ------------------------------------------------------------ bookkeeping

void NucleoCubrirQuin::AportarCondicionado(const std::array<std::uint8_t, 3>& s, int delta)
{
    // What a conditioned match of these signs adds to the counts: a match with
    // X, with 2, with both, and the double X2 (X and 2 without 1).
    TQuinielaMC& q = *QuinielaMC;
    const bool equis = s[1] != 0, dos = s[2] != 0, ambos = equis && dos, x2 = ambos && s[0] == 0;
    if (delta > 0) {
        if (equis)
            q.SumarPartidoConEquis();
        if (dos)
            q.SumarPartidoConDos();
        if (ambos)
            q.SumarPartidoConEquisDos();
        if (x2)
            q.SumarDobleX2();
    } else {
        if (equis && q.NumPartidosConEquis() > 0)
            q.RestarPartidoConEquis();
        if (dos && q.NumPartidosConDos() > 0)
            q.RestarPartidoConDos();
        if (ambos)
            q.RestarPartidoConEquisDos();
        if (x2 && q.NumDoblesX2() > 0)
            q.RestarDobleX2();
    }
}

void NucleoCubrirQuin::FijarMarcaCondicion(int tipo, int i, bool v)
{
    EstadoCasillas[std::size_t(kFilaMarca[tipo])][std::size_t(28 + i)] = v;
}

void NucleoCubrirQuin::RetirarCondiciones()
{
    // The allowed counts that the conditioned matches can no longer give.
    TQuinielaMC& q = *QuinielaMC;
    auto retirar = [&](int tipo, int id, int i) {
        CambiarCasilla(id, [](EstadoCasilla& c) { return c.DeSeleccionar(); });
        q.QuitarCondicion(std::uint16_t(tipo), std::int16_t(i));
        FijarMarcaCondicion(tipo, i, false);
    };
    for (int i = 0; i <= 14; ++i) {
        const int pv = idCPV_[std::size_t(i)], se = idCSE_[std::size_t(i)], td = idCTD_[std::size_t(i)];
        if (CasillaDe(pv).EstaSeleccionada() &&
            (q.NumPartidosCondicionados() < i ||
             (q.NumDoblesX2() > i && !q.HayCondicionEquis() && q.HayCondicionDoses())))
            retirar(1, pv, i);
        if (CasillaDe(se).EstaSeleccionada() && q.NumPartidosConEquis() < i)
            retirar(2, se, i);
        if (CasillaDe(td).EstaSeleccionada() && q.NumPartidosConDos() < i)
            retirar(3, td, i);
    }
}

void NucleoCubrirQuin::ActualizarCondicionada(int fila, int reduc)
{
    TablaControles& t = Controles;
    SignosCondicionados = {0, 0, 0};
    t.Habilitado(idBtImpresion_, false);
    if (!QuinielaMC)
        return;
    auto signos = [&](int m) {
        const EstadoSigno& s = Signo(1, m);
        return std::array<std::uint8_t, 3>{std::uint8_t(s.SiUno()), std::uint8_t(s.SiEquis()), std::uint8_t(s.SiDos())};
    };
    if (fila >= 1 && fila <= 14) {
        // A sign of the match was toggled.
        const int c = idCReduc_[std::size_t(fila)];
        const int n = Signo(1, fila).NumeroResultados();
        const bool condicionado = CasillaDe(c).EstaSeleccionada() && QuinielaMC->PartidoEnReduccion(std::int16_t(fila));
        if (n == 0) {
            t.ColorFuente(idEncuentro_[std::size_t(fila)], kColorGris);
        } else {
            if (condicionado) {
                // Its contribution before the toggle is withdrawn.
                std::array<std::uint8_t, 3> antes = signos(fila);
                for (int k = 0; k < 3; ++k)
                    if (SignoPulsado[std::size_t(k)])
                        antes[std::size_t(k)] = !antes[std::size_t(k)];
                AportarCondicionado(antes, -1);
                QuinielaMC->QuitarPartidoCondicionado(std::int16_t(fila));
                if (n >= 2) {
                    // Between two and three signs it stays conditioned with its new signs.
                    SignosCondicionados = signos(fila);
                    AportarCondicionado(SignosCondicionados, +1);
                    QuinielaMC->AnadirPartidoCondicionado(std::int16_t(fila), SignosCondicionados[0],
                                                          SignosCondicionados[1], SignosCondicionados[2]);
                } else {
                    CambiarCasilla(c, [](EstadoCasilla& e) { return e.DeSeleccionar(); });
                    EstadoCasillas[std::size_t(fila)][27] = 0;
                }
                // The allowed counts stay: a count the matches can no longer
                // give adds no column; only the match cell withdraws them.
            }
            ContarSignosPartido(n);
        }
    }
    if (reduc >= 1 && reduc <= 14) {
        // The match cell was clicked.
        const int c = idCReduc_[std::size_t(reduc)];
        const bool dentro = QuinielaMC->PartidoEnReduccion(std::int16_t(reduc));
        const std::array<std::uint8_t, 3> s = signos(reduc);
        if (CasillaDe(c).EstaSeleccionada()) {
            if (!dentro) {
                SignosCondicionados = s;
                AportarCondicionado(s, +1);
                QuinielaMC->AnadirPartidoCondicionado(std::int16_t(reduc), s[0], s[1], s[2]);
                EstadoCasillas[std::size_t(reduc)][27] = 1;
            }
        } else if (dentro) {
            AportarCondicionado(s, -1);
            QuinielaMC->QuitarPartidoCondicionado(std::int16_t(reduc));
            EstadoCasillas[std::size_t(reduc)][27] = 0;
            RetirarCondiciones();
        }
    }
    MostrarApuestasCondicionada();
}

void NucleoCubrirQuin::MostrarApuestasCondicionada()
{
    if (!QuinielaMC)
        return;
    TablaControles& t = Controles;
    auto ninguna = [&] {
        SinApuestas();
        QuinielaMC->ReiniciarApuestas();
    };
    if (!ContarEncuentrosConSigno() || !QuinielaMC->CondicionesValidas()) {
        // The random signs come back while the bet is incomplete (a
        // development out of bounds below leaves them as they were).
        t.Habilitado(idBAleat_[1], true);
        ninguna();
        return;
    }
    t.Habilitado(idBAleat_[1], false);
    const std::int32_t b = QuinielaMC->CalcularApuestasMC();
    if (b < 2 || b > kMaximoCondicionada) {
        ninguna();
        return;
    }
    t.Habilitado(idBtGuardar_, true);
    AlinearNumero(idLApuestas_, std::to_string(b), 130, 130);
    AlinearNumero(idLECostAcrt_, TextoCentimos(QuinielaMC->CosteTotal()), 109, 112);
    CosteMostrado = true;
}

// ------------------------------------------------------------ condition cells

void NucleoCubrirQuin::CondicionClick(int tipo, int i)
{
    if (tipo < 1 || tipo > 3 || i < 0 || i > 14 || !QuinielaMC)
        return;
    const int id = (tipo == 1 ? idCPV_ : tipo == 2 ? idCSE_ : idCTD_)[std::size_t(i)];
    const EstadoCasilla& c = CasillaDe(id);
    if (!c.EsSelecionable() || c.EstaDesHabilitada())
        return;
    const int cuenta = c.CifraCasilla();
    if (!c.EstaSeleccionada()) {
        CambiarCasilla(id, [](EstadoCasilla& e) { return e.Seleccionar(); });
        FijarMarcaCondicion(tipo, cuenta, true);
        if (!QuinielaMC->PonerCondicion(std::uint16_t(tipo), std::int16_t(cuenta))) {
            CambiarCasilla(id, [](EstadoCasilla& e) { return e.DeSeleccionar(); });
            FijarMarcaCondicion(tipo, cuenta, false);
        }
    } else {
        CambiarCasilla(id, [](EstadoCasilla& e) { return e.DeSeleccionar(); });
        QuinielaMC->QuitarCondicion(std::uint16_t(tipo), std::int16_t(cuenta));
        FijarMarcaCondicion(tipo, cuenta, false);
    }
    ActualizarCondicionada(0, 0);
}

} // namespace brovena
