#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace marvolen
{
/** What a knob's position stands for, and so the rule for its value text. */
enum class DisplayType
{
    none = 0,
    inputDrive = 1,
    level = 2,
    inputLowCut = 3,
    inputHighCut = 4,
    feedback = 5,
    pan = 6,
    delayGain = 7,
    delayLevel = 8,
    bitDepth = 9,
    downSample = 10,
    lowCut = 11,
    highCut = 12,
    eqLowGain = 13,
    eqLowFrequency = 14,
    eqMidGain = 15,
    eqMidFrequency = 16,
    eqHighGain = 17,
    eqHighFrequency = 18,
    svfCutoff = 19,
    svfResonance = 20,
    tilt = 21,
    tiltFrequency = 22,
    lfoRate = 23,
    lfoPhase = 24,
    followerAttack = 25,
    followerRelease = 26,
    followerGain = 27,
    duckerSensitivity = 28,
    duckerAttack = 29,
    duckerRelease = 30,
    tapTiming = 31,
    percent = 32,
    signedPercent = 33,
};

/** A slider from 0 to 1 whose pop-up shows its value in the unit of a display type. */
class Marvolen_PopupSlider : public juce::Slider
{
public:
    void setDisplayType (DisplayType type) { displayType = type; }

    /** While it is set, an LFO rate reads as a note value. */
    void setSync (bool isSynced) { sync = isSynced; }

    juce::String getTextFromValue (double knob) override;

private:
    DisplayType displayType = DisplayType::none;
    bool sync = false;
};
} // namespace marvolen
