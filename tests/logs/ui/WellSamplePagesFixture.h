#pragma once

// A well column and a sample column in one object frame, the frame's object a borehole with well
// versions and samples, and the property host that opens their pages.

#include "PropertyFrameHost.h"

#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TWClass_BorlexObject;
class TWClass_DrawSamples;
class TWClass_DrawWell;
class TWFRM_WellSamplePage;
class TW_FakeGraphic;
class TW_TestObjectFrame;

namespace WellSamplePagesFixture {

// Sign libraries that load nothing and never fail, or always fail.
class TQuietLibraries : public IBorlexSignLibraries
{
public:
    bool Fail = false;
    std::vector<QString> Loaded;
    void LoadSignLib(const QString& name, bool ignoreException) override;
};

struct TColumns
{
    // withObject false: the frame holds no object.
    explicit TColumns(bool withObject = true);
    ~TColumns();
    TColumns(const TColumns&) = delete;
    TColumns& operator=(const TColumns&) = delete;

    // The page the host shows for the object, none when it shows another frame.
    TWFRM_WellSamplePage* Open(TW_Borlex* object);
    // The change codes reported since the host was made (or since ClearCodes).
    std::vector<uint16_t> Codes() const;
    void ClearCodes() { Host.Notes.clear(); }

    TQuietLibraries Libraries;
    IBorlexSignLibraries* PreviousLibraries = nullptr;
    std::unique_ptr<TW_FakeGraphic> Graphic;
    TW_TestObjectFrame* Frame = nullptr;
    TWClass_BorlexObject* Object = nullptr;
    TWClass_DrawWell* Well = nullptr;
    TWClass_DrawSamples* Samples = nullptr;
    TPropertyFrameHost Host{QSize(760, 560)};
};

// The name of the sample table's field that holds the sample kind (its primary sign field).
QString SampleKindField();

// Types the text into the field (replacing what it shows) and leaves the field with Tab.
void TypeInto(QWidget* field, const QString& text);

} // namespace WellSamplePagesFixture
