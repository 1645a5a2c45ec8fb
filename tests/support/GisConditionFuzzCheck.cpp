/*
 * Parses the input as a condition and decides it for four fixed point shapes. Two separate try
 * blocks keep the rules apart: parsing may refuse with one known error, while deciding may not
 * raise at all.
 */
#include "GisConditionFuzzCheck.h"

#include "FuzzCheckSupport.h"
#include "foundation/errors/EBorlexError.h"
#include "gis/kernel/TW_GisCondition.h"
#include "gis/kernel/TW_GisLayerVector.h"

#include <QString>
#include <QVariant>

#include <exception>

void CheckGisConditionInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TW_GisLayerVector layer(QStringLiteral("Fuzz"));
    const qsizetype name = layer.AddField(QStringLiteral("NAME"), TGisFieldType::String, 20);
    const qsizetype depth = layer.AddField(QStringLiteral("DEPTH"), TGisFieldType::Float);
    // The dot makes this a qualified name, which the parser has to tell from a decimal point.
    const qsizetype code = layer.AddField(QStringLiteral("T.CODE"), TGisFieldType::Number);
    // One value each for a quote, a missing value, a number held as text, and pattern characters.
    const QVariant names[] = {QStringLiteral("O'Brien"), QVariant(), QStringLiteral("12.5"), QStringLiteral("%_(")};
    for (qsizetype i = 0; i < 4; ++i) {
        TW_GisShape* shape = layer.CreateShape(TGisShapeType::Point);
        shape->AddPoint(static_cast<double>(i), 0);
        shape->SetAttribute(name, names[i]);
        // Depths are 0, empty, 5 and 7.5; shape 1 thus lacks both name and depth, which leads
        // comparisons through their empty-value case.
        shape->SetAttribute(depth, i == 1 ? QVariant() : QVariant(i * 2.5));
        shape->SetAttribute(code, QVariant(qlonglong(i)));
        shape->Selected = i == 2;
    }
    // Called once the shapes are complete, before a condition reads them.
    layer.ShapesChanged();
    std::unique_ptr<TW_GisCondition> condition;
    try {
        condition = TW_GisCondition::Parse(text);
    } catch (const EBorlexError& e) {
        if (e.WDError() != 10974)
            FuzzCheckFailed("a condition was refused with another error", e.Message() + QStringLiteral(" for ") + text);
        return;
    } catch (const std::exception& e) {
        FuzzCheckFailed("parsing a condition raised a foreign exception", QString::fromUtf8(e.what()) + QStringLiteral(" for ") + text);
    }
    // Each catch above returns or aborts, so this point is reached only after Parse has returned.
    try {
        for (qsizetype i = 0; i < layer.ShapeCount(); ++i)
            (void)condition->Matches(layer, *layer.Shape(i));
    } catch (const std::exception& e) {
        FuzzCheckFailed("a parsed condition raised while deciding", QString::fromUtf8(e.what()) + QStringLiteral(" for ") + text);
    }
}
