/*
 * Measures a plug-in's echo by playing one sine cycle through it in place, then scanning the left
 * channel for the first sound that follows a long enough silence.
 */
#include "Echo.h"

#include <cmath>

namespace marvolen::rawhost
{
long echoDelay (Instance& plugin, double sampleRate, long length)
{
    constexpr double pi = 3.14159265358979323846;
    const auto size = static_cast<std::size_t> (length);
    const auto clickLength = static_cast<std::size_t> (sampleRate / 1000);
    Audio audio { std::vector<float> (size), std::vector<float> (size) };

    for (std::size_t i = 0; i < clickLength && i < size; ++i)
        audio.left[i] = audio.right[i] =
            0.5f * static_cast<float> (std::sin (2 * pi * double (i) / double (clickLength)));

    plugin.processAll (audio, 0, announcedBlock);

    // Half a click long, 24 samples at 48 kHz, so that the sine's own zero crossing does not count
    // as the pause.
    const auto pause = static_cast<std::size_t> (sampleRate / 2000);
    // A start equal to size means that nothing has sounded yet; quiet counts the silent samples in
    // a row.
    std::size_t start = size, quiet = 0;

    for (std::size_t i = 0; i < size; ++i)
    {
        if (std::abs (audio.left[i]) <= 0.01f)
            ++quiet;
        else if (start == size)
            start = i, quiet = 0;
        else if (quiet >= pause)
            return static_cast<long> (i - start);
        else
            quiet = 0;
    }

    return 0;
}
} // namespace marvolen::rawhost
