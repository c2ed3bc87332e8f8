#pragma once
// The tests' wait for a state: the program's events served until it holds,
// within a bound that only a hung program reaches.
#include <QTest>

#include <functional>

namespace brovena::prueba {

// Serves the program's events until hecho() holds, at most segundos; whether
// it held.
inline bool Hasta(const std::function<bool()>& hecho, double segundos = 30)
{
    return QTest::qWaitFor(hecho, int(segundos * 1000));
}

} // namespace brovena::prueba
