#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

class TBorlexButton;
class TBorlexLabel;
class TPJO_Database;
class TWClass_Database;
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

    // The same question for an object that no node shows (the object editor asks it): the window
    // centred over the active window; on Yes the object is deleted with its removal from the
    // groups. True when it was deleted; a protected object is refused (2618) and stays.
    static bool ConfirmAndDeleteObject(TPJO_Database& database, TWClass_Database* registered,
                                       const QString& longName, const QString& projectID, int32_t objectID);

    TBorlexLabel* LabObjectName() const { return FLabObjectName; }
    TBorlexLabel* LabMeasurements() const { return FLabMeasurements; }
    TBorlexLabel* LabDocuments() const { return FLabDocuments; }

private:
    // The object's name and what goes with it; false (after the message) for a protected object.
    bool ShowObject(TPJO_Database& database, TWClass_Database& registered, const QString& longName);

    TWOMDB_Object* FLocObj = nullptr;
    QString FProjectID;
    int32_t FObjectID = 0;

    TBorlexLabel* FLabObjectName = nullptr;
    TBorlexLabel* FLabMeasurements = nullptr;
    TBorlexLabel* FLabDocuments = nullptr;
    TBorlexButton* FBtnYes = nullptr;
    TBorlexButton* FBtnNo = nullptr;
};
