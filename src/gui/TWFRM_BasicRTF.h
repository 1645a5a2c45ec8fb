#pragma once

#include "gui/TW3PropertyFrame.h"

#include <array>

class QTextEdit;
class QToolButton;
class TBorlexCBDropDownList;
class TBorlexComboBox;
class TWClass_Font;

// A small rich-text editor on the RTF text of its object (RTFText/SetRTFText): face and size of
// the selection, and tool buttons whose states follow the selection: bold, italic, underline,
// text colour (through the colour dialog) and the paragraph alignment, which the stored RTF
// keeps. Every change of the text is stored at once.
class TWFRM_BasicRTF : public TW3PropertyFrame
{
public:
    explicit TWFRM_BasicRTF(QWidget* owner = nullptr);

    void SetupEdits() override;

    QTextEdit* RichEdit() const { return FRichEdit; }
    TBorlexCBDropDownList* CBFontName() const { return FCBFontName; }
    TBorlexComboBox* CBFontSize() const { return FCBFontSize; }
    // The tool buttons, in the order of TButton.
    enum TButton
    {
        btBold,
        btItalic,
        btUnderline,
        btTextColor,
        btLeft,
        btCenter,
        btRight,
        ButtonCount
    };
    QToolButton* Button(int index) const { return FButtons[size_t(index)]; }

    // Shows a plain text in the style of its text's font (face, size, style, alignment, colour and,
    // unless transparent, background); without a font only the text.
    void SetContentFromFrame(const QString& text, const TWClass_Font* font);
    // The editor's content as RTF and as plain text (lines ended by CR LF).
    QString ContentRTF() const;
    QString ContentPlain() const;

private:
    void TextChanged();
    void ShowSelectionState();
    void ButtonClicked(int index);
    void ToggleStyle(int index);
    void ChooseTextColor();
    void SetAlignment(int index);
    void FontNameChanged();
    void FontSizeChanged();

    QTextEdit* FRichEdit = nullptr;
    TBorlexCBDropDownList* FCBFontName = nullptr;
    TBorlexComboBox* FCBFontSize = nullptr;
    std::array<QToolButton*, ButtonCount> FButtons{};
    bool FShowingState = false;
};
