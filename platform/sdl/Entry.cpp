// The process entry on Linux: find the resource tree, then run the game.

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <string>

int SDL_main(int argc, char** argv);

namespace {

const char kResourceTree[] = "Quorvath.app/Contents/Resources/";

bool HoldsResourceTree(const std::string& folder)
{
    struct stat info;
    std::string path = folder.empty() ? kResourceTree : folder + "/" + kResourceTree;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The resource paths are relative. A launch from elsewhere moves to the
// folder that holds the tree: next to the executable in a build, or the
// installed data folder. The executable is found by the kernel's link,
// never by argv[0] or a shell.
void ChangeToResourceFolder()
{
    if (HoldsResourceTree(""))
        return;

    char exe[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", exe, sizeof(exe) - 1);
    if (length <= 0)
        return;
    exe[length] = '\0';
    std::string folder(exe);
    folder.erase(folder.find_last_of('/') == std::string::npos ? 0 : folder.find_last_of('/'));

    const std::string candidates[] = {folder, folder + "/../share/quorvath"};
    for (const std::string& candidate : candidates) {
        if (HoldsResourceTree(candidate) && chdir(candidate.c_str()) == 0)
            return;
    }
}

} // namespace

int main(int argc, char** argv)
{
    ChangeToResourceFolder();
    return SDL_main(argc, argv);
}
