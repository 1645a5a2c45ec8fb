#pragma once

#include "automationserver/hooks/IBorlexAutomationShell.h"

class TBorlexOM;

// The main window as automation clients drive it: they select nodes, start the offered commands
// and close the program as a user would. Installed for the lifetime of the object.
class TBorlexOM_Automation : public IBorlexAutomationShell
{
public:
    explicit TBorlexOM_Automation(TBorlexOM& window);
    ~TBorlexOM_Automation() override;
    TBorlexOM_Automation(const TBorlexOM_Automation&) = delete;
    TBorlexOM_Automation& operator=(const TBorlexOM_Automation&) = delete;

    void SelectObject(const QString& params) override;
    void ExecuteMethodParams(int32_t methodID, const QString& methodParams) override;
    void CreateObjectSelection(const QString& database, const QString& userName, const QString& password,
                               const QString& objectIDs, int32_t objectType, const QString& refName,
                               int32_t methodID, const QString& methodParams) override;
    QString MethodListAsString() override;
    void SetObjectManagerVisible(bool visible) override;
    void CloseApplication() override;

private:
    TBorlexOM& FWindow;
    IBorlexAutomationShell* FPrevious = nullptr;
};
