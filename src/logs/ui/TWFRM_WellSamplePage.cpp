/*
 * Turns a static table of control rows into a working property page: the constructor builds and
 * wires the controls, binding sets the object they edit, and filling shows its values. A user's
 * change goes from the Qt signal to RowChanged, where WriteRow or the page's own ControlChanged
 * stores it; dependent values and enabled states follow, and the row's code is reported last.
 * Filling fires the same signals, so it runs under a setup guard that RowChanged tests first.
 * Derived pages supply the table and override hooks that run at fixed points of this sequence.
 */
#include "logs/ui/TWFRM_WellSamplePage.h"

#include "dictionaries/translation/TW_TranslationTypes.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_TranslationType.h"
#include "foundation/text/TBorlexStringList.h"
#include "foundation/text/TW_Variant.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "gui/TBorlexBevel.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "measurementdata/TW_LoadedBorlexObject.h"

#include <QButtonGroup>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace TWFRMWellSamplePageDetail {

constexpr uint16_t TextNoReal = 6064;
constexpr uint16_t TextNoInteger = 6067;
constexpr uint16_t TextCurrent = 3134;

// A leading "@" marks a text number: "@1120" gives the localized text 1120, while "20" is returned
// as it stands.
QString HelpText(const char* help)
{
    const QString text = QString::fromUtf8(help);
    if (text.startsWith(u'@'))
        return LocalizedString(static_cast<uint16_t>(text.mid(1).toUInt()));
    return text;
}

} // namespace TWFRMWellSamplePageDetail

// A literal wins over the text number, the form and the suffix. Otherwise the suffix comes after
// the colon or dots, and it stands alone when the text number is 0.
QString PageControlCaption(const TPageControl& row)
{
    if (row.Literal)
        return QString::fromUtf8(row.Literal);
    const QString suffix = row.Suffix ? QString::fromUtf8(row.Suffix) : QString();
    if (row.Caption == 0)
        return suffix;
    switch (row.Form) {
    case pcf_Colon:
        return LocalizedStringColon(row.Caption) + suffix;
    case pcf_Dots:
        return LocalizedString(row.Caption) + u"..."_s + suffix;
    case pcf_Plain:
        break;
    }
    return LocalizedString(row.Caption) + suffix;
}

// The span and the signal handlers refer to the rows themselves, so the table must outlive the
// page; the static tables do. The height passed in is a minimum: with 160 given, a sub-page at 120
// that is 50 high makes the page 174 high.
TWFRM_WellSamplePage::TWFRM_WellSamplePage(QWidget* owner, std::span<const TPageControl> controls, int width,
                                           int height)
    : TW3PropertyFrame(owner), FControls(controls)
{
    SetDesignSize(width, height);
    for (const TPageControl& row : FControls)
        CreateControl(row);
    // The panel reaches below the lowest sub-page.
    int bottom = height;
    for (const TPageControl& row : FControls)
        if (QWidget* control = Control(QString::fromLatin1(row.Name)); control && row.Kind == pck_SubPage)
            bottom = std::max(bottom, control->y() + control->height() + 4);
    if (bottom > height)
        SetDesignSize(width, bottom);
}

const TPageControl* TWFRM_WellSamplePage::Row(const QString& name) const
{
    for (const TPageControl& row : FControls)
        if (QLatin1StringView(row.Name) == name)
            return &row;
    return nullptr;
}

TW3PropertyFrame* TWFRM_WellSamplePage::SubPage(const char* name) const
{
    return ControlAs<TW3PropertyFrame>(name);
}

