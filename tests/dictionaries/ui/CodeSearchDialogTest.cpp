/*
 * Drives the code search dialog without showing it: the tests build it, call its activation step,
 * set its widgets directly and read the lists and results. Two tests go through the public query
 * functions instead, where the dialog runs modally and a queued timer operates it. Search kind,
 * full text switch and size are shared between dialog instances, so the fixture resets them around
 * each test. The fixture also puts back the input hook it found. Message boxes are caught by a
 * recorder that has to exist before the step that reports.
 */
#include "../CodeListTestSupport.h"
#include "BorlexTestSupport.h"
#include "MessageDialogRecorder.h"

#include "dictionaries/TW_DictionaryInputHooks.h"
#include "dictionaries/TW_DictionaryQuery.h"
#include "dictionaries/model/TDictionaryQueryHelper.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryCode.h"
#include "dictionaries/model/TW_DictionaryCodes.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/model/TW_DictionaryRegistration.h"
#include "dictionaries/ui/DictionariesUiHooks.h"
#include "dictionaries/ui/TDlgSearchCode.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_UserLanguage.h"
#include "foundation/text/TW_Variant.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace CodeListTestSupport;

namespace CodeSearchDialogTestDetail {

QStringList Items(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->item(i)->text());
    return items;
}

// Message texts are compared without regard to line breaks: each run of white space becomes one
// space. The copy is needed because replace changes the string it is called on.
QString OneLine(const QString& text)
{
    return QString(text).replace(u"\r\n"_s, u" "_s).simplified();
}

} // namespace CodeSearchDialogTestDetail

using namespace CodeSearchDialogTestDetail;

class CodeSearchDialog : public DefaultCodeLists
{
protected:
    void SetUp() override
    {
        DefaultCodeLists::SetUp();
        // A test that left the norm search or the full text switch on would otherwise change what
        // the next one starts with.
        TDlgSearchCode::ResetSharedState();
        // The long texts of the examples are the German ones.
        SetUserDataInputLanguage(gstr_german);
        // The hook the tests install goes again afterwards: its dialogs would wait for a user.
        PreviousInputUI = IBorlexDictionaryInputUI::Install(nullptr);
        // Install returns the hook it replaces, so installing null and putting the result back
        // reads the current hook without changing it.
        IBorlexDictionaryInputUI::Install(PreviousInputUI);
    }
    void TearDown() override
    {
        // GoogleTest also runs this after a failed ASSERT, so hooks installed by a test do not
        // outlive it.
        IBorlexDictionaryInputUI::Install(PreviousInputUI);
        TDlgSearchCode::ResetSharedState();
        SetUserDataInputLanguage(0);
        DefaultCodeLists::TearDown();
    }
    IBorlexDictionaryInputUI* PreviousInputUI = nullptr;
};

TEST_F(CodeSearchDialog, TypingFiltersTheList)
{
    TDictionaryQueryHelper helper;
    TDlgSearchCode dialog(Dic(u"DINBODEN"_s), QString(), QString(), helper);
    // The dialog is not shown here, so the test calls the activation step itself.
    dialog.FormActivate();
    EXPECT_TRUE(dialog.windowTitle().startsWith(LocalizedString(1747) + u": "_s));
    // The lower-case text has to find "Sand", so the comparison ignores case.
    dialog.LBEdit->setText(u"san"_s);
    const QStringList startsWith = Items(dialog.LBKlar);
    EXPECT_TRUE(startsWith.contains(u"Sand"_s));
    EXPECT_TRUE(startsWith.contains(u"Sandstein"_s));
    EXPECT_FALSE(startsWith.contains(u"Feinsand"_s));
    // Switching the box alone refills the list; the typed text stays as it is.
    dialog.CBFull->setChecked(true);
    const QStringList fullText = Items(dialog.LBKlar);
    for (const QString& text : {u"Sand"_s, u"Sandstein"_s, u"Feinsand"_s, u"Mittelsand"_s, u"Grobsand"_s})
        EXPECT_TRUE(fullText.contains(text)) << text.toStdString();
    // Exactly the three compounds Feinsand, Mittelsand and Grobsand are added, and nothing that
    // matched before is lost.
    EXPECT_EQ(fullText.size(), startsWith.size() + 3);
    EXPECT_TRUE(dialog.StatusBar->text().startsWith(LocalizedString(3940)));
    // A chosen entry is the result (a code for a code field).
    dialog.LBKlar->setCurrentRow(int(fullText.indexOf(u"Feinsand"_s)));
    // Selecting the row is enough to set the result, without OK. The row shows the long text, but
    // the result is the code.
    EXPECT_EQ(dialog.ResString, u"fS"_s);
    EXPECT_EQ(dialog.FResCode, Dic(u"DINBODEN"_s)->Codes()->SEARCH_SearchCode(u"fS"_s, false));
}

