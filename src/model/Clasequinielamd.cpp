/*
 * Gives the bet count and prizes of a plain multiple from tables indexed by its doubles and
 * triples, and saves and reloads the bet. The two counters drive everything: they select the table
 * entries, and a loaded file is refused unless they match its signs. For storage the matches,
 * counters and prizes are copied into a RegistroMD, and one shared slot walk both writes and reads
 * it. Loading works on such copies and changes the bet only after all its checks pass.
 */
#include "model/Clasequinielamd.h"

#include "platform/Binario.h"
#include "platform/ProgramDir.h"

#include <cstring>

using namespace brovena;

namespace {
constexpr int kColumnaSignos = 1;
// Largest count the bet-count table can hold (its entries are read signed).
constexpr std::int64_t kMaximoTabla = 32767;
} // namespace

TQuinielaMD::TQuinielaMD(std::uint16_t temporada, std::uint16_t jornada, const LecturaTemporada* lectura)
    : TQuiniela(temporada, jornada, lectura)
{
    tipo_ = TipoQuiniela::MultipleDirecta;
    Inicializar();
}

void TQuinielaMD::Inicializar()
{
    numApuestas_ = 0;
    numElige8_ = 0;
    dobles_ = 0;
    triples_ = 0;
    for (int i = 0; i <= 14; ++i)
        elige8_[i] = 0;
    BorrarMarcas();
}

// Changing the number drops the bet count, doubles and triples, while the marks and the Elige8
// choice stay as they were.
void TQuinielaMD::PonerNumFichero(std::uint16_t numero)
{
    numFichero_ = numero;
    numApuestas_ = 0;
    dobles_ = 0;
    triples_ = 0;
}

// The table is zeroed and the flag dropped before opening, so after a missing or short file
// lookups give 0 and CalcularApuestasMD does not compute a count of its own. Bytes beyond the
// table are ignored.
void TQuinielaMD::CargarApuestasMD()
{
    LectorBinario l;
    std::memset(apuestasMD_, 0, sizeof apuestasMD_);
    tablaApuestasCargada_ = false;
    if (!l.Abrir(RutaPrograma("Dat\\ApuestasMD.prq"), 1 << 20) || l.Tamano() < kTamanoApuestasMD)
        return;
    l.Bytes(apuestasMD_, sizeof apuestasMD_);
    tablaApuestasCargada_ = true;
}

// Unlike the bet table, this one keeps its earlier contents when the file is missing or short.
void TQuinielaMD::CargarPremiosMD()
{
    LectorBinario l;
    if (!l.Abrir(RutaPrograma("Dat\\PremiosMD.prq"), 1 << 20) || l.Tamano() < kTamanoPremiosMD)
        return;
    l.Bytes(premiosMD_, sizeof premiosMD_);
}

std::int32_t TQuinielaMD::CalcularApuestasMD()
{
    std::int32_t n = 0;
    if (dobles_ <= 14 && triples_ <= 14) {
        n = static_cast<std::int16_t>(apuestasMD_[dobles_][triples_]);
        // Above 32,767 the 16-bit entry cannot hold the count, so it is worked out as 2 to the
        // doubles times 3 to the triples: 10 doubles and 4 triples give 1,024 x 81 = 82,944. The
        // largest case, 14 triples, is 4,782,969 and fits the 32-bit result. This happens only
        // with a table loaded.
        if (tablaApuestasCargada_ && dobles_ + triples_ <= 14) {
            std::int64_t desarrollo = std::int64_t(1) << dobles_;
            for (int t = 0; t < triples_; ++t)
                desarrollo *= 3;
            if (desarrollo > kMaximoTabla)
                n = static_cast<std::int32_t>(desarrollo);
        }
    }
    numApuestas_ = n;
    return n;
}

// Gives the table's own entry, without the large-count replacement of CalcularApuestasMD, and
// turns entries that read as negative into 0.
std::int32_t TQuinielaMD::EntradaApuestasMD() const
{
    if (dobles_ > 14 || triples_ > 14 || dobles_ + triples_ > 14)
        return 0;
    const std::int32_t n = static_cast<std::int16_t>(apuestasMD_[dobles_][triples_]);
    return n > 0 ? n : 0;
}

