#pragma once
// The walk over the saved bets of a matchday that both bet editors show in
// view and scrutiny mode: block by block (the Quiniela's S, D, R, C, M; the
// Quinigol's S, M, R), and within a block by file number. The counter holds
// the position among all of them and, per block 1..bloques, the count and the
// current file number, with one invariant that every move keeps: the block on
// show is at the file shown, every block before it at its count, every block
// after it at 0.
//
// Each move returns the block to show now (its file is FicheroGuardado); the
// caller shows it. Moves are only asked for where the arrows allow them.
#include "platform/Archivos.h"
#include "scrutiny/ContadorQuinielas.h"

namespace brovena {

// The first saved bet: the first block with a file, at its file 1.
int PrimeraGuardada(ContadorQuinielas& q, int bloques);
// The last saved bet: every block at its count; the last block with a file.
int UltimaGuardada(ContadorQuinielas& q, int bloques);
// From the bet of block bloque one on: the next file of the block, or the
// first file of the next block with files (the block left stays at its count).
// Without a later bet the position moves and the block stays as it is.
int SiguienteGuardada(ContadorQuinielas& q, int bloque, int bloques);
// One back: the previous file of the block, or the last file of the nearest
// block before with files (the block left goes back to 0).
int AnteriorGuardada(ContadorQuinielas& q, int bloque);

// The file number of the bet at the current place of block bloque.
int FicheroGuardado(const ContadorQuinielas& q, int bloque);
// Block bloque as its files stand in the folder: the readable ones (their
// count and numbers) and the names of those that cannot be read. The total is
// the caller's to add up.
void PonerBloque(ContadorQuinielas& q, int bloque, Numerados hallados);
// The names of the bet files that cannot be read, block by block.
std::vector<std::string> Ilegibles(const ContadorQuinielas& q);

// The arrows over the saved bets: the bar hidden for one bet (or none); else
// first and previous enabled past the first, next and last before the end.
struct FlechasGuardadas {
    bool visible = false, atras = false, adelante = false;
};
FlechasGuardadas EstadoFlechasGuardadas(const ContadorQuinielas& q);

// What the editor does once the bet on show has been deleted.
enum class TrasBorrado {
    Siguiente, // show the bet that now holds the deleted one's place (the next arrow)
    Anterior,  // it was the last: show the one before it (the previous arrow)
    Cerrar,    // it was the only one: the editor closes with Cancel
    Fallo,     // nothing was deleted; the reason was told
};

// The counters after the bet on show of block bloque was deleted (the files
// after it renumbered down), with the block's files as they stand in the
// folder now (hallados; another copy of the program may have deleted or saved
// some meanwhile): set as the following move expects, which shows the bet
// that took the deleted one's place, or else the one before it.
TrasBorrado ContarBorrado(ContadorQuinielas& q, int bloque, Numerados hallados);

} // namespace brovena
