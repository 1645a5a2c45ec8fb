#pragma once

#include "editor/objecteditor/TDELMOConstruction.h"

#include <QDialog>
#include <QHash>

class QLabel;
class QLineEdit;
class QPushButton;
class TWClass_BorlexObject;

// The agency's construction mask: one screen per filter pipe with its depths, diameters, material,
// remark and measuring-point height, paged with previous and next; a new entry after the last one,
// and deleting the shown one, in edit mode. OK writes the entries into the tables; closing the mask
// any other way leaves the tables as they were.
class TDELMO_Erfassungsmaske : public QDialog
{
public:
    TDELMO_Erfassungsmaske(TWClass_BorlexObject& object, bool editMode, QWidget* owner = nullptr);

    // The edit of the field label ("Filter-OK (m):" ...); none for another text.
    QLineEdit* Edit(const QString& label) const { return FEdits.value(label); }
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* PreviousButton = nullptr;
    QPushButton* NextButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    int CurrentEntry() const { return FCurrent; }
    TDELMOConstruction& Construction() { return FConstruction; }

private:
    void ShowEntry(int index);
    void TakeEdits();
    void Next();
    void Previous();
    void DeleteEntry();
    QLineEdit* AddEdit(const QString& label, bool number);

    TDELMOConstruction FConstruction;
    bool FEditMode;
    int FCurrent = 0;
    bool FShowing = false;
    QHash<QString, QLineEdit*> FEdits;
    QList<QString> FOrder;
};

// True on OK; the object's construction tables are changed in memory then.
bool ExecuteDELMOMask(TWClass_BorlexObject& object, bool editMode, QWidget* owner = nullptr);
