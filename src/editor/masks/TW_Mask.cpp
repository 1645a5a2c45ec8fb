/*
 * Loads a mask, sizes it for display, searches its items and ties its edit fields to the schema.
 * Items are reached by walking the pages and then the items of a page, and a mask without pages
 * simply yields nothing. Several steps ask the installed registration about this mask by its
 * descriptor, so the descriptor has to be set before loading or preparing. The size option is one
 * value shared by the masks of the process.
 */
#include "editor/masks/TW_Mask.h"

#include "editor/masks/TMaskBounds.h"
#include "editor/masks/TW_InputMaskRegistration.h"
#include "editor/masks/TW_InputMaskRegistrationItem.h"
#include "editor/masks/TW_MaskItem_Edit.h"
#include "editor/masks/TW_MaskItem_Radio.h"
#include "editor/masks/TW_MaskItems.h"
#include "editor/masks/TW_MaskPage.h"
#include "editor/masks/TW_MaskPages.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_IDList.h"
#include "foundation/model/TW_LegacyHandOver.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TBorlexStringList.h"
#include "schema/fields/TLTO_BuildFieldListOptions.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_TableStructure.h"

#include <QFileInfo>
#include <QtGlobal>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_Mask, TW_Borlex)

namespace TWMaskDetail {

constexpr uint16_t TextOldMaskFormat = 9600;
constexpr uint8_t MasterDataTableType = 1;

// A function-local static, created on first use and returned by reference, so the getter and the
// setter work on the same value.
int32_t& EditDimensionValue()
{
    static int32_t value = 0;
    return value;
}

TSTMIdf StreamIdentifier()
{
    return TSTMIdf::Make(u"Borlex20-MASK"_s, 6, 0);
}

// Joins the version parts with a dot: a high part of 5 and a low part of 2 appear as 5.2.
[[noreturn]] void RaiseOldFormat(const QString& name, const TSTMVersion& version)
{
    throw EBorlexError::CreateResFmt(TextOldMaskFormat, {name, QString(QString::number(version.VHi) + u'.' +
                                                                       QString::number(version.VLo))});
}

} // namespace TWMaskDetail

void TWClass_Mask::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropDescriptor);
    InitProperty<TW_PropertyString>(PropName);
    InitBorlexClass<TWClass_LocalizeStrings>(PropCaptionLocalizeStrings);
    InitProperty<TW_PropertyInt16>(PropWidth);
    InitProperty<TW_PropertyInt16>(PropHeight);
    InitBorlexClass<TWClass_MaskPages>(PropMaskPages);
    InitProperty<TW_PropertyString>(PropMaskCategories);
}

void TWClass_Mask::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    // The kind is a run-time field and not among the properties set up above, so it needs its own
    // start value here.
    MaskType = gmaskt_GeneralData;
}

void TWClass_Mask::AssignRuntime(const TW_Borlex* source)
{
    TW_Borlex::AssignRuntime(source);
    // A source of another class leaves MaskType as it is.
    if (const auto* mask = dynamic_cast<const TWClass_Mask*>(source))
        MaskType = mask->MaskType;
}

void TWClass_Mask::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/, TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

// Without an installed registration the answer is -1, the same value an unknown mask gives.
int32_t TWClass_Mask::GetLanguageID() const
{
    const TWClass_InputMaskRegistration* registration = TWClass_InputMaskRegistration::Installed();
    return registration ? registration->FindMaskTranslationID(Descriptor()) : -1;
}

TSTMIdf TWClass_Mask::GetStmIdf(int16_t& oldStreamClassId) const
{
    oldStreamClassId = OldStreamClassId;
    return TWMaskDetail::StreamIdentifier();
}

void TWClass_Mask::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    using namespace TWMaskDetail;
    // The version read here decides between the legacy converter and the normal loader.
    const TSTMVersion version = stream.CheckStream(StreamIdentifier());
    const QString identifier = StreamIdentifier().STM_ID;
    if (TW_LegacyHandOver::IsLegacy(identifier, version)) {
        if (!TW_LegacyHandOver::CanConvert(identifier))
            RaiseOldFormat(Descriptor(), version);
        // The masks of the Russian translation hold their texts in code page 1251.
        const TWClass_InputMaskRegistration* registration = TWClass_InputMaskRegistration::Installed();
        // Without a registration, or when the descriptor is not found in it, the comparison fails
        // and the texts are read in the system code page.
        const bool cyrillic = registration && registration->FindMaskTranslationID(Descriptor()) == 22;
        TW_LegacyHandOver::Load(identifier, version, stream, *this, cyrillic ? sfAnsi1251 : sfAnsiSystem);
        // The converter has already filled this object from the stream, so the normal loader must
        // not read on from there.
        return;
    }
    TW_Borlex::LoadBorlexClassFromStream(stream);
}

