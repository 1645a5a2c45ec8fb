// A service the program owns over a hook: removed while current, it puts back what it replaced
// before it is freed; removed under another one, it stays alive and answers when put back.

#include "foundation/hooks/TBorlexOwnedHook.h"

#include <gtest/gtest.h>

#include <vector>

namespace BorlexOwnedHookTestDetail {

class IOwnedTestHook
{
public:
    virtual ~IOwnedTestHook() = default;
    virtual int Answer() const { return 0; }

    static IOwnedTestHook& Current()
    {
        static IOwnedTestHook quiet;
        return Installed() ? *Installed() : quiet;
    }
    static IOwnedTestHook* Install(IOwnedTestHook* hook) { return std::exchange(Installed(), hook); }

private:
    static IOwnedTestHook*& Installed()
    {
        static IOwnedTestHook* installed = nullptr;
        return installed;
    }
};

// What the hook pointed at whenever a service was freed or released.
struct TSeen
{
    std::vector<const IOwnedTestHook*> AtFree;
    int Released = 0;
};

TSeen& Seen()
{
    static TSeen seen;
    return seen;
}

class TOwnedService : public IOwnedTestHook
{
public:
    ~TOwnedService() override { Seen().AtFree.push_back(&IOwnedTestHook::Current()); }
    int Answer() const override { return 1; }
};

class TStandingOver : public IOwnedTestHook
{
public:
    TStandingOver() : FPrevious(Install(this)) {}
    ~TStandingOver() override { Install(FPrevious); }
    int Answer() const override { return 2; }

private:
    IOwnedTestHook* FPrevious;
};

using TOwned = TBorlexOwnedHook<IOwnedTestHook, TOwnedService>;

} // namespace BorlexOwnedHookTestDetail

using namespace BorlexOwnedHookTestDetail;

TEST(BorlexOwnedHook, ACurrentOneIsFreedOnlyAfterWhatItReplacedIsBack)
{
    Seen() = {};
    TOwned owned([](TOwnedService&) { ++Seen().Released; });
    IOwnedTestHook* before = &IOwnedTestHook::Current();
    const TOwnedService& first = owned.Install();
    ASSERT_EQ(&IOwnedTestHook::Current(), &first);
    EXPECT_EQ(&owned.Install(), &first) << "installed and current: stays";

    owned.Remove();
    EXPECT_EQ(&IOwnedTestHook::Current(), before);
    EXPECT_EQ(Seen().AtFree, std::vector<const IOwnedTestHook*>{before});
    EXPECT_EQ(Seen().Released, 0);
    EXPECT_EQ(owned.Installed(), nullptr);
}

TEST(BorlexOwnedHook, OneRemovedUnderAnotherAnswersWhenPutBackAndIsPassedOverNext)
{
    Seen() = {};
    TOwned owned([](TOwnedService&) { ++Seen().Released; });
    IOwnedTestHook* before = &IOwnedTestHook::Current();
    const TOwnedService& program = owned.Install();
    {
        const TStandingOver over;
        owned.Remove();
        EXPECT_EQ(&IOwnedTestHook::Current(), &over);
        EXPECT_EQ(Seen().Released, 1);
        EXPECT_TRUE(Seen().AtFree.empty()) << "the one standing over still puts it back";
    }
    ASSERT_EQ(&IOwnedTestHook::Current(), &program);
    EXPECT_EQ(IOwnedTestHook::Current().Answer(), 1);

    // The next one passes over the retired one to what stood there before the program.
    const TOwnedService& next = owned.Install();
    EXPECT_NE(&next, &program);
    owned.Remove();
    EXPECT_EQ(&IOwnedTestHook::Current(), before);
    EXPECT_EQ(Seen().AtFree, std::vector<const IOwnedTestHook*>{before});
}
