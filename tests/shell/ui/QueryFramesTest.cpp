// The property frames of the query model in the property editor: typed as a user types, what each
// frame writes into its object and which controls it enables.
#include "PropertyFrameHost.h"

#include "foundation/errors/TPTO_Protokoll.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexGroupBox.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TWFRM_HintEigenschaften.h"
#include "queries/ui/TWFRM_GISQueryTemplateDestFields.h"
#include "queries/ui/TWFRM_NamedPreSelection.h"
#include "queries/ui/TWFRM_Selector.h"
#include "queries/ui/TWFRM_WQAnd.h"
#include "queries/ui/TWFRM_WQQuery.h"
#include "queries/ui/TWFRM_WQSingleQuery.h"
#include "queries/ui/TWFRM_WQSingleQueryGraphicFrame.h"
#include "queries/ui/TWFRM_WQTemplateJoin.h"
#include "queries/ui/TWFRM_WQVisuals.h"
#include "querymodel/TW_PreSelection.h"
#include "querymodel/TW_Selector.h"
#include "querymodel/TW_WQAnd.h"
#include "querymodel/TW_WQFrameQueries.h"
#include "querymodel/TW_WQOr.h"
#include "querymodel/TW_WQQueries.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQTables.h"
#include "querymodel/TW_WQTemplateDef.h"
#include "querymodel/TW_WQTemplateDestFields.h"
#include "querymodel/TW_WQTemplateJoin.h"
#include "querymodel/TW_WQVisuals.h"
#include "querymodel/TW_WQWhere.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace QueryFramesTest {

// The frame the host shows for the object, of the expected class.
template <class T> T* ShownFrame(TPropertyFrameHost& host, TW_Borlex* object)
{
    host.Handler.SetPropertyObject(object);
    QCoreApplication::processEvents();
    auto* frame = dynamic_cast<T*>(host.Frame(0));
    EXPECT_NE(frame, nullptr) << typeid(T).name();
    return frame;
}

void TypeText(QWidget* edit, const QString& text)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// A query with one template sub-query over two tables and one condition.
std::unique_ptr<TWClass_WQQuery> TemplateQuery()
{
    auto query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
    query->SetQueryName(u"Wells"_s);
    TWClass_WQSingleQuery* single = query->SingleQueries()->AddSingleQuery();
    single->SetQueryName(u"Deep"_s);
    single->SetQueryType(wqsqt_UserTemplate);
    single->Tables()->AddTables({u"BORLEX_LOC_LOCREG"_s});
    single->TemplateDef()->TemplateJoin()->SetFrom(u"BORLEX_LOC_LOCREG"_s);
    single->SetDefaultTemplateFieldsToTable(u"BORLEX_LOC_LOCREG"_s, templateFields_Where);
    single->SetDefaultTemplateFieldsToTable(u"BORLEX_LOC_LOCREG"_s, templateFields_Dest);
    single->Where()->AddOr()->AddAnd(u"BORLEX_LOC_LOCREG.LONGNAME"_s, u"='B1'"_s, true);
    return query;
}

class QueryFrames : public ::testing::Test
{
protected:
    void SetUp() override { RegisterFrameClasses(); }
};

// Typing ":?" into a condition makes it a parameter condition: its group is enabled at once, and
// disabled again with the interval edit when the mark goes.
TEST_F(QueryFrames, TheParameterGroupFollowsTheConditionText)
{
    auto query = TemplateQuery();
    TWClass_WQAnd* condition = query->FirstSingleQuery()->Where()->Item(0)->AndAt(0);
    TPropertyFrameHost host;
    auto* frame = ShownFrame<TWFRM_WQAnd>(host, condition);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->GBParam()->isEnabled());
    TypeText(frame->EDCondition(), u"=:?"_s);
    EXPECT_EQ(condition->Condition(), u"=:?"_s);
    EXPECT_TRUE(frame->GBParam()->isEnabled());
    EXPECT_FALSE(frame->EDDistance()->isEnabled());
    QTest::mouseClick(frame->CBDistance(), Qt::LeftButton, {}, QPoint(5, frame->CBDistance()->height() / 2));
    EXPECT_TRUE(condition->AddDistanceValue());
    EXPECT_TRUE(frame->EDDistance()->isEnabled());
    // A new default value: the run-time values of the tree go, so the next run starts from it.
    condition->RuntimeParam = u"old"_s;
    TypeText(frame->EDDefaultValue(), u" 10 "_s);
    EXPECT_EQ(condition->DefaultValue(), u" 10 "_s);
    EXPECT_TRUE(condition->RuntimeParam.isEmpty());
    frame->EDCondition()->setFocus();
    QTest::keyClick(frame->EDCondition(), Qt::Key_End);
    QTest::keyClick(frame->EDCondition(), Qt::Key_Backspace);
    QTest::keyClick(frame->EDCondition(), Qt::Key_Backspace);
    EXPECT_EQ(condition->Condition(), u"="_s);
    EXPECT_FALSE(frame->GBParam()->isEnabled());
    EXPECT_FALSE(frame->EDDistance()->isEnabled());
    EXPECT_FALSE(host.Notes.empty());
}

