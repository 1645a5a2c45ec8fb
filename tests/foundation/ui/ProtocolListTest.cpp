/*
 * Checks the list that collects protocol lines, and the dialog that shows them. The list tests
 * look at the stored lines directly, or let a fake catch the call that would open the dialog. The
 * dialog tests click the real buttons and replace the file name prompt with a lambda, so nothing
 * waits for a user. The dialog hook is shared by the whole program, so whoever sets it must put it
 * back or clear it before the next test.
 */
#include "BorlexTestSupport.h"
#include "TextTestPrinters.h"

#include "foundation/errors/TPTO_Protokoll.h"
#include "gui/TDlgShowProtokoll.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace ProtocolListTestDetail {

// Records what the protocol dialog was asked to show, in place of the dialog.
class TProtocolDialogFake
{
public:
    struct Request
    {
        QStringList Lines;
        QString Caption;
        QString Header;
        bool SaveNeed = false;
        int Height = 0;
        int Width = 0;
        bool ShowSaveButton = false;
        QString FileFilter;
    };

    TProtocolDialogFake()
    {
        // The hook keeps a pointer to this object, so the fake must stay where it is while the
        // hook is installed. Setting a hook hands back the one before it, which the destructor
        // restores.
        FPrevious = SetProtocolDialogHook([this](const QStringList& lines, const QString& caption,
                                                 const QString& header, bool saveNeed, int height, int width,
                                                 bool showSaveButton, const QString& fileFilter) {
            // The values fill Request by position. Height and width are both int, so swapping them
            // would still compile.
            Requests.push_back({lines, caption, header, saveNeed, height, width, showSaveButton, fileFilter});
            return true;
        });
    }
    ~TProtocolDialogFake() { SetProtocolDialogHook(FPrevious); }
    // A copy would restore the previous hook a second time, while the installed lambda went on
    // writing to the original.
    TProtocolDialogFake(const TProtocolDialogFake&) = delete;
    TProtocolDialogFake& operator=(const TProtocolDialogFake&) = delete;

    std::vector<Request> Requests;

private:
    TProtocolDialogHook FPrevious;
};

// Opens without text mode, so CR LF pairs arrive unchanged. A file that cannot be opened gives the
// same empty array as an empty file.
QByteArray FileBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Searches nested children too, by object name, and yields null when no button carries that name.
QAbstractButton* Button(const QDialog& dialog, const char16_t* name)
{
    return dialog.findChild<QAbstractButton*>(QString::fromUtf16(name));
}

TEST(ProtocolList, UnderlineFollowsTheLastLine)
{
    // The underline is as long as the last line, but at most 50 characters: 80 gives 50, "Import"
    // gives 6. An empty last line gives an empty underline even when "Title" stands above it.
    const struct
    {
        QStringList Lines;
        QChar LineChar;
        QString Underline;
    } cases[] = {
        {{u"x"_s.repeated(80)}, u'=', u"="_s.repeated(50)},
        {{u"Title"_s, QString()}, u'=', QString()},
        {{u"Import"_s}, u'-', u"------"_s},
        {{}, u'-', QString()},
    };
    for (const auto& c : cases) {
        TPTO_Protokoll protocol;
        protocol.AddList(c.Lines, QString());
        protocol.AddUnderline(c.LineChar);
        // One line is added in every case, even to an empty list.
        ASSERT_EQ(protocol.GetCount(), c.Lines.size() + 1);
        EXPECT_EQ(protocol.Lines().last(), c.Underline) << c.Lines.value(0).size();
    }

    TPTO_Protokoll protocol;
    protocol.Add(u"Done"_s);
    protocol.AddUnderEmptyLine(u'*');
    protocol.AddEmptyLines(2);
    EXPECT_EQ(protocol.Lines(), QStringList({u"Done"_s, u"****"_s, QString(), QString(), QString()}));
}

