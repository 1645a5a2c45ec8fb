/*
 * Two property pages edit a report statistic: one chooses its parameter source, time
 * classification and merging, the other how missing values are shown. The constructors build the
 * controls and connect them, and SetupEdits later copies the object's values into them. A user's
 * change runs the opposite way: the handler leaves during setup or when the value is already
 * stored, otherwise it writes through the object's setter and reports with PropertyChange. Both
 * pages cast FPropBorlex anew at each use, so they hold no second pointer to the object. The setup
 * guard marks changes that the code itself makes to controls, and UpdateEnabling must run after
 * the radio buttons are set because it reads them.
 */
#include "reports/ui/TWFRM_ReportStat.h"

#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_SelectTable.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexImage.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexRadioButton.h"
#include "reports/calculated/TW_ReportStat.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportDataSource.h"
#include "reports/ui/ReportFrameControls.h"
#include "reports/ui/ReportProgrammeList.h"

#include <QButtonGroup>

using namespace Qt::StringLiterals;

namespace TWFRMReportStatDetail {

// Every handler on both pages reports its change with this one code.
constexpr uint16_t ChangeReport = 203;
constexpr uint16_t TextDataTypes = 2380;
constexpr uint16_t TextDataSource = 3141;
// The field's legend and the selection dialog are given the same picture number, so a change here
// affects both.
constexpr int32_t DataTypeImage = 122;

// The fixed left edge and width centre a button in a group 292 wide: 8 + 276 = 284, which leaves 8
// on the right as well.
TBorlexRadioButton* Radio(QWidget* parent, const QString& name, const QString& text, int top)
{
    return AddReportRadio(parent, name, text, 8, top, 276);
}

} // namespace TWFRMReportStatDetail

// ---- Statistic

