#pragma once
// Saved bets for the editor's views, saving and navigation: the four methods
// written with the mouse, what the grid shows of a bet, saved files of every
// type, the development of a forecast by the generation engine, and the
// program's view and scrutiny windows over them.
#include "FixturasMultiples.h"
#include "VentanaGuardadas.h"

#include "controls/Gancho.h"
#include "controls/Trabajos.h"
#include "editor/quiniela/CubrirQuin.h"
#include "editor/quiniela/ImpresionEditor.h"
#include "generation/Desarrollo.h"
#include "model/Claseapuestas.h"
#include "model/Clasequinielamc.h"
#include "model/Clasequinielamd.h"
#include "model/Clasequinielamr.h"
#include "model/Clasequinielarm.h"
#include "model/Clasequinielasn.h"
#include "platform/Servicio.h"

#include <QTest>

#include <array>
#include <string>
#include <vector>

namespace brovena::prueba {

// What the grid shows of a bet: the signs of the eight columns, the Pleno al
// 15, the numbered cells selected, the ticket marks and the read-outs.
struct Instantanea {
    std::array<std::array<std::array<bool, 3>, 15>, 9> signos{};
    std::vector<std::string> elegidas;
    std::array<std::array<std::uint8_t, 44>, 16> marcas{};
    std::string apuestas, coste, elige8;

