/*
 * Edits the presentation parameters of one layer through single fields and through the whole
 * parameter text, both views of the same working copy, FParams. A field change goes through
 * StoreValue into FParams and on to the text; typed text that parses replaces FParams and
 * refreshes the fields by ShowValues. FShowing marks updates made by the code, so the signals they
 * set off are not taken for user input. The layer itself is written only in accept, from the text.
 */
#include "gis/ui/window/TDlgVEZOLayerPresentation.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "gis/kernel/TW_GisLayer.h"
#include "gui/BorlexImages.h"
#include "gui/CPR_GlyphsImages1.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexEditRefusal.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace TDlgVEZOLayerPresentationDetail {

constexpr uint16_t TextCaption = 3167;       // "Presentation options"
constexpr uint16_t TextMarker = 3978;        // "Marker"
constexpr uint16_t TextLine = 1027;          // "Line"
constexpr uint16_t TextArea = 3977;          // "Area"
constexpr uint16_t TextColor = 1024;         // "Color"
constexpr uint16_t TextSize = 1257;          // "Size"
constexpr uint16_t TextWidth = 1050;         // "Width"
constexpr uint16_t TextStyle = 3300;         // "Style"
constexpr uint16_t TextOutlineColor = 11643; // "Outline color"
constexpr uint16_t TextLabelField = 11644;   // "Label field"
constexpr uint16_t TextMinScale = 11645;     // "Shown from scale 1:"
constexpr uint16_t TextMaxScale = 11646;     // "Shown up to scale 1:"
constexpr uint16_t TextParamsText = 11647;   // "Parameter text"
constexpr uint16_t TextNoColor = 11648;      // "\"%s\" is not a color (a name or $BBGGRR)."
constexpr uint16_t TextNoScale = 11649;      // "\"%s\" is not a scale."
constexpr uint16_t TextApply = 11650;        // "Give the layer this presentation"
constexpr uint16_t TextDiscard = 11651;      // "Close without changing the layer"

// The styles the drawing knows; the empty entry leaves the drawing's default.
const QStringList MarkerStyles{QString(),          u"BOX"_s,           u"CIRCLE"_s,        u"CROSS"_s,
                               u"DIAGCROSS"_s,     u"TRIANGLEUP"_s,    u"TRIANGLEDOWN"_s,  u"TRIANGLELEFT"_s,
                               u"TRIANGLERIGHT"_s};
const QStringList LineStyles{QString(), u"SOLID"_s, u"DASH"_s, u"DOT"_s, u"DASHDOT"_s, u"DASHDOTDOT"_s, u"CLEAR"_s};
const QStringList Patterns{QString(),      u"SOLID"_s, u"CLEAR"_s,     u"HORIZONTAL"_s, u"VERTICAL"_s,
                           u"FDIAGONAL"_s, u"BDIAGONAL"_s, u"CROSS"_s, u"DIAGCROSS"_s};

QComboBox* StyleBox(QWidget* parent, const QString& name, const QStringList& styles)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(styles);
    return box;
}

// A size of the kernel in pixels (negative) is shown as pixels; 0 leaves the default.
QSpinBox* SizeBox(QWidget* parent, const QString& name)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    // The lowest value, 0, is displayed as "-" through the special value text, which marks the
    // default instead of a size of nothing.
    box->setRange(0, 100);
    box->setSuffix(u" px"_s);
    box->setSpecialValueText(u"-"_s);
    return box;
}

// Selects a style regardless of the case and outer blanks it was written with. A style missing
// from the list is appended, so a layer with an unlisted one still shows it.
void SelectStyle(QComboBox* box, const QString& value)
{
    const QString style = value.trimmed().toUpper();
    if (box->findText(style) < 0)
        box->addItem(style);
    box->setCurrentIndex(box->findText(style));
}

// Turns a stored size into the pixels shown: "-12" is 12 pixels already, while a size that is not
// negative is in the kernel's own units and is converted at 96 dots per inch.
int Pixels(const QString& value)
{
    const int size = Ext_StrToIntOrZero(value.trimmed());
    return size < 0 ? -size : TW_GisLayerParams::SizeToPixels(size, 96);
}

} // namespace TDlgVEZOLayerPresentationDetail

