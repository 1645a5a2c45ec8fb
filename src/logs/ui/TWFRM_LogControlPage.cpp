/*
 * Builds a property page from a table of rows and moves values between its controls and the edited
 * object. Filling asks FillControl for each row first and falls back to FillGeneric; a user's
 * change goes through ControlChanged to WriteControl and, if that answers Generic, to
 * WriteGeneric. Setup guards are held while controls are filled, since setting a control can raise
 * the same signals as a user's edit. FControls runs parallel to FTable, one control per row in the
 * same order.
 */
#include "logs/ui/TWFRM_LogControlPage.h"

#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"

#include <QLineEdit>

#include <cmath>

// The value shown times the scale, as a whole number: at scale 10, 1.25 gives 12.5 and is stored
// as 12, while 1.75 gives 17.5 and is stored as 18. The product must be finite and fit into 32
// bits, as the cast is undefined otherwise; WriteGeneric checks the range of the row before it
// calls.
int32_t LogPageStoredValue(double shown, int scale)
{
    // nearbyint rounds in the current mode, which is to nearest with halves to even.
    return static_cast<int32_t>(std::nearbyint(shown * scale));
}

// The signal handlers keep references to the rows, so the table must stay in place for as long as
// the page lives.
TWFRM_LogControlPage::TWFRM_LogControlPage(QWidget* owner, std::span<const TLogPageControl> table, int width,
                                           int height)
    : TW3PropertyFrame(owner), FTable(table)
{
    SetDesignSize(width, height);
    FControls.reserve(table.size());
    for (const TLogPageControl& row : FTable)
        MakeControl(row);
}

QString TWFRM_LogControlPage::CaptionText(const TLogPageControl& row)
{
    return (row.Caption == 0 ? QString() : LocalizedString(row.Caption)) + QString::fromUtf16(row.Suffix);
}

QWidget* TWFRM_LogControlPage::Control(const QString& name) const
{
    // Names should be unique within a table: of two equal ones only the first is found, and the
    // fill and write methods look their control up by name.
    for (size_t i = 0; i < FTable.size(); ++i)
        if (QString::fromUtf16(FTable[i].Name) == name)
            return FControls[i];
    return nullptr;
}

const TLogPageControl* TWFRM_LogControlPage::RowOf(const QString& name) const
{
    for (const TLogPageControl& row : FTable)
        if (QString::fromUtf16(row.Name) == name)
            return &row;
    return nullptr;
}

