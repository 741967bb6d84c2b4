// The two songs, composed in code and rendered to loop seamlessly: every note
// tail and echo that runs past the end is wrapped onto the beginning, so the
// last sample flows into the first.
//
//   Music/requiem.ogg  menus: slow (60 bpm), D minor, organ choir, bells, timpani
//   Music/bastards.ogg play:  fast (150 bpm), E minor, drums, distorted riff, lead
#include <functional>

#include "groups.h"
#include "synth.h"

namespace {

// The game mixes at 22050 Hz, so the songs are made at that rate: nothing to
// resample when they play.
constexpr int kRate = 22050;

double midi_hz(double m)
{
    return 440.0 * std::pow(2.0, (m - 69) / 12.0);
}

// A stereo loop buffer; notes are written with wrap-around.
struct Loop {
    std::vector<double> l, r;
    explicit Loop(size_t n) : l(n, 0.0), r(n, 0.0) {}
    size_t size() const { return l.size(); }
    void add(size_t i, double v, double pan)
    { // pan -1 left .. 1 right
        size_t k = i % l.size();
        l[k] += v * std::sqrt(0.5 * (1 - pan));
        r[k] += v * std::sqrt(0.5 * (1 + pan));
    }
    // Renders f(t) for `len` seconds starting at `start` seconds.
    template <class F> void note(double start, double len, double pan, F f)
    {
        size_t s0 = (size_t)std::lround(start * kRate), n = (size_t)std::lround(len * kRate);
        // Every note opens and closes with a few milliseconds of fade: no clicks.
        const size_t fin = kRate / 1000, fout = kRate / 200;
        for (size_t i = 0; i < n; ++i) {
            double g = 1.0;
            if (i < fin) g = (double)i / fin;
            if (n - 1 - i < fout) g = std::min(g, (double)(n - 1 - i) / fout);
            add(s0 + i, f((double)i / kRate) * g, pan);
        }
    }
    // Feedback echo run twice round the loop so its tail wraps too.
    void echo(double delay_s, double feedback, double wet)
    {
        size_t d = (size_t)std::lround(delay_s * kRate), n = size();
        std::vector<double> el(n, 0.0), er(n, 0.0);
        for (int pass = 0; pass < 3; ++pass)
            for (size_t i = 0; i < n; ++i) {
                size_t j = (i + n - d) % n;
                el[i] = l[j] * 0.5 + er[j] * feedback; // ping-pong between sides
                er[i] = r[j] * 0.5 + el[j] * feedback;
            }
        for (size_t i = 0; i < n; ++i) {
            l[i] += el[i] * wet;
            r[i] += er[i] * wet;
        }
    }
    void save(const char* rel)
    {
        double m = 0;
        for (size_t i = 0; i < size(); ++i) m = std::max(m, std::max(std::fabs(l[i]), std::fabs(r[i])));
        Buf st(2 * size());
        for (size_t i = 0; i < size(); ++i) {
            st[2 * i] = l[i] * 0.85 / m;
            st[2 * i + 1] = r[i] * 0.85 / m;
        }
        write_ogg(rel, st, kRate);
    }
};

// ---------------------------------------------------------------- instruments
// Choir-organ pad: detuned saws through a soft lowpass, slow swell.
void pad(Loop& L, double start, double len, const std::vector<int>& notes, double gain)
{
    for (size_t k = 0; k < notes.size(); ++k) {
        double f = midi_hz(notes[k]);
        Osc a, b, c;
        SVF flt;
        double pan = -0.5 + (double)k / std::max<size_t>(1, notes.size() - 1);
        L.note(start, len + 1.5, pan, [=](double t) mutable {
            double x = a.saw(f * 0.997, kRate) + b.saw(f * 1.003, kRate) + 0.5 * c.sine(f * 0.5, kRate);
            double e = env_adsr(t, 0.8, 0.5, 0.8, len, 1.4);
            double vib = 1 + 0.1 * std::sin(t * 5.1 + k);
            return flt.lp(x, 700 * vib + 500 * e, 1.2, kRate) * e * gain;
        });
    }
}

// A choir: buzzing voices with vibrato through "ah" and "oh" formants that
// slowly trade places, a few cents apart so they sound like many singers.
void choir(Loop& L, double start, double len, int note, double gain, double pan)
{
    double f = midi_hz(note);
    for (int v = 0; v < 3; ++v) {
        Osc a, vib;
        Formant fm;
        double det = 1 + (v - 1) * 0.004, rate = 4.6 + v * 0.7;
        L.note(start, len + 1.2, pan + (v - 1) * 0.2, [=](double t) mutable {
            double fv = f * det * (1 + 0.006 * vib.sine(rate, kRate));
            double x = a.saw(fv, kRate);
            double k = 0.5 + 0.5 * std::sin(t * 0.8 + v);
            double y = fm.process(x, 700 - 250 * k, 1150 - 350 * k, 2600, 6, kRate);
            return y * env_adsr(t, 0.9, 0.4, 0.85, len, 1.1) * gain;
        });
    }
}

// Tubular bell from two FM pairs.
void bell(Loop& L, double start, int note, double gain, double pan)
{
    double f = midi_hz(note);
    Osc c1, m1, c2, m2;
    L.note(start, 3.5, pan, [=](double t) mutable {
        double e = std::exp(-t * 1.4);
        double x = c1.sine(f + m1.sine(f * 3.5, kRate) * f * 2.0 * e, kRate) +
                   0.4 * c2.sine(f * 2.76 + m2.sine(f, kRate) * f * e, kRate);
        return x * e * gain * std::min(1.0, t / 0.002);
    });
}

void timpani(Loop& L, double start, int note, double gain)
{
    double f = midi_hz(note);
    Osc o, o2;
    Rng r((uint64_t)(start * 1000) + 7);
    OnePole lp;
    L.note(start, 1.8, 0, [=](double t) mutable {
        double x = o.sine(f * (1 + 0.3 * std::exp(-t * 30)), kRate) +
                   0.4 * o2.sine(f * 1.5, kRate) * std::exp(-t * 4);
        double n = lp.lp(r.uni() * 2 - 1, 600, kRate) * std::exp(-t * 25);
        return (x * std::exp(-t * 2.2) + n * 2) * gain;
    });
}

void strings_bass(Loop& L, double start, double len, int note, double gain)
{
    double f = midi_hz(note);
    Osc a, b;
    SVF flt;
    L.note(start, len + 0.8, 0, [=](double t) mutable {
        double x = a.saw(f, kRate) * 0.6 + b.sine(f, kRate);
        return flt.lp(x, 500, 1, kRate) * env_adsr(t, 0.3, 0.3, 0.85, len, 0.7) * gain;
    });
}

void requiem()
{
    const double beat = 1.0; // 60 bpm
    const int bars = 16;
    Loop L((size_t)(bars * 4 * beat * kRate));
    // D minor: Dm Bb Gm A | Dm F Gm A7 | Bb Gm Dm A | Dm Bb Gm(A) Dm
    struct Chord {
        int root;
        std::vector<int> notes;
    };
    const Chord prog[16] = {
        {38, {62, 65, 69}}, {34, {58, 62, 65}}, {31, {55, 58, 62}}, {33, {57, 61, 64}},
        {38, {62, 65, 69}}, {41, {60, 65, 69}}, {31, {58, 62, 67}}, {33, {57, 61, 67}},
        {34, {58, 62, 65}}, {31, {55, 58, 62}}, {38, {57, 62, 65}}, {33, {57, 61, 64}},
        {38, {62, 65, 69}}, {34, {58, 62, 65}}, {31, {55, 58, 62}}, {33, {57, 61, 64}},
    };
    for (int b = 0; b < bars; ++b) {
        double t0 = b * 4 * beat;
        pad(L, t0, 4 * beat, prog[b].notes, 0.11);
        // The choir sings the chord's top in the first phrase and its middle under the bells.
        choir(L, t0, 4 * beat, prog[b].notes[b < 8 ? 2 : 1], 0.05, 0.0);
        strings_bass(L, t0, 4 * beat, prog[b].root, 0.35);
        timpani(L, t0, prog[b].root + 12, 0.45);
        if (b % 2 == 1) timpani(L, t0 + 3 * beat, prog[b].root + 12, 0.25);
    }
    // Bells: one chord tone a bar in the first phrase, the melody in the second.
    const int mel[] = {74, 72, 70, 69, 70, 69, 67, 69, 77, 76, 74, 73, 74, 72, 70, 69};
    for (int bar = 0; bar < 8; ++bar) bell(L, bar * 4 * beat + 2 * beat, prog[bar].notes[2] + 12, 0.08, 0.3);
    for (int i = 0; i < 16; ++i) {
        int bar = 8 + i / 2;
        bell(L, (bar * 4 + (i % 2) * 2) * beat, mel[i], 0.12, (i % 2) ? 0.4 : -0.4);
    }
    // A slow, low heartbeat under everything.
    for (int b = 0; b < bars * 4; b += 2) {
        Osc o;
        L.note(b * beat + 0.5, 0.4, 0, [=](double t) mutable {
            return o.sine(45 * (1 + std::exp(-t * 20)), kRate) * std::exp(-t * 9) * 0.25;
        });
    }
    L.echo(0.75, 0.35, 0.35);
    L.save("Music/requiem.ogg");
}

// ---------------------------------------------------------------- play song
void kick(Loop& L, double start, double gain)
{
    Osc o;
    L.note(start, 0.35, 0, [=](double t) mutable {
        double f = 50 + 120 * std::exp(-t * 35);
        return (o.sine(f, kRate) * std::exp(-t * 9) + (t < 0.003 ? 0.5 : 0)) * gain;
    });
}

void snare(Loop& L, double start, double gain, uint64_t seed)
{
    Rng r(seed);
    Osc o;
    SVF bp;
    L.note(start, 0.3, 0.1, [=](double t) mutable {
        double n = bp.bp(r.uni() * 2 - 1, 3000, 0.7, kRate);
        return (n * std::exp(-t * 14) * 1.6 + o.sine(190, kRate) * std::exp(-t * 25)) * gain;
    });
}

void hat(Loop& L, double start, double gain, uint64_t seed, bool open)
{
    Rng r(seed);
    SVF hp;
    L.note(start, open ? 0.25 : 0.06, 0.35, [=](double t) mutable {
        return hp.hp(r.uni() * 2 - 1, 7000, 0.8, kRate) * std::exp(-t * (open ? 12 : 60)) * gain;
    });
}

// Power chord: root, fifth and octave of saws, driven hard and darkened.
void power_chord(Loop& L, double start, double len, int root, double gain, bool muted, double pan)
{
    const int iv[3] = {0, 7, 12};
    Osc o[6];
    SVF flt;
    L.note(start, len + 0.05, pan, [=](double t) mutable {
        double x = 0;
        for (int i = 0; i < 3; ++i) {
            double f = midi_hz(root + iv[i]);
            x += o[2 * i].saw(f * 0.998, kRate) + o[2 * i + 1].saw(f * 1.002, kRate);
        }
        double e = muted ? std::exp(-t * 14) : env_adsr(t, 0.005, 0.1, 0.8, len, 0.05);
        double y = drive(x * 0.5, 4.0);
        return flt.lp(y, muted ? 1400 : 3000, 0.9, kRate) * e * gain;
    });
}

void bass(Loop& L, double start, double len, int note, double gain)
{
    Osc a, b;
    SVF flt;
    double f = midi_hz(note);
    L.note(start, len + 0.03, 0, [=](double t) mutable {
        double x = a.square(f, kRate, 0.4) * 0.6 + b.sine(f, kRate);
        return flt.lp(x, 600, 1.2, kRate) * env_adsr(t, 0.004, 0.08, 0.7, len, 0.03) * gain;
    });
}

void lead(Loop& L, double start, double len, int note, double gain)
{
    Osc a, b, vib;
    SVF flt;
    double f = midi_hz(note);
    L.note(start, len + 0.1, -0.3, [=](double t) mutable {
        double v = 1 + 0.006 * vib.sine(5.5, kRate) * std::min(1.0, t * 3);
        double x = a.saw(f * v, kRate) + 0.6 * b.square(f * 2.003 * v, kRate);
        return flt.lp(drive(x, 2.0), 2500, 2, kRate) * env_adsr(t, 0.01, 0.1, 0.8, len, 0.08) * gain;
    });
}

void bastards()
{
    const double beat = 60.0 / 150;
    const int bars = 40;
    Loop L((size_t)std::lround(bars * 4 * beat * kRate));
    // Riff roots per bar, E minor: E E C D | E E G A ...
    const int riff[8] = {40, 40, 36, 38, 40, 40, 43, 45};
    for (int b = 0; b < bars; ++b) {
        double t0 = b * 4 * beat;
        int root = riff[b % 8];
        bool intro = b < 2;
        // Drums: kick on 1 and 3 with a push, snare on 2 and 4, eighth hats.
        for (int q = 0; q < 4; ++q) {
            double tq = t0 + q * beat;
            if (!intro || q % 2 == 0) {
                if (q % 2 == 0)
                    kick(L, tq, 0.9);
                else
                    snare(L, tq, 0.7, b * 8 + q);
            }
            hat(L, tq, 0.18, b * 16 + q * 2, false);
            hat(L, tq + beat / 2, 0.12, b * 16 + q * 2 + 1, q == 3 && b % 4 == 3);
        }
        if (!intro) kick(L, t0 + 2.5 * beat, 0.6);
        if (b % 8 == 7)
            for (int s = 0; s < 4; ++s)
                snare(L, t0 + 3 * beat + s * beat / 4, 0.35 + 0.1 * s, 900 + b * 4 + s);
        // Guitars: chugging muted eighths, an open chord to close each bar.
        for (int e = 0; e < 6; ++e) {
            power_chord(L, t0 + e * beat / 2, beat / 2, root, 0.16, true, -0.6);
            power_chord(L, t0 + e * beat / 2 + 0.012, beat / 2, root, 0.14, true, 0.6);
        }
        power_chord(L, t0 + 3 * beat, beat, root + (b % 2 ? 3 : 0), 0.13, false, 0);
        // Bass doubles the roots in eighths.
        for (int e = 0; e < 8; ++e) bass(L, t0 + e * beat / 2, beat / 2 * 0.9, root - 12, 0.35);
    }
    // Lead line in the second half of every 16 bars.
    const int melody[16] = {64, 67, 69, 71, 72, 71, 69, 67, 64, 67, 69, 74, 72, 71, 67, 69};
    for (int b = 0; b < bars; ++b) {
        if ((b % 16) < 8) continue;
        int k = (b % 16) - 8;
        double t0 = b * 4 * beat;
        lead(L, t0, beat * 1.5, melody[2 * k], 0.09);
        lead(L, t0 + beat * 2, beat * 1.5, melody[2 * k + 1], 0.09);
    }
    L.echo(beat * 0.75, 0.25, 0.15);
    L.save("Music/bastards.ogg");
}

} // namespace

void make_menu_song()
{
    requiem();
}

void make_play_song()
{
    bastards();
}
