#pragma once

#include "geotechnics/grounddescriptions/TUGLDictionaryCreation.h"
#include "geotechnics/ui/GrainFrameControls.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QComboBox;
class TBorlexButton;
class TBorlexButtonEdit;
class TBorlexCheckBox;
class TBorlexCustomEdit;
class TBorlexEdit;
class TWClass_LocalizeStrings;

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
    // A name stored as typed that renames the node, with a "..." button editing its translations
    // in the translations dialog below the edit (the button disabled, with its hint, where the
    // program has no such dialog).
    TBorlexButtonEdit* AddTranslatedName(const QString& caption, uint8_t ident,
                                         std::function<TWClass_LocalizeStrings*(TW_Borlex&)> translations);
    // A "Create" button at the right end of the descriptor edit (which it narrows): it writes the
    // new empty dictionary of the descriptor shown; disabled with its hint while there is none.
    TBorlexButton* AddCreateButton(const QString& name, TBorlexEdit* edit, TUGLDictionaryCreation::TTarget target);
    TBorlexCheckBox* AddFlag(const QString& name, const QString& caption, uint8_t ident);
    // The translation types by name; the chosen one's number stored as a 32-bit number.
    QComboBox* AddTranslationType(const QString& name, const QString& caption, uint8_t ident);

    void Fill();
    int Top() const { return FColumn.Top(); }

private:
    void Refresh();
    void BindText(TBorlexCustomEdit* edit, uint8_t ident, TTextRule rule, bool upperCase, int maxLength,
                  bool renames);

    TW3PropertyFrame* FFrame;
    TFrameColumn FColumn;
    int FLeft;
    int FWidth;
    std::vector<std::function<void(TW_Borlex&)>> FFills;
    // Run after every stored change, for the controls whose state follows other fields.
    std::vector<std::function<void(TW_Borlex&)>> FRefreshes;
};
