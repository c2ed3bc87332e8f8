#pragma once
// The cover editor with its real calculation (CalculoQuin), a small reduction
// library laid by hand, and the reference the calculation must agree with: a
// fresh generation of the grid's calculation filtered by a new engine.
#include "FixturasMultiples.h"

#include "editor/calculation/CalculoQuin.h"
#include "filters/Claseopcfiltr.h"
#include "filters/Filtros.h"
#include "generation/Desarrollo.h"
#include "generation/Reducciones.h"
#include "model/Claseapuestas.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace brovena::prueba {

// A screen whose Esc is down from the n-th time it is asked (0: never).
class EntornoEsc : public EntornoEditor {
public:
    int escEn = 0;
    int preguntas = 0;
    int ocultaciones = 0;
    bool oculta = false;
    bool TeclaEscape() override { return escEn > 0 && ++preguntas >= escEn; }
    void OcultarVentana(bool o) override
    {
        oculta = o;
        ocultaciones += o;
    }
};

// A reduction search window that gives back two columns at al 12, 97 %
// covered, "aaaaaaaaaaaaaa" and `segunda` in the letters of the editor's
// columns, after the set's first row as it came.
inline auto CocerDosAl12(const char* segunda)
{
    return [segunda](NucleoCubrirQuin&, const EncargoCocer& c) {
        const std::string fila0(c.apuestas->Fila(0), MTApuestas::kAncho);
        c.apuestas->Redimensionar(2);
        std::memcpy(c.apuestas->Fila(0), fila0.data(), MTApuestas::kAncho);
        std::memcpy(c.apuestas->Fila(1) + 1, "aaaaaaaaaaaaaa", 14);
        std::memcpy(c.apuestas->Fila(2) + 1, segunda, 14);
        *c.completo = 0;
        *c.num_apuestas = 2;
        *c.cobertura = 97;
        for (int i = 0; i < 3; ++i)
            c.niveles[i][0][0] = i == 1;
        return 1;
    };
}

// 1X, X2, 1X2 and eleven 1: two doubles and a triple, 12 columns.
inline std::vector<std::string> ApuestaDosUno()
{
    std::vector<std::string> v{"1X", "X2", "1X2"};
    v.resize(14, "1");
    return v;
}

class ConCalculo : public ConMultiples {
protected:
    ConCalculo() { entorno.CopiarTablas({"DiSigNulos.prq"}); }

    // The library for 2 doubles and 1 triple: al 13 three columns (aaa, bbb,
    // abc), al 12 two (aab, bac), al 11 only a user reduction of one column
    // (aba) at 95 %.
    void Biblioteca() const
    {
        auto indice = [&](const std::string& ruta, int d, int t, std::int32_t v) {
            std::vector<std::uint8_t> b(900, 0);
            PonerI32(b, std::size_t(4 * (15 * d + t)), v);
            entorno.Escribir(ruta, b);
        };
        entorno.Escribir("Rdc/AlXIII/Reduc13D2T1.prq", std::string("aaabbbabc"));
        indice("Rdc/AlXIII/ApstR13.prq", 2, 1, 3);
        entorno.Escribir("Rdc/AlXII/Reduc12D2T1.prq", std::string("aabbac"));
        indice("Rdc/AlXII/ApstR12.prq", 2, 1, 2);
        indice("Rdc/AlXI/ApstR11.prq", 2, 1, 0);
        entorno.Escribir("Rdc/AlXI/RedUser11D2T1.prq", std::string("aba"));
        indice("Rdc/AlXI/ApstusR11.prq", 2, 1, 95);
    }

    // A cover editor in Multiple Directa with the real calculation.
    std::unique_ptr<NucleoCubrirQuin> AbrirDirecta(EntornoEditor* e = nullptr)
    {
        return Abrir(2, e, std::make_shared<CalculoQuin>(&ventanas));
    }
    // The bet written with the mouse, the Pleno last (it completes the bet).
    static void Apostar(NucleoCubrirQuin& e, const std::vector<std::string>& partidos)
    {
        Escribir(e, partidos);
        Pleno(e);
    }
    // Inmediato switched off before the bet is complete.
    static void SinInmediato(NucleoCubrirQuin& e)
    {
        e.Inmediato = 0;
        e.Controles.Marcado(e.Id("ChInmediato"), false);
    }
    static CalculoQuin& K(NucleoCubrirQuin& e) { return *CalculoQuin::De(e); }
    static bool Hab(const NucleoCubrirQuin& e, const char* n) { return e.C(n).habilitado; }
    static const std::string& Tit(const NucleoCubrirQuin& e, const char* n) { return e.C(n).titulo; }

    // Excludes one count of a sign in kind 1 (NumSignos) and activates it.
    static void Excluir(TFiltrOpc& o, int cuenta, int signo)
    {
        o.DeSeleccionarNumSignos(cuenta, signo);
        o.ActivarFiltro(FiltroNumSignos);
    }

    // The columns the editor must show: the grid's calculation generated
    // afresh, filtered by a new engine with the current options and tables.
    static MTApuestas Referencia(NucleoCubrirQuin& e)
    {
        SignosCalculo s;
        for (int m = 1; m <= 14; ++m)
            s.Poner(m, e.Signo(1, m).SiUno(), e.Signo(1, m).SiEquis(), e.Signo(1, m).SiDos());
        ResultadoGeneracion r;
        CalculoQuin& k = K(e);
        if (e.TipoCalculo == CalculoDirecto) {
            r = GenerarDirecta(s);
        } else if (e.TipoCalculo == CalculoFallos) {
            SignosAnulados a;
            for (int m = 1; m <= 14; ++m)
                for (int i = 1; i <= 2; ++i)
                    a.a[m][i] = e.SignosAnulados[std::size_t(m)][std::size_t(i)];
            r = GenerarCubrirFallos(s, a, std::max(0, k.MaxFallos(e)));
        } else {
            const int nivel = k.NivelElegido(e);
            const bool lib = nivel && k.ReduccionLibreria[std::size_t(PosNivel(nivel))];
            const int d = s.NumDobles(), t = s.NumTriples();
            const int n = lib ? LeerColumnasReduccion(nivel, d, t, e.DirAplicacion)
                              : LeerReduccionUsuario(nivel, d, t, e.DirAplicacion).columnas;
            r = GenerarReduccion(s, nivel, lib, n, {}, e.DirAplicacion);
        }
        if (!e.OpcFiltros || !e.OpcFiltros->HayFiltroActivo())
            return std::move(r.apuestas);
        MotorFiltros m(e.Temporada, {}, e.OpcFiltros.get(), &e.SignosInmunizados, &e.EncuentrosAfectados);
        m.AsigNumApuestas(r.generadas);
        m.AsigApuestas(&r.apuestas);
        m.FiltrarApuestas();
        return *m.ApuestasResultado();
    }
    // Columns 1 to n of two sets, bytes 1 to 14.
    static bool MismasColumnas(const MTApuestas& a, const MTApuestas& b)
    {
        if (a.UltimaFila() != b.UltimaFila())
            return false;
        for (int i = 1; i <= a.UltimaFila(); ++i)
            if (std::memcmp(a.Fila(i) + 1, b.Fila(i) + 1, 14) != 0)
                return false;
        return true;
    }

    VentanasCalculoQuin ventanas;
};

} // namespace brovena::prueba