    static Instantanea De(const NucleoCubrirQuin& e)
    {
        Instantanea i;
        for (int c = 1; c <= 8; ++c)
            for (int m = 1; m <= 14; ++m)
                for (int s = 0; s < 3; ++s)
                    i.signos[std::size_t(c)][std::size_t(m)][std::size_t(s)] = e.Signo(c, m).Si(s);
        for (int k = 0; k < e.Controles.Tamano(); ++k) {
            const Control& c = e.Controles[k];
            if (c.clase == ClaseControl::CeldaNumerica && e.CasillaDe(k).EstaSeleccionada())
                i.elegidas.push_back(c.nombre);
        }
        i.marcas = e.EstadoCasillas;
        i.apuestas = e.C("LApuestas").titulo;
        i.coste = e.C("LECostAcrt").titulo;
        i.elige8 = e.C("LAptEleg8").titulo;
        return i;
    }
    bool operator==(const Instantanea&) const = default;
};

// A calculation that reports its reduction levels and whether the filters
// changed since the last filtering.
class CalculoNiveles : public CalculoGrabado {
public:
    NivelesReduccion niveles;
    bool cambiados = false;
    NivelesReduccion Niveles(NucleoCubrirQuin&) override { return niveles; }
    bool FiltrosCambiados(NucleoCubrirQuin&) override { return cambiados; }
};

// A cover editor with each method's bet written, complete and saveable.
class ConGuardadas : public ConMultiples {
protected:
    std::unique_ptr<NucleoCubrirQuin> Escrita(int metodo, EntornoEditor* pantalla = nullptr)
    {
        auto e = Abrir(metodo, pantalla);
        EscribirMetodo(*e, metodo);
        return e;
    }
    void EscribirMetodo(NucleoCubrirQuin& editor, int metodo)
    {
        NucleoCubrirQuin* e = &editor;
        switch (metodo) {
        case 1:
            // Two single columns with an Elige 8 of the first eight matches.
            for (int m = 1; m <= 14; ++m) {
                Clic(*e, 1, m, 1);
                Clic(*e, 2, m, m % 3 + 1);
            }
            Pleno(*e, 1, 3);
            for (int k = 1; k <= 8; ++k)
                e->Pulsar("CReduc" + std::to_string(k));
            break;
        case 2:
            Escribir(*e, Y({"1X", "X2", "1X2"}, Veces(11, "1")));
            Pleno(*e, 0, 2);
            break;
        case 3:
            // The first reduction: four triples.
            Escribir(*e, Y(Veces(4, "1X2"), Veces(10, "2")));
            Pleno(*e, 2, 2);
            for (int k = 1; k <= 4; ++k)
                e->Pulsar("CReduc" + std::to_string(k));
            break;
        default:
            // Three conditioned triples with one or two variants.
            Escribir(*e, Y(Veces(3, "1X2"), Veces(11, "X")));
            Pleno(*e, 3, 0);
            for (int k = 1; k <= 3; ++k)
                e->Pulsar("CReduc" + std::to_string(k));
            e->Pulsar("CPV1");
            e->Pulsar("CPV2");
            break;
        }
    }
    // A view or scrutiny editor of the matchday.
    std::unique_ptr<NucleoCubrirQuin> Ver(std::uint8_t modo = NucleoCubrirQuin::ModoVer, EntornoEditor* pantalla = nullptr,
                                          CosturasCubrirQuin costuras = {})
    {
        if (!costuras.calculo)
            costuras.calculo = calculo;
        auto e = std::make_unique<NucleoCubrirQuin>(pantalla, costuras);
        e->CrearVer(15, 7, modo, 500, 100);
        e->FormShow();
        e->FormActivate();
        return e;
    }
    bool Archivo(char letra, int n) const
    {
        return entorno.Existe(std::string("Dat/T15/Qu1507") + letra + (n < 10 ? "0" : "") + std::to_string(n) + ".prq");
    }
    // One bet of the letter (S, D, R, C or M) saved the way the program saves
    // it: the method written with the mouse and Guardar, a system developed.
    void GuardarTipo(char letra);
};

// The development of a forecast ("1 1X X2 ...", 14 groups) by the engine,
// its Pleno classes in the sign table.
inline ResultadoGeneracion Desarrollar(const std::string& texto, SignosCalculo* signos = nullptr, int local = 1,
                                        int foraneo = 2)
{
    SignosCalculo s = SignosCalculo::DesdeTexto(texto);
    s.s[15][local] = 1;
    s.s[16][foraneo] = 1;
    if (signos)
        *signos = s;
    return GenerarDirecta(s);
}

inline void ConGuardadas::GuardarTipo(char letra)
{
    if (letra == 'M') {
        SignosCalculo s;
        const auto d = Desarrollar("1X X2 1X2 1 1 1 1 1 1 1 1 1 1 1", &s, 2, 1);
        TQuinielaRM q(15, 7, d.apuestas);
        q.PonerNumApuestas(d.apuestas.UltimaFila());
        q.PonerTablaSignos(s.s);
        q.PonerNumDobles(std::uint16_t(s.NumDobles()));
        q.PonerNumTriples(std::uint16_t(s.NumTriples()));
        ASSERT_TRUE(q.GuardarQuinielaRM());
        return;
    }
    const int metodo = int(std::string("SDRC").find(letra)) + 1;
    auto e = Escrita(metodo);
    ASSERT_TRUE(e->C("BtGuardar").habilitado) << letra;
    e->Pulsar("BtGuardar");
}

// The program's windows over the saved bets: its scrutiny and printing, and
// every job the overlay would open noted instead; offline.
class ConVentanasGuardadas : public ConGuardadas {
protected:
    ConVentanasGuardadas()
    {
        PonerPruebaConexion([] { return false; });
        escrutinioAntes_ = CosturasCubrirQuin::Programa().escrutinio;
        CosturasCubrirQuin::Programa().escrutinio = std::make_shared<ImpresionEditor>();
        trabajosAntes_ = Trabajos();
        Trabajos().ImprimirQuiniela = [this](QWidget*, const void*, std::uint8_t, std::uint8_t, std::uint8_t,
                                             std::int16_t, std::int16_t) { trabajos.push_back("ticket"); };
        Trabajos().ImprimirDesarrollo = [this](QWidget*, const MTApuestas*, std::uint32_t, std::uint32_t, std::uint8_t,
                                               std::uint8_t, std::uint8_t, std::int16_t,
                                               std::int16_t) { trabajos.push_back("tickets of a system"); };
        Trabajos().Ganancias = [this](QWidget*, const std::uint32_t*, std::uint8_t, std::uint8_t, bool, std::int16_t,
                                      std::int16_t) { trabajos.push_back("winnings"); };
        Trabajos().AltaUsuario = [this](QWidget*, const std::string&, int, int) { trabajos.push_back("sign-up"); };
    }
    ~ConVentanasGuardadas() override
    {
        Trabajos() = trabajosAntes_;
        CosturasCubrirQuin::Programa().escrutinio = escrutinioAntes_;
        PonerPruebaConexion(nullptr);
        QuitarGanchoAplicacion();
    }
    // The view or scrutiny window of matchday 7, shown.
    std::unique_ptr<TFCubrirQuin> Abrir(std::uint8_t modo) { return AbrirGuardadas<TFCubrirQuin>(modo); }
    // A press and release of the left button on a control that shows and is enabled.
    static void Clic(TFCubrirQuin& w, const char* nombre)
    {
        QWidget* c = w.Control(nombre);
        ASSERT_TRUE(c && c->isVisibleTo(&w) && c->isEnabled()) << nombre;
        QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(7, 7));
    }
    std::vector<std::string> trabajos;

private:
    std::shared_ptr<EscrutinioCubrirQuin> escrutinioAntes_;
    AbridoresTrabajo trabajosAntes_;
};

} // namespace brovena::prueba
