/*
 * Checks the logic behind the measured-value, AGS, SEP and KAB export pages without opening a
 * page. A test creates a publication method, binds a controller to it, makes the calls that stand
 * for a user's choices and reads the outcome from the method or from the controller's labels and
 * messages. The method is the shared state, so a later step in a test builds on what the earlier
 * ones left in it. For AGS and SEP the grid and the target dialogs are lambdas that log their
 * names, so the order in which BeforeRun asks them can be compared.
 */
#include "BorlexTestSupport.h"

#include "export/formats/TAGSExportFrameController.h"
#include "export/formats/TKABExportFrameController.h"
#include "export/formats/TMesExportFrameController.h"
#include "export/formats/TSEPExportFrameController.h"
#include "export/formats/TW_MesExportOptions.h"
#include "export/formats/TW_PublicationMethodExportAGS.h"
#include "export/formats/TW_PublicationMethodExportKAB.h"
#include "export/formats/TW_PublicationMethodExportMES.h"
#include "export/formats/TW_PublicationMethodExportSEP.h"
#include "foundation/config/TW_Registry.h"
#include "measurements/model/TW_MeasurementDataType.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ExportFormatControllersTest {

// The last bracket pair counts: "Levels [a] [WL]" gives "WL", not "a". Without a pair the trimmed
// text is itself the descriptor, and "Broken ] [x" comes back whole because nothing closes its
// last opening bracket.
TEST(MesExportFrameController, TheDescriptorIsTheTextInTheLastBrackets)
{
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"Water quality [WQ]", u"WQ"},
        {u"Levels [a] [WL]", u"WL"},
        {u" WQ ", u"WQ"},
        {u"Broken ] [x", u"Broken ] [x"},
        {u"", u""},
    };
    for (const auto& [item, descriptor] : cases)
        EXPECT_EQ(TMesExportFrameController::DescriptorOfItem(QString::fromUtf16(item)),
                  QString::fromUtf16(descriptor))
            << QString::fromUtf16(item).toStdString();
    const QStringList items{u"Water quality [WQ]"_s, u"Levels [WL]"_s};
    // The search ignores case. An unknown descriptor and an empty one both give -1, so an empty
    // descriptor does not pick the first item.
    EXPECT_EQ(TMesExportFrameController::IndexOfDescriptor(items, u"wl"_s), 1);
    EXPECT_EQ(TMesExportFrameController::IndexOfDescriptor(items, u"XX"_s), -1);
    EXPECT_EQ(TMesExportFrameController::IndexOfDescriptor(items, QString()), -1);
}

TEST(MesExportFrameController, TheHeaderKindsFollowTheirValues)
{
    // The position of a text is the index given to ExcelHeaderChosen and CSVHeaderChosen, so
    // reordering the list would change which header is exported.
    EXPECT_EQ(
        TMesExportFrameController::HeaderKinds(),
        (QStringList{u"Without"_s, u"Short field name"_s, u"Short field name - With measurement units"_s,
                     u"Long field name"_s, u"Long field name - With measurement units"_s}));
    auto method = TW_Borlex::CreateRoot<TWClass_PublicationMethodExportMES>();
    TMesExportFrameController controller(*method);
    // Valid indexes run from 0 to 4. Both -1, which a Qt combo box reports with nothing selected,
    // and 5, one past the end, fall back to the short name.
    const std::pair<int, TWClass_Table::TMESExportHeaderType> cases[] = {{0, TWClass_Table::meh_None},
                                                                         {4, TWClass_Table::meh_LongWithUnit},
                                                                         {-1, TWClass_Table::meh_Shortname},
                                                                         {5, TWClass_Table::meh_Shortname}};
    for (const auto& [index, header] : cases) {
        // Excel and CSV hold their header type in separate options objects, so both setters are
        // called and both values read back.
        controller.ExcelHeaderChosen(index);
        controller.CSVHeaderChosen(index);
        EXPECT_EQ(method->ExportOptions_Excel()->HeaderType(), header) << index;
        EXPECT_EQ(method->ExportOptions_CSV()->HeaderType(), header) << index;
    }
}

// GMS exports the id and general fields; another data type falls back to Excel with all fields.
TEST(MesExportFrameController, GMSSwitchesTheFieldsOnAndAnotherDataTypeReturnsToExcel)
{
    auto method = TW_Borlex::CreateRoot<TWClass_PublicationMethodExportMES>();
    // Both field groups start switched off, so finding them on later proves that the GMS choice
    // did it.
    method->SetExportIdFields(false);
    method->SetExportObjectFields(false);
    method->ParameterSelection()->SetDescriptor(u"WQ"_s);
    TMesExportFrameController controller(*method);
    // CSV comes first to show that a change of format alone leaves the fields as they were.
    controller.FormatChosen(meff_CSV);
    EXPECT_FALSE(method->ExportIdFields());
    controller.FormatChosen(meff_GMS);
    EXPECT_EQ(controller.ShownOptions(), meff_GMS);
    EXPECT_TRUE(method->ExportIdFields());
    EXPECT_TRUE(method->ExportObjectFields());
    // The descriptor "WL" is taken from the item text, and the parameter selection made for "WQ"
    // is emptied along with the change.
    controller.DataTypeChosen(u"Levels [WL]"_s);
    EXPECT_EQ(method->OutputFormat(), meff_Excel);
    EXPECT_EQ(method->DataTypeDescriptor(), u"WL"_s);
    EXPECT_TRUE(method->ParameterSelection()->Descriptor().isEmpty());
    // Another format is kept when the data type changes.
    controller.FormatChosen(meff_Access);
    controller.DataTypeChosen(u"Water quality [WQ]"_s);
    EXPECT_EQ(method->OutputFormat(), meff_Access);
}

