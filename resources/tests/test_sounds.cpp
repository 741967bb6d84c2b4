// The sound half of the tree: every effect is 16-bit PCM WAV at a rate the
// mixer takes, audible, normalised without clipping, silent at both ends,
// and as long as its use allows; both songs are Ogg Vorbis of at least a
// minute that loop without a jump, the menu song calmer than the play song.
#include <gtest/gtest.h>
#include <sndfile.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "tree_table.h"

namespace {

struct Pcm {
    int rate = 0, channels = 0, format = 0;
    std::vector<short> s;
};

Pcm read_wav(const std::string& rel)
{
    Pcm p;
    SF_INFO info{};
    SNDFILE* f = sf_open((tree_root() + "/" + rel).c_str(), SFM_READ, &info);
    if (!f) return p;
    p.rate = info.samplerate;
    p.channels = info.channels;
    p.format = info.format;
    p.s.resize(info.frames * info.channels);
    sf_read_short(f, p.s.data(), p.s.size());
    sf_close(f);
    return p;
}

// Length limits in seconds by use.
struct Limits {
    double min_s, max_s;
};
Limits limits_for(const std::string& rel)
{
    static const std::map<std::string, Limits> table = {
        // Shots repeat quickly: well under half a second.
        {"Sounds/laser.wav", {0.05, 0.45}},
        {"Sounds/shortlaser.wav", {0.05, 0.45}},
        {"Sounds/machinegun.wav", {0.03, 0.3}},
        {"Sounds/railgun.wav", {0.1, 0.49}},
        {"Sounds/fire.wav", {0.1, 0.49}},
        {"Sounds/beep.wav", {0.03, 0.2}},
        // The heartbeat repeats every 1.6 s; the static covers the 0.5 s stage change.
        {"Sounds/heartbeat.wav", {0.3, 1.5}},
        {"Sounds/static.wav", {0.5, 1.5}},
        {"Sounds/whoosh.wav", {0.15, 0.6}},
    };
    auto it = table.find(rel);
    if (it != table.end()) return it->second;
    // A boss's entrance holds the music until it ends: several seconds.
    if (rel.find("/boss.wav") != std::string::npos) return {5.0, 12.0};
    return {0.1, 3.5};
}

TEST(Sounds, EffectsAreCleanPcmOfFittingLength)
{
    for (const std::string& rel : kSoundPaths) {
        SCOPED_TRACE(rel);
        Pcm p = read_wav(rel);
        ASSERT_GT(p.s.size(), 0u) << "cannot read";
        EXPECT_EQ(p.format & SF_FORMAT_TYPEMASK, SF_FORMAT_WAV);
        EXPECT_EQ(p.format & SF_FORMAT_SUBMASK, SF_FORMAT_PCM_16);
        EXPECT_TRUE(p.rate == 22050 || p.rate == 44100) << p.rate;
        EXPECT_TRUE(p.channels == 1 || p.channels == 2);
        double secs = (double)p.s.size() / p.channels / p.rate;
        Limits lim = limits_for(rel);
        EXPECT_GE(secs, lim.min_s);
        EXPECT_LE(secs, lim.max_s);
        int peak = 0, clipped = 0;
        double sq = 0;
        for (short v : p.s) {
            peak = std::max(peak, std::abs((int)v));
            clipped += (v >= 32767 || v <= -32767);
            sq += (double)v * v;
        }
        double rms = std::sqrt(sq / p.s.size()) / 32768;
        EXPECT_EQ(clipped, 0) << "clipped samples";
        EXPECT_GE(peak / 32768.0, 0.8) << "not normalised";
        EXPECT_GT(rms, 0.02) << "barely audible";
        // No click where the sound starts or stops.
        EXPECT_LT(std::abs(p.s.front()) / 32768.0, 0.02);
        EXPECT_LT(std::abs(p.s.back()) / 32768.0, 0.02);
    }
}

struct Song {
    int rate = 0, channels = 0;
    std::vector<float> s; // interleaved
};

Song read_ogg(const std::string& rel)
{
    Song song;
    OggVorbis_File vf;
    if (ov_fopen((tree_root() + "/" + rel).c_str(), &vf) != 0) return song;
    vorbis_info* vi = ov_info(&vf, -1);
    song.rate = vi->rate;
    song.channels = vi->channels;
    int section = 0;
    for (;;) {
        float** pcm;
        long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n <= 0) break;
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < song.channels; ++c) song.s.push_back(pcm[c][i]);
    }
    ov_clear(&vf);
    return song;
}

// Short-time loudness in frames of `frame` samples of channel 0.
std::vector<double> envelope(const Song& s, size_t frame)
{
    std::vector<double> e;
    size_t n = s.s.size() / s.channels;
    for (size_t i = 0; i + frame <= n; i += frame) {
        double sq = 0;
        for (size_t k = i; k < i + frame; ++k) sq += s.s[k * s.channels] * s.s[k * s.channels];
        e.push_back(std::sqrt(sq / frame));
    }
    return e;
}

// Onsets per second: frames whose loudness jumps well above the frame before.
double onset_rate(const Song& s)
{
    std::vector<double> e = envelope(s, s.rate / 50);
    int onsets = 0;
    for (size_t i = 1; i < e.size(); ++i) onsets += e[i] > e[i - 1] * 1.4 + 0.01;
    return onsets / ((double)s.s.size() / s.channels / s.rate);
}

TEST(Songs, LoopAMinuteOrMoreWithoutASeam)
{
    for (const std::string& rel : kSongPaths) {
        SCOPED_TRACE(rel);
        Song s = read_ogg(rel);
        ASSERT_GT(s.s.size(), 0u) << "cannot decode";
        EXPECT_EQ(s.channels, 2);
        EXPECT_TRUE(s.rate == 22050 || s.rate == 44100);
        size_t frames = s.s.size() / s.channels;
        EXPECT_GE((double)frames / s.rate, 60.0);
        float peak = 0;
        for (float v : s.s) peak = std::max(peak, std::fabs(v));
        EXPECT_LT(peak, 1.0f) << "clips";
        EXPECT_GT(peak, 0.5f) << "too quiet";
        for (int c = 0; c < s.channels; ++c) {
            // The step from the last sample to the first must be no bigger than the
            // song's ordinary steps from one sample to the next.
            std::vector<float> steps;
            for (size_t i = 1; i < frames; ++i)
                steps.push_back(std::fabs(s.s[i * s.channels + c] - s.s[(i - 1) * s.channels + c]));
            std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
            float p999 = steps[steps.size() * 999 / 1000];
            float seam = std::fabs(s.s[c] - s.s[(frames - 1) * s.channels + c]);
            EXPECT_LE(seam, p999) << "a jump at the loop point, channel " << c;
        }
        // And the music carries on through the seam: no gap of silence or swell.
        std::vector<double> e = envelope(s, s.rate / 4);
        EXPECT_GT(e.front(), e.back() * 0.4);
        EXPECT_LT(e.front(), e.back() * 2.5);
    }
}

TEST(Songs, MenuSongIsCalmerThanThePlaySong)
{
    Song menu = read_ogg("Music/requiem.ogg"), play = read_ogg("Music/bastards.ogg");
    ASSERT_FALSE(menu.s.empty());
    ASSERT_FALSE(play.s.empty());
    double a = onset_rate(menu), b = onset_rate(play);
    EXPECT_GT(b, 2 * a) << "menu " << a << " onsets/s, play " << b << " onsets/s";
    EXPECT_GT(b, 4.0) << "the play song should drive";
}

} // namespace
