/*
 * Builds the vector outlines for the padlock, the curved arrow and the LFO waves. Y grows
 * downwards, as on the screen. The padlock and the arrow are closed shapes to fill, the waves open
 * lines to stroke. In the padlock the direction of travel matters: the outside runs clockwise and
 * the holes run anticlockwise, which keeps them empty under JUCE's default non-zero winding.
 * Callers scale the results, so only proportions count here.
 */
#include "gui/lookandfeel/buttons/Icons.h"

namespace marvolen
{
namespace
{
constexpr float halfTurn = juce::MathConstants<float>::pi;

/** Drawn 512 units high, about the line x = 0. Widths are measured from that line. */
struct Padlock
{
    // Body, shackle and stem widths are half widths, since the shape is mirrored about x = 0. The
    // right leg's end is a height of its own so that the shackle can hang open.
    float bodyWidth, bodyTop, bodyCorner;
    float shackleOuter, shackleInner, rightLegEnd;
    float keyholeY, keyholeRadius;
    float stemTop, stemTopWidth, stemBottom, stemBottomWidth;
};

constexpr float padlockHeight = 512.0f;
// The right leg ends at 212.7, exactly the top of the body. In the open padlock it stops at 174.1,
// 68 units above a body that starts at 242.1.
constexpr Padlock closedPadlock { 214.2f, 212.7f, 62.4f,  142.3f, 80.7f,  212.7f,
                                  341.2f, 44.4f,  381.7f, 18.0f,  445.4f, 27.9f };
constexpr Padlock openPadlock { 193.2f, 242.1f, 56.3f,  128.3f, 72.8f,  174.1f,
                                358.0f, 40.0f,  394.5f, 16.3f,  451.9f, 25.1f };

/** Continues the path along a circle, with angles in half turns clockwise from twelve o'clock. */
void arcTo (juce::Path& path, juce::Point<float> centre, float radius, float from, float to)
{
    // Starts no new sub-path, so a straight line joins the current point to the start of the arc.
    // The outline relies on this for its edges. With from greater than to, the arc runs
    // anticlockwise.
    path.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, from * halfTurn, to * halfTurn);
}

/** One line, clockwise around body and shackle, so that a stroke of it shows no seam between the two. */
void addOutline (juce::Path& path, const Padlock& lock, bool isClosed)
{
    // One outer radius below zero, so the top of the arch touches y = 0.
    const juce::Point archCentre (0.0f, lock.shackleOuter);
    // Shrunk by the corner radius, the body's rectangle has the centres of the four corner circles
    // as its corners.
    const auto corners =
        juce::Rectangle<float>::leftTopRightBottom (-lock.bodyWidth, lock.bodyTop, lock.bodyWidth, padlockHeight)
            .reduced (lock.bodyCorner);

    const auto addInnerArch = [&]
    {
        // Runs from right to left, against the outer arch.
        arcTo (path, archCentre, lock.shackleInner, 0.5f, -0.5f);
        path.lineTo (-lock.shackleInner, lock.bodyTop);
    };

    path.startNewSubPath (-lock.shackleOuter, lock.bodyTop);
    arcTo (path, archCentre, lock.shackleOuter, -0.5f, 0.5f);
    path.lineTo (lock.shackleOuter, lock.rightLegEnd);

    // An open shackle is one bent band: the path crosses the free end of the right leg, returns
    // under the arch and comes down the left leg before it goes on along the body. A closed one
    // meets the body on both sides, so its inside has to be a separate hole, added below.
    if (! isClosed)
    {
        path.lineTo (lock.shackleInner, lock.rightLegEnd);
        addInnerArch();
    }

    arcTo (path, corners.getTopRight(), lock.bodyCorner, 0.0f, 0.5f);
    arcTo (path, corners.getBottomRight(), lock.bodyCorner, 0.5f, 1.0f);
    arcTo (path, corners.getBottomLeft(), lock.bodyCorner, 1.0f, 1.5f);
    arcTo (path, corners.getTopLeft(), lock.bodyCorner, 1.5f, 2.0f);
    path.closeSubPath();

    if (isClosed)
    {
        path.startNewSubPath (lock.shackleInner, lock.bodyTop);
        addInnerArch();
        path.closeSubPath();
    }
}

/** Anticlockwise, which makes it a hole. */
void addKeyhole (juce::Path& path, const Padlock& lock)
{
    // Finds where the stem meets the circle, so that the arc ends at the stem's upper corners. For
    // the closed padlock atan2 (18, 40.5) is 0.133 half turns from the bottom, which makes 0.867
    // from the top; the arc then runs over the top to -0.867.
    const float stemAngle = 1.0f - std::atan2 (lock.stemTopWidth, lock.stemTop - lock.keyholeY) / halfTurn;

    path.startNewSubPath (-lock.stemBottomWidth, lock.stemBottom);
    path.lineTo (lock.stemBottomWidth, lock.stemBottom);
    arcTo (path, { 0.0f, lock.keyholeY }, lock.keyholeRadius, stemAngle, -stemAngle);
    path.closeSubPath();
}

juce::Path polyline (std::initializer_list<juce::Point<float>> points)
{
    juce::Path path;
    // Reads the first point unchecked, so the list must not be empty.
    path.startNewSubPath (*points.begin());
    std::for_each (points.begin() + 1, points.end(), [&] (auto point) { path.lineTo (point); });
    return path;
}
} // namespace

