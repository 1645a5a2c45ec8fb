#include "../registry/RegistryTestSupport.h"
#include "BorlexTestSupport.h"
#include "TextTestPrinters.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/Ext_FileEditChecks.h"
#include "gui/Ext_FileDialogs.h"
#include "gui/Ext_Forms.h"
#include "gui/TBorlexErrorDlg.h"
#include "gui/TDlgShowProtokoll.h"
#include "gui/TW_DialogPlacement.h"
#include "gui/TW_FileDialogSetup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace FileDialogsTestDetail {

using TAnswer = std::function<void(QFileDialog&)>;

// Plays the user: answers each file dialog that comes up with the next answer, in order. Qt's own
// message boxes (overwrite, file not found) are recorded and answered No, or OK when they have
// no No. A file dialog that comes up after the last answer is cancelled and counted, so that a
// test never hangs.
class TDialogUser
{
public:
    explicit TDialogUser(std::vector<TAnswer> answers) : FAnswers(std::move(answers))
    {
        QObject::connect(&FTimer, &QTimer::timeout, [this] { Poll(); });
        FTimer.start(0);
    }

    size_t Answered() const { return FNext; }
    int Unexpected = 0;
    QStringList QtBoxes;

private:
    void Poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            QtBoxes.append(box->text());
            QAbstractButton* button = box->button(QMessageBox::No);
            if (!button)
                button = box->button(QMessageBox::Ok);
            if (button)
                button->click();
            else
                box->reject();
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog || FAnswerPending)
            return;
        // Answered from a timer of its own: a timer does not fire again while its handler runs,
        // and this one must keep polling for the message boxes the answer may bring up.
        FAnswerPending = true;
        QTimer::singleShot(0, &FTimer, [this, guard = QPointer<QFileDialog>(dialog)] {
            FAnswerPending = false;
            if (!guard || !guard->isVisible())
                return;
            if (FNext < FAnswers.size()) {
                FAnswers[FNext++](*guard);
            } else {
                ++Unexpected;
                guard->reject();
            }
        });
    }

    std::vector<TAnswer> FAnswers;
    size_t FNext = 0;
    bool FAnswerPending = false;
    QTimer FTimer;
};

// Presses the dialog's accepting button (Save, Open, Choose).
void Accept(QFileDialog& dialog)
{
    static_cast<QDialog&>(dialog).accept();
}

QLineEdit* NameEdit(QFileDialog& dialog)
{
    return dialog.findChild<QLineEdit*>(u"fileNameEdit"_s);
}

// Types the text into the name line and accepts: a full name chooses that file, several names
// in quotes choose several files.
TAnswer Choose(const QString& text)
{
    return [text](QFileDialog& dialog) {
        NameEdit(dialog)->setText(text);
        Accept(dialog);
    };
}

TAnswer Cancel()
{
    return [](QFileDialog& dialog) { dialog.reject(); };
}

// The user picks the file type at the 1-based index from the type box.
void PickFileType(QFileDialog& dialog, int index)
{
    auto* box = dialog.findChild<QComboBox*>(u"fileTypeCombo"_s);
    ASSERT_NE(box, nullptr);
    box->setCurrentIndex(index - 1);
    Q_EMIT box->activated(index - 1);
    Q_EMIT box->textActivated(box->currentText());
}

QString Canonical(const QString& folder)
{
    return QDir(folder).canonicalPath();
}

void CreateFile(const QString& fileName)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << fileName.toStdString();
}

class TRecentFoldersScope
{
public:
    TRecentFoldersScope() { Ext_RegEraseSection(u"Folders"_s, u"Recent"_s); }
    ~TRecentFoldersScope() { Ext_RegEraseSection(u"Folders"_s, u"Recent"_s); }
    TRecentFoldersScope(const TRecentFoldersScope&) = delete;
    TRecentFoldersScope& operator=(const TRecentFoldersScope&) = delete;
};

// Each kind of file dialog, opened on a name and answered by the user.
struct TDialogCase
{
    const char* name;
    std::function<bool(QString& name)> run;
};

