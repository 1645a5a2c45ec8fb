#include "MessageDialogRecorder.h"
#include "QVTestLayouts.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Strings.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/layoutlists/TW_LayoutList.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphicswindow/hooks/IBorlexQVOutputDialogs.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/ui/dialogs/TDLG_Print_Excel.h"
#include "graphicswindow/ui/dialogs/TDLG_Print_Printer.h"
#include "graphicswindow/ui/dialogs/TDlg_GRF_PrintReport.h"
#include "graphicswindow/ui/dialogs/TQVOutputDialogs.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexPanel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace QVOutputDialogsTestDetail {

// Runs the handler on the modal dialog of the class once it shows.
template <class T> void WhenModalShows(std::function<void(T&)> handler)
{
    QTimer::singleShot(0, [handler] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = dynamic_cast<T*>(modal);
        if (!dialog && modal)
            modal->close();
        ASSERT_NE(dialog, nullptr) << "not the expected dialog: "
                                   << (modal ? modal->metaObject()->className() : "none");
        handler(*dialog);
    });
}

// The file or folder dialog takes the name as a user types it and is accepted.
void AnswerFileDialog(const QString& name)
{
    WhenModalShows<QFileDialog>([name](QFileDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>(u"fileNameEdit"_s);
        ASSERT_NE(edit, nullptr);
        edit->setText(name);
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        for (QAbstractButton* button : buttons->buttons())
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                QTest::mouseClick(button, Qt::LeftButton);
    });
}

// The button at the end of a button edit, as the user clicks it.
void ClickEditButton(TBorlexButtonEdit* edit)
{
    QToolButton* button = nullptr;
    for (QToolButton* child : edit->findChildren<QToolButton*>())
        if (child->defaultAction() == edit->Button() || !button)
            button = child;
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

void Click(QWidget* widget)
{
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(5, widget->height() / 2));
}

// The buttons of the window that say nothing: without a tooltip or without a picture (radio
// buttons and check boxes are named by their texts). The buttons at the end of edits count.
QStringList SilentButtons(const QWidget& window)
{
    QStringList silent;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        // The corner of a table selects all its cells; it is no button of the dialog's own.
        if (qobject_cast<const QRadioButton*>(button) || qobject_cast<const QCheckBox*>(button) ||
            button->inherits("QTableCornerButton"))
            continue;
        const QString name =
            button->objectName().isEmpty() ? button->parentWidget()->objectName() : button->objectName();
        const auto* tool = qobject_cast<const QToolButton*>(button);
        const bool actionHint = tool && tool->defaultAction() && !tool->defaultAction()->toolTip().isEmpty();
        if (button->toolTip().isEmpty() && !actionHint)
            silent << name + u": no tooltip"_s;
        if (button->icon().isNull())
            silent << name + u": no picture"_s;
    }
    return silent;
}

} // namespace QVOutputDialogsTestDetail

using namespace QVOutputDialogsTestDetail;

TEST(QVOutputDialogs, ExcelTakesTheChosenDestinationAndOKNeedsOne)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"Result.xlsx"_s);
    TDLG_Print_Excel dialog(7);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), LocalizedString(2438));
    EXPECT_EQ(dialog.findChild<QLabel*>(u"LBHint"_s)->text(), u"(7 Excel workbooks will be created !)"_s);
    EXPECT_TRUE(dialog.OptionSingle()->isChecked());
    EXPECT_FALSE(dialog.ButtonOK()->isEnabled());
    EXPECT_TRUE(dialog.FileEdit()->isReadOnly());
    EXPECT_TRUE(SilentButtons(dialog).isEmpty()) << SilentButtons(dialog).join(u", "_s).toStdString();

    AnswerFileDialog(file);
    ClickEditButton(dialog.FileEdit());
    EXPECT_EQ(dialog.FileEdit()->text(), file);
    EXPECT_TRUE(dialog.ButtonOK()->isEnabled());
    EXPECT_EQ(dialog.Answer(), 2);

    // The other option with its empty folder: no destination.
    Click(dialog.OptionMultiple());
    EXPECT_TRUE(dialog.OptionMultiple()->isChecked());
    EXPECT_FALSE(dialog.ButtonOK()->isEnabled());
    // Back to the file: it counts again; the folder label chooses the folder option.
    Click(dialog.OptionSingle());
    EXPECT_TRUE(dialog.ButtonOK()->isEnabled());
    Click(dialog.FolderLabel());
    EXPECT_TRUE(dialog.OptionMultiple()->isChecked());
    EXPECT_FALSE(dialog.ButtonOK()->isEnabled());

    // A folder chosen with its button.
    AnswerFileDialog(dir.path());
    ClickEditButton(dialog.FolderEdit());
    EXPECT_TRUE(dialog.ButtonOK()->isEnabled());
    EXPECT_EQ(dialog.Destination(), dialog.FolderEdit()->text());
    EXPECT_TRUE(dialog.Destination().startsWith(dir.path()));
    EXPECT_EQ(dialog.Answer(), 3);
    QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(QVOutputDialogs, ExcelWithAFolderChosenWhileTheFileOptionIsOnAnswersWorkbookPerObject)
{
    // The button of the folder field chooses its option too: a folder is never answered as the
    // one workbook's file.
    QTemporaryDir dir;
    TDLG_Print_Excel dialog(3);
    dialog.show();
    AnswerFileDialog(dir.path());
    ClickEditButton(dialog.FolderEdit());
    EXPECT_TRUE(dialog.OptionMultiple()->isChecked());
    EXPECT_EQ(dialog.Answer(), 3);
}

