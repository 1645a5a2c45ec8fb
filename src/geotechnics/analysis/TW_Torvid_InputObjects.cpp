#include "geotechnics/analysis/TW_Torvid_InputObjects.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/analysis/TW_Torvid_Analyse.h"

BORLEX_CLASS_IMPL(TWClass_Torvid_InputObject, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_Torvid_InputObjects, TW_Borlex)

void TWClass_Torvid_InputObject::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropAnalyseGUID);
    if (InitProperty<TW_PropertyByte>(PropSelectedFrom))
        SetSelectedFrom(TSelectedFrom::tsf_project);
}

QString TWClass_Torvid_InputObject::GetUserClassName() const
{
    const TWClass_Torvid_Analyses* list = TorvidAnalysesOf(this);
    const TWClass_Torvid_Analyse* analysis = list ? list->FindAnalysis(AnalyseGUID()) : nullptr;
    return analysis ? analysis->Name() : LocalizedString(8953);
}

TSelectedFrom TWClass_Torvid_InputObject::SelectedFrom() const
{
    switch (GetPVByte(PropSelectedFrom)) {
    case 0: return TSelectedFrom::tsf_Analyse;
    case 2: return TSelectedFrom::tsf_database;
    default: return TSelectedFrom::tsf_project;
    }
}

void TWClass_Torvid_InputObjects::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_Torvid_InputObject::StaticClass());
}

QString TWClass_Torvid_InputObjects::GetUserClassName() const
{
    return LocalizedString(10025);
}

void TWClass_Torvid_InputObjects::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_Torvid_InputObject::StaticClass();
    options.CollectionFrameOption =
        TCollectionFrameOption::tcfb_addnewclassinstance | TCollectionFrameOption::tcfb_SpecialButtonSet;
    options.CollectionFrameButton = TCollectionFrameButton::tcfbtn_Delete;
}

QString TWClass_Torvid_InputObjects::ListViewUI_SelectNewClass(std::vector<std::unique_ptr<TW_Borlex>>& /*newClasses*/)
{
    return LocalizedString(10025);
}
