#pragma once

#include "gui/TW3PropertyFrame.h"

#include <QTextCharFormat>

#include <array>
#include <functional>

class QTextEdit;
class QToolButton;
class TBorlexCBDropDownList;
class TBorlexComboBox;
class TWClass_Font;

// A small rich-text editor on the RTF text of its object (RTFText/SetRTFText): face and size of
// the selection, and tool buttons whose states follow the selection: bold, italic, underline,
// subscript and superscript, text and background colour (through the colour dialog), a character
// map, the paragraph alignment, bullets, numbering and indent, which the stored RTF keeps. Every change of the
// text is stored at once, except inside a dialog, which takes the content when it closes.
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
        btSubscript,
        btSuperscript,
        btTextColor,
        btBackColor,
        btCharMap,
        btLeft,
        btCenter,
        btRight,
        btBullets,
        btNumbering,
        btIndentLess,
        btIndentMore,
        ButtonCount
    };
    QToolButton* Button(int index) const { return FButtons[size_t(index)]; }

    // Shows a plain text in the style of its text's font (face, size, style, alignment, colour and,
    // unless transparent, background); without a font only the text.
    void SetContentFromFrame(const QString& text, const TWClass_Font* font);
    // Inside a dialog: shows the content (RTF, or a plain text) and stores nothing in an object; the
    // second row of buttons goes right of the first.
    void SetContentFromDialog(const QString& content);
    QString GetContentFromDialog() const { return ContentRTF(); }
    bool UseInDialog() const { return FUseInDialog; }
    // Replaces the selection by the text.
    void InsertText(const QString& text);
    // The programs tried, in order, for the character map (found on the path, started without
    // arguments); none found: the own character picker.
    static QStringList& CharMapPrograms();
    // After the text was stored in the object (the enclosing text element refreshes its node).
    std::function<void()> OnContentStored;
    // The editor's content as RTF and as plain text (lines ended by CR LF).
    QString ContentRTF() const;
    QString ContentPlain() const;

private:
    void TextChanged();
    void ShowSelectionState();
    void ButtonClicked(int index);
    void ToggleStyle(int index);
    void ChooseColor(int colorDest);
    void ToggleVerticalAlignment(QTextCharFormat::VerticalAlignment alignment);
    void ChangeIndent(int delta);
    void ToggleList(int style);
    void ShowCharMap();
    void PlaceButtons();
    void SetAlignment(int index);
    void FontNameChanged();
    void FontSizeChanged();

    QTextEdit* FRichEdit = nullptr;
    TBorlexCBDropDownList* FCBFontName = nullptr;
    TBorlexComboBox* FCBFontSize = nullptr;
    std::array<QToolButton*, ButtonCount> FButtons{};
    bool FShowingState = false;
    bool FUseInDialog = false;
    bool FInChangeParagraph = false;
};
