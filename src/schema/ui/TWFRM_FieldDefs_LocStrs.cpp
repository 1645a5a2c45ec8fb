#include "schema/ui/TWFRM_FieldDefs_LocStrs.h"

#include "foundation/model/TW_Variant.h"
#include "foundation/text/LocalizedString.h"
#include "foundation/text/TW_LocalizeStrings.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_SystemStructures.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/ui/TBorlexCxGrid.h"
#include "schema/ui/TWLocalizeSubFrame.h"
#include "shell/commands/TW_MessageDialogs.h"
#include "shell/ui/TBorlexGroupBox.h"
#include "shell/ui/TBorlexPanel.h"
#include "shell/ui/TBorlexSpeedButton.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TWFRM_FieldDefs_LocStrsDetail {

// Grid fields of the LOCSTRS structure.
constexpr int NameField = 1;
constexpr int CntField = 5;
constexpr int OptField = 6;

TOptionBitsDialogHook& OptionBitsHook()
{
    static TOptionBitsDialogHook hook;
    return hook;
}

} // namespace TWFRM_FieldDefs_LocStrsDetail

using namespace TWFRM_FieldDefs_LocStrsDetail;

TOptionBitsDialogHook SetOptionBitsDialogHook(TOptionBitsDialogHook hook)
{
    TOptionBitsDialogHook old = std::move(OptionBitsHook());
    OptionBitsHook() = std::move(hook);
    return old;
}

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

const std::vector<uint8_t>& TWFRM_FieldDefs_LocStrs::FieldProperties()
{
    // TAB_DESC carries the name as well; it is not shown.
    static const std::vector<uint8_t> properties{1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    return properties;
}

TWFRM_FieldDefs_LocStrs::TWFRM_FieldDefs_LocStrs(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(560, 420);
    AlignClient = true;
    QWidget* panel = FindFramePanel();
    FTopPanel = new TBorlexPanel(panel);
    FTopPanel->setObjectName(u"pan_Top"_s);
    FTopPanel->AlignMarginsHeight(bal_Top, 0, 0, 0, 0, 30);
    FDeleteButton = new TBorlexSpeedButton(FTopPanel);
    FDeleteButton->setObjectName(u"spd_Delete"_s);
    FDeleteButton->move(4, 3);
    connect(FDeleteButton, &QToolButton::clicked, this, [this] { DeleteClick(); });
    auto* group = new TBorlexGroupBox(panel);
    group->setObjectName(u"grp_Localize"_s);
    group->setTitle(LocalizedString(1880));
    TBorlexAlignment::Apply(group, bal_Bottom, QMargins(0, 0, 0, 0));
    group->resize(group->width(), 140);
    auto* groupLayout = new QVBoxLayout(group);
    FLocalizePanel = new TBorlexPanel(group);
    FLocalizePanel->setObjectName(u"pan_Localize"_s);
    groupLayout->addWidget(FLocalizePanel);
    FClientPanel = new TBorlexPanel(panel);
    FClientPanel->setObjectName(u"pan_Client"_s);
    FClientPanel->setGeometry(0, 30, 560, 250);
    FLocalize = std::make_unique<TWLocalizeSubFrame>(this, FLocalizePanel);
}

TW3PropertyFrame* TWFRM_FieldDefs_LocStrs::LocalizeFrame() const
{
    return FLocalize->Frame();
}

TWFRM_FieldDefs_LocStrs::~TWFRM_FieldDefs_LocStrs()
{
    FLocalize->Free();
    ReleaseGrid();
}

TWClass_FieldDefs* TWFRM_FieldDefs_LocStrs::FieldDefs() const
{
    return dynamic_cast<TWClass_FieldDefs*>(GetPropertyClassObject());
}

void TWFRM_FieldDefs_LocStrs::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    TSetupGuard guard(this);
    BuildGrid();
}

void TWFRM_FieldDefs_LocStrs::ReleaseGrid()
{
    if (FGrid) {
        FGrid->ReleaseViews();
        delete FGrid;
        FGrid = nullptr;
    }
    FTable.reset();
}

