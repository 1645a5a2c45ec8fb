/*
 * Holds a ground type chosen for a description together with the values of its properties. The
 * configuration is reached through the enclosing borehole's standard, and its property links
 * decide which values should exist. When the type changes, CheckLooseProperties can report the
 * filled values at stake before PrepareNeededProperties removes and adds entries. For editing, the
 * values are copied into a temporary record laid out by the configured table structure and copied
 * back afterwards, matched by field name in both directions.
 */
#include "geotechnics/grounddescriptions/TW_UGL_GroundType.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Identifiers.h"
#include "foundation/text/Ext_Numbers.h"
#include "geotechnics/grounddescriptions/TW_UGL_Borehole.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_GroundType.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Property.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_PropertyLink.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Standard.h"
#include "geotechnics/grounddescriptions/TW_UGL_Layer.h"
#include "geotechnics/grounddescriptions/TW_UGL_Property.h"
#include "geotechnics/grounddescriptions/TW_UGL_SubLayer.h"
#include "geotechnics/grounddescriptions/UGL_ConfHelpers.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_UGL_GroundType, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_UGL_GroundTypes, TW_Borlex)

void TWClass_UGL_GroundType::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyWord16>(PropGroundTypeGUID);
    InitBorlexClass<TWClass_UGL_Properties>(PropUGL_Properties);
    if (InitProperty<TW_PropertyString>(PropUGL_GroudTypeGUID))
        SetPVString(PropUGL_GroudTypeGUID, Ext_NewGUIDString());
}

void TWClass_UGL_GroundType::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // Adds properties that the configuration links but this object lacks. Passing false keeps
    // entries the configuration no longer links, so this check discards no recorded values. GUID 0
    // means that no type is chosen.
    if (GroundTypeGUID() != 0)
        PrepareNeededProperties(GroundTypeGUID(), false);
}

QString TWClass_UGL_GroundType::GetUserClassName() const
{
    // A description set at run time takes precedence over the configured name.
    if (!FRuntimeClassNameDescription.isEmpty())
        return FRuntimeClassNameDescription;
    const TWClass_UGL_Conf_GroundType* configured = ConfGroundType();
    return configured ? configured->LocalizedName() : QString();
}

TWClass_UGL_Properties* TWClass_UGL_GroundType::UGL_Properties() const
{
    return ChildAs<TWClass_UGL_Properties>(PropUGL_Properties);
}

void TWClass_UGL_GroundType::RefreshGUIDs()
{
    // The ground type and its properties are renewed together, so that none of them keeps the
    // identifier it had before.
    SetPVString(PropUGL_GroudTypeGUID, Ext_NewGUIDString());
    TWClass_UGL_Properties* properties = UGL_Properties();
    for (qsizetype i = 0; i < properties->Count(); ++i)
        properties->Item(i)->RefreshGUID();
}

TWClass_UGL_Conf_GroundType* TWClass_UGL_GroundType::ConfGroundType() const
{
    return ConfGroundType(GroundTypeGUID());
}

TWClass_UGL_Conf_GroundType* TWClass_UGL_GroundType::ConfGroundType(uint16_t guid) const
{
    // Null results from a missing borehole, a missing standard, GUID 0 or a GUID the standard does
    // not know. The methods below treat all of these alike, as a type without configuration.
    const TWClass_UGL_Borehole* borehole = UGL_FindParent<TWClass_UGL_Borehole>(this);
    const TWClass_UGL_Conf_Standard* standard = borehole ? borehole->UGL_Config_Standard() : nullptr;
    return standard && guid != 0 ? standard->UGL_Conf_GroundTypes()->FindByGUID(guid) : nullptr;
}

void TWClass_UGL_GroundType::PrepareNeededProperties(uint16_t newGroundTypeGUID, bool deleteNotNeeded)
{
    const TWClass_UGL_Conf_GroundType* configured = ConfGroundType(newGroundTypeGUID);
    // Leaving here for an unknown type also means that nothing is deleted. The method does not
    // store the new GUID itself; that is up to the caller.
    if (!configured)
        return;
    const TWClass_UGL_Conf_PropertyLinks* links = configured->UGL_Conf_PropertyLinks();
    TWClass_UGL_Properties* properties = UGL_Properties();
    if (deleteNotNeeded) {
        // Runs backwards because freeing an entry moves the later ones down; going forwards would
        // skip the entry after each freed one.
        for (qsizetype i = properties->Count() - 1; i >= 0; --i) {
            if (!links->FindByGUID(properties->Item(i)->PropertyGUID()))
                properties->AtFree(i);
        }
    }
    // Existing entries keep their values, and only missing GUIDs are added. With properties 3 and
    // 5 and links 5 and 8, the result is 5 and 8 when unneeded ones are deleted, and 3, 5 and 8
    // otherwise.
    for (qsizetype i = 0; i < links->Count(); ++i) {
        if (!properties->FindByGUID(links->Item(i)->GUID()))
            properties->AddClassToCollection<TWClass_UGL_Property>()->SetPropertyGUID(links->Item(i)->GUID());
    }
}

