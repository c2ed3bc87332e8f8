// Saved bets under damage: whatever stands under the name of bet file 01 of
// a letter (a short, long, random, empty, all-zero or huge file, a count its content
// cannot give, a file that cannot be read, a folder, a dangling link, a
// FIFO), the view and the scrutiny walk every other saved bet as before,
// never show a count the file cannot give, name the damaged file on the
// information line and change no byte on disk; and a save whose next number
// is taken by something other than a file skips it.
#include "FixturasGuardadas.h"

#include "editor/quiniela/EscrutinioEditor.h"
#include "model/Clasebdquinielas.h"
#include "scrutiny/Guardadas.h"
#include "support/LimiteFifo.h"

#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

using namespace brovena;
using namespace brovena::prueba;
namespace fs = std::filesystem;

namespace {

// What becomes of a bet file (01 unless said).
enum class Dano {
    Corto,
    Largo,
    Ruido,
    Aleatorio,
    Vacio,
    Ceros,
    Enorme,
    CuentaMaxima,
    CuentaNegativa,
    CuentaDeMas,
    SinPermiso,
    Carpeta,
    EnlaceRoto,
    Fifo,
};

// How the walk takes it: read as before, shown as the empty bet with its
// name on the information line, or left out of the walk and named there.
enum class Efecto { Leida, Vacia, Saltada };

struct Caso {
    Dano dano;
    const char* nombre;
    Efecto efecto;
};

const Caso kCasos[] = {
    {Dano::Corto, "short", Efecto::Vacia},
    {Dano::Largo, "long", Efecto::Leida},
    {Dano::Ruido, "300 random bytes", Efecto::Vacia},
    {Dano::Aleatorio, "random", Efecto::Vacia},
    {Dano::Vacio, "empty", Efecto::Vacia},
    {Dano::Ceros, "every byte 0", Efecto::Vacia},
    {Dano::Enorme, "huge", Efecto::Vacia},
    {Dano::CuentaMaxima, "count 2^31-1", Efecto::Vacia},
    {Dano::CuentaNegativa, "count -1", Efecto::Vacia},
    {Dano::CuentaDeMas, "count one too many", Efecto::Vacia},
    {Dano::SinPermiso, "no read permission", Efecto::Saltada},
    {Dano::Carpeta, "folder", Efecto::Saltada},
    {Dano::EnlaceRoto, "dangling link", Efecto::Saltada},
    {Dano::Fifo, "FIFO", Efecto::Saltada},
};

// The bet letters of the walk (type k = index + 1) and where each file
// keeps its number of bets.
const char kLetras[] = {'S', 'D', 'R', 'C', 'M'};
const std::size_t kCuenta[] = {1368, 200, 272, 448, 0};

// Bet file numero of the letter made into damage d.
void DanarArchivo(const EntornoTemporal& entorno, char letra, int tipo, int numero, Dano d)
{
    const std::string relativa = std::string("Dat/T15/Qu1507") + letra + "0" + std::to_string(numero) + ".prq";
    const std::string ruta = entorno.Ruta(relativa);
    std::vector<std::uint8_t> b = entorno.Leer(relativa);
    ASSERT_FALSE(b.empty());
    auto escribir = [&](const std::vector<std::uint8_t>& v) {
        std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(v.data()), std::streamsize(v.size()));
    };
    const std::size_t cuenta = kCuenta[tipo - 1];
    switch (d) {
    case Dano::Corto: b.resize(b.size() / 2); escribir(b); break;
    case Dano::Largo: b.insert(b.end(), 1000, 0x5A); escribir(b); break;
    case Dano::Ruido: {
        std::mt19937 rng(unsigned(tipo) * 104729u);
        b.resize(300);
        for (auto& x : b)
            x = std::uint8_t(rng());
        escribir(b);
        break;
    }
    case Dano::Aleatorio: {
        std::mt19937 rng(unsigned(tipo) * 7919u);
        for (auto& x : b)
            x = std::uint8_t(rng());
        escribir(b);
        break;
    }
    case Dano::Vacio: escribir({}); break;
    case Dano::Ceros: escribir(std::vector<std::uint8_t>(b.size(), 0)); break;
    case Dano::Enorme: escribir(b); fs::resize_file(ruta, std::uintmax_t(300) << 20); break;
    case Dano::CuentaMaxima: PonerI32(b, cuenta, 2147483647); escribir(b); break;
    case Dano::CuentaNegativa: PonerI32(b, cuenta, -1); escribir(b); break;
    case Dano::CuentaDeMas: PonerI32(b, cuenta, TomarI32(b, cuenta) + 1); escribir(b); break;
    case Dano::SinPermiso: ASSERT_EQ(::chmod(ruta.c_str(), 0), 0); break;
    case Dano::Carpeta: fs::remove(ruta); fs::create_directory(ruta); break;
    case Dano::EnlaceRoto: fs::remove(ruta); fs::create_symlink(ruta + ".nada", ruta); break;
    case Dano::Fifo: fs::remove(ruta); ASSERT_TRUE(CrearFifo(ruta)); break;
    }
}

