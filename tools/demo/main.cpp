// Builds the demo data of a program folder from public league results (one
// JSON file per league, season and division):
//   Dat/T<ss>/Temp<league><ss>.prq  every league and season present
//   Dat/BDEquipos.prq               every team over all seasons
//   Dat/T<ss>/Qu<ss><jj>.prq        one Quiniela matchday per round of the
//                                   Spanish first division
//   Dat/T<ss>/BDQui<ss>.prq         the real 1/X/2 and Pleno al 15 results
//   Dat/T<ss>/QuG<ss><jj>.prq       one Quinigol matchday per round of the
//                                   Spanish first division: its first six
//                                   matches in date order
//   Dat/T<ss>/BDQuiG<ss>.prq        their real goal classes
// Nothing the results do not hold is made up: no referees, other
// competitions, jackpots or prices are written. What an earlier version's
// player changed in the season files it writes over (the results typed) is
// kept first for the player's folder (platform/CarpetaJugador.h).
//   brovena_demo <json folder> <program folder> [<stamp file>]
#include "Datos.h"

#include "model/Clasebdquinielas.h"
#include "model/Clasequiniela.h"
#include "quinigol/Clasebdquinigol.h"
#include "quinigol/Clasequinigol.h"
#include "model/ResultadosLiga.h"
#include "platform/Archivos.h"
#include "platform/Binario.h"
#include "platform/CarpetaJugador.h"
#include "platform/ProgramDir.h"
#include "platform/Texto.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using demo::Division;
using demo::Divisiones;
using demo::Partido;

constexpr int kEspana = 1;

// Standings zones (places) per league, first then second division: places at
// the top (1, then 2 right below) and at the bottom (4, then 3 right above),
// as the leagues have mostly used them over these seasons.
struct Zonas {
    std::uint16_t d1[4], d2[4];
};
const std::map<int, Zonas> kZonas = {
    {1, {{4, 2, 0, 3}, {2, 4, 0, 4}}}, // Spain: Champions, Europa / promotion, play-off; relegation
    {2, {{4, 1, 0, 3}, {2, 4, 0, 3}}}, // England
    {3, {{4, 2, 0, 3}, {2, 6, 2, 3}}}, // Italy: Serie B play-off and play-out
    {4, {{4, 2, 1, 2}, {2, 1, 1, 2}}}, // Germany: relegation play-off places
    {5, {{3, 2, 1, 2}, {2, 3, 1, 2}}}, // France
};

void Texto(brovena::EscritorBinario& w, const std::string& s, std::size_t ancho)
{
    std::vector<unsigned char> campo(ancho);
    brovena::EscribirCampoTexto(campo.data(), ancho, s);
    w.Bytes(campo.data(), ancho);
}

// A division block of the season file: team count, referee count (none
// known), team names, the jornada records 1..J.
void Bloque(brovena::EscritorBinario& w, const Division* d)
{
    if (!d || d->equipos.empty()) {
        w.U16(0);
        w.U16(0);
        return;
    }
    w.U16(std::uint16_t(d->equipos.size()));
    w.U16(0);
    for (const auto& e : d->equipos)
        Texto(w, e, 16);
    for (int j = 1; j <= d->NumJornadas(); ++j) {
        auto it = d->rondas.find(j);
        const std::vector<Partido> vacia;
        const auto& ps = it == d->rondas.end() ? vacia : it->second;
        bool jugada = false, completa = !ps.empty();
        for (std::size_t k = 0; k < 12; ++k) {
            if (k < ps.size()) {
                Texto(w, ps[k].local, 16);
                Texto(w, ps[k].visitante, 16);
                w.I16(std::int16_t(ps[k].Jugado() ? ps[k].golesLocal : -1));
                w.I16(std::int16_t(ps[k].Jugado() ? ps[k].golesVisitante : -1));
                jugada = jugada || ps[k].Jugado();
                completa = completa && ps[k].Jugado();
            } else {
                w.Ceros(32);
                w.I16(-1);
                w.I16(-1);
            }
            w.Ceros(20); // referee not known
        }
        w.U16(std::uint16_t(ps.size()));
        w.U8(jugada);
        w.U8(completa);
        w.U8(0);
        w.U8(0);
    }
}

