// The file dialog of filter sets and bet import, driven by its controls' names
// in a temporary program folder.
#include "controls/Gancho.h"
#include "filters/GestorBDFiltros.h"
#include "filters/VentanaArchFiltros.h"
#include "platform/Archivos.h"
#include "platform/Settings.h"
#include "support/Entorno.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using brovena::Mensaje;
using brovena::prueba::ConEntorno;
namespace fs = std::filesystem;

namespace {

// Fixture that shows one dialog at a time and works it from outside, finding the controls by
// object name. The sets it reads into or saves belong to the fixture, and message boxes are
// replaced by a callback, so no test waits for a person.
class Dialogo : public ConEntorno {
protected:
    // Shows the dialog (not modal: its result is read once it is done).
    void Abrir(std::unique_ptr<TFArchFiltros> d)
    {
        // The new dialog is already built when this assignment destroys the one before. The
        // callback goes in before show, and it reads respuesta when a box is raised, so a test can
        // change the answer while the dialog is open.
        dialogo = std::move(d);
        dialogo->Mensajes = [this](const Mensaje& m) {
            mensajes.push_back(m.texto);
            return respuesta;
        };
        dialogo->show();
    }
    template <class T> T* Control(const char* nombre)
    {
        T* c = dialogo->findChild<T*>(QString::fromLatin1(nombre));
        // ASSERT cannot be used in a function that returns a value. A wrong name is reported here,
        // but the null pointer still goes back to the caller.
        EXPECT_NE(c, nullptr) << nombre;
        return c;
    }
    QPushButton* Boton(const char* n) { return Control<QPushButton>(n); }
    QListWidget* Lista(const char* n) { return Control<QListWidget>(n); }
    // Closing hides the dialog without destroying it, which is why result() can still be read
    // afterwards.
    bool Cerrado() const { return !dialogo->isVisible(); }
    std::vector<std::string> Archivos()
    {
        std::vector<std::string> r;
        for (int i = 0; i < Lista("ArchFiltros")->count(); ++i)
            r.push_back(Lista("ArchFiltros")->item(i)->text().toStdString());
        return r;
    }
    // The folder list's entry of a name.
    int EntradaCarpeta(const std::string& nombre)
    {
        // Blanks around the entry's text are ignored. The first match counts, and -1 means that
        // the folder is not listed.
        for (int i = 0; i < Lista("DirFiltros")->count(); ++i)
            if (Lista("DirFiltros")->item(i)->text().trimmed().toStdString() == nombre)
                return i;
        return -1;
    }
    void ClicCarpeta(const std::string& nombre)
    {
        const int i = EntradaCarpeta(nombre);
        // This ASSERT leaves the helper and not the test that called it; it keeps a missing entry
        // from being passed on as a null item.
        ASSERT_GE(i, 0) << nombre;
        // The signal is sent directly, so the click does not depend on the entry being scrolled
        // into view.
        emit Lista("DirFiltros")->itemClicked(Lista("DirFiltros")->item(i));
    }

    // The import of bets, into the fixture's set.
    void Importar() { Abrir(std::make_unique<TFArchFiltros>(nullptr, &apuestas, signos, &cuenta, 0, 0)); }

    TFiltrOpc opciones;
    MTApuestas apuestas;
    std::uint8_t signos[17][4] = {};
    int cuenta = -1;
    // Declared after the sets, marks and count whose addresses it receives, so it is destroyed
    // before them.
    std::unique_ptr<TFArchFiltros> dialogo;
    std::vector<std::string> mensajes;
    // The answer given to each box: true confirms, false declines.
    bool respuesta = true;
};

std::string Filtros(const std::string& nombre) { return "Dat/Filtros/" + nombre; }

} // namespace

// The dialog keeps clicks out until it is first active; ended before that,
// or destroyed, it takes its click filter along.
TEST_F(Dialogo, EndedBeforeItsActivationItTakesItsClickFilterAlong)
{
    // The first round ends the dialog with done and the second destroys it. The second round also
    // builds its dialog while the finished one still exists, so that one's late destruction must
    // not remove the new click filter.
    for (bool borrado : {false, true}) {
        Abrir(std::make_unique<TFArchFiltros>(nullptr, 2, 0, 0, &opciones));
        // Checked straight after show, before any event has been processed that could make the
        // dialog active.
        ASSERT_TRUE(brovena::HayGanchoAplicacion());
        if (borrado)
            dialogo.reset();
        else
            dialogo->done(2);
        EXPECT_FALSE(brovena::HayGanchoAplicacion()) << borrado;
    }
}

