#pragma once

#include <QString>

#include <cstdint>

class QToolButton;
class QWidget;

// A tool button of the map's tool windows: its object name, its hint by text number and its
// picture from the glyph list.
QToolButton* GisToolButton(QWidget* parent, const QString& name, uint16_t hint, int glyph);
