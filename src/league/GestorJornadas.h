#pragma once
// TFAltJorn: the small frameless modal window with the matches of one
// matchday of a division, a list of every matchday and the back and forward
// arrows. The standings window runs it over itself, pinned at its own
// Left + 181, Top + 58 and sized from its own Height, and deletes it after.
#include "league/VisorJornadas.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QToolButton;

namespace brovena {

class TFlechasJornada;

class TFAltJorn : public QDialog {
    Q_OBJECT
public:
    // owner: the standings window; alto, left, top: its Height, Left and Top.
    // jornada 0 means 1.
    TFAltJorn(QWidget* owner, std::int16_t temporada, std::int16_t liga, std::int16_t division,
              std::int16_t jornada, std::int16_t alto, std::int16_t left, std::int16_t top);
    ~TFAltJorn() override;

    TVisorJornadas& Visor() { return visor_; }
    const TVisorJornadas& Visor() const { return visor_; }

    void MostrarJornada();
    // The arrows were released at the given position.
    void UpJorMouseUp(int posicion);
    void CNListJorSelect(int indice);
    void LMDButton1Click();

    // Controls (object names as the program knows them).
    QFrame* PJorn = nullptr;
    QWidget* Shape1 = nullptr;
    QGroupBox* GJornada = nullptr;
    QComboBox* CNListJor = nullptr;
    QWidget* Panel1 = nullptr;
    TFlechasJornada* UpJor = nullptr;
    QToolButton* LMDButton1 = nullptr;
    // Row k (1..12) at index k - 1.
    std::array<QLabel*, 12> Label{};
    std::array<QLabel*, 12> Arbitro{};
    // Equipo<i> and LResult<i>, i = 0..23: even the home side, odd the away side.
    std::array<QLabel*, 24> Equipo{};
    std::array<QLabel*, 24> LResult{};

protected:
    void showEvent(QShowEvent* e) override;
    // Only the close button ends the window, not Escape.
    void reject() override {}

private:
    void Construir();
    void Refrescar();
    void RefrescarFlechas();

    TVisorJornadas visor_;
};

// The horizontal up-down control of the matchday window: a back and a forward
// arrow side by side. A click moves its position by one within its range and
// reports the release.
class TFlechasJornada : public QWidget {
    Q_OBJECT
public:
    explicit TFlechasJornada(QWidget* padre);
    void PonerRango(int minimo, int maximo);
    void PonerPosicion(int posicion);
    int Posicion() const { return posicion_; }
    QToolButton *Atras = nullptr, *Adelante = nullptr;

signals:
    void Soltada(int posicion);

private:
    void Mover(int paso);
    int minimo_ = 0, maximo_ = 0, posicion_ = 0;
};

} // namespace brovena