TEST_F(Dialogo, SavesAFreshSetUnderATypedNameReplacingAnOldOne)
{
    entorno.Escribir(Filtros("Semana.pqf"), std::string("old"));
    // Mode 1 saves and mode 2 loads. The next two arguments are a position: the dialog lands 460
    // to the right of and 142 below the 100, 200 given here.
    Abrir(std::make_unique<TFArchFiltros>(nullptr, 1, 100, 200, &opciones));
    EXPECT_EQ(dialogo->pos(), QPoint(560, 342));
    dialogo->move(0, 0);
    EXPECT_EQ(dialogo->pos(), QPoint(560, 342)) << "the dialog cannot be moved";

    EXPECT_EQ(Control<QLabel>("LFiltArch")->text().toStdString(), "G U A R D A R    F I L T R O S");
    // There is nothing to pick or delete when saving, so the file list and the delete button are
    // hidden and the folder list gets their room.
    EXPECT_TRUE(Lista("ArchFiltros")->isHidden());
    EXPECT_TRUE(Boton("BtBorrar")->isHidden());
    EXPECT_EQ(Lista("DirFiltros")->geometry(), QRect(23, 50, 239, 100));
    EXPECT_EQ(Boton("BtSelec")->text(), "Guardar");
    EXPECT_EQ(Boton("BtSelec")->geometry(), QRect(34, 181, 80, 24));
    EXPECT_EQ(Boton("BtSalir")->x(), 180);

    auto* nombre = Control<QLineEdit>("ENArchFilt");
    EXPECT_FALSE(nombre->isHidden());
    EXPECT_FALSE(Boton("BtSelec")->isEnabled()) << "disabled until a character is typed";
    QTest::keyClicks(nombre, "a");
    EXPECT_TRUE(Boton("BtSelec")->isEnabled());
    QTest::keyClick(nombre, Qt::Key_Backspace);
    EXPECT_FALSE(Boton("BtSelec")->isEnabled()) << "disabled again when emptied";
    QTest::keyClick(nombre, Qt::Key_Return);
    EXPECT_FALSE(Cerrado()) << "Enter in an empty box does nothing";

    // Only letters and digits, ten at most; accented letters are refused too.
    QTest::keyClicks(nombre, "Se ma-n.a");
    // The accented letter is sent as an event that carries text but no key code, so the box has to
    // judge the text itself.
    QKeyEvent acento(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("\u00f1"));
    QApplication::sendEvent(nombre, &acento);
    EXPECT_EQ(nombre->text(), "Semana");
    nombre->insert("X Y");
    EXPECT_EQ(nombre->text(), "SemanaXY") << "a paste keeps only what could be typed";
    nombre->setText("Semana");
    // Six letters leave room for four more characters, so the 5 is dropped.
    QTest::keyClicks(nombre, "12345");
    EXPECT_EQ(nombre->text(), "Semana1234");
    nombre->setText("Semana");

    QTest::keyClick(nombre, Qt::Key_Return);
    ASSERT_TRUE(Cerrado());
    EXPECT_EQ(dialogo->result(), 1);
    // An existing file of that name is replaced without a question; a confirmation box would have
    // left its text here.
    EXPECT_TRUE(mensajes.empty());
    const auto datos = entorno.Leer(Filtros("Semana.pqf"));
    // The old file held three bytes, so the exact size shows that it was replaced whole.
    ASSERT_EQ(datos.size(), kTamanoArchivoFiltros);
    EXPECT_EQ(datos, ImagenFiltros(opciones));
    EXPECT_FALSE(brovena::HayGanchoAplicacion());
}

