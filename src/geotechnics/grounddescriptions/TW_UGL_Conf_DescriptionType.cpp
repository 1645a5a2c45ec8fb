/*
 * Models the separate descriptions a borehole can have under a standard and guards their
 * consistency. A type finds its standard and configuration by walking up its parents, so full
 * names, list entries and the uniqueness check across standards depend on where the object sits in
 * the tree. Validation widens step by step: own fields, siblings, whole configuration, then the
 * base class.
 */
#include "geotechnics/grounddescriptions/TW_UGL_Conf_DescriptionType.h"

#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Standard.h"
#include "geotechnics/grounddescriptions/UGL_ConfHelpers.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_UGL_Conf_DescriptionType, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_UGL_Conf_DescriptionTypes, TW_Borlex)

void TWClass_UGL_Conf_DescriptionType::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropDescriptionTypeName);
    InitProperty<TW_PropertyString>(PropDescriptionTypeStylesheetRef);
    InitProperty<TW_PropertyString>(PropDescriptionTypeDataSourceMacro);
    InitProperty<TW_PropertyString>(PropBoreholeFullTextMacro);
}

QString TWClass_UGL_Conf_DescriptionType::GetUserClassName() const
{
    // An entry without a name falls back to a resource text, so it still has a caption.
    return DescriptionTypeName().isEmpty() ? LocalizedString(5684) : DescriptionTypeName();
}

QString TWClass_UGL_Conf_DescriptionType::DescriptionTypeFullName() const
{
    const TWClass_UGL_Conf_Standard* standard = UGL_FindParent<TWClass_UGL_Conf_Standard>(this);
    // Standard "A" and type "Main" give "A Main". Without a standard above it the result is empty,
    // not the bare type name.
    return standard ? standard->Name() + u' ' + DescriptionTypeName() : QString();
}

bool TWClass_UGL_Conf_DescriptionType::ClassIsValid(TTW_ValidInfo& validInfo)
{
    // The required fields come first, so the comparisons below work on non-empty texts and two
    // blank entries are refused as incomplete, not as duplicates.
    if (DescriptionTypeName().isEmpty())
        return validInfo.Refuse(this, 5604);
    if (DescriptionTypeStylesheetRef().isEmpty())
        return validInfo.Refuse(this, 5605);
    if (DescriptionTypeDataSourceMacro().isEmpty())
        return validInfo.Refuse(this, 5606);
    if (const TW_Borlex* types = ParentBorlex()) {
        for (qsizetype i = 0; i < types->Count(); ++i) {
            const auto* other = dynamic_cast<const TWClass_UGL_Conf_DescriptionType*>(types->At(i));
            // The list contains this object too, hence the address test. Case is ignored, so
            // "Main" and "MAIN" clash, but only among siblings: two standards may use the same
            // type name.
            if (other && other != this &&
                other->DescriptionTypeName().compare(DescriptionTypeName(), Qt::CaseInsensitive) == 0)
                return validInfo.Refuse(this, 5619);
        }
    }
    if (const TWClass_UGL_Conf* configuration = UGL_FindParent<TWClass_UGL_Conf>(this)) {
        // Unlike the name, the data-source macro must be unique across all standards. The visitor
        // returns nothing and cannot end the walk, so the flag carries the result out and Refuse
        // is called once afterwards.
        bool clash = false;
        configuration->ForEachDescriptionType([&](const TWClass_UGL_Conf_DescriptionType& other) {
            if (&other != this &&
                other.DescriptionTypeDataSourceMacro().compare(DescriptionTypeDataSourceMacro(),
                                                               Qt::CaseInsensitive) == 0)
                clash = true;
        });
        if (clash)
            return validInfo.Refuse(this, 5628);
    }
    return TW_Borlex::ClassIsValid(validInfo);
}

void TWClass_UGL_Conf_DescriptionTypes::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_UGL_Conf_DescriptionType::StaticClass());
}

QString TWClass_UGL_Conf_DescriptionTypes::GetUserClassName() const
{
    return LocalizedString(5688);
}

void TWClass_UGL_Conf_DescriptionTypes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    UGL_AllButtonsCollection(options, TWClass_UGL_Conf_DescriptionType::StaticClass(), 5688);
}

TWClass_UGL_Conf_DescriptionType* TWClass_UGL_Conf_DescriptionTypes::Item(qsizetype index) const
{
    return static_cast<TWClass_UGL_Conf_DescriptionType*>(CollectionItemClass(index));
}

void TWClass_UGL_Conf_DescriptionTypes::AddItemNames(QStringList& list, bool withDescriptor) const
{
    const TWClass_UGL_Conf* configuration = UGL_FindParent<TWClass_UGL_Conf>(this);
    // Outside a configuration nothing is appended, even when the descriptor is not requested.
    if (!configuration)
        return;
    for (qsizetype i = 0; i < Count(); ++i) {
        const TWClass_UGL_Conf_DescriptionType* type = Item(i);
        QString name = type->DescriptionTypeFullName();
        // Descriptor "C" and macro "M" turn "A Main" into "A Main [C:M]".
        if (withDescriptor)
            name += u" ["_s + configuration->ConfDescriptor + u':' + type->DescriptionTypeDataSourceMacro() + u']';
        list.append(name);
    }
}
