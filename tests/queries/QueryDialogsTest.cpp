// The parameter and sequence dialogs of object queries, on the real database of each backend: what
// the user types goes to the conditions as bound values, refusals keep the dialog open.
#include "MessageDialogRecorder.h"
#include "QueryDatabaseSupport.h"
#include "TestDictionaries.h"

#include "database/model/TW_BorlexApplication.h"
#include "dictionaries/model/TW_Dictionary.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_AutomationState.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexDateEdit.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexListBox.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexSpeedButton.h"
#include "queries/commands/TWQ_QueryParamsModel.h"
#include "queries/commands/TWQ_QuerySequenceModel.h"
#include "queries/objectqueries/sql/TW_WQWOMQuery.h"
#include "queries/ui/TDlgGetQueryPars.h"
#include "queries/ui/TDlg_Query_Sequence.h"
#include "querymodel/TW_WQAnd.h"
#include "querymodel/TW_WQOr.h"
#include "querymodel/TW_WQQueries.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQTables.h"
#include "querymodel/TW_WQTemplateDef.h"
#include "querymodel/TW_WQTemplateJoin.h"
#include "querymodel/TW_WQVisuals.h"
#include "querymodel/TW_WQWhere.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_TableStructure.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace QueryDialogsTest {

const QString LocReg = u"BORLEX_LOC_LOCREG"_s;
const QString Head = u"BORLEX_LOC_BHHEAD"_s;

// A template over the location register left-joined with the master data (final depth INVZEND).
void SetBoreholeTemplate(TWClass_WQSingleQuery& single, const QString& name)
{
    single.SetQueryName(name);
    single.Tables()->AddTables({LocReg, Head});
    single.TemplateDef()->TemplateJoin()->SetFrom(LocReg + u" LEFT JOIN "_s + Head + u" ON ("_s + LocReg +
                                                  u".PRJ_ID = "_s + Head + u".PRJ_ID) AND ("_s + LocReg +
                                                  u".LOCID = "_s + Head + u".LOCID)"_s);
    single.SetDefaultTemplateFieldsToTable(LocReg, templateFields_Where);
    single.SetDefaultTemplateFieldsToTable(LocReg, templateFields_Dest);
    single.Visuals()->AddVisual(LocReg + u".LONGNAME"_s);
}

// The errors the dialogs show, by text number, while it lives.
struct TShownErrors
{
    TShownErrors()
    {
        FOld = SetApplicationExceptionHook([this](const std::exception& e) {
            const auto* error = dynamic_cast<const EBorlexError*>(&e);
            Numbers.append(error ? error->WDError() : 0);
            Messages.append(error ? error->Message() : QString());
        });
    }
    ~TShownErrors() { SetApplicationExceptionHook(std::move(FOld)); }
    QList<uint16_t> Numbers;
    QStringList Messages;

private:
    TApplicationExceptionHook FOld;
};

// Every modal window that opens while it lives is counted and closed.
struct TModalWatch
{
    TModalWatch()
    {
        FTimer.setInterval(20);
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ++Count;
                modal->close();
            }
        });
        FTimer.start();
    }
    int Count = 0;

private:
    QTimer FTimer;
};

uint16_t ErrorNumber(const std::function<void()>& action)
{
    try {
        action();
    } catch (const EBorlexError& error) {
        return error.WDError();
    }
    return 0;
}

class QueryDialogs : public QueryDatabaseTest
{
protected:
    void SetUp() override
    {
        QueryDatabaseTest::SetUp();
        FQuery = MakeRunQuery(wqqrt_loc, wqsqt_UserTemplate, FSingle);
        FQuery->SetQueryName(u"Boreholes"_s);
        SetBoreholeTemplate(*FSingle, u"Deep ones"_s);
    }
    TWClass_WQAnd& AddParam(const QString& field, const QString& condition, bool required)
    {
        return *FSingle->Where()->AddOr()->AddAnd(field, condition, required);
    }
    // The dialog shown (its rows built), not modal.
    std::unique_ptr<TDlgGetQueryPars> ShowDialog()
    {
        auto dialog = std::make_unique<TDlgGetQueryPars>(&Database(), *FSingle);
        dialog->show();
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        return dialog;
    }
    static void TypeInto(QWidget* control, const QString& text)
    {
        control->setFocus();
        if (auto* edit = dynamic_cast<QLineEdit*>(control))
            edit->selectAll();
        QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(control, Qt::Key_Delete);
        QTest::keyClicks(control, text);
    }
    void RunQuery()
    {
        auto runner = TW_Borlex::CreateRoot<TWClass_WQWOMQuery>();
        FQuery->Executed = false;
        runner->ExecuteWOMQuery(Database(), *FQuery, nullptr, WQParamsSource(tsqps_DisableDialog));
    }
    QStringList ResultNames() const
    {
        QStringList names;
        for (const QString& line : ResultLines(*FQuery))
            names.append(line.section(u'|', 1));
        names.sort();
        return names;
    }

