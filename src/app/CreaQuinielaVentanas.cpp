// The windows the main window opens: the bet editors, the weights editor, the
// season report, the match comparison and the jobs of the overlay.
#include "app/CreaQuinielaPiezas.h"
#include "app/Arranque.h"
#include "app/Transparencia.h"
#include "comparison/VentanaComparativa.h"
#include "editor/quiniela/CubrirQuin.h"
#include "editor/quinigol/CubrirQuiniG.h"
#include "forecast/Factores.h"
#include "model/Clasequiniela.h"
#include "quinigol/Clasequinigol.h"
#include "scrutiny/Informe.h"
#include "scrutiny/InformeG.h"

namespace brovena {

// Seams: the windows of later parts of the program.
int TFCrearQuiniela::AbrirEditorQuinielaCubrir()
{
    const std::uint16_t temporada = QuinielaVista ? std::uint16_t(QuinielaVista->Temporada()) : Temporadas.TemporadaVista;
    TFCubrirQuin editor(this, temporada, JornadaElegida, PronosticoPropio.get(), PronosticoPleno.get(),
                        TablaResultados.get(), ConfianzaPronostico.get(), std::int16_t(x()), std::int16_t(y()));
    editor.Nucleo().SinRespuestaServicio = datosSinRespuesta_;
    return editor.exec();
}
int TFCrearQuiniela::AbrirEditorQuiniGolCubrir()
{
    const std::uint16_t temporada = QuiniGolVista ? QuiniGolVista->GetTemporada() : std::uint16_t(Temporadas.TemporadaVista);
    TFCubrirQuiniG editor(this, temporada, JornadaElegida, PronosticoQuiniGol.get(), TablaResultados.get(),
                          ConfianzaPronostico.get(), std::int16_t(x()), std::int16_t(y()));
    editor.Nucleo().SinRespuestaServicio = datosSinRespuesta_;
    return editor.exec();
}
// View and scrutiny open the editor of the game on show.
int TFCrearQuiniela::AbrirEditorQuiniGolVer(std::uint8_t modo)
{
    const std::uint16_t temporada = QuiniGolVista ? QuiniGolVista->GetTemporada() : std::uint16_t(Temporadas.TemporadaVista);
    TFCubrirQuiniG editor(this, temporada, JornadaElegida, modo, std::int16_t(x()), std::int16_t(y()));
    return editor.exec();
}

int TFCrearQuiniela::AbrirEditorVer()
{
    if (!ModoQuiniela)
        return AbrirEditorQuiniGolVer(NucleoCubrirQuiniG::ModoVer);
    TFCubrirQuin editor(this, Temporadas.TemporadaVista, JornadaElegida, NucleoCubrirQuin::ModoVer, std::int16_t(x()),
                        std::int16_t(y()));
    return editor.exec();
}

int TFCrearQuiniela::AbrirEditorEscrutinio()
{
    if (!ModoQuiniela)
        return AbrirEditorQuiniGolVer(NucleoCubrirQuiniG::ModoEscrutinio);
    TFCubrirQuin editor(this, Temporadas.TemporadaVista, JornadaElegida, NucleoCubrirQuin::ModoEscrutinio,
                        std::int16_t(x()), std::int16_t(y()));
    return editor.exec();
}

bool TFCrearQuiniela::EscribirInformeTemporada()
{
    const ResultadoInforme r = GenerarInformeTemporada(Temporadas.TemporadaVista);
    AvisoInforme = r.Aviso();
    if (!AvisoInforme.empty())
        Aviso(AvisoInforme);
    return r.escrito;
}

void TFCrearQuiniela::AbrirInformeTemporada()
{
    ProgramaOcupado(false);
    TFINforme v(this, std::uint16_t(Temporadas.TemporadaVista), AvisoInforme);
    v.exec();
}
void TFCrearQuiniela::AbrirComparativa()
{
    TFComparativa v(this, std::int16_t(Temporadas.TemporadaVista), std::int16_t(x()), std::int16_t(y()));
    v.exec();
}

int TFCrearQuiniela::AbrirFactores(int jornada)
{
    TFFactores f(this, std::uint8_t(Temporadas.TemporadaVista), std::uint16_t(jornada), ModoQuiniela ? 1 : 0,
                 std::int16_t(x()), std::int16_t(y()));
    return f.exec();
}

// The jobs of the overlay.
void TFCrearQuiniela::TrabajoArranque()
{
    // The start-up's exchange with the service runs off the window thread.
    // With an update to run, the update window runs it first and shows what
    // it waits for; otherwise (offline, no FTP server named) nothing of it
    // is shown or waited for: it goes on a thread of its own.
    const bool en_ventana = TFTransparencia::HayActualizacion();
    actualizacionEnArranque_ = en_ventana;
    if (!en_ventana)
        IntercambioDeFondo();
    bool hecho = false;
    EstadoArranque estado;
    {
        TFTransparencia t(this, false, NombreUsuario, std::int16_t(x()), std::int16_t(y()));
        t.CierrePedido = [this] { return cierrePendiente_; };
        if (en_ventana)
            t.IntercambioArranque = [this, &hecho, &estado](const std::function<void(const char*)>& esperando) {
                hecho = true;
                estado = IntercambioServicio(esperando);
                return estado.FtpContesto;
            };
        t.exec();
    }
    if (hecho)
        AplicarArranque(estado);
    else if (en_ventana && !cierrePendiente_)
        IntercambioDeFondo(); // the update window did not open after all
}

void TFCrearQuiniela::TrabajoAlta()
{
    TFTransparencia t(this, true, NombreUsuario, std::int16_t(x()), std::int16_t(y()));
    t.exec();
}

void TFCrearQuiniela::TrabajoPronosticoQuiniela()
{
    TFTransparencia t(this, PesosDesactivados, QuinielaVista.get(), PronosticoPropio.get(), PronosticoPleno.get(),
                      TablaResultados.get(), ConfianzaPronostico.get(), true, ClaveIP, std::int16_t(x()),
                      std::int16_t(y()));
    t.CierrePedido = [this] { return cierrePendiente_; };
    t.exec();
}

void TFCrearQuiniela::TrabajoPronosticoQuiniGol()
{
    TFTransparencia t(this, QuiniGolVista.get(), TablaResultados.get(), PronosticoQuiniGol.get(),
                      ConfianzaPronostico.get(), false, std::int16_t(x()), std::int16_t(y()));
    t.CierrePedido = [this] { return cierrePendiente_; };
    t.exec();
}

void TFCrearQuiniela::TrabajoImportePremios()
{
    TFTransparencia t(this, std::uint8_t(Temporadas.TemporadaVista), JornadaElegida, std::int16_t(x()),
                      std::int16_t(y() - 4), ModoQuiniela != 0);
    t.exec();
}

} // namespace brovena
