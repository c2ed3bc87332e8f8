// The editor's frame: the constructors and their places, activation, the
// opening of each mode, the forecast document, and leaving with its result.
#include "FixturasEditor.h"

#include "model/Clasebdquinielas.h"
#include "model/Clasequinielasn.h"
#include "platform/Settings.h"

#include <gtest/gtest.h>

#include <set>

using namespace brovena;
using namespace brovena::prueba;

namespace {

// Records what the editor asks of its environment, so a test can count filter installs and
// removals separately and compare cursors and links in their order.
struct EntornoGrabado : EntornoEditor {
    int filtrosPuestos = 0, filtrosQuitados = 0;
    std::function<bool()> libre;
    std::vector<int> cursores;
    std::vector<std::string> enlaces;
    void PonerFiltroClics(std::function<bool()> l) override
    {
        ++filtrosPuestos;
        // The predicate is kept, not called: a test runs it later, after changing the editor's
        // state, to see what a mouse press would get at that moment.
        libre = std::move(l);
    }
    void QuitarFiltroClics() override { ++filtrosQuitados; }
    void CursorPantalla(int c) override { cursores.push_back(c); }
    bool AbrirEnlace(const std::string& url) override
    {
        enlaces.push_back(url);
        return true;
    }
};

// Fills the scrutiny seam with a report that writes nothing. It copies the season out of the
// editor during the call, so a season set too late would show as a wrong number.
struct EscrutinioGrabado : EscrutinioCubrirQuin {
    int informes = 0;
    std::uint16_t temporada = 0;
    void GenerarInformeTemporada(NucleoCubrirQuin& e) override
    {
        ++informes;
        temporada = e.Temporada;
    }
};

class Editor : public ConEditor {
protected:
    // The matchday file must be on disk before an editor opens. Its name carries season 15 and
    // matchday 07, the pair that Ver opens by default.
    Editor() { entorno.Escribir("Dat/T15/Qu1507.prq", ArchivoJornada(FilasSimples())); }
    // Takes an editor through placing, show and activation, in that order, for matchday 7. The
    // caller owns the editor; an environment passed in must outlive it, and by default there is
    // none.
    std::unique_ptr<NucleoCubrirQuin> Ver(std::uint8_t modo, std::uint16_t temporada = 15, EntornoEditor* e = nullptr)
    {
        auto n = std::make_unique<NucleoCubrirQuin>(e);
        n->CrearVer(temporada, 7, modo, 500, 100);
        n->FormShow();
        n->FormActivate();
        return n;
    }
};

TEST_F(Editor, ConstructorsPlaceTheWindowAndEveryModeOpens)
{
    auto c = AbrirCubrir();
    EXPECT_EQ(c->Modo, NucleoCubrirQuin::ModoCubrir);
    // Comparing the two coordinates as one pair makes a failure print both. The view mode below
    // expects the same left, a top 11 higher and a form 10 taller.
    EXPECT_EQ(std::pair(c->PosLeft, c->PosTop), (std::pair<std::int16_t, std::int16_t>(306, 120)));
    EXPECT_EQ(c->AltoFormulario, 524);
    EXPECT_EQ(c->C("LMenu").titulo, std::string(35, ' ') + "C U B R I R     Q U I N I E L A");
    // The matchday is padded to two digits, 7 giving 07. In view mode the same title ends after
    // the colon.
    EXPECT_EQ(c->C("GQuiniela").titulo, "    Q U I N I E L A  N\u00ba :  07  ");
    EXPECT_EQ(c->TipoQuiniela, 1) << "cover mode starts on the Sencilla";
    EXPECT_TRUE(c->C("RSencilla").marcado);
    EXPECT_EQ(c->C("LSencilla").colorFuente, kColorRojo);
    EXPECT_EQ(c->C("LMD").colorFuente, kColorPlata);
    EXPECT_TRUE(c->C("RMD").habilitado);
    EXPECT_TRUE(c->C("PanelSencillas").visible);
    EXPECT_TRUE(c->C("ImgJS").visible);
    EXPECT_EQ(c->QuinielaSN->NumFichero(), 1);
    EXPECT_TRUE(c->Documento);
    EXPECT_EQ(c->C("BtEliminar").titulo, "Eliminar") << "no Img/Ictxt.bmp: the caption stays";
    EXPECT_EQ(c->Controles.Foco(), c->Id("GQuiniela"));

    auto v = Ver(NucleoCubrirQuin::ModoVer);
    EXPECT_EQ(std::pair(v->PosLeft, v->PosTop), (std::pair<std::int16_t, std::int16_t>(306, 109)));
    EXPECT_EQ(v->AltoFormulario, 534);
    EXPECT_FALSE(v->C("Shape16").visible);
    EXPECT_EQ(v->C("SFondo").alto, 498);
    EXPECT_EQ(v->C("LMenu").titulo, std::string(38, ' ') + "V E R      Q U I N I E L A S");
    EXPECT_EQ(v->C("GQuiniela").titulo, "    Q U I N I E L A  N\u00ba :  ") << "not extended";
    EXPECT_EQ(v->C("BtOnLine").titulo, ".txt");
    EXPECT_EQ(v->C("BtOnLine").tamanoFuente, 11);
    EXPECT_FALSE(v->Documento);
    EXPECT_TRUE(v->Dictado);
    for (const char* n : {"BtPrAct", "BtPrBV", "BAleat1", "L1", "BPrAuto15", "BtGuardar"})
        EXPECT_FALSE(v->C(n).visible) << n;
    // In view mode the Pleno cells refuse selection, so a saved bet on show cannot be altered
    // through them.
    EXPECT_FALSE(v->CasillaDe(v->IdPleno(0, 0)).EsSelecionable());

    // One character is content enough: the file's presence makes the scrutiny open with its
    // BtEliminar button disabled and the hint that the hits are already counted.
    entorno.Escribir("Dat/T15/7UPrm.prq", std::string("x"));
    auto s = Ver(NucleoCubrirQuin::ModoEscrutinio);
    EXPECT_EQ(s->C("LMenu").titulo, std::string(29, ' ') + "E S C R U T I N I O    Q U I N I E L A");
    const Control& el = s->C("BtEliminar");
    EXPECT_TRUE(el.visible);
    EXPECT_FALSE(el.habilitado);
    EXPECT_EQ(std::tuple(el.izquierda, el.arriba, el.ancho, el.alto), std::tuple(124, 3, 31, 26));
    EXPECT_EQ(el.sugerencia, "Aciertos ya contabilizados");
    EXPECT_EQ(s->C("StringPrem").textos[0], (std::vector<std::string>{"PL 15", "14", "13", "12", "11", "10"}));
    EXPECT_EQ(s->C("Label17").titulo, "ACIERTOS :");
    EXPECT_EQ(s->C("LAptElec8").titulo, "ACIERTOS :");
    // The task and caption of BtGuardar change to the calculation even though the loop below finds
    // the button hidden in this mode.
    EXPECT_EQ(s->TareaBtGuardar, NucleoCubrirQuin::TareaGuardar::Calcular);
    EXPECT_EQ(s->C("BtGuardar").titulo, "Calcular");
    // Only On Line, the winnings and Salir of the button panel show.
    for (const char* n : {"BtOnLine", "BtPremios", "BtSalir"})
        EXPECT_TRUE(s->C(n).visible) << n;
    for (const char* n : {"BtImpresion", "BtGuardar", "BtBorrar"})
        EXPECT_FALSE(s->C(n).visible) << n;
    // The hidden buttons keep their order numbers, so BtSalir stays at 4 although two of the
    // buttons before it do not show.
    EXPECT_EQ(s->C("BtOnLine").orden, 0);
    EXPECT_EQ(s->C("BtImpresion").orden, 1);
    EXPECT_EQ(s->C("BtGuardar").orden, 3);
    EXPECT_EQ(s->C("BtSalir").orden, 4);
    // With the file gone a newly opened editor offers the ranking instead, which shows that the
    // hint is decided at opening.
    std::remove(entorno.Ruta("Dat/T15/7UPrm.prq").c_str());
    EXPECT_EQ(Ver(NucleoCubrirQuin::ModoEscrutinio)->C("BtEliminar").sugerencia, "Enviar a Ranking");
}

TEST_F(Editor, OnlyTheCoverModeReadsTheTemporaryFolderAndOnlyOnce)
{
    Temporal("ArchP.txt", TextoLae(std::vector<int>(50, 30)));
    // The view editor opens first on purpose: had it read the folder, the file would be gone
    // before the cover editor came to consume it.
    auto v = Ver(NucleoCubrirQuin::ModoVer);
    EXPECT_TRUE(EnTemporal("ArchP.txt"));
    auto c = AbrirCubrir();
    EXPECT_FALSE(EnTemporal("ArchP.txt"));
    EXPECT_EQ(c->NumFuentes, 1);
    // This file arrives after the first show, so its survival proves that the second FormShow left
    // the folder alone. PrimeraVez at 0 marks the first show as done.
    Temporal("BDPrUsers.xml", XmlUsuarios(3, {{1, 1, 1}}));
    c->FormShow();
    EXPECT_TRUE(EnTemporal("BDPrUsers.xml")) << "a second show does nothing";
    EXPECT_EQ(c->NumFuentes, 1);
    EXPECT_EQ(c->PrimeraVez, 0);
}

TEST_F(Editor, PicturesThatLoadAndPicturesThatDoNot)
{
    // The text is no decodable bitmap: these checks rest on the file being found and its full path
    // noted on the control, not on pixels.
    entorno.Escribir("Img/11.bmp", std::string("BM..."));
    entorno.Escribir("Img/Ictxt.bmp", std::string("BM..."));
    entorno.Escribir("Img/BoLaeN.bmp", std::string("BM..."));
    auto c = AbrirCubrir();
    EXPECT_EQ(c->C("L1").imagen, entorno.Ruta("Img/11.bmp"));
    EXPECT_EQ(c->C("L2").imagen, "") << "a missing picture leaves the control as it was";
    EXPECT_EQ(c->C("ImgLae").imagen, entorno.Ruta("Img/BoLaeN.bmp"));
    // When Img/Ictxt.bmp is there BtEliminar becomes the text export, with caption, hint and font
    // size to match. Without it the caption stays Eliminar, as the first test checks.
    EXPECT_EQ(c->C("BtEliminar").titulo, ".txt");
    EXPECT_EQ(c->C("BtEliminar").sugerencia, "Generar Archivo .txt");
    EXPECT_EQ(c->C("BtEliminar").tamanoFuente, 11);
}

TEST_F(Editor, ActivationInstallsTheClickFilterBoundToLibre)
{
    // Declared before the editor so that it is destroyed after it; the editor works with a pointer
    // to it.
    EntornoGrabado g;
    auto c = AbrirCubrir(&g);
    EXPECT_EQ(g.filtrosPuestos, 1);
    // Stops the test here if no predicate came, because calling an empty std::function throws.
    ASSERT_TRUE(g.libre);
    EXPECT_TRUE(g.libre());
    // The predicate taken at activation is called again without a new one being installed, so it
    // must read Libre at each call and not hold a copy of its value.
    c->Libre = 0;
    EXPECT_FALSE(g.libre()) << "presses are swallowed while busy";
    c->Libre = 1;
    for (const char* n : {"PAnulaSignos", "SSelec", "ShaPV", "ShapSV", "ShapTD", "SResult"})
        EXPECT_EQ(c->C(n).cursor, kNumCursorPincel) << n;
    c->FormActivate();
    EXPECT_EQ(g.filtrosPuestos, 2) << "again at every activation";
    c->BtSalirClick();
    // Two activations end in a single removal, so installs and removals do not come in pairs.
    EXPECT_EQ(g.filtrosQuitados, 1);
    // The whole list is compared: between opening and leaving the screen's cursor changes exactly
    // twice, to the wait cursor and back.
    EXPECT_EQ(g.cursores, (std::vector<int>{kCursorEspera, kCursorDefecto}));
}

TEST_F(Editor, TheResponsibleGamblingPageIsASettingAndOnlyAWebAddress)
{
    EntornoGrabado g;
    auto c = AbrirCubrir(&g);
    c->Pulsar("ImgJS");
    EXPECT_TRUE(g.enlaces.empty()) << "empty by default";
    // Two schemes that must be refused and two that must pass. The capitals in the last one check
    // that the scheme is compared without regard to case.
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "https://juego.example/", "HTTP://x.example"}) {
        // The setting changes between clicks on the same open editor, so it has to be read at each
        // click.
        Registro(true).EscribirCadena("ImgJS", url);
        c->Pulsar("ImgJS");
    }
    EXPECT_EQ(g.enlaces, (std::vector<std::string>{"https://juego.example/", "HTTP://x.example"}));
}

