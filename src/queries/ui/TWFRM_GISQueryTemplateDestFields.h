#pragma once

#include "gui/TW3PropertyFrame.h"

#include <QList>

class TBorlexEdit;

// The frame of the destination fields of a frame query: project, object and measuring point only.
class TWFRM_GISQueryTemplateDestFields : public TW3PropertyFrame
{
public:
    explicit TWFRM_GISQueryTemplateDestFields(QWidget* owner = nullptr);

    // The edits in the order of the fields.
    TBorlexEdit* Edit(int index) const { return FEdits.value(index); }

private:
    QList<TBorlexEdit*> FEdits;
};
