#pragma once

#include "foundation/text/Ext_Strings.h"

#include <QString>

#include <cstdint>
#include <memory>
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

// The SEP header layouts of the import/export filters, one per object type, as the system library's
// "IMEXFLTR.SYS" holds them (read by the import layer's LoadImportExportFilters).
class TSVO_SEPFltrs
{
public:
    std::vector<TSVO_SEPFltr> Filters;

    // The first filter of the object type, ignoring the case of the letters A to Z only (as the
    // filter files were written); none when there is none.
    const TSVO_SEPFltr* GetFltr(const QString& headDesc) const
    {
        for (const TSVO_SEPFltr& filter : Filters) {
            if (Ext_SameTextAZ(filter.HeadDesc, headDesc))
                return &filter;
        }
        return nullptr;
    }
};

// The program's SEP filters, which the import layer loads from the system library; none before a
// load or when the library holds no filter file. The exports read them here.
const TSVO_SEPFltrs* ProgramSEPFilters();
void SetProgramSEPFilters(std::unique_ptr<TSVO_SEPFltrs> filters);