bool EscribirTemporada(const std::string& dat, int liga, int temporada, const Division* d1, const Division* d2)
{
    brovena::EscritorBinario w;
    w.U16(std::uint16_t(temporada));
    const Zonas& z = kZonas.at(liga);
    for (auto v : z.d1)
        w.U16(v);
    for (auto v : z.d2)
        w.U16(v);
    w.U16(3);
    w.U16(1);
    w.U16(0);
    w.U8(1);
    Bloque(w, d1);
    Bloque(w, d2);
    const std::string carpeta = dat + "T" + brovena::DosDigitos(temporada);
    return brovena::CrearCarpetas(carpeta) &&
           w.Guardar(carpeta + "/Temp" + std::to_string(liga) + brovena::DosDigitos(temporada) + ".prq");
}

// The team database: league code, name and the division of every season.
bool EscribirEquipos(const std::string& dat, const Divisiones& ds)
{
    struct Registro {
        int liga = 0;
        std::uint8_t div[100][2] = {};
    };
    std::map<std::pair<int, std::string>, Registro> equipos;
    for (const auto& [clave, d] : ds)
        for (const auto& e : d.equipos) {
            Registro& r = equipos[{d.liga, e}];
            r.liga = d.liga;
            r.div[d.temporada][d.numero - 1] = 1;
        }
    brovena::EscritorBinario w;
    for (const auto& [clave, r] : equipos) {
        w.U8(std::uint8_t(r.liga));
        Texto(w, clave.second, 17);
        for (int s = 0; s < 100; ++s) {
            w.U8(r.div[s][0]);
            w.U8(r.div[s][1]);
            w.U16(0); // no other competitions are known
        }
    }
    return w.Guardar(dat + "BDEquipos.prq");
}

// The middle date of a round, to pair rounds of the two divisions played the
// same week.
std::string FechaMedia(const std::vector<Partido>& ps)
{
    std::vector<std::string> f;
    for (const auto& p : ps)
        f.push_back(p.fecha.substr(0, 10));
    std::sort(f.begin(), f.end());
    return f.empty() ? std::string() : f[f.size() / 2];
}

long Dias(const std::string& fecha)
{
    int y = 0, m = 0, d = 0;
    if (std::sscanf(fecha.c_str(), "%d-%d-%d", &y, &m, &d) != 3)
        return 0;
    using namespace std::chrono;
    return sys_days{year{y} / month{unsigned(m)} / day{unsigned(d)}}.time_since_epoch().count();
}

// A matchday whose rows are laid from the league rounds.
class QuinielaDemo : public TQuiniela {
public:
    using TQuiniela::TQuiniela;
    void PonerFila(int m, const Partido* p, int division)
    {
        PartidoQuiniela& f = partidos_[m];
        std::memset(&f, 0, sizeof f);
        f.Numero = std::uint8_t(m);
        if (!p)
            return; // no league data for this row: division 0
        brovena::EscribirCampoTexto(reinterpret_cast<unsigned char*>(f.Local), sizeof f.Local, p->local);
        brovena::EscribirCampoTexto(reinterpret_cast<unsigned char*>(f.Visitante), sizeof f.Visitante, p->visitante);
        f.Division = std::int8_t(division);
        f.Ronda = std::int8_t(p->ronda);
    }
    void Vaciar()
    {
        std::memset(otraCompeticion_, 0, sizeof otraCompeticion_);
        bote_ = 0;
    }
};

char Signo(const Partido* p)
{
    if (!p || !p->Jugado())
        return 'n';
    return p->golesLocal > p->golesVisitante ? 'a' : p->golesLocal == p->golesVisitante ? 'b' : 'c';
}

char ClaseGoles(const Partido* p, bool local)
{
    if (!p || !p->Jugado())
        return 'n';
    const int g = local ? p->golesLocal : p->golesVisitante;
    return char('0' + std::min(g, 3));
}

// Rows 1-9 and the Pleno al 15 from the first division's round, rows 10-14
// from the second division's round played the same week.
constexpr int kFilasPrimera = 9;
constexpr int kFilasSegunda = 5;