TEST_F(Dialogo, LoadsTheSelectedSetIntoTheCallersOne)
{
    TFiltrOpc guardado;
    guardado.ActivarFiltro(4);
    guardado.DeSeleccionarNumSignos(3, 1);
    auto imagen = ImagenFiltros(guardado);
    // Skips the 12 flags and five rows of 239 bytes, which gives the sign count (5, 0) checked at
    // the end of the test.
    imagen[12 + 239 * 5 + 0] = 7; // any non-zero byte allows
    entorno.Escribir(Filtros("b.pqf"), imagen);
    // a.pqf holds a new set and is selected first, so loading it by mistake instead of b.pqf would
    // leave kind 4 off and fail below.
    entorno.Escribir(Filtros("a.pqf"), ImagenFiltros(TFiltrOpc()));
    entorno.Escribir(Filtros("notas.txt"), std::string("x"));

    Abrir(std::make_unique<TFArchFiltros>(nullptr, 2, 0, 0, &opciones));
    EXPECT_EQ(Control<QLabel>("LFiltArch")->text().toStdString(), "C A R G A R   F I L T R O S");
    EXPECT_EQ(Control<QLabel>("LFiltArch")->x(), 60);
    EXPECT_EQ(Archivos(), (std::vector<std::string>{"a.pqf", "b.pqf"})) << "the mask *.pqf";
    EXPECT_EQ(Lista("ArchFiltros")->currentRow(), 0) << "the first entry is selected";
    Lista("ArchFiltros")->setCurrentRow(1);
    QTest::mouseClick(Boton("BtSelec"), Qt::LeftButton);
    ASSERT_TRUE(Cerrado());
    EXPECT_EQ(dialogo->result(), 1);
    // The dialog fills the caller's object in place and hands back the same pointer, not a set of
    // its own.
    EXPECT_EQ(dialogo->Opciones(), &opciones);
    EXPECT_TRUE(opciones.FiltroActivo(4));
    EXPECT_FALSE(opciones.EsSelecNumSignos(3, 1));
    EXPECT_TRUE(opciones.EsSelecNumSignos(5, 0));
}

TEST_F(Dialogo, ASetThatCannotBeReadIsReportedAndTakesNothing)
{
    entorno.Escribir(Filtros("corto.pqf"), std::vector<std::uint8_t>(100, 0));
    Abrir(std::make_unique<TFArchFiltros>(nullptr, 2, 0, 0, &opciones));
    // No row is chosen here because the first entry is selected on opening.
    QTest::mouseClick(Boton("BtSelec"), Qt::LeftButton);
    ASSERT_TRUE(Cerrado());
    // A failed read closes the dialog with 2, the same result as leaving with Salir, so the caller
    // learns just that nothing was taken; the message tells the reason.
    EXPECT_EQ(dialogo->result(), 2);
    EXPECT_EQ(mensajes, (std::vector<std::string>{kMsgArchivoFiltrosInvalido}));
    // The set still equals a new one, so the bytes of the short file did not reach it.
    EXPECT_TRUE(opciones.MismasOpciones(TFiltrOpc()));

    // An empty folder offers nothing to read or delete.
    fs::remove(entorno.Ruta(Filtros("corto.pqf")));
    Abrir(std::make_unique<TFArchFiltros>(nullptr, 2, 0, 0, &opciones));
    EXPECT_EQ(Lista("ArchFiltros")->count(), 0);
    EXPECT_FALSE(Boton("BtSelec")->isEnabled());
    EXPECT_FALSE(Boton("BtBorrar")->isEnabled());
    QTest::mouseClick(Boton("BtSalir"), Qt::LeftButton);
    EXPECT_EQ(dialogo->result(), 2);
}

TEST_F(Dialogo, DeletesOnlyAfterOkAndOnlyTheListedFile)
{
    entorno.Escribir(Filtros("a.pqf"), std::string("a"));
    entorno.Escribir(Filtros("b.pqf"), std::string("b"));
    Abrir(std::make_unique<TFArchFiltros>(nullptr, 2, 0, 0, &opciones));
    respuesta = false;
    QTest::mouseClick(Boton("BtBorrar"), Qt::LeftButton);
    EXPECT_EQ(mensajes, (std::vector<std::string>{"Seguro que quiere Eliminar el Archivo"}));
    EXPECT_TRUE(entorno.Existe(Filtros("a.pqf"))) << "No deletes nothing";

    respuesta = true;
    QTest::mouseClick(Boton("BtBorrar"), Qt::LeftButton);
    EXPECT_FALSE(entorno.Existe(Filtros("a.pqf")));
    // The list is read again after a deletion and its first entry selected, so another click on
    // the button would act on b.pqf.
    EXPECT_EQ(Archivos(), (std::vector<std::string>{"b.pqf"}));
    EXPECT_EQ(Lista("ArchFiltros")->currentRow(), 0);
    EXPECT_FALSE(Cerrado()) << "the dialog stays open";

    // The entry turned into a link meanwhile: the link's target is not touched.
    entorno.Escribir("fuera.pqf", std::string("keep"));
    // The list still shows b.pqf from the last reading while the file on disk changes under it.
    // The deletion therefore has to look at the entry again at the moment of the click.
    fs::remove(entorno.Ruta(Filtros("b.pqf")));
    fs::create_symlink(entorno.Ruta("fuera.pqf"), entorno.Ruta(Filtros("b.pqf")));
    mensajes.clear();
    QTest::mouseClick(Boton("BtBorrar"), Qt::LeftButton);
    EXPECT_EQ(mensajes.back(), kMsgErrorEliminarArchivo);
    EXPECT_TRUE(fs::is_symlink(entorno.Ruta(Filtros("b.pqf"))));
    EXPECT_EQ(entorno.Leer("fuera.pqf").size(), 4u);
    // The list is read again after the failed deletion as well. With the link left out it is
    // empty, which disables both buttons.
    EXPECT_TRUE(Archivos().empty()) << "a link is never listed";
    EXPECT_FALSE(Boton("BtSelec")->isEnabled());
    EXPECT_FALSE(Boton("BtBorrar")->isEnabled());
}

