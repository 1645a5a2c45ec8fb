#include "help/TW_BorlexHelper.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_SystemUtils.h"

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

} // namespace TWBorlexHelperDetail

void InitHelpHelper()
{
    auto& previous = TWBorlexHelperDetail::PreviousHook();
    if (previous)
        return;
    previous = SetShowHelpTopicHook([](int32_t helpId) { ShowHelpWindow(helpId); });
}

void DoneHelpHelper()
{
    auto& previous = TWBorlexHelperDetail::PreviousHook();
    if (!previous)
        return;
    SetShowHelpTopicHook(*previous);
    previous.reset();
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
