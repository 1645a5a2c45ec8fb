#pragma once

#include "gui/TBorlexCustomEdit.h"

#include <cstdint>
#include <functional>

class QAction;
class QColor;
class QIcon;
class QString;

// The picture on the button of a button edit.
enum TBorlexButtonEditGlyph : uint8_t
{
    btglyph_Dictionar, // a choice from a dictionary
    btglyph_3Dots,     // "..."
    btglyph_Calc,      // a calculator
};

// An edit with a button at its right end (dictionary, "..." or calculator). The text never runs
// under the button; F2 works like a click on it. Keyboard entry selects the text (the line
// edit's own rule).
class TBorlexButtonEdit : public TBorlexCustomEdit
{
public:
    explicit TBorlexButtonEdit(QWidget* parent = nullptr);

    TBorlexButtonEditGlyph ButtonGlyph() const { return FButtonGlyph; }
    void SetButtonGlyph(TBorlexButtonEditGlyph glyph);
    QAction* Button() const { return FButton; }
    // Called with the sender (the button or, for F2, the edit).
    std::function<void(QObject* sender)> OnButtonClick;
    // The picture of a glyph in the colour, for buttons of other editors.
    static QIcon GlyphIcon(TBorlexButtonEditGlyph glyph, const QColor& colour);
    // The button opens the code search of a coded field: its picture and tooltip say so.
    void SetCodeSearchButton();
    // The picture and the tooltip of a code-search button, for buttons of other editors.
    static QIcon CodeSearchIcon();
    static QString CodeSearchHint();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QAction* FButton = nullptr;
    TBorlexButtonEditGlyph FButtonGlyph = btglyph_Dictionar;
};