void TWFRM_FieldDefs_LocStrs::BuildGrid()
{
    FLocalize->Free();
    ReleaseGrid();
    TWClass_FieldDefs* fields = FieldDefs();
    if (!fields)
        return;
    FTable = TW_Borlex::CreateRoot<TWClass_Table>();
    if (const TWClass_TableStructure* system = SystemStructures().GetSystemStructure(u"LOCSTRS"_s))
        FTable->TableStructure()->AssignClass(system);
    if (TWClass_FieldDef* options = FTable->TableStructure()->FieldDefs()->FieldDef(OptField)) {
        // The options are edited as a number through a button in the cell.
        options->SetField_Dic(u"@BTNDICT"_s);
        options->SetField_Type(u"C"_s);
        options->SetField_Len(20);
    }
    fields->SortUpByValue(TWClass_FieldDef::PropField_Cnt, false);
    FTable->CollectionClassToTable(fields, FieldProperties());

    FGrid = new TBorlexCxGrid(FClientPanel);
    FGrid->setObjectName(u"GGrid"_s);
    FGrid->AlignClientWithMargins(FClientPanel, 6, 6, 6, 6);
    FGrid->ShowFields({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    FGrid->Initialize(FTable.get());
    FGrid->SetEditMode(true);
    FGrid->OnAfterInsertRecord = [this](TWClass_Record* record) {
        TWClass_FieldDefs* list = FieldDefs();
        if (!list)
            return;
        record->BorlexTag = static_cast<TW_Borlex*>(list->AddClassToCollection<TWClass_FieldDef>());
        record->SetValue(OptField, u"0"_s);
        record->SetValue(CntField, QString::number(FTable->RecordCount()));
    };
    FGrid->OnValidateValue = [this](TWClass_Record* record, int fieldIndex, QString& value) {
        return fieldIndex != NameField || ValidateName(record, value);
    };
    FGrid->OnRecordPost = [this](TWClass_Record* record) {
        record->SetValue(0, record->GetValue(NameField));
        WriteBack();
        PropertyChange(0);
    };
    FGrid->OnFocusedRecordChanged = [this](TWClass_Record* record) { ShowLocalizeFrame(record); };
}

bool TWFRM_FieldDefs_LocStrs::ValidateName(TWClass_Record* record, QString& name)
{
    name = name.trimmed().toUpper();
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
    for (int32_t i = 0; i < FTable->RecordCount(); ++i) {
        const TWClass_Record* other = FTable->GetRecord(i);
        if (other != record && other->GetValue(NameField).compare(name, Qt::CaseInsensitive) == 0) {
            MessageBoxResFmt(1036, {TWVariant(name)}, 2787, mtError);
            return false;
        }
    }
    return true;
}

void TWFRM_FieldDefs_LocStrs::WriteBack()
{
    TWClass_FieldDefs* fields = FieldDefs();
    if (!fields || !FTable)
        return;
    // The translations frame shows an object the rebuilt list replaces.
    const bool hadLocalizeFrame = FLocalize->Frame() != nullptr;
    FLocalize->Free();
    FTable->CollectionTableToClass(fields, FieldProperties());
    if (hadLocalizeFrame && FGrid)
        ShowLocalizeFrame(FGrid->FocusedRecord());
}

void TWFRM_FieldDefs_LocStrs::ShowLocalizeFrame(TWClass_Record* record)
{
    auto* field =
        dynamic_cast<TWClass_FieldDef*>(record ? static_cast<TW_Borlex*>(record->BorlexTag) : nullptr);
    FLocalize->Show(field ? field->Field_LongLocalizeStrings() : nullptr);
}

void TWFRM_FieldDefs_LocStrs::EditFieldOptions(int row)
{
    TWClass_Record* record = FTable ? FTable->FindRecord(row) : nullptr;
    if (!record || !OptionBitsHook())
        return;
    bool ok = false;
    uint32_t value = record->GetValue(OptField).toUInt(&ok);
    if (!ok)
        value = 0;
    if (OptionBitsHook()(value, LocalizedString(3675), OptionNames()))
        FGrid->EditCell(row, OptField, QString::number(value));
}

void TWFRM_FieldDefs_LocStrs::DeleteClick()
{
    if (!FGrid || !FGrid->FocusedRecord())
        return;
    FLocalize->Free();
    FGrid->DeleteSelectedRecords();
    WriteBack();
    PropertyChange(0);
}

bool TWFRM_FieldDefs_LocStrs::FrameIsValid(bool showErrorMessage)
{
    TWClass_FieldDefs* fields = FieldDefs();
    if (!fields || !FTable)
        return true;
    FGrid->PostEditValue();
    WriteBack();
    QStringList seen;
    for (qsizetype i = 0; i < fields->Count(); ++i) {
        TWClass_FieldDef* field = fields->FieldDef(i);
        if (!field)
            continue;
        const QString name = field->Field_Name().toUpper();
        if (name != field->Field_Name())
            field->SetField_Name(name);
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
    fields->SortUpByValue(TWClass_FieldDef::PropField_Cnt, false);
    return true;
}