// A bet on show: its type, its place in the type, what the grid shows.
struct Vista {
    int tipo, lugar;
    Instantanea grid;
    std::string info;
};

class Danadas : public ConGuardadas {
protected:
    Danadas() { PonerPruebaConexion([] { return false; }); }
    ~Danadas() override { PonerPruebaConexion(nullptr); }

    std::string Ruta(char letra, int n) const
    {
        return entorno.Ruta(std::string("Dat/T15/Qu1507") + letra + "0" + std::to_string(n) + ".prq");
    }
    // Two bets of the letter (01 and 02) and a Sencilla beside them (a Directa
    // beside Sencillas).
    void Guardar(char letra)
    {
        GuardarTipo(letra);
        GuardarTipo(letra);
        GuardarTipo(letra == 'S' ? 'D' : 'S');
        ASSERT_TRUE(fs::exists(Ruta(letra, 2)));
    }
    // Every arrow forward from the first bet, in view or scrutiny mode.
    std::vector<Vista> Recorrer(std::uint8_t modo)
    {
        std::vector<Vista> r;
        auto e = Ver(modo);
        for (;;) {
            const int t = e->TipoQuiniela;
            if (t >= 1 && t <= 5)
                r.push_back({t, e->NumQuinielas.actual[std::size_t(t)], Instantanea::De(*e), e->C("EInfor").titulo});
            if (!e->C("BarrArrow").visible || !e->C("BotSiguiente").habilitado || r.size() > 10)
                break;
            e->Pulsar("BotSiguiente");
        }
        return r;
    }
    // Every entry of the season folder: its kind and, for a file, its bytes.
    std::map<std::string, std::string> Carpeta() const
    {
        std::map<std::string, std::string> r;
        for (const auto& e : fs::directory_iterator(entorno.Ruta("Dat/T15"))) {
            const auto s = fs::symlink_status(e.path());
            std::string v = std::to_string(int(s.type()));
            if (s.type() == fs::file_type::regular && fs::file_size(e.path()) < (std::uintmax_t(1) << 20)) {
                std::ifstream f(e.path(), std::ios::binary);
                v += std::string(std::istreambuf_iterator<char>(f), {});
            }
            r[e.path().filename().string()] = v;
        }
        return r;
    }
    void Danar(char letra, int tipo, Dano d) { DanarArchivo(entorno, letra, tipo, 1, d); }
};

} // namespace

