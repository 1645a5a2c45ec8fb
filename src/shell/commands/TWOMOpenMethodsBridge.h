#pragma once

#include "shell/objectmanager/TWOM_Hooks.h"

// What the object-manager nodes ask of the open command windows, answered by the program's
// open-command list and command handler. The window layer installs it with the open-command list.
class TWOMOpenMethodsBridge : public IWOMOpenMethods
{
public:
    void WOMClassDestroy(TWOM_Elementar* node) override;
    void WOMClassExpanded(TWOM_Elementar* node) override;
    bool CanChangeNode(bool showMessage) override;
    bool HasMethodForm(TMethodIdent ident) const override;
    bool MethodHandleWOMClass(TMethodIdent ident, const TWOM_Elementar* node) const override;
    bool ADCCanDatabaseClose(const QString& databaseName) override;
    void ADCProjectDelete(const QString& databaseName, const QString& projectID) override;
    void DatabaseOpenEvent(const QString& databaseName) override;
    void AddStartupMethod(uint16_t code, int32_t param) override;
};
