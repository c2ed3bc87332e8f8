// libcurl is not loaded with the program but by its first exchange with the
// service, which then works as before: a refused connection fails at once.
#include "platform/Red.h"
#include "support/Cargadas.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace brovena;

namespace {
// A port of 127.0.0.1 where nothing listens.
int PuertoCerrado()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    ::close(s);
    return ntohs(a.sin_port);
}
} // namespace

TEST(CurlDiferido, TheFirstExchangeLoadsTheLibrary)
{
    EXPECT_FALSE(prueba::BibliotecaCargada("libcurl")) << "linked into the program";
    const RespuestaHttp r = PeticionHttp("http://127.0.0.1:" + std::to_string(PuertoCerrado()) + "/", 3000);
    EXPECT_TRUE(prueba::BibliotecaCargada("libcurl"));
    EXPECT_FALSE(r.recibida);
}
