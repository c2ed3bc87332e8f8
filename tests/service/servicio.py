#!/usr/bin/env python3
"""Stand-in for the maker's service, for the tests only.

Serves a folder over FTP (pyftpdlib, one user with a password; the folder is
the login folder and holds public_ftp/...) and runs a small HTTP server that
records every request and answers the pages the program asks for. Both listen
on free ports of 127.0.0.1; once they listen, the ports are written as JSON to
the file named by --listo (written to a temporary name and renamed).

Control pages of the HTTP server (never recorded):
  POST /__control     JSON merged into the configuration (see CONFIG below)
  GET  /__peticiones  the recorded request targets, one a line, in order
  GET  /__atendidas   the targets answered (their files dropped), in order
  GET  /__sesiones    how many FTP connections were taken (silent ones too)
  POST /__olvidar     forgets the recorded and the answered requests
"""
import argparse
import datetime
import io
import json
import os
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import ThreadedFTPServer

CERROJO = threading.Lock()
CONFIG = {
    # Answer of //BPrUsers//Registro.php.
    "registro": "OK",
    # Contents of <Key>Close.txt dropped by //BPrUsers//FeChlose.php; None
    # gives tomorrow's date and 21:00.
    "cierre": None,
    # Seconds after the request at which <Key>Close.txt appears; a negative
    # value drops nothing.
    "cierre_retardo": 0.0,
    # Further files dropped on request: [{"pagina": "/BPrUsers/Cuotas.php",
    # "archivo": "public_ftp/Cuotas/{Key}.xml", "contenido": "...",
    # "retardo": 0}]; {name} is replaced by the query value of that name.
    "soltar": [],
    # Seconds every HTTP page waits before it answers.
    "lento_http": 0.0,
    # Pages that answer slowly but surely: {"pausa": 0.1, "bytes": 35} sends
    # the status line and headers at once, then that many blanks before the
    # body, one at a time with that pause before each ({} answers at once).
    "goteo_http": {},
    # Seconds every FTP command waits before it is answered.
    "lento_ftp": 0.0,
    # Base names whose download is cut after half of the file.
    "cortar": [],
    # Base names whose download ends after half of the file as if it were
    # complete (a normal "226" end).
    "truncar": [],
    # Base names whose download trickles: one byte at once, then one byte
    # each that many seconds ({"Grande.prq": 60} stalls after one byte).
    "gotear": {},
    # Base names whose SIZE is answered with that reply line
    # ({"A.prq": "213 5"}, "213 -5", "213 cinco").
    "tamano": {},
    # Listings: "unix" refuses MLSD (LIST as usual); "dos" or "basura" refuse
    # MLSD and answer LIST in DOS lines
    # ("12-15-22  06:41AM  <DIR>  Dat") or in lines no client reads;
    # "sin_fin" gives an MLSD listing that never ends (a line every 50 ms).
    "listado": "",
    # When true every listing also names entries that try to leave the folder.
    "hostil": False,
    # HTTP status answered per page instead of 200: {"/BPrUsers/Zarevezer.php": 500}.
    "estado": {},
    # When true both servers accept connections and never answer: no FTP
    # greeting nor reply, no HTTP answer (the request is still recorded; the
    # control pages keep answering).
    "mudo": False,
}
PETICIONES = []
ATENDIDAS = []
SESIONES = [0]
RAIZ = ""

NOMBRES_HOSTILES = [
    "../Fuera.txt", "..\\Fuera.txt", "/tmp/Fuera.txt", "C:Fuera.txt",
    "C:\\Fuera.txt", "Sub/Fuera.txt", "..", ".", "...", " .. ", "\\Fuera.txt",
]


def conf(clave):
    with CERROJO:
        return CONFIG[clave]


def soltar_archivo(relativo, contenido, retardo):
    def escribir():
        destino = os.path.normpath(os.path.join(RAIZ, relativo))
        if not destino.startswith(RAIZ + os.sep):
            return
        os.makedirs(os.path.dirname(destino), exist_ok=True)
        tmp = destino + ".part"
        with open(tmp, "wb") as f:
            f.write(contenido.encode("cp1252", "replace"))
        os.replace(tmp, destino)

    if retardo <= 0:
        escribir()
    else:
        t = threading.Timer(retardo, escribir)
        t.daemon = True
        t.start()


