#pragma once

namespace marvolen
{
/** The effects of a slot, in the order of its type parameter, which saved projects rely on. */
enum class FxType
{
    none,
    delay,
    envelopeDelay,
    pingPong,
    reverseDelay,
    reverb,
    chorus,
    flanger,
    phaser,
    comb,
    tremoloPan,
    randomPan,
    ringModulator,
    formant,
    highLowPass,
    frequencyShifter,
    pitchShifter,
    clipper,
    lofi,
    overdrive,
    compressor,
    envelopeShaper,
    gate,
    multiTap
};

inline constexpr int numFxTypes = 24;

/** The parameter runs past the last effect; those values select none. */
constexpr FxType fxTypeFromIndex (int index)
{
    return index >= 0 && index < numFxTypes ? static_cast<FxType> (index) : FxType::none;
}
} // namespace marvolen
