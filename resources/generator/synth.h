// Sound building blocks: oscillators, noise, envelopes, filters and the WAV
// and Ogg Vorbis writers. Signals are mono or interleaved buffers of doubles.
#pragma once
#include <string>
#include <vector>

#include "util.h"

using Buf = std::vector<double>;

constexpr int kFxRate = 22050;

Buf silence(double seconds, int rate = kFxRate);
int samples(double seconds, int rate = kFxRate);

// Phase-accumulating oscillator with a frequency per sample.
struct Osc {
    double phase = 0;
    double sine(double f, int rate = kFxRate);
    double saw(double f, int rate = kFxRate); // band-limited by a soft edge
    double square(double f, int rate = kFxRate, double pw = 0.5);
    double tri(double f, int rate = kFxRate);
};

// Resonant state-variable filter; call with cutoff Hz and resonance q (0.5-20).
struct SVF {
    double low = 0, band = 0;
    double lp(double x, double fc, double q, int rate = kFxRate);
    double bp(double x, double fc, double q, int rate = kFxRate);
    double hp(double x, double fc, double q, int rate = kFxRate);

  private:
    void step(double x, double fc, double q, int rate, double& hp);
};

struct OnePole {
    double y = 0;
    double lp(double x, double fc, int rate = kFxRate);
    double hp(double x, double fc, int rate = kFxRate); // x - lowpass
};

// Envelopes over time t in seconds.
double env_ad(double t, double attack, double decay); // exp decay after a linear attack
double env_adsr(double t, double a, double d, double s, double len, double r);
double lerp_exp(double a, double b, double x); // a*(b/a)^x

// Voice made from a buzzing source through three formant filters.
struct Formant {
    SVF f1, f2, f3;
    double process(double src, double F1, double F2, double F3, double q = 8, int rate = kFxRate);
};

// In-place tools.
void mix_into(Buf& dst, const Buf& src, size_t offset, double gain = 1.0);
void fade_edges(Buf& b, double in_s, double out_s, int rate = kFxRate);
void normalise(Buf& b, double peak = 0.89);
// A soft saturating curve for grit and distortion.
double drive(double x, double amount);

void write_wav(const std::string& rel, const Buf& mono, int rate = kFxRate);
void write_ogg(const std::string& rel, const Buf& stereo_interleaved, int rate);
