#pragma once

#include "fx/FxProcBase.h"
#include "fx/common/DryWetOutput.h"

namespace marvolen
{
/** A gate that opens both channels together, keyed by the sum of their magnitudes. */
class ZuFxLib_GateProc final : public ZuFxLib_FxProcBase
{
public:
    ZuFxLib_GateProc();

    void setParameter (FxControl control, float value) override;
    void processFx (StereoBlock block) override;
    void reset() override;
    void clearNow() override { envelope.close(); }

private:
    /** Rises to 1 once it is triggered, holds for as long as the release takes, and falls; all in straight lines. */
    struct Envelope
    {
        enum class Stage
        {
            attack,
            hold,
            release // and closed, once the gain is down to 0
        };

        float next (bool triggered);

        /** Closed, as a new one is, with the same times. */
        void close() { *this = { .attackStep = attackStep, .releaseStep = releaseStep, .holdLength = holdLength }; }

        float attackStep = 0.0f, releaseStep = 0.0f;
        int holdLength = 0;
        Stage stage = Stage::release;
        float gain = 0.0f;
        int holdLeft = 0;
    };

    void sampleRateChanged() override;
    void updateTimes();

    float threshold = 1.0f;
    float attackMs = 1.0f, releaseMs = 1.0f;
    Envelope envelope;
    DryWetOutput output;
};
} // namespace marvolen
