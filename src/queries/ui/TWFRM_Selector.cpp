#include "queries/ui/TWFRM_Selector.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexMemo.h"
#include "gui/TDlgSelDesc.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypes.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "queries/ui/QueriesUiControls.h"
#include "querymodel/TW_Selector.h"

using namespace Qt::StringLiterals;

namespace TWFRMSelectorDetail {

constexpr uint16_t SelectorNameChangeCode = 293;
constexpr uint16_t SelectorContentChangeCode = 203;
constexpr int32_t DataTypeImage = 111;

// The code of a typed data-type entry: the content of its last pair of square brackets, else the
// text as typed.
QString CodeOfEntry(const QString& text)
{
    const qsizetype close = text.lastIndexOf(u']');
    const qsizetype open = close < 0 ? -1 : text.lastIndexOf(u'[', close);
    if (open < 0)
        return text.trimmed();
    return text.mid(open + 1, close - open - 1).trimmed();
}

} // namespace TWFRMSelectorDetail

using namespace TWFRMSelectorDetail;

TWFRM_Selector::TWFRM_Selector(QWidget* owner) : TW3PropertyFrame(owner)
{
    SetDesignSize(430, 200);
    QWidget* panel = FindFramePanel();
    FEDName = AddQueryFrameEdit(this, panel, u"EDName"_s, LocalizedStringColon(2051), 1, btr_Trim,
                                SelectorNameChangeCode, 8);
    PlaceQueryLabel(panel, u"LBObject"_s, LocalizedStringColon(3324), 8, 41);
    FLegend = new TBorlexImage(panel);
    FLegend->setObjectName(u"ImgLegend"_s);
    FLegend->setGeometry(148, 41, 16, 16);
    FEDObject = new TBorlexButtonEdit(panel);
    FEDObject->setObjectName(u"EDObject"_s);
    FEDObject->setGeometry(170, 38, 240, 22);
    FEDObject->SetButtonGlyph(btglyph_3Dots);
    SetControlIdent(FEDObject, 2);
    FEDObject->OnButtonClick = [this](QObject*) { ApplicationRunGuarded([this] { ChooseDataType(); }); };
    connect(FEDObject, &QLineEdit::textEdited, this, [this] { ObjectTyped(); });
    PlaceQueryLabel(panel, u"LBTextMemo"_s, LocalizedStringColon(1948), 8, 70);
    FTextMemo = PlaceQueryMemo(panel, u"TextMemo"_s, 8, 90, 414, 100);
    SetControlIdent(FTextMemo, 3);
    connect(FTextMemo, &QPlainTextEdit::textChanged, this, [this] {
        auto* selector = dynamic_cast<TWClass_Selector*>(GetPropertyClassObject());
        if (InSetup() || !selector)
            return;
        selector->SetExpressionMacro(FTextMemo->toPlainText().trimmed());
        PropertyChange(SelectorContentChangeCode);
    });
}

void TWFRM_Selector::SetupEdits()
{
    const auto* selector = dynamic_cast<const TWClass_Selector*>(GetPropertyClassObject());
    FTextMemo->setPlainText(selector ? selector->ExpressionMacro() : QString());
    ShowObject();
}

void TWFRM_Selector::ShowObject()
{
    const auto* selector = dynamic_cast<const TWClass_Selector*>(GetPropertyClassObject());
    SetupTableListEntry(selector ? selector->SelectionObject() : QString(), DataTypeImage, FEDObject, FLegend,
                        2, TSelectTableOptions());
}

void TWFRM_Selector::ObjectTyped()
{
    auto* selector = dynamic_cast<TWClass_Selector*>(GetPropertyClassObject());
    if (InSetup() || !selector)
        return;
    selector->SetSelectionObject(CodeOfEntry(FEDObject->text()));
    PropertyChange(SelectorContentChangeCode);
}

void TWFRM_Selector::ChooseDataType()
{
    auto* selector = dynamic_cast<TWClass_Selector*>(GetPropertyClassObject());
    const TWClass_MeasurementDescription* description = SystemMeasurementDescription();
    if (!selector || !description || !description->DataTypes())
        return;
    QStringList items;
    for (qsizetype i = 0; i < description->DataTypes()->Count(); ++i) {
        if (const TWClass_MeasurementDataType* type = description->DataTypes()->DataType(i))
            items.append(type->DisplayNameUIWithDescriptor());
    }
    QString code = selector->SelectionObject();
    if (!SelectDescription(items, 2380, code))
        return;
    selector->SetSelectionObject(code);
    ShowObject();
    PropertyChange(SelectorContentChangeCode);
}

void TWFRM_Selector::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    TSetupGuard guard(this);
    FEDName->setText(LocalizedString(3551) + u" $NO3$ > 10"_s);
    SetTableListEntry(u"111\t"_s + LocalizedString(3551) + u" [WAS]"_s, FEDObject, FLegend);
    FTextMemo->setPlainText(u"$NO3$ > 10"_s);
}
