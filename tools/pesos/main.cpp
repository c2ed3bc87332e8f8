// Writes the default factor weights of a program folder, Dat/PrcntFat.prq
// (Quiniela) and Dat/PrcntFatQG.prq (Quinigol), from its demo seasons: the
// records that would have forecast the newest stored seasons best
// (BusquedaPesos.h). Weights the user disabled (PrcntFatOut.prq,
// PrcntFatQGOut.prq) stay disabled; weights an earlier version's player set
// there are kept first for the player's folder (platform/CarpetaJugador.h).
//   generar_pesos <program folder> [<stamp file>]
#include "BusquedaPesos.h"

#include "forecast/PesoFactores.h"
#include "platform/Archivos.h"
#include "platform/CarpetaJugador.h"
#include "platform/ProgramDir.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <program folder> [<stamp file>]\n", argv[0]);
        return 2;
    }
    brovena::PonerDirAplicacion(argv[1]);
    const std::vector<int> temporadas = pesos::TemporadasEvaluadas(pesos::kTemporadasEvaluadas);
    if (temporadas.empty()) {
        std::fprintf(stderr, "no stored seasons with matchdays to make the weights from\n");
        return 1;
    }
    const std::vector<std::string> pesos = {"Dat/PrcntFat.prq", "Dat/PrcntFatQG.prq"};
    brovena::ConservacionAnterior anterior(brovena::DirAplicacion(), argc == 3 ? argv[2] : "");
    anterior.Conservar(pesos);
    for (const bool quiniela : {true, false}) {
        const pesos::Evaluacion e(quiniela, temporadas);
        const brovena::PesoFactores p = e.Mejores();
        const auto juego = quiniela ? brovena::JuegoPesos::Quiniela : brovena::JuegoPesos::QuiniGol;
        if (brovena::ExisteArchivo(brovena::ArchivoPesosDesactivado(juego)))
            continue;
        if (!brovena::EscribirPesos(brovena::ArchivoPesosGeneral(juego), p)) {
            std::fprintf(stderr, "cannot write %s\n", brovena::ArchivoPesosGeneral(juego).c_str());
            return 1;
        }
        std::printf("%s weights %d %d %d %d %d %d (Racha %d, Campo %d, Historial %d): %d of %d matches right\n",
                    quiniela ? "Quiniela" : "Quinigol", p.PesoClasificacion, p.PesoCampo, p.PesoRacha,
                    p.PesoHistorial, p.PesoArbitros, p.PesoObjetivos, p.EncuentrosRacha, p.TemporadasCampo,
                    p.DuelosHistorial, e.Aciertos(p), e.Partidos());
    }
    if (!anterior.Anotar(pesos)) {
        std::fprintf(stderr, "cannot write the record of %s\n", brovena::DirAplicacion().c_str());
        return 1;
    }
    if (argc == 3 && !brovena::GuardarArchivo(argv[2], "weights written\n"))
        return 1;
    return 0;
}
