#include "measurements/ui/TWFRM_ParameterViews.h"

#include "commands/TW_MessageDialogs.h"
#include "dictionaries/TW_DictionarySystemLoader.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/ui/TDlgSearchCode.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/text/Ext_Units.h"
#include "foundation/text/TW_Variant.h"
#include "foundation/units/TW_GUnitSystem.h"
#include "foundation/units/TW_GUnitSystem_UnitsGroup.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexSpeedButton.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/hooks/TW_DictionaryHooks.h"
#include "schema/tables/TW_ParameterView.h"
#include "schema/tables/TW_ParameterViews.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "schema/ui/TBorlexDataGrid.h"
#include "schema/units/TW_UnitSystem.h"
#include "schema/units/TW_UnitSystems.h"
#include "schema/units/TW_UnitSystemsHolder.h"

using namespace Qt::StringLiterals;

namespace TWFRM_ParameterViewsDetail {

constexpr uint16_t MeasurementDataTypeClass = 578;
constexpr uint32_t RequiredOneCode = 160;
constexpr uint32_t ReadOnlyField = 16384;
const QString UnitsDictionary = u"%IMDUNS"_s;
const QString UnitSystemsDictionary = u"%IMDUSS"_s;
const std::vector<uint8_t> ViewProperties{TWClass_ParameterView::PropUnitSymbol,
                                          TWClass_ParameterView::PropFormat,
                                          TWClass_ParameterView::PropDefaultValue};

// The registration the grids look their dictionaries up in.
TWClass_DictionaryRegistration* CurrentRegistration()
{
    if (auto* current =
            dynamic_cast<TWClass_DictionaryRegistration*>(&IBorlexDictionaryRegistration::Current()))
        return current;
    return DictionaryRegistration();
}

QString UnitLongName(const QString& symbol)
{
    const TWClass_GUnitSystem* units = UnitConversionSystem();
    return units ? units->GetUnitSymbolLongname(symbol, UserLanguage()) : symbol;
}

} // namespace TWFRM_ParameterViewsDetail

TWFRM_ParameterViews::TWFRM_ParameterViews(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(460, 185);
    QWidget* panel = FindFramePanel();
    auto* unitsLabel = new TBorlexLabel(panel);
    unitsLabel->setObjectName(u"lbl_ParameterViews"_s);
    unitsLabel->SetCaption(LocalizedString(8354));
    unitsLabel->setGeometry(6, 2, 200, 14);
    FPanUnitsGrid = new TBorlexPanel(panel);
    FPanUnitsGrid->setObjectName(u"pan_UnitsGrid"_s);
    FPanUnitsGrid->setGeometry(0, 0, 250, 185);
    unitsLabel->raise();
    FSBAdd = new TBorlexSpeedButton(panel);
    FSBAdd->setObjectName(u"SB_Add"_s);
    FSBAdd->BorlexSetup(200, 0, 0, 0, 4197, GlyphI_Plus, [this] { AddClick(); });
    FSBDel = new TBorlexSpeedButton(panel);
    FSBDel->setObjectName(u"SB_Del"_s);
    FSBDel->BorlexSetup(224, 0, 0, 0, 4200, GlyphI_Delete, [this] { DeleteClick(); });
    auto* systemsLabel = new TBorlexLabel(panel);
    systemsLabel->setObjectName(u"lbl_UnitSystems"_s);
    systemsLabel->SetCaption(LocalizedString(8639));
    systemsLabel->setGeometry(256, 2, 200, 14);
    FPanUnitSystems = new TBorlexPanel(panel);
    FPanUnitSystems->setObjectName(u"pan_UnitSystems"_s);
    FPanUnitSystems->setGeometry(250, 0, 210, 185);
    systemsLabel->raise();
    if (!Editable()) {
        FSBAdd->setEnabled(false);
        FSBDel->setEnabled(false);
    }
}

// The frame goes after the event that closed it, when its object may be gone already: what was
// typed is written when a row is posted and when the frame is checked, never here.
TWFRM_ParameterViews::~TWFRM_ParameterViews()
{
    FreeGrid(FGridUnits, FTableUnits);
    FreeGrid(FGridUnitSystems, FTableUnitSystems);
}

