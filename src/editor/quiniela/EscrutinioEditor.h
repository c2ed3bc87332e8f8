#pragma once
// The scrutiny of the Quiniela bet editor: the editor's scrutiny seam filled
// with the scrutiny of src/scrutiny (EscrutinioQuiniela). Before each
// operation the editor's fields and controls are handed to it, and what it
// changed comes back to them; the bet on show is read from the grid and the
// editor's bet objects. The program sets it at start-up:
//
//   CosturasCubrirQuin::Programa().escrutinio = std::make_shared<EscrutinioEditor>();
//
// The bet pages, printing, dictation and the season report stay with the
// plain seam here; their parts derive from this class.
#include "editor/quiniela/NucleoCubrirQuin.h"
#include "scrutiny/Escrutinio.h"

#include <memory>

namespace brovena {

class EscrutinioEditor : public EscrutinioCubrirQuin {
public:
    EscrutinioEditor();
    ~EscrutinioEditor() override;

    void MostrarResultados(NucleoCubrirQuin& e) override;
    void ContarAciertos(NucleoCubrirQuin& e) override;
    void LimpiarAciertos(NucleoCubrirQuin& e) override;
    void MostrarAciertos(NucleoCubrirQuin& e) override;
    void Calcular(NucleoCubrirQuin& e) override;
    void BtEliminarClick(NucleoCubrirQuin& e) override;
    void BtOnLineClick(NucleoCubrirQuin& e) override;
    void BtPremiosClick(NucleoCubrirQuin& e) override;
    void EResultKeyPress(NucleoCubrirQuin& e, int caja, char tecla) override;
    bool EResultKeyDown(NucleoCubrirQuin& e, int caja, int tecla_virtual) override;
    void EResultExit(NucleoCubrirQuin& e, int caja) override;
    void LRMouseUp(NucleoCubrirQuin& e, int etiqueta) override;

    // The scrutiny of the editor (the one it last worked on), for tests.
    EscrutinioQuiniela* Actual();

private:
    struct Estado;
    // Hands the editor over, runs f on its scrutiny and takes the changes back.
    template <class F>
    auto Con(NucleoCubrirQuin& e, F f);
    std::unique_ptr<Estado> estado_;
};

// The bet on show in the editor as the scrutiny counts it.
VistaApuesta VistaEditor(NucleoCubrirQuin& e);

} // namespace brovena
