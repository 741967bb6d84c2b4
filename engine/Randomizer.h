#ifndef QUORVATH_RANDOMIZER_H
#define QUORVATH_RANDOMIZER_H

#include "Singleton.h"

// The one source of random numbers, on top of the C library's generator.
class Randomizer : public Singleton<Randomizer> {
public:
    Randomizer();
    // Tests and benchmarks replay a game from a fixed seed.
    explicit Randomizer(unsigned int seed);

    void InitRand();
    void Seed(unsigned int seed);

    // 0 .. high - 1, and high itself once in 2^31 draws.
    int Rand(int high);
    // low .. low + high - 1: the second argument is a width, not a bound.
    int Rand(int low, int high);

    // The scaling of one raw draw r of the C generator (0 .. 2^31 - 1).
    static int Scale(long r, int high);
    static int Scale(long r, int low, int high);
};

#endif
