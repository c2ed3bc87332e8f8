// The Quinigol editor's saving through the bet classes, the forecast document,
// the text export, printing and leaving, through its headless core.
#include "FixturasQuiniGol.h"

#include "platform/XmlServicio.h"
#include "quinigol/Claseapuestasqg.h"
#include "quinigol/Clasequinigolm.h"
#include "quinigol/Clasequinigolr.h"
#include "quinigol/Clasequinigols.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

namespace {

using namespace brovena;
using namespace brovena::prueba;

// Helpers that read the forecast document back through the XML reader, so the tests below check
// marks by match, column and score and not by text position.
class QuiniGolGuardar : public ConEditorQG {
protected:
    // The text of element R<a><b> of block c (1 to 6) of match m in the document.
    static std::string R(const std::string& doc, int m, int c, int a, int b)
    {
        const auto raiz = LeerXmlServicio(doc);
        // An unreadable document yields a text that equals neither "X" nor the empty string, so
        // the comparisons with those two fail instead of dereferencing nothing.
        if (!raiz)
            return "(no document)";
        // Child 0 of a match holds the team names, so block c is child c without an offset, while
        // matches are shifted by one. Score 3-2 of match 2, column 1 is children 1, 1 and 4 * 3 +
        // 2 = 14. A missing child makes at() throw.
        return raiz->hijos.at(std::size_t(m - 1)).hijos.at(std::size_t(c)).hijos.at(std::size_t(4 * a + b)).texto;
    }
    // The marked R elements of a document: "m/c/ab" each.
    static std::vector<std::string> Marcadas(const std::string& doc)
    {
        std::vector<std::string> r;
        // The nesting fixes the order of the result: match, column, home goals, away goals. R
        // parses the document again for each of the 6 x 6 x 16 = 576 cells.
        for (int m = 1; m <= 6; ++m)
            for (int c = 1; c <= 6; ++c)
                for (int i = 0; i < 16; ++i)
                    if (R(doc, m, c, i / 4, i % 4) == "X")
                        r.push_back(std::to_string(m) + "/" + std::to_string(c) + "/" + std::to_string(i / 4) +
                                    std::to_string(i % 4));
        return r;
    }
};

TEST_F(QuiniGolGuardar, TheEmptyForecastDocumentByteForByte)
{
    // Spacing and line ends belong to the expectation, such as the three spaces after Rivales, as
    // the whole document is compared as one string.
    std::string esperado = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<!DOCTYPE PRONOSTICOS [\n"
                           "<!ELEMENT PRONOSTICOS (Encuentro,PlenoQ)>\n<!ELEMENT Encuentro (Rivales,Resultados)>\n"
                           "<!ELEMENT Rivales   (Local,Foraneo)>\n<!ELEMENT Local   (#PCDATA)>\n"
                           "<!ELEMENT Foraneo (#PCDATA)>\n"
                           "<!ELEMENT Resultados (R00,R01,R02,R03,R10,R11,R12,R13,R20,R21,R22,R23,R30,R31,R32,R33)>\n";
    const char* const r[16] = {"R00", "R01", "R02", "R03", "R10", "R11", "R12", "R13",
                               "R20", "R21", "R22", "R23", "R30", "R31", "R32", "R33"};
    for (const char* n : r)
        esperado += std::string("<!ELEMENT ") + n + " (#PCDATA)>\n";
    esperado += "] >\n<PRONOSTICOS>\n";
    // An empty document still has all six matches with six blocks of sixteen empty elements each;
    // unmarked cells are written, not left out.
    for (int m = 0; m < 6; ++m) {
        esperado += "<Encuentro>\n<Rivales>\n<Local></Local>\n<Foraneo></Foraneo>\n</Rivales>\n";
        for (int c = 0; c < 6; ++c) {
            esperado += "<Resultado>\n";
            for (const char* n : r)
                esperado += std::string("<") + n + "></" + n + ">\n";
            esperado += "</Resultado>\n";
        }
        esperado += "</Encuentro>\n";
    }
    esperado += "</PRONOSTICOS>\n";
    DocumentoPronosticoQG d;
    EXPECT_EQ(d.Bytes(), esperado);
    // Names are escaped text, ISO-8859-1 with references for the rest.
    d.PonerEquipos(2, "A&B <C>", "M\u00e1laga \u20ac");
    // The accented a is two bytes in UTF-8 but the single byte E1 in ISO-8859-1. The euro sign has
    // no place in that set and becomes the reference 8364.
    const std::string b = d.Bytes();
    EXPECT_NE(b.find("<Local>A&amp;B &lt;C&gt;</Local>"), std::string::npos);
    EXPECT_NE(b.find("<Foraneo>M\xe1laga &#8364;</Foraneo>"), std::string::npos);
    const auto raiz = LeerXmlServicio(b);
    ASSERT_TRUE(raiz);
    // Reading back undoes both the escapes and the encoding: second match, names element, second
    // name, in UTF-8 again.
    EXPECT_EQ(raiz->hijos[1].hijos[0].hijos[1].texto, "M\u00e1laga \u20ac");
}

TEST_F(QuiniGolGuardar, ASimpleBetIsSavedWithItsForecast)
{
    auto e = Abrir();
    // Twelve characters, one per slot, two slots per match, home first. Slots 3 and 4 hold 3 and
    // 2, and M is the written form of three goals.
    Columna(*e, 1, "003200000000"); // match 2: M-2
    Columna(*e, 2, "010000000000");
    e->Pulsar("BtGuardar");
    EXPECT_TRUE(mensajes.mensajes.empty());
    EXPECT_EQ(e->Guardada, 1);
    EXPECT_FALSE(e->C("BtGuardar").habilitado);
    EXPECT_TRUE(e->C("BtImpresion").habilitado);
    // A new object loads the bet from disk, so these checks see what was written and not what the
    // editor remembers.
    TQuiniGolS s(15, 7);
    ASSERT_EQ(s.GetNumSencillas(), 1);
    s.PonerNumFichero(1);
    s.CargarQuiniGolS();
    EXPECT_EQ(s.GetApuestas(), 2);
    EXPECT_EQ(s.MarcaLocal(2, 1, 3), 1);
    EXPECT_EQ(s.MarcaVisitante(2, 1, 2), 1);
    EXPECT_EQ(s.MarcaVisitante(1, 2, 1), 1);
    // Column 3 was never filled. Its goal 0 must read as unmarked, which keeps an empty column
    // distinct from one of 0-0 scores.
    EXPECT_EQ(s.MarcaLocal(2, 3, 0), 0);
    const std::string doc = e->Documento->Texto();
    EXPECT_EQ(R(doc, 2, 1, 3, 2), "X");
    EXPECT_EQ(Marcadas(doc).size(), 12u) << "one score a match in each of the two columns";
    EXPECT_EQ(R(doc, 1, 3, 0, 0), "") << "an empty column stays empty";
    EXPECT_EQ(e->Documento->Local(1), "L1");
    // Offline nothing is written for the upload.
    EXPECT_TRUE(ListarArchivos(temporal).empty());
    // A second save is not offered; the window ends with OK, even after a method change.
    e->Pulsar("LMultiple");
    e->Pulsar("BtSalir");
    EXPECT_TRUE(e->Cerrado);
    EXPECT_EQ(e->ResultadoModal, 1);
    EXPECT_EQ(pantalla.quitados, 1);
    EXPECT_FALSE(e->Marcas);
}

TEST_F(QuiniGolGuardar, AMultipleIsSavedWithItsDevelopment)
{
    // Slots 5 and 6 are the two sides of match 3: two goals by three give 2 x 3 = 6 bets, and the
    // slots not listed stay at 0.
    auto e = Multiple({{5, "01"}, {6, "123"}});
    e->Pulsar("BtGuardar");
    ASSERT_EQ(e->Guardada, 1);
    EXPECT_FALSE(e->Apuestas) << "the development lives only for the save";
    const std::string doc = e->Documento->Texto();
    std::vector<std::string> tercero;
    for (const std::string& x : Marcadas(doc))
        if (x[0] == '3')
            tercero.push_back(x);
    EXPECT_EQ(tercero, (std::vector<std::string>{"3/1/01", "3/1/02", "3/1/03", "3/1/11", "3/1/12", "3/1/13"}));
    TQuiniGolM m(15, 7);
    m.PonerNumFichero(1);
    m.CargarQuiniGolM();
    ASSERT_EQ(m.GetApuestas(), 6);
    EXPECT_EQ(m.NumDobles(), 1);
    EXPECT_EQ(m.NumTriples(), 1);
    // Results are indexed as 4 * home + away: 7 is 1-3, which the marks cover, and 0 is 0-0, which
    // they do not.
    EXPECT_EQ(m.ResultadoMarcado(3, 4 * 1 + 3), 1);
    EXPECT_EQ(m.ResultadoMarcado(3, 0), 0);
    EXPECT_EQ(m.MarcaVisitante(3, 1, 3), 1);
    const char* const pares[6] = {"01", "02", "03", "11", "12", "13"}; // slot 5 slowest, slot 6 fastest
    // The signs of a row begin at index 1, hence the + 1 before taking twelve characters.
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(std::string(m.ApuestasQG()->Fila(i) + 1, 12), std::string("0000") + pares[i - 1] + "000000") << i;
    e->Pulsar("BtSalir");
    EXPECT_EQ(e->ResultadoModal, 1);
}

TEST_F(QuiniGolGuardar, ListsAreSavedAsReducedBetsWithTheLevelOfTheirReduction)
{
    // Slots 1 and 2 give match 1 four results and slot 9 doubles them, hence the multiple's 8.
    // Letter F is index 5, the 1-1, and clicking it drops that result.
    auto e = Multiple({{1, "01"}, {2, "01"}, {9, "01"}});
    e->CRA1Click('F' - 'A', 1); // 3 x 2 = 6 direct bets beside the multiple's 8
    e->Pulsar("BtGenerar");
    ASSERT_EQ(e->NumApuestasLista, 6);
    e->Pulsar("BtGuardar");
    ASSERT_EQ(e->Guardada, 1);
    // The first index is the kind of bet, counted from 0, so 2 is the reduced kind; a generated
    // list is saved as one even when no reduction was made.
    EXPECT_EQ(e->NumGuardadasTipo[2][0], 1);
    EXPECT_TRUE(e->C("BtEliminar").habilitado);
    EXPECT_TRUE(e->Apuestas) << "the editor keeps the list it saved";
    // Back to the multiple, AL 3 of the same cells, its list saved.
    e->Pulsar("BtBorrar");
    e->Pulsar("BtAl3");
    // Remembered for the comparisons with the saved file. The test does not fix the size of the
    // reduction, it just requires some bets.
    const std::int32_t kept = e->NumApuestasReducidas;
    ASSERT_GT(kept, 0);
    e->Pulsar("BtGRedcAl");
    e->Pulsar("BtGuardar");
    ASSERT_TRUE(mensajes.mensajes.empty());
    EXPECT_EQ(e->NumGuardadasTipo[2][0], 2);

    // File numbers follow the order of saving: 1 is the direct list, 2 the AL 3 reduction.
    TQuiniGolR directa(15, 7), al3(15, 7);
    directa.PonerNumFichero(1);
    directa.CargarQuiniGolR();
    al3.PonerNumFichero(2);
    al3.CargarQuiniGolR();
    EXPECT_FALSE(directa.HayReduccion());
    EXPECT_EQ(directa.GetApuestas(), 6);
    EXPECT_TRUE(al3.HayReduccion());
    EXPECT_EQ(al3.ReducidaAl3(), 1);
    // With AL 3 set, the other three levels must all be zero.
    EXPECT_EQ(al3.ReducidaAl5() + al3.ReducidaAl4() + al3.ReducidaAl2(), 0);
    EXPECT_EQ(al3.GetApuestas(), kept);
    EXPECT_EQ(al3.NumDobles(), 3);
    EXPECT_EQ(al3.ResultadoMarcado(1, 5), 0) << "F stays unchosen";
    EXPECT_EQ(al3.ResultadoMarcado(1, 4), 1);
    // Goal 1 stays marked for the home side although 1-1 is dropped, because 1-0 still uses it.
    // Marks of goals and choices of results are saved separately.
    EXPECT_EQ(al3.MarcaLocal(1, 1, 1), 1);
    for (std::int32_t i = 1; i <= kept; ++i)
        EXPECT_EQ(std::string(al3.ApuestasQG()->Fila(i) + 1, 12), std::string(e->Apuestas->Fila(i) + 1, 12)) << i;
    const std::string doc = e->Documento->Texto();
    // The marks 0 and 1 on both sides cover 1-1 too, so the document shows it even though the list
    // leaves that result out.
    EXPECT_EQ(R(doc, 1, 1, 1, 1), "X") << "the document takes the marks of the goals";

    // The list goes out as text and is opened.
    e->Pulsar("BtEliminar");
    ASSERT_EQ(pantalla.abiertos.size(), 1u);
    std::vector<std::uint8_t> texto;
    ASSERT_TRUE(LeerArchivo(pantalla.abiertos[0], texto));
    // Twelve signs and the two characters of the line end make 14 bytes a bet, the last line
    // included.
    EXPECT_EQ(texto.size(), 14u * std::size_t(kept));
    EXPECT_EQ(std::string(texto.begin(), texto.begin() + 14), std::string(e->Apuestas->Fila(1) + 1, 12) + "\r\n");
    EXPECT_TRUE(e->C("BtEliminar").habilitado) << "on for the next export";
}

TEST_F(QuiniGolGuardar, TheExportWritesMForThreeAndALineABet)
{
    auto e = Abrir();
    // The list is put straight into the editor, without generating or saving, so its rows can hold
    // chosen signs.
    e->Apuestas = std::make_unique<MTApuestasQG>(2);
    const std::string filas[2] = {"001122330330", "012301230123"};
    for (int i = 1; i <= 2; ++i)
        for (int s = 1; s <= 12; ++s)
            e->Apuestas->SetSigno(i, char(s), std::uint8_t(filas[i - 1][std::size_t(s - 1)]));
    e->NumApuestasLista = 2;
    // The export button is switched on by hand, as no save has taken place here to enable it.
    e->Controles.Habilitado(e->Id("BtEliminar"), true);
    e->Controles.Visible(e->Id("BtEliminar"), true);
    e->Pulsar("BtEliminar");
    ASSERT_EQ(pantalla.abiertos.size(), 1u);
    std::vector<std::uint8_t> texto;
    ASSERT_TRUE(LeerArchivo(pantalla.abiertos[0], texto));
    // Each 3 becomes M and the other digits stay: 001122330330 is written as 001122MM0MM0.
    EXPECT_EQ(std::string(texto.begin(), texto.end()), "001122MM0MM0\r\n012M012M012M\r\n");
    EXPECT_EQ(pantalla.abiertos[0], ConEditorQG::entorno.Ruta("ApTemp.txt")) << "in the player's folder";
}

// A save that cannot be written names the bet file and the cause, for each
// kind of bet, and changes nothing else.
TEST_F(QuiniGolGuardar, AFailedSaveIsReportedAndChangesNothing)
{
    // The connection is reported as up. Offline nothing would be written for the upload anyway,
    // and the check for an empty upload folder would prove nothing.
    PonerPruebaConexion([] { return true; });
    const struct {
        const char* caso;
        int tipo;    // 1 simple, 2 multiple, 3 reduced
        int error;   // errno of the write; 0: the season folder is replaced by a file
        const char* mensaje;
    } casos[] = {
        {"folder replaced by a file", 1, 0,
         "No se ha podido guardar la apuesta en QuG1507S01.prq: la ruta no es una carpeta.."},
        {"disk full", 1, ENOSPC, "No se ha podido guardar la apuesta en QuG1507S01.prq: el disco esta lleno.."},
        {"read-only disk", 2, EROFS,
         "No se ha podido guardar la apuesta en QuG1507M01.prq: el disco es de solo lectura.."},
        {"disk full", 3, ENOSPC, "No se ha podido guardar la apuesta en QuG1507R01.prq: el disco esta lleno.."},
    };
    const std::string carpeta = ConEditorQG::entorno.Ruta("Dat/T15");
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.caso) + ", type " + std::to_string(c.tipo));
        mensajes.mensajes.clear();
        auto e = c.tipo == 1 ? Abrir() : Multiple({{1, "01"}, {2, "01"}, {9, "01"}});
        // A simple bet needs a complete column before it can be saved; twelve zeros are enough.
        if (c.tipo == 1)
            Columna(*e, 1, "000000000000");
        if (c.tipo == 3) {
            // Dropping one result and generating turns the same multiple into a list, which is
            // what makes the third kind of bet.
            e->CRA1Click('F' - 'A', 1);
            e->Pulsar("BtGenerar");
            ASSERT_EQ(e->NumApuestasLista, 6);
        }
        // This case uses a real obstacle: the season folder is set aside and a plain file takes
        // its name. The others fake the failure through the save hook.
        if (c.error == 0) {
            std::filesystem::rename(carpeta, carpeta + ".aparte");
            ConEditorQG::entorno.Escribir("Dat/T15", "no es una carpeta");
        } else {
            PonerPruebaGuardado([&](PasoGuardado p, const std::string&) {
                // Steps other than the write go through; the write alone fails. errno is set just
                // before returning, because the message's cause is taken from it.
                if (p != PasoGuardado::Escritura)
                    return true;
                errno = c.error;
                return false;
            });
        }
        e->Pulsar("BtGuardar");
        // The hook holds a reference to this round's case and would also fail later saves, so it
        // is removed before anything is checked.
        PonerPruebaGuardado({});
        // The real folder must be back before the listing below and before the next case opens its
        // editor.
        if (c.error == 0) {
            std::filesystem::remove(carpeta);
            std::filesystem::rename(carpeta + ".aparte", carpeta);
        }
        EXPECT_EQ(mensajes.Textos(), std::vector<std::string>{c.mensaje});
        EXPECT_EQ(e->Guardada, 0);
        EXPECT_TRUE(e->C("BtGuardar").habilitado);
        EXPECT_EQ(e->NumGuardadasTipo[0][0] + e->NumGuardadasTipo[1][0] + e->NumGuardadasTipo[2][0], 0);
        EXPECT_EQ(e->Libre, 1);
        EXPECT_TRUE(ListarArchivos(temporal).empty()) << "nothing is uploaded";
        // One match for the prefix means that no bet file, not even a partial one, was left beside
        // the matchday's own.
        EXPECT_EQ(ListarArchivos(carpeta, "QuG1507").size(), 1u) << "only the matchday file";
        if (c.tipo == 1) {
            // Leaving after a successful save gives 1; here nothing was saved, so it must give 2.
            e->Pulsar("BtSalir");
            EXPECT_EQ(e->ResultadoModal, 2) << "the window ends as without a save";
        }
    }
}