TEST(MesExportFrameController, TheDatabaseChoiceSplitsFileAndTable)
{
    auto method = TW_Borlex::CreateRoot<TWClass_PublicationMethodExportMES>();
    TMesExportFrameController controller(*method);
    // File and table are both empty here, so the joined value is the bare separator.
    EXPECT_EQ(controller.DatabaseChoiceValue(), u"|"_s);
    controller.DatabaseChosen(u"/tmp/out.sqlite|P"_s);
    EXPECT_EQ(method->ExportOptions_Access()->OutFileName(), u"/tmp/out.sqlite"_s);
    EXPECT_EQ(method->ExportOptions_Access()->Tablename(), u"P"_s);
    EXPECT_EQ(controller.TableLabel(), u"Table: P"_s);
    EXPECT_EQ(controller.DatabaseChoiceValue(), u"/tmp/out.sqlite|P"_s);
    // A value without "|" is a file alone. The table "P" of the choice before must go, or it would
    // be carried over to the other file.
    controller.DatabaseChosen(u"/tmp/other.sqlite"_s);
    EXPECT_TRUE(method->ExportOptions_Access()->Tablename().isEmpty());
}

// Without a database the parameter choice does not start, and a cancel keeps all fields.
TEST(MesExportFrameController, AParameterChoiceNeedsTheDataType)
{
    auto method = TW_Borlex::CreateRoot<TWClass_PublicationMethodExportMES>();
    method->SetDataTypeDescriptor(u"WQ"_s);
    TMesExportFrameController controller(*method);
    // A data type descriptor is set, yet the choice still answers false. The cancel that follows
    // must therefore also cope with a choice that has not begun.
    EXPECT_FALSE(controller.BeginParameterChoice());
    controller.ParameterChoiceCancelled();
    EXPECT_TRUE(method->ParameterSelection()->Descriptor().isEmpty());
}

TEST(MesExportFrameController, ZeroRecordsAreReportedACancelledRunIsNot)
{
    auto method = TW_Borlex::CreateRoot<TWClass_PublicationMethodExportMES>();
    method->SetOutputFormat(meff_CSV);
    TMesExportFrameController controller(*method);
    // The argument tells whether the run was cancelled. Nothing has been exported yet, so the
    // count in the text is 0.
    EXPECT_EQ(controller.AfterRunMessage(false),
              u"Export successfully completed! 0 data sets were exported!"_s);
    EXPECT_TRUE(controller.AfterRunMessage(true).isEmpty());
    // The workbook that opens says enough.
    method->SetOutputFormat(meff_Excel);
    method->ExportOptions_Excel()->SetStartExcel(true);
    EXPECT_TRUE(controller.AfterRunMessage(false).isEmpty());
    // The text returns as soon as the workbook is not opened, so it is the opening that silences
    // it and not the Excel format.
    method->ExportOptions_Excel()->SetStartExcel(false);
    EXPECT_FALSE(controller.AfterRunMessage(false).isEmpty());
}

