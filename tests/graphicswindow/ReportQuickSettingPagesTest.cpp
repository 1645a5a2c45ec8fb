// The quick settings of a table report: the list group and list of its list comparison, chosen or
// typed, and its data type and measurement programme, each with change 203; a group without lists
// leaves no list, the placeholder programme stores none.
#include "ComboBoxSteps.h"
#include "MesdataListTestSupport.h"
#include "PropertyFrameHost.h"

#include "foundation/model/TW_Borlex.h"
#include "graphics/documents/quickview/TW_QVC_ListComparison.h"
#include "graphics/documents/quickview/TW_QVC_MesProgram.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_ListComparison.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_MesProgram.h"
#include "gui/TBorlexComboBox.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexLabel.h"
#include "measurements/model/TW_CompListGroup.h"
#include "measurements/model/TW_CompListGroups.h"
#include "measurements/model/TW_CompLists.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MesProgram.h"
#include "measurements/model/TW_MesPrograms.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ReportQuickSettingPagesDetail {

using namespace ComboBoxSteps;

// The water data type "WAN" with the list groups "Drinking water" ("Class I", "Class II") and
// "Empty" (no list) and the programmes "Standard" and "Metals"; the groundwater type "GW" without
// programmes; installed as the system's description.
class ReportQuickSettingPages : public ::testing::Test
{
protected:
    // Builds the description completely before installing it, because installing hands over
    // ownership and leaves the local pointer empty.
    void SetUp() override
    {
        // The frame classes must be registered before a test asks the registry which page belongs
        // to a setting.
        RegisterFrameClasses();
        auto description = MesdataListTestSupport::NewDescription();
        TWClass_MeasurementDataType* water =
            MesdataListTestSupport::AddDataType(*description, u"WAN"_s, {u"NO3"_s, u"CA"_s});
        TWClass_CompListGroup* drinking = water->CompareLists()->AddGroup(u"Drinking water"_s);
        drinking->CompLists()->AddList(u"Class I"_s);
        drinking->CompLists()->AddList(u"Class II"_s);
        water->CompareLists()->AddGroup(u"Empty"_s);
        // The order matters: the tests expect the programmes in this order in the combo box and
        // reach them by arrow keys.
        for (const QString& name : {u"Standard"_s, u"Metals"_s}) {
            auto* programme = water->MesPrograms()->AddClassToCollection<TWClass_MesProgram>();
            programme->SetName(name);
        }
        MesdataListTestSupport::AddDataType(*description, u"GW"_s, {u"LEVEL"_s});
        // Keeps a copy of the description in use, since the setter below replaces it. With none
        // installed, FPrevious stays null.
        if (SystemMeasurementDescription()) {
            FPrevious = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
            FPrevious->AssignClass(SystemMeasurementDescription());
        }
        SetSystemMeasurementDescription(std::move(description));
    }
    // Puts the earlier description back, or null if there was none, so that later tests in the
    // same process don't see this one.
    void TearDown() override { SetSystemMeasurementDescription(std::move(FPrevious)); }

    std::unique_ptr<TWClass_MeasurementDescription> FPrevious;
};

} // namespace ReportQuickSettingPagesDetail

using namespace ReportQuickSettingPagesDetail;