TEST_F(Dialogo, FoldersAndDrivesMoveTheLists)
{
    // The file sits one level down, so the starting folder lists no sets and the buttons begin
    // disabled.
    entorno.Escribir("Dat/Filtros/Viejos/v.pqf", std::string("v"));
    Abrir(std::make_unique<TFArchFiltros>(nullptr, 2, 0, 0, &opciones));
    EXPECT_TRUE(Archivos().empty());
    EXPECT_FALSE(Boton("BtSelec")->isEnabled());
    ClicCarpeta("Viejos");
    EXPECT_EQ(Archivos(), (std::vector<std::string>{"v.pqf"}));
    EXPECT_TRUE(Boton("BtSelec")->isEnabled());
    EXPECT_TRUE(Boton("BtBorrar")->isEnabled());
    // The folder list also holds the folders above the open one, so a click on Dat goes up two
    // levels from Viejos.
    ClicCarpeta("Dat");
    EXPECT_GE(EntradaCarpeta("Filtros"), 0) << "the sub-folders of the folder opened";
    EXPECT_TRUE(Archivos().empty());
    EXPECT_FALSE(Boton("BtSelec")->isEnabled());

    auto* unidades = Control<QComboBox>("DriveComboBox1");
    ASSERT_GE(unidades->count(), 1);
    EXPECT_EQ(unidades->itemText(0), "/");
    emit unidades->activated(0);
    // The list holds the path down to the open folder, which is the current row, followed by its
    // sub-folders. At the root the current row is 0, so with 20 folders there the list has 21
    // entries and 21 - 1 = 0 + 20.
    EXPECT_EQ(Lista("DirFiltros")->count() - 1, Lista("DirFiltros")->currentRow() + int(brovena::ListarCarpetas("/").size()));
    EXPECT_EQ(Lista("DirFiltros")->currentRow(), 0) << "the root";
}

TEST_F(Dialogo, ASaveThatFailsIsReported)
{
    // The file is there just to make the folder exist. It is opened and then removed, so the
    // dialog is left pointing at a folder that is gone when the save starts.
    entorno.Escribir("Dat/Filtros/Ida/x.txt", std::string("x"));
    Abrir(std::make_unique<TFArchFiltros>(nullptr, 1, 0, 0, &opciones));
    ClicCarpeta("Ida");
    fs::remove_all(entorno.Ruta("Dat/Filtros/Ida"));
    QTest::keyClicks(Control<QLineEdit>("ENArchFilt"), "Perdido");
    QTest::mouseClick(Boton("BtSelec"), Qt::LeftButton);
    ASSERT_TRUE(Cerrado());
    // A failed save closes the dialog too, so the typed name is not offered again; the result is
    // the 2 of a dialog left without saving.
    EXPECT_EQ(dialogo->result(), 2);
    EXPECT_EQ(mensajes, (std::vector<std::string>{kMsgErrorGuardarFiltros}));
}

