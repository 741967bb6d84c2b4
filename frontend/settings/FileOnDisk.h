// The file on disk: where it lives, how it is read whole, and how it is
// replaced in one durable step.

#ifndef QUORVATH_SETTINGS_FILEONDISK_H
#define QUORVATH_SETTINGS_FILEONDISK_H

#include <string>

// The one file that holds the settings, and the two ways of touching it.

// "$XDG_CONFIG_HOME/org.quorvath.Quorvath.plist", with $HOME/.config when
// XDG_CONFIG_HOME is unset, empty or not absolute, and the home folder of
// the user's account when HOME is no better; "" when there is none.
std::string SettingsPath();

enum SettingsFileRead {
    kSettingsFileRead = 0,
    kSettingsFileMissing = 1,
    kSettingsFileUnreadable = 2, // there, but not a file we can read
};

// The whole file. One far larger than any the game writes reads as empty
// text, and so holds nothing.
int ReadSettingsFile(const std::string& path, std::string* text, std::string* error);

// Replaces the file in one step, durably: a temporary file in the same
// folder is written and synced, renamed over the old one, and the folder
// is synced. A missing folder is made first. On any failure the old file
// stays as it was and error says why.
bool WriteSettingsFile(const std::string& path, const std::string& text, std::string* error);

#endif