TEST_F(Editor, TheReportConstructorOnlyWritesTheReport)
{
    auto s = std::make_shared<EscrutinioGrabado>();
    CosturasCubrirQuin costuras;
    costuras.escrutinio = s;
    // This editor is never shown or activated, and Modo still being 0 afterwards shows that
    // CrearInforme did not open a mode.
    NucleoCubrirQuin e(nullptr, costuras);
    e.CrearInforme(12);
    EXPECT_EQ(s->informes, 1);
    EXPECT_EQ(s->temporada, 12);
    EXPECT_EQ(e.Modo, 0);
}

// The document as the template gives it, with the signs and goals filled in.
std::string Plantilla(const std::function<std::string(int, int, int)>& signo, const std::string& gl, const std::string& gf)
{
    // The result is compared whole with the document's text, so each space and line break in these
    // literals counts, the padding after Rivales included.
    std::string t = "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n<!DOCTYPE PRONOSTICOS [\n"
                    "<!ELEMENT PRONOSTICOS (Encuentro,PlenoQ)>\n<!ELEMENT Encuentro (Rivales,Resultados)>\n"
                    "<!ELEMENT Rivales   (Local,Foraneo)>\n<!ELEMENT Local   (#PCDATA)>\n<!ELEMENT Foraneo (#PCDATA)>\n"
                    "<!ELEMENT Resultados (Uno,Equis,Dos)>\n<!ELEMENT Uno   (#PCDATA)>\n<!ELEMENT Equis (#PCDATA)>\n"
                    "<!ELEMENT Dos   (#PCDATA)>\n<!ELEMENT PlenoQ (Gl,Gf)>\n<!ELEMENT Gl (#PCDATA)>\n"
                    "<!ELEMENT Gf (#PCDATA)>\n] >\n<PRONOSTICOS>\n";
    const char* const nombres[3] = {"Uno", "Equis", "Dos"};
    // Asks signo for 15 matches by 8 columns by 3 signs, with matches and columns counted from 1
    // and signs from 0. The names L1 to L15 and V1 to V15 have to agree with the matchday file of
    // the fixture.
    for (int m = 1; m <= 15; ++m) {
        t += "<Encuentro>\n<Rivales>\n<Local>L" + std::to_string(m) + "</Local>\n<Foraneo>V" + std::to_string(m) +
             "</Foraneo>\n</Rivales>\n";
        for (int c = 1; c <= 8; ++c) {
            t += "<Resultado>\n";
            for (int s = 0; s < 3; ++s)
                t += std::string("<") + nombres[s] + ">" + signo(m, c, s) + "</" + nombres[s] + ">\n";
            t += "</Resultado>\n";
        }
        t += "</Encuentro>\n";
    }
    return t + "<PlenoQ>\n<Gl>" + gl + "</Gl>\n<Gf>" + gf + "</Gf>\n</PlenoQ>\n</PRONOSTICOS>\n";
}

