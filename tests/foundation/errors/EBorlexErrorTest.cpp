#include "BorlexTestSupport.h"

#include "foundation/errors/EBorlexError.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

EBorlexError Caught(const std::function<void()>& raise)
{
    try {
        raise();
    } catch (const EBorlexError& e) {
        return e;
    }
    ADD_FAILURE() << "nothing raised";
    return EBorlexError::CreateStr(QString());
}

TEST(EBorlexError, ConstructorsSetMessageLinesAndNumber)
{
    TTextTableScope texts({{1686, u"Unable to open file %s."_s}});
    const EBorlexError res = EBorlexError::CreateResFmt(1686, {u"a.wlo"_s}, 77);
    EXPECT_EQ(res.WDError(), 1686);
    EXPECT_EQ(res.Message(), u"Unable to open file a.wlo."_s);
    EXPECT_EQ(res.Errors(), QStringList({u"Unable to open file a.wlo."_s}));
    EXPECT_EQ(res.ErrorHelpClassID(), 77);
    EXPECT_STREQ(res.what(), "Unable to open file a.wlo.");

    const EBorlexError plain = EBorlexError::CreateStr(u"plain"_s);
    EXPECT_EQ(plain.WDError(), 0);
    EXPECT_EQ(plain.ErrorHelpClassID(), -1);
    EXPECT_EQ(plain.ErrorCategorie(), EC_Unknown);

    const EBorlexError list = EBorlexError::CreateList({u"a"_s, u"b"_s});
    EXPECT_TRUE(list.Message().isEmpty());
    EXPECT_EQ(list.Errors().size(), 2);

    const EBorlexError withCategory = EBorlexError::CreateRes(1686, EC_LayoutEngine_Error);
    const EBorlexError copy = EBorlexError::CreateERes(withCategory, 1686);
    EXPECT_EQ(copy.ErrorCategorie(), EC_Unknown) << "category is not copied";
    EXPECT_EQ(copy.Errors().size(), 2);
}

TEST(EBorlexError, WrappingAForeignErrorGives2000)
{
    const EBorlexError e = Caught([] {
        try {
            throw std::runtime_error("x");
        } catch (const std::exception& foreign) {
            RaiseChainedError(foreign, 0, QString());
        }
    });
    EXPECT_EQ(e.WDError(), 2000);
    EXPECT_EQ(e.Errors(), QStringList({u"x."_s}));
}

TEST(EBorlexError, ChainingKeepsEarlierLinesNewestFirstInTheMessage)
{
    const EBorlexError three = EBorlexError::CreateList({u"first"_s, u"second"_s, u"third"_s});
    const EBorlexError e = Caught([&] { RaiseChainedError(three, 1, u"fourth"_s, 12); });
    EXPECT_EQ(e.Errors(), QStringList({u"first"_s, u"second"_s, u"third"_s, u"fourth"_s}));
    EXPECT_EQ(e.Message(), u"fourth\r\nthird\r\nsecond\r\nfirst\r\n"_s);
    EXPECT_EQ(e.ErrorHelpClassID(), 12);
    EXPECT_EQ(GetErrorTextSingleLine(e), u"fourth third second first "_s);

    const EBorlexError formatted = Caught([&] { RaiseChainedError(three, 2, u"step %d of %s"_s, -1, {2, u"load"_s}); });
    EXPECT_EQ(formatted.Errors().last(), u"step 2 of load"_s);
    EXPECT_EQ(formatted.ErrorHelpClassID(), -1);
}

TEST(EBorlexError, RecognisesDriverErrorCodes)
{
    const EBorlexError e = EBorlexError::CreateList({u"ORA-01017 without colon"_s, u"something: ORA-1"_s});
    EXPECT_FALSE(e.HasADOError(u"ORA-"_s));
    const EBorlexError hit = EBorlexError::CreateList({u"ORA-01017: invalid login"_s});
    EXPECT_TRUE(hit.HasADOError(u"ORA-"_s));
}

TEST(EBorlexError, ErrorLogExistsOnlyBetweenInitAndDone)
{
    EXPECT_EQ(ErrorModuleList(), nullptr);
    InitErrorModuleList();
    ASSERT_NE(ErrorModuleList(), nullptr);
    ErrorModuleList()->append(u"x"_s);
    InitErrorModuleList();
    EXPECT_TRUE(ErrorModuleList()->isEmpty());
    DoneErrorModuleList();
    EXPECT_EQ(ErrorModuleList(), nullptr);
}

} // namespace
