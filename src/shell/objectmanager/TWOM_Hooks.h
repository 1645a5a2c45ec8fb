#pragma once

#include "commands/TW_MethodIdent.h"

#include <QString>

#include <cstdint>

class TWOM_Elementar;

// What the object-manager nodes ask of the open command windows and the main window. The window
// layer (the open-command list and the main window) installs its implementation at start-up;
// headless runs keep the quiet default: no window is open, every change is allowed, nothing is
// queued. Main thread only.
class IWOMOpenMethods
{
public:
    virtual ~IWOMOpenMethods() = default;

    // The node is going away: windows bound to it must let it go. Called from the node's
    // destructor: use the pointer only to compare it with the nodes the windows hold.
    virtual void WOMClassDestroy(TWOM_Elementar* /*node*/) {}
    // The node was expanded.
    virtual void WOMClassExpanded(TWOM_Elementar* /*node*/) {}
    // Whether the open command windows let the tree's node change (a refusing window shows its own
    // message when showMessage is set).
    virtual bool CanChangeNode(bool /*showMessage*/) { return true; }
    // Whether a window of the command is open.
    virtual bool HasMethodForm(TMethodIdent /*ident*/) const { return false; }
    // Whether an open window of the command works on the node.
    virtual bool MethodHandleWOMClass(TMethodIdent /*ident*/, const TWOM_Elementar* /*node*/) const
    {
        return false;
    }
    // Whether the document windows of the database may close.
    virtual bool ADCCanDatabaseClose(const QString& /*databaseName*/) { return true; }
    // Closes the document windows of the project.
    virtual void ADCProjectDelete(const QString& /*databaseName*/, const QString& /*projectID*/) {}
    // The database was opened.
    virtual void DatabaseOpenEvent(const QString& /*databaseName*/) {}
    // Appends a command to the start-up queue: a main-window message code and its argument.
    virtual void AddStartupMethod(uint16_t /*code*/, int32_t /*param*/) {}
};

// The dialogs the nodes ask when they create an object. The location-creation window installs the
// real dialogs; the quiet default answers "cancelled".
class IWOMObjectDialogs
{
public:
    virtual ~IWOMObjectDialogs() = default;

    // The link to an existing investigation an object of the type needs: false when the user
    // cancelled, else the chosen investigation id and type.
    virtual bool SelectLinkInvID(const QString& /*databaseName*/, const QString& /*linkTableStructure*/,
                                 const QString& /*investigationType*/, QString& /*invid*/,
                                 QString& /*invType*/)
    {
        return false;
    }
    // The template a new object of the type in the project starts from (chosen into the analysis
    // configuration): false when the user cancelled.
    virtual bool SelectTorvidTemplate(const QString& /*databaseName*/, const QString& /*projectID*/,
                                      const QString& /*objectType*/)
    {
        return false;
    }
};

// The installed implementation (the quiet default when none is).
IWOMOpenMethods& WOMOpenMethods();
IWOMObjectDialogs& WOMObjectDialogs();
// Installs the dialogs (not owned); none restores the quiet default. Returns the previous ones.
IWOMObjectDialogs* SetWOMObjectDialogs(IWOMObjectDialogs* hook);
// Installs the implementation (not owned); none restores the quiet default. Returns the previous
// one (none for the default).
IWOMOpenMethods* SetWOMOpenMethods(IWOMOpenMethods* hook);

// The main-window message codes the nodes send.
enum TWOMMessageCode : uint16_t
{
    womc_StartMethod = 2,        // start the command (the ident) on the selected node
    womc_EditNewObject = 8,      // open the object editor in edit mode on the selected (new) object
    womc_RefreshMethodPanel = 6, // show the commands of the selected node again
    womc_NextStartupMethod = 33, // work off the start-up queue
};
