#pragma once

#include <QEventLoop>
#include <QString>

#include <cstdint>
#include <functional>

class QUrl;

// Small system helpers used across the program: the user name, screen scaling, colour bytes, the
// busy cursor, event processing, and the shell services the foundation asks for (online help,
// message boxes, opening a document in the desktop's program).
//
// What needs the shell or a window goes through a hook. Every hook has a quiet default for
// headless runs; the program installs the real one at start-up. Setting an empty hook restores
// the default; each setter returns the hook it replaces. Main thread only.

// ---- User

// The name of the user the process runs as (from the password database, never from the
// environment), trimmed; empty when it cannot be read, is empty or is longer than 40 characters.
// Read once for each effective user id of the process.
QString GetWindowsUserName();
// The same, upper-cased with the casing rules of the user's locale.
QString GetUpperCaseUserName();

// ---- Screen

// The main window's pixels per inch divided by 96.
double Ext_ScreenScale();
// The logical DPI of the primary screen, read once when a screen is first there and kept;
// 96 while the program runs without a screen.
int Ext_SystemDPI();

// The low, middle and high byte of a colour value 0x00BBGGRR.
void Ext_ColorToRGB(uint32_t colour, uint8_t& red, uint8_t& green, uint8_t& blue);
// (colour + 0x01000000) with its low and third byte exchanged: 0x00BBGGRR becomes 0x01RRGGBB.
uint32_t Ext_ColorToAlphaRGB(uint32_t colour);

// ---- Busy cursor and events

// Lets the application handle the pending events, then returns. Long loops call it to keep
// their windows painted and a progress window's Cancel button working. User input is handled
// only while a modal window is shown: that window then blocks every other one, so no click or
// key can re-enter the owner of the loop.
void AppProcessMessages();
// The event filter AppProcessMessages uses at this moment.
QEventLoop::ProcessEventsFlags AppProcessMessagesFlags();
// The first Begin shows the busy cursor and counts up; each End counts down and the last one
// restores the default cursor. An End without a Begin does nothing.
void BeginBusyCursor();
void EndBusyCursor();
int BusyCursorCount();

// ---- Shell services

// The help topic of windows without their own.
constexpr int32_t BorlexGeneralHelpTopic = 56;
// Asks the main window to open the online help at the topic.
void ShowHelpTopic(int32_t helpId);
// Modal message box with an OK button; dialog type 0 is warning, 1 error, 2 information. Returns the modal
// result (1 = OK); the quiet default shows nothing and returns 1.
int MessageBoxText(const QString& text, const QString& caption, int dialogType);
// Opens the URL in the desktop's program for it (a file:// URL in the default browser, for
// example); false when it could not be handed over.
bool Ext_ShellOpenURL(const QUrl& url);

// ---- Hooks

using TShowHelpTopicHook = std::function<void(int32_t helpId)>;
using TMessageBoxTextHook = std::function<int(const QString& text, const QString& caption, int dialogType)>;
using TShellOpenURLHook = std::function<bool(const QUrl& url)>;
// Called with true when the busy cursor is to show, with false when it is to go.
using TBusyCursorHook = std::function<void(bool busy)>;
// The main window's logical pixels per inch.
using TScreenPixelsPerInchHook = std::function<double()>;

// Default: nothing happens.
TShowHelpTopicHook SetShowHelpTopicHook(TShowHelpTopicHook hook);
// Default: nothing is shown, the result is 1.
TMessageBoxTextHook SetMessageBoxTextHook(TMessageBoxTextHook hook);
// Default: the desktop services of a GUI application; false without one.
TShellOpenURLHook SetShellOpenURLHook(TShellOpenURLHook hook);
// Default: the application's override cursor of a GUI application; nothing without one.
TBusyCursorHook SetBusyCursorHook(TBusyCursorHook hook);
// Default: the primary screen of a GUI application; 96 without one.
TScreenPixelsPerInchHook SetScreenPixelsPerInchHook(TScreenPixelsPerInchHook hook);
