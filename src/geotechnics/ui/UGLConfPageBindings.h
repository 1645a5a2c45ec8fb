#pragma once

#include "geotechnics/ui/GrainFrameControls.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QComboBox;
class TBorlexCheckBox;
class TBorlexEdit;

// The controls of a configuration page bound to numbered properties of the edited object: each is
// added below the last in the page's column, filled by Fill and stores what the user enters at
// once. A GUID or name change renames the object's tree node.
class TUGLConfPageBindings
{
public:
    // How a typed text is stored.
    enum TTextRule : uint8_t
    {
        tr_AsTyped,
        tr_TrimRight,
        tr_Trim,
    };

    TUGLConfPageBindings(TW3PropertyFrame* frame, int left, int width);

    // "GUID:" and a whole number from 0 to 100.
    TBorlexSpinEdit* AddGUID(uint8_t ident);
    // The caption above an edit; upper case turns what is typed to upper case (the caret stays),
    // maxLength 0 allows any length.
    TBorlexEdit* AddText(const QString& name, const QString& caption, uint8_t ident, TTextRule rule,
                         bool upperCase = false, int maxLength = 0, bool renames = false);
    TBorlexCheckBox* AddFlag(const QString& name, const QString& caption, uint8_t ident);
    // The translation types by name; the chosen one's number stored as a 32-bit number.
    QComboBox* AddTranslationType(const QString& name, const QString& caption, uint8_t ident);

    void Fill();
    int Top() const { return FColumn.Top(); }

private:
    TW3PropertyFrame* FFrame;
    TFrameColumn FColumn;
    int FLeft;
    int FWidth;
    std::vector<std::function<void(TW_Borlex&)>> FFills;
};