TEST_F(Danadas, EveryOtherSavedBetIsShownAsBeforeAndTheDamagedFileIsNamed)
{
    for (int tipo = 1; tipo <= 5; ++tipo) {
        const char letra = kLetras[tipo - 1];
        const std::string nombre = std::string("Qu1507") + letra + "01.prq";
        fs::remove_all(entorno.Ruta("Dat/T15"));
        entorno.Escribir("Dat/T15/Qu1507.prq", ArchivoJornada(FilasSimples()));
        Guardar(letra);
        const std::vector<Vista> antes = Recorrer(NucleoCubrirQuin::ModoVer);
        ASSERT_EQ(antes.size(), 3u) << letra;
        const std::string sano = entorno.Ruta("Sano");
        fs::remove_all(sano);
        fs::copy(entorno.Ruta("Dat/T15"), sano);

        for (const Caso& c : kCasos) {
            SCOPED_TRACE(std::string(1, letra) + "01: " + c.nombre);
            if (c.dano == Dano::SinPermiso && ::geteuid() == 0)
                continue; // whoever runs as root reads every file
            fs::remove_all(entorno.Ruta("Dat/T15"));
            fs::copy(sano, entorno.Ruta("Dat/T15"));
            Danar(letra, tipo, c.dano);
            const auto disco = Carpeta();

            for (std::uint8_t modo : {NucleoCubrirQuin::ModoVer, NucleoCubrirQuin::ModoEscrutinio}) {
                LimiteFifo limite({Ruta(letra, 1)});
                const std::vector<Vista> ahora = Recorrer(modo);
                ASSERT_FALSE(limite.Vencido()) << "a reader waited on the FIFO";
                // Left out of the walk: the bets but that one, at their places.
                std::vector<Vista> esperadas;
                for (const Vista& v : antes)
                    if (c.efecto != Efecto::Saltada || v.tipo != tipo || v.lugar != 1)
                        esperadas.push_back(v);
                ASSERT_EQ(ahora.size(), esperadas.size());
                for (std::size_t i = 0; i < ahora.size(); ++i) {
                    const Vista& v = ahora[i];
                    const bool danada = v.tipo == tipo && esperadas[i].lugar == 1;
                    EXPECT_EQ(v.tipo, esperadas[i].tipo) << i;
                    if (modo == NucleoCubrirQuin::ModoVer && !(danada && c.efecto == Efecto::Vacia)) {
                        EXPECT_TRUE(v.grid == esperadas[i].grid) << "bet " << i << " is not shown as before";
                    }
                    if (danada && c.efecto == Efecto::Vacia) {
                        EXPECT_EQ(v.grid.apuestas, "0") << "the empty bet, not what the file states";
                        EXPECT_NE(v.info.find(nombre), std::string::npos) << v.info;
                    } else if (c.efecto == Efecto::Saltada) {
                        EXPECT_NE(v.info.find(nombre), std::string::npos) << v.info;
                    } else {
                        EXPECT_EQ(v.info.find(nombre), std::string::npos) << v.info;
                    }
                    EXPECT_EQ(v.grid.apuestas.find("2147483647"), std::string::npos);
                    EXPECT_EQ(v.grid.apuestas.find('-'), std::string::npos);
                }
                EXPECT_TRUE(Carpeta() == disco) << "a byte on disk changed";
            }
            ::chmod(Ruta(letra, 1).c_str(), 0644);
        }
    }
}

