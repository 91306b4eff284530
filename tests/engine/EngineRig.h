#pragma once

#include "engine/MainEngine.h"
#include "support/MessageLoop.h"
#include "support/Settings.h"
#include "support/Signals.h"

namespace marvolen::test
{
/** A prepared engine with the default settings but for those given. */
struct EngineRig
{
    static constexpr int rate = 48000;

    explicit EngineRig (const Settings& settings = {}, float sampleRate = rate, int preparedBlockSize = 64)
        : blockSize (preparedBlockSize)
    {
        send (defaultSettings() + settings, engine);
        engine.prepareToPlay (sampleRate, blockSize);
    }

    Audio play (Audio input)
    {
        return render (std::move (input), blockSize, [this] (StereoBlock block) { engine.process (block, transport); });
    }

    /** The delay time glides in from 0; this plays until it has arrived. */
    void settle() { play (silence (2 * rate)); }

    MessageLoop messageLoop;
    Marvolen_MainEngine engine;
    Transport transport;
    int blockSize;
};
} // namespace marvolen::test
