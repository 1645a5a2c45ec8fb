#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TWClass_Dictionary;
class TWClass_Record;
class TWClass_Table;

// Which measuring point receives a row of a measurement import: for each value of the source
// column LinkField, the investigation id (INVID) of a measuring point. One link record per value
// (INVID at position 0, the source value at 1; position 2 caches the measuring point's object
// type during an import). The measuring points that may be linked form the in-memory dictionary
// "%IMDIMD" (codes are INVIDs), of which the program holds one at a time.
class TWClass_GMesImportMesPointLink : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GMesImportMesPointLink)

    enum : uint8_t
    {
        PropLinkField = 1,
        PropLinkItems = 2,
    };

    static const QString& MesPointDictionary();
    // Frees the measuring-point code list an import run loaded.
    static void UnloadMesPointDictionary();

    void InitProperties() override;
    // Gives the link table its two fields.
    void CheckPropertyValues() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 250; }

    QString LinkField() const { return GetPVString(PropLinkField); }
    void SetLinkField(const QString& name) { SetPVString(PropLinkField, name); }
    TWClass_Table* LinkItems() const;

    // The distinct source values and the INVIDs that may be linked (run-time only).
    QStringList DataSourceItems;
    QStringList MesPointItems;

    // Lines of INVID, tab and display name: the available INVIDs and the dictionary "%IMDIMD"
    // (replacing one that exists); nothing for an empty list.
    void SetupMesPoints(const QStringList& lines);
    // The display widths of the two columns from the dictionary's longest long text.
    void SetupColumnWidths();
    // The distinct, trimmed, non-empty values of the LinkField column (none without table or
    // column).
    void SetupDataSourceItems(const TWClass_Table* sourceTable);
    void AddLink(const QString& invid, const QString& sourceValue);
    // Replaces the links by the lines "left=right" (invidLeft: the INVID is the left part); one
    // enclosing pair of single quotes is taken off the source value, lines with an empty side are
    // skipped. Returns the left part of the first line (empty without lines or "=").
    QString ImportLinks(const QStringList& lines, bool invidLeft);
    // The link field, and the linked measuring points and values as the available ones.
    void PrepareAddedLinks(const QString& linkField);
    bool IsValidLink(const TWClass_Record& link) const;
    // Removes every link that is not valid; true when one was removed.
    bool DeleteInvalid();
    bool HasMesPointBorlex(const QString& invid) const;
    bool HasMesPointDataSource(const QString& sourceValue) const;
    // The INVID of the first link whose source value equals the trimmed value (ignoring case), when
    // the dictionary holds it; empty otherwise.
    QString GetINVID(const QString& sourceValue) const;
    // Links every measuring point of the dictionary that has no link to the first free source
    // value equal to its code or long text (ignoring case); true when a link was added.
    bool AutoLink();

private:
    static TWClass_Dictionary* Dictionary();
};
