/*
 * Deletes a saved bet through the model class of its type, and writes the columns of a bet to a
 * text file. A deletion hands the model the file number and the fingerprint of the bet on show,
 * then passes the remaining files to ContarBorrado, which updates the counter. The export is built
 * in memory first and saved in one go. Failures on both paths are shown to the user here, and the
 * caller learns of them from the return value.
 */
#include "scrutiny/Guardadas.h"

#include "model/Claseapuestas.h"
#include "model/Clasequinielamc.h"
#include "model/Clasequinielamd.h"
#include "model/Clasequinielamr.h"
#include "model/Clasequinielarm.h"
#include "model/Clasequinielasn.h"
#include "platform/Archivos.h"
#include "platform/Notificador.h"
#include "platform/ProgramDir.h"

#include <algorithm>

namespace brovena {

namespace {

// Deletes file numero of the type's letter; the model's text on failure, and
// the letter's files as they stand afterwards.
bool Borrar(TipoQuiniela tipo, int temporada, int jornada, int numero, const HuellaArchivo& mostrada,
            std::string& error, Numerados& despues)
{
    const auto t = std::uint16_t(temporada), j = std::uint16_t(jornada), n = std::uint16_t(numero);
    // The five model classes name their delete method differently, so it comes in as a member
    // pointer. The number and fingerprint are set before the call, and the error text is taken
    // right after it, before the files are listed.
    auto con = [&](auto& q, auto borrar) {
        q.PonerNumFichero(n);
        q.PonerHuella(mostrada);
        const bool ok = (q.*borrar)();
        error = q.UltimoError();
        despues = q.ApuestasGuardadas(LetraFichero(tipo));
        return ok;
    };
    switch (tipo) {
    case TipoQuiniela::Sencilla: {
        TQuinielaSN q(t, j);
        return con(q, &TQuinielaSN::BorrarQuinielaSN);
    }
    case TipoQuiniela::MultipleDirecta: {
        TQuinielaMD q(t, j);
        return con(q, &TQuinielaMD::BorrarQuinielaMD);
    }
    case TipoQuiniela::MultipleReducida: {
        TQuinielaMR q(t, j);
        return con(q, &TQuinielaMR::BorrarQuinielaMR);
    }
    case TipoQuiniela::MultipleCondicionada: {
        TQuinielaMC q(t, j);
        return con(q, &TQuinielaMC::BorrarQuinielaMC);
    }
    case TipoQuiniela::ReduccionManual: {
        TQuinielaRM q(t, j, MTApuestas());
        return con(q, &TQuinielaRM::BorrarQuinielaRM);
    }
    // Leaves error empty, which makes EliminarQuiniela fall back on its general text.
    default:
        return false;
    }
}

char CaracterPleno(const std::array<bool, 4>& lado)
{
    // The highest marked goal wins: with 0 and 2 both marked the result is '2'. Zero means that
    // nothing is marked.
    for (int k = 3; k >= 0; --k)
        if (lado[std::size_t(k)])
            return "012M"[k];
    return 0;
}

} // namespace

TrasBorrado EliminarQuiniela(ContadorQuinielas& q, TipoQuiniela tipo, int temporada, int jornada,
                             const HuellaArchivo& mostrada)
{
    const int k = int(tipo);
    if (k < 1 || k > 5)
        return TrasBorrado::Fallo;
    std::string error;
    Numerados despues;
    // On failure the method returns before ContarBorrado, so the count is not adjusted for a file
    // that was not deleted.
    if (!Borrar(tipo, temporada, jornada, FicheroGuardado(q, k), mostrada, error, despues)) {
        MostrarError(error.empty() ? std::string("No se ha podido eliminar la quiniela..") : error);
        return TrasBorrado::Fallo;
    }
    // The files after it were renumbered down: the walk takes them as they are now.
    return ContarBorrado(q, k, std::move(despues));
}

std::string TextoExportacion(const MTApuestas& apuestas, int n, const std::array<bool, 4>& pleno_local,
                             const std::array<bool, 4>& pleno_visitante)
{
    // A negative count becomes 0 and one beyond the last row is cut to it: 50 asked of 8 rows
    // gives 8. UltimaFila is not consulted for an empty set.
    n = std::clamp(n, 0, apuestas.Vacia() ? 0 : apuestas.UltimaFila());
    const char local = CaracterPleno(pleno_local), visitante = CaracterPleno(pleno_visitante);
    // The Pleno is written when both sides have a mark; with one side missing, each line keeps its
    // 14 signs.
    const bool con_pleno = local != 0 && visitante != 0;
    std::string t;
    // 18 is the longest line: 14 signs, 2 Pleno characters and the 2 of the line break.
    t.reserve(std::size_t(n) * 18);
    for (int b = 1; b <= n; ++b) {
        // Breaks go between lines, so the text does not end with one, and zero columns give an
        // empty text.
        if (b > 1)
            t += "\r\n";
        for (short m = 1; m <= 14; ++m) {
            const char s = apuestas.LeerSigno(b, m);
            // An unrecognised sign becomes a space, so later matches keep their position in the
            // line.
            t += s == 'a' ? '1' : s == 'b' ? 'X' : s == 'c' ? '2' : ' ';
        }
        if (con_pleno) {
            t += local;
            t += visitante;
        }
    }
    return t;
}

std::string RutaExportacion()
{
    // Where the player keeps what the program writes for them: the
    // temporary folder may be the session's, emptied at logout.
    return DirAplicacion() + "ApTemp.txt";
}

void AvisarExportacionFallida()
{
    MostrarError("No se ha podido escribir el archivo ApTemp.txt..");
}

bool ExportarApuestas(const MTApuestas& apuestas, int n, const std::array<bool, 4>& pleno_local,
                      const std::array<bool, 4>& pleno_visitante)
{
    // The user is told of a failed write here, so a caller that gets false need not show another
    // message.
    if (!GuardarArchivo(RutaExportacion(), TextoExportacion(apuestas, n, pleno_local, pleno_visitante))) {
        AvisarExportacionFallida();
        return false;
    }
    return true;
}

} // namespace brovena
