/*
 * Builds a property page from a table of rows and carries values between its controls and the
 * shown object. The constructor creates one control per row and connects its signals to Changed.
 * SetupEdits and FillRows show the stored values; ApplyChange checks a changed control, stores its
 * value and reports the row's code. Values are shown under a TSetupGuard, so signals caused by the
 * page itself are not taken for input. Sub frames can be added, each with its own object. The
 * popup at the end asks for one or two numbers and a check mark.
 */
#include "logs/ui/TLogTablePage.h"

#include "commands/TW_MessageDialogs.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <map>

namespace TLogTablePageDetail {

constexpr uint16_t TextNoRealNumber = 6064;
constexpr uint16_t TextNoWholeNumber = 6067;
constexpr int RowHeight = 21;

// Runs its action when the watched field is entered by focus or by a click.
class TEnterFilter : public QObject
{
public:
    TEnterFilter(QObject* parent, std::function<void()> open) : QObject(parent), FOpen(std::move(open)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // One click can bring both a focus event and a mouse press. The first of them sets the
        // flag, and later ones pass through until the action has finished, so it runs once.
        if (FBusy)
            return QObject::eventFilter(watched, event);
        // Focus that comes back through window activation, a closing popup or a plain setFocus()
        // does not count as entering. Otherwise closing the dialog that the action opened could
        // open it again.
        const bool entered = event->type() == QEvent::MouseButtonPress ||
                             (event->type() == QEvent::FocusIn &&
                              static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
                              static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
                              static_cast<QFocusEvent*>(event)->reason() != Qt::OtherFocusReason);
        if (!entered)
            return QObject::eventFilter(watched, event);
        FBusy = true;
        // Queued, so that the action starts after the current event has been handled. With the
        // filter as context object, Qt drops the call if the filter is deleted first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                ApplicationRunGuarded(FOpen);
                FBusy = false;
            },
            Qt::QueuedConnection);
        // The mouse press is swallowed; a focus event goes on to the field, which still gets its
        // focus.
        return event->type() == QEvent::MouseButtonPress;
    }

private:
    std::function<void()> FOpen;
    bool FBusy = false;
};

bool IsInteger(const TLogPageRow& row)
{
    // A row without decimals but with a scale, say 100, is not an integer row: its field works
    // with floating values although whole numbers are stored.
    return row.Decimals == 0 && row.Scale == 1;
}

} // namespace TLogTablePageDetail

namespace LTP = TLogTablePageDetail;

