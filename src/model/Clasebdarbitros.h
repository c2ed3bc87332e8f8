#pragma once
// TBDArbitros: the referee database, every Dat/BDArbitros* file of the program
// folder read into memory, with a sorted name list and a lookup by name.
#include "model/Clasearbitro.h"

#include <cstdint>
#include <string>
#include <vector>

class TBDArbitros {
public:
    static constexpr std::size_t kMaxRegistros = 32767;

    TBDArbitros() { Cargar(); }

    // Reads every referee file. A file with a record beyond the limits is
    // skipped whole; files that would take the count past 32767 are skipped.
    void Cargar();
    const std::vector<std::string>& ListaNombres() const { return nombres_; }
    // The first record loaded with exactly that name; a default one when none.
    TArbitro BuscarArbitro(const std::string& nombre) const;
    std::int16_t NumRegistros() const { return std::int16_t(registros_.size()); }

private:
    std::vector<TArbitro> registros_;
    std::vector<std::string> nombres_;
};
