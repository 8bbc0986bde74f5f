// SPDX-License-Identifier: GPL-3.0-or-later
// Writing through a temporary file renamed at commit (in place when the folder allows none), and reading with a
// limit; only regular files, and never an open that waits for another process.
#include "file_io.h"

#include <QFile>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>

namespace zarvel {

namespace {

// Closes a descriptor at the end of its scope.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }
    // close() reports the last delayed write error on some file systems.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

enum class Node { Missing, Regular, Other };

// What stands at a path, through links; a name that cannot be looked up (a link loop, a folder without search
// rights) counts as something other than a file.
Node nodeAt(const QByteArray& path) {
    struct stat st {};
    if (::stat(path.constData(), &st) == 0) return S_ISREG(st.st_mode) ? Node::Regular : Node::Other;
    return errno == ENOENT ? Node::Missing : Node::Other;
}

// A regular file opened without waiting: O_NONBLOCK makes a fifo that slipped in after the check open (or fail)
// at once, and fstat then turns it away.
int openRegular(const QByteArray& path, int flags) {
    const int fd = ::open(path.constData(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool writeAllAt(int fd, const uint8_t* data, size_t size, off_t offset) {
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size, offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
        offset += n;
    }
    return true;
}

// Up to size bytes from the start; fewer only at the end of the file.
std::optional<std::vector<uint8_t>> readAt(int fd, size_t size) {
    std::vector<uint8_t> bytes(size);
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd, bytes.data() + got, size - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

// Over the earlier file itself, for a folder that takes no temporary file. Only the part about to be overwritten
// is kept aside, and it goes back, with the earlier length, if any step fails.
bool writeInPlace(const QByteArray& path, std::span<const uint8_t> bytes) {
    Fd fd(openRegular(path, O_RDWR));
    if (!fd.ok()) return false;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return false;
    const auto earlierSize = static_cast<size_t>(st.st_size);
    const auto earlier = readAt(fd.get(), std::min(earlierSize, bytes.size()));
    if (!earlier) return false;

    const auto newSize = static_cast<off_t>(bytes.size());
    const bool written = writeAllAt(fd.get(), bytes.data(), bytes.size(), 0) &&
                         (bytes.size() >= earlierSize || ::ftruncate(fd.get(), newSize) == 0) && ::fsync(fd.get()) == 0;
    if (written) return fd.close();
    writeAllAt(fd.get(), earlier->data(), earlier->size(), 0);
    (void)::ftruncate(fd.get(), static_cast<off_t>(earlierSize));
    ::fsync(fd.get());
    return false;
}

bool writeAll(QFileDevice& file, std::span<const uint8_t> bytes) {
    const auto size = static_cast<qint64>(bytes.size());
    return file.write(reinterpret_cast<const char*>(bytes.data()), size) == size;
}

}  // namespace

bool writeFileSafely(const QString& path, std::span<const uint8_t> bytes) {
    const QByteArray name = QFile::encodeName(path);
    // A pipe, socket, device or folder is never written: it would wait for a reader, or keep nothing.
    const Node node = nodeAt(name);
    if (path.isEmpty() || node == Node::Other) return false;
    QSaveFile file(path);
    // Unbuffered, and flushed before commit: commit() itself ignores a failed flush and would rename a
    // truncated temporary file over the earlier save.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return node == Node::Regular && writeInPlace(name, bytes);
    if (!writeAll(file, bytes) || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<std::vector<uint8_t>> readFileLimited(const QString& path, size_t maxBytes) {
    const QByteArray name = QFile::encodeName(path);
    if (path.isEmpty() || nodeAt(name) != Node::Regular) return std::nullopt;
    Fd fd(openRegular(name, O_RDONLY));
    if (!fd.ok()) return std::nullopt;
    const size_t limit = maxBytes == std::numeric_limits<size_t>::max() ? maxBytes : maxBytes + 1;
    constexpr size_t kChunk = 64 * 1024;  // grows with what is there, not with the limit
    std::vector<uint8_t> bytes;
    while (bytes.size() < limit) {
        const size_t got = bytes.size();
        bytes.resize(got + std::min(kChunk, limit - got));
        const ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) {
            bytes.resize(got);
            continue;
        }
        if (n < 0) return std::nullopt;
        bytes.resize(got + static_cast<size_t>(n));
        if (n == 0) break;
    }
    return bytes;
}

}  // namespace zarvel