    std::unique_ptr<TWClass_WQQuery> FQuery;
    TWClass_WQSingleQuery* FSingle = nullptr;
};

// Required labels are red, optional ones blue; fixed conditions are shown as they stand.
TEST_P(QueryDialogs, RequiredParametersAreRedAndOptionalOnesBlue)
{
    BORLEX_OPEN_QUERY_DATABASE();
    AddParam(Head + u".INVZEND"_s, u">=:?"_s, true);
    FSingle->Where()->Item(0)->AddAnd(LocReg + u".LOCTYPE"_s, u"='BOREHOLE'"_s, true);
    AddParam(LocReg + u".LONGNAME"_s, u"LIKE :?"_s, false);
    const auto dialog = ShowDialog();
    ASSERT_EQ(dialog->ParamControls().size(), 2u);
    const QColor required = dialog->ParamControls()[0].Label->palette().color(QPalette::WindowText);
    const QColor optional = dialog->ParamControls()[1].Label->palette().color(QPalette::WindowText);
    EXPECT_EQ(required, QColor(255, 0, 0));
    EXPECT_EQ(optional, QColor(0, 0, 255));
    QStringList captions;
    for (const TBorlexLabel* label : dialog->RowLabels())
        captions.append(label->text());
    // If, the parameter, "And" between the conditions, the fixed condition; "Or", the optional one.
    ASSERT_EQ(captions.size(), 6);
    EXPECT_EQ(captions[0], LocalizedString(2400));
    EXPECT_EQ(captions[2], LocalizedString(2402));
    EXPECT_TRUE(captions[3].endsWith(u"='BOREHOLE'"_s)) << captions[3].toStdString();
    EXPECT_EQ(captions[4], LocalizedString(2401));
    EXPECT_EQ(dialog->ParamControls()[0].Operator->text(), u">="_s);
    EXPECT_TRUE(dialog->HintLabel()->text().contains(u"not in"_s));
    EXPECT_EQ(dialog->CaptionLabel()->text(), LocalizedStringFmt(2513, {u"Deep ones"_s, u"Boreholes"_s}));
}

// A required date parameter without a value opens with today's date, an optional one empty, both in
// the model's rows and in the dialog's date editors.
TEST_P(QueryDialogs, ARequiredDateOpensWithTodayAndAnOptionalOneEmpty)
{
    BORLEX_OPEN_QUERY_DATABASE();
    AddParam(Head + u".DRILLDATE"_s, u">=:?"_s, true);
    AddParam(Head + u".DRILLDATE"_s, u"<=:?"_s, false);
    // Days since 30 December 1899, the date numbers of the program; read around the dialog, so that
    // a run at midnight still finds one of them.
    const auto today = [] { return double(QDate(1899, 12, 30).daysTo(QDate::currentDate())); };
    const double before = today();
    TWQ_QueryParamsModel model(&Database(), *FSingle);
    model.BuildRows();
    const auto dialog = ShowDialog();
    const double after = today();
    const std::vector<size_t> params = model.ParamRows();
    ASSERT_EQ(params.size(), 2u);
    const TWQ_QueryParamsModel::TRow& required = model.Rows()[params[0]];
    const TWQ_QueryParamsModel::TRow& optional = model.Rows()[params[1]];
    EXPECT_EQ(required.Control, TWQ_QueryParamsModel::TValueControl::Date);
    EXPECT_TRUE(required.DateTime == before || required.DateTime == after) << required.DateTime;
    EXPECT_EQ(optional.Control, TWQ_QueryParamsModel::TValueControl::Date);
    EXPECT_EQ(optional.DateTime, 0);

    ASSERT_EQ(dialog->ParamControls().size(), 2u);
    const auto* requiredEdit = dynamic_cast<const TBorlexDateEdit*>(dialog->ParamControls()[0].Value);
    const auto* optionalEdit = dynamic_cast<const TBorlexDateEdit*>(dialog->ParamControls()[1].Value);
    ASSERT_NE(requiredEdit, nullptr);
    ASSERT_NE(optionalEdit, nullptr);
    EXPECT_TRUE(requiredEdit->GetValue() == before || requiredEdit->GetValue() == after)
        << requiredEdit->GetValue();
    EXPECT_FALSE(requiredEdit->text().isEmpty());
    EXPECT_EQ(optionalEdit->GetValue(), 0);
    EXPECT_TRUE(optionalEdit->text().trimmed().isEmpty()) << optionalEdit->text().toStdString();
}