// Keeps a reference to the layer, so the layer must outlive the dialog. Its parameters are copied
// into FParams, and cancelling therefore has nothing to undo.
TDlgVEZOLayerPresentation::TDlgVEZOLayerPresentation(TW_GisLayer& layer, QWidget* parent)
    : TBorlexDlgForm(parent), FLayer(layer)
{
    using namespace TDlgVEZOLayerPresentationDetail;
    setObjectName(u"DlgVEZOLayerPresentation"_s);
    setWindowTitle(LocalizedString(TextCaption) + u": "_s + layer.Caption());
    FParams.SetText(layer.ParamsText());
    auto* layout = new QVBoxLayout(this);
    auto* groups = new QHBoxLayout;
    const auto group = [this, groups](uint16_t caption) {
        auto* box = new QGroupBox(LocalizedString(caption), this);
        groups->addWidget(box);
        return new QFormLayout(box);
    };
    const auto colorEdit = [this](const QString& name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        return edit;
    };
    QFormLayout* marker = group(TextMarker);
    EdMarkerColor = colorEdit(u"EdMarkerColor"_s);
    marker->addRow(LocalizedString(TextColor), EdMarkerColor);
    SpMarkerSize = SizeBox(this, u"SpMarkerSize"_s);
    marker->addRow(LocalizedString(TextSize), SpMarkerSize);
    CbMarkerStyle = StyleBox(this, u"CbMarkerStyle"_s, MarkerStyles);
    marker->addRow(LocalizedString(TextStyle), CbMarkerStyle);
    QFormLayout* line = group(TextLine);
    EdLineColor = colorEdit(u"EdLineColor"_s);
    line->addRow(LocalizedString(TextColor), EdLineColor);
    SpLineWidth = SizeBox(this, u"SpLineWidth"_s);
    line->addRow(LocalizedString(TextWidth), SpLineWidth);
    CbLineStyle = StyleBox(this, u"CbLineStyle"_s, LineStyles);
    line->addRow(LocalizedString(TextStyle), CbLineStyle);
    QFormLayout* area = group(TextArea);
    EdAreaColor = colorEdit(u"EdAreaColor"_s);
    area->addRow(LocalizedString(TextColor), EdAreaColor);
    EdAreaOutlineColor = colorEdit(u"EdAreaOutlineColor"_s);
    area->addRow(LocalizedString(TextOutlineColor), EdAreaOutlineColor);
    CbAreaPattern = StyleBox(this, u"CbAreaPattern"_s, Patterns);
    area->addRow(LocalizedString(TextStyle), CbAreaPattern);
    layout->addLayout(groups);
    auto* rest = new QFormLayout;
    EdLabelField = new QLineEdit(this);
    EdLabelField->setObjectName(u"EdLabelField"_s);
    rest->addRow(LocalizedString(TextLabelField), EdLabelField);
    EdMinScale = new QLineEdit(this);
    EdMinScale->setObjectName(u"EdMinScale"_s);
    rest->addRow(LocalizedString(TextMinScale), EdMinScale);
    EdMaxScale = new QLineEdit(this);
    EdMaxScale->setObjectName(u"EdMaxScale"_s);
    rest->addRow(LocalizedString(TextMaxScale), EdMaxScale);
    layout->addLayout(rest);
    MemoParams = new QPlainTextEdit(this);
    MemoParams->setObjectName(u"MemoParams"_s);
    MemoParams->setToolTip(LocalizedString(TextParamsText));
    layout->addWidget(MemoParams, 1);
    AddOKCancelButtons(layout, BTOK, BTCancel);
    BTOK->setToolTip(LocalizedString(TextApply));
    BTOK->setIcon(GlyphButtonIcon(GlyphI_OK));
    BTCancel->setToolTip(LocalizedString(TextDiscard));
    BTCancel->setIcon(GlyphButtonIcon(GlyphI_CancelWork));

    // Colours, and the scales below, are checked when editing finishes and not at each key, since
    // a half-typed value would be refused.
    for (auto [edit, key] : {std::pair{EdMarkerColor, u"Marker.Color"_s}, std::pair{EdLineColor, u"Line.Color"_s},
                             std::pair{EdAreaColor, u"Area.Color"_s}, std::pair{EdAreaOutlineColor, u"Area.OutlineColor"_s}})
        connect(edit, &QLineEdit::editingFinished, this,
                [this, edit, key] { ApplicationRunGuarded([this, edit, key] { ColorEdited(edit, key); }); });
    for (auto [edit, key] : {std::pair{EdMinScale, u"MinScale"_s}, std::pair{EdMaxScale, u"MaxScale"_s}})
        connect(edit, &QLineEdit::editingFinished, this,
                [this, edit, key] { ApplicationRunGuarded([this, edit, key] { ScaleEdited(edit, key); }); });
    for (auto [box, key] : {std::pair{SpMarkerSize, u"Marker.Size"_s}, std::pair{SpLineWidth, u"Line.Width"_s}})
        connect(box, &QSpinBox::valueChanged, this, [this, key](int pixels) {
            // Pixels are stored as negative numbers, the form Pixels() reads back: 3 becomes "-3".
            // Zero becomes an empty value, leaving the default.
            ApplicationRunGuarded([this, key, pixels] { StoreValue(key, pixels == 0 ? QString() : QString::number(-pixels)); });
        });
    // This signal also fires when SelectStyle sets the box from code; StoreValue ignores it then
    // because FShowing is set.
    for (auto [box, key] : {std::pair{CbMarkerStyle, u"Marker.Style"_s}, std::pair{CbLineStyle, u"Line.Style"_s},
                            std::pair{CbAreaPattern, u"Area.Pattern"_s}})
        connect(box, &QComboBox::currentTextChanged, this,
                [this, key](const QString& style) { ApplicationRunGuarded([this, key, style] { StoreValue(key, style); }); });
    connect(EdLabelField, &QLineEdit::editingFinished, this, [this] {
        ApplicationRunGuarded([this] { StoreValue(u"Label.Field"_s, EdLabelField->text().trimmed()); });
    });
    connect(MemoParams, &QPlainTextEdit::textChanged, this, [this] {
        // Both ShowValues and StoreValue replace this text themselves; without this test their
        // change would be parsed again as if typed.
        if (FShowing)
            return;
        // The text typed is read when it parses; the fields follow it.
        TW_GisLayerParams typed;
        // Parsing goes into a separate object, so a text that fails leaves FParams and the fields
        // at the last state that parsed.
        try {
            typed.SetText(MemoParams->toPlainText());
        } catch (const EBorlexError&) {
            // Half typed: OK tells what does not parse.
            return;
        }
        {
            FParams = typed;
            // ShowValues may replace the text when its parsed form is written differently, which
            // would send the cursor to the start. The position is restored, limited to the new
            // length because the rewritten text can be shorter.
            const int position = MemoParams->textCursor().position();
            ShowValues();
            QTextCursor cursor = MemoParams->textCursor();
            cursor.setPosition(std::min(position, static_cast<int>(MemoParams->toPlainText().size())));
            MemoParams->setTextCursor(cursor);
        }
    });
    resize(720, 480);
    // Comes last, as it needs the finished fields; the signals are already connected, and FShowing
    // keeps this first filling from counting as edits.
    ShowValues();
}

