#include "import/conversion/TW_BorlexObjectConverter.h"

#include "dictionaries/translation/TW_DictCodeTransformDictionaries.h"
#include "dictionaries/translation/TW_DictCodeTransformDictionary.h"
#include "dictionaries/translation/TW_DictCodeTransformItems.h"
#include "dictionaries/translation/TW_DictCodeTransformer.h"
#include "dictionaries/translation/TW_DictCodeTransformers.h"
#include "import/conversion/TW_ObjectConversion.h"
#include "foundation/model/TW_StringList.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_BorlexObjectConverter, TWClass_BorlexObject)

void TWClass_BorlexObjectConverter::InitRuntimeFields()
{
    TWClass_BorlexObject::InitRuntimeFields();
    FDictTransformer.reset();
}

void TWClass_BorlexObjectConverter::DoneRuntimeFields()
{
    FDictTransformer.reset();
    TWClass_BorlexObject::DoneRuntimeFields();
}

void TWClass_BorlexObjectConverter::CONVERT_InitTransformer(const TWClass_DictCodeTransformer* transformer)
{
    FDictTransformer.reset();
    if (!transformer)
        return;
    FDictTransformer = TW_Borlex::CreateRoot<TWClass_DictCodeTransformer>();
    FDictTransformer->AssignClass(transformer);
}

void TWClass_BorlexObjectConverter::ApplyFieldMaps(const TWClass_Table* source, TWClass_Table* destination,
                                                   bool qualifiedOnly)
{
    if (!FDictTransformer || !source || !destination)
        return;
    const QString sourceDescriptor = source->Descriptor();
    const QString destinationDescriptor = destination->Descriptor();
    const TWClass_DictCodeTransformDictionaries* maps = FDictTransformer->DictCodeTransformDictionaries();
    for (int32_t index = 0; index < source->RecordCount(); ++index) {
        const TWClass_Record* from = source->GetRecord(index);
        TWClass_Record* to = index < destination->RecordCount() ? destination->GetRecord(index) : nullptr;
        if (!from || !to)
            break;
        if (destinationDescriptor == u"S3SNDREG"_s) {
            to->SetValueInt(2, 1);
            to->SetValue(3, u"Messung"_s);
        }
        for (qsizetype m = 0; m < maps->Count(); ++m) {
            const TWClass_DictCodeTransformDictionary* map = maps->Pair(m);
            if (map->InputTableName() != destinationDescriptor && FDictTransformer->DstTabName() != destinationDescriptor)
                continue;
            const qsizetype target = to->FindFieldIndex(map->OutputFieldName());
            if (target < 0)
                continue;
            QString sourceField = map->InputFieldName();
            const qsizetype dot = sourceField.indexOf(u'.');
            if (dot >= 0) {
                if (sourceField.left(dot).compare(sourceDescriptor, Qt::CaseInsensitive) != 0)
                    continue;
                sourceField = sourceField.mid(dot + 1);
            } else if (qualifiedOnly) {
                continue;
            }
            const qsizetype field = from->FindFieldIndex(sourceField);
            if (field < 0) {
                if (!map->DefaultValue().isEmpty())
                    to->SetValue(target, map->DefaultValue());
                continue;
            }
            QString value = from->GetValue(field);
            QString current = to->GetValue(target);
            if (map->NeedDestEmpty() && !current.isEmpty())
                continue;
            if (value.isEmpty())
                value = map->DefaultValue();
            const auto write = [&](const QString& text) {
                if (map->AppendContent() && !current.isEmpty())
                    to->SetValue(target, current + u", "_s + text);
                else
                    to->SetValue(target, text);
            };
            if (map->DictCodeTransformItems()->Count() == 0) {
                write(value);
            } else {
                bool useTags = false;
                QString alternative;
                QString result;
                FDictTransformer->TranformCode(map->InputFieldName(), value, useTags, alternative, result);
                if (!result.isEmpty()) {
                    if (alternative.isEmpty()) {
                        write(result);
                    } else {
                        // The code goes to another field; the map's own field gets its default.
                        if (to->GetValue(target).isEmpty() && !map->DefaultValue().isEmpty())
                            to->SetValue(target, map->DefaultValue());
                        const qsizetype other = to->FindFieldIndex(alternative);
                        if (other >= 0) {
                            const QString text = useTags ? map->InputFieldName() + u": "_s + result : result;
                            const QString there = to->GetValue(other);
                            to->SetValue(other, there.isEmpty() ? text : there + u", "_s + text);
                        }
                    }
                }
            }
            // A linked field is set when the map's field holds a value.
            if (!to->GetValue(target).isEmpty() && !map->LinkedAction().isEmpty()) {
                const QString action = map->LinkedAction();
                const qsizetype equals = action.indexOf(u'=');
                if (equals >= 0) {
                    const qsizetype linked = to->FindFieldIndex(action.left(equals));
                    if (linked >= 0)
                        to->SetValue(linked, action.mid(equals + 1));
                }
            }
        }
    }
}

