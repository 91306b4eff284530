#pragma once

#include "dsp/StereoBlock.h"

namespace marvolen
{
/** Something that depends on the sample rate and the block size, and is born ready for the default ones.

    It is only ever called from one thread at a time, and only these two calls may allocate.
*/
class Preparable
{
public:
    virtual ~Preparable() = default;

    /** Afterwards the current settings play at this rate, whether they came before or after. */
    void prepareToPlay (float newSampleRate, int blockSize)
    {
        if (newSampleRate != sampleRate)
        {
            sampleRate = newSampleRate;
            sampleRateChanged();
        }

        setMaxBlockSize (blockSize);
    }

    /** Makes room for blocks of this length; never gives any back. */
    void setMaxBlockSize (int numSamples)
    {
        if (numSamples > maxBlockSize)
        {
            maxBlockSize = numSamples;
            growBuffers();
        }
    }

protected:
    virtual void sampleRateChanged() = 0;
    virtual void growBuffers() {}

    float getSampleRate() const { return sampleRate; }
    int getMaxBlockSize() const { return maxBlockSize; }

private:
    float sampleRate = defaultSampleRate;
    int maxBlockSize = defaultBlockSize;
};
} // namespace marvolen
