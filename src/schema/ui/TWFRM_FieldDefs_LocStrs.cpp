/*
 * Edits a list of field definitions on top of the collection grid and keeps the field names valid.
 * PrepareTable sorts the list and adapts the options column, and SetupGrid installs the callbacks
 * that create items, check names and write posted rows back. ValidateName tests a name while its
 * row is edited; FrameIsValid repeats the same tests on the collection itself, which also reaches
 * names that were never edited. Changes made by posting or deleting end in WriteBack followed by
 * PropertyChange.
 */
#include "schema/ui/TWFRM_FieldDefs_LocStrs.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_LocalizeStrings.h"
#include "foundation/text/TW_Variant.h"
#include "gui/TBorlexSpeedButton.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/ui/SchemaFrameHooks.h"
#include "schema/ui/TBorlexDataGrid.h"

using namespace Qt::StringLiterals;

namespace TWFRM_FieldDefs_LocStrsDetail {

// Grid fields of the LOCSTRS structure.
constexpr int NameField = 1;
constexpr int CntField = 5;
constexpr int OptField = 6;

} // namespace TWFRM_FieldDefs_LocStrsDetail

using namespace TWFRM_FieldDefs_LocStrsDetail;

// The position in the list is the bit number, so obsolete bits must keep their "veraltet" entries.
// Entry 14, the write lock, stands for 1 << 14 = 16384.
const QStringList& TWFRM_FieldDefs_LocStrs::OptionNames()
{
    static const QStringList names{
        u"Index"_s,
        u"Unique - Index (0 muß dann gesetzt sein)"_s,
        u" >In Schichtdaten: Dieses Feld wird für Signatur (primär) benutzt >In Stammdaten: enthält "
        u"Grundwasserstand gemessen (Symbol=1) >In Meßwerten: Ist das Offsetfeld im Datentyp"_s,
        u"Signatur (sekundär), (Grundwasser: Symbol=2)"_s,
        u"Signatur (tertiär), (Grundwasser: Symbol=3)"_s,
        u"Pflichtfeld (in Tabelleneditoren automatisch)in Masken hängt es von der Maske ab"_s,
        u"Dic: Unterscheidung, ob Kombobox (an) oder Feld mit Fragezeichen (aus)"_s,
        u"Dic: (Bit 6 aus): an  : es ist nur ein Schlüssel erlaubt aus : es sind mehrere Schlüssel "
        u"erlaubt (Bit 6 an) : an  : Lange Texte können editiert werden aus : Lange Texte können nicht "
        u"editiert werden"_s,
        u"veraltet"_s,
        u"veraltet"_s,
        u"WithoutChangeProtocol (Messwerte) die Änderung dieses Parameter wird nicht protokolliert"_s,
        u"veraltet"_s,
        u"Zur Laufzeit immer aktiv: negativer Wert zugelassen (Messwerte)"_s,
        u"anorganisch (Messwerte)"_s,
        u"Schreibsperre (Messwerte) (wenn gesetzt, nur Lesefeld)"_s,
        u"veraltet"_s,
        u"Einmaliges Editieren (z.B. BarCode-Datenfeld)"_s,
        u"Kombo Schlüssel (statt Langname) in DB schreiben"_s,
        u"TVQK_SingleNorm Umkodierung des Normtextes während der Eingabe"_s,
        u"Eingabevalidierung aus, Verwendung in allen W1 Zahlenfeldern"_s,
        u"Letztes FixedCol-Field"_s,
        u"Wert wird in neuen Datensatz übernommen (Messwerte)"_s,
        u"Exponent-Anzeige im Editfeld"_s,
        u"AlarmFeld, in das ein EventGenerator den Descriptor des auslösenden DatenTyps eintragen kann"_s,
        u"AlarmFeld, in das ein EventGenerator den auslösenden Parameter eintragen kann"_s,
    };
    return names;
}

