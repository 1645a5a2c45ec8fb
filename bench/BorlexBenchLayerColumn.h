#pragma once

// The layer column of the benchmarks: a borehole of coded layers of 0.5 m each (built in memory,
// no database), its codes in a test dictionary with the signs of the default library, shown by a
// layer column in an object frame at 1:100 with page breaks every 20 m, its texts from the macro
// "$PETRO$" (bench_layer_column, bench_log_pages).

#include "LayerTestSupport.h"
#include "TW_SignRegistriesScope.h"
#include "TW_TestObjectFrame.h"

#include "foundation/text/Ext_Numbers.h"
#include "logdata/TW_ScaleParams.h"
#include "logs/elements/TW_DrawLog.h"
#include "logs/params/TW_Log.h"
#include "logs/params/TW_LogDataSource.h"
#include "logs/params/TW_LogText.h"
#include "logs/params/TW_LogTextMacro.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "objects/TW_BorlexObject.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <QFile>
#include <QStringList>

#include <utility>

namespace BorlexBenchLayerColumn {

constexpr double LayerThickness = 0.5;
constexpr double BreakEvery = 20.0;
constexpr int32_t Scale = 100;
constexpr int32_t ColumnX = 50;
constexpr int32_t ColumnY = 100;
constexpr int32_t ColumnWide = 1400;
// A page of 20 m at 1:100 is 2,000 units high.
constexpr int32_t ColumnHigh = 2100;

inline const QStringList& Codes()
{
    static const QStringList codes{QStringLiteral("Mu"),  QStringLiteral("fS,u"), QStringLiteral("G,s"),
                                   QStringLiteral("U,t"), QStringLiteral("T"),    QStringLiteral("fS"),
                                   QStringLiteral("G")};
    return codes;
}

// The dictionary, the sign libraries and the borehole of the layers; they live as long as it.
class TLayerBorehole
{
public:
    explicit TLayerBorehole(int layers)
    {
        using namespace Qt::StringLiterals;
        using LayerTestSupport::TLayerDictionaries;
        FDictionaries.Add(u"B1SOIL"_s, u","_s, [](TWClass_Dictionary& d) {
            TLayerDictionaries::AddSignCode(d, u"Mu"_s, u"Mudde"_s, u"Mu"_s, 10, 12);
            TLayerDictionaries::AddSignCode(d, u"fS"_s, u"Feinsand"_s, u"fS"_s, 10, 6);
            TLayerDictionaries::AddSignCode(d, u"G"_s, u"Kies"_s, u"G"_s, 10, 1);
            TLayerDictionaries::AddSignCode(d, u"U"_s, u"Schluff"_s, u"U"_s, 10, 9);
            TLayerDictionaries::AddSignCode(d, u"T"_s, u"Ton"_s, u"T"_s, 10, 10);
            TLayerDictionaries::AddSignCode(d, u"u"_s, u"schluffig"_s, u"u"_s, 5, 9);
            TLayerDictionaries::AddSignCode(d, u"s"_s, u"sandig"_s, u"s"_s, 5, 5);
            TLayerDictionaries::AddSignCode(d, u"t"_s, u"tonig"_s, u"t"_s, 5, 16);
            TLayerDictionaries::AddNumber(d, 5, 30);
        });
        // The default library's signs under the names the DIN translation type draws with.
        for (const auto& [source, target] : {std::pair{u"BRLXDEF.SGN"_s, u"DIN4023.SGN"_s},
                                             std::pair{u"BRLXDEF.SYM"_s, u"SLAYSYMB.SYM"_s}}) {
            QFile::remove(FSigns.Folder() + target);
            QFile::copy(FSigns.Folder() + source, FSigns.Folder() + target);
        }
        FBorehole.AddTable(u"BHLAYER"_s, 2, {u"PETRO"_s});
        FBorehole.SetDictionary(u"BHLAYER"_s, u"PETRO"_s, u"B1SOIL"_s, {1});
        FBorehole.Check();
        TWClass_Table& table = FBorehole.Table(u"BHLAYER"_s);
        for (int layer = 0; layer < layers; ++layer) {
            TWClass_Record& record = *table.AppendObjectRecord(false);
            record.SetValue(2, Ext_FloatToStrFixed((layer + 1) * LayerThickness, 2));
            record.SetValue(3, Codes()[layer % Codes().size()]);
        }
        Depth = layers * LayerThickness;
    }

    TWClass_BorlexObject& Object() { return FBorehole.Object(); }
    double Depth = 0;

private:
    LayerTestSupport::TLayerDictionaries FDictionaries;
    TW_SignRegistriesScope FSigns;
    LayerTestSupport::TLayerObject FBorehole{QStringLiteral("BHLOG")};
};

// Places the frame, gives it the borehole (not owned: the frame goes first) and its scale, and adds
// the layer column; the column, its neighbouring layers never merged.
inline TWClass_DrawLog* BuildColumn(TW_TestObjectFrame& frame, TLayerBorehole& borehole)
{
    using namespace Qt::StringLiterals;
    frame.SetElementPosition(ColumnX, ColumnY, ColumnWide, ColumnHigh);
    TWClass_ScaleParams* scale = frame.Scale();
    scale->SetAutoScale(false);
    scale->SetScale(Scale);
    scale->SetAutoRange(false);
    scale->SetRangeFrom(0);
    scale->SetRangeTo(borehole.Depth);
    scale->SetUserBreak(true);
    scale->SetUserBreakBy(BreakEvery);
    auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
    loaded->Initialize(&borehole.Object(), false, QString());
    loaded->SetHoldBorlexObjectInstance(false);
    frame.SetFirstObject(std::move(loaded));
    frame.ObjectCount = 1;
    TWClass_DrawLog* log = frame.Add(TW_Borlex::CreateRoot<TWClass_DrawLog>());
    log->SetElementPosition(ColumnX, ColumnY, ColumnWide, ColumnHigh);
    log->LogParams()->LogDataSource()->SetDataSource(u"BHLAYER"_s);
    TWClass_LogTextMacro* macro = log->LogParams()->LogText()->LogTextMacro();
    macro->SetTextType(TWB_WhatText::UserDef);
    macro->SetTextMacro(u"$PETRO$"_s);
    macro->SetReduce(false);
    return log;
}

} // namespace BorlexBenchLayerColumn
