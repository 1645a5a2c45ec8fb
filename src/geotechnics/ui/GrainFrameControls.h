#pragma once

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_Borlex.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TW3PropertyFrame.h"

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

// A number typed into a page's spin edit that the edit refuses (no number, outside its range) is
// not taken: the page shows its stored values again and the message stands at the edit, also when
// the edit was left with Enter. False when the text is taken.
inline bool RefusedTypedNumber(TW3PropertyFrame& frame, TBorlexSpinEdit* edit)
{
    const QString refusal = edit->TypedTextRefusal();
    if (refusal.isEmpty())
        return false;
    frame.RunSetupEdits();
    RefuseEditValueAt(edit, refusal);
    return true;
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

// The pages' column of controls: each control below its label, the next label below the control.
class TFrameColumn
{
public:
    TFrameColumn(QWidget* panel, int left, int width, int top = 4)
        : FPanel(panel), FLeft(left), FWidth(width), FTop(top)
    {
    }
    // The label with the caption; the next control goes below it.
    void Label(const QString& name, const QString& caption)
    {
        auto* label = new TBorlexLabel(FPanel);
        label->setObjectName(name);
        label->move(FLeft, FTop);
        label->SetCaption(caption);
        FTop += 18;
    }
    // The control (made on the column's panel) placed below the last label.
    template <class T> T* Add(const QString& name, int height = 21)
    {
        auto* control = new T(FPanel);
        control->setObjectName(name);
        control->setGeometry(FLeft, FTop, FWidth, height);
        FTop += height + 9;
        return control;
    }
    int Top() const { return FTop; }

private:
    QWidget* FPanel;
    int FLeft;
    int FWidth;
    int FTop;
};

// An entry's name edit: the name stored as typed, the entry's tree node renamed and the change
// told (the object model's code 208, "the selected object's name changed").
inline void BindEntryName(TW3PropertyFrame* frame, QLineEdit* edit, uint8_t ident)
{
    QObject::connect(edit, &QLineEdit::textEdited, frame, [frame, ident](const QString& text) {
        if (frame->InSetup() || !frame->GetPropertyClassObject())
            return;
        ApplicationRunGuarded([&] {
            frame->GetPropertyClassObject()->SetPVString(ident, text);
            frame->RefreshClassName();
            frame->PropertyChange(208);
        });
    });
}

// A macro text as stored: without the blanks at its end.
inline QString WithoutTrailingBlanks(QString text)
{
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}
