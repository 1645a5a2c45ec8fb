#include "logs/ui/TWFRM_LayerColumnPage.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexEditRefusal.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/params/TW_Log.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"

#include <QLineEdit>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TWFRMLayerColumnPageDetail {

constexpr int Margin = 8;
constexpr int RowGap = 4;
constexpr int CheckHeight = 19;
constexpr int LabelHeight = 17;
constexpr int EditHeight = 21;
constexpr int ButtonHeight = 23;
constexpr int ExplanationHeight = 30;
constexpr int SpinWidth = 90;
constexpr int GroupTitleHeight = 20;

bool IsContainer(const TLayerPageControl& row)
{
    return row.Kind == lpk_Panel || row.Kind == lpk_Group;
}

// The stored value shown in a spin edit, and back; the stored value is rounded to the nearest
// whole number, ties to even.
double ShownValue(const TLayerPageControl& row, int32_t stored)
{
    return double(stored) / row.Scale + row.Shift;
}

int64_t StoredValue(const TLayerPageControl& row, double shown)
{
    return static_cast<int64_t>(std::nearbyint((shown - row.Shift) * row.Scale));
}

} // namespace TWFRMLayerColumnPageDetail

QString LayerPageCaption(const TLayerPageControl& row)
{
    using namespace TWFRMLayerColumnPageDetail;
    if (row.Caption == 0)
        return QString();
    switch (row.CaptionEnd) {
    case lpc_Colon:
        return LocalizedStringColon(row.Caption);
    case lpc_Ellipsis:
        return LocalizedStringEllipsis(row.Caption);
    case lpc_Plain:
        break;
    }
    return LocalizedString(row.Caption);
}

TWFRM_LayerColumnPage::TWFRM_LayerColumnPage(QWidget* owner, std::span<const TLayerPageControl> controls,
                                             int width)
    : TW3PropertyFrame(owner), FControls(controls), FWidth(width)
{
    using namespace TWFRMLayerColumnPageDetail;
    SetDesignSize(width, 40);
}

int TWFRM_LayerColumnPage::NextTop(const QWidget* container) const
{
    using namespace TWFRMLayerColumnPageDetail;
    using namespace TWFRMLayerColumnPageDetail;
    int bottom = container == FindFramePanel()
                     ? 2
                     : (dynamic_cast<const TBorlexGroupBox*>(container) ? GroupTitleHeight - RowGap : 0);
    for (const QObject* child : container->children())
        if (const auto* widget = qobject_cast<const QWidget*>(child))
            bottom = std::max(bottom, widget->y() + widget->height());
    return bottom + RowGap;
}

