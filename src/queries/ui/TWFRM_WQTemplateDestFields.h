#pragma once

#include "gui/TW3PropertyFrame.h"

#include <QList>

class TBorlexEdit;

// The frame of the destination fields of a template: the fields that give a result row its
// project, object, measuring point, coordinates, object id and coordinate system.
class TWFRM_WQTemplateDestFields : public TW3PropertyFrame
{
public:
    explicit TWFRM_WQTemplateDestFields(QWidget* owner = nullptr);

    void SetHelpCtrlClassMode(bool helpCtrlClassMode) override;

    // The edits in the order of the fields.
    TBorlexEdit* Edit(int index) const { return FEdits.value(index); }

private:
    QList<TBorlexEdit*> FEdits;
};
