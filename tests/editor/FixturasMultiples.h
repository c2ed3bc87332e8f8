#pragma once
// The cover editor with a recorded calculation seam, the shipped bet-count
// tables and forecasts written with the mouse, for the multiples' tests.
#include "FixturasEditor.h"

#include "editor/quiniela/VentanasFila.h"

#include <memory>
#include <string>
#include <vector>

namespace brovena::prueba {

// The calculation seam that notes every call and does what the plain one does.
class CalculoGrabado : public CalculoCubrirQuin {
public:
    std::vector<std::string> llamadas;
    bool Llamada(const std::string& n) const
    {
        for (const auto& l : llamadas)
            if (l == n)
                return true;
        return false;
    }
    void OcultarSistemaAutomatico(NucleoCubrirQuin& e) override
    {
        Anotar("OcultarSistemaAutomatico");
        CalculoCubrirQuin::OcultarSistemaAutomatico(e);
    }
    void RecalcularCubrirFallos(NucleoCubrirQuin&) override { Anotar("RecalcularCubrirFallos"); }
    void MostrarReduccionesPosibles(NucleoCubrirQuin&) override { Anotar("MostrarReduccionesPosibles"); }
    void MostrarPanelCubrirFallos(NucleoCubrirQuin&) override { Anotar("MostrarPanelCubrirFallos"); }
    void OcultarPanelDistancia(NucleoCubrirQuin& e) override
    {
        Anotar("OcultarPanelDistancia");
        CalculoCubrirQuin::OcultarPanelDistancia(e);
    }
    void OcultarPanelReducciones(NucleoCubrirQuin& e) override
    {
        Anotar("OcultarPanelReducciones");
        CalculoCubrirQuin::OcultarPanelReducciones(e);
    }
    void DesactivarApuestasCoste(NucleoCubrirQuin& e) override
    {
        Anotar("DesactivarApuestasCoste");
        CalculoCubrirQuin::DesactivarApuestasCoste(e);
    }
    void DesactivarProbabilidades(NucleoCubrirQuin& e) override
    {
        Anotar("DesactivarProbabilidades");
        CalculoCubrirQuin::DesactivarProbabilidades(e);
    }
    void DeshabilitarCalculo(NucleoCubrirQuin& e) override
    {
        Anotar("DeshabilitarCalculo");
        CalculoCubrirQuin::DeshabilitarCalculo(e);
    }
    void HabilitarPanelFiltros(NucleoCubrirQuin& e) override
    {
        Anotar("HabilitarPanelFiltros");
        CalculoCubrirQuin::HabilitarPanelFiltros(e);
    }
    void InhabilitarPanelFiltros(NucleoCubrirQuin& e) override
    {
        Anotar("InhabilitarPanelFiltros");
        CalculoCubrirQuin::InhabilitarPanelFiltros(e);
    }

private:
    void Anotar(const char* n) { llamadas.emplace_back(n); }
};

// A cover editor of season 15, matchday 7 on a matchday of plain names.
class ConMultiples : public ConEditor {
protected:
    ConMultiples()
    {
        entorno.Escribir("Dat/T15/Qu1507.prq", ArchivoJornada(FilasSimples()));
        entorno.CopiarTablas({"ApuestasMD.prq", "ApuestasMR.prq"});
    }
    // Opened in method m (1 to 4) with the recorded seam, or the one given.
    std::unique_ptr<NucleoCubrirQuin> Abrir(int metodo, EntornoEditor* e = nullptr,
                                            std::shared_ptr<CalculoCubrirQuin> seam = nullptr)
    {
        CosturasCubrirQuin c;
        c.calculo = seam ? std::move(seam) : calculo;
        auto n = std::make_unique<NucleoCubrirQuin>(e, c);
        n->CrearCubrir(15, 7, propias.propio.data(), &propias.pleno, &propias.resultados, &propias.confianza, 500,
                       100);
        n->FormShow();
        n->FormActivate();
        static const char* const radios[5] = {nullptr, "RSencilla", "RMD", "RMR", "RMC"};
        if (metodo != 1)
            n->Pulsar(radios[metodo]);
        calculo->llamadas.clear();
        return n;
    }

    // A release of the left button on sign s (1 to 3) of cell (c, r).
    static void Clic(NucleoCubrirQuin& e, int c, int r, int s)
    {
        constexpr int kX[3] = {5, 25, 45};
        e.ResultQ11MouseUp(c, r, BotonRaton::Izquierdo, kX[s - 1], 9);
    }
    static int Signo(char ch) { return ch == '1' ? 1 : ch == 'X' ? 2 : 3; }
    // Adds to column 1 the signs of each match ("1", "1X", "1X2", "" ...).
    static void Escribir(NucleoCubrirQuin& e, const std::vector<std::string>& partidos)
    {
        for (std::size_t m = 0; m < partidos.size() && m < 14; ++m)
            for (char ch : partidos[m])
                Clic(e, 1, int(m + 1), Signo(ch));
    }
    // Both sides of the Pleno al 15 (classes 0 to 3).
    static void Pleno(NucleoCubrirQuin& e, int local = 1, int foraneo = 2)
    {
        e.CPlenoL00MouseUp(0, local, BotonRaton::Izquierdo);
        e.CPlenoL00MouseUp(1, foraneo, BotonRaton::Izquierdo);
    }
    // n copies of a match forecast.
    static std::vector<std::string> Veces(int n, const std::string& s) { return std::vector<std::string>(std::size_t(n), s); }
    static std::vector<std::string> Y(std::vector<std::string> a, const std::vector<std::string>& b)
    {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    static bool Elegida(const NucleoCubrirQuin& e, const std::string& nombre) { return e.Casilla(nombre)->EstaSeleccionada(); }

    std::shared_ptr<CalculoGrabado> calculo = std::make_shared<CalculoGrabado>();
};

} // namespace brovena::prueba
