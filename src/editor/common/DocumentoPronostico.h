#pragma once
// The user's forecast of a Quiniela matchday as the cover editor keeps it and
// sends it to the service: for each of the 15 matches the two team names and,
// for each of the 8 bet columns, which of the signs 1, X, 2 are chosen; and the
// goal class of each Pleno al 15 side. Texto() writes it in the document's
// fixed form: the XML declaration, the inline document type (kept as it has
// always been written, although the body does not follow it), then
// PRONOSTICOS with 15 Encuentro (Rivales: Local, Foraneo; eight Resultado:
// Uno, Equis, Dos holding "X" or nothing) and PlenoQ (Gl, Gf: "0" to "3" or
// nothing). Every element is on a line of its own.
#include <array>
#include <string>

namespace brovena {

class DocumentoPronostico {
public:
    static constexpr int kEncuentros = 15, kColumnas = 8;

    // Team names of match m (1 to 15), UTF-8 as stored in the matchday file.
    void PonerEquipos(int m, std::string local, std::string foraneo);
    const std::string& Local(int m) const { return local_[std::size_t(m - 1)]; }
    const std::string& Foraneo(int m) const { return foraneo_[std::size_t(m - 1)]; }

    // Sign s (0 = 1, 1 = X, 2 = 2) of match m (1 to 15) in column c (1 to 8).
    void PonerSigno(int m, int c, int s, bool elegido) { signos_[std::size_t(m - 1)][std::size_t(c - 1)][std::size_t(s)] = elegido; }
    bool Signo(int m, int c, int s) const { return signos_[std::size_t(m - 1)][std::size_t(c - 1)][std::size_t(s)]; }

    // The goal class (0 to 3, 3 = M) of a Pleno side; -1 none.
    void PonerGolesLocal(int k) { gl_ = k; }
    void PonerGolesForaneo(int k) { gf_ = k; }
    // lado 0 home, 1 away.
    void PonerGoles(int lado, int k) { (lado == 0 ? gl_ : gf_) = k; }
    int GolesLocal() const { return gl_; }
    int GolesForaneo() const { return gf_; }

    // Every sign and both goal classes emptied; the names stay.
    void Limpiar();

    // The document, UTF-8; names escaped.
    std::string Texto() const;
    // The document as its file holds it, ISO-8859-1.
    std::string Bytes() const;

private:
    std::array<std::string, kEncuentros> local_, foraneo_;
    std::array<std::array<std::array<bool, 3>, kColumnas>, kEncuentros> signos_{};
    int gl_ = -1, gf_ = -1;
};

} // namespace brovena
