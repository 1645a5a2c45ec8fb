/*
 * Checks how a map document is saved, read back, loaded into a viewer and edited, without a
 * database. The tests build maps either from archive document ids or from web service layers, pass
 * them through bytes, and compare the result with known values, error numbers or the bytes
 * themselves. Loading runs in two modes: complete loading has finished when the call returns,
 * while thread loading delivers results through the event loop, so those tests wait or pump
 * events. The map reports through its callbacks, which must be set before the load starts.
 */
#include "GisTestSupport.h"
#include "StreamFuzzCheck.h"

#include "gis/formats/TW_GISClassRegistration.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_LayerADC.h"
#include "gis/map/TW_VEZO_LayerBasic.h"
#include "gis/map/TW_VEZO_Layers.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_MapSettings.h"

#include "documents/TW_DocumentLinksChangeInfo.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_ClassRegistry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace GisTestSupport;

namespace GisMapDocumentTest {

class GisMapDocument : public ::testing::Test
{
protected:
    // The members are built before this body runs, so Scope already refers to Registry when the
    // two calls fill it.
    GisMapDocument()
    {
        RegisterBorlexClasses(Registry);
        RegisterGISClasses(Registry);
    }
    // A layer of the map that needs no archive document: a web service from its parameters.
    TWClass_VEZO_LayerADC* AddServiceLayer(TWClass_VEZO_Map& map, const QString& name)
    {
        auto* layer = map.VEZO_Layers()->AddClassToCollection<TWClass_VEZO_LayerADC>();
        layer->SetDisplayName(name);
        layer->LayerBasic()->SetLayerType(lt_WMS);
        layer->SetSpecialParamString(u"LAYER=BLOCKS\r\nPATH=http://127.0.0.1:9/wms"_s);
        return layer;
    }
    // The map with a shapefile, a GeoTIFF and a PNG layer of the archive.
    std::unique_ptr<TWClass_VEZO_Map> ThreeLayerMap()
    {
        auto map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns the map. The ids 11, 12 and 13 are relied on by the tests that look up or
        // replace them.
        EXPECT_NE(map->AddLayerFromDocument(11, u"shp"_s, u"Areas"_s), nullptr);
        EXPECT_NE(map->AddLayerFromDocument(12, u"TIF"_s, u"Grid"_s), nullptr);
        EXPECT_NE(map->AddLayerFromDocument(13, u"png"_s, u"Plan"_s, u"XMIN=0\r\nYMIN=0\r\nXMAX=100\r\nYMAX=50"_s),
                  nullptr);
        map->MapSettings()->SetEPSGCode(25832);
        return map;
    }
    // The stream with its major version byte replaced.
    static QByteArray WithMajorVersion(QByteArray bytes, uint8_t major)
    {
        // The id text follows four leading bytes. It is 29 characters long, so the major version
        // is byte 33 and the minor version byte 34. The array is passed by value, which leaves the
        // caller's stream unchanged.
        const qsizetype at = 4 + QByteArrayLiteral("Borlex20-BorlexEmbeddedGISMap").size();
        bytes[at] = char(major);
        return bytes;
    }

    // Registry must stay declared before Scope: Scope is constructed from it, and members are
    // destroyed in reverse order, so the scope ends while the registry still exists.
    TW_ClassRegistry Registry;
    TW_ClassRegistryScope Scope{Registry};
};

TEST_F(GisMapDocument, AMapOfThreeLayersIsSavedAgainByteForByteAsFourZero)
{
    std::unique_ptr<TWClass_VEZO_Map> map = ThreeLayerMap();
    const QByteArray bytes = map->SaveToBytes();
    const QByteArray id = QByteArrayLiteral("Borlex20-BorlexEmbeddedGISMap");
    ASSERT_EQ(bytes.mid(4, id.size()), id);
    EXPECT_EQ(uint8_t(bytes[4 + id.size()]), 4);
    EXPECT_EQ(uint8_t(bytes[5 + id.size()]), 0);

    auto read = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    read->LoadFromBytes(bytes);
    // Equal bytes prove only that reading and saving agree. A value dropped by the first save
    // would be missing from both streams, so the checks below also compare single values with what
    // was put in.
    EXPECT_EQ(read->SaveToBytes(), bytes);
    EXPECT_EQ(read->InternalVersion(), 4);
    ASSERT_EQ(read->VEZO_Layers()->AllLayers().size(), 3u);
    auto* png = static_cast<TWClass_VEZO_LayerADC*>(read->GetBorlexLayer(u"Plan"_s));
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->LayerType(), lt_PNG);
    EXPECT_EQ(png->ADC_ID(), 13);
    EXPECT_EQ(png->SpecialParamString(), u"XMIN=0\r\nYMIN=0\r\nXMAX=100\r\nYMAX=50"_s);
    EXPECT_EQ(read->MapSettings()->EPSGCode(), 25832u);
    EXPECT_EQ(read->GetDocumentType(), u"WGM"_s);
}

