#pragma once

#include "shell/ui/TW3PropertyFrame.h"

#include <memory>

class TBorlexCxGrid;
class TBorlexPanel;
class TBorlexSpeedButton;
class TWClass_ObjectTypeVars;
class TWClass_Record;
class TWClass_Table;
class TWLocalizeSubFrame;

// The frame of the variables of an object type: one grid row per variable (type, descriptor,
// name, language, value), buttons to delete and move rows, and the translations of the focused
// variable's name. Every posted row writes the grid back into the variables.
class TWFRM_ObjectTypeVars : public TW3PropertyFrame
{
public:
    explicit TWFRM_ObjectTypeVars(QWidget* owner = nullptr);
    ~TWFRM_ObjectTypeVars() override;

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    bool FrameIsValid(bool showErrorMessage) override;

    // Grid field n holds the variable property VarProperties()[n].
    static const std::vector<uint8_t>& VarProperties();
    // The language of a variable can be chosen only for the standard-text types.
    static bool IsLanguageType(int32_t varType);
    // Calculated values: their descriptor and name cells are highlighted.
    static bool IsCalculatedType(int32_t varType);

    TBorlexCxGrid* Grid() const { return FGrid; }
    TWClass_Table* Table() const { return FTable.get(); }
    TW3PropertyFrame* LocalizeFrame() const;
    void DeleteClick();
    void MoveUpClick() { MoveFocused(-1); }
    void MoveDownClick() { MoveFocused(1); }

private:
    TWClass_ObjectTypeVars* Vars() const;
    void BuildGrid();
    void ReleaseGrid();
    void WriteBack();
    void MoveFocused(int step);

    std::unique_ptr<TWClass_Table> FTable;
    TBorlexCxGrid* FGrid = nullptr;
    TBorlexPanel* FClientPanel = nullptr;
    TBorlexPanel* FLocalizePanel = nullptr;
    TBorlexSpeedButton* FDelete = nullptr;
    TBorlexSpeedButton* FMoveUp = nullptr;
    TBorlexSpeedButton* FMoveDown = nullptr;
    std::unique_ptr<TWLocalizeSubFrame> FLocalize;
};
