// libcurl loaded when the program first talks to the service, not at its
// start: the library and the twenty-odd libraries under it (TLS, Kerberos,
// LDAP, SSH, IDN, compression) took longer to load and start than the rest of
// an empty Qt window. The program is not linked with libcurl: the functions
// Red.cpp calls are defined here, each handing its call to the library's own,
// found with dlopen/dlsym on its first use. Without the library every
// function fails as libcurl fails without memory (no handle, CURLE_FAILED_INIT),
// so the program reads as offline. A libcurl function used anywhere must be
// added here (the link says which is missing).
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <cstdarg>

#include <dlfcn.h>

#ifndef BROVENA_LIBCURL
#define BROVENA_LIBCURL "libcurl.so.4"
#endif

namespace {

void* Biblioteca()
{
    static void* const h = ::dlopen(BROVENA_LIBCURL, RTLD_NOW | RTLD_LOCAL);
    return h;
}

template <class F> F Simbolo(const char* nombre)
{
    void* h = Biblioteca();
    return h ? reinterpret_cast<F>(::dlsym(h, nombre)) : nullptr;
}

} // namespace

// The library's function of the same name, looked up once.
#define BROVENA_CURL(nombre) static const auto f = Simbolo<decltype(&::nombre)>(#nombre)

extern "C" {

CURLcode curl_global_init(long flags)
{
    BROVENA_CURL(curl_global_init);
    return f ? f(flags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init(void)
{
    BROVENA_CURL(curl_easy_init);
    return f ? f() : nullptr;
}

CURLcode curl_easy_setopt(CURL* c, CURLoption o, ...)
{
    BROVENA_CURL(curl_easy_setopt);
    if (!f)
        return CURLE_FAILED_INIT;
    // One argument, of the type the option's number range gives (as the
    // library itself reads it).
    va_list a;
    va_start(a, o);
    CURLcode r;
    if (o < CURLOPTTYPE_OBJECTPOINT)
        r = f(c, o, va_arg(a, long));
    else if (o < CURLOPTTYPE_OFF_T)
        r = f(c, o, va_arg(a, void*)); // data and function pointers alike
    else if (o < CURLOPTTYPE_BLOB)
        r = f(c, o, va_arg(a, curl_off_t));
    else
        r = f(c, o, va_arg(a, void*));
    va_end(a);
    return r;
}

CURLcode curl_easy_getinfo(CURL* c, CURLINFO i, ...)
{
    BROVENA_CURL(curl_easy_getinfo);
    if (!f)
        return CURLE_FAILED_INIT;
    va_list a;
    va_start(a, i);
    void* p = va_arg(a, void*); // always where the answer goes
    va_end(a);
    return f(c, i, p);
}

CURLcode curl_easy_perform(CURL* c)
{
    BROVENA_CURL(curl_easy_perform);
    return f ? f(c) : CURLE_FAILED_INIT;
}

void curl_easy_cleanup(CURL* c)
{
    BROVENA_CURL(curl_easy_cleanup);
    if (f)
        f(c);
}

void curl_easy_reset(CURL* c)
{
    BROVENA_CURL(curl_easy_reset);
    if (f)
        f(c);
}

const char* curl_easy_strerror(CURLcode e)
{
    BROVENA_CURL(curl_easy_strerror);
    return f ? f(e) : "libcurl no disponible";
}

char* curl_easy_escape(CURL* c, const char* s, int n)
{
    BROVENA_CURL(curl_easy_escape);
    return f ? f(c, s, n) : nullptr;
}

void curl_free(void* p)
{
    BROVENA_CURL(curl_free);
    if (f)
        f(p);
}

curl_slist* curl_slist_append(curl_slist* l, const char* s)
{
    BROVENA_CURL(curl_slist_append);
    return f ? f(l, s) : nullptr;
}

void curl_slist_free_all(curl_slist* l)
{
    BROVENA_CURL(curl_slist_free_all);
    if (f)
        f(l);
}

CURLM* curl_multi_init(void)
{
    BROVENA_CURL(curl_multi_init);
    return f ? f() : nullptr;
}

CURLMcode curl_multi_add_handle(CURLM* m, CURL* c)
{
    BROVENA_CURL(curl_multi_add_handle);
    return f ? f(m, c) : CURLM_INTERNAL_ERROR;
}

CURLMcode curl_multi_remove_handle(CURLM* m, CURL* c)
{
    BROVENA_CURL(curl_multi_remove_handle);
    return f ? f(m, c) : CURLM_INTERNAL_ERROR;
}

CURLMcode curl_multi_perform(CURLM* m, int* corriendo)
{
    BROVENA_CURL(curl_multi_perform);
    return f ? f(m, corriendo) : CURLM_INTERNAL_ERROR;
}

CURLMcode curl_multi_poll(CURLM* m, curl_waitfd extra[], unsigned int n, int ms, int* hechos)
{
    BROVENA_CURL(curl_multi_poll);
    return f ? f(m, extra, n, ms, hechos) : CURLM_INTERNAL_ERROR;
}

CURLMsg* curl_multi_info_read(CURLM* m, int* quedan)
{
    BROVENA_CURL(curl_multi_info_read);
    return f ? f(m, quedan) : nullptr;
}

CURLMcode curl_multi_cleanup(CURLM* m)
{
    BROVENA_CURL(curl_multi_cleanup);
    return f ? f(m) : CURLM_INTERNAL_ERROR;
}

} // extern "C"
