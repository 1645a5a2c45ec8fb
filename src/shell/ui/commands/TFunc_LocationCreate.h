#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

class TWOMDB_ObjectQuery;

// "New object" on a query of one object type: creates an object of that type in the query's
// project without asking for the type, selects it and opens its data editor. A command without a
// window.
class TFunc_LocationCreate : public TBorlexMethodForm
{
public:
    explicit TFunc_LocationCreate(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;

private:
    TWOMDB_ObjectQuery* FQueryNode = nullptr;
    QString FObjectDescriptor;
};
