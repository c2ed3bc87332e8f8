#pragma once
// The user's forecast of a Quinigol matchday as the cover editor keeps it and
// sends it to the service: for each of the 6 matches the two team names and,
// for each of the 6 bet columns, which exact scores R<a><b> (local goal class
// a, visitor goal class b, 0 to 3 with 3 = M) the bet forecasts. Texto() writes
// it in the document's fixed form: the XML declaration, the inline document
// type (kept as it has always been written, although the body does not follow
// it), then PRONOSTICOS with 6 Encuentro (Rivales: Local, Foraneo; six
// Resultado of the sixteen R00 to R33, "X" or nothing). Every element is on a
// line of its own. The service reads it by position.
#include <array>
#include <string>

namespace brovena {

class DocumentoPronosticoQG {
public:
    static constexpr int kEncuentros = 6, kColumnas = 6;

    // Team names of match m (1 to 6), UTF-8.
    void PonerEquipos(int m, std::string local, std::string foraneo);
    const std::string& Local(int m) const { return local_[std::size_t(m - 1)]; }
    const std::string& Foraneo(int m) const { return foraneo_[std::size_t(m - 1)]; }

    // The score a-b of match m (1 to 6) in column c (1 to 6) forecast or not.
    void PonerMarca(int m, int c, int a, int b, bool marcada)
    {
        marcas_[std::size_t(m - 1)][std::size_t(c - 1)][std::size_t(4 * a + b)] = marcada;
    }
    bool Marca(int m, int c, int a, int b) const
    {
        return marcas_[std::size_t(m - 1)][std::size_t(c - 1)][std::size_t(4 * a + b)];
    }

    // Every R element emptied (576 entries); the names stay.
    void Vaciar() { marcas_ = {}; }

    // The document, UTF-8; names escaped.
    std::string Texto() const;
    // The document as its file holds it, ISO-8859-1.
    std::string Bytes() const;

private:
    std::array<std::string, kEncuentros> local_, foraneo_;
    std::array<std::array<std::array<bool, 16>, kColumnas>, kEncuentros> marcas_{};
};

} // namespace brovena
