#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/util/TW_LibraryNumberIndex.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

struct TDrawSign;
class TWClass_BasicSign;
class TWClass_BasicSigns;
class TWClass_ColorPalette;
class TWClass_GrfExpGroup;
class TWO_DeviceContext;
class TWO_System;
class QRegion;

// A sign library: the fill signs of the file <descriptor>.SGN of the system library folder, or
// those compiled from a text sign table. Beside the signs it keeps, rebuilt after every load,
// copy and compilation, an index from sign number to position (only the numbers 0 to 32767 can
// be found) and two colour tables: every sign's name with its background colour, and the same
// with each colour once.
class TWClass_SignLib : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SignLib)

    enum : uint8_t
    {
        PropDescriptor = 1,
        PropDisplayName = 2,
        PropSigns = 3,
    };
    static constexpr char16_t TextDisplayName[] = u"BORLEX-SGNTAB";

    TWClass_SignLib();
    ~TWClass_SignLib() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    void CheckPropertyValues() override;
    void AssignRuntime(const TW_Borlex* source) override;
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    // Files of the oldest format go to the legacy hand-over, which refuses them until a converter
    // is installed; the library is then left as it was.
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;

    QString Descriptor() const { return GetPVString(PropDescriptor); }
    void SetDescriptor(const QString& descriptor) { SetPVString(PropDescriptor, descriptor); }
    QString DisplayName() const { return GetPVString(PropDisplayName); }
    void SetDisplayName(const QString& name) { SetPVString(PropDisplayName, name); }
    TWClass_BasicSigns* Signs() const;
    qsizetype SignCount() const;
    const TWClass_ColorPalette* Colors() const { return FColors.get(); }
    const TWClass_ColorPalette* UniqueColors() const { return FUniqueColors.get(); }

    // Rebuilds the number index; the first sign of a number keeps it. With withExc a second one
    // raises 1616.
    void CreateNumberIdxTab(bool withExc);
    void CreateColorTab();
    void CreateUniqueColorTab();

    TWClass_BasicSign* GetSignByNumber(int32_t number) const;
    // 0 (the first sign) when no sign has the number.
    int32_t GetSignIndexByNumber(int32_t number) const;
    // -1 / empty when the index is outside the signs.
    int32_t GetSignNumberByIndex(qsizetype index) const;
    QString GetSignNameByIndex(qsizetype index) const;
    // The first sign of that name without regard to case; -1 when none.
    int32_t GetSignIndexByName(const QString& name) const;

    // The pattern cell of a fill: 100 x 100, unless one of its main signs, before any that is 0
    // or unknown, has a cell of its own (a whole-cell sign with its box size); the fill then
    // keeps only that sign.
    void GetPatternCellSize(TDrawSign& drawSign, int32_t& width, int32_t& height) const;

    // The sign of a fill: a number from 1 to 32767 that the library holds, else none.
    TWClass_BasicSign* FindFillSign(int32_t number) const;

    // Covers the region with the pattern of the draw sign: the pattern cells repeated from the
    // region's top left, their signs placed by how many share a cell and in which quantities, each
    // cell first with the outline shapes over the background colour, then with the filled shapes
    // in the sign colour. The region is in world units divided by shFactor. With an export group
    // the shapes go into it (dc may be none). A cell at the region's edge keeps only the signs
    // that lie wholly inside; lines of whole-cell signs are cut at the edge. maxXWide, the width
    // of a narrow column, moves the sub signs into it; autoScaleSign draws small signs at a half
    // or a third of their size in narrow columns. Never raises: a fill of more cells than a page
    // can show draws nothing and adds its message to graphicExceptions when given.
    // With a report, the fill adds what it did to it.
    struct TFillReport
    {
        // The raster points looked at to cut lines at the region's edge.
        int64_t SteppedPoints = 0;
    };
    void FillWithHatch(TWO_DeviceContext* dc, const TWO_System& world, const QRegion& region,
                       TDrawSign drawSign, bool whiteToHollow, bool autoScaleSign, int32_t penWidth,
                       int32_t shFactor, int32_t maxXWide, TWClass_GrfExpGroup* parentIO,
                       QStringList* graphicExceptions = nullptr, TFillReport* report = nullptr) const;

    // Replaces the signs by those of the text sign table, adding off to every number but those of
    // empty signs. The first error raises 1616 or 1618-1621 with the line's text and number;
    // actLine then holds the line to show and the library keeps the signs read before it.
    void CreateFromASCII(const QStringList& lines, int32_t& actLine, int32_t off = 0);

private:
    TW_LibraryNumberIndex FNumb2Idx;
    std::unique_ptr<TWClass_ColorPalette> FColors;
    std::unique_ptr<TWClass_ColorPalette> FUniqueColors;
};