// The commands a damaged bet holds disabled are set by the views while they
// are held; the sound bet shown after it has each as its own view leaves it:
// a Sencilla, a Directa, a Reducida or a Condicionada after a damaged one
// offers no tickets of a system and no GuardaR, as when it is reached past a
// sound one.
TEST_F(Danadas, TheSoundBetAfterADamagedOneHasTheCommandsItsViewLeaves)
{
    const char* const mandos[] = {"BtImpresion", "BtOnLine", "BtBoletos", "BGuardaR",
                                  "BtPlay",      "BtGuardar", "BtPremios", "BtEliminar"};
    for (int tipo = 1; tipo <= 5; ++tipo) {
        const char letra = kLetras[tipo - 1];
        fs::remove_all(entorno.Ruta("Dat/T15"));
        entorno.Escribir("Dat/T15/Qu1507.prq", ArchivoJornada(FilasSimples()));
        for (int n = 1; n <= 2; ++n)
            GuardarTipo(letra);
        const std::vector<std::uint8_t> sano = entorno.Leer(std::string("Dat/T15/Qu1507") + letra + "01.prq");
        for (std::uint8_t modo : {NucleoCubrirQuin::ModoVer, NucleoCubrirQuin::ModoEscrutinio}) {
            SCOPED_TRACE(std::string(1, letra) + (modo == NucleoCubrirQuin::ModoVer ? ", view" : ", scrutiny"));
            // Bet 02 reached by Siguiente from bet 01: its commands, shown and enabled.
            auto segunda = [&] {
                auto e = Ver(modo);
                e->Pulsar("BotSiguiente");
                EXPECT_EQ(e->NumQuinielas.actual[std::size_t(tipo)], 2);
                std::vector<std::string> r;
                for (const char* m : mandos)
                    r.push_back(std::string(m) + (e->C(m).visible ? " shown" : " hidden") +
                                (e->C(m).habilitado ? " enabled" : " disabled"));
                return r;
            };
            entorno.Escribir(std::string("Dat/T15/Qu1507") + letra + "01.prq", sano);
            const std::vector<std::string> tras_sana = segunda();
            Danar(letra, tipo, Dano::Corto);
            EXPECT_EQ(segunda(), tras_sana);
        }
    }
}

// Two copies of the view show the same damaged bet 01 of a letter; the other
// deletes it, its bet 02 taking number 1. Eliminar in the first copy finds
// that the file is no longer the one it shows, and deletes nothing: the
// damaged bet on show keeps the identity of the file it could not read.
TEST_F(Danadas, EliminarInOneCopyNeverDeletesTheBetAnotherCopyPutInPlaceOfADamagedOne)
{
    for (int tipo = 1; tipo <= 5; ++tipo) {
        const char letra = kLetras[tipo - 1];
        SCOPED_TRACE(std::string(1, letra));
        fs::remove_all(entorno.Ruta("Dat/T15"));
        entorno.Escribir("Dat/T15/Qu1507.prq", ArchivoJornada(FilasSimples()));
        GuardarTipo(letra);
        GuardarTipo(letra);
        Danar(letra, tipo, Dano::Corto);
        const HuellaArchivo segunda = HuellaDe(Ruta(letra, 2));
        CosturasCubrirQuin c;
        c.escrutinio = std::make_shared<EscrutinioEditor>();
        auto una = Ver(NucleoCubrirQuin::ModoVer, nullptr, c);
        auto otra = Ver(NucleoCubrirQuin::ModoVer, nullptr, c);
        ASSERT_EQ(una->TipoQuiniela, tipo);
        ASSERT_NE(una->C("EInfor").titulo.find("No se ha podido leer"), std::string::npos) << "bet 01 is damaged";
        otra->Pulsar("BtEliminar");
        ASSERT_EQ(HuellaDe(Ruta(letra, 1)), segunda);
        ASSERT_FALSE(fs::exists(Ruta(letra, 2)));

        mensajes.mensajes.clear();
        una->Pulsar("BtEliminar");
        EXPECT_EQ(HuellaDe(Ruta(letra, 1)), segunda) << "the bet the other copy moved in is not deleted";
        ASSERT_EQ(mensajes.mensajes.size(), 2u) << "the question, then why nothing was deleted";
        EXPECT_NE(mensajes.mensajes[1].texto.find(std::string("Qu1507") + letra + "01.prq ya no es la que se muestra"),
                  std::string::npos)
            << mensajes.mensajes[1].texto;
    }
}

