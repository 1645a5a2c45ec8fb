/*
 * Sets up the properties that choose a column's samples and gives some of them defaults. A default
 * goes through the header's setter, and only if InitProperty returns true for that property.
 */
#include "logs/params/TW_SampleSourceOptions.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "logs/params/TW_TableSelection.h"

BORLEX_CLASS_IMPL(TWClass_SampleSourceOptions, TW_Borlex)

void TWClass_SampleSourceOptions::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropProbenarten);
    // With false, the listed kinds are the ones included.
    if (InitProperty<TW_PropertyByte>(PropProbenartenExl))
        SetProbenartenExl(false);
    InitProperty<TW_PropertyString>(PropProbenartenField);
    InitBorlexClass<TWClass_TableSelection>(PropSelection, 1);
    if (InitProperty<TW_PropertyWord16>(PropMFrameObjIndex))
        SetMFrameObjIndex(1);
    // The two depth fields default to a pair of names, while Probenarten and ProbenartenField get
    // no default here.
    if (InitProperty<TW_PropertyString>(PropSampleBeginField))
        SetSampleBeginField(QStringLiteral("INVZBEG"));
    if (InitProperty<TW_PropertyString>(PropSampleEndField))
        SetSampleEndField(QStringLiteral("INVZEND"));
}

QString TWClass_SampleSourceOptions::GetUserClassName() const
{
    return LocalizedString(3141);
}

TWClass_TableSelection* TWClass_SampleSourceOptions::Selection() const
{
    return ChildAs<TWClass_TableSelection>(PropSelection);
}
