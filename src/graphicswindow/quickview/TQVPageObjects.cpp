/*
 * Copies a quick-view folder's kind, source and display data into a free-standing object once,
 * then answers frame and automatic-calculation queries from that copy. The calculation flag itself
 * stays in the configuration under the source name, so objects made for the same source share one
 * setting.
 */
#include "graphicswindow/quickview/TQVPageObjects.h"

#include "graphicswindow/quickview/TQVConfig.h"

BORLEX_CLASS_IMPL(TWFrame_QVLayoutsFavoured, TW_Borlex)
BORLEX_CLASS_IMPL(TWFrame_QVLayoutsVEZOPrint, TW_Borlex)
BORLEX_CLASS_IMPL(TWFrame_QVLayoutFolder, TW_Borlex)
BORLEX_CLASS_IMPL(TWFrame_QVErrorLayout, TW_Borlex)

std::unique_ptr<TWFrame_QVLayoutFolder>
TWFrame_QVLayoutFolder::ForFolder(const TWClass_QVLayoutFolder& folder)
{
    auto object = CreateRoot<TWFrame_QVLayoutFolder>();
    object->FLayoutFolderType = folder.LayoutFolderType;
    object->FSourceName = folder.SourceName;
    object->FDisplayName = folder.GetUserClassName();
    object->FImageIndex = folder.GetClassImageIndex();
    object->FMadeFor = &folder;
    // Read now because later answers must not need the tree; a folder without a tree counts as
    // outside the map-print tree.
    object->FInMapPrintTree = folder.Tree() && folder.Tree()->ShowVEZOPrintLayouts;
    return object;
}

const TW_MetaClass& TWFrame_QVLayoutFolder::GetFrameClass(const TW_Borlex* referenceType) const
{
    if (FInMapPrintTree)
        return TWFrame_QVLayoutsVEZOPrint::StaticClass();
    return TW_Borlex::GetFrameClass(referenceType);
}

bool TWFrame_QVLayoutFolder::HasImmediateCalculate() const
{
    return FLayoutFolderType == qvlft_LayoutList || FLayoutFolderType == qvlft_folder;
}

bool TWFrame_QVLayoutFolder::ImmediateCalculate() const
{
    return TWClass_QVLayoutsConfig::FolderImmediateCalculate(FSourceName);
}

void TWFrame_QVLayoutFolder::SetImmediateCalculate(bool value) const
{
    TWClass_QVLayoutsConfig::SetFolderImmediateCalculate(FSourceName, value);
}
