#pragma once

#include <QString>

#include <cstdint>

class QToolButton;
class QWidget;

// A tool button of the map's tool windows: its object name, its hint by text number and its
// picture from the glyph list.
struct TGisToolButtonLook
{
    bool AutoRaise = false;
    int IconSize = 0; // 0 keeps the style's size
};

QToolButton* GisToolButton(QWidget* parent, const QString& name, uint16_t hint, int glyph,
                           TGisToolButtonLook look = {});
