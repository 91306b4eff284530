/*
 * Writes the A and B snapshots as two tagged children of one element and reads them back by tag.
 * Neither method locks, so callers must hold the state lock.
 */
#include "core/CompareHandler.h"

#include "core/StateFormat.h"

namespace marvolen
{
namespace
{
constexpr auto tagOfA = "snap_a";
constexpr auto tagOfB = "snap_b";
} // namespace

std::unique_ptr<juce::XmlElement> ZuAB_CompareHandler::createSnapshotXml() const
{
    auto xml = std::make_unique<juce::XmlElement> ("snapshot");
    writeParameterValues (snapshots[0], *xml->createNewChildElement (tagOfA));
    writeParameterValues (snapshots[1], *xml->createNewChildElement (tagOfB));
    return xml;
}

void ZuAB_CompareHandler::restoreSnapshots (const juce::XmlElement& state)
{
    const auto* xml = state.getFirstChildElement();

    if (xml == nullptr)
        return;

    const auto* a = xml->getChildByName (tagOfA);
    const auto* b = xml->getChildByName (tagOfB);

    // With one of the two missing, neither is replaced, so a load cannot pair a new A with an old
    // B.
    if (a != nullptr && b != nullptr)
        snapshots = { readParameterValues (*a), readParameterValues (*b) };
}
} // namespace marvolen