TWFRM_ReportStat::TWFRM_ReportStat(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMReportStatDetail;
    using S = TWClass_ReportStat;
    SetDesignSize(300, 392);
    QWidget* panel = FindFramePanel();

    auto* parameters = new TBorlexGroupBox(panel);
    parameters->setObjectName(u"Group3"_s);
    parameters->setTitle(LocalizedString(3858));
    parameters->setGeometry(4, 4, 292, 162);
    FRB6 = Radio(parameters, u"RB6"_s, LocalizedString(7497), 20);
    FRB7Auto = Radio(parameters, u"RB7_Auto"_s, LocalizedStringColon(3857), 42);
    SetControlIdent(FRB7Auto, S::PropParameterSourceType);
    // The button ids are the enum values themselves, so the click handler can cast the id straight
    // back to TParameterSourceType. A further button needs its own enum value as id.
    auto* source = new QButtonGroup(this);
    source->addButton(FRB6, int(pms_Manuell));
    source->addButton(FRB7Auto, int(pms_Auto));
    auto* dataType = new TBorlexLabel(parameters);
    dataType->setObjectName(u"LBDatType"_s);
    dataType->setText(LocalizedStringColon(6420));
    dataType->setGeometry(24, 64, 260, 20);
    FLegend = new TBorlexImage(parameters);
    FLegend->setObjectName(u"Leg1"_s);
    FLegend->setGeometry(24, 88, 16, 16);
    FEditDatType = new TBorlexButtonEdit(parameters);
    FEditDatType->setObjectName(u"Edit_DatType"_s);
    FEditDatType->setGeometry(44, 84, 240, 22);
    FEditDatType->SetButtonGlyph(btglyph_3Dots);
    FEditDatType->SetButtonHint(LocalizedString(TextDataTypes));
    SetControlIdent(FEditDatType, S::PropDatType);
    FEditDatType->OnButtonClick = [this](QObject*) { ApplicationRunGuarded([this] { ChooseDataType(); }); };
    auto* programme = new TBorlexLabel(parameters);
    programme->setObjectName(u"LBMessprogramm"_s);
    programme->setText(LocalizedStringColon(6569));
    programme->setGeometry(24, 110, 260, 20);
    FCbxMessprogramm = new TBorlexComboBox(parameters);
    FCbxMessprogramm->setObjectName(u"Cbx_Messprogramm"_s);
    FCbxMessprogramm->setGeometry(24, 132, 260, 22);
    SetControlIdent(FCbxMessprogramm, S::PropParameterSource);

    auto* period = new TBorlexGroupBox(panel);
    period->setObjectName(u"Group1"_s);
    period->setTitle(LocalizedString(3720));
    period->setGeometry(4, 170, 292, 112);
    FTimePeriodGroup = new QButtonGroup(this);
    // The position in this list is at once the index in FTimePeriods, the button id and the number
    // cast to TMESTimePeriod. Reordering the rows would therefore store a different period for the
    // same caption.
    const std::array<std::pair<const char16_t*, uint16_t>, 4> periods{
        {{u"RB1", 3721}, {u"RB2", 5966}, {u"RB3", 6330}, {u"rbt_MonthYear", 8350}}};
    for (size_t i = 0; i < periods.size(); ++i) {
        // Rows are 22 apart: index 0 lies at 20 and index 3 at 20 + 3 * 22 = 86, inside the
        // group's height of 112.
        FTimePeriods[i] =
            Radio(period, QString::fromUtf16(periods[i].first), LocalizedString(periods[i].second), 20 + int(i) * 22);
        FTimePeriodGroup->addButton(FTimePeriods[i], int(i));
    }
    // Only the first button of the group carries the property's identity; the other three get none
    // here.
    SetControlIdent(FTimePeriods[0], S::PropTimePeriod);

    auto* merge = new TBorlexGroupBox(panel);
    merge->setObjectName(u"Group2"_s);
    merge->setTitle(LocalizedString(3731));
    merge->setGeometry(4, 286, 292, 102);
    FRB4 = Radio(merge, u"RB4"_s, LocalizedString(3732), 20);
    FRB5 = Radio(merge, u"RB5"_s, LocalizedString(3733), 42);
    SetControlIdent(FRB4, S::PropMergeMethod);
    auto* mergeGroup = new QButtonGroup(this);
    mergeGroup->addButton(FRB4, int(repStat_NoMerge));
    mergeGroup->addButton(FRB5, int(repStat_MergeINVsOfLocation));
    FCB1 = new TBorlexCheckBox(merge);
    FCB1->setObjectName(u"CB1"_s);
    FCB1->setGeometry(24, 66, 20, 20);
    FCB1->setToolTip(LocalizedString(3723));
    SetControlIdent(FCB1, S::PropMergeAllMFrameObjects);
    FLB1 = new TBorlexLabel(merge);
    FLB1->setObjectName(u"LB1"_s);
    FLB1->setText(LocalizedString(3734));
    FLB1->setWordWrap(true);
    FLB1->setToolTip(LocalizedString(3723));
    FLB1->setGeometry(44, 64, 240, 34);

    // A button group emits idClicked for clicks, not for setChecked, so filling the page does not
    // come through here. UpdateEnabling stands before the early return so that the controls follow
    // the buttons even when nothing is stored.
    connect(source, &QButtonGroup::idClicked, this, [this](int id) {
        ApplicationRunGuarded([&] {
            S* stat = Stat();
            UpdateEnabling();
            if (InSetup() || !stat || stat->ParameterSourceType() == TParameterSourceType(id))
                return;
            stat->SetParameterSourceType(TParameterSourceType(id));
            stat->TreeViewUI_RefreshChildNodes(false);
            PropertyChange(ChangeReport);
        });
    });
    // A typed data type is taken when the field is left; on the way a half-typed bracket would
    // clear it.
    connect(FEditDatType, &QLineEdit::editingFinished, this, [this] { ApplicationRunGuarded([this] { StoreDataType(true); }); });
    // This signal also fires when code fills or clears the list, which is why FillProgrammes holds
    // a setup guard. An emptied list reports index -1, and that must not be looked up as a
    // programme.
    connect(FCbxMessprogramm, &QComboBox::currentIndexChanged, this, [this](int index) {
        ApplicationRunGuarded([&] {
            S* stat = Stat();
            if (InSetup() || !stat || index < 0)
                return;
            const QString programme = ProgrammeOfEntry(FCbxMessprogramm, index);
            if (programme == stat->GetPVString(S::PropParameterSource))
                return;
            stat->SetPVString(S::PropParameterSource, programme);
            stat->TreeViewUI_RefreshChildNodes(false);
            PropertyChange(ChangeReport);
        });
    });
    // Clicking the button that is already chosen is signalled too; the comparison with the stored
    // period ends such a click without reporting a change.
    connect(FTimePeriodGroup, &QButtonGroup::idClicked, this, [this](int id) {
        ApplicationRunGuarded([&] {
            S* stat = Stat();
            if (InSetup() || !stat || stat->TimePeriod() == TMESTimePeriod(id))
                return;
            stat->SetTimePeriod(TMESTimePeriod(id));
            PropertyChange(ChangeReport);
        });
    });
    connect(mergeGroup, &QButtonGroup::idClicked, this, [this](int id) {
        ApplicationRunGuarded([&] {
            S* stat = Stat();
            if (InSetup() || !stat)
                return;
            // The comparison has to be made before the setter runs, since afterwards the stored
            // method always matches the click.
            const bool changed = stat->MergeMethodValue() != TMESMergeMethod(id);
            stat->SetMergeMethod(TMESMergeMethod(id));
            // UpdateEnabling may clear this flag, so its value is kept for the comparison below.
            // If the flag was set and the user picks RB4, the method and the flag both change, yet
            // one PropertyChange covers them. With an unchanged method, a cleared flag alone is
            // still reported.
            const bool merged = stat->MergeAllMFrameObjects();
            UpdateEnabling();
            if (changed || merged != stat->MergeAllMFrameObjects())
                PropertyChange(ChangeReport);
        });
    });
    // Unlike idClicked, toggled also fires when code sets the tick. UpdateEnabling unticks the box
    // under a setup guard, so that case stops at InSetup() and does not report a change of its
    // own.
    connect(FCB1, &QCheckBox::toggled, this, [this](bool checked) {
        ApplicationRunGuarded([&] {
            S* stat = Stat();
            if (InSetup() || !stat || stat->MergeAllMFrameObjects() == checked)
                return;
            stat->SetMergeAllMFrameObjects(checked);
            PropertyChange(ChangeReport);
        });
    });
}

