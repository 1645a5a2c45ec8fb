#pragma once

#include <QString>

#include <array>
#include <cstdint>

// How the value of a value-extension key is read (and which property type stores it).
enum TMesValueExtensionReadType : uint8_t
{
    mvert_float,
    mvert_integer,
    mvert_string,
    mvert_date,
    mvert_datetime,
};

// The key numbers of a measured value's extension. They are the line names of the in-memory
// form and the property idents of the stored form, so they never change; 1, 3 and 6 are unused.
enum TMesValueExtensionKey : uint8_t
{
    mvext_MesChar = 2,
    mvext_MesSensib = 4,
    mvext_MesMethod = 5,
    mvext_MesComment = 7,
    mvext_MesLaboratory = 8,
    mvext_MesLabNr = 9,
    mvext_MesEvidence = 10,
    mvext_MesConfidence = 11,
    mvext_MesMatrix = 12,
    mvext_MesExtraction = 13,
    mvext_MesDate = 14,
    mvext_MesTime = 15,
    mvext_MesPlausibility = 16,
    mvext_MesPreparation = 17,
    mvext_MesResultRelation = 18,
    mvext_MesInterpretation = 19,
    mvext_MesCond = 20,
    mvext_FieldLab = 21,
    mvext_MesMature = 22,
    mvext_CreateDate = 23,
    mvext_CreateUser = 24,
    mvext_EditDate = 25,
    mvext_EditUser = 26,
    mvext_QualiFlag = 27,
    mvext_QualiText = 28,
    mvext_QualiDate = 29,
    mvext_QualiUser = 30,
};

// One key: the database column name, the key number and how the value is read.
struct TMesValueExtensionType
{
    const char16_t* MVExt_Type;
    int32_t MVExt_Value;
    TMesValueExtensionReadType MVExt_Read;
};

constexpr int MesValueExtensionTypeCount = 27;

// All keys in the order of extension texts and of column mapping.
extern const std::array<TMesValueExtensionType, MesValueExtensionTypeCount> MesValueExtensionTypes;

// The entry whose column name equals name (A-Z ignoring case); none when there is none.
const TMesValueExtensionType* MesValueExtensionTypeByName(const QString& name);