// The only bet of the matchday is a FIFO: nothing to show, nothing waits on
// it, and nothing to print, export, delete, count or win is offered.
TEST_F(Danadas, AFifoAsTheOnlyBetFileIsNamedAndNothingWaits)
{
    const std::string fifo = Ruta('S', 1);
    ASSERT_TRUE(CrearFifo(fifo));
    LimiteFifo limite({fifo});
    for (std::uint8_t modo : {NucleoCubrirQuin::ModoVer, NucleoCubrirQuin::ModoEscrutinio}) {
        auto e = Ver(modo);
        EXPECT_EQ(e->NumQuinielas.total, 0);
        EXPECT_EQ(e->TipoQuiniela, 0);
        EXPECT_EQ(e->C("EInfor").titulo, "No se ha podido leer la apuesta guardada Qu1507S01.prq..");
        for (const char* m : {"BtImpresion", "BtOnLine", "BtEliminar", "BtPremios", "BtGuardar", "BtPlay"}) {
            const Control& c = e->C(m);
            if (modo == NucleoCubrirQuin::ModoVer || c.titulo != "On Line")
                EXPECT_FALSE(c.visible && c.habilitado) << m << " in mode " << int(modo);
        }
    }
    EXPECT_FALSE(limite.Vencido());
}

// A new bet never takes a name that anything stands under.
TEST_F(Danadas, ASaveSkipsANumberTakenByAFolderALinkOrAFifo)
{
    fs::create_directories(entorno.Ruta("Dat/T15"));
    fs::create_directory(Ruta('D', 1));
    fs::create_symlink(Ruta('D', 1) + ".nada", Ruta('D', 2));
    ASSERT_TRUE(CrearFifo(Ruta('D', 3)));
    auto e = Escrita(2);
    ASSERT_TRUE(e->C("BtGuardar").habilitado);
    e->Pulsar("BtGuardar");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Ruta('D', 4))));
    EXPECT_TRUE(fs::is_directory(Ruta('D', 1)));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(Ruta('D', 2))));
    EXPECT_EQ(e->QuinielaGuardada, 1);

    // The view walks the one bet there is, and names the others.
    auto v = Ver();
    EXPECT_EQ(v->NumQuinielas.total, 1);
    EXPECT_EQ(v->TipoQuiniela, 2);
    EXPECT_EQ(v->C("EInfor").titulo,
              "No se han podido leer las apuestas guardadas Qu1507D01.prq, Qu1507D02.prq y Qu1507D03.prq..");
}

namespace {

class DanadasVentana : public ConVentanasGuardadas {};

} // namespace

