// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes read as the chronicle beside a save are refused, or decode to rows that encode back.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "chronicle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zarvel;
    const std::optional<Chronicle> rows = decodeCsv({reinterpret_cast<const char*>(data), size});
    if (!rows) return 0;
    if (decodeCsv(encodeCsv(*rows)) != rows) std::abort();
    std::vector<Point> line;
    for (const YearRecord& r : *rows) line.push_back({r.year, r.population});
    if (decimate(line, 64).size() > 64) std::abort();
    return 0;
}