void TWFRM_LayerColumnPage::BuildControls()
{
    using namespace TWFRMLayerColumnPageDetail;
    using namespace TWFRMLayerColumnPageDetail;
    QWidget* framePanel = FindFramePanel();
    FControlWidgets.assign(FControls.size(), nullptr);
    for (size_t i = 0; i < FControls.size(); ++i) {
        const TLayerPageControl& row = FControls[i];
        QWidget* parent = framePanel;
        if (row.Parent)
            if (QWidget* found = ControlNamed(QString::fromUtf16(row.Parent)))
                parent = found;
        const int left = parent == framePanel ? Margin : Margin;
        const int width = (parent == framePanel ? FWidth : parent->width()) - 2 * Margin;
        int top = NextTop(parent);
        const QString caption = LayerPageCaption(row);
        if (row.Label) {
            auto* label = new TBorlexLabel(parent);
            label->setObjectName(QString::fromUtf16(row.Label));
            label->SetCaption(caption);
            label->setGeometry(left, top, width, LabelHeight);
            top += LabelHeight + 1;
        }
        QWidget* control = nullptr;
        switch (row.Kind) {
        case lpk_Check: {
            auto* check = new TBorlexCheckBox(parent);
            check->setText(caption);
            check->setGeometry(left, top, width, CheckHeight);
            control = check;
            break;
        }
        case lpk_Radio: {
            auto* radio = new TBorlexRadioButton(parent);
            radio->setText(caption);
            radio->setGeometry(left, top, width, CheckHeight);
            control = radio;
            break;
        }
        case lpk_Spin: {
            auto* spin = new TBorlexSpinEdit(parent);
            spin->SetSpinValueType(row.Decimals > 0 ? vtFloat : vtInteger);
            // Whole lengths show without decimals ("20", "12,5").
            if (row.Decimals > 0) {
                spin->SetFloatDecimals(row.Decimals);
                spin->SetEditGeneral(true);
            }
            spin->SetMinValue(row.Min);
            spin->SetMaxValue(row.Max);
            spin->SetIncrement(1);
            spin->setGeometry(left, top, SpinWidth, EditHeight);
            control = spin;
            break;
        }
        case lpk_List: {
            auto* list = new TBorlexComboBox(parent);
            list->setGeometry(left, top, width, EditHeight);
            control = list;
            break;
        }
        case lpk_Edit: {
            auto* edit = new TBorlexButtonEdit(parent);
            edit->setGeometry(left, top, width, EditHeight);
            control = edit;
            break;
        }
        case lpk_Button: {
            auto* button = new TBorlexButton(parent);
            button->setText(caption);
            button->setGeometry(left, top, std::min(width, 180), ButtonHeight);
            control = button;
            break;
        }
        case lpk_Label: {
            auto* label = new TBorlexLabel(parent);
            label->SetCaption(caption);
            label->setWordWrap(true);
            label->setGeometry(left, top, width, LabelHeight);
            control = label;
            break;
        }
        case lpk_Panel:
        case lpk_Group: {
            QWidget* container = nullptr;
            if (row.Kind == lpk_Group) {
                auto* group = new TBorlexGroupBox(parent);
                group->setTitle(caption);
                container = group;
            } else {
                container = new TBorlexPanel(parent);
            }
            container->setGeometry(left - (row.Kind == lpk_Panel ? Margin : 0), top,
                                   width + (row.Kind == lpk_Panel ? 2 * Margin : 0), 0);
            control = container;
            break;
        }
        }
        control->setObjectName(QString::fromUtf16(row.Name));
        if (row.Ident != 0)
            SetControlIdent(control, row.Ident);
        if (row.Label || row.Kind == lpk_Edit || row.Kind == lpk_List || row.Kind == lpk_Spin)
            control->setToolTip(caption);
        if (row.Kind == lpk_Radio && row.Explanation != 0) {
            auto* explanation = new TBorlexLabel(parent);
            explanation->setObjectName(row.ExplanationName ? QString::fromUtf16(row.ExplanationName)
                                                           : QString());
            explanation->SetCaption(LocalizedString(row.Explanation));
            explanation->setWordWrap(true);
            explanation->setGeometry(left + 18, top + CheckHeight, width - 18, ExplanationHeight);
        }
        FControlWidgets[i] = control;
        // A container grows with what it holds.
        for (QWidget* holder = parent; holder != framePanel && holder; holder = holder->parentWidget()) {
            const int bottom = NextTop(holder) + (dynamic_cast<TBorlexGroupBox*>(holder) ? 2 : 0);
            holder->resize(holder->width(), bottom);
        }
        Connect(row, control);
    }
    SetDesignSize(FWidth, NextTop(framePanel) + 2);
}

QWidget* TWFRM_LayerColumnPage::ControlNamed(const QString& name) const
{
    using namespace TWFRMLayerColumnPageDetail;
    for (size_t i = 0; i < FControls.size() && i < FControlWidgets.size(); ++i)
        if (FControlWidgets[i] && name == QString::fromUtf16(FControls[i].Name))
            return FControlWidgets[i];
    return nullptr;
}

QWidget* TWFRM_LayerColumnPage::ControlOf(const TLayerPageControl& row) const
{
    using namespace TWFRMLayerColumnPageDetail;
    const auto index = size_t(&row - FControls.data());
    return index < FControlWidgets.size() ? FControlWidgets[index] : nullptr;
}

void TWFRM_LayerColumnPage::Connect(const TLayerPageControl& row, QWidget* control)
{
    using namespace TWFRMLayerColumnPageDetail;
    const TLayerPageControl* at = &row;
    switch (row.Kind) {
    case lpk_Check:
        connect(static_cast<TBorlexCheckBox*>(control), &QCheckBox::toggled, this,
                [this, at] { ControlChanged(*at); });
        break;
    case lpk_Radio:
        connect(static_cast<TBorlexRadioButton*>(control), &QRadioButton::toggled, this, [this, at](bool on) {
            if (on)
                ControlChanged(*at);
        });
        break;
    case lpk_Spin: {
        auto* spin = static_cast<TBorlexSpinEdit*>(control);
        // Taken when the field is left or stepped, so that the digits typed on the way are not.
        connect(spin->Editor(), &QLineEdit::editingFinished, this, [this, at] { ControlChanged(*at); });
        spin->OnScaleValueChanged = [this, at] { ControlChanged(*at); };
        break;
    }
    case lpk_List:
        connect(static_cast<TBorlexComboBox*>(control), &QComboBox::activated, this,
                [this, at] { ControlChanged(*at); });
        break;
    case lpk_Edit:
        connect(static_cast<TBorlexButtonEdit*>(control), &QLineEdit::textChanged, this,
                [this, at] { ControlChanged(*at); });
        break;
    case lpk_Button:
        connect(static_cast<TBorlexButton*>(control), &QPushButton::clicked, this,
                [this, at] { ControlChanged(*at); });
        break;
    case lpk_Label:
    case lpk_Panel:
    case lpk_Group:
        break;
    }
}

