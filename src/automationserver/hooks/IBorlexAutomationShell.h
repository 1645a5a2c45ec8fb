#pragma once

#include <QString>

#include <cstdint>

// What an automation client does in the running program as a user would: select a node of the
// object manager, start an offered command, build an object selection, list the commands, show or
// hide the main window and close the program. The shell installs the main window's; the quiet
// default refuses every call with text 2681 and error value 15.
class IBorlexAutomationShell
{
public:
    IBorlexAutomationShell() = default;
    virtual ~IBorlexAutomationShell() = default;
    IBorlexAutomationShell(const IBorlexAutomationShell&) = delete;
    IBorlexAutomationShell& operator=(const IBorlexAutomationShell&) = delete;

    // Selects the node the request names (section "Params": Database, Username, Password,
    // ObjectType, ParentNode, ObjectID, Query, Expand).
    virtual void SelectObject(const QString& params);
    // Starts the command of the method id on the selected node with the parameter text.
    virtual void ExecuteMethodParams(int32_t methodID, const QString& methodParams);
    // Selects the objects of the ids (one per line) of the database and starts the command.
    virtual void CreateObjectSelection(const QString& database, const QString& userName,
                                       const QString& password, const QString& objectIDs, int32_t objectType,
                                       const QString& refName, int32_t methodID, const QString& methodParams);
    // The commands offered at the selected node, one "id=name" line each.
    virtual QString MethodListAsString();
    virtual void SetObjectManagerVisible(bool visible);
    // Closes the program; refused (error value 17) when a window keeps its changes.
    virtual void CloseApplication();

    static IBorlexAutomationShell& Current();
    // Makes the hook current (none: the quiet default) and returns the one it replaces.
    static IBorlexAutomationShell* Install(IBorlexAutomationShell* hook);
};
