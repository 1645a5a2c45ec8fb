#include "measurements/import/TW_GMesImportDataSource.h"

#include "foundation/model/TW_Property.h"
#include "foundation/text/TW_FormatSettings.h"
#include "measurements/import/TW_GMesImportDataSourceLDM.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_GMesImportDataSource, TW_Borlex)

void TWClass_GMesImportDataSource::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropTableName);
    if (InitProperty<TW_PropertyByte>(PropFirstLineHeader))
        SetFirstLineHeader(true);
    if (InitProperty<TW_PropertyString>(PropDateFormat))
        SetDateFormat(DefaultDateFormat());
    InitProperty<TW_PropertyByte>(PropImportFormat);
    InitBorlexClass<TWClass_GMesImportDataSourceLDM>(PropOptionsLDM);
}

TWClass_GMesImportDataSourceLDM* TWClass_GMesImportDataSource::OptionsLDM() const
{
    return ChildAs<TWClass_GMesImportDataSourceLDM>(PropOptionsLDM);
}

QString TWClass_GMesImportDataSource::DefaultDateFormat()
{
    QString format = u"DD/MM/YYYY"_s;
    return format.replace(u'/', UserFormatSettings().DateSeparator);
}