bool TWClass_UGL_GroundType::CheckLooseProperties(uint16_t newGroundTypeGUID, QString& names) const
{
    const TWClass_UGL_Conf_GroundType* current = ConfGroundType();
    if (!current)
        return false;
    // The new type may be unknown; then every filled property linked to the current type counts as
    // lost.
    const TWClass_UGL_Conf_GroundType* next = ConfGroundType(newGroundTypeGUID);
    const TWClass_UGL_Conf_PropertyLinks* links = current->UGL_Conf_PropertyLinks();
    bool loses = false;
    for (qsizetype i = 0; i < links->Count(); ++i) {
        const uint16_t guid = links->Item(i)->GUID();
        if (next && next->UGL_Conf_PropertyLinks()->FindByGUID(guid))
            continue;
        const TWClass_UGL_Property* value = UGL_Properties()->FindByGUID(guid);
        // Only values that hold text are reported. If the current type links 3 and 5 and the new
        // one links 5, a filled property 3 adds its name and a line break to names and makes the
        // result true, while an empty one does neither. Earlier content of names is kept.
        if (value && !value->PropValue().isEmpty()) {
            names += value->PropertyName() + u"\r\n"_s;
            loses = true;
        }
    }
    return loses;
}

bool TWClass_UGL_GroundType::InSubLayer() const
{
    return UGL_FindParent<TWClass_UGL_SubLayer>(this) != nullptr;
}

void TWClass_UGL_GroundType::CreateStructureAndRuntimeRecord(std::unique_ptr<TWClass_TableStructure>& structure,
                                                             std::unique_ptr<TWClass_Record>& record) const
{
    // Both outputs are cleared first, so an unknown type leaves two null pointers rather than
    // leftovers of an earlier call. The record is made only if there is a structure, as its values
    // are placed by the structure's field positions.
    structure.reset();
    record.reset();
    const TWClass_UGL_Conf_GroundType* configured = ConfGroundType();
    if (!configured)
        return;
    structure = configured->GroundTypeTableStructureNeeded();
    if (structure)
        record = CreateRuntimeStructureRecord(*structure);
}

std::unique_ptr<TWClass_Record>
TWClass_UGL_GroundType::CreateRuntimeStructureRecord(const TWClass_TableStructure& structure) const
{
    auto record = TW_Borlex::CreateRoot<TWClass_Record>();
    const TWClass_FieldDefs* fields = structure.FieldDefs();
    const qsizetype from = fields->FindFieldIndex(u"DEPTHFROM"_s);
    const qsizetype to = fields->FindFieldIndex(u"DEPTHTO"_s);
    // The sub-layer is looked for first, and the layer's depth is used only if there is none. For
    // a layer just DEPTHTO is filled. Either field may be absent from the structure, hence the
    // index tests.
    if (const TWClass_UGL_SubLayer* subLayer = UGL_FindParent<TWClass_UGL_SubLayer>(this)) {
        if (from >= 0)
            record->SetValue(from, Ext_FloatToStrFixedDot(subLayer->Top(), 2));
        if (to >= 0)
            record->SetValue(to, Ext_FloatToStrFixedDot(subLayer->Bottom(), 2));
    } else if (const TWClass_UGL_Layer* layer = UGL_FindParent<TWClass_UGL_Layer>(this)) {
        if (to >= 0)
            record->SetValue(to, Ext_FloatToStrFixedDot(layer->Bottom(), 2));
    }
    const TWClass_UGL_Properties* properties = UGL_Properties();
    for (qsizetype i = 0; i < properties->Count(); ++i) {
        // The position in the field definitions is also the value's position in the record. A
        // property without a field is skipped.
        const qsizetype index = fields->FindFieldIndex(properties->Item(i)->StructureFieldName());
        if (index >= 0)
            record->SetValue(index, properties->Item(i)->PropValue());
    }
    return record;
}

void TWClass_UGL_GroundType::FromRuntimeStructureRecord(const TWClass_TableStructure& structure,
                                                        const TWClass_Record& record)
{
    const TWClass_FieldDefs* fields = structure.FieldDefs();
    TWClass_UGL_Properties* properties = UGL_Properties();
    // Walks the existing properties rather than the fields, so the depth fields are not read back
    // and no property is created for a field without one. An empty record value does overwrite the
    // stored one.
    for (qsizetype i = 0; i < properties->Count(); ++i) {
        const qsizetype index = fields->FindFieldIndex(properties->Item(i)->StructureFieldName());
        if (index >= 0)
            properties->Item(i)->SetPropValue(record.GetValue(index));
    }
}

void TWClass_UGL_GroundTypes::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_UGL_GroundType::StaticClass());
}

QString TWClass_UGL_GroundTypes::GetUserClassName() const
{
    return LocalizedString(3950);
}

void TWClass_UGL_GroundTypes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    UGL_AllButtonsCollection(options, TWClass_UGL_GroundType::StaticClass());
    options.CollectionFrameOption |= TCollectionFrameOption::tcfb_hideworkbutton;
    // Two is also the number that EnsureGroundTypeCount of the description fills up to when it is
    // interbedded.
    options.MinItemCount = 2;
}

TWClass_UGL_GroundType* TWClass_UGL_GroundTypes::Item(qsizetype index) const
{
    return static_cast<TWClass_UGL_GroundType*>(CollectionItemClass(index));
}
