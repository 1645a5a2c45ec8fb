#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QPushButton;
class QTreeWidget;
class TWClass_Database;

// The target project of an object that the archive lacks: the database's projects (name and id,
// sorted by name), and whether the choice holds for the following objects of the run. OK and a
// double click close only with a project selected.
class TDlgSelectProject : public QDialog
{
public:
    TDlgSelectProject(const QString& text, TWClass_Database& database, QWidget* parent = nullptr);

    QTreeWidget* PrjView() const { return FPrjView; }
    QCheckBox* KeepDestination() const { return FKeepDestination; }
    QPushButton* ButtonOK() const { return FButtonOK; }
    QString SelectedProjectID() const;

    // True with the chosen project and the check box, false when cancelled.
    static bool Execute(const QString& text, TWClass_Database& database, QString& projectID, bool& keep,
                        QWidget* parent = nullptr);

private:
    void TrySelect();

    QTreeWidget* FPrjView = nullptr;
    QCheckBox* FKeepDestination = nullptr;
    QPushButton* FButtonOK = nullptr;
    QPushButton* FButtonCancel = nullptr;
};