juce::Path padlockIcon (bool isClosed)
{
    const auto& lock = isClosed ? closedPadlock : openPadlock;

    juce::Path path;
    addOutline (path, lock, isClosed);
    addKeyhole (path, lock);
    return path;
}

juce::Path curvedArrowIcon()
{
    juce::Path arrow;
    arrow.startNewSubPath (0.0f, 323.0f);
    arrow.cubicTo (0.0f, 189.0f, 109.0f, 80.1f, 243.0f, 80.1f);
    arrow.cubicTo (348.0f, 80.1f, 432.0f, 162.0f, 462.0f, 268.6f);
    // These lines make the arrowhead, with its tip at (471.9, 431.9). The curves after it lead
    // back along the inner edge to the tail.
    arrow.lineTo (512.0f, 244.9f);
    arrow.lineTo (471.9f, 431.9f);
    arrow.lineTo (305.7f, 342.8f);
    arrow.lineTo (358.0f, 318.0f);
    arrow.cubicTo (342.0f, 246.0f, 300.0f, 196.0f, 243.0f, 196.0f);
    arrow.cubicTo (176.0f, 196.0f, 123.0f, 248.0f, 118.0f, 313.0f);
    arrow.closeSubPath();
    return arrow;
}

juce::Path waveIcon (const juce::String& name)
{
    // The higher level is the smaller number, because y grows downwards.
    constexpr float high = 0.35f, low = 0.93f;

    if (name == "Tri")
        return polyline ({ { 0, low }, { 0.5f, high }, { 1, low } });

    if (name == "Up")
        return polyline ({ { 0, low }, { 1, high } });

    if (name == "Down")
        return polyline ({ { 0, high }, { 1, low } });

    if (name == "Squ")
        return polyline ({ { 0, high }, { 0.5f, high }, { 0.5f, low }, { 1, low } });

    juce::Path wave;

    if (name == "Sin")
    {
        wave.startNewSubPath (0.0f, low);
        // The control point lies far above the curve, which gets only halfway to it: the crest is
        // at 0.5 * 0.93 - 0.5 * 0.35 = 0.29.
        wave.quadraticTo (0.5f, -0.35f, 1.0f, low);
    }
    else if (name == "Rnd")
    {
        wave.startNewSubPath (0.0f, 0.5f);

        for (const float level : { 0.4f, low, 0.71f, high, 0.5f })
        {
            // Taken before the line moves on: each step first runs 0.165 to the right at the old
            // level, then jumps to the new one. Five steps reach 0.825, and as the last level is
            // 0.5 the closing line is flat.
            const auto step = wave.getCurrentPosition().translated (0.165f, 0.0f);
            wave.lineTo (step);
            wave.lineTo (step.withY (level));
        }

        wave.lineTo (1.0f, 0.5f);
    }

    return wave;
}
} // namespace marvolen
