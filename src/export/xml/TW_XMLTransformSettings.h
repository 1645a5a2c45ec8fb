#pragma once

#include "export/xml/TW_XMLKeyList.h"
#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <memory>

class TWClass_Dictionary;

// The settings of the code transformation: a source table, a macro and the code list in use.
class TWClass_XML_TransformItem_Simple : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XML_TransformItem_Simple)

    enum : uint8_t
    {
        PropSourceTable = 1,
        PropMacroText = 2,
        PropInternalTransformNodes = 3,
        PropItemListType = 4,
        PropKeyListDescriptor = 5,
        PropMacroCondition = 6,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }

    QString SourceTable() const { return GetPVString(PropSourceTable); }
    void SetSourceTable(const QString& value) { SetPVString(PropSourceTable, value); }
    QString MacroText() const { return GetPVString(PropMacroText); }
    void SetMacroText(const QString& value) { SetPVString(PropMacroText, value); }
    TWClass_XML_TransformNodes* InternalTransformNodes() const
    {
        return ChildAs<TWClass_XML_TransformNodes>(PropInternalTransformNodes);
    }
    uint8_t ItemListType() const { return GetPVByte(PropItemListType); }
    void SetItemListType(uint8_t value) { SetPVByte(PropItemListType, value); }
    QString KeyListDescriptor() const { return GetPVString(PropKeyListDescriptor); }
    void SetKeyListDescriptor(const QString& value) { SetPVString(PropKeyListDescriptor, value); }
    QString MacroCondition() const { return GetPVString(PropMacroCondition); }
    void SetMacroCondition(const QString& value) { SetPVString(PropMacroCondition, value); }

    // The code list read from the template's code-list database for a run; a copy takes it over.
    TWClass_XML_TransformNodes* RuntimeNodes() const;
    void AssignRuntime(const TW_Borlex* source) override;
    // In the editor's tree: the code list in use.
    void TreeViewUI_CreateChildNodes() override;
    // With the database table chosen: the run-time list read anew from the code-list database of
    // the template above; without raiseErrors a list that cannot be read stays empty.
    void InitRuntimeTransformNodes(bool raiseErrors);

private:
    mutable std::unique_ptr<TWClass_XML_TransformNodes> FRuntimeNodes;
};

// The settings of a node generated per record of a table.
class TWClass_XML_TransformItem_Table : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XML_TransformItem_Table)

    enum : uint8_t
    {
        PropSourceTable = 1,
        PropGeneratorType = 2,
        PropGeneratorCondition = 3,
        PropSourceTableType = 4,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }

    QString SourceTable() const { return GetPVString(PropSourceTable); }
    void SetSourceTable(const QString& value) { SetPVString(PropSourceTable, value); }
    uint8_t GeneratorType() const { return GetPVByte(PropGeneratorType); }
    void SetGeneratorType(uint8_t value) { SetPVByte(PropGeneratorType, value); }
    QString GeneratorCondition() const { return GetPVString(PropGeneratorCondition); }
    void SetGeneratorCondition(const QString& value) { SetPVString(PropGeneratorCondition, value); }
    uint8_t SourceTableType() const { return GetPVByte(PropSourceTableType); }
    void SetSourceTableType(uint8_t value) { SetPVByte(PropSourceTableType, value); }
};

// One condition of the layer-query kind and the text it gives.
class TWClass_XML_TransformItem_SingleLayerQuery : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XML_TransformItem_SingleLayerQuery)

    enum : uint8_t
    {
        PropSingleCondition = 1,
        PropDestKey = 2,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }

    QString SingleCondition() const { return GetPVString(PropSingleCondition); }
    void SetSingleCondition(const QString& value) { SetPVString(PropSingleCondition, value); }
    QString DestKey() const { return GetPVString(PropDestKey); }
    void SetDestKey(const QString& value) { SetPVString(PropDestKey, value); }
};

// The conditions of the layer-query kind, in the order they are tried.
class TWClass_XML_TransformItem_SingleLayerQuerys : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XML_TransformItem_SingleLayerQuerys)

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 260; }
};