TEST_F(Dialogo, ImportsATextFileOfBets)
{
    // The second line mixes cases and ends its bet in 222, followed by the Pleno 2M, so row 2 must
    // read abcabcabcabccc.
    entorno.Escribir(Filtros("buenas.txt"), std::string("1X21X21X21X21X10\r\n1x21X21X21X2222M\r\n"));
    entorno.Escribir(Filtros("malas.txt"), std::string("1X21X21X21X21X\r\n\r\n1X21X21X21X21X\r\n"));
    Importar();
    EXPECT_EQ(Control<QLabel>("LFiltArch")->text().toStdString(), "C A R G A R   A P U E S T A S");
    EXPECT_EQ(Archivos(), (std::vector<std::string>{"buenas.txt", "malas.txt"})) << "the mask *.txt";
    QTest::keyClick(Boton("BtSelec"), Qt::Key_Return);
    ASSERT_TRUE(Cerrado());
    EXPECT_EQ(dialogo->result(), 1);
    EXPECT_EQ(cuenta, 2);
    EXPECT_EQ(std::string(apuestas.Fila(2) + 1, 14), "abcabcabcabccc");
    EXPECT_EQ(apuestas.LeerSigno(0, 1), 'a') << "home class 1 of the first line";
    EXPECT_EQ(apuestas.LeerSigno(0, 10), 'a') << "away class 0 of the first line";
    // Both bets have a 1 in match 1, which leaves one mark. In match 14 one has X and the other 2,
    // which leaves two.
    EXPECT_EQ(signos[1][1] + signos[1][2] + signos[1][3], 1);
    EXPECT_EQ(signos[14][2] + signos[14][3], 2);
    // The second line's Pleno is not the one kept, and the player is told.
    EXPECT_EQ(mensajes, (std::vector<std::string>{AvisoPlenosDistintos(1, 1, 0, 1)}));
    // The second import compares the whole list, so the notice of the first must not remain in it.
    mensajes.clear();

    Importar();
    Lista("ArchFiltros")->setCurrentRow(1);
    QTest::mouseClick(Boton("BtSelec"), Qt::LeftButton);
    EXPECT_EQ(dialogo->result(), 2);
    EXPECT_EQ(mensajes, (std::vector<std::string>{kMsgSignosIncorrectos}));
}

// The import opens in the folder the last Leer read from, at every opening
// and after a new start (the setting the program reads again), while that
// folder exists; leaving with Salir changes nothing, and the filter sets keep
// their own folder.
TEST_F(Dialogo, TheImportOpensWhereTheLastOneReadFrom)
{
    entorno.Escribir(Filtros("aqui.txt"), std::string("11111111111111\r\n"));
    entorno.Escribir(Filtros("Mias/lejos.txt"), std::string("1X21X21X21X21X\r\n"));
    // Thirteen signs make this file unreadable as bets, which is what the failed read further down
    // needs.
    entorno.Escribir(Filtros("Otras/mala.txt"), std::string("1X21X21X21X21\r\n"));
    const std::string ajuste = NucleoArchFiltros::kAjusteCarpetaImportar;

    Importar();
    EXPECT_EQ(Archivos(), std::vector<std::string>{"aqui.txt"}) << "the filter sets' folder at first";
    ClicCarpeta("Mias");
    QTest::mouseClick(Boton("BtSelec"), Qt::LeftButton);
    ASSERT_TRUE(Cerrado());
    ASSERT_EQ(dialogo->result(), 1);
    EXPECT_EQ(brovena::Registro().LeerCadena(ajuste), entorno.Ruta(Filtros("Mias")));
    // The first opening shows that the folder was kept; the second shows that leaving the first
    // with Salir did not change it.
    for (int vez = 0; vez < 2; ++vez) {
        Importar();
        EXPECT_EQ(Archivos(), std::vector<std::string>{"lejos.txt"}) << "opening " << vez;
        QTest::mouseClick(Boton("BtSalir"), Qt::LeftButton);
    }

    // A file that does not read was still read from its folder.
    Importar();
    // Otras lies beside Mias and is not listed while Mias is open, so the way there goes through
    // their common parent.
    ClicCarpeta("Filtros");
    ClicCarpeta("Otras");
    QTest::mouseClick(Boton("BtSelec"), Qt::LeftButton);
    EXPECT_EQ(dialogo->result(), 2);
    // The failed read left its message. It is dropped here because the last check of the test
    // expects that nothing else was reported.
    mensajes.clear();
    Importar();
    EXPECT_EQ(Archivos(), std::vector<std::string>{"mala.txt"});
    QTest::mouseClick(Boton("BtSalir"), Qt::LeftButton);

    // What a previous run left in the settings.
    brovena::Registro(true).EscribirCadena(ajuste, entorno.Ruta(Filtros("Mias")) + "/");
    Importar();
    EXPECT_EQ(Archivos(), std::vector<std::string>{"lejos.txt"}) << "a start that finds the setting";
    QTest::mouseClick(Boton("BtSalir"), Qt::LeftButton);
    // The setting still names Mias, but with the folder removed the import falls back to the
    // folder of the filter sets.
    fs::remove_all(entorno.Ruta(Filtros("Mias")));
    Importar();
    EXPECT_EQ(Archivos(), std::vector<std::string>{"aqui.txt"}) << "a folder gone";
    QTest::mouseClick(Boton("BtSalir"), Qt::LeftButton);

    brovena::Registro(true).EscribirCadena(ajuste, entorno.Ruta(Filtros("Otras")));
    Abrir(std::make_unique<TFArchFiltros>(nullptr, 2, 0, 0, &opciones));
    EXPECT_GE(EntradaCarpeta("Otras"), 0) << "the filter sets open in their folder";
    EXPECT_TRUE(Archivos().empty());
    EXPECT_EQ(mensajes, std::vector<std::string>{});
}

