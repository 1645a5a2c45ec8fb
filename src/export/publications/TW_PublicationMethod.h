#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>
#include <functional>

class IBorlexPublicationNode;
class TWClass_BorlexObject;
class TWClass_Database;
class TWClass_WQResult;
class TWClass_WQResultObject;

// One export or publishing action run on a node of the databases tree. A method is built at run
// time for one node and never stored. The concrete methods override Execute (and as needed the
// operations after it); the base raises "not part of this version" for the methods that are
// listed but not built on this platform yet.
class TWClass_PublicationMethod : public TW_Borlex
{
    BORLEX_CLASS(TWClass_PublicationMethod)

    enum : uint8_t
    {
        PropWOMName = 1,
        PropMethodHint = 2,
        PropMethodHelpClassID = 3,
    };

    void InitProperties() override;
    QString GetUserClassName() const override { return WOMName(); }

    QString WOMName() const { return GetPVString(PropWOMName); }
    void SetWOMName(const QString& name) { SetPVString(PropWOMName, name); }
    QString MethodHint() const { return GetPVString(PropMethodHint); }
    void SetMethodHint(const QString& hint) { SetPVString(PropMethodHint, hint); }
    int32_t MethodHelpClassID() const { return GetPVInt32(PropMethodHelpClassID); }
    void SetMethodHelpClassID(int32_t helpId) { SetPVInt32(PropMethodHelpClassID, helpId); }

    // ---- Run-time fields, set when the method is added to a list
    TWClass_Database* Database = nullptr;
    IBorlexPublicationNode* WOMClass = nullptr;
    // A run starts with this many steps; one step done; the run ended.
    std::function<void(int32_t maxCount)> OnExportProgressBegin;
    std::function<void(int32_t doneCount, int32_t count, const QString& progressText)> OnExportProgress;
    std::function<void(TWClass_PublicationMethod& sender)> OnExportProgressEnd;
    // The last check before the run; the handler sets canExecute on every path.
    std::function<void(TWClass_PublicationMethod& sender, bool& canExecute)> OnBeforeExecute;
    std::function<void(TWClass_PublicationMethod& sender)> OnAfterExecute;
    // Set when the run was refused or cancelled; tested between units of work.
    bool Cancel = false;

    // The automation parameters of the owning list; empty without one.
    QString COMParams() const;
    bool InCOMMode() const { return !COMParams().isEmpty(); }

    // ---- The operations of the concrete methods
    // Called once after the method was added to a list and its node was set.
    virtual void InitMethod() {}
    // Does the work. The base raises text 10250: the method is not built yet.
    virtual void Execute();
    // The caption of the run button: "Execute".
    virtual QString GetExecuteCaption() const;
    // A method that is not built yet is listed, but its run button stays disabled.
    virtual bool GetExecuteEnabled() const { return FStandInClassNumber == 0; }
    virtual bool CloseMethodAfterExecute() const { return false; }
    // The user-right id of the method; -1: never hidden by rights or the query configuration.
    virtual int32_t MethodVUID() const { return FStandInVUID; }

    // Asks OnBeforeExecute, then runs Execute and OnAfterExecute. OnAfterExecute is not called when
    // Execute raises.
    void Run();

    // The progress events, each only when assigned.
    void ProgressBegin(int32_t maxCount);
    void Progress(int32_t doneCount, int32_t count, const QString& progressText);
    void ProgressEnd();

    // Loads the result's objects from the database one after another (in the units stored), each
    // name shown as the next step of the open progress, and hands each to work; stops before the
    // next object when the user cancels.
    static void ForEachResultObject(
        TWClass_Database& database, const TWClass_WQResult* result,
        const std::function<void(const TWClass_WQResultObject& item, TWClass_BorlexObject& object)>& work);

    // ---- A listed method that is not built yet: the class it stands for and its user-right id
    uint16_t StandInClassNumber() const { return FStandInClassNumber; }
    void SetStandIn(uint16_t classNumber, int32_t methodVUID)
    {
        FStandInClassNumber = classNumber;
        FStandInVUID = methodVUID;
    }

private:
    uint16_t FStandInClassNumber = 0;
    int32_t FStandInVUID = -1;
};