// A saved bet that does not read (300 random bytes, its size in zeros, cut to
// half, a count too many) is the empty bet in view and scrutiny, whichever way the player
// reaches it (at the opening, by each arrow): no mark on the grid, the Pleno
// al 15 or the ticket, its file named on the information line, and every
// command that would act on it (printing, its tickets and their dictation,
// its text, in scrutiny Calcular, the prizes and the ranking) disabled, also
// once the results are typed again, a click on it changing nothing. The sound
// bet between offers them again.
TEST_F(DanadasVentana, ADamagedBetOffersNothingThatActsOnItHoweverItIsReached)
{
    for (int tipo = 1; tipo <= 5; ++tipo) {
        const char letra = kLetras[tipo - 1];
        fs::remove_all(entorno.Ruta("Dat/T15"));
        entorno.Escribir("Dat/T15/Qu1507.prq", ArchivoJornada(FilasSimples()));
        // Every result known, the Pleno too: a bet that reads is counted and can win.
        ASSERT_TRUE(TBDQuinielas(15, 7).PonerResultados(" aaaaaaaaaaaaaa10"));
        for (int n = 1; n <= 3; ++n)
            GuardarTipo(letra);
        const std::string nombre = std::string("Dat/T15/Qu1507") + letra;
        const std::vector<std::uint8_t> sano = entorno.Leer(nombre + "01.prq");
        // A reader's refusal of each kind: the size, every byte 0, cut short,
        // a count its marks cannot give.
        for (const Caso& c : kCasos) {
            if (c.dano != Dano::Ruido && c.dano != Dano::Ceros && c.dano != Dano::Corto && c.dano != Dano::CuentaDeMas)
                continue;
            // Bets 01 and 03 damaged, 02 sound between them.
            for (int n : {1, 3}) {
                entorno.Escribir(nombre + "0" + std::to_string(n) + ".prq", sano);
                DanarArchivo(entorno, letra, tipo, n, c.dano);
            }
            for (std::uint8_t modo : {NucleoCubrirQuin::ModoVer, NucleoCubrirQuin::ModoEscrutinio}) {
                const bool escrutinio = modo == NucleoCubrirQuin::ModoEscrutinio;
                SCOPED_TRACE(std::string(1, letra) + ", " + c.nombre + (escrutinio ? ", scrutiny" : ", view"));
                const std::vector<const char*> mandos =
                    escrutinio ? std::vector<const char*>{"BtImpresion", "BtGuardar", "BtPremios", "BtEliminar", "BtPlay"}
                               : std::vector<const char*>{"BtImpresion", "BtOnLine", "BtBoletos", "BGuardaR", "BtPlay"};
                auto w = Abrir(modo);
                NucleoCubrirQuin& e = w->Nucleo();
                auto comprobar = [&](const char* camino, int numero) {
                    SCOPED_TRACE(camino);
                    ASSERT_EQ(e.TipoQuiniela, tipo);
                    ASSERT_EQ(e.NumQuinielas.actual[std::size_t(tipo)], numero);
                    const std::string fichero = std::string("Qu1507") + letra + "0" + std::to_string(numero) + ".prq";
                    EXPECT_NE(e.C("EInfor").titulo.find(fichero), std::string::npos) << e.C("EInfor").titulo;
                    const Instantanea vista = Instantanea::De(e);
                    EXPECT_TRUE(vista.marcas == decltype(vista.marcas){}) << "a mark on the ticket";
                    EXPECT_TRUE(vista.signos == decltype(vista.signos){}) << "a sign on the grid";
                    EXPECT_EQ(vista.elegidas, std::vector<std::string>{}) << "a cell of the Pleno or a counter chosen";
                    // Held in the editor's table too where the mode hides it
                    // (the dictation in scrutiny), so that no later layout offers it.
                    for (const char* m : mandos)
                        EXPECT_FALSE(e.C(m).habilitado) << m << " is offered";
                    PulsarRetenidos(*w, mandos, QPoint(7, 7), [&](const char* m) {
                        EXPECT_EQ(trabajos, std::vector<std::string>{}) << "a click on " << m;
                        EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{}) << "a click on " << m;
                        EXPECT_FALSE(fs::exists(RutaExportacion())) << "a click on " << m;
                        trabajos.clear();
                        mensajes.mensajes.clear();
                    });
                };
                RecorrerDanadas([&](const char* flecha) { Clic(*w, flecha); },
                                [&] { return int(e.NumQuinielas.actual[std::size_t(tipo)]); }, comprobar, [&] {
                                    EXPECT_TRUE(w->Control(escrutinio ? "BtPremios" : "BtImpresion")->isEnabled())
                                        << "the sound bet";
                                    EXPECT_EQ(e.C("EInfor").titulo.find("No se ha podido"), std::string::npos)
                                        << e.C("EInfor").titulo;
                                });
                if (escrutinio) {
                    // A result made unknown and typed again completes the results anew.
                    Clic(*w, "LR1");
                    QWidget* caja = w->Control("EResult1");
                    ASSERT_TRUE(caja->isVisibleTo(w.get()));
                    caja->setFocus();
                    QTest::keyClick(caja, Qt::Key_1);
                    QTest::keyClick(caja, Qt::Key_Return);
                    ASSERT_EQ(e.NumEncuentrosConSigno, 14);
                    comprobar("after a result typed again", 1);
                }
            }
        }
    }
}
