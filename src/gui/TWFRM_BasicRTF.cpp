/*
 * Builds a small rich text editor from a font row, tool buttons and a QTextEdit, and keeps the
 * buttons and the text in step. Content is loaded by SetupEdits from the edited object, or handed
 * in by SetContentFromDialog or SetContentFromFrame. A button or font box merges a format into the
 * selection; the editor's signals then lead to TextChanged, which stores the RTF in the object,
 * and to ShowSelectionState, which sets the controls from the text. Three flags break the loops
 * between these: the setup guard, FShowingState and FInChangeParagraph.
 */
#include "gui/TWFRM_BasicRTF.h"

#include "foundation/formats/TBorlexRTF.h"
#include "foundation/graphics/TW_Font.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "gui/Ext_ColorDialog.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TWFRM_DLG_CharMap.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace TWFRM_BasicRTFDetail {

// One tool button: its object name, the resource number of its tooltip, and whether it stays
// pressed to show a state.
struct TToolButton
{
    const char16_t* Name;
    uint16_t Hint;
    bool Checkable;
};

// In the order of TWFRM_BasicRTF::TButton.
constexpr TToolButton ToolButtons[] = {
    {u"BBold", 3046, true},         {u"BItalic", 3047, true},       {u"BUnderline", 3048, true},
    {u"BSubscript", 3699, true},    {u"BSuperscript", 5800, true},  {u"BTextColor", 5801, false},
    {u"BBackColor", 3161, false},   {u"BCharMap", 5812, false},     {u"BLeft", 5802, true},
    {u"BCenter", 5803, true},       {u"BRight", 5804, true},        {u"BBullets", 5805, true},
    {u"BNumbering", 5806, true},    {u"BIndentLess", 5807, false},
    {u"BIndentMore", 5808, false},
};
// The first button of the second row.
constexpr int SecondRow = TWFRM_BasicRTF::btLeft;
// A button is 22 pixels wide, which leaves a gap of 2.
constexpr int ButtonStep = 24;
// The step of "Reduce indent" and "Enlarge indent", in the editor's pixels.
constexpr int IndentStep = 10;
// In the order of the three alignment buttons, since both SetAlignment and ShowSelectionState
// index it by the distance from btLeft.
constexpr Qt::Alignment Alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};

// Draws four text lines at heights 3, 6, 9 and 12 in a 16 pixel picture. The left argument counts
// only for align 0. A width of 9 runs from 3 to 11 when centred (align 1) and from 6 to 14 when
// set to the right.
void DrawLines(QPainter& painter, int left, const int (&widths)[4], int align)
{
    for (int line = 0; line < 4; ++line) {
        const int w = widths[line];
        const int x = align == 0 ? left : align == 1 ? (16 - w) / 2 : 15 - w;
        painter.drawLine(x, 3 + 3 * line, x + w - 1, 3 + 3 * line);
    }
}

