#include "help/ui/HelpUiHooks.h"

#include "foundation/util/TW_SystemUtils.h"
#include "help/TW_BorlexHelpContent.h"
#include "help/TW_BorlexHelper.h"
#include "help/ui/TDlg_BorlexHelp.h"
#include "help/ui/TW_BorlexHelpPictures.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>

namespace HelpUiHooksDetail {

// Keeps the one help window. Each request for a topic makes the window anew (the tree then shows
// the topics as they are now), keeping the title search's text.
class THelpWindowHolder : public IBorlexHelpWindow
{
public:
    bool ShowTopic(int32_t helpClassId) override
    {
        TW_BorlexHelper* helper = GlobalHelpHelper();
        if (!helper)
            return false;
        // The package of the user's language now (the language may have changed since).
        helper->CheckCurrentHelpZip();
        QString searchText;
        if (Window) {
            searchText = Window->EDSearchIndex()->text();
            // The request may come from the window itself (F1 in it): it goes once its event is over.
            Window->hide();
            Window->deleteLater();
            Window = nullptr;
        }
        // Over a modal dialog the window belongs to that dialog, so that it takes input while the
        // dialog runs; it goes with the dialog.
        Window = new TDlg_BorlexHelp(QApplication::activeModalWidget());
        Window->setAttribute(Qt::WA_DeleteOnClose, false);
        Window->EDSearchIndex()->setText(searchText);
        Window->show();
        Window->raise();
        Window->activateWindow();
        Window->ShowHelp(helpClassId);
        return true;
    }

    bool Toggle() override
    {
        if (Window && Window->isVisible()) {
            Window->hide();
            return true;
        }
        // As F1 in the main window: the general topic, or the topic seen last.
        ShowHelpWindow(BorlexGeneralHelpTopic);
        return true;
    }

    void Free()
    {
        delete Window.data();
        Window = nullptr;
    }

    QPointer<TDlg_BorlexHelp> Window;
};

struct TInstalled
{
    THelpWindowHolder Holder;
    TW_BorlexHelpPictures Pictures;
    IBorlexHelpWindow* PreviousWindow = nullptr;
    IBorlexHelpPictures* PreviousPictures = nullptr;
    bool Installed = false;
};

TInstalled& Installed()
{
    static TInstalled installed;
    return installed;
}

} // namespace HelpUiHooksDetail

void HelpUi_InstallHooks()
{
    HelpUiHooksDetail::TInstalled& hooks = HelpUiHooksDetail::Installed();
    if (hooks.Installed)
        return;
    hooks.PreviousWindow = IBorlexHelpWindow::Install(&hooks.Holder);
    hooks.PreviousPictures = IBorlexHelpPictures::Install(&hooks.Pictures);
    hooks.Installed = true;
}

void HelpUi_RemoveHooks()
{
    HelpUiHooksDetail::TInstalled& hooks = HelpUiHooksDetail::Installed();
    if (!hooks.Installed)
        return;
    hooks.Holder.Free();
    if (&IBorlexHelpWindow::Current() == &hooks.Holder)
        IBorlexHelpWindow::Install(hooks.PreviousWindow);
    if (&IBorlexHelpPictures::Current() == &hooks.Pictures)
        IBorlexHelpPictures::Install(hooks.PreviousPictures);
    hooks.Installed = false;
}
