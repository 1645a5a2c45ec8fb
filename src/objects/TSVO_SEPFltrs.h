#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// One value of a SEP header line: its line (from 1), first column (from 1), width (0: to the end of
// the line), decimals when written, and the position of its general-data field (from 1; 0 none).
struct TSVO_SEPEntry
{
    uint8_t LineNr = 0;
    uint8_t FBeg = 0;
    uint8_t FLen = 0;
    uint8_t FDec = 0;
    uint8_t FPos = 0;
};

// The SEP header layout of one object type.
class TSVO_SEPFltr
{
public:
    QString HeadDesc;
    std::vector<TSVO_SEPEntry> Entrys;
};

// The SEP header layouts of the import/export filters, one per object type. Reading them from the
// filter file is left to the import filters; until then they are built in code.
class TSVO_SEPFltrs
{
public:
    std::vector<TSVO_SEPFltr> Filters;

    // The filter of the object type (ignoring case); none when there is none.
    const TSVO_SEPFltr* GetFltr(const QString& headDesc) const
    {
        for (const TSVO_SEPFltr& filter : Filters) {
            if (filter.HeadDesc.compare(headDesc, Qt::CaseInsensitive) == 0)
                return &filter;
        }
        return nullptr;
    }
};
