/*
 * Keeps one team's totals, their home and away split and its history by jornada. The three result
 * methods go through Sumar, while goals and position are added separately. PonerJornada has to
 * come before a result or position, since both are written to the entry jornada_ selects.
 */
#include "model/Clasequipo.h"

#include "platform/Texto.h"

TEquipo::TEquipo() = default;

void TEquipo::Reiniciar()
{
    jugados_ = ganados_ = perdidos_ = empatados_ = golesFavor_ = golesContra_ = 0;
    casa_ = Lado{};
    fuera_ = Lado{};
    jornada_ = 0;
    historial_.fill(HistorialJornada{});
}

void TEquipo::PonerNombre(const std::string& nombre)
{
    // The round trip through the fixed field cuts a long name, so Llamado compares against the cut
    // form.
    unsigned char campo[kAnchoNombre];
    brovena::EscribirCampoTexto(campo, kAnchoNombre, nombre);
    nombre_ = brovena::LeerCampoTexto(campo, kAnchoNombre);
}

HistorialJornada* TEquipo::Entrada()
{
    return jornada_ < kEntradasHistorial ? &historial_[jornada_] : nullptr;
}

TEquipo::Lado* TEquipo::DeLado(int lado)
{
    return lado == 1 ? &casa_ : lado == 2 ? &fuera_ : nullptr;
}

// The member pointers choose which counter and flag to raise. With jornada_ 3, SumarVictoria(1)
// raises jugados_, ganados_ and both counterparts in casa_, then sets ganado and casa in
// historial_[3]. Counters only grow, so a recount has to start from Reiniciar.
void TEquipo::Sumar(std::uint16_t lado, std::uint16_t TEquipo::*total, std::uint16_t Lado::*delLado,
                    std::uint8_t HistorialJornada::*marca)
{
    ++jugados_;
    ++(this->*total);
    HistorialJornada* e = Entrada();
    if (e)
        e->*marca = 1;
    if (Lado* l = DeLado(lado)) {
        ++l->jugados;
        ++(l->*delLado);
        if (e)
            e->casa = lado == 1;
    }
}

void TEquipo::SumarVictoria(std::uint16_t lado)
{
    Sumar(lado, &TEquipo::ganados_, &Lado::ganados, &HistorialJornada::ganado);
}

void TEquipo::SumarDerrota(std::uint16_t lado)
{
    Sumar(lado, &TEquipo::perdidos_, &Lado::perdidos, &HistorialJornada::perdido);
}

void TEquipo::SumarEmpate(std::uint16_t lado)
{
    Sumar(lado, &TEquipo::empatados_, &Lado::empatados, &HistorialJornada::empatado);
}

void TEquipo::SumarGolesFavor(std::int16_t lado, std::uint16_t goles)
{
    golesFavor_ += goles;
    if (Lado* l = DeLado(lado))
        l->favor += goles;
}

void TEquipo::SumarGolesContra(std::int16_t lado, std::uint16_t goles)
{
    golesContra_ += goles;
    if (Lado* l = DeLado(lado))
        l->contra += goles;
}

void TEquipo::PonerPosicion(std::uint16_t posicion)
{
    if (HistorialJornada* e = Entrada())
        e->posicion = posicion;
}