// Creates one control, connects its change signal to RowChanged and registers it by name. A group
// box is found only if its row came earlier in the table; otherwise the control lands on the
// page's panel.
void TWFRM_WellSamplePage::CreateControl(const TPageControl& row)
{
    QWidget* parent = FindFramePanel();
    if (row.Group)
        if (QWidget* group = Control(QString::fromLatin1(row.Group)))
            parent = group;
    const QString name = QString::fromLatin1(row.Name);
    const QString caption = PageControlCaption(row);
    QWidget* control = nullptr;
    switch (row.Kind) {
    case pck_Label: {
        auto* label = new TBorlexLabel(parent);
        label->SetCaption(caption);
        // Only a label with a height above 20 wraps its text: 34 does, while a row that gives no
        // height stays on one line.
        label->setWordWrap(row.Height > 20);
        control = label;
        break;
    }
    case pck_Group: {
        auto* group = new TBorlexGroupBox(parent);
        group->setTitle(caption);
        control = group;
        break;
    }
    case pck_Bevel:
        control = new TBorlexBevel(parent);
        break;
    case pck_Check: {
        auto* check = new TBorlexCheckBox(parent);
        check->setText(caption);
        connect(check, &QCheckBox::toggled, this, [this, &row] { RowChanged(row); });
        control = check;
        break;
    }
    case pck_Radio: {
        auto* radio = new TBorlexRadioButton(parent);
        radio->setText(caption);
        // The buttons of one property form one choice, whatever panel they sit on.
        QButtonGroup*& group = FRadioGroups[row.Property];
        if (!group)
            group = new QButtonGroup(this);
        group->addButton(radio);
        // Choosing another button toggles two of them, one off and one on; only the one switched
        // on may write its value.
        connect(radio, &QRadioButton::toggled, this, [this, &row](bool checked) {
            if (checked)
                RowChanged(row);
        });
        control = radio;
        break;
    }
    case pck_Spin: {
        auto* spin = new TBorlexSpinEdit(parent);
        spin->SetSpinValueType(row.Decimals > 0 ? vtFloat : vtInteger);
        spin->SetFloatDecimals(row.Decimals);
        spin->SetMinValue(row.Min);
        spin->SetMaxValue(row.Max);
        spin->SetIncrement(row.Step);
        if (row.MaxLength > 0)
            spin->Editor()->setMaxLength(row.MaxLength);
        // Taken when the field is left, stepped or confirmed; never the digits on the way.
        connect(spin->Editor(), &QLineEdit::editingFinished, this, [this, &row] { RowChanged(row); });
        spin->OnScaleValueChanged = [this, &row] { RowChanged(row); };
        control = spin;
        break;
    }
    case pck_Combo:
    case pck_ComboList: {
        TBorlexComboBox* combo =
            row.Kind == pck_Combo ? new TBorlexComboBox(parent) : new TBorlexCBDropDownList(parent);
        combo->setEditable(row.Kind == pck_Combo);
        // QComboBox emits activated for a choice by the user, not for setCurrentIndex, so filling
        // the list in code does not arrive here.
        connect(combo, &QComboBox::activated, this, [this, &row] { RowChanged(row); });
        if (QLineEdit* editor = combo->lineEdit()) {
            if (row.MaxLength > 0)
                editor->setMaxLength(row.MaxLength);
            connect(editor, &QLineEdit::editingFinished, this, [this, &row] { RowChanged(row); });
        }
        control = combo;
        break;
    }
    case pck_Edit: {
        auto* edit = new TBorlexEdit(parent);
        if (row.MaxLength > 0)
            edit->setMaxLength(row.MaxLength);
        connect(edit, &QLineEdit::editingFinished, this, [this, &row] { RowChanged(row); });
        control = edit;
        break;
    }
    case pck_Memo: {
        auto* memo = new TBorlexMemo(parent);
        // This signal comes with each edit, not when the field is left, and also when the text is
        // set in code.
        connect(memo, &QPlainTextEdit::textChanged, this, [this, &row] { RowChanged(row); });
        control = memo;
        break;
    }
    case pck_Button: {
        auto* button = new TBorlexButton(parent);
        button->setText(caption);
        connect(button, &QPushButton::clicked, this, [this, &row] { RowChanged(row); });
        control = button;
        break;
    }
    // The frame is placed by the call that creates it, so the geometry step below leaves sub-pages
    // out. A row without a frame class yields no control and is not registered.
    case pck_SubPage:
        control = row.SubPage
                      ? CreateChildPropertySubFrame(row.SubPage(), parent, this, name, row.Left, row.Top)
                      : nullptr;
        break;
    }
    if (!control)
        return;
    control->setObjectName(name);
    if (row.Kind != pck_SubPage) {
        // A row without a width is only moved and keeps the size the control has by itself.
        if (row.Width > 0)
            control->setGeometry(row.Left, row.Top, row.Width, row.Height);
        else
            control->move(row.Left, row.Top);
    }
    // Spin edits, drop-downs, edits and memos have no place for a caption of their own, so for
    // them the tooltip is where it appears.
    if (!caption.isEmpty() && row.Kind != pck_Label && row.Kind != pck_Group)
        control->setToolTip(caption);
    if (row.Property != 0)
        SetControlIdent(control, row.Property);
    if (row.Hidden)
        control->setVisible(false);
    // Names must be unique within a table: a second insert under the same name replaces the first,
    // and lookups would no longer reach the earlier control.
    FByName.insert(name, control);
}