// Reads the prize table again on each call and looks up categories 1 to 5 by misses on singles,
// misses on doubles, doubles and triples. Misses outside 0 to 4 leave all prizes at zero and give
// false.
bool TQuinielaMD::CalcularPremiosMD(std::int16_t fallos_simples, std::int16_t fallos_dobles, std::uint8_t pleno_acertado)
{
    CargarPremiosMD();
    for (auto& p : premios_)
        p = 0;
    if (fallos_simples < 0 || fallos_simples > 4 || fallos_dobles < 0 || fallos_dobles > 4 || dobles_ > 14 ||
        triples_ > 14)
        return false;
    bool premio = false;
    for (int c = 1; c <= 5; ++c) {
        premios_[c] = premiosMD_[fallos_simples][fallos_dobles][dobles_][triples_][c];
        premio = premio || premios_[c] != 0;
    }
    // Category 0 depends on category 1, so it is filled after the loop; a correct Pleno alone wins
    // nothing here.
    if (pleno_acertado != 0 && premios_[1] != 0)
        premios_[0] = 1;
    return premio;
}

std::uint16_t TQuinielaMD::PremiosCategoria(std::int16_t categoria) const
{
    return categoria >= 0 && categoria <= 5 ? premios_[categoria] : 0;
}

// ---- The D file --------------------------------------------------------------

std::uint16_t TQuinielaMD::RegistroMD::Dobles() const
{
    // The counters are kept as raw bytes, so they are copied out rather than read through a
    // pointer of another type.
    std::uint16_t v;
    std::memcpy(&v, contadores, 2);
    return v;
}

std::uint16_t TQuinielaMD::RegistroMD::Triples() const
{
    std::uint16_t v;
    std::memcpy(&v, contadores + 2, 2);
    return v;
}

bool TQuinielaMD::RegistroMD::Valido() const
{
    // The marks must be known to be plain flags before the sign counts below mean anything.
    if (!MarcasSonBanderas(partidos, kColumnaSignos))
        return false;
    // The slot of a side's last sign lies over the column after it, which
    // a save leaves empty: column 2 of every row, column 6 of the Pleno al 15.
    for (int m = 1; m <= 15; ++m)
        if (SignosMarcados(partidos, m, kColumnaSignos + 1) != 0)
            return false;
    if (SignosMarcados(partidos, 15, kColumnaPlenoVisitante + 1) != 0)
        return false;
    // Every match has a sign (a multiple is saved so), and the counters are
    // the doubles and triples of the signs.
    int dobles = 0, triples = 0;
    for (int m = 1; m <= 14; ++m) {
        const int signos = SignosMarcados(partidos, m, kColumnaSignos);
        if (signos == 0)
            return false;
        dobles += signos == 2;
        triples += signos == 3;
    }
    return Dobles() == dobles && Triples() == triples;
}

// Multiplies the signs of the 14 matches: singles leave the product alone, so 3 doubles and 2
// triples give 8 x 9 = 72. A match without signs makes it 0, which Valido rules out beforehand.
std::int64_t TQuinielaMD::RegistroMD::Desarrollo() const
{
    std::int64_t n = 1;
    for (int m = 1; m <= 14; ++m)
        n *= SignosMarcados(partidos, m, kColumnaSignos);
    return n;
}

// Lays doubles at byte 0, triples at 2 and the six 16-bit prize counts from 4. PonerRegistroMD
// undoes this with the same offsets, so the two must change together.
TQuinielaMD::RegistroMD TQuinielaMD::ImagenRegistroMD() const
{
    RegistroMD r;
    std::memcpy(r.partidos, ImagenPartidos(), sizeof r.partidos);
    std::memcpy(r.contadores, &dobles_, 2);
    std::memcpy(r.contadores + 2, &triples_, 2);
    std::memcpy(r.contadores + 4, premios_, 12);
    return r;
}

