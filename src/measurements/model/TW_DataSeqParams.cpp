/*
 * Maintains a parameter collection whose item class is found by its class number at run time, and
 * keeps that collection from being empty.
 */
#include "measurements/model/TW_DataSeqParams.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_DataSeqParams, TW_Borlex)

const TW_MetaClass& TWClass_DataSeqParams::ParameterClass()
{
    return TW_ClassRegistry::Current().BorlexClassOrBase(ParameterClassNumber);
}

void TWClass_DataSeqParams::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(ParameterClass());
}

void TWClass_DataSeqParams::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // The parameter is added before the sort positions are assigned, so that it gets one as well.
    if (Count() == 0)
        AddClassToCollection(ParameterClass());
    SetSortIDsByOrder();
}

QString TWClass_DataSeqParams::GetUserClassName() const
{
    return LocalizedString(3700);
}

void TWClass_DataSeqParams::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &ParameterClass();
    options.PropsMsg = 203;
    options.HintRes = 0;
    // The same lower limit that CheckPropertyValues keeps by refilling an empty list.
    options.MinItemCount = 1;
}
