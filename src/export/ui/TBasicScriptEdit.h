#pragma once

#include "gui/TBorlexCodeEdit.h"

// A code editor for scripts in Basic syntax: keywords, comments and quoted strings highlighted,
// the line numbers in a gutter at the left, in a monospaced font.
class TBasicScriptEdit : public TBorlexCodeEdit
{
public:
    explicit TBasicScriptEdit(QWidget* parent = nullptr);

    // The text with its lines separated by CR LF, as the script files of the outside program have
    // them; a text set here may use any line ends.
    QString ScriptText() const;
    void SetScriptText(const QString& text);

private:
    class THighlighter;
};