// Looks at the file's version before the real load, so that an old format without a converter is
// reported with the file name. A file whose version cannot be read goes on to the normal loader,
// which deals with it.
void TWClass_Mask::LoadBorlexClassFromFile(const QString& fileName, bool checkHeader)
{
    using namespace TWMaskDetail;
    TSTMVersion version;
    if (ReadFileStreamVersion(fileName, StreamIdentifier(), version) &&
        TW_LegacyHandOver::IsLegacy(StreamIdentifier().STM_ID, version) &&
        !TW_LegacyHandOver::CanConvert(StreamIdentifier().STM_ID)) {
        try {
            // A mask that has no descriptor yet is named after its file: WELL.WBM is reported as
            // WELL.
            RaiseOldFormat(Descriptor().isEmpty() ? QFileInfo(fileName).completeBaseName() : Descriptor(),
                           version);
        } catch (const std::exception& e) {
            // The old-format error is raised and caught on the spot so that it can become the
            // inner part of a chained error naming the file.
            RaiseChainedErrorRes(e, 2, 1686, -1, {fileName});
        }
    }
    TW_Borlex::LoadBorlexClassFromFile(fileName, checkHeader);
}

TWClass_LocalizeStrings* TWClass_Mask::CaptionLocalizeStrings() const
{
    return ChildAs<TWClass_LocalizeStrings>(PropCaptionLocalizeStrings);
}

TWClass_MaskPages* TWClass_Mask::MaskPages() const
{
    return ChildAs<TWClass_MaskPages>(PropMaskPages);
}

bool TWClass_Mask::ShouldScale() const
{
    // Both must hold: the mask permits scaling and the shared size option is 1. With another value
    // the stored size is used.
    return CanScale() && EditDimension() == 1;
}

int32_t TWClass_Mask::DisplayWidth() const
{
    // Rounded to the nearest whole number; the stored width is not changed, so repeated calls do
    // not accumulate scaling.
    return ShouldScale() ? qRound(Width() * MaskScaleFactor) : Width();
}

int32_t TWClass_Mask::DisplayHeight() const
{
    return ShouldScale() ? qRound(Height() * MaskScaleFactor) : Height();
}

int32_t TWClass_Mask::EditDimension()
{
    return TWMaskDetail::EditDimensionValue();
}

void TWClass_Mask::SetEditDimension(int32_t value)
{
    TWMaskDetail::EditDimensionValue() = value;
}

// Returns the first hit in page order, then item order. The class is checked before the cast, so
// match sees only objects of the requested class or one derived from it. A null pages or items
// pointer ends its loop at once, and the result is then null.
template <class Item, class Match> Item* TWClass_Mask::FindItem(Match match) const
{
    const TWClass_MaskPages* pages = MaskPages();
    for (qsizetype p = 0; pages && p < pages->Count(); ++p) {
        const TWClass_MaskItems* items = pages->Page(p)->MaskItems();
        for (qsizetype i = 0; items && i < items->Count(); ++i) {
            TW_Borlex* item = items->At(i)->AsBorlex();
            if (item && item->InheritsFrom(Item::StaticClass()) && match(*static_cast<Item*>(item)))
                return static_cast<Item*>(item);
        }
    }
    return nullptr;
}

TWClass_MaskItem_Radio* TWClass_Mask::FindItem_Radio(uint8_t radioID) const
{
    return FindItem<TWClass_MaskItem_Radio>(
        [radioID](const TWClass_MaskItem_Radio& radio) { return radio.RadioID() == radioID; });
}

TWClass_MaskItem_Edit* TWClass_Mask::FindItem_Edit(const QString& fieldName) const
{
    return FindItem<TWClass_MaskItem_Edit>([&fieldName](const TWClass_MaskItem_Edit& edit) {
        // Field names are compared without regard to case, and if a field occurs twice the earlier
        // edit is returned.
        return Ext_SameTextAZ(edit.FieldName(), fieldName);
    });
}

