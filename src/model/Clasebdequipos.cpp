/*
 * Loads the fixed-size team records into memory and answers lookups by name with a linear search
 * that decodes each stored name. Lookups that find nothing give a blank record instead of failing,
 * and the comparison of two teams builds its answer in a member that the next comparison
 * overwrites. References handed out point into this object, so a new Cargar makes those to loaded
 * records invalid.
 */
#include "model/Clasebdequipos.h"

#include "platform/Archivos.h"
#include "platform/Listas.h"
#include "platform/ProgramDir.h"
#include "platform/Texto.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

static_assert(std::is_trivially_copyable_v<RegistroEquipo>);

std::string RegistroEquipo::Nombre() const
{
    return brovena::LeerCampoTexto(reinterpret_cast<const unsigned char*>(nombre), kAnchoNombre);
}

void RegistroEquipo::PonerNombre(const std::string& n)
{
    brovena::EscribirCampoTexto(reinterpret_cast<unsigned char*>(nombre), kAnchoNombre, n);
}

void TBDEquipos::Cargar()
{
    registros_.clear();
    nombres_.clear();
    const std::string carpeta = brovena::RutaPrograma("Dat\\");
    for (const auto& nombre : brovena::ListarArchivos(carpeta, "BDEquipos")) {
        if (nombre.compare(0, 9, "BDEquipos") != 0)
            continue;
        const std::size_t quedan = kMaxRegistros - registros_.size();
        std::vector<std::uint8_t> datos;
        // Room for the records still allowed plus 417 bytes, so an incomplete last record does not
        // exclude the file; the division drops it.
        if (!brovena::LeerArchivo(carpeta + nombre, datos, quedan * RegistroEquipo::kTamano + RegistroEquipo::kTamano - 1))
            continue;
        const std::size_t n = datos.size() / RegistroEquipo::kTamano;
        for (std::size_t i = 0; i < n; ++i) {
            RegistroEquipo r;
            std::memcpy(static_cast<void*>(&r), datos.data() + i * RegistroEquipo::kTamano, RegistroEquipo::kTamano);
            // Forces an end to the name, so at most 16 characters count even if the file fills all
            // 17 bytes.
            r.nombre[RegistroEquipo::kAnchoNombre - 1] = 0;
            registros_.push_back(r);
        }
    }
    nombres_.reserve(registros_.size());
    for (const auto& r : registros_)
        nombres_.push_back(r.Nombre());
    brovena::OrdenarNombres(nombres_);
}

const RegistroEquipo* TBDEquipos::Buscar(const std::string& nombre) const
{
    for (const auto& r : registros_)
        if (r.Nombre() == nombre)
            return &r;
    return nullptr;
}

std::uint8_t TBDEquipos::CodigoEquipo(const std::string& nombre) const
{
    const RegistroEquipo* r = Buscar(nombre);
    return r ? r->codigo : 0;
}

const RegistroEquipo& TBDEquipos::DatosEquipo(const std::string& nombre)
{
    if (const RegistroEquipo* r = Buscar(nombre))
        return *r;
    // The member is reused for each name not found, so an earlier blank result changes under
    // whoever still holds its reference.
    blanco_ = RegistroEquipo();
    blanco_.PonerNombre(nombre);
    return blanco_;
}

const TemporadaEquipo& TBDEquipos::DatosTemporada(const std::string& nombre, std::int16_t temporada) const
{
    // Static because a reference is returned: a local entry would be gone by then.
    static const TemporadaEquipo vacia;
    const RegistroEquipo* r = Buscar(nombre);
    if (!r || temporada < 0 || temporada >= RegistroEquipo::kTemporadas)
        return vacia;
    return r->temporadas[temporada];
}

const RegistroEquipo& TBDEquipos::CompararEquipos(const std::string& a, const std::string& b)
{
    // The result of the previous comparison is wiped first, since the loop below writes only the
    // fields both teams share.
    std::memset(comparacion_.nombre, 0, sizeof comparacion_.nombre);
    std::fill(std::begin(comparacion_.temporadas), std::end(comparacion_.temporadas), TemporadaEquipo{});
    RegistroEquipo ra, rb;
    for (const auto& r : registros_) {
        const std::string n = r.Nombre();
        // Two separate tests, so the same name given twice fills both records. The walk does not
        // stop at a match: of several records with one name, the last counts. A name not found
        // leaves a blank record, which shares nothing.
        if (n == a)
            ra = r;
        if (n == b)
            rb = r;
    }
    long total = 0;
    for (int s = 0; s < RegistroEquipo::kTemporadas; ++s) {
        const TemporadaEquipo& ta = ra.temporadas[s];
        const TemporadaEquipo& tb = rb.temporadas[s];
        TemporadaEquipo& t = comparacion_.temporadas[s];
        // Each division shared in a season adds 2, and the smaller of the two counts is added on
        // top. Both teams in primera with counts 3 and 5 give 2 + 3 = 5 for that season.
        if (ta.primera && tb.primera) {
            t.primera = 1;
            total += 2;
        }
        if (ta.segunda && tb.segunda) {
            t.segunda = 1;
            total += 2;
        }
        if (ta.cuenta > 0 && tb.cuenta > 0) {
            t.cuenta = std::min(ta.cuenta, tb.cuenta);
            total += t.cuenta;
        }
    }
    comparacion_.PonerNombre(std::to_string(total));
    return comparacion_;
}
