#pragma once

#include "commands/TW_MethodIdent.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TW_Borlex;
class TWClass_BorlexConfigSpecialFunctions;

// The registered commands: one registration record per command (how its window runs, which tree's
// node it works on, its stable public number, images and stored window position), the plug-in
// commands after the built-in ones, and the rules that hide a command from the current user.

// One kind of tree node a plug-in is offered on: the node kind number and its parameters by
// position (database condition, database state, project id, insert position, document or
// investigation type).
struct TW3_PluginNodeDesc
{
    int32_t NodeID = -1;
    QStringList NodeParams;

    // Item i of the parameters; empty when i is outside the list.
    QString GetNodeParam(int i) const;
    QString GetDBParam() const { return GetNodeParam(0); }
    // On the root of the databases tree: offered only while the root has no children.
    bool OnlyWhenWOMEmpty() const { return GetDBParam() == QStringLiteral("1"); }
    bool GetMustBeOpen() const;
    bool GetMustBeClose() const;
    QString GetPRJID() const { return GetNodeParam(2); }
    // 1-based position in the node's command list; 0 when not a number.
    int GetInsertIndex() const;
    QString GetADCParam() const { return GetNodeParam(4); }
    QString GetINVTYPEParam() const { return GetNodeParam(4); }
};

// The description of one plug-in command (an outside program or automation server).
struct TW3_PluginReferenz
{
    QString SectionName;
    QString VisibleName = QStringLiteral("Plugin");
    QString EXEFileName;
    QString COMServerName;
    QString ModuleName;
    std::vector<TW3_PluginNodeDesc> DBNodes;
    // The command image; -1 for none (offered in pop-up menus only).
    int32_t ImIndex = -1;
    bool Waiting = false;
    bool AllowOpenMethods = true;
    // Not shown in the tree's command panel.
    bool WOMHide = false;
    bool ExecuteAfterExpanding = false;
    bool CallAPI = false;
    bool CallMesEdit = false;
    bool RefreshDBDictionaries = false;
    // The node whose expansion started the plug-in; not owned.
    TW_Borlex* ExpandingNode = nullptr;
};

// The registration record of one command.
struct TW3_MethodReferenz
{
    TMethodIdent MethodIdent = CWT_Unknown;
    TMethodShowType MethodShowType = CWS_Unknown;
    TW3MethodTree MethodTree = MTT_Act;
    // The stable public number (stored query configurations, publications, automation); -1 none.
    int32_t MethodVUID = -1;
    CDB_MethodImages MethodImage = MI_Empty;
    CPR_PropertiesImages PopupImage = PR_Empty;
    // None for a built-in command.
    std::unique_ptr<TW3_PluginReferenz> MethodPlugin;
    // The key below "ChildWindows\" that keeps the window position; empty for none.
    QString RegName;
    TMethodPosSaveType MPosSaveType = MPS_None;
    // The position and size to use; -1 when not set.
    int32_t DefaultTop = -1;
    int32_t DefaultLeft = -1;
    int32_t DefaultHeight = -1;
    int32_t DefaultWidth = -1;
    // The name of the window class that carries the command out (the window layer registers a
    // factory per identifier).
    QString WindowClassName;

    // Only for modal commands that store their position: reads "Top" and "Left" (and with MPS_All
    // "Height" and "Width") below "ChildWindows\" + RegName. A height above the screen becomes the
    // screen height - 1, one below 40 (a missing one included) the registered default height; the
    // same for the width. An empty screen size clamps nothing.
    void ReadStoredPosition(int32_t defaultHeight, int32_t defaultWidth, const QSize& screen);
};

