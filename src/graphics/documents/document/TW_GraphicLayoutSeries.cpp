/*
 * Registers a captureless callback with the data-sequence calculation; each call builds its own
 * graphic document, loads the layout into it and lets it calculate the series.
 */
#include "graphics/documents/document/TW_GraphicLayoutSeries.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "objects/TW_BorlexObject.h"
#include "queries/commands/TW_QueryMethod_CalcDataSequences.h"

void InstallDataSequenceLayoutSeries()
{
    TWClass_QueryMethod_CalcDataSequences::SetLayoutSeriesHook(
        [](const QString& layoutFile, const QString& databaseName, TWClass_BorlexObject& object) {
            // The document is freed when the callback returns.
            auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
            graphic->LoadFromFileExt(layoutFile, nullptr);
            graphic->DataSeq_CalculateSeries(databaseName, &object);
        });
}
