/*
 * Describes a kind of ground by its links to properties and derives from them both a table
 * structure and an input mask. The two are built independently, but both name a property's field
 * through the link's StructureFieldName, which ties each edit in the mask to its column. Both skip
 * links whose property is not found, while only the mask also filters by visibility. Property
 * GUIDs connect the optional headings to their properties.
 */
#include "geotechnics/grounddescriptions/TW_UGL_Conf_GroundType.h"

#include "editor/masks/TW_Mask.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "editor/masks/TW_MaskItem_EditValidDictionary.h"
#include "editor/masks/TW_MaskItem_Label.h"
#include "editor/masks/TW_MaskItem_Position.h"
#include "editor/masks/TW_MaskItems.h"
#include "editor/masks/TW_MaskPage.h"
#include "editor/masks/TW_MaskPages.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_MaskHeader.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Property.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_PropertyLink.h"
#include "geotechnics/grounddescriptions/TW_UGL_Conf_Standard.h"
#include "geotechnics/grounddescriptions/UGL_ConfHelpers.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_UGL_Conf_GroundType, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_UGL_Conf_GroundTypes, TW_Borlex)

void TWClass_UGL_Conf_GroundType::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyWord16>(PropGUID);
    InitProperty<TW_PropertyString>(PropName);
    InitProperty<TW_PropertyString>(PropCode);
    InitBorlexClass<TWClass_UGL_Conf_PropertyLinks>(PropPropertyLinks, 1);
    InitProperty<TW_PropertyString>(PropClassNameDescriptionMacro);
    InitBorlexClass<TWClass_LocalizeStrings>(PropName_LocalizeStrings);
    InitBorlexClass<TWClass_UGL_Conf_MaskHeaders>(PropMaskHeaders, 2);
    // This has to follow the InitBorlexClass call for the links, because the child is fetched by
    // its property number. The help id applies to this instance of the collection.
    if (TW_Borlex* links = GetChildObject(PropPropertyLinks))
        links->SetHelpClassID(5368);
}

QString TWClass_UGL_Conf_GroundType::GetUserClassName() const
{
    return UGL_GUIDCaption(GUID()) + u"  "_s + Name();
}

TWClass_UGL_Conf_PropertyLinks* TWClass_UGL_Conf_GroundType::UGL_Conf_PropertyLinks() const
{
    return ChildAs<TWClass_UGL_Conf_PropertyLinks>(PropPropertyLinks);
}

TWClass_LocalizeStrings* TWClass_UGL_Conf_GroundType::Name_LocalizeStrings() const
{
    return ChildAs<TWClass_LocalizeStrings>(PropName_LocalizeStrings);
}

TWClass_UGL_Conf_MaskHeaders* TWClass_UGL_Conf_GroundType::MaskHeaders() const
{
    return ChildAs<TWClass_UGL_Conf_MaskHeaders>(PropMaskHeaders);
}

QString TWClass_UGL_Conf_GroundType::LocalizedName() const
{
    return UGL_LocalizedName(Name_LocalizeStrings(), Name());
}

// Extends the configuration's layer base with the linked properties. A null result means that
// there is no configuration above this object or that the configuration has no base structure, so
// callers have to test for it.
std::unique_ptr<TWClass_TableStructure> TWClass_UGL_Conf_GroundType::GroundTypeTableStructureNeeded() const
{
    const TWClass_UGL_Conf* configuration = UGL_FindParent<TWClass_UGL_Conf>(this);
    if (!configuration)
        return nullptr;
    std::unique_ptr<TWClass_TableStructure> structure = configuration->LayerStructureBase();
    if (!structure)
        return nullptr;
    const TWClass_UGL_Conf_Standard* standard = UGL_FindParent<TWClass_UGL_Conf_Standard>(this);
    // The language comes from the enclosing standard, with 9 as the fallback when there is none.
    structure->Description()->SetTab_Language(static_cast<uint16_t>(standard ? standard->ClassLanguage() : 9));
    TWClass_FieldDefs* fields = structure->FieldDefs();
    const TWClass_UGL_Conf_PropertyLinks* links = UGL_Conf_PropertyLinks();
    for (qsizetype i = 0; i < links->Count(); ++i) {
        const TWClass_UGL_Conf_PropertyLink* link = links->Item(i);
        const TWClass_UGL_Conf_Property* property = link->UGL_Conf_Property();
        // A link without a property adds no column. MaskNeeded skips the same links, so the mask
        // gets no edit for a field that is absent here.
        if (!property)
            continue;
        TWClass_FieldDef* field = fields->AddTextFieldDef(link->StructureFieldName(), 254, property->Name());
        field->SetField_Dic(property->Dictionary());
        // The option follows the dictionary: 4 with one, 0 without. MaskNeeded makes the same
        // distinction when it chooses the validation type.
        field->SetField_Opt(property->Dictionary().isEmpty() ? 0 : 4);
        // A coded property is entered only with its code list loaded; one that cannot be loaded
        // leaves its field read-only.
        if (TWClass_DictionaryRegistration* registration = DictionaryRegistration();
            registration && !property->Dictionary().isEmpty())
            registration->TryLoadDictionary(property->Dictionary(), nullptr);
    }
    return structure;
}