// Thirteen entries for grid fields 0 to 12. Fields 0 and 1 both hold property 1; from field 1 on,
// field n holds property n.
const std::vector<uint8_t>& TWFRM_FieldDefs_LocStrs::FieldProperties()
{
    // TAB_DESC carries the name as well; it is not shown.
    static const std::vector<uint8_t> properties{1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    return properties;
}

// FieldProperties is static and can therefore be called before the base is constructed; TopPanel
// exists once the base constructor is done.
TWFRM_FieldDefs_LocStrs::TWFRM_FieldDefs_LocStrs(QWidget* owner)
    : TW3CollectionGridFrame(owner, u"LOCSTRS"_s, FieldProperties())
{
    FDeleteButton = new TBorlexSpeedButton(TopPanel());
    FDeleteButton->setObjectName(u"spd_Delete"_s);
    FDeleteButton->move(4, 3);
    connect(FDeleteButton, &QToolButton::clicked, this, [this] { DeleteClick(); });
}

TWClass_FieldDefs* TWFRM_FieldDefs_LocStrs::FieldDefs() const
{
    return dynamic_cast<TWClass_FieldDefs*>(GetPropertyClassObject());
}

void TWFRM_FieldDefs_LocStrs::PrepareTable(TWClass_TableStructure& structure, TW_Borlex& collection)
{
    if (TWClass_FieldDef* options = structure.FieldDefs()->FieldDef(OptField)) {
        // The options are edited as a number through a button in the cell.
        options->SetField_Dic(u"@BTNDICT"_s);
        // A text of 20 characters has room for every option value, as the largest 32-bit number,
        // 4294967295, has 10 digits.
        options->SetField_Type(u"C"_s);
        options->SetField_Len(20);
    }
    // Sorted before the copy, so the grid rows come up in counter order.
    collection.SortUpByValue(TWClass_FieldDef::PropField_Cnt, false);
}

void TWFRM_FieldDefs_LocStrs::SetupGrid(TBorlexDataGrid& grid)
{
    grid.ShowFields({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    grid.OnAfterInsertRecord = [this](TWClass_Record* record) {
        TWClass_FieldDefs* list = FieldDefs();
        if (!list)
            return;
        // The item joins the collection at once, so the new row has a tag for ItemOf. The cast to
        // TW_Borlex must stay, since ItemOf casts back from exactly that type.
        record->BorlexTag = static_cast<TW_Borlex*>(list->AddClassToCollection<TWClass_FieldDef>());
        record->SetValue(OptField, u"0"_s);
        record->SetValue(CntField, QString::number(Table()->RecordCount()));
    };
    // The value is passed on by reference, so the trimmed upper-case name from ValidateName
    // reaches the grid.
    grid.OnValidateValue = [this](TWClass_Record* record, int fieldIndex, QString& value) {
        return fieldIndex != NameField || ValidateName(record, value);
    };
    grid.OnRecordPost = [this](TWClass_Record* record) {
        // Fields 0 and 1 go to the same property. The hidden one is brought level before the
        // write, or its old name would compete with the new one.
        record->SetValue(0, record->GetValue(NameField));
        WriteBack();
        PropertyChange(0);
    };
}

TWClass_LocalizeStrings* TWFRM_FieldDefs_LocStrs::ItemTranslations(TW_Borlex* item) const
{
    auto* field = dynamic_cast<TWClass_FieldDef*>(item);
    return field ? field->Field_LongLocalizeStrings() : nullptr;
}

// Normalizes the name and then tests it for form, reserved words and duplicates, reporting the
// first failure. " depth " becomes "DEPTH" before any test.
bool TWFRM_FieldDefs_LocStrs::ValidateName(TWClass_Record* record, QString& name)
{
    name = name.trimmed().toUpper();
    // A scratch field applies the naming rules of the field class without touching the field being
    // edited.
    auto scratch = TW_Borlex::CreateRoot<TWClass_FieldDef>();
    scratch->SetField_Name(name);
    if (!scratch->IsValidFieldName()) {
        MessageBoxResFmt(8616, {TWVariant(name)}, 2787, mtError);
        return false;
    }
    if (scratch->HasReservedNameObject()) {
        MessageBoxResFmt(5148, {TWVariant(name)}, 2787, mtError);
        return false;
    }
    // Two fields of one table cannot share a name.
    for (int32_t i = 0; i < Table()->RecordCount(); ++i) {
        const TWClass_Record* other = Table()->GetRecord(i);
        // The record is skipped by its address, so a row may keep its own name. Case is ignored
        // because rows that were only loaded can still hold lower-case names.
        if (other != record && other->GetValue(NameField).compare(name, Qt::CaseInsensitive) == 0) {
            MessageBoxResFmt(1036, {TWVariant(name)}, 2787, mtError);
            return false;
        }
    }
    return true;
}

void TWFRM_FieldDefs_LocStrs::EditFieldOptions(int row)
{
    TWClass_Record* record = Table() ? Table()->FindRecord(row) : nullptr;
    if (!record)
        return;
    bool ok = false;
    // An empty or non-numeric cell opens the dialog with no bit set; "16385" opens it with bits 0
    // and 14.
    uint32_t value = record->GetValue(OptField).toUInt(&ok);
    if (!ok)
        value = 0;
    // Grid() needs no test of its own: once BuildGrid is done, a table exists only together with a
    // grid.
    if (ExecuteOptionBitsDialog(value, LocalizedString(3675), OptionNames()))
        Grid()->EditCell(row, OptField, QString::number(value));
}

void TWFRM_FieldDefs_LocStrs::DeleteClick()
{
    if (!Grid() || !Grid()->FocusedRecord())
        return;
    // The translations shown belong to the focused row's item, so they are let go before that row
    // is deleted.
    FreeTranslations();
    Grid()->DeleteSelectedRecords();
    WriteBack();
    PropertyChange(0);
}

bool TWFRM_FieldDefs_LocStrs::FrameIsValid(bool showErrorMessage)
{
    TWClass_FieldDefs* fields = FieldDefs();
    if (!fields || !Table())
        return true;
    // The open cell edit is posted and the table written back first; otherwise the loop would test
    // the list without the last input.
    Grid()->PostEditValue();
    WriteBack();
    QStringList seen;
    for (qsizetype i = 0; i < fields->Count(); ++i) {
        TWClass_FieldDef* field = fields->FieldDef(i);
        if (!field)
            continue;
        const QString name = field->Field_Name().toUpper();
        if (name != field->Field_Name())
            field->SetField_Name(name);
        // Same tests, order and message numbers as in ValidateName. With "Depth" and "DEPTH" in
        // the list, the second one fails with 1036.
        uint16_t error = 0;
        if (!field->IsValidFieldName())
            error = 8616;
        else if (field->HasReservedNameObject())
            error = 5148;
        else if (seen.contains(name))
            error = 1036;
        if (error) {
            if (showErrorMessage)
                MessageBoxResFmt(error, {TWVariant(name)}, 2787, mtError);
            return false;
        }
        seen.append(name);
    }
    // Reached only when every name has passed; a failed check leaves the order alone.
    fields->SortUpByValue(TWClass_FieldDef::PropField_Cnt, false);
    return true;
}
