/*
 * Edits a font's face, size, style, colour and character set and shows a sample text in the
 * result. The constructor builds the controls and ties them to handlers; SetupEdits copies the
 * bound font into them. The handlers go the other way: they give up during setup or without a
 * font, store the new value in the font and report it with PropertyChange. The values live in the
 * font, reached through EditedFont, and not in the frame. Filling a control can itself fire a
 * handler, so it has to happen while InSetup() holds.
 */
#include "graphics/elements/text/ui/TWFRM_FontBasic.h"

#include "foundation/graphics/TW_Font.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGDIComboBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"

#include <QFont>
#include <QFontDatabase>
#include <QLineEdit>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRM_FontBasicDetail {

constexpr int MinSize = 1;
constexpr int MaxSize = 1000;
// An emptied size field stands for the usual size.
constexpr uint16_t DefaultSize = 8;

// One row per style check box. Ident serves both as the control's ident and as the key for reading
// and writing the boolean in the font.
struct TStyleBox
{
    const char16_t* Name;
    uint16_t Caption;
    uint8_t Ident;
    // Bold and italic change the text's size; underline and strike-out only its look.
    uint16_t ChangeCode;
};

// The row number is also the index into FStyles, and BBold() to BStrikeOut() return fixed indices,
// so the order here must match those accessors.
constexpr TStyleBox StyleBoxes[] = {
    {u"BBold", 3046, TWClass_Font::PropFontBold, 202},
    {u"BItalic", 3047, TWClass_Font::PropFontItalic, 202},
    {u"BUnderline", 3048, TWClass_Font::PropFontUnderline, 201},
    {u"BStrikeOut", 3049, TWClass_Font::PropFontStrikeOut, 201},
};