// Splits the comma-separated categories, trims the parts and drops blank ones: "A, B,,C" gives A,
// B and C. The list is rebuilt on each call, so a changed property takes effect at once.
bool TWClass_Mask::HasInputCategory(const QString& inputCategory) const
{
    TBorlexStringList categories;
    for (const QString& part : MaskCategories().split(u',')) {
        const QString category = part.trimmed();
        if (!category.isEmpty())
            categories.Add(category);
    }
    return categories.IndexOf(inputCategory) >= 0;
}

// Collects the indexes of the table's fields that the mask edits and prepares those edits for a
// grid. Indexes already in fieldIndexes count as handled, so what the caller passes in affects
// which edits are prepared.
void TWClass_Mask::PrepareGeneralDataGrid(TWClass_TableStructure* structure, TUnitType unitType,
                                          TWClass_IDList& fieldIndexes) const
{
    const TWClass_MaskPages* pages = MaskPages();
    const TWClass_FieldDefs* fields = structure ? structure->FieldDefs() : nullptr;
    for (qsizetype p = 0; pages && p < pages->Count(); ++p) {
        TWClass_MaskPage* page = pages->Page(p);
        // Runs before the edits are visited, because the loop below uses their EditFieldDef.
        page->CreateEditInfo(structure);
        TMaskItem_Edit_Enumerator edits = page->GetEnumerator();
        while (edits.MoveNext()) {
            TWClass_MaskItem_Edit* edit = edits.Current();
            // Without a structure the index is -1 for each edit, so none is prepared and no index
            // is added.
            const qsizetype index = fields ? fields->FindFieldIndex(edit->FieldName()) : -1;
            // Testing for a negative index first keeps -1 from being cast to a huge unsigned id. A
            // field shown on two pages is prepared for the first edit only and listed once.
            if (index < 0 || fieldIndexes.HasID(static_cast<uint32_t>(index)))
                continue;
            // The grid takes its read-only state from the mask: a disabled edit gives a read-only
            // field.
            edit->EditFieldDef->SetIsReadOnly(!edit->EditEnabled());
            page->PrepareValidationOptions(structure, edit, unitType);
            fieldIndexes.AddID(static_cast<uint32_t>(index));
        }
    }
}

// Links the mask's edits to field definitions found through linkDescriptor. It needs an installed
// registration that knows this descriptor, and object-type definitions; if either is missing, the
// edits stay as they were.
void TWClass_Mask::PrepareMaskEditFieldDefInfo(const QString& linkDescriptor) const
{
    using namespace TWMaskDetail;
    const TWClass_InputMaskRegistration* registration = TWClass_InputMaskRegistration::Installed();
    const TWClass_InputMaskRegistrationItem* item =
        registration ? registration->GetRegistrationItemByDescriptor(Descriptor()) : nullptr;
    const TWClass_ObjectTypeDefinitions* definitions = SystemObjectTypeDefinitions();
    if (!item || !definitions)
        return;
    TBorlexStringList fieldNames;
    // The kind comes from the registration item, not from this mask's own MaskType. General-data
    // masks take their fields from tables of type 1, the other kinds from what linkDescriptor
    // yields directly.
    if (item->MaskType() != gmaskt_GeneralData)
        definitions->GetFieldNamesExt(linkDescriptor, fieldNames,
                                      TLTO_BuildFieldListOption::lbtvo_FieldNames);
    else
        definitions->GetFieldNamesExt(fieldNames, MakeTableTypeSet({MasterDataTableType}), linkDescriptor, -1,
                                      TLTO_BuildFieldListOption::lbtvo_FieldNames);
    const TWClass_MaskPages* pages = MaskPages();
    for (qsizetype p = 0; pages && p < pages->Count(); ++p) {
        const TWClass_MaskItems* items = pages->Page(p)->MaskItems();
        for (qsizetype i = 0; items && i < items->Count(); ++i) {
            TW_Borlex* object = items->At(i)->AsBorlex();
            if (!object || !object->InheritsFrom(TWClass_MaskItem_Edit::StaticClass()))
                continue;
            auto* edit = static_cast<TWClass_MaskItem_Edit*>(object);
            const int index = fieldNames.IndexOf(edit->FieldName());
            // The list carries the field definition as the object beside its name. An edit whose
            // field is not in the list keeps its previous EditFieldDef.
            if (index >= 0)
                edit->EditFieldDef = static_cast<TWClass_FieldDef*>(fieldNames.Objects(index));
        }
    }
}
