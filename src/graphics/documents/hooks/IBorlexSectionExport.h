#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

class TWClass_Graphic;
class TWClass_GraphicElementar;

// One line or polyline of a cross section placed in 3-D space: its element type (25 line, 26
// polyline), its points (x, y, z) and the values of its attribute record (empty without one).
struct TSection3DObject
{
    int32_t ObjectType = 0;
    std::vector<std::array<double, 3>> Points;
    QStringList Attributes;
};

struct TSection3DObjects
{
    std::vector<TSection3DObject> Objects;
    int32_t LineObjectCount = 0;
    int32_t AttrLineObjectCount = 0;
    int32_t PolyLineObjectCount = 0;
    int32_t AttrPolyLineObjectCount = 0;
};

// What the ungenerate export of a document asks of its master cross section. The cross-section
// subsystem installs the real one; until then the quiet default knows no section: no 3-D
// objects and no section line.
class IBorlexSectionExport
{
public:
    IBorlexSectionExport() = default;
    virtual ~IBorlexSectionExport() = default;
    IBorlexSectionExport(const IBorlexSectionExport&) = delete;
    IBorlexSectionExport& operator=(const IBorlexSectionExport&) = delete;

    // The lines and polylines of the output collection placed in 3-D space, with their counts.
    virtual void Make3DObjects(const TWClass_Graphic& graphic,
                               const std::vector<TWClass_GraphicElementar*>& collection,
                               TSection3DObjects& objects) const;
    // Writes the section line as an ungenerate point file; false when there is no section.
    virtual bool WriteSectionLine(const TWClass_Graphic& graphic, const QString& fileName) const;

    static const IBorlexSectionExport& Current();
    // Makes the hook current (none: the default) and returns the one it replaces.
    static const IBorlexSectionExport* Install(const IBorlexSectionExport* hook);
};
