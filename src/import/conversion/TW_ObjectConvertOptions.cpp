/*
 * Registers the option properties and switches errata extraction, sub-layer extraction and
 * sampling on as defaults. Each default is set only when its InitProperty call returns true; the
 * remaining properties are given no value here.
 */
#include "import/conversion/TW_ObjectConvertOptions.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_ObjectConvertOptions, TW_Borlex)

void TWClass_ObjectConvertOptions::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyByte>(PropHandleIncompleteTexts);
    InitProperty<TW_PropertyByte>(PropMainRockCorrection);
    if (InitProperty<TW_PropertyByte>(PropExtractErrata))
        SetExtractErrata(true);
    if (InitProperty<TW_PropertyByte>(PropExtractSublayers))
        SetExtractSublayers(true);
    InitProperty<TW_PropertyString>(PropReportPath);
    // Casing and DataSequences read this same property, so the default turns them on as well.
    if (InitProperty<TW_PropertyByte>(PropSampling))
        SetSampling(true);
    InitProperty<TW_PropertyByte>(PropReserved7);
    InitProperty<TW_PropertyByte>(PropReserved8);
}

QString TWClass_ObjectConvertOptions::GetUserClassName() const
{
    return LocalizedString(6611);
}