TEST_F(CodeSearchDialog, DuplicateNormTextsDisableTheNormSearch)
{
    TTestDictionaries dictionaries;
    TWClass_Dictionary* dictionary = dictionaries.Add(u"DUPNORM"_s, 0, u","_s, [](TWClass_Dictionary& d) {
        // Both codes get the norm text N1, so a norm text no longer identifies one code.
        TTestDictionaries::AddCode(d, u"A"_s, u"Alpha"_s)->SetDefaultNormText(u"N1"_s);
        TTestDictionaries::AddCode(d, u"B"_s, u"Beta"_s)->SetDefaultNormText(u"N1"_s);
    });
    ASSERT_NE(dictionary, nullptr);
    {
        TDictionaryQueryHelper helper;
        // Lives in its own block so that it is gone before the shared search kind is read and the
        // second dialog is built.
        TDlgSearchCode dialog(Dic(u"DINBODEN"_s), QString(), QString(), helper);
        dialog.FormActivate();
        dialog.RBNorm->setChecked(true);
    }
    // The shared kinds seen in these tests are 0 for long texts, 1 for codes and 2 for norm texts.
    EXPECT_EQ(TDlgSearchCode::SharedSearchKind(), 2);
    TDictionaryQueryHelper helper;
    TDlgSearchCode dialog(dictionary, QString(), QString(), helper);
    dialog.FormActivate();
    EXPECT_FALSE(dialog.RBNorm->isEnabled());
    EXPECT_FALSE(dialog.CanShowNorm);
    EXPECT_EQ(TDlgSearchCode::SharedSearchKind(), 0) << "a shared norm search falls back to long texts";
    EXPECT_TRUE(dialog.RBKlar->isChecked());
    // Only the norm search is given up; both codes are still listed by their long texts.
    EXPECT_EQ(Items(dialog.LBKlar), (QStringList{u"Alpha"_s, u"Beta"_s}));
}

TEST_F(CodeSearchDialog, ClassRestrictionHidesTheTree)
{
    TWClass_Dictionary* dinboden = Dic(u"DINBODEN"_s);
    // Without a tree in the dictionary, the hidden tree further down would prove nothing.
    ASSERT_TRUE(dinboden->TREE_HasTree());
    {
        TDictionaryQueryHelper helper;
        TDlgSearchCode dialog(dinboden, QString(), QString(), helper);
        dialog.FormActivate();
        EXPECT_TRUE(dialog.CanShowTree());
        // The tests ask isHidden and not isVisible, because children of a window that is not shown
        // are invisible in either case.
        EXPECT_FALSE(dialog.RBTree->isHidden());
        dialog.RBTree->setChecked(true);
        EXPECT_FALSE(dialog.TVBorder->isHidden());
        EXPECT_TRUE(dialog.LBKlar->isHidden());
        EXPECT_FALSE(dialog.RBNorm->isEnabled());
    }
    TDictionaryQueryHelper helper;
    // The tree is withdrawn under a class restriction even though the dictionary has one and the
    // first dialog was left in tree mode.
    helper.Restriction.ClassNodes = u"MAIN"_s;
    TMessageDialogRecorder dialogs;
    TDlgSearchCode dialog(dinboden, QString(), QString(), helper);
    dialog.FormActivate();
    EXPECT_FALSE(dialog.CanShowTree());
    EXPECT_TRUE(dialog.RBTree->isHidden());
    EXPECT_TRUE(dialog.TVBorder->isHidden());
    EXPECT_FALSE(dialog.LBKlar->isHidden());
}

