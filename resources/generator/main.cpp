// Writes the game's whole resource tree under the folder given as argument.
#include <chrono>
#include <cstdio>
#include <exception>

#include "groups.h"
#include "image.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: %s RESOURCE_ROOT\n", argv[0]);
        return 2;
    }
    set_output_root(argv[1]);
    struct Step {
        const char* name;
        void (*run)();
    };
    const Step steps[] = {
        {"font", make_font},       {"heroines", make_heroines}, {"zombies", make_zombies},
        {"bosses", make_bosses},   {"stages", make_stages},     {"effects", make_effects},
        {"screens", make_screens}, {"sounds", make_sounds},     {"music", make_music},
    };
    try {
        for (const Step& s : steps) {
            auto t0 = std::chrono::steady_clock::now();
            s.run();
            double dt = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            printf("  %-9s %6.2f s\n", s.name, dt);
        }
    } catch (const std::exception& e) {
        fprintf(stderr, "resource generator: %s\n", e.what());
        return 1;
    }
    return 0;
}
