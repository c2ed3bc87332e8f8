#pragma once
// The description of one control of an editor's layout, written as a chain:
//   add(D(K::Boton, "BtSalir", op, 272, 3, 64, 26, "Salir").Pista("Salir"));
// Both bet editors lay out their control tables with it.
#include "editor/common/TablaControles.h"

#include <string>

namespace brovena::diseno {

using K = ClaseControl;

// A number with two digits (a leading "0" below 10), as control names write it.
inline std::string N2(int i) { return (i < 10 ? "0" : "") + std::to_string(i); }

// One entry being described.
struct D {
    Control c;
    D(K k, std::string nombre, int padre, int x, int y, int w, int h, std::string titulo = {})
    {
        c.clase = k;
        c.nombre = std::move(nombre);
        c.padre = padre;
        c.izquierda = x;
        c.arriba = y;
        c.ancho = w;
        c.alto = h;
        c.titulo = std::move(titulo);
    }
    D& Oculto()
    {
        c.visible = false;
        return *this;
    }
    D& Inactivo()
    {
        c.habilitado = false;
        return *this;
    }
    D& Encoger()
    {
        c.encoger = true;
        return *this;
    }
    D& Pista(std::string h)
    {
        c.sugerencia = std::move(h);
        c.mostrarSugerencia = true;
        return *this;
    }
    D& Letra(Color col, int tam = 8, bool negrita = false)
    {
        c.colorFuente = col;
        c.tamanoFuente = tam;
        c.negrita = negrita;
        return *this;
    }
    D& Fondo(Color col)
    {
        c.color = col;
        return *this;
    }
    D& Pluma(Color col)
    {
        c.colorPluma = col;
        return *this;
    }
    D& Cursor(int k)
    {
        c.cursor = k;
        return *this;
    }
};

// The bets read-out of both editors: a white panel framed in navy holding
// "APUESTAS :" in red and the count in navy, at x, y of its holder. Returns the
// count's label.
inline int AnadirPanelApuestas(TablaControles& t, int padre, int x, int y, std::string cuenta = {})
{
    const int panel = t.Anadir(D(K::Panel, "PanelApuestas", padre, x, y, 160, 25).c);
    t.Anadir(D(K::Forma, "ShapApst", panel, 0, 0, 160, 25).Fondo(kColorBlanco).Pluma(kColorMarino).c);
    t.Anadir(D(K::Etiqueta, "Label42", panel, 6, 6, 70, 13, "APUESTAS :").Letra(kColorRojo, 8, true).c);
    return t.Anadir(D(K::Etiqueta, "LApuestas", panel, 130, 6, 30, 13, std::move(cuenta)).Letra(kColorMarino, 8, true).c);
}

} // namespace brovena::diseno
