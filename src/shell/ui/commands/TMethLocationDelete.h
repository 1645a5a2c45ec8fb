#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

class TBorlexButton;
class TBorlexLabel;
class TWOMDB_Object;

// Deletes one object with its measurement values and documents after the user's Yes. The window
// names the object and what goes with it; an object its registry entry or its type keeps from
// deletion is refused before the window shows.
class TMethLocationDelete : public TBorlexMethodForm
{
public:
    explicit TMethLocationDelete(QWidget* parent = nullptr);

    void CreateHintsAndTags() override;
    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;
    int32_t GetHelpID() const override { return 184; }

    TBorlexLabel* LabObjectName() const { return FLabObjectName; }
    TBorlexLabel* LabMeasurements() const { return FLabMeasurements; }
    TBorlexLabel* LabDocuments() const { return FLabDocuments; }

private:
    TWOMDB_Object* FLocObj = nullptr;
    QString FProjectID;
    int32_t FObjectID = 0;

    TBorlexLabel* FLabObjectName = nullptr;
    TBorlexLabel* FLabMeasurements = nullptr;
    TBorlexLabel* FLabDocuments = nullptr;
    TBorlexButton* FBtnYes = nullptr;
    TBorlexButton* FBtnNo = nullptr;
};