// The steps before an AGS run, in order: the TRAN cell, the registry, the target dialog.
TEST(AGSExportFrameController, BeforeTheRunInOrder)
{
    auto method = TW_Borlex::CreateRoot<TWClass_PublicationMethodExportAGS>();
    TAGSExportFrameController controller(*method);
    controller.Attach();
    // The list has one entry here, preselected at index 0. It stands for no particular type, so
    // null is the regular answer of DescriptionTypeOf for it.
    EXPECT_EQ(controller.DescriptionItems(), (QStringList{u"First borehole log"_s}));
    EXPECT_EQ(method->DescriptionItemIndex, 0);
    EXPECT_EQ(controller.DescriptionTypeOf(0), nullptr);
    controller.ConfigFileChanged(u"/data/Export.AED"_s);
    QStringList steps;
    TAGSExportFrameController::TBeforeRunUI ui;
    // The lambdas hold these two by reference, so changing them between the runs steers the same
    // ui object. An empty answer plays a cancelled dialog.
    bool invalid = true;
    QString answer;
    ui.FocusInvalidPendingCell = [&] {
        steps.append(u"cell"_s);
        return invalid;
    };
    ui.PostPendingEdit = [&] { steps.append(u"post"_s); };
    ui.ChooseFolder = [&](QString& folder) {
        steps.append(u"folder"_s);
        folder = answer;
        return !answer.isEmpty();
    };
    ui.ChooseFile = [&](QString& fileName) {
        steps.append(u"file"_s);
        fileName = answer;
        return !answer.isEmpty();
    };
    // Emptied first, so the definition read back below can come from this test's BeforeRun alone.
    ExtReg_WriteString(u"ChildWindows\\"_s, u"AGSExport"_s, u"LastUsedConfig"_s, QString());
    // 3.1 does not look at the grid.
    answer = u"/out/all.ags"_s;
    EXPECT_TRUE(controller.BeforeRun(ui));
    // The cell callback would have refused, since invalid is still true, but with 3.1 it is not
    // asked.
    EXPECT_EQ(steps, (QStringList{u"file"_s}));
    EXPECT_EQ(method->ExportFileName, u"/out/all.ags"_s);
    EXPECT_FALSE(method->DescriptionTypeDesc.contains(u':'));
    EXPECT_EQ(ExtReg_ReadString(u"ChildWindows\\"_s, u"AGSExport"_s, u"LastUsedConfig"_s, QString()),
              u"/data/Export.AED"_s);
    // 4.0 with a refused cell: no dialog, the run is cancelled.
    steps.clear();
    controller.VersionChosen(true);
    EXPECT_TRUE(controller.GridShown());
    EXPECT_FALSE(controller.BeforeRun(ui));
    EXPECT_TRUE(method->Cancel);
    // The target "/out/all.ags" of the run before is emptied too, so a stopped run leaves no old
    // file name behind.
    EXPECT_TRUE(method->ExportFileName.isEmpty());
    EXPECT_EQ(steps, (QStringList{u"cell"_s}));
    // A valid cell is posted; a cancelled folder dialog cancels the run.
    steps.clear();
    invalid = false;
    // Single files need a folder as their target, so ChooseFolder is asked in place of ChooseFile.
    controller.SingleFilesChosen(true);
    answer.clear();
    EXPECT_FALSE(controller.BeforeRun(ui));
    EXPECT_TRUE(method->Cancel);
    EXPECT_EQ(steps, (QStringList{u"cell"_s, u"post"_s, u"folder"_s}));
    answer = u"/out/"_s;
    // Cancel is still set from the run before, and a run that goes through has to reset it.
    EXPECT_TRUE(controller.BeforeRun(ui));
    EXPECT_FALSE(method->Cancel);
    EXPECT_EQ(method->ExportFileName, u"/out/"_s);
}

TEST(SEPExportFrameController, TheTargetFollowsTheExportType)
{
    auto method = TW_Borlex::CreateRoot<TWClass_PublicationMethodExportSEP>();
    TSEPExportFrameController controller(*method);
    EXPECT_EQ(TSEPExportFrameController::CatalogFilter(), u"SEP-catalogue file|*.KHY"_s);
    QStringList asked;
    const auto folder = [&](QString& target) {
        asked.append(u"folder"_s);
        target = u"/out/"_s;
        return true;
    };
    // Plays a cancelled dialog: it returns false and leaves the target untouched.
    const auto file = [&](QString&) {
        asked.append(u"file"_s);
        return false;
    };
    // A new method starts with the export type that wants a folder.
    EXPECT_TRUE(controller.BeforeRun(folder, file));
    EXPECT_EQ(method->OutputDestination, u"/out/"_s);
    method->SetExportType(texpst_Catalog);
    EXPECT_FALSE(controller.BeforeRun(folder, file));
    // The catalogue wants one file. Its dialog was refused, so the folder chosen earlier stays as
    // the destination.
    EXPECT_EQ(method->OutputDestination, u"/out/"_s);
    EXPECT_EQ(asked, (QStringList{u"folder"_s, u"file"_s}));
    EXPECT_EQ(controller.AfterRunMessage(), u"Export successfully completed!"_s);
    // The closing text follows this flag. The refused dialog above did not set it, so the success
    // text came first.
    method->Cancel = true;
    EXPECT_EQ(controller.AfterRunMessage(), u"The publication was cancelled."_s);
}

TEST(KABExportFrameController, TheLabelsNameTheFileAndBothTables)
{
    auto method = TW_Borlex::CreateRoot<TWClass_PublicationMethodExportKAB>();
    TKABExportFrameController controller(*method);
    EXPECT_EQ(controller.SelectedDatabaseLabel(), u"<not selected>"_s);
    controller.DatabaseChosen(u"/out/kab.sqlite|Export"_s);
    EXPECT_EQ(method->DBName(), u"/out/kab.sqlite"_s);
    EXPECT_EQ(controller.SelectedDatabaseLabel(), u"/out/kab.sqlite"_s);
    // The table part of the choice is a stem: "Export" gives Export_KABPROFIL and Export_KABHORIZ,
    // while DatabaseChoiceValue gives back the stem without either ending.
    EXPECT_EQ(controller.ProfileTableLabel(), u"Table (log): Export_KABPROFIL"_s);
    EXPECT_EQ(controller.HorizonTableLabel(), u"Table (horizons): Export_KABHORIZ"_s);
    EXPECT_EQ(controller.DatabaseChoiceValue(), u"/out/kab.sqlite|Export"_s);
}

} // namespace ExportFormatControllersTest