// Only binds; the values are shown by SetupEdits. The element and the loaded object are set before
// the sub-pages are bound, so that an override of SubPageObject can already use them. Binding null
// clears both and passes null on to the sub-pages.
void TWFRM_WellSamplePage::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    FElement =
        object ? dynamic_cast<TWClass_GraphicElementar*>(object->GetParentGraphicElementar()) : nullptr;
    FLoaded = FElement ? FElement->DATA_GetObject() : nullptr;
    for (const TPageControl& row : FControls)
        if (row.Kind == pck_SubPage)
            if (TW3PropertyFrame* page = SubPage(row.Name))
                page->SetPropertyClassObject(object ? SubPageObject(row) : nullptr, handler);
}

// Bound rows come first, so SetupPage can build on their values and RefreshStates on both. The two
// hooks also run without an edited object and must cope with null. Sub-pages fill themselves last,
// from the objects they were given at binding.
void TWFRM_WellSamplePage::SetupEdits()
{
    const TSetupGuard guard(this);
    if (EditedObject())
        for (const TPageControl& row : FControls)
            if (row.Property != 0)
                FillRow(row);
    SetupPage();
    RefreshStates();
    for (const TPageControl& row : FControls)
        if (row.Kind == pck_SubPage)
            if (TW3PropertyFrame* page = SubPage(row.Name))
                page->RunSetupEdits();
}

// Rows marked Custom pass through here as well if they name a property. Drop-downs fall to the
// default branch and keep their content, so the page has to fill them in SetupPage.
void TWFRM_WellSamplePage::FillRow(const TPageControl& row)
{
    const TW_Borlex* object = EditedObject();
    QWidget* control = Control(QString::fromLatin1(row.Name));
    if (!object || !control)
        return;
    const TSetupGuard guard(this);
    const TWVariant value = object->GetPropertyValue(row.Property);
    switch (row.Kind) {
    case pck_Check:
        // Comparing with Inverted flips the value when it is set: a stored false gives false !=
        // true, so the box is ticked. WriteRow applies the same comparison in the other direction.
        static_cast<QCheckBox*>(control)->setChecked(value.ToBool() != row.Inverted);
        break;
    case pck_Radio:
        // Just the button with the stored value is switched on; the exclusive button group clears
        // the others.
        if (value.ToInt32() == row.Value)
            static_cast<QRadioButton*>(control)->setChecked(true);
        break;
    case pck_Spin:
        static_cast<TBorlexSpinEdit*>(control)->SetValue(ShownValue(row, value.ToInt32()));
        break;
    case pck_Edit:
        static_cast<QLineEdit*>(control)->setText(value.ToString());
        break;
    case pck_Memo:
        static_cast<QPlainTextEdit*>(control)->setPlainText(ShownMemoText(value.ToString()));
        break;
    default:
        break;
    }
}

// The flag is set before the help values go in, and RowChanged ignores changes while it stands.
// Switching the mode off refills nothing here.
void TWFRM_WellSamplePage::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    FHelpMode = helpCtrlClassMode;
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    for (const TPageControl& row : FControls)
        ShowHelpValue(row);
    ShowHelpValues();
}