TWClass_ParameterViews* TWFRM_ParameterViews::Views() const
{
    return dynamic_cast<TWClass_ParameterViews*>(GetPropertyClassObject());
}

TWClass_FieldDef* TWFRM_ParameterViews::Field() const
{
    const TWClass_ParameterViews* views = Views();
    return views ? dynamic_cast<TWClass_FieldDef*>(views->ParentBorlex()) : nullptr;
}

bool TWFRM_ParameterViews::Editable() const
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    const TWClass_BorlexConfigSystem* system = config ? config->ConfigSystem() : nullptr;
    return !system || system->SystemEdit();
}

void TWFRM_ParameterViews::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    using namespace TWFRM_ParameterViewsDetail;
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    FIsMeasurementParameter = object && object->HasAsParent(MeasurementDataTypeClass);
    TSetupGuard guard(this);
    BuildUnitsGrid();
    BuildUnitSystemsGrid();
}

bool TWFRM_ParameterViews::FrameIsValid(bool showErrorMessage)
{
    WriteBack();
    return TW3PropertyFrame::FrameIsValid(showErrorMessage);
}

void TWFRM_ParameterViews::WriteBack()
{
    using namespace TWFRM_ParameterViewsDetail;
    if (FGridUnits)
        FGridUnits->PostEditValue();
    if (TWClass_ParameterViews* views = Views(); views && FTableUnits)
        FTableUnits->CollectionTableToClass(views, ViewProperties);
}

void TWFRM_ParameterViews::RebuildUnitsDictionary(const QString& currentSymbol)
{
    using namespace TWFRM_ParameterViewsDetail;
    QStringList items;
    const TWClass_FieldDef* field = Field();
    const TWClass_GUnitSystem* units = UnitConversionSystem();
    const TWClass_GUnitSystem_UnitsGroup* group =
        field && units ? units->GetUnitsGroup(field->Field_Unit()) : nullptr;
    if (group) {
        QStringList used;
        for (int32_t i = 0; FTableUnits && i < FTableUnits->RecordCount(); ++i)
            used.append(FTableUnits->GetRecord(i)->GetValue(FieldUnitName));
        QStringList symbols;
        group->GetSymbolsAsList(symbols);
        for (const QString& symbol : symbols) {
            if (!used.contains(symbol))
                items.append(symbol + u'\t' + UnitLongName(symbol));
        }
        items.append(currentSymbol.isEmpty() ? QString()
                                             : currentSymbol + u'\t' + UnitLongName(currentSymbol));
    }
    if (TWClass_DictionaryRegistration* registration = CurrentRegistration())
        registration->CreateInMemDic(UnitsDictionary, LocalizedString(8369), &items, UserLanguage());
    // Unit symbols are looked up by their code.
    TDlgSearchCode::SetSharedDisplayMode(1);
}

void TWFRM_ParameterViews::RebuildUnitSystemsDictionary()
{
    using namespace TWFRM_ParameterViewsDetail;
    QStringList items{LocalizedString(8628) + u'\t' + LocalizedString(8628)};
    for (int32_t i = 0; FTableUnits && i < FTableUnits->RecordCount(); ++i) {
        const QString symbol = FTableUnits->GetRecord(i)->GetValue(FieldUnitName);
        if (!symbol.isEmpty())
            items.append(symbol + u'\t' + UnitLongName(symbol));
    }
    if (TWClass_DictionaryRegistration* registration = CurrentRegistration())
        registration->CreateInMemDic(UnitSystemsDictionary, LocalizedString(8621), &items, UserLanguage());
    TDlgSearchCode::SetSharedDisplayMode(1);
}

void TWFRM_ParameterViews::FreeGrid(TBorlexDataGrid*& grid, std::unique_ptr<TWClass_Table>& table)
{
    if (grid) {
        grid->ReleaseViews();
        delete grid;
        grid = nullptr;
    }
    table.reset();
}

