#pragma once

#include "foundation/model/TW_Borlex.h"

#include <memory>

enum TBorlexObjectPathItemState : uint8_t
{
    cpts_Unknown,
    cpts_Successful,
    cpts_InvalidClassName,
    cpts_InvalidObjectIdentifier,
    cpts_Exception,
    cpts_InvalidInsertObject,
    cpts_InvalidModifyObject,
    goapif_InvalidDeleteObject,
    cpts_InvalidCreateObjectTemplate,
};

// One step of an object path: the class of the next object and, inside a collection, its
// identifier. Following the step writes its outcome back into the step, so that an automation
// client can read per step what went wrong.
class TWClass_BorlexObjectPathItem : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexObjectPathItem)

    void InitProperties() override;

    // The class name without the prefix "TWClass_".
    QString BorlexClassName() const { return GetPVString(1); }
    void SetBorlexClassName(const QString& name) { SetPVString(1, name); }
    QString BorlexObjectIdentifier() const { return GetPVString(2); }
    void SetBorlexObjectIdentifier(const QString& identifier) { SetPVString(2, identifier); }
    bool CaseSensitiveIdentifier() const { return GetPVBoolean(3); }
    void SetCaseSensitiveIdentifier(bool caseSensitive) { SetPVBoolean(3, caseSensitive); }
    // Optional parameters of the step for the classes that follow it; none by default.
    TW_Borlex* PathItemOptions() const { return GetChildObject(4); }
    void SetPathItemOptions(std::unique_ptr<TW_Borlex> options);
    TBorlexObjectPathItemState PathItemState() const;
    QString PathItemStateMessage() const { return GetPVString(6); }

    void SetState(TBorlexObjectPathItemState state, const QString& message);
    void SetStateInvalidClassName();
    void SetStateInvalidChildClassName(const QString& parentClassName);
    void SetStateInvalidObjectIdentifier();
    void SetStateInvalidInsertObject(const QString& parentClassName);

    // A class name as the messages show it: everything up to and including the first "_" removed.
    static QString DisplayClassName(const QString& className);

    // An object the class following the step may leave here (for example one it loaded); freed
    // with the step.
    TW_Borlex* RuntimeObject() const { return FRuntimeObject.get(); }
    void SetRuntimeObject(std::unique_ptr<TW_Borlex> object) { FRuntimeObject = std::move(object); }

private:
    std::unique_ptr<TW_Borlex> FRuntimeObject;
};