TEST(QVOutputDialogs, ExcelThroughTheInstalledDialogs)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"All.xlsx"_s);
    TQVOutputDialogs dialogs;
    TQVExcelChoice choice;
    WhenModalShows<TDLG_Print_Excel>([&](TDLG_Print_Excel& dialog) {
        AnswerFileDialog(file);
        ClickEditButton(dialog.FileEdit());
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    ASSERT_TRUE(dialogs.ExcelOutput(4, choice));
    EXPECT_EQ(choice.Output, TQVExcelOutput::OneWorkbook);
    EXPECT_EQ(choice.Target, file);

    WhenModalShows<TDLG_Print_Excel>([](TDLG_Print_Excel& dialog) {
        QTest::mouseClick(dialog.findChild<TBorlexButton*>(u"BtCancel"_s), Qt::LeftButton);
    });
    EXPECT_FALSE(dialogs.ExcelOutput(4, choice));
}

TEST(QVOutputDialogs, PrinterOutputToFilesNeedsAFolder)
{
    QTemporaryDir dir;
    TDLG_Print_Printer dialog(12);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), LocalizedString(1704));
    EXPECT_EQ(dialog.findChild<QLabel*>(u"LBQuestion"_s)->text(),
              u"12 selected objects will be printed. Do you want to proceed?"_s);
    EXPECT_TRUE(SilentButtons(dialog).isEmpty()) << SilentButtons(dialog).join(u", "_s).toStdString();
    // The printer: OK at once, the file controls disabled.
    EXPECT_TRUE(dialog.OptionPrinter()->isChecked());
    EXPECT_TRUE(dialog.ButtonOK()->isEnabled());
    EXPECT_FALSE(dialog.FolderEdit()->isEnabled());
    EXPECT_FALSE(dialog.NamePanel()->isEnabled());
    EXPECT_FALSE(dialog.OptionObjectId()->isEnabled());

    Click(dialog.OptionPdfFiles());
    EXPECT_TRUE(dialog.FolderEdit()->isEnabled());
    EXPECT_TRUE(dialog.OptionObjectId()->isEnabled());
    EXPECT_FALSE(dialog.ButtonOK()->isEnabled());

    AnswerFileDialog(dir.path());
    ClickEditButton(dialog.FolderEdit());
    EXPECT_TRUE(dialog.ButtonOK()->isEnabled());
    Click(dialog.OptionObjectId());
    TQVPrinterOutputChoice choice = dialog.Choice();
    EXPECT_TRUE(choice.OutputFolder.startsWith(dir.path()));
    EXPECT_TRUE(choice.NamesFromIds);

    // Back to the printer: no folder is answered, whatever the field holds.
    Click(dialog.OptionPrinter());
    EXPECT_FALSE(dialog.FolderEdit()->isEnabled());
    choice = dialog.Choice();
    EXPECT_TRUE(choice.OutputFolder.isEmpty());
}

TEST(QVOutputDialogs, PrinterThroughTheInstalledDialogs)
{
    TQVOutputDialogs dialogs;
    TQVPrinterOutputChoice choice;
    choice.OutputFolder = u"/stale"_s;
    WhenModalShows<TDLG_Print_Printer>(
        [](TDLG_Print_Printer& dialog) { QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton); });
    ASSERT_TRUE(dialogs.PrinterOutput(2, choice));
    EXPECT_TRUE(choice.OutputFolder.isEmpty());
    EXPECT_FALSE(choice.NamesFromIds);

    WhenModalShows<TDLG_Print_Printer>([](TDLG_Print_Printer& dialog) {
        QTest::mouseClick(dialog.findChild<TBorlexButton*>(u"BtCancel"_s), Qt::LeftButton);
    });
    EXPECT_FALSE(dialogs.PrinterOutput(2, choice));
}