// The settings of the layer-query kind: the source field and its conditions.
class TWClass_XML_TransformItem_SLQ : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XML_TransformItem_SLQ)

    enum : uint8_t
    {
        PropSourceField = 1,
        PropXML_TransformItem_SingleLayerQuerys = 2,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }

    QString SourceField() const { return GetPVString(PropSourceField); }
    void SetSourceField(const QString& value) { SetPVString(PropSourceField, value); }
    TWClass_XML_TransformItem_SingleLayerQuerys* XML_TransformItem_SingleLayerQuerys() const
    {
        return ChildAs<TWClass_XML_TransformItem_SingleLayerQuerys>(PropXML_TransformItem_SingleLayerQuerys);
    }
};

// The settings of the macro kind: the macro and its condition.
class TWClass_XML_TransformItem_Macro : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XML_TransformItem_Macro)

    enum : uint8_t
    {
        PropMacroText = 1,
        PropMacroCondition = 2,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }

    QString MacroText() const { return GetPVString(PropMacroText); }
    void SetMacroText(const QString& value) { SetPVString(PropMacroText, value); }
    QString MacroCondition() const { return GetPVString(PropMacroCondition); }
    void SetMacroCondition(const QString& value) { SetPVString(PropMacroCondition, value); }
};

// The settings of the coordinate transformation.
class TWClass_XML_TransformItem_Coord : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XML_TransformItem_Coord)

    enum : uint8_t
    {
        PropMacro_SourceEPSG = 1,
        PropMacro_SourceCoordX = 2,
        PropMacro_SourceCoordY = 3,
        PropMacro_SourceCoordZ = 4,
        PropMacro_DestEPSG = 5,
        PropKeyListDescriptor = 6,
        PropZCoordOption = 7,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }

    QString Macro_SourceEPSG() const { return GetPVString(PropMacro_SourceEPSG); }
    void SetMacro_SourceEPSG(const QString& value) { SetPVString(PropMacro_SourceEPSG, value); }
    QString Macro_SourceCoordX() const { return GetPVString(PropMacro_SourceCoordX); }
    void SetMacro_SourceCoordX(const QString& value) { SetPVString(PropMacro_SourceCoordX, value); }
    QString Macro_SourceCoordY() const { return GetPVString(PropMacro_SourceCoordY); }
    void SetMacro_SourceCoordY(const QString& value) { SetPVString(PropMacro_SourceCoordY, value); }
    QString Macro_SourceCoordZ() const { return GetPVString(PropMacro_SourceCoordZ); }
    void SetMacro_SourceCoordZ(const QString& value) { SetPVString(PropMacro_SourceCoordZ, value); }
    QString Macro_DestEPSG() const { return GetPVString(PropMacro_DestEPSG); }
    void SetMacro_DestEPSG(const QString& value) { SetPVString(PropMacro_DestEPSG, value); }
    QString KeyListDescriptor() const { return GetPVString(PropKeyListDescriptor); }
    void SetKeyListDescriptor(const QString& value) { SetPVString(PropKeyListDescriptor, value); }
    uint8_t ZCoordOption() const { return GetPVByte(PropZCoordOption); }
    void SetZCoordOption(uint8_t value) { SetPVByte(PropZCoordOption, value); }

    // The code list read from the template's code-list database for a run; a copy takes it over.
    TWClass_XML_TransformNodes* RuntimeNodes() const;
    void AssignRuntime(const TW_Borlex* source) override;
    // In the editor's tree: the code list in use.
    void TreeViewUI_CreateChildNodes() override;

private:
    mutable std::unique_ptr<TWClass_XML_TransformNodes> FRuntimeNodes;
};