void TWFRM_ParameterViews::BuildUnitsGrid()
{
    using namespace TWFRM_ParameterViewsDetail;
    FreeGrid(FGridUnits, FTableUnits);
    TWClass_ParameterViews* views = Views();
    if (!views)
        return;
    FTableUnits = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_FieldDefs* fields = FTableUnits->TableStructure()->FieldDefs();
    TWClass_FieldDef* unit =
        fields->AddField(u"unitname"_s, u"C"_s, LocalizedString(8369), RequiredOneCode, 1, 0, 15);
    unit->SetField_Dic(UnitsDictionary);
    fields->AddField(u"feldformat"_s, u"C"_s, LocalizedString(8710), 0, 2, 0, 15);
    fields->AddField(u"felddefault"_s, u"C"_s, LocalizedString(7786), 0, 3, 0, 15);
    FTableUnits->CollectionClassToTable(views, ViewProperties);
    RebuildUnitsDictionary(QString());
    FTableUnits->TableStructure()->PrepareValidationOptions(tuc_original);
    FGridUnits = TBorlexDataGrid::Create(FPanUnitsGrid);
    if (!FGridUnits)
        return;
    FGridUnits->setObjectName(u"GridUnits"_s);
    FGridUnits->AlignClientWithMargins(FPanUnitsGrid, 6, 15 + 12, 6, 5);
    FGridUnits->Initialize(FTableUnits.get());
    FGridUnits->ShowFields(FIsMeasurementParameter
                               ? std::vector<int>{FieldUnitName, FieldFormat, FieldDefault}
                               : std::vector<int>{FieldUnitName, FieldFormat});
    FGridUnits->setEnabled(Editable());
    FGridUnits->OnFocusedRecordChanged = [this](TWClass_Record* record) {
        RebuildUnitsDictionary(record ? record->GetValue(FieldUnitName) : QString());
    };
    FGridUnits->OnValidateValue = [](TWClass_Record*, int fieldIndex, QString& value) {
        const QString text = value.trimmed();
        if (fieldIndex == FieldFormat && !text.isEmpty()) {
            double number = 0;
            if (!text.contains(u'.') || !Ext_TryStrToFloat(text, number)) {
                MessageBoxRes(8660, 2787, mtError);
                return false;
            }
        }
        if (fieldIndex == FieldDefault && !text.isEmpty() && !Ext_IsFloatText(text)) {
            MessageBoxRes(6064, 2787, mtError);
            return false;
        }
        return true;
    };
    FGridUnits->OnRecordPost = [this](TWClass_Record*) {
        if (InSetup())
            return;
        // The unit systems offer the display units as they are now.
        QMetaObject::invokeMethod(
            this,
            [this] {
                WriteBack();
                RebuildUnitSystemsDictionary();
                PropertyChange(0);
            },
            Qt::QueuedConnection);
    };
    FGridUnits->SetEditMode(true);
}

void TWFRM_ParameterViews::BuildUnitSystemsGrid()
{
    using namespace TWFRM_ParameterViewsDetail;
    FreeGrid(FGridUnitSystems, FTableUnitSystems);
    FUnitSystemGUIDs.clear();
    TWClass_ParameterViews* views = Views();
    if (!views)
        return;
    FTableUnitSystems = TW_Borlex::CreateRoot<TWClass_Table>();
    TWClass_TableStructure* structure = FTableUnitSystems->TableStructure();
    structure->Description()->SetAllowInsertRecord(false);
    structure->Description()->SetAllowDeleteRecord(false);
    TWClass_FieldDef* name = structure->FieldDefs()->AddField(
        u"unitsystemname"_s, u"C"_s, LocalizedString(8621), ReadOnlyField, 1, 0, 200);
    name->SetField_Fmt(u"40"_s);
    TWClass_FieldDef* symbol =
        structure->FieldDefs()->AddField(u"unitsymbol"_s, u"C"_s, LocalizedString(7182), 0, 2, 0, 200);
    symbol->SetField_Fmt(u"10"_s);
    symbol->SetField_Dic(UnitSystemsDictionary);
    RebuildUnitSystemsDictionary();
    const TWClass_UnitSystemsHolder* holder = UnitSystemsHolder();
    const TWClass_UnitSystems* systems = holder ? holder->UnitSystems() : nullptr;
    if (Field()) {
        for (qsizetype i = 1; systems && i < systems->UnitSystemCount(); ++i) {
            const TWClass_UnitSystem* system = systems->UnitSystem(i);
            if (!system)
                continue;
            TWClass_Record* record = FTableUnitSystems->AppendRecord();
            record->SetValue(FieldUnitSystemName, system->CurrentName());
            record->SetValue(FieldUnitSymbol, views->GetUnitSymbolByUnitSystemGUID(system->GetGUID()));
            FUnitSystemGUIDs.append(system->GetGUID());
        }
    }
    structure->PrepareValidationOptions(tuc_original);
    FGridUnitSystems = TBorlexDataGrid::Create(FPanUnitSystems);
    if (!FGridUnitSystems)
        return;
    FGridUnitSystems->setObjectName(u"GridUnitSystems"_s);
    FGridUnitSystems->AlignClientWithMargins(FPanUnitSystems, 0, 15 + 12, 6, 6);
    FGridUnitSystems->Initialize(FTableUnitSystems.get());
    FGridUnitSystems->setEnabled(Editable());
    FGridUnitSystems->OnCanEditCell = [](const TWClass_Record*, int fieldIndex) {
        return fieldIndex == FieldUnitSymbol;
    };
    FGridUnitSystems->OnRecordPost = [this](TWClass_Record* record) {
        if (InSetup() || !FTableUnitSystems)
            return;
        int row = -1;
        for (int32_t i = 0; i < FTableUnitSystems->RecordCount() && row < 0; ++i) {
            if (FTableUnitSystems->GetRecord(i) == record)
                row = i;
        }
        // The grids are built anew after the grid's own handling of the post.
        QMetaObject::invokeMethod(
            this, [this, row] { UnitSystemPosted(row); }, Qt::QueuedConnection);
    };
    FGridUnitSystems->SetEditMode(true);
}

