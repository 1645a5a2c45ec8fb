#include "help/TW_BorlexHelper.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_SystemUtils.h"
#include "help/TW_BorlexHelpContent.h"

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace TWBorlexHelperDetail {

constexpr int InformationBox = 2;

// The hook installed before InitHelpHelper; none while the help is not installed as the hook.
std::optional<TShowHelpTopicHook>& PreviousHook()
{
    static std::optional<TShowHelpTopicHook> hook;
    return hook;
}

void ShowNotInstalledNotice()
{
    // The third paragraph says where updates of the program and the help are announced.
    const QString text =
        LocalizedString(3003) + u"\n\n"_s + LocalizedString(3658) + u"\n\n"_s + LocalizedString(3659);
    MessageBoxText(text, LocalizedString(3005), InformationBox);
}

std::unique_ptr<TW_BorlexHelper>& Helper()
{
    static std::unique_ptr<TW_BorlexHelper> helper;
    return helper;
}

} // namespace TWBorlexHelperDetail

TW_BorlexHelper* GlobalHelpHelper()
{
    return TWBorlexHelperDetail::Helper().get();
}

void InitHelpHelper()
{
    auto& previous = TWBorlexHelperDetail::PreviousHook();
    if (previous)
        return;
    TWBorlexHelperDetail::Helper() = std::make_unique<TW_BorlexHelper>();
    previous = SetShowHelpTopicHook([](int32_t helpId) { ShowHelpWindow(helpId); });
}

void DoneHelpHelper()
{
    auto& previous = TWBorlexHelperDetail::PreviousHook();
    if (!previous)
        return;
    SetShowHelpTopicHook(*previous);
    previous.reset();
    TWBorlexHelperDetail::Helper().reset();
}

bool HelpInstalled()
{
    return false;
}

void ShowHelpWindow(int32_t /*helpClassId*/)
{
    if (!HelpInstalled())
        TWBorlexHelperDetail::ShowNotInstalledNotice();
}

void ToggleHelpWindow()
{
    ShowHelpWindow(BorlexGeneralHelpTopic);
}
