// The file on disk: where it lives, how it is read and replaced in one
// durable step, and the lock that keeps a second running copy off it.

#ifndef QUORVATH_SETTINGS_FILEONDISK_H
#define QUORVATH_SETTINGS_FILEONDISK_H

#include <string>

// "$XDG_CONFIG_HOME/org.quorvath.Quorvath.plist", with $HOME/.config when
// XDG_CONFIG_HOME is unset, empty or not absolute, and the home folder of
// the user's account when HOME is no better; "" when there is none.
std::string SettingsPath();

enum SettingsFileRead {
    kSettingsFileRead = 0,
    kSettingsFileMissing = 1,
    kSettingsFileUnreadable = 2, // there, but not a file we can read
    kSettingsFileTooLarge = 3,   // a file, far larger than any settings
};

// The whole file, through any symbolic links. Only a missing file or a
// read one leaves error alone.
int ReadSettingsFile(const std::string& path, std::string* text, std::string* error);

// Whether a save may put a new file where path leads: not where a folder,
// a pipe or a device is, nor over a file the user may not write to (a
// read-only file is the user's way of keeping it as it is).
bool MayReplaceSettingsFile(const std::string& path, std::string* error);

// Replaces the file in one step, durably: a temporary file beside it is
// written and synced, renamed over the old one, and the folder is synced.
// A symbolic link stays a link: the file it leads to is replaced, keeping
// its permissions. A missing folder is made first. On any failure the old
// file stays as it was and error says why.
bool WriteSettingsFile(const std::string& path, const std::string& text, std::string* error);

// Keeps the file path leads to under a new name beside it, so that a save
// can replace it without losing it: "<name>.unreadable", or with ".1",
// ".2"... added when that name is taken. *kept is the name used.
bool KeepSettingsFileAside(const std::string& path, std::string* kept, std::string* error);

enum SettingsLockTake {
    kSettingsLockHeld = 0,
    kSettingsLockBusy = 1, // another running copy holds it
    kSettingsLockNone = 2, // no lock can be made there: saves fail too
};

// One running copy of the game owns the settings: each save writes whole
// tables, so a second copy would overwrite the first one's new scores.
// The lock is a file beside the settings, held with flock for as long as
// the object lives; the kernel lets go of it when the process ends.
class SettingsLock {
public:
    SettingsLock() : fd(-1) {}
    ~SettingsLock();
    SettingsLock(const SettingsLock&) = delete;
    SettingsLock& operator=(const SettingsLock&) = delete;

    // Takes the lock for the settings at path; once it is held, the
    // temporary files that saves killed on the way left beside the file
    // are removed.
    int Take(const std::string& path);

private:
    int fd;
};

#endif
