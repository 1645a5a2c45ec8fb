/*
 * Extends QTabWidget with typed pages: AddPage creates them, and GetBorlexPage casts them back by
 * index.
 */
#include "gui/TBorlexPageControl.h"

#include "gui/TBorlexTabSheet.h"

#include <QFontInfo>

TBorlexPageControl::TBorlexPageControl(QWidget* parent) : QTabWidget(parent) {}

TBorlexTabSheet* TBorlexPageControl::GetBorlexPage(int index) const
{
    // widget() gives null for an index out of range, and the cast passes null through.
    return dynamic_cast<TBorlexTabSheet*>(widget(index));
}

TBorlexTabSheet* TBorlexPageControl::AddPage(const QString& caption)
{
    auto* page = new TBorlexTabSheet(this);
    addTab(page, caption);
    return page;
}

int TBorlexPageControl::FontSize() const
{
    // QFontInfo resolves a pixel height even for a font set in points.
    return std::abs(QFontInfo(font()).pixelSize());
}
