#pragma once

#include "gui/TBorlexDlgForm.h"

#include <memory>

class TBorlexButton;
class TBorlexButtonEdit;
class TBorlexEdit;
class TWClass_MeasurementParameterGroup;

// The dialog of a parameter group: its name (with its translations) and, for a new group, its
// short name of three upper-case letters or digits that no other group of the data type has. It
// works on a copy that lies beside the group, and OK is offered only while both can be used.
class TAddParameterGroup : public TBorlexDlgForm
{
public:
    TAddParameterGroup(const TWClass_MeasurementParameterGroup& group, bool isEdit,
                       QWidget* parent = nullptr);
    ~TAddParameterGroup() override;

    TBorlexButtonEdit* TbxName() const { return FTbxName; }
    TBorlexEdit* TbxShortName() const { return FTbxShortName; }
    TBorlexButton* OKButton() const { return FOKButton; }
    TBorlexButton* CancelButton() const { return FCancelButton; }
    const TWClass_MeasurementParameterGroup& Group() const { return *FGroup; }
    // Why the short name cannot be used; empty when it can.
    QString ShortNameError(const QString& text) const;

    // On OK the dialog's group is copied into the group; true then.
    static bool ExecuteAdd(TWClass_MeasurementParameterGroup& group, const QPoint& at);
    static bool ExecuteEdit(TWClass_MeasurementParameterGroup& group, const QPoint& at);

private:
    static bool Execute(TWClass_MeasurementParameterGroup& group, bool isEdit, const QPoint& at);
    void Refresh();
    void Confirm();
    void NameButtonClick();

    std::unique_ptr<TWClass_MeasurementParameterGroup> FGroup;
    bool FIsEdit;
    TBorlexButtonEdit* FTbxName = nullptr;
    TBorlexEdit* FTbxShortName = nullptr;
    TBorlexButton* FOKButton = nullptr;
    TBorlexButton* FCancelButton = nullptr;
};