TEST_F(Editor, TheForecastDocumentFollowsTheGrid)
{
    auto c = AbrirCubrir();
    const auto vacio = [](int, int, int) { return std::string(); };
    EXPECT_EQ(c->Documento->Texto(), Plantilla(vacio, "", ""));
    // Column comes first, then match. The horizontal position inside the cell picks the sign: 25
    // falls on the X and 45 on the 2.
    c->ResultQ11MouseUp(1, 3, BotonRaton::Izquierdo, 25, 5); // X of match 3, column 1
    c->ResultQ11MouseUp(5, 9, BotonRaton::Izquierdo, 45, 5); // 2 of match 9, column 5
    // Marks the home side alone, so the document gets 3 in Gl while Gf stays empty.
    c->CPlenoL00MouseUp(0, 3, BotonRaton::Izquierdo);
    // A marked sign is written as the letter X whichever sign it is; the element around it, Uno,
    // Equis or Dos, tells which.
    const auto signos = [](int m, int col, int s) {
        return (m == 3 && col == 1 && s == 1) || (m == 9 && col == 5 && s == 2) ? std::string("X") : std::string();
    };
    EXPECT_EQ(c->Documento->Texto(), Plantilla(signos, "3", ""));
    EXPECT_EQ(c->EstadoCasillas[9][13 + 2], 1) << "bytes 13 to 15 for column 5";
    c->LimpiarPronosticosXML();
    EXPECT_EQ(c->Documento->Texto(), Plantilla(vacio, "", "")) << "names stay";

    DocumentoPronostico d;
    // One name holds a letter that Latin-1 has plus two characters XML must escape; the other is
    // the euro sign, which Latin-1 lacks.
    d.PonerEquipos(1, "R\u00e9al & <Co>", "\u20ac");
    const std::string b = d.Bytes();
    // The literal is split after the hexadecimal escape because the following letter a is itself a
    // hexadecimal digit and would be read as part of it.
    EXPECT_NE(b.find("<Local>R\xe9" "al &amp; &lt;Co&gt;</Local>"), std::string::npos);
    // A character outside Latin-1 goes out as a decimal reference: 20AC in hexadecimal is 8364.
    EXPECT_NE(b.find("<Foraneo>&#8364;</Foraneo>"), std::string::npos);
}

