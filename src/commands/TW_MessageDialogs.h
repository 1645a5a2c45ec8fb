#pragma once

#include "foundation/text/TW_Variant.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

// Every modal message and question of the program. The texts come as they stand or as text
// numbers (with format arguments), the buttons as a set of kinds; the result is the modal result
// of the button pressed. While an automation request runs nothing is shown and the result is 0,
// so that a request never waits for a user. The window layer installs the dialog; headless runs
// keep the quiet default, which shows nothing and answers 0.

// The kind of message: its icon.
enum TMsgDlgType : uint8_t
{
    mtWarning,
    mtError,
    mtInformation,
    mtConfirmation,
    mtCustom,
};

// The button kinds, in the order a dialog shows them.
enum TMsgDlgBtn : uint8_t
{
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp,
    mbClose,
};
inline constexpr int MsgDlgButtonKindCount = 12;

// A set of button kinds, one bit per kind.
class TMsgDlgButtons
{
public:
    constexpr TMsgDlgButtons() = default;
    constexpr TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons)
    {
        for (TMsgDlgBtn button : buttons)
            FBits = static_cast<uint16_t>(FBits | (1u << button));
    }
    constexpr bool Contains(TMsgDlgBtn button) const { return (FBits >> button) & 1u; }
    // The kinds of the set in the order a dialog shows them.
    std::vector<TMsgDlgBtn> Kinds() const;

private:
    uint16_t FBits = 0;
};

// Where a window or message box goes relative to a screen point; the point (-1, -1) stands for
// the centre of the control the user works with.
enum TEW_PosType : uint8_t
{
    ewpt_Ignore,  // where the window system puts it
    ewpt_TopLeft, // its top-left corner at the point
    ewpt_Center,  // centred on the point
};

// Modal results of the buttons (0: none, or suppressed).
enum TModalResult : int
{
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrClose = 8,
    mrHelp = 9,
    mrAll = 12,
    mrNoToAll = 13,
    mrYesToAll = 14,
};
int ModalResultOf(TMsgDlgBtn button);
// The caption of the button kind in the user's language; empty for Close, which keeps the
// toolkit's own.
QString MessageDialogButtonCaption(TMsgDlgBtn button);

// One dialog as the window layer shows it.
struct TMessageDialogRequest
{
    // Wrapped so that no line is longer than 60 characters, lines joined with CR LF.
    QString Text;
    QString Caption;
    TMsgDlgType DialogType = mtInformation;
    // The buttons in the order shown, with their captions (empty: the toolkit's).
    std::vector<TMsgDlgBtn> Buttons;
    QStringList ButtonCaptions;
    // The 1-based position of the default button among Buttons; 0 for the toolkit's choice.
    int DefaultButton = 0;
    int32_t HelpContext = 0;
    QPoint Point{-1, -1};
    TEW_PosType PosType = ewpt_Center;
};

// Shows the dialog and returns the modal result of the button pressed.
using TMessageDialogHook = std::function<int(const TMessageDialogRequest& request)>;
// Default: nothing is shown, the result is 0. Returns the hook it replaces.
TMessageDialogHook SetMessageDialogHook(TMessageDialogHook hook);

// The request ShowMessageDialog hands to the window layer.
TMessageDialogRequest PrepareMessageDialog(const QString& text, const QString& caption,
                                           TMsgDlgType dialogType, TMsgDlgButtons buttons, int defaultButton,
                                           int32_t helpContext, int x, int y, TEW_PosType posType);
// 0 at once while an automation request runs; else the prepared dialog's result.
int ShowMessageDialog(const QString& text, const QString& caption, TMsgDlgType dialogType,
                      TMsgDlgButtons buttons, int defaultButton, int32_t helpContext, int x, int y,
                      TEW_PosType posType);
// The default kind becomes its position among the buttons of the set (the first button when the
// kind is not in the set); help context 0.
int MessageDialogEx(const QString& text, const QString& caption, TMsgDlgButtons buttons,
                    TMsgDlgBtn defaultButton, TMsgDlgType dialogType, int x, int y, TEW_PosType posType);

// OK message boxes, centred at the active control unless a point is given. (The plain text form
// is MessageBoxText of the system helpers, which the shell routes here.)
void MessageBoxRes(uint16_t textNumber, uint16_t captionNumber, TMsgDlgType dialogType);
void MessageBoxResFmt(uint16_t textNumber, const TWVariants& args, uint16_t captionNumber,
                      TMsgDlgType dialogType);
void MessageBoxFmt(const QString& format, const TWVariants& args, const QString& caption,
                   TMsgDlgType dialogType);
int MessageBoxTextAt(const QString& text, const QString& caption, TMsgDlgType dialogType, int x, int y);
void MessageBoxResAt(uint16_t textNumber, uint16_t captionNumber, TMsgDlgType dialogType, int x, int y);

// Questions: the given buttons and default kind.
int MessageDialogText(const QString& text, const QString& caption, TMsgDlgButtons buttons,
                      TMsgDlgBtn defaultButton, TMsgDlgType dialogType);
int MessageDialogRes(uint16_t textNumber, uint16_t captionNumber, TMsgDlgButtons buttons,
                     TMsgDlgBtn defaultButton, TMsgDlgType dialogType);
int MessageDialogResFmt(uint16_t textNumber, const TWVariants& args, uint16_t captionNumber,
                        TMsgDlgButtons buttons, TMsgDlgBtn defaultButton, TMsgDlgType dialogType);
int MessageDialogTextAt(const QString& text, const QString& caption, TMsgDlgButtons buttons,
                        TMsgDlgBtn defaultButton, TMsgDlgType dialogType, int x, int y, TEW_PosType posType);
int MessageDialogResAt(uint16_t textNumber, uint16_t captionNumber, TMsgDlgButtons buttons,
                       TMsgDlgBtn defaultButton, TMsgDlgType dialogType, int x, int y, TEW_PosType posType);
int MessageDialogResFmtAt(uint16_t textNumber, const TWVariants& args, uint16_t captionNumber,
                          TMsgDlgButtons buttons, TMsgDlgBtn defaultButton, TMsgDlgType dialogType, int x,
                          int y, TEW_PosType posType);