namespace QVOutputDialogsTestDetail {

// Ticks or unticks the rows as the user does: the row made current, then the space bar.
void ToggleRows(QTableWidget* list, const std::vector<int>& rows)
{
    list->setFocus();
    for (const int row : rows) {
        list->setCurrentCell(row, 0);
        QTest::keyClick(list, Qt::Key_Space);
    }
}

// A report folder of a layout list: "Site plan" (no frame), "Profile" (a multi-object frame),
// "Well" (no frame).
struct TReportFixture
{
    TReportFixture()
    {
        List = TW_Borlex::CreateRoot<TWClass_LayoutList>();
        List->AddLayout(*QVTestLayouts::Layout(u"Site plan"_s));
        auto profile = QVTestLayouts::Layout(u"Profile"_s);
        profile->GraphicObjects()->AddClassToCollection<TWClass_MObjectFrame>();
        List->AddLayout(*profile);
        List->AddLayout(*QVTestLayouts::Layout(u"Well"_s));
        List->SetClassFileName(u"/lists/Report.WLL"_s);
        Report = std::make_unique<TWClass_QVLayoutFolder>(nullptr);
        Report->FolderName = u"Boreholes"_s;
        Report->LayoutFolderType = qvlft_report;
        for (uint16_t id = 1; id <= 3; ++id) {
            auto entry = std::make_shared<TWClass_QVLayout>();
            entry->SetParentLayoutList(List.get());
            entry->LayoutListID = id;
            entry->PLLGraphic = List->GetLayoutByLListID(id, false);
            Report->AddLayout(entry);
            entry->PrepareQVGraphic();
        }
    }

    std::unique_ptr<TWClass_LayoutList> List;
    std::unique_ptr<TWClass_QVLayoutFolder> Report;
};

} // namespace QVOutputDialogsTestDetail

TEST(QVOutputDialogs, ReportChoiceStartsAllTickedAndNothingTickedGivesFalse)
{
    TReportFixture fixture;
    std::vector<TWClass_QVLayout*> list;
    bool multi = true;
    bool single = true;
    WhenModalShows<TDlg_GRF_PrintReport>([](TDlg_GRF_PrintReport& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(2718));
        EXPECT_EQ(dialog.findChild<QLabel*>(u"LBHint"_s)->text(), LocalizedStringColon(3609));
        QTableWidget* rows = dialog.LayoutList();
        ASSERT_EQ(rows->rowCount(), 3);
        EXPECT_EQ(rows->horizontalHeaderItem(0)->text(), LocalizedString(1423));
        EXPECT_TRUE(rows->showGrid());
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(rows->item(row, 0)->checkState(), Qt::Checked);
        EXPECT_EQ(rows->item(1, 0)->text(), u"Profile"_s);
        EXPECT_TRUE(SilentButtons(dialog).isEmpty());
        ToggleRows(rows, {0, 1, 2});
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    EXPECT_FALSE(TDlg_GRF_PrintReport::Execute(*fixture.Report, list, multi, single));
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(multi);
    EXPECT_FALSE(single);
}

TEST(QVOutputDialogs, ReportChoiceAppendsTheTickedLayoutsInOrder)
{
    TReportFixture fixture;
    std::vector<TWClass_QVLayout*> list;
    bool multi = true;
    bool single = false;
    WhenModalShows<TDlg_GRF_PrintReport>([](TDlg_GRF_PrintReport& dialog) {
        ToggleRows(dialog.LayoutList(), {1});
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    ASSERT_TRUE(TDlg_GRF_PrintReport::Execute(*fixture.Report, list, multi, single));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->GetUserClassName(), u"Site plan"_s);
    EXPECT_EQ(list[1]->GetUserClassName(), u"Well"_s);
    EXPECT_FALSE(multi);
    EXPECT_TRUE(single);

    // With the multi-object layout among the chosen.
    list.clear();
    WhenModalShows<TDlg_GRF_PrintReport>([](TDlg_GRF_PrintReport& dialog) {
        ToggleRows(dialog.LayoutList(), {0, 2});
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    ASSERT_TRUE(TDlg_GRF_PrintReport::Execute(*fixture.Report, list, multi, single));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->GetUserClassName(), u"Profile"_s);
    EXPECT_TRUE(multi);
    EXPECT_FALSE(single);

    // Cancel leaves the list and clears both flags.
    WhenModalShows<TDlg_GRF_PrintReport>([](TDlg_GRF_PrintReport& dialog) {
        QTest::mouseClick(dialog.findChild<TBorlexButton*>(u"BtCancel"_s), Qt::LeftButton);
    });
    single = true;
    EXPECT_FALSE(TDlg_GRF_PrintReport::Execute(*fixture.Report, list, multi, single));
    EXPECT_EQ(list.size(), 1u);
    EXPECT_FALSE(single);

    // The output's question by names.
    TQVOutputDialogs dialogs;
    std::vector<bool> chosen(3, true);
    WhenModalShows<TDlg_GRF_PrintReport>([](TDlg_GRF_PrintReport& dialog) {
        ToggleRows(dialog.LayoutList(), {0, 2});
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    });
    ASSERT_TRUE(dialogs.ReportLayouts({u"A"_s, u"B"_s, u"C"_s}, chosen));
    EXPECT_EQ(chosen, (std::vector<bool>{false, true, false}));
}
