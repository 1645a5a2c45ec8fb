#pragma once

#include "gui/TW3PropertyFrame.h"

#include <QList>

class TBorlexEdit;

// The frame of the restricting fields of a template: the fields that tie a row to the project,
// object and measuring point of the tree node the query runs below.
class TWFRM_WQTemplateWhereFields : public TW3PropertyFrame
{
public:
    explicit TWFRM_WQTemplateWhereFields(QWidget* owner = nullptr);

    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // The edits in the order of the fields.
    TBorlexEdit* Edit(int index) const { return FEdits.value(index); }

private:
    QList<TBorlexEdit*> FEdits;
};
