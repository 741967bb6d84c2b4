/*
 * Tests the layer that finds, reads, writes and locks the settings file, with real files in
 * scratch folders. The path comes from the environment or the account. Reads report a status and
 * an error text, writes either replace the whole file or leave the old one, and a lock keeps two
 * copies of the game apart. Checks that depend on permissions run in an unprivileged child,
 * because root is not stopped by file modes.
 */
#include "frontend/settings/FileOnDisk.h"
#include "support/SettingsFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const char kFile[] = "org.quorvath.Quorvath.plist";

TEST(SettingsFile, PathFollowsTheBaseDirectoryRules)
{
    // Holds the place of XDG_CONFIG_HOME for the length of the test; only HOME is put back by hand
    // at the end.
    ScratchConfig restoresXdg;
    const char* oldHome = std::getenv("HOME");
    // Copied, because setenv below may invalidate the pointer that getenv returned.
    std::string savedHome = oldHome ? oldHome : "";
    const passwd* account = getpwuid(getuid());
    ASSERT_NE(account, nullptr);
    // Also a copy: getpwuid hands out storage that a later call may overwrite.
    std::string accountHome = account->pw_dir;

    struct Case {
        const char* xdg;  // nullptr: unset
        const char* home; // nullptr: unset
        std::string path;
    };
    // An empty or relative XDG_CONFIG_HOME counts as unset, so "conf" leads to .config under HOME.
    // A HOME that is unset or relative gives way to the account's own home folder.
    const Case cases[] = {
        {"/x/conf", "/home/zel", std::string("/x/conf/") + kFile},
        {"", "/home/zel", std::string("/home/zel/.config/") + kFile},
        {"conf", "/home/zel", std::string("/home/zel/.config/") + kFile},
        {nullptr, "/home/zel", std::string("/home/zel/.config/") + kFile},
        {nullptr, nullptr, accountHome + "/.config/" + kFile},
        {nullptr, "relative", accountHome + "/.config/" + kFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        c.xdg ? setenv("XDG_CONFIG_HOME", c.xdg, 1) : unsetenv("XDG_CONFIG_HOME");
        c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
        EXPECT_EQ(SettingsPath(), c.path);
    }
    oldHome ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");
}

TEST(SettingsFile, ReadsOnlyAFileAndTellsWhyNot)
{
    ScratchConfig scratch;
    fs::create_directories(scratch.Folder());
    std::string path = scratch.Path();
    // Starts out filled, to show that a read that finds nothing also clears the text.
    std::string text = "left over";
    std::string error;

    EXPECT_EQ(ReadSettingsFile(path, &text, &error), kSettingsFileMissing);
    EXPECT_EQ(text, "");
    // Missing folders on the way count as a missing file, the normal state before a first save,
    // and not as an error.
    EXPECT_EQ(ReadSettingsFile(scratch.Root() + "/none/none/" + kFile, &text, &error), kSettingsFileMissing);

    scratch.Write("DIFFICULTY 2");
    EXPECT_EQ(ReadSettingsFile(path, &text, &error), kSettingsFileRead);
    EXPECT_EQ(text, "DIFFICULTY 2");

    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case unreadable[] = {
        {"a folder", [&] { fs::create_directory(path); }},
        // A pipe would block a plain open for ever.
        {"a pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"a device", [&] { fs::create_symlink("/dev/zero", path); }},
        {"a loop of links", [&] { fs::create_symlink(path, path); }},
    };
    for (const Case& c : unreadable) {
        SCOPED_TRACE(c.what);
        // Removes a link itself and not its target, so /dev/zero is untouched when the next case
        // takes its place.
        fs::remove_all(path);
        c.make();
        error.clear();
        EXPECT_EQ(ReadSettingsFile(path, &text, &error), kSettingsFileUnreadable);
        EXPECT_EQ(text, "");
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }

    fs::remove_all(path);
    scratch.Write("DIFFICULTY 2");
    chmod(path.c_str(), 0);
    EXPECT_TRUE(RunUnprivileged([&] {
        std::string t, e;
        return ReadSettingsFile(path, &t, &e) == kSettingsFileUnreadable && t.empty();
    }));

    // Far past anything the game writes: not read, and said so.
    fs::remove_all(path);
    // One byte more than 16 MB, 16,777,217 in all.
    scratch.Write(std::string(16 * 1024 * 1024 + 1, ' '));
    error.clear();
    EXPECT_EQ(ReadSettingsFile(path, &text, &error), kSettingsFileTooLarge);
    EXPECT_EQ(text, "");
    EXPECT_NE(error.find(path), std::string::npos) << error;
}

TEST(SettingsFile, AWriteReplacesTheWholeFileAndLeavesNothingElse)
{
    ScratchConfig scratch;
    // Folders that are missing are made, private.
    std::string path = scratch.Root() + "/a/b/" + kFile;
    std::string error;
    // The long text goes first: if the second write went over the old file without shortening it,
    // the rest of the x's would show up after "short".
    ASSERT_TRUE(WriteSettingsFile(path, std::string(20000, 'x'), &error)) << error;
    ASSERT_TRUE(WriteSettingsFile(path, "short", &error)) << error;

    std::string text;
    EXPECT_EQ(ReadSettingsFile(path, &text, &error), kSettingsFileRead);
    EXPECT_EQ(text, "short");
    // The folder holds the one name, so a write leaves no temporary file behind.
    EXPECT_EQ(Entries(scratch.Root() + "/a/b"), std::vector<std::string>{kFile});
    EXPECT_EQ(ModeOf(path), 0600);
    EXPECT_EQ(ModeOf(scratch.Root() + "/a"), 0700);
    EXPECT_EQ(ModeOf(scratch.Root() + "/a/b"), 0700);
}

TEST(SettingsFile, AFailedWriteLeavesTheOldFileAsItWas)
{
    ScratchConfig scratch;
    std::string error;

    // Something in the way of the folder.
    std::ofstream(scratch.Root() + "/plain") << "file";
    // The folder's name belongs to a plain file, so the folder cannot be made, and the error must
    // name what is in the way.
    EXPECT_FALSE(WriteSettingsFile(scratch.Root() + "/plain/" + kFile, "new", &error));
    EXPECT_NE(error.find("plain"), std::string::npos) << error;

    // A folder where the file should be.
    fs::create_directories(scratch.Path());
    error.clear();
    EXPECT_FALSE(WriteSettingsFile(scratch.Path(), "new", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_directory(scratch.Path()));
    // The failed write has also cleared away anything it put beside the target.
    EXPECT_EQ(Entries(scratch.Folder()), std::vector<std::string>{kFile});

    // A folder we may not write to.
    fs::remove_all(scratch.Path());
    scratch.Write("old");
    // The file itself stays readable, so what stops the write is the folder, where a new file
    // cannot be created.
    chmod(scratch.Path().c_str(), 0644);
    chmod(scratch.Folder().c_str(), 0555);
    std::string path = scratch.Path();
    EXPECT_TRUE(RunUnprivileged([&] {
        std::string e;
        return !WriteSettingsFile(path, "new", &e) && !e.empty();
    }));
    EXPECT_EQ(scratch.Read(), "old");
    EXPECT_EQ(Entries(scratch.Folder()), std::vector<std::string>{kFile});

    // A folder that is there but takes no files says so, not that it is
    // missing.
    error.clear();
    // Not even root can create files in /proc/self, so this needs no unprivileged child.
    EXPECT_FALSE(WriteSettingsFile(std::string("/proc/self/") + kFile, "new", &error));
    EXPECT_EQ(error, "/proc/self takes no new files");
}

TEST(SettingsFile, OneCopyAtATimeHoldsTheLock)
{
    ScratchConfig scratch;
    std::string path = scratch.Path();
    {
        // The inner block ends both locks, which lets the later Take show that the lock was
        // released.
        SettingsLock first;
        ASSERT_EQ(first.Take(path), kSettingsLockHeld);
        SettingsLock second;
        // Both holders live in one process. A lock owned by the process as a whole, like a plain
        // fcntl record lock, would be granted twice here.
        EXPECT_EQ(second.Take(path), kSettingsLockBusy);
    }
    // Let go with its holder, as at the end of a process.
    SettingsLock next;
    EXPECT_EQ(next.Take(path), kSettingsLockHeld);

    // No lock where no file can be made; the game plays on all the same.
    SettingsLock none;
    EXPECT_EQ(none.Take(std::string("/proc/self/") + kFile), kSettingsLockNone);
    EXPECT_EQ(none.Take(""), kSettingsLockNone);
}

TEST(SettingsFile, TheLockClearsWhatKilledSavesLeft)
{
    ScratchConfig scratch;
    fs::create_directories(scratch.Folder());
    std::string path = scratch.Path();
    // A leftover is the settings name, then ".saving-" and exactly six letters or digits.
    const std::string left[] = {".saving-a1B2c3", ".saving-XXXXXX"};
    // A user's own files beside the store are never taken for leftovers.
    const std::string others[] = {".unreadable", ".unreadable.1", ".lock", ".backup", ".a1B2c3",
                                  ".saving-a1B2c3d", ".saving-a1-2c3"};
    for (const std::string& suffix : left)
        std::ofstream(path + suffix) << "half a save";
    for (const std::string& suffix : others)
        std::ofstream(path + suffix) << "the user's";
    // The name fits the pattern, but it is a folder, and only files are cleared.
    fs::create_directory(path + ".saving-Zz9Zz9");
    std::ofstream(path) << "the settings";

    SettingsLock lock;
    // Taking the lock is what does the clearing. Whoever holds it knows that no other copy is in
    // the middle of a save.
    ASSERT_EQ(lock.Take(path), kSettingsLockHeld);
    for (const std::string& suffix : left)
        EXPECT_FALSE(fs::exists(path + suffix)) << suffix;
    for (const std::string& suffix : others)
        EXPECT_TRUE(fs::exists(path + suffix)) << suffix;
    EXPECT_TRUE(fs::is_directory(path + ".saving-Zz9Zz9"));
    EXPECT_EQ(scratch.Read(), "the settings");
}

} // namespace