bool EscribirQuinielas(int temporada, const Division& d1, const Division* d2,
                       std::vector<std::string>& avisos)
{
    int ultima = 0;
    for (const auto& [j, v] : d1.rondas)
        ultima = std::max(ultima, j);
    // The results base is built afresh: every matchday league-only, no result
    // shown as virtual.
    TBDQuinielas vieja{std::uint16_t(temporada)};
    brovena::BorrarArchivo(vieja.Ruta());
    TBDQuinielas base{std::uint16_t(temporada)};
    for (int j = 1; j <= ultima; ++j) {
        std::vector<const Partido*> filas(16, nullptr);
        auto it = d1.rondas.find(j);
        if (it != d1.rondas.end() && !it->second.empty()) {
            const auto& ps = it->second;
            filas[15] = &ps.back(); // the last match of the round is the Pleno al 15
            for (int k = 0; k < kFilasPrimera && k + 1 < int(ps.size()); ++k)
                filas[1 + k] = &ps[std::size_t(k)];
            if (d2 && !d2->rondas.empty()) {
                const long media = Dias(FechaMedia(ps));
                const std::vector<Partido>* mejor = nullptr;
                long distancia = 0;
                for (const auto& [k, v2] : d2->rondas) {
                    const long dd = std::labs(Dias(FechaMedia(v2)) - media);
                    if (!mejor || dd < distancia) {
                        mejor = &v2;
                        distancia = dd;
                    }
                }
                if (mejor && distancia <= 4)
                    for (int k = 0; k < kFilasSegunda && k < int(mejor->size()); ++k)
                        filas[1 + kFilasPrimera + k] = &(*mejor)[std::size_t(k)];
            }
        }
        QuinielaDemo q{std::uint16_t(temporada), std::uint16_t(j)};
        q.Vaciar();
        for (int m = 1; m <= 15; ++m)
            q.PonerFila(m, filas[std::size_t(m)], m > kFilasPrimera && m < 15 ? 2 : 1);
        if (!q.Guardar()) {
            avisos.push_back("cannot write " + q.NombreFichero() + ": " + q.UltimoError());
            return false;
        }
        char resultados[17];
        resultados[0] = 'n';
        for (int m = 1; m <= 14; ++m)
            resultados[m] = Signo(filas[std::size_t(m)]);
        resultados[15] = ClaseGoles(filas[15], true);
        resultados[16] = ClaseGoles(filas[15], false);
        base.PonerJornada(std::uint8_t(j));
        if (!base.PonerResultados(resultados)) {
            avisos.push_back("cannot write " + base.Ruta() + ": " + base.UltimoError());
            return false;
        }
    }
    return true;
}

// A Quinigol matchday whose six matches are laid from a league round.
class QuiniGolDemo : public TQuiniGol {
public:
    using TQuiniGol::TQuiniGol;
    void PonerPartido(int m, const Partido& p)
    {
        PartidoQuiniGol& f = partidos_[m];
        f = PartidoQuiniGol{};
        f.Liga = kEspana;
        brovena::EscribirCampoTexto(reinterpret_cast<unsigned char*>(f.Local), sizeof f.Local, p.local);
        brovena::EscribirCampoTexto(reinterpret_cast<unsigned char*>(f.Visitante), sizeof f.Visitante, p.visitante);
        f.Division = 1;
        f.Desplazamiento = std::uint8_t(p.ronda);
    }
    void Vaciar()
    {
        for (auto& f : partidos_)
            f = PartidoQuiniGol{};
        std::memset(otraCompeticion_, 0, sizeof otraCompeticion_);
        bote_ = 0;
    }
};

// The matches of a Quinigol matchday: the first six of the first-division
// round, in date order.
constexpr int kPartidosQuiniGol = 6;

