#pragma once

#include "schema/ui/TW3CollectionGridFrame.h"

class TBorlexSpeedButton;
class TWClass_ObjectTypeVars;

// The frame of the variables of an object type: one grid row per variable (type, descriptor,
// name, language, value), buttons to delete and move rows, and the translations of the focused
// variable's name. Every posted row writes the grid back into the variables.
class TWFRM_ObjectTypeVars : public TW3CollectionGridFrame
{
public:
    explicit TWFRM_ObjectTypeVars(QWidget* owner = nullptr);

    bool FrameIsValid(bool showErrorMessage) override;

    // Grid field n holds the variable property VarProperties()[n].
    static const std::vector<uint8_t>& VarProperties();
    // The language of a variable can be chosen only for the standard-text types.
    static bool IsLanguageType(int32_t varType);
    // Calculated values: their descriptor and name cells are highlighted.
    static bool IsCalculatedType(int32_t varType);

    void DeleteClick();
    void MoveUpClick() { MoveFocused(-1); }
    void MoveDownClick() { MoveFocused(1); }

protected:
    void SetupGrid(TBorlexDataGrid& grid) override;
    TWClass_LocalizeStrings* ItemTranslations(TW_Borlex* item) const override;

private:
    TWClass_ObjectTypeVars* Vars() const;
    void MoveFocused(int step);
};