// The button's picture: the letter in its style, a coloured bar, or lines as the paragraph looks.
QIcon ButtonPicture(int index)
{
    using B = TWFRM_BasicRTF;
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(12);
    // The font is handed to the painter only here, so a style must be set on it before the call.
    const auto letter = [&](const QString& text, const QRect& rect) {
        painter.setFont(font);
        painter.drawText(rect, Qt::AlignCenter, text);
    };
    switch (index) {
    case B::btBold:
        font.setBold(true);
        letter(u"B"_s, pixmap.rect());
        break;
    case B::btItalic:
        font.setItalic(true);
        letter(u"I"_s, pixmap.rect());
        break;
    case B::btUnderline:
        font.setUnderline(true);
        letter(u"U"_s, pixmap.rect());
        break;
    case B::btSubscript:
    case B::btSuperscript:
        letter(u"x"_s, QRect(0, 2, 11, 14));
        // The painter holds its own copy of the font, so the smaller size has to be set on it
        // again before the index digit is drawn.
        font.setPixelSize(7);
        painter.setFont(font);
        painter.drawText(QRect(9, index == B::btSubscript ? 8 : 0, 7, 8), Qt::AlignCenter, u"2"_s);
        break;
    case B::btTextColor:
        letter(u"A"_s, QRect(0, 0, 16, 12));
        painter.fillRect(2, 12, 12, 3, Qt::red);
        break;
    case B::btBackColor:
        painter.fillRect(1, 1, 14, 14, Qt::yellow);
        letter(u"A"_s, pixmap.rect());
        break;
    case B::btCharMap:
        letter(QString(QChar(0x03A9)), pixmap.rect());
        break;
    case B::btBullets:
    case B::btNumbering:
        // Three rows 4 pixels apart: a mark on the left and a text line from 6 to 15.
        for (int line = 0; line < 3; ++line) {
            if (index == B::btBullets)
                painter.fillRect(1, 3 + 4 * line, 2, 2, Qt::black);
            else
                painter.drawText(QRect(0, 4 * line, 5, 6), Qt::AlignCenter, QString::number(line + 1));
            painter.drawLine(6, 4 + 4 * line, 15, 4 + 4 * line);
        }
        break;
    case B::btIndentLess:
    case B::btIndentMore: {
        DrawLines(painter, 6, {9, 9, 9, 9}, 0);
        // The text lines begin at 6, which leaves columns 0 to 5 for the arrow. Its tip is at 5
        // for more indent and at 0 for less.
        const int tip = index == B::btIndentMore ? 5 : 0;
        const int back = index == B::btIndentMore ? 0 : 5;
        painter.drawLine(back, 4, tip, 7);
        painter.drawLine(tip, 7, back, 10);
        break;
    }
    default:
        // Only the three alignment buttons get here, so the difference is 0, 1 or 2, as DrawLines
        // expects.
        DrawLines(painter, 1, {14, 9, 12, 7}, index - B::btLeft);
        break;
    }
    return QIcon(pixmap);
}