// The registered commands in registration order (plug-in records after the built-in ones).
class TW3_MethodReferenzes
{
public:
    qsizetype Count() const { return static_cast<qsizetype>(FItems.size()); }
    // None for an index outside the list.
    TW3_MethodReferenz* At(qsizetype index) const;
    qsizetype IndexOf(const TW3_MethodReferenz* record) const;
    // The first record of the identifier; none when the command is not registered.
    TW3_MethodReferenz* FindMethodReferenz(TMethodIdent ident) const;
    // The first record with the public number; none for -1 or an unknown number.
    TW3_MethodReferenz* FindMethodReferenzByVUID(int32_t methodVUID) const;
    TW3_MethodReferenz* Add(std::unique_ptr<TW3_MethodReferenz> record);
    // A plug-in command: CWT_ExecutePIFunc, a function run on the active tree's node, no public
    // number, no images of its own, no stored position.
    TW3_MethodReferenz* AddPlugin(std::unique_ptr<TW3_PluginReferenz> plugin);
    void Clear() { FItems.clear(); }

private:
    std::vector<std::unique_ptr<TW3_MethodReferenz>> FItems;
};

// One row of the built-in registration table.
struct TW3_MethodRegistration
{
    TMethodIdent MethodIdent;
    const char* WindowClassName;
    TMethodShowType MethodShowType;
    TW3MethodTree MethodTree;
    int32_t MethodVUID;
    CDB_MethodImages MethodImage;
    CPR_PropertiesImages PopupImage;
    TMethodPosSaveType MPosSaveType;
    const char16_t* RegName;
    int32_t DefaultWidth;
    int32_t DefaultHeight;
    // The special-function switch that must be on for the command to be registered; none: always.
    bool (TWClass_BorlexConfigSpecialFunctions::*Switch)() const;
};

// The built-in registration table, in registration order.
const std::vector<TW3_MethodRegistration>& BorlexMethodRegistrationTable();

// The program's registered commands (empty until RegisterMethodClasses).
TW3_MethodReferenzes& BorlexMethodReferenzes();
// Registers the built-in commands of the table whose switch is on in specialFunctions (a command
// with a switch is left out without one), reading the stored positions of modal commands against
// the primary screen. Replaces what was registered.
void RegisterMethodClasses(const TWClass_BorlexConfigSpecialFunctions* specialFunctions);
// Frees every registration record, plug-in records included.
void UnRegisterMethodClasses();

// The public number of the command's first record; -1 when it has none or is not registered.
int32_t MethodVUIDOf(TMethodIdent ident);
// The command of the first record with the public number; CWT_Unknown for none.
TMethodIdent MethodIdentOfVUID(int32_t methodVUID);

// One command offered on the selected node.
struct TW3_Method
{
    TMethodIdent MethodIdent = CWT_Unknown;
    TMethodCallType MethodCallType = MCT_Icon;
    // Command image (a CDB_MethodImages value, or a plug-in's own image index).
    int32_t MethodImage = 0;
    // Node image in pop-up menus; -1 for the command's registered one.
    int32_t PopupImage = -1;
    // The index of the plug-in's registration record; -1 for a built-in command.
    int32_t GlobalMethodIndex = -1;
    // Shown in the command panel and the pop-up menu.
    bool MethodWOMVisible = true;
    // False when the command needs a command right that the node's database does not grant the
    // user: it is shown disabled with its hint and never started.
    bool MethodGranted = true;
    // False when the command's work for this kind of node is not part of this version yet: it is
    // shown disabled with that hint and never started.
    bool MethodBuiltForNode = true;
    QString MethodName;
    QString MethodShortName;
    // The start parameter of a web-portal command (its address), handed to the window as a string
    // property when the command starts; empty for other commands.
    QString MethodParams;
};

// The commands of the selected node in their order.
class TW3_Methods
{
public:
    qsizetype Count() const { return static_cast<qsizetype>(FItems.size()); }
    TW3_Method& At(qsizetype index) { return FItems.at(static_cast<size_t>(index)); }
    const TW3_Method& At(qsizetype index) const { return FItems.at(static_cast<size_t>(index)); }
    TW3_Method& Append(TW3_Method method);
    // index 0..Count; beyond the end appends.
    TW3_Method& Insert(qsizetype index, TW3_Method method);
    // The first entry of the command; none.
    const TW3_Method* Find(TMethodIdent ident) const;
    bool Contains(TMethodIdent ident) const { return Find(ident) != nullptr; }
    void Clear() { FItems.clear(); }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    std::vector<TW3_Method> FItems;
};

// The program's command list of the selected node (main thread only).
TW3_Methods& BorlexNodeMethodList();
