// The copy of the server settings file into the settings key.
#include "platform/Ajustes.h"
#include "platform/Archivos.h"
#include "platform/Settings.h"
#include "support/Entorno.h"

#include <gtest/gtest.h>

#include <map>

using namespace brovena;

namespace {

// The parts of a settings file a case changes; the rest keeps these values.
struct Xml {
    std::string anfitrion = "3435363738", puerto = "2121", usuario = "1234", clave = "5678", path = "/p";
    std::string enlaces[9] = {"b0", "t0", "http://a.es", "b1", "t1", "http://p.es", "b2", "t2", "http://e.es"};
    std::string lineas[6] = {"Hola", "l2", "l3", "l4", "l5", "Aviso.bmp"};
    std::string audiencia = "0", comodin = "0";
    std::string precios[3] = {"0.75", "1,00", "0.5"};
    std::string temp = "26", foro = "SI";
    // How many sections Texto writes, counted from s0; 5 leaves out s5 (temp) and s6 (foro). It
    // must not exceed 7, the size of the array Texto fills.
    int secciones = 7;

    // Values go between the tags unescaped, so a case can set one to "<x>1</x>" and get an item
    // that holds an element instead of plain text.
    std::string Texto() const
    {
        auto items = [](std::initializer_list<std::string> v) {
            std::string s;
            for (const auto& x : v)
                s += "  <i>" + x + "</i>\n";
            return s;
        };
        std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Datos>\n";
        std::string sec[7];
        sec[0] = items({anfitrion, puerto, usuario, clave, path});
        for (int b = 0; b < 3; ++b)
            sec[1] += " <b>\n" + items({enlaces[3 * b], enlaces[3 * b + 1], enlaces[3 * b + 2]}) + " </b>\n";
        sec[2] = items({lineas[0], lineas[1], lineas[2], lineas[3], lineas[4], lineas[5]});
        sec[3] = items({"x", audiencia, comodin});
        sec[4] = items({precios[0], precios[1], precios[2]});
        sec[5] = items({temp});
        sec[6] = items({foro});
        for (int i = 0; i < secciones; ++i)
            s += " <s" + std::to_string(i) + ">\n" + sec[i] + " </s" + std::to_string(i) + ">\n";
        return s + "</Datos>\n";
    }
};

// Stored values carry over from one Copiar to the next within a test, so a later copy is judged
// against what the earlier ones left.
class Copia : public prueba::ConEntorno {
protected:
    void SetUp() override
    {
        entorno.CrearRegistro();
        Registro r;
        // With no message pending the first copy is free to take the served one; true here would
        // block it, as the "otro pendiente" case shows.
        r.EscribirBool(ajustes::Mensaje, false);
    }
    // Each call overwrites the same XMLDat.xml before copying it. The write is checked with EXPECT
    // because the ASSERT macros need a function that returns void.
    ResultadoCopia Copiar(const Xml& x)
    {
        std::string ruta = entorno.Ruta("XMLDat.xml");
        EXPECT_TRUE(GuardarArchivo(ruta, x.Texto()));
        Registro r;
        return CopiarAjustesServidor(ruta, r);
    }
    std::string Valor(const char* n) { return Registro().LeerCadena(n); }
    // An absent value comes back as an empty optional, which equals neither true nor false, so
    // comparing with false also proves that the value exists.
    std::optional<bool> Bool(const char* n) { return Registro().LeerBool(n); }
};

using Lista = std::vector<std::string>;

} // namespace

