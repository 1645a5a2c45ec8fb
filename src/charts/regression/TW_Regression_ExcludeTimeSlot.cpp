/*
 * Keeps a list of date-time periods and answers whether a moment falls into one of them. The slot
 * collection is the stored form, and the two-column table that CheckPropertyValues fills from it
 * is the editing form. Edited rows reach the slots when SaveSettings calls TableToClass, which
 * rebuilds the collection. Queries pass from the settings object through the collection to the
 * slots and do not look at the table, so edits count only after SaveSettings.
 */
#include "charts/regression/TW_Regression_ExcludeTimeSlot.h"

#include "foundation/model/TCollectionOptions.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableData.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_Regression_ExcludeTimeSlot, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_Regression_ExcludeTimeSlots, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_Regression_ExcludeSettings, TW_Borlex)

namespace TWRegressionExcludeDetail {

constexpr uint16_t TextFrom = 1149;
constexpr uint16_t TextTo = 1150;
constexpr uint16_t TextExcludeValues = 10155;

} // namespace TWRegressionExcludeDetail

// --- Slot ---

void TWClass_Regression_ExcludeTimeSlot::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyDateTime>(PropStartDateTime);
    InitProperty<TW_PropertyDateTime>(PropEndDateTime);
}

QString TWClass_Regression_ExcludeTimeSlot::GetUserClassName() const
{
    return Ext_DateTimeToStrLocal(StartDateTime()) + u" - "_s + Ext_DateTimeToStrLocal(EndDateTime());
}

// --- Slots ---

TWClass_Regression_ExcludeTimeSlots::TWClass_Regression_ExcludeTimeSlots() = default;
// Defined here because the header only forward-declares TWClass_Table, and the unique_ptr needs
// the complete type to delete it.
TWClass_Regression_ExcludeTimeSlots::~TWClass_Regression_ExcludeTimeSlots() = default;

void TWClass_Regression_ExcludeTimeSlots::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_Regression_ExcludeTimeSlot::StaticClass());
}

void TWClass_Regression_ExcludeTimeSlots::DoneRuntimeFields()
{
    FTimeSlotTable.reset();
    TW_Borlex::DoneRuntimeFields();
}

void TWClass_Regression_ExcludeTimeSlots::CheckPropertyValues()
{
    using namespace TWRegressionExcludeDetail;
    TW_Borlex::CheckPropertyValues();
    // A table that exists is kept, so a repeated call does not overwrite rows being edited. It
    // also means that slots added later through AddSlot do not appear in it.
    if (FTimeSlotTable)
        return;
    FTimeSlotTable = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs& fields = *FTimeSlotTable->TableStructure()->FieldDefs();
    // The order of these two calls fixes the field positions: 0 is the start and 1 the end. The
    // loop below and TableToClass address the fields by these numbers.
    fields.AddTimeStampFieldDef(LocalizedString(TextFrom), QString());
    fields.AddTimeStampFieldDef(LocalizedString(TextTo), QString());
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_Regression_ExcludeTimeSlot* slot = Slot(i)) {
            TWClass_Record* record = FTimeSlotTable->AppendRecord();
            record->SetValueTimeStamp(0, slot->StartDateTime());
            record->SetValueTimeStamp(1, slot->EndDateTime());
        }
}

void TWClass_Regression_ExcludeTimeSlots::GetCollectionClassInfo(TCollectionOptions& options) const
{
    TW_Borlex::GetCollectionClassInfo(options);
    options.CollectionFrameOption = TCollectionFrameOption::tcfb_allbuttons;
    options.CollectionClass = &TWClass_Regression_ExcludeTimeSlot::StaticClass();
    options.PropsMsg = 203;
    options.MinItemCount = 0;
}

TWClass_Regression_ExcludeTimeSlot* TWClass_Regression_ExcludeTimeSlots::Slot(qsizetype index) const
{
    // An index out of range and an item of another class both give null, which is why the loops in
    // this class test the result.
    return index >= 0 && index < Count() ? dynamic_cast<TWClass_Regression_ExcludeTimeSlot*>(CollectionItemClass(index))
                                         : nullptr;
}

// Stores the bounds as given. The order matters to the caller: a slot from 5.0 to 3.0 would
// contain no time at all, since no value is both at least 5.0 and at most 3.0.
TWClass_Regression_ExcludeTimeSlot* TWClass_Regression_ExcludeTimeSlots::AddSlot(double start, double end)
{
    auto* slot = AddClassToCollection<TWClass_Regression_ExcludeTimeSlot>();
    slot->SetStartDateTime(start);
    slot->SetEndDateTime(end);
    return slot;
}

void TWClass_Regression_ExcludeTimeSlots::TableToClass()
{
    if (!FTimeSlotTable)
        return;
    // The old slots go first, because the table already holds a row for each slot it was built
    // from and these would otherwise be stored twice.
    while (Count() > 0)
        FreeCollectionItem(CollectionItemClass(Count() - 1));
    for (int32_t r = 0; r < FTimeSlotTable->RecordCount(); ++r) {
        const TWClass_Record* record = FTimeSlotTable->GetRecord(r);
        // A row still being typed (one date missing) is no slot yet.
        if (record->GetValueEmpty(0) || record->GetValueEmpty(1))
            continue;
        // A row with 10.0 and 8.0 becomes the slot 8.0 to 10.0, while a row with 8.0 and 8.0 adds
        // nothing.
        double start = record->GetValueTimeStamp(0);
        double end = record->GetValueTimeStamp(1);
        if (start > end)
            std::swap(start, end);
        if (start != end)
            AddSlot(start, end);
    }
}

bool TWClass_Regression_ExcludeTimeSlots::Contains(double dateTime) const
{
    // The first slot that holds the time decides, so slots may overlap and need no sorting. An
    // empty collection gives false.
    for (qsizetype i = 0; i < Count(); ++i)
        if (const TWClass_Regression_ExcludeTimeSlot* slot = Slot(i); slot && slot->Contains(dateTime))
            return true;
    return false;
}

// --- Settings ---

void TWClass_Regression_ExcludeSettings::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_Regression_ExcludeTimeSlots>(PropRegression_ExcludeTimeSlots);
}

QString TWClass_Regression_ExcludeSettings::GetUserClassName() const
{
    return LocalizedString(TWRegressionExcludeDetail::TextExcludeValues);
}

TWClass_Regression_ExcludeTimeSlots* TWClass_Regression_ExcludeSettings::Regression_ExcludeTimeSlots() const
{
    return ChildAs<TWClass_Regression_ExcludeTimeSlots>(PropRegression_ExcludeTimeSlots);
}

// Without a slots child or an editing table this changes nothing, and the stored slots stay as
// they are.
void TWClass_Regression_ExcludeSettings::SaveSettings()
{
    if (TWClass_Regression_ExcludeTimeSlots* timeSlots = Regression_ExcludeTimeSlots())
        timeSlots->TableToClass();
}

bool TWClass_Regression_ExcludeSettings::DateTimeInExcludeSlots(double dateTime) const
{
    const TWClass_Regression_ExcludeTimeSlots* timeSlots = Regression_ExcludeTimeSlots();
    // A missing slots child means that no time is excluded.
    return timeSlots && timeSlots->Contains(dateTime);
}