// The page keeps the span and the signal handlers keep references to single rows, so the row table
// must live as long as the page.
TLogTablePage::TLogTablePage(QWidget* owner, std::span<const TLogPageRow> rows, int width, int height)
    : TW3PropertyFrame(owner), FRows(rows)
{
    SetDesignSize(width, height);
    QWidget* panel = FindFramePanel();
    // Radios of one property form one exclusive group, whatever they sit on.
    std::map<uint8_t, QButtonGroup*> radioGroups;
    for (const TLogPageRow& row : FRows) {
        QWidget* parent = panel;
        // The parent is searched among the controls created so far, so a group row must stand
        // before the rows inside it. Otherwise the row lands on the panel.
        if (row.Parent)
            if (QWidget* group = Control(QString::fromLatin1(row.Parent)))
                parent = group;
        const QString caption = RowCaption(row);
        QWidget* control = nullptr;
        switch (row.Kind) {
        case TLogControlKind::Label: {
            auto* label = new TBorlexLabel(parent);
            label->SetCaption(caption);
            control = label;
            break;
        }
        case TLogControlKind::Group: {
            auto* group = new TBorlexGroupBox(parent);
            group->setTitle(caption);
            control = group;
            break;
        }
        case TLogControlKind::Check: {
            auto* check = new TBorlexCheckBox(parent);
            check->setText(caption);
            // Also raised when the program sets the check mark; the setup guard then keeps the
            // value from being stored.
            connect(check, &QCheckBox::toggled, this, [this, &row] { Changed(row); });
            control = check;
            break;
        }
        case TLogControlKind::Radio: {
            auto* radio = new TBorlexRadioButton(parent);
            radio->setText(caption);
            // A reference into the map, so the group made for the first radio of a property is
            // found by the following ones.
            QButtonGroup*& group = radioGroups[row.Ident];
            if (!group)
                group = new QButtonGroup(this);
            group->addButton(radio);
            // Switching a choice raises the signal twice, for the radio going off and the one
            // going on. Only the latter carries the new value.
            connect(radio, &QRadioButton::toggled, this, [this, &row](bool on) {
                if (on)
                    Changed(row);
            });
            control = radio;
            break;
        }
        case TLogControlKind::Spin: {
            auto* spin = new TBorlexSpinEdit(parent);
            spin->SetSpinValueType(LTP::IsInteger(row) ? vtInteger : vtFloat);
            spin->SetFloatDecimals(row.Decimals);
            spin->SetMinValue(row.Min);
            spin->SetMaxValue(row.Max);
            // Steps are 1 without decimals and 0.1 with one or more; two decimals still step by
            // 0.1.
            spin->SetIncrement(row.Decimals > 0 ? std::pow(10.0, -std::min<int>(row.Decimals, 1)) : 1.0);
            spin->Editor()->setMaxLength(row.MaxLength);
            // Taken when the field is left, stepped or confirmed, never digit by digit.
            connect(spin->Editor(), &QLineEdit::editingFinished, this, [this, &row] { Changed(row); });
            spin->OnScaleValueChanged = [this, &row] { Changed(row); };
            control = spin;
            break;
        }
        case TLogControlKind::Combo: {
            auto* combo = new TBorlexComboBox(parent);
            // Raised by a choice of the user, not when the program sets the current entry.
            connect(combo, &QComboBox::activated, this, [this, &row] { Changed(row); });
            control = combo;
            break;
        }
        case TLogControlKind::Edit: {
            auto* edit = new TBorlexButtonEdit(parent);
            edit->SetButtonGlyph(btglyph_3Dots);
            // What the user types, not what the page shows.
            connect(edit, &QLineEdit::textEdited, this, [this, &row] { Changed(row); });
            control = edit;
            break;
        }
        }
        // Control() finds the widget by this name, for later parent lookups as well as for showing
        // and reading values.
        control->setObjectName(QString::fromLatin1(row.Name));
        // The tooltip leaves out the suffix if the row has a caption number.
        if (!caption.isEmpty())
            control->setToolTip(row.Caption ? LocalizedString(row.Caption) : caption);
        // A label is only placed and keeps its own size. Other controls take 120 as width if the
        // row gives none, and only a group uses the row's height.
        if (row.Kind == TLogControlKind::Label)
            control->move(row.Left, row.Top);
        else
            control->setGeometry(row.Left, row.Top, row.Width > 0 ? row.Width : 120,
                                 row.Kind == TLogControlKind::Group ? row.Height : LTP::RowHeight);
        if (row.Ident)
            SetControlIdent(control, row.Ident);
    }
}

QWidget* TLogTablePage::Control(const QString& name) const
{
    // Only names from the row table are searched for; any other name gives null even if a widget
    // bears it.
    for (const TLogPageRow& row : FRows)
        if (name == QLatin1StringView(row.Name))
            return findChild<QWidget*>(name);
    return nullptr;
}

const TLogPageRow* TLogTablePage::Row(const char* name) const
{
    for (const TLogPageRow& row : FRows)
        if (qstrcmp(row.Name, name) == 0)
            return &row;
    return nullptr;
}

QString TLogTablePage::RowCaption(const TLogPageRow& row)
{
    if (!row.Caption)
        return QString::fromLatin1(row.Suffix);
    return LocalizedString(row.Caption) + QString::fromLatin1(row.Suffix);
}

void TLogTablePage::ShowRowValue(const TLogPageRow& row, double value)
{
    // Setting a control raises the same signals as the user's input, and without the guard
    // ApplyChange would write the shown value back.
    const TSetupGuard guard(this);
    QWidget* control = Control(QString::fromLatin1(row.Name));
    if (auto* check = dynamic_cast<TBorlexCheckBox*>(control))
        check->setChecked(value != 0);
    else if (auto* radio = dynamic_cast<TBorlexRadioButton*>(control)) {
        // A radio is only ever switched on here, and its exclusive group switches off the other.
        // If the value matches no row, the previous choice stays. Spin fields below show the value
        // divided by the scale: 250 at scale 100 appears as 2.5.
        if (std::lround(value) == row.Value)
            radio->setChecked(true);
    } else if (auto* spin = dynamic_cast<TBorlexSpinEdit*>(control))
        spin->SetValue(value / row.Scale);
}

void TLogTablePage::ShowRowValue(const char* name, double value)
{
    if (const TLogPageRow* row = Row(name))
        ShowRowValue(*row, value);
}

void TLogTablePage::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TW3PropertyFrame::SetPropertyClassObject(object, handler);
    // Each sub frame edits an object derived from the page's object. With no page object it gets
    // null and its ObjectOf is not called.
    for (const TSubFrame& sub : FSubFrames)
        sub.Frame->SetPropertyClassObject(object ? sub.ObjectOf(*object) : nullptr, handler);
}

