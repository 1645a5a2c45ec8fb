/*
 * Checks the dialog that lists the replacements made in a document: order, images, counts, saving
 * to a file and the modal result. The tests share one set of four entries, which the dialog sorts
 * in place, so the caller's vector and the list show the same order afterwards. The modal test
 * drives the dialog from a timer, as ExecuteShowODTChangeProtocol returns only once the dialog is
 * closed.
 */
#include "BorlexTestSupport.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_CodeTexts.h"
#include "foundation/text/Ext_TextFiles.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexListViewItem.h"
#include "schema/ui/TDlg_ShowODTChangeProtocol.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ReplacementsDialogTestDetail {

using TEntry = TODTChangeProtocolEntry;

// The last member is the sort value. The values 1, 3, 2, 0 are out of order on purpose, and
// sorting from the highest gives $DEPTH$, $SOIL$, $NAME$, $DATE$. The message of $DEPTH$ holds the
// line break that the save test needs.
std::vector<TEntry> SampleEntries()
{
    return {
        {TEntry::odtmt_Warning, u"$NAME$"_s, u"Name missing"_s, 1},
        {TEntry::odtmt_Success, u"$DEPTH$"_s, u"Depth\r\nreplaced"_s, 3},
        {TEntry::odtmt_Error, u"$SOIL$"_s, u"Unknown macro"_s, 2},
        {TEntry::odtmt_Success, u"$DATE$"_s, u"Date replaced"_s, 0},
    };
}

} // namespace ReplacementsDialogTestDetail

using namespace ReplacementsDialogTestDetail;

// Sorted by their sort value, highest first; each kind with its image and counted.
TEST(ReplacementsDialog, ListsEntriesWithTheirKindAndCounts)
{
    std::vector<TEntry> entries = SampleEntries();
    TDlg_ShowODTChangeProtocol dialog(entries);
    TBorlexListView* list = dialog.LV();
    ASSERT_EQ(list->ItemsCount(), 4);
    struct TRow
    {
        int32_t Image;
        QString Macro;
    };
    const std::vector<TRow> rows{
        {364, u"$DEPTH$"_s}, {93, u"$SOIL$"_s}, {420, u"$NAME$"_s}, {364, u"$DATE$"_s}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list->Item(i)->ImageIndex(), rows[size_t(i)].Image);
        EXPECT_EQ(list->Item(i)->text(1), rows[size_t(i)].Macro);
        // The caller's vector has to be reordered too, not just the list.
        EXPECT_EQ(entries[size_t(i)].Macro, rows[size_t(i)].Macro);
    }
    EXPECT_EQ(list->Item(1)->text(2), u"Unknown macro"_s);
    // Two of the four entries are successes; the warning and the error count one each.
    EXPECT_EQ(dialog.L1()->text(), LocalizedStringColonBlank(8396) + u"2"_s);
    EXPECT_EQ(dialog.L2()->text(), LocalizedStringColonBlank(8397) + u"1"_s);
    EXPECT_EQ(dialog.L3()->text(), LocalizedStringColonBlank(8398) + u"1"_s);
    EXPECT_EQ(dialog.windowTitle(), LocalizedString(8393));
}

// A message of two lines is saved as one line; the entry and the list then show the joined text.
TEST(ReplacementsDialog, SaveWritesOneLinePerEntry)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString fileName = folder.filePath(u"replacements.csv"_s);
    std::vector<TEntry> entries = SampleEntries();
    TDlg_ShowODTChangeProtocol dialog(entries);
    dialog.SaveLog(fileName);
    const QString separator(Ext_ListSeparator());
    // The message comes first on each line, then the macro. Skipping empty parts drops the one
    // that a final line end would leave, so exactly the four entries remain.
    const QStringList lines = Ext_LoadUTF8TextFile(fileName).split(u"\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], u"Depth replaced"_s + separator + u"$DEPTH$"_s);
    EXPECT_EQ(lines[3], u"Date replaced"_s + separator + u"$DATE$"_s);
    // Index 0 is the $DEPTH$ entry, because the dialog has sorted the vector by now.
    EXPECT_EQ(entries[0].MessageText, u"Depth replaced"_s);
    EXPECT_EQ(dialog.LV()->Item(0)->text(2), u"Depth replaced"_s);
}

// OK goes on, Cancel stops; OK cannot be pressed after the user asked to cancel the long work.
TEST(ReplacementsDialog, ModalResultAndCancelRequest)
{
    for (const bool confirm : {true, false}) {
        SCOPED_TRACE(confirm);
        std::vector<TEntry> entries = SampleEntries();
        // Has to be queued before the call below, which blocks. The timer fires in the dialog's
        // own event loop, where the dialog is the active modal widget.
        QTimer::singleShot(0, [confirm] {
            auto* dialog = dynamic_cast<TDlg_ShowODTChangeProtocol*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            EXPECT_TRUE(dialog->ButtonOK()->isEnabled());
            if (confirm)
                dialog->ButtonOK()->click();
            else
                dialog->reject();
        });
        EXPECT_EQ(ExecuteShowODTChangeProtocol(entries), confirm);
    }
    // Makes every query report a cancel request. The previous hook is kept, as the setting would
    // otherwise stay in force for later tests.
    TUserAbortRequestedHook old = SetUserAbortRequestedHook([] { return true; });
    std::vector<TEntry> entries = SampleEntries();
    // Starts as true so that the last check fails if the callback never gets as far as reading the
    // button.
    bool okEnabled = true;
    QTimer::singleShot(0, [&okEnabled] {
        auto* dialog = dynamic_cast<TDlg_ShowODTChangeProtocol*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Read while the dialog is still open; the reject that follows ends the modal call.
        okEnabled = dialog->ButtonOK()->isEnabled();
        dialog->reject();
    });
    EXPECT_FALSE(ExecuteShowODTChangeProtocol(entries));
    SetUserAbortRequestedHook(old);
    EXPECT_FALSE(okEnabled);
}
