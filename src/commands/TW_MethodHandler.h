#pragma once

#include "commands/TW_MessageDialogs.h"
#include "commands/TW_MethodIdent.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>

class TBorlexMethodForm;
class TW_Borlex;
struct TDigitizeData;
class TWOM_Elementar;

// The command handler: starts a command for a node. It brings an open window of the command to
// the front, or makes a new one and shows it in the command area (non-modal), as a dialog (modal)
// or runs it without showing it (function).
//
// Core holds the window factories (each subsystem's ui module registers the window of its
// commands), the one rights check and the start-up queue; the window side (shell/ui/commands)
// installs itself and does the rest. Without a window side or without a factory for the command,
// nothing starts. Main thread only.

// Makes a new window of a command, its creation hooks run (CreateBorlexForm); the caller owns it.
using TMethodFormCreator = std::function<TBorlexMethodForm*()>;
// Receives a new command window after it was identified and before it is shown.
using TMethodOnCreate = std::function<void(TBorlexMethodForm* form)>;

// One queued start-up step: a code of the main window's private messages with its parameter.
struct TW3_StartupMethod
{
    int32_t MethodIdent = 0;
    int32_t MethodParam = 0;
};

// Everything a start of a command carries.
struct TMethodStartRequest
{
    TMethodIdent MethodIdent = CWT_Unknown;
    // Registration index of a plug-in command, -1 otherwise.
    int32_t GlbIndex = -1;
    // Where a window without a stored position goes (screen point and placement mode).
    QPoint Pos;
    TEW_PosType PosType = ewpt_Ignore;
    // The object-manager node to work on (not owned); none.
    TWOM_Elementar* WOMClass = nullptr;
    TMethodOnCreate OnCreate;
    // Start parameters handed to the window (not owned); none.
    TW_Borlex* MethodParams = nullptr;
    // A point digitised on the map with its object's values, for the window that creates the
    // object (not owned); none.
    const TDigitizeData* DigitizeData = nullptr;
};

// What the window side does for the handler.
class TMethodWindowSide
{
public:
    virtual ~TMethodWindowSide() = default;
    // Starts the command: its open window comes to the front, else a new one is made from the
    // factory (none: nothing starts). Returns the non-modal window, none otherwise.
    virtual TBorlexMethodForm* ShowMethod(const TMethodStartRequest& request,
                                          const TMethodFormCreator* creator) = 0;
};

// Whether a command is hidden for the current user on that node (none: no database rights
// apply): the users configuration, the solution design and the database's user rights.
using TMethodHiddenCheck = std::function<bool(TMethodIdent ident, const TWOM_Elementar* node)>;
// The default command of an object-manager node; CWT_Unknown for none.
using TNodeDefaultMethodReader = std::function<TMethodIdent(const TWOM_Elementar* node)>;

// The rights rule every handler starts with. The shell installs it when its library loads; without
// it nothing is hidden. Returns the rule it replaces.
TMethodHiddenCheck SetDefaultMethodHiddenCheck(TMethodHiddenCheck check);
// How the command windows read a node's default command (a dragged node starts it). The shell
// installs it; without it a node has none. Returns the reader it replaces.
TNodeDefaultMethodReader SetNodeDefaultMethodReader(TNodeDefaultMethodReader reader);
TMethodIdent NodeDefaultMethod(const TWOM_Elementar* node);

// The command image of a plug-in: from the icon file when one is named, else the program's own
// icon; the index of the picture appended to the command images, or MI_Plugin when no picture can
// be had. The window layer installs it; without it every plug-in shows MI_Plugin. Returns the
// loader it replaces.
using TPluginIconLoader = std::function<int32_t(const QString& iconFile, const QString& programFile)>;
TPluginIconLoader SetPluginIconLoader(TPluginIconLoader loader);

class TBorlexMethodHandler
{
public:
    TBorlexMethodHandler();
    ~TBorlexMethodHandler();
    TBorlexMethodHandler(const TBorlexMethodHandler&) = delete;
    TBorlexMethodHandler& operator=(const TBorlexMethodHandler&) = delete;