const std::vector<TDialogCase>& EveryDialog()
{
    static const std::vector<TDialogCase> cases{
        {"save", [](QString& name) { return ExecuteSaveDialog({u"Text|*.txt"_s}, name); }},
        {"open", [](QString& name) { return ExecuteOpenDialog({u"Text|*.txt"_s}, name); }},
        {"files",
         [](QString& name) {
             QStringList files;
             return OpenFilesDialog(QString(), files, name, true);
         }},
        {"folder", [](QString& name) { return SelectFolderDialog(u"Folder"_s, name, QString(), true); }},
    };
    return cases;
}

} // namespace FileDialogsTestDetail

using namespace FileDialogsTestDetail;

TEST(FileDialogs, SaveRefusesAnotherExtensionUnlessAllowed)
{
    QTemporaryDir folder;
    const QString csv = folder.filePath(u"report.csv"_s);
    for (const bool extensionDifferent : {false, true}) {
        TSystemHooksFake hooks;
        QString shownAgain;
        TDialogUser user({Choose(csv), [&](QFileDialog& dialog) {
                              shownAgain = NameEdit(dialog)->text();
                              Choose(u"report"_s)(dialog);
                          }});
        QString fileName;
        EXPECT_TRUE(ExecuteSaveDialog({u"Text files|*.txt"_s}, fileName, QString(), extensionDifferent));
        EXPECT_EQ(user.Unexpected, 0);
        if (extensionDifferent) {
            EXPECT_EQ(fileName, csv);
            EXPECT_TRUE(hooks.Messages.empty());
            EXPECT_EQ(user.Answered(), 1u);
            continue;
        }
        ASSERT_EQ(hooks.Messages.size(), 1u);
        EXPECT_EQ(hooks.Messages[0].Text, LocalizedStringFmt(2786, {u"txt"_s}));
        EXPECT_EQ(hooks.Messages[0].Caption, u"Error"_s);
        // Asked again with the refused name, then the default extension completes a bare name.
        EXPECT_EQ(shownAgain, u"report.csv"_s);
        EXPECT_EQ(fileName, folder.filePath(u"report.txt"_s));
    }
}

TEST(FileDialogs, SaveTakesTheExtensionOfTheFileTypeTheUserPicks)
{
    QTemporaryDir folder;
    TSystemHooksFake hooks;
    TDialogUser user({[&](QFileDialog& dialog) {
        PickFileType(dialog, 2);
        Choose(u"list"_s)(dialog);
    }});
    QString fileName = folder.filePath(u"start.txt"_s);
    int filterIndex = 1;
    EXPECT_TRUE(ExecuteSaveDialogEx({u"Text|*.txt"_s, u"Table|*.csv;*.tsv"_s}, filterIndex, fileName));
    EXPECT_EQ(fileName, folder.filePath(u"list.csv"_s));
    EXPECT_EQ(filterIndex, 2);
    EXPECT_TRUE(hooks.Messages.empty());
}

TEST(FileDialogs, SaveNeedsAnExistingFolderAndAsksBeforeOverwriting)
{
    QTemporaryDir folder;
    const QString existing = folder.filePath(u"old.txt"_s);
    CreateFile(existing);
    TSystemHooksFake hooks;
    TDialogUser user({Choose(folder.filePath(u"missing/new.txt"_s)), Choose(existing), Cancel()});
    QString fileName = u"kept.txt"_s;
    EXPECT_FALSE(ExecuteSaveDialog({u"Text|*.txt"_s}, fileName));
    EXPECT_EQ(user.Answered(), 3u);
    EXPECT_EQ(fileName, u"kept.txt"_s);
    ASSERT_EQ(hooks.Messages.size(), 1u);
    EXPECT_EQ(hooks.Messages[0].Text, LocalizedStringFmt(8212, {folder.filePath(u"missing"_s)}));
    // Qt's overwrite question, answered No.
    ASSERT_EQ(user.QtBoxes.size(), 1);
    EXPECT_TRUE(user.QtBoxes[0].contains(u"old.txt"_s)) << user.QtBoxes[0].toStdString();
}

