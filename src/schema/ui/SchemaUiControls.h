#pragma once

#include <QString>

#include <cstdint>

class QRect;
class QWidget;
class TBorlexEdit;
class TBorlexLabel;

// Small helpers of the schema frames, which place their controls by coordinates.

// A label with its object name and the text of the number followed by a colon, at (x, y).
TBorlexLabel* PlaceSchemaLabel(QWidget* parent, const QString& name, uint16_t textId, int x, int y);
// An edit with its object name, at the given place.
TBorlexEdit* PlaceSchemaEdit(QWidget* parent, const QString& name, const QRect& place);
