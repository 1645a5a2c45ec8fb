/*
 * Opens the property pages of the MES, AGS, SEP, KAB, GMS and SHP export methods in a host window
 * and works them with mouse and key events, to check that a choice reaches the method and that the
 * page shows what the method holds. A test creates the method, opens its page through OpenFrame,
 * acts on the widgets and compares both sides. A modal dialog blocks the call that opens it, so
 * its answer is armed before the click or the Run, with a flag that tells whether the dialog came.
 * Message boxes are caught by TMessageDialogRecorder. Hooks replaced for a test are put back
 * within it. The last test works the database and table dialog by itself.
 */
#include "BorlexTestSupport.h"
#include "ButtonEditClick.h"
#include "FakePublicationNode.h"
#include "MessageDialogRecorder.h"
#include "ModalDialogAnswers.h"
#include "PropertyFrameHost.h"
#include "TW_FakeLayerQueries.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"

#include "editor/grid/TBorlexCxTableView.h"
#include "editor/ui/TBorlexCxGrid.h"
#include "editor/ui/TFrmSelectAccessDB.h"
#include "export/formats/TW_MesExportOptions.h"
#include "export/formats/TW_PublicationMethodExportAGS.h"
#include "export/formats/TW_PublicationMethodExportGMS.h"
#include "export/formats/TW_PublicationMethodExportKAB.h"
#include "export/formats/TW_PublicationMethodExportMES.h"
#include "export/formats/TW_PublicationMethodExportSEP.h"
#include "export/formats/TW_PublicationMethodExportSHP.h"
#include "export/ui/formats/TWFRM_PublicationMethodExportAGS.h"
#include "export/ui/formats/TWFRM_PublicationMethodExportGMS.h"
#include "export/ui/formats/TWFRM_PublicationMethodExportKAB.h"
#include "export/ui/formats/TWFRM_PublicationMethodExportMES.h"
#include "export/ui/formats/TWFRM_PublicationMethodExportSEP.h"
#include "export/ui/formats/TWFRM_PublicationMethodExportSHP.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "gis/ui/TW_MapCanvas.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexPageControl.h"
#include "gui/TBorlexRadioButton.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QComboBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ExportFormatFramesTest {

// A measuring-point query node offering two data types.
struct TMesNode : TFakePublicationNode
{
    TMesNode()
    {
        // The data types carry their descriptor in brackets, which is how "Levels [WL]" in the
        // list becomes "WL" in the method.
        NodeKind = TKind::MesQuery;
        Mes = true;
        DataTypes = QStringList{u"Water quality [WQ]"_s, u"Levels [WL]"_s};
    }
};

// Gives a measured-value method with a known start: data type WQ, Excel, short header names and
// the optional fields and sheets off. An option found on later was then switched on by the test's
// own steps. The method keeps the address of the node, so the node has to outlive it; the tests
// declare the node first, which destroys it last.
std::unique_ptr<TWClass_PublicationMethodExportMES> MesMethod(IBorlexPublicationNode& node)
{
    auto method = TW_Borlex::CreateRoot<TWClass_PublicationMethodExportMES>();
    method->WOMClass = &node;
    method->SetDataTypeDescriptor(u"WQ"_s);
    method->SetOutputFormat(meff_Excel);
    method->SetExportIdFields(false);
    method->SetExportObjectFields(false);
    method->SetExportVisName(false);
    method->ExportOptions_Excel()->SetHeaderType(TWClass_Table::meh_Shortname);
    method->ExportOptions_Excel()->SetStartExcel(false);
    method->ExportOptions_Excel()->SetMesPointWorkSheets(false);
    return method;
}