// ------------------------------------------------------------ leaving

class Salida : public Editor {
protected:
    void Base(const std::string& r)
    {
        TBDQuinielas b(15, 7);
        // The leading space fills position 0, so the results sit at 1 to 16: fourteen match signs
        // and the two Pleno sides.
        ASSERT_TRUE(b.PonerResultados((" " + r).c_str()));
    }
    std::string Guardados()
    {
        // A fresh object reads the results back, so the comparison is with what was stored and not
        // with the editor's own copy.
        TBDQuinielas b(15, 7);
        std::string r;
        for (int i = 1; i <= 16; ++i)
            r += b.Resultado(std::int8_t(i));
        return r;
    }
};

TEST_F(Salida, ScrutinyAsksToStoreChangedResults)
{
    // Position 4 holds an a, so changing it to b turns abca into abcb at the start of the expected
    // string. The last two characters are the Pleno sides, positions 15 and 16.
    const std::string original = "abcabcabcabcab11";
    struct Caso {
        const char* que;
        std::function<void(NucleoCubrirQuin&)> cambio;
        bool respuesta;
        bool pregunta;
        std::string guardado;
        int resultado;
    } const casos[] = {
        {"nothing changed", [](NucleoCubrirQuin&) {}, true, false, original, 2},
        {"one result, Cancel", [](NucleoCubrirQuin& e) { e.Resultados[4] = 'b'; }, false, true, original, 2},
        {"one result, OK", [](NucleoCubrirQuin& e) { e.Resultados[4] = 'b'; }, true, true, "abcbbcabcabcab11", 1},
        {"both Pleno sides, OK", [](NucleoCubrirQuin& e) { e.Resultados[15] = '3', e.Resultados[16] = '0'; }, true,
         true, "abcabcabcabcab30", 1},
    };
    for (const Caso& c : casos) {
        // Each case stores the original again before opening, since an earlier OK has changed the
        // base and the editor compares with what was there.
        Base(original);
        mensajes.mensajes.clear();
        mensajes.respuesta = c.respuesta;
        auto e = Ver(NucleoCubrirQuin::ModoEscrutinio);
        c.cambio(*e);
        e->BtSalirClick();
        EXPECT_EQ(mensajes.mensajes.size(), c.pregunta ? 1u : 0u) << c.que;
        if (c.pregunta) {
            EXPECT_EQ(mensajes.mensajes[0].tipo, TipoMensaje::Pregunta);
            EXPECT_EQ(mensajes.mensajes[0].texto, "Los signos han variado, quiere Guardarlos.");
        }
        EXPECT_EQ(Guardados(), c.guardado) << c.que;
        EXPECT_TRUE(e->Cerrado);
        // The modal result is 1 when changed results were stored, and 2 when nothing changed or
        // the question was refused.
        EXPECT_EQ(e->ResultadoModal, c.resultado) << c.que;
        EXPECT_EQ(e->Libre, 1);
    }
}

