/*
 * Holds a collection of processes together with two values that are not properties: the connected
 * map and the preview type. Both are put back to their start values in InitRuntimeFields, while
 * the items come from the collection set up in InitProperties.
 */
#include "gis/query/TW_VEZO_TopoProcesses.h"

#include "gis/query/TW_VEZO_TopoProcess.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_VEZO_TopoProcesses, TW_Borlex)

void TWClass_VEZO_TopoProcesses::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_VEZO_TopoProcess::StaticClass());
}

void TWClass_VEZO_TopoProcesses::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    // Map() returns null from here until ConnectMap is called.
    FMap = nullptr;
    PreviewType = pt_Symbol;
}

void TWClass_VEZO_TopoProcesses::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionClass = &TWClass_VEZO_TopoProcess::StaticClass();
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.MinItemCount = 0;
}

QString TWClass_VEZO_TopoProcesses::GetUserClassName() const
{
    return LocalizedString(8220);
}

TWClass_VEZO_TopoProcess* TWClass_VEZO_TopoProcesses::Process(qsizetype index) const
{
    // The range test comes first and the class test second, so a wrong index and an item of
    // another class both end as null.
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_VEZO_TopoProcess::StaticClass())
               ? static_cast<TWClass_VEZO_TopoProcess*>(item)
               : nullptr;
}

TWClass_VEZO_TopoProcess* TWClass_VEZO_TopoProcesses::AddProcess()
{
    return AddClassToCollection<TWClass_VEZO_TopoProcess>();
}
