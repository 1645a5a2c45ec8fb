#include "schema/tables/TW_GMesImportRecordInfo.h"

#include "foundation/model/TW_Property.h"
#include "schema/tables/TW_GMesImportRecordValueInfos.h"

BORLEX_CLASS_IMPL(TWClass_GMesImportRecordInfo, TW_Borlex)

void TWClass_GMesImportRecordInfo::InitProperties()
{
    TW_Borlex::InitProperties();
    if (InitProperty<TW_PropertyByte>(PropRecordState))
        SetRecordState(gmirs_WithoutMesPointLink);
    InitBorlexClass<TWClass_GMesImportRecordValueInfos>(PropValueInfos);
    InitProperty<TW_PropertyString>(PropPlausiMessage);
    InitProperty<TW_PropertyByte>(PropNeedINVZBEG);
    InitProperty<TW_PropertyByte>(PropNeedINVZEND);
    InitProperty<TW_PropertyByte>(PropNeedINVZNAME);
}

TWClass_GMesImportRecordValueInfos* TWClass_GMesImportRecordInfo::ValueInfos() const
{
    return ChildAs<TWClass_GMesImportRecordValueInfos>(PropValueInfos);
}

bool TWClass_GMesImportRecordInfo::IsImportState() const
{
    const TGMesImportRecordState state = RecordState();
    return state == gmirs_NewImport || state == gmirs_UpdateImport;
}