// A user's statement has no where tree to combine and no template to preview.
TEST_F(QueryFrames, AUserStatementDisablesTheCombinationAndThePreview)
{
    auto query = TemplateQuery();
    TWClass_WQSingleQuery* single = query->FirstSingleQuery();
    TPropertyFrameHost host;
    auto* frame = ShownFrame<TWFRM_WQSingleQuery>(host, single);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->GBTree()->isEnabled());
    EXPECT_TRUE(frame->BTSQL1()->isEnabled());
    QTest::mouseClick(frame->RBUserSQL(), Qt::LeftButton, {}, QPoint(5, frame->RBUserSQL()->height() / 2));
    EXPECT_EQ(single->QueryType(), wqsqt_UserSQL);
    EXPECT_FALSE(frame->GBTree()->isEnabled());
    EXPECT_FALSE(frame->BTSQL1()->isEnabled());
    QTest::mouseClick(frame->RBTemplate(), Qt::LeftButton, {}, QPoint(5, frame->RBTemplate()->height() / 2));
    EXPECT_EQ(single->QueryType(), wqsqt_UserTemplate);
    EXPECT_TRUE(frame->BTSQL1()->isEnabled());
    // The name is kept without trailing blanks.
    TypeText(frame->EDName(), u"Deeper  "_s);
    EXPECT_EQ(single->QueryName(), u"Deeper"_s);
}

// The preview shows the statement below a project (its id as placeholder) and below the database.
TEST_F(QueryFrames, ThePreviewShowsTheProjectAndTheDatabaseStatement)
{
    auto query = TemplateQuery();
    TWClass_WQSingleQuery* single = query->FirstSingleQuery();
    TPropertyFrameHost host;
    auto* frame = ShownFrame<TWFRM_WQSingleQuery>(host, single);
    ASSERT_NE(frame, nullptr);
    QStringList shown;
    QString caption;
    const TProtocolDialogHook previous =
        SetProtocolDialogHook([&](const QStringList& lines, const QString& title, const QString&, bool, int,
                                  int, bool, const QString&) {
            shown = lines;
            caption = title;
            return true;
        });
    QTest::mouseClick(frame->BTSQL1(), Qt::LeftButton);
    SetProtocolDialogHook(previous);
    EXPECT_EQ(caption, LocalizedString(1951));
    const qsizetype project = shown.indexOf(LocalizedString(3479) + u' ' + LocalizedStringColon(2084));
    const qsizetype database = shown.indexOf(LocalizedString(3479) + u' ' + LocalizedStringColon(2324));
    ASSERT_GE(project, 0) << shown.join(u'\n').toStdString();
    ASSERT_GT(database, project);
    const QString projectStatement = shown.value(project + 3);
    const QString databaseStatement = shown.value(database + 3);
    EXPECT_TRUE(projectStatement.contains(u"'$PRJID"_s)) << projectStatement.toStdString();
    EXPECT_FALSE(databaseStatement.contains(u"$PRJID"_s)) << databaseStatement.toStdString();
    EXPECT_TRUE(databaseStatement.startsWith(u"SELECT"_s)) << databaseStatement.toStdString();
    EXPECT_TRUE(databaseStatement.contains(u"LONGNAME"_s));
}