TDlgVEZOLayerPresentation::~TDlgVEZOLayerPresentation() = default;

// Brings the fields and the text in line with FParams without changing FParams. A stored width of
// "-150" shows as 100, the spin box's limit, yet stays "-150" because StoreValue returns while
// FShowing is set.
void TDlgVEZOLayerPresentation::ShowValues()
{
    using namespace TDlgVEZOLayerPresentationDetail;
    FShowing = true;
    EdMarkerColor->setText(FParams.Value(u"Marker.Color"_s));
    EdLineColor->setText(FParams.Value(u"Line.Color"_s));
    EdAreaColor->setText(FParams.Value(u"Area.Color"_s));
    EdAreaOutlineColor->setText(FParams.Value(u"Area.OutlineColor"_s));
    SpMarkerSize->setValue(Pixels(FParams.Value(u"Marker.Size"_s)));
    SpLineWidth->setValue(Pixels(FParams.Value(u"Line.Width"_s)));
    SelectStyle(CbMarkerStyle, FParams.Value(u"Marker.Style"_s));
    SelectStyle(CbLineStyle, FParams.Value(u"Line.Style"_s));
    SelectStyle(CbAreaPattern, FParams.Value(u"Area.Pattern"_s));
    EdLabelField->setText(FParams.Value(u"Label.Field"_s));
    // Scales are held with a dot and shown with the decimal separator; ScaleEdited turns them
    // back.
    EdMinScale->setText(Ext_DotToDecimalSeparator(FParams.Value(u"MinScale"_s)));
    EdMaxScale->setText(Ext_DotToDecimalSeparator(FParams.Value(u"MaxScale"_s)));
    // Equal text is left alone, because setting it again would lose the cursor and the undo
    // history while the user types.
    if (MemoParams->toPlainText() != FParams.Text())
        MemoParams->setPlainText(FParams.Text());
    FShowing = false;
}