// Gives null both when the page has no object and when the object is of another class, so each
// caller tests the result before using it.
TWClass_ReportStat* TWFRM_ReportStat::Stat() const
{
    return dynamic_cast<TWClass_ReportStat*>(FPropBorlex);
}

bool TWFRM_ReportStat::InMultiObjectFrame() const
{
    return ReportElementInMultiObjectFrame(FPropBorlex);
}

// Copies the stored values into the controls without writing any of them back itself. Without a
// statistic the controls stay as they were.
void TWFRM_ReportStat::SetupEdits()
{
    using namespace TWFRMReportStatDetail;
    using S = TWClass_ReportStat;
    const TWClass_ReportStat* stat = Stat();
    if (!stat)
        return;
    (stat->ParameterSourceType() == pms_Manuell ? FRB6 : FRB7Auto)->setChecked(true);
    const QString dataType = stat->GetPVString(S::PropDatType);
    // The bracket form used below for an unoffered type is the one StoreDataType can read back: a
    // stored X is shown as [X], and the content of the last brackets is X again.
    SetupTableListEntry(dataType, DataTypeImage, FEditDatType, FLegend, S::PropDatType, {});
    // A data type the report does not offer stands in brackets.
    if (FEditDatType->text().isEmpty() && !dataType.isEmpty())
        FEditDatType->setText(u'[' + dataType + u']');
    FillProgrammes();
    // The stored period serves as an index. A value outside 0 to 3 matches no button, and then all
    // four end up unticked.
    const auto period = size_t(stat->TimePeriod());
    // Qt refuses to untick the checked button of an exclusive group. With exclusivity left on, a
    // stored value without a button would leave the tick of the object shown before.
    FTimePeriodGroup->setExclusive(false);
    for (size_t i = 0; i < FTimePeriods.size(); ++i)
        FTimePeriods[i]->setChecked(i == period);
    FTimePeriodGroup->setExclusive(true);
    (stat->MergeMethodValue() == repStat_MergeINVsOfLocation ? FRB5 : FRB4)->setChecked(true);
    FCB1->setChecked(stat->MergeAllMFrameObjects());
    // Has to come last: it derives the enabled states from the radio buttons set above, and it may
    // untick the box that was just filled.
    UpdateEnabling();
}

// For the help mode the page shows a fixed sample: annual periods, no merging and manually chosen
// parameters. Switching the mode off only runs the base class's part.
void TWFRM_ReportStat::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // Keeps the sample ticks from being taken for user input and stored in an object.
    const TSetupGuard guard(this);
    FTimePeriods[size_t(repStat_annually)]->setChecked(true);
    FRB4->setChecked(true);
    FRB6->setChecked(true);
}