def pagina_normal(ruta):
    partes = [p for p in ruta.split("/") if p]
    return "/" + "/".join(partes)


class Web(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"

    def log_message(self, *args):
        pass

    def responder(self, cuerpo, codigo=200, goteo=None):
        datos = cuerpo.encode("cp1252", "replace")
        goteo = goteo or {}
        relleno = int(goteo.get("bytes", 0))
        self.send_response(codigo)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(relleno + len(datos)))
        self.end_headers()
        self.wfile.flush()
        for _ in range(relleno):
            time.sleep(float(goteo.get("pausa", 0)))
            self.wfile.write(b" ")
            self.wfile.flush()
        self.wfile.write(datos)

    def objetivo(self):
        # The target exactly as sent (the request line keeps doubled slashes).
        partes = self.requestline.split(" ")
        return partes[1] if len(partes) >= 2 else self.path

    def do_POST(self):
        objetivo = self.objetivo()
        largo = int(self.headers.get("Content-Length") or 0)
        cuerpo = self.rfile.read(largo) if largo else b""
        if objetivo == "/__control":
            cambios = json.loads(cuerpo.decode("utf-8") or "{}")
            with CERROJO:
                CONFIG.update(cambios)
            return self.responder("ok")
        if objetivo == "/__olvidar":
            with CERROJO:
                PETICIONES.clear()
                ATENDIDAS.clear()
            return self.responder("ok")
        self.do_GET()

    def do_GET(self):
        objetivo = self.objetivo()
        if objetivo in ("/__peticiones", "/__atendidas"):
            with CERROJO:
                lista = PETICIONES if objetivo == "/__peticiones" else ATENDIDAS
                texto = "".join(p + "\n" for p in lista)
            return self.responder(texto)
        if objetivo == "/__sesiones":
            with CERROJO:
                return self.responder(str(SESIONES[0]))
        with CERROJO:
            PETICIONES.append(objetivo)
        try:
            self.atender(objetivo)
        finally:
            with CERROJO:
                ATENDIDAS.append(objetivo)

    def atender(self, objetivo):
        # Silent: the connection stays open with no answer until the client
        # gives up (or the silence is lifted).
        while conf("mudo"):
            time.sleep(0.05)
        espera = conf("lento_http")
        if espera > 0:
            time.sleep(espera)
        ruta, _, consulta = objetivo.partition("?")
        valores = {k: v[0] for k, v in urllib.parse.parse_qs(consulta, keep_blank_values=True).items()}
        pagina = pagina_normal(ruta)
        if pagina == "/BPrUsers/FeChlose.php":
            retardo = conf("cierre_retardo")
            if retardo >= 0:
                contenido = conf("cierre")
                if contenido is None:
                    manana = datetime.date.today() + datetime.timedelta(days=1)
                    contenido = manana.strftime("%d-%m-%Y") + "\r\n21:00\r\n"
                clave = valores.get("Key", "")
                if "/" not in clave and "\\" not in clave and ".." not in clave:
                    soltar_archivo("public_ftp/Temp/" + clave + "Close.txt", contenido, retardo)
            return self.responder("", 200, conf("goteo_http"))
        for regla in conf("soltar"):
            if pagina_normal(regla.get("pagina", "")) == pagina:
                nombre = regla["archivo"]
                for k, v in valores.items():
                    if "/" not in v and "\\" not in v and ".." not in v:
                        nombre = nombre.replace("{" + k + "}", v)
                soltar_archivo(nombre, regla.get("contenido", ""), float(regla.get("retardo", 0)))
        codigo = 200
        for p, c in conf("estado").items():
            if pagina_normal(p) == pagina:
                codigo = int(c)
        if pagina == "/BPrUsers/Registro.php":
            return self.responder(conf("registro"), codigo, conf("goteo_http"))
        return self.responder("", codigo, conf("goteo_http"))


