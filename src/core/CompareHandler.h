#pragma once

#include "core/ParameterValues.h"
#include "core/SharedValue.h"

namespace marvolen
{
/** The two snapshots of the A/B compare, and which of them is active: index 0 is A, any other is B. */
class ZuAB_CompareHandler
{
public:
    virtual ~ZuAB_CompareHandler() = default;

    /** Keeps the current values in the snapshot that is not the target and applies the target, locks or not. */
    virtual void switchSnapshot (int target) = 0;

    /** Makes both snapshots equal to the current values. */
    virtual void copySnapshotToOther() = 0;

    /** Puts the defaults into both snapshots. The parameters and the index stay. */
    virtual void resetSnapshots() = 0;

    int getSnapshotIndex() const { return static_cast<int> (snapshotIndex.get()) != 0 ? 1 : 0; }
    void setSnapshotIndex (int index) { snapshotIndex.set (index != 0 ? 1 : 0); }
    juce::Value getSnapshotIndexValue() const { return snapshotIndex.share(); }

protected:
    std::unique_ptr<juce::XmlElement> createSnapshotXml() const;

    /** Reads the state's first child, and changes nothing unless that holds both snapshots. */
    void restoreSnapshots (const juce::XmlElement& state);

    /** Guarded by the parameter layer's state lock. */
    std::array<ParameterValues, 2> snapshots { ParameterValues::defaults(), ParameterValues::defaults() };

private:
    SharedValue snapshotIndex { 0 };
};
} // namespace marvolen
