#include "foundation/util/TW_SystemUtils.h"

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

QGuiApplication* GuiApplication()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance());
}

double PrimaryScreenPixelsPerInch()
{
    QGuiApplication* app = GuiApplication();
    QScreen* screen = app ? QGuiApplication::primaryScreen() : nullptr;
    const double ppi = screen ? screen->logicalDotsPerInch() : 0;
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
        if (current && current->shape() == Qt::WaitCursor)
            return;
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        shown = true;
    } else if (shown) {
        QGuiApplication::restoreOverrideCursor();
        shown = false;
    }
}

bool DefaultShellOpenURL(const QUrl& url)
{
    return GuiApplication() && QDesktopServices::openUrl(url);
}

struct Hooks
{
    TShowHelpTopicHook ShowHelpTopic;
    TMessageBoxTextHook MessageBoxText;
    TShellOpenURLHook ShellOpenURL;
    TBusyCursorHook BusyCursor;
    TScreenPixelsPerInchHook ScreenPixelsPerInch;
};

Hooks& InstalledHooks()
{
    static Hooks hooks;
    return hooks;
}

template <class H> H Replace(H& slot, H hook)
{
    return std::exchange(slot, std::move(hook));
}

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
    const TScreenPixelsPerInchHook& hook = TWSystemUtilsDetail::InstalledHooks().ScreenPixelsPerInch;
    const double ppi = hook ? hook() : TWSystemUtilsDetail::PrimaryScreenPixelsPerInch();
    return ppi / 96.0;
}

int Ext_SystemDPI()
{
    static int dpi = 0;
    if (dpi == 0 && TWSystemUtilsDetail::GuiApplication() && QGuiApplication::primaryScreen())
        dpi = qRound(TWSystemUtilsDetail::PrimaryScreenPixelsPerInch());
    return dpi > 0 ? dpi : 96;
}

void Ext_ColorToRGB(uint32_t colour, uint8_t& red, uint8_t& green, uint8_t& blue)
{
    red = static_cast<uint8_t>(colour);
    green = static_cast<uint8_t>(colour >> 8);
    blue = static_cast<uint8_t>(colour >> 16);
}

uint32_t Ext_ColorToAlphaRGB(uint32_t colour)
{
    const uint32_t value = colour + 0x01000000u;
    return (value & 0xFF00FF00u) | ((value & 0xFFu) << 16) | ((value >> 16) & 0xFFu);
}

// ---- Busy cursor and events

QEventLoop::ProcessEventsFlags AppProcessMessagesFlags()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && QGuiApplication::modalWindow())
        return QEventLoop::AllEvents;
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
        const TBusyCursorHook& hook = TWSystemUtilsDetail::InstalledHooks().BusyCursor;
        if (hook)
            hook(true);
        else
            TWSystemUtilsDetail::DefaultBusyCursor(true);
    }
    ++count;
}

void EndBusyCursor()
{
    int& count = TWSystemUtilsDetail::BusyCount();
    if (count <= 0)
        return;
    if (--count == 0) {
        const TBusyCursorHook& hook = TWSystemUtilsDetail::InstalledHooks().BusyCursor;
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
    const TShowHelpTopicHook& hook = TWSystemUtilsDetail::InstalledHooks().ShowHelpTopic;
    if (hook)
        hook(helpId);
}

int MessageBoxText(const QString& text, const QString& caption, int dialogType)
{
    const TMessageBoxTextHook& hook = TWSystemUtilsDetail::InstalledHooks().MessageBoxText;
    return hook ? hook(text, caption, dialogType) : 1;
}

bool Ext_ShellOpenURL(const QUrl& url)
{
    const TShellOpenURLHook& hook = TWSystemUtilsDetail::InstalledHooks().ShellOpenURL;
    return hook ? hook(url) : TWSystemUtilsDetail::DefaultShellOpenURL(url);
}

// ---- Hooks

TShowHelpTopicHook SetShowHelpTopicHook(TShowHelpTopicHook hook)
{
    return TWSystemUtilsDetail::Replace(TWSystemUtilsDetail::InstalledHooks().ShowHelpTopic, std::move(hook));
}

TMessageBoxTextHook SetMessageBoxTextHook(TMessageBoxTextHook hook)
{
    return TWSystemUtilsDetail::Replace(TWSystemUtilsDetail::InstalledHooks().MessageBoxText,
                                        std::move(hook));
}

TShellOpenURLHook SetShellOpenURLHook(TShellOpenURLHook hook)
{
    return TWSystemUtilsDetail::Replace(TWSystemUtilsDetail::InstalledHooks().ShellOpenURL, std::move(hook));
}

TBusyCursorHook SetBusyCursorHook(TBusyCursorHook hook)
{
    return TWSystemUtilsDetail::Replace(TWSystemUtilsDetail::InstalledHooks().BusyCursor, std::move(hook));
}

TScreenPixelsPerInchHook SetScreenPixelsPerInchHook(TScreenPixelsPerInchHook hook)
{
    return TWSystemUtilsDetail::Replace(TWSystemUtilsDetail::InstalledHooks().ScreenPixelsPerInch,
                                        std::move(hook));
}
