/*
 * Plays the three signs of the dictation from waves held in memory, through an output made by a
 * module that is loaded on demand. The constructor reads and parses the waves; a play or a
 * question for a device then asks NuevaSalidaAudio for the output, which SonidoWav keeps and
 * reuses. The search for the module runs once per process and its outcome, found or not, stands
 * for later calls. A failure on the way ends in silence, not in an error.
 */
#include "scrutiny/SonidoQt.h"

#include "platform/Archivos.h"
#include "platform/AvisosQt.h"
#include "platform/ProgramDir.h"

#include <QCoreApplication>

#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>

#include <dlfcn.h>

namespace brovena {

namespace {
// The index serves both kArchivos and ondas_, so their orders must agree: 'b' gives 1, which is
// Img/x.wav. Any other byte gives -1, which callers test before indexing.
int Indice(char signo)
{
    return signo == 'a' ? 0 : signo == 'b' ? 1 : signo == 'c' ? 2 : -1;
}
const char* const kArchivos[] = {"Img/1.wav", "Img/x.wav", "Img/2.wav"};
// With no sound server the dictation tells the player there is no sound
// device; Qt's sound part says it on stderr as it first looks for one.
constexpr const char* kSinServidorSonido = "PulseAudioService: pa_context_connect() failed";
// A spoken sign lasts about a second; anything far larger is not ours.
constexpr std::size_t kMaxOnda = std::size_t(4) << 20;
} // namespace

namespace {
std::function<SalidaAudio*()>& SalidaDePrueba()
{
    static std::function<SalidaAudio*()> crear;
    return crear;
}
} // namespace

void PonerPruebaSalidaAudio(std::function<SalidaAudio*()> crear)
{
    SalidaDePrueba() = std::move(crear);
}

std::vector<std::string> RutasModuloAudio(const std::filesystem::path& programa)
{
    const std::filesystem::path bin = programa.parent_path();
    std::vector<std::string> rutas{(bin / kModuloAudio).string()};
#ifdef BROVENA_MODULOS_DESDE_BIN
    // The installed program's, in lib/brovena/.
    rutas.push_back((bin / BROVENA_MODULOS_DESDE_BIN / kModuloAudio).lexically_normal().string());
#endif
    return rutas;
}

CrearSalidaAudioFn CargarModuloAudio(const std::string& ruta)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(ruta, ec))
        return nullptr;
    // Kept loaded to the end: its Qt objects may be met by Qt's own clean-up.
    void* modulo = ::dlopen(ruta.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!modulo)
        return nullptr;
    if (auto crear = reinterpret_cast<CrearSalidaAudioFn>(::dlsym(modulo, kSimboloSalidaAudio)))
        return crear;
    ::dlclose(modulo);
    return nullptr;
}

SalidaAudio* NuevaSalidaAudio()
{
    if (SalidaDePrueba())
        return SalidaDePrueba()();
    static CrearSalidaAudioFn crear = nullptr;
    static std::once_flag buscado;
    // The flag is spent even when nothing is found: crear then stays null and later calls return
    // nullptr without looking on the disk again.
    std::call_once(buscado, [] {
        std::error_code ec;
        const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (ec)
            return;
        for (const std::string& r : RutasModuloAudio(exe))
            if ((crear = CargarModuloAudio(r)))
                return;
    });
    return crear ? crear() : nullptr;
}

