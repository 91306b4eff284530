/*
 * Connects the host's audio calls to the engine and fades the processed signal for the output
 * bypass. The constructor gives the engine its starting values, and later changes reach it through
 * parameterChanged. Each block takes one gain from the bypass ramp, runs the engine in place and
 * then applies that gain.
 */
#include "core/PluginProcessor.h"

namespace marvolen
{
namespace
{
constexpr double bypassRampSeconds = 0.0005;

// The engine sizes its memory by the rate and the block length, and some hosts prepare before they know either.
constexpr double lowestSampleRate = 8000.0;
constexpr double highestSampleRate = 768000.0;
constexpr int longestPreparedBlock = 1 << 20;

// Zero, negative numbers and NaN fail the comparison and give the fallback; the rest is clamped.
// As a sample rate, 4000 becomes 8000.
template <typename Number>
Number usable (Number value, Number fallback, Number lowest, Number highest)
{
    return value > 0 ? std::clamp (value, lowest, highest) : fallback;
}

template <typename Type>
std::optional<Type> toStandard (juce::Optional<Type> value)
{
    return value.hasValue() ? std::optional (*value) : std::nullopt;
}
} // namespace

MarvolenAudioProcessor::MarvolenAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo())
                          .withOutput ("Output", juce::AudioChannelSet::stereo())),
      ZuParamBase (static_cast<AudioProcessor&> (*this))
{
    // Parameters start at their defaults without calling back, so the engine is told here.
    for (const auto id : allParamIds)
        parameterChanged (id, ParamTable::getDefault (id));

    aimBypassGain();
    bypassGain.prepare (defaultSampleRate, bypassRampSeconds);
    loadSettings();
}

bool MarvolenAudioProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    return layout.getMainInputChannels() == 2 && layout.getMainOutputChannels() == 2;
}

void MarvolenAudioProcessor::prepareToPlay (double sampleRate, int maximumBlockSize)
{
    const auto rate = usable<double> (sampleRate, defaultSampleRate, lowestSampleRate, highestSampleRate);

    aimBypassGain();
    bypassGain.prepare (rate, bypassRampSeconds);
    mainEngine.prepareToPlay (static_cast<float> (rate),
                              usable (maximumBlockSize, defaultBlockSize, 1, longestPreparedBlock));
}

void MarvolenAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    if (buffer.getNumSamples() < 1 || buffer.getNumChannels() < 2)
        return;

    // Bypassing fades the processed signal out, and only then lets the input through, at full level.
    aimBypassGain();
    // The ramp moves on before the test for zero, so the signal can fade in again after a bypass.
    const float gain = bypassGain.next();

    // The engine stands still while fully bypassed, and the buffer keeps the input.
    if (gain == 0.0f)
        return;

    const juce::ScopedNoDenormals noDenormals;
    const StereoBlock block { buffer.getWritePointer (0), buffer.getWritePointer (1), buffer.getNumSamples() };
    mainEngine.process (block, readTransport());

    if (gain != 1.0f)
        applyGain (block, gain);
}

void MarvolenAudioProcessor::aimBypassGain()
{
    bypassGain.setTarget (1.0f - getParameterValue ("output_bypass"_id));
}

Transport MarvolenAudioProcessor::readTransport() const
{
    // JUCE lets the play head be asked only during processBlock. A host may also give a position
    // without tempo or beat, which then stay empty.
    if (const auto* head = getPlayHead())
        if (const auto position = head->getPosition())
            return { toStandard (position->getBpm()), toStandard (position->getPpqPosition()),
                     position->getIsPlaying() };

    return {};
}
} // namespace marvolen
