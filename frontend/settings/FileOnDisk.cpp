// The file on disk: where it lives, how it is read whole, and how it is
// replaced in one durable step.

#include "frontend/settings/FileOnDisk.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char kFileName[] = "org.quorvath.Quorvath.plist";
const char kLockName[] = "org.quorvath.Quorvath.lock";
// The whole file is held in memory and parsed into a node for every value,
// so a limit keeps a huge file (or /dev/zero behind a link) from taking the
// machine's memory. Our file is some fifteen kilobytes; anything a tool or
// an editor makes of it stays far below this.
const size_t kMaxFileSize = 16 * 1024 * 1024;
// A save's temporary file is the store's name, this mark and mkostemp's six
// random letters and digits. The mark keeps a user's own file beside the
// store (".backup" is six letters too) from ever being taken for one.
const char kTemporaryMark[] = ".saving-";
const size_t kTemporaryRandom = 6;
// As many links as the kernel follows.
const int kMaxLinks = 40;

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

std::string BaseName(const std::string& path)
{
    std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a path leads to through symbolic links, or "" for a loop of
// links (error says so). A link may lead where nothing is yet.
std::string LinkTarget(const std::string& path, std::string* error)
{
    std::string at = path;
    for (int hops = 0; hops < kMaxLinks; ++hops) {
        struct stat info;
        if (lstat(at.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return at;
        char target[PATH_MAX];
        ssize_t length = readlink(at.c_str(), target, sizeof target);
        if (length < 0 || length == static_cast<ssize_t>(sizeof target)) {
            *error = Reason(at.c_str());
            return std::string();
        }
        std::string next(target, static_cast<size_t>(length));
        if (next[0] != '/') {
            // Relative to the folder the link is really in, as the kernel
            // reads it.
            char folder[PATH_MAX];
            next = (realpath(FolderOf(at).c_str(), folder) ? std::string(folder) : FolderOf(at)) + "/" + next;
        }
        at = next;
    }
    errno = ELOOP;
    *error = Reason(path.c_str());
    return std::string();
}

// Root may write anything; the owner's write bit says what the user meant.
bool UserMayWrite(const std::string& path, const struct stat& info)
{
    return info.st_uid == geteuid() ? (info.st_mode & S_IWUSR) != 0 : access(path.c_str(), W_OK) == 0;
}

bool IsTemporaryName(const std::string& name, const std::string& base)
{
    std::string start = base + kTemporaryMark;
    if (name.size() != start.size() + kTemporaryRandom || name.compare(0, start.size(), start) != 0)
        return false;
    for (size_t i = start.size(); i < name.size(); ++i) {
        char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// Removes the plain files named like a save's temporary file beside path.
void RemoveTemporaries(const std::string& path)
{
    std::string folder = FolderOf(path);
    std::string base = BaseName(path);
    DIR* listing = opendir(folder.c_str());
    if (!listing)
        return;
    while (const dirent* entry = readdir(listing)) {
        struct stat info;
        if (IsTemporaryName(entry->d_name, base) &&
            fstatat(dirfd(listing), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode))
            unlinkat(dirfd(listing), entry->d_name, 0);
    }
    closedir(listing);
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
            *error = path + ": larger than " + std::to_string(kMaxFileSize >> 20) + " MiB";
            text->clear();
            result = kSettingsFileTooLarge;
            break;
        }
        text->append(buffer.data(), static_cast<size_t>(n));
    }
    close(fd);
    return result;
}

bool MayReplaceSettingsFile(const std::string& path, std::string* error)
{
    std::string target = LinkTarget(path, error);
    if (target.empty())
        return false;
    struct stat info;
    if (stat(target.c_str(), &info) != 0)
        return true; // nothing there to lose
    if (!S_ISREG(info.st_mode)) {
        *error = target + ": not a regular file";
        return false;
    }
    if (!UserMayWrite(target, info)) {
        *error = target + " is read-only";
        return false;
    }
    return true;
}

bool WriteSettingsFile(const std::string& path, const std::string& text, std::string* error)
{
    if (!MayReplaceSettingsFile(path, error))
        return false;
    std::string target = LinkTarget(path, error);
    std::string folder = FolderOf(target);
    if (!MakeFolder(folder, error))
        return false;

    std::string temporary = target + kTemporaryMark + std::string(kTemporaryRandom, 'X');
    std::vector<char> name(temporary.begin(), temporary.end());
    name.push_back('\0');
    int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        // The folder is there (it was just made or found), so "no such
        // file" means it takes no new files, as /proc does.
        *error = errno == ENOENT ? folder + " takes no new files"
                                 : "cannot make a file in " + Reason(folder.c_str());
        return false;
    }
    // A file the user made keeps the permissions it was given.
    struct stat old;
    if (stat(target.c_str(), &old) == 0)
        fchmod(fd, old.st_mode & 07777);
    bool written = WriteAll(fd, text) && fsync(fd) == 0;
    if (!written)
        *error = "cannot write " + Reason(name.data());
    if (close(fd) != 0 && written) {
        *error = "cannot write " + Reason(name.data());
        written = false;
    }
    if (!written || rename(name.data(), target.c_str()) != 0) {
        if (written)
            *error = "cannot replace " + Reason(target.c_str());
        unlink(name.data());
        return false;
    }
    return SyncFolder(folder, error);
}

bool KeepSettingsFileAside(const std::string& path, std::string* kept, std::string* error)
{
    std::string target = LinkTarget(path, error);
    if (target.empty())
        return false;
    struct stat file;
    if (stat(target.c_str(), &file) != 0) {
        *error = Reason(target.c_str());
        return false;
    }
    for (int copy = 0; copy < 1000; ++copy) {
        std::string name = target + ".unreadable" + (copy > 0 ? "." + std::to_string(copy) : std::string());
        // A second name leaves the file where it is until a save has
        // replaced it; where the file system has no hard links, it moves.
        bool done = link(target.c_str(), name.c_str()) == 0;
        if (!done && (errno == EPERM || errno == EOPNOTSUPP || errno == EMLINK))
            done = renameat2(AT_FDCWD, target.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0;
        if (done) {
            *kept = name;
            return SyncFolder(FolderOf(target), error);
        }
        if (errno != EEXIST) {
            *error = "cannot keep " + target + " as " + Reason(name.c_str());
            return false;
        }
        // Kept already by a save that then failed: one name is enough.
        struct stat other;
        if (stat(name.c_str(), &other) == 0 && other.st_dev == file.st_dev && other.st_ino == file.st_ino) {
            *kept = name;
            return true;
        }
    }
    *error = "cannot keep " + target + ": a thousand copies are kept already";
    return false;
}

SettingsLock::~SettingsLock()
{
    if (fd >= 0)
        close(fd);
}

int SettingsLock::Take(const std::string& path)
{
    if (fd >= 0)
        return kSettingsLockHeld;
    std::string folder = FolderOf(path);
    std::string ignored;
    if (path.empty() || !MakeFolder(folder, &ignored))
        return kSettingsLockNone;
    // Read-only is enough for flock, and works where the lock file is all
    // that may not be written.
    int lock = open((folder + "/" + kLockName).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOCTTY, 0600);
    if (lock < 0)
        return kSettingsLockNone;
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        bool busy = errno == EWOULDBLOCK;
        close(lock);
        return busy ? kSettingsLockBusy : kSettingsLockNone;
    }
    fd = lock;
    // No other copy saves now: what lies beside the file was left by a
    // save that was killed. Beside the link too, where older versions
    // wrote.
    std::string target = LinkTarget(path, &ignored);
    RemoveTemporaries(path);
    if (!target.empty() && target != path)
        RemoveTemporaries(target);
    return kSettingsLockHeld;
}
