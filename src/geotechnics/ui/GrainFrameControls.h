#pragma once

#include "gui/TBorlexSpinEdit.h"

#include <QLineEdit>
#include <QString>

#include <unordered_map>

// Shared by the grain-size pages: an edit is given its text only when the text differs, so that
// refilling a page while the user types keeps the cursor where it is.
inline void ShowGrainText(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text)
        edit->setText(text);
}

// The numbers a page's spin edits showed when it was last filled. An edit left with the text it
// was given was passed through, not typed in: its stored value stays as it is, though it may have
// more decimals than the edit shows.
class TGrainShownNumbers
{
public:
    void Show(TBorlexSpinEdit* edit, double value)
    {
        edit->SetValue(value);
        FShown[edit] = {edit->Text(), value};
    }
    bool Typed(const TBorlexSpinEdit* edit) const
    {
        const auto shown = FShown.find(edit);
        return shown == FShown.end() || shown->second.Text != edit->Text();
    }
    // What the edit holds: the typed number, or the stored one it was given when untouched.
    double Value(const TBorlexSpinEdit* edit) const
    {
        return Typed(edit) ? edit->Value() : FShown.at(edit).Value;
    }

private:
    struct TShown
    {
        QString Text;
        double Value = 0;
    };
    std::unordered_map<const TBorlexSpinEdit*, TShown> FShown;
};