// Walks the RIFF chunks from byte 12 up to the data chunk, which must come after a fmt chunk;
// formato and muestras are written only on success.
bool LeerOndaPcm(const QByteArray& archivo, FormatoOnda& formato, QByteArray& muestras)
{
    const auto* b = reinterpret_cast<const unsigned char*>(archivo.constData());
    const std::size_t n = std::size_t(archivo.size());
    if (n < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0)
        return false;
    // Little-endian reads: bytes 44 AC give 0xAC44, 44100. They check no bounds, so p must have
    // been tested against n first.
    auto u16 = [&](std::size_t p) { return std::uint32_t(b[p] | b[p + 1] << 8); };
    auto u32 = [&](std::size_t p) { return u16(p) | u16(p + 2) << 16; };
    std::uint32_t codigo = 0, canales = 0, tasa = 0, bits = 0;
    bool hayFormato = false;
    for (std::size_t p = 12; p + 8 <= n;) {
        const std::size_t largo = u32(p + 4);
        if (std::memcmp(b + p, "fmt ", 4) == 0) {
            if (largo < 16 || p + 8 + 16 > n)
                return false;
            codigo = u16(p + 8);
            canales = u16(p + 10);
            tasa = u32(p + 12);
            bits = u16(p + 22);
            hayFormato = true;
        } else if (std::memcmp(b + p, "data", 4) == 0) {
            if (!hayFormato || codigo != 1 || bits != 16 || canales < 1 || canales > 2 || tasa < 1000 || tasa > 192000)
                return false;
            // A header that claims more than the file holds keeps what is there,
            // in whole frames.
            std::size_t tamano = std::min(largo, n - (p + 8));
            // With two channels a frame is 4 bytes: 1003 bytes left become 1000.
            tamano -= tamano % (2 * canales);
            if (tamano == 0)
                return false;
            formato = FormatoOnda{int(tasa), int(canales)};
            muestras = archivo.mid(qsizetype(p + 8), qsizetype(tamano));
            return true;
        }
        // The subtraction cannot wrap, because the loop holds p + 8 <= n; a chunk that runs past
        // the end stops the walk.
        if (largo > n - (p + 8))
            return false;
        // Chunks are padded to an even length: a largo of 5 moves p by 14.
        p += 8 + largo + (largo & 1);
    }
    return false;
}

SonidoWav::SonidoWav()
{
    for (int i = 0; i < 3; ++i) {
        std::vector<std::uint8_t> datos;
        // A wave that fails here leaves its Onda empty, and empty samples are how the other
        // methods know that the sign has no sound.
        if (!LeerArchivo(RutaPrograma(kArchivos[i]), datos, kMaxOnda))
            continue;
        Onda& o = ondas_[std::size_t(i)];
        const QByteArray archivo(reinterpret_cast<const char*>(datos.data()), qsizetype(datos.size()));
        if (!LeerOndaPcm(archivo, o.formato, o.muestras))
            o = Onda{};
    }
}

SonidoWav::~SonidoWav()
{
    Detener();
}

void SonidoWav::Reproducir(char signo)
{
    const int i = Indice(signo);
    if (i < 0)
        return;
    // Stopped before the wave is looked at, so a sign with no samples still cuts the one playing;
    // an unknown sign has already returned and leaves it.
    Detener();
    const Onda& o = ondas_[std::size_t(i)];
    if (o.muestras.isEmpty() || !QCoreApplication::instance())
        return;
    if (!salida_)
        salida_.reset(NuevaSalidaAudio());
    const CallarAvisosQt callar({kSinServidorSonido});
    if (salida_)
        salida_->Reproducir(o.muestras, o.formato.tasa, o.formato.canales);
}

void SonidoWav::Detener()
{
    if (salida_)
        salida_->Detener();
}

bool SonidoWav::Disponible(char signo) const
{
    const int i = Indice(signo);
    return i >= 0 && !ondas_[std::size_t(i)].muestras.isEmpty();
}

bool SonidoWav::PuedeSonar() const
{
    bool alguna = false;
    for (const Onda& o : ondas_)
        alguna = alguna || !o.muestras.isEmpty();
    if (!alguna || !QCoreApplication::instance())
        return false;
    if (!salida_)
        salida_.reset(NuevaSalidaAudio());
    const CallarAvisosQt callar({kSinServidorSonido});
    return salida_ && salida_->HayDispositivo();
}

} // namespace brovena
