#include "commands/TW_MessageDialogs.h"

#include "commands/TBorlexProgramFlags.h"
#include "foundation/hooks/TBorlexHook.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Format.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/util/TW_AutomationState.h"

namespace TWMessageDialogsDetail {

constexpr int WrapWidth = 60;

constinit TBorlexFunctionHook<TMessageDialogHook> Hook(u"ShowMessageDialog");
const TBorlexHookRegistration HookRegistered(Hook);

int OkBox(const QString& text, const QString& caption, TMsgDlgType dialogType, int x, int y)
{
    return ShowMessageDialog(text, caption, dialogType, {mbOK}, 0, 0, x, y, ewpt_Center);
}

} // namespace TWMessageDialogsDetail

std::vector<TMsgDlgBtn> TMsgDlgButtons::Kinds() const
{
    std::vector<TMsgDlgBtn> kinds;
    for (int kind = 0; kind < MsgDlgButtonKindCount; ++kind) {
        if (Contains(static_cast<TMsgDlgBtn>(kind)))
            kinds.push_back(static_cast<TMsgDlgBtn>(kind));
    }
    return kinds;
}

int ModalResultOf(TMsgDlgBtn button)
{
    static constexpr int results[MsgDlgButtonKindCount] = {mrYes,     mrNo,       mrOk,     mrCancel,
                                                           mrAbort,   mrRetry,    mrIgnore, mrAll,
                                                           mrNoToAll, mrYesToAll, mrHelp,   mrClose};
    return results[button];
}

QString MessageDialogButtonCaption(TMsgDlgBtn button)
{
    static constexpr uint16_t textNumbers[MsgDlgButtonKindCount] = {1729, 1730, 1651, 1652, 3006, 3007,
                                                                    3008, 1733, 3009, 3010, 2684, 0};
    const uint16_t number = textNumbers[button];
    return number ? LocalizedString(number) : QString();
}

TMessageDialogHook SetMessageDialogHook(TMessageDialogHook hook)
{
    return TWMessageDialogsDetail::Hook.Install(std::move(hook));
}

TMessageDialogRequest PrepareMessageDialog(const QString& text, const QString& caption,
                                           TMsgDlgType dialogType, TMsgDlgButtons buttons, int defaultButton,
                                           int32_t helpContext, int x, int y, TEW_PosType posType)
{
    TMessageDialogRequest request;
    request.Text = Ext_WrapLines(text, TWMessageDialogsDetail::WrapWidth);
    request.Caption = caption;
    request.DialogType = dialogType;
    request.Buttons = buttons.Kinds();
    for (TMsgDlgBtn button : request.Buttons)
        request.ButtonCaptions.append(MessageDialogButtonCaption(button));
    request.DefaultButton = defaultButton;
    request.HelpContext = helpContext;
    request.Point = QPoint(x, y);
    request.PosType = posType;
    return request;
}

int ShowMessageDialog(const QString& text, const QString& caption, TMsgDlgType dialogType,
                      TMsgDlgButtons buttons, int defaultButton, int32_t helpContext, int x, int y,
                      TEW_PosType posType)
{
    if (AutomationState().AutomationQuietMode || BorlexProgramFlags().SessionEnding)
        return mrNone;
    const TMessageDialogHook hook = TWMessageDialogsDetail::Hook.Current();
    if (!hook)
        return mrNone;
    return hook(
        PrepareMessageDialog(text, caption, dialogType, buttons, defaultButton, helpContext, x, y, posType));
}

int MessageDialogEx(const QString& text, const QString& caption, TMsgDlgButtons buttons,
                    TMsgDlgBtn defaultButton, TMsgDlgType dialogType, int x, int y, TEW_PosType posType)
{
    const std::vector<TMsgDlgBtn> kinds = buttons.Kinds();
    int position = 1;
    for (size_t i = 0; i < kinds.size(); ++i) {
        if (kinds[i] == defaultButton)
            position = static_cast<int>(i) + 1;
    }
    return ShowMessageDialog(text, caption, dialogType, buttons, position, 0, x, y, posType);
}

void MessageBoxRes(uint16_t textNumber, uint16_t captionNumber, TMsgDlgType dialogType)
{
    TWMessageDialogsDetail::OkBox(LocalizedString(textNumber), LocalizedString(captionNumber), dialogType, -1,
                                  -1);
}

void MessageBoxResFmt(uint16_t textNumber, const TWVariants& args, uint16_t captionNumber,
                      TMsgDlgType dialogType)
{
    TWMessageDialogsDetail::OkBox(LocalizedStringFmt(textNumber, args), LocalizedString(captionNumber),
                                  dialogType, -1, -1);
}

void MessageBoxFmt(const QString& format, const TWVariants& args, const QString& caption,
                   TMsgDlgType dialogType)
{
    TWMessageDialogsDetail::OkBox(Ext_Format(format, args), caption, dialogType, -1, -1);
}

int MessageBoxTextAt(const QString& text, const QString& caption, TMsgDlgType dialogType, int x, int y)
{
    return TWMessageDialogsDetail::OkBox(text, caption, dialogType, x, y);
}

void MessageBoxResAt(uint16_t textNumber, uint16_t captionNumber, TMsgDlgType dialogType, int x, int y)
{
    TWMessageDialogsDetail::OkBox(LocalizedString(textNumber), LocalizedString(captionNumber), dialogType, x,
                                  y);
}

int MessageDialogText(const QString& text, const QString& caption, TMsgDlgButtons buttons,
                      TMsgDlgBtn defaultButton, TMsgDlgType dialogType)
{
    return MessageDialogEx(text, caption, buttons, defaultButton, dialogType, -1, -1, ewpt_Center);
}

int MessageDialogRes(uint16_t textNumber, uint16_t captionNumber, TMsgDlgButtons buttons,
                     TMsgDlgBtn defaultButton, TMsgDlgType dialogType)
{
    return MessageDialogText(LocalizedString(textNumber), LocalizedString(captionNumber), buttons,
                             defaultButton, dialogType);
}

int MessageDialogResFmt(uint16_t textNumber, const TWVariants& args, uint16_t captionNumber,
                        TMsgDlgButtons buttons, TMsgDlgBtn defaultButton, TMsgDlgType dialogType)
{
    return MessageDialogText(LocalizedStringFmt(textNumber, args), LocalizedString(captionNumber), buttons,
                             defaultButton, dialogType);
}

int MessageDialogTextAt(const QString& text, const QString& caption, TMsgDlgButtons buttons,
                        TMsgDlgBtn defaultButton, TMsgDlgType dialogType, int x, int y, TEW_PosType posType)
{
    return MessageDialogEx(text, caption, buttons, defaultButton, dialogType, x, y, posType);
}

int MessageDialogResAt(uint16_t textNumber, uint16_t captionNumber, TMsgDlgButtons buttons,
                       TMsgDlgBtn defaultButton, TMsgDlgType dialogType, int x, int y, TEW_PosType posType)
{
    return MessageDialogEx(LocalizedString(textNumber), LocalizedString(captionNumber), buttons,
                           defaultButton, dialogType, x, y, posType);
}

int MessageDialogResFmtAt(uint16_t textNumber, const TWVariants& args, uint16_t captionNumber,
                          TMsgDlgButtons buttons, TMsgDlgBtn defaultButton, TMsgDlgType dialogType, int x,
                          int y, TEW_PosType posType)
{
    return MessageDialogEx(LocalizedStringFmt(textNumber, args), LocalizedString(captionNumber), buttons,
                           defaultButton, dialogType, x, y, posType);
}
