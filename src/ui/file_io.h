// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game on disk: a save that never damages the file it replaces, and a read that stops past a limit.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zarvel {

// False on any error (open, write, flush, commit) and for anything but a regular file or a new name; a file being
// replaced is left as it was. In a folder that takes no new file, a writable earlier file is written over in place.
bool writeFileSafely(const QString& path, std::span<const uint8_t> bytes);

// At most maxBytes + 1 bytes, so a caller sees an oversized file without reading it whole; nothing on error and
// for anything but a regular file, which is turned away before it is read.
std::optional<std::vector<uint8_t>> readFileLimited(const QString& path, size_t maxBytes);

}  // namespace zarvel