TEST(FileDialogs, ChosenFolderIsOfferedNextTime)
{
    TRecentFoldersScope recent;
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(u"a/b"_s);
    const QString chosenFolder = folder.filePath(u"a/b"_s);
    CreateFile(chosenFolder + u"/in.txt"_s);
    struct Case
    {
        const char* name;
        std::function<bool(QString& fileName)> run;
        QString chosen;
    };
    const Case cases[] = {
        {"save", [](QString& name) { return ExecuteSaveFileDialog(u"Text|*.txt"_s, name, u"Purpose"_s); },
         chosenFolder + u"/out.txt"_s},
        {"open", [](QString& name) { return ExecuteOpenFileDialog(u"Text|*.txt"_s, name, u"Purpose"_s); },
         chosenFolder + u"/in.txt"_s},
    };
    for (const Case& tc : cases) {
        Ext_RegEraseSection(u"Folders"_s, u"Recent"_s);
        QString offered;
        TDialogUser user({Choose(tc.chosen), [&](QFileDialog& dialog) {
                              offered = dialog.directory().path();
                              dialog.reject();
                          }});
        QString first;
        ASSERT_TRUE(tc.run(first)) << tc.name;
        EXPECT_EQ(first, tc.chosen) << tc.name;
        EXPECT_EQ(ExtReg_ReadString(u"Folders"_s, u"Recent"_s, u"Purpose"_s, QString()), first) << tc.name;
        QString second;
        EXPECT_FALSE(tc.run(second)) << tc.name;
        EXPECT_EQ(Canonical(offered), Canonical(chosenFolder)) << tc.name;
    }
}

TEST(FileDialogs, OpenNeedsAnExistingFileAndReturnsTheFilterIndex)
{
    QTemporaryDir folder;
    const QString data = folder.filePath(u"data.csv"_s);
    CreateFile(data);
    TDialogUser user({Choose(folder.filePath(u"missing.csv"_s)), [&](QFileDialog& dialog) {
                          dialog.selectNameFilter(dialog.nameFilters().value(1));
                          Choose(data)(dialog);
                      }});
    QString fileName;
    int filterIndex = 0;
    EXPECT_TRUE(
        ExecuteOpenDialogEx({u"Text|*.txt"_s, u"Table (*.csv)|*.csv"_s}, fileName, filterIndex, QString()));
    EXPECT_EQ(user.Answered(), 2u);
    EXPECT_EQ(user.QtBoxes.size(), 1); // Qt's "file not found"
    EXPECT_EQ(fileName, data);
    EXPECT_EQ(filterIndex, 2);
}

TEST(FileDialogs, SeveralFilesMustBeOfOneType)
{
    TRecentFoldersScope recent;
    QTemporaryDir folder;
    for (const char16_t* name : {u"a.txt", u"b.TXT", u"c.csv"})
        CreateFile(folder.filePath(QString::fromUtf16(name)));
    struct Case
    {
        QString typed;
        bool ok;
    };
    const Case cases[] = {{u"\"a.txt\" \"b.TXT\""_s, true}, {u"\"a.txt\" \"c.csv\""_s, false}};
    for (const Case& tc : cases) {
        TSystemHooksFake hooks;
        TDialogUser user({[&](QFileDialog& dialog) {
            dialog.setDirectory(folder.path());
            Choose(tc.typed)(dialog);
        }});
        QStringList files;
        QString fileName = u"kept"_s;
        EXPECT_EQ(OpenFilesDialog(QString(), files, fileName, true, u"AddDocs"_s), tc.ok)
            << tc.typed.toStdString();
        EXPECT_EQ(files.size(), 2);
        if (tc.ok) {
            EXPECT_TRUE(hooks.Messages.empty());
            EXPECT_EQ(fileName, files.value(0));
            EXPECT_EQ(ExtReg_ReadString(u"Folders"_s, u"Recent"_s, u"AddDocs"_s, QString()), fileName);
        } else {
            EXPECT_EQ(fileName, u"kept"_s);
            ASSERT_EQ(hooks.Messages.size(), 1u);
            EXPECT_EQ(hooks.Messages[0].Text, LocalizedString(1558));
            EXPECT_EQ(hooks.Messages[0].Caption, LocalizedString(2856));
        }
    }
}

