#pragma once
// Sorting of name lists as the program's string lists sort them: alphabetical,
// not case-sensitive, accented letters beside their plain ones ("Álava" sorts
// with the A's). Names equal but for case keep their order.
#include <QString>

#include <algorithm>
#include <string>
#include <vector>

namespace brovena {

// The comparison key of a UTF-8 text: case folded, without accents.
inline QString ClaveOrdenNombre(const std::string& utf8)
{
    QString d = QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).normalized(QString::NormalizationForm_D);
    QString r;
    r.reserve(d.size());
    for (QChar c : d)
        if (c.category() != QChar::Mark_NonSpacing)
            r.append(c);
    return r.toCaseFolded();
}

inline void OrdenarNombres(std::vector<std::string>& nombres)
{
    std::vector<std::pair<QString, std::size_t>> claves;
    claves.reserve(nombres.size());
    for (std::size_t i = 0; i < nombres.size(); ++i)
        claves.emplace_back(ClaveOrdenNombre(nombres[i]), i);
    std::stable_sort(claves.begin(), claves.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> r;
    r.reserve(nombres.size());
    for (const auto& c : claves)
        r.push_back(std::move(nombres[c.second]));
    nombres = std::move(r);
}

} // namespace brovena
