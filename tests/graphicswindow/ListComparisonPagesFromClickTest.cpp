// The pages of a report's list comparison from the click, through the real main window: the
// annual-statistics layout opened in the graphics window, its list-comparison report clicked, and
// the base, the automatic parameter settings and a configured parameter changed with the mouse and
// the keys; then saved, closed and opened again.
#include "ButtonHintCheck.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"
#include "TextTestPrinters.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "gui/TBorlexLabel.h"
#include "gui/TW3PropertyFrame.h"
#include "measurements/model/TW_CompListGroups.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "reports/calculated/TW_ListComparison.h"
#include "reports/definition/TW_Report.h"
#include "reports/element/TW_DrawReport.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ListComparisonPagesFromClickTestDetail {

// Drives the property pages of a list comparison through the real window and checks typed and
// clicked values in the object model. SetUp starts the driver, adds an empty list group and opens
// the layout; ShowPage then selects the report and one of its pages, whose controls Steps finds by
// name. Two of the tests also save, close and reopen the layout to check what was stored. That
// step replaces the window and its graphic, so model references and control pointers taken before
// it must be fetched again.
class ListComparisonPagesFromClick : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Driver.Start();
        Driver.KeepMainWindowActive(true);
        Files = Driver.Folder() + u"files/"_s;
        QDir().mkpath(Files);
        // A list group of the water analyses that holds no list yet.
        TWClass_MeasurementDataType* water =
            SystemMeasurementDescription()->DATATYPE_COMPLEX_FindDataType(u"WAN"_s);
        // A fatal failure ends SetUp here, and GoogleTest then skips the test body, so the null
        // pointer is never used.
        ASSERT_NE(water, nullptr);
        // The group goes into the system's measurement description, not the layout; the first test
        // expects it behind EXAMPLE in the group box.
        water->CompareLists()->AddGroup(u"EMPTY"_s);
        Steps.Open();
        Driver.Settle();
        OpenLayout(QDir(BorlexConfig()->ConfigSystem()->LayoutFolder()).filePath(u"WAN_STATS.WLO"_s));
    }

    void OpenLayout(const QString& file)
    {
        // SaveAndOpenAgain comes through here too, so this check also shows that Save As wrote its
        // copy.
        ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        Steps.OpenFile(file);
        Driver.Settle();
    }

    // The layout's list-comparison report.
    TWClass_DrawReport& Element()
    {
        TWClass_DrawReport* found = nullptr;
        // Returning from the lambda does not stop the walk; the test of found keeps the first
        // match when several reports qualify.
        TWClass_GraphicObjects::ForEachDeep(Steps.Graphic().GraphicObjects(), [&found](TWClass_GraphicElementar& element) {
            auto* report = dynamic_cast<TWClass_DrawReport*>(&element);
            if (!found && report && report->Report() && report->Report()->IsListComparison())
                found = report;
        });
        // ASSERT macros need a void function and a reference cannot be null, so a missing report
        // is signalled by an exception.
        if (!found)
            throw std::runtime_error("the layout has no list comparison");
        return *found;
    }
    // Searches the open graphic on each call, so the result belongs to the window shown at that
    // moment.
    TWClass_ListComparison& Comparison()
    {
        return *dynamic_cast<TWClass_ListComparison*>(Element().Report()->ListComparison());
    }
    // A click on the report, then on the page's node.
    void ShowPage(const QString& caption)
    {
        if (!Steps.Window().Props_PageActive())
            Steps.DoubleClickAt(Element().ExtR);
        else
            Steps.ClickAt(Element().ExtR);
        // Comparing addresses proves that the click reached this report and not another element at
        // the same place.
        ASSERT_EQ(Steps.Panel().PropertyObject(), &Element());
        ASSERT_NE(Steps.PickPage(caption), nullptr) << caption.toStdString() << ": "
                                                    << Steps.PageCaptions().join(u" | "_s).toStdString();
    }
    // Save As the name in the test's folder, closed, and opened again in a new window.
    void SaveAndOpenAgain(const QString& name)
    {
        const QString copy = Files + name;
        Steps.SaveAs(copy);
        // A failed assertion leaves only this method; callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE so that the test stops as well.
        ASSERT_TRUE(Steps.CloseWindow());
        Steps.Open();
        OpenLayout(copy);
    }

    // Gives null when the named control is not a button.
    QAbstractButton* Button(const QString& name) { return qobject_cast<QAbstractButton*>(Steps.Control(name)); }

    TBorlexWindowDriver Driver;
    // Steps is built from Driver and must stay declared after it: members are constructed in
    // declaration order and destroyed in reverse.
    TGraphicsWindowSteps Steps{Driver};
    QString Files;
};

} // namespace ListComparisonPagesFromClickTestDetail

