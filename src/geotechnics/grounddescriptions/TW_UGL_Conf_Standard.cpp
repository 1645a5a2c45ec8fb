/*
 * Builds the object tree of a description standard and turns its configuration into table fields
 * and selection lists. InitProperties creates the child objects, and the typed accessors fetch
 * them again by the same property ident. Properties become fields whose names combine the
 * standard's GUID with their own, while extended stylesheet sets become fields named by their
 * macro. FindSpecialTranslationStyle leads from such a macro back to its set. The collection of
 * standards is searched by GUID and gathers names across its items.
 */
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Standard.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_DefaultMacro.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_DescriptionType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_GroundType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Property.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Samples.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_TransStyleSheets.h"
#include "geotechnics/grounddescriptions/UGL_ConfHelpers.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_UGL_Conf_Standard, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_UGL_Conf_Standards, TW_Borlex)

void TWClass_UGL_Conf_Standard::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyWord16>(PropGUID);
    InitProperty<TW_PropertyString>(PropName);
    InitBorlexClass<TWClass_UGL_Conf_Properties>(PropProperties, 1);
    InitBorlexClass<TWClass_UGL_Conf_GroundTypes>(PropGroundTypes, 2);
    InitProperty<TW_PropertyString>(PropInterbeddedDictionary);
    InitBorlexClass<TWClass_UGL_Conf_TransStyleSheets>(PropTransStyleSheets, 3);
    InitBorlexClass<TWClass_UGL_Conf_Samples>(PropSamples, 5);
    InitBorlexClass<TWClass_UGL_Conf_ExtendedTransStyleSheets>(PropExtendedTransStyleSheets, 4);
    InitProperty<TW_PropertyString>(PropUnitSymbolDictionary);
    InitBorlexClass<TWClass_UGL_Conf_DescriptionTypes>(PropDescriptionTypes, 6);
    // The language is preset only when InitProperty returns true, so a value set later is not
    // overwritten by this line.
    if (InitProperty<TW_PropertyInt32>(PropClassLanguage))
        SetClassLanguage(9);
    InitBorlexClass<TWClass_UGL_Conf_DefaultMacros>(PropDefaultMacros, 7);
    // The help of the children the property tree shows.
    const std::pair<uint8_t, int32_t> helps[] = {
        {PropProperties, 5360}, {PropGroundTypes, 5364}, {PropTransStyleSheets, 5372}, {PropSamples, 5616}};
    // The children must have been created above, because GetChildObject looks them up by ident; an
    // ident without a child is passed over.
    for (const auto& [ident, help] : helps) {
        if (TW_Borlex* child = GetChildObject(ident))
            child->SetHelpClassID(help);
    }
}

QString TWClass_UGL_Conf_Standard::GetUserClassName() const
{
    return UGL_GUIDCaption(GUID()) + u"  "_s + Name();
}

TWClass_UGL_Conf_Properties* TWClass_UGL_Conf_Standard::UGL_Conf_Properties() const
{
    // The cast type here and in the accessors below must match the class that InitProperties
    // created under the same ident.
    return ChildAs<TWClass_UGL_Conf_Properties>(PropProperties);
}

TWClass_UGL_Conf_GroundTypes* TWClass_UGL_Conf_Standard::UGL_Conf_GroundTypes() const
{
    return ChildAs<TWClass_UGL_Conf_GroundTypes>(PropGroundTypes);
}

TWClass_UGL_Conf_TransStyleSheets* TWClass_UGL_Conf_Standard::UGL_Conf_TransStyleSheets() const
{
    return ChildAs<TWClass_UGL_Conf_TransStyleSheets>(PropTransStyleSheets);
}

TWClass_UGL_Conf_Samples* TWClass_UGL_Conf_Standard::UGL_Conf_Samples() const
{
    return ChildAs<TWClass_UGL_Conf_Samples>(PropSamples);
}

TWClass_UGL_Conf_ExtendedTransStyleSheets* TWClass_UGL_Conf_Standard::UGL_Conf_ExtendedTransStyleSheets() const
{
    return ChildAs<TWClass_UGL_Conf_ExtendedTransStyleSheets>(PropExtendedTransStyleSheets);
}

TWClass_UGL_Conf_DescriptionTypes* TWClass_UGL_Conf_Standard::UGL_Conf_DescriptionTypes() const
{
    return ChildAs<TWClass_UGL_Conf_DescriptionTypes>(PropDescriptionTypes);
}

TWClass_UGL_Conf_DefaultMacros* TWClass_UGL_Conf_Standard::UGL_Conf_DefaultMacros() const
{
    return ChildAs<TWClass_UGL_Conf_DefaultMacros>(PropDefaultMacros);
}

void TWClass_UGL_Conf_Standard::GetTranslationStyleNames(QStringList& list) const
{
    // The default style has no set of its own, so its entry is built by hand and comes first. The
    // list is not cleared: starting from an empty one, entry 0 is the default and entry i + 1
    // belongs to extended set i. A set named Short with macro SHORT gives "Short [SHORT]" as entry
    // 1.
    list.append(LocalizedString(7766) + u" ["_s + u"$GEOLDESC$"_s + u']');
    const TWClass_UGL_Conf_ExtendedTransStyleSheets* sets = UGL_Conf_ExtendedTransStyleSheets();
    for (qsizetype i = 0; i < sets->Count(); ++i)
        list.append(sets->Item(i)->Name() + u" ["_s + sets->Item(i)->MacroName() + u']');
}