// The settings of the SEP3 layer colours.
class TWClass_XML_TransformItem_ColorSEP3 : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XML_TransformItem_ColorSEP3)

    enum : uint8_t
    {
        PropTarget = 1,
        PropKeyListDescriptor = 2,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }

    uint8_t Target() const { return GetPVByte(PropTarget); }
    void SetTarget(uint8_t value) { SetPVByte(PropTarget, value); }
    QString KeyListDescriptor() const { return GetPVString(PropKeyListDescriptor); }
    void SetKeyListDescriptor(const QString& value) { SetPVString(PropKeyListDescriptor, value); }

    // The code list read from the template's code-list database for a run; a copy takes it over.
    TWClass_XML_TransformNodes* RuntimeNodes() const;
    void AssignRuntime(const TW_Borlex* source) override;
    // In the editor's tree: the code list in use.
    void TreeViewUI_CreateChildNodes() override;

private:
    mutable std::unique_ptr<TWClass_XML_TransformNodes> FRuntimeNodes;
};

// The settings of the first applicable genetic term.
class TWClass_XML_TransformItem_GeneseSEP3 : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XML_TransformItem_GeneseSEP3)

    enum : uint8_t
    {
        PropKeyListDescriptor = 1,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }

    QString KeyListDescriptor() const { return GetPVString(PropKeyListDescriptor); }
    void SetKeyListDescriptor(const QString& value) { SetPVString(PropKeyListDescriptor, value); }

    // The code list read from the template's code-list database for a run; a copy takes it over.
    TWClass_XML_TransformNodes* RuntimeNodes() const;
    void AssignRuntime(const TW_Borlex* source) override;
    // In the editor's tree: the code list in use.
    void TreeViewUI_CreateChildNodes() override;

private:
    mutable std::unique_ptr<TWClass_XML_TransformNodes> FRuntimeNodes;
};

// The settings of the WKT coordinates.
class TWClass_XML_TransformItem_WKTCoords : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XML_TransformItem_WKTCoords)

    enum : uint8_t
    {
        PropMacroText = 1,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }

    QString MacroText() const { return GetPVString(PropMacroText); }
    void SetMacroText(const QString& value) { SetPVString(PropMacroText, value); }
};

// The settings of the search for common parent nodes of a code tree.
class TWClass_XML_TransformItem_TreeMatch : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XML_TransformItem_TreeMatch)

    enum : uint8_t
    {
        PropMacroText = 1,
        PropSeparator = 2,
        PropDicDescriptor = 3,
        PropKeyListDescriptor = 4,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }

    QString MacroText() const { return GetPVString(PropMacroText); }
    void SetMacroText(const QString& value) { SetPVString(PropMacroText, value); }
    QString Separator() const { return GetPVString(PropSeparator); }
    void SetSeparator(const QString& value) { SetPVString(PropSeparator, value); }
    QString DicDescriptor() const { return GetPVString(PropDicDescriptor); }
    void SetDicDescriptor(const QString& value) { SetPVString(PropDicDescriptor, value); }
    QString KeyListDescriptor() const { return GetPVString(PropKeyListDescriptor); }
    void SetKeyListDescriptor(const QString& value) { SetPVString(PropKeyListDescriptor, value); }

    // The code list read from the template's code-list database for a run; a copy takes it over.
    TWClass_XML_TransformNodes* RuntimeNodes() const;
    void AssignRuntime(const TW_Borlex* source) override;
    // In the editor's tree: the code list in use.
    void TreeViewUI_CreateChildNodes() override;
    // The dictionary of DicDescriptor, found or loaded for the run: 8506 when there is none, 8507
    // when it has no code tree. A copy takes it over.
    const TWClass_Dictionary* PrepareDictionary() const;
    const TWClass_Dictionary* Dictionary() const { return FDictionary; }
    // The name of the nearest node above the first code's node in the dictionary's code tree that
    // is also above the second code's; empty when either code has no node or they share none.
    static QString GetSameParent(const TWClass_Dictionary& dictionary, const QStringList& codes);
    // The registered dictionaries that have a code tree, "name [descriptor]" each; one that is not
    // loaded is loaded for the look and unloaded again.
    static void LoadPossibleDictionaries(QStringList& list);

private:
    mutable std::unique_ptr<TWClass_XML_TransformNodes> FRuntimeNodes;
    mutable const TWClass_Dictionary* FDictionary = nullptr;
};
