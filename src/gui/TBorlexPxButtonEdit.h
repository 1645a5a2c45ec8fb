#pragma once

#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexEditSpellCheckLink.h"

// The button editor of grids and masks: a button edit with the spell-check hook.
class TBorlexPxButtonEdit : public TBorlexButtonEdit
{
public:
    explicit TBorlexPxButtonEdit(QWidget* parent = nullptr);

    void SetSpellCheckHandler(bool enable, const TOnSpellCheck& handler);
    // Inserts the text at the caret and moves the caret length characters on.
    void InsertTextAtCursor(const QString& text, int length);
};