void TLogTablePage::SetupEdits()
{
    if (const TW_Borlex* object = RowObject())
        FillRows(*object);
    // Sub frames without an object are left out. The enabled states come last, when the values are
    // in the controls.
    for (const TSubFrame& sub : FSubFrames)
        if (sub.Frame->GetPropertyClassObject())
            sub.Frame->RunSetupEdits();
    UpdateEnabled();
}

TW3PropertyFrame* TLogTablePage::SubFrame(const QString& name) const
{
    for (const TSubFrame& sub : FSubFrames)
        if (sub.Frame->objectName() == name)
            return sub.Frame;
    return nullptr;
}

TW3PropertyFrame* TLogTablePage::AddSubFrame(const TW3PropertyFrameClass& frameClass, const QString& name,
                                             int top, std::function<TW_Borlex*(TW_Borlex& object)> objectOf)
{
    TW3PropertyFrame* frame = CreateChildPropertySubFrame(frameClass, FindFramePanel(), this, name, 0, top);
    FSubFrames.push_back({frame, std::move(objectOf)});
    // The width only grows, but the height is set to the bottom of the newest frame, so sub frames
    // should be added from top to bottom.
    SetDesignSize(std::max(DesignWidth(), frame->width()), top + frame->height());
    return frame;
}

void TLogTablePage::EnableRows(std::initializer_list<const char*> names, bool enabled) const
{
    // Names that are not in the row table are skipped silently.
    for (const char* name : names)
        if (QWidget* control = Control(QString::fromLatin1(name)))
            control->setEnabled(enabled);
}

void TLogTablePage::AddBevel(const QString& name, int top)
{
    auto* bevel = new QFrame(FindFramePanel());
    bevel->setObjectName(name);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    // Leaves 4 pixels free on both sides of the width valid at this moment; widening the page
    // later does not stretch the line.
    bevel->setGeometry(4, top, DesignWidth() - 8, 2);
}

void TLogTablePage::FillRows(const TW_Borlex& object)
{
    for (const TLogPageRow& row : FRows) {
        // Rows with ident 0 have no property behind them, such as mere captions.
        if (!row.Ident)
            continue;
        const TW_Borlex* own = RowObjectFor(row);
        // A row whose own object is missing shows nothing rather than a value of another object.
        if (!own && own != RowObject())
            continue;
        // A row that belongs to the page's object is read from the argument instead, so a caller
        // can show the values of another object in these rows.
        const TW_Borlex& source = own != RowObject() ? *own : object;
        switch (row.Kind) {
        case TLogControlKind::Check:
        case TLogControlKind::Radio:
            ShowRowValue(row, source.GetPVByte(row.Ident));
            break;
        case TLogControlKind::Spin:
            ShowRowValue(row, source.GetPVReal(row.Ident));
            break;
        case TLogControlKind::Edit:
            if (auto* edit = ControlAs<TBorlexButtonEdit>(QString::fromLatin1(row.Name))) {
                const TSetupGuard guard(this);
                edit->setText(source.GetPVString(row.Ident));
            }
            break;
        // Combo rows are not filled here, and ApplyChange does not store them either; their values
        // have to be handled outside the general path.
        default:
            break;
        }
    }
}

void TLogTablePage::OpenOnEnter(const char* name, std::function<void()> open)
{
    if (auto* edit = ControlAs<TBorlexButtonEdit>(QString::fromLatin1(name))) {
        edit->setReadOnly(true);
        // Takes its own copy of the action, which must happen before the next line moves it away.
        edit->OnButtonClick = [open](QObject*) { open(); };
        edit->installEventFilter(new TLogTablePageDetail::TEnterFilter(edit, std::move(open)));
        return;
    }
    auto* spin = ControlAs<TBorlexSpinEdit>(QString::fromLatin1(name));
    if (!spin)
        return;
    spin->Editor()->setReadOnly(true);
    spin->SetEditorEnabled(false);
    // One filter serves both the spin field and its inner editor, so they share the busy flag and
    // an event reaching both opens once. The spin field owns the filter.
    auto* filter = new TLogTablePageDetail::TEnterFilter(spin, std::move(open));
    spin->Editor()->installEventFilter(filter);
    spin->installEventFilter(filter);
}

void TLogTablePage::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The help values are for display only; the guard keeps them from being stored in the object.
    const TSetupGuard guard(this);
    ShowHelpValues();
}