TEST_F(Copia, PrimeraCopiaEscribeTodoYLaSegundaSoloComodin)
{
    Xml x;
    auto r = Copiar(x);
    EXPECT_TRUE(r.completa);
    EXPECT_EQ(Valor(ajustes::Anfitrion), "3435363738");
    EXPECT_EQ(Valor(ajustes::DEUrl), "http://e.es");
    EXPECT_EQ(Valor(ajustes::TextoL1), "Hola");
    EXPECT_EQ(Valor(ajustes::Icono), "Aviso.bmp");
    EXPECT_EQ(Bool(ajustes::Mensaje), true);
    EXPECT_EQ(Valor(ajustes::CosteQG), "1,00");
    EXPECT_EQ(Valor(ajustes::Temp), "26");
    EXPECT_EQ(Valor(ajustes::Foro), "SI");
    // Five connection values, nine links, seven for the message (six lines and Mensaje), one for
    // Comodin, and five for the three prices, temp and foro: 27 in all.
    EXPECT_EQ(r.escritos.size(), 5u + 9u + 7u + 1u + 5u);

    // Unchanged values are skipped, and the message is not taken again: its first line is already
    // stored and Mensaje is now true. Comodin is listed even when its value is the same.
    EXPECT_EQ(Copiar(x).escritos, Lista{ajustes::Comodin});

    x.anfitrion = "99";
    // Vectors compare in order, so the changed Anfitrion has to be listed before Comodin.
    EXPECT_EQ(Copiar(x).escritos, (Lista{ajustes::Anfitrion, ajustes::Comodin}));
}

TEST_F(Copia, ReglaDelMensaje)
{
    // A message is taken when none is pending, its first line is neither empty nor the stored one,
    // and the audience admits the player: "01" needs a stored user name, while "10" and an empty
    // audience do not.
    struct Caso {
        const char* nombre;
        std::string usuario, audiencia, linea1;
        bool pendiente;
        bool tomado;
    } casos[] = {
        {"para registrados, sin usuario", "", "01", "Nuevo", false, false},
        {"para registrados, con usuario", "Pepe", "01", "Nuevo", false, true},
        {"para todos", "", "10", "Nuevo", false, true},
        {"audiencia vacia", "", "", "Nuevo", false, true},
        {"otro pendiente", "", "0", "Nuevo", true, false},
        {"primera linea vacia", "", "0", "", false, false},
        {"misma primera linea", "", "0", "Viejo", false, false},
    };
    for (const auto& c : casos) {
        {
            Registro r;
            r.EscribirCadena(ajustes::NUsuario, c.usuario);
            r.EscribirCadena(ajustes::TextoL1, "Viejo");
            r.EscribirCadena(ajustes::TextoL2, "Viejo2");
            r.EscribirBool(ajustes::Mensaje, c.pendiente);
        }
        Xml x;
        x.audiencia = c.audiencia;
        x.lineas[0] = c.linea1;
        // Differs from the default "0", so the last check shows that Comodin is copied even when
        // the message is refused.
        x.comodin = "1";
        auto r = Copiar(x);
        EXPECT_TRUE(r.completa) << c.nombre;
        EXPECT_EQ(Valor(ajustes::TextoL1), c.tomado ? c.linea1 : "Viejo") << c.nombre;
        // In the "misma primera linea" case the served second line is new, yet "Viejo2" stays:
        // only the first line decides whether a message is new.
        EXPECT_EQ(Valor(ajustes::TextoL2), c.tomado ? "l2" : "Viejo2") << c.nombre;
        // A copy that takes no message leaves the flag alone, so a message already pending stays
        // pending.
        EXPECT_EQ(Bool(ajustes::Mensaje), c.tomado || c.pendiente) << c.nombre;
        EXPECT_EQ(Bool(ajustes::Comodin), true) << c.nombre;
    }
}

TEST_F(Copia, Comodin)
{
    // The map runs in key order: "", "0", "01", "1", "11 ". The last case therefore follows a
    // stored true and passes only if false is really written over it.
    for (auto [texto, esperado] : std::map<std::string, bool>{{"1", true}, {"01", true}, {"0", false}, {"", false}, {"11 ", false}}) {
        Xml x;
        x.comodin = texto;
        Copiar(x);
        EXPECT_EQ(Bool(ajustes::Comodin), esperado) << "'" << texto << "'";
    }
}