using namespace ListComparisonPagesFromClickTestDetail;

// The base: a group without lists leaves the list empty, the group's first list comes with it; the
// placeholder stores no programme; "manual" disables the programme box and keeps its value.
TEST_F(ListComparisonPagesFromClick, TheBaseTakesGroupListAndProgramme)
{
    ShowPage(LocalizedString(6186));
    TWClass_ListComparisonBase& base = *Comparison().Base();
    ASSERT_EQ(base.DataType(), u"WAN"_s);
    EXPECT_TRUE(qobject_cast<QLineEdit*>(Steps.Control(u"EDTable"_s))->text().endsWith(u"[WAN]"_s));
    EXPECT_EQ(ComboBoxItems(*Steps.ComboBox(u"CBx_GroupList"_s)), (QStringList{u"EXAMPLE"_s, u"EMPTY"_s}));
    EXPECT_EQ(Steps.ComboBox(u"CBx_List"_s)->currentText(), u"Class I"_s);
    EXPECT_TRUE(ButtonsThatSayNothing(Steps.Panel()).isEmpty()) << ButtonsThatSayNothing(Steps.Panel()).join(u", "_s).toStdString();

    Driver.Choose(Steps.ComboBox(u"CBx_GroupList"_s), u"EMPTY"_s);
    Driver.Settle();
    EXPECT_EQ(base.ListGroup(), u"EMPTY"_s);
    EXPECT_EQ(base.Listname(), QString()) << "a group without lists";
    EXPECT_EQ(Steps.ComboBox(u"CBx_List"_s)->currentText(), QString());
    // The list name is empty at this point, so "Class I" below can only come from this change of
    // group.
    Driver.Choose(Steps.ComboBox(u"CBx_GroupList"_s), u"EXAMPLE"_s);
    Driver.Settle();
    EXPECT_EQ(base.Listname(), u"Class I"_s) << "the group's first list";
    // A list other than the group's first is chosen, so the check after reopening cannot pass on a
    // default.
    Driver.Choose(Steps.ComboBox(u"CBx_List"_s), u"Class III"_s);
    Driver.Settle();
    EXPECT_EQ(base.Listname(), u"Class III"_s);

    // The programme box is disabled under RB_Manuell, as checked below, so the automatic source is
    // selected before choosing in it.
    Steps.CheckButton(u"RB_Auto"_s);
    QComboBox* programmes = Steps.ComboBox(u"Cbx_Messprogramm"_s);
    const QString placeholder = u'<' + LocalizedString(6367) + u'>';
    EXPECT_EQ(ComboBoxItems(*programmes), (QStringList{placeholder, u"Field"_s, u"Standard"_s}));
    EXPECT_EQ(programmes->currentText(), placeholder);
    Driver.Choose(programmes, u"Field"_s);
    Driver.Settle();
    EXPECT_EQ(base.ParameterSource(), u"Field"_s);
    // "Field" is stored at this moment; an empty source afterwards shows that the placeholder
    // clears it.
    Driver.Choose(programmes, placeholder);
    Driver.Settle();
    EXPECT_EQ(base.ParameterSource(), QString()) << "the placeholder stores no programme";
    // Gives the source a value again, so that the switch to manual has something to keep.
    Driver.Choose(programmes, u"Standard"_s);
    Driver.Settle();
    Steps.CheckButton(u"RB_Manuell"_s);
    EXPECT_EQ(base.ParameterSourceType(), pms_Manuell);
    EXPECT_FALSE(programmes->isEnabled());
    EXPECT_EQ(base.ParameterSource(), u"Standard"_s) << "kept while disabled";
    EXPECT_TRUE(Steps.PageCaptions().contains(LocalizedString(3700))) << "the hand-made list's node";

    ASSERT_NO_FATAL_FAILURE(SaveAndOpenAgain(u"comparison.WLO"_s));
    // The reference named base points into the closed graphic, so the reopened one is asked anew.
    const TWClass_ListComparisonBase& stored = *Comparison().Base();
    EXPECT_EQ(stored.ListGroup(), u"EXAMPLE"_s);
    EXPECT_EQ(stored.Listname(), u"Class III"_s);
    EXPECT_EQ(stored.ParameterSourceType(), pms_Manuell);
    EXPECT_EQ(stored.ParameterSource(), u"Standard"_s);
    // The checks above read only the model; this part covers the way back, from the stored values
    // to the controls.
    ShowPage(LocalizedString(6186));
    EXPECT_TRUE(Button(u"RB_Manuell"_s)->isChecked());
    EXPECT_EQ(Steps.ComboBox(u"CBx_List"_s)->currentText(), u"Class III"_s);
}

