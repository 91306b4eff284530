/*
 * Makes test signals and measures what comes back. The stereo generators start from silence or
 * constant, which give both channels the same length. peak, isFinite and maxDifference all rest on
 * peakPosition, so its treatment of NaN reaches each of them. amplitudeAt measures one frequency,
 * and lagOf finds a delay by correlation.
 */
#include "support/Signals.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <tuple>

namespace marvolen::test
{
constexpr double twoPi = 2.0 * std::numbers::pi;

Audio constant (int numSamples, float level)
{
    return { std::vector<float> (numSamples, level), std::vector<float> (numSamples, level) };
}

Audio silence (int numSamples)
{
    return constant (numSamples, 0.0f);
}

Audio impulse (int numSamples, float leftLevel, float rightLevel, int position)
{
    auto audio = silence (numSamples);
    audio.left.at (position) = leftLevel;
    audio.right.at (position) = rightLevel;
    return audio;
}

Audio sine (int numSamples, double hz, double sampleRate, float level)
{
    auto audio = silence (numSamples);

    for (int i = 0; i < numSamples; ++i)
        audio.left[i] = audio.right[i] = level * static_cast<float> (std::sin (twoPi * hz * i / sampleRate));

    return audio;
}

Audio noise (int numSamples, float level, unsigned seed)
{
    auto audio = silence (numSamples);
    std::mt19937 random (seed);
    std::uniform_real_distribution<float> draw (-level, level);

    // One generator feeds both channels in turn: the left takes the first numSamples draws and the
    // right the next.
    for (auto* channel : { &audio.left, &audio.right })
        std::ranges::generate (*channel, [&] { return draw (random); });

    return audio;
}

SteadyModulation& SteadyModulation::set (int slot, float value)
{
    // Fills the whole signal, so the value holds for a block of any length up to longestBlock. A
    // slot out of range throws.
    std::ranges::fill (signal.at (slot), value);
    isOn.at (slot) = true;
    return *this;
}

Samples secondHalf (Samples samples)
{
    // An odd length keeps its middle sample: 5 samples give the last 3.
    return samples.subspan (samples.size() / 2);
}

int peakPosition (Samples samples)
{
    // NaN counts as the largest of all, so that it cannot pass for silence.
    const auto size = [] (float sample) { return std::isnan (sample) ? INFINITY : std::abs (sample); };
    // The first of equal peaks wins. An empty span gives 0, which is no valid index, hence the
    // check in peak.
    return static_cast<int> (std::ranges::max_element (samples, {}, size) - samples.begin());
}

float peak (Samples samples)
{
    // Gives the sample itself, so a NaN comes back as NaN and not as the infinity it was ranked
    // by.
    return samples.empty() ? 0.0f : std::abs (samples[peakPosition (samples)]);
}

double rms (Samples samples)
{
    double sum = 0.0;

    for (const double sample : samples)
        sum += sample * sample;

    return std::sqrt (sum / static_cast<double> (samples.size()));
}

bool isFinite (const Audio& audio)
{
    return std::isfinite (peak (audio.left)) && std::isfinite (peak (audio.right));
}

float maxDifference (const Audio& a, const Audio& b)
{
    if (a.size() != b.size())
        return INFINITY;

    std::vector<float> differences;

    for (int i = 0; i < a.size(); ++i)
        differences.insert (differences.end(), { a.left[i] - b.left[i], a.right[i] - b.right[i] });

    return peak (differences);
}

double decibels (double gain)
{
    return 20.0 * std::log10 (gain);
}

double amplitudeAt (Samples samples, double hz, double sampleRate)
{
    const auto length = static_cast<double> (samples.size());
    std::complex<double> sum;

    for (double i = 0; const float sample : samples)
    {
        // The window 1 - cos averages 1, and a sine of amplitude A leaves A / 2 per sample at its
        // positive frequency. So 1000 samples of a 0.5 sine sum to about 250, and 2 * 250 / 1000
        // is 0.5 again.
        sum += sample * (1.0 - std::cos (twoPi * i / length)) * std::polar (1.0, -twoPi * hz * i / sampleRate);
        ++i;
    }

    return 2.0 * std::abs (sum) / length;
}

double halfRateAmplitude (Samples samples)
{
    // At half the rate a tone's positive and negative frequencies are one, so the window sees all of it, not half.
    return 0.5 * amplitudeAt (samples, 0.5, 1.0);
}

std::vector<float> blip (double sampleRate, double hz, double seconds, float level)
{
    const int length = static_cast<int> (seconds * sampleRate);
    std::vector<float> samples (static_cast<std::size_t> (length));

    for (int i = 0; i < length; ++i)
    {
        // The integer division puts the centre on a sample: 192 samples have it at 96, where the
        // value is exactly level.
        const double fromCentre = (i - length / 2) / sampleRate;
        const double window = std::pow (std::cos (std::numbers::pi * fromCentre / seconds), 2.0);
        samples[static_cast<std::size_t> (i)] =
            level * static_cast<float> (window * std::cos (twoPi * hz * fromCentre));
    }

    return samples;
}

double lagOf (Samples reference, Samples output, double guess, int radius)
{
    const auto correlation = [&] (int lag)
    {
        double sum = 0.0;

        for (std::size_t i = 0; i < reference.size(); ++i)
            if (const auto at = static_cast<std::size_t> (lag) + i; at < output.size())
                sum += static_cast<double> (reference[i]) * output[at];

        return sum;
    };

    // At least 1, because the parabola needs the sum at best - 1 too. A guess of 100 with radius
    // 50 searches 50 to 150; a guess of 20 searches 1 to 101.
    const int first = std::max (1, static_cast<int> (std::lround (guess)) - radius);
    int best = first;
    double bestSum = correlation (first);

    for (int lag = first + 1; lag <= first + 2 * radius; ++lag)
        if (const double sum = correlation (lag); sum > bestSum)
            std::tie (best, bestSum) = std::pair { lag, sum };

    const double before = correlation (best - 1), after = correlation (best + 1);
    // The vertex of the parabola: sums of 6, 10 and 8 give 0.5 * (6 - 8) / (6 - 20 + 8), or 0.17
    // samples past best.
    return best + 0.5 * (before - after) / (before - 2.0 * bestSum + after);
}
} // namespace marvolen::test
