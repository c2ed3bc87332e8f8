#pragma once
// The percentage sources and the sign assignment of the Quiniela editor in
// cover mode: switching the active source (BtPrBV, BtPUsers, BtLae,
// BtPrCuot), marking a source's most probable signs (right button), the
// most probable signs of the active source for the whole bet (BtPrAct), one
// more sign for a match (BPrAuto01-14) and locking a match (right button),
// the Pleno al 15 picks ("D" BPrAuto15, "T" BPrAuto16), Sincronia (BtInter
// with the tick boxes CBV, CLAE, CCuot, CUser), random forecasts (BAleat1-8)
// and the information line of these controls. The program sets it as the
// editor's sources seam (CosturasCubrirQuin::Programa().fuentes).
#include "editor/quiniela/NucleoCubrirQuin.h"

#include <array>

namespace brovena {

class FuentesEditor : public FuentesCubrirQuin {
public:
    void FuenteMouseUp(NucleoCubrirQuin& e, Fuente f, BotonRaton b) override;
    void BtPrActClick(NucleoCubrirQuin& e) override;
    void BPrAutoMouseUp(NucleoCubrirQuin& e, int partido, BotonRaton b) override;
    void BAleatClick(NucleoCubrirQuin& e, int columna) override;
    void BtInterClick(NucleoCubrirQuin& e) override;
    void BtInterMouseUp(NucleoCubrirQuin& e, BotonRaton b) override;
    void SincroniaClick(NucleoCubrirQuin& e, Fuente f) override;
    bool MoverSobre(NucleoCubrirQuin& e, std::string_view control) override;

    // The operations under the handlers' names.
    static void ActivarFuente(NucleoCubrirQuin& e, Fuente f);   // a source button's click
    static void MarcarFuente(NucleoCubrirQuin& e, Fuente f);    // its right button
    static void BPrAuto01Click(NucleoCubrirQuin& e, int m);
    static void BPrAuto01MouseUp(NucleoCubrirQuin& e, int m);   // right button: lock / unlock
    static void BPrAutoRPClick(NucleoCubrirQuin& e);            // "D"
    static void BPrAutoRGClick(NucleoCubrirQuin& e);            // "T"

    // p1, pX, p2 of match m (1 to 14) in a source; the own forecast's row is
    // all zero where its confidence is 0.
    static std::array<int, 3> FilaFuente(const NucleoCubrirQuin& e, Fuente f, int m);

    static constexpr const char* kAvisoSincronia =
        "No hay ningún encuentro en el que el signo mas probable coincida en los todos los tipo porcentajes "
        "seleccionados.";
};

} // namespace brovena
