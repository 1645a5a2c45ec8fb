#pragma once

#include "gui/TBorlexDlgForm.h"

class QComboBox;
class QLineEdit;
class TBorlexButton;
class TWClass_BorlexObject;
class TWClass_Record;

// The master data of a data sequence of a SEP3 object, kept in the sequence's register record:
// measuring company, date, start and end depth, method (a code of "S3LOGART", shown and chosen by
// its default long text), note and result. Everything is read-only outside edit mode.
class TDlgS3S : public TBorlexDlgForm
{
public:
    TDlgS3S(TWClass_Record& record, bool editMode, QWidget* parent = nullptr);

    QLineEdit* CompanyEdit = nullptr;
    QLineEdit* DateEdit = nullptr;
    QLineEdit* StartDepthEdit = nullptr;
    QLineEdit* EndDepthEdit = nullptr;
    QComboBox* MethodList = nullptr;
    QLineEdit* NoteEdit = nullptr;
    QLineEdit* ResultEdit = nullptr;
    TBorlexButton* ButtonOK = nullptr;
    TBorlexButton* ButtonCancel = nullptr;

    void accept() override;

private:
    TWClass_Record& FRecord;
};

// Shows the master data of the sequence of the table descriptor; nothing when the object has no
// register record for it.
void ExecuteS3SDialog(TWClass_BorlexObject& object, const QString& tableDescriptor, bool editMode,
                      QWidget* parent = nullptr);