void TWFRM_LayerColumnPage::SetupEdits()
{
    using namespace TWFRMLayerColumnPageDetail;
    if (!FPropBorlex)
        return;
    const TSetupGuard guard(this);
    FShownTexts.assign(FControls.size(), QString());
    for (size_t i = 0; i < FControls.size(); ++i)
        if (QWidget* control = ControlOf(FControls[i])) {
            FillControl(FControls[i], control);
            if (const auto* spin = dynamic_cast<const TBorlexSpinEdit*>(control))
                FShownTexts[i] = spin->Text();
        }
    SetupPage();
    if (FHelpMode)
        SetHelpCtrlClassMode(true);
}

void TWFRM_LayerColumnPage::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    using namespace TWFRMLayerColumnPageDetail;
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    FHelpMode = helpCtrlClassMode;
    if (!helpCtrlClassMode)
        return;
    const TSetupGuard guard(this);
    for (const TLayerPageControl& row : FControls) {
        QWidget* control = ControlOf(row);
        if (!control || row.HelpValue == TLayerPageControl::NoHelpValue)
            continue;
        switch (row.Kind) {
        case lpk_Check:
            static_cast<TBorlexCheckBox*>(control)->setChecked(row.HelpValue != 0);
            break;
        case lpk_Radio:
            static_cast<TBorlexRadioButton*>(control)->setChecked(row.HelpValue != 0);
            break;
        case lpk_Spin:
            static_cast<TBorlexSpinEdit*>(control)->SetValue(row.HelpValue);
            break;
        case lpk_List:
            static_cast<TBorlexComboBox*>(control)->setCurrentIndex(row.HelpValue);
            break;
        default:
            break;
        }
    }
    SetupHelpPage();
}

void TWFRM_LayerColumnPage::ShowHelpListEntry(const QString& name, uint16_t text)
{
    auto* list = ControlAs<TBorlexComboBox>(name);
    if (!list)
        return;
    list->clear();
    list->addItem(LocalizedString(text) + u" 1"_s);
    list->setCurrentIndex(0);
}

void TWFRM_LayerColumnPage::FillControl(const TLayerPageControl& row, QWidget* control)
{
    using namespace TWFRMLayerColumnPageDetail;
    using namespace TWFRMLayerColumnPageDetail;
    switch (row.Kind) {
    case lpk_Check:
        static_cast<TBorlexCheckBox*>(control)->setChecked(FPropBorlex->GetPVBoolean(row.Ident));
        break;
    case lpk_Radio:
        static_cast<TBorlexRadioButton*>(control)->setChecked(FPropBorlex->GetPVInt32(row.Ident) ==
                                                              row.Value);
        break;
    case lpk_Spin:
        static_cast<TBorlexSpinEdit*>(control)->SetValue(ShownValue(row, FPropBorlex->GetPVInt32(row.Ident)));
        break;
    case lpk_List:
        static_cast<TBorlexComboBox*>(control)->setCurrentIndex(FPropBorlex->GetPVInt32(row.Ident));
        break;
    case lpk_Edit:
        static_cast<TBorlexButtonEdit*>(control)->setText(FPropBorlex->GetPVString(row.Ident));
        break;
    default:
        break;
    }
}

