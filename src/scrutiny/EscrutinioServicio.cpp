// The scrutiny's exchanges with the service: the official results, the prize
// document with the winnings, and the ranking submission.
#include "scrutiny/Escrutinio.h"

#include "scrutiny/Descargas.h"
#include "model/Clasebdquinielas.h"
#include "model/PremiosJornada.h"
#include "platform/Ajustes.h"
#include "platform/Formatos.h"
#include "platform/Notificador.h"
#include "platform/ProgramDir.h"
#include "platform/Settings.h"

#include <cmath>

namespace brovena {

namespace {

constexpr const char* kSinInternet = "Parece que el Pc no esta conectado a internet..";
constexpr const char* kErrorConexion = "Se ha producido un error en la conexion..";
constexpr const char* kSinResultados = "Aun NO hay Resultados.";
constexpr const char* kUnLogro = "Recuerda que solo puedes enviar un solo 'logro' por jornada";
constexpr const char* kDarseDeAlta = "Es necesario estar dado se alta como usuario de BV para enviar aciertos ";
constexpr const char* kYaContabilizados = "Ya se han contabilizado aciertos correspondientes a esta Jornada..";
constexpr const char* kDifieren = "Tus Resultados en la Quiniela, difieren de los resultados oficiales.";

void Informar(const std::string& texto)
{
    NotificadorActual().Mostrar({TipoMensaje::Informacion, texto});
}

} // namespace

// Callers use this for two results at once: the returned link and the refreshed ajustes_. It
// therefore has to run before anything that reads ajustes_, such as the service check in
// DescargarResultados.
std::string EscrutinioQuiniela::LeerAjustes(const char* enlace)
{
    Registro registro(false);
    if (!registro.Abierto())
        return {};
    ajustes_ = LeerConfiguracionFtp(registro).ajustes;
    return registro.LeerCadena(enlace);
}

// The caller sets fallo to false beforehand, because its value is combined with the transfer's
// outcome below. A missing result has two meanings, so callers test fallo first and the optional
// second.
std::optional<ResultadosJornada> EscrutinioQuiniela::BaseOficial(bool& fallo)
{
    TBDQuinielas base(std::uint16_t(Temporada), 0);
    const Descarga d = DescargarEnSesion(
        ajustes_, [&](ClienteFtp& ftp) { return DescargarBaseResultados(ftp, Temporada, &base); }, fallo,
        kEsperaResultados);
    // A base that does not read is a failed transfer.
    fallo = fallo || d == Descarga::Ilegible;
    // NoGuardada passes this test on purpose: the base could not be kept on disk, but it was read
    // into memory, so the user is warned and its results still count.
    if (fallo || d == Descarga::NoPublicada)
        return std::nullopt;
    if (d == Descarga::NoGuardada)
        MostrarError(TextoNoGuardado("BDQui" + DosDigitos(Temporada) + ".prq"));
    // The matchday is chosen before the loop because Resultado takes nothing but the match number.
    base.PonerJornada(std::uint8_t(Jornada));
    ResultadosJornada r = ResultadosDesconocidos();
    for (int i = 1; i <= 16; ++i)
        r[std::size_t(i)] = base.Resultado(std::int8_t(i));
    return r;
}

void EscrutinioQuiniela::DescargarResultados()
{
    // The guard's destructor ends the busy state on every return below, so the early exits need no
    // cleanup of their own.
    Ocupacion ocupacion(*this);
    if (!HayConexion()) {
        MostrarError(kSinInternet);
        return;
    }
    // Reading the link also fills ajustes_, which the next check examines; swapping the two would
    // test the settings of an earlier call.
    const std::string pagina = EnlaceServicio(LeerAjustes(ajustes::DEUrl));
    if (!HayServicioFtp(ajustes_)) {
        MostrarError(kSinServicio);
        return;
    }
    if (!pagina.empty())
        lado_.AbrirPagina(pagina, true);
    bool fallo = false;
    const std::optional<ResultadosJornada> oficial = BaseOficial(fallo);
    // This comes before looking at oficial: a failed transfer also yields no value and would
    // otherwise be reported as results not yet published.
    if (fallo) {
        // Whether the server holds the matchday's results is not known.
        MostrarError(kErrorConexion);
        return;
    }
    bool encontrado = false;
    if (oficial) {
        // Only what the base knows is taken: results typed for the rest stay.
        for (int i = 1; i <= 16; ++i) {
            const char r = (*oficial)[std::size_t(i)];
            // Boxes 1 to 14 hold signs and 15 and 16 hold Pleno goals, so each group has its own
            // test for a known value. For example, an 'a' for match 3 replaces what was typed
            // there, while an unknown match 4 leaves its box alone.
            if (i <= 14 ? SignoConocido(r) : ClasePlenoConocida(r)) {
                Resultados[std::size_t(i)] = ResultadosCargados[std::size_t(i)] = r;
                encontrado = true;
            }
        }
    }
    // Covers both a server without the base and a base that knows nothing of this matchday; the
    // current results are untouched in either case.
    if (!encontrado) {
        Informar(kSinResultados);
        return;
    }
    ResultadosDescargados = true;
    MostrarResultados();
    ContarAciertos();
}

std::optional<PremiosJornada> EscrutinioQuiniela::AsegurarPremios(bool avisos)
{
    PeticionPremios p{true, Temporada, Jornada, RemotoPremios(Temporada, Jornada), {}, {}};
    std::string pagina;
    // The settings are read just when the local document is missing or unreadable. Otherwise
    // pagina stays empty and no page is opened.
    if (!PremiosJornadaLocales(true, Temporada, Jornada)) {
        pagina = EnlaceServicio(LeerAjustes(ajustes::DPUrl));
        p.ajustes = ajustes_;
    }
    // The callback holds pagina by reference, so the request must not be used after this method
    // returns.
    if (avisos && !pagina.empty())
        p.antes_de_traer = [&] { lado_.AbrirPagina(pagina, true); };
    const TraidaPremios t = TraerPremiosJornada(p);
    // The document is read again from its local copy, so a fetched one and one already present
    // reach the caller by the same path.
    if (t == TraidaPremios::Legible)
        return PremiosJornadaLocales(true, Temporada, Jornada);
    if (avisos) {
        const std::string texto = TextoTraidaPremios(t, true, Temporada, Jornada);
        if (t == TraidaPremios::ErrorConexion || t == TraidaPremios::Ilegible || t == TraidaPremios::NoGuardada)
            MostrarError(texto);
        else
            Informar(texto);
    }
    return std::nullopt;
}

void EscrutinioQuiniela::Ganancias()
{
    Ocupacion ocupacion(*this);
    const TipoQuiniela tipo = Tipo();
    // Calcular brings the counts up to date before the prize document is requested and the hits
    // are examined.
    if (Mandos.BtGuardar && tipo != TipoQuiniela::Sencilla)
        Calcular();
    // The failure has already been told, because avisos is true.
    if (!AsegurarPremios(true))
        return;
    // The lowest prize category is 10 hits, so with 9 or fewer in the column there are no
    // categories to recount.
    if (Cuenta.AciertosColumna > 9) {
        const bool cambiados = tipo == TipoQuiniela::ReduccionManual && !AciertosMostrados
                                   ? false
                                   : ResultadosCambiados(ResultadosEscrutados, Resultados);
        // The category count runs just when the results differ from those last scrutinised;
        // otherwise Aciertos keeps its earlier values and premio is false.
        const bool premio = cambiados && EscrutarCategorias();
        if (tipo != TipoQuiniela::Sencilla) {
            MostrarAciertos(Aciertos);
            Mandos.BtImpresion = premio || (tipo == TipoQuiniela::ReduccionManual && NumEncuentrosConSigno >= 1);
        }
    }
    // Reached with 9 hits or fewer too; the overlay then receives Aciertos as they stand.
    lado_.MostrarGanancias(Aciertos, Temporada, Jornada);
}

double EscrutinioQuiniela::ImporteGanancias(const Categorias& aciertos, const PremiosJornada& premios)
{
    // Both arrays share the category order, so index k pairs a prize with its count. Prizes of 100
    // and 10 with counts of 1 and 2 add up to 120.
    long double total = 0;
    for (std::size_t k = 0; k < 6; ++k)
        total += static_cast<long double>(premios.Categorias[k].Importe) * aciertos[k];
    return double(total);
}

std::string EscrutinioQuiniela::TextoImporteRanking(const std::string& texto)
{
    // "1.234,56" first becomes "1234,56" and then "1234.56". The "0.0" that EnviarRanking starts
    // from has no comma: it loses its dot and ends as ".00".
    std::string t;
    for (char c : texto)
        if (c != '.')
            t += c;
    const auto coma = t.find(',');
    if (coma != std::string::npos)
        t[coma] = '.';
    else
        t.insert(t.begin(), '.');
    return t;
}

void EscrutinioQuiniela::ErrorConexionRanking(Ocupacion& ocupacion)
{
    // The busy state ends before the message so that the user does not answer it under the
    // hourglass. The caller's guard calls Terminar again on destruction, so a second call must be
    // harmless.
    ocupacion.Terminar();
    lado_.QuitarFiltroRaton();
    MostrarError(kErrorConexion);
}

void EscrutinioQuiniela::EnviarRanking(const ContadorQuinielas& quinielas)
{
    // All of it is the service's: the official results and the prize document
    // over FTP, the hits to the web host.
    if (!HayServicioFtp() || !HayServicioWeb()) {
        MostrarError(kSinServicio);
        return;
    }
    if (quinielas.total > 1 && !Preguntar(kUnLogro))
        return;
    const TipoQuiniela tipo = Tipo();
    // The categories are recounted first, since the amount sent is worked out from Aciertos.
    if ((Mandos.BtGuardar && tipo != TipoQuiniela::Sencilla) || tipo == TipoQuiniela::ReduccionManual)
        Calcular();
    // The hits sent are the bet's on the results sent with them.
    MaxAciertos = brovena::ContarAciertos(Vista(), Resultados).MaxAciertos;

    std::string usuario;
    {
        // The block closes this registry object before the sign-up dialog runs, and the name is
        // then read through a new one. ajustes_ is refreshed here because BaseOficial uses it
        // later, and AsegurarPremios skips reading it when the document is local.
        Registro registro(false);
        if (!registro.Abierto())
            return;
        ajustes_ = LeerConfiguracionFtp(registro).ajustes;
        usuario = registro.LeerCadena(ajustes::NUsuario);
    }
    if (usuario.empty()) {
        NotificadorActual().Mostrar({TipoMensaje::Aviso, kDarseDeAlta});
        lado_.AltaUsuario();
        Registro registro(false);
        usuario = registro.LeerCadena(ajustes::NUsuario);
    }
    if (usuario.empty())
        return;

    // The marker is written after an accepted submission, so it stops a second one for the same
    // matchday.
    if (MarcadorRankingEnviado(Temporada, Jornada)) {
        MostrarError(kYaContabilizados);
        return;
    }

    // The busy state starts here, after the question and the sign-up dialog, which wait for the
    // user.
    Ocupacion ocupacion(*this);
    std::string importe = "0.0";
    // Below 10 hits there is no prize, so the document is not needed and the amount stays zero.
    if (MaxAciertos >= 10) {
        const std::optional<PremiosJornada> premios = AsegurarPremios(false);
        if (!premios)
            return;
        importe = FormatearEuros(ImporteGanancias(Aciertos, *premios));
    }
    importe = TextoImporteRanking(importe);

    bool fallo = false;
    const std::optional<ResultadosJornada> oficial = BaseOficial(fallo);
    if (fallo) {
        ErrorConexionRanking(ocupacion);
        return;
    }
    // Nothing is published to compare with, so the submission ends without a message.
    if (!oficial)
        return;
    // All sixteen must match exactly, Pleno goals included; a result still unknown on the form
    // counts as different from a published one.
    for (int i = 1; i <= 16; ++i)
        if ((*oficial)[std::size_t(i)] != Resultados[std::size_t(i)]) {
            ocupacion.Terminar();
            MostrarError(kDifieren);
            return;
        }

    const std::string ss = DosDigitos(Temporada);
    const std::string peticion = "//BPrUsers//Zarevezer.php?&Temp=" + ss + "&Usr=" + CodificarUrl(usuario) +
                                 "&Apt=" + std::to_string(Vista().numApuestas) + "&Prm=" + importe +
                                 "&Jor=" + std::to_string(Jornada) + "&Acrt=" + std::to_string(MaxAciertos);
    const RespuestaHttp respuesta = PedirPaginaWeb(peticion);
    // Any 2xx code is success; a redirect such as 302 is handled like a lost connection.
    if (!respuesta.recibida || respuesta.codigo < 200 || respuesta.codigo > 299) {
        ErrorConexionRanking(ocupacion);
        return;
    }
    // The hits have already been accepted at this point, so a marker that cannot be written is
    // reported but does not stop the remaining steps.
    if (!EscribirMarcadorRanking(Temporada, Jornada))
        MostrarError(TextoNoGuardado(std::to_string(Jornada) + "UPrm.prq"));
    Mandos.BtGuardar = false;
    const std::string web = AnfitrionWeb();
    if (!web.empty()) {
        const std::string ranking = EnlaceServicio("http://" + web + "/Ranking.php?Tmp=" + ss +
                                                   "&Mtd=Ganancias&Lst=Parciales&Nx=&J=&A=$NAleat");
        if (!ranking.empty())
            lado_.AbrirPagina(ranking, true);
    }
    Mandos.BtEliminar = false;
}

} // namespace brovena