TEST_F(GisMapDocument, ANewMapIsOfTheCurrentVersionAndAnOldOneKeepsItsVersion)
{
    auto fresh = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    EXPECT_EQ(fresh->InternalVersion(), 4);

    // Version 3 kept the document id in 16 bits.
    std::unique_ptr<TWClass_VEZO_Map> map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    // The document id is 0 and only the old id is set, so the 17 read back below can come from
    // nothing but the old field.
    TWClass_VEZO_LayerADC* layer = map->AddLayerFromDocument(0, u"SHP"_s, u"Old"_s);
    layer->SetOldADCID(17);
    auto read = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    read->LoadFromBytes(WithMajorVersion(map->SaveToBytes(), 3));
    EXPECT_EQ(read->InternalVersion(), 3);
    auto* old = static_cast<TWClass_VEZO_LayerADC*>(read->GetBorlexLayer(u"Old"_s));
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->ADC_ID(), 17);

    // A document id beyond 16 bits needs the map saved in the current format first.
    read = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    // An empty map marked as version 3 takes on that version when read. The layer is added
    // afterwards, so its id 70000, above the 16-bit limit of 65535, never passes through a version
    // 3 stream.
    read->LoadFromBytes(WithMajorVersion(fresh->SaveToBytes(), 3));
    TWClass_VEZO_LayerADC* added = read->AddLayerFromDocument(70000, u"TIF"_s, u"New"_s);
    TW_GisViewer viewer;
    const TRaised raised = RaisedBy([&] { read->LoadMapSettings(&viewer, UseCompleteLoading); });
    EXPECT_EQ(raised.Number, 5069);
    EXPECT_NE(raised.Text().indexOf(u"format 3.0"_s), -1) << raised.Text().toStdString();
    EXPECT_NE(raised.Text().indexOf(u"format 4.0"_s), -1) << raised.Text().toStdString();
    // The failed load must also take back its loading state, and the layer keeps the id it was
    // given.
    EXPECT_FALSE(read->MapInLoadSettings());
    EXPECT_EQ(added->ADC_ID(), 70000);

    // Saved, the map is of version 4 and the document needs only the database.
    auto saved = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    // Saving writes version 4 although the map was read as version 3. The load below therefore
    // gets past the format error and stops at a different one.
    saved->LoadFromBytes(read->SaveToBytes());
    EXPECT_EQ(saved->InternalVersion(), 4);
    const TRaised noDatabase = RaisedBy([&] { saved->LoadMapSettings(&viewer, UseCompleteLoading); });
    EXPECT_EQ(noDatabase.Text(), u"internal Error: 5253/300312"_s);
}

TEST_F(GisMapDocument, AVersionTwoMapReadsEightBitTexts)
{
    auto map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    map->MapSettings()->SetHierarchy(u"x"_s);
    QByteArray bytes = WithMajorVersion(map->SaveToBytes(), 2);
    // The Unicode form of "x" (count 2, then 'x' 0) becomes the 8-bit form of the same length:
    // a 16-bit count 1... the readers differ, so the record is written by hand below.
    const QByteArray unicode = QByteArray("\x02\x00\x00\x00x\x00", 6);
    const qsizetype at = bytes.indexOf(unicode);
    ASSERT_NE(at, -1);
    // The count shrinks from 32 to 16 bits: 04 00 means four characters, then E4 78 FC DF are the
    // four letters expected below. Both forms take six bytes, so whatever follows in the stream
    // keeps its place.
    bytes.replace(at, unicode.size(), QByteArray("\x04\x00\xe4x\xfc\xdf", 6));
    auto read = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    read->LoadFromBytes(bytes);
    EXPECT_EQ(read->InternalVersion(), 2);
    EXPECT_EQ(read->MapSettings()->Hierarchy(), u"\u00e4x\u00fc\u00df"_s);
}

