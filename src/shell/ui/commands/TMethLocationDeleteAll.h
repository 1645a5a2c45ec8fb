#pragma once

#include "gui/TBorlexMethodForm.h"

class TBorlexButton;
class TBorlexLabel;
class TWOMDB_ObjectQuery;

// Deletes every object of a query or group (the query or group itself stays) after a second
// question, and a third one when objects hold measurement values or documents. Objects that may
// not be deleted are kept and counted.
class TMethLocationDeleteAll : public TBorlexMethodForm
{
public:
    explicit TMethLocationDeleteAll(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    int32_t GetHelpID() const override { return 188; }

    void BtnYesClick();

    TBorlexLabel* LabQueryName() const { return FLabQueryName; }

private:
    TWOMDB_ObjectQuery* FLocQuery = nullptr;

    TBorlexLabel* FLabQueryName = nullptr;
    TBorlexButton* FBtnYes = nullptr;
    TBorlexButton* FBtnNo = nullptr;
};
