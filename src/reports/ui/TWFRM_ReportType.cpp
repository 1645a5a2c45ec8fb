/*
 * Chooses between the basic, calculated and plug-in type of a table report, together with the
 * calculation or the plug-in's name. SetupEdits ticks the stored type, fills both lists and
 * selects the stored entries. Ticking a button leads to TypeChosen, which first adapts the
 * enabling and then stores a changed type, while the two lists store their choice directly. List
 * positions carry meaning: in the calculation list they are the enum values, and in the plug-in
 * list position 0 stands for no choice.
 */
#include "reports/ui/TWFRM_ReportType.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "reports/definition/TW_Report.h"
#include "reports/element/TW_ReportPlugins.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace TWFRMReportTypeDetail {

constexpr uint16_t ChangeReport = 203;
// Up to the plausibility report: the grain-size sheets draw one object and are not offered
// inside a multi-object frame.
constexpr int CalcItemsInMultiFrame = 6;
// Serves both as the length of the full list and as the upper bound for a chosen index, so the two
// stay in step.
constexpr int CalcItemsAll = 10;

// The left edge of 28 sets the text in under its radio button at 8 and in line with the combo
// boxes.
TBorlexLabel* Explanation(QWidget* panel, const QString& name, uint16_t text, int top)
{
    auto* label = new TBorlexLabel(panel);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setGeometry(28, top, 260, 32);
    label->setText(LocalizedString(text));
    return label;
}

} // namespace TWFRMReportTypeDetail

TWFRM_ReportType::TWFRM_ReportType(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMReportTypeDetail;
    SetDesignSize(300, 250);
    QWidget* panel = FindFramePanel();
    // The buttons share the panel as parent, and Qt makes sibling radio buttons exclusive by
    // default, so no button group is needed. A button placed on another parent would drop out of
    // that exclusion.
    auto radio = [panel](const QString& name, uint16_t text, int top) {
        auto* button = new TBorlexRadioButton(panel);
        button->setObjectName(name);
        button->setText(LocalizedString(text));
        button->setGeometry(8, top, 280, 20);
        return button;
    };
    FRBBasic = radio(u"RBBasic"_s, 3221, 4);
    Explanation(panel, u"LBBasic"_s, 3223, 24);
    FRBCalculated = radio(u"RBCalculated"_s, 3222, 60);
    Explanation(panel, u"LBCalculated"_s, 3226, 80);
    FCBCalcType = new TBorlexComboBox(panel);
    FCBCalcType->setObjectName(u"CBCalcType"_s);
    FCBCalcType->setGeometry(28, 114, 260, 22);
    FRBPlugin = radio(u"RBPlugin"_s, 3546, 146);
    Explanation(panel, u"LBPlugin"_s, 3547, 166);
    FCBPlugin = new TBorlexComboBox(panel);
    FCBPlugin->setObjectName(u"CBPlugin"_s);
    FCBPlugin->setGeometry(28, 200, 260, 22);
    SetControlIdent(FCBCalcType, TWClass_Report::PropCalcReportType);
    SetControlIdent(FCBPlugin, TWClass_Report::PropPluginName);

    // One choice toggles two buttons, the old one off and the new one on. Reacting only to the
    // tick makes TypeChosen run once, after the new button is set.
    for (TBorlexRadioButton* button : {FRBBasic, FRBCalculated, FRBPlugin})
        connect(button, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                ApplicationRunGuarded([this] { TypeChosen(); });
        });
    // A combo box emits activated only for the user's choice, so filling the list and selecting an
    // entry in SetupEdits stores nothing.
    connect(FCBCalcType, &QComboBox::activated, this, [this](int index) {
        ApplicationRunGuarded([this, index] {
            auto* report = dynamic_cast<TWClass_Report*>(FPropBorlex);
            if (InSetup() || !report)
                return;
            // The index is the enum value: entry 3 is stored as TGrfCalcReportType(3). Entry 0 and
            // an index outside the list become grfcrp_unknown.
            report->SetCalcReportType(index >= 1 && index < CalcItemsAll ? TGrfCalcReportType(index)
                                                                         : TGrfCalcReportType::grfcrp_unknown);
            report->TreeViewUI_RefreshChildNodes(false);
            PropertyChange(ChangeReport);
        });
    });
    connect(FCBPlugin, &QComboBox::activated, this, [this](int index) {
        ApplicationRunGuarded([this, index] {
            auto* report = dynamic_cast<TWClass_Report*>(FPropBorlex);
            if (InSetup() || !report)
                return;
            // Entry 0 is a caption and not a plug-in, so it is stored as an empty name; from 1 on,
            // the shown text is the name.
            report->SetPluginName(index <= 0 ? QString() : FCBPlugin->itemText(index));
            PropertyChange(ChangeReport);
        });
    });
}

