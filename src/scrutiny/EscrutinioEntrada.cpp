// The result boxes EResult1-16 and labels LR1-16: typing, leaving and clicking.
#include "scrutiny/Escrutinio.h"

namespace brovena {

namespace {

constexpr char kTab = 9, kEnter = 13, kRetroceso = 8;
constexpr int kSuprimir = 46;

bool CajaValida(int caja)
{
    return caja >= 1 && caja <= 16;
}

} // namespace

bool EscrutinioQuiniela::GuardarSigno(int caja, const std::string& texto)
{
    const char r = texto == "1" ? 'a' : texto == "X" || texto == "x" ? 'b' : texto == "2" ? 'c' : 0;
    if (r == 0)
        return false;
    Resultados[std::size_t(caja)] = r;
    RecontarResultados();
    MostrarEtiquetaResultado(caja);
    return true;
}

void EscrutinioQuiniela::GuardarPleno(int caja, const std::string& texto)
{
    Resultados[std::size_t(caja)] = texto == "0" ? '0' : texto == "1" ? '1' : texto == "2" ? '2' : '3';
    (caja == 15 ? PlenoLAnotado : PlenoFAnotado) = true;
    MostrarEtiquetaResultado(caja);
}

void EscrutinioQuiniela::TrasEntrada()
{
    if (NumEncuentrosConSigno < 1) {
        Mandos.LECostAcrt.texto.clear();
        Mandos.BtImpresion = false;
    } else {
        ContarAciertos();
        if (Tipo() == TipoQuiniela::ReduccionManual)
            Mandos.BtImpresion = true;
    }
}

void EscrutinioQuiniela::TrasPleno()
{
    // A column of 14 hits is a 15 once both Pleno sides are right: the
    // results a Pleno box completes are counted again, as a match's are.
    if (NumEncuentrosConSigno == 14 && PlenoCompleto)
        TrasEntrada();
}

void EscrutinioQuiniela::MoverFoco(int desde)
{
    // The next result on: its box, or, for a result known already (kept or
    // typed before), its box opened over its label holding its sign, to be
    // typed over or kept with Enter. Past the last, the first box still open.
    const bool reabrir = !Vista().vistaBoletos;
    int destino = 0;
    for (int k = desde + 1; k <= 16 && destino == 0; ++k)
        if (Mandos.EResult[std::size_t(k)].visible || (reabrir && Mandos.LR[std::size_t(k)].visible))
            destino = k;
    for (int k = 1; k < desde && destino == 0; ++k)
        if (Mandos.EResult[std::size_t(k)].visible)
            destino = k;
    if (destino == 0)
        return;
    auto& caja = Mandos.EResult[std::size_t(destino)];
    auto& etiqueta = Mandos.LR[std::size_t(destino)];
    if (!caja.visible) {
        caja.visible = true;
        caja.texto = etiqueta.texto;
        etiqueta.visible = false;
    }
    Mandos.Foco = destino;
    lado_.PonerFoco(destino);
}

void EscrutinioQuiniela::TeclaCaja(int caja, char tecla)
{
    if (!CajaValida(caja))
        return;
    auto& texto = Mandos.EResult[std::size_t(caja)].texto;
    if (caja <= 14) {
        if (tecla == 'x')
            tecla = 'X';
        if (tecla != kTab && tecla != kEnter && tecla != '1' && tecla != '2' && tecla != 'X')
            return;
        if (tecla != kTab && tecla != kEnter) {
            // The box holds one character: the sign typed takes the place of
            // what it held (its sign is selected when it takes the keyboard).
            texto = std::string(1, tecla);
            return;
        }
        EntradaEnCurso = true;
        if (!texto.empty() && GuardarSigno(caja, texto)) {
            TrasEntrada();
            MoverFoco(caja);
        } else if (tecla == kTab) {
            MoverFoco(caja);
        }
        Completar();
        EntradaEnCurso = false;
        texto.clear();
        return;
    }

    if (tecla == 'm')
        tecla = 'M';
    const bool pasa = (tecla >= '0' && tecla <= '9') || tecla == 'M' || tecla == '.' || tecla == kRetroceso ||
                      tecla == kEnter || tecla == kTab;
    if (!pasa)
        return;
    if (tecla != kEnter && tecla != kTab) {
        // The box always holds the last character typed.
        Completar();
        EntradaEnCurso = false;
        texto.clear();
        if (tecla != kRetroceso)
            texto = std::string(1, tecla);
        return;
    }
    // The focus move below leaves this box: its exit must do nothing.
    EntradaEnCurso = true;
    if (!texto.empty())
        GuardarPleno(caja, texto);
    else
        (caja == 15 ? PlenoLAnotado : PlenoFAnotado) = false;
    PlenoCompleto = PlenoLAnotado && PlenoFAnotado;
    TrasPleno();
    MoverFoco(caja);
    Completar();
    EntradaEnCurso = false;
    texto.clear();
}

bool EscrutinioQuiniela::TeclaAbajoCaja(int caja, int tecla_virtual)
{
    if (!CajaValida(caja) || caja == 15)
        return false;
    if (tecla_virtual >= 37 && tecla_virtual <= 40)
        return true;
    if (tecla_virtual == kSuprimir || tecla_virtual == kRetroceso)
        Mandos.EResult[std::size_t(caja)].texto.clear();
    return false;
}

void EscrutinioQuiniela::SalirCaja(int caja)
{
    // A hidden box has stored its result already: the exit that hiding it
    // causes must not count again.
    if (!CajaValida(caja) || EntradaEnCurso || !Mandos.EResult[std::size_t(caja)].visible)
        return;
    const std::string texto = Mandos.EResult[std::size_t(caja)].texto;
    if (caja <= 14) {
        if (!texto.empty())
            GuardarSigno(caja, texto);
        TrasEntrada();
    } else {
        if (!texto.empty())
            GuardarPleno(caja, texto);
        else
            (caja == 15 ? PlenoLAnotado : PlenoFAnotado) = false;
        PlenoCompleto = PlenoLAnotado && PlenoFAnotado;
        TrasPleno();
    }
    Completar();
}

void EscrutinioQuiniela::SoltarEtiqueta(int etiqueta)
{
    if (!CajaValida(etiqueta) || Vista().vistaBoletos || !Mandos.LR[std::size_t(etiqueta)].visible)
        return;
    Resultados[std::size_t(etiqueta)] = 'n';
    if (etiqueta <= 14) {
        RecontarResultados();
    } else {
        (etiqueta == 15 ? PlenoLAnotado : PlenoFAnotado) = false;
        PlenoCompleto = false;
    }
    Mandos.LR[std::size_t(etiqueta)].visible = false;
    Mandos.EResult[std::size_t(etiqueta)].visible = true;
    // The result is unknown again: the box shows nothing of a sign typed before.
    Mandos.EResult[std::size_t(etiqueta)].texto.clear();
    Mandos.Foco = etiqueta;
    lado_.PonerFoco(etiqueta);
    Mandos.BtPremios = false;
    Mandos.BtEliminar = false;
    LimpiarAciertos();
}

} // namespace brovena
