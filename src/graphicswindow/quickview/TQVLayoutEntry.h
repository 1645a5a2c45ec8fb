#pragma once

#include <QString>

// What the quick-view configuration needs of a layout entry of the quick-view tree: whether it
// comes from a layout folder or a layout list, its names, and the kind and name of the folder it
// is shown in. The tree's layout entries implement it.
class IQVLayoutEntry
{
public:
    enum class TParentKind
    {
        Plain,
        Report,
        Group,
    };

    IQVLayoutEntry() = default;
    virtual ~IQVLayoutEntry() = default;
    IQVLayoutEntry(const IQVLayoutEntry&) = delete;
    IQVLayoutEntry& operator=(const IQVLayoutEntry&) = delete;

    // A layout file found in a layout folder (else a layout of a list or list configuration).
    virtual bool IsFolderLayout() const = 0;
    // The layout's own file name (a folder layout's file).
    virtual QString LayoutFileName() const = 0;
    // The file of the layout list or configuration the layout comes from; empty for a folder layout.
    virtual QString ListFileName() const = 0;
    // The name the tree shows for the layout.
    virtual QString DisplayName() const = 0;
    // The folder the entry is shown in: a report folder, a group folder, or any other.
    virtual TParentKind ParentKind() const = 0;
    virtual QString ParentDisplayName() const = 0;
};
