/*
 * Checks that a question meant for the user is answered no, without a window, while an automation
 * request runs, and is asked again once it is over. The fixture prepares three such questions, and
 * its handlers count how often the application really asks. The request scope sets the
 * process-wide quiet flag and puts it back when it ends. The tests drive that scope directly,
 * nested and through exceptions, and then through failing calls of the bridge. The automation
 * state is reset around each test.
 */
#include "ModalDialogAnswers.h"
#include "RegisteredDatabaseTestSupport.h"

#include "automationserver/bridge/Borlex_COM_Bridge.h"
#include "automationserver/bridge/TAutomationRequestScope.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TW_ProjectParams.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/util/TW_AutomationState.h"
#include "queries/objectqueries/sql/TW_WQQueryHelper.h"
#include "querymodel/TW_WQAnd.h"
#include "querymodel/TW_WQOr.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQWhere.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"
#include "shell/ui/commands/TDlg_Sys_ObjectTypeWeb.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace AutomationQuietModeTestDetail {

// Counts the windows that show while it lives.
class TShownWindows : public QObject
{
public:
    // A filter on the application object sees the events of the other objects too, so windows need
    // not be known beforehand.
    TShownWindows() { qApp->installEventFilter(this); }
    ~TShownWindows() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            const auto* widget = qobject_cast<QWidget*>(watched);
            // Child widgets get a Show event as well; counting only windows keeps a dialog with
            // ten buttons from counting as eleven.
            if (widget && widget->isWindow())
                ++Count;
        }
        // False passes the event on to its receiver. True would swallow it and so change what is
        // being watched.
        return false;
    }
    int Count = 0;
};

// The shell's offer to install a missing object type, current while it lives.
class TShellInstallationScope
{
public:
    // The initializer runs before the body, so the address kept is that of the earlier
    // installation and not of the shell's.
    TShellInstallationScope() : FBefore(&IBorlexObjectTypeInstallation::Current())
    {
        ShellUi_InstallObjectTypeInstallation();
    }
    // Only the address was kept, so the earlier installation has to outlive this scope.
    ~TShellInstallationScope() { IBorlexObjectTypeInstallation::Install(FBefore); }

private:
    IBorlexObjectTypeInstallation* FBefore;
};

// The registered database "Main" and the three questions a request can meet: a database name the
// configuration does not know (the application's question for a replacement), a query whose
// required value is missing (the application's query-parameter question) and an object type the
// system library lacks (the shell's install offer). The application's questions count their
// calls and answer yes.
class AutomationQuietMode : public RegisteredDatabaseTest
{
protected:
    void SetUp() override
    {
        AutomationState() = TAutomationState();
        Databases = &Start(IniOf(u"Main"_s, BackendConnection()));
        TWClass_BorlexApplication* application = BorlexApplication();
        ASSERT_NE(application, nullptr);
        // The answer names the one registered database, so a question that gets through ends in a
        // yes and a changed name.
        application->OnUIChooseGraphicLinkDatabase = [this](const QString&, QString& newName) {
            ++DatabaseQuestions;
            newName = u"Main"_s;
            return true;
        };
        // Nothing is filled in; the yes and the higher count are enough to show that the question
        // was asked.
        application->OnUIInputQueryParams = [this](TW_Borlex*, TW_Borlex*) {
            ++ParamQuestions;
            return true;
        };
        // Builds the smallest query that can raise the parameter question: one single query with
        // one condition whose placeholder has no value set.
        Query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        Query->SetQueryResultType(wqqrt_loc);
        Query->SetQueryExecuteType(wqqet_sqlselect);
        // Single is a plain pointer to the query just added to Query and is used only while Query
        // lives.
        Single = Query->SingleQueries()->AddSingleQuery();
        Single->SetQueryType(wqsqt_UserTemplate);
        Single->Where()->AddOr()->AddAnd(u"T.F"_s, u"=:?"_s, true);
        Helper = TW_Borlex::CreateRoot<TWClass_WQQueryHelper>();
        Definitions = TW_Borlex::CreateRoot<TWClass_ObjectTypeDefinitions>();
        Params = TW_Borlex::CreateRoot<TWClass_ProjectParams>();
    }
    void TearDown() override
    {
        AutomationState() = TAutomationState();
        RegisteredDatabaseTest::TearDown();
    }

    // Name and flag are set anew on every call, because an earlier yes has put "Main" in and the
    // name would then be known.
    bool AskReplacementDatabase()
    {
        Params->SetPrjDatabaseName(u"Gone"_s);
        Params->DatabaseNameChanged = false;
        return Databases->CheckChooseDatabaseName(*Params);
    }
    bool AskQueryParams() { return Helper->ParamsNeeded(nullptr, *Single, WQParamsSource(tsqps_DefaultValue)); }
    // The type is in no system library, which is what brings up the offer.
    bool OfferInstallation() { return Definitions->CheckInstallObjectType(u"NOPE"_s); }

    TWClass_Databases* Databases = nullptr;
    int DatabaseQuestions = 0;
    int ParamQuestions = 0;
    std::unique_ptr<TWClass_WQQuery> Query;
    TWClass_WQSingleQuery* Single = nullptr;
    std::unique_ptr<TWClass_WQQueryHelper> Helper;
    std::unique_ptr<TWClass_ObjectTypeDefinitions> Definitions;
    std::unique_ptr<TWClass_ProjectParams> Params;
};

} // namespace AutomationQuietModeTestDetail

