/*
 * Edits a reference object directly: each handler wired in the constructor writes into the
 * TWClass_InputPropertyRef the frame currently holds, with no separate apply step. SetupEdits goes
 * the other way and copies the object into the controls under a TSetupGuard, during which the
 * handlers write nothing. Reference() looks the object up afresh at each use, and without one the
 * handlers do nothing. Choosing a property stores its GUID first and then redraws its description,
 * GUID and type from whatever the reference resolves to.
 */
#include "measurements/ui/inputproperties/TWFRM_InputPropertyRef.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "measurements/model/inputproperties/TW_InputProperty.h"
#include "measurements/model/inputproperties/TW_InputPropertyRefs.h"

#include <QButtonGroup>
#include <QGroupBox>

using namespace Qt::StringLiterals;

namespace TWFRM_InputPropertyRefDetail {

// The caption column takes 190 of the 540 units, so the name list starts at 198, is 350 wide and
// ends at 548, flush with the group boxes below.
constexpr int LabelWidth = 190;
constexpr int Width = 540;

// The checks in the order they are shown, with their stored numbers and captions.
struct TSeriesRow
{
    // Serves both as the stored number and as the index into FSeries, so it has to stay unique and
    // within 0 to 4.
    int Check;
    uint16_t Caption;
    const char16_t* Name;
};
// Screen order and stored number differ: number 3 stands third and number 2 fourth. Moving a row
// moves its button only, while changing a Check changes what a click stores.
constexpr TSeriesRow SeriesRows[] = {
    {0, 1326, u"RBVNo"},  {1, 4322, u"RBVI"},  {3, 4326, u"RBVIE"},
    {2, 4323, u"RBVD"},   {4, 4327, u"RBVDE"},
};

// Types without a case of their own share caption 3444, which is also what the illustration mode
// shows.
uint16_t TypeCaption(TInputPropertyType type)
{
    switch (type) {
    case TInputPropertyType::iptp_text: return 3445;
    case TInputPropertyType::iptp_filename: return 6464;
    case TInputPropertyType::iptp_date: return 3446;
    default: return 3444;
    }
}

TBorlexLabel* AddLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top, int width)
{
    auto* label = new TBorlexLabel(parent);
    label->setObjectName(name);
    label->SetCaption(caption);
    label->setGeometry(left, top, width, 21);
    return label;
}

} // namespace TWFRM_InputPropertyRefDetail

TWFRM_InputPropertyRef::TWFRM_InputPropertyRef(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRM_InputPropertyRefDetail;
    SetDesignSize(Width + 16, 370);
    QWidget* panel = FindFramePanel();
    AddLabel(panel, u"LBM"_s, LocalizedStringColon(2230), 8, 8, LabelWidth);
    FCbxName = new TBorlexCBDropDownList(panel);
    FCbxName->setObjectName(u"CbxName"_s);
    FCbxName->setGeometry(8 + LabelWidth, 8, Width - LabelWidth, 22);

    FGroup1 = new QGroupBox(LocalizedStringColon(5855), panel);
    FGroup1->setObjectName(u"Group1"_s);
    FGroup1->setGeometry(8, 40, Width, 100);
    FLBGUID = AddLabel(FGroup1, u"LBGUID"_s, u"GUID"_s, 8, 22, Width - 16);
    AddLabel(FGroup1, u"LBD"_s, LocalizedStringColon(2237), 8, 46, LabelWidth);
    FLBComment = AddLabel(FGroup1, u"LB_Comment"_s, QString(), 8 + LabelWidth, 46, Width - LabelWidth - 16);
    AddLabel(FGroup1, u"LB_TypeHelp"_s, LocalizedStringColon(3931), 8, 70, LabelWidth);
    FLBType = AddLabel(FGroup1, u"LB_Type"_s, QString(), 8 + LabelWidth, 70, Width - LabelWidth - 16);

    FGBSectionV = new QGroupBox(LocalizedStringColon(4321), panel);
    FGBSectionV->setObjectName(u"GBSectionV"_s);
    FGBSectionV->setGeometry(8, 148, Width, 150);
    auto* checks = new QButtonGroup(this);
    int top = 22;
    for (const TSeriesRow& row : SeriesRows) {
        auto* button = new TBorlexRadioButton(FGBSectionV);
        button->setObjectName(QString::fromUtf16(row.Name));
        button->setText(LocalizedString(row.Caption));
        button->setGeometry(8, top, Width - 16, 21);
        checks->addButton(button);
        // Filed under the stored number, not the row, so SetupEdits can pick the button straight
        // from the stored value: number 3 is the third row, at top 70.
        FSeries[row.Check] = button;
        top += 24;
        // The handler runs long after the loop has ended, so it carries its own copy of the
        // number.
        const int check = row.Check;
        connect(button, &QRadioButton::clicked, this, [this, check] {
            ApplicationRunGuarded([this, check] {
                if (TWClass_InputPropertyRef* reference = Reference(); reference && !InSetup())
                    reference->SetSeriesValueCheck(static_cast<TPropRefSeriesValueCheck>(check));
            });
        });
    }
    FCBAuto = new TBorlexCheckBox(panel);
    FCBAuto->setObjectName(u"CBAuto"_s);
    FCBAuto->setText(LocalizedString(4659));
    FCBAuto->setGeometry(8, 306, Width, 21);
    FCBAutoIsDefault = new TBorlexCheckBox(panel);
    FCBAutoIsDefault->setObjectName(u"CBAutoIsDefault"_s);
    FCBAutoIsDefault->setText(LocalizedString(4712));
    FCBAutoIsDefault->setGeometry(28, 332, Width - 20, 21);

    // The activated signal reports a choice by the user and not setCurrentIndex, so filling the
    // list does not come through here.
    connect(FCbxName, &QComboBox::activated, this, [this](int index) {
        ApplicationRunGuarded([this, index] {
            TWClass_InputPropertyRef* reference = Reference();
            // The item data is the object pointer SetupEdits took from the string list. The frame
            // does not own it, and the cast relies on the list holding TWClass_InputProperty
            // objects.
            auto* chosen = static_cast<TWClass_InputProperty*>(FCbxName->itemData(index).value<void*>());
            // An entry without a property changes nothing.
            if (InSetup() || !reference || !chosen)
                return;
            reference->SetGUID(chosen->PropertyGUID());
            // Has to follow SetGUID, because the details are read from the property the reference
            // now resolves to.
            RefreshReferenceInfo();
            RefreshClassName();
        });
    });
    // Clearing the allowance keeps the stored default; its box is only disabled.
    connect(FCBAuto, &QCheckBox::clicked, this, [this](bool checked) {
        ApplicationRunGuarded([this, checked] {
            if (TWClass_InputPropertyRef* reference = Reference(); reference && !InSetup()) {
                reference->SetAllowAutomaticValue(checked);
                EnableAutoIsDefault();
            }
        });
    });
    connect(FCBAutoIsDefault, &QCheckBox::clicked, this, [this](bool checked) {
        ApplicationRunGuarded([this, checked] {
            if (TWClass_InputPropertyRef* reference = Reference(); reference && !InSetup())
                reference->SetAutomaticValueIsDefault(checked);
        });
    });
}