// The refusals of OK: each names its entry, focuses its control and keeps the dialog open.
TEST_P(QueryDialogs, RefusedEntriesKeepTheDialogOpenWithTheControlFocused)
{
    BORLEX_OPEN_QUERY_DATABASE();
    struct TCase
    {
        const char* What;
        QString Field;
        QString Operator;
        QString Value;
        uint16_t Error;
        bool OnOperator;
    };
    const TCase cases[] = {
        {"empty required value", Head + u".INVZEND"_s, u">="_s, QString(), 7993, false},
        {"empty operator", Head + u".INVZEND"_s, QString(), u"5"_s, 7992, true},
        {"an operator that rewrites the query", Head + u".INVZEND"_s, u"= 1 OR 1=1"_s, u"5"_s, 10282, true},
        {"a number that is none", Head + u".INVZEND"_s, u">="_s, u"five"_s, 10276, false},
        {"a list that does not read", Head + u".INVZEND"_s, u"IN"_s, u"1,,2"_s, 10272, false},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.What);
        FSingle->Where()->FreeAll();
        TWClass_WQAnd& condition = AddParam(testCase.Field, u">=:?"_s, true);
        const auto dialog = ShowDialog();
        ASSERT_EQ(dialog->ParamControls().size(), 1u);
        const TDlgGetQueryPars::TParamControls& controls = dialog->ParamControls()[0];
        EXPECT_TRUE(controls.Value->isVisible());
        TypeInto(controls.Operator, testCase.Operator);
        TypeInto(controls.Value, testCase.Value);
        TShownErrors errors;
        QTest::mouseClick(dialog->ButtonOK(), Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(errors.Numbers, QList<uint16_t>{testCase.Error});
        // A refused value names its field as the dialog shows it, not by its database column.
        if (testCase.Error == 10276 && !errors.Messages.isEmpty()) {
            EXPECT_TRUE(errors.Messages.front().contains(controls.Label->text().trimmed()))
                << errors.Messages.front().toStdString() << " | " << controls.Label->text().toStdString();
            EXPECT_FALSE(errors.Messages.front().contains(u"INVZEND"_s))
                << errors.Messages.front().toStdString();
        }
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_NE(dialog->result(), QDialog::Accepted);
        QWidget* focused = testCase.OnOperator ? static_cast<QWidget*>(controls.Operator) : controls.Value;
        EXPECT_EQ(QApplication::focusWidget(), focused) << focused->objectName().toStdString();
        EXPECT_TRUE(condition.FinalValues.isEmpty());
    }
}

