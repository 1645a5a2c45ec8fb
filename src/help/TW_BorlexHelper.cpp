/*
 * Connects the program's request to show a help topic with the help object and the installed help
 * window. InitHelpHelper creates the object and installs the hook, and DoneHelpHelper undoes both;
 * in between, requests run through ShowHelpWindow. When no help folder is set or the window
 * declines, a notice appears instead.
 */
#include "help/TW_BorlexHelper.h"

#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/hooks/TBorlexHook.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_SystemUtils.h"
#include "help/TW_BorlexHelpContent.h"

#include <QImage>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace TWBorlexHelperDetail {

constexpr int InformationBox = 2;

// The hook installed before InitHelpHelper; none while the help is not installed as the hook.
std::optional<TShowHelpTopicHook>& PreviousHook()
{
    // The optional tells "not installed" apart from a previous hook that is itself empty. As a
    // local static it is created on first use.
    static std::optional<TShowHelpTopicHook> hook;
    return hook;
}

void ShowNotInstalledNotice()
{
    // The third paragraph says how updates of the program and the help come.
    const QString text =
        LocalizedString(3003) + u"\n\n"_s + LocalizedString(3658) + u"\n\n"_s + LocalizedString(3659);
    MessageBoxText(text, LocalizedString(3005), InformationBox);
}

std::unique_ptr<TW_BorlexHelper>& Helper()
{
    static std::unique_ptr<TW_BorlexHelper> helper;
    return helper;
}

constinit TBorlexHook<IBorlexHelpWindow> WindowHook(u"IBorlexHelpWindow");
const TBorlexHookRegistration WindowHookRegistered(WindowHook);
constinit TBorlexHook<IBorlexHelpPictures> PicturesHook(u"IBorlexHelpPictures");
const TBorlexHookRegistration PicturesHookRegistered(PicturesHook);

} // namespace TWBorlexHelperDetail

IBorlexHelpWindow& IBorlexHelpWindow::Current()
{
    return TWBorlexHelperDetail::WindowHook.Current();
}

IBorlexHelpWindow* IBorlexHelpWindow::Install(IBorlexHelpWindow* window)
{
    return TWBorlexHelperDetail::WindowHook.Install(window);
}

// The default gives a null image, meaning no picture.
QImage IBorlexHelpPictures::GetControlClassImage(const TW_BorlexHelp& /*topic*/)
{
    return {};
}

IBorlexHelpPictures& IBorlexHelpPictures::Current()
{
    return TWBorlexHelperDetail::PicturesHook.Current();
}

IBorlexHelpPictures* IBorlexHelpPictures::Install(IBorlexHelpPictures* pictures)
{
    return TWBorlexHelperDetail::PicturesHook.Install(pictures);
}

// Null before InitHelpHelper and after DoneHelpHelper, so callers must check.
TW_BorlexHelper* GlobalHelpHelper()
{
    return TWBorlexHelperDetail::Helper().get();
}

void InitHelpHelper()
{
    auto& previous = TWBorlexHelperDetail::PreviousHook();
    // A second call must not go on: it would save this module's own hook as the previous one and
    // replace the object in use.
    if (previous)
        return;
    // The object exists before the hook can fire.
    TWBorlexHelperDetail::Helper() = std::make_unique<TW_BorlexHelper>();
    previous = SetShowHelpTopicHook([](int32_t helpId) { ShowHelpWindow(helpId); });
}

void DoneHelpHelper()
{
    auto& previous = TWBorlexHelperDetail::PreviousHook();
    if (!previous)
        return;
    // The reverse order of the setup: requests go back to the previous hook before the object is
    // destroyed.
    SetShowHelpTopicHook(*previous);
    previous.reset();
    TWBorlexHelperDetail::Helper().reset();
}

bool HelpInstalled()
{
    const TWClass_BorlexConfig* config = BorlexConfig();
    return config && !config->LocalRTFFolder().isEmpty();
}

void ShowHelpWindow(int32_t helpClassId)
{
    // The general topic reopens the topic seen last.
    TW_BorlexHelper* helper = GlobalHelpHelper();
    // -1 means that no topic has been seen yet; the general topic itself is then shown.
    if (helpClassId == BorlexGeneralHelpTopic && helper && helper->HelpHistory().LastHelpClass() != -1)
        helpClassId = helper->HelpHistory().LastHelpClass();
    // Without a help folder the window is not even asked.
    if (!HelpInstalled() || !IBorlexHelpWindow::Current().ShowTopic(helpClassId))
        TWBorlexHelperDetail::ShowNotInstalledNotice();
}

void ToggleHelpWindow()
{
    if (!HelpInstalled() || !IBorlexHelpWindow::Current().Toggle())
        TWBorlexHelperDetail::ShowNotInstalledNotice();
}
