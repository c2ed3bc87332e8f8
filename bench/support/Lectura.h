#pragma once
// The reference of a figure that reads a folder of the program's data: every
// file under it read whole into one buffer that is kept between calls, the
// bytes the work itself has to read at the least.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace brovena::banco {

// The bytes read; the files are taken in the order the folder gives them.
inline std::int64_t LeerCarpeta(const std::filesystem::path& carpeta, std::vector<char>& buffer)
{
    std::int64_t total = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::recursive_directory_iterator(carpeta, ec)) {
        if (!e.is_regular_file())
            continue;
        std::ifstream f(e.path(), std::ios::binary);
        const auto n = std::size_t(e.file_size());
        if (buffer.size() < n)
            buffer.resize(n);
        f.read(buffer.data(), std::streamsize(n));
        total += f.gcount();
    }
    return total;
}

} // namespace brovena::banco
