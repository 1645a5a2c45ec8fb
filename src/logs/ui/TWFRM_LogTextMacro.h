#pragma once

#include "logs/ui/TWFRM_WellSamplePage.h"

#include <span>

class TWClass_DrawLog;

// The text macro of a layer column's texts: which macro (the norm text, the coding, the plain
// text or the user's own), the user's macro itself (typed, or built in the macro editor) and how
// the data fields are evaluated. For every kind but the user's the column's default macro of that
// kind replaces the text.
class TWFRM_LogTextMacro : public TWFRM_WellSamplePage
{
public:
    explicit TWFRM_LogTextMacro(QWidget* owner = nullptr);
    static std::span<const TPageControl> Controls();
    // The macro shown in help mode.
    static const char16_t HelpMacro[];

    TW_Borlex* EditedObject() const override;
    // Bound to an object of another class the page stores nothing but still reports.
    bool ReportsWithoutEditedObject() const override { return true; }

    // Every "$" of the macro has its partner.
    static bool MacroFieldsClosed(const QString& macro);
    // The macro as the memo shows it (one line per stored carriage return) and back (trailing
    // blanks removed, every line break one carriage return).
    static QString MemoTextOf(const QString& macro);
    static QString MacroOf(const QString& memoText);

protected:
    void SetupPage() override;
    bool ControlChanged(const TPageControl& row) override;
    void AfterWrite(const TPageControl& row) override;
    void RefreshStates() override;
    void ShowHelpValues() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillMemo();
    // The layer column whose default macros the page takes: the frame-information handler of the
    // edited object when that is a layer column, else the nearest layer column above.
    TWClass_DrawLog* Column() const;
    void BuildMacro();
    // An open field name is refused: the message, and the stored macro back in the memo.
    void RefuseOpenMacro();
};