TEST(FileDialogs, FolderComesBackWithTrailingDelimiterAndIsRemembered)
{
    TRecentFoldersScope recent;
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(u"out"_s);
    const QString out = folder.filePath(u"out"_s);
    for (const bool allowNewFolder : {true, false}) {
        bool newFolderEnabled = !allowNewFolder;
        QString title;
        QString offered;
        TDialogUser user({[&](QFileDialog& dialog) {
                              title = dialog.windowTitle();
                              auto* button = dialog.findChild<QAbstractButton*>(u"newFolderButton"_s);
                              newFolderEnabled = button && button->isEnabled();
                              dialog.setDirectory(out);
                              Accept(dialog);
                          },
                          [&](QFileDialog& dialog) {
                              offered = dialog.directory().path();
                              dialog.reject();
                          }});
        QString chosen;
        ASSERT_TRUE(SelectFolderDialog(u"Output directory"_s, chosen, u"Export"_s, allowNewFolder));
        EXPECT_EQ(title, u"Output directory"_s);
        EXPECT_EQ(newFolderEnabled, allowNewFolder);
        EXPECT_EQ(chosen, out + u'/');
        EXPECT_EQ(ExtReg_ReadString(u"Folders"_s, u"Recent"_s, u"Export"_s, QString()), out + u'/');
        QString next;
        EXPECT_FALSE(SelectFolderDialogSimple(u"Again"_s, next, u"Export"_s));
        EXPECT_EQ(next, QString());
        EXPECT_EQ(Canonical(offered), Canonical(out));
    }
}

// Every file and folder dialog tells the listed files' types from their names alone: reading and
// closing an SQLite database the program has open would drop its connection's locks.
TEST(FileDialogs, ListedFilesAreNeverRead)
{
    QTemporaryDir folder;
    const QString database = folder.filePath(u"site"_s);
    const QString byName = WriteFileOfSQLiteContent(database);
    for (const TDialogCase& tc : EveryDialog()) {
        QString shownType;
        TDialogUser user({[&](QFileDialog& dialog) {
            if (const QAbstractFileIconProvider* provider = dialog.iconProvider())
                shownType = provider->type(QFileInfo(database));
            dialog.reject();
        }});
        QString name = folder.path();
        EXPECT_FALSE(tc.run(name)) << tc.name;
        EXPECT_EQ(user.Answered(), 1u) << tc.name;
        EXPECT_EQ(shownType, byName) << tc.name;
    }
}

TEST(FileDialogs, CancelKeepsTheName)
{
    QTemporaryDir folder;
    const QString given = folder.filePath(u"given.txt"_s);
    CreateFile(given);
    for (const TDialogCase& tc : EveryDialog()) {
        TDialogUser user({Cancel()});
        QString name = given;
        EXPECT_FALSE(tc.run(name)) << tc.name;
        EXPECT_EQ(name, given) << tc.name;
        EXPECT_EQ(user.Answered(), 1u) << tc.name;
    }
}

TEST(FileDialogs, PatternAloneIsItsOwnFilterEntry)
{
    EXPECT_EQ(FileDialogFilterEntries({u"*.TXT"_s, u"Text|*.txt"_s, u" "_s}),
              (QStringList{u"*.TXT|*.TXT"_s, u"Text|*.txt"_s}));
}