TEST_F(GisMapDocument, DamagedStreamsAreRefusedAndLeaveTheMapAsItWas)
{
    std::unique_ptr<TWClass_VEZO_Map> source = ThreeLayerMap();
    const QByteArray bytes = source->SaveToBytes();
    QByteArray foreign = bytes;
    // Byte 10 is the seventh character of the id text, the 2 of Borlex20, so the stream no longer
    // names this class.
    foreign[10] = 'X';
    const struct
    {
        // Each damage has its own error number: 1633 for the foreign id, 1627 for version 5, which
        // is newer than the current 4, and 1631 for a stream that lacks its last 20 bytes.
        QByteArray Bytes;
        uint16_t Number;
    } cases[] = {{foreign, 1633}, {WithMajorVersion(bytes, 5), 1627}, {bytes.left(bytes.size() - 20), 1631}};
    for (const auto& c : cases) {
        auto map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
        // The target map holds a layer of its own, so a map emptied by the failed read would
        // differ from the bytes taken before it.
        map->AddLayerFromDocument(5, u"SHP"_s, u"Kept"_s);
        const QByteArray before = map->SaveToBytes();
        const TRaised raised = RaisedBy([&] { map->LoadFromBytes(c.Bytes); });
        EXPECT_EQ(raised.Number, c.Number) << raised.Text().toStdString();
        EXPECT_EQ(map->SaveToBytes(), before);
    }
}

TEST_F(GisMapDocument, OnlyGISFileDocumentsBecomeLayers)
{
    auto map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    // A type that is no GIS file gives null and must not leave a half-made layer behind in the
    // collection.
    EXPECT_EQ(map->AddLayerFromDocument(1, u"pdf"_s, u"Report"_s), nullptr);
    EXPECT_TRUE(map->VEZO_Layers()->AllLayers().empty());
    TWClass_VEZO_LayerADC* layer = map->AddLayerFromDocument(2, u"shp"_s, u"Wells"_s);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->LayerType(), lt_SHP);
    EXPECT_EQ(layer->ADC_ID(), 2);
    EXPECT_TRUE(map->ContainsLayerType(lt_SHP));
}

TEST_F(GisMapDocument, AnEmptyMapIsLoadedOnce)
{
    auto map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    TW_GisViewer viewer;
    int loaded = 0;
    map->OnMapLoaded = [&] { ++loaded; };
    map->LoadMapSettings(&viewer, UseThreadLoading);
    // No event loop has run here: with no layers to wait for, even a thread pass ends inside the
    // call.
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(map->LoadPassEnded());
    EXPECT_EQ(map->CurrentScale(), -1); // no extent yet
}

TEST_F(GisMapDocument, CompleteLoadingCountsEveryLayerAndGathersTheErrors)
{
    auto map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    AddServiceLayer(*map, u"First"_s);
    AddServiceLayer(*map, u"Second"_s);
    TW_GisViewer viewer;
    int loaded = 0;
    std::vector<std::pair<int, int>> progress;
    map->OnMapLoaded = [&] { ++loaded; };
    map->OnMapLoadProgress = [&](int done, int total) { progress.emplace_back(done, total); };
    map->LoadMapSettings(&viewer, UseCompleteLoading);
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
    // Complete loading calls OnMapLoaded twice for these two layers, while the thread pass over
    // two layers in the next test calls it once.
    EXPECT_EQ(loaded, 2);
    EXPECT_TRUE(map->ContainsErrorLayer());

    QStringList lines;
    map->GetMapLoadErrors(lines);
    // Nothing listens on the loopback's port 9.
    const QString reason = u"The map service http://127.0.0.1:9/wms answered with the error: Connection refused"_s;
    const QString first = u"The layer First could not be created.\r\n"_s + reason;
    const QString second = u"The layer Second could not be created.\r\n"_s + reason;
    // The separator of 80 underscores is an entry of its own and stands only between two errors,
    // so two failed layers give three entries.
    EXPECT_EQ(lines, (QStringList{first, QString(80, u'_') + u"\r\n"_s, second}));
}

