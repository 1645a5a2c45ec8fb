// The list of the codes a layer-query code expression finds: shown modally over the active window,
// its lines sorted by a click on a column's header, closed with OK; without a dictionary the user is
// told so.
#include "../CodeListTestSupport.h"
#include "ButtonHintCheck.h"
#include "MessageDialogRecorder.h"
#include "ModalDialogAnswers.h"

#include "dictionaries/model/TW_Dictionary.h"
#include "dictionaries/model/TW_DictionaryDescription.h"
#include "dictionaries/ui/TDlgQueryCode.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/resources/TW_UserLanguage.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace CodeListTestSupport;

namespace QueryCodeDialogTestDetail {

// The lines of the list as "code text".
QStringList Lines(const QTreeWidget& list)
{
    QStringList lines;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        lines.append(list.topLevelItem(i)->text(0) + u' ' + list.topLevelItem(i)->text(1));
    return lines;
}

void ClickHeader(QTreeWidget& list, int column)
{
    QHeaderView* header = list.header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
}

class QueryCodeDialog : public DefaultCodeLists
{
protected:
    void SetUp() override
    {
        DefaultCodeLists::SetUp();
        // The long texts of the examples are the German ones.
        SetUserDataInputLanguage(gstr_german);
    }
    void TearDown() override
    {
        SetUserDataInputLanguage(0);
        DefaultCodeLists::TearDown();
    }
};

} // namespace QueryCodeDialogTestDetail

using namespace QueryCodeDialogTestDetail;

TEST_F(QueryCodeDialog, ListsTheSubtreeAndSortsByTheClickedColumn)
{
    // Sorting follows the user's locale.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct TRestore
    {
        QLocale Locale;
        ~TRestore() { QLocale::setDefault(Locale); }
    } restore{before};
    TWClass_Dictionary* dictionary = Dic(u"DINBODEN"_s);
    bool seen = false;
    QStringList shown;
    QStringList byText;
    QStringList byCode;
    QStringList headers;
    QStringList buttonsSayingNothing;
    QString title;
    QString expression;
    OnModal<TDlgQueryCode>(
        [&](TDlgQueryCode& dialog) {
            auto* list = dialog.findChild<QTreeWidget*>(u"LVCodes"_s);
            ASSERT_NE(list, nullptr);
            title = dialog.windowTitle();
            expression = dialog.findChild<QLabel*>(u"LBCodes"_s)->text();
            headers = {list->headerItem()->text(0), list->headerItem()->text(1)};
            buttonsSayingNothing = ButtonsThatSayNothing(dialog);
            shown = Lines(*list);
            ClickHeader(*list, 1);
            byText = Lines(*list);
            ClickHeader(*list, 0);
            byCode = Lines(*list);
            QTest::mouseClick(dialog.findChild<QPushButton*>(u"BtOK"_s), Qt::LeftButton);
        },
        &seen);
    ShowDictionaryCodeMatches(dictionary, u"INTREE(G)"_s);
    ASSERT_TRUE(seen);
    EXPECT_EQ(title, LocalizedString(1747) + u": "_s + dictionary->Description()->DisplayName());
    EXPECT_EQ(expression, u"INTREE(G)"_s);
    EXPECT_EQ(headers, (QStringList{LocalizedString(1778), LocalizedString(1160)}));
    EXPECT_TRUE(buttonsSayingNothing.isEmpty()) << buttonsSayingNothing.join(u", "_s).toStdString();
    // The tree's order.
    EXPECT_EQ(shown, (QStringList{u"G Kies"_s, u"fG Feinkies"_s, u"mG Mittelkies"_s, u"gG Grobkies"_s}));
    EXPECT_EQ(byText, (QStringList{u"fG Feinkies"_s, u"gG Grobkies"_s, u"G Kies"_s, u"mG Mittelkies"_s}));
    // Letters first, their case after: "G" before "gG".
    EXPECT_EQ(byCode, (QStringList{u"fG Feinkies"_s, u"G Kies"_s, u"gG Grobkies"_s, u"mG Mittelkies"_s}));
}

// The mask of one capital letter lists neither the secondary component of the same letter nor
// anything for an empty expression.
TEST_F(QueryCodeDialog, AnEmptyExpressionListsNothingAndNoDictionaryIsSaid)
{
    for (const auto& [expression, expected] :
         std::vector<std::pair<QString, QStringList>>{{u"S%"_s, {u"S Sand"_s, u"Sst Sandstein"_s}}, {QString(), {}}}) {
        bool seen = false;
        QStringList shown;
        OnModal<TDlgQueryCode>(
            [&](TDlgQueryCode& dialog) {
                shown = Lines(*dialog.findChild<QTreeWidget*>(u"LVCodes"_s));
                dialog.accept();
            },
            &seen);
        QLineEdit edit;
        edit.setText(expression);
        ShowDictionaryCodeMatchesForEdit(Dic(u"S3PETRO"_s), edit);
        ASSERT_TRUE(seen);
        EXPECT_EQ(shown, expected) << expression.toStdString();
    }
    TMessageDialogRecorder messages;
    QLineEdit edit;
    edit.setText(u"S%"_s);
    ShowDictionaryCodeMatchesForEdit(nullptr, edit);
    EXPECT_EQ(messages.Texts(), QStringList{LocalizedString(2737)});
    EXPECT_EQ(messages.Captions(), QStringList{LocalizedString(4084)});
}