TEST(ProtocolList, InsertingAndAddingLists)
{
    TPTO_Protokoll protocol;
    protocol.Add(u"body"_s);
    // The true asks for an empty line after the underline; the call at position 4 passes false and
    // gets none.
    protocol.InsertWithUnderline(0, u'-', true, u"Title"_s);
    EXPECT_EQ(protocol.Lines(), QStringList({u"Title"_s, u"-----"_s, QString(), u"body"_s}));
    // Position 4 equals the count, so inserting there appends.
    protocol.InsertWithUnderline(4, u'=', false, u"x"_s.repeated(60));
    EXPECT_EQ(protocol.Lines().mid(4), QStringList({u"x"_s.repeated(60), u"="_s.repeated(50)}));

    protocol.Clear();
    // AddListDown adds the lines in reverse order, each with the prefix; AddList keeps their
    // order.
    protocol.AddListDown({u"a"_s, u"b"_s, u"c"_s}, u"> "_s);
    EXPECT_EQ(protocol.Lines(), QStringList({u"> c"_s, u"> b"_s, u"> a"_s}));
    protocol.AddList({u"d"_s, u"e"_s}, u"- "_s);
    protocol.InserList(1, {u"x"_s, u"y"_s});
    EXPECT_EQ(protocol.Lines(),
              QStringList({u"> c"_s, u"x"_s, u"y"_s, u"> b"_s, u"> a"_s, u"- d"_s, u"- e"_s}));

    // A position outside the list is refused and changes nothing.
    const QStringList before = protocol.Lines();
    // The list holds 7 lines here, so 8 is the first position beyond the end and -1 the first
    // before the start.
    for (int position : {-1, 8}) {
        EXPECT_EQ(ErrorNumberOf([&] { protocol.InsertWithUnderline(position, u'-', true, u"t"_s); }), 0);
        EXPECT_EQ(ErrorNumberOf([&] { protocol.InserList(position, {u"t"_s}); }), 0);
    }
    EXPECT_EQ(protocol.Lines(), before);

    protocol.Clear();
    // The cast picks the overload that takes a text number, and the text found under it becomes
    // the line.
    protocol.Add(uint16_t(1659));
    EXPECT_EQ(protocol.Lines(), QStringList{u"&Close"_s});
}

TEST(ProtocolList, LineBreaksAreConvertedOnceBeforeShowing)
{
    TProtocolDialogFake dialog;
    TPTO_Protokoll protocol;
    protocol.Add(u"a\nb"_s);
    protocol.Add(u"c\r\nd"_s);
    // Show turns a lone LF into CR LF and leaves an existing pair alone, so "c\r\nd" does not gain
    // a second CR.
    protocol.Show(u"Import"_s, u"Report"_s, true);
    protocol.Add(u"e\nf"_s);
    protocol.Show(u"Import"_s, u"Report"_s, false, 300, 400, u"Log|*.log"_s);
    ASSERT_EQ(dialog.Requests.size(), 2u);
    EXPECT_EQ(dialog.Requests[0].Lines, QStringList({u"a\r\nb"_s, u"c\r\nd"_s}));
    // Lines added after the conversion stay as they are until Clear.
    EXPECT_EQ(dialog.Requests[1].Lines, QStringList({u"a\r\nb"_s, u"c\r\nd"_s, u"e\nf"_s}));
    EXPECT_TRUE(protocol.ConvCRLF());
    protocol.Clear();
    EXPECT_FALSE(protocol.ConvCRLF());

    const auto& first = dialog.Requests[0];
    EXPECT_EQ(first.Caption, u"Import"_s);
    EXPECT_EQ(first.Header, u"Report"_s);
    EXPECT_FALSE(first.SaveNeed);
    // Height, width and filter were left out of the first call, so these are the defaults.
    EXPECT_EQ(first.Height, -1);
    EXPECT_EQ(first.Width, -1);
    EXPECT_TRUE(first.ShowSaveButton);
    EXPECT_EQ(first.FileFilter, u"(*.txt)|*.TXT"_s);
    const auto& second = dialog.Requests[1];
    EXPECT_FALSE(second.SaveNeed);
    EXPECT_EQ(second.Height, 300);
    EXPECT_EQ(second.Width, 400);
    EXPECT_TRUE(second.ShowSaveButton);
    EXPECT_EQ(second.FileFilter, u"Log|*.log"_s);

    // The free function converts line breaks itself and reaches the same hook, which makes this
    // the third request.
    ShowProtocolList({u"x\ny"_s}, u"C"_s, u"H"_s, -1, 200, u"f"_s);
    ASSERT_EQ(dialog.Requests.size(), 3u);
    EXPECT_EQ(dialog.Requests[2].Lines, QStringList{u"x\r\ny"_s});
    EXPECT_FALSE(dialog.Requests[2].SaveNeed);
}

TEST(ProtocolList, SavesInTheSystemCodePageWithCrLf)
{
    QTemporaryDir folder;
    TPTO_Protokoll protocol;
    protocol.Add(u"Gr\u00f6\u00dfe"_s);
    protocol.Add(u"a\nb"_s);
    protocol.AddEmptyLine();
    protocol.SetSaveName(folder.filePath(u"protocol.txt"_s));
    protocol.SaveToFile();
    // Each line ends in CR LF, the last one included, and the empty line adds a pair of its own.
    // The literal is split because the "e" would otherwise be read as part of the hex escape
    // before it.
    EXPECT_EQ(FileBytes(protocol.SaveName()), QByteArray("Gr\xf6\xdf"
                                                         "e\r\na\r\nb\r\n\r\n"));
}

