/*
 * Generates and shapes sound one sample at a time, then writes finished buffers to disk.
 * Oscillators and filters keep their state between calls, so each voice needs its own instances,
 * called once per sample in time order. Envelopes and curves are pure functions of time that
 * callers multiply in. Whole buffers can then be mixed, faded and normalised before being written
 * as mono 16-bit WAV or stereo Ogg Vorbis.
 */
#include "synth.h"

#include <ogg/ogg.h>
#include <sndfile.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "image.h"

Buf silence(double seconds, int rate)
{
    return Buf(samples(seconds, rate), 0.0);
}
int samples(double seconds, int rate)
{
    return (int)std::lround(seconds * rate);
}

// The phase is counted in cycles and kept within 0..1. It is read before it advances, and f may
// change on every sample without a jump in the wave.
double Osc::sine(double f, int rate)
{
    double v = std::sin(2 * kPi * phase);
    phase += f / rate;
    phase -= std::floor(phase);
    return v;
}
double Osc::saw(double f, int rate)
{
    // PolyBLEP softens the wrap so high notes do not alias harshly.
    double dt = f / rate, t = phase;
    double v = 2 * t - 1;
    // Within one sample step of the wrap, the correction bends both sides towards 0: at t = 0 the
    // raw -1 becomes 0, and just before t = 1 the raw 1 does too.
    if (t < dt) {
        double x = t / dt;
        v -= x + x - x * x - 1;
    } else if (t > 1 - dt) {
        double x = (t - 1) / dt;
        v -= x * x + x + x + 1;
    }
    phase += dt;
    phase -= std::floor(phase);
    return v;
}
double Osc::square(double f, int rate, double pw)
{
    double v = phase < pw ? 1.0 : -1.0;
    phase += f / rate;
    phase -= std::floor(phase);
    return v;
}
double Osc::tri(double f, int rate)
{
    // Starts at its peak: phase 0 gives 1, 0.25 gives 0 and 0.5 gives -1.
    double v = 4 * std::fabs(phase - 0.5) - 1;
    phase += f / rate;
    phase -= std::floor(phase);
    return v;
}

// Advances the shared low and band state by one sample, so calling two of lp, bp and hp for the
// same sample would move the filter twice. The cutoff is capped at 0.45 of the rate and q is at
// least 0.5.
void SVF::step(double x, double fc, double q, int rate, double& hp)
{
    double f = 2 * std::sin(kPi * std::min(fc, rate * 0.45) / rate);
    double damp = 1.0 / std::max(0.5, q);
    // Two half steps keep the filter stable at high cutoffs.
    for (int i = 0; i < 2; ++i) {
        hp = x - low - damp * band;
        band += 0.5 * f * hp;
        low += 0.5 * f * band;
    }
}
double SVF::lp(double x, double fc, double q, int rate)
{
    double h;
    step(x, fc, q, rate, h);
    return low;
}
double SVF::bp(double x, double fc, double q, int rate)
{
    double h;
    step(x, fc, q, rate, h);
    return band;
}
double SVF::hp(double x, double fc, double q, int rate)
{
    double h;
    step(x, fc, q, rate, h);
    return h;
}

double OnePole::lp(double x, double fc, int rate)
{
    double a = 1 - std::exp(-2 * kPi * fc / rate);
    y += a * (x - y);
    return y;
}
double OnePole::hp(double x, double fc, int rate)
{
    return x - lp(x, fc, rate);
}

double env_ad(double t, double attack, double decay)
{
    if (t < 0) return 0;
    // With a zero attack this line is never reached for t >= 0, so there is no division by zero
    // and the envelope starts at 1.
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

double env_adsr(double t, double a, double d, double s, double len, double r)
{
    if (t < 0) return 0;
    double v;
    if (t < a)
        v = t / a;
    else if (t < a + d)
        v = 1 - (1 - s) * (t - a) / d;
    else
        v = s;
    // The release scales whatever level the earlier stages give, so a note may end during its
    // attack or decay. It reaches 0 at len + r.
    if (t > len) v *= std::max(0.0, 1 - (t - len) / r);
    return v;
}

double lerp_exp(double a, double b, double x)
{
    // Equal steps in x give equal ratios, which suits pitch: from 100 to 400, x = 0.5 gives 200.
    // Both ends must be nonzero and of the same sign.
    return a * std::pow(b / a, std::min(1.0, std::max(0.0, x)));
}

double Formant::process(double src, double F1, double F2, double F3, double q, int rate)
{
    return f1.bp(src, F1, q, rate) * 1.0 + f2.bp(src, F2, q, rate) * 0.6 + f3.bp(src, F3, q, rate) * 0.3;
}

void mix_into(Buf& dst, const Buf& src, size_t offset, double gain)
{
    // The offset counts buffer elements, so in an interleaved stereo buffer frame n starts at 2n.
    // The target grows when needed and is never shortened.
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0);
    for (size_t i = 0; i < src.size(); ++i) dst[offset + i] += src[i] * gain;
}