// A FROM text typed over three lines is stored as one line.
TEST_F(QueryFrames, AFromTextOfThreeLinesIsStoredAsOneLine)
{
    auto query = TemplateQuery();
    TWClass_WQTemplateJoin* join = query->FirstSingleQuery()->TemplateDef()->TemplateJoin();
    TPropertyFrameHost host;
    auto* frame = ShownFrame<TWFRM_WQTemplateJoin>(host, join);
    ASSERT_NE(frame, nullptr);
    TBorlexMemo* memo = frame->EDFrom();
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_Delete);
    QTest::keyClicks(memo, u"LOCREG"_s);
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, u"LEFT JOIN HEAD"_s);
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, u"ON (LOCREG.LOCID = HEAD.LOCID)  "_s);
    EXPECT_EQ(join->From(), u"LOCREG LEFT JOIN HEAD ON (LOCREG.LOCID = HEAD.LOCID)"_s);
}

// A data type typed as its caption with the code in brackets stores the code.
TEST_F(QueryFrames, ADataTypeEntryStoresTheCodeInItsBrackets)
{
    auto selection = TW_Borlex::CreateRoot<TWClass_PreSelection>();
    auto selector = TW_Borlex::CreateRoot<TWClass_Selector>();
    TPropertyFrameHost host;
    auto* frame = ShownFrame<TWFRM_Selector>(host, selector.get());
    ASSERT_NE(frame, nullptr);
    TypeText(frame->EDObject(), u"Water analysis [WAS]"_s);
    EXPECT_EQ(selector->SelectionObject(), u"WAS"_s);
    TypeText(frame->EDName(), u"Nitrate"_s);
    EXPECT_EQ(selector->SelectorName(), u"Nitrate"_s);
    TypeText(frame->TextMemo(), u"$NO3$ > 10 "_s);
    EXPECT_EQ(selector->ExpressionMacro(), u"$NO3$ > 10"_s);
}

// A system query of the user-template kind has no name of its own in the tree and no sequence.
TEST_F(QueryFrames, ATemplateSystemQueryDisablesItsNameAndSequence)
{
    auto query = TemplateQuery();
    query->SetQueryType(wqwqt_SysExecute);
    TPropertyFrameHost host;
    auto* frame = ShownFrame<TWFRM_WQQuery>(host, query.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->EDName()->isEnabled());
    QTest::mouseClick(frame->RBTSysTemplate(), Qt::LeftButton, {},
                      QPoint(5, frame->RBTSysTemplate()->height() / 2));
    EXPECT_EQ(query->QueryType(), wqwqt_SysTemplate);
    EXPECT_FALSE(frame->EDName()->isEnabled());
    EXPECT_FALSE(frame->CBSeq()->isEnabled());
    EXPECT_FALSE(frame->EDRepName()->isEnabled());
}

// Inside the frame queries of a graphic frame the parts get the frames of that place.
TEST_F(QueryFrames, FrameQueriesGetTheFramesOfTheirPlace)
{
    auto frameQueries = TW_Borlex::CreateRoot<TWClass_WQFrameQueries>();
    TWClass_WQSingleQuery* single = frameQueries->Queries()->AddSingleQuery();
    single->SetQueryName(u"Layers"_s);
    const TBorlexFrameClasses& registry = FrameClassRegistry();
    EXPECT_EQ(registry.FindClass(single, frameQueries.get()),
              &FrameClassOf<TWFRM_WQSingleQueryGraphicFrame>());
    EXPECT_EQ(registry.FindClass(single->TemplateDef(), frameQueries.get()),
              &FrameClassOf<TWFRM_HintEigenschaften>());
    EXPECT_EQ(registry.FindClass(single->TemplateDef()->TemplateDestFields(), frameQueries.get()),
              &FrameClassOf<TWFRM_GISQueryTemplateDestFields>());
    auto query = TemplateQuery();
    EXPECT_EQ(registry.FindClass(query->FirstSingleQuery(), query.get()),
              &FrameClassOf<TWFRM_WQSingleQuery>());
    auto selection = TW_Borlex::CreateRoot<TWClass_PreSelection>();
    EXPECT_EQ(registry.FindClass(selection.get(), selection.get()), &FrameClassOf<TWFRM_NamedPreSelection>());

    TPropertyFrameHost host;
    auto* frame = ShownFrame<TWFRM_WQSingleQueryGraphicFrame>(host, single);
    ASSERT_NE(frame, nullptr);
    // The name is changed through the name dialog only, and the preview is left out.
    EXPECT_TRUE(frame->EDName()->isReadOnly());
    EXPECT_EQ(frame->BTSQL1(), nullptr);
}

} // namespace QueryFramesTest