// Goes through the group and list boxes in one run. The expected change codes add up from step to
// step, as reading them doesn't clear them.
TEST_F(ReportQuickSettingPages, AListGroupChosenOrTypedTakesItsFirstListAndAGroupWithoutListsLeavesNone)
{
    // Declared before the host, so it is destroyed after it; the page works on this object through
    // a plain pointer.
    auto setting = TW_Borlex::CreateRoot<TWClass_QVC_ListComparison>();
    setting->DataType = u"WAN"_s;
    setting->SetListGroup(u"Drinking water"_s);
    setting->SetListname(u"Class II"_s);
    // Comparing addresses checks that the registry picks this very page class for the setting, not
    // merely some page.
    EXPECT_EQ(FrameClassRegistry().FindClass(setting.get(), nullptr), &FrameClassOf<TWFRM_QVC_ListComparison>());
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_QVC_ListComparison>(setting.get());
    auto* groups = host.Control<TBorlexComboBox>(u"CBx_GroupList"_s);
    auto* lists = host.Control<TBorlexComboBox>(u"CBx_List"_s);
    ASSERT_NE(groups, nullptr);
    ASSERT_NE(lists, nullptr);
    EXPECT_EQ(host.Control<TBorlexLabel>(u"LB2"_s)->text(), u"List group:"_s);
    EXPECT_EQ(host.Control<TBorlexLabel>(u"LB3"_s)->text(), u"List:"_s);
    EXPECT_EQ(Items(groups), (QStringList{u"Drinking water"_s, u"Empty"_s}));
    // The lists are those of the stored group, and the stored "Class II" is shown although it
    // isn't the first.
    EXPECT_EQ(Items(lists), (QStringList{u"Class I"_s, u"Class II"_s}));
    EXPECT_EQ(groups->currentText(), u"Drinking water"_s);
    EXPECT_EQ(lists->currentText(), u"Class II"_s);
    EXPECT_TRUE(host.ChangeCodes().empty()) << "filling the page reports nothing";

    // A group without lists: no list, none stored.
    TypeInto(groups, u"Empty"_s);
    EXPECT_EQ(setting->ListGroup(), u"Empty"_s);
    EXPECT_TRUE(Items(lists).isEmpty());
    EXPECT_EQ(lists->currentText(), QString());
    EXPECT_EQ(setting->Listname(), QString());
    // Group and list both changed, yet there is one code: the list cleared along with its group
    // isn't reported on its own.
    EXPECT_EQ(host.ChangeCodes(setting.get()), (std::vector<uint16_t>{203}));

    // Back by the arrow key: the group's first list.
    Step(groups, Qt::Key_Up);
    // "Empty" is the second entry, so one step up reaches "Drinking water". The list becomes
    // "Class I", not the "Class II" stored before: the earlier choice isn't remembered.
    EXPECT_EQ(setting->ListGroup(), u"Drinking water"_s);
    EXPECT_EQ(setting->Listname(), u"Class I"_s);
    EXPECT_EQ(lists->currentText(), u"Class I"_s);
    EXPECT_EQ(host.ChangeCodes(setting.get()), (std::vector<uint16_t>{203, 203}));

    // The next list chosen, then a name of the user's own typed: each stored as it stands.
    Step(lists, Qt::Key_Down);
    EXPECT_EQ(setting->Listname(), u"Class II"_s);
    // "Class 3a" is in no list of the group, so this shows that the box takes free text and leaves
    // the group alone.
    TypeInto(lists, u"Class 3a"_s);
    EXPECT_EQ(setting->Listname(), u"Class 3a"_s);
    EXPECT_EQ(setting->ListGroup(), u"Drinking water"_s);
    EXPECT_EQ(host.ChangeCodes(setting.get()), (std::vector<uint16_t>{203, 203, 203, 203}));
    // Leaving the field again with the same name reports nothing more.
    TypeInto(lists, u"Class 3a"_s);
    EXPECT_EQ(host.ChangeCodes(setting.get()).size(), 4u);

    // In this mode the boxes show sample names in place of the stored ones.
    page->SetHelpCtrlClassMode(true);
    EXPECT_EQ(groups->currentText(), u"List group 1"_s);
    EXPECT_EQ(lists->currentText(), u"List 1"_s);
}

// "XYZ" is missing from the installed description, so there is nothing to fill the boxes from,
// while the names were stored beforehand.
TEST_F(ReportQuickSettingPages, AnUnknownDataTypeOffersNoGroups)
{
    auto setting = TW_Borlex::CreateRoot<TWClass_QVC_ListComparison>();
    setting->DataType = u"XYZ"_s;
    setting->SetListGroup(u"Drinking water"_s);
    setting->SetListname(u"Class I"_s);
    TPropertyFrameHost host;
    host.Bind<TWFRM_QVC_ListComparison>(setting.get());
    EXPECT_TRUE(Items(host.Control<TBorlexComboBox>(u"CBx_GroupList"_s)).isEmpty());
    EXPECT_TRUE(Items(host.Control<TBorlexComboBox>(u"CBx_List"_s)).isEmpty());
    // The stored names still show, as the report keeps them.
    EXPECT_EQ(host.Control<TBorlexComboBox>(u"CBx_GroupList"_s)->currentText(), u"Drinking water"_s);
    EXPECT_EQ(host.Control<TBorlexComboBox>(u"CBx_List"_s)->currentText(), u"Class I"_s);
}

