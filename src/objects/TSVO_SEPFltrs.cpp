/*
 * Owns the program's one set of SEP filters; setting another frees the old set, and pointers read
 * from it end there.
 */
#include "objects/TSVO_SEPFltrs.h"

namespace TSVOSEPFltrsDetail {

std::unique_ptr<TSVO_SEPFltrs>& Filters()
{
    static std::unique_ptr<TSVO_SEPFltrs> filters;
    return filters;
}

} // namespace TSVOSEPFltrsDetail

const TSVO_SEPFltrs* ProgramSEPFilters()
{
    return TSVOSEPFltrsDetail::Filters().get();
}

void SetProgramSEPFilters(std::unique_ptr<TSVO_SEPFltrs> filters)
{
    TSVOSEPFltrsDetail::Filters() = std::move(filters);
}
