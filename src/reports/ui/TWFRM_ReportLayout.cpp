/*
 * Builds two property pages for table reports and ties their controls to stored properties by
 * ident. The padding fields and the heading check boxes are handed to shared binders together with
 * a change code. The single-page box is wired by hand instead: SetupEdits loads it, and its
 * toggled handler stores it and then calls PropertyChange. Help mode puts sample values into some
 * of the controls under a setup guard.
 */
#include "reports/ui/TWFRM_ReportLayout.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TW3PropertyBinders.h"
#include "reports/definition/TW_GReportHeader.h"
#include "reports/definition/TW_ReportLayout.h"

using namespace Qt::StringLiterals;

namespace TWFRMReportLayoutDetail {

constexpr uint16_t ChangeRedraw = 201;
constexpr uint16_t ChangeLayout = 202;
// Tenths of a millimetre in two bytes.
constexpr double MaxPaddingMm = 6553.5;

using L = TWClass_ReportLayout;

// One row of the padding block: the number of its caption text and the ident of the property it
// edits.
struct TPaddingSide
{
    uint16_t caption;
    uint8_t prop;
};

// The row order is also the index order of FEDPadding, so EDPadding(0) is the top margin and
// EDPadding(3) the left one. The constructor indexes this table up to FEDPadding.size(), so both
// must keep the same number of entries.
constexpr TPaddingSide PaddingSides[] = {
    {1020, L::PropTopMargin},
    {1021, L::PropBottomMargin},
    {1019, L::PropRightMargin},
    {1017, L::PropLeftMargin},
};

// The panel becomes the Qt parent and deletes the box, so callers keep a plain pointer. Tying the
// box to a property is left to the caller.
TBorlexCheckBox* AddBox(QWidget* panel, const QString& name, uint16_t text, int top)
{
    auto* check = new TBorlexCheckBox(panel);
    check->setObjectName(name);
    check->setText(LocalizedString(text));
    check->setGeometry(8, top, 284, 20);
    return check;
}

} // namespace TWFRMReportLayoutDetail

TWFRM_ReportLayout::TWFRM_ReportLayout(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMReportLayoutDetail;
    SetDesignSize(300, 170);
    QWidget* panel = FindFramePanel();
    FCBSinglePage = AddBox(panel, u"CBSinglePage"_s, 3528, 4);
    SetControlIdent(FCBSinglePage, L::PropSinglePageContinue);
    auto* caption = new TBorlexLabel(panel);
    caption->setObjectName(u"LBPadding"_s);
    caption->setGeometry(8, 32, 284, 20);
    caption->setText(LocalizedString(1580) + u" (mm):"_s);
    for (size_t i = 0; i < FEDPadding.size(); ++i)
    {
        const TPaddingSide& side = PaddingSides[i];
        auto* label = new TBorlexLabel(panel);
        label->setObjectName(u"LBPadding%1"_s.arg(i));
        // Rows are 26 pixels apart: the last field starts at 54 + 3 * 26 = 132 and ends at 154,
        // inside the design height of 170.
        label->setGeometry(20, 56 + int(i) * 26, 100, 20);
        label->setText(LocalizedStringColon(side.caption));
        auto* edit = new TBorlexSpinEdit(panel);
        edit->setObjectName(u"EDPadding%1"_s.arg(i));
        edit->SetSpinValueType(vtFloat);
        edit->SetFloatDecimals(1);
        edit->SetMinValue(0);
        // 6553.5 mm is 65535 tenths, the largest number two bytes can hold.
        edit->SetMaxValue(MaxPaddingMm);
        edit->setGeometry(124, 54 + int(i) * 26, 80, 22);
        FEDPadding[i] = edit;
        BindTenths(this, edit, side.prop, [] { return ChangeLayout; });
    }
    // toggled also fires when SetupEdits calls setChecked, so the InSetup() test keeps loading
    // from being stored as an edit. The cast gives null for a missing object as well as for one of
    // another class.
    connect(FCBSinglePage, &QCheckBox::toggled, this, [this](bool checked) {
        ApplicationRunGuarded([&] {
            auto* layout = dynamic_cast<L*>(FPropBorlex);
            if (InSetup() || !layout)
                return;
            layout->SetSinglePageContinue(checked);
            PropertyChange(ChangeRedraw);
        });
    });
}

void TWFRM_ReportLayout::SetupEdits()
{
    using namespace TWFRMReportLayoutDetail;
    const auto* layout = dynamic_cast<const L*>(FPropBorlex);
    if (!layout)
        return;
    FCBSinglePage->setChecked(layout->SinglePageContinue());
}

void TWFRM_ReportLayout::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Must stand before the values are set: they raise the same signals as a user's input.
    TSetupGuard guard(this);
    for (TBorlexSpinEdit* edit : FEDPadding)
        edit->SetValue(2);
}

TWFRM_GReportHeader::TWFRM_GReportHeader(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMReportLayoutDetail;
    using H = TWClass_GReportHeader;
    SetDesignSize(300, 130);
    QWidget* panel = FindFramePanel();
    FCBDraw = AddBox(panel, u"CBDraw"_s, 3591, 4);
    FCBRepeat = AddBox(panel, u"CBRepeat"_s, 3592, 28);
    FCBWithoutData = AddBox(panel, u"CBWithoutData"_s, 4618, 52);
    auto* note = new TBorlexLabel(panel);
    note->setObjectName(u"LBNote"_s);
    note->setWordWrap(true);
    note->setGeometry(8, 80, 284, 40);
    note->setText(LocalizedString(3595));
    BindCheckBox(this, FCBDraw, H::PropDrawHeader, ChangeLayout);
    BindCheckBox(this, FCBRepeat, H::PropRepeatHeader, ChangeLayout);
    BindCheckBox(this, FCBWithoutData, H::PropHeaderWithoutData, ChangeLayout);
}

void TWFRM_GReportHeader::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Only the first two boxes are ticked as samples; FCBWithoutData keeps its state.
    TSetupGuard guard(this);
    FCBDraw->setChecked(true);
    FCBRepeat->setChecked(true);
}
