#pragma once

#include "gui/TBorlexCxDateEdit.h"

// The date editor of forms.
class TBorlexDateEdit : public TBorlexCxDateEdit
{
public:
    explicit TBorlexDateEdit(QWidget* parent = nullptr);

    // Takes the typed text as the value; a text that is no date is ignored.
    void ValidateSilently();
    // The typed text is a date the editor accepts.
    bool TextIsDate() const;
};
