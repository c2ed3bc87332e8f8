// Scrutiny: the twelve result boxes and their labels, the official results
// from the service ("On Line") and the winnings of the bet on show.
#include "editor/quinigol/NucleoCubrirQuiniG.h"

#include "model/PremiosJornada.h"
#include "platform/Ajustes.h"
#include "platform/Formatos.h"
#include "platform/Notificador.h"
#include "platform/ProgramDir.h"
#include "platform/Servicio.h"
#include "platform/Settings.h"
#include "quinigol/Clasebdquinigol.h"
#include "scrutiny/Descargas.h"

#include <functional>

namespace brovena {

namespace {

constexpr const char* kSinInternet = "Parece que el Pc no esta conectado a internet..";
constexpr const char* kErrorConexion = "Se ha producido un error en la conexion..";
constexpr const char* kSinResultados = "Aun NO hay Resultados";
constexpr char kTab = 9, kEnter = 13;

std::string TextoGol(char signo)
{
    return signo == '3' ? "M" : std::string(1, signo);
}

// The goal sign of a box's text: "0", "1", "2", "M" (or "m"); 0 for any other.
char SignoDeTexto(const std::string& texto)
{
    if (texto == "0" || texto == "1" || texto == "2")
        return texto[0];
    if (texto == "M" || texto == "m")
        return '3';
    return 0;
}

// One fetch from the service: the settings read from the key when it exists
// (left empty otherwise, so the connection then fails), the link opened first
// when it is a web address, then the fetch over a session of its own, its
// wait named tarea.
// fallo: the connection or the transfer failed.
Descarga DescargarDelServicio(EntornoEditor& entorno, const char* enlace, const char* tarea,
                              const std::function<Descarga(ClienteFtp&)>& descargar, bool& fallo)
{
    ConfiguracionFtp ajustes;
    std::string url;
    {
        Registro registro(false);
        if (registro.Abierto()) {
            ajustes = LeerConfiguracionFtp(registro).ajustes;
            url = registro.LeerCadena(enlace);
        }
    }
    const std::string pagina = EnlaceServicio(url);
    if (!pagina.empty())
        entorno.AbrirEnlace(pagina);
    return DescargarEnSesion(ajustes, descargar, fallo, tarea);
}

} // namespace

// ------------------------------------------------------------ boxes and labels

void NucleoCubrirQuiniG::MostrarEtiquetaResultado(int n, int izquierda)
{
    TablaControles& t = Controles;
    const char signo = Resultados[std::size_t((n + 1) / 2)][std::size_t((n + 1) % 2)];
    const int caja = Id("EResult" + std::to_string(n)), etiqueta = Id("LR" + std::to_string(n));
    t.Visible(caja, false);
    t.Titulo(etiqueta, TextoGol(signo));
    t.Izquierda(etiqueta, signo == '3' ? izquierda - 2 : izquierda);
    t.Visible(etiqueta, true);
}

void NucleoCubrirQuiniG::MostrarResultados()
{
    TablaControles& t = Controles;
    ResultadosMostrados = 1;
    NumResultados = 0;
    for (int m = 1; m <= 6; ++m) {
        const auto& r = Resultados[std::size_t(m)];
        if (r[0] == 'n' || r[1] == 'n') {
            for (int n : {2 * m - 1, 2 * m})
                t.Visible(Id("EResult" + std::to_string(n)), true);
            continue;
        }
        ++NumResultados;
        for (int n : {2 * m - 1, 2 * m})
            MostrarEtiquetaResultado(n, 213);
    }
}

bool NucleoCubrirQuiniG::GuardarResultado(int n, const std::string& texto)
{
    const char signo = SignoDeTexto(texto);
    if (!signo)
        return false;
    Resultados[std::size_t((n + 1) / 2)][std::size_t((n + 1) % 2)] = signo;
    return true;
}

void NucleoCubrirQuiniG::HabilitarPremios()
{
    Controles.Habilitado(Id("BtPremios"), NumResultados == 6);
}

bool NucleoCubrirQuiniG::EResult1KeyDown(int n, int tecla)
{
    if (LeyendoLista)
        return true; // no key while a saved list is read
    if (n < 1 || n > 12)
        return false;
    if (tecla >= 37 && tecla <= 40)
        return true; // the arrows are swallowed
    if (tecla == 46 || tecla == 8)
        Controles.Titulo(Id("EResult" + std::to_string(n)), "");
    return false;
}

void NucleoCubrirQuiniG::EResult1KeyPress(int n, char tecla)
{
    if (n < 1 || n > 12)
        return;
    TablaControles& t = Controles;
    const int caja = Id("EResult" + std::to_string(n));
    t.Habilitado(idBtGuardar_, false);
    // Three goals or more is M: "3" (or more) is taken as it, as "m" is.
    if (tecla == 'm' || (tecla >= '3' && tecla <= '9'))
        tecla = 'M';
    const bool mando = tecla == kTab || tecla == kEnter;
    if (!mando) {
        // A goal sign takes the place of what the box held (its sign is
        // selected when it takes the keyboard); anything else is swallowed.
        if (tecla == '0' || tecla == '1' || tecla == '2' || tecla == 'M')
            t.Titulo(caja, std::string(1, tecla));
        HabilitarPremios();
        return;
    }
    OcultarCategorias();
    HayAciertos = 0;
    const std::string texto = t[caja].titulo;
    bool mover = true;
    if (texto.empty()) {
        mover = tecla == kTab;
    } else if (GuardarResultado(n, texto) && Id("LR" + std::to_string(n)) >= 0) {
        // Hidden, the box loses the focus: its exit stores and counts.
        MostrarEtiquetaResultado(n, 213);
        SalirResultado(n, texto);
    }
    if (mover) {
        // The next side on: its box, or, for a result known already (kept or
        // typed before), its box opened over its label holding its goals, to
        // be typed over or kept with Enter. Past the last, the first box open.
        const bool reabrir = !C("BtBorrar").visible;
        int destino = -1;
        for (int k = n + 1; k <= 12 && destino < 0; ++k)
            if (C("EResult" + std::to_string(k)).visible || (reabrir && C("LR" + std::to_string(k)).visible))
                destino = k;
        for (int k = 1; k < n && destino < 0; ++k)
            if (C("EResult" + std::to_string(k)).visible)
                destino = k;
        if (destino >= 0 && destino != n) {
            // The box left behind loses the focus while it still shows.
            if (t[caja].visible)
                SalirResultado(n, texto);
            const int otra = Id("EResult" + std::to_string(destino)), etiqueta = Id("LR" + std::to_string(destino));
            if (!t[otra].visible) {
                t.Titulo(otra, t[etiqueta].titulo);
                t.Visible(etiqueta, false);
                t.Visible(otra, true);
            }
            t.Foco(otra);
        }
    }
    t.Titulo(caja, "");
    HabilitarPremios();
}

void NucleoCubrirQuiniG::EResult1Exit(int n)
{
    if (LeyendoLista || n < 1 || n > 12 || !C("EResult" + std::to_string(n)).visible)
        return; // a hidden box stored its result already
    SalirResultado(n, C("EResult" + std::to_string(n)).titulo);
}

void NucleoCubrirQuiniG::SalirResultado(int n, const std::string& texto)
{
    OcultarCategorias();
    if (!texto.empty() && GuardarResultado(n, texto) && Id("LR" + std::to_string(n)) >= 0)
        MostrarEtiquetaResultado(n, 212);
    ContarAciertos();
    HabilitarPremios();
}

void NucleoCubrirQuiniG::LR1MouseUp(int n)
{
    if (n < 1 || n > 12 || C("BtBorrar").visible || Modo != ModoEscrutinio)
        return;
    TablaControles& t = Controles;
    Resultados[std::size_t((n + 1) / 2)][std::size_t((n + 1) % 2)] = 'n';
    HayAciertos = 0;
    t.Visible(Id("LR" + std::to_string(n)), false);
    const int caja = Id("EResult" + std::to_string(n));
    t.Titulo(caja, "");
    t.Visible(caja, true);
    t.Foco(caja);
    ContarAciertos();
    HabilitarPremios();
}

// ------------------------------------------------------------ On Line

void NucleoCubrirQuiniG::BtOnLineClick()
{
    const OcupacionEditor ocupado(*entorno_, Libre);
    if (!HayConexion()) {
        MostrarError(kSinInternet);
        return;
    }
    if (!HayServicioFtp()) {
        MostrarError(kSinServicio);
        return;
    }
    bool fallo = false;
    const Descarga d = DescargarDelServicio(
        *entorno_, ajustes::DEUrl, kEsperaResultados, [&](ClienteFtp& ftp) { return DescargarBaseResultadosQG(ftp, Temporada); }, fallo);
    if (fallo || d == Descarga::Ilegible) {
        // Nothing changed: the local base and the results stay as they were.
        MostrarError(kErrorConexion);
        return;
    }
    if (d == Descarga::NoGuardada) {
        MostrarError(TextoNoGuardado("BDQuiG" + DosDigitos(Temporada) + ".prq"));
        return;
    }
    bool encontrados = false;
    if (d == Descarga::Hecha) {
        for (int m = 1; m <= 6; ++m)
            Resultados[std::size_t(m)] = ResultadosOficiales[std::size_t(m)] = {'n', 'n'};
        const TBDQuiniGol base(Temporada, Jornada);
        for (int m = 1; m <= 6; ++m)
            for (char lado = 0; lado < 2; ++lado) {
                const char s = base.GetResultado(short(m), lado);
                if (s >= '0' && s <= '3') {
                    Resultados[std::size_t(m)][std::size_t(lado)] = ResultadosOficiales[std::size_t(m)][std::size_t(lado)] = s;
                    encontrados = true;
                }
            }
    }
    if (!encontrados) {
        NotificadorActual().Mostrar({TipoMensaje::Aviso, kSinResultados});
        return;
    }
    ResultadosGuardados = 1;
    OcultarCategorias();
    MostrarResultados();
    ContarAciertos();
}

// ------------------------------------------------------------ winnings

void NucleoCubrirQuiniG::BtPremiosClick()
{
    const OcupacionEditor ocupado(*entorno_, Libre);
    // The local file counts once it reads; a damaged one is fetched again.
    PeticionPremios p{false, Temporada, Jornada, RemotoPremiosQG(Temporada, Jornada), {}, {}};
    std::string pagina;
    {
        Registro registro(false);
        if (registro.Abierto()) {
            p.ajustes = LeerConfiguracionFtp(registro).ajustes;
            pagina = EnlaceServicio(registro.LeerCadena(ajustes::DPUrl));
        }
    }
    if (!pagina.empty())
        p.antes_de_traer = [&] { entorno_->AbrirEnlace(pagina); };
    const TraidaPremios t = TraerPremiosJornada(p);
    if (t != TraidaPremios::Legible) {
        MostrarError(TextoTraidaPremios(t, false, Temporada, Jornada));
        return;
    }
    if (AciertosColumna > 1 && !C("StringPrem").visible && (TipoQuiniela == 2 || TipoQuiniela == 3)) {
        // The hits of a multiple or reduced bet not yet counted by category.
        ContarCategorias();
        MostrarCategorias(Aciertos);
        bool alguno = false;
        for (short k = 0; k <= 4; ++k)
            alguno = alguno || Aciertos[std::size_t(k)] != 0;
        Controles.Habilitado(idBtImpresion_, alguno && Apuestas != nullptr);
    }
    // Six rows of six counts; the first of row r holds the bets of category r.
    std::array<std::uint32_t, 36> tabla{};
    for (std::size_t r = 0; r < 6; ++r)
        tabla[6 * r] = Aciertos[r];
    entorno_->GananciasQuiniGol(tabla.data(), std::uint8_t(Temporada), Jornada, PosLeft + 1, PosTop);
}

} // namespace brovena