// The common path from a field to FParams and the text. Other fields need no refresh, as one key
// changes.
void TDlgVEZOLayerPresentation::StoreValue(const QString& key, const QString& value)
{
    // Leaving a field unchanged also ends its editing; comparing first avoids rewriting the text
    // for nothing. Returning before FShowing is touched also matters: a signal raised within
    // ShowValues would otherwise clear the flag halfway through.
    if (FShowing || FParams.Value(key) == value)
        return;
    FParams.SetValue(key, value);
    FShowing = true;
    MemoParams->setPlainText(FParams.Text());
    FShowing = false;
}

// Accepts an empty field, which stores an empty value, or a text that ParseColor understands.
void TDlgVEZOLayerPresentation::ColorEdited(QLineEdit* edit, const QString& key)
{
    using namespace TDlgVEZOLayerPresentationDetail;
    if (FShowing)
        return;
    const QString typed = edit->text().trimmed();
    QColor color;
    if (!typed.isEmpty() && !TW_GisLayerParams::ParseColor(typed, color)) {
        // Refused: the field keeps the colour it had.
        edit->setText(FParams.Value(key));
        RefuseEditValueAt(edit, LocalizedStringFmt(TextNoColor, {typed}));
        return;
    }
    // Stored in capitals, so "red" becomes "RED". Typing the same colour in another case then
    // compares equal to a value stored this way and changes nothing.
    StoreValue(key, typed.toUpper());
}

// Works like ColorEdited for numbers: empty is stored as empty, text that is no number or is below
// zero is refused, and 0 is accepted.
void TDlgVEZOLayerPresentation::ScaleEdited(QLineEdit* edit, const QString& key)
{
    using namespace TDlgVEZOLayerPresentationDetail;
    if (FShowing)
        return;
    const QString typed = edit->text().trimmed();
    double scale = 0;
    if (!typed.isEmpty() && (!Ext_TryStrToFloat(typed, scale) || scale < 0)) {
        // The refused entry is replaced by the stored scale, converted for display as in
        // ShowValues.
        edit->setText(Ext_DotToDecimalSeparator(FParams.Value(key)));
        RefuseEditValueAt(edit, LocalizedStringFmt(TextNoScale, {typed}));
        return;
    }
    // The number is written anew from its parsed value with a dot, so the parameter text does not
    // depend on the decimal separator in use.
    StoreValue(key, typed.isEmpty() ? QString() : Ext_FloatToStrGeneralDot(scale));
}

// Passes on the text as it stands and not FParams, so a half-typed text that the handler above
// skipped is reported here instead of being silently dropped. The dialog closes only if the layer
// took the text; otherwise it stays open for correction.
void TDlgVEZOLayerPresentation::accept()
{
    // A text that does not parse is reported by the layer, which keeps its old one.
    if (ApplicationRunGuarded([this] { FLayer.SetParamsText(MemoParams->toPlainText()); }))
        TBorlexDlgForm::accept();
}
