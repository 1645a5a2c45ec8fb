// The graphics window's printer and print dialogs stand over the program's while it is open. A
// window closed while a network answer is awaited goes only after the wait: a new one opened
// meanwhile stands over its dialogs, and must put back the program's, not a freed one's (the
// address sanitizer sees a freed one).

#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"

#include "foundation/net/TBorlexHTTP.h"
#include "graphicswindow/hooks/IBorlexPrintUI.h"
#include "graphicswindow/ui/TGRF_MAIN.h"

#include <QPointer>

#include <gtest/gtest.h>

TEST(GraphicsWindowPrintHook, AWindowFreedAfterAWaitLeavesTheProgramsDialogsBehindTheNextOne)
{
    TBorlexWindowDriver driver;
    driver.Start();
    TGraphicsWindowSteps steps(driver);
    IBorlexPrintUI* program = &IBorlexPrintUI::Current();

    QPointer<TGRF_MAIN> first = &steps.Open();
    IBorlexPrintUI* firstDialogs = &IBorlexPrintUI::Current();
    EXPECT_NE(firstDialogs, program);
    {
        const TNetworkWaitScope wait;
        ASSERT_TRUE(steps.CloseWindow());
        ASSERT_FALSE(first.isNull()) << "the window stays until the wait has ended";
        steps.Open();
        EXPECT_NE(&IBorlexPrintUI::Current(), firstDialogs) << "the new window's dialogs stand over it";
    }
    ASSERT_TRUE(driver.WaitFor([&first] { return first.isNull(); }, 5000));
    EXPECT_NE(&IBorlexPrintUI::Current(), program);
    ASSERT_TRUE(steps.CloseWindow());

    EXPECT_EQ(&IBorlexPrintUI::Current(), program);
    (void)IBorlexPrintUI::Current().Printer();
    driver.Stop();
}