void TWFRM_ParameterViews::UnitSystemPosted(int row)
{
    using namespace TWFRM_ParameterViewsDetail;
    TWClass_ParameterViews* views = Views();
    if (!views || !FTableUnitSystems || row < 0 || row >= FUnitSystemGUIDs.size() ||
        row >= FTableUnitSystems->RecordCount())
        return;
    const QString symbol = FTableUnitSystems->GetRecord(row)->GetValue(FieldUnitSymbol);
    const QString guid = FUnitSystemGUIDs.at(row);
    WriteBack();
    if (symbol.isEmpty() || symbol == LocalizedString(8628))
        views->DeleteUnitSystem(guid);
    else
        views->SetUnitSystem(symbol, guid);
    TSetupGuard guard(this);
    BuildUnitsGrid();
    PropertyChange(0);
}

void TWFRM_ParameterViews::Notify()
{
    if (OnFieldFmtLabelChangeNotify)
        OnFieldFmtLabelChangeNotify();
}

void TWFRM_ParameterViews::AddClick()
{
    TWClass_ParameterViews* views = Views();
    const TWClass_FieldDef* field = Field();
    if (!views || !field || !Editable())
        return;
    const QString symbol = views->GetFirstFreeUnitSymbol();
    if (symbol.isEmpty()) {
        const TWClass_GUnitSystem* units = UnitConversionSystem();
        MessageBoxResFmt(8657, {TWVariant(units ? units->GetUnitsGroupName(field->Field_Unit()) : QString())},
                         2787, mtError);
        return;
    }
    WriteBack();
    views->AddClassToCollection<TWClass_ParameterView>()->SetUnitSymbol(symbol);
    {
        TSetupGuard guard(this);
        BuildUnitsGrid();
        BuildUnitSystemsGrid();
    }
    PropertyChange(0);
    Notify();
}

void TWFRM_ParameterViews::DeleteClick()
{
    if (!FGridUnits || !FGridUnits->FocusedRecord() || !Editable())
        return;
    FGridUnits->DeleteSelectedRecords();
    WriteBack();
    {
        TSetupGuard guard(this);
        BuildUnitsGrid();
        BuildUnitSystemsGrid();
    }
    PropertyChange(0);
    Notify();
}

void TWFRM_ParameterViews::DeleteParameterRecords()
{
    TWClass_ParameterViews* views = Views();
    if (!views)
        return;
    if (FGridUnits)
        FGridUnits->PostEditValue();
    views->Clear();
    TSetupGuard guard(this);
    BuildUnitsGrid();
    BuildUnitSystemsGrid();
}