TEST_F(Copia, CadaValorSeCopiaPorSuCuenta)
{
    // Mensaje absent counts as no message pending: the new message is taken.
    Registro().Borrar(ajustes::Mensaje);
    Xml x;
    auto r = Copiar(x);
    EXPECT_TRUE(r.completa);
    EXPECT_EQ(Valor(ajustes::TextoL1), "Hola");
    EXPECT_EQ(Bool(ajustes::Mensaje), true);
    EXPECT_EQ(Valor(ajustes::CosteQ), "0.75");
    EXPECT_EQ(Valor(ajustes::Temp), "26");

    // A file with fewer sections still copies what it has.
    x.secciones = 5;
    x.precios[0] = "0.80";
    x.temp = "27";
    // The prices are in s4 and still arrive, while temp is in the dropped s5 and keeps the 26 of
    // the first copy.
    r = Copiar(x);
    EXPECT_FALSE(r.completa);
    EXPECT_EQ(Valor(ajustes::CosteQ), "0.80");
    EXPECT_EQ(Valor(ajustes::Temp), "26");

    // A message missing one of its items is not half stored; the prices after it are copied.
    Registro().EscribirBool(ajustes::Mensaje, false);
    // The flag is cleared and "Nuevo" differs from the stored "Hola", so the malformed sixth line
    // is the only thing left to stop this message.
    Xml corto;
    corto.lineas[0] = "Nuevo";
    corto.lineas[5] = "<x>1</x>";
    corto.precios[0] = "0.90";
    r = Copiar(corto);
    EXPECT_FALSE(r.completa);
    EXPECT_EQ(Valor(ajustes::TextoL1), "Hola");
    EXPECT_EQ(Bool(ajustes::Mensaje), false);
    EXPECT_EQ(Valor(ajustes::CosteQ), "0.90");

    // An item holding elements, a file that is no XML, a missing file.
    Xml anidado;
    anidado.anfitrion = "11";
    anidado.puerto = "<x>1</x>";
    anidado.usuario = "99";
    r = Copiar(anidado);
    EXPECT_FALSE(r.completa);
    EXPECT_EQ(Valor(ajustes::Anfitrion), "11");
    EXPECT_EQ(Valor(ajustes::Usuario), "99") << "the items after a malformed one are copied";
    ASSERT_TRUE(GuardarArchivo(entorno.Ruta("XMLDat.xml"), std::string("<Datos><s0>")));
    Registro reg;
    // Nothing at all is written for an unreadable file, not even Comodin, which the readable
    // copies above always list.
    EXPECT_TRUE(CopiarAjustesServidor(entorno.Ruta("XMLDat.xml"), reg).escritos.empty());
    EXPECT_TRUE(CopiarAjustesServidor(entorno.Ruta("Falta.xml"), reg).escritos.empty());
}

// A served port outside 1-65535, or a price the float or the cents take for
// 0, is refused: the value in use stays; a good one is stored.
TEST_F(Copia, APortOrPriceThatIsNoneIsNotStored)
{
    Copiar(Xml{});
    // Each flag covers both the port and the price of its row. The first price is 1e-46, below the
    // smallest float, and becomes 0; "0,004" is 0.4 of a cent and rounds to 0, while "0,01" is one
    // whole cent.
    const struct {
        std::string puerto, precio;
        bool guardado;
    } casos[] = {
        {"99999", "0." + std::string(45, '0') + "1", false},
        {"65536", "0,004", false},
        {"0", "0", false},
        {"-21", "-0,75", false},
        {"21x", "", false},
        {"65535", "0,01", true},
        {"+21", "1,5", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.puerto + " / " + c.precio);
        // Both values are reset for each row, since an accepted row would otherwise change what a
        // refused one is expected to keep.
        Registro().EscribirCadena(ajustes::Puerto, "2121");
        Registro().EscribirCadena(ajustes::CosteQ, "0.75");
        Xml x;
        x.puerto = c.puerto;
        x.precios[0] = c.precio;
        // A refused value does not make the copy incomplete; that result is for missing or
        // malformed items.
        EXPECT_TRUE(Copiar(x).completa);
        // An accepted value is stored as the text served, so "+21" keeps its sign and "1,5" its
        // comma.
        EXPECT_EQ(Valor(ajustes::Puerto), c.guardado ? c.puerto : "2121");
        EXPECT_EQ(Valor(ajustes::CosteQ), c.guardado ? c.precio : "0.75");
    }
}
