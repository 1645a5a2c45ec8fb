#pragma once

#include "objects/TW_BorlexObject.h"

#include <QString>
#include <QStringList>

#include <memory>

class TWClass_DictCodeTransformer;
class TWClass_DictCodeTransformers;
class TWClass_ObjectConversion;
class TWClass_Table;

// A new location object of the destination type that takes the data of an object of another
// type. The caller initialises it as a new object in the destination project, hands it the field
// maps and calls one conversion with the loaded source; saving it is the caller's, the converter
// writes to no database. Missing tables, structures, fields and maps make a step do nothing.
class TWClass_BorlexObjectConverter : public TWClass_BorlexObject
{
    BORLEX_CLASS(TWClass_BorlexObjectConverter)

    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;

    // The field maps in force become a copy of the transformer (none for none), so that changes of
    // the configuration leave a running conversion alone.
    void CONVERT_InitTransformer(const TWClass_DictCodeTransformer* transformer);
    TWClass_DictCodeTransformer* DictTransformer() const { return FDictTransformer.get(); }

    // The field maps of the current transformer from the source table into the destination
    // table, record by record at the same positions; qualifiedOnly takes only the maps whose
    // source field names its table ("TABLE.FIELD").
    void ApplyFieldMaps(const TWClass_Table* source, TWClass_Table* destination, bool qualifiedOnly);

    // The conversion configured for other object types: master data, the tables of the same
    // descriptor, then the tables by their table type.
    void CONVERT_ObjectConvert(const TWClass_BorlexObject& source, const TWClass_ObjectConversion& conversion);
    void ConvertGeneralData(const TWClass_BorlexObject& source);
    // Copies by field names every table of this type (other than master data and layers) that the
    // source holds with the same descriptor; their descriptors go to copied.
    void CopyTablesByName(const TWClass_BorlexObject& source, QStringList& copied);
    void ConvertTablesByType(const TWClass_BorlexObject& source, const TWClass_DictCodeTransformers* transformers,
                             const QStringList& copied);

    const QString& Sep3ShortName() const { return FSep3ShortName; }
    const QString& Sep3LocName() const { return FSep3LocName; }

private:
    QString MasterDataDescriptor(const TWClass_BorlexObject& object) const;

    QString FSep3ShortName;
    QString FSep3LocName;
    std::unique_ptr<TWClass_DictCodeTransformer> FDictTransformer;
};
