#pragma once

#include <QPlainTextEdit>

// A code editor for scripts in Basic syntax: keywords, comments and quoted strings highlighted,
// the line numbers in a gutter at the left, in a monospaced font.
class TBasicScriptEdit : public QPlainTextEdit
{
public:
    explicit TBasicScriptEdit(QWidget* parent = nullptr);

    int GutterWidth() const;
    // The text with its lines separated by CR LF, as the script files of the outside program have
    // them; a text set here may use any line ends.
    QString ScriptText() const;
    void SetScriptText(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class TGutter;
    class THighlighter;
    void PaintGutter(QPaintEvent* event);
    void UpdateGutterWidth();

    TGutter* FGutter = nullptr;
    QFont FGutterFont;
};
