/*
 * Searches the preset folder and numbers what it finds from 1, so that 0 can stand for no preset.
 * Files from the subfolders come first, folder by folder, and those of the top level last. Each
 * folder owns one unbroken range of ids, which the menu uses directly. Stepping walks the same
 * sequence and wraps at both ends. A scan starts afresh, so ids from an earlier one may mean other
 * files.
 */
#include "gui/editor/PresetList.h"

#include <set>

namespace marvolen
{
namespace
{
using Files = juce::Array<juce::File>;

Files sortedByPath (Files files)
{
    // Paths that differ only in case compare as equal; the stable sort leaves them in the order
    // found.
    std::stable_sort (files.begin(), files.end(),
                      [] (const juce::File& a, const juce::File& b)
                      { return a.getFullPathName().compareIgnoreCase (b.getFullPathName()) < 0; });
    return files;
}

Files findPresets (const juce::File& folder, int extraFlags)
{
    // Looks in this one folder only; findSubfolders supplies the deeper ones.
    return folder.findChildFiles (juce::File::findFiles | extraFlags, false, juce::String ("*") + presetExtension);
}

bool leadsToOwnAncestor (const juce::File& link)
{
    const auto target = link.getFileIdentifier();

    // Climbs until a folder is its own parent, which is the file system's root. A link
    // /presets/a/up to /presets is caught at the second step.
    for (auto folder = link; folder != folder.getParentDirectory();)
    {
        folder = folder.getParentDirectory();

        if (folder.getFileIdentifier() == target)
            return true;
    }

    return false;
}

/** Follows links, but never upwards and never twice to one place, so that the search always ends. */
Files findSubfolders (const juce::File& root)
{
    Files folders { root };
    // Identifiers of the folders already reached through a link. Inserting one again fails, and
    // that link is skipped.
    std::set<juce::uint64> linkTargets;

    // The list grows while it is walked, so size() must be read anew each time round. Folders
    // added here are searched in their turn.
    for (int next = 0; next < folders.size(); ++next)
        for (const auto& child :
             folders[next].findChildFiles (juce::File::findDirectories | juce::File::ignoreHiddenFiles, false))
            if (! child.isSymbolicLink()
                || (! leadsToOwnAncestor (child) && linkTargets.insert (child.getFileIdentifier()).second))
                folders.add (child);

    // The root only started the search; its own presets are listed separately.
    folders.remove (0);
    return folders;
}
} // namespace

juce::File fileFromStoredPath (const juce::String& path)
{
    // JUCE's File expects an absolute path, so an empty or relative one becomes the empty File,
    // which is no directory.
    return juce::File::isAbsolutePath (path) ? juce::File (path) : juce::File();
}

void PresetList::scanPresetFolder (const juce::String& folderPath)
{
    // Cleared before the folder is checked, so a missing folder leaves an empty list and not the
    // previous one.
    files.clear();
    subfolders.clear();
    topLevelIds = {};

    const auto root = fileFromStoredPath (folderPath);

    if (! root.isDirectory())
        return;

    for (const auto& folder : sortedByPath (findSubfolders (root)))
        subfolders.push_back ({ folder.getFileName(), append (sortedByPath (findPresets (folder, 0))) });

    // Unlike a subfolder's, these keep the file system's order and leave hidden files out.
    topLevelIds = append (findPresets (root, juce::File::ignoreHiddenFiles));
}

juce::Range<int> PresetList::append (const Files& presets)
{
    // Must be taken before the files are added. With 3 files present, 2 more get ids 4 and 5.
    const auto ids = juce::Range<int>::withStartAndLength (files.size() + 1, presets.size());
    files.addArray (presets);
    return ids;
}

int PresetList::stepPreset (bool forward, const juce::String& currentPath, const juce::String& folderPath)
{
    if (currentPath.isEmpty())
        return 0;

    scanPresetFolder (folderPath);

    for (int index = 0; index < files.size(); ++index)
        if (files[index].getFullPathName() == currentPath)
            currentPresetIndex = index;

    if (files.isEmpty())
        return 0;

    currentPresetIndex += forward ? 1 : -1;

    // With 5 files, a step forward from index 4 gives 5 and wraps to 0; a step back from 0 gives
    // -1 and wraps to 4.
    if (! juce::isPositiveAndBelow (currentPresetIndex, files.size()))
        currentPresetIndex = forward ? 0 : files.size() - 1;

    // An id is the index plus one.
    return ++currentPresetIndex;
}
} // namespace marvolen
