#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class TW_GisLayerVector;
class TW_GisShape;

// An attribute condition of the map kernel: comparisons = <> < > <= >=, LIKE with % and _ ignoring
// case, IN (list), IS [NOT] NULL, AND, OR, NOT and parentheses over field names (qualified ones
// such as "TABLE.FIELD" and names starting with "%" included), texts in single quotes (a quote
// doubled inside), numbers with ".", True and False. GIS_UID, GIS_SELECTED and GIS_HIDDEN (any case)
// are the shape's number and flags. A value that reads as a number compares numerically with a
// number; a comparison with an empty value is false. An empty condition holds for every shape.
class TW_GisCondition
{
public:
    struct TNode;
    ~TW_GisCondition();
    TW_GisCondition(const TW_GisCondition&) = delete;
    TW_GisCondition& operator=(const TW_GisCondition&) = delete;

    // Raises 10974 with the text and the position (from 1) where it cannot be read.
    static std::unique_ptr<TW_GisCondition> Parse(const QString& text);

    const QString& Text() const { return FText; }
    bool IsEmpty() const { return !FRoot; }

    // The value of a name; known false for a name that is no field (its value is empty).
    using TValueOf = std::function<QVariant(const QString& name, bool& known)>;
    bool Evaluate(const TValueOf& valueOf) const;
    // Over a shape of the layer: fields by name without regard to case, then the GIS_ names.
    bool Matches(const TW_GisLayerVector& layer, const TW_GisShape& shape) const;

private:
    TW_GisCondition();
    QString FText;
    std::unique_ptr<TNode> FRoot;
};
