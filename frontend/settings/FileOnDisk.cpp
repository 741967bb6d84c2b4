// The file on disk: where it lives, how it is read whole, and how it is
// replaced in one durable step.

#include "frontend/settings/FileOnDisk.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kFileName[] = "org.quorvath.Quorvath.plist";
// Our file is some fifteen kilobytes.
const size_t kMaxFileSize = 16 * 1024 * 1024;

bool IsAbsolute(const char* path) { return path && path[0] == '/'; }

std::string Reason(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

// The folder part of a path, without the trailing slash ("/" for a file at
// the root).
std::string FolderOf(const std::string& path)
{
    std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// mkdir -p, with the folders private as the base-directory rules ask.
bool MakeFolder(const std::string& folder, std::string* error)
{
    struct stat info;
    if (stat(folder.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return true;
        errno = ENOTDIR;
        *error = Reason(folder.c_str());
        return false;
    }
    std::string parent = FolderOf(folder);
    if (parent != folder && !MakeFolder(parent, error))
        return false;
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        *error = Reason(folder.c_str());
        return false;
    }
    return true;
}

bool WriteAll(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool SyncFolder(const std::string& folder, std::string* error)
{
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        *error = Reason(folder.c_str());
        return false;
    }
    // Some file systems cannot sync a folder; the rename is all they offer.
    bool synced = fsync(fd) == 0 || errno == EINVAL;
    if (!synced)
        *error = Reason(folder.c_str());
    close(fd);
    return synced;
}

} // namespace

std::string SettingsPath()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (IsAbsolute(config))
        return std::string(config) + "/" + kFileName;
    const char* home = std::getenv("HOME");
    if (!IsAbsolute(home)) {
        const passwd* account = getpwuid(getuid());
        home = account ? account->pw_dir : nullptr;
    }
    if (!IsAbsolute(home))
        return std::string();
    return std::string(home) + "/.config/" + kFileName;
}

int ReadSettingsFile(const std::string& path, std::string* text, std::string* error)
{
    text->clear();
    // Not blocking: a pipe put where the file should be must not hang the
    // start.
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return kSettingsFileMissing;
        *error = Reason(path.c_str());
        return kSettingsFileUnreadable;
    }
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        *error = path + ": not a regular file";
        close(fd);
        return kSettingsFileUnreadable;
    }

    std::vector<char> buffer(64 * 1024);
    int result = kSettingsFileRead;
    for (;;) {
        ssize_t n = read(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            *error = Reason(path.c_str());
            text->clear();
            result = kSettingsFileUnreadable;
            break;
        }
        if (n == 0)
            break;
        if (text->size() + static_cast<size_t>(n) > kMaxFileSize) {
            text->clear();
            break;
        }
        text->append(buffer.data(), static_cast<size_t>(n));
    }
    close(fd);
    return result;
}

bool WriteSettingsFile(const std::string& path, const std::string& text, std::string* error)
{
    std::string folder = FolderOf(path);
    if (!MakeFolder(folder, error))
        return false;

    std::string temporary = path + ".XXXXXX";
    std::vector<char> name(temporary.begin(), temporary.end());
    name.push_back('\0');
    int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        *error = Reason(folder.c_str());
        return false;
    }
    bool written = WriteAll(fd, text) && fsync(fd) == 0;
    if (!written)
        *error = Reason(name.data());
    if (close(fd) != 0 && written) {
        *error = Reason(name.data());
        written = false;
    }
    if (!written || rename(name.data(), path.c_str()) != 0) {
        if (written)
            *error = Reason(path.c_str());
        unlink(name.data());
        return false;
    }
    return SyncFolder(folder, error);
}
