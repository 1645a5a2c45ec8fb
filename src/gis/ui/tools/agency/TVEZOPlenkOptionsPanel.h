#pragma once

#include "foundation/resources/LocalizedString.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

// The "Options" link of the search tools and the folded panel below it that holds the tool's settings.
struct TVEZOPlenkOptionsPanel
{
    QLabel* Link = nullptr;
    QWidget* Panel = nullptr;
    QFormLayout* Rows = nullptr;
};

// Appends link and panel to the tool's layout; the panel starts folded, the caller fills Rows and
// decides what a click on the link does.
inline TVEZOPlenkOptionsPanel AddVEZOPlenkOptionsPanel(QWidget* owner, QVBoxLayout* layout)
{
    using namespace Qt::StringLiterals;
    constexpr uint16_t TextOptions = 1367; // "Options"
    TVEZOPlenkOptionsPanel result;
    result.Link = new QLabel(u"<a href=\"options\">%1</a>"_s.arg(LocalizedString(TextOptions)), owner);
    result.Link->setObjectName(u"LB_Options"_s);
    layout->addWidget(result.Link);
    result.Panel = new QWidget(owner);
    result.Panel->setObjectName(u"PanelOptions"_s);
    result.Rows = new QFormLayout(result.Panel);
    result.Rows->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(result.Panel);
    result.Panel->setVisible(false);
    return result;
}
