/*
 * Keeps the default text macros of a configuration, each entry pairing a translation type with a
 * macro, and answers which macro belongs to a requested type. The lookup goes by type and not by
 * position, in line with the collection being declared as one whose order is unimportant.
 */
#include "geotechnics/grounddescriptions/TW_UGL_Conf_DefaultMacro.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grounddescriptions/UGL_ConfHelpers.h"

BORLEX_CLASS_IMPL(TWClass_UGL_Conf_DefaultMacro, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_UGL_Conf_DefaultMacros, TW_Borlex)

void TWClass_UGL_Conf_DefaultMacro::InitProperties()
{
    TW_Borlex::InitProperties();
    // The default 9 is set only when InitProperty returns true, not on every pass through this
    // method.
    if (InitProperty<TW_PropertyInt16>(PropTranslateLanguage))
        SetTranslateLanguage(9);
    InitProperty<TW_PropertyString>(PropFullTextMacro);
}

void TWClass_UGL_Conf_DefaultMacros::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_UGL_Conf_DefaultMacro::StaticClass());
}

QString TWClass_UGL_Conf_DefaultMacros::GetUserClassName() const
{
    return LocalizedString(3301);
}

void TWClass_UGL_Conf_DefaultMacros::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    UGL_AllButtonsCollection(options, TWClass_UGL_Conf_DefaultMacro::StaticClass());
    options.OrderImportant = false;
}

QString TWClass_UGL_Conf_DefaultMacros::FindMacro(int32_t translationType) const
{
    for (qsizetype i = 0; i < Count(); ++i) {
        const auto* item = static_cast<const TWClass_UGL_Conf_DefaultMacro*>(CollectionItemClass(i));
        // The 16-bit value is widened for the comparison, so a request such as 70000 matches no
        // item and gives the empty string.
        if (item->TranslateLanguage() == translationType)
            return item->FullTextMacro();
    }
    return QString();
}