void TWFRM_LogControlPage::MakeControl(const TLogPageControl& row)
{
    QWidget* parent = FindFramePanel();
    // A parent has to stand earlier in the table than its children, because Control indexes
    // FControls, which has no entry yet for a later row.
    if (row.Parent)
        if (QWidget* group = Control(QString::fromUtf16(row.Parent)))
            parent = group;
    const QString caption = CaptionText(row);
    QWidget* control = nullptr;
    switch (row.Kind) {
    case TLogPageControlKind::Label: {
        auto* label = new TBorlexLabel(parent);
        label->SetCaption(caption);
        // Only labels higher than 20 pixels wrap, so a single-line caption stays on one line.
        label->setWordWrap(row.Height > 20);
        control = label;
        break;
    }
    case TLogPageControlKind::GroupBox: {
        auto* group = new TBorlexGroupBox(parent);
        group->setTitle(caption);
        control = group;
        break;
    }
    case TLogPageControlKind::CheckBox: {
        auto* box = new TBorlexCheckBox(parent);
        box->setText(caption);
        connect(box, &QCheckBox::toggled, this, [this, &row] { ControlChanged(row); });
        control = box;
        break;
    }
    case TLogPageControlKind::RadioButton: {
        auto* button = new TBorlexRadioButton(parent);
        button->setText(caption);
        // A switch between two buttons raises toggled on both; only the one turned on counts, so
        // one choice is written once.
        connect(button, &QRadioButton::toggled, this, [this, &row](bool on) {
            if (on)
                ControlChanged(row);
        });
        control = button;
        break;
    }
    case TLogPageControlKind::SpinEdit: {
        auto* edit = new TBorlexSpinEdit(parent);
        edit->SetSpinValueType(row.Decimals > 0 ? vtFloat : vtInteger);
        edit->SetFloatDecimals(row.Decimals);
        edit->SetMinValue(row.Min);
        edit->SetMaxValue(row.Max);
        edit->SetIncrement(1);
        // Taken when the field is left, on Enter and on a step, so the digits typed on the way are
        // never stored.
        connect(edit->Editor(), &QLineEdit::editingFinished, this, [this, &row] { ControlChanged(row); });
        edit->OnScaleValueChanged = [this, &row] { ControlChanged(row); };
        control = edit;
        break;
    }
    case TLogPageControlKind::ComboList:
        control = new TBorlexCBDropDownList(parent);
        // activated comes from a choice by the user only, not from an index set in code.
        connect(static_cast<QComboBox*>(control), &QComboBox::activated, this,
                [this, &row] { ControlChanged(row); });
        break;
    case TLogPageControlKind::Memo: {
        auto* memo = new TBorlexMemo(parent);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        connect(memo, &QPlainTextEdit::textChanged, this, [this, &row] { ControlChanged(row); });
        control = memo;
        break;
    }
    case TLogPageControlKind::Button: {
        auto* button = new TBorlexButton(parent);
        button->setText(caption);
        connect(button, &QPushButton::clicked, this, [this, &row] { ControlChanged(row); });
        control = button;
        break;
    }
    }
    control->setObjectName(QString::fromUtf16(row.Name));
    control->setGeometry(row.Left, row.Top, row.Width, row.Height);
    if (!caption.isEmpty() && row.Kind != TLogPageControlKind::Label &&
        row.Kind != TLogPageControlKind::GroupBox)
        control->setToolTip(caption);
    if (row.Ident != 0)
        SetControlIdent(control, row.Ident);
    // Every row must add exactly one control here, or the indexes of the two lists no longer
    // match.
    FControls.push_back(control);
}

void TWFRM_LogControlPage::SetupEdits()
{
    // A refill in help mode would replace the help values with those of the object.
    if (FHelpMode)
        return;
    TW_Borlex* object = EditedObject();
    const TSetupGuard guard(this);
    // Without an object the controls keep what they show, but the enabling is still renewed.
    if (object)
        for (const TLogPageControl& row : FTable)
            if (!FillControl(row, *object))
                FillGeneric(row, *object);
    UpdateEnabling();
}

void TWFRM_LogControlPage::FillRow(const TLogPageControl& row)
{
    TW_Borlex* object = EditedObject();
    if (!object)
        return;
    const TSetupGuard guard(this);
    if (!FillControl(row, *object))
        FillGeneric(row, *object);
}

void TWFRM_LogControlPage::FillGeneric(const TLogPageControl& row, TW_Borlex& object)
{
    if (row.Ident == 0)
        return;
    QWidget* control = Control(QString::fromUtf16(row.Name));
    switch (row.Kind) {
    case TLogPageControlKind::CheckBox:
        // A row with Value 1 shows the property inverted: stored true gives true != true, an
        // unchecked box. WriteGeneric applies the same comparison, so a checked box stores false.
        static_cast<QCheckBox*>(control)->setChecked(object.GetPVBoolean(row.Ident) != (row.Value == 1));
        break;
    case TLogPageControlKind::RadioButton:
        // Only the matching button is set, and the group clears the others. A stored value that
        // matches no row leaves the buttons as they are.
        if (object.GetPropertyValue(row.Ident).ToInt32() == row.Value)
            static_cast<QRadioButton*>(control)->setChecked(true);
        break;
    case TLogPageControlKind::SpinEdit:
        // The reverse of LogPageStoredValue: 125 stored at scale 10 is shown as 12.5. Scale must
        // not be 0.
        static_cast<TBorlexSpinEdit*>(control)->SetValue(double(object.GetPVInt32(row.Ident)) / row.Scale);
        break;
    default:
        break;
    }
}

