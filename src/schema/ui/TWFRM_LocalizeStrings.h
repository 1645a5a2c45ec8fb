#pragma once

#include "gui/TW3PropertyFrame.h"

#include <memory>

class TBorlexDataGrid;
class TWClass_LocalizeStrings;
class TWClass_Record;
class TWClass_Table;

// The frame of a text's translations: one grid row per language (its name, read-only, and the
// text). Rows are neither added nor deleted; every change of a text is written at once, an empty
// text removing that language's entry.
class TWFRM_LocalizeStrings : public TW3PropertyFrame
{
public:
    explicit TWFRM_LocalizeStrings(QWidget* owner = nullptr);
    ~TWFRM_LocalizeStrings() override;

    void SetupEdits() override;

    TBorlexDataGrid* EditGrid() const { return FEditGrid; }
    TWClass_Table* EditTable() const { return FEditTable.get(); }

    // Fields of the table.
    static constexpr int FieldLang = 0;
    static constexpr int FieldText = 1;
    static constexpr int FieldLangId = 2;

private:
    TWClass_LocalizeStrings* Strings() const;
    void FreeGrid();
    void StoreText(const TWClass_Record* record, const QString& text);

    std::unique_ptr<TWClass_Table> FEditTable;
    TBorlexDataGrid* FEditGrid = nullptr;
};