void TWFRM_WellSamplePage::ShowHelpValue(const TPageControl& row)
{
    QWidget* control = Control(QString::fromLatin1(row.Name));
    if (!control)
        return;
    // Tested ahead of the help value, so a row can be disabled in this mode without having one.
    if (row.HelpOff)
        control->setEnabled(false);
    if (!row.Help)
        return;
    const QString help = TWFRMWellSamplePageDetail::HelpText(row.Help);
    switch (row.Kind) {
    case pck_Label:
        static_cast<QLabel*>(control)->setText(help);
        break;
    case pck_Check:
        static_cast<QCheckBox*>(control)->setChecked(help == u"1"_s);
        break;
    case pck_Radio:
        static_cast<QRadioButton*>(control)->setChecked(help == u"1"_s);
        break;
    case pck_Spin:
        // The help number is already in the units shown and is not scaled: "20" for a width shows
        // 20, not 2.
        static_cast<TBorlexSpinEdit*>(control)->SetValue(help.toDouble());
        break;
    case pck_Combo:
    case pck_ComboList: {
        auto* combo = static_cast<TBorlexComboBox*>(control);
        combo->clear();
        combo->SetBorlexHelpText(help);
        break;
    }
    case pck_Edit:
        static_cast<QLineEdit*>(control)->setText(help);
        break;
    case pck_Memo:
        static_cast<QPlainTextEdit*>(control)->setPlainText(help);
        break;
    default:
        break;
    }
}

// The offset is added after the division and so counts in units shown. With Scale 10, a stored 125
// shows as 12.5, or as 12 in a Whole row, where integer division drops the rest. A Scale below 1
// is taken as 1, which rules out division by zero.
double TWFRM_WellSamplePage::ShownValue(const TPageControl& row, int64_t stored)
{
    const int scale = std::max(row.Scale, 1);
    if (row.Whole)
        return static_cast<double>(stored / scale + row.Offset);
    return static_cast<double>(stored) / scale + row.Offset;
}

int64_t TWFRM_WellSamplePage::StoredValue(const TPageControl& row, double shown)
{
    // nearbyint rounds in the current mode, which is to nearest with halves to even.
    const int scale = std::max(row.Scale, 1);
    if (row.Whole)
        return static_cast<int64_t>(std::nearbyint(shown - row.Offset)) * scale;
    return static_cast<int64_t>(std::nearbyint((shown - row.Offset) * scale));
}

// WriteRow asks this before StoredValue, so a number with too many decimals is turned down rather
// than rounded. The offset is a whole number and taking it off adds no decimals.
QString TWFRM_WellSamplePage::StoredDecimalsRefusal(const TPageControl& row, double shown)
{
    return DecimalsRefusal(shown - row.Offset, row.Whole ? 0 : ScaleDecimals(row.Scale));
}

// Text that is empty or no finite number is refused first, then a number outside the limits; both
// limits themselves are accepted. An out-of-range number has already been put into value, so
// callers may use it only when true is returned.
bool TWFRM_WellSamplePage::ReadSpin(TBorlexSpinEdit* edit, double& value)
{
    const bool integer = edit->SpinValueType() == vtInteger;
    QString message;
    if (edit->IsEmpty() || !edit->HasValidText() || !std::isfinite(edit->Value())) {
        message = LocalizedString(integer ? TWFRMWellSamplePageDetail::TextNoInteger
                                          : TWFRMWellSamplePageDetail::TextNoReal);
    } else {
        value = edit->Value();
        if (value >= edit->MinValue() && value <= edit->MaxValue())
            return true;
        message = OutOfRangeMessage(edit->MinValue(), edit->MaxValue(), integer ? 0 : edit->FloatDecimals());
    }
    RefuseEditValueAt(edit, message);
    return false;
}

