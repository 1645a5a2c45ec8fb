#pragma once

#include "commands/TW_MethodIdent.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <vector>

class QKeyEvent;
class TBorlexMethodForm;
class TWOM_Elementar;
struct TW3_MethodReferenz;

// The commands at run time: the open command windows, which it finds, tells, asks and closes. Every broadcast
// to the command windows goes through it (language and unit-system changes, node changes, changed object
// data, removed or freed nodes, document and database events).
//
// This core class knows no windows: with it every broadcast does nothing, every question agrees
// and the counts are 0 (-1 for positions). The window side (shell/ui/commands) derives from it
// and installs itself. Main thread only.

class TBorlexMethods
{
public:
    TBorlexMethods();
    virtual ~TBorlexMethods();
    TBorlexMethods(const TBorlexMethods&) = delete;
    TBorlexMethods& operator=(const TBorlexMethods&) = delete;

    // ---- State
    // (The commands offered on the selected node are BorlexNodeMethodList.)
    // The open command windows (identifiers) in screen order; rebuilt before every walk.
    std::vector<TMethodIdent> ActiveScreenMethods;
    // The open non-modal command windows in the order of the main window's bar of open commands;
    // kept by the main window.
    std::vector<TMethodIdent> ActiveNoModalMethods;
    // A right click on a tree node waits to open the node's pop-up menu, and where it happened.
    bool WOMRightMouseClick = false;
    QPoint WOMRightMousePos;
    // The main window processes a change of the selected node: no further change meanwhile.
    bool WOMInNodeChange = false;

    // ---- Finding
    virtual void RefreshActiveScreenMethods() { ActiveScreenMethods.clear(); }
    // The open window of the command (shown, hidden or modal); none.
    virtual TBorlexMethodForm* FindMethodForm(TMethodIdent /*ident*/) { return nullptr; }
    bool HasMethodForm(TMethodIdent ident) { return FindMethodForm(ident) != nullptr; }
    // Whether the window of the command is open and bound to the node.
    virtual bool MethodHandleWOMClass(TMethodIdent /*ident*/, const TWOM_Elementar* /*node*/)
    {
        return false;
    }
    // Whether any window of the program is shown modally.
    virtual bool HasModalMethods() { return false; }
    virtual int ActiveMethodCount() { return 0; }
    // Position in ActiveScreenMethods of the first visible command window; -1 with none or with
    // exactly one open.
    virtual int CurrentActiveNoModalMethodIndex() { return -1; }
    virtual int CountHandleOfThisWOMClass(const TWOM_Elementar* /*node*/) { return 0; }

    // ---- Bringing forward and keys
    virtual void BringChildToFront(TMethodIdent /*ident*/) {}
    // The key goes to the key handling of the window in front of the command area.
    virtual void KeyPress(QKeyEvent* /*event*/) {}
    virtual void KeyUp(QKeyEvent* /*event*/) {}

    // ---- Broadcasts to every open command window
    virtual void BeforeLanguageChanged() {}
    virtual void AfterLanguageChanged() {}
    virtual void LanguageChanged() {}
    virtual void UnitSystemChanged() {}
    virtual void WOMClassExpanded(TWOM_Elementar* /*node*/) {}
    virtual void TreeViewUpdateBeforeChange() {}
    virtual void TreeViewSaveBeforeChange() {}
    virtual void TreeViewFreeBeforeChange() {}
    virtual void TreeViewChange(TWOM_Elementar* /*node*/) {}
    virtual void TreeViewChangeException() {}
    virtual void ADCProjectDelete(const QString& /*dataBaseName*/, const QString& /*projectId*/) {}
    virtual void DatabaseOpenEvent(const QString& /*dataBaseName*/) {}

