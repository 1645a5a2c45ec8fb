#pragma once

#include "gui/TBorlexMethodForm.h"

#include <QString>

// Commands of the data-type nodes that run without a window of their own.

// Opens a working copy of the system's measurement description on one data type (or on a new one,
// started on the folder) in the property dialog; OK saves the copy as "INVDEF.SYS" and the system
// takes it over. Without the right to edit the system configuration the dialog shows the data type
// read-only.
class TFunc_EditMeasurementDatatype : public TBorlexMethodForm
{
public:
    explicit TFunc_EditMeasurementDatatype(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;

private:
    QString m_DatTypDesc;
};

// The data types of an open database in the property dialog; the frames change the database
// directly. A database without a project is refused with 7625.
class TFunc_DBDataTypeManager : public TBorlexMethodForm
{
public:
    explicit TFunc_DBDataTypeManager(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;
};

// Compares the system's data types with those of "INVDEF.SYS" in a folder the user chooses; the
// user takes entries over into the installed data types, which are saved into the system library
// when the comparison is confirmed. The comparison works on copies: the running description keeps
// its built-in data type.
class TFunc_CompareDataTypesSys : public TBorlexMethodForm
{
public:
    explicit TFunc_CompareDataTypesSys(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;
};

// Edits the program's lists of measuring methods, sample matrices and research laboratories in the
// property dialog; OK saves them as "MESVALEXT.SYS" into the system library. A damaged or newer file
// is named instead of opening the dialog, so that it is never written over.
class TFunc_EditMesvalExtension : public TBorlexMethodForm
{
public:
    explicit TFunc_EditMesvalExtension(QWidget* parent = nullptr) : TBorlexMethodForm(parent) {}

    bool AcceptWOMClass() override;
    void ExecuteModalOK(bool& treeFocus) override;
};
