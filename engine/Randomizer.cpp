/*
 * Scales draws of the C library's rand() into integer ranges; seeding changes that generator's
 * process-wide state, so it affects other rand() callers too.
 */
#include "Randomizer.h"

#include <cstdlib>
#include <ctime>

namespace {
const double kRandDivisor = 2147483647.0;
}

Randomizer::Randomizer() { InitRand(); }

Randomizer::Randomizer(unsigned int seed) { Seed(seed); }

void Randomizer::InitRand() { std::srand(static_cast<unsigned int>(std::time(nullptr))); }

void Randomizer::Seed(unsigned int seed) { std::srand(seed); }

int Randomizer::Scale(long r, int high)
{
    double u = r / kRandDivisor;
    return static_cast<int>(high * u);
}

int Randomizer::Scale(long r, int low, int high)
{
    double u = r / kRandDivisor;
    // low is added before the cast truncates: low 5, high 10 and u 0.499 make 9.99, so 9.
    return static_cast<int>(high * u + low);
}

int Randomizer::Rand(int high) { return Scale(std::rand(), high); }

int Randomizer::Rand(int low, int high) { return Scale(std::rand(), low, high); }
