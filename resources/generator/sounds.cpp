// The 40 sound effects, each synthesised from oscillators, noise, envelopes
// and filters. Every sound is normalised to the same peak and faded at its
// ends so nothing clicks or clips.
#include <functional>

#include "groups.h"
#include "synth.h"

namespace {

// Calls f once per sample, in rising time order. The lambdas passed in depend on that, because
// they hold oscillators, filters and random generators that move on with each call.
template <class F> Buf gen(double seconds, F f)
{
    Buf b(samples(seconds));
    for (size_t i = 0; i < b.size(); ++i) b[i] = f((double)i / kFxRate);
    return b;
}

// Fading comes before normalising so that the peak is measured on what is left after the fade. In
// the other order a sound whose loudest sample lies in its first 2 ms would end up too quiet. The
// buffer is taken by value, so the caller's copy keeps its level.
void save(const char* rel, Buf b, double fade_out = 0.01)
{
    fade_edges(b, 0.002, fade_out);
    normalise(b);
    write_wav(rel, b);
}

// Stretches uni from 0..1 to -1..1. Each call advances the generator, so two calls within one
// sample give two different values, which several sounds use to feed separate filters.
struct Noise {
    Rng r;
    explicit Noise(uint64_t seed) : r(seed) {}
    double operator()() { return r.uni() * 2 - 1; }
};

// A low thump whose pitch falls: kicks, bodies hitting the floor, booms.
Buf thump(double seconds, double f0, double f1, double decay)
{
    // The pitch drop is timed by the fixed 0.12 s in the lambda, not by seconds or decay. A longer
    // decay therefore lengthens the tail without slowing the fall.
    Osc o;
    return gen(seconds,
               [&](double t) { return o.sine(lerp_exp(f0, f1, t / 0.12)) * env_ad(t, 0.002, decay); });
}

// Explosion: rumbling noise with a closing lowpass, a sub thump and crackle.
Buf explosion(double seconds, double size, uint64_t seed)
{
    Noise n(seed);
    SVF lp;
    OnePole lp2;
    Rng crack(seed + 1);
    Buf body = gen(seconds, [&](double t) {
        // size only sets where the lowpass starts, so it changes brightness and not length: 0.7
        // starts at 2100 Hz and 1.2 at 3600 Hz, both closing towards 120 Hz at the end.
        double fc = lerp_exp(3000 * size, 120, t / seconds);
        double x = lp.lp(n(), fc, 0.8);
        double rumble = lp2.lp(n(), 90) * 3;
        // The chance of a crackle is per sample and thins out from 0.004 at the start to about
        // 0.0005 after one second. It is added outside the envelope below, so late crackles keep
        // their full strength.
        double c = crack.uni() < 0.004 * std::exp(-t * 2) ? crack.range(-1, 1) : 0;
        return (x * 1.2 + rumble) * env_ad(t, 0.004, seconds * 0.3) + c * 0.5;
    });
    mix_into(body, thump(seconds * 0.6, 110, 38, seconds * 0.2), 0, 1.4);
    return body;
}

// A voiced sound through formants: growls, screams, laughs.
struct VoiceRecipe {
    double seconds;
    // The three callbacks and seconds have no defaults. voice calls each callback for every
    // sample, and an empty std::function would throw std::bad_function_call there.
    std::function<double(double)> pitch; // Hz over time
    std::function<double(double)> amp;   // envelope
    // Writes the three formant frequencies for time t through its references. It has to set all
    // three on each call, since voice passes in uninitialised variables.
    std::function<void(double, double&, double&, double&)> formants;
    double rough = 0;    // amplitude roughness (growl)
    double breath = 0.1; // noise in the source
    uint64_t seed = 1;
};

// Builds the sound as source and filter: a sawtooth with a wandering pitch is blended with breath
// noise, roughened, shaped by the formants and finally scaled by the amp callback.
Buf voice(const VoiceRecipe& s)
{
    Osc src, am;
    Formant fm;
    Noise n(s.seed);
    Rng jit(s.seed + 9);
    double j = 0;
    return gen(s.seconds, [&](double t) {
        // A random walk of steps up to 0.01 either way makes the pitch unsteady. The 0.995 factor
        // pulls it back towards zero; without it the drift would keep growing. It typically strays
        // by about 6 percent.
        j += (jit.uni() - 0.5) * 0.02;
        j *= 0.995;
        double f0 = s.pitch(t) * (1 + j);
        double x = src.saw(f0) * (1 - s.breath) + n() * s.breath;
        // The factor swings between 1 - rough and 1, so rough 0.6 dips the level to 0.4. The rate
        // follows the pitch: a 100 Hz voice is modulated at 54 Hz, fast enough to be heard as a
        // rasp instead of a tremble.
        if (s.rough > 0) x *= 1 - s.rough * 0.5 * (1 + am.sine(f0 * 0.31 + 23));
        double F1, F2, F3;
        s.formants(t, F1, F2, F3);
        return fm.process(x, F1, F2, F3, 7) * s.amp(t);
    });
}

// Holds one vowel and ignores the time. Its signature matches VoiceRecipe::formants, so it can be
// assigned there directly.
void vowel_ah(double, double& a, double& b, double& c)
{
    a = 800;
    b = 1200;
    c = 2500;
}

// Growl with a vowel glide from "oo" to "ah", a zombie's lunge.
Buf growl(double seconds, double base, double rough, uint64_t seed, double brightness = 1.0)
{
    VoiceRecipe s;
    s.seconds = seconds;
    // Falls from 1.15 to 0.85 of base over the sound, with a 5 percent wobble at about 6 Hz. For
    // base 95 that is roughly 109 down to 81 Hz.
    s.pitch = [=](double t) { return base * (1.15 - 0.3 * t / seconds) * (1 + 0.05 * std::sin(t * 40)); };
    // The last two times add up to seconds, which fits the envelope to the buffer. A growl
    // therefore has to be longer than 0.25 s.
    s.amp = [=](double t) { return env_adsr(t, 0.05, 0.1, 0.8, seconds - 0.25, 0.25); };
    s.formants = [=](double t, double& a, double& b, double& c) {
        // The glide is finished after 40 percent of the length, 0.36 s in a 0.9 s growl, and then
        // holds. brightness multiplies all three formants, so 0.7 lowers the final first formant
        // from 700 to 490 Hz.
        double k = std::min(1.0, t / (seconds * 0.4));
        a = (300 + 400 * k) * brightness;
        b = (700 + 400 * k) * brightness;
        c = 2400 * brightness;
    };
    s.rough = rough;
    s.breath = 0.25;
    s.seed = seed;
    return voice(s);
}

// Evil laughter: "ha" syllables on a falling pitch, with a low sting below.
Buf laugh(double seconds, double base, int syllables, uint64_t seed, double rough = 0.3)
{
    VoiceRecipe s;
    double syl = 0.26;
    // Silence before the first syllable, on top of the offset the caller mixes at. A laugh mixed
    // in at 1.8 s is first heard at 2.6 s.
    double start = 0.8;
    s.seconds = seconds;
    s.pitch = [=](double t) {
        // Clamped below to 0..1, so the pitch waits at 1.25 of base during the lead-in and stays
        // at 0.9 of base after the last syllable.
        double k = (t - start) / (syllables * syl);
        return base * (1.25 - 0.35 * std::min(1.0, std::max(0.0, k)));
    };
    s.amp = [=](double t) {
        double u = t - start;
        // Sound is limited to the syllables plus 0.4 s. Five syllables end at 0.8 + 1.3 + 0.4 =
        // 2.5 s, and the rest of a longer buffer is silent. The zero is written 0.0 because the
        // lambda's return type is deduced and the returns must agree.
        if (u < 0 || u > syllables * syl + 0.4) return 0.0;
        // Splits the time into a syllable number and the time within it: u = 0.6 gives syllable 2
        // and p = 0.08. Truncation works as a floor here because negative u has already returned.
        int k = (int)(u / syl);
        double p = u - k * syl;
        if (k >= syllables) return env_ad(p, 0.02, 0.25) * 0.9; // the long last "haaa"
        return env_ad(p, 0.015, 0.07);
    };
    s.formants = [](double t, double& a, double& b, double& c) {
        (void)t;
        a = 750;
        b = 1150;
        c = 2600;
    };
    s.rough = rough;
    s.breath = 0.3;
    s.seed = seed;
    return voice(s);
}

// A short ominous chord swell (minor), the boss's entrance sting.
Buf sting(double seconds, double root, double bright)
{
    Osc o[6];
    SVF f;
    const double ratio[6] = {1, 1.5, 2, 2.378, 3, 0.5}; // root, fifth, octave, minor tenth, twelfth, sub
    return gen(seconds, [&](double t) {
        double x = 0;
        // The slight detuning, 0.3 percent more for each voice, makes the chord beat and sound
        // wide. Index 5 is the sub, which gets twice the weight of the others.
        for (int i = 0; i < 6; ++i) x += o[i].saw(root * ratio[i] * (1 + 0.003 * i)) * (i == 5 ? 1.2 : 0.6);
        // One envelope drives both the cutoff and the loudness, so the chord brightens as it
        // swells. At bright 0.8 the cutoff peaks near 1500 Hz. seconds must exceed 1.5 to leave
        // room for the release.
        double e = env_adsr(t, 0.6, 1.0, 0.7, seconds - 1.5, 1.5);
        return f.lp(x, 300 + 1500 * bright * e, 1.5) * e * 0.5;
    });
}

// Sums five sines at ratios that aren't whole multiples, which the ear takes for struck metal and
// not a musical tone. Higher partials start weaker and die faster, at rates from 3 to 13 per
// second, so the ring darkens as it fades. A highpassed noise burst of some 25 ms supplies the
// strike.
Buf metal_ring(double seconds, double f0, uint64_t seed)
{
    Osc o[5];
    const double p[5] = {1, 2.76, 5.4, 8.93, 13.3};
    Noise n(seed);
    SVF hp;
    return gen(seconds, [&](double t) {
        double x = 0;
        for (int i = 0; i < 5; ++i) x += o[i].sine(f0 * p[i]) * std::exp(-t * (3 + i * 2.5)) / (1 + i * 0.6);
        return x + hp.hp(n(), 3000, 0.7) * std::exp(-t * 40) * 0.5;
    });
}

// Notes start each seconds apart but last 1.6 times that, so every tail runs under the following
// note. With each = 0.09 a note lasts 0.144 s. wave_mix blends from pure sine at 0 to pure square
// at 1.
Buf beepseq(const std::vector<double>& notes, double each, double wave_mix)
{
    // Starts empty and gets its length from mix_into, so an empty note list returns an empty
    // buffer.
    Buf out;
    for (size_t k = 0; k < notes.size(); ++k) {
        Osc a, b;
        double f = notes[k];
        Buf note = gen(each * 1.6, [&](double t) {
            return (a.square(f) * wave_mix + b.sine(f) * (1 - wave_mix)) * env_ad(t, 0.004, each * 0.6);
        });
        mix_into(out, note, samples(each * k));
    }
    return out;
}

// ---------------------------------------------------------------- weapons
void weapons()
{
    { // laser: a bright pew falling in pitch
        // Two oscillators because each keeps its own running phase. Sharing one would advance it
        // twice per sample and spoil both pitches.
        Osc a, b;
        save("Sounds/laser.wav", gen(0.24, [&](double t) {
                 double f = lerp_exp(1800, 260, t / 0.2);
                 return (a.square(f, kFxRate, 0.3) * 0.5 + b.sine(f * 1.5) * 0.5) * env_ad(t, 0.002, 0.07);
             }));
    }
    { // short laser: thinner and quicker
        Osc a, b;
        save("Sounds/shortlaser.wav", gen(0.16, [&](double t) {
                 double f = lerp_exp(3200, 700, t / 0.14);
                 return (a.sine(f) + 0.4 * b.saw(f * 0.5)) * env_ad(t, 0.001, 0.045);
             }));
    }
    { // machine gun: a clipped crack and a thump
        Noise n(101);
        SVF bp;
        Buf b = gen(0.12, [&](double t) { return bp.bp(n(), 2200, 1.2) * env_ad(t, 0.001, 0.018) * 2.5; });
        mix_into(b, thump(0.12, 220, 70, 0.03), 0, 1.0);
        save("Sounds/machinegun.wav", b);
    }
    { // rail gun: a charged zap with a metallic ring
        Osc a, b;
        Noise n(102);
        SVF f;
        // Sine, square and the noise band all follow the same falling frequency, with the square
        // two octaves lower, so they are heard as one zap.
        Buf z = gen(0.42, [&](double t) {
            double fr = lerp_exp(5000, 150, t / 0.3);
            return (a.sine(fr) * 0.7 + b.square(fr * 0.25) * 0.2 + f.bp(n(), fr, 3) * 0.8) *
                   env_ad(t, 0.003, 0.1);
        });
        mix_into(z, metal_ring(0.42, 480, 103), 0, 0.5);
        save("Sounds/railgun.wav", z);
    }
    { // flamethrower: a roaring gust
        Noise n(104);
        SVF f;
        OnePole lp;
        Rng c(105);
        save("Sounds/fire.wav",
             gen(0.38,
                 [&](double t) {
                     // The noise band sways between 200 and 1200 Hz about five times a second,
                     // which gives the flutter of a flame.
                     double x = f.bp(n(), 700 + 500 * std::sin(t * 30), 1.2) + lp.lp(n(), 200) * 1.5;
                     double crackle = c.uni() < 0.01 ? c.range(-0.6, 0.6) : 0;
                     return (x + crackle) * env_adsr(t, 0.03, 0.1, 0.7, 0.25, 0.12);
                 }),
             0.05);
    }
    { // revolver: sharp crack, boom and a short room tail
        Noise n(106);
        SVF hp, lp;
        Buf b = gen(0.6, [&](double t) {
            // Crack and tail filter separate noise values, and their decays differ tenfold, 12 ms
            // against 0.14 s.
            double crack = hp.hp(n(), 1500, 0.8) * env_ad(t, 0.0005, 0.012) * 2;
            double tail = lp.lp(n(), lerp_exp(4000, 300, t / 0.5), 0.7) * env_ad(t, 0.002, 0.14);
            return crack + tail;
        });
        mix_into(b, thump(0.5, 160, 45, 0.08), 0, 1.2);
        save("Sounds/357mag.wav", b, 0.05);
    }
    { // mine laid: clank and an arming beep pair
        Buf b = metal_ring(0.18, 900, 107);
        Buf beeps = beepseq({1760, 2349}, 0.06, 0.3);
        // The second beep ends at 0.256 s while the clank lasts only 0.18 s, so this relies on
        // mix_into lengthening b.
        mix_into(b, beeps, samples(0.1), 0.5);
        save("Sounds/laymine.wav", b);
    }
}

// ---------------------------------------------------------------- blasts and gore
void blasts()
{
    save("Sounds/smallboom.wav", explosion(0.7, 0.7, 201), 0.1);
    save("Sounds/explode.wav", explosion(1.6, 1.0, 202), 0.3);
    {
        Buf b = explosion(2.6, 1.2, 203);
        Buf b2 = explosion(2.2, 0.8, 204);
        mix_into(b, b2, samples(0.25), 0.8);
        save("Sounds/armaboom.wav", b, 0.5);
    }
    { // splat: a wet slap
        Noise n(205);
        SVF lp;
        Buf b = gen(0.32, [&](double t) {
            return lp.lp(n(), lerp_exp(2500, 300, t / 0.2), 2) * env_ad(t, 0.002, 0.05) * 2;
        });
        mix_into(b, thump(0.2, 180, 60, 0.04), 0, 0.8);
        save("Sounds/splat.wav", b);
    }
    { // second splat: squelch in two parts
        Noise n(206);
        SVF bp;
        Buf b = gen(0.4, [&](double t) {
            double e = env_ad(t, 0.002, 0.04) + 0.7 * env_ad(t - 0.12, 0.004, 0.06);
            // fmod restarts the downward filter sweep every 0.12 s, so the second burst opens as
            // bright as the first.
            return bp.bp(n(), lerp_exp(1600, 400, std::fmod(t, 0.12) / 0.1), 3) * e * 2;
        });
        mix_into(b, thump(0.25, 150, 50, 0.05), samples(0.1), 0.6);
        save("Sounds/splat2.wav", b);
    }
    { // kill: a punch, a crunch and a boom for the story's words
        Buf b = thump(0.5, 140, 40, 0.12);
        Noise n(207);
        SVF bp;
        Buf c = gen(0.2, [&](double t) { return bp.bp(n(), 1200, 1.5) * env_ad(t, 0.001, 0.03); });
        mix_into(b, c, 0, 1.5);
        mix_into(b, explosion(0.5, 0.6, 208), 0, 0.5);
        save("Sounds/kill.wav", b, 0.05);
    }
    { // the heroine's death: a falling scream
        VoiceRecipe s;
        s.seconds = 1.2;
        s.pitch = [](double t) { return lerp_exp(620, 260, t / 1.1) * (1 + 0.03 * std::sin(t * 38)); };
        s.amp = [](double t) { return env_adsr(t, 0.03, 0.2, 0.8, 0.85, 0.3); };
        s.formants = [](double t, double& a, double& b, double& c) {
            a = 850 - 200 * t;
            b = 1300;
            c = 2900;
        };
        s.breath = 0.2;
        s.seed = 209;
        Buf b = voice(s);
        // The fall to the floor starts at 0.9 s and lasts 0.3 s, ending exactly with the 1.2 s
        // scream.
        mix_into(b, thump(0.3, 160, 55, 0.06), samples(0.9), 0.6);
        save("Sounds/death.wav", b, 0.1);
    }
}

// ---------------------------------------------------------------- world
void world()
{
    { // door: a motor winding up and a clank at the top
        Osc m;
        Noise n(301);
        OnePole lp;
        Buf b = gen(0.9, [&](double t) {
            // The motor climbs from 70 to 160 Hz in 0.6 s and then holds. The clank is mixed in at
            // that same moment, so the two times should change together.
            double f = 70 + 90 * std::min(1.0, t / 0.6);
            double motor = m.saw(f) * 0.4 + lp.lp(n(), 400) * 1.2;
            return motor * env_adsr(t, 0.05, 0.1, 0.8, 0.6, 0.2);
        });
        mix_into(b, metal_ring(0.3, 300, 302), samples(0.6), 0.7);
        save("Sounds/doorup.wav", b, 0.05);
    }
    { // teleport: rising shimmer
        Osc a, b, c;
        save("Sounds/teleport.wav",
             gen(0.9,
                 [&](double t) {
                     double f = lerp_exp(200, 1800, t / 0.8);
                     // Swings between -3 and 3, which moves the carrier below by up to 60 percent
                     // of f: at f = 1000 it ranges from 400 to 1600 Hz and stays positive.
                     double mod = b.sine(f * 1.41) * 3;
                     return (a.sine(f + mod * f * 0.2) * 0.6 + c.sine(f * 2.01) * 0.3) *
                            env_adsr(t, 0.1, 0.2, 0.7, 0.6, 0.3) * (0.7 + 0.3 * std::sin(t * 60));
                 }),
             0.05);
    }
    { // whoosh: swept noise; short, since a flying grenade plays it every quarter second
        Noise n(303);
        SVF bp;
        const double len = 0.3;
        save("Sounds/whoosh.wav",
             gen(len,
                 [&](double t) {
                     // Half a sine wave, rising from 0 to 1 and back over the sound. It steers
                     // both the filter, from 500 up to 2300 Hz and back, and the loudness.
                     double k = std::sin(kPi * t / len);
                     return bp.bp(n(), 500 + 1800 * k, 2) * k * 1.5;
                 }),
             0.03);
    }
    { // steam: a hiss
        Noise n(304);
        SVF hp;
        save("Sounds/steam.wav",
             gen(0.8,
                 [&](double t) { return hp.hp(n(), 3500, 0.8) * env_adsr(t, 0.03, 0.1, 0.8, 0.55, 0.25); }),
             0.05);
    }
    { // TV static: crackling white noise
        Noise n(305);
        Rng c(306);
        SVF bp;
        save("Sounds/static.wav", gen(0.6, [&](double t) {
                 double x = n() * 0.6 + bp.bp(n(), 3000, 1) * 0.6;
                 if (c.uni() < 0.02) x += c.range(-1, 1);
                 return x * env_adsr(t, 0.005, 0.05, 0.9, 0.5, 0.1);
             }));
    }
    { // siren: rising and falling wail
        Osc a, b;
        save("Sounds/siren.wav",
             gen(3.0,
                 [&](double t) {
                     // The quarter-turn shift starts the wail at its lowest, 300 Hz. It peaks at
                     // 900 Hz after 0.75 s, and the 3 s hold two whole cycles, so it also ends
                     // low.
                     double f = 600 + 300 * std::sin(2 * kPi * t / 1.5 - kPi / 2);
                     return (a.tri(f) * 0.8 + b.sine(f * 2) * 0.2) * env_adsr(t, 0.1, 0.1, 1, 2.7, 0.3);
                 }),
             0.1);
    }
    { // new wave: two-tone klaxon with a drum hit
        Osc a, b;
        SVF f;
        Buf k = gen(1.5, [&](double t) {
            // Changes tone every quarter second, giving three high-low pairs in 1.5 s. The
            // oscillators run on across the change, so only the pitch jumps.
            double fr = std::fmod(t, 0.5) < 0.25 ? 440 : 330;
            double x = a.saw(fr) + b.saw(fr * 1.005);
            return f.lp(x, 2000, 2) * env_adsr(t, 0.01, 0.05, 0.8, 1.1, 0.3) * 0.5;
        });
        mix_into(k, thump(0.5, 150, 45, 0.12), 0, 1.5);
        save("Sounds/newwave.wav", k, 0.1);
    }
    { // sword drawn: a scrape rising into a ring
        Noise n(307);
        SVF bp;
        Buf b = gen(0.3, [&](double t) { return bp.bp(n(), lerp_exp(2000, 6000, t / 0.3), 5) * (t / 0.3); });
        // The ring enters 0.05 s before the scrape stops at its loudest, which covers the abrupt
        // end.
        mix_into(b, metal_ring(0.9, 1200, 308), samples(0.25), 1.0);
        save("Sounds/sword.wav", b, 0.1);
    }
    { // heartbeat: lub-dub
        Buf b = thump(0.3, 90, 40, 0.06);
        mix_into(b, thump(0.3, 80, 38, 0.05), samples(0.24), 0.7);
        // Pads with silence after the second beat, which ends at 0.54 s. A longer beat than 0.75 s
        // would be cut off here.
        b.resize(samples(0.75), 0.0);
        save("Sounds/heartbeat.wav", b);
    }
}

// ---------------------------------------------------------------- interface
void interface()
{
    {
        Osc a;
        save("Sounds/beep.wav", gen(0.08, [&](double t) { return a.sine(1046.5) * env_ad(t, 0.002, 0.03); }));
    }
    save("Sounds/freeman.wav", beepseq({523.25, 659.25, 783.99, 1046.5, 1318.5}, 0.09, 0.5), 0.05);
    { // grenade ready: a bright double chime
        Buf b = metal_ring(0.45, 880, 401);
        mix_into(b, metal_ring(0.35, 1318.5, 402), samples(0.1), 0.8);
        save("Sounds/grenadefull.wav", b, 0.05);
    }
    { // game over: a slow falling minor line over a drone
        Buf b;
        const double notes[] = {293.66, 261.63, 233.08, 220.0, 146.83};
        for (int k = 0; k < 5; ++k) {
            Osc a, c;
            SVF f;
            double fr = notes[k], len = k == 4 ? 1.4 : 0.4;
            // The extra 0.3 s holds the release, so each note fades under the next one, which
            // starts 0.4 s after it. The last note starts at 1.6 s and ends at 3.3 s, a little
            // after the drone.
            Buf note = gen(len + 0.3, [&](double t) {
                double x = a.saw(fr) + 0.5 * c.saw(fr * 1.006);
                return f.lp(x, 400 + 1200 * env_ad(t, 0.05, 0.3), 2) * env_adsr(t, 0.03, 0.1, 0.7, len, 0.3);
            });
            mix_into(b, note, samples(0.4 * k));
        }
        Osc d;
        Buf drone =
            gen(3.0, [&](double t) { return d.sine(73.4) * env_adsr(t, 0.5, 0.5, 0.8, 2.4, 0.6) * 0.6; });
        mix_into(b, drone, 0);
        save("Sounds/gameover.wav", b, 0.3);
    }
    { // the old generic zombie groan
        save("Sounds/zombieattack.wav", growl(0.9, 95, 0.6, 403), 0.1);
    }
}

// ---------------------------------------------------------------- stages
// Each stage has a boss entrance (long enough to hold the music) and a
// zombie attack cry.
void stages()
{
    // construct
    {
        Buf b = sting(7.5, 55, 0.8);
        for (int i = 0; i < 4; ++i)
            mix_into(b, metal_ring(1.2, 180 + 40 * i, 501 + i), samples(0.3 + i * 0.35), 0.6);
        mix_into(b, laugh(4.5, 95, 5, 505, 0.4), samples(1.8), 1.2);
        save("Levels/4construct/boss.wav", b, 0.8);
        save("Levels/4construct/enemyattack.wav", growl(0.85, 90, 0.7, 506), 0.1);
    }
    // biohazard lab: bubbling and a mad cackle
    {
        Buf b = sting(7.5, 49, 0.6);
        Rng r(511);
        for (int i = 0; i < 30; ++i) {
            Osc o;
            // Start times stop at 6.5 s so that each 0.12 s bubble fits inside the 7.5 s sting.
            // The fixed seed repeats the same bubbles on each run.
            double f0 = r.range(300, 900), start = r.range(0, 6.5);
            // The pitch nearly doubles over the 0.12 s, which is what makes a blip sound like a
            // bubble.
            Buf bub = gen(0.12, [&](double t) { return o.sine(f0 * (1 + t * 8)) * env_ad(t, 0.005, 0.03); });
            mix_into(b, bub, samples(start), 0.25);
        }
        mix_into(b, laugh(5.0, 140, 7, 512, 0.2), samples(1.5), 1.2);
        save("Levels/2biohazard/boss.wav", b, 0.8);
        // Muffled behind a mask: duller formants and heavy breath.
        Buf g = growl(0.8, 100, 0.5, 513, 0.7);
        save("Levels/2biohazard/enemyattack.wav", g, 0.1);
    }
    // wonderland: a shrill royal shriek and harp-like glissando
    {
        Buf b = sting(7.5, 65.4, 0.5);
        for (int i = 0; i < 14; ++i) {
            Osc o;
            // Seven equal steps to the octave, so i = 7 lands on 523.26 Hz and the last step, 13,
            // on about 948 Hz.
            double f = 261.63 * std::pow(2.0, i / 7.0);
            Buf n = gen(0.8, [&](double t) { return o.tri(f) * env_ad(t, 0.003, 0.25); });
            mix_into(b, n, samples(0.2 + i * 0.05), 0.3);
        }
        VoiceRecipe s;
        s.seconds = 2.0;
        // Starts at 420 Hz, peaks at 600 after half a second and drops to 240 at about 1.6 s.
        s.pitch = [](double t) { return 420 + 180 * std::sin(t * 3); };
        s.amp = [](double t) { return env_adsr(t, 0.05, 0.2, 0.8, 1.6, 0.4); };
        s.formants = [](double t, double& a, double& bb, double& c) {
            (void)t;
            a = 900;
            bb = 1500;
            c = 3000;
        };
        s.seed = 521;
        mix_into(b, voice(s), samples(1.2), 1.0);
        mix_into(b, laugh(4.0, 260, 6, 522, 0.1), samples(3.2), 1.0);
        save("Levels/3wonderland/boss.wav", b, 0.8);
        save("Levels/3wonderland/enemyattack.wav", growl(0.7, 150, 0.4, 523, 1.2), 0.1);
    }
    // game grid: a robot voice, ring-modulated, over an arpeggio
    {
        Buf b = sting(7.5, 55, 1.0);
        const double arp[] = {110, 130.8, 164.8, 220};
        for (int i = 0; i < 40; ++i) {
            Osc o;
            // Cycles through the four notes an octave up. The 40th starts at 5.85 s, so the run
            // ends before the sting does.
            double f = arp[i % 4] * 2;
            Buf n = gen(0.14, [&](double t) { return o.square(f) * env_ad(t, 0.002, 0.05); });
            mix_into(b, n, samples(i * 0.15), 0.18);
        }
        Buf l = laugh(5.0, 110, 6, 531, 0.0);
        Osc rm;
        // Multiplying by a 60 Hz sine replaces each frequency with its sum and difference, so 110
        // Hz becomes 50 and 170 Hz. That breaks the harmonic series and makes the voice robotic.
        for (size_t i = 0; i < l.size(); ++i) l[i] *= rm.sine(60);
        // Rounding has to follow the ring modulation, since multiplying afterwards would smear the
        // steps again.
        for (size_t i = 0; i < l.size(); ++i)
            l[i] = std::round(l[i] * 24) / 24; // coarse steps: a digital voice
        mix_into(b, l, samples(1.5), 1.4);
        save("Levels/5gamegrid/boss.wav", b, 0.8);
        Buf g = growl(0.7, 110, 0.3, 532);
        // Rounds to steps of 0.3 / 8 = 0.0375, so a sample of 0.1 becomes 0.1125.
        for (size_t i = 0; i < g.size(); ++i) g[i] = std::round(g[i] * 8 / 0.3) * 0.3 / 8;
        save("Levels/5gamegrid/enemyattack.wav", g, 0.1);
    }
    // dojo: a great gong and a war cry
    {
        Buf b = metal_ring(7.0, 65, 541);
        mix_into(b, sting(7.5, 46.2, 0.4), 0, 0.8);
        VoiceRecipe s;
        s.seconds = 1.6;
        s.pitch = [](double t) { return 150 - 30 * t; };
        s.amp = [](double t) { return env_adsr(t, 0.03, 0.2, 0.8, 1.2, 0.4); };
        s.formants = [](double t, double& a, double& bb, double& c) {
            // Opens the vowel within a third of a second, then holds it for the rest of the cry.
            double k = std::min(1.0, t * 3);
            a = 400 + 400 * k;
            bb = 900 + 300 * k;
            c = 2500;
        };
        s.rough = 0.5;
        s.seed = 542;
        mix_into(b, voice(s), samples(1.8), 1.3);
        mix_into(b, laugh(3.5, 100, 4, 543, 0.4), samples(4.0), 1.0);
        save("Levels/1dojo/boss.wav", b, 0.8);
        // A sharp shout.
        VoiceRecipe k;
        k.seconds = 0.5;
        k.pitch = [](double t) { return 260 - 120 * t; };
        k.amp = [](double t) { return env_ad(t, 0.01, 0.12); };
        k.formants = vowel_ah;
        k.rough = 0.3;
        k.seed = 544;
        save("Levels/1dojo/enemyattack.wav", voice(k), 0.05);
    }
    // snowfield: howling wind and a beast's roar
    {
        Noise n(551);
        SVF bp;
        Buf b = gen(7.5, [&](double t) {
            // Two slow sways at unrelated rates keep the wind from sounding cyclic. Together they
            // stay between 50 and 950 Hz, so the filter never gets a zero or negative frequency.
            double f = 500 + 300 * std::sin(t * 0.9) + 150 * std::sin(t * 2.3);
            return bp.bp(n(), f, 6) * env_adsr(t, 1.0, 0.5, 0.8, 6.5, 1.0) * 1.5;
        });
        mix_into(b, sting(7.5, 41.2, 0.5), 0, 0.7);
        // The roar runs from 1.5 to 4 s, just where the laugh buffer begins. With its 0.8 s
        // lead-in, the first syllable follows at 4.8 s.
        mix_into(b, growl(2.5, 70, 0.8, 552, 0.8), samples(1.5), 1.5);
        mix_into(b, laugh(3.5, 85, 4, 553, 0.6), samples(4.0), 1.1);
        save("Levels/6snowy/boss.wav", b, 0.8);
        Buf g = growl(0.9, 80, 0.8, 554, 0.85);
        save("Levels/6snowy/enemyattack.wav", g, 0.1);
    }
}

} // namespace

// The groups share no state: each sound builds its own oscillators, filters and seeded generators,
// so reordering these calls leaves the sounds unchanged.
void make_sounds()
{
    weapons();
    blasts();
    world();
    interface();
    stages();
}