TEST_F(QuiniGolGuardar, PrintJobsGetTheMarksOrTheListWithItsRealCounts)
{
    auto e = Abrir();
    Columna(*e, 1, "012301230123");
    e->Pulsar("BtGuardar");
    e->Pulsar("BtImpresion");
    ASSERT_EQ(pantalla.impresiones.size(), 1u);
    EXPECT_EQ(pantalla.impresiones[0].clase, 1);
    EXPECT_EQ(pantalla.impresiones[0].left, e->PosLeft);
    // Each slot takes 28 entries, and goal g of column 1 lies at 1 + g. The column text has goal 1
    // in slot 2, so the entry is 28 * 2 + 2 = 58.
    EXPECT_EQ(pantalla.impresiones[0].marcas[28 * 2 + 2], 1) << "slot 2, column 1, goal 1";
    EXPECT_TRUE(e->C("PanelOpciones").visible);

    auto m = Multiple({{1, "0123"}, {2, "0123"}});
    // Four goals on each side give 16 results in match 1; P is index 15, the 3-3, and without it
    // 15 bets remain.
    m->CRA1Click('P' - 'A', 1);
    m->Pulsar("BtGenerar");
    m->Pulsar("BtGuardar");
    m->Pulsar("BtImpresion");
    ASSERT_EQ(pantalla.impresiones.size(), 2u);
    EXPECT_EQ(pantalla.impresiones[1].clase, 3);
    // The job carries a pointer to the editor's own list, not a copy, so it is valid only while
    // the editor keeps that list.
    EXPECT_EQ(pantalla.impresiones[1].lista, m->Apuestas.get());
    EXPECT_EQ(pantalla.impresiones[1].apuestas, 15u);
    // Six bets fit on a page: 15 bets fill two and leave three for a third.
    EXPECT_EQ(pantalla.impresiones[1].paginas, 3u);
    EXPECT_TRUE(m->C("PFlchasRedc").visible);
    // While a list is on show this button goes back to the multiple and drops the list; leaving
    // comes after that, and the reduced bet must be released as well.
    m->Pulsar("BtBorrar");
    m->Pulsar("BtSalir");
    EXPECT_FALSE(m->Apuestas);
    EXPECT_FALSE(m->QuiniGolR);
}

} // namespace