// The automatic settings take a typed sensitivity and the display options; a configured parameter
// typed without brackets stores no name, in brackets its name, and says whether the list has it.
TEST_F(ListComparisonPagesFromClick, TheParameterPagesTakeTheTypedValues)
{
    ShowPage(LocalizedString(6186));
    Steps.CheckButton(u"RB_Auto"_s);
    ShowPage(Comparison().AutoParams()->GetUserClassName());
    TWClass_ListComparisonAutoParams& automatic = *Comparison().AutoParams();
    Steps.TypeAndLeave(Steps.Control(u"SpinSens"_s), u"35"_s);
    EXPECT_EQ(automatic.Sensitivity(), 35);
    // RB2 is clicked before RB1 so that the option really changes, from lcmpAll to
    // lcmpExceeding_only.
    Steps.CheckButton(u"RB2"_s);
    EXPECT_EQ(automatic.ViewOptListParam(), lcmpAll);
    Steps.CheckButton(u"RB1"_s);
    EXPECT_EQ(automatic.ViewOptListParam(), lcmpExceeding_only);
    Steps.CheckButton(u"RB4"_s);
    EXPECT_EQ(automatic.ViewOptNILParam(), lcmpNoDisplayNILParam);

    ShowPage(LocalizedString(6186));
    Steps.CheckButton(u"RB_Manuell"_s);
    Comparison().ManualParams()->AddParam(QString());
    // The parameter was added to the model directly and not on a page, so the tree is refreshed
    // here before its node is picked.
    Comparison().TreeViewUI_RefreshChildNodes(false);
    Driver.Settle();
    ShowPage(LocalizedString(3700));
    ShowPage(LocalizedString(6157));
    // The last frame is the parameter's page; the cast fails if another object's page is shown.
    auto* param = dynamic_cast<TWClass_ListComparisonParam*>(Steps.Frames().back()->GetPropertyClassObject());
    ASSERT_NE(param, nullptr);
    Steps.TypeAndLeave(Steps.Control(u"EDParam"_s), u"Nitrate"_s);
    EXPECT_EQ(param->ParameterName(), QString()) << "no brackets, no parameter";
    // Only the text between the brackets is stored: "Nitrate   [WAN:NO3]" gives "WAN:NO3", without
    // the caption and the blanks.
    Steps.TypeAndLeave(Steps.Control(u"EDParam"_s), u"Nitrate   [WAN:NO3]"_s);
    EXPECT_EQ(param->ParameterName(), u"WAN:NO3"_s);
    // LB6 answers for the base's list, still the layout's "Class I": text 3718 for nitrate, which
    // it has, and 3719 for pH.
    EXPECT_EQ(qobject_cast<QLabel*>(Steps.Control(u"LB6"_s))->text(), LocalizedString(3718));
    Steps.TypeAndLeave(Steps.Control(u"EDParam"_s), u"pH value   [WAN:PH]"_s);
    EXPECT_EQ(param->ParameterName(), u"WAN:PH"_s);
    EXPECT_EQ(qobject_cast<QLabel*>(Steps.Control(u"LB6"_s))->text(), LocalizedString(3719)) << "Class I has no pH";
    // The automatic page names its control SpinSens too; 80 here against 35 there shows that each
    // value reached its own object.
    Steps.TypeAndLeave(Steps.Control(u"SpinSens"_s), u"80"_s);
    EXPECT_EQ(param->Sensitivity(), 80);
    EXPECT_TRUE(ButtonsThatSayNothing(Steps.Panel()).isEmpty()) << ButtonsThatSayNothing(Steps.Panel()).join(u", "_s).toStdString();

    ASSERT_NO_FATAL_FAILURE(SaveAndOpenAgain(u"parameters.WLO"_s));
    // The source is manual when the layout is saved, yet the automatic settings must survive as
    // well.
    EXPECT_EQ(Comparison().AutoParams()->Sensitivity(), 35);
    EXPECT_EQ(Comparison().AutoParams()->ViewOptNILParam(), lcmpNoDisplayNILParam);
    // Fatal, because Param(0) is read next and needs an entry.
    ASSERT_EQ(Comparison().ManualParams()->Count(), 1);
    EXPECT_EQ(Comparison().ManualParams()->Param(0)->ParameterName(), u"WAN:PH"_s);
    EXPECT_EQ(Comparison().ManualParams()->Param(0)->Sensitivity(), 80);
}

