/*
 * Implements the pages for the four kinds of post filter, each of which ties its knobs to its own
 * group of parameters. The shared base supplies two knob styles and knobAt, which turns a centre
 * and a width into bounds, so the pages mostly state proportions. The constructors call the style
 * helpers in their initialiser lists, which works because the base is complete before any member
 * of the page is built. The tilt page also has two small drawings beside its knobs.
 */
#include "gui/editor/panels/PostFilterPages.h"

namespace marvolen
{
namespace
{
const juce::Colour captionColour { 0xFFCFCFCF };
} // namespace

KnobStyle PostFilterPage::unipolar() const
{
    return { looks->paramKnobUni, { .text = captionColour } };
}

KnobStyle PostFilterPage::bipolar() const
{
    // The last field is set together with the bipolar look, so the two should be changed as a
    // pair.
    return { looks->paramKnobBi, { .text = captionColour }, true };
}

juce::Rectangle<int> PostFilterPage::knobAt (float centreRatio, int y, float widthRatio) const
{
    // On a page 200 wide, a centre of 0.24 and a width of 0.38 give a knob 76 wide whose left edge
    // is at 48 - 38 = 10.
    const int width = scaledWidth (widthRatio);
    return knobBounds (scaledWidth (centreRatio) - width / 2, y, width);
}

Marvolen_HpLpPanel::Marvolen_HpLpPanel (const ParameterTree& tree)
    : lowCutKnob (tree, "postfilter_hplp_locut"_id, "Lo Cut", unipolar(), DisplayType::lowCut),
      highCutKnob (tree, "postfilter_hplp_hicut"_id, "Hi Cut", unipolar(), DisplayType::highCut)
{
    addAllTo (*this, lowCutKnob, highCutKnob);
}

void Marvolen_HpLpPanel::resized()
{
    // Together with the centres below, this spans 5% to 43% and 57% to 95% of the width, so the
    // margins on both sides are equal.
    constexpr float knobWidthRatio = 0.38f;
    const int top = scaledHeight (0.21f);

    lowCutKnob.setBounds (knobAt (0.24f, top, knobWidthRatio));
    highCutKnob.setBounds (knobAt (0.76f, top, knobWidthRatio));
}

Marvolen_3BandEqPanel::Marvolen_3BandEqPanel (const ParameterTree& tree)
    : lowGain (tree, "postfilter_threeband_lowgain"_id, "Low", bipolar(), DisplayType::eqLowGain),
      midGain (tree, "postfilter_threeband_midgain"_id, "Mid", bipolar(), DisplayType::eqMidGain),
      highGain (tree, "postfilter_threeband_highgain"_id, "High", bipolar(), DisplayType::eqHighGain),
      lowFrequency (tree, "postfilter_threeband_lowfreq"_id, "Freq", unipolar(), DisplayType::eqLowFrequency),
      midFrequency (tree, "postfilter_threeband_midfreq"_id, "Freq", unipolar(), DisplayType::eqMidFrequency),
      highFrequency (tree, "postfilter_threeband_highfreq"_id, "Freq", unipolar(), DisplayType::eqHighFrequency)
{
    addAllTo (*this, lowGain, midGain, highGain, lowFrequency, midFrequency, highFrequency);
}

void Marvolen_3BandEqPanel::resized()
{
    // Bands 27% wide around these centres leave gaps of about 6% of the width between neighbours.
    placeBand (lowGain, lowFrequency, 0.17f);
    placeBand (midGain, midFrequency, 0.5f);
    placeBand (highGain, highFrequency, 0.83f);
}

void Marvolen_3BandEqPanel::placeBand (Knob& gain, Knob& frequency, float centreRatio)
{
    // The y of 0 is a placeholder; the call is made for the x and the size, which both knobs of
    // the band share.
    const auto knob = knobAt (centreRatio, 0, 0.27f);

    // The gain knob is centred on 24% of the height, and the frequency knob hangs from its bottom
    // edge, so gain goes first. On a page 200 high with knobs 40 high, gain covers 28 to 68 and
    // frequency starts at 68 + 24 = 92.
    gain.setBounds (knob.withY (scaledHeight (0.24f) - knob.getHeight() / 2));
    frequency.setBounds (knob.withY (gain.getBottom() + scaledHeight (0.12f)));
}

Marvolen_SvfPanel::Marvolen_SvfPanel (const ParameterTree& tree)
    : cutoffKnob (tree, "postfilter_svf_cf"_id, "Cutoff", unipolar(), DisplayType::svfCutoff),
      resonanceKnob (tree, "postfilter_svf_reso"_id, "Reso", unipolar(), DisplayType::svfResonance),
      morphSlider (tree, "postfilter_svf_morph"_id, "Morph",
                   { looks->svfMorphSlider,
                     { .track = juce::Colour (0xFF161616), .text = captionColour },
                     false,
                     juce::Slider::LinearHorizontal }),
      cutoffAmounts (tree, "postfilter_svf_cfmod#"_ids)
{
    morphSlider.setColour (juce::Slider::backgroundColourId, displayBackgroundColour);
    morphSlider.setColour (juce::Slider::thumbColourId, juce::Colour (0xFF1CCAA7));
    addAllTo (*this, cutoffKnob, resonanceKnob, cutoffAmounts, morphSlider);
}

void Marvolen_SvfPanel::resized()
{
    constexpr float knobWidthRatio = 0.35f;
    // Used both as the space above the knobs and as the space between the cutoff knob and its
    // amounts.
    const int gap = scaledHeight (0.03f);
    const int margin = scaledWidth (0.1f);

    cutoffKnob.setBounds (knobAt (0.25f, gap, knobWidthRatio));
    resonanceKnob.setBounds (knobAt (0.75f, gap, knobWidthRatio));
    cutoffAmounts.placeUnder (cutoffKnob, gap, 0.441f);
    // The slider spans the middle 80% of the width and ends at about 98% of the height.
    morphSlider.setBounds (margin, scaledHeight (0.71f), getWidth() - 2 * margin, scaledHeight (0.27f));
}

void TiltLoHiDisp::paint (juce::Graphics& g)
{
    // The caption takes the top 40% and the graph starts at 43%: at a height of 100 they cover 0
    // to 40 and 43 to 100.
    const auto caption = getLocalBounds().withTrimmedBottom (truncated (0.6f, getHeight()));
    const auto graph = getLocalBounds().withTrimmedTop (truncated (0.43f, getHeight())).toFloat();
    // At least one pixel, so the lines do not fade out when the panel is small.
    const float thickness = std::max (scaledWidthF (0.06f), 1.0f);

    g.setColour (juce::Colour (0xFF6D6D6D));
    g.setFont (makeFont (typefaces::bold, static_cast<float> (truncated (0.92f, caption.getHeight()))));
    drawFittedLine (g, lo ? "lo" : "hi", caption);
    // A level grey line, against which the slope of the coloured one can be judged.
    g.drawLine (graph.getX(), graph.getCentreY(), graph.getRight(), graph.getCentreY(), thickness);

    g.setColour (juce::Colour (0xBB1FE0BA));
    // y grows downwards, so the "lo" line falls from left to right and the "hi" line rises.
    g.drawLine (lo ? juce::Line (graph.getTopLeft(), graph.getBottomRight())
                   : juce::Line (graph.getBottomLeft(), graph.getTopRight()),
                thickness);
}

Marvolen_TiltPanel::Marvolen_TiltPanel (const ParameterTree& tree)
    : tiltKnob (tree, "postfilter_tilt_tilt"_id, "Tilt", bipolar(), DisplayType::tilt),
      crossoverKnob (tree, "postfilter_tilt_crossfreq"_id, "Freq", unipolar(), DisplayType::tiltFrequency)
{
    addAllTo (*this, tiltKnob, crossoverKnob, loDisplay, hiDisplay);
}

void Marvolen_TiltPanel::resized()
{
    // Both knobs use this rectangle, the second one moved below the first, which keeps them
    // aligned and equal in size.
    const auto knob = knobAt (0.5f, scaledHeight (0.01f), 0.35f);
    tiltKnob.setBounds (knob);
    crossoverKnob.setBounds (knob.withY (knob.getBottom() + scaledHeight (0.082f)));

    const int displayWidth = truncated (0.23f, getWidth());
    // The height follows from the width, so the drawing keeps its shape when the page's
    // proportions change. The two displays span about 6% to 29% and 71% to 94% of the width, clear
    // of the knobs in the middle.
    const juce::Rectangle display (truncated (0.06f, getWidth()), truncated (0.3f, getHeight()), displayWidth,
                                   truncated (1.2f, displayWidth));
    loDisplay.setBounds (display);
    hiDisplay.setBounds (display.withRightX (truncated (0.94f, getWidth())));
}
} // namespace marvolen
