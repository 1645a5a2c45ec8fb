#pragma once

#include "gui/TBorlexMethodForm.h"

// The unattended measurement import as a command without a window: it runs on any node with the
// job text handed over as its start parameters.
class TFunc_MesAutoImport : public TBorlexMethodForm
{
public:
    explicit TFunc_MesAutoImport(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    bool AcceptWOMClass() override { return true; }
    void AssignStartParams(TW_Borlex* params) override;
    void ExecuteModalOK(bool& treeFocus) override;

    // The protocol of the last run.
    const QStringList& Protocol() const { return FProtocol; }

private:
    QString FParams;
    QStringList FProtocol;
};
