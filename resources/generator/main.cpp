// Writes the game's whole resource tree under the folder given as argument.
//   resource_generator [--jobs N] RESOURCE_ROOT
// The groups run side by side on N threads (default: one per core); the
// files come out byte for byte the same whatever N is.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <thread>
#include <vector>

#include "groups.h"
#include "image.h"

namespace {

struct Group {
    const char* name;
    void (*run)();
};

// A lane is a list of groups run one after another on one thread. Groups
// that print text go through cairo's font caches, fontconfig and FreeType,
// which every thread would share, so they all keep to one lane; every other
// group holds all its state itself and has a lane of its own. The longest
// lanes come first, so the songs start at once.
const std::vector<std::vector<Group>> kLanes = {
    {{"requiem", make_menu_song}},
    {{"bastards", make_play_song}},
    {{"font", make_font}, {"stages", make_stages}, {"effects", make_effects}, {"screens", make_screens}},
    {{"heroines", make_heroines}},
    {{"zombies", make_zombies}},
    {{"sounds", make_sounds}},
    {{"bosses", make_bosses}},
};

double seconds_since(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

struct LaneResult {
    std::vector<double> seconds; // per group, in lane order
    std::exception_ptr error;    // the first failure stops the lane
};

void run_lane(const std::vector<Group>& lane, LaneResult& result)
{
    try {
        for (const Group& g : lane) {
            auto t0 = std::chrono::steady_clock::now();
            g.run();
            result.seconds.push_back(seconds_since(t0));
        }
    } catch (...) {
        result.error = std::current_exception();
    }
}

int usage(const char* program)
{
    fprintf(stderr, "usage: %s [--jobs N] RESOURCE_ROOT\n", program);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    int arg = 1;
    if (argc == 4 && strcmp(argv[1], "--jobs") == 0) {
        char* end = nullptr;
        long n = strtol(argv[2], &end, 10);
        if (end == argv[2] || *end != '\0' || n < 1 || n > 256) return usage(argv[0]);
        jobs = (unsigned)n;
        arg = 3;
    } else if (argc != 2) {
        return usage(argv[0]);
    }
    set_output_root(argv[arg]);

    auto t0 = std::chrono::steady_clock::now();
    std::vector<LaneResult> results(kLanes.size());
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i; (i = next++) < kLanes.size();) run_lane(kLanes[i], results[i]);
    };
    std::vector<std::thread> threads;
    jobs = std::min<unsigned>(jobs, kLanes.size());
    for (unsigned j = 1; j < jobs; ++j) threads.emplace_back(worker);
    worker();
    for (std::thread& t : threads) t.join();

    int status = 0;
    for (size_t i = 0; i < kLanes.size(); ++i) {
        for (size_t g = 0; g < results[i].seconds.size(); ++g)
            printf("  %-9s %6.2f s\n", kLanes[i][g].name, results[i].seconds[g]);
        if (!results[i].error) continue;
        try {
            std::rethrow_exception(results[i].error);
        } catch (const std::exception& e) {
            fprintf(stderr, "resource generator: %s\n", e.what());
        } catch (...) {
            fprintf(stderr, "resource generator: %s failed\n", kLanes[i][results[i].seconds.size()].name);
        }
        status = 1;
    }
    printf("  %-9s %6.2f s on %u thread%s\n", "all", seconds_since(t0), jobs, jobs == 1 ? "" : "s");
    return status;
}