bool TLogTablePage::TypedSpinValue(const TLogPageRow& row, double& stored)
{
    // Returns true only with a usable value in stored units. False means that the control or
    // object is missing, or that the input was refused and the user told.
    auto* spin = ControlAs<TBorlexSpinEdit>(QString::fromLatin1(row.Name));
    const TW_Borlex* object = RowObjectFor(row);
    if (!spin || !object)
        return false;
    const QString text = spin->Text().trimmed();
    double typed = 0;
    QString refusal;
    // The tests run from coarse to fine: not a number, out of range, too many decimals. Equal Min
    // and Max mean no limits. The limits apply to the number as typed, before scaling.
    if (text.isEmpty() || !spin->HasValidText() || !Ext_TryStrToFloat(text, typed) || !std::isfinite(typed))
        refusal = LocalizedString(LTP::IsInteger(row) ? LTP::TextNoWholeNumber : LTP::TextNoRealNumber);
    else if (row.Min != row.Max && (typed < row.Min || typed > row.Max))
        refusal = OutOfRangeMessage(row.Min, row.Max, row.Decimals);
    else if (row.Scale != 1 || row.Decimals == 0)
        // Stored as whole scale units: more decimals than they hold would be stored changed.
        refusal = DecimalsRefusal(typed, ScaleDecimals(row.Scale));
    if (!refusal.isEmpty()) {
        // The stored value is put back before the refusal is shown, so the field agrees with the
        // object again.
        ShowRowValue(row, object->GetPVReal(row.Ident));
        RefuseEditValueAt(spin, refusal);
        return false;
    }
    // Rounding removes the error of the binary product: 0.29 at scale 100 comes out slightly below
    // 29 and is stored as 29. An unscaled value with decimals is kept as typed.
    stored = row.Scale != 1 || row.Decimals == 0 ? double(std::lround(typed * row.Scale)) : typed;
    return true;
}

bool TLogTablePage::TypedSpinValueWithin(const TLogPageRow& row, double minimum, double maximum, double& stored)
{
    // The row's own limits come first, then the narrower ones of the caller, which are compared in
    // stored units. If the second test refuses, stored already holds the refused value, so use it
    // only after true.
    if (!TypedSpinValue(row, stored))
        return false;
    if (stored >= minimum && stored <= maximum)
        return true;
    ShowRowValue(row, RowObjectFor(row)->GetPVReal(row.Ident));
    RefuseEditValueAt(Control(QString::fromLatin1(row.Name)), OutOfRangeMessage(minimum, maximum, row.Decimals));
    return false;
}

void TLogTablePage::Changed(const TLogPageRow& row)
{
    // Called from the controls' signals: what a change raises is shown, never left to Qt.
    ApplicationRunGuarded([&] { ApplyChange(row); });
}

void TLogTablePage::ApplyChange(const TLogPageRow& row)
{
    TW_Borlex* object = RowObjectFor(row);
    // Ends here while the page fills its controls, and for a row that has no object at the moment.
    if (InSetup() || !object)
        return;
    // HandleChange goes first and may take over the row. On true the general storing below is
    // skipped and so is PropertyChange; only the enabled states are renewed.
    if (HandleChange(row, *object)) {
        UpdateEnabled();
        return;
    }
    QWidget* control = Control(QString::fromLatin1(row.Name));
    switch (row.Kind) {
    case TLogControlKind::Check:
        object->SetPVBoolean(row.Ident, dynamic_cast<TBorlexCheckBox*>(control)->isChecked());
        break;
    case TLogControlKind::Radio:
        // Stores the number the row assigns to this radio; the radio's position in its group does
        // not matter.
        object->SetPropertyValue(row.Ident, TWVariant::FromByte(row.Value));
        break;
    case TLogControlKind::Edit: {
        const QString text = dynamic_cast<TBorlexButtonEdit*>(control)->text();
        // Text equal to the stored one causes neither a write nor a change notice.
        if (text == object->GetPVString(row.Ident))
            return;
        object->SetPVString(row.Ident, text);
        break;
    }
    case TLogControlKind::Spin: {
        double stored = 0;
        if (!TypedSpinValue(row, stored))
            return;
        const bool whole = LTP::IsInteger(row) || row.Scale != 1;
        // An untouched field stays as it was read, also when the value has more decimals than
        // the field shows.
        const double current = object->GetPVReal(row.Ident);
        // With two decimals a stored 1.2345 is shown as 1.23. The difference of 0.0045 lies below
        // the half step of 0.005, so leaving the field does not cut the value. Whole and scaled
        // values have to match exactly.
        if (stored == current || (!whole && std::abs(stored - current) < 0.5 * std::pow(10.0, -row.Decimals)))
            return;
        // Whole and scaled rows are written as 32-bit integers, the others as doubles.
        if (whole)
            object->SetPropertyValue(row.Ident, TWVariant::FromInt32(int32_t(stored)));
        else
            object->SetPropertyValue(row.Ident, TWVariant::FromDouble(stored));
        break;
    }
    default:
        return;
    }
    // Reached only after a value was written: the enabled states can depend on it, and the notice
    // with the row's code must not go out before the object holds it.
    UpdateEnabled();
    PropertyChange(row.Code);
}

