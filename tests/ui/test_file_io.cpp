// SPDX-License-Identifier: GPL-3.0-or-later
// The saved game on disk: failed saves are reported and never damage the earlier file; reads stop past a limit.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "file_bytes.h"
#include "file_io.h"
#include "file_size_limit.h"

namespace zarvel {
namespace {

// Each test gets a folder of its own, removed with the fixture, so tests may list its files and
// expect no others.
class FileIo : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
};

TEST_F(FileIo, SavesReplaceAndReadBack) {
    ASSERT_TRUE(dir.isValid());
    const QString target = path("игра.zrv");
    ASSERT_TRUE(writeFileSafely(target, pattern(5000, 1)));
    // The second save is shorter than the first on purpose: bytes left over from the 5000 would
    // show up after the 2000.
    ASSERT_TRUE(writeFileSafely(target, pattern(2000, 9)));
    EXPECT_EQ(contents(target), pattern(2000, 9));
    EXPECT_EQ(readFileLimited(target, 223700), pattern(2000, 9));
    // Hidden files are listed as well, so a temporary file left behind by a save would be noticed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"игра.zrv"});
}

TEST_F(FileIo, SavesThatCannotBeWrittenReportFailure) {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(writeFileSafely(path("plain"), pattern(10, 0)));
    const std::vector<uint8_t> bytes = pattern(2000, 3);
    // A missing folder is not created for the save; it counts as a failure.
    EXPECT_FALSE(writeFileSafely(path("missing/game.zrv"), bytes));
    EXPECT_FALSE(writeFileSafely(path("plain/game.zrv"), bytes));  // the parent is a file
    EXPECT_FALSE(writeFileSafely(dir.path(), bytes));              // the target is a directory
    EXPECT_FALSE(writeFileSafely(QString(), bytes));
    EXPECT_EQ(contents(path("plain")), pattern(10, 0));
}

TEST_F(FileIo, AFullDeviceReportsFailureAndStaysADevice) {
    const QFileInfo full("/dev/full");
    if (!full.exists() || full.isFile()) GTEST_SKIP() << "no /dev/full device";
    // This device can be opened but refuses the data for lack of space, so the failure appears
    // only on writing.
    EXPECT_FALSE(writeFileSafely("/dev/full", pattern(2000, 3)));
    const QFileInfo after("/dev/full");
    // A save that renamed a finished file over the target would leave an ordinary file in place of
    // the device.
    EXPECT_TRUE(after.exists());
    EXPECT_FALSE(after.isFile());
}

TEST_F(FileIo, AFailedCommitKeepsTheEarlierFile) {
    ASSERT_TRUE(dir.isValid());
    const QString target = path("game.zrv");
    const std::vector<uint8_t> earlier = pattern(2000, 5);
    ASSERT_TRUE(writeFileSafely(target, earlier));
    {
        // The cap lets the earlier 2000 bytes stand but not the new 10000, so the write breaks off
        // partway. The block ends the limit before the checks below.
        ui::FileSizeLimit limit(4096);
        ASSERT_TRUE(limit.ok());
        EXPECT_FALSE(writeFileSafely(target, pattern(10000, 6)));
    }
    EXPECT_EQ(contents(target), earlier);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"game.zrv"});  // no leftovers
}

TEST_F(FileIo, ReadsStopOneBytePastTheLimit) {
    ASSERT_TRUE(dir.isValid());
    const QString big = path("big.zrv");
    ASSERT_TRUE(writeFileSafely(big, pattern(300000, 2)));
    const auto read = readFileLimited(big, 223700);
    ASSERT_TRUE(read.has_value());
    const std::vector<uint8_t> expected = pattern(300000, 2);
    // One byte more than the limit comes back, 223701 of 300000, so the caller can tell a file
    // that is too long from one of exactly 223700.
    EXPECT_EQ(*read, std::vector<uint8_t>(expected.begin(), expected.begin() + 223701));
    // A missing file and a folder both give no value, which differs from an empty file's empty
    // list.
    EXPECT_FALSE(readFileLimited(path("nowhere.zrv"), 10).has_value());
    EXPECT_FALSE(readFileLimited(dir.path(), 10).has_value());
}

}  // namespace
}  // namespace zarvel
