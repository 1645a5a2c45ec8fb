#pragma once

#include "BoreholeLogStore.h"
#include "LayerTestSupport.h"
#include "TW_SignRegistriesScope.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

class TPJO_Database;
class TWClass_BorlexObject;
class TWClass_DrawLog;
class TW_FakeGraphic;
class TW_TestObjectFrame;

namespace LayerColumnFixture {

// A borehole of the object type stored in a SQLite project database through the object layer and
// loaded back, its soil codes in a DIN-like test dictionary whose signs are those of the default
// library; the sign registries of the default library live as long as the fixture.
class TStoredBorehole
{
public:
    // The object type: "BHLOG" (no layer-description standard) unless given.
    explicit TStoredBorehole(const QString& objectType = QStringLiteral("BHLOG"));
    ~TStoredBorehole();

    // Stores the layers as object 1 and loads it back; false with the reason when the database does
    // not open.
    bool Store(const TFixtureBorehole& borehole, QString& whyNot);
    // The object as it was loaded from the database (owned by the fixture until taken).
    std::unique_ptr<TWClass_BorlexObject> TakeLoaded();

    // A graphic with an object frame holding the loaded object (scale 1:100, range 0 to 10 m) and a
    // layer column at (x, y) of the size, master of the frame; the macro is "$PETRO$".
    TWClass_DrawLog* BuildLog(int32_t x, int32_t y, int32_t xWide, int32_t yWide);
    TW_TestObjectFrame* Frame() const { return FFrame; }
    TW_FakeGraphic* Graphic() const { return FGraphic.get(); }

    static const QString LayerTable;
    // The layer table is null-based: its last record only closes the column.
    bool NullBased = false;

private:
    QString FObjectType;
    LayerTestSupport::TLayerDictionaries FDictionaries;
    TW_SignRegistriesScope FSigns;
    QTemporaryDir FDir;
    std::unique_ptr<TPJO_Database> FDatabase;
    std::unique_ptr<TWClass_BorlexObject> FLoaded;
    std::unique_ptr<TW_FakeGraphic> FGraphic;
    TW_TestObjectFrame* FFrame = nullptr;
};

} // namespace LayerColumnFixture
