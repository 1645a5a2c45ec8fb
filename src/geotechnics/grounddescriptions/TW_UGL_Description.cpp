/*
 * Keeps the interbedding code of a description and its list of ground types in step. The code
 * decides how many ground types there must be, and EnsureGroundTypeCount adds or removes entries
 * to fit, so it has to run after the code changes.
 */
#include "geotechnics/grounddescriptions/TW_UGL_Description.h"

#include "foundation/model/TW_Property.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "geotechnics/grounddescriptions/TW_UGL_GroundType.h"
#include "geotechnics/grounddescriptions/TW_UGL_LayerData.h"
#include "geotechnics/grounddescriptions/UGL_ConfHelpers.h"
#include "geotechnics/grounddescriptions/UGL_Validation.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_UGL_Description, TW_Borlex)

void TWClass_UGL_Description::InitProperties()
{
    TW_Borlex::InitProperties();
    // Starting with "no" makes a new description non-interbedded; an empty code would count as
    // interbedded.
    if (InitProperty<TW_PropertyString>(PropInterbeddedCode))
        SetInterbeddedCode(u"no"_s);
    InitBorlexClass<TWClass_UGL_GroundTypes>(PropUGL_GroundTypes);
}

TWClass_UGL_GroundTypes* TWClass_UGL_Description::UGL_GroundTypes() const
{
    return ChildAs<TWClass_UGL_GroundTypes>(PropUGL_GroundTypes);
}

bool TWClass_UGL_Description::HasValidInterbeddedCode() const
{
    const QString code = InterbeddedCode();
    if (code.isEmpty())
        return false;
    const TWClass_UGL_LayerData* layerData = UGL_FindParent<TWClass_UGL_LayerData>(this);
    const QString dictionary = layerData ? layerData->InterbeddedDictionaryName() : QString();
    // Without a loaded code list there is nothing to check against, so a code that is not empty is
    // accepted.
    if (!TWClass_Dictionary::FindLoaded(dictionary))
        return true;
    return UGL_InterbeddedCodeValid(code, dictionary);
}

TWClass_UGL_GroundType* TWClass_UGL_Description::MainGroundType() const
{
    const TWClass_UGL_GroundTypes* types = UGL_GroundTypes();
    return types->Count() > 0 ? types->Item(0) : nullptr;
}

void TWClass_UGL_Description::EnsureGroundTypeCount()
{
    TWClass_UGL_GroundTypes* types = UGL_GroundTypes();
    // Missing entries are added first, then surplus ones are freed from the end so that item 0,
    // the main ground type, survives. Three types shrink to one when the code becomes "no"; an
    // interbedded description with three keeps all of them.
    const qsizetype wanted = IsInterbedded() ? 2 : 1;
    while (types->Count() < wanted)
        types->AddClassToCollection<TWClass_UGL_GroundType>();
    if (!IsInterbedded()) {
        while (types->Count() > 1)
            types->AtFree(types->Count() - 1);
    }
}

QString TWClass_UGL_Description::AGSLegendNumber() const
{
    // A result of "12.3.4" gives "12", and ".5" gives an empty string.
    const qsizetype dot = WLQ_RESULT.indexOf(u'.');
    return dot < 0 ? QString() : WLQ_RESULT.left(dot);
}
