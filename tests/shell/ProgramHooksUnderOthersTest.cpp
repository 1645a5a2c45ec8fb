// The program's end removes the archive services it installed while a test's (or a request's)
// stands over them: the one standing over puts the program's back when it ends, so that one must
// still answer then (the address sanitizer sees a freed one), and the program's next start and end
// leave what stood there before the program.

#include "TW_FakeLogDocuments.h"

#include "foundation/model/TW_Borlex.h"
#include "graphics/elements/base/TADCGraphicADCs.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphicswindow/hooks/IBorlexArchiveDocuments.h"
#include "logs/hooks/IBorlexLogDocuments.h"
#include "shell/ui/BorlexUiStartup.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ProgramHooksUnderOthersDetail {

class TTestArchive : public IBorlexArchiveDocuments
{
public:
    TTestArchive() : FPrevious(IBorlexArchiveDocuments::Install(this)) {}
    ~TTestArchive() override { IBorlexArchiveDocuments::Install(FPrevious); }
    bool DatabaseRegistered(const QString&) const override { return true; }

private:
    IBorlexArchiveDocuments* FPrevious;
};

} // namespace ProgramHooksUnderOthersDetail

using namespace ProgramHooksUnderOthersDetail;

TEST(ProgramHooksUnderOthers, TheGraphicArchiveRemovedUnderATestsAnswersWhenPutBack)
{
    // From the state without the program's hooks (a test before may have left them).
    BorlexUi_RemoveHooks();
    IBorlexArchiveDocuments* before = &IBorlexArchiveDocuments::Current();
    BorlexUi_InstallHooks();
    IBorlexArchiveDocuments* program = &IBorlexArchiveDocuments::Current();
    ASSERT_NE(program, before);
    {
        const TTestArchive test;
        EXPECT_TRUE(IBorlexArchiveDocuments::Current().DatabaseRegistered(u"Borlex"_s));
        BorlexUi_RemoveHooks();
        EXPECT_EQ(&IBorlexArchiveDocuments::Current(), &test) << "the test's stays while it runs";
    }
    ASSERT_EQ(&IBorlexArchiveDocuments::Current(), program);
    // No database is open: the program's archive knows none and leaves a stored name as it is.
    EXPECT_FALSE(IBorlexArchiveDocuments::Current().DatabaseRegistered(u"Borlex"_s));
    EXPECT_EQ(IBorlexArchiveDocuments::Current().DocumentFileName(u"Borlex"_s, u"a.pdf"_s), u"a.pdf"_s);

    BorlexUi_InstallHooks();
    EXPECT_NE(&IBorlexArchiveDocuments::Current(), program);
    BorlexUi_RemoveHooks();
    EXPECT_EQ(&IBorlexArchiveDocuments::Current(), before);
}

TEST(ProgramHooksUnderOthers, TheLogArchiveRemovedUnderATestsAnswersWhenPutBack)
{
    // From the state without the program's hooks (a test before may have left them).
    BorlexUi_RemoveHooks();
    IBorlexLogDocuments* before = &IBorlexLogDocuments::Current();
    BorlexUi_InstallHooks();
    IBorlexLogDocuments* program = &IBorlexLogDocuments::Current();
    ASSERT_NE(program, before);
    {
        const TW_FakeLogDocuments test;
        BorlexUi_RemoveHooks();
        EXPECT_EQ(&IBorlexLogDocuments::Current(), &test) << "the test's stays while it runs";
    }
    ASSERT_EQ(&IBorlexLogDocuments::Current(), program);
    // An element with no object of a database: the program's archive finds no documents for it.
    const auto element = TW_Borlex::CreateRoot<TWClass_DrawRectangle>();
    TADCGraphicADCs documents;
    documents.ActProblem = u"untouched"_s;
    IBorlexLogDocuments::Current().PrepareImageLogDocuments(*element, QString(), documents);
    EXPECT_EQ(documents.ActProblem, u"untouched"_s);

    BorlexUi_InstallHooks();
    EXPECT_NE(&IBorlexLogDocuments::Current(), program);
    BorlexUi_RemoveHooks();
    EXPECT_EQ(&IBorlexLogDocuments::Current(), before);
}