void TWFRM_LogControlPage::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    FHelpMode = helpCtrlClassMode;
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    // Help values are put in as shown, without Scale. A radio button with Help 0 is left alone, so
    // the row with another value decides the group.
    for (const TLogPageControl& row : FTable) {
        QWidget* control = Control(QString::fromUtf16(row.Name));
        if (row.Kind == TLogPageControlKind::CheckBox)
            static_cast<QCheckBox*>(control)->setChecked(row.Help != 0);
        else if (row.Kind == TLogPageControlKind::RadioButton && row.Help != 0)
            static_cast<QRadioButton*>(control)->setChecked(true);
        else if (row.Kind == TLogPageControlKind::SpinEdit)
            static_cast<TBorlexSpinEdit*>(control)->SetValue(row.Help);
    }
    FillHelpValues();
}

void TWFRM_LogControlPage::ControlChanged(const TLogPageControl& row)
{
    if (InSetup() || FHelpMode)
        return;
    TW_Borlex* object = EditedObject();
    // Without an object nothing is stored, but the result stays Written, so the enabling is
    // renewed and the change code still goes out.
    TWriteResult result = TWriteResult::Written;
    if (object) {
        result = WriteControl(row, *object);
        if (result == TWriteResult::Generic)
            result = WriteGeneric(row, *object);
    }
    if (result == TWriteResult::Unchanged)
        return;
    if (object)
        AfterWrite(row);
    {
        // Enabling runs under the guard, which ends before PropertyChange is called.
        const TSetupGuard guard(this);
        UpdateEnabling();
    }
    if (row.ChangeCode != 0)
        PropertyChange(row.ChangeCode);
}

TWFRM_LogControlPage::TWriteResult TWFRM_LogControlPage::WriteGeneric(const TLogPageControl& row,
                                                                      TW_Borlex& object)
{
    // A row without a property, such as a plain button, has to be handled in WriteControl to have
    // any effect.
    if (row.Ident == 0)
        return TWriteResult::Unchanged;
    QWidget* control = Control(QString::fromUtf16(row.Name));
    switch (row.Kind) {
    case TLogPageControlKind::CheckBox:
        object.SetPVBoolean(row.Ident, static_cast<QCheckBox*>(control)->isChecked() != (row.Value == 1));
        return TWriteResult::Written;
    case TLogPageControlKind::RadioButton:
        object.SetPropertyValue(row.Ident, TWVariant::FromInt32(row.Value));
        return TWriteResult::Written;
    case TLogPageControlKind::SpinEdit: {
        auto* edit = static_cast<TBorlexSpinEdit*>(control);
        if (edit->IsEmpty()) {
            // A number is needed: the field shows the stored one again.
            FillRow(row);
            return TWriteResult::Unchanged;
        }
        if (!edit->HasValidText())
            return TWriteResult::Unchanged;
        const double shown = edit->Value();
        // Out of the range: the edit refuses it with its message when it is left.
        if (!std::isfinite(shown) || shown < row.Min || shown > row.Max)
            return TWriteResult::Unchanged;
        const int32_t stored = LogPageStoredValue(shown, row.Scale);
        // Compared in stored units: 1.52 at scale 10 becomes 15 and is no change if 15 is stored.
        // editingFinished also comes when a field is left untouched, and this keeps it from being
        // reported.
        if (stored == object.GetPVInt32(row.Ident))
            return TWriteResult::Unchanged;
        object.SetPropertyValue(row.Ident, TWVariant::FromInt32(stored));
        return TWriteResult::Written;
    }
    default:
        // Lists, memos and buttons have no generic way to be written.
        return TWriteResult::Unchanged;
    }
}