TEST_F(CodeSearchDialog, EmptyRestrictedListIsReportedOnce)
{
    TDictionaryQueryHelper helper;
    helper.Restriction.ClassNodes = u"NOSUCHNODE"_s;
    TMessageDialogRecorder dialogs;
    TDlgSearchCode dialog(Dic(u"DINBODEN"_s), QString(), QString(), helper);
    dialog.FormActivate();
    ASSERT_EQ(dialog.LBKlar->count(), 0);
    // Asserted, because the next lines read the first request.
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_EQ(
        OneLine(dialogs.Requests[0].Text),
        OneLine(LocalizedStringFmt(2803, {TWVariant(Dic(u"DINBODEN"_s)->Description()->DisplayName())})));
    EXPECT_EQ(dialogs.Requests[0].Caption, LocalizedString(1747));
    dialog.FormActivate();
    EXPECT_EQ(dialogs.Requests.size(), 1u) << "only the first activation";
    // With an empty list there is nothing to choose, so OK must not end the dialog as accepted.
    dialog.ButtonOKClick();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(CodeSearchDialog, UniqueCodesInTheMultiList)
{
    TWClass_Dictionary* dinboden = Dic(u"DINBODEN"_s);
    // This changes the dictionary itself and not the dialog, so the switch further down takes
    // effect in the dialog that is already open.
    dinboden->Description()->SetUniqueCodeInput(true);
    TDictionaryQueryHelper helper;
    helper.SIDOptions = TSIDOption::sido_GetLong | TSIDOption::sido_EditMultiLong;
    // The two codes arrive as one comma-separated text and become two rows of the multi list.
    TDlgSearchCode dialog(dinboden, u"gS,fS"_s, QString(), helper);
    dialog.FormActivate();
    ASSERT_FALSE(dialog.PN2->isHidden());
    const QStringList before = Items(dialog.LBMultiLong);
    ASSERT_EQ(before.size(), 2);
    // Feinsand is the long text of fS, which the multi list already holds, so adding it is a
    // duplicate.
    dialog.LBEdit->setText(u"Feinsand"_s);
    dialog.LBKlar->setCurrentRow(0);
    TMessageDialogRecorder dialogs;
    dialog.BtPlusClick();
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_EQ(OneLine(dialogs.Requests[0].Text),
              OneLine(LocalizedStringFmt(3492, {TWVariant(dialog.ResString)})));
    EXPECT_EQ(dialogs.Requests[0].Caption, LocalizedString(3189));
    // The refused code leaves the rows and their order unchanged.
    EXPECT_EQ(Items(dialog.LBMultiLong), before);
    dinboden->Description()->SetUniqueCodeInput(false);
    // The selection is still the same code; with the rule off it goes in a second time, and 2 rows
    // become 3.
    dialog.BtPlusClick();
    EXPECT_EQ(dialog.LBMultiLong->count(), 3);
}

TEST_F(CodeSearchDialog, MultiFieldThroughTheFieldQuery)
{
    // Without an installed hook the query has no dialog to open.
    DictionariesUi_InstallHooks();
    TWClass_Dictionary* dinboden = Dic(u"DINBODEN"_s);
    TDictionaryQueryHelper helper;
    // The query receives the field twice, as codes and as the long texts in the same order.
    helper.InpFldType = TVQK_Multi;
    helper.FieldData = u"gS,fS"_s;
    helper.EditText = u"Grobsand, Feinsand"_s;
    QStringList shown;
    // The query blocks while its dialog is open. The timer is therefore queued beforehand and
    // fires inside the event loop of the dialog.
    QTimer::singleShot(0, [&shown] {
        auto* dialog = dynamic_cast<TDlgSearchCode*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shown = Items(dialog->LBMultiLong);
        // Row 0 is gS, so removing it leaves fS as the new content of the field.
        dialog->LBMultiLong->setCurrentRow(0);
        dialog->BtMinClick();
        dialog->ButtonOKClick();
    });
    const bool applied = ExecuteDictionaryQuery(dinboden, helper);
    // Removed before the ASSERT, which would leave the test at once on failure.
    IBorlexDictionaryInputUI::Install(nullptr);
    ASSERT_TRUE(applied);
    EXPECT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], dinboden->Codes()->SEARCH_SearchCode(u"gS"_s, false)->TranslationInputLong());
    EXPECT_EQ(helper.FieldData, u"fS"_s);
    EXPECT_TRUE(helper.QK_MultiChanged);
}

