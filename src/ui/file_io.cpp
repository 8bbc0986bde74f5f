// Writing through a temporary file renamed at commit, and reading with a limit.
#include "file_io.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <limits>

namespace zarvel {

namespace {

bool writeAll(QFileDevice& file, std::span<const uint8_t> bytes) {
    const auto size = static_cast<qint64>(bytes.size());
    return file.write(reinterpret_cast<const char*>(bytes.data()), size) == size;
}

// A device or other special file is written where it is: a temporary file renamed over it would replace the node.
bool writeInPlace(const QString& path, std::span<const uint8_t> bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    const bool written = writeAll(file, bytes) && file.flush();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

}  // namespace

bool writeFileSafely(const QString& path, std::span<const uint8_t> bytes) {
    const QFileInfo target(path);
    if (target.exists() && !target.isFile()) return writeInPlace(path, bytes);
    QSaveFile file(path);
    // Unbuffered, and flushed before commit: commit() itself ignores a failed flush and would rename a
    // truncated temporary file over the earlier save.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    if (!writeAll(file, bytes) || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<std::vector<uint8_t>> readFileLimited(const QString& path, size_t maxBytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const size_t limit = maxBytes == std::numeric_limits<size_t>::max() ? maxBytes : maxBytes + 1;
    constexpr size_t kChunk = 64 * 1024;  // grows with what is there, not with the limit
    std::vector<uint8_t> bytes;
    while (bytes.size() < limit) {
        const size_t got = bytes.size();
        bytes.resize(got + std::min(kChunk, limit - got));
        const auto want = static_cast<qint64>(bytes.size() - got);
        const qint64 n = file.read(reinterpret_cast<char*>(bytes.data() + got), want);
        if (n < 0) return std::nullopt;
        bytes.resize(got + static_cast<size_t>(n));
        if (n == 0) break;
    }
    return bytes;
}

}  // namespace zarvel
