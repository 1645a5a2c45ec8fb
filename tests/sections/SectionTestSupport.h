#pragma once

#include "BoreholeLogStore.h"
#include "RegisteredDatabaseTestSupport.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "querymodel/TW_WQResult.h"
#include "sections/section/TW_Section.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TBorlexWindowDriver;
class TWClass_Databases;
class TWClass_SectionObject;

namespace SectionTestSupport {

// One object of the fixture file tests/fixtures/sections/S.tsv: its name and values as written.
struct TSectionFixtureObject
{
    QString Name;
    QString East;
    QString North;
    QString Elevation;
    QString EPSG;
};

struct TSectionFixture
{
    QString Project;
    std::vector<TSectionFixtureObject> Objects;
};

// Reads S.tsv; a line it does not know fails the test.
TSectionFixture ReadSectionFixture();

// The fixture object as a borehole to store: its name as name and title, its coordinates and
// elevation, a final depth of 10 m and its EPSG code; no layers.
LayerColumnFixture::TFixtureBorehole FixtureBorehole(const TSectionFixtureObject& object);

// The path of the fixture project's "All objects" query node below the registered database of the
// name in the main window's databases tree, the nodes on the way expanded.
QStringList AllObjectsQueryPath(TBorlexWindowDriver& driver, const QString& database);

// A graphic document with its master section, the sections' hooks installed while it lives.
struct TSectionDocument
{
    TSectionDocument();
    ~TSectionDocument();
    TSectionDocument(const TSectionDocument&) = delete;
    TSectionDocument& operator=(const TSectionDocument&) = delete;

    TWClass_Section& Section() const { return *static_cast<TWClass_Section*>(Graphic->MasterCross()); }

    std::unique_ptr<TWClass_Graphic> Graphic;
};

// The hooks of the cross sections as the program installs them, while it lives.
class TSectionHooksScope
{
public:
    TSectionHooksScope();
    ~TSectionHooksScope();
    TSectionHooksScope(const TSectionHooksScope&) = delete;
    TSectionHooksScope& operator=(const TSectionHooksScope&) = delete;
};

// An object placed by hand at a world point (no database): project "PRJ001", the location id.
TWClass_SectionObject& AddObjectAt(TWClass_Section& section, int16_t locationID, double x, double y,
                                   const QString& name);

} // namespace SectionTestSupport

// The fixture objects S1 to S7 stored as objects 1 to 7 of project SEC001 in the registered
// database "One" over the test's backend, a graphic with its master section, and a query result
// of the objects.
class SectionProjectTest : public RegisteredDatabaseTest
{
protected:
    void TearDown() override;

    // False, the reason in WhyNot, when the backend cannot be reached.
    bool Open();
    // A query result of the named fixture objects (in that order) of the project.
    std::unique_ptr<TWClass_WQResult> ResultOf(const QStringList& names) const;
    // The location number of a fixture object.
    int32_t NumberOf(const QString& name) const;
    // Ends the connection of the registered database as a stopped server would (the server kills
    // the session); false on SQLite, which has no server.
    bool StopServerSession();
    TWClass_Section& Section() const { return Document->Section(); }

    SectionTestSupport::TSectionFixture Fixture;
    // Changes a fixture object's borehole before Open stores it (layers, data sequences).
    std::function<void(LayerColumnFixture::TFixtureBorehole&)> AdjustBorehole;
    std::unique_ptr<SectionTestSupport::TSectionDocument> Document;
    TWClass_Databases* Databases = nullptr;
    QString WhyNot;
};

#define BORLEX_OPEN_SECTION_PROJECT_OR_END()                                                                 \
    if (!Open())                                                                                             \
    BORLEX_END_UNREACHABLE(GetParam(), WhyNot)