void TWClass_UGL_Conf_Standard::AddSpecialTranslationStyleFieldNames(QStringList& list) const
{
    const TWClass_UGL_Conf_ExtendedTransStyleSheets* sets = UGL_Conf_ExtendedTransStyleSheets();
    // Unlike GetTranslationStyleNames, this adds no entry for the default style, so a standard
    // without extended sets leaves the list unchanged.
    for (qsizetype i = 0; i < sets->Count(); ++i)
        list.append(u"-}   "_s + sets->Item(i)->Name() + u" ["_s + sets->Item(i)->MacroName() + u']');
}

void TWClass_UGL_Conf_Standard::AddPropertiesToFieldDefs(TWClass_FieldDefs& fieldDefs) const
{
    const TWClass_UGL_Conf_Properties* properties = UGL_Conf_Properties();
    for (qsizetype i = 0; i < properties->Count(); ++i) {
        const TWClass_UGL_Conf_Property* property = properties->Item(i);
        // The field name takes in the standard's GUID because property GUIDs are looked up within
        // one standard; two standards may both use property 5 and still get separate fields. The
        // caption likewise starts with the standard's name.
        TWClass_FieldDef* field = fieldDefs.AddTextFieldDef(UGL_PropertyFieldName(GUID(), property->GUID()), 254,
                                                            Name() + u" - "_s + property->Name());
        field->SetField_Dic(property->Dictionary());
        // Option 4 goes with a named dictionary; a property without one gets option 0 and an empty
        // dictionary name.
        field->SetField_Opt(property->Dictionary().isEmpty() ? 0 : 4);
    }
}

void TWClass_UGL_Conf_Standard::AddSpecialTranslationStyleFields(TWClass_FieldDefs& fieldDefs) const
{
    const TWClass_UGL_Conf_ExtendedTransStyleSheets* sets = UGL_Conf_ExtendedTransStyleSheets();
    for (qsizetype i = 0; i < sets->Count(); ++i) {
        const TWClass_UGL_Conf_TransStyleSheets* set = sets->Item(i);
        // A set without a macro has no field name to offer. The search also sees fields added in
        // earlier rounds, so when two sets share a macro the first one supplies the field and its
        // caption, and the second is skipped.
        if (set->MacroName().isEmpty() || fieldDefs.FindFieldDef(set->MacroName()))
            continue;
        TWClass_FieldDef* field = fieldDefs.AddTextFieldDef(set->MacroName(), 254, set->Name());
        field->SetField_Grp(u"%UGLStyleSheet"_s);
    }
}

TWClass_UGL_Conf_TransStyleSheets* TWClass_UGL_Conf_Standard::FindSpecialTranslationStyle(const QString& style) const
{
    // An empty style stands for the default and must not reach FindByMacro, where it would match a
    // set whose macro is empty. A macro that no set has also gives null, so the result alone does
    // not tell the two cases apart. The style "short" finds a set with macro "Short", since the
    // comparison ignores case.
    return style.isEmpty() ? nullptr : UGL_Conf_ExtendedTransStyleSheets()->FindByMacro(style.toUpper());
}

void TWClass_UGL_Conf_Standards::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_UGL_Conf_Standard::StaticClass());
}

QString TWClass_UGL_Conf_Standards::GetUserClassName() const
{
    return LocalizedString(3953);
}

void TWClass_UGL_Conf_Standards::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    UGL_AllButtonsCollection(options, TWClass_UGL_Conf_Standard::StaticClass());
    // Assigned after the helper call so that this value stands; the collection may be empty.
    options.MinItemCount = 0;
}

TWClass_UGL_Conf_Standard* TWClass_UGL_Conf_Standards::Item(qsizetype index) const
{
    return static_cast<TWClass_UGL_Conf_Standard*>(CollectionItemClass(index));
}

TWClass_UGL_Conf_Standard* TWClass_UGL_Conf_Standards::FindByGUID(uint16_t guid) const
{
    return static_cast<TWClass_UGL_Conf_Standard*>(
        CollectionClassItemByValue(TWClass_UGL_Conf_Standard::PropGUID, TWVariant::FromWord16(guid)));
}

void TWClass_UGL_Conf_Standards::AddItemNames(QStringList& list) const
{
    // The list is replaced here, so a position in it is also the index to pass to Item.
    list.clear();
    for (qsizetype i = 0; i < Count(); ++i)
        list.append(Item(i)->Name());
}

void TWClass_UGL_Conf_Standards::AddItemDescriptionTypes(QStringList& list, bool withDescriptor) const
{
    // Appends to what the list already holds, standard by standard, so positions in it do not
    // correspond to indexes of standards.
    for (qsizetype i = 0; i < Count(); ++i)
        Item(i)->UGL_Conf_DescriptionTypes()->AddItemNames(list, withDescriptor);
}