QColor ColorOf(int32_t color)
{
    // Red is in the lowest byte, then green, then blue; the top byte is dropped. 0xFF8000 gives
    // red 0, green 128, blue 255.
    const auto value = uint32_t(color);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace TWFRM_BasicRTFDetail

TWFRM_BasicRTF::TWFRM_BasicRTF(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_BasicRTFDetail;
    SetDesignSize(320, 224);
    QWidget* panel = FindFramePanel();
    FCBFontName = new TBorlexCBDropDownList(panel);
    FCBFontName->setObjectName(u"CBFontName"_s);
    FCBFontName->setGeometry(4, 4, 150, 22);
    QStringList families = QFontDatabase::families();
    // Compared without regard to case, so that families in lower case do not all end up after
    // those in upper case.
    std::sort(families.begin(), families.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    FCBFontName->addItems(families);
    FCBFontSize = new TBorlexComboBox(panel);
    FCBFontSize->setObjectName(u"CBFontSize"_s);
    FCBFontSize->setGeometry(158, 4, 56, 22);
    // Editable, so that sizes between the listed ones can be typed; FontSizeChanged checks them.
    FCBFontSize->setEditable(true);
    for (int size : {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36, 48, 72})
        FCBFontSize->addItem(QString::number(size));
    for (int i = 0; i < ButtonCount; ++i) {
        auto* button = new QToolButton(panel);
        button->setObjectName(QString::fromUtf16(ToolButtons[i].Name));
        button->setToolTip(LocalizedString(ToolButtons[i].Hint));
        button->setIcon(ButtonPicture(i));
        button->setCheckable(ToolButtons[i].Checkable);
        button->setAutoRaise(true);
        // The index is captured by value, since the loop variable is gone when the click comes.
        connect(button, &QToolButton::clicked, this, [this, i] { ButtonClicked(i); });
        FButtons[size_t(i)] = button;
    }
    FRichEdit = new QTextEdit(panel);
    FRichEdit->setObjectName(u"RichEdit"_s);
    // Needs all buttons and the editor to exist, because it sets the geometry of both.
    PlaceButtons();
    FRichEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FRichEdit->setContextMenuPolicy(Qt::NoContextMenu);
    FRichEdit->setAcceptDrops(false);
    // Pasted text arrives without its formatting, so formats come only from this frame's own
    // controls and loaders.
    FRichEdit->setAcceptRichText(false);
    // The signals are connected last, so that building the controls does not run the handlers.
    connect(FRichEdit, &QTextEdit::textChanged, this, [this] { TextChanged(); });
    connect(FRichEdit, &QTextEdit::cursorPositionChanged, this, [this] { ShowSelectionState(); });
    connect(FRichEdit, &QTextEdit::currentCharFormatChanged, this, [this] { ShowSelectionState(); });
    // The activated signal comes only from a choice by the user, not when ShowSelectionState sets
    // the index.
    connect(FCBFontName, &QComboBox::activated, this, [this] { FontNameChanged(); });
    connect(FCBFontSize, &QComboBox::activated, this, [this] { FontSizeChanged(); });
    // Covers typed sizes: it comes on Enter and when the box loses the focus.
    connect(FCBFontSize->lineEdit(), &QLineEdit::editingFinished, this, [this] { FontSizeChanged(); });
}

void TWFRM_BasicRTF::PlaceButtons()
{
    using namespace TWFRM_BasicRTFDetail;
    // In a dialog both rows stand side by side, 5 pixels apart, and the tool panel is a row lower.
    for (int i = 0; i < ButtonCount; ++i) {
        const bool second = i >= SecondRow;
        const int column = second ? i - SecondRow : i;
        // In a dialog the second group starts at 4 + 24 * 8 + 5 = 201 on the same line; otherwise
        // it starts at 4 again, on the line at 54.
        const int left = second && FUseInDialog ? 4 + ButtonStep * SecondRow + 5 : 4;
        FButtons[size_t(i)]->setGeometry(left + ButtonStep * column, second && !FUseInDialog ? 54 : 30, 22, 22);
    }
    const int top = FUseInDialog ? 56 : 80;
    // The editor keeps its height in both layouts and only moves up by the row saved: it ends at
    // 196 in a dialog and at 220 otherwise.
    FRichEdit->setGeometry(4, top, 312, 140);
}

void TWFRM_BasicRTF::SetContentFromDialog(const QString& content)
{
    // The guard keeps the load from being taken for an edit by the user.
    const TSetupGuard guard(this);
    // Must be set before PlaceButtons, which reads it. It stays set, so from now on TextChanged
    // stores nothing and the dialog has to fetch the result through ContentRTF or ContentPlain.
    FUseInDialog = true;
    PlaceButtons();
    SetDesignSize(320, 200);
    // Leading blanks are ignored in telling RTF from plain text; anything that does not start with
    // the RTF header is shown literally.
    if (content.trimmed().startsWith(u"{\\rtf"_s))
        RTFTextToRichEdit(content, *FRichEdit->document());
    else
        FRichEdit->setPlainText(content);
    ShowSelectionState();
}

void TWFRM_BasicRTF::InsertText(const QString& text)
{
    // Replaces the selection if there is one. The cursor is a copy, but it edits the editor's own
    // document.
    FRichEdit->textCursor().insertText(text);
}

QStringList& TWFRM_BasicRTF::CharMapPrograms()
{
    // One list shared by all frames and returned by reference, so a change by a caller holds for
    // the rest of the run. The order is the order of trying.
    static QStringList programs{u"gucharmap"_s, u"gnome-characters"_s};
    return programs;
}

void TWFRM_BasicRTF::SetupEdits()
{
    // Without an object the editor keeps its present content.
    if (!FPropBorlex)
        return;
    RTFTextToRichEdit(FPropBorlex->RTFText(), *FRichEdit->document());
    ShowSelectionState();
}

QString TWFRM_BasicRTF::ContentRTF() const
{
    return RichEditToRTFText(*FRichEdit->document());
}

QString TWFRM_BasicRTF::ContentPlain() const
{
    QString text = FRichEdit->toPlainText();
    // The editor separates lines by a single line feed; callers get "a\r\nb" for the two lines a
    // and b.
    text.replace(u"\n"_s, u"\r\n"_s);
    return text;
}

void TWFRM_BasicRTF::SetContentFromFrame(const QString& text, const TWClass_Font* font)
{
    const TSetupGuard guard(this);
    // With no font given the text is left in the editor's own format.
    FRichEdit->setPlainText(text);
    if (font) {
        QTextCursor cursor(FRichEdit->document());
        // Formats merge into a cursor's selection, so the whole document is selected first.
        cursor.select(QTextCursor::Document);
        QTextCharFormat format;
        QFont shown;
        font->GetFontParams(shown);
        format.setFont(shown);
        format.setForeground(TWFRM_BasicRTFDetail::ColorOf(font->FontColor()));
        // A transparent font sets no background at all, which differs from setting a white one.
        if (!font->Transparent())
            format.setBackground(TWFRM_BasicRTFDetail::ColorOf(font->BackColor()));
        cursor.mergeCharFormat(format);
        QTextBlockFormat block;
        block.setAlignment(font->GetTextAlignCenter()  ? Qt::AlignHCenter
                           : font->GetTextAlignRight() ? Qt::AlignRight
                                                       : Qt::AlignLeft);
        cursor.mergeBlockFormat(block);
        // The selection is dropped before the cursor goes to the editor, or the user's first key
        // would replace the whole text.
        cursor.clearSelection();
        FRichEdit->setTextCursor(cursor);
    }
    ShowSelectionState();
}

void TWFRM_BasicRTF::TextChanged()
{
    // Loading is no edit, a dialog stores by itself, and without an object there is nowhere to
    // store.
    if (InSetup() || FUseInDialog || !FPropBorlex)
        return;
    // Stored before the change is reported, so that whoever reacts to the report already reads the
    // new text from the object.
    FPropBorlex->SetRTFText(ContentRTF());
    PropertyChange(202);
    if (OnContentStored)
        OnContentStored();
}

void TWFRM_BasicRTF::ShowSelectionState()
{
    using namespace TWFRM_BasicRTFDetail;
    // Tells the font handlers that the boxes are being filled from the text; otherwise showing a
    // value could apply it to the selection.
    FShowingState = true;
    const QTextCharFormat format = FRichEdit->currentCharFormat();
    // Weights heavier than bold count as bold too.
    FButtons[btBold]->setChecked(format.fontWeight() >= QFont::Bold);
    FButtons[btItalic]->setChecked(format.fontItalic());
    FButtons[btUnderline]->setChecked(format.fontUnderline());
    FButtons[btSubscript]->setChecked(format.verticalAlignment() == QTextCharFormat::AlignSubScript);
    FButtons[btSuperscript]->setChecked(format.verticalAlignment() == QTextCharFormat::AlignSuperScript);
    // While ToggleList rebuilds paragraphs, the cursor signals report passing states, so the list
    // buttons wait for the call that ButtonClicked makes afterwards.
    if (!FInChangeParagraph) {
        const QTextList* list = FRichEdit->textCursor().currentList();
        // Qt's list styles are negative numbers, so 0 matches neither button when there is no
        // list.
        const int style = list ? int(list->format().style()) : 0;
        FButtons[btBullets]->setChecked(style == QTextListFormat::ListDisc);
        FButtons[btNumbering]->setChecked(style == QTextListFormat::ListDecimal);
    }
    // Only the horizontal part is compared; justified text leaves all three buttons up.
    const Qt::Alignment alignment = FRichEdit->alignment() & Qt::AlignHorizontal_Mask;
    for (int i = 0; i < 3; ++i)
        FButtons[size_t(btLeft + i)]->setChecked(alignment == Alignments[i] ||
                                                 (i == 0 && alignment == Qt::AlignLeading));
    // The family set on the text itself comes first, and only without one the family of the
    // resulting font.
    const QString family = format.fontFamilies().toStringList().value(0, format.font().family());
    // The search ignores case. An unknown family gives -1, which empties the box.
    FCBFontName->setCurrentIndex(FCBFontName->findText(family, Qt::MatchFixedString));
    // A font measured in pixels has no point size and reports a negative one; the size box is then
    // left blank.
    const double size = format.fontPointSize() > 0 ? format.fontPointSize() : format.font().pointSizeF();
    FCBFontSize->setEditText(size > 0 ? QString::number(qRound(size)) : QString());
    FShowingState = false;
}

void TWFRM_BasicRTF::ButtonClicked(int index)
{
    switch (index) {
    case btBold:
    case btItalic:
    case btUnderline:
        ToggleStyle(index);
        break;
    case btSubscript:
        ToggleVerticalAlignment(QTextCharFormat::AlignSubScript);
        break;
    case btSuperscript:
        ToggleVerticalAlignment(QTextCharFormat::AlignSuperScript);
        break;
    case btTextColor:
        ChooseColor(1);
        break;
    case btBackColor:
        ChooseColor(2);
        break;
    case btCharMap:
        ShowCharMap();
        break;
    case btBullets:
        ToggleList(QTextListFormat::ListDisc);
        break;
    case btNumbering:
        ToggleList(QTextListFormat::ListDecimal);
        break;
    case btIndentLess:
        ChangeIndent(-TWFRM_BasicRTFDetail::IndentStep);
        break;
    case btIndentMore:
        ChangeIndent(TWFRM_BasicRTFDetail::IndentStep);
        break;
    // What remains are the three alignment buttons, turned into 0 to 2.
    default:
        SetAlignment(index - btLeft);
        break;
    }
    // A click has already flipped a checkable button. Pressing Left in a left-aligned paragraph
    // would leave it up, so the buttons are set again from the text.
    ShowSelectionState();
    // The click took the focus from the text; typing goes on there.
    FRichEdit->setFocus();
}

void TWFRM_BasicRTF::ToggleStyle(int index)
{
    QTextCharFormat format;
    // Qt flips the button before it sends clicked, so this is already the wanted state.
    const bool on = FButtons[size_t(index)]->isChecked();
    if (index == btBold)
        format.setFontWeight(on ? QFont::Bold : QFont::Normal);
    else if (index == btItalic)
        format.setFontItalic(on);
    else
        format.setFontUnderline(on);
    // The format holds just the one property, so a selection with mixed fonts and colours keeps
    // them.
    FRichEdit->mergeCurrentCharFormat(format);
}

void TWFRM_BasicRTF::ToggleVerticalAlignment(QTextCharFormat::VerticalAlignment alignment)
{
    // Without a selection the text typed next takes it.
    QTextCharFormat format;
    // Decided by the text and not by the button. Subscript and superscript share one property, so
    // choosing one replaces the other, and choosing the active one returns to normal.
    format.setVerticalAlignment(FRichEdit->currentCharFormat().verticalAlignment() == alignment
                                    ? QTextCharFormat::AlignNormal
                                    : alignment);
    FRichEdit->mergeCurrentCharFormat(format);
}

void TWFRM_BasicRTF::ChooseColor(int colorDest)
{
    const QTextCharFormat current = FRichEdit->currentCharFormat();
    const QBrush brush = colorDest == 1 ? current.foreground() : current.background();
    // The dialog starts with the present colour; text without a brush of its own starts with
    // black, and a background without one starts with white.
    uint32_t color = QColorToBorlexColor(brush.style() == Qt::NoBrush ? QColor(colorDest == 1 ? Qt::black : Qt::white)
                                                                      : brush.color());
    // The chosen colour comes back in the same variable; after a cancel the text is untouched.
    if (!ChooseColorDlg(this, color))
        return;
    QTextCharFormat format;
    if (colorDest == 1)
        format.setForeground(BorlexColorToQColor(color));
    else
        format.setBackground(BorlexColorToQColor(color));
    FRichEdit->mergeCurrentCharFormat(format);
}

void TWFRM_BasicRTF::ChangeIndent(int delta)
{
    QTextCursor cursor = FRichEdit->textCursor();
    // The values of the paragraph at the cursor are read before anything changes, since both new
    // values derive from them. The result is then merged into all paragraphs of the selection.
    const QTextBlockFormat old = cursor.blockFormat();
    // The first line starts where the paragraph started; the following lines hang back.
    QTextBlockFormat format;
    // The margin stops at 0: reducing a paragraph that has no margin and no first-line indent
    // leaves it at the edge.
    format.setLeftMargin(std::max(0.0, old.leftMargin() + old.textIndent() + delta));
    format.setTextIndent(-old.leftMargin());
    cursor.mergeBlockFormat(format);
}

void TWFRM_BasicRTF::ToggleList(int style)
{
    FInChangeParagraph = true;
    QTextCursor cursor = FRichEdit->textCursor();
    const QTextList* current = cursor.currentList();
    // The same style again switches the list off; no list or another style leads to a new list
    // below.
    if (current && current->format().style() == style) {
        // Off again for the paragraphs of the selection.
        cursor.beginEditBlock();
        // The edit block opened above makes the loop one step for undo. Without a selection, start
        // and end fall in the same paragraph, and just that one is changed.
        QTextBlock block = FRichEdit->document()->findBlock(cursor.selectionStart());
        const QTextBlock last = FRichEdit->document()->findBlock(cursor.selectionEnd());
        for (; block.isValid(); block = block.next()) {
            if (QTextList* list = block.textList())
                list->remove(block);
            QTextCursor at(block);
            // Read after the removal, because a format read earlier would still carry the list and
            // setting it would put the paragraph back in.
            QTextBlockFormat format = at.blockFormat();
            // Qt passes the list's indent on to a paragraph that leaves it; 0 brings the text back
            // to the margin.
            format.setIndent(0);
            at.setBlockFormat(format);
            if (block == last)
                break;
        }
        cursor.endEditBlock();
    } else {
        QTextListFormat format;
        format.setStyle(QTextListFormat::Style(style));
        format.setIndent(1);
        if (style == QTextListFormat::ListDecimal)
            format.setNumberSuffix(u")"_s);
        // Gathers the paragraphs of the selection, or the cursor's own one, into the new list.
        cursor.createList(format);
    }
    FInChangeParagraph = false;
}

void TWFRM_BasicRTF::ShowCharMap()
{
    for (const QString& program : CharMapPrograms()) {
        const QString path = QStandardPaths::findExecutable(program);
        // A program that is found but does not start is passed over for the next one. A started
        // one runs on its own and returns nothing here, so the user copies characters from it.
        if (!path.isEmpty() && QProcess::startDetached(path, {}))
            return;
    }
    // The built-in dialog is the fallback; it shows the characters in the font at the cursor, and
    // a cancel inserts nothing.
    const QFont font = FRichEdit->currentCharFormat().font();
    QString chosen;
    if (ChooseCharacterDialog(font, chosen, this)) {
        InsertText(chosen);
        FRichEdit->setFocus();
    }
}

void TWFRM_BasicRTF::SetAlignment(int index)
{
    // The index must be 0 to 2. It applies to the paragraphs the selection touches.
    FRichEdit->setAlignment(TWFRM_BasicRTFDetail::Alignments[index]);
}

void TWFRM_BasicRTF::FontNameChanged()
{
    // An index below zero means that the box shows no known family, so there is nothing to apply.
    if (FShowingState || FCBFontName->currentIndex() < 0)
        return;
    QTextCharFormat format;
    format.setFontFamilies({FCBFontName->currentText()});
    FRichEdit->mergeCurrentCharFormat(format);
}

void TWFRM_BasicRTF::FontSizeChanged()
{
    // Reached both from a choice in the list and from the end of typing.
    if (FShowingState)
        return;
    double size = 0;
    const bool isNumber = Ext_TryStrToFloat(FCBFontSize->currentText(), size);
    // A size that is no number or none of a page is refused; the selection's size shows again.
    if (!isNumber || size < 1 || size > 1000) {
        // The old size is put back before the refusal shows. A number such as 0 gets the range
        // message, a word such as "abc" the other one; 1 and 1000 themselves are accepted.
        ShowSelectionState();
        RefuseEditValueAt(FCBFontSize, isNumber ? OutOfRangeMessage(1, 1000, 0) : LocalizedString(6064));
        return;
    }
    QTextCharFormat format;
    format.setFontPointSize(size);
    FRichEdit->mergeCurrentCharFormat(format);
}