// Writes the control's value and returns true only if the property then reads differently as text.
// Leaving a field unchanged therefore reports nothing, and neither does a value the object did not
// take. The old text has to be read before the write.
bool TWFRM_WellSamplePage::WriteRow(const TPageControl& row)
{
    TW_Borlex* object = EditedObject();
    QWidget* control = Control(QString::fromLatin1(row.Name));
    if (!object || !control || row.Property == 0)
        return false;
    const QString before = object->GetPropertyValue(row.Property).ToString();
    switch (row.Kind) {
    case pck_Check:
        object->SetPVBoolean(row.Property, static_cast<QCheckBox*>(control)->isChecked() != row.Inverted);
        break;
    case pck_Radio:
        object->SetPropertyValue(row.Property, TWVariant::FromInt32(row.Value));
        break;
    case pck_Spin: {
        auto* spin = static_cast<TBorlexSpinEdit*>(control);
        double shown = 0;
        // A disabled field is not read at all, so it brings no message; like a refused entry, it
        // is just filled again from the property.
        if (!spin->isEnabled() || !ReadSpin(spin, shown)) {
            // The field shows the stored value again.
            FillRow(row);
            return false;
        }
        if (const QString refusal = StoredDecimalsRefusal(row, shown); !refusal.isEmpty()) {
            RefuseEditValueAt(spin, refusal);
            FillRow(row);
            return false;
        }
        object->SetPropertyValue(row.Property,
                                 TWVariant::FromInt32(static_cast<int32_t>(StoredValue(row, shown))));
        break;
    }
    case pck_Edit:
        object->SetPVString(row.Property, static_cast<QLineEdit*>(control)->text());
        break;
    case pck_Memo:
        object->SetPVString(row.Property,
                            StoredMemoText(static_cast<QPlainTextEdit*>(control)->toPlainText()));
        break;
    // Drop-downs and buttons are not written here. Their rows need Custom and a ControlChanged
    // override, or a change ends without a report.
    default:
        return false;
    }
    return object->GetPropertyValue(row.Property).ToString() != before;
}

// The single entry for changes by the user. Changes made during filling or in help mode stop at
// the first test. Without an edited object nothing is stored, and the code goes out only if the
// page asks for that.
void TWFRM_WellSamplePage::RowChanged(const TPageControl& row)
{
    if (InSetup() || FHelpMode)
        return;
    if (!EditedObject()) {
        if (ReportsWithoutEditedObject() && row.Code != 0)
            PropertyChange(row.Code);
        return;
    }
    if (row.Kind == pck_Spin || row.Kind == pck_Memo) {
        // Filling the field again after a refusal must not come back here.
        const TSetupGuard guard(this);
        // A false result ends the change here: no dependent values, no refresh, no report. A
        // ControlChanged override must therefore return true once it has written.
        if (!(row.Custom ? ControlChanged(row) : WriteRow(row)))
            return;
    } else if (!(row.Custom ? ControlChanged(row) : WriteRow(row))) {
        return;
    }
    // Runs outside the guard, unlike RefreshStates below, so setting another control in an
    // override can start that control's own change. The code follows last, when the property and
    // the states are up to date.
    AfterWrite(row);
    {
        const TSetupGuard guard(this);
        RefreshStates();
    }
    if (row.Code != 0)
        PropertyChange(row.Code);
}

QString TWFRM_WellSamplePage::FrameObjectHint(int index) const
{
    return FElement ? FElement->DATA_GetFrameObjectNameHint(index) : QString();
}

// The lookups accept a missing control, so a page may have only some of the three rows.
void TWFRM_WellSamplePage::RefreshMultiFrameIndex(int index)
{
    const bool inMultiFrame = FElement && FElement->INFO_IsPartOfMFrame();
    const QString hint = FrameObjectHint(index);
    for (const char* name : {"GBMultiFrame", "LBIndex", "EDIndex"})
        if (QWidget* control = Control(QString::fromLatin1(name)))
            control->setEnabled(inMultiFrame);
    for (const char* name : {"GBMultiFrame", "EDIndex"})
        if (QWidget* control = Control(QString::fromLatin1(name)))
            control->setToolTip(hint);
    // Without a frame the number means nothing: the field shows none and so cannot write one.
    if (!inMultiFrame)
        if (auto* spin = ControlAs<TBorlexSpinEdit>("EDIndex"))
            spin->SetText(QString());
}