// Rebuilds the list from the stored data type and programme, not from what the edit field shows,
// so a new data type must be stored before this is called. Without a statistic the list is
// emptied.
void TWFRM_ReportStat::FillProgrammes()
{
    using S = TWClass_ReportStat;
    // Filling moves the current index, and the combo box's handler would otherwise store an entry
    // that the user never picked.
    const TSetupGuard guard(this);
    const TWClass_ReportStat* stat = Stat();
    if (stat)
        FillProgrammeList(FCbxMessprogramm, stat->GetPVString(S::PropDatType), stat->GetPVString(S::PropParameterSource));
    else
        FCbxMessprogramm->clear();
}

// Stores the data type named in the field. The typed flag separates the two callers: leaving the
// field counts only if the user edited it, while the dialog's choice is put in by code, which
// leaves isModified() false, and so must skip that test.
void TWFRM_ReportStat::StoreDataType(bool typed)
{
    using S = TWClass_ReportStat;
    TWClass_ReportStat* stat = Stat();
    // Leaving the field unchanged keeps the stored data type, whatever the entry shows.
    if (InSetup() || !stat || (typed && !FEditDatType->isModified()))
        return;
    // Cleared at once because editingFinished can come for Enter and again when the focus leaves;
    // the second call then ends at the test above.
    FEditDatType->setModified(false);
    // With "Lead [old] [PB]" in the field, the last brackets count and PB is stored.
    const QString dataType = Ext_LastBracketContent(FEditDatType->text(), u'[', u']');
    if (dataType == stat->GetPVString(S::PropDatType))
        return;
    stat->SetPVString(S::PropDatType, dataType);
    // Must follow the store, because the programmes offered depend on the stored data type.
    FillProgrammes();
    stat->TreeViewUI_RefreshChildNodes(false);
    PropertyChange(TWFRMReportStatDetail::ChangeReport);
}

// Lets the user pick a data type from a table. A cancelled dialog leaves both the field and the
// statistic untouched.
void TWFRM_ReportStat::ChooseDataType()
{
    using namespace TWFRMReportStatDetail;
    TWClass_ReportStat* stat = Stat();
    if (!stat || InSetup() || ShowDisabled())
        return;
    // Goes into the dialog as the stored data type and comes back as the chosen entry, which is
    // then shown in the field and read from there.
    QString entry = stat->GetPVString(TWClass_ReportStat::PropDatType);
    if (!SelectTableDialog(stat, TWClass_ReportStat::PropDatType, DataTypeImage, GetCenterPos(), entry,
                           LocalizedString(TextDataTypes), LocalizedString(TextDataSource), {}))
        return;
    // The edit shows the entry, and its data type is stored as if typed.
    SetTableListEntry(entry, FEditDatType, FLegend);
    StoreDataType(false);
}

// Derives the enabled states from the buttons and not from the object, so it also works before the
// page has an object and for the help sample. Outside setup it can change the statistic as well,
// by clearing the combination of all objects; callers that report changes must allow for that.
void TWFRM_ReportStat::UpdateEnabling()
{
    const bool automatic = FRB7Auto->isChecked();
    FEditDatType->setEnabled(automatic);
    FCbxMessprogramm->setEnabled(automatic);
    // Combining all points of a multi-object frame needs the points of each object combined first.
    const bool allObjects = FRB5->isChecked() && InMultiObjectFrame();
    FCB1->setEnabled(allObjects);
    FLB1->setEnabled(allObjects);
    if (allObjects)
        return;
    {
        // The guard is confined to this small block on purpose. If it lived to the end of the
        // method, InSetup() would still be true below and the stored flag would never be cleared.
        const TSetupGuard guard(this);
        FCB1->setChecked(false);
    }
    // During setup only the tick is removed; the stored flag stays, so merely showing an object
    // does not alter it here.
    if (TWClass_ReportStat* stat = Stat(); stat && !InSetup())
        stat->SetMergeAllMFrameObjects(false);
}

// ---- Missing values

