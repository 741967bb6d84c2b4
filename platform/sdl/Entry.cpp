// The process entry on Linux: find the resource tree, then run the game.

#include "engine/ResourceTables.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

int SDL_main(int argc, char** argv);

namespace {

// A folder of that name proves nothing (an empty one, a half-copied tree);
// the font is the one file every screen needs.
bool HoldsResourceTree(const std::string& folder)
{
    struct stat info;
    const char* font = kTextureTable[kTexFont];
    std::string path = folder.empty() ? font : folder + "/" + font;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The resource paths are relative. A launch from elsewhere moves to the
// folder that holds the tree: next to the executable in a build, or the
// installed data folder. The executable is found by the kernel's link,
// never by argv[0] or a shell.
void ChangeToResourceFolder()
{
    if (HoldsResourceTree(""))
        return;

    std::string looked = "the working directory";
    char exe[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    if (length > 0) {
        exe[length] = '\0';
        std::string folder(exe);
        folder.erase(folder.find_last_of('/') == std::string::npos ? 0 : folder.find_last_of('/'));

        const std::string candidates[] = {folder, folder + "/../share/quorvath"};
        for (const std::string& candidate : candidates) {
            if (HoldsResourceTree(candidate) && chdir(candidate.c_str()) == 0)
                return;
            looked += ", " + candidate;
        }
    }
    // The game still runs, without pictures and sounds.
    std::fprintf(stderr, "No resource tree (%s) in %s.\n", kTextureTable[kTexFont], looked.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    ChangeToResourceFolder();
    return SDL_main(argc, argv);
}