TEST(ProtocolDialog, SaveNeedKeepsTheDialogOpenUntilSaved)
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(u"saved.txt"_s);
    TDlgShowProtokoll dialog;
    QString answer; // the user's choice: empty cancels
    int asked = 0;
    // The lambda holds answer by reference, so a later assignment decides what the next prompt
    // returns.
    dialog.SetSaveFileNamePrompt([&](const QString& filter) {
        ++asked;
        EXPECT_EQ(filter, u"(*.txt)|*.TXT"_s);
        return answer;
    });
    dialog.SetLines({u"one"_s, u"two"_s});
    dialog.SetFileFilter(u"(*.txt)|*.TXT"_s);
    dialog.SetSaveNeed(true);
    dialog.show();

    QAbstractButton* ok = Button(dialog, u"ButtonOK");
    ok->click();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.Saved());

    answer = fileName;
    // With a file name given, the same click saves and then closes the dialog as accepted.
    ok->click();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(dialog.Saved());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(FileBytes(fileName), QByteArray("one\r\ntwo\r\n"));
}

TEST(ProtocolDialog, SaveButtonSavesAndOkThenClosesWithoutAsking)
{
    QTemporaryDir folder;
    const QString fileName = folder.filePath(u"saved.txt"_s);
    int asked = 0;
    for (bool saveNeed : {false, true}) {
        TDlgShowProtokoll dialog;
        dialog.SetSaveFileNamePrompt([&](const QString&) {
            ++asked;
            return fileName;
        });
        dialog.SetLines({u"line"_s});
        dialog.SetSaveNeed(saveNeed);
        dialog.show();
        // ButtonCancel is the save button: it writes the file and leaves the dialog open.
        Button(dialog, u"ButtonCancel")->click();
        EXPECT_TRUE(dialog.Saved());
        EXPECT_TRUE(dialog.isVisible()) << saveNeed;
        Button(dialog, u"ButtonOK")->click();
        EXPECT_FALSE(dialog.isVisible()) << saveNeed;
    }
    // One prompt for each pass, both from the save button; OK added none, even where saving was
    // required.
    EXPECT_EQ(asked, 2);
    // Both passes wrote to the same file, so a single line shows that saving overwrites.
    EXPECT_EQ(FileBytes(fileName), QByteArray("line\r\n"));

    // Without the obligation, OK closes at once.
    TDlgShowProtokoll dialog;
    dialog.SetSaveFileNamePrompt([&](const QString&) {
        ++asked;
        return QString();
    });
    dialog.show();
    Button(dialog, u"ButtonOK")->click();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(ProtocolDialog, ExecuteShowsTheLinesModally)
{
    InstallProtocolDialog();
    QString title;
    QString header;
    QString text;
    QSize size;
    // Starts as true so that the false expected below can only come from the timer callback.
    bool saveVisible = true;
    QTimer watch;
    watch.setSingleShot(true);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no modal dialog";
            return;
        }
        title = dialog->windowTitle();
        header = dialog->findChild<QLabel*>(u"Label2"_s)->text();
        text = dialog->findChild<QPlainTextEdit*>(u"Memo1"_s)->toPlainText();
        size = dialog->size();
        saveVisible = Button(*dialog, u"ButtonCancel")->isVisible();
        Button(*dialog, u"ButtonOK")->click();
    });
    // ShowProtocolDialog blocks until the dialog closes, so the timer must be started first. It
    // fires inside the dialog's event loop, reads the widgets and clicks OK, which lets the call
    // return.
    watch.start(0);
    const bool ok = ShowProtocolDialog({u"a\r\nb"_s, u"c"_s}, u"Caption"_s, u"Header"_s, false, 333, 444,
                                       false, u"(*.txt)|*.TXT"_s);
    // Takes the real dialog out again, so that a later test does not open it.
    SetProtocolDialogHook({});
    EXPECT_TRUE(ok);
    EXPECT_EQ(title, u"Caption"_s);
    EXPECT_EQ(header, u"Header"_s);
    EXPECT_EQ(text, u"a\nb\nc"_s);
    // The call passes height before width, while QSize takes the width first.
    EXPECT_EQ(size, QSize(444, 333));
    EXPECT_FALSE(saveVisible);
}

} // namespace ProtocolListTestDetail
