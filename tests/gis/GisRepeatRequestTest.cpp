// The countdown before the elevation tool repeats a request: it runs out and reports success, or
// is cancelled and reports failure.

#include "ButtonHintCheck.h"

#include "gis/ui/tools/TDlgVEZORepeatRequest.h"
#include "gui/TBorlexButton.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GisRepeatRequestTestDetail {

// The countdown showing now; none.
TDlgVEZORepeatRequest* ShownCountdown()
{
    return dynamic_cast<TDlgVEZORepeatRequest*>(QApplication::activeModalWidget());
}

// Watches the countdown while it runs: its captions and wait texts as they change.
struct TWatch
{
    QStringList Captions;
    QStringList Texts;
    QString Explanation;
    QStringList Unhinted = {u"not seen"_s};
    bool CancelIt = false;

    void Start()
    {
        auto* timer = new QTimer(qApp);
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer] {
            TDlgVEZORepeatRequest* dialog = ShownCountdown();
            if (!dialog)
                return;
            if (Captions.isEmpty() || Captions.back() != dialog->windowTitle())
                Captions << dialog->windowTitle();
            if (Texts.isEmpty() || Texts.back() != dialog->LB_WaitTimer->text())
                Texts << dialog->LB_WaitTimer->text();
            Explanation = dialog->LB_Text->text();
            Unhinted = ButtonsThatSayNothing(*dialog);
            if (CancelIt) {
                QTest::mouseClick(dialog->Btn_Cancel, Qt::LeftButton);
                timer->stop();
                timer->deleteLater();
            }
        });
        timer->start();
        Timer = timer;
    }
    void Stop()
    {
        if (Timer) {
            Timer->stop();
            Timer->deleteLater();
        }
    }
    QPointer<QTimer> Timer;
};

} // namespace GisRepeatRequestTestDetail

using namespace GisRepeatRequestTestDetail;

TEST(GisRepeatRequest, TwoSecondsCountDownOnceEachAndReportSuccess)
{
    TWatch watch;
    watch.Start();
    EXPECT_TRUE(TDlgVEZORepeatRequest::ShowRepeatRequest(2));
    watch.Stop();
    // Shown before the first tick with the bare caption, then each second with the seconds left.
    EXPECT_EQ(watch.Captions, (QStringList{u"Repeat request..."_s, u"Repeat request... (2s)"_s}));
    EXPECT_EQ(watch.Texts.last(),
              u"Borlex tries to redownload the missing data after waiting for 2 seconds."_s);
    EXPECT_TRUE(watch.Explanation.startsWith(u"The server answer with the status code 602."_s));
    EXPECT_EQ(watch.Unhinted, QStringList());
}

TEST(GisRepeatRequest, OneSecondClosesAfterTheFirstTickAndCancelReportsFailure)
{
    {
        TWatch watch;
        watch.Start();
        EXPECT_TRUE(TDlgVEZORepeatRequest::ShowRepeatRequest(1));
        watch.Stop();
        EXPECT_EQ(watch.Captions.size(), 1) << watch.Captions.join(u" | "_s).toStdString();
    }
    TWatch watch;
    watch.CancelIt = true;
    watch.Start();
    EXPECT_FALSE(TDlgVEZORepeatRequest::ShowRepeatRequest(20));
    EXPECT_EQ(watch.Captions, QStringList{u"Repeat request..."_s});
}
