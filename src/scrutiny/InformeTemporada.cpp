// The season report run: every bet file of the season counted against its
// matchday's results, with its prize categories and winnings.
#include "model/Claseapuestas.h"
#include "model/Clasebdquinielas.h"
#include "model/Clasequinielamc.h"
#include "model/Clasequinielamd.h"
#include "model/Clasequinielamr.h"
#include "model/Clasequinielarm.h"
#include "model/Clasequinielasn.h"
#include "model/PremiosJornada.h"
#include "platform/Archivos.h"
#include "platform/ProgramDir.h"
#include "scrutiny/Aciertos.h"
#include "scrutiny/Informe.h"

#include <cctype>
#include <cmath>
#include <map>
#include <optional>

namespace brovena {

namespace {

// Reads two digits at desde, "07" giving 7, and leaves valor alone when either is not a digit. It
// does not check the length; LeerNombre does so before calling. The casts matter because isdigit
// is undefined for negative char values.
bool Cifras(const std::string& n, std::size_t desde, int& valor)
{
    if (!std::isdigit(static_cast<unsigned char>(n[desde])) || !std::isdigit(static_cast<unsigned char>(n[desde + 1])))
        return false;
    valor = (n[desde] - '0') * 10 + (n[desde + 1] - '0');
    return true;
}

// A bet file name "Qu<ss><jj><L><nn>.prq": its matchday, type and number.
struct NombreApuesta {
    int jornada = 0, numero = 0;
    TipoQuiniela tipo = TipoQuiniela::Sencilla;
};
// Example: "Qu2305D07.prq" has 13 characters, matchday 05 at index 4, letter D at 6 and number 07
// at 7. The two season digits are not compared with anything here. The extension matches in either
// case, but "Qu" and the letter must be capitals as written.
std::optional<NombreApuesta> LeerNombre(const std::string& n)
{
    if (n.size() != 13 || n.compare(0, 2, "Qu") != 0)
        return std::nullopt;
    std::string ext = n.substr(9);
    for (char& c : ext)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    if (ext != ".prq")
        return std::nullopt;
    static const std::string letras = "SDRCM";
    const std::size_t t = letras.find(n[6]);
    NombreApuesta r;
    if (t == std::string::npos || !Cifras(n, 4, r.jornada) || !Cifras(n, 7, r.numero))
        return std::nullopt;
    // D is at index 1 of letras and becomes type 2, so the order of the letters must follow the
    // values of TipoQuiniela, counted from 1.
    r.tipo = TipoQuiniela(t + 1);
    return r;
}

ResultadosJornada Resultados(TBDQuinielas& bd, int jornada)
{
    // Slot 0 keeps its unknown value, since results run from 1 to 16. The base is shared by all
    // matchdays, so the matchday has to be set before reading.
    ResultadosJornada r = ResultadosDesconocidos();
    bd.PonerJornada(std::uint8_t(jornada));
    for (int i = 1; i <= 16; ++i)
        r[std::size_t(i)] = bd.Resultado(std::int8_t(i));
    return r;
}

std::int64_t Centimos(TQuiniela& q)
{
    // Rounded instead of cut, because an amount such as 2.25 times 100 may fall just under a whole
    // number when the price has no exact binary form.
    return std::llround(static_cast<long double>(q.CosteTotal()) * 100.0L);
}

// Counts one bet of its view: the record's hits and categories.
void Contar(const VistaApuesta& v, const ResultadosJornada& r, QPremiada& p)
{
    const CuentaAciertos c = ContarAciertos(v, r);
    p.Aciertos = c.MaxAciertos;
    // A single bet takes its categories straight from the hit counts. The other types go through
    // EscrutarCategorias from 10 hits up; at 9 or fewer the record keeps its default categories.
    if (v.tipo == TipoQuiniela::Sencilla)
        p.Categorias = c.Aciertos;
    else if (c.MaxAciertos > 9)
        p.Categorias = EscrutarCategorias(v, c, r).Aciertos;
}

} // namespace

ResultadoInforme GenerarInformeTemporada(int temporada)
{
    ResultadoInforme res;
    const auto ts = std::uint16_t(temporada);
    // The folder is listed and the prices and the results base are read
    // once, for all the bets.
    const LecturaTemporada lectura = TQuiniela::LeerTemporada(ts);
    TBDQuinielas base(ts);
    // What a matchday's bets share: its results and its prize amounts.
    struct Jornada {
        ResultadosJornada resultados;
        bool conPremios = false;
        std::array<double, 6> importes{};
    };
    // A std::map because the lambda below hands out references to its entries, and these stay
    // valid when more matchdays are inserted.
    std::map<int, Jornada> jornadas;
    auto jornada = [&](int j) -> const Jornada& {
        auto it = jornadas.find(j);
        if (it != jornadas.end())
            return it->second;
        Jornada d;
        d.resultados = Resultados(base, j);
        const std::string premios = RutaPremiosJornada(true, temporada, j);
        // A missing prize file just leaves the matchday without winnings; one that exists but
        // cannot be read is also listed for the user. The entry is kept after the first bet asks
        // for it, so each such matchday is listed once.
        if (ExisteArchivo(premios)) {
            if (const auto p = LeerPremiosJornada(premios)) {
                d.conPremios = true;
                for (int k = 0; k < 6; ++k)
                    d.importes[std::size_t(k)] = p->Categorias[std::size_t(k)].Importe;
            } else {
                res.jornadasSinPremios.push_back(j);
            }
        }
        return jornadas.emplace(j, d).first->second;
    };

    for (const std::string& nombre : lectura.archivos) {
        const auto n = LeerNombre(nombre);
        if (!n)
            continue;
        const Jornada& d = jornada(n->jornada);
        QPremiada p;
        p.Jornada = n->jornada;
        p.Tipo = int(n->tipo);
        const auto tj = std::uint16_t(n->jornada);
        const auto nn = std::uint16_t(n->numero);
        // A bet that did not read, whatever the reader found, keeps its row
        // with nothing counted (0 bets, 0 cost, 0 hits) and is named to the user.
        auto anotar = [&](TQuiniela& q, bool leida, const auto& vista) {
            if (!leida) {
                res.apuestasIlegibles.push_back(nombre);
                return;
            }
            // The view comes as a callable so that it is built here, after the load is known to
            // have worked, and not from a bet that failed to read.
            Contar(vista(), d.resultados, p);
            p.NApuestas = q.NumApuestas();
            p.CosteCentimos = Centimos(q);
        };
        switch (n->tipo) {
        case TipoQuiniela::Sencilla: {
            TQuinielaSN q(ts, tj, &lectura);
            // The file number has to be in place before the load in the next line; the types below
            // keep the same order.
            q.PonerNumFichero(nn);
            anotar(q, q.CargarQuinielaSN(), [&] { return VistaDe(q); });
            break;
        }
        case TipoQuiniela::MultipleDirecta: {
            TQuinielaMD q(ts, tj, &lectura);
            q.PonerNumFichero(nn);
            anotar(q, q.CargarQuinielaMD(), [&] { return VistaDe(q); });
            break;
        }
        case TipoQuiniela::MultipleReducida: {
            TQuinielaMR q(ts, tj, &lectura);
            q.PonerNumFichero(nn);
            anotar(q, q.CargarQuinielaMR(), [&] { return VistaDe(q); });
            break;
        }
        case TipoQuiniela::MultipleCondicionada: {
            TQuinielaMC q(ts, tj, &lectura);
            q.PonerNumFichero(nn);
            anotar(q, q.CargarQuinielaMC(), [&] { return VistaDe(q); });
            break;
        }
        // Reached by letter M, the one type without a case above. This class takes the number in
        // its constructor and has no separate load call here: an empty error text stands for
        // success.
        default: {
            TQuinielaRM q(ts, tj, nn, &lectura);
            anotar(q, q.UltimoError().empty(), [&] { return VistaDe(q); });
            break;
        }
        }
        // Runs for unreadable bets too, with the categories still at their defaults.
        if (d.conPremios)
            p.Ganancias = TextoGanancias(d.importes, p.Categorias);
        res.registros.push_back(std::move(p));
    }
    // Sorted before the text is composed, so the file and the returned records share one order.
    OrdenarInforme(res.registros);
    res.escrito = GuardarArchivo(RutaInformeTemporada(temporada), ComponerInformeQ(res.registros));
    return res;
}

} // namespace brovena
