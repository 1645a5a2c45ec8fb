#pragma once

// The translations dialog the message box opens (ExecuteLocalizeStringsDialog).
#include "gui/TW3PropertyFrame.h"
#include "schema/ui/SchemaFrameHooks.h"

class TBorlexCBDropDownList;
class TBorlexEdit;
class TBorlexMemo;

// The frame of one version option of an object type: what happens on opening a database of an
// older version (action and error type), up to which version, and the message shown.
class TWFRM_ObjectTypeVersionOptionSet : public TW3PropertyFrame
{
public:
    explicit TWFRM_ObjectTypeVersionOptionSet(QWidget* owner = nullptr);

    void SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler) override;
    void SetupEdits() override;

    TBorlexCBDropDownList* DdlActionType() const { return FDdlActionType; }
    TBorlexCBDropDownList* DdlErrorType() const { return FDdlErrorType; }
    TBorlexEdit* EdValidVersion() const { return FEdValidVersion; }
    TBorlexMemo* MemVersionMessage() const { return FMemVersionMessage; }
    // The message box was entered: the translations dialog edits the message.
    void MemVersionMessageEnter();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TBorlexCBDropDownList* FDdlActionType = nullptr;
    TBorlexCBDropDownList* FDdlErrorType = nullptr;
    TBorlexEdit* FEdValidVersion = nullptr;
    TBorlexMemo* FMemVersionMessage = nullptr;
};
