#pragma once

#include <QFont>
#include <QPlainTextEdit>

// A plain text editor for code: no line wrap, the line numbers in a gutter at the left (in the
// editor's font unless a font of its own is set).
class TBorlexCodeEdit : public QPlainTextEdit
{
public:
    explicit TBorlexCodeEdit(QWidget* parent = nullptr);

    int GutterWidth() const;
    void SetGutterFont(const QFont& font);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // After a change of the font: the gutter takes the width of the numbers.
    void UpdateGutterWidth();

private:
    class TGutter;
    void PaintGutter(QPaintEvent* event);

    TGutter* FGutter = nullptr;
    QFont FGutterFont;
    bool FOwnGutterFont = false;
};