    // ---- Targeted notifications
    // Every open window except the sender's learns that object data changed.
    virtual void ObjDataChanged(TMethodIdent /*sender*/) {}
    // The window of the command learns that object data changed (sender unspecified).
    virtual void HandleObjDataChanged(TMethodIdent /*ident*/) {}
    // Every window bound to the node releases the node's objects.
    virtual void WOMClassRemove(const TWOM_Elementar* /*node*/) {}
    // The node is being freed: every window bound to it releases it at once; the group-editing
    // and add-to-project windows bound to it are then asked to close (posted).
    virtual void WOMClassDestroy(const TWOM_Elementar* /*node*/) {}

    // ---- Questions
    // False with the first window that refuses the node change; true when all agree.
    virtual bool CanChangeNode(bool /*showMessage*/, TMethodIdent& childWindowType)
    {
        childWindowType = CWT_Unknown;
        return true;
    }
    // allowClose false with the first window that refuses to close; true when all agree.
    virtual void AllowAllClosing(bool& allowClose, TMethodIdent& childWindowType)
    {
        allowClose = true;
        childWindowType = CWT_Unknown;
    }
    // Asked before the selected node changes: false while a change or a long operation runs, or
    // when a window refuses (that window is brought to the front); otherwise the windows put
    // their edits into their objects and store them, with withFreeObj they release them.
    bool CheckAllowChange(bool withFreeObj, bool showMessage);
    // The windows get the node when they agree to the change.
    void ReConnectNode(TWOM_Elementar* node);
    bool CanLeaveNode();
    // Help of the window the user works with; the general topic without one.
    virtual void CallHelp();
    virtual bool CrossSection_CanShowMethod() { return true; }
    virtual bool ObjectGroup_CanAddToGroup(TWOM_Elementar* /*node*/) { return false; }
    virtual bool AddToProject_CanAdd(TWOM_Elementar* /*node*/) { return false; }
    virtual bool VEZO_CanCall(const QString& /*dataBaseName*/, int32_t /*adcId*/) { return true; }
    virtual bool ADCUsedInMethod(const QString& /*dataBaseName*/, int32_t /*adcId*/) { return false; }
    virtual bool ADCCanDatabaseClose(const QString& /*dataBaseName*/) { return true; }

    // ---- Automation
    // The registration record of the first command offered on the selected node whose public
    // number is methodId (one the user has no right to counts as not offered). None offered:
    // automation error 14 and EBorlexError 2469.
    const TW3_MethodReferenz* COM_CheckCalledMethodReferenz(int32_t methodId) const;
    // The record of the first plug-in command offered on the selected node whose section is
    // pluginName (ignoring case). None offered: automation error 14 and EBorlexError 5874.
    const TW3_MethodReferenz* COM_CheckCalledPluginReferenz(const QString& pluginName) const;
    // Appends the registration index of every plug-in command offered on the selected node that
    // starts when its node is expanded, in list order.
    void GetAutoStartPlugins(std::vector<int32_t>& plugins) const;

    // ---- Closing
    // Closes the window for good, without asking (a modal window's position is stored).
    virtual void CloseBorlexMethod(TMethodIdent /*ident*/) { AfterCloseBorlexMethod(); }
    virtual void CloseAllBorlexMethods() {}
    // True when the window agreed and was closed; the window shown next follows the remembered
    // front window, else the neighbour in the bar of open commands, else the placeholder.
    virtual bool TryCloseBorlexMethod(TMethodIdent /*ident*/, bool /*withoutTransition*/) { return false; }
    // Closes every window that agrees; stops at once when the visible one refuses.
    virtual void TryCloseAllBorlexMethods() {}

protected:
    // After a window closed: the next start-up step runs when the queue is not empty.
    void AfterCloseBorlexMethod();
};

// The program's open-command list: the installed one, else a core one that knows no windows.
TBorlexMethods& BorlexMethods();
// Installs the open-command list (not owned); none restores the core one. Returns the one it
// replaces (none for the core one).
TBorlexMethods* InstallBorlexMethods(TBorlexMethods* methods);

// The non-modal command window to show again when the one in front closes; CWT_Unknown for none.
TMethodIdent RememberedFrontMethod();
void SetRememberedFrontMethod(TMethodIdent ident);