// A click on the button's circle, where a user clicks a radio button or a check box.
void ClickButton(QAbstractButton* button)
{
    // Qt takes a click on a radio button or check box within its indicator and text. On a wide
    // widget with a short text the centre can miss that area, so the click goes 8 pixels from the
    // left edge at half height.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// Opens the page of the method and returns it as the expected class, or null when there is no page
// or one of another class. A function that returns a value cannot use ASSERT, so the failure is
// just recorded here and the caller has to stop on null itself.
template <class TFrame> TFrame* OpenFrame(TPropertyFrameHost& host, TW_Borlex* method)
{
    // Done before Open, so the page classes are known when the host looks for one. It runs at each
    // opening and so has to bear being repeated.
    RegisterFrameClasses();
    auto* frame = dynamic_cast<TFrame*>(host.Open(method));
    EXPECT_NE(frame, nullptr) << "the method has no page of its own";
    return frame;
}

TEST(MesExportFrame, GMSSwitchesTheFieldsOnAndAnotherDataTypeReturnsToExcel)
{
    TMesNode node;
    auto method = MesMethod(node);
    TPropertyFrameHost host(QSize(720, 620));
    auto* frame = OpenFrame<TWFRM_PublicationMethodExportMES>(host, method.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->CBDataTypes()->currentText(), u"Water quality [WQ]"_s);
    EXPECT_TRUE(frame->RBExcel()->isChecked());
    EXPECT_TRUE(frame->GBOptions(meff_Excel)->isVisible());
    EXPECT_FALSE(frame->BtnSelectParameters()->toolTip().isEmpty());
    // MesMethod switched both field groups off, so finding them on afterwards is the work of this
    // click.
    ClickButton(frame->RBGMS());
    EXPECT_EQ(method->OutputFormat(), meff_GMS);
    EXPECT_TRUE(method->ExportIdFields());
    EXPECT_TRUE(method->ExportObjectFields());
    EXPECT_TRUE(frame->GBOptions(meff_GMS)->isVisible());
    EXPECT_FALSE(frame->GBOptions(meff_Excel)->isVisible());
    ClickButton(frame->RBExcel());
    // Going back to Excel does not undo the fields GMS switched on, and the boxes of the Excel
    // group show that state.
    EXPECT_TRUE(frame->IDFieldsBox(meff_Excel)->isChecked());
    EXPECT_TRUE(frame->ObjFieldsBox(meff_Excel)->isChecked());
    // GMS again, so that the change of data type below has a format to fall back from.
    ClickButton(frame->RBGMS());
    // The other data type, chosen with the keyboard.
    frame->CBDataTypes()->setFocus();
    // One step down from "Water quality [WQ]" selects "Levels [WL]". The format, the radio button
    // and the visible option group all have to follow.
    QTest::keyClick(frame->CBDataTypes(), Qt::Key_Down);
    EXPECT_EQ(method->DataTypeDescriptor(), u"WL"_s);
    EXPECT_EQ(method->OutputFormat(), meff_Excel);
    EXPECT_TRUE(frame->RBExcel()->isChecked());
    EXPECT_TRUE(frame->GBOptions(meff_Excel)->isVisible());
    EXPECT_FALSE(frame->GBOptions(meff_GMS)->isVisible());
    // The header kind and a box, as clicked.
    frame->CBExcelHeader()->setFocus();
    // The header starts as the short name, so one step down is the short name with units.
    QTest::keyClick(frame->CBExcelHeader(), Qt::Key_Down);
    EXPECT_EQ(method->ExportOptions_Excel()->HeaderType(), TWClass_Table::meh_ShortWithUnit);
    ClickButton(frame->CBExcelSheets());
    EXPECT_TRUE(method->ExportOptions_Excel()->MesPointWorkSheets());
    const std::vector<uint16_t> codes = host.ChangeCodes();
    // The host has collected the change codes sent by the page. The test asks that 340 is among
    // them, not how often or in which place it came.
    EXPECT_NE(std::find(codes.begin(), codes.end(), 340), codes.end());
}

// The database file (a new SQLite file) and the new table "P" come back as "Table: P".
TEST(MesExportFrame, TheDatabaseFileChoiceShowsTheTable)
{
    TMesNode node;
    auto method = MesMethod(node);
    TPropertyFrameHost host(QSize(720, 620));
    auto* frame = OpenFrame<TWFRM_PublicationMethodExportMES>(host, method.get());
    ASSERT_NE(frame, nullptr);
    ClickButton(frame->RBAccess());
    ASSERT_TRUE(frame->GBOptions(meff_Access)->isVisible());
    QTemporaryDir dir;
    const QString file = dir.filePath(u"export.sqlite"_s);
    TMessageDialogRecorder messages;
    bool seenChoice = false;
    bool seenFile = false;
    // Armed before the click on the edit's button, because that click does not return until the
    // dialog is closed. The lambda runs while the dialog is open.
    OnModal<TFrmSelectAccessDB>(
        [&](TFrmSelectAccessDB& dialog) {
            ASSERT_NE(dialog.CBTables(), nullptr);
            EXPECT_FALSE(dialog.RdB_DBSelect()->isVisible());
            // The table list stays locked until a file is chosen; it is checked again after the
            // file dialog has been answered.
            EXPECT_FALSE(dialog.CBTables()->isEnabled());
            // The file dialog opens from within this one, so its answer has to be armed here, just
            // before the click that brings it up.
            AnswerFileDialog(file, &seenFile);
            QTest::mouseClick(dialog.BtnCreate(), Qt::LeftButton);
            EXPECT_TRUE(seenFile);
            EXPECT_EQ(dialog.LabCreate()->text(), file);
            EXPECT_TRUE(dialog.CBTables()->isEnabled());
            // OK without a table name is refused and the dialog stays.
            QTest::mouseClick(dialog.BtnOK(), Qt::LeftButton);
            EXPECT_EQ(messages.Texts(), (QStringList{u"Choose a table or type the name of a new table!"_s}));
            EXPECT_TRUE(dialog.isVisible());
            dialog.CBTables()->setFocus();
            // The new file has no tables to pick from, so the name is typed into the list's edit
            // field.
            QTest::keyClicks(dialog.CBTables(), u"P"_s);
            QTest::mouseClick(dialog.BtnOK(), Qt::LeftButton);
        },
        &seenChoice);
    ClickEditButton(*frame->DestFileEdit(meff_Access));
    EXPECT_TRUE(seenChoice);
    // The click has returned, so the dialog is closed and its value split: the file goes to
    // OutFileName and "P" to Tablename.
    EXPECT_EQ(method->ExportOptions_Access()->OutFileName(), file);
    EXPECT_EQ(method->ExportOptions_Access()->Tablename(), u"P"_s);
    EXPECT_EQ(frame->LBAccessTable()->text(), u"Table: P"_s);
    EXPECT_EQ(frame->DestFileEdit(meff_Access)->text(), file);
}

// A run of no records says so with "0"; a cancelled run says nothing.
TEST(MesExportFrame, AZeroRecordRunIsReportedACancelledOneIsNot)
{
    TMesNode node;
    auto method = MesMethod(node);
    method->SetOutputFormat(meff_CSV);
    TPropertyFrameHost host(QSize(720, 620));
    // The page is not worked here, so its pointer is checked and not kept.
    ASSERT_NE(OpenFrame<TWFRM_PublicationMethodExportMES>(host, method.get()), nullptr);
    TMessageDialogRecorder messages;
    method->Run();
    EXPECT_EQ(messages.Texts(),
              (QStringList{u"Export successfully completed! 0 data sets were exported!"_s}));
    EXPECT_EQ(messages.Captions(), (QStringList{u"Export measured values"_s}));
    // From here on the run is told that the user asked to abort.
    const TUserAbortRequestedHook old = SetUserAbortRequestedHook([] { return true; });
    method->Run();
    // Put back right after the run, before any check, since a hook left in place would abort the
    // runs of later tests too.
    SetUserAbortRequestedHook(old);
    // The recorder still holds the one text of the first run, so the cancelled run added none.
    EXPECT_EQ(messages.Texts().size(), 1);
}

TEST(MesExportFrame, MatchesItsReviewedImage)
{
    TMesNode node;
    auto method = MesMethod(node);
    // A fixed path and not one in a temporary folder: the text is part of the picture and has to
    // be the same at each run.
    method->ExportOptions_Excel()->SetOutFileName(u"/home/user/Export/water-quality.xlsx"_s);
    // The host size decides the layout, so changing it would call for a new reference image.
    TPropertyFrameHost host(QSize(720, 620));
    auto* frame = OpenFrame<TWFRM_PublicationMethodExportMES>(host, method.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(ImageMatchesReference(frame->grab().toImage(), u"export_mes_frame"_s));
}

TEST(AGSExportFrame, TheGridShowsWithFourOnlyAndKeepsItsOneRecord)
{
    auto method = TW_Borlex::CreateRoot<TWClass_PublicationMethodExportAGS>();
    TPropertyFrameHost host(QSize(720, 520));
    auto* frame = OpenFrame<TWFRM_PublicationMethodExportAGS>(host, method.get());
    ASSERT_NE(frame, nullptr);
    // A new method starts with 3.1, for which the grid stays hidden.
    EXPECT_TRUE(frame->Rbt31()->isChecked());
    EXPECT_FALSE(frame->PanGrid()->isVisible());
    EXPECT_EQ(frame->DdlDescriptionTypes()->count(), 1);
    EXPECT_EQ(frame->DdlDescriptionTypes()->currentText(), u"First borehole log"_s);
    ClickButton(frame->Rbt40());
    EXPECT_TRUE(method->UseVersion4);
    EXPECT_TRUE(frame->PanGrid()->isVisible());
    TBorlexCxTableView* view = frame->Grid()->MainView();
    // The record has these two fields as well, but their columns are not shown for editing.
    EXPECT_FALSE(view->IsColumnVisible(u"TRAN_DATE"_s));
    EXPECT_FALSE(view->IsColumnVisible(u"TRAN_AGS"_s));
    EXPECT_TRUE(view->IsColumnVisible(u"TRAN_PROD"_s));
    frame->Grid()->setFocus();
    QTest::keyClick(frame->Grid(), Qt::Key_Insert);
    // The record is asked for twice, once with the Insert key and once by a direct call, and both
    // have to leave the count at 1.
    frame->Grid()->InsertRecord();
    EXPECT_EQ(method->TRANTable()->RecordCount(), 1);
    // A value typed key by key and left with Tab goes into the record as typed.
    const int prod = int(method->TRANTable()->TableStructure()->FieldDefs()->FindFieldIndex(u"TRAN_PROD"_s));
    view->SetFocusedFieldIndex(prod);
    // The first key goes to the grid and opens the cell's editor, which takes the focus. The rest
    // is therefore sent to the focus widget: "S" and "ite 1,5" make "Site 1,5".
    QTest::keyClick(frame->Grid(), 'S');
    QTest::keyClicks(QApplication::focusWidget(), u"ite 1,5"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Posts what is still pending in the grid, so that the record can be read in the next line.
    frame->Grid()->PostDataEdit();
    EXPECT_EQ(method->TRANTable()->GetRecordFieldData(0, prod), u"Site 1,5"_s);
    EXPECT_EQ(method->TRANTable()->RecordCount(), 1);
    ClickButton(frame->Rbt31());
    EXPECT_FALSE(method->UseVersion4);
    EXPECT_FALSE(frame->PanGrid()->isVisible());
}

// A refused TRAN cell stops the run before any dialog; then the definition typed is kept for the
// next time, and a cancelled save dialog runs nothing.
TEST(AGSExportFrame, ARefusedCellOrACancelledDialogRunsNothing)
{
    auto method = TW_Borlex::CreateRoot<TWClass_PublicationMethodExportAGS>();
    TWClass_Table* tran = method->TRANTable();
    TPropertyFrameHost host(QSize(720, 520));
    auto* frame = OpenFrame<TWFRM_PublicationMethodExportAGS>(host, method.get());
    ASSERT_NE(frame, nullptr);
    ClickButton(frame->Rbt40());
    TBorlexCxTableView* view = frame->Grid()->MainView();
    // A rule of the cell that refuses one value stands for any refused entry.
    view->OnCellValidate = [](TBorlexCxTableView*, TWClass_Record*, int, QString& text, double,
                              TTW_ValidInfo& info) {
        if (text == u"bad"_s)
            info.IsValid = false;
    };
    const int prod = int(tran->TableStructure()->FieldDefs()->FindFieldIndex(u"TRAN_PROD"_s));
    view->SetFocusedFieldIndex(prod);
    frame->Grid()->setFocus();
    // The first key opens the cell's editor, the others go into it.
    QTest::keyClick(frame->Grid(), 'b');
    QTest::keyClicks(QApplication::focusWidget(), u"ad"_s);
    TMessageDialogRecorder messages;
    bool seenFile = false;
    // An empty name cancels the dialog. The first run is expected not to reach it, so this answer
    // stays armed for the second.
    AnswerFileDialog(QString(), &seenFile);
    method->Run();
    // Lets the event loop run for a moment, so that a dialog opened late would still set the flag
    // before it is read.
    QTest::qWait(60);
    EXPECT_FALSE(seenFile) << "no dialog before the refused cell is mended";
    EXPECT_TRUE(method->Cancel);
    EXPECT_TRUE(method->ExportFileName.isEmpty());
    // The focus is still on the refused cell, and the record has not taken its text.
    EXPECT_EQ(view->FocusedFieldIndex(), prod);
    EXPECT_NE(tran->GetRecordFieldData(0, prod), u"bad"_s);
    // Back to 3.1; the definition file typed key by key.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // With 3.1 the grid takes no part in the steps before a run, so the next run gets as far as
    // the save dialog.
    ClickButton(frame->Rbt31());
    QTemporaryDir dir;
    const QString definition = dir.filePath(u"Mine.AED"_s);
    frame->EditAGSConfigFile()->setFocus();
    // The field may already hold a definition; with its text selected, the typed path replaces it
    // and is not added to it.
    frame->EditAGSConfigFile()->selectAll();
    QTest::keyClicks(frame->EditAGSConfigFile(), definition);
    // Leaving the field hands the typed path to the method.
    QTest::keyClick(frame->EditAGSConfigFile(), Qt::Key_Tab);
    EXPECT_EQ(method->UsedConfigFile, definition);
    // The cancel answer armed before is still waiting for its dialog: this run's.
    messages.Requests.clear();
    method->Run();
    EXPECT_TRUE(seenFile);
    EXPECT_TRUE(method->Cancel);
    // The requests of the run before were cleared, so an empty list shows that a cancelled dialog
    // brings up no message of its own.
    EXPECT_TRUE(messages.Requests.empty());
    // The definition is kept although the run was cancelled, because it is stored before the
    // target is asked for.
    EXPECT_EQ(ExtReg_ReadString(u"ChildWindows\\"_s, u"AGSExport"_s, u"LastUsedConfig"_s, QString()),
              definition);
    // A chosen file runs: the "First borehole log" gives a descriptor without ":" (the node has no
    // results, so no file is written).
    seenFile = false;
    // The cancel answer was used up by the run before, so this run needs one of its own.
    AnswerFileDialog(dir.filePath(u"all.AGS"_s), &seenFile);
    method->Run();
    EXPECT_TRUE(seenFile);
    // The run before left Cancel set, and this one has to reset it or it would count as cancelled.
    EXPECT_FALSE(method->Cancel);
    EXPECT_EQ(method->ExportFileName, dir.filePath(u"all.AGS"_s));
    EXPECT_FALSE(method->DescriptionTypeDesc.contains(u':'));
    EXPECT_TRUE(method->WrittenFiles().isEmpty());
}

TEST(SEPExportFrame, TheExportTypeIsStoredAndACancelledFolderRunsNothing)
{
    auto method = TW_Borlex::CreateRoot<TWClass_PublicationMethodExportSEP>();
    TPropertyFrameHost host(QSize(720, 420));
    auto* frame = OpenFrame<TWFRM_PublicationMethodExportSEP>(host, method.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->RBSingleFile()->isChecked());
    // The choice reaches the method with the click, without a run.
    ClickButton(frame->RBCatalog());
    EXPECT_TRUE(frame->RBCatalog()->isChecked());
    EXPECT_EQ(method->ExportType(), texpst_Catalog);
    TMessageDialogRecorder messages;
    bool seen = false;
    // The catalogue is written to one file, so the dialog answered here asks for a file and not
    // for a folder. The empty name cancels it.
    AnswerFileDialog(QString(), &seen);
    method->Run();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(messages.Requests.empty());
    // The cancel ends the run without a message and without a file.
    EXPECT_TRUE(method->WrittenFiles().isEmpty());
}

TEST(KABExportFrame, TheDatabaseChoiceFillsTheLabels)
{
    auto method = TW_Borlex::CreateRoot<TWClass_PublicationMethodExportKAB>();
    TPropertyFrameHost host(QSize(720, 420));
    auto* frame = OpenFrame<TWFRM_PublicationMethodExportKAB>(host, method.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->LBSelectedDB()->text(), u"<not selected>"_s);
    EXPECT_FALSE(frame->BtDB()->toolTip().isEmpty());
    QTemporaryDir dir;
    const QString file = dir.filePath(u"kab.sqlite"_s);
    bool seenChoice = false;
    bool seenFile = false;
    // Two dialogs are nested: the click on BtDB opens this one, and its create button opens the
    // file dialog. Each is armed before the click that opens it.
    OnModal<TFrmSelectAccessDB>(
        [&](TFrmSelectAccessDB& dialog) {
            AnswerFileDialog(file, &seenFile);
            QTest::mouseClick(dialog.BtnCreate(), Qt::LeftButton);
            dialog.CBTables()->setFocus();
            QTest::keyClicks(dialog.CBTables(), u"Export"_s);
            QTest::mouseClick(dialog.BtnOK(), Qt::LeftButton);
        },
        &seenChoice);
    QTest::mouseClick(frame->BtDB(), Qt::LeftButton);
    EXPECT_TRUE(seenChoice);
    EXPECT_EQ(method->DBName(), file);
    EXPECT_EQ(method->TableName(), u"Export"_s);
    // The typed "Export" is the stem of two table names, one for the logs and one for the
    // horizons, and both labels are built from it.
    EXPECT_EQ(frame->LBProfilTable()->text(), u"Table (log): Export_KABPROFIL"_s);
    EXPECT_EQ(frame->LBHorizTable()->text(), u"Table (horizons): Export_KABHORIZ"_s);
}

// The "GMS format" box stores its value.
TEST(GMSExportFrame, TheGMSBoxStoresItsValue)
{
    TW_FakeLayerQueries layerQueries;
    // Set before the page is opened, which fills its list from here. The order is deliberately not
    // alphabetical: "Aquifers [0]" is listed second but has to come first on the page.
    layerQueries.Listed = QStringList{u"Soils [1]"_s, u"Aquifers [0]"_s};
    auto method = TW_Borlex::CreateRoot<TWClass_PublicationMethodExportGMS>();
    TPropertyFrameHost host(QSize(720, 420));
    auto* frame = OpenFrame<TWFRM_PublicationMethodExportGMS>(host, method.get());
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->COBGLQ1()->count(), 2);
    EXPECT_EQ(frame->COBGLQ1()->itemText(0), u"Aquifers [0]"_s);
    // The layer query chosen with the keyboard is stored and its lists follow.
    frame->COBGLQ1()->setFocus();
    QTest::keyClick(frame->COBGLQ1(), Qt::Key_Down);
    // The stored query is compared with the shown text, so the method holds the whole item,
    // brackets included.
    EXPECT_EQ(method->LayerQuery(), frame->COBGLQ1()->currentText());
    EXPECT_FALSE(method->LayerQuery().isEmpty());
    EXPECT_EQ(frame->COBGLQ2()->count(), 0) << "the listed query has no multi-classification";
    EXPECT_FALSE(frame->CbxGMSFormat()->isChecked());
    ClickButton(frame->CbxGMSFormat());
    EXPECT_TRUE(method->UseGMS());
    // The second click shows that switching off is stored as well as switching on.
    ClickButton(frame->CbxGMSFormat());
    EXPECT_FALSE(method->UseGMS());
    EXPECT_FALSE(frame->CmbSchichtenverzeichnis()->isVisible());
}

// A documents node without cross-section graphics says so while the preview is built; the page
// stays usable and the run is not offered.
TEST(SHPExportFrame, ANodeWithoutSectionGraphicsSaysSoAndRunsNothing)
{
    TFakePublicationNode node;
    node.NodeKind = IBorlexPublicationNode::TKind::Documents;
    node.SHP = true;
    node.DocumentIDs = QStringList{u"12"_s};
    auto method = TW_Borlex::CreateRoot<TWClass_PublicationMethodExportSHP>();
    // The node is set before InitMethod, so the method is set up with it and not without a node.
    method->WOMClass = &node;
    method->InitMethod();
    QStringList errors;
    // The error raised while the preview is built goes to this hook and not to the caller, which
    // is why Open can still return the page.
    const TApplicationExceptionHook old = SetApplicationExceptionHook(
        [&](const std::exception& e) { errors.append(QString::fromUtf8(e.what())); });
    TPropertyFrameHost host(QSize(720, 520));
    auto* frame = OpenFrame<TWFRM_PublicationMethodExportSHP>(host, method.get());
    // Put back before the checks: a failed ASSERT leaves the test at once, and the hook would then
    // point to the errors list after it is gone.
    SetApplicationExceptionHook(old);
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(u"The chosen folder contains no cross-section graphics."_s))
        << errors.first().toStdString();
    EXPECT_TRUE(
        frame->LBHint()->text().startsWith(u"With this method you can use the existing cross-section"_s));
    // The pages have taken the place of the progress label, so the page does not stay stuck in its
    // preview after the error.
    EXPECT_TRUE(frame->Pages()->isVisible());
    EXPECT_FALSE(frame->LBProcessPreview()->isVisible());
    EXPECT_EQ(frame->Pages()->tabText(0), u"Preview"_s);
    EXPECT_EQ(frame->Pages()->tabText(1), u"Attribute table"_s);
    EXPECT_EQ(frame->AttributeTable()->columnCount(), 0);
    TMessageDialogRecorder messages;
    method->Run();
    // The message came once, while the page was opened. The run itself ends without success and
    // without a second one.
    EXPECT_FALSE(method->ExportOK);
    EXPECT_TRUE(messages.Requests.empty());
}

// An existing file offers its tables; the value comes back as file and table joined by "|".
TEST(SelectAccessDatabaseTableStep, AnExistingFileOffersItsTables)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"old.sqlite"_s);
    // The file is made by Python's own SQLite module, so it does not depend on the program's code
    // for creating databases. The tables are created as OLD and then Levels.
    const TOutsideToolRun run =
        RunOutsideTool(u"/usr/bin/python3"_s, {u"-c"_s,
                                               u"import sqlite3, sys\n"
                                               u"c = sqlite3.connect(sys.argv[1])\n"
                                               u"c.execute('CREATE TABLE OLD (A TEXT)')\n"
                                               u"c.execute('CREATE TABLE Levels (B TEXT)')\n"
                                               u"c.commit()\n"_s,
                                               file});
    ASSERT_TRUE(OutsideToolSucceeded(run));
    TFrmSelectAccessDB dialog(7206, nullptr, true);
    // The value is split at "|": the file part fills the table list and "OLD" is selected in it.
    dialog.SetValue(file + u"|OLD"_s);
    QStringList tables;
    for (int i = 0; i < dialog.CBTables()->count(); ++i)
        tables.append(dialog.CBTables()->itemText(i));
    // Sorted by name, not in the order the tables were created.
    EXPECT_EQ(tables, (QStringList{u"Levels"_s, u"OLD"_s}));
    EXPECT_EQ(dialog.CBTables()->currentText(), u"OLD"_s);
    // Shown and not executed, so the click on OK can be made from here and the result read right
    // after it.
    dialog.show();
    QTest::mouseClick(dialog.BtnOK(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Setting a value and confirming it unchanged gives the same text back.
    EXPECT_EQ(dialog.Value(), file + u"|OLD"_s);
}

} // namespace ExportFormatFramesTest