bool EscribirQuiniGoles(int temporada, const Division& d1, std::vector<std::string>& avisos)
{
    int ultima = 0;
    for (const auto& [j, v] : d1.rondas)
        if (int(v.size()) >= kPartidosQuiniGol)
            ultima = std::max(ultima, j);
    // The results base is built afresh.
    brovena::BorrarArchivo(TBDQuiniGol(std::uint16_t(temporada), 1).Ruta());
    for (int j = 1; j <= ultima; ++j) {
        auto it = d1.rondas.find(j);
        if (it == d1.rondas.end() || int(it->second.size()) < kPartidosQuiniGol)
            continue; // a round short of six matches makes no Quinigol
        const auto& ps = it->second;
        QuiniGolDemo q{std::uint16_t(temporada), std::uint16_t(j)};
        q.Vaciar();
        char pares[14];
        std::memset(pares, 'n', sizeof pares);
        for (int m = 1; m <= kPartidosQuiniGol; ++m) {
            const Partido& p = ps[std::size_t(m - 1)];
            q.PonerPartido(m, p);
            pares[2 * m] = ClaseGoles(&p, true);
            pares[2 * m + 1] = ClaseGoles(&p, false);
        }
        if (!q.GuardarJornada()) {
            avisos.push_back("cannot write " + q.NombreJornada());
            return false;
        }
        TBDQuiniGol base{std::uint16_t(temporada), std::uint8_t(j)};
        if (!base.SetResultados(pares)) {
            avisos.push_back("cannot write " + base.Ruta());
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <json folder> <program folder> [<stamp file>]\n", argv[0]);
        return 2;
    }
    try {
        std::vector<std::string> avisos;
        const Divisiones ds = demo::LeerCarpeta(argv[1], avisos);
        for (const auto& a : avisos)
            std::fprintf(stderr, "note: %s\n", a.c_str());
        avisos.clear();
        // A bad file leaves out its league; without any league there is no
        // demo data to build.
        if (ds.empty()) {
            std::fprintf(stderr, "demo data: no league left in %s; nothing written\n", argv[1]);
            return 1;
        }
        brovena::PonerDirAplicacion(argv[2]);
        const std::string dat = brovena::DirAplicacion() + "Dat/";
        if (!brovena::CrearCarpetas(dat)) {
            std::fprintf(stderr, "cannot create %s\n", dat.c_str());
            return 1;
        }
        // The season files as an earlier version's player left them, before
        // any is written.
        brovena::PonerResultadosSegunLiga(&brovena::ResultadosSegunLiga);
        brovena::ConservacionAnterior anterior(brovena::DirAplicacion(), argc > 3 ? argv[3] : "");
        anterior.Conservar(brovena::ConservacionAnterior::ArchivosDeTemporadas(brovena::DirAplicacion()));
        std::set<std::pair<int, int>> temporadas;
        for (const auto& [clave, d] : ds)
            temporadas.insert({d.liga, d.temporada});
        auto Buscar = [&](int liga, int t, int div) -> const Division* {
            auto it = ds.find(demo::Clave(liga, t, div));
            return it == ds.end() ? nullptr : &it->second;
        };
        bool ok = true;
        for (const auto& [liga, t] : temporadas)
            ok = EscribirTemporada(dat, liga, t, Buscar(liga, t, 1), Buscar(liga, t, 2)) && ok;
        for (const auto& [liga, t] : temporadas)
            if (liga == kEspana && Buscar(liga, t, 1))
                ok = EscribirQuinielas(t, *Buscar(liga, t, 1), Buscar(liga, t, 2), avisos) &&
                     EscribirQuiniGoles(t, *Buscar(liga, t, 1), avisos) && ok;
        ok = EscribirEquipos(dat, ds) && ok;
        for (const auto& a : avisos)
            std::fprintf(stderr, "note: %s\n", a.c_str());
        if (!anterior.Anotar(brovena::ConservacionAnterior::ArchivosDeTemporadas(brovena::DirAplicacion())))
            ok = false;
        if (!ok) {
            std::fprintf(stderr, "the demo data could not be written completely\n");
            return 1;
        }
        if (argc > 3 && !brovena::GuardarArchivo(argv[3], std::to_string(ds.size()) + " divisions\n"))
            return 1;
        std::printf("demo data: %zu divisions of %zu league seasons in %s\n", ds.size(), temporadas.size(), dat.c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "demo data: %s\n", e.what());
        return 1;
    }
}
