#pragma once

#include <QTabWidget>

class TBorlexTabSheet;

// The program's page control, whose pages are TBorlexTabSheets.
class TBorlexPageControl : public QTabWidget
{
public:
    explicit TBorlexPageControl(QWidget* parent = nullptr);

    // The page at the index; none when there is none or it is no TBorlexTabSheet.
    TBorlexTabSheet* GetBorlexPage(int index) const;
    // A new last page with the caption.
    TBorlexTabSheet* AddPage(const QString& caption);
    // The height of the font in pixels.
    int FontSize() const;
};