TEST_F(CodeSearchDialog, SharedStateCarriesOver)
{
    EXPECT_EQ(TDlgSearchCode::SharedSearchKind(), 0);
    EXPECT_FALSE(TDlgSearchCode::SharedFullText());
    EXPECT_EQ(TDlgSearchCode::SharedSize(), QSize(550, 550));
    {
        TDictionaryQueryHelper helper;
        TDlgSearchCode dialog(Dic(u"DINBODEN"_s), QString(), QString(), helper);
        // The size is taken over when the dialog is built, before any activation.
        EXPECT_EQ(dialog.size(), QSize(550, 550));
        dialog.FormActivate();
        dialog.RBCode->setChecked(true);
        dialog.CBFull->setChecked(true);
        dialog.resize(700, 600);
    }
    // Read after the first dialog is gone, so the values come from the shared state and not from a
    // living dialog.
    EXPECT_EQ(TDlgSearchCode::SharedSearchKind(), 1);
    EXPECT_TRUE(TDlgSearchCode::SharedFullText());
    EXPECT_EQ(TDlgSearchCode::SharedSize(), QSize(700, 600));
    TDictionaryQueryHelper helper;
    TDlgSearchCode dialog(Dic(u"DINBODEN"_s), QString(), QString(), helper);
    dialog.FormActivate();
    EXPECT_TRUE(dialog.RBCode->isChecked());
    EXPECT_TRUE(dialog.CBFull->isChecked());
    EXPECT_EQ(dialog.size(), QSize(700, 600));
}

TEST_F(CodeSearchDialog, AppendWithoutDictionary)
{
    TMessageDialogRecorder dialogs;
    QString text = u"S"_s;
    EXPECT_FALSE(AppendDictionaryCodeToEdit(nullptr, text));
    // A missing dictionary is reported to the user by one message, and the text stays as it was.
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_EQ(OneLine(dialogs.Requests[0].Text), OneLine(LocalizedString(2737)));
    EXPECT_EQ(dialogs.Requests[0].Caption, LocalizedString(4084));
    EXPECT_EQ(text, u"S"_s);
    // With the dialog the chosen code is appended behind a comma.
    DictionariesUi_InstallHooks();
    QTimer::singleShot(0, [] {
        auto* dialog = dynamic_cast<TDlgSearchCode*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // The search runs over codes here, so the typed "mS" is matched as a code and row 0 can be
        // chosen directly.
        dialog->RBCode->setChecked(true);
        dialog->LBEdit->setText(u"mS"_s);
        dialog->LBKlar->setCurrentRow(0);
        dialog->ButtonOKClick();
    });
    const bool appended = AppendDictionaryCodeToEdit(Dic(u"DINBODEN"_s), text);
    IBorlexDictionaryInputUI::Install(nullptr);
    EXPECT_TRUE(appended);
    // "S" was left untouched by the refused call above and now receives the comma and the code.
    EXPECT_EQ(text, u"S,mS"_s);
}