TEST_F(GisMapDocument, AThreadPassEndsWhenEveryLayerHasReported)
{
    auto map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    AddServiceLayer(*map, u"First"_s);
    AddServiceLayer(*map, u"Second"_s);
    TW_GisViewer viewer;
    int loaded = 0;
    QEventLoop loop;
    map->OnMapLoaded = [&] {
        ++loaded;
        loop.quit();
    };
    map->LoadMapSettings(&viewer, UseThreadLoading);
    // If the pass ended inside the call, the callback's quit came before exec and had no effect.
    // Entering the loop then would wait forever.
    if (!map->LoadPassEnded())
        loop.exec();
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(map->LoadPassEnded());
    EXPECT_EQ(map->Hierarchy_GetGroupNames(), QStringList{u"All Layer"_s});
}

TEST_F(GisMapDocument, AMapFreedDuringAPassGetsNoDelivery)
{
    // The viewer is declared outside the block so that it outlives the map that loads into it.
    TW_GisViewer viewer;
    {
        auto map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
        for (int i = 0; i < 6; ++i)
            AddServiceLayer(*map, u"Layer"_s + QString::number(i));
        map->LoadMapSettings(&viewer, UseThreadLoading);
    }
    // The workers' results arrive after the map is gone and are dropped.
    TWClass_VEZO_Map::WaitForLoaders();
    // The order matters: once the workers are done their results are queued, and only then do
    // these calls deliver what is left. Pumping earlier could miss a late result.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(viewer.LayerCount(), 0);
}

TEST_F(GisMapDocument, ALayerRemovedDuringAPassGetsNoDeliveryAndThePassEnds)
{
    auto map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    AddServiceLayer(*map, u"Kept"_s);
    AddServiceLayer(*map, u"Removed"_s);
    TW_GisViewer viewer;
    int loaded = 0;
    QEventLoop loop;
    map->OnMapLoaded = [&] {
        ++loaded;
        loop.quit();
    };
    map->LoadMapSettings(&viewer, UseThreadLoading);
    // Index 1 is the layer Removed. The pass must stop counting it, or the loop below would never
    // be told to quit.
    map->RemoveVEZOLayer(1);
    if (!map->LoadPassEnded())
        loop.exec();
    EXPECT_EQ(loaded, 1);
    ASSERT_EQ(map->VEZO_Layers()->AllLayers().size(), 1u);
    // The remaining layer did get its result, which here is the error of the unreachable service.
    EXPECT_TRUE(map->GetBorlexLayer(u"Kept"_s)->HasLoadErrors());
}

TEST_F(GisMapDocument, GroupsAndTheirText)
{
    auto map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    TWClass_VEZO_LayerADC* a = AddServiceLayer(*map, u"A"_s);
    AddServiceLayer(*map, u"B"_s);
    TW_GisViewer viewer;
    map->LoadMapSettings(&viewer, UseCompleteLoading);
    // The last argument allows a missing group to be created. The ampersand is dropped from the
    // name, so the group is called Wells.
    EXPECT_TRUE(map->Hierarchy_MoveLayerToGroup(*a, u"W&ells"_s, true));
    EXPECT_EQ(map->Hierarchy_GetGroupName(*a), u"Wells"_s);
    // Group names are compared without regard to case, so the layer is already in this group and
    // nothing moves. In the next line the group does not exist and may not be created.
    EXPECT_FALSE(map->Hierarchy_MoveLayerToGroup(*a, u"wells"_s, true));
    EXPECT_FALSE(map->Hierarchy_MoveLayerToGroup(*a, u"Missing"_s, false));
    // The groups are written into the settings text by this call, so it must come before the text
    // is read or the map is saved.
    map->GetCurrentMapSettingsFromGIS({TWClass_VEZO_Map::scs_LayerGroup});
    const QString text = map->MapSettings()->Hierarchy();
    EXPECT_TRUE(text.startsWith(u"BorlexMapHierarchy 1\r\n"_s)) << text.toStdString();

    // Read again, the groups come back from the text.
    auto again = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    again->LoadFromBytes(map->SaveToBytes());
    again->LoadMapSettings(&viewer, UseCompleteLoading);
    EXPECT_EQ(again->Hierarchy_GetGroupNames(), map->Hierarchy_GetGroupNames());
    EXPECT_EQ(again->Hierarchy_GetGroupName(*again->GetBorlexLayer(u"A"_s)), u"Wells"_s);

    // A text of another form is kept until the groups change.
    again->MapSettings()->SetHierarchy(u"<groups/>"_s);
    again->LoadMapSettings(&viewer, UseCompleteLoading);
    // Nothing was moved since the load, so the unknown text survives this call. After B goes to
    // the new group, the same call replaces it with the map's own form.
    again->GetCurrentMapSettingsFromGIS({TWClass_VEZO_Map::scs_LayerGroup});
    EXPECT_EQ(again->MapSettings()->Hierarchy(), u"<groups/>"_s);
    EXPECT_TRUE(again->Hierarchy_MoveLayerToGroup(*again->GetBorlexLayer(u"B"_s), u"New"_s, true));
    again->GetCurrentMapSettingsFromGIS({TWClass_VEZO_Map::scs_LayerGroup});
    EXPECT_TRUE(again->MapSettings()->Hierarchy().startsWith(u"BorlexMapHierarchy 1"_s));
}

