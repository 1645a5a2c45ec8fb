#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>
#include <memory>

class QListWidget;
class QPushButton;
class TWClass_BorlexObject;
class TWClass_Database;

// The choice of the object whose well construction is taken over: a database, one of its projects
// and one of the project's objects of the well-construction families (never the target itself).
// OK loads the object; one without well data is refused and the dialog stays.
class TDlgGetAusbau : public QDialog
{
public:
    TDlgGetAusbau(TWClass_Database& targetDatabase, const QString& targetProjectID, int32_t targetObjectID,
                  QWidget* owner = nullptr);

    QListWidget* Databases = nullptr;
    QListWidget* Projects = nullptr;
    QListWidget* Objects = nullptr;
    QPushButton* OKButton = nullptr;
    // The loaded source after OK; none when loading failed.
    std::unique_ptr<TWClass_BorlexObject> Source;

private:
    void DatabaseChosen();
    void ProjectChosen();
    void Confirm();
    TWClass_Database* FDatabase = nullptr;
    QString FProjectID;
    TWClass_Database& FTargetDatabase;
    QString FTargetProjectID;
    int32_t FTargetObjectID;
};

// The loaded source object; none when cancelled or when it could not be loaded.
std::unique_ptr<TWClass_BorlexObject> ExecuteGetAusbauDialog(TWClass_Database& targetDatabase,
                                                             const QString& targetProjectID,
                                                             int32_t targetObjectID,
                                                             QWidget* owner = nullptr);
