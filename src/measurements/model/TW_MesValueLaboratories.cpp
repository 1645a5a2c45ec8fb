#include "measurements/model/TW_MesValueLaboratories.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "measurements/model/TW_MesValueLaboratory.h"

BORLEX_CLASS_IMPL(TWClass_MesValueLaboratories, TW_Borlex)

void TWClass_MesValueLaboratories::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_MesValueLaboratory::StaticClass());
}

void TWClass_MesValueLaboratories::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 8116;
}

QString TWClass_MesValueLaboratories::GetUserClassName() const
{
    return LocalizedString(7889);
}

void TWClass_MesValueLaboratories::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_MesValueLaboratory::StaticClass();
    options.PropsMsg = 0;
    options.HintRes = 3256;
    options.MinItemCount = 0;
}

TWClass_MesValueLaboratory* TWClass_MesValueLaboratories::Item(qsizetype index) const
{
    TW_Borlex* item = index >= 0 && index < Count() ? CollectionItemClass(index) : nullptr;
    return item && item->InheritsFrom(TWClass_MesValueLaboratory::StaticClass())
               ? static_cast<TWClass_MesValueLaboratory*>(item)
               : nullptr;
}

void TWClass_MesValueLaboratories::GetNameList(TBorlexStringList& list) const
{
    list.Clear();
    list.Add(QString());
    for (qsizetype i = 0; i < Count(); ++i) {
        if (TWClass_MesValueLaboratory* item = Item(i))
            list.AddObject(item->Name(), item);
    }
}
