// The temporary folder of downloads and uploads is the user's own: made
// owner-only, and never a link or another user's folder put in its place.
#include "platform/Servicio.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace brovena;

namespace {

int Modo(const std::string& ruta)
{
    struct stat st;
    return ::lstat(ruta.c_str(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

bool EsPropia(const std::string& ruta)
{
    struct stat st;
    return ::lstat(ruta.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 077) == 0;
}

TEST(CarpetaTemporal, SeCreaSoloParaSuUsuarioYSeRechazaUnEnlaceOUnArchivo)
{
    QTemporaryDir raiz;
    const std::string r = raiz.path().toStdString();
    EXPECT_EQ(CarpetaPropia(r + "/nueva"), r + "/nueva/");
    EXPECT_EQ(Modo(r + "/nueva"), 0700);

    ASSERT_EQ(::mkdir((r + "/abierta").c_str(), 0777), 0);
    ASSERT_EQ(::chmod((r + "/abierta").c_str(), 0777), 0);
    EXPECT_EQ(CarpetaPropia(r + "/abierta/"), r + "/abierta/");
    EXPECT_EQ(Modo(r + "/abierta"), 0700) << "our own folder is narrowed to its owner";

    ASSERT_EQ(::symlink((r + "/nueva").c_str(), (r + "/enlace").c_str()), 0);
    EXPECT_EQ(CarpetaPropia(r + "/enlace"), "") << "a link, even to a folder of ours";
    ASSERT_EQ(::symlink((r + "/no-esta").c_str(), (r + "/colgante").c_str()), 0);
    EXPECT_EQ(CarpetaPropia(r + "/colgante"), "");
    EXPECT_FALSE(EsPropia(r + "/no-esta")) << "nothing made through the link";
    if (FILE* f = std::fopen((r + "/archivo").c_str(), "w"))
        std::fclose(f);
    EXPECT_EQ(CarpetaPropia(r + "/archivo"), "");
    EXPECT_EQ(CarpetaPropia(""), "");
}

TEST(CarpetaTemporal, UnNombrePlantadoPorOtroNoSeUsa)
{
    QTemporaryDir sistema;
    const std::string s = sistema.path().toStdString();
    ::unsetenv("XDG_RUNTIME_DIR");
    ::setenv("TMPDIR", s.c_str(), 1);
    PonerCarpetaTemporal("");
    const std::string habitual = s + "/brovena-" + std::to_string(::geteuid());

    // Nothing in the way: the usual folder, owner-only.
    EXPECT_EQ(CarpetaTemporal(), habitual + "/");
    EXPECT_EQ(Modo(habitual), 0700);

    // Someone put a link where the usual folder goes: a fresh folder of our own.
    ASSERT_EQ(::rmdir(habitual.c_str()), 0);
    ASSERT_EQ(::mkdir((s + "/ajena").c_str(), 0777), 0);
    ASSERT_EQ(::symlink((s + "/ajena").c_str(), habitual.c_str()), 0);
    const std::string t = CarpetaTemporal();
    ASSERT_FALSE(t.empty());
    EXPECT_NE(t, habitual + "/");
    EXPECT_EQ(t.rfind(s + "/brovena-", 0), 0u) << t;
    EXPECT_TRUE(EsPropia(t.substr(0, t.size() - 1))) << t;
    EXPECT_EQ(CarpetaTemporal(), t) << "the same folder for the whole run";

    // That folder handed to another user (only root can): refused, another one.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(t.c_str(), 65534, 65534), 0);
        EXPECT_EQ(CarpetaPropia(t), "");
        const std::string otra = CarpetaTemporal();
        EXPECT_NE(otra, t);
        EXPECT_NE(otra, habitual + "/");
        EXPECT_TRUE(EsPropia(otra.substr(0, otra.size() - 1))) << otra;
    }
    ::unsetenv("TMPDIR");
}

} // namespace