void TWFRM_ReportType::SetupEdits()
{
    using namespace TWFRMReportTypeDetail;
    const auto* report = dynamic_cast<const TWClass_Report*>(FPropBorlex);
    if (!report)
        return;
    // A type that is neither calculated nor plug-in is shown as basic.
    switch (report->ReportType())
    {
    case TGrfReportType::grfrp_calculated:
        FRBCalculated->setChecked(true);
        break;
    case TGrfReportType::grfrp_plugin:
        FRBPlugin->setChecked(true);
        break;
    default:
        FRBBasic->setChecked(true);
        break;
    }
    const auto* element = dynamic_cast<const TWClass_GraphicElementar*>(
        report->GetParentClass(TWClass_GraphicElementar::StaticClass()));
    const int calcItems = element && element->INFO_IsPartOfMFrame() ? CalcItemsInMultiFrame : CalcItemsAll;
    FCBCalcType->clear();
    for (int i = 0; i < calcItems; ++i)
        FCBCalcType->addItem(TWClass_Report::CalcReportTypeCaption(TGrfCalcReportType(i)));
    const int calcIndex = int(report->CalcReportType());
    // A stored calculation beyond the shortened list shows entry 0 but stays stored. With value 7
    // inside a frame, only entries 0 to 5 exist and 0 is selected.
    FCBCalcType->setCurrentIndex(calcIndex < calcItems ? calcIndex : 0);

    QStringList plugins;
    // Both branches must leave a caption at position 0, because the search below starts at 1 and
    // the handler treats 0 as no plug-in.
    if (const TWClass_ReportPlugins* configured = ReportPlugins())
        configured->GetItems(plugins);
    else
        plugins.append(LocalizedString(3343));
    FCBPlugin->clear();
    FCBPlugin->addItems(plugins);
    // An unknown stored name shows "not chosen" and stays stored until the user chooses.
    const int pluginIndex = report->PluginName().isEmpty() ? -1 : plugins.indexOf(report->PluginName(), 1);
    // With a caption followed by A and B, a stored B selects 2, while an empty or unlisted name
    // gives -1 and selects 0.
    FCBPlugin->setCurrentIndex(pluginIndex > 0 ? pluginIndex : 0);
    UpdateEnabling();
}

void TWFRM_ReportType::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Ticking the button calls TypeChosen through its signal; the guard lets that adapt the
    // enabling but not store a type.
    TSetupGuard guard(this);
    FRBBasic->setChecked(true);
    UpdateEnabling();
}

void TWFRM_ReportType::TypeChosen()
{
    using namespace TWFRMReportTypeDetail;
    // Comes before the early return, since the lists have to follow the buttons during setup and
    // without a report as well.
    UpdateEnabling();
    auto* report = dynamic_cast<TWClass_Report*>(FPropBorlex);
    if (InSetup() || !report)
        return;
    const TGrfReportType type = FRBCalculated->isChecked() ? TGrfReportType::grfrp_calculated
                                : FRBPlugin->isChecked()   ? TGrfReportType::grfrp_plugin
                                                           : TGrfReportType::grfrp_basic;
    // Ends the call when the stored type is chosen again, so the tree is not refreshed without
    // need.
    if (type == report->ReportType())
        return;
    report->SetReportType(type);
    report->TreeViewUI_RefreshChildNodes(false);
    PropertyChange(ChangeReport);
}

// Each list is usable only with its own button ticked; for a basic report both are disabled.
void TWFRM_ReportType::UpdateEnabling()
{
    FCBCalcType->setEnabled(FRBCalculated->isChecked());
    FCBPlugin->setEnabled(FRBPlugin->isChecked());
}
