// Wrong values typed into the walk's borehole through the editor's windows: each is refused with
// its message at its field, nothing of the save is written, and the editor goes on working.
#include "BoreholeWalk.h"

#include "TBorlexWindowDriver.h"

#include "editor/objecteditor/ui/TBAS_EDITOR.h"
#include "editor/objecteditor/ui/TSynLayerEdit.h"
#include "editor/ui/TBorlexMaskEditor.h"
#include "foundation/resources/LocalizedString.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace BoreholeWalk;

namespace BoreholeBadInputTestDetail {

// Everything the database holds of the borehole, read with plain SQL.
QStringList StoredBorehole(const TWalkSite& site)
{
    QStringList rows;
    for (const QString& table :
         {u"BORLEX_LOC_LOCREG"_s, u"BORLEX_LOC_BHHEAD"_s, u"BORLEX_LOC_BHSEP3"_s, u"BORLEX_LOC_BHSAMPLE"_s})
        rows += PlainRows(site, u"SELECT * FROM "_s + table + u" ORDER BY 1, 2, 3"_s);
    return rows;
}

// The text of the next message window (message box or error dialog); it is closed.
void OnMessage(TBorlexWindowDriver& driver, QString& text)
{
    driver.OnWindow(
        u"a message"_s, [](QWidget& window) { return qobject_cast<QDialog*>(&window) != nullptr; },
        [&driver, &text](QWidget& window) {
            if (auto* box = qobject_cast<QMessageBox*>(&window))
                text = box->text();
            else
                text = ErrorDialogLines(static_cast<QDialog&>(window)).join(u'\n');
            driver.Dismiss(window);
        });
}

struct TBadValue
{
    const char* What;
    QString Field;
    QString Bad;
    QString Good;
};

// Puts the text into the field as the clipboard's content: number fields refuse letters at the
// keys, but not in what is pasted.
void PasteField(TBorlexWindowDriver& driver, TBAS_EDITOR& editor, const QString& field, const QString& text)
{
    ShowFieldPage(driver, editor, field);
    QWidget* control = FieldControl(editor, field);
    ASSERT_NE(control, nullptr);
    control->setFocus();
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
}

} // namespace BoreholeBadInputTestDetail

using namespace BoreholeBadInputTestDetail;

TEST(BoreholeBadInput, EachWrongValueGetsItsMessageAtItsFieldAndNothingIsWritten)
{
    TBorlexWindowDriver driver;
    const TWalkSite site = StartOnEmbeddedDatabase(driver);
    ASSERT_FALSE(HasFatalFailure());
    EnterBorehole(driver, site, false, false);
    ASSERT_FALSE(HasFatalFailure());
    TBAS_EDITOR* editor = OpenEditor(driver, BoreholePath(driver, site, Name));
    ASSERT_NE(editor, nullptr);
    const QStringList stored = StoredBorehole(site);

    const std::vector<TBadValue> generalData{
        {"a date that does not exist", u"DRILLDATE"_s, u"31.02.2026"_s, DrillDate},
        {"a coordinate beyond any number", u"XCOORD"_s, u"1e400"_s, Easting},
        {"a code the dictionary lacks", u"EPSG"_s, u"99999"_s, Epsg},
        {"a depth that is no number", u"INVZEND"_s, u"x"_s, EndDepth},
    };
    for (const TBadValue& value : generalData) {
        SCOPED_TRACE(value.What);
        StartEditing(driver, *editor);
        TypeField(driver, *editor, value.Field, value.Bad);
        if (FieldText(*editor, value.Field) != value.Bad) {
            // The keys were refused: the letters never reach the field.
            EXPECT_FALSE(FieldText(*editor, value.Field).contains(u'x'));
            PasteField(driver, *editor, value.Field, value.Bad);
        }
        EXPECT_EQ(FieldText(*editor, value.Field), value.Bad) << "what the field shows";
        QString message;
        OnMessage(driver, message);
        ClickButton(driver, *editor, TB_Save);
        driver.ExpectAllWindowsSeen();
        EXPECT_FALSE(message.isEmpty());
        EXPECT_TRUE(FocusOn(*editor, value.Field)) << "the focus is at the field";
        EXPECT_TRUE(editor->Controller().InEditMode());
        EXPECT_EQ(StoredBorehole(site), stored);
        // The editor goes on: the right value saves.
        TypeField(driver, *editor, value.Field, value.Good);
        ClickButton(driver, *editor, TB_Save);
        driver.ExpectAllWindowsSeen();
        EXPECT_EQ(StoredBorehole(site), stored);
    }

    // A depth that is no number in the layer text (the page shows the text editor the walk left).
    ShowLayerPage(driver, *editor);
    StartEditing(driver, *editor);
    TSynLayerEdit* text = editor->LayerTextEditor();
    ASSERT_NE(text, nullptr);
    const QString first = Layers().front().Depth;
    QTextCursor cursor(text->document()->findBlockByNumber(1));
    text->setTextCursor(cursor);
    text->setFocus();
    const QString depth = cursor.block().text().section(u'/', 0, 0);
    for (qsizetype i = 0; i < depth.size(); ++i)
        QTest::keyClick(text, Qt::Key_Delete);
    QTest::keyClicks(text, u"x"_s);
    QString message;
    OnMessage(driver, message);
    ClickButton(driver, *editor, TB_Save);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(message, LocalizedString(1844));
    EXPECT_EQ(text->textCursor().blockNumber(), 1) << "the caret in the refused line";
    EXPECT_EQ(text->textCursor().selectedText(), u"x"_s);
    EXPECT_EQ(StoredBorehole(site), stored);
    QTest::keyClicks(text, Layers()[1].Depth);
    ClickButton(driver, *editor, TB_Save);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(StoredBorehole(site), stored);
    (void)first;

    // A remark of 10,000 characters, pasted as such a text is, is kept whole.
    ClickButton(driver, *editor, TB_Stamm);
    StartEditing(driver, *editor);
    QString remark;
    while (remark.size() < 10'000)
        remark += Remark + u' ';
    remark.truncate(10'000);
    PasteField(driver, *editor, u"COMMENTS"_s, remark);
    ClickButton(driver, *editor, TB_Save);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(PlainRows(site, u"SELECT COMMENTS FROM BORLEX_LOC_BHHEAD"_s), QStringList{remark});
    CloseEditor(driver);
}
