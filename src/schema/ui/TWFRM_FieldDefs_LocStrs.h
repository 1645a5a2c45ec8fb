#pragma once

#include "schema/ui/TW3CollectionGridFrame.h"

#include <QStringList>

class TBorlexSpeedButton;
class TWClass_FieldDefs;

// The frame of a field list: one grid row per field (name, type, length, decimals, counter,
// options, long name, dictionary, group, unit, format, default) and the translations of the
// focused field's long name. Names are stored in upper case and checked as they are typed.
class TWFRM_FieldDefs_LocStrs : public TW3CollectionGridFrame
{
public:
    explicit TWFRM_FieldDefs_LocStrs(QWidget* owner = nullptr);

    // Every name valid, not reserved and used once; the list is sorted by its counters then.
    bool FrameIsValid(bool showErrorMessage) override;

    // The option names shown by the option dialog, bits 0 to 24.
    static const QStringList& OptionNames();
    // Grid field n holds the field property FieldProperties()[n].
    static const std::vector<uint8_t>& FieldProperties();

    TBorlexSpeedButton* DeleteButton() const { return FDeleteButton; }
    // The user button of the options cell of the row.
    void EditFieldOptions(int row);
    void DeleteClick();

protected:
    void PrepareTable(TWClass_TableStructure& structure, TW_Borlex& collection) override;
    void SetupGrid(TBorlexDataGrid& grid) override;
    TWClass_LocalizeStrings* ItemTranslations(TW_Borlex* item) const override;

private:
    TWClass_FieldDefs* FieldDefs() const;
    bool ValidateName(TWClass_Record* record, QString& name);

    TBorlexSpeedButton* FDeleteButton = nullptr;
};