using namespace AutomationQuietModeTestDetail;

TEST_P(AutomationQuietMode, ARequestsQuestionsAnswerNoWithoutAWindow)
{
    TShellInstallationScope installation;
    // Stands before the first question, so that a window opened by any of them is counted.
    TShownWindows shown;
    for (const TAutomationRequestScope::TKind kind : {TAutomationRequestScope::ars_Quiet,
                                                      TAutomationRequestScope::ars_Picture}) {
        SCOPED_TRACE(int(kind));
        // The scope ends with each pass of the loop, so the second kind starts from a flag that is
        // off and is not nested in the first.
        TAutomationRequestScope request(kind);
        EXPECT_TRUE(AutomationState().AutomationQuietMode);
        EXPECT_FALSE(AskReplacementDatabase());
        // A no must leave the settings alone: neither the name nor the flag set by the helper has
        // changed.
        EXPECT_EQ(Params->PrjDatabaseName(), u"Gone"_s);
        EXPECT_FALSE(Params->DatabaseNameChanged);
        EXPECT_FALSE(AskQueryParams());
        EXPECT_FALSE(OfferInstallation());
    }
    // The results above would also be no if a handler had been called and its answer dropped; the
    // zero counts rule that out.
    EXPECT_EQ(DatabaseQuestions, 0);
    EXPECT_EQ(ParamQuestions, 0);
    EXPECT_EQ(shown.Count, 0);
    EXPECT_FALSE(AutomationState().AutomationQuietMode);

    // A command of the object manager runs as the user's command: it is not quiet.
    {
        TAutomationRequestScope command(TAutomationRequestScope::ars_Command);
        EXPECT_FALSE(AutomationState().AutomationQuietMode);
    }

    // Afterwards the user is asked again, and the offer opens its window.
    EXPECT_TRUE(AskReplacementDatabase());
    // The name given by the handler has reached the parameters.
    EXPECT_EQ(Params->PrjDatabaseName(), u"Main"_s);
    EXPECT_EQ(DatabaseQuestions, 1);
    EXPECT_TRUE(AskQueryParams());
    EXPECT_EQ(ParamQuestions, 1);
    bool offered = false;
    // The answer is arranged beforehand because the modal dialog holds up the call that opens it.
    // Rejecting it gives false, the same as in quiet mode, so only the offered flag shows that the
    // dialog appeared.
    OnModal<QDialog>([](QDialog& dialog) { dialog.reject(); }, &offered);
    EXPECT_FALSE(OfferInstallation());
    EXPECT_TRUE(offered);
    EXPECT_GE(shown.Count, 1);
}

TEST_P(AutomationQuietMode, TheFlagIsOffAfterAFailureAndBackAsItWasInsideAnOuterRequest)
{
    try {
        TAutomationRequestScope request(TAutomationRequestScope::ars_Quiet);
        ASSERT_TRUE(AutomationState().AutomationQuietMode);
        // Unwinding destroys the request before the handler is entered, so the flag is checked
        // after the scope has ended by exception.
        throw EBorlexError::CreateRes(2681);
    } catch (const EBorlexError&) {
    }
    EXPECT_FALSE(AutomationState().AutomationQuietMode);
    EXPECT_TRUE(AskQueryParams());
    EXPECT_EQ(ParamQuestions, 1);

    {
        // The end of the inner scope has to bring back the outer one's true. A scope that simply
        // switched the flag off would let the next question through while the outer request still
        // runs.
        TAutomationRequestScope outer(TAutomationRequestScope::ars_Quiet);
        try {
            TAutomationRequestScope inner(TAutomationRequestScope::ars_Picture);
            throw EBorlexError::CreateRes(2681);
        } catch (const EBorlexError&) {
        }
        EXPECT_TRUE(AutomationState().AutomationQuietMode) << "the outer request is still running";
        EXPECT_FALSE(AskQueryParams());
    }
    EXPECT_FALSE(AutomationState().AutomationQuietMode);

    // Requests of the bridge that fail, each in its own way, leave the flag off as well.
    EXPECT_TRUE(Borlex_COM_Bridge::DATARequest(u"[Params]\r\nEXECUTE=Nothing\r\n"_s).IsNull());
    // Both failing requests answer Null; the values 1 here and 4 below show that they failed in
    // different ways.
    EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), 1);
    EXPECT_FALSE(AutomationState().AutomationQuietMode);
    int32_t pageCount = -1;
    // The layout file does not exist in the test's folder, so the request fails although its
    // database is registered.
    EXPECT_TRUE(Borlex_COM_Bridge::GetImage(u"Main"_s, QString(), QString(), u"P00001"_s, 1, QString(),
                                            FDir.filePath(u"missing.WLO"_s), QString(), 11, 400, 70, 0, 1,
                                            pageCount)
                    .IsNull());
    EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), 4);
    EXPECT_FALSE(AutomationState().AutomationQuietMode);
    EXPECT_TRUE(AskReplacementDatabase());
    // This is the first database question of the test that got through: the failed requests above
    // asked none.
    EXPECT_EQ(DatabaseQuestions, 1);
}

INSTANTIATE_TEST_SUITE_P(SQLite, AutomationQuietMode, ::testing::Values(TTestBackend::SQLite),
                         [](const ::testing::TestParamInfo<TTestBackend>& info) {
                             return std::string(TestBackendName(info.param));
                         });