// What OK hands to the conditions: typed, bound values that the query then runs with.
TEST_P(QueryDialogs, AcceptedValuesAreBoundAndTheQueryRunsWithThem)
{
    BORLEX_OPEN_QUERY_DATABASE();
    AddStandardBoreholes();
    AddBorehole(u"PRJ001"_s, 4, u"Ab Well"_s, u"ab"_s, u"7"_s);
    struct TCase
    {
        const char* What;
        QString Field;
        bool Required;
        QString Operator;
        QString Value;
        QList<TWDO_SQLValue> Bound;
        QStringList Found;
        // PostgreSQL has no LIKE on numbers: that case is only bound, not run.
        bool Run = true;
    };
    const TCase cases[] = {
        // A decimal comma is a decimal point.
        {"a number",
         Head + u".INVZEND"_s,
         true,
         u">="_s,
         u"11,5"_s,
         {TWDO_SQLValue::FromNumber(11.5)},
         {u"B2"_s, u"B3"_s}},
        // LIKE binds the text as typed, also on a numeric field: no quotes in the value.
        {"LIKE on a number field",
         Head + u".INVZEND"_s,
         true,
         u"like"_s,
         u"abc"_s,
         {TWDO_SQLValue::FromText(u"abc"_s)},
         {},
         false},
        {"LIKE on a text",
         LocReg + u".LONGNAME"_s,
         true,
         u"LIKE"_s,
         u"Ab%"_s,
         {TWDO_SQLValue::FromText(u"Ab%"_s)},
         {u"Ab Well"_s}},
        // Each item of a numeric IN is bound as a number of its own.
        {"IN of numbers",
         Head + u".INVZEND"_s,
         true,
         u"IN"_s,
         u"5,20"_s,
         {TWDO_SQLValue::FromNumber(5), TWDO_SQLValue::FromNumber(20)},
         {u"B1"_s, u"B3"_s}},
        // An optional entry left empty leaves its condition out.
        {"an empty optional text",
         LocReg + u".LONGNAME"_s,
         false,
         u"="_s,
         QString(),
         {},
         {u"Ab Well"_s, u"B1"_s, u"B2"_s, u"B3"_s}},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.What);
        FSingle->Where()->FreeAll();
        TWClass_WQAnd& condition = AddParam(testCase.Field, u"=:?"_s, testCase.Required);
        const auto dialog = ShowDialog();
        ASSERT_EQ(dialog->ParamControls().size(), 1u);
        TypeInto(dialog->ParamControls()[0].Operator, testCase.Operator);
        TypeInto(dialog->ParamControls()[0].Value, testCase.Value);
        TShownErrors errors;
        QTest::mouseClick(dialog->ButtonOK(), Qt::LeftButton);
        EXPECT_TRUE(errors.Numbers.isEmpty()) << errors.Numbers.size();
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(condition.FinalValues, testCase.Bound);
        EXPECT_EQ(condition.RuntimeParam, testCase.Value);
        EXPECT_EQ(condition.LastParamValue(), testCase.Value);
        if (!testCase.Run)
            continue;
        RunQuery();
        EXPECT_EQ(ResultNames(), testCase.Found);
    }
}

