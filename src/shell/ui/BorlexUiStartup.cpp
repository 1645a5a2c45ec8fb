#include "shell/ui/BorlexUiStartup.h"

#include "foundation/text/Ext_Strings.h"
#include "foundation/text/TW_SystemUtils.h"

#include <QApplication>
#include <QMessageBox>

namespace BorlexUiStartupDetail {

// The program's message box: OK only, the text wrapped at 60 columns, over the active window.
int ShowMessageBoxText(const QString& text, const QString& caption, int dialogType)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(caption);
    box.setText(Ext_WrapLines(text, 60));
    box.setIcon(dialogType == 1 ? QMessageBox::Critical
                                : dialogType == 2 ? QMessageBox::Information : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return 1; // the only button: OK
}

} // namespace BorlexUiStartupDetail

void BorlexUi_InstallHooks()
{
    SetMessageBoxTextHook(&BorlexUiStartupDetail::ShowMessageBoxText);
}
