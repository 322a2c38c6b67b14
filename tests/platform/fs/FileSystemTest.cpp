#include "platform/fs/FileSystem.h"
#include "platform/error/VbError.h"
#include "platform/paths/Paths.h"
#include "support/TempRoot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <atomic>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace vl::fs {
namespace {

// The host tools users have: their answers are the reference for what we report.
QString tool(const QString& program, const QStringList& args, int* exitCode = nullptr)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30'000);
    if (exitCode != nullptr)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

class FileSystemTest : public ::testing::Test {
protected:
    test::TempRoot root;

    // Host path of a file under drive C: of the run root.
    QString host(const QString& rel) const { return root.hostPath(QStringLiteral("C/") + rel); }
    void write(const QString& rel, const QByteArray& bytes) const
    {
        root.writeFile(QStringLiteral("C/") + rel, bytes);
    }
    QByteArray read(const QString& rel) const { return root.readFile(QStringLiteral("C/") + rel); }
    bool hostExists(const QString& rel) const { return QFileInfo::exists(host(rel)); }
    QStringList hostNames(const QString& rel) const
    {
        return QDir(host(rel)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    void setMtime(const QString& rel, qint64 secs) const
    {
        const timespec t[2] = {{secs, 0}, {secs, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(host(rel)).constData(), t, 0), 0);
    }
};

TEST(Pattern, WindowsWildcardRulesWithoutRegardToCase)
{
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    };
    const Case cases[] = {
        {"song.wav", "*.wav", true},
        {"SONG.WAV", "*.wav", true},
        {"song.wav.bak", "*.wav", false},
        {"a.b.wav", "*.wav", true},
        {"noext", "*.*", true},
        {"noext", "*", true},
        {"noext", "*.", true},
        {"a.txt", "*.", false},
        {"ab.txt", "a?.txt", true},
        {"a.txt", "a?.txt", true},
        {"abc.txt", "a?.txt", false},
        {"ab", "???", true},
        {"abcd", "???", false},
        {"Jingle 01.mp3", "jingle*", true},
        {"jingle.mp3", "J*E.MP3", true},
        {"x.jpg", "AB*X.jpg", false},
        {"ABcdX.JPG", "ab*x.jpg", true},
        {"été.wav", "ÉTÉ.WAV", true},
        {"a.tmp", "*.tm?", true},
        {"a.tm", "*.tm?", true},
        {"a.tmpx", "*.tm?", false},
        {"readme", "readme.*", true},
        {"readme.md", "readme.*", true},
        {"readmes", "readme.*", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchesPattern(QString::fromUtf8(c.name), QString::fromUtf8(c.pattern)), c.match)
            << c.name << " ~ " << c.pattern;
}

TEST_F(FileSystemTest, CopyReplacesOnlyWhenAskedAndKeepsDateAndReadOnly)
{
    write(QStringLiteral("Sons/Source.wav"), "new sound");
    setMtime(QStringLiteral("Sons/Source.wav"), 1'600'000'000);
    write(QStringLiteral("Out/Target.wav"), "old");

    // The source is found whatever its letter case, as on Windows.
    Result r = copyFile(QStringLiteral("c:\\SONS\\source.WAV"), QStringLiteral("C:\\Out\\Target.wav"));
    EXPECT_EQ(r.error, vberr::FileAlreadyExists);
    EXPECT_TRUE(r.text.contains(QStringLiteral("C:\\Out\\Target.wav")));
    EXPECT_EQ(read(QStringLiteral("Out/Target.wav")), "old");

    r = copyFile(QStringLiteral("c:\\SONS\\source.WAV"), QStringLiteral("C:\\Out\\Target.wav"),
                 {.overwrite = true});
    ASSERT_TRUE(r.ok()) << r.text.toStdString();
    EXPECT_EQ(r.files, 1);
    EXPECT_EQ(read(QStringLiteral("Out/Target.wav")), "new sound");
    EXPECT_EQ(tool(QStringLiteral("stat"),
                   {QStringLiteral("-c"), QStringLiteral("%Y"), host(QStringLiteral("Out/Target.wav"))}),
              QStringLiteral("1600000000"));
    EXPECT_EQ(hostNames(QStringLiteral("Out")),
              QStringList{QStringLiteral("Target.wav")}); // no temporary left

    ASSERT_TRUE(setReadOnly(QStringLiteral("C:\\Sons\\Source.wav"), true).ok());
    ASSERT_TRUE(copyFile(QStringLiteral("C:\\Sons\\Source.wav"), QStringLiteral("C:\\Out\\")).ok());
    EXPECT_EQ(info(QStringLiteral("C:\\Out\\Source.wav")).attributes, attr::ReadOnly | attr::Archive);
    // A read-only target is replaced like any other when replacing is asked for.
    write(QStringLiteral("Sons/Other.wav"), "other");
    ASSERT_TRUE(copyFile(QStringLiteral("C:\\Sons\\Other.wav"), QStringLiteral("C:\\Out\\Source.wav"),
                         {.overwrite = true})
                    .ok());
    EXPECT_EQ(read(QStringLiteral("Out/Source.wav")), "other");
}

TEST_F(FileSystemTest, CopyFailuresCarryTheNumberTheProgramReactsTo)
{
    write(QStringLiteral("Sons/A.wav"), "a");
    QDir().mkpath(host(QStringLiteral("Out/Folder.wav")));
    // The run-time number, the shell's figure the trace names, and which side failed.
    struct Case {
        const char* source;
        const char* target;
        int32_t error;
        int32_t shellCode;
        bool onTarget;
    };
    const Case cases[] = {
        {R"(C:\Sons\Missing.wav)", R"(C:\Out\X.wav)", vberr::FileNotFound, 1026, false},
        {R"(C:\Nowhere\A.wav)", R"(C:\Out\X.wav)", vberr::PathNotFound, 1026, false},
        {R"(C:\Sons)", R"(C:\Out\X.wav)", vberr::PathFileAccessError, 1026, false},
        {R"(C:\Sons\A.wav)", R"(C:\Out\Folder.wav)", vberr::PathFileAccessError, 5, true},
        {R"(C:\Sons\A.wav)", R"(C:\Sons\a.WAV)", vberr::PathFileAccessError, 113, true},
        {R"(C:\Sons\A.wav)", R"(C:\New\Deep\A.wav)", vberr::PathNotFound, 3, true},
        {R"(C:\Sons\A.wav)", R"(\\nas\pub\A.wav)", vberr::PathNotFound, 53, true},
        {"", R"(C:\Out\X.wav)", vberr::BadFileNameOrNumber, 123, false},
        {R"(C:\Sons\A.wav)", "   ", vberr::BadFileNameOrNumber, 123, true},
        {R"(Sons\A.wav)", R"(C:\Out\X.wav)", vberr::BadFileNameOrNumber, 123, false},
        {R"(C:\S*\A.wav)", R"(C:\Out\)", vberr::BadFileNameOrNumber, 123, false},
        {R"(C:\Sons\*.mp3)", R"(C:\Out\)", vberr::FileNotFound, 1026, false},
    };
    for (const Case& c : cases) {
        const Result r = copyFile(QString::fromUtf8(c.source), QString::fromUtf8(c.target));
        EXPECT_EQ(r.error, c.error) << c.source << " -> " << c.target;
        EXPECT_EQ(r.shellCode, c.shellCode) << c.source << " -> " << c.target;
        EXPECT_EQ(r.onTarget, c.onTarget) << c.source << " -> " << c.target;
        EXPECT_FALSE(r.text.isEmpty());
        EXPECT_EQ(r.files, 0);
    }
    EXPECT_EQ(read(QStringLiteral("Sons/A.wav")), "a"); // copying onto itself destroyed nothing
    EXPECT_FALSE(hostExists(QStringLiteral("New")));
    EXPECT_EQ(hostNames(QStringLiteral("Out")), QStringList{QStringLiteral("Folder.wav")});

    const Result made = copyFile(QStringLiteral("C:\\Sons\\A.wav"), QStringLiteral("C:\\New\\Deep\\A.wav"),
                                 {.makeTargetFolders = true});
    ASSERT_TRUE(made.ok()) << made.text.toStdString();
    EXPECT_EQ(read(QStringLiteral("New/Deep/A.wav")), "a");
}

TEST_F(FileSystemTest, AReaderNeverSeesAHalfCopiedFile)
{
    const QByteArray big(48 << 20, 'x');
    write(QStringLiteral("Big.bin"), big);
    write(QStringLiteral("Live.bin"), "old");
    std::atomic<bool> done{false};
    std::atomic<int> odd{0};
    std::atomic<int> looks{0};
    const QByteArray live = QFile::encodeName(host(QStringLiteral("Live.bin")));
    std::thread reader([&] {
        while (!done) {
            struct stat st {};
            if (::stat(live.constData(), &st) == 0) {
                if (st.st_size != 3 && st.st_size != big.size())
                    ++odd;
                ++looks;
            }
        }
    });
    for (int i = 0; i < 3; ++i) {
        const Result r =
            copyFile(QStringLiteral("C:\\Big.bin"), QStringLiteral("C:\\Live.bin"), {.overwrite = true});
        EXPECT_TRUE(r.ok()) << r.text.toStdString();
        // Put the small file back in one step too, so that only the copy is watched.
        write(QStringLiteral("Small.bin"), "old");
        ASSERT_EQ(
            ::rename(QFile::encodeName(host(QStringLiteral("Small.bin"))).constData(), live.constData()), 0);
    }
    done = true;
    reader.join();
    EXPECT_GT(looks.load(), 0);
    EXPECT_EQ(odd.load(), 0);
}

TEST_F(FileSystemTest, WildcardCopyTakesMatchingVisibleFilesOnly)
{
    write(QStringLiteral("Src/A.WAV"), "A");
    write(QStringLiteral("Src/b.wav"), "b");
    write(QStringLiteral("Src/c.mp3"), "c");
    write(QStringLiteral("Src/.hidden.wav"), "h");
    QDir().mkpath(host(QStringLiteral("Src/folder.wav")));
    write(QStringLiteral("Src/folder.wav/inner.wav"), "i");

    const Result r =
        copyFile(QStringLiteral("C:\\Src\\*.wav"), QStringLiteral("C:\\Dst"), {.makeTargetFolders = true});
    ASSERT_TRUE(r.ok()) << r.text.toStdString();
    EXPECT_EQ(r.files, 2);
    EXPECT_EQ(hostNames(QStringLiteral("Dst")),
              (QStringList{QStringLiteral("A.WAV"), QStringLiteral("b.wav")}));

    // A second run stops at the first file already there, as the shell does.
    const Result again = copyFile(QStringLiteral("C:\\Src\\*.wav"), QStringLiteral("C:\\Dst\\"));
    EXPECT_EQ(again.error, vberr::FileAlreadyExists);
    EXPECT_TRUE(again.text.contains(QStringLiteral("C:\\Dst\\A.WAV")));
    EXPECT_EQ(copyFile(QStringLiteral("C:\\Src\\*.wav"), QStringLiteral("C:\\None")).error,
              vberr::PathNotFound);
}

TEST_F(FileSystemTest, MoveRenamesMovesAndRefusesWhatItMustNot)
{
    write(QStringLiteral("D/song.wav"), "song");
    write(QStringLiteral("D/other.wav"), "other");
    QDir().mkpath(host(QStringLiteral("D/Folder")));

    // A change of letter case alone renames.
    ASSERT_TRUE(moveFile(QStringLiteral("C:\\D\\song.wav"), QStringLiteral("C:\\D\\SONG.wav")).ok());
    EXPECT_EQ(
        hostNames(QStringLiteral("D")),
        (QStringList{QStringLiteral("Folder"), QStringLiteral("SONG.wav"), QStringLiteral("other.wav")}));

    Result r = moveFile(QStringLiteral("C:\\D\\SONG.wav"), QStringLiteral("C:\\D\\Other.wav"));
    EXPECT_EQ(r.error, vberr::FileAlreadyExists);
    EXPECT_EQ(r.shellCode, 183);
    EXPECT_TRUE(r.onTarget);
    EXPECT_EQ(read(QStringLiteral("D/other.wav")), "other");
    EXPECT_EQ(read(QStringLiteral("D/SONG.wav")), "song");

    r = moveFile(QStringLiteral("C:\\D\\SONG.wav"), QStringLiteral("C:\\D\\Other.wav"), {.overwrite = true});
    ASSERT_TRUE(r.ok()) << r.text.toStdString();
    EXPECT_EQ(read(QStringLiteral("D/other.wav")), "song");
    EXPECT_FALSE(hostExists(QStringLiteral("D/SONG.wav")));

    EXPECT_EQ(moveFile(QStringLiteral("C:\\D\\Folder"), QStringLiteral("C:\\D\\Moved")).error,
              vberr::PathFileAccessError);
    EXPECT_TRUE(QFileInfo(host(QStringLiteral("D/Folder"))).isDir());
    EXPECT_EQ(moveFile(QStringLiteral("C:\\D\\gone.wav"), QStringLiteral("C:\\D\\x.wav")).error,
              vberr::FileNotFound);
    EXPECT_EQ(moveFile(QStringLiteral("C:\\D\\other.wav"), QStringLiteral("C:\\E\\x.wav")).error,
              vberr::PathNotFound);

    ASSERT_TRUE(moveFile(QStringLiteral("C:\\D\\other.wav"), QStringLiteral("C:\\E\\F\\x.wav"),
                         {.makeTargetFolders = true})
                    .ok());
    EXPECT_EQ(read(QStringLiteral("E/F/x.wav")), "song");
}

TEST_F(FileSystemTest, MoveAcrossFileSystemsCopiesThenRemovesTheSource)
{
    struct stat shm {};
    struct stat here {};
    if (::stat("/dev/shm", &shm) != 0 || ::stat(QFile::encodeName(root.path()).constData(), &here) != 0 ||
        shm.st_dev == here.st_dev)
        GTEST_SKIP() << "no second file system to move to";
    QTemporaryDir other(QStringLiteral("/dev/shm/vl-fs-test-XXXXXX"));
    ASSERT_TRUE(other.isValid());
    root.writeFile(QStringLiteral("drives.ini"), "[Drives]\r\nM=" + QFile::encodeName(other.path()) + "\r\n");
    paths::reloadMappings();
    write(QStringLiteral("Move.wav"), "travelling");
    setMtime(QStringLiteral("Move.wav"), 1'500'000'000);

    const Result r = moveFile(QStringLiteral("C:\\Move.wav"), QStringLiteral("M:\\Sub\\Move.wav"),
                              {.makeTargetFolders = true});
    ASSERT_TRUE(r.ok()) << r.text.toStdString();
    EXPECT_FALSE(hostExists(QStringLiteral("Move.wav")));
    QFile moved(other.path() + QStringLiteral("/Sub/Move.wav"));
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    EXPECT_EQ(moved.readAll(), "travelling");
    EXPECT_EQ(QFileInfo(moved).lastModified().toSecsSinceEpoch(), 1'500'000'000);
}

TEST_F(FileSystemTest, DeleteTakesFilesNeverFolders)
{
    write(QStringLiteral("T/a.tmp"), "1");
    write(QStringLiteral("T/B.TMP"), "2");
    write(QStringLiteral("T/keep.txt"), "3");
    write(QStringLiteral("T/ro.txt"), "4");
    QDir().mkpath(host(QStringLiteral("T/dir.tmp")));
    ASSERT_TRUE(setReadOnly(QStringLiteral("C:\\T\\ro.txt"), true).ok());

    struct Case {
        QString path;
        int32_t error;
        int32_t shellCode;
        int files;
    };
    const Case cases[] = {
        {QString(), vberr::BadFileNameOrNumber, 123, 0},
        {QStringLiteral("  "), vberr::BadFileNameOrNumber, 123, 0},
        {QStringLiteral("C:\\T\\"), vberr::BadFileNameOrNumber, 123, 0},
        {QStringLiteral("C:\\T\\missing.txt"), vberr::FileNotFound, 2, 0},
        {QStringLiteral("C:\\Nowhere\\a.txt"), vberr::PathNotFound, 3, 0},
        {QStringLiteral("C:\\T\\dir.tmp"), vberr::PathFileAccessError, 5, 0},
        {QStringLiteral("C:\\T\\*.tmp"), 0, 0, 2}, // the folder dir.tmp stays
        {QStringLiteral("C:\\T\\*.tmp"), vberr::FileNotFound, 2, 0},
        {QStringLiteral("c:\\t\\RO.TXT"), 0, 0, 1}, // read-only files go too
    };
    for (const Case& c : cases) {
        const Result r = deleteFile(c.path);
        EXPECT_EQ(r.error, c.error) << c.path.toStdString();
        EXPECT_EQ(r.shellCode, c.shellCode) << c.path.toStdString();
        EXPECT_EQ(r.files, c.files) << c.path.toStdString();
        EXPECT_FALSE(r.onTarget);
    }
    EXPECT_EQ(hostNames(QStringLiteral("T")),
              (QStringList{QStringLiteral("dir.tmp"), QStringLiteral("keep.txt")}));
}

TEST_F(FileSystemTest, DeleteOfAProtectedFileIsPermissionDenied)
{
    write(QStringLiteral("P/locked.txt"), "x");
    int code = -1;
    if (::geteuid() == 0) {
        tool(QStringLiteral("chattr"), {QStringLiteral("+i"), host(QStringLiteral("P/locked.txt"))}, &code);
        if (code != 0)
            GTEST_SKIP() << "cannot protect a file from root here";
    } else {
        ASSERT_TRUE(
            QFile::setPermissions(host(QStringLiteral("P")), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    const Result r = deleteFile(QStringLiteral("C:\\P\\locked.txt"));
    const Result mv = moveFile(QStringLiteral("C:\\P\\locked.txt"), QStringLiteral("C:\\P\\other.txt"));
    if (::geteuid() == 0)
        tool(QStringLiteral("chattr"), {QStringLiteral("-i"), host(QStringLiteral("P/locked.txt"))});
    else
        QFile::setPermissions(host(QStringLiteral("P")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(r.error, vberr::PermissionDenied);
    EXPECT_EQ(r.shellCode, 5);
    EXPECT_TRUE(r.text.contains(QStringLiteral("C:\\P\\locked.txt")));
    EXPECT_EQ(mv.error, vberr::PermissionDenied);
    EXPECT_TRUE(hostExists(QStringLiteral("P/locked.txt")));
}

TEST_F(FileSystemTest, MakeFolderCreatesEveryMissingLevel)
{
    ASSERT_TRUE(makeFolder(QStringLiteral("C:\\A\\B\\C\\")).ok());
    EXPECT_TRUE(QFileInfo(host(QStringLiteral("A/B/C"))).isDir());
    EXPECT_TRUE(makeFolder(QStringLiteral("c:\\a\\b")).ok()); // already there, whatever the case
    EXPECT_EQ(hostNames(QString()), QStringList{QStringLiteral("A")});
    write(QStringLiteral("A/file"), "f");
    EXPECT_EQ(makeFolder(QStringLiteral("C:\\A\\file\\sub")).error, vberr::PathFileAccessError);
    EXPECT_EQ(makeFolder(QString()).error, vberr::BadFileNameOrNumber);
    root.writeFile(QStringLiteral("drives.ini"), "[Drives]\r\nQ=\r\n");
    paths::reloadMappings();
    EXPECT_EQ(makeFolder(QStringLiteral("Q:\\X")).error, vberr::PathNotFound);
}

TEST_F(FileSystemTest, ExistenceOfFilesAndFoldersWithAndWithoutWildcards)
{
    write(QStringLiteral("Sons/Jingle 01.mp3"), "j");
    write(QStringLiteral("Sons/.secret.mp3"), "s");
    QDir().mkpath(host(QStringLiteral("Sons/Archive")));
    struct Case {
        QString path;
        bool file;
        bool folder;
        bool any;
    };
    const Case cases[] = {
        {QStringLiteral("C:\\Sons\\Jingle 01.mp3"), true, false, true},
        {QStringLiteral("c:\\sons\\JINGLE 01.MP3"), true, false, true},
        {QStringLiteral("C:\\Sons"), false, true, true},
        {QStringLiteral("C:\\Sons\\"), false, true, true},
        {QStringLiteral("C:\\Sons\\Archive"), false, true, true},
        {QStringLiteral("C:\\Sons\\*.mp3"), true, false, true},
        {QStringLiteral("C:\\Sons\\arch*"), false, true, true},
        {QStringLiteral("C:\\Sons\\*.wav"), false, false, false},
        {QStringLiteral("C:\\Sons\\.secret.mp3"), true, false, true},
        {QStringLiteral("C:\\Sons\\Missing.mp3"), false, false, false},
        {QStringLiteral("C:\\Nowhere\\*.mp3"), false, false, false},
        {QString(), false, false, false},
        {QStringLiteral("Sons\\Jingle 01.mp3"), false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fileExists(c.path), c.file) << c.path.toStdString();
        EXPECT_EQ(folderExists(c.path), c.folder) << c.path.toStdString();
        EXPECT_EQ(exists(c.path), c.any) << c.path.toStdString();
    }
}

TEST_F(FileSystemTest, InfoAndSizeAgreeWithStatAndHold64BitSizes)
{
    write(QStringLiteral("I/empty.wav"), "");
    write(QStringLiteral("I/one.wav"), "1");
    write(QStringLiteral("I/.hidden"), "h");
    // A sparse file just over 4 GiB: its low 32 bits say 1, it is anything but empty.
    {
        QFile big(host(QStringLiteral("I/huge.wav")));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(4'294'967'297LL));
    }
    setMtime(QStringLiteral("I/huge.wav"), 1'700'000'000);

    struct Case {
        const char* rel;
        Kind kind;
        uint32_t attributes;
    };
    const Case cases[] = {
        {"I/empty.wav", Kind::File, attr::Archive}, {"I/one.wav", Kind::File, attr::Archive},
        {"I/huge.wav", Kind::File, attr::Archive},  {"I/.hidden", Kind::File, attr::Archive | attr::Hidden},
        {"I", Kind::Folder, attr::Directory},
    };
    for (const Case& c : cases) {
        const QString rel = QString::fromUtf8(c.rel);
        const QString logical =
            QStringLiteral("C:\\") + QString(rel).replace(QLatin1Char('/'), QLatin1Char('\\'));
        const Info i = info(logical);
        ASSERT_TRUE(i.ok()) << c.rel << i.text.toStdString();
        EXPECT_EQ(i.kind, c.kind) << c.rel;
        EXPECT_EQ(i.attributes, c.attributes) << c.rel;
        const QStringList st =
            tool(QStringLiteral("stat"), {QStringLiteral("-c"), QStringLiteral("%s %Y"), host(rel)})
                .split(QLatin1Char(' '));
        ASSERT_EQ(st.size(), 2);
        if (c.kind == Kind::File) {
            EXPECT_EQ(i.size, st[0].toLongLong()) << c.rel;
        }
        EXPECT_EQ(i.modified.toSecsSinceEpoch(), st[1].toLongLong()) << c.rel;
        EXPECT_TRUE(i.created.isValid());
        EXPECT_EQ(i.modified.timeSpec(), Qt::LocalTime);
    }
    EXPECT_EQ(info(QStringLiteral("C:\\I\\huge.wav")).size, 4'294'967'297LL);
    EXPECT_EQ(fileSize(QStringLiteral("C:\\I\\huge.wav")).size, 4'294'967'297LL);
    EXPECT_EQ(fileSize(QStringLiteral("C:\\I\\empty.wav")).size, 0);
    EXPECT_TRUE(fileSize(QStringLiteral("C:\\I\\empty.wav")).ok());

    struct Missing {
        QString path;
        int32_t error;
    };
    const Missing missing[] = {
        {QStringLiteral("C:\\I\\none.wav"), vberr::FileNotFound},
        {QStringLiteral("C:\\J\\none.wav"), vberr::PathNotFound},
        {QString(), vberr::BadFileNameOrNumber},
    };
    for (const Missing& m : missing) {
        const Info i = info(m.path);
        EXPECT_EQ(i.error, m.error) << m.path.toStdString();
        EXPECT_EQ(i.kind, Kind::None);
        const SizeResult s = fileSize(m.path);
        EXPECT_EQ(s.error, m.error) << m.path.toStdString();
        EXPECT_EQ(s.size, -1);
    }
    EXPECT_EQ(fileSize(QStringLiteral("C:\\I")).error, vberr::PathFileAccessError);
}

TEST_F(FileSystemTest, ReadOnlyAttributeGoesBothWays)
{
    write(QStringLiteral("R/file.ini"), "[x]");
    const QString logical = QStringLiteral("C:\\R\\file.ini");
    const QString mode = QStringLiteral("%a");
    ASSERT_TRUE(setAttributes(logical, attr::ReadOnly | attr::Archive).ok());
    EXPECT_EQ(info(logical).attributes, attr::ReadOnly | attr::Archive);
    EXPECT_EQ(tool(QStringLiteral("stat"), {QStringLiteral("-c"), mode, host(QStringLiteral("R/file.ini"))})
                      .toInt(nullptr, 8) &
                  0222,
              0);
    // Clearing the bit, as the settings writer does before writing, gives the owner write access.
    ASSERT_TRUE(setAttributes(logical, attr::Archive).ok());
    EXPECT_EQ(info(logical).attributes, attr::Archive);
    EXPECT_NE(tool(QStringLiteral("stat"), {QStringLiteral("-c"), mode, host(QStringLiteral("R/file.ini"))})
                      .toInt(nullptr, 8) &
                  0200,
              0);
    EXPECT_EQ(setReadOnly(QStringLiteral("C:\\R\\none.ini"), false).error, vberr::FileNotFound);
}

TEST_F(FileSystemTest, ListingIsSortedFilteredAndOneLevelDeep)
{
    write(QStringLiteral("L/b.jpg"), "bb");
    write(QStringLiteral("L/A.JPG"), "a");
    write(QStringLiteral("L/c.bmp"), "c");
    write(QStringLiteral("L/.thumb.jpg"), "t");
    write(QStringLiteral("L/Sub/deep.jpg"), "d");

    Listing all = listFolder(QStringLiteral("c:\\l\\"));
    ASSERT_TRUE(all.ok()) << all.text.toStdString();
    QStringList names;
    for (const Entry& e : all.entries)
        names << e.name;
    EXPECT_EQ(names,
              (QStringList{QStringLiteral("A.JPG"), QStringLiteral("b.jpg"), QStringLiteral("c.bmp")}));
    EXPECT_EQ(all.entries[1].size, 2);

    struct Case {
        QString pattern;
        ListOptions options;
        QStringList names;
    };
    const Case cases[] = {
        {QStringLiteral("*.jpg"), {}, {QStringLiteral("A.JPG"), QStringLiteral("b.jpg")}},
        {QStringLiteral("*.*"), {.files = false, .folders = true}, {QStringLiteral("Sub")}},
        {QStringLiteral("*.jpg"),
         {.hidden = true},
         {QStringLiteral(".thumb.jpg"), QStringLiteral("A.JPG"), QStringLiteral("b.jpg")}},
        {QStringLiteral("*.gif"), {}, {}},
    };
    for (const Case& c : cases) {
        const Listing l = listFolder(QStringLiteral("C:\\L"), c.pattern, c.options);
        ASSERT_TRUE(l.ok());
        QStringList got;
        for (const Entry& e : l.entries)
            got << e.name;
        EXPECT_EQ(got, c.names) << c.pattern.toStdString();
        EXPECT_EQ(l.files, got.size());
    }
    EXPECT_EQ(listFolder(QStringLiteral("C:\\Nowhere")).error, vberr::PathNotFound);
    EXPECT_EQ(listFolder(QStringLiteral("C:\\L\\b.jpg")).error, vberr::PathNotFound);
}

TEST_F(FileSystemTest, FreeSpaceMatchesDf)
{
    write(QStringLiteral("F/x"), "x");
    const SpaceResult s = freeSpace(QStringLiteral("C:\\F\\not\\yet\\made\\"));
    ASSERT_TRUE(s.ok()) << s.text.toStdString();
    const QString df = tool(QStringLiteral("df"), {QStringLiteral("-B1"), QStringLiteral("--output=avail"),
                                                   host(QStringLiteral("F"))});
    const qint64 peer = df.split(QLatin1Char('\n')).last().trimmed().toLongLong();
    ASSERT_GT(peer, 0);
    EXPECT_NEAR(static_cast<double>(s.freeBytes), static_cast<double>(peer), 64.0 * 1024 * 1024);
}

} // namespace
} // namespace vl::fs
