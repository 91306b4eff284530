#pragma once

namespace marvolen
{
/** A linear ramp towards a target.

    Its length is given in seconds, which become floor (sampleRate * seconds) steps, but its owners take one step a
    block and not one a sample: the glides that presets are voiced on last that many blocks. The steps are summed,
    except for the last, which lands on the target itself: a sum of rounded steps would end just beside it.
*/
class Ramp
{
public:
    /** Sets the length and ends any movement at the target. */
    void prepare (double sampleRate, double seconds)
    {
        length = static_cast<int> (sampleRate * seconds);
        jumpTo (target);
    }

    void jumpTo (float value)
    {
        current = target = value;
        stepsLeft = 0;
    }

    /** Starts a ramp of the full length from the current value, unless this is the target already. */
    void setTarget (float value)
    {
        if (value == target)
            return;

        target = value;
        stepsLeft = length;

        if (length < 1)
            current = target;
        else
            step = (target - current) / static_cast<float> (length);
    }

    float next()
    {
        if (! isMoving())
            return target;

        return current = --stepsLeft > 0 ? current + step : target;
    }

    bool isMoving() const { return stepsLeft > 0; }
    float getTarget() const { return target; }

private:
    float current = 0.0f;
    float target = 0.0f;
    float step = 0.0f;
    int stepsLeft = 0;
    int length = 0;
};

/** The usual lengths: one for gains, feedback and cutoffs, one for modulation amounts. */
inline constexpr double gainRampSeconds = 0.0004;
inline constexpr double amountRampSeconds = 0.0005;
} // namespace marvolen