// Red sits in the lowest byte, then green, then blue; the top byte is dropped. 0x00FF8000 gives
// red 0, green 128, blue 255.
QColor ColorOf(int32_t color)
{
    const auto value = uint32_t(color);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace TWFRM_FontBasicDetail

TWFRM_FontBasic::TWFRM_FontBasic(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_FontBasicDetail;
    SetDesignSize(320, 132);
    QWidget* panel = FindFramePanel();
    FCBFontName = new TBorlexCBDropDownList(panel);
    FCBFontName->setObjectName(u"CBFontName"_s);
    FCBFontName->setGeometry(8, 8, 200, 22);
    SetControlIdent(FCBFontName, TWClass_Font::PropFontName);
    QStringList families = QFontDatabase::families();
    // The order ignores case because ShowFontName compares the same way when it looks for the
    // place of a missing face.
    std::sort(families.begin(), families.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    families.erase(std::unique(families.begin(), families.end()), families.end());
    FCBFontName->addItems(families);

    auto* lbSize = new TBorlexLabel(panel);
    lbSize->setObjectName(u"LBSize"_s);
    lbSize->move(216, 11);
    lbSize->SetCaption(LocalizedStringColon(3045));
    FEdSize = new TBorlexSpinEdit(panel);
    FEdSize->setObjectName(u"EdSize"_s);
    FEdSize->setGeometry(260, 8, 52, 22);
    FEdSize->SetSpinValueType(vtInteger);
    FEdSize->SetMinValue(MinSize);
    FEdSize->SetMaxValue(MaxSize);
    // Four digits are just enough for MaxSize, 1000.
    FEdSize->Editor()->setMaxLength(4);
    SetControlIdent(FEdSize, TWClass_Font::PropFontSize);

    for (int i = 0; i < 4; ++i) {
        auto* box = new TBorlexCheckBox(panel);
        box->setObjectName(QString::fromUtf16(StyleBoxes[i].Name));
        box->setText(LocalizedString(StyleBoxes[i].Caption));
        // Each box starts 10 after the end of the one before, so adjustSize must have run on that
        // one first. If the first ends at 60, the second starts at 70.
        box->move(i == 0 ? 8 : FStyles[size_t(i - 1)]->RightEnd() + 10, 38);
        box->adjustSize();
        SetControlIdent(box, StyleBoxes[i].Ident);
        connect(box, &QCheckBox::toggled, this, [this, i] { StyleChanged(i); });
        FStyles[size_t(i)] = box;
    }

    FCBFontColor = new TBorlexGDIComboBox(panel);
    FCBFontColor->setObjectName(u"CBFontColor"_s);
    FCBFontColor->setGeometry(8, 66, 80, 22);
    FCBFontColor->SetGDIStyle(sbsColor);
    FCBFontColor->SetCustomColorStyle(true);
    SetControlIdent(FCBFontColor, TWClass_Font::PropFontColor);
    FCBFontColor->OnChange = [this] { ColorChanged(); };

    auto* lbCharSet = new TBorlexLabel(panel);
    lbCharSet->setObjectName(u"LBCharSet"_s);
    lbCharSet->move(96, 69);
    lbCharSet->SetCaption(LocalizedStringColon(2195));
    FCBFontCharSet = new TBorlexCBDropDownList(panel);
    FCBFontCharSet->setObjectName(u"CBFontCharSet"_s);
    FCBFontCharSet->setGeometry(std::max(190, lbCharSet->RightEnd() + 6), 66, 0, 22);
    // The left edge depends on the length of the translated label, the right edge stays at 312. A
    // label ending at 200 gives a left edge of 206 and a width of 106.
    FCBFontCharSet->resize(312 - FCBFontCharSet->x(), 22);
    SetControlIdent(FCBFontCharSet, TWClass_Font::PropFontCharSet);

    FPreview = new QLabel(u"AaBbCc"_s, panel);
    FPreview->setObjectName(u"Preview"_s);
    FPreview->setGeometry(8, 96, 304, 30);
    FPreview->setAlignment(Qt::AlignCenter);
    FPreview->setAutoFillBackground(true);
    FPreview->setFrameShape(QFrame::StyledPanel);
    QPalette palette = FPreview->palette();
    palette.setColor(QPalette::Window, Qt::white);
    FPreview->setPalette(palette);

    // QComboBox::activated comes only from the user's choice, so setCurrentIndex does not lead
    // back into the handler. QCheckBox::toggled above also fires on setChecked, which is why
    // StyleChanged depends on InSetup().
    connect(FCBFontName, &QComboBox::activated, this, [this] { FontNameChanged(); });
    connect(FEdSize->Editor(), &QLineEdit::editingFinished, this, [this] { SizeChanged(); });
    FEdSize->OnScaleValueChanged = [this] { SizeChanged(); };
    connect(FCBFontCharSet, &QComboBox::activated, this, [this] { CharSetChanged(); });
}

TWClass_Font* TWFRM_FontBasic::EditedFont() const
{
    // Null both when nothing is bound and when the bound object is no TWClass_Font; callers test
    // for it.
    return dynamic_cast<TWClass_Font*>(FPropBorlex);
}

void TWFRM_FontBasic::SetupEdits()
{
    const TWClass_Font* font = EditedFont();
    if (!font)
        return;
    ShowFontName(font->FontName());
    FEdSize->SetIntValue(font->FontSize());
    for (int i = 0; i < 4; ++i)
        FStyles[size_t(i)]->setChecked(font->GetPVBoolean(TWFRM_FontBasicDetail::StyleBoxes[i].Ident));
    FCBFontColor->SetGDIColor(uint32_t(font->FontColor()));
    FillCharSets();
    ShowPreview();
}

void TWFRM_FontBasic::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Keeps the handlers from writing the sample values into a font that may be bound.
    const TSetupGuard guard(this);
    ShowFontName(u"Arial"_s);
    FCBFontColor->SetGDIColor(0);
    QFont font(u"Arial"_s, 8);
    FPreview->setFont(font);
    QPalette palette = FPreview->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    FPreview->setPalette(palette);
}

void TWFRM_FontBasic::ShowFontName(const QString& name)
{
    // MatchFixedString ignores case, so a font that stores "arial" finds the entry "Arial".
    int index = FCBFontName->findText(name, Qt::MatchFixedString);
    if (index < 0 && !name.isEmpty()) {
        // A face that is not installed (the drawing maps it onto a shipped one) keeps its name.
        index = 0;
        // Stops at the first entry that does not sort before the name, which keeps the list in
        // order. With Arial, Courier and Verdana listed, Helvetica goes in at index 2.
        while (index < FCBFontName->count() &&
               FCBFontName->itemText(index).compare(name, Qt::CaseInsensitive) < 0)
            ++index;
        FCBFontName->insertItem(index, name);
    }
    // An empty name that matches no entry arrives here with -1, which clears the selection.
    FCBFontName->setCurrentIndex(index);
}

void TWFRM_FontBasic::FillCharSets()
{
    const TWClass_Font* font = EditedFont();
    if (!font)
        return;
    // The list depends on the face, so it is rebuilt from nothing each time; otherwise the sets of
    // the previous face would stay in it.
    FCBFontCharSet->clear();
    for (const TWFontCharSet& set : font->GetFontCharSets())
        FCBFontCharSet->addItem(set.ScriptName, int(set.CharSet));
    int index = FCBFontCharSet->findData(int(font->FontCharSet()));
    // A character set the face does not offer is added under its bare number, so the list shows
    // what the font really holds.
    if (index < 0) {
        FCBFontCharSet->addItem(QString::number(font->FontCharSet()), int(font->FontCharSet()));
        index = FCBFontCharSet->count() - 1;
    }
    FCBFontCharSet->setCurrentIndex(index);
}

void TWFRM_FontBasic::ShowPreview()
{
    const TWClass_Font* font = EditedFont();
    if (!font)
        return;
    QFont shown;
    font->GetFontParams(shown);
    FPreview->setFont(shown);
    QPalette palette = FPreview->palette();
    palette.setColor(QPalette::WindowText, TWFRM_FontBasicDetail::ColorOf(font->FontColor()));
    FPreview->setPalette(palette);
}

void TWFRM_FontBasic::FontNameChanged()
{
    TWClass_Font* font = EditedFont();
    if (InSetup() || !font || FCBFontName->currentText() == font->FontName())
        return;
    font->SetFontName(FCBFontName->currentText());
    // Must come before FillCharSets, which lists the sets of the new face and selects the one the
    // font holds by then.
    font->CheckFontCharSet();
    {
        const TSetupGuard guard(this);
        FillCharSets();
    }
    ShowPreview();
    PropertyChange(202);
}

void TWFRM_FontBasic::SizeChanged()
{
    using namespace TWFRM_FontBasicDetail;
    TWClass_Font* font = EditedFont();
    if (InSetup() || !font)
        return;
    uint16_t size = DefaultSize;
    if (!FEdSize->IsEmpty()) {
        // The field itself refuses what is no whole number within the range, with its message.
        if (!FEdSize->HasValidText())
            return;
        // Checked before the cast, so the rounded value always fits into 16 bits.
        const double value = FEdSize->Value();
        if (value < MinSize || value > MaxSize)
            return;
        size = static_cast<uint16_t>(std::lround(value));
    }
    // Puts the default into the emptied field, even if the font already has that size; the guard
    // stops this from calling the handler again.
    if (FEdSize->IsEmpty()) {
        const TSetupGuard guard(this);
        FEdSize->SetIntValue(size);
    }
    // editingFinished also comes when the field merely loses the focus, so an unchanged size must
    // not be reported as a change.
    if (size == font->FontSize())
        return;
    font->SetFontSize(size);
    ShowPreview();
    PropertyChange(202);
}

void TWFRM_FontBasic::StyleChanged(int index)
{
    using namespace TWFRM_FontBasicDetail;
    TWClass_Font* font = EditedFont();
    if (InSetup() || !font)
        return;
    font->SetPVBoolean(StyleBoxes[index].Ident, FStyles[size_t(index)]->isChecked());
    ShowPreview();
    PropertyChange(StyleBoxes[index].ChangeCode);
}

void TWFRM_FontBasic::CharSetChanged()
{
    TWClass_Font* font = EditedFont();
    if (InSetup() || !font || FCBFontCharSet->currentIndex() < 0)
        return;
    // The number comes from the item's data, not its text, which may be a script name.
    const auto charSet = static_cast<uint8_t>(FCBFontCharSet->currentData().toInt());
    if (charSet == font->FontCharSet())
        return;
    font->SetFontCharSet(charSet);
    PropertyChange(201);
}

void TWFRM_FontBasic::ColorChanged()
{
    TWClass_Font* font = EditedFont();
    if (InSetup() || !font)
        return;
    const auto color = int32_t(FCBFontColor->GDIColor());
    if (color == font->FontColor())
        return;
    font->SetFontColor(color);
    ShowPreview();
    PropertyChange(201);
}