class ArchivoCortado(io.RawIOBase):
    """A file that gives half of its bytes and then fails, as a dropped link."""

    def __init__(self, ruta):
        with open(ruta, "rb") as f:
            datos = f.read()
        self._datos = datos[: len(datos) // 2]
        self._pos = 0
        self.name = ruta

    def readable(self):
        return True

    def read(self, n=-1):
        if self._pos >= len(self._datos):
            raise ConnectionResetError("transfer cut on purpose")
        fin = len(self._datos) if n is None or n < 0 else min(len(self._datos), self._pos + n)
        trozo = self._datos[self._pos:fin]
        self._pos = fin
        return trozo


class ArchivoTruncado(ArchivoCortado):
    """Half of the file, then an ordinary end of file: the server reports success."""

    def read(self, n=-1):
        if self._pos >= len(self._datos):
            return b""
        return super().read(n)


class ArchivoGoteo(io.RawIOBase):
    """A file given one byte at a time, with a pause before every byte but the first."""

    def __init__(self, ruta, pausa):
        with open(ruta, "rb") as f:
            self._datos = f.read()
        self._pos = 0
        self._pausa = pausa
        self.name = ruta

    def readable(self):
        return True

    def read(self, n=-1):
        if self._pos >= len(self._datos):
            return b""
        if self._pos > 0:
            time.sleep(self._pausa)
        trozo = self._datos[self._pos:self._pos + 1]
        self._pos += 1
        return trozo


class Sistema(AbstractedFS):
    def open(self, filename, mode):
        if "r" in mode:
            nombre = os.path.basename(filename)
            if nombre in conf("cortar"):
                return ArchivoCortado(filename)
            if nombre in conf("truncar"):
                return ArchivoTruncado(filename)
            pausa = conf("gotear").get(nombre)
            if pausa is not None:
                return ArchivoGoteo(filename, float(pausa))
        return super().open(filename, mode)

    def format_mlsx(self, basedir, listing, perms, facts, ignore_err=True):
        yield from super().format_mlsx(basedir, listing, perms, facts, ignore_err)
        if conf("hostil"):
            ahora = time.strftime("%Y%m%d%H%M%S", time.gmtime())
            for n in NOMBRES_HOSTILES:
                yield ("type=file;size=5;modify=%s; %s\r\n" % (ahora, n)).encode("utf8")
                yield ("type=dir;size=0;modify=%s; %s\r\n" % (ahora, n)).encode("utf8")
        if conf("listado") == "sin_fin":
            ahora = time.strftime("%Y%m%d%H%M%S", time.gmtime())
            i = 0
            while conf("listado") == "sin_fin":
                time.sleep(0.05)
                i += 1
                yield ("type=file;size=5;modify=%s; SinFin%d.prq\r\n" % (ahora, i)).encode("utf8")

    def format_list(self, basedir, listing, ignore_err=True):
        formato = conf("listado")
        if formato in ("dos", "basura"):
            for nombre in listing:
                ruta = os.path.join(basedir, nombre)
                if formato == "basura":
                    yield ("@@ %s ## %d\r\n" % (nombre, len(nombre))).encode("utf8")
                    continue
                fecha = time.strftime("%m-%d-%y  %I:%M%p", time.gmtime(os.path.getmtime(ruta)))
                tipo = "<DIR>         " if os.path.isdir(ruta) else "%14d" % os.path.getsize(ruta)
                yield ("%s %s %s\r\n" % (fecha, tipo, nombre)).encode("utf8")
            return
        yield from super().format_list(basedir, listing, ignore_err)
        if conf("hostil"):
            fecha = time.strftime("%b %d %H:%M", time.gmtime())
            for n in NOMBRES_HOSTILES:
                yield ("-rw-r--r--   1 owner group 5 %s %s\r\n" % (fecha, n)).encode("utf8")


class Comun:
    use_sendfile = False
    abstracted_fs = Sistema
    banner = "servicio de prueba"
    auth_failed_timeout = 0.1

    def handle(self):
        with CERROJO:
            SESIONES[0] += 1
        # Silent: the connection is accepted and no greeting is sent.
        self.mudo = conf("mudo")
        if not self.mudo:
            super().handle()

    def pre_process_command(self, line, cmd, arg):
        if getattr(self, "mudo", False):
            return None
        espera = conf("lento_ftp")
        if espera > 0:
            time.sleep(espera)
        return super().pre_process_command(line, cmd, arg)

    def ftp_SIZE(self, path):
        respuesta = conf("tamano").get(os.path.basename(path))
        if respuesta is not None:
            self.respond(respuesta)
            return None
        return super().ftp_SIZE(path)

    def ftp_MLSD(self, path):
        if conf("listado") in ("unix", "dos", "basura"):
            self.respond('500 Command "MLSD" not understood.')
            return None
        return super().ftp_MLSD(path)


class Ftp(Comun, FTPHandler):
    pass


def certificado(carpeta):
    """A self-signed certificate for 127.0.0.1 (PEM, key included)."""
    from OpenSSL import crypto
    clave = crypto.PKey()
    clave.generate_key(crypto.TYPE_RSA, 2048)
    c = crypto.X509()
    c.get_subject().CN = "127.0.0.1"
    c.set_serial_number(int(time.time()))
    c.gmtime_adj_notBefore(-3600)
    c.gmtime_adj_notAfter(86400)
    c.set_issuer(c.get_subject())
    c.set_pubkey(clave)
    c.add_extensions([
        crypto.X509Extension(b"subjectAltName", False, b"IP:127.0.0.1"),
        crypto.X509Extension(b"basicConstraints", True, b"CA:TRUE"),
    ])
    c.sign(clave, "sha256")
    ruta = os.path.join(carpeta, "certificado.pem")
    with open(ruta, "wb") as f:
        f.write(crypto.dump_certificate(crypto.FILETYPE_PEM, c))
        f.write(crypto.dump_privatekey(crypto.FILETYPE_PEM, clave))
    return ruta


def main():
    global RAIZ
    p = argparse.ArgumentParser()
    p.add_argument("--raiz", required=True)
    p.add_argument("--usuario", required=True)
    p.add_argument("--clave", required=True)
    p.add_argument("--listo", required=True)
    # TLS required on the control connection: a client that does not ask for it is refused.
    p.add_argument("--tls", action="store_true")
    a = p.parse_args()
    RAIZ = os.path.realpath(a.raiz)

    import logging
    logging.getLogger("pyftpdlib").setLevel(logging.CRITICAL)

    autorizador = DummyAuthorizer()
    autorizador.add_user(a.usuario, a.clave, RAIZ, perm="elradfmwMT")
    manejador = Ftp
    listo = {}
    if a.tls:
        from pyftpdlib.handlers import TLS_FTPHandler

        # TLS on the control connection only (logins go encrypted); data
        # connections stay in the clear: PROT P is declined.
        class FtpTls(Comun, TLS_FTPHandler):
            tls_control_required = True

            def ftp_PROT(self, line):
                if line.upper() == "P":
                    self.respond("536 PROT P not offered.")
                else:
                    super().ftp_PROT(line)

        FtpTls.certfile = listo["certificado"] = certificado(os.path.dirname(os.path.abspath(a.listo)))
        manejador = FtpTls
    manejador.authorizer = autorizador
    ftp = ThreadedFTPServer(("127.0.0.1", 0), manejador)
    web = ThreadingHTTPServer(("127.0.0.1", 0), Web)
    web.daemon_threads = True
    threading.Thread(target=web.serve_forever, daemon=True).start()

    listo.update({"ftp": ftp.socket.getsockname()[1], "http": web.server_address[1]})
    tmp = a.listo + ".tmp"
    with open(tmp, "w") as f:
        json.dump(listo, f)
    os.replace(tmp, a.listo)
    try:
        ftp.serve_forever(handle_exit=True)
    finally:
        web.shutdown()


if __name__ == "__main__":
    sys.exit(main())
