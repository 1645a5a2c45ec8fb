#pragma once

#include "foundation/model/TW_Borlex.h"

#include <vector>

class TWClass_Section;

// The further cross sections of a graphic document beside its master section. Trees and lists
// show the master section first.
class TWClass_Sections : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Sections)

    void InitProperties() override;
    void AfterComplete() override;
    // "Cross sections".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 167; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    void TreeViewUI_CreateChildNodes() override;
    void ListViewUI_AddClasses(std::vector<TW_Object*>& collector) override;
    // A section with positioned objects goes only after the user confirmed that its elements go
    // with it (No is preselected); it then clears its line and frames first.
    bool BeforeUserDeleteCollectionItem(TW_Borlex* item) override;

    TWClass_Section* Section(qsizetype index) const;

private:
    // The master section of the document, numbered first, and the list's own, in order.
    std::vector<TW_Borlex*> ShownSections();
};
