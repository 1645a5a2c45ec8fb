#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

// One entry of a code list: a code of the source and the code of the target vocabulary.
class TWClass_XML_TransformNode : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XML_TransformNode)

    enum : uint8_t
    {
        PropSourceKey = 1,
        PropDestKey = 2,
    };

    void InitProperties() override;
    // "source --> target", "untitled" when both are empty.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 110; }
    TWVariant GetSortValue() const override { return TWVariant(SourceKey()); }

    QString SourceKey() const { return GetPVString(PropSourceKey); }
    void SetSourceKey(const QString& key) { SetPVString(PropSourceKey, key); }
    QString DestKey() const { return GetPVString(PropDestKey); }
    void SetDestKey(const QString& key) { SetPVString(PropDestKey, key); }
};

// A code list. Lists read from the database are kept sorted by their source keys.
class TWClass_XML_TransformNodes : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XML_TransformNodes)

    void InitProperties() override;
    // "Code list".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 132; }

    TWClass_XML_TransformNode* Node(qsizetype index) const;
    void AddTransformNode(const QString& sourceKey, const QString& destKey);
    // The target code of the first entry (in list order) whose source key is the key exactly;
    // empty when there is none.
    QString TryTransform(const QString& key) const;
    // Fills an empty list that belongs to a template from that template's code-list database.
    void InitNodesFromDB(const QString& listDescriptor, bool raiseErrors);
};

// Where a template's code lists come from: a table of a code-list database (a SQLite file; an
// Access file where its ODBC driver is installed) holding source code, target code and list name.
class TWClass_XML_KeyListConfig : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XML_KeyListConfig)

    enum : uint8_t
    {
        PropDBFileName = 1,
        PropKeyTableName = 2,
        PropFldSourceKey = 3,
        PropFldDestKey = 4,
        PropFldListDescriptor = 5,
    };

    void InitProperties() override;
    // "Code list database".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 25; }

    // Stored with the program-data folder collapsed to its macro, read expanded.
    QString DBFileName() const { return GetPVPathString(PropDBFileName); }
    void SetDBFileName(const QString& fileName) { SetPVPathString(PropDBFileName, fileName); }
    QString KeyTableName() const { return GetPVString(PropKeyTableName); }
    void SetKeyTableName(const QString& name) { SetPVString(PropKeyTableName, name); }
    QString Fld_SourceKey() const { return GetPVString(PropFldSourceKey); }
    void SetFld_SourceKey(const QString& name) { SetPVString(PropFldSourceKey, name); }
    QString Fld_DestKey() const { return GetPVString(PropFldDestKey); }
    void SetFld_DestKey(const QString& name) { SetPVString(PropFldDestKey, name); }
    QString Fld_ListDescriptor() const { return GetPVString(PropFldListDescriptor); }
    void SetFld_ListDescriptor(const QString& name) { SetPVString(PropFldListDescriptor, name); }

    // The table names of the code-list database; with reload read anew from the file (none when
    // it does not exist), otherwise those of the last reading.
    void GetTableNames(QStringList& list, bool reload);
    // Empties the list and fills it with the entries of the list descriptor, sorted by source key.
    // Without raiseErrors a missing file or setting leaves it empty; with it they raise 3692 and
    // 8288, a failing read 8289.
    void PrepareRuntimeNodes(TWClass_XML_TransformNodes& codeList, const QString& listDescriptor,
                             bool raiseErrors) const;

private:
    QStringList FTableNames;
};