// Lays out the visible properties from top to bottom. With labelWidth 150 and two visible
// properties, the first with a heading, the heading is at y 10, the first property at 35 and the
// second at 60; row ends at 3, which gives a mask 390 wide and 115 high. With no visible property
// the mask is still returned, with an empty page and a height of 40.
std::unique_ptr<TWClass_Mask> TWClass_UGL_Conf_GroundType::MaskNeeded(bool forSubLayer, int32_t labelWidth) const
{
    constexpr int32_t rowHeight = 25;
    auto mask = TW_Borlex::CreateRoot<TWClass_Mask>();
    mask->SetDescriptor(u"$_UGLRT"_s);
    mask->SetName(Name());
    mask->CaptionLocalizeStrings()->SetString(gstr_english, Name());
    auto* page = mask->MaskPages()->AddClassToCollection<TWClass_MaskPage>();
    page->CaptionLocalizeStrings()->SetString(gstr_english, LocalizedString(1342));
    TWClass_MaskItems* items = page->MaskItems();
    // Counts the rows used, not the links: a property with a heading takes two, a skipped link
    // none, so no gaps appear.
    int32_t row = 0;
    const TWClass_UGL_Conf_PropertyLinks* links = UGL_Conf_PropertyLinks();
    for (qsizetype i = 0; i < links->Count(); ++i) {
        const TWClass_UGL_Conf_PropertyLink* link = links->Item(i);
        const TWClass_UGL_Conf_Property* property = link->UGL_Conf_Property();
        // The property is tested before the visibility flags; forSubLayer decides which of the
        // link's two flags counts.
        if (!property || !(forSubLayer ? link->SubVisible() : link->MainVisible()))
            continue;
        // A mask header carries the GUID of the property it stands above, so the property's GUID
        // is the search key. Most of the layout is unaffected when none is found: only the heading
        // row is left out.
        if (const TWClass_UGL_Conf_MaskHeader* header = MaskHeaders()->FindByGUID(property->GUID())) {
            auto* heading = static_cast<TWClass_MaskItem_Label*>(items->AddClassCopyToCollection(header->MaskItem_Label()));
            // The heading ends at labelWidth + 220, the same right edge as the edits, and so spans
            // label, gap and edit. Bounds and flag are set on the item added to the mask, not on
            // the header's own label.
            heading->Position()->SetBounds(10, row * rowHeight + 10, labelWidth + 210, 20);
            heading->IsGroundDescriptionHeader = true;
            ++row;
        }
        auto* label = items->AddClassToCollection<TWClass_MaskItem_Label>();
        label->Position()->SetBounds(10, row * rowHeight + 10, labelWidth, 20);
        // The translations are assigned first and the English text is set after them, so the
        // property's plain name has the last word for English.
        label->LabelLocalizeStrings()->AssignClass(property->Name_LocalizeStrings());
        label->LabelLocalizeStrings()->SetString(gstr_english, property->Name());
        auto* edit = items->AddClassToCollection<TWClass_MaskItem_Edit>();
        edit->Position()->SetBounds(labelWidth + 20, row * rowHeight + 10, 200, 20);
        edit->SetFieldName(link->StructureFieldName());
        edit->SetEnabled(true);
        // Without a dictionary any text is accepted; with one the edit validates against it and
        // takes multiple codes.
        if (property->Dictionary().isEmpty()) {
            edit->SetValidationType(VNoV);
        } else {
            edit->SetValidationType(VDictV);
            edit->EditValidDictionary()->SetDictionaryInputType(TVQC_Multi);
        }
        ++row;
    }
    mask->SetWidth(static_cast<int16_t>(labelWidth + 240));
    // The cast to 16 bits holds for up to 1309 rows: 1309 * 25 + 40 = 32765.
    mask->SetHeight(static_cast<int16_t>(row * rowHeight + 40));
    return mask;
}

void TWClass_UGL_Conf_GroundTypes::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_UGL_Conf_GroundType::StaticClass());
}

QString TWClass_UGL_Conf_GroundTypes::GetUserClassName() const
{
    return LocalizedString(3950);
}

void TWClass_UGL_Conf_GroundTypes::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    UGL_AllButtonsCollection(options, TWClass_UGL_Conf_GroundType::StaticClass());
}

TWClass_UGL_Conf_GroundType* TWClass_UGL_Conf_GroundTypes::Item(qsizetype index) const
{
    // The unchecked cast relies on the collection holding the class that InitProperties registers
    // for it.
    return static_cast<TWClass_UGL_Conf_GroundType*>(CollectionItemClass(index));
}

TWClass_UGL_Conf_GroundType* TWClass_UGL_Conf_GroundTypes::FindByGUID(uint16_t guid) const
{
    return static_cast<TWClass_UGL_Conf_GroundType*>(
        CollectionClassItemByValue(TWClass_UGL_Conf_GroundType::PropGUID, TWVariant::FromWord16(guid)));
}