QString TWClass_BorlexObjectConverter::MasterDataDescriptor(const TWClass_BorlexObject& object) const
{
    const TWClass_ObjectTypeDefinitions* definitions = object.ReadObjectTypeDefinitions();
    return definitions ? definitions->TableStructureDescByType(1, false, -1, object.ObjectDescriptor()) : QString();
}

void TWClass_BorlexObjectConverter::ConvertGeneralData(const TWClass_BorlexObject& source)
{
    const QString from = MasterDataDescriptor(source);
    const QString to = MasterDataDescriptor(*this);
    if (from.isEmpty() || to.isEmpty())
        return;
    TABLES_TableNeeded(to);
    TABLES_AssignDataByFieldName(source, from, to, nullptr);
    ApplyFieldMaps(source.TABLES_FindTable(from), TABLES_FindTable(to), false);
}

void TWClass_BorlexObjectConverter::CopyTablesByName(const TWClass_BorlexObject& source, QStringList& copied)
{
    const TWClass_ObjectTypeDefinitions* definitions = ReadObjectTypeDefinitions();
    const TWClass_ObjectType* type = definitions ? definitions->FindObjectType(ObjectDescriptor()) : nullptr;
    if (!type)
        return;
    const TWClass_StringList* names = type->TableNames();
    for (qsizetype i = 0; i < names->Count(); ++i) {
        const QString descriptor = names->GetString(i);
        if (!definitions->TableStructureByDescriptor(descriptor, ObjectDescriptor()))
            continue;
        const int32_t tableType = definitions->TableStructureTypeByDescriptorExt(descriptor, ObjectDescriptor());
        if (tableType == 1 || tableType == 2 || tableType == 19 || !source.TABLES_FindTable(descriptor))
            continue;
        TABLES_TableNeeded(descriptor);
        TABLES_AssignDataByFieldName(source, descriptor, descriptor, nullptr);
        copied.append(descriptor);
    }
}

void TWClass_BorlexObjectConverter::ConvertTablesByType(const TWClass_BorlexObject& source,
                                                        const TWClass_DictCodeTransformers* transformers,
                                                        const QStringList& copied)
{
    const TWClass_ObjectTypeDefinitions* sourceDefinitions = source.ReadObjectTypeDefinitions();
    const TWClass_ObjectTypeDefinitions* definitions = ReadObjectTypeDefinitions();
    if (!sourceDefinitions || !definitions)
        return;
    struct TStep
    {
        uint16_t SourceType;
        uint16_t DestinationType;
    };
    static constexpr TStep steps[] = {{4, 4}, {5, 5}, {6, 6}, {8, 8}, {7, 7}, {10, 10}, {11, 11}, {9, 9}, {2, 2}, {19, 2}};
    for (const TStep& step : steps) {
        const QString from = sourceDefinitions->TableStructureDescByType(step.SourceType, false, -1, source.ObjectDescriptor());
        QString to = definitions->TableStructureDescByType(step.DestinationType, false, -1, ObjectDescriptor());
        if (step.SourceType == 19) {
            to = definitions->TableStructureTypeByDescriptorExt(u"KLESCHS3"_s, ObjectDescriptor()) != 0 ? u"KLESCHS3"_s
                                                                                                          : QString();
        }
        if (from.isEmpty() || to.isEmpty() || copied.contains(to))
            continue;
        const TWClass_Table* sourceTable = source.TABLES_FindTable(from);
        if (!sourceTable || sourceTable->RecordCount() == 0)
            continue;
        TABLES_TableNeeded(to);
        TABLES_AssignDataByFieldName(source, from, to, nullptr);
        if (const TWClass_DictCodeTransformer* transformer = transformers ? transformers->GetDictTransformer(to) : nullptr) {
            CONVERT_InitTransformer(transformer);
            ApplyFieldMaps(sourceTable, TABLES_FindTable(to), false);
        }
    }
}

void TWClass_BorlexObjectConverter::CONVERT_ObjectConvert(const TWClass_BorlexObject& source,
                                                          const TWClass_ObjectConversion& conversion)
{
    CONVERT_InitTransformer(conversion.GenCodeTransformer());
    ConvertGeneralData(source);
    QStringList copied;
    CopyTablesByName(source, copied);
    ConvertTablesByType(source, conversion.DictTransformers(), copied);
}
