#pragma once

#include "foundation/model/TW_Borlex.h"
#include "graphicswindow/quickview/TQVTree.h"

#include <QString>

#include <memory>

// The frame of the tree root in favoured mode: the quick-view configuration names it as its frame
// class while the program's tree shows only the favoured layouts.
class TWFrame_QVLayoutsFavoured : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_QVLayoutsFavoured)
};

// The frame of the map-print tree: a hint how to choose a template.
class TWFrame_QVLayoutsVEZOPrint : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_QVLayoutsVEZOPrint)
};

// What the property box shows of a folder of the quick-view tree (the tree's folders are plain
// objects of the window's model): the folder's kind, source and name, taken when it is made, so
// that the object stays valid when the tree is rebuilt under it.
class TWFrame_QVLayoutFolder : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_QVLayoutFolder)

    static std::unique_ptr<TWFrame_QVLayoutFolder> ForFolder(const TWClass_QVLayoutFolder& folder);

    QString GetUserClassName() const override { return FDisplayName; }
    int32_t ClassImageIndex() const override { return FImageIndex; }
    bool TreeViewUI_NodeHasChildren() const override { return Count() > 0; }
    // In the map-print tree the hint how to choose a template; else the folder's own page.
    const TW_MetaClass& GetFrameClass(const TW_Borlex* referenceType) const override;
    // The folder is not copied or pasted through the tree.
    void GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/, TTW_ClipboardInfo& info) const override
    {
        info = TTW_ClipboardInfo();
    }
    // The folder the object was made for (for comparison only: it may be gone; QVLiveFolderOf
    // gives it while the tree holds it).
    const TWClass_QVLayoutFolder* MadeFor() const { return FMadeFor; }

    TQVLayoutFolderType LayoutFolderType() const { return FLayoutFolderType; }
    const QString& SourceName() const { return FSourceName; }
    // Only the root folders of lists and the layout folders have their own automatic calculation.
    bool HasImmediateCalculate() const;
    bool ImmediateCalculate() const;
    void SetImmediateCalculate(bool value) const;

private:
    TQVLayoutFolderType FLayoutFolderType = qvlft_folder;
    QString FSourceName;
    QString FDisplayName;
    int32_t FImageIndex = -1;
    const TWClass_QVLayoutFolder* FMadeFor = nullptr;
    bool FInMapPrintTree = false;
};

// The frame of a layout entry whose loading failed: the error page shows why.
class TWFrame_QVErrorLayout : public TW_Borlex
{
    BORLEX_CLASS(TWFrame_QVErrorLayout)
};