    // ---- Window factories (ident -> form creator)
    // Registers the window of a command; a second registration of the ident replaces the first.
    void RegisterMethodForm(TMethodIdent ident, TMethodFormCreator creator);
    void UnregisterMethodForm(TMethodIdent ident);
    // The factory of the command; none.
    const TMethodFormCreator* FindMethodVCLForm(TMethodIdent ident) const;

    // ---- Window side and rights
    // Installs the window side (not owned); none uninstalls it. Returns the one it replaces.
    TMethodWindowSide* SetWindowSide(TMethodWindowSide* side);
    TMethodWindowSide* WindowSide() const { return FWindowSide; }
    // Replaces the rights rule (the users configuration, the solution design and the user rights
    // of the node's database); an empty one restores it. Returns the one it replaces.
    TMethodHiddenCheck SetHiddenCheck(TMethodHiddenCheck check);
    bool IsHiddenForUser(TMethodIdent ident, const TWOM_Elementar* node) const;

    // ---- Starting
    // Starts the command: a hidden command, an unknown one, one without a window factory or a
    // start without window side gives none. Returns the non-modal window (new or brought to the
    // front); none for modal and function commands, which have ended on return.
    TBorlexMethodForm* ShowBorlexMethod(const TMethodStartRequest& request);
    // The graphics window: the open one comes to the front without quick view, else it is started
    // (no node, no parameters, opened without quick view). None when it cannot start.
    TBorlexMethodForm* GraphicMethodNeeded();
    // Starts a command by its number for in-program links (1, 2, 3, 8, 56; others do nothing).
    // Number 2 hands methodParams to the graphics window as its start parameters.
    void InternalExecuteMethodParams(int32_t methodId, const QString& methodParams);
    // The measurement editor for another program: with a start text, an open editor is closed
    // first (false, and nothing started, when it refuses: a record it keeps) and the editor opens
    // on what the text names; without one it opens on the selected tree node.
    bool StartMeasurementEditor(const QString& startText);

    // ---- The roots of the two trees, handed to every new command window (not owned)
    void SetRootNodes(TWOM_Elementar* databases, TWOM_Elementar* system);
    TWOM_Elementar* DatabasesRoot() const { return FDatabasesRoot; }
    TWOM_Elementar* SystemRoot() const { return FSystemRoot; }

    // ---- Plug-ins
    // Registers one plug-in command per plug-in of section "Plugins" of the main INI file, after
    // the commands registered so far. A plug-in without program and server, or whose program file
    // does not exist, is left out; so is a node description whose node kind is no number. Nothing
    // raises: each thing left out or not understood gives one warning naming its section, and the
    // warnings are returned.
    QStringList PLUGINS_ReadFromConfig(const QString& iniFileName);

    // ---- Start-up queue (worked off by the main window, code 33)
    std::deque<TW3_StartupMethod>& StartupMethods() { return FStartupMethods; }

private:
    std::map<TMethodIdent, TMethodFormCreator> FMethodVCLForms;
    TMethodWindowSide* FWindowSide = nullptr;
    TMethodHiddenCheck FHiddenCheck;
    TWOM_Elementar* FDatabasesRoot = nullptr;
    TWOM_Elementar* FSystemRoot = nullptr;
    std::deque<TW3_StartupMethod> FStartupMethods;
};

// The program's handler (one for the program's lifetime).
TBorlexMethodHandler& BorlexMethodHandler();

// Short forms on the program's handler.
TBorlexMethodForm* ShowBorlexMethod(TMethodIdent methodIdent, int32_t glbIndex, const QPoint& pos,
                                    TEW_PosType posType, TWOM_Elementar* womClass,
                                    const TMethodOnCreate& onCreate = {}, TW_Borlex* methodParams = nullptr);
void RegisterMethodForm(TMethodIdent ident, TMethodFormCreator creator);