bool TWFRM_LayerColumnPage::StoreControl(const TLayerPageControl& row, QWidget* control)
{
    using namespace TWFRMLayerColumnPageDetail;
    using namespace TWFRMLayerColumnPageDetail;
    TWVariant value;
    switch (row.Kind) {
    case lpk_Check:
        value = TWVariant::FromBool(static_cast<TBorlexCheckBox*>(control)->isChecked());
        break;
    case lpk_Radio:
        value = TWVariant::FromInt32(row.Value);
        break;
    case lpk_Spin: {
        auto* spin = static_cast<TBorlexSpinEdit*>(control);
        // An emptied field is refused as no number and shows the stored value again.
        if (spin->IsEmpty()) {
            {
                const TSetupGuard guard(this);
                spin->SetValue(ShownValue(row, FPropBorlex->GetPVInt32(row.Ident)));
            }
            RefuseEditValueAt(spin, LocalizedString(row.Decimals > 0 ? 6064 : 6067));
            return false;
        }
        // A text that is no number, or one out of range, is refused by the edit when it is left.
        if (!spin->HasValidText())
            return false;
        const double shown = spin->Value();
        if (!std::isfinite(shown) || shown < row.Min || shown > row.Max)
            return false;
        if (const QString refusal = DecimalsRefusal(shown - row.Shift, ScaleDecimals(row.Scale)); !refusal.isEmpty()) {
            {
                const TSetupGuard guard(this);
                spin->SetValue(ShownValue(row, FPropBorlex->GetPVInt32(row.Ident)));
            }
            RefuseEditValueAt(spin, refusal);
            return false;
        }
        const int64_t stored = StoredValue(row, shown);
        if (stored == FPropBorlex->GetPVInt32(row.Ident))
            return false;
        value = TWVariant::FromInt32(static_cast<int32_t>(stored));
        break;
    }
    case lpk_List: {
        const int index = static_cast<TBorlexComboBox*>(control)->currentIndex();
        if (index < 0)
            return false;
        value = TWVariant::FromInt32(index);
        break;
    }
    case lpk_Edit:
        value = TWVariant(static_cast<TBorlexButtonEdit*>(control)->text());
        break;
    default:
        return false;
    }
    if (row.Kind != lpk_Check && row.Kind != lpk_Edit &&
        value.ToInt32() == FPropBorlex->GetPVInt32(row.Ident))
        return false;
    FPropBorlex->SetPropertyValue(row.Ident, value);
    return true;
}

void TWFRM_LayerColumnPage::ControlChanged(const TLayerPageControl& row)
{
    // Called from the controls' signals: an error is shown and never leaves the event.
    ApplicationRunGuarded([&] { StoreChangedControl(row); });
}

void TWFRM_LayerColumnPage::StoreChangedControl(const TLayerPageControl& row)
{
    using namespace TWFRMLayerColumnPageDetail;
    QWidget* control = ControlOf(row);
    if (InSetup() || FHelpMode || !FPropBorlex || !control)
        return;
    const auto index = size_t(&row - FControls.data());
    const auto* spin = row.Kind == lpk_Spin ? dynamic_cast<const TBorlexSpinEdit*>(control) : nullptr;
    if (spin && index < FShownTexts.size() && spin->Text() == FShownTexts[index])
        return;
    if (!StoreControl(row, control))
        return;
    if (spin && index < FShownTexts.size())
        FShownTexts[index] = spin->Text();
    if (row.RefreshTree)
        FPropBorlex->TreeViewUI_RefreshChildNodes(false);
    AfterStore(row);
    if (row.Code != 0)
        PropertyChange(row.Code);
}

TWClass_DrawLog* TWFRM_LayerColumnPage::OwningLog() const
{
    using namespace TWFRMLayerColumnPageDetail;
    for (TW_Borlex* parent = FPropBorlex; parent; parent = parent->ParentBorlex())
        if (auto* log = dynamic_cast<TWClass_DrawLog*>(parent))
            return log;
    return nullptr;
}

TWClass_Log* TWFRM_LayerColumnPage::ParentLog() const
{
    using namespace TWFRMLayerColumnPageDetail;
    for (TW_Borlex* parent = FPropBorlex; parent; parent = parent->ParentBorlex())
        if (auto* log = dynamic_cast<TWClass_Log*>(parent))
            return log;
    return nullptr;
}

TWClass_BorlexObject* TWFRM_LayerColumnPage::LoadedObject() const
{
    using namespace TWFRMLayerColumnPageDetail;
    const TWClass_DrawLog* log = OwningLog();
    const TWClass_LoadedBorlexObject* loaded = log ? log->DATA_GetObject() : nullptr;
    return loaded ? loaded->LoadedObject() : nullptr;
}

uint16_t TWFRM_LayerColumnPage::ObjectTranslationType() const
{
    using namespace TWFRMLayerColumnPageDetail;
    const TWClass_BorlexObject* object = LoadedObject();
    if (!object)
        return 0;
    int32_t type = object->TRC_GetDrvNumb(OwningLog()->DataTableDesc());
    // As the column takes it: an object without a language of its own counts as the first type.
    if (type <= 0)
        type = std::clamp(object->GetLanguageID(), 1, 255);
    return static_cast<uint16_t>(std::clamp(type, 1, 255));
}
