/*
 * Answers small system questions (user name, screen scale, colour bytes) and passes on requests
 * that need a window or the desktop. Such a request first looks at its hook: an installed hook
 * takes the call, otherwise the default in the detail namespace or a fixed result does. The busy
 * cursor adds a process-wide count, so that nested Begin and End pairs reach the hook or the
 * default only at the outermost pair. The user name and the system DPI are kept after their first
 * successful reading.
 */
#include "foundation/util/TW_SystemUtils.h"

#include "foundation/hooks/TBorlexHook.h"
#include "foundation/util/Ext_UserFolders.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QUrl>

#include <mutex>
#include <utility>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace TWSystemUtilsDetail {

// The cast gives null both without an application object and with a plain QCoreApplication, so one
// test covers every run without windows.
QGuiApplication* GuiApplication()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance());
}

double PrimaryScreenPixelsPerInch()
{
    QGuiApplication* app = GuiApplication();
    QScreen* screen = app ? QGuiApplication::primaryScreen() : nullptr;
    const double ppi = screen ? screen->logicalDotsPerInch() : 0;
    // Without a screen, or with one that reports no usable value, 96 stands in, which makes the
    // scale 1.0.
    return ppi > 0 ? ppi : 96.0;
}

// Set only while this module's default put the busy cursor up, so that it never takes down an
// override cursor of someone else.
bool& DefaultBusyCursorShown()
{
    static bool shown = false;
    return shown;
}

void DefaultBusyCursor(bool busy)
{
    if (!GuiApplication())
        return;
    bool& shown = DefaultBusyCursorShown();
    if (busy) {
        const QCursor* current = QGuiApplication::overrideCursor();
        // A wait cursor that is already up belongs to someone else: shown stays false, so the
        // matching call with false leaves that cursor alone.
        if (current && current->shape() == Qt::WaitCursor)
            return;
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        shown = true;
    } else if (shown) {
        // Override cursors form a stack in Qt; this takes off one entry, the counterpart of the
        // one pushed above.
        QGuiApplication::restoreOverrideCursor();
        shown = false;
    }
}

bool DefaultShellOpenURL(const QUrl& url)
{
    return GuiApplication() && QDesktopServices::openUrl(url);
}

// constinit has the hook objects ready before any dynamic initialisation runs, so the
// registrations next to them refer to finished objects.
constinit TBorlexFunctionHook<TShowHelpTopicHook> ShowHelpTopicHook(u"ShowHelpTopic");
const TBorlexHookRegistration ShowHelpTopicHookRegistered(ShowHelpTopicHook);
constinit TBorlexFunctionHook<TMessageBoxTextHook> MessageBoxTextHook(u"MessageBoxText");
const TBorlexHookRegistration MessageBoxTextHookRegistered(MessageBoxTextHook);
// The desktop's services, its cursor and its screen serve without a hook.
constinit TBorlexFunctionHook<TShellOpenURLHook> ShellOpenURLHook(u"Ext_ShellOpenURL");
const TBorlexHookRegistration ShellOpenURLHookRegistered(ShellOpenURLHook, bhd_Serves);
constinit TBorlexFunctionHook<TBusyCursorHook> BusyCursorHook(u"BeginBusyCursor");
const TBorlexHookRegistration BusyCursorHookRegistered(BusyCursorHook, bhd_Serves);
constinit TBorlexFunctionHook<TScreenPixelsPerInchHook> ScreenPixelsPerInchHook(u"Ext_ScreenScale");
const TBorlexHookRegistration ScreenPixelsPerInchHookRegistered(ScreenPixelsPerInchHook, bhd_Serves);

int& BusyCount()
{
    static int count = 0;
    return count;
}

} // namespace TWSystemUtilsDetail

// ---- User

QString GetWindowsUserName()
{
    // A process keeps the name it runs under, as a session keeps its logon name: the password
    // database is read once for each effective user id, not at every question (an open of a
    // database asks for every project it opens).
    static std::mutex guard;
    static bool known = false;
    static uid_t knownUser = 0;
    static QString knownName;
    const uid_t user = ::geteuid();
    QString name;
    {
        // The lock covers the refresh and the copy into name, since another thread may be
        // replacing knownName at the same time. The length test then works on the local copy.
        const std::lock_guard<std::mutex> lock(guard);
        if (!known || knownUser != user) {
            knownName = Ext_PasswordDatabaseEntry().UserName.trimmed();
            knownUser = user;
            known = true;
        }
        name = knownName;
    }
    // A longer name is not cut: a cut name could stand for another user in the lists of names
    // that grant rights.
    return name.size() <= 40 ? name : QString();
}

QString GetUpperCaseUserName()
{
    return QLocale().toUpper(GetWindowsUserName());
}

// ---- Screen

double Ext_ScreenScale()
{
    const TScreenPixelsPerInchHook& hook = TWSystemUtilsDetail::ScreenPixelsPerInchHook.Current();
    const double ppi = hook ? hook() : TWSystemUtilsDetail::PrimaryScreenPixelsPerInch();
    // 144 pixels per inch give 1.5. A hook's value is used as it comes; only the default replaces
    // a missing reading by 96.
    return ppi / 96.0;
}

