#pragma once

#include "gui/TBorlexCodeEdit.h"

// A code editor for JavaScript: keywords bold, numbers in magenta, strings in the hot-light
// (link) colour of the palette, comments grey.
class TBorlexJavaScriptEdit : public TBorlexCodeEdit
{
public:
    explicit TBorlexJavaScriptEdit(QWidget* parent = nullptr);

    static QColor NumberColor();
    // The palette's link colour: the system's hot-light colour.
    QColor StringColor() const;
    static QColor CommentColor();

private:
    class THighlighter;
};
