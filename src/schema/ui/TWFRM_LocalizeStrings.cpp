/*
 * Shows the translations of one text as a small table and stores each edited text straight into
 * the strings object. SetupEdits rebuilds the table and grid from scratch under a setup guard.
 * Both grid callbacks lead to StoreText, which finds the language through the row's LANGID and
 * reports a change only if the text differs. As in the collection grid, the grid must be deleted
 * before its table.
 */
#include "schema/ui/TWFRM_LocalizeStrings.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/resources/TW_StringResources.h"
#include "foundation/text/Ext_Units.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/ui/TBorlexDataGrid.h"

#include <QHeaderView>

using namespace Qt::StringLiterals;

namespace TWFRM_LocalizeStringsDetail {

// Bit 14 of the field options, 1 << 14 = 16384, the write lock in the option names of the field
// list frame.
constexpr uint32_t FieldReadOnly = 16384;

} // namespace TWFRM_LocalizeStringsDetail

TWFRM_LocalizeStrings::TWFRM_LocalizeStrings(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(400, 300);
    AlignClient = true;
}

TWFRM_LocalizeStrings::~TWFRM_LocalizeStrings()
{
    FreeGrid();
}

TWClass_LocalizeStrings* TWFRM_LocalizeStrings::Strings() const
{
    return dynamic_cast<TWClass_LocalizeStrings*>(GetPropertyClassObject());
}

void TWFRM_LocalizeStrings::FreeGrid()
{
    if (FEditGrid) {
        FEditGrid->ReleaseViews();
        delete FEditGrid;
        FEditGrid = nullptr;
    }
    FEditTable.reset();
}

void TWFRM_LocalizeStrings::SetupEdits()
{
    using namespace TWFRM_LocalizeStringsDetail;
    TSetupGuard guard(this);
    FreeGrid();
    TWClass_LocalizeStrings* strings = Strings();
    if (!strings)
        return;
    FEditTable = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_TableStructure* structure = FEditTable->TableStructure();
    structure->Description()->SetAllowInsertRecord(false);
    structure->Description()->SetAllowDeleteRecord(false);
    TWClass_FieldDefs* fields = structure->FieldDefs();
    const bool memo = strings->MemoContent();
    fields->AddField(u"LANG"_s, u"C"_s, LocalizedString(4319), FieldReadOnly, 1, 0, 40);
    // Memo content gets a memo column with length 0, other strings a text column limited to 255.
    fields->AddField(u"TEXT"_s, memo ? u"M"_s : u"C"_s, LocalizedString(1008), 0, 2, 0, memo ? 0 : 255);
    fields->AddField(u"LANGID"_s, u"N"_s, u"ID"_s, FieldReadOnly, 3, 0, 4);
    structure->PrepareValidationOptions(tuc_original);

    const int32_t hidden = strings->HiddenResourceLanguage();
    for (int language = gstr_german; language <= TResourceLanguageLast; ++language) {
        // Skipping a language puts row numbers and languages out of step, so a row is identified
        // by its LANGID and never by its position.
        if (language == hidden)
            continue;
        TWClass_Record* record = FEditTable->AppendRecord();
        record->SetValue(FieldLang,
                         LocalizedString(TWClass_StringResources::GetLanguageNameResourceID(language)));
        record->SetValue(FieldText, strings->GetString(static_cast<TResourceLanguage>(language)));
        record->SetValue(FieldLangId, QString::number(language));
    }

    FEditGrid = TBorlexDataGrid::Create(FindFramePanel());
    // The filled table is kept without a grid, so EditTable() still gives the rows.
    if (!FEditGrid)
        return;
    FEditGrid->setObjectName(u"EditGrid"_s);
    FEditGrid->AlignClientWithMargins(FindFramePanel(), 6, 6, 6, 6);
    FEditGrid->Initialize(FEditTable.get());
    // LANGID stays out of view but remains in the record for StoreText.
    FEditGrid->ShowFields({FieldLang, FieldText});
    FEditGrid->OnCanEditCell = [](const TWClass_Record*, int fieldIndex) { return fieldIndex == FieldText; };
    // Validation stores the new value before the record is posted. The later post calls StoreText
    // again, which then finds equal text and does nothing.
    FEditGrid->OnValidateValue = [this](TWClass_Record* record, int fieldIndex, QString& value) {
        if (fieldIndex == FieldText && !InSetup())
            StoreText(record, value);
        return true;
    };
    FEditGrid->OnRecordPost = [this](TWClass_Record* record) {
        if (!InSetup())
            StoreText(record, record->GetValue(FieldText));
    };
    FEditGrid->ApplyBestFit();
    // The language column as wide as its names, the texts take the rest.
    FEditGrid->horizontalHeader()->setSectionResizeMode(FieldText, QHeaderView::Stretch);
    FEditGrid->SetEditMode(true);
}

// Ignores a missing record, an unreadable LANGID and a number outside the language range, which is
// tested before the cast to the enum.
void TWFRM_LocalizeStrings::StoreText(const TWClass_Record* record, const QString& text)
{
    TWClass_LocalizeStrings* strings = Strings();
    bool ok = false;
    const int language = record ? record->GetValue(FieldLangId).toInt(&ok) : 0;
    if (!strings || !ok || language < gstr_german || language > TResourceLanguageLast)
        return;
    const auto resourceLanguage = static_cast<TResourceLanguage>(language);
    // Without this test each post would report a change, even when no text was altered.
    if (strings->GetString(resourceLanguage) == text)
        return;
    strings->SetString(resourceLanguage, text);
    PropertyChange(201);
}
