// Kills a process that saves in a loop at random moments, a few hundred
// times, and reads the file after each kill: it must always be one whole
// save, the last one reported or the one after it, with every score.
#include "frontend/settings/StoreFormat.h"
#include "frontend/settings/CheckedValues.h"
#include "frontend/settings/FileOnDisk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

const int kRounds = 300;
const int kNormalTable = 2;   // normal list 1, in stored order
const int kSurvivalTable = 7; // survival list 3

struct Round {
    int loaded = -1; // the best score the loop found at its start
    int reported = -1; // the last score it said it had saved
    int saves = 0;
};

// Starts the loop, lets it run for the given time after it has loaded,
// kills it and collects what it said.
Round RunAndKill(const std::string& folder, long microseconds)
{
    int out[2];
    if (pipe(out) != 0)
        return Round();
    pid_t child = fork();
    if (child == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        execl(QUORVATH_SAVE_LOOP, QUORVATH_SAVE_LOOP, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    FILE* said = fdopen(out[0], "r");
    Round round;
    char line[64];
    if (std::fgets(line, sizeof line, said) && std::sscanf(line, "ready %d", &round.loaded) == 1) {
        timespec pause = {0, microseconds * 1000};
        nanosleep(&pause, nullptr);
    }
    kill(child, SIGKILL);
    while (std::fgets(line, sizeof line, said)) {
        int score;
        // A line cut by the kill is not a report.
        if (std::strchr(line, '\n') && std::sscanf(line, "%d", &score) == 1) {
            round.reported = score;
            ++round.saves;
        }
    }
    std::fclose(said);
    waitpid(child, nullptr, 0);
    return round;
}

std::vector<int> Scores(const std::vector<Setting>& settings, int table)
{
    std::vector<int> scores;
    for (const Setting& s : settings)
        if (s.kind == kSettingHighScore && s.index == table)
            scores.push_back(s.value);
    return scores;
}

int Single(const std::vector<Setting>& settings, int kind)
{
    for (const Setting& s : settings)
        if (s.kind == kind)
            return s.value;
    return -1;
}

TEST(SettingsSave, AKilledSaveLeavesAWholeFile)
{
    char pattern[] = "/tmp/quorvath-kill-XXXXXX";
    std::string root = mkdtemp(pattern);
    std::string folder = root + "/config";
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    std::string path = SettingsPath();
    unsetenv("XDG_CONFIG_HOME");

    std::mt19937 random(20261219);
    int known = 0; // the best score that must be on disk
    int saves = 0;
    int unreported = 0; // kills between a save's rename and its report
    for (int round = 0; round < kRounds; ++round) {
        // Up to a few saves' time after the start, so kills land before,
        // during and after the writes.
        Round r = RunAndKill(folder, static_cast<long>(random() % 30000));
        ASSERT_EQ(r.loaded, known) << "round " << round << ": the loop started from another file";
        saves += r.saves;
        if (r.reported >= 0)
            known = r.reported;

        std::string text;
        std::string error;
        if (known == 0 && ReadSettingsFile(path, &text, &error) == kSettingsFileMissing)
            continue; // killed before its first save ever
        ASSERT_EQ(ReadSettingsFile(path, &text, &error), kSettingsFileRead) << error;
        ASSERT_TRUE(PreferencesStore::IsPropertyList(text)) << "round " << round << ": a broken file";
        std::vector<Setting> settings = ReadStoredSettings(PreferencesStore::Read(text));

        // The last reported save, or one more that ended before the kill.
        std::vector<int> normal = Scores(settings, kNormalTable);
        ASSERT_EQ(normal.size(), 10u);
        int best = normal[0];
        ASSERT_TRUE(best == known || best == known + 1) << "round " << round << ": " << best << " on disk, "
                                                        << known << " reported";
        if (best == known + 1)
            ++unreported;
        known = best;
        // Whole: every score of that save and the values saved with it.
        for (int row = 0; row < 10; ++row)
            EXPECT_EQ(normal[row], std::max(best - row, 0)) << "round " << round << ", row " << row;
        EXPECT_EQ(Scores(settings, kSurvivalTable), normal);
        EXPECT_EQ(Single(settings, kSettingSoundVolume), best % 12);
    }

    int leftovers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path() != path)
            ++leftovers;
    std::printf("%d kills, %d saves reported, best score %d on disk; %d kills came after a save's "
                "rename and before its report, %d in the middle of a write (a temporary file left)\n",
                kRounds, saves, known, unreported, leftovers);
    // The kills did land among the writes.
    EXPECT_GT(leftovers, 0);

    // The next start, with the lock held, clears what they left.
    std::string before;
    std::string error;
    ASSERT_EQ(ReadSettingsFile(path, &before, &error), kSettingsFileRead) << error;
    SettingsLock lock;
    ASSERT_EQ(lock.Take(path), kSettingsLockHeld);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"org.quorvath.Quorvath.lock", "org.quorvath.Quorvath.plist"}));
    std::string after;
    ASSERT_EQ(ReadSettingsFile(path, &after, &error), kSettingsFileRead) << error;
    EXPECT_EQ(after, before);
    std::filesystem::remove_all(root);
}

} // namespace