// The placeholder stands at index 0 and the real programmes follow it, so "Standard" is 1 and
// "Metals" is 2. The steps and the count of change codes below rest on this.
TEST_F(ReportQuickSettingPages, TheProgrammeStartsWithAllParametersWhichStoresNoneAndANewDataTypeStartsOver)
{
    auto setting = TW_Borlex::CreateRoot<TWClass_QVC_MesProgram>();
    setting->SetDatType(u"WAN"_s);
    EXPECT_EQ(FrameClassRegistry().FindClass(setting.get(), nullptr), &FrameClassOf<TWFRM_QVC_MesProgram>());
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_QVC_MesProgram>(setting.get());
    auto* dataTypes = host.Control<TBorlexComboBox>(u"CBx_DatType"_s);
    auto* programmes = host.Control<TBorlexComboBox>(u"CBx_Mesprog"_s);
    ASSERT_NE(dataTypes, nullptr);
    ASSERT_NE(programmes, nullptr);
    EXPECT_EQ(host.Control<TBorlexLabel>(u"LB2"_s)->text(), u"Data type:"_s);
    EXPECT_EQ(host.Control<TBorlexLabel>(u"LB3"_s)->text(), u"Measurement program:"_s);
    EXPECT_EQ(page->AllParamsPlaceHolder, u"<All parameters>"_s);
    // Two entries for the two data types that SetUp adds, "WAN" and "GW".
    EXPECT_EQ(dataTypes->count(), 2);
    // Just the ending is checked: the descriptor in brackets identifies the type, whatever text
    // stands before it.
    EXPECT_TRUE(dataTypes->currentText().endsWith(u"[WAN]"_s)) << dataTypes->currentText().toStdString();
    EXPECT_TRUE(dataTypes->isEnabled());
    EXPECT_EQ(Items(programmes), (QStringList{u"<All parameters>"_s, u"Standard"_s, u"Metals"_s}));
    EXPECT_EQ(programmes->currentIndex(), 0);

    // Two steps lead from the placeholder over "Standard" to "Metals". Each step stores and
    // reports, which gives the first two codes; the Home key gives the third.
    Step(programmes, Qt::Key_Down);
    Step(programmes, Qt::Key_Down);
    EXPECT_EQ(setting->MesProgram(), u"Metals"_s);
    Step(programmes, Qt::Key_Home);
    EXPECT_EQ(programmes->currentText(), u"<All parameters>"_s);
    EXPECT_EQ(setting->MesProgram(), QString()) << "the placeholder stores no programme";
    EXPECT_EQ(host.ChangeCodes(setting.get()), (std::vector<uint16_t>{203, 203, 203}));

    // Another data type: its descriptor, no programme, its own (none) to choose from.
    Step(programmes, Qt::Key_Down);
    // A real programme has to be stored first, otherwise the empty one expected after the change
    // of data type would prove nothing.
    ASSERT_EQ(setting->MesProgram(), u"Standard"_s);
    Step(dataTypes, Qt::Key_Down);
    EXPECT_EQ(setting->DatType(), u"GW"_s);
    EXPECT_EQ(setting->MesProgram(), QString());
    // A known data type without programmes still offers the placeholder, unlike an unknown type,
    // which offers no entry at all.
    EXPECT_EQ(Items(programmes), (QStringList{u"<All parameters>"_s}));
    EXPECT_EQ(programmes->currentIndex(), 0);
    // Three codes from before, one for "Standard" and one for the new data type. The programme
    // reset with it adds none.
    EXPECT_EQ(host.ChangeCodes(setting.get()).size(), 5u);
}

// Covers two cases on one page: first a known type that can't be changed, then a type the
// description doesn't have.
TEST_F(ReportQuickSettingPages, AReportThatFixesItsDataTypeDisablesTheChoiceAndAnUnknownOneOffersNoProgramme)
{
    auto setting = TW_Borlex::CreateRoot<TWClass_QVC_MesProgram>();
    setting->SetDatType(u"WAN"_s);
    setting->SetMesProgram(u"Metals"_s);
    // Set before the page is bound, so that the page finds it when it is first filled.
    setting->WithDatTypeSelect = false;
    TPropertyFrameHost host;
    auto* page = host.Bind<TWFRM_QVC_MesProgram>(setting.get());
    EXPECT_FALSE(host.Control<TBorlexComboBox>(u"CBx_DatType"_s)->isEnabled());
    EXPECT_EQ(host.Control<TBorlexComboBox>(u"CBx_Mesprog"_s)->currentText(), u"Metals"_s);

    // The setting is changed behind the page's back, so RunSetupEdits has to fill the controls
    // again from it.
    setting->SetDatType(u"XYZ"_s);
    page->RunSetupEdits();
    // Index -1 means that no entry is selected: the page doesn't fall back to the first data type.
    EXPECT_EQ(host.Control<TBorlexComboBox>(u"CBx_DatType"_s)->currentIndex(), -1);
    EXPECT_TRUE(Items(host.Control<TBorlexComboBox>(u"CBx_Mesprog"_s)).isEmpty());
    // Refilling must not write the empty selection back, or opening a report with an unknown type
    // would lose its programme.
    EXPECT_EQ(setting->MesProgram(), u"Metals"_s) << "showing the page changes nothing";
    EXPECT_TRUE(host.ChangeCodes().empty());

    // The sample names appear even though the data type is unknown and its box disabled.
    page->SetHelpCtrlClassMode(true);
    EXPECT_EQ(host.Control<TBorlexComboBox>(u"CBx_DatType"_s)->currentText(), u"Data type 1"_s);
    EXPECT_EQ(host.Control<TBorlexComboBox>(u"CBx_Mesprog"_s)->currentText(), u"Measurement program 1"_s);
}