// The caller supplies the starting values and a check that is run on confirming. With twoFields
// false only one number is asked for.
TLogRangePopup::TLogRangePopup(const QString& checkCaption, bool twoFields, int decimals, double from,
                               double to, bool checked, const QPoint& screenPoint, TCheck check,
                               QWidget* parent)
    : TBorlexPointDlgForm(QString(), screenPoint, parent), FCheck(std::move(check))
{
    setWindowFlag(Qt::FramelessWindowHint);
    Label()->hide();
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("PNRange"));
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    // Both fields share the same setup and accept -10000 to 100000, the range that ConfirmInput
    // reads back from them.
    const auto field = [&](const char* name, double value) {
        auto* spin = new TBorlexSpinEdit(body);
        spin->setObjectName(QString::fromLatin1(name));
        spin->SetSpinValueType(vtFloat);
        spin->SetFloatDecimals(uint8_t(decimals));
        spin->SetMinValue(-10000);
        spin->SetMaxValue(100000);
        spin->SetIncrement(1);
        spin->Editor()->setMaxLength(16);
        spin->SetValue(value);
        return spin;
    };
    FCBCheck = new TBorlexCheckBox(body);
    FCBCheck->setObjectName(QStringLiteral("CBCheck"));
    FCBCheck->setText(checkCaption);
    FCBCheck->setToolTip(checkCaption);
    FCBCheck->setChecked(checked);
    grid->addWidget(FCBCheck, 0, 0, 1, 4);
    auto* fromLabel = new TBorlexLabel(body);
    fromLabel->SetCaption(LocalizedStringColon(twoFields ? 1149 : 3053));
    FEDFrom = field("EDFrom", from);
    FEDFrom->setToolTip(LocalizedString(twoFields ? 1149 : 3053));
    grid->addWidget(fromLabel, 1, 0);
    grid->addWidget(FEDFrom, 1, 1);
    // Created even for a single number, so that To() then returns the value passed in; without
    // twoFields the field stays hidden and out of the grid.
    FEDTo = field("EDTo", to);
    FEDTo->setToolTip(LocalizedString(1150));
    if (twoFields) {
        auto* toLabel = new TBorlexLabel(body);
        toLabel->SetCaption(LocalizedStringColon(1150));
        grid->addWidget(toLabel, 1, 2);
        grid->addWidget(FEDTo, 1, 3);
    } else {
        FEDTo->hide();
    }
    SetInput(body);
    FEDFrom->setFocus();
}

double TLogRangePopup::From() const
{
    return FEDFrom->Value();
}

double TLogRangePopup::To() const
{
    return FEDTo->Value();
}

bool TLogRangePopup::Checked() const
{
    return FCBCheck->isChecked();
}

void TLogRangePopup::ConfirmInput()
{
    for (TBorlexSpinEdit* spin : {FEDFrom, FEDTo}) {
        // A hidden second field was not offered to the user and is therefore not checked.
        if (spin->isHidden())
            continue;
        double typed = 0;
        const QString text = spin->Text().trimmed();
        // The text itself is tested, so an empty field is refused instead of passing with some
        // earlier value. Each refusal puts the focus back on its field and leaves the popup open.
        if (text.isEmpty() || !Ext_TryStrToFloat(text, typed)) {
            RefuseEditValueAt(spin, LocalizedString(LTP::TextNoRealNumber));
            spin->setFocus();
            return;
        }
        if (typed < spin->MinValue() || typed > spin->MaxValue()) {
            RefuseEditValueAt(spin,
                              OutOfRangeMessage(spin->MinValue(), spin->MaxValue(), spin->FloatDecimals()));
            spin->setFocus();
            return;
        }
    }
    // The caller's check sees both numbers and the mark together. It returns 0 to agree or the
    // number of the text to show; without a check the input is accepted.
    if (const uint16_t refused = FCheck ? FCheck(From(), To(), Checked()) : 0) {
        // The message appears at the lower left corner of the first field, and the popup stays
        // open for a correction.
        const QPoint at = FEDFrom->mapToGlobal(QPoint(0, FEDFrom->height()));
        MessageBoxTextAt(LocalizedString(refused), LocalizedString(1635), mtError, at.x(), at.y());
        return;
    }
    accept();
}
