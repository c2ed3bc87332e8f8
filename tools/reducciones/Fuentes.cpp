/*
 * Turns the source files of the reduction library into an in-memory Fuentes, builds a Biblioteca
 * from it, and writes the sources back after a search has changed them. ConstruirEnviada runs the
 * shipping path: LeerFuentes reads the files, Completas compares them with the record, Construir
 * makes the library and DentroDeCotas checks the sizes. A search instead edits the Fuentes through
 * PonerColumnas and the line files, may pass Arreglos to Construir so that sums are mended or
 * dropped, and finishes with EscribirFuentes. Cells are keyed by (d, t, r) in memory, while the
 * tables on disk give the level, 14 - r. Failures are reported as text and a false return, which
 * callers pass up.
 */
#include "Fuentes.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <tuple>

#include "platform/Archivos.h"

namespace brovena::reducciones {

namespace {

// Returning false lets a caller report and fail in one expression, as in "return Falla(...)" or
// "bien = Falla(...)".
bool Falla(const std::string& s)
{
    std::fprintf(stderr, "%s\n", s.c_str());
    return false;
}

// The fields of a line of a table, split at its tabs (an empty one at the end
// where the line ends in a tab).
std::vector<std::string> Campos(const std::string& linea)
{
    std::vector<std::string> campos;
    std::string campo;
    std::istringstream s(linea);
    while (std::getline(s, campo, '\t'))
        campos.push_back(campo);
    // getline yields nothing after a final tab, so "a\tb\t" gives two fields in the loop and the
    // third, empty one is added here. Without it a table line whose last field is empty would have
    // the wrong number of fields.
    if (!linea.empty() && linea.back() == '\t')
        campos.emplace_back();
    return campos;
}

// A whole number of at most 12 digits, nothing else.
bool Numero(const std::string& w, std::int64_t& v)
{
    // The limit of 12 digits keeps the value well inside 64 bits, so stoll cannot throw. Signs,
    // spaces and empty fields are refused, and v keeps its old value on false, so results are
    // never negative.
    if (w.empty() || w.size() > 12 || !std::all_of(w.begin(), w.end(), [](char x) { return x >= '0' && x <= '9'; }))
        return false;
    v = std::stoll(w);
    return true;
}

// Reads a table of tab-separated fields, a line an entry (lines starting with
// '#' and empty ones passed over), each entry's fields given to entrada; false,
// with the line that is not one of the table's, or when the file cannot be
// read, with what the file is (que).
bool LeerTabla(const std::string& ruta, const std::string& que, std::string* error,
               const std::function<bool(const std::vector<std::string>&)>& entrada)
{
    std::ifstream in(ruta);
    if (!in) {
        if (error)
            *error = "cannot read " + ruta + ", " + que;
        return false;
    }
    std::string linea;
    // n counts comments and empty lines too, so the number in the message is the line's place in
    // the file.
    for (int n = 1; std::getline(in, linea); ++n) {
        // The tests run left to right: entrada never sees an empty line or a comment, and the
        // first entry it refuses ends the reading. Entries taken before that one stay with the
        // caller.
        if (linea.empty() || linea[0] == '#' || entrada(Campos(linea)))
            continue;
        if (error)
            *error = ruta + ":" + std::to_string(n) + ": not a line of " + que;
        return false;
    }
    return true;
}

// What an item of each file of the record is, in the messages.
std::string Item(const std::string& archivo, const Fuentes& f)
{
    // rfind with position 0 can match only at the start, so this is a prefix test. The names with
    // an article are for files holding one item; the others go without, since Completas puts "the"
    // before them or an "s" after them.
    if (archivo.rfind("bases/", 0) == 0)
        return "the system";
    if (archivo.rfind("columnas/", 0) == 0)
        return "the code";
    if (archivo == "particiones.txt")
        return "partitioned sum";
    if (archivo == "amalgamas.txt")
        return "amalgamated sum";
    return archivo == f.NombreMatrices() ? "matrix code" : "line";
}

// Where a file of the record lies.
std::string RutaDe(const Fuentes& f, const std::string& archivo)
{
    // The record writes "bases/" for a folder that may lie elsewhere, so its 6 characters are
    // replaced by the real path f.bases. The other names are already relative to the folder of the
    // matrices file.
    if (archivo.rfind("bases/", 0) == 0)
        return f.bases + "/" + archivo.substr(6);
    return f.Carpeta() + "/" + archivo;
}

// A file of text written only when its text changes.
bool Poner(const std::string& ruta, const std::string& texto)
{
    std::vector<std::uint8_t> antes;
    // A file that is missing or cannot be read fails the first test and is simply written.
    if (LeerArchivo(ruta, antes) && std::string(antes.begin(), antes.end()) == texto)
        return true;
    if (GuardarArchivo(ruta, texto))
        return true;
    return Falla("cannot write " + ruta);
}

// Puts the sums of a file into the library in their order. One that does not
// apply is mended (kept as mended) or dropped by arreglar when there is one;
// else the build stops with what mensaje tells of the line.
template <class L, class Poner, class Mensaje>
bool PonerSumas(ArchivoLineas<L>& archivo, Poner&& poner, const std::function<bool(L&)>& arreglar,
                Mensaje&& mensaje)
{
    // Each sum enters the library before the next is tried, because a later one may be built on a
    // system an earlier one made.
    for (std::size_t k = 0; k < archivo.items.size(); ++k) {
        // A copy, so that a failed mending leaves the line in the file as it was until Cambiar or
        // Quitar decides.
        L l = archivo.items[k];
        std::string por;
        if (poner(l, &por))
            continue;
        if (!arreglar)
            return Falla(mensaje(l, k, por));
        // A mended line has to be accepted by poner as well; the word of arreglar alone does not
        // keep it.
        if (arreglar(l) && poner(l, nullptr)) {
            archivo.Cambiar(k, l);
        } else {
            archivo.Quitar(k);
            // The next line has moved into place k, so k must be visited again. At k = 0 the
            // unsigned index wraps round and the loop's ++k brings it back to 0.
            --k;
        }
    }
    return true;
}

} // namespace

std::string Fuentes::Carpeta() const { return CarpetaDe(matrices); }

std::string Fuentes::NombreMatrices() const
{
    const std::size_t barra = matrices.find_last_of('/');
    // With "datos/matrices.txt" barra is 5 and the name starts at 6; a path without a slash is
    // itself the name.
    return barra == std::string::npos ? matrices : matrices.substr(barra + 1);
}

void Fuentes::PonerColumnas(const Clave& celda, Codigo c)
{
    columnas[celda] = std::move(c);
    // The old comment belonged to the code just replaced. The new one has none until Nota gives it
    // one, and puestas is how Nota finds it.
    notas.erase(celda);
    puestas.insert(celda);
}

void Fuentes::Nota(const std::string& comentario)
{
    codigos.Nota(comentario);
    particiones.Nota(comentario);
    amalgamas.Nota(comentario);
    // Codes that were read and not replaced keep their own comment. The test on columnas keeps
    // notas from gaining an entry for a cell that no longer has a code.
    for (const Clave& k : puestas)
        if (columnas.count(k))
            notas[k] = comentario;
}

bool LeerCotas(const std::string& ruta, std::vector<Cota>& cotas, std::string* error)
{
    cotas.clear();
    return LeerTabla(ruta, "the table of bounds", error, [&](const std::vector<std::string>& campos) {
        Cota c;
        std::int64_t nivel = 0, d = 0, t = 0;
        // The lower bound may be empty, and abajo then stays 0; the other five fields must be
        // numbers. Levels and digits are checked as 64-bit values before they are narrowed to int
        // below.
        if (campos.size() != 6 || !Numero(campos[0], nivel) || !Numero(campos[1], d) || !Numero(campos[2], t) ||
            !Numero(campos[3], c.arriba) || (!campos[4].empty() && !Numero(campos[4], c.abajo)) ||
            !Numero(campos[5], c.tope) || nivel < 11 || nivel > 13 || d + t < 1 || d + t > 14)
            return false;
        c.nivel = int(nivel);
        c.d = int(d);
        c.t = int(t);
        cotas.push_back(c);
        return true;
    });
}

RegistroFuentes RegistroDe(const Fuentes& f)
{
    RegistroFuentes r;
    // The key holds (d, t, r) but the file names take r first, hence the unpacking. Bases and
    // column codes are maps by cell, so each entry counts exactly 1.
    for (const auto& [k, c] : f.recocidos) {
        const auto [d, t, rr] = k;
        r[{"bases/" + NombreBase(rr, d, t), k}] = 1;
    }
    for (const auto& [k, c] : f.columnas) {
        const auto [d, t, rr] = k;
        r[{"columnas/" + NombreColumnas(rr, d, t), k}] = 1;
    }
    for (const CodigoMatriz& m : f.codigos.items)
        ++r[{f.NombreMatrices(), Clave{m.d, m.t, m.r}}];
    for (const LineaParticion& l : f.particiones.items)
        ++r[{"particiones.txt", Clave{l.d, l.t, l.r}}];
    for (const LineaAmalgama& l : f.amalgamas.items)
        ++r[{"amalgamas.txt", Clave{l.d, l.t, l.r}}];
    return r;
}

std::string TextoRegistro(const RegistroFuentes& r)
{
    std::string s = "# The sources the reduction library is made with (tools/reducciones/Fuentes.h): every file\n"
                    "# of bases/ and columnas/ and, for each text file, the cells of its lines and how many.\n"
                    "# The build stops, naming the file and the cell, where the sources hold fewer. The\n"
                    "# searches write it with the files; generar_reducciones --registrar <folder> writes it\n"
                    "# from the files as they stand.\n"
                    "# file\tlevel\td\tt\titems\n";
    // By file, then level by level, as the tables of the library go.
    std::vector<std::tuple<std::string, int, int, int, int>> lineas;
    for (const auto& [k, n] : r) {
        const auto [d, t, rr] = k.second;
        // r is placed ahead of d and t so that the sort groups the lines of a file by level: r =
        // 1, written as level 13, comes first and r = 3, level 11, last. The fixed order also
        // gives the same text for the same sources, which lets Poner leave the file alone.
        lineas.emplace_back(k.first, rr, d, t, n);
    }
    std::sort(lineas.begin(), lineas.end());
    for (const auto& [archivo, rr, d, t, n] : lineas) {
        s += archivo + "\t" + std::to_string(14 - rr) + "\t" + std::to_string(d) + "\t" + std::to_string(t) + "\t" +
             std::to_string(n) + "\n";
    }
    return s;
}

bool LeerRegistro(const std::string& ruta, RegistroFuentes& r, std::string* error)
{
    r.clear();
    return LeerTabla(ruta, "the record of the sources the library is made with", error,
                     [&](const std::vector<std::string>& c) {
                         std::int64_t nivel = 0, d = 0, t = 0, items = 0;
                         if (c.size() != 5 || !Numero(c[1], nivel) || !Numero(c[2], d) || !Numero(c[3], t) ||
                             !Numero(c[4], items) || nivel < 11 || nivel > 13 || d + t < 1 || d + t > 14 || items < 1)
                             return false;
                         // Level and radius add up to 14, so levels 11 to 13 give radii 3 to 1,
                         // the same range PorCelda goes through.
                         const int rr = 14 - int(nivel);
                         const std::string& a = c[0];
                         // A file of a cell is named for it and holds one item; a text file lies in the folder.
                         if (a.rfind("bases/", 0) == 0 || a.rfind("columnas/", 0) == 0) {
                             // The name is rebuilt from the level, d and t of the line and must
                             // match exactly, so a line cannot name the file of one cell and the
                             // numbers of another.
                             if (items != 1 || (a != "bases/" + NombreBase(rr, int(d), int(t)) &&
                                                a != "columnas/" + NombreColumnas(rr, int(d), int(t))))
                                 return false;
                         } else if (a.empty() || a.find('/') != std::string::npos) {
                             return false;
                         }
                         // emplace reports false when the file and cell are already there, so a
                         // repeated line is refused instead of replacing the first count.
                         return r.emplace(std::make_pair(a, Clave{int(d), int(t), rr}), int(items)).second;
                     });
}

bool Completas(const Fuentes& f, const RegistroFuentes& r)
{
    const RegistroFuentes hay = RegistroDe(f);
    const std::string registro = f.Carpeta() + "/" + kRegistro;
    std::set<std::string> ausentes;
    bool bien = true;
    for (const auto& [k, n] : r) {
        const auto& [archivo, celda] = k;
        const auto it = hay.find(k);
        const int tiene = it == hay.end() ? 0 : it->second;
        // Only a shortage counts. Sources beyond the record pass, and so do files and cells it
        // does not name.
        if (tiene >= n)
            continue;
        bien = false;
        const auto [d, t, rr] = celda;
        const std::string ruta = RutaDe(f, archivo), item = Item(archivo, f);
        if (n == 1 && (archivo.rfind("bases/", 0) == 0 || archivo.rfind("columnas/", 0) == 0)) {
            Falla(ruta + ": missing: " + item + " of " + Celda(d, t, rr) + " the library is made with (" + registro + ")");
            continue;
        }
        // A missing text file may be short for many cells; ausentes has the file itself reported
        // once, while the message for each cell still follows.
        if (!ExisteArchivo(ruta) && ausentes.insert(archivo).second)
            Falla(ruta + ": missing: the library is made with its lines (" + registro + ")");
        // With 5 recorded and 2 present this reads "3 of the 5 matrix codes"; with 1 recorded it
        // reads "the matrix code".
        const std::string cuantos =
            n == 1 ? "the " + item : std::to_string(n - tiene) + " of the " + std::to_string(n) + " " + item + "s";
        Falla(ruta + ": missing " + cuantos + " of " + Celda(d, t, rr) + " the library is made with (" + registro + ")");
    }
    return bien;
}

bool LeerFuentes(const std::string& bases, const std::string& matrices, Fuentes& f)
{
    f = Fuentes{};
    f.bases = bases;
    f.matrices = matrices;
    bool bien = true;
    PorCelda([&](int d, int t, int r) {
        const std::string ruta = bases + "/" + NombreBase(r, d, t);
        // PorCelda cannot be stopped, so after a failure the remaining cells fall through here. A
        // file that does not exist is no error at this point, since not every cell has one;
        // Completas is what compares the files with the record.
        if (!bien || !ExisteArchivo(ruta))
            return;
        Codigo c;
        if (!LeerBase(ruta, d, t, c)) {
            bien = Falla(ruta + " is not a system of " + Celda(d, t, r));
            return;
        }
        c.origen = "annealing over the columns (bases/)";
        f.recocidos[{d, t, r}] = std::move(c);
    });
    const std::string carpeta = f.Carpeta();
    PorCelda([&](int d, int t, int r) {
        const std::string ruta = carpeta + "/columnas/" + NombreColumnas(r, d, t);
        if (!bien || !ExisteArchivo(ruta))
            return;
        Codigo c;
        int rr = 0;
        std::string nota;
        // The file states its own radius and dimensions, and these must agree with the cell its
        // name stands for. Otherwise the code would be filed under the wrong key.
        if (!LeerColumnas(ruta, c, rr, &nota) || rr != r || c.d != d || c.t != t) {
            bien = Falla(ruta + " is not a code of " + Celda(d, t, r));
            return;
        }
        f.columnas[{d, t, r}] = std::move(c);
        if (!nota.empty())
            f.notas[{d, t, r}] = nota;
    });
    std::string error;
    // The chain stops at the first file that fails, so error holds that file's message.
    if (bien && (!f.codigos.LeerDe(matrices, &error, false) ||
                 !f.particiones.LeerDe(carpeta + "/particiones.txt", &error, true) ||
                 !f.amalgamas.LeerDe(carpeta + "/amalgamas.txt", &error, true)))
        bien = Falla(error);
    return bien;
}

bool Construir(Fuentes& f, Biblioteca& b, const Arreglos* arreglos)
{
    // Starts from an empty library, so nothing of an earlier build in b survives. After a false
    // return b is only partly built.
    b = Biblioteca{};
    b.BasesConocidas();
    for (const auto& [k, c] : f.recocidos) {
        const auto [d, t, r] = k;
        if (!b.Poner(c, r))
            return Falla(f.bases + "/" + NombreBase(r, d, t) + ": the system of " + Celda(d, t, r) + " does not cover");
    }
    for (std::size_t k = 0; k < f.codigos.items.size(); ++k) {
        const CodigoMatriz& m = f.codigos.items[k];
        if (!b.Poner(DeMatriz(m), m.r))
            return Falla(f.matrices + ":" + std::to_string(f.codigos.Linea(k)) + ": the matrix code of " +
                         Celda(m.d, m.t, m.r) + " does not cover");
    }
    for (const auto& [k, c] : f.columnas) {
        const auto [d, t, r] = k;
        if (!b.Poner(c, r))
            return Falla(f.Carpeta() + "/columnas/" + NombreColumnas(r, d, t) + ": the code of " + Celda(d, t, r) +
                         " does not cover");
    }
    // The codes are all in before this point, and the sums come after it, since they ask b for
    // systems and sizes.
    b.Calcular();
    std::function<bool(LineaParticion&)> particion;
    // Without an arreglo the function stays empty, and PonerSumas takes that as the order to stop
    // at the first sum that does not apply.
    if (arreglos && arreglos->particion)
        particion = [&](LineaParticion& l) {
            // The system and size are asked for when the line fails, not beforehand, so they
            // reflect the sums already put in.
            return arreglos->particion(l, b.Construir(l.d1(), l.t1(), l.r1), b.Tam(l.d, l.t, l.r));
        };
    const bool particiones = PonerSumas(
        f.particiones, [&](const LineaParticion& l, std::string* por) { return b.PonerParticion(l, por); }, particion,
        [&](const LineaParticion& l, std::size_t k, const std::string& por) {
            return f.Carpeta() + "/particiones.txt:" + std::to_string(f.particiones.Linea(k)) +
                   ": the partitioned sum of " + Celda(l.d1(), l.t1(), l.r1) + " for " + Celda(l.d, l.t, l.r) + " " +
                   por;
        });
    if (!particiones)
        return false;
    // The amalgamated sums come second and can therefore rest on systems the partitioned sums have
    // improved; swapping the two passes could change what they are built on.
    std::function<bool(LineaAmalgama&)> amalgama;
    if (arreglos && arreglos->amalgama)
        amalgama = [&](LineaAmalgama& l) {
            return arreglos->amalgama(l, b.Construir(l.d1, l.t1, l.r1), b.Construir(l.d2, l.t2, l.r2),
                                      b.Tam(l.d, l.t, l.r));
        };
    const bool amalgamas = PonerSumas(
        f.amalgamas, [&](const LineaAmalgama& l, std::string* por) { return b.PonerAmalgama(l, por); }, amalgama,
        [&](const LineaAmalgama& l, std::size_t k, const std::string& por) {
            return f.Carpeta() + "/amalgamas.txt:" + std::to_string(f.amalgamas.Linea(k)) +
                   ": the amalgamated sum of " + Celda(l.d1, l.t1, l.r1) + " and " + Celda(l.d2, l.t2, l.r2) +
                   " for " + Celda(l.d, l.t, l.r) + " " + por;
        });
    if (!amalgamas)
        return false;
    b.Asentar();
    return true;
}

bool DentroDeCotas(const Biblioteca& b, const std::vector<Cota>& cotas, const std::string& ruta,
                   const RegistroFuentes* registro)
{
    std::map<Clave, std::int64_t> tope;
    // The table is keyed by level, the library by radius. If a cell has two lines, the later one
    // holds.
    for (const Cota& c : cotas)
        tope[{c.d, c.t, 14 - c.nivel}] = c.tope;
    bool bien = true;
    PorCelda([&](int d, int t, int r) {
        const auto it = tope.find({d, t, r});
        // PorCelda visits 357 cells (119 pairs of d and t for each of 3 radii), and each needs a
        // line. The walk goes on after a failure, so one run reports all the cells at fault.
        if (it == tope.end()) {
            bien = Falla(ruta + ": no line for " + Celda(d, t, r) + ", so no size it may ship");
            return;
        }
        // A cell may be exactly as large as its limit.
        if (b.Tam(d, t, r) <= it->second)
            return;
        // The sources recorded for the cell itself, where it has any.
        std::string propias;
        if (registro)
            for (const auto& [k, n] : *registro)
                if (k.second == Clave{d, t, r})
                    propias += (propias.empty() ? "; the sources of the cell: " : ", ") + k.first;
        bien = Falla(ruta + ": " + Celda(d, t, r) + " comes out at " + std::to_string(b.Tam(d, t, r)) + " columns (" +
                     b.Construccion(d, t, r) + "), above the " + std::to_string(it->second) + " it ships" + propias);
    });
    return bien;
}

bool ConstruirEnviada(const std::string& bases, const std::string& matrices, Fuentes& f, Biblioteca& b)
{
    if (!LeerFuentes(bases, matrices, f))
        return false;
    RegistroFuentes registro;
    std::vector<Cota> cotas;
    std::string error;
    const std::string tabla = f.Carpeta() + "/cotas.tsv";
    if (!LeerRegistro(f.Carpeta() + "/" + kRegistro, registro, &error) || !LeerCotas(tabla, cotas, &error))
        return Falla(error);
    // The order matters for the message: a lost source is named by Completas before it could show
    // up as a cell above its size. Construir gets no Arreglos here, so a sum that does not apply
    // stops the build and is not mended.
    return Completas(f, registro) && Construir(f, b) && DentroDeCotas(b, cotas, tabla, &registro);
}

bool EscribirFuentes(const Fuentes& f, const std::string& carpeta)
{
    bool bien = CrearCarpetas(carpeta + "/columnas") || Falla("cannot create " + carpeta + "/columnas");
    // Poner stands to the left of && so that it runs even after an earlier failure; one file that
    // cannot be written does not hold back the others.
    bien = Poner(carpeta + "/" + f.NombreMatrices(), f.codigos.Texto()) && bien;
    for (const auto& [k, c] : f.columnas) {
        const auto [d, t, r] = k;
        const std::string ruta = carpeta + "/columnas/" + NombreColumnas(r, d, t);
        const auto n = f.notas.find(k);
        const std::string nota = n == f.notas.end() ? std::string() : n->second;
        Codigo leido;
        int rr = 0;
        std::string leida;
        // A code file is left alone only if it reads back with the same radius, origin, columns
        // and comment; one that is missing or does not read is written.
        if (LeerColumnas(ruta, leido, rr, &leida) && rr == r && leido.origen == c.origen && leido.v == c.v &&
            leida == nota)
            continue;
        if (!GuardarColumnas(ruta, c, r, nota))
            bien = Falla("cannot write " + ruta);
    }
    // No empty file is created where there was none, but an existing one is still brought up to
    // date, even when its last line has been dropped.
    if (!f.particiones.texto.empty() || ExisteArchivo(carpeta + "/particiones.txt"))
        bien = Poner(carpeta + "/particiones.txt", f.particiones.Texto()) && bien;
    if (!f.amalgamas.texto.empty() || ExisteArchivo(carpeta + "/amalgamas.txt"))
        bien = Poner(carpeta + "/amalgamas.txt", f.amalgamas.Texto()) && bien;
    // The record last, once every file it names is written.
    return bien && Poner(carpeta + "/" + kRegistro, TextoRegistro(RegistroDe(f)));
}

} // namespace brovena::reducciones
