#pragma once

#include "shell/ui/TW3PropertyFrame.h"

#include <QStringList>

#include <functional>
#include <memory>

class TBorlexCxGrid;
class TBorlexPanel;
class TBorlexSpeedButton;
class TWClass_FieldDefs;
class TWClass_Record;
class TWClass_Table;
class TWLocalizeSubFrame;

// Edits an integer as a set of option bits named by the list, in a dialog with the caption;
// true when the value changed. The frame framework installs its option dialog; until then the
// value stays as it is.
using TOptionBitsDialogHook =
    std::function<bool(uint32_t& value, const QString& caption, const QStringList& names)>;
TOptionBitsDialogHook SetOptionBitsDialogHook(TOptionBitsDialogHook hook);

// The frame of a field list: one grid row per field (name, type, length, decimals, counter,
// options, long name, dictionary, group, unit, format, default) and the translations of the
// focused field's long name. Names are stored in upper case and checked as they are typed.
class TWFRM_FieldDefs_LocStrs : public TW3PropertyFrame
{
public:
    explicit TWFRM_FieldDefs_LocStrs(QWidget* owner = nullptr);
    ~TWFRM_FieldDefs_LocStrs() override;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    // Every name valid, not reserved and used once; the list is sorted by its counters then.
    bool FrameIsValid(bool showErrorMessage) override;

    // The option names shown by the option dialog, bits 0 to 24.
    static const QStringList& OptionNames();
    // Grid field n holds the field property FieldProperties()[n].
    static const std::vector<uint8_t>& FieldProperties();

    TBorlexCxGrid* Grid() const { return FGrid; }
    TWClass_Table* Table() const { return FTable.get(); }
    TW3PropertyFrame* LocalizeFrame() const;
    TBorlexSpeedButton* DeleteButton() const { return FDeleteButton; }
    // The user button of the options cell of the row.
    void EditFieldOptions(int row);
    void DeleteClick();

private:
    TWClass_FieldDefs* FieldDefs() const;
    void BuildGrid();
    void ReleaseGrid();
    // The records go back into the field list; the translations frame follows the new objects.
    void WriteBack();
    void ShowLocalizeFrame(TWClass_Record* record);
    bool ValidateName(TWClass_Record* record, QString& name);

    std::unique_ptr<TWClass_Table> FTable;
    TBorlexCxGrid* FGrid = nullptr;
    TBorlexPanel* FTopPanel = nullptr;
    TBorlexPanel* FClientPanel = nullptr;
    TBorlexPanel* FLocalizePanel = nullptr;
    TBorlexSpeedButton* FDeleteButton = nullptr;
    std::unique_ptr<TWLocalizeSubFrame> FLocalize;
};
