// The match rows: team names and their dotted leaders, the counts of saved
// bets and the price, the official results in scrutiny; the users' forecasts
// file; the forecast buttons D, T and the users', which draw grey crosses on
// the suggested goals of column 1.
#include "editor/quinigol/NucleoCubrirQuiniG.h"

#include "editor/common/DisenoControles.h"
#include "editor/common/TemporalEditor.h"
#include "platform/XmlServicio.h"
#include "platform/Servicio.h"
#include "platform/Texto.h"
#include "quinigol/Clasebdquinigol.h"
#include "quinigol/Clasequinigol.h"
#include "scrutiny/RecorridoGuardadas.h"

#include <algorithm>
#include <cmath>

namespace brovena {

namespace {

// The leaders end here, in the coordinates of GQuiniGol.
constexpr int kFinGuias = 202;

} // namespace

std::optional<NucleoCubrirQuiniG::UsuariosQG> NucleoCubrirQuiniG::LeerUsuariosQG(std::string_view bytes)
{
    const auto raiz = LeerXmlServicio(bytes);
    if (!raiz || raiz->hijos.size() < 19)
        return std::nullopt;
    auto valor = [&](std::size_t i) { return LeerEnteroXml(raiz->hijos[i].texto); };
    UsuariosQG r;
    const auto usuarios = valor(0);
    if (!usuarios || *usuarios < 0 || *usuarios > 65535)
        return std::nullopt;
    r.NumUsuarios = std::uint16_t(*usuarios);
    for (int m = 1; m <= 6; ++m)
        for (int lado = 0; lado < 2; ++lado) {
            const auto g = valor(std::size_t(3 * m - 1 + lado));
            if (!g)
                return std::nullopt;
            if (*g >= 0 && *g <= 3) // another value marks nothing
                r.marcas[std::size_t(2 * m - 1 + lado)][std::size_t(*g)] = 1;
        }
    return r;
}

void NucleoCubrirQuiniG::LeerPronosticosUsuarios()
{
    const auto texto = ConsumirArchivoServicio(CarpetaTemporal() + "BDPrUsersQG.xml");
    if (!texto)
        return;
    if (const auto l = LeerUsuariosQG(*texto)) {
        NumUsuarios = l->NumUsuarios;
        *PronosticoUsuarios = l->marcas;
    }
}

void NucleoCubrirQuiniG::MostrarEncuentros()
{
    TablaControles& t = Controles;
    QuiniGol = std::make_unique<TQuiniGol>(Temporada, Jornada);
    Coste = QuiniGol->GetCoste();
    // The editor walks the simple, multiple and reduced bets only, each block
    // over its bet files that can be read, whatever stands under the names
    // of the others.
    ContadorQuinielas q;
    const char letras[3] = {'S', 'M', 'R'};
    for (int k = 0; k < 3; ++k) {
        PonerBloque(q, k + 1, QuiniGol->ApuestasGuardadas(letras[k]));
        NumGuardadasTipo[std::size_t(k)][0] = q.cuenta[std::size_t(k + 1)];
    }
    NumerosGuardados = q.numeros;
    IlegiblesGuardados = q.ilegibles;
    NumGuardadas[0] = NumGuardadasTipo[0][0] + NumGuardadasTipo[1][0] + NumGuardadasTipo[2][0];
    if (NumGuardadasTipo[0][0] > 0)
        TipoQuiniela = 1;
    else if (NumGuardadasTipo[1][0] > 0)
        TipoQuiniela = 2;
    else if (NumGuardadasTipo[2][0] > 0)
        TipoQuiniela = 3;

    if (Modo == ModoEscrutinio) {
        const TBDQuiniGol base(Temporada, Jornada);
        for (int m = 1; m <= 6; ++m)
            for (char lado = 0; lado < 2; ++lado)
                ResultadosOficiales[std::size_t(m)][std::size_t(lado)] = base.GetResultado(short(m), lado);
    }

    for (int m = 1; m <= 6; ++m) {
        const PartidoQuiniGol p = QuiniGol->GetEncuentro(short(m));
        const std::string nombres[2] = {
            LeerCampoTexto(reinterpret_cast<const unsigned char*>(p.Local), sizeof p.Local),
            LeerCampoTexto(reinterpret_cast<const unsigned char*>(p.Visitante), sizeof p.Visitante)};
        for (int lado = 0; lado < 2; ++lado) {
            const std::string kk = diseno::N2(2 * m - 1 + lado);
            const int equipo = Id("Equipo" + kk), guia = Id("Pqg" + kk);
            const std::string texto = nombres[lado] + " ";
            t.TamanoFuente(equipo, 8);
            t.Titulo(equipo, texto);
            // The label as wide as its name in the letters it is drawn in.
            t.Ancho(equipo, entorno_->AnchoTexto(Controles[equipo], texto));
            t.Titulo(guia, ".");
            t.Visible(guia, false);
        }
        // The own forecast's buttons, coloured by its confidence.
        for (int k = 0; k < 2; ++k) {
            const std::string n = std::to_string(m);
            const int boton = Id((k == 0 ? "BPrD" : "BPrT") + n), forma = Id((k == 0 ? "SPrD" : "SPrT") + n);
            const bool hay = Modo == ModoCubrir && PronosticoQuiniGol &&
                             (*PronosticoQuiniGol)[std::size_t(m)][std::size_t(2 * k)] != 4;
            if (!hay) {
                t.Visible(boton, false);
                t.Visible(forma, false);
                continue;
            }
            const float confianza = ConfianzaPronostico ? (*ConfianzaPronostico)[std::size_t(2 * m - 1 + k)] : 0.0f;
            if (confianza == 75.0f)
                t.Colores(forma, kColorVerde);
            else if (confianza == 50.0f)
                t.Colores(forma, kColorAmarillo);
            else if (confianza == 10.0f)
                t.Colores(forma, kColorRojo);
        }
        if (Modo == ModoCubrir) {
            if (Documento)
                Documento->PonerEquipos(m, nombres[0], nombres[1]);
            AtenuarEquipo(2 * m - 1);
            AtenuarEquipo(2 * m);
        }
        // The dotted leaders, local row first, each from just after its
        // name's last letter to the grid, measured in the letters they are
        // drawn in. The dots of a fixed-pitch font are a pitch apart, which
        // would let a row's dots begin anywhere within that pitch of its
        // name: the whole dots that fit are spread over the room, a fraction
        // of a pixel each, so every row's begin as near its name and end at
        // the grid.
        for (int lado = 0; lado < 2; ++lado) {
            const std::string kk = diseno::N2(2 * m - 1 + lado);
            const Control& e = C("Equipo" + kk);
            const int guia = Id("Pqg" + kk);
            const int x = e.izquierda + entorno_->AnchoTexto(e, nombres[lado]) + 1;
            t.Espaciado(guia, 0);
            std::string puntos = ".";
            while (x + entorno_->AnchoTexto(Controles[guia], puntos + '.') <= kFinGuias)
                puntos += '.';
            const int sobra = kFinGuias - x - entorno_->AnchoTexto(Controles[guia], puntos);
            // (In 64ths of a pixel, as the letters are laid out, never past the room.)
            t.Espaciado(guia, sobra > 0 ? std::floor(sobra * 64.0 / double(puntos.size())) / 64.0 : 0.0);
            t.Titulo(guia, puntos);
            t.Ancho(guia, std::max(0, kFinGuias - x));
            t.Alto(guia, 17);
            t.Izquierda(guia, x);
            t.Visible(guia, true);
        }
        if (Modo == ModoEscrutinio)
            Resultados[std::size_t(m)] = ResultadosOficiales[std::size_t(m)];
    }

    if (Modo == ModoVer || Modo == ModoEscrutinio) {
        t.Visible(Id("BarrArrow"), NumGuardadas[0] > 1);
    } else if (Modo == ModoCubrir && NumUsuarios != 0) {
        const int u = Id("BtPUsers");
        t.Habilitado(u, true);
        t.Sugerencia(u, std::to_string(NumUsuarios));
    }
    QuiniGol.reset();
}

// ------------------------------------------------------------ forecast buttons

void NucleoCubrirQuiniG::LimpiarCruces()
{
    for (int s = 1; s <= 12; ++s)
        for (int g = 0; g < 4; ++g)
            CambiarGol(s, 1, g, [](EstadoCasilla& e) { return e.DesAtenuar(); });
}

// The button of a source goes down (releasing the one that was) or up;
// true when it is now down.
void NucleoCubrirQuiniG::Cruces(int fuente)
{
    TablaControles& t = Controles;
    auto boton = [&](int f) {
        return f == 13 ? Id("BtPUsers") : Id((f <= 6 ? "BPrD" : "BPrT") + std::to_string(f <= 6 ? f : f - 6));
    };
    const bool abajo = FuentePulsada != fuente;
    if (FuentePulsada != 0)
        t.Marcado(boton(FuentePulsada), false);
    FuentePulsada = abajo ? fuente : 0;
    t.Marcado(boton(fuente), abajo);

    auto cruz = [&](int s, int g, bool poner) {
        if (g >= 0 && g <= 3) // a class 4 (no forecast) draws nothing
            CambiarGol(s, 1, g, [poner](EstadoCasilla& e) { return poner ? e.Atenuar() : e.DesAtenuar(); });
    };
    if (fuente == 13) {
        LimpiarCruces();
        if (abajo && PronosticoUsuarios)
            for (int s = 1; s <= 12; ++s)
                for (int g = 0; g < 4; ++g)
                    if ((*PronosticoUsuarios)[std::size_t(s)][std::size_t(g)] == 1)
                        cruz(s, g, true);
        return;
    }
    const int m = fuente <= 6 ? fuente : fuente - 6, k = fuente <= 6 ? 0 : 2;
    if (!PronosticoQuiniGol)
        return;
    const auto& fila = (*PronosticoQuiniGol)[std::size_t(m)];
    if (abajo)
        LimpiarCruces();
    cruz(2 * m - 1, fila[std::size_t(k)], abajo);
    cruz(2 * m, fila[std::size_t(k + 1)], abajo);
}

void NucleoCubrirQuiniG::BPrD1Click(int m)
{
    if (m >= 1 && m <= 6)
        Cruces(m);
}

void NucleoCubrirQuiniG::BPrT1Click(int m)
{
    if (m >= 1 && m <= 6)
        Cruces(6 + m);
}

void NucleoCubrirQuiniG::BtPUsersClick()
{
    Cruces(13);
}

} // namespace brovena