TWFRM_ReportStatBlankDataOption::TWFRM_ReportStatBlankDataOption(QWidget* owner) : TW3PropertyFrame(owner)
{
    using namespace TWFRMReportStatDetail;
    using B = TWClass_ReportStatBlankDataOption;
    SetDesignSize(300, 150);
    QWidget* panel = FindFramePanel();
    auto* group = new TBorlexGroupBox(panel);
    group->setObjectName(u"Group1"_s);
    group->setTitle(LocalizedString(3967));
    group->setGeometry(4, 4, 292, 92);
    FDisplayGroup = new QButtonGroup(this);
    constexpr uint16_t texts[] = {3968, 3969, 3971};
    // The loop index is also the id and the number cast to TNoDataDisplayType. Index 2, for
    // example, gives RB3 with text 3971 at 20 + 2 * 22 = 64.
    for (int i = 0; i < 3; ++i) {
        FDisplay[size_t(i)] = Radio(group, u"RB%1"_s.arg(i + 1), LocalizedString(texts[i]), 20 + i * 22);
        FDisplayGroup->addButton(FDisplay[size_t(i)], i);
    }
    SetControlIdent(FDisplay[0], B::PropShowZeroCounter);
    FCB1 = new TBorlexCheckBox(panel);
    FCB1->setObjectName(u"CB1"_s);
    FCB1->setText(LocalizedString(3972));
    FCB1->setGeometry(8, 104, 284, 20);
    SetControlIdent(FCB1, B::PropBlankStatistikData);
    connect(FDisplayGroup, &QButtonGroup::idClicked, this, [this](int id) {
        ApplicationRunGuarded([&] {
            auto* option = dynamic_cast<B*>(FPropBorlex);
            if (InSetup() || !option || option->ShowZeroCounter() == TNoDataDisplayType(id))
                return;
            option->SetShowZeroCounter(TNoDataDisplayType(id));
            // UpdateEnabling may untick the box, and without the guard the box's handler would
            // store that. So a stored repStat_InsertBlankData survives the choice of "don't show":
            // the box is grey and empty, and is ticked again once another display is chosen and
            // the other conditions hold.
            const TSetupGuard guard(this);
            UpdateEnabling();
            PropertyChange(ChangeReport);
        });
    });
    connect(FCB1, &QCheckBox::toggled, this, [this](bool checked) {
        ApplicationRunGuarded([&] {
            auto* option = dynamic_cast<B*>(FPropBorlex);
            // The property is an enum of which this page writes two values, so the tick is
            // translated before it is compared and stored.
            const TBlankDataType type = checked ? repStat_InsertBlankData : repStat_NoBlankData;
            if (InSetup() || !option || option->BlankStatistikData() == type)
                return;
            option->SetBlankStatistikData(type);
            PropertyChange(ChangeReport);
        });
    });
}

void TWFRM_ReportStatBlankDataOption::SetupEdits()
{
    const auto* option = dynamic_cast<const TWClass_ReportStatBlankDataOption*>(FPropBorlex);
    if (!option)
        return;
    const auto display = size_t(option->ShowZeroCounter());
    // Exclusivity is lifted so that the old tick can be removed even if the stored value matches
    // none of the three buttons.
    FDisplayGroup->setExclusive(false);
    for (size_t i = 0; i < FDisplay.size(); ++i)
        FDisplay[i]->setChecked(i == display);
    FDisplayGroup->setExclusive(true);
    // The check box is filled in there and not here, since its tick depends on the display button
    // set above.
    UpdateEnabling();
}

void TWFRM_ReportStatBlankDataOption::SetHelpCtrlClassMode(bool helpCtrlClassMode)
{
    TW3PropertyFrame::SetHelpCtrlClassMode(helpCtrlClassMode);
    if (!helpCtrlClassMode)
        return;
    // The sample tick must not reach an object as a user's choice.
    const TSetupGuard guard(this);
    FDisplay[1]->setChecked(true);
}

// Added periods need a time classification, a measurement report and values that are shown.
void TWFRM_ReportStatBlankDataOption::UpdateEnabling()
{
    const auto* option = dynamic_cast<const TWClass_ReportStatBlankDataOption*>(FPropBorlex);
    // The option does not know its time classification itself; it is looked up in the enclosing
    // statistic. Without an option or such a parent the pointer is null and the box stays
    // disabled.
    const auto* stat = option ? dynamic_cast<const TWClass_ReportStat*>(
                                    option->GetParentClass(TWClass_ReportStat::StaticClass()))
                              : nullptr;
    const auto* report =
        option ? dynamic_cast<const TWClass_Report*>(option->GetParentClass(TWClass_Report::StaticClass())) : nullptr;
    // The order of the tests matters: each pointer is checked before the next term uses it.
    const bool enabled = stat && stat->TimePeriod() != repStat_none && report && report->ReportDataSource() &&
                         report->ReportDataSource()->HasMessReportDesc() &&
                         !FDisplay[size_t(repStat_DontShow)]->isChecked();
    FCB1->setEnabled(enabled);
    // The option is read only when enabled is true, which implies a statistic and therefore an
    // option. A disabled box is shown unticked whatever is stored.
    FCB1->setChecked(enabled && option->BlankStatistikData() == repStat_InsertBlankData);
}