void TQuinielaMD::PonerRegistroMD(const RegistroMD& r)
{
    std::memcpy(ImagenPartidos(), r.partidos, sizeof r.partidos);
    std::memcpy(&dobles_, r.contadores, 2);
    std::memcpy(&triples_, r.contadores + 2, 2);
    std::memcpy(premios_, r.contadores + 4, 12);
}

namespace {
// The slots of bytes 0-199, in file order: (image, offset) pairs.
template <class F> void RecorrerRanurasSignos(F&& ranura)
{
    // This order is the file layout: 42 sign slots, 6 for the Pleno al 15 and 2 for the counters
    // make 50 slots of 4 bytes. Writer and reader share the walk, so they cannot drift apart.
    for (int m = 1; m <= 14; ++m)
        for (int s = 0; s < 3; ++s)
            ranura(0, sizeof(PartidoQuiniela) * m + 56 + 3 * kColumnaSignos + s);
    for (int col : {TQuiniela::kColumnaPlenoLocal, TQuiniela::kColumnaPlenoVisitante})
        for (int s = 0; s < 3; ++s)
            ranura(0, sizeof(PartidoQuiniela) * 15 + 56 + 3 * col + s);
    ranura(1, 0); // doubles, then triples
    ranura(1, 2); // triples, then the prize count of category 0
}
} // namespace

void TQuinielaMD::EscribirRanurasSignos(EscritorBinario& w, const RegistroMD& r)
{
    RecorrerRanurasSignos([&](int imagen, std::size_t desp) {
        if (imagen == 0)
            w.Ranura(r.partidos, sizeof r.partidos, desp);
        else
            w.Ranura(r.contadores, sizeof r.contadores, desp);
    });
}

bool TQuinielaMD::LeerRanurasSignos(LectorBinario& l, RegistroMD& r)
{
    // Too little data is refused before the first slot, leaving the record as it was.
    if (l.Restante() < 200)
        return false;
    RecorrerRanurasSignos([&](int imagen, std::size_t desp) {
        if (imagen == 0)
            l.Ranura(r.partidos, sizeof r.partidos, desp);
        else
            l.Ranura(r.contadores, sizeof r.contadores, desp);
    });
    return true;
}

// The signs, bet count, cost and Elige8 slots must keep this order, because CargarQuinielaMD reads
// them one after another.
bool TQuinielaMD::GuardarQuinielaMD()
{
    EscritorBinario w;
    EscribirRanurasSignos(w, ImagenRegistroMD());
    w.I32(numApuestas_);
    w.F32(costeTotal_);
    EscribirRanurasElige8(w);
    return GuardarFicheroNuevo('D', w.Datos());
}

bool TQuinielaMD::CargarQuinielaMD()
{
    LectorBinario l;
    if (!LeerFicheroApuesta('D', kTamanoFicheroD, l))
        return false;
    // Slots are laid over copies of the record, each from its field onward,
    // and taken into the object only once the whole file proves sound.
    RegistroMD r = ImagenRegistroMD();
    LeerRanurasSignos(l, r);
    std::int32_t apuestas = 0;
    float coste = 0;
    l.I32(apuestas);
    l.F32(coste);
    std::uint8_t e8[kTamanoImagenElige8];
    ImagenElige8(e8);
    LeerRanurasElige8(l, e8);
    std::int32_t elige8 = 0;
    // The count starts at byte 17 of the image, which is not aligned for a 32-bit read, so it is
    // copied out.
    std::memcpy(&elige8, e8 + 17, 4);
    // The counts must be those the signs give: the full development, and the
    // Elige8 bets of the eight matches chosen (none while fewer are).
    if (!r.Valido() || apuestas != r.Desarrollo() || elige8 != ApuestasElige8(e8, r.partidos, true)) {
        PonerError("La apuesta " + NombreFicheroApuesta('D', numFichero_) + " no es valida..");
        return false;
    }
    // The record also replaces the prize counts: category 0 comes from the file, in the slot of
    // the triples, and the others keep the values copied from this object.
    PonerRegistroMD(r);
    numApuestas_ = apuestas;
    costeTotal_ = coste;
    PonerImagenElige8(e8);
    return true;
}

bool TQuinielaMD::BorrarQuinielaMD()
{
    return BorrarFicheroApuesta('D');
}
