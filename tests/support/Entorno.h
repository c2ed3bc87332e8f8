#pragma once
// A temporary program folder and a temporary settings file for one test: the
// platform layer is pointed at them, never at the user's own.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace brovena::prueba {

class EntornoTemporal {
public:
    EntornoTemporal();
    ~EntornoTemporal();
    EntornoTemporal(const EntornoTemporal&) = delete;
    EntornoTemporal& operator=(const EntornoTemporal&) = delete;

    // The program folder, ending in '/'.
    const std::string& Carpeta() const { return carpeta_; }
    // <program folder>/<relative path with backslashes or slashes>.
    std::string Ruta(const std::string& relativa) const;
    // Writes bytes to a file of the program folder, creating its folders.
    void Escribir(const std::string& relativa, const std::vector<std::uint8_t>& datos) const;
    void Escribir(const std::string& relativa, const std::string& datos) const;
    std::vector<std::uint8_t> Leer(const std::string& relativa) const;
    // Changes one byte of a file where it stands, without syncing it (for
    // the tests that change every byte of a file in turn).
    void CambiarByte(const std::string& relativa, std::size_t posicion, std::uint8_t valor) const;
    bool Existe(const std::string& relativa) const;
    // Copies the build's generated Dat tables (ApuestasMD.prq, ...) in.
    void CopiarTablas(const std::vector<std::string>& nombres) const;
    // What the build's program folder ships, as the program runs on it: its
    // Dat and Rdc (what a test saves is its own), Img and Inf linked; nothing
    // of a player's an earlier version left there.
    // False when the build has no demo data. (programa: another folder laid
    // out as the build's.)
    bool CopiarPrograma(const std::string& programa = BROVENA_PROGRAM_DIR) const;
    // Creates the settings key (an empty settings file).
    void CrearRegistro() const;
    // Creates it as a player's past the first start, on that season, with
    // the start-up's reminder off.
    void CrearRegistroDeTemporada(const std::string& temporada) const;
    const std::string& ArchivoRegistro() const { return registro_; }

private:
    std::string raiz_;
    std::string carpeta_;
    std::string registro_;
};

// Test base with a fresh environment per test.
class ConEntorno : public ::testing::Test {
protected:
    EntornoTemporal entorno;
};

// Every path under a folder (itself left out) with its size and the moment it
// last changed, in nanoseconds: what a run must leave as it was.
std::map<std::string, std::pair<std::uintmax_t, long long>> FotoCarpeta(const std::string& carpeta);

// Marks a file immutable (or not): it can then be neither written, renamed
// nor linked, whoever runs the test. False where the file system or the
// user's rights do not allow it.
bool PonerInmutable(const std::string& ruta, bool si);

// Little-endian byte builders for hand-laid fixtures.
void PonerU16(std::vector<std::uint8_t>& b, std::size_t pos, std::uint16_t v);
void PonerI32(std::vector<std::uint8_t>& b, std::size_t pos, std::int32_t v);
void PonerF32(std::vector<std::uint8_t>& b, std::size_t pos, float v);
std::uint16_t TomarU16(const std::vector<std::uint8_t>& b, std::size_t pos);
std::int32_t TomarI32(const std::vector<std::uint8_t>& b, std::size_t pos);
float TomarF32(const std::vector<std::uint8_t>& b, std::size_t pos);

} // namespace brovena::prueba
