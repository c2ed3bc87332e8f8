#pragma once
// Hand-laid files for the bet editor's tests: the matchday file, the service
// files of the temporary folder, and an editor core on a fresh program folder.
#include "editor/quiniela/NucleoCubrirQuin.h"
#include "model/Clasebdequipos.h"
#include "platform/Archivos.h"
#include "platform/Notificador.h"
#include "platform/Servicio.h"
#include "support/Entorno.h"
#include "support/FixturaJornada.h"

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace brovena::prueba {

// The team database Dat/BDEquipos.prq: each team with its league code.
inline void EscribirEquipos(const EntornoTemporal& entorno, const std::vector<std::pair<std::string, int>>& equipos)
{
    std::vector<std::uint8_t> datos;
    for (const auto& [nombre, liga] : equipos) {
        RegistroEquipo r;
        r.codigo = std::uint8_t(liga);
        r.PonerNombre(nombre);
        const auto* p = reinterpret_cast<const std::uint8_t*>(&r);
        datos.insert(datos.end(), p, p + sizeof r);
    }
    entorno.Escribir("Dat/BDEquipos.prq", datos);
}

// A users' file: the number of users, the votes of 14 matches, 16 Pleno counts.
inline std::string XmlUsuarios(int usuarios, const std::vector<std::array<long long, 3>>& votos,
                               const std::array<long long, 16>& pleno = {})
{
    std::string x = "<?xml version=\"1.0\"?>\n<BDPrUsers>\n<N>" + std::to_string(usuarios) + "</N>\n<Partidos>\n";
    for (int i = 0; i < 14; ++i) {
        const auto v = i < int(votos.size()) ? votos[std::size_t(i)] : std::array<long long, 3>{0, 0, 0};
        x += "<P><U>" + std::to_string(v[0]) + "</U><X>" + std::to_string(v[1]) + "</X><D>" + std::to_string(v[2]) +
             "</D></P>\n";
    }
    x += "</Partidos>\n";
    for (long long p : pleno)
        x += "<R>" + std::to_string(p) + "</R>\n";
    return x + "</BDPrUsers>\n";
}

// An odds file: 15 matches of 4 bookmakers; texts[i][b] the three odds of
// bookmaker b for match i (empty bookmakers give "-").
using OddsCasa = std::array<std::string, 3>;
inline std::string XmlCuotas(const std::vector<std::vector<OddsCasa>>& partidos, int numPartidos = 15)
{
    std::string x = "<Cuotas>\n";
    for (int i = 0; i < numPartidos; ++i) {
        x += "<Partido>";
        for (int b = 0; b < 4; ++b) {
            OddsCasa o{"-", "-", "-"};
            if (i < int(partidos.size()) && b < int(partidos[std::size_t(i)].size()))
                o = partidos[std::size_t(i)][std::size_t(b)];
            x += "<C><a>" + o[0] + "</a><b>" + o[1] + "</b><c>" + o[2] + "</c></C>";
        }
        x += "</Partido>\n";
    }
    return x + "</Cuotas>\n";
}

// An operator's file of the given values, one a line.
inline std::string TextoLae(const std::vector<int>& valores, const char* fin = "\n")
{
    std::string t;
    for (int v : valores)
        t += std::to_string(v) + fin;
    return t;
}

// The own-forecast tables of the main window.
struct TablasPropias {
    std::array<FilaPronostico, 16> propio{};
    PronosticoGoles pleno{4, 4, 4, 4};
    TablaResultadosPartidos resultados{};
    TablaConfianza confianza{};
};

// A test with a program folder, a temporary folder of its own, a recorded
// notifier and a season folder.
class ConEditor : public ConEntorno {
protected:
    ConEditor()
    {
        entorno.CrearRegistro();
        temporal = entorno.Ruta("Tmp/");
        CrearCarpetas(temporal);
        PonerCarpetaTemporal(temporal);
        PonerNotificador(&mensajes);
    }
    ~ConEditor() override
    {
        PonerNotificador(nullptr);
        PonerCarpetaTemporal("");
    }
    void Temporal(const std::string& nombre, const std::string& datos) const
    {
        GuardarArchivo(temporal + nombre, datos);
    }
    bool EnTemporal(const std::string& nombre) const { return ExisteArchivo(temporal + nombre); }
    // A cover editor of season 15, matchday 7, opened.
    std::unique_ptr<NucleoCubrirQuin> AbrirCubrir(EntornoEditor* e = nullptr,
                                                  CosturasCubrirQuin costuras = CosturasCubrirQuin::Programa())
    {
        auto n = std::make_unique<NucleoCubrirQuin>(e, std::move(costuras));
        n->CrearCubrir(15, 7, propias.propio.data(), &propias.pleno, &propias.resultados, &propias.confianza,
                       500, 100);
        n->FormShow();
        n->FormActivate();
        return n;
    }

    std::string temporal;
    RegistroMensajes mensajes;
    TablasPropias propias;
};

} // namespace brovena::prueba
