#pragma once

#include "import/legacy/TColl.h"
#include "objects/TSVO_SEPFltrs.h"

#include <QString>

#include <array>
#include <cstdint>

// The import filters of the older generation: the SEP import and export filters ("IMEXFLTR.SYS",
// "Borlex20-IXFLTS"), read into the SEP filter records that the import and export use, and the
// data-sequence import filters ("Borlex-SONFLT", root TSVO_SONFltrs). The SEP stream classes carry
// the records of the objects layer, whose names they would otherwise take.

class TSVO_SEPEntryStream : public TSObject
{
public:
    void Load(TSReader& reader) override;
    TSVO_SEPEntry Entry;
};

class TSVO_SEPFltrStream : public TSObject
{
public:
    void Load(TSReader& reader) override;
    TSVO_SEPFltr Filter;
};

class TSVO_SEPFltrsStream : public TColl
{
public:
    void Load(TSReader& reader) override;
    // The filters in file order, filled from the items read.
    TSVO_SEPFltrs Filters;
};

class TSVO_SONFltr : public TSObject
{
public:
    void Load(TSReader& reader) override;

    QString Descriptor;
    QString DisplayName;
    int32_t Options = 0;
    bool IsUniPlot = false;
    int16_t ColOffset = 0;
    int16_t ColNumb = 0;
    int16_t DepthNumb = 0;
    char DecChar = '.';
    int16_t DefRedukF = 1;
    std::array<int16_t, 16> DecV{};
    std::array<QString, 16> SeriesName;
};

class TSVO_SONFltrs : public TColl
{
public:
    void Load(TSReader& reader) override;
};

void RegisterLegacyImportFilterClasses();