TEST_F(GisMapDocument, TheStreamFuzzCorpusHoldsDamagedMaps)
{
    // The first byte chooses the string format, the rest is a collection stream holding the map.
    auto collection = TW_ClassRegistry::Current().CreateClassByNumber(883);
    std::unique_ptr<TWClass_VEZO_Map> map = ThreeLayerMap();
    AddServiceLayer(*map, u"Service"_s);
    collection->AddClassCopyToCollection(map.get());
    const QByteArray whole = QByteArray(1, '\3') + collection->SaveToBytes();
    QByteArray flipped = whole;
    // One byte in the middle is overwritten, which keeps the length: in a stream of 301 bytes it
    // would be byte 150. The cut file instead keeps the first two thirds.
    flipped[flipped.size() / 2] = char(0xFF);
    const std::pair<const char16_t*, QByteArray> files[] = {
        {u"maps_layers.bin", whole}, {u"maps_flipped.bin", flipped}, {u"maps_cut.bin", whole.left(whole.size() * 2 / 3)}};
    const QDir corpus(QStringLiteral(BORLEX_FIXTURES_DIR "/stream_corpus"));
    for (const auto& [name, bytes] : files) {
        const QString path = corpus.filePath(QString::fromUtf16(name));
        // A file is written only when it is missing and the variable is set to 1. An existing one
        // is never overwritten, so it has to be deleted before it can be renewed.
        if (!QFile::exists(path) && qEnvironmentVariable("BORLEX_WRITE_REFERENCES") == u"1"_s) {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }
        QFile in(path);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
        // The stored file must equal what is saved now, so any change to the bytes of a saved map
        // shows up here.
        EXPECT_EQ(in.readAll(), bytes) << path.toStdString();
        // Loads or fails with bad block; anything else aborts.
        CheckObjectStreamInput(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
    }
}

TEST_F(GisMapDocument, CopiedDocumentsGiveTheLayersTheirNewIds)
{
    std::unique_ptr<TWClass_VEZO_Map> map = ThreeLayerMap();
    auto change = TW_Borlex::CreateRoot<TWClass_DocumentLinksChangeInfo>();
    change->AddIDChange(11, 211);
    change->AddIDChange(13, 213);
    // No layer has the document 99, so this entry must have no effect. Grid's document 12 is not
    // in the list and keeps its id.
    change->AddIDChange(99, 299);
    map->ChangeInternalDocumentLinks(*change);
    EXPECT_EQ(static_cast<TWClass_VEZO_LayerADC*>(map->GetBorlexLayer(u"Areas"_s))->ADC_ID(), 211);
    EXPECT_EQ(static_cast<TWClass_VEZO_LayerADC*>(map->GetBorlexLayer(u"Grid"_s))->ADC_ID(), 12);
    EXPECT_EQ(static_cast<TWClass_VEZO_LayerADC*>(map->GetBorlexLayer(u"Plan"_s))->ADC_ID(), 213);
}

TEST(GisMapLayerADC, ParametersAndPaths)
{
    // With no path given, the PATH line supplies P and is taken out of the parameters. The
    // remaining line follows after a question mark and a carriage return.
    EXPECT_EQ(TWClass_VEZO_LayerADC::WMSPath(QString(), u"PATH=P\r\nFORMAT=image/png"_s),
              u"P?\rFORMAT=image/png"_s);
    // The given path Q comes back alone: the LAYER line is not appended to it.
    EXPECT_EQ(TWClass_VEZO_LayerADC::WMSPath(u"Q"_s, u"LAYER=X"_s), u"Q"_s);
}

} // namespace GisMapDocumentTest