TWClass_InputPropertyRef* TWFRM_InputPropertyRef::Reference() const
{
    // Gives null both when the frame has no object and when the object is of another class.
    return dynamic_cast<TWClass_InputPropertyRef*>(GetPropertyClassObject());
}

void TWFRM_InputPropertyRef::SetupEdits()
{
    const TWClass_InputPropertyRef* reference = Reference();
    if (!reference)
        return;
    TSetupGuard guard(this);
    FCbxName->clear();
    TBorlexStringList properties;
    reference->GetTorvidParameters(properties);
    for (int i = 0; i < properties.Count(); ++i)
        FCbxName->addItem(properties.Strings(i), QVariant::fromValue(properties.Objects(i)));
    // Qt selects the first entry added to an empty list. Resetting to -1 keeps that name from
    // standing there when the reference resolves to no property.
    FCbxName->setCurrentIndex(-1);
    FCBAuto->setChecked(reference->AllowAutomaticValue());
    FCBAutoIsDefault->setChecked(reference->AutomaticValueIsDefault());
    EnableAutoIsDefault();
    const int check = static_cast<int>(reference->SeriesValueCheck());
    // A stored number outside 1 to 4 selects button 0: a 7 is shown as 0. The object keeps its 7
    // until a button is clicked, since setChecked does not emit clicked.
    FSeries[check >= 1 && check <= 4 ? check : 0]->setChecked(true);
    RefreshReferenceInfo();
}

void TWFRM_InputPropertyRef::SetFrameEditMode(bool editMode)
{
    // The base goes first because the enabling that follows asks ShowEnabled() and must have the
    // last word on the default box.
    TW3PropertyFrame::SetFrameEditMode(editMode);
    EnableAutoIsDefault();
}

void TWFRM_InputPropertyRef::EnableAutoIsDefault()
{
    const TWClass_InputPropertyRef* reference = Reference();
    // The box needs a frame that can be edited, a reference and the allowance itself. Its check
    // mark is not touched here.
    FCBAutoIsDefault->setEnabled(ShowEnabled() && reference && reference->AllowAutomaticValue());
}

void TWFRM_InputPropertyRef::RefreshReferenceInfo()
{
    // Cleared before the lookup, so a reference that resolves to nothing does not keep the details
    // of the previous property.
    FLBComment->SetCaption(QString());
    FLBGUID->SetCaption(QString());
    FLBType->SetCaption(QString());
    const TWClass_InputPropertyRef* reference = Reference();
    const TWClass_InputProperty* property = reference ? reference->GetInputProperty() : nullptr;
    if (!property)
        return;
    // Opened inside the guard of SetupEdits when called from there, and on its own after a choice
    // in the list.
    TSetupGuard guard(this);
    // The entry of the property itself: two properties may carry the same name.
    int entry = FCbxName->findData(QVariant::fromValue(static_cast<void*>(const_cast<TWClass_InputProperty*>(property))));
    // Falls back to the first entry of the same name when the list does not hold this very object.
    // If that fails too, the index is -1 and no name is shown.
    if (entry < 0)
        entry = FCbxName->findText(property->MacroName());
    FCbxName->setCurrentIndex(entry);
    FLBComment->SetCaption(property->Description());
    FLBGUID->SetCaption(property->PropertyGUID());
    FLBType->SetCaption(LocalizedString(TWFRM_InputPropertyRefDetail::TypeCaption(property->PropertyType())));
}

// Shown as an illustration without an object.
void TWFRM_InputPropertyRef::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    TSetupGuard guard(this);
    FLBGUID->SetCaption(u"GUID"_s);
    FSeries[0]->setChecked(true);
    FCbxName->clear();
    // Added without item data, so choosing it yields a null property and the handler leaves the
    // reference alone.
    FCbxName->addItem(u"Par1"_s);
    FCbxName->setCurrentIndex(0);
    FLBType->SetCaption(LocalizedString(3444));
}
