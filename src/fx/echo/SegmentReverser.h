#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace marvolen
{
/** Records one channel in segments of up to a second, and reads the same memory from the other end.

    The window closes at the start and the end of a segment, and in the middle, where reading passes recording.
*/
class SegmentReverser
{
public:
    SegmentReverser();

    /** Allocates. */
    void prepare (float sampleRate);

    /** Forgets the recording and the pause it was watching, as a new reverser: the next segment starts here. */
    void clear();

    /** Sound that follows a pause of over half a second starts a new segment. */
    void watchForPause (std::span<const float> input);

    float process (float input, int wantedLength)
    {
        const int length = std::clamp (wantedLength, 1, longestSegment);

        if (position >= length)
            position = 0;

        recording[position] = input;

        const float place = static_cast<float> (position) * (1.0f / static_cast<float> (length)) * windowSteps;
        const int index = static_cast<int> (place);
        const float fraction = place - static_cast<float> (index);
        const float gain = (1.0f - fraction) * window[index] + fraction * window[index + 1];

        return gain * recording[length - position++];
    }

private:
    static constexpr int windowSteps = 2047;

    std::array<float, windowSteps + 2> window;
    std::vector<float> recording;
    int longestSegment = 0;
    int position = 0;
    int quietSamples = 0;
};
} // namespace marvolen