void fade_edges(Buf& b, double in_s, double out_s, int rate)
{
    // Lengths are capped at the buffer size. On a short buffer the two fades can overlap, and
    // their gains then multiply.
    int ni = std::min<int>(b.size(), samples(in_s, rate)), no = std::min<int>(b.size(), samples(out_s, rate));
    for (int i = 0; i < ni; ++i) b[i] *= (double)i / ni;
    for (int i = 0; i < no; ++i) b[b.size() - 1 - i] *= (double)i / no;
}

void normalise(Buf& b, double peak)
{
    double m = 0;
    for (double v : b) m = std::max(m, std::fabs(v));
    // A silent or empty buffer has no peak to divide by and is left as it is.
    if (m <= 0) return;
    for (double& v : b) v *= peak / m;
}

double drive(double x, double amount)
{
    // Dividing by tanh(amount) keeps an input of 1 at exactly 1, whatever the nonzero amount.
    return std::tanh(x * amount) / std::tanh(amount);
}

void write_wav(const std::string& rel, const Buf& mono, int rate)
{
    std::string path = out_path(rel);
    make_parent_dirs(path);
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f) throw std::runtime_error("cannot write " + path);
    // Round to the nearest step ourselves so the output never depends on
    // libsndfile's conversion settings.
    std::vector<short> pcm(mono.size());
    for (size_t i = 0; i < mono.size(); ++i)
        pcm[i] = (short)std::lround(std::max(-1.0, std::min(1.0, mono[i])) * 32767.0);
    sf_write_short(f, pcm.data(), pcm.size());
    sf_close(f);
}

void write_ogg(const std::string& rel, const Buf& st, int rate)
{
    std::string path = out_path(rel);
    make_parent_dirs(path);
    FILE* out = fopen(path.c_str(), "wb");
    if (!out) throw std::runtime_error("cannot write " + path);
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 2, rate, 0.45f) != 0) throw std::runtime_error("vorbis init failed");
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", rel.c_str());
    vorbis_comment_add_tag(&vc, "ARTIST", "Quorvath");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x51756f72); // fixed serial: same bytes every run
    ogg_packet h0, h1, h2;
    vorbis_analysis_headerout(&vd, &vc, &h0, &h1, &h2);
    ogg_stream_packetin(&os, &h0);
    ogg_stream_packetin(&os, &h1);
    ogg_stream_packetin(&os, &h2);
    ogg_page og;
    // Flushing forces the three headers out now, so the audio starts on a fresh page as Vorbis in
    // Ogg requires.
    while (ogg_stream_flush(&os, &og)) {
        fwrite(og.header, 1, og.header_len, out);
        fwrite(og.body, 1, og.body_len, out);
    }
    // Samples are interleaved left and right, so a frame is two elements.
    const size_t frames = st.size() / 2;
    size_t pos = 0;
    bool eos = false;
    while (!eos) {
        size_t n = std::min<size_t>(4096, frames - pos);
        if (n == 0) {
            // Writing zero frames tells the encoder that the input has ended, which lets the loop
            // below drain its last blocks. An empty buffer comes straight here.
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buf = vorbis_analysis_buffer(&vd, (int)n);
            for (size_t i = 0; i < n; ++i) {
                buf[0][i] = (float)st[2 * (pos + i)];
                buf[1][i] = (float)st[2 * (pos + i) + 1];
            }
            vorbis_analysis_wrote(&vd, (int)n);
            pos += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (!eos && ogg_stream_pageout(&os, &og)) {
                    fwrite(og.header, 1, og.header_len, out);
                    fwrite(og.body, 1, og.body_len, out);
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
        if (n == 0) {
            while (ogg_stream_flush(&os, &og)) {
                fwrite(og.header, 1, og.header_len, out);
                fwrite(og.body, 1, og.body_len, out);
            }
            eos = true;
        }
    }
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    fclose(out);
}