// Leer keeps the folder it read from once the read is done (the box about the
// file is shown before), and a Leer from the folder already kept leaves the
// settings file as it is.
TEST_F(Dialogo, TheImportWritesItsFolderAfterTheReadAndOnlyWhenItChanges)
{
    entorno.Escribir(Filtros("Mias/lejos.txt"), std::string("1X21X21X21X21X\r\n"));
    entorno.Escribir(Filtros("Mias/mala.txt"), std::string("1X21X21X21X21\r\n"));
    const std::string ajuste = NucleoArchFiltros::kAjusteCarpetaImportar;
    const std::string carpeta = entorno.Ruta(Filtros("Mias"));

    Importar();
    ClicCarpeta("Mias");
    Lista("ArchFiltros")->setCurrentRow(1);
    // The rest of the test needs a read that fails and raises a box, so the row is checked before
    // it is used.
    ASSERT_EQ(Lista("ArchFiltros")->currentItem()->text().toStdString(), "mala.txt");
    // A text that the setting cannot hold here: if no box were raised, durante would keep it and
    // the comparison with the empty string below would fail.
    std::string durante = "(no box)";
    // Replaces the fixture's callback for this dialog alone, to read the setting while the box is
    // up. It refers to local variables; the next Importar builds a dialog with the usual callback.
    dialogo->Mensajes = [&](const Mensaje& m) {
        mensajes.push_back(m.texto);
        durante = brovena::Registro().LeerCadena(ajuste);
        return respuesta;
    };
    QTest::mouseClick(Boton("BtSelec"), Qt::LeftButton);
    ASSERT_EQ(dialogo->result(), 2);
    EXPECT_EQ(mensajes, std::vector<std::string>{kMsgSignosIncorrectos});
    EXPECT_EQ(durante, "") << "not yet kept while the read's box shows";
    // The folder is kept although the read failed, because what counts is where the file was read
    // from.
    EXPECT_EQ(brovena::Registro().LeerCadena(ajuste), carpeta);

    // A line of its own at the end of the file goes with a rewrite.
    const std::string archivo = brovena::Registro::Archivo();
    const std::string marca = "; puesta por la prueba\n";
    {
        std::ofstream f(archivo, std::ios::app);
        f << marca;
    }
    // Read in binary, so the comparison covers each byte, line endings included.
    auto contenido = [&] {
        std::ifstream f(archivo, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    // Both are taken after the mark was added, since adding it changes the file itself.
    const std::string antes = contenido();
    const brovena::HuellaArchivo huella = brovena::HuellaDe(archivo);
    ASSERT_NE(antes.find(marca), std::string::npos);
    // Row 0 reads well and row 1 fails. Both outcomes pass through the step that keeps the folder,
    // and neither may touch the settings file when the folder is unchanged.
    for (int fila : {0, 1}) {
        mensajes.clear();
        Importar();
        ASSERT_EQ(Archivos(), (std::vector<std::string>{"lejos.txt", "mala.txt"}));
        Lista("ArchFiltros")->setCurrentRow(fila);
        QTest::mouseClick(Boton("BtSelec"), Qt::LeftButton);
        EXPECT_EQ(dialogo->result(), fila == 0 ? 1 : 2) << fila;
        EXPECT_EQ(contenido(), antes) << "the same folder again, row " << fila;
        // The equal content shows that the marked line survived; the HuellaDe comparison is there
        // for a rewrite that would put back the same bytes.
        EXPECT_TRUE(brovena::HuellaDe(archivo) == huella) << "not written again, row " << fila;
    }
}
