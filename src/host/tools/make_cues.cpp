// Writes the launcher's five sound cues into a folder: short synthesized tones, each its own,
// as 16-bit mono PCM wave files. The build runs it to lay out the program folder.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;

// A tone of the given length; wave(t) gives the sample at t seconds, -1 to 1.
std::vector<int16_t> Render(double seconds, const std::function<double(double)>& wave) {
    const int n = static_cast<int>(seconds * kRate);
    std::vector<int16_t> samples(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        // A few milliseconds of fade at both ends, so the cue starts and stops without a click.
        const double fade = std::min({1.0, t / 0.004, (seconds - t) / 0.01});
        const double v = std::clamp(wave(t) * fade, -1.0, 1.0);
        samples[size_t(i)] = static_cast<int16_t>(std::lround(v * 26000));
    }
    return samples;
}

double Sine(double frequency, double t) { return std::sin(2 * std::numbers::pi * frequency * t); }

void PutLe(std::ofstream& out, uint32_t value, int bytes) {
    for (int k = 0; k < bytes; ++k) out.put(static_cast<char>((value >> (8 * k)) & 0xFF));
}

bool WriteWave(const std::string& path, const std::vector<int16_t>& samples) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    PutLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLe(out, 16, 4);         // size of the format block
    PutLe(out, 1, 2);          // PCM
    PutLe(out, 1, 2);          // mono
    PutLe(out, kRate, 4);      // samples per second
    PutLe(out, kRate * 2, 4);  // bytes per second
    PutLe(out, 2, 2);          // bytes per sample frame
    PutLe(out, 16, 2);         // bits per sample
    out.write("data", 4);
    PutLe(out, dataBytes, 4);
    for (const int16_t s : samples) PutLe(out, static_cast<uint16_t>(s), 2);
    return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    struct Cue {
        const char* name;
        std::vector<int16_t> samples;
    };
    const Cue cues[] = {
        // The start and exit cue: a rising major arpeggio.
        {"hv4a.wav", Render(0.66,
                            [](double t) {
                                const double notes[] = {440.0, 554.37, 659.25};
                                const int k = std::min(2, static_cast<int>(t / 0.22));
                                const double local = t - k * 0.22;
                                return 0.8 * std::exp(-local * 6) * Sine(notes[k], t);
                            })},
        // The flag dialog: a falling whistle.
        {"rail.wav", Render(0.35,
                            [](double t) {
                                const double phase = 2 * std::numbers::pi *
                                                     (2400 * t - 2600 * t * t);  // 2400 -> 580 Hz
                                return 0.7 * std::exp(-t * 4) * std::sin(phase);
                            })},
        // The weapon tuning dialog: a low, pulsing hum.
        {"bfg.wav", Render(0.5,
                           [](double t) {
                               const double pulse = 0.6 + 0.4 * Sine(12, t);
                               return pulse * (0.6 * Sine(70, t) + 0.3 * Sine(140, t) +
                                               0.15 * Sine(210, t));
                           })},
        // A tab page: a short tick.
        {"tab.wav", Render(0.04, [](double t) { return std::exp(-t * 90) * Sine(1500, t); })},
        // A Close button: a short blip.
        {"button.wav", Render(0.09, [](double t) { return 0.8 * Sine(880, t); })},
    };
    for (const Cue& cue : cues) {
        const std::string path = folder + "/" + cue.name;
        if (!WriteWave(path, cue.samples)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
