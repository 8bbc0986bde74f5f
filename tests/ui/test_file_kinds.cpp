// SPDX-License-Identifier: GPL-3.0-or-later
// Files that are not plain saves: pipes, sockets, folders and devices are refused at once, and a writable save in a
// folder that takes no new file is still replaced, or kept whole when that fails.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include "file_bytes.h"
#include "file_io.h"
#include "file_size_limit.h"
#include "ui_fixture.h"
#include "ui_soak.h"

namespace zarvel::ui {
namespace {

// Checks that reading and saving refuse a fifo, socket, folder or device without waiting on it or
// changing it, and that a save in a read-only folder is overwritten in place or keeps its earlier
// bytes. FileKinds makes the nodes in a temporary folder, and its tests try them by direct calls
// and through the window's menu, each under a Deadline that frees a stuck call. The read-only
// cases do without that fixture: they hand files to an unprivileged user and write from a forked
// child. Node kinds are read with lstat, 0 standing for a path that cannot be read.
mode_t kindAt(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

// While alive, watches the clock: if it is not dismissed within a few seconds, it opens the fifo from the other
// side and closes it again, over and over, so that whatever waits on the fifo returns and the test fails
// instead of hanging.
class Deadline {
public:
    // The thread starts inside the initializer list, so thread_ has to stay the last member:
    // watch() uses the mutex, the condition and both flags, which must be built by then.
    explicit Deadline(const QString& fifo) : fifo_(QFile::encodeName(fifo)), thread_([this] { watch(); }) {}
    ~Deadline() {
        {
            // Setting done_ under the mutex keeps the watcher from missing the wake-up between
            // testing the flag and falling asleep.
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    bool passed() const { return passed_; }

private:
    void watch() {
        std::unique_lock lock(mutex_);
        if (wake_.wait_for(lock, std::chrono::seconds(5), [this] { return done_; })) return;
        passed_ = true;
        // Each wait releases the mutex, which lets the destructor set done_. The loop repeats
        // because a read and then a write may each get stuck in turn.
        while (!wake_.wait_for(lock, std::chrono::milliseconds(50), [this] { return done_; })) {
            // On Linux, opening a fifo O_RDWR needs no peer and counts as reader and writer at
            // once, so it frees an open waiting for either side.
            const int fd = ::open(fifo_.constData(), O_RDWR | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        }
    }

    QByteArray fifo_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::atomic<bool> passed_ = false;
    std::thread thread_;
};

struct FileKinds : FormTest {
    QTemporaryDir dir;
    int socket_ = -1;
    void (*oldPipeSignal_)(int) = nullptr;

    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QString fifo() const { return path("труба.zrv"); }
    QString socket() const { return path("гнездо.zrv"); }
    QString folder() const { return path("папка.zrv"); }

    void SetUp() override {
        FormTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // With SIGPIPE ignored, such a write fails with EPIPE instead of killing the whole test
        // process; TearDown puts the old handler back.
        oldPipeSignal_ = std::signal(SIGPIPE, SIG_IGN);  // a writer the deadline leaves without a reader
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo()).constData(), 0644), 0);
        ASSERT_TRUE(QDir(dir.path()).mkdir("папка.zrv"));
        socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(socket());
        // sun_path is a short fixed array and holds the full path, where each Cyrillic letter
        // takes two bytes in UTF-8. Strictly less leaves room for the closing zero that addr{}
        // supplies.
        ASSERT_LT(static_cast<size_t>(name.size()), sizeof addr.sun_path);
        std::copy(name.begin(), name.end(), addr.sun_path);
        ASSERT_EQ(::bind(socket_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        ASSERT_EQ(::listen(socket_, 1), 0);
    }
    void TearDown() override {
        if (socket_ >= 0) ::close(socket_);
        std::signal(SIGPIPE, oldPipeSignal_);
    }

    // Messages are joined with '|', so comparing the result with a single text also fails when a
    // second message appears.
    std::string run(const char* item, const QString& file) {
        ModalAnswerer answers;
        answers.file = file;
        action(item)->trigger();
        return answers.messages.join('|').toStdString();
    }
};

TEST_F(FileKinds, NoSaveIsReadFromOrWrittenToAPipeSocketFolderOrDevice) {
    struct Case {
        const char* what;
        QString path;
        mode_t kind;
    } const cases[] = {
        {"a fifo", fifo(), S_IFIFO},
        {"a socket", socket(), S_IFSOCK},
        {"a folder", folder(), S_IFDIR},
        {"a device", "/dev/null", S_IFCHR},
        {"a device that never ends", "/dev/zero", S_IFCHR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<std::vector<uint8_t>> read;
        bool written = true;
        {
            Deadline deadline(fifo());
            read = readFileLimited(c.path, 223700);
            written = writeFileSafely(c.path, pattern(2000, 1));
            EXPECT_FALSE(deadline.passed()) << "the file operation waited on the fifo";
        }
        EXPECT_FALSE(read.has_value());
        EXPECT_FALSE(written);
        // A save that renamed a new file over the node would leave S_IFREG here, even if the call
        // had reported failure.
        EXPECT_EQ(kindAt(c.path), c.kind) << "the node is still what it was";
    }
    EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    // The two entries are the fifo and the socket, which QDir lists under System; the folder is
    // not counted, and a leftover temporary file would make three.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2)
        << "no temporary file left";
}

TEST_F(FileKinds, ThroughTheWindowAPipeOrSocketIsRefusedWithTheGamesWords) {
    newGame();
    // The encoded colony serves as a snapshot: equal bytes after the refused open show that the
    // running game was not touched.
    const std::vector<uint8_t> tables = encodeColony(form->game().colony);
    for (const QString& target : {fifo(), socket()}) {
        SCOPED_TRACE(target.toStdString());
        Deadline deadline(fifo());
        EXPECT_EQ(run("MSave", target), "Файл не удается создать! :(");
        EXPECT_EQ(run("MOpen", target), "Файл не удается открыть! :(");
        EXPECT_FALSE(deadline.passed()) << "the window waited on the fifo";
        EXPECT_EQ(encodeColony(form->game().colony), tables);
        EXPECT_TRUE(w("BHod")->isEnabled());
    }
    EXPECT_EQ(kindAt(fifo()), S_IFIFO);
    EXPECT_EQ(kindAt(socket()), S_IFSOCK);
}

// Runs `act` in a child process as an ordinary user (nobody, when the tests run as root, since root writes any
// folder); its result is the child's exit status.
bool asOrdinaryUser(const std::function<bool()>& act) {
    const pid_t child = ::fork();
    // The child leaves only through _exit or a signal, so it never runs the test program's own
    // clean-up. If the alarm ends it, WIFEXITED is false and the parent returns false.
    if (child == 0) {
        ::alarm(20);
        if (::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            // Groups and gid must change before the uid, because after setuid the process no
            // longer has the right to change them.
            if (!nobody || ::setgroups(0, nullptr) != 0 || ::setgid(nobody->pw_gid) != 0 ||
                ::setuid(nobody->pw_uid) != 0)
                ::_exit(3);
        }
        ::_exit(act() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return false;
    // Without this check a failed change of user would look like a refused write, and the cases
    // that expect false would pass for the wrong reason.
    EXPECT_NE(WEXITSTATUS(status), 3) << "could not become an ordinary user";
    return WEXITSTATUS(status) == 0;
}

// Gives a path to the user the child runs as.
void handOver(const QString& path, mode_t mode) {
    const QByteArray name = QFile::encodeName(path);
    if (::geteuid() == 0) {
        const passwd* nobody = ::getpwnam("nobody");
        ASSERT_NE(nobody, nullptr);
        ASSERT_EQ(::chown(name.constData(), nobody->pw_uid, nobody->pw_gid), 0);
    }
    ASSERT_EQ(::chmod(name.constData(), mode), 0);
}

TEST(ReadOnlyFolder, AWritableSaveInItIsReplacedInPlaceOrKeptWhole) {
    struct Case {
        const char* what;
        size_t earlier, later;
        mode_t fileMode;
        // The limit of 4096 lies between the two sizes: the later 9000 bytes cannot fit, while the
        // earlier 2000 still can.
        rlim_t sizeLimit;  // 0: none
        bool saved;
    } const cases[] = {
        {"a longer game over a shorter one", 2000, 9000, 0644, 0, true},
        {"a shorter game over a longer one", 9000, 2000, 0644, 0, true},
        {"a write cut short by the size limit", 2000, 9000, 0644, 4096, false},
        {"a file the user may not write", 2000, 9000, 0444, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir top;
        ASSERT_TRUE(top.isValid());
        handOver(top.path(), 0755);
        const QString folder = top.filePath("только чтение");
        const QString target = folder + "/old.zrv";
        ASSERT_TRUE(QDir(top.path()).mkdir("только чтение"));
        {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            const auto earlier = pattern(c.earlier, 1);
            f.write(reinterpret_cast<const char*>(earlier.data()), static_cast<qint64>(earlier.size()));
        }
        handOver(target, c.fileMode);
        // The folder is closed last, since the save has to be created in it first.
        handOver(folder, 0555);

        const std::vector<uint8_t> later = pattern(c.later, 2);
        EXPECT_EQ(asOrdinaryUser([&] {
                      // The limit is set inside the child, so the test process itself can still
                      // write files of any size it needs.
                      std::optional<FileSizeLimit> limit;
                      if (c.sizeLimit) limit.emplace(c.sizeLimit);
                      return writeFileSafely(target, later);
                  }),
                  c.saved);
        // Sizes matter as well as bytes: 2000 bytes written over 9000 without truncation would
        // leave 7000 old ones at the end.
        EXPECT_EQ(contents(target), c.saved ? later : pattern(c.earlier, 1));
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                  QStringList{"old.zrv"});
        EXPECT_FALSE(asOrdinaryUser([&] { return writeFileSafely(folder + "/new.zrv", later); }))
            << "a new file cannot be made there";
        handOver(folder, 0755);  // so the temporary folder can be removed
    }
}

}  // namespace
}  // namespace zarvel::ui