// A data type typed into its field clears group and list; a parameter's picker then asks for the
// base first, and nothing is changed.
TEST_F(ListComparisonPagesFromClick, ANewDataTypeClearsTheListAndTheParameterAsksForIt)
{
    ShowPage(LocalizedString(6186));
    TWClass_ListComparisonBase& base = *Comparison().Base();
    // The brackets alone are enough: "[L01]" stores "L01" without a caption in front.
    Steps.TypeAndLeave(Steps.Control(u"EDTable"_s), u"[L01]"_s);
    EXPECT_EQ(base.DataType(), u"L01"_s);
    EXPECT_EQ(base.ListGroup(), QString());
    EXPECT_EQ(base.Listname(), QString());
    EXPECT_TRUE(ComboBoxItems(*Steps.ComboBox(u"CBx_GroupList"_s)).isEmpty()) << "the water content has no list groups";

    Steps.CheckButton(u"RB_Manuell"_s);
    // The name is set in the model beforehand, so the last check can tell whether the refused
    // picker changed it.
    Comparison().ManualParams()->AddParam(u"WAN:NO3"_s);
    Comparison().TreeViewUI_RefreshChildNodes(false);
    Driver.Settle();
    ShowPage(LocalizedString(3700));
    ASSERT_NE(Steps.PickPage(Comparison().ManualParams()->Param(0)->GetUserClassName()), nullptr);
    EXPECT_EQ(qobject_cast<QLabel*>(Steps.Control(u"LB6"_s))->text(), LocalizedString(3368));
    QString message;
    // The handler is set before F2 is pressed, so that it is ready when the message box opens.
    Driver.OnMessageBox([&message](const QString& text) { message = text; });
    auto* edit = Steps.Control(u"EDParam"_s);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F2);
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    // Both texts are simplified, so line breaks and repeated blanks do not count as differences.
    EXPECT_EQ(message.simplified(), LocalizedString(3368).simplified()) << message.toStdString();
    EXPECT_EQ(Comparison().ManualParams()->Param(0)->ParameterName(), u"WAN:NO3"_s);
}