TEST(FileDialogs, ErrorAndProtocolDialogsSaveThroughTheSaveDialog)
{
    QTemporaryDir folder;
    TSystemHooksFake hooks;
    {
        // The error report is text whatever the extension.
        TDialogUser user({Choose(folder.filePath(u"error.log"_s))});
        TBorlexErrorDlg dialog;
        dialog.SetTheException(EBorlexError::CreateStr(u"broken"_s));
        dialog.show();
        dialog.findChild<QAbstractButton*>(u"BTSave"_s)->click();
        EXPECT_TRUE(QFile::exists(folder.filePath(u"error.log"_s)));
    }
    {
        // The protocol takes the extension of its filter.
        TDialogUser user({Choose(folder.filePath(u"protocol.csv"_s)), Choose(u"protocol"_s)});
        TDlgShowProtokoll dialog;
        dialog.SetLines({u"line"_s});
        dialog.SetFileFilter(u"(*.txt)|*.TXT"_s);
        dialog.show();
        dialog.findChild<QAbstractButton*>(u"ButtonCancel"_s)->click();
        EXPECT_TRUE(dialog.Saved());
        EXPECT_TRUE(QFile::exists(folder.filePath(u"protocol.TXT"_s)));
        EXPECT_FALSE(QFile::exists(folder.filePath(u"protocol.csv"_s)));
    }
    ASSERT_EQ(hooks.Messages.size(), 1u);
    EXPECT_EQ(hooks.Messages[0].Text, LocalizedStringFmt(2786, {u"TXT"_s}));
}

TEST(FileEditChecks, ImageAndHint)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"there.txt"_s);
    CreateFile(file);
    const QString missing = folder.filePath(u"missing.txt"_s);
    using TCheck = void (*)(const QString&, int&, QString&);
    struct Case
    {
        TCheck check;
        QString text;
        int image;
        QString hint;
    };
    const Case cases[] = {
        {&ValidateFolderExists, QString(), -1, QString()},
        {&ValidateFolderExists, folder.path(), 364, QString()},
        {&ValidateFolderExists, file, 420, LocalizedStringFmt(8212, {file})},
        {&ValidateFileExists, QString(), -1, QString()},
        {&ValidateFileExists, file, 364, QString()},
        {&ValidateFileExists, missing, 420, u"The file %1 does not exist."_s.arg(missing)},
        {&ValidateFileExists, folder.path(), 420, LocalizedStringFmt(3692, {folder.path()})},
        {&ValidateFileNotExists, QString(), -1, QString()},
        {&ValidateFileNotExists, missing, 364, QString()},
        {&ValidateFileNotExists, file, 420, u"The file %1 already exists!"_s.arg(file)},
    };
    for (const Case& tc : cases) {
        int image = 0;
        QString hint = u"stale"_s;
        tc.check(tc.text, image, hint);
        EXPECT_EQ(image, tc.image) << tc.text.toStdString();
        EXPECT_EQ(hint, tc.hint) << tc.text.toStdString();
    }
}

TEST(DialogPlacement, CentredOnTheFocusedControlAndKeptWithinTheMainForm)
{
    QWidget mainForm;
    mainForm.setGeometry(0, 0, 600, 400);
    auto* edit = new QLineEdit(&mainForm);
    mainForm.show();
    mainForm.activateWindow();
    edit->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), edit);
    SetMainForm(&mainForm);
    struct Case
    {
        QRect control;
        bool clamped;
    };
    // In the middle the dialog is centred on the control; near the corner it is pushed in to
    // 5 pixels from the main form's right and bottom edges.
    const Case cases[] = {{QRect(250, 150, 100, 100), false}, {QRect(500, 300, 100, 100), true}};
    for (const Case& tc : cases) {
        edit->setGeometry(tc.control);
        QDialog dialog;
        dialog.resize(200, 100);
        PlaceDialogAtActiveControl(&dialog);
        const QRect placed(dialog.pos(), dialog.size());
        const QRect frame = mainForm.frameGeometry();
        if (tc.clamped) {
            EXPECT_EQ(placed.x() + placed.width(), frame.x() + frame.width() - 5);
            EXPECT_EQ(placed.y() + placed.height(), frame.y() + frame.height() - 5);
        } else {
            EXPECT_EQ(placed.topLeft() + QPoint(100, 50), edit->mapToGlobal(edit->rect().center()));
        }
    }
    SetMainForm(nullptr);
}
