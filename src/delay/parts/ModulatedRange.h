#pragma once

#include "dsp/Modulation.h"

#include <limits>

namespace marvolen
{
/** Adds one block's modulation to a time or a feedback amount, and keeps the result in range. */
class ModulatedRange
{
public:
    ModulatedRange (const ModulationSum& terms, float lowest, float highest)
        : sum (terms), active (terms.isActive()),
          // Only the sum of two terms is limited: an envelope follower alone may push further.
          sumLimit (terms.bothActive() ? 1.0f : std::numeric_limits<float>::max()), low (lowest), high (highest)
    {
    }

    bool isActive() const { return active; }
    float add (float value, int index) const
    {
        return clip (value + clip (sum[index], -sumLimit, sumLimit), low, high);
    }

private:
    ModulationSum sum;
    bool active;
    float sumLimit, low, high;
};
} // namespace marvolen
