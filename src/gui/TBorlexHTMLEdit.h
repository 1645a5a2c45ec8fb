#pragma once

#include "gui/TBorlexCodeEdit.h"

// A code editor for HTML: tags, attribute names, quoted values and comments each in their colour.
class TBorlexHTMLEdit : public TBorlexCodeEdit
{
public:
    explicit TBorlexHTMLEdit(QWidget* parent = nullptr);

    // The colours of the highlighter's classes of text.
    static QColor TagColor();
    static QColor AttributeColor();
    static QColor ValueColor();
    static QColor CommentColor();

private:
    class THighlighter;
};
