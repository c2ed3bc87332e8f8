#pragma once
// The saved bet on show in view or scrutiny, in either editor. A bet whose
// file did not read, whatever the reader found wrong with it, is the empty
// bet: nothing of it is marked, on the grid or on a ticket, and no command
// that acts on it is offered (printing, its tickets, list or pages, its text,
// its dictation, its hits, prizes and ranking). Those commands stay disabled
// whatever the view, the results or the scrutiny set on them while that bet
// is on show; the next bet shown that reads has them as its view leaves them.
#include "editor/common/TablaControles.h"
#include "platform/Archivos.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace brovena {

// A saved bet whose file did not read is shown as a new bet of its number:
// nothing of what the reader took in before it gave up.
template <class Apuesta>
void ApuestaVacia(std::unique_ptr<Apuesta>& apuesta, std::uint16_t temporada, std::uint16_t jornada, int numero)
{
    // The file that did not read is still the one on show: a delete checks it.
    const brovena::HuellaArchivo leida = apuesta ? apuesta->Huella() : brovena::HuellaArchivo{};
    apuesta = std::make_unique<Apuesta>(temporada, jornada);
    apuesta->PonerNumFichero(std::uint16_t(numero));
    apuesta->PonerHuella(leida);
}

class GuardadaMostrada {
public:
    // A saved bet is on show (or none, leida false): whether its file read,
    // and the editor's commands that act on it in this mode. A bet that read
    // but holds no bet at all (sinApuestas) has them held too.
    void Mostrar(TablaControles& t, bool leida, std::vector<int> mandos, bool sinApuestas = false);
    // No saved bet that reads: nothing to act on, nor to delete (eliminar).
    void Ninguna(TablaControles& t, std::vector<int> mandos, int eliminar);
    // Cover mode, or the editor closing: nothing is held.
    void Soltar(TablaControles& t);
    bool Leida() const { return leida_; }

private:
    std::vector<int> retenidos_;
    bool leida_ = true;
};

} // namespace brovena
