#include "forecast/NucleoGeneraPrns.h"

#include "forecast/ModeloPorcentajes.h"
#include "model/Clasequiniela.h"
#include "platform/Ajustes.h"
#include "platform/Archivos.h"
#include "platform/Servicio.h"
#include "platform/Settings.h"
#include "quinigol/Clasequinigol.h"

#include <algorithm>

namespace brovena {

NucleoGeneraPrns::NucleoGeneraPrns(std::uint8_t pronostico_desactivado, std::uint8_t temporada,
                                   std::uint8_t jornada, FilaPronostico* propio, brovena::PronosticoGoles* pleno,
                                   TablaResultadosPartidos* resultados, TablaConfianza* confianza,
                                   std::string clave_ip)
    : Quiniela(true), UltimoPartido(15), Temporada(temporada), Jornada(jornada),
      PronosticoDesactivado(pronostico_desactivado), ClaveIP(std::move(clave_ip)), Titulo(kTituloQuiniela),
      propio_(propio), pleno_(pleno), resultados_(resultados), confianza_(confianza), quinigol_(nullptr)
{
    Temporadas.fill(65535);
}

NucleoGeneraPrns::NucleoGeneraPrns(std::uint8_t temporada, std::uint8_t jornada, TablaResultadosPartidos* resultados,
                                   std::array<brovena::PronosticoGoles, 7>* quinigol, TablaConfianza* confianza)
    : Quiniela(false), UltimoPartido(6), Temporada(temporada), Jornada(jornada), PronosticoDesactivado(0),
      Titulo(kTituloQuiniela), propio_(nullptr), pleno_(nullptr), resultados_(resultados), confianza_(confianza),
      quinigol_(quinigol)
{
    Temporadas.fill(65535);
}

NucleoGeneraPrns::~NucleoGeneraPrns() = default;

void NucleoGeneraPrns::Mostrar()
{
    if (Refrescar)
        Refrescar();
}

void NucleoGeneraPrns::Esperar(int ms)
{
    if (Pausa && !Detenido)
        Pausa(ms);
}

void NucleoGeneraPrns::FormShow()
{
    // The key is opened without creating it; a missing key or value reads empty.
    Registro r(false);
    EnlacePagina = r.LeerCadena(ajustes::DPUrl);
}

void NucleoGeneraPrns::BSalirClick()
{
    Cancelar = true;
    SalirActivo = false;
    Mostrar();
}

void NucleoGeneraPrns::Detener()
{
    Detenido = true;
}

GeneradorPronostico NucleoGeneraPrns::Generador()
{
    GeneradorPronostico::Tablas t;
    t.Propio = Quiniela ? propio_ : PropioQuiniGol.data();
    t.Pleno = pleno_;
    t.Resultados = resultados_;
    t.Confianza = Quiniela && confianza_ ? confianza_->data() : nullptr;
    t.QuiniGol = quinigol_;
    GeneradorPronostico g(Quiniela, Temporada, Jornada, t);
    g.GuardarTemporadas = GuardarTemporadas;
    g.FactorPartido = FactorPartido;
    g.Detenido = [this] { return Detenido; };
    return g;
}

std::int16_t NucleoGeneraPrns::TemporadasConTemp()
{
    GeneradorPronostico g = Generador();
    const std::int16_t n = g.TemporadasConTemp();
    Temporadas = g.Temporadas();
    return n;
}

int NucleoGeneraPrns::Redondear(float x) { return brovena::Redondear(x); }

void NucleoGeneraPrns::FactorAPorcentajes() { Generador().FactorAPorcentajes(); }

void NucleoGeneraPrns::PronosticoGoles() { Generador().PronosticoGoles(); }

void NucleoGeneraPrns::GenerarPorcentajes()
{
    ColorBarra = kColorBarra;
    BarraVisible = true;
    BarraMaximo = 180;
    BarraPosicion = 0;
    if (QuitarFiltro)
        QuitarFiltro();
    GeneradorPronostico g = Generador();
    // After each match the bar moves, painted, and the window pauses 200 ms
    // (the pause keeps processing the window's messages).
    g.PartidoHecho = [this](int) {
        BarraPosicion = std::min(BarraPosicion + 14, BarraMaximo);
        Mostrar();
        Esperar(200);
    };
    if (Quiniela)
        g.GenerarPorcentajes(*JornadaQuiniela);
    else
        g.GenerarPorcentajes(*JornadaQuiniGol);
    FactorPartido = g.FactorPartido;
    Temporadas = g.Temporadas();
}

void NucleoGeneraPrns::FormActivate()
{
    if (QuitarFiltro)
        QuitarFiltro();
    // Only a page of the service (http or https) is handed to the desktop.
    const std::string pagina = EnlaceServicio(EnlacePagina);
    if (!pagina.empty() && AbrirPagina)
        AbrirPagina(pagina);
    if (Quiniela)
        JornadaQuiniela = std::make_unique<TQuiniela>(Temporada, Jornada);
    else
        JornadaQuiniGol = std::make_unique<TQuiniGol>(Temporada, Jornada);
    if (!PronosticoDesactivado && !Detenido) {
        Titulo = Quiniela ? kTituloQuiniela : kTituloQuiniGol;
        Mostrar();
        GenerarPorcentajes();
        if (!Detenido) {
            BarraPosicion = BarraMaximo;
            Mostrar();
            Esperar(300);
        }
    }
    if (Quiniela && !Detenido && HayConexion())
        Descargas();
    if (QuitarFiltro)
        QuitarFiltro();
    Terminado = true;
    if (Cerrar)
        Cerrar();
}

void NucleoGeneraPrns::Descargas()
{
    // A key that cannot be opened leaves the settings empty, a port that is no
    // number stops their reading: either way no connection can be made.
    const LecturaConfiguracionFtp ajustes = LeerConfiguracionFtp();
    if (!ajustes.completa || !HayServicioFtp(ajustes.ajustes))
        return;
    std::unique_ptr<ClienteFtp> ftp;
    // The LAE phase shows from the connection on, and Cancelar takes it: a
    // service that does not answer is waited for with the phase's caption and
    // a stop that works, not behind a full bar and a button that does not.
    Cancelar = false;
    SalirActivo = true;
    BarraPosicion = 0;
    Titulo = kTituloLae;
    BarraVisible = true;
    Mostrar();
    try {
        // Cancelar during the connection gives it up, and with it both files.
        ftp = AbrirSesionFtp(ajustes.ajustes, [this] { return Cancelar || Detenido; });
        const std::string temporal = CarpetaTemporal();
        Fase(*ftp, kLae, temporal + kArchivoLae);
        if (!Detenido) {
            Titulo = kTituloCuotas;
            BarraVisible = true;
            SalirActivo = true;
            Mostrar();
            Fase(*ftp, kCuotas, temporal + kArchivoCuotas);
        }
    } catch (const ErrorRed&) {
        // A failed (or given up) connection or transfer skips what remains, silently.
    }
    CerrarSesionFtp(ftp);
    Cancelar = false;
    SalirActivo = false;
    Mostrar();
}

void NucleoGeneraPrns::Fase(ClienteFtp& ftp, const std::string& remoto, const std::string& local)
{
    Reloj& reloj = RelojDescargas ? *RelojDescargas : Reloj::Sistema();
    InicioDescarga = reloj.Milisegundos();
    Cancelar = false;
    OpcionesEspera o;
    o.nulo = ArchivoNulo(remoto);
    o.detener = [this] {
        if (++BarraPosicion >= BarraMaximo)
            BarraPosicion = 1;
        Mostrar();
        return Cancelar || Detenido;
    };
    // The old file goes first: the editor never takes last time's for this one.
    try {
        EsperarArchivoFtp(ftp, remoto, local, kLimiteSegundos, reloj, o);
    } catch (const ErrorRed&) {
        // Cancelar pressed while the server was being asked ends that question
        // too: this file is given up, as between two questions.
        if (!Cancelar && !Detenido)
            throw;
    }
    if (Cancelar || Detenido) {
        Cancelar = false;
        BorrarArchivo(local);
        Esperar(400);
        return;
    }
    while (BarraPosicion < BarraMaximo) {
        ++BarraPosicion;
        Mostrar();
        Esperar(10);
    }
}

} // namespace brovena
