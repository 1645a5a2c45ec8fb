#pragma once

#include "gui/TW3PropertyFrame.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QTabWidget;
class TMEMClass_MesValueExtension;
class TPJO_Database;
class TWClass_FieldDef;
class TWClass_MeasurementDataType;
class TWClass_Record;

// The extension of the focused measured value below the measurement editor's grid: its qualifier,
// quantification limit, method and remark (always), the laboratory data (for data types with
// extended parameters) and the laboratory status (for data types with laboratory conditions). A
// field is offered only where the data type's value-extension table has its column. Every change
// goes straight into the record's value (made when missing) and is reported to the owner with the
// change code; Cancel gives back the extension as it was bound.
class TWFRM_MesValueExtension : public TW3PropertyFrame
{
public:
    // The change codes reported through the frame handler.
    static constexpr uint16_t ChangeQualifier = 303;
    static constexpr uint16_t ChangeValue = 302;
    enum TPage : int
    {
        evp_Measurement = 0,
        evp_Laboratory = 1,
        evp_Status = 2,
    };

    explicit TWFRM_MesValueExtension(QWidget* owner = nullptr);
    ~TWFRM_MesValueExtension() override;

    // Shows the pages the data type's options allow and opens the page last used for it.
    void SetDataType(const TWClass_MeasurementDataType* dataType);
    const TWClass_MeasurementDataType* DataType() const { return FDataType; }
    // Binds the value of the record's field (none, or field index -1: unbound, all cleared); the
    // labels follow the columns of the value-extension table for the field's type.
    void SetupFrame(TPJO_Database* database, TWClass_Record* record, const TWClass_FieldDef* field,
                    int fieldIndex);
    void SetupEdits() override;
    // The edits follow the permission and their labels.
    void SetupEditMode(bool allowEdit);
    // The bound extension as it was bound; the record counts as unchanged.
    void CancelEdit();
    void LanguageChanged();

    TWClass_Record* CurrentRecord() const { return FRecord; }
    int FieldIndex() const { return FFieldIndex; }
    TMEMClass_MesValueExtension* MesValExt() const { return FMesValExt; }
    // Asked once before the frame writes into a record (the owner starts the record's edit, so
    // that leaving it writes it and Esc restores it).
    std::function<void(TWClass_Record*)> OnBeforeChange;

    // ---- What the frame shows (keys are the extension's key numbers)
    QTabWidget* Pages() const { return FPages; }
    QWidget* Edit(int key) const { return FEdits.value(key); }
    QLabel* Label(int key) const { return FLabels.value(key); }
    QLabel* UnitLabel() const { return FUnitLabel; }
    bool PageShown(int page) const;

private:
    struct TField;
    void BuildPage(int page, uint16_t caption);
    void FillLists();
    void ShowExtension();
    void ClearExtensionEdits();
    void EnableExtensionFields();
    // The record's value (made when missing) with its extension; none without a bound value.
    TMEMClass_MesValueExtension* EnsureExtension();
    void FieldChanged(int key);
    void ChangeField(int key);
    void PageChanged(int page);
    bool ColumnExists(const QString& column) const;

    TPJO_Database* FDatabase = nullptr;
    const TWClass_MeasurementDataType* FDataType = nullptr;
    TWClass_Record* FRecord = nullptr;
    const TWClass_FieldDef* FField = nullptr;
    int FFieldIndex = -1;
    TMEMClass_MesValueExtension* FMesValExt = nullptr;
    std::unique_ptr<TMEMClass_MesValueExtension> FBackupMesValExt;
    bool FAllowEdit = false;
    bool FInSetup = false;
    QTabWidget* FPages = nullptr;
    QWidget* FPageWidgets[3] = {nullptr, nullptr, nullptr};
    QHash<int, QWidget*> FEdits;
    QHash<int, QLabel*> FLabels;
    QLabel* FUnitLabel = nullptr;
};
