#include "commands/TW_MessageDialogs.h"
#include "database/model/TW_DatabaseOpenHooks.h"
#include "foundation/util/TW_SystemUtils.h"
#include "shell/ui/BorlexUiStartup.h"
#include "sql/connection/TWDO_ConnectionHooks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Puts back every hook the widget layer's start-up installs: a real dialog left installed would
// block any later test of the process that reaches it.
template <typename Hook> Hook CurrentHook(Hook (*set)(Hook))
{
    const Hook current = set({});
    set(current);
    return current;
}

class TUiHooksRestore
{
public:
    ~TUiHooksRestore()
    {
        SetMessageDialogHook(FMessageDialog);
        SetMessageBoxTextHook(FMessageBoxText);
        SetLoginDialogHook(FLogin);
        SetEditFireDACConnectionStringHook(FFireDAC);
        SetEditADOConnectionStringHook(FADO);
        SetSelectUDLFileHook(FUDL);
        SetObjectTypeVersionDialogHook(FVersion);
    }

private:
    TMessageDialogHook FMessageDialog = CurrentHook(&SetMessageDialogHook);
    TMessageBoxTextHook FMessageBoxText = CurrentHook(&SetMessageBoxTextHook);
    TWDOLoginDialogHook FLogin = CurrentHook(&SetLoginDialogHook);
    TWDOEditConnectionStringHook FFireDAC = CurrentHook(&SetEditFireDACConnectionStringHook);
    TWDOEditConnectionStringHook FADO = CurrentHook(&SetEditADOConnectionStringHook);
    TWDOEditConnectionStringHook FUDL = CurrentHook(&SetSelectUDLFileHook);
    TObjectTypeVersionDialogHook FVersion = CurrentHook(&SetObjectTypeVersionDialogHook);
};

TEST(MessageBoxHook, ShowsTheWrappedTextAndAnswersOk)
{
    const TUiHooksRestore restore;
    SetMessageBoxTextHook({});
    EXPECT_EQ(MessageBoxText(u"quiet"_s, u"c"_s, 2), 1) << "the headless default shows nothing";

    BorlexUi_InstallHooks();
    QString shownText;
    QString shownTitle;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shownText = box->text();
        shownTitle = box->windowTitle();
        shownIcon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    const QString longText = QString(70, u'x') + u" end"_s;
    EXPECT_EQ(MessageBoxText(longText, u"Caption"_s, 1), 1);
    EXPECT_EQ(shownTitle, u"Caption"_s);
    EXPECT_EQ(shownIcon, QMessageBox::Critical);
    EXPECT_TRUE(shownText.contains(u"\r\n"_s)) << shownText.toStdString();
}

} // namespace