TEST_F(Salida, HalfAPlenoIsDroppedAndAnUnwritableBaseIsReported)
{
    Base("abcabcabcabcabnn");
    auto e = Ver(NucleoCubrirQuin::ModoEscrutinio);
    // The away side stays n, so leaving puts the home side back to n before comparing, and no
    // question is asked.
    e->Resultados[15] = '2';
    e->BtSalirClick();
    EXPECT_TRUE(mensajes.mensajes.empty()) << "the home side alone is dropped: nothing changed";
    EXPECT_EQ(e->Resultados[15], 'n');
    EXPECT_EQ(e->ResultadoModal, 2);

    // Season 16 has no folder: its results base cannot be written.
    e = Ver(NucleoCubrirQuin::ModoEscrutinio, 16);
    // No message has come so far, so the two counted below belong to this departure: the question,
    // then the error once the write fails.
    e->Resultados[1] = 'a';
    e->BtSalirClick();
    ASSERT_EQ(mensajes.mensajes.size(), 2u);
    EXPECT_EQ(mensajes.mensajes[1].tipo, TipoMensaje::Error);
    EXPECT_EQ(e->ResultadosGuardados, 0);
    EXPECT_EQ(e->ResultadoModal, 2);
}

TEST_F(Salida, CoverAndViewResults)
{
    auto c = AbrirCubrir();
    c->Pulsar("BtSalir");
    EXPECT_EQ(c->ResultadoModal, 2);
    EXPECT_FALSE(c->Documento) << "released";
    EXPECT_FALSE(c->QuinielaSN);
    c = AbrirCubrir();
    // The flag of a saved bet is what turns the cover editor's result from 2 into 1. Key 13,
    // Enter, leaves just as the click does.
    c->QuinielaGuardada = 1;
    c->BtSalirKeyPress(13);
    EXPECT_EQ(c->ResultadoModal, 1);
    auto v = Ver(NucleoCubrirQuin::ModoVer);
    v->BtSalirClick();
    EXPECT_EQ(v->ResultadoModal, 1);
}

} // namespace