int Ext_SystemDPI()
{
    static int dpi = 0;
    // The value is kept only once a screen exists. Until then dpi stays 0, the caller gets 96 and
    // the next call tries again. A later change of the screen's DPI does not show here.
    if (dpi == 0 && TWSystemUtilsDetail::GuiApplication() && QGuiApplication::primaryScreen())
        dpi = qRound(TWSystemUtilsDetail::PrimaryScreenPixelsPerInch());
    return dpi > 0 ? dpi : 96;
}

void Ext_ColorToRGB(uint32_t colour, uint8_t& red, uint8_t& green, uint8_t& blue)
{
    // 0x00332211 gives red 0x11, green 0x22 and blue 0x33; the casts drop the higher bits.
    red = static_cast<uint8_t>(colour);
    green = static_cast<uint8_t>(colour >> 8);
    blue = static_cast<uint8_t>(colour >> 16);
}

uint32_t Ext_ColorToAlphaRGB(uint32_t colour)
{
    // 0x00332211 becomes 0x01332211 by the addition. The mask keeps 0x01002200, the low byte 0x11
    // moves up to 0x00110000 and the third byte 0x33 moves down, which gives 0x01112233. The
    // unsigned sum wraps, so a top byte of 0xFF becomes 0.
    const uint32_t value = colour + 0x01000000u;
    return (value & 0xFF00FF00u) | ((value & 0xFFu) << 16) | ((value >> 16) & 0xFFu);
}

// ---- Busy cursor and events

QEventLoop::ProcessEventsFlags AppProcessMessagesFlags()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && QGuiApplication::modalWindow())
        return QEventLoop::AllEvents;
    // Qt does not discard the excluded input: it is delivered when events are next processed
    // without this flag.
    return QEventLoop::ExcludeUserInputEvents;
}

void AppProcessMessages()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(AppProcessMessagesFlags());
}

void BeginBusyCursor()
{
    int& count = TWSystemUtilsDetail::BusyCount();
    if (count == 0) {
        const TBusyCursorHook& hook = TWSystemUtilsDetail::BusyCursorHook.Current();
        if (hook)
            hook(true);
        else
            TWSystemUtilsDetail::DefaultBusyCursor(true);
    }
    // The count rises only after the cursor call has returned, so a hook that throws leaves the
    // count as it was.
    ++count;
}

void EndBusyCursor()
{
    int& count = TWSystemUtilsDetail::BusyCount();
    if (count <= 0)
        return;
    // After two Begins the first End only lowers the count from 2 to 1; the second reaches 0 and
    // takes the cursor down. The test above keeps a surplus End from driving the count negative,
    // which would make the next Begin miss its start at 0.
    if (--count == 0) {
        const TBusyCursorHook& hook = TWSystemUtilsDetail::BusyCursorHook.Current();
        if (hook)
            hook(false);
        else
            TWSystemUtilsDetail::DefaultBusyCursor(false);
    }
}

int BusyCursorCount()
{
    return TWSystemUtilsDetail::BusyCount();
}

// ---- Shell services

void ShowHelpTopic(int32_t helpId)
{
    const TShowHelpTopicHook& hook = TWSystemUtilsDetail::ShowHelpTopicHook.Current();
    if (hook)
        hook(helpId);
}

int MessageBoxText(const QString& text, const QString& caption, int dialogType)
{
    const TMessageBoxTextHook& hook = TWSystemUtilsDetail::MessageBoxTextHook.Current();
    // Without a hook the caller goes on as if the user had pressed OK.
    return hook ? hook(text, caption, dialogType) : 1;
}

bool Ext_ShellOpenURL(const QUrl& url)
{
    const TShellOpenURLHook& hook = TWSystemUtilsDetail::ShellOpenURLHook.Current();
    return hook ? hook(url) : TWSystemUtilsDetail::DefaultShellOpenURL(url);
}

// ---- Hooks

TShowHelpTopicHook SetShowHelpTopicHook(TShowHelpTopicHook hook)
{
    return TWSystemUtilsDetail::ShowHelpTopicHook.Install(std::move(hook));
}

TMessageBoxTextHook SetMessageBoxTextHook(TMessageBoxTextHook hook)
{
    return TWSystemUtilsDetail::MessageBoxTextHook.Install(std::move(hook));
}

TShellOpenURLHook SetShellOpenURLHook(TShellOpenURLHook hook)
{
    return TWSystemUtilsDetail::ShellOpenURLHook.Install(std::move(hook));
}

TBusyCursorHook SetBusyCursorHook(TBusyCursorHook hook)
{
    return TWSystemUtilsDetail::BusyCursorHook.Install(std::move(hook));
}

TScreenPixelsPerInchHook SetScreenPixelsPerInchHook(TScreenPixelsPerInchHook hook)
{
    return TWSystemUtilsDetail::ScreenPixelsPerInchHook.Install(std::move(hook));
}
