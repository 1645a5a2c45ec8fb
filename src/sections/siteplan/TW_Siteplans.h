#pragma once

#include "foundation/model/TW_Borlex.h"

#include <vector>

class TWClass_SitePlan;

// The further site plans of a graphic document beside its master site plan. Trees and lists show
// the master site plan first.
class TWClass_Siteplans : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Siteplans)

    void InitProperties() override;
    void AfterComplete() override;
    // "Site plans".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 94; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    void TreeViewUI_CreateChildNodes() override;
    void ListViewUI_AddClasses(std::vector<TW_Object*>& collector) override;
    // A plan with objects goes only after the user confirmed that its elements go with it; its
    // scenes' elements and layers are removed first.
    bool BeforeUserDeleteCollectionItem(TW_Borlex* item) override;

    TWClass_SitePlan* SitePlan(qsizetype index) const;

private:
    // The master site plan of the document, numbered first, and the list's own, in order.
    std::vector<TW_Borlex*> ShownSitePlans();
};
