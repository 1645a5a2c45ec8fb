/*
 * Describes one table in a join chain by its name, join level and key columns. It only stores
 * these values; TWClass_TableRelations reads them to compose the join text.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"
#include "querymodel/TW_WQTypes.h"

// How one table of a data template is chained to the location register.
class TWClass_TableRelation : public TW_Borlex
{
    BORLEX_CLASS(TWClass_TableRelation)

    void InitProperties() override;

    QString TableName() const { return GetPVString(1); }
    void SetTableName(const QString& value) { SetPVString(1, value); }
    // Stored as a byte and cast back without a range check, so the numeric values of TJoinLevel
    // are part of the stored data.
    TJoinLevel JoinLevel() const { return static_cast<TJoinLevel>(GetPVByte(2)); }
    void SetJoinLevel(TJoinLevel value) { SetPVByte(2, WQOrdinal(value)); }
    // In the FROM text, PK1 is compared on both sides for the main and first level, and PK2 along
    // with it.
    QString PK1() const { return GetPVString(3); }
    void SetPK1(const QString& value) { SetPVString(3, value); }
    QString PK2() const { return GetPVString(4); }
    void SetPK2(const QString& value) { SetPVString(4, value); }
    // The column through which a second- or third-level table is reached: its left neighbour's FK1
    // equals its own PK1.
    QString FK1() const { return GetPVString(5); }
    void SetFK1(const QString& value) { SetPVString(5, value); }
    QString FK2() const { return GetPVString(6); }
    void SetFK2(const QString& value) { SetPVString(6, value); }
};