// Entry 0 of the list is taken as the automatic one and stays on top with number 0; the rest are
// sorted by name in the user's locale, equal names keeping their order. The number is kept as item
// data because sorting breaks the link between position and type. A selected number that is not in
// the list leaves the drop-down without a choice.
void TWFRM_WellSamplePage::FillTranslationTypes(const char* name, uint8_t selected)
{
    auto* combo = ControlAs<TBorlexComboBox>(name);
    if (!combo)
        return;
    TBorlexStringList list;
    TranslationTypes().GetTypeNamesAuto(list);
    std::vector<std::pair<QString, int>> entries;
    for (int i = 1; i < list.Count(); ++i) {
        const auto* type = static_cast<const TWClass_TranslationType*>(list.Objects(i));
        entries.emplace_back(list[i], type ? type->GetTranslationID() : 0);
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first.localeAwareCompare(b.first) < 0; });
    combo->clear();
    if (list.Count() > 0)
        combo->addItem(list[0], 0);
    for (const auto& [text, id] : entries)
        combo->addItem(text, id);
    combo->setCurrentIndex(combo->findData(int(selected)));
}

// Gives text only while automatic (0) is chosen and a loaded object is known. If no listed type
// has the object's language number, the label ends after the colon without a name.
QString TWFRM_WellSamplePage::CurrentTranslationText(uint8_t chosen) const
{
    if (chosen != 0 || !FLoaded)
        return QString();
    TBorlexStringList list;
    TranslationTypes().GetTypeNames(list);
    const int own = FLoaded->GetLanguageID();
    for (int i = 0; i < list.Count(); ++i) {
        const auto* type = static_cast<const TWClass_TranslationType*>(list.Objects(i));
        if (type && type->GetTranslationID() == own)
            return LocalizedString(TWFRMWellSamplePageDetail::TextCurrent) + u":  "_s + list[i];
    }
    return LocalizedString(TWFRMWellSamplePageDetail::TextCurrent) + u":  "_s;
}

// Returns -1 for a missing drop-down or one without a choice, which keeps that apart from 0 for
// automatic.
int TWFRM_WellSamplePage::ChosenTranslationType(const char* name) const
{
    const auto* combo = ControlAs<TBorlexComboBox>(name);
    return combo && combo->currentIndex() >= 0 ? combo->currentData().toInt() : -1;
}

// Automatic and "no choice" (0 and -1) load nothing and count as success. Standard exceptions are
// caught here and do not reach the Qt signal handler that a change comes from.
bool TWFRM_WellSamplePage::LoadTranslationLibraries(const char* name, int type)
{
    if (type <= 0)
        return true;
    try {
        TranslationTypes().LoadSignSymbTables(static_cast<uint16_t>(type));
        return true;
    } catch (const std::exception& e) {
        // The list is set back before the message appears. No property is written here, so the
        // caller must act on the false result.
        if (auto* combo = ControlAs<TBorlexComboBox>(name)) {
            const TSetupGuard guard(this);
            combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
        }
        ApplicationShowException(e);
        return false;
    }
}

// Line end pairs go first; replacing the single line feed alone would turn "\r\n" into two
// carriage returns. As isSpace also covers carriage returns, blank lines at the end are dropped
// with the spaces: "a\nb \n" is stored as "a\rb". Typing only trailing blanks thus leaves the
// property unchanged and reports nothing.
QString TWFRM_WellSamplePage::StoredMemoText(const QString& shown)
{
    QString text = shown;
    text.replace(u"\r\n"_s, u"\r"_s);
    text.replace(u'\n', u'\r');
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    text.truncate(end);
    return text;
}

// Here too pairs are replaced before single characters, so a stored "\r\n" shows as one line
// break, not two. Blanks cut when storing do not come back.
QString TWFRM_WellSamplePage::ShownMemoText(const QString& stored)
{
    QString text = stored;
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    return text;
}
