#ifndef QUORVATH_TEST_SETTINGSFIXTURE_H
#define QUORVATH_TEST_SETTINGSFIXTURE_H

#include "Services.h"

#include "frontend/settings/FileOnDisk.h"
#include "game/Gameworld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// A whole file's bytes, whatever its size ("" when it is not there).
inline std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The names in a folder, sorted.
inline std::vector<std::string> Entries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

inline int ModeOf(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}

// Runs check in a child process as a user without privileges (root
// ignores file permissions, and tests often run as root) and tells whether
// it returned true there.
inline bool RunUnprivileged(const std::function<bool()>& check)
{
    pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(2);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A private settings folder for one test: XDG_CONFIG_HOME points into a
// fresh temporary folder while the object lives.
class ScratchConfig {
public:
    ScratchConfig()
    {
        char pattern[] = "/tmp/quorvath-settings-XXXXXX";
        root = mkdtemp(pattern);
        // Open to all, so a test can look at it as another user.
        std::filesystem::permissions(root, std::filesystem::perms::all);
        const char* old = std::getenv("XDG_CONFIG_HOME");
        hadOld = old != nullptr;
        if (hadOld)
            oldValue = old;
        setenv("XDG_CONFIG_HOME", Folder().c_str(), 1);
    }

    ~ScratchConfig()
    {
        if (hadOld)
            setenv("XDG_CONFIG_HOME", oldValue.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        std::error_code ignored;
        std::filesystem::permissions(Folder(), std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(root, ignored);
    }

    std::string Root() const { return root; }
    std::string Folder() const { return root + "/config"; }
    std::string Path() const { return SettingsPath(); }

    void Write(const std::string& bytes) const
    {
        std::filesystem::create_directories(Folder());
        std::ofstream(Path(), std::ios::binary) << bytes;
    }

    std::string Read() const { return FileBytes(Path()); }

private:
    std::string root;
    bool hadOld = false;
    std::string oldValue;
};

// The services, a settings folder of its own and game objects built the
// way start-up builds them.
class WithSettings : public ::testing::Test {
protected:
    // A new game object, as a fresh start would make it (the old one goes).
    Gameworld& NewGame()
    {
        game.reset();
        game = std::make_unique<Gameworld>();
        return *game;
    }

    // Start-up's two readers on a new game object.
    Gameworld& Restart()
    {
        Gameworld& fresh = NewGame();
        fresh.LoadOldSettings();
        fresh.LoadSettings();
        return fresh;
    }

    Services services;
    ScratchConfig scratch;
    std::unique_ptr<Gameworld> game;
};

#endif