// Every dictionary control sends the code of the long text entered, the 27th of 30 too.
TEST_P(QueryDialogs, EveryDictionaryControlSendsTheCode)
{
    BORLEX_OPEN_QUERY_DATABASE();
    TTestDictionaries dictionaries;
    dictionaries.Add(u"ZZWELL"_s, 0, QString(), [](TWClass_Dictionary& dictionary) {
        TTestDictionaries::AddCode(dictionary, u"DW"_s, u"Deep well"_s, u"Deep well"_s);
        TTestDictionaries::AddCode(dictionary, u"SW"_s, u"Shallow well"_s, u"Shallow well"_s);
    });
    TWClass_TableStructure* head = Database().DatabaseOTD()->TableStructureByDescriptor(u"BHHEAD"_s);
    ASSERT_NE(head, nullptr);
    TWClass_FieldDef* field = head->FieldDefs()->FindFieldDef(u"LONGNAME"_s);
    ASSERT_NE(field, nullptr);
    field->SetField_Dic(u"ZZWELL"_s);
    field->SetDictionaryInputType(TVQK_Single);
    std::vector<TWClass_WQAnd*> conditions;
    for (int i = 0; i < 30; ++i)
        conditions.push_back(&AddParam(Head + u".LONGNAME"_s, u"=:?"_s, false));
    const auto dialog = ShowDialog();
    ASSERT_EQ(dialog->ParamControls().size(), 30u);
    TypeInto(dialog->ParamControls()[26].Value, u"Shallow well"_s);
    TypeInto(dialog->ParamControls()[0].Value, u"Deep well"_s);
    QTest::mouseClick(dialog->ButtonOK(), Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(conditions[26]->FinalValues, QList<TWDO_SQLValue>{TWDO_SQLValue::FromText(u"SW"_s)});
    EXPECT_EQ(conditions[0]->FinalValues, QList<TWDO_SQLValue>{TWDO_SQLValue::FromText(u"DW"_s)});
    // What the user typed stays the long text.
    EXPECT_EQ(conditions[26]->RuntimeParam, u"Shallow well"_s);
    EXPECT_TRUE(conditions[5]->FinalValues.isEmpty());
}

// After OK: a required parameter without value is an error; parameters that leave no restriction
// ask first, and No stops the run.
TEST_P(QueryDialogs, TheChecksAfterOK)
{
    BORLEX_OPEN_QUERY_DATABASE();
    TWClass_WQAnd& required = AddParam(Head + u".INVZEND"_s, u">=:?"_s, true);
    TWQ_QueryParamsModel model(&Database(), *FSingle);
    EXPECT_EQ(ErrorNumber([&] { model.CheckAfterOK(); }), 2511);

    FSingle->Where()->FreeAll();
    TWClass_WQAnd& optional = AddParam(LocReg + u".LONGNAME"_s, u"=:?"_s, false);
    TWQ_QueryParamsModel optionalModel(&Database(), *FSingle);
    optionalModel.BuildRows();
    TWQ_QueryParamsModel::TEntry empty;
    empty.Operator = u"="_s;
    optionalModel.Accept({empty});
    {
        TMessageDialogRecorder dialogs(mrNo);
        EXPECT_FALSE(optionalModel.CheckAfterOK());
        ASSERT_EQ(dialogs.Texts().size(), 1);
        EXPECT_EQ(dialogs.Texts()[0].simplified(), LocalizedString(1913).simplified());
        EXPECT_EQ(dialogs.Captions(), QStringList{LocalizedString(2370)});
    }
    {
        TMessageDialogRecorder dialogs(mrYes);
        EXPECT_TRUE(optionalModel.CheckAfterOK());
    }
    // A restriction given asks nothing.
    TWQ_QueryParamsModel::TEntry value;
    value.Operator = u"="_s;
    value.Value = u"B1"_s;
    optionalModel.Accept({value});
    TMessageDialogRecorder none(mrNo);
    EXPECT_TRUE(optionalModel.CheckAfterOK());
    EXPECT_TRUE(none.Requests.empty());
    (void)required;
    (void)optional;
}

// A sub-query that belongs to no query needs no parameters: true, and nothing is shown. While an
// automation request runs both questions answer false without a window.
TEST_P(QueryDialogs, NoWindowWithoutAQueryOrDuringAutomation)
{
    BORLEX_OPEN_QUERY_DATABASE();
    AddParam(Head + u".INVZEND"_s, u">=:?"_s, true);
    auto loose = TW_Borlex::CreateRoot<TWClass_WQSingleQuery>();
    loose->Where()->AddOr()->AddAnd(Head + u".INVZEND"_s, u">=:?"_s, true);
    TModalWatch watch;
    EXPECT_TRUE(ShowQueryParamsDialog(nullptr, loose.get()));
    AutomationState().AutomationQuietMode = true;
    const bool params = ShowQueryParamsDialog(nullptr, FSingle);
    const bool sequence = ShowQuerySequenceDialog(nullptr, FQuery.get());
    AutomationState().AutomationQuietMode = false;
    EXPECT_FALSE(params);
    EXPECT_FALSE(sequence);
    EXPECT_EQ(watch.Count, 0);
    // The installed questions reach the dialogs through the application object.
    TWClass_BorlexApplication& application = CreateBorlexApplication();
    application.OnUIInputQueryParams = &ShowQueryParamsDialog;
    auto builder = TW_Borlex::CreateRoot<TWClass_WQQueryHelper>();
    EXPECT_FALSE(builder->ParamsNeeded(&Database(), *FSingle, WQParamsSource(tsqps_DefaultValue)));
    FreeBorlexApplication();
    EXPECT_EQ(watch.Count, 1);
}

// The sequence dialog works on copies: Cancel leaves the query's sequence as it was, OK hands the
// chosen copies over; a sub-query added twice keeps two sets of parameters.
TEST_P(QueryDialogs, TheSequenceDialogWorksOnCopies)
{
    BORLEX_OPEN_QUERY_DATABASE();
    AddParam(Head + u".INVZEND"_s, u">=:?"_s, true);
    TWClass_WQSingleQuery* other = FQuery->SingleQueries()->AddSingleQuery();
    SetBoreholeTemplate(*other, u"All of them"_s);
    FQuery->Queries()->SetExecuteSequence(true);
    const QByteArray before = FQuery->Queries()->SequenceQueries()->SaveToBytes();

    TWQ_QuerySequenceModel empty(&Database(), *FQuery);
    EXPECT_FALSE(empty.Accept());

    int asked = 0;
    const auto give = [&](const QString& value) {
        return [this, &asked, value](TWClass_WQSingleQuery& single) {
            ++asked;
            TWQ_QueryParamsModel model(&Database(), single);
            TWQ_QueryParamsModel::TEntry entry;
            entry.Operator = u">="_s;
            entry.Value = value;
            model.Accept({entry});
            return true;
        };
    };
    const auto refuse = [&asked](TWClass_WQSingleQuery&) {
        ++asked;
        return false;
    };
    {
        TWQ_QuerySequenceModel model(&Database(), *FQuery);
        // A cancelled parameter dialog adds nothing; a sub-query without parameters asks nothing.
        EXPECT_FALSE(model.Add(0, refuse));
        EXPECT_EQ(model.Work().Count(), 0);
        EXPECT_TRUE(model.Add(1, refuse));
        EXPECT_EQ(asked, 1);
        EXPECT_TRUE(model.Add(0, give(u"10"_s)));
        EXPECT_TRUE(model.Add(0, give(u"20"_s)));
        ASSERT_EQ(model.Work().Count(), 3);
        EXPECT_EQ(model.MoveUp({2}), std::vector<int>{1});
        EXPECT_FALSE(model.CanChangeParams({0}));
        EXPECT_TRUE(model.CanChangeParams({1}));
        // Without OK the query keeps its sequence.
    }
    EXPECT_EQ(FQuery->Queries()->SequenceQueries()->SaveToBytes(), before);
    TWQ_QuerySequenceModel model(&Database(), *FQuery);
    ASSERT_TRUE(model.Add(0, give(u"10"_s)));
    ASSERT_TRUE(model.Add(0, give(u"20"_s)));
    ASSERT_TRUE(model.Accept());
    const TWClass_WQSingleQueries* sequence = FQuery->Queries()->SequenceQueries();
    ASSERT_EQ(sequence->Count(), 2);
    const auto valueOf = [](const TWClass_WQSingleQuery* single) {
        const TWClass_WQAnd* condition = single->Where()->Item(0)->AndAt(0);
        return condition->FinalValues;
    };
    EXPECT_EQ(valueOf(sequence->Item(0)), QList<TWDO_SQLValue>{TWDO_SQLValue::FromNumber(10)});
    EXPECT_EQ(valueOf(sequence->Item(1)), QList<TWDO_SQLValue>{TWDO_SQLValue::FromNumber(20)});
    EXPECT_TRUE(model.UsedDescription(1).contains(u"20"_s)) << model.UsedDescription(1).toStdString();
}

// The sequence dialog's buttons follow the selections, and OK with an empty list says so.
TEST_P(QueryDialogs, TheSequenceDialogRefusesAnEmptyList)
{
    BORLEX_OPEN_QUERY_DATABASE();
    TWClass_WQSingleQuery* other = FQuery->SingleQueries()->AddSingleQuery();
    SetBoreholeTemplate(*other, u"All of them"_s);
    TDlg_Query_Sequence dialog(&Database(), *FQuery);
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog.ButtonAdd()->isEnabled());
    EXPECT_FALSE(dialog.ButtonDelete()->isEnabled());
    {
        TMessageDialogRecorder dialogs;
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
        ASSERT_EQ(dialogs.Texts().size(), 1);
        EXPECT_EQ(dialogs.Texts()[0].simplified(), LocalizedString(2121).simplified());
    }
    EXPECT_TRUE(dialog.isVisible());
    dialog.AvailableList()->setCurrentRow(1);
    EXPECT_TRUE(dialog.ButtonAdd()->isEnabled());
    EXPECT_EQ(dialog.DescriptionMemo()->toPlainText(), other->QueryDescription());
    QTest::mouseClick(dialog.ButtonAdd(), Qt::LeftButton);
    ASSERT_EQ(dialog.UsedList()->count(), 1);
    EXPECT_EQ(dialog.UsedList()->item(0)->text(), u"All of them"_s);
    QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(FQuery->Queries()->SequenceQueries()->Count(), 1);
}

BORLEX_INSTANTIATE_QUERY_BACKEND_TESTS(QueryDialogs);

} // namespace QueryDialogsTest
