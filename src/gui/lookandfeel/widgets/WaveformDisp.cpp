/*
 * Draws the chosen LFO wave as a path and places a round marker on it at the current phase. The
 * path and the marker are computed separately from the same margins and control point, so a change
 * to one wave's shape has to be made in both switches. The phase value triggers the redraws, and
 * paint reads both attached values afresh.
 */
#include "gui/lookandfeel/widgets/WaveformDisp.h"

namespace marvolen
{
namespace
{
const juce::Colour waveColour { 0xFF18B49A };
const juce::Colour markerColour { 0xBBD2F9F2 };

// Fractions of the display, measured from its top left corner
constexpr float sideMargin = 0.03f;
constexpr float waveTop = 0.07f;
constexpr float waveBottom = 0.93f;
// A quadratic curve does not reach its control point: with both ends at 0.93, this one peaks at
// 0.09, close to waveTop.
constexpr float archControlPoint = -0.75f;

/** The sine is drawn as one quadratic arch. */
float archAt (float t)
{
    // Evaluates the height of the curve that wavePath draws. The control point lies midway between
    // the ends, so x advances evenly with t and the phase can serve as t.
    return std::lerp (std::lerp (waveBottom, archControlPoint, t), std::lerp (archControlPoint, waveBottom, t), t);
}
} // namespace

void LFO_WaveformDisp::setWaveform (int waveIndex)
{
    // A value outside the list takes the nearest wave.
    const auto chosen = static_cast<Wave> (std::clamp (waveIndex, 0, static_cast<int> (Wave::random)));

    if (std::exchange (wave, chosen) != chosen)
        repaint();
}

void LFO_WaveformDisp::attachPhaseValue (const juce::Value& phase)
{
    phaseValue.referTo (phase);
    phaseValue.addListener (this);
}

void LFO_WaveformDisp::attachRandomValue (const juce::Value& output)
{
    // Has no listener of its own: a new output shows at the next redraw, which a change of phase
    // brings.
    randomValue.referTo (output);
}

void LFO_WaveformDisp::paint (juce::Graphics& g)
{
    g.fillAll (displayBackgroundColour);
    g.setColour (waveColour.withAlpha (0.7f));
    g.strokePath (wavePath(), juce::PathStrokeType (std::max (1.0f, scaledWidthF (0.028f))));

    const auto marker = markerPosition();
    const auto centre = getLocalBounds().toFloat().getRelativePoint (marker.x, marker.y);
    const float diameter = 2.0f * std::max (1.0f, scaledWidthF (0.04f));
    g.setColour (markerColour.brighter (0.5f));
    g.fillEllipse (juce::Rectangle (diameter, diameter).withCentre (centre));
}

juce::Path LFO_WaveformDisp::wavePath() const
{
    const auto size = getLocalBounds().toFloat().getBottomRight();
    const float left = scaledWidthF (sideMargin), middle = scaledWidthF (0.5f), right = size.x - left;
    const float top = scaledHeightF (waveTop), bottom = scaledHeightF (waveBottom);
    const float randomY = size.y * randomFractionFromTop();

    juce::Path path;

    const auto connect = [&path] (juce::Point<float> start, std::initializer_list<juce::Point<float>> corners)
    {
        path.startNewSubPath (start);

        for (const auto corner : corners)
            path.lineTo (corner);
    };

    switch (wave)
    {
        case Wave::sine:
            path.startNewSubPath (left, bottom);
            path.quadraticTo (middle, scaledHeightF (archControlPoint), right, bottom);
            break;

        case Wave::triangle: connect ({ left, bottom }, { { middle, top }, { right, bottom } }); break;
        case Wave::rampUp: connect ({ left, bottom }, { { right, top } }); break;
        case Wave::rampDown: connect ({ left, top }, { { right, bottom } }); break;
        case Wave::square: connect ({ left, top }, { { middle, top }, { middle, bottom }, { right, bottom } }); break;
        case Wave::random: connect ({ 0.0f, randomY }, { { size.x, randomY } }); break;
    }

    return path;
}

float LFO_WaveformDisp::randomFractionFromTop() const
{
    // Stretches the upper half of the output range over the full height: 1 gives 0, the top, 0.75
    // gives 0.5, and 0.5 gives 1, the bottom.
    return 2.0f * (1.0f - static_cast<float> (randomValue.getValue()));
}

juce::Point<float> LFO_WaveformDisp::markerPosition() const
{
    const float phase = std::clamp (static_cast<float> (phaseValue.getValue()), 0.0f, 1.0f);
    const float x = std::lerp (sideMargin, 1.0f - sideMargin, phase);

    switch (wave)
    {
        case Wave::sine: return { x, archAt (phase) };
        // Phase 0.25 gives |0.5 - 1| = 0.5, halfway up the rising side; phase 0.5 gives 0, the
        // peak.
        case Wave::triangle: return { x, std::lerp (waveTop, waveBottom, std::abs (2.0f * phase - 1.0f)) };
        case Wave::rampUp: return { x, std::lerp (waveBottom, waveTop, phase) };
        case Wave::rampDown: return { x, std::lerp (waveTop, waveBottom, phase) };
        case Wave::square: return { x, phase <= 0.5f ? waveTop : waveBottom };
        case Wave::random: break;
    }

    // The random line runs from edge to edge, so here the phase is used without the side margins.
    return { phase, randomFractionFromTop() };
}
} // namespace marvolen
