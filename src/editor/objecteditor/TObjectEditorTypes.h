#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class TPJO_Database;
class TWClass_BorlexObject;
class TWClass_Database;

// The kind of page (editor object) the object data editor shows.
enum GBEditorType : uint8_t
{
    NoEditor,
    TITEditor,  // general data
    LNKEditor,  // links
    HEXTEditor, // additional 1:n table
    SCHEditor,  // layers
    SEDEditor,  // samples
    ASBEditor,  // well construction
    SNDEditor,  // data sequences
    HNMEditor,  // pumping tests
    DMDEditor,  // result tables
};

// What the bound node lets the editor show.
enum TValidVAVClass : uint8_t
{
    validgc_NoValidClass,
    validgc_SingleObject,
    validgc_ObjectQuery,
};

// The tags of the editor's buttons: one click handler, one visibility and one enable rule per tag.
enum TObjectEditorTag : int32_t
{
    TB_Layout = 101,
    TB_Edit = 102,
    TB_Save = 103,
    TB_Undo = 104,
    TB_Cut = 107,
    TB_Copy = 108,
    TB_Paste = 110,
    TB_SelectTable = 116,
    TB_SelectInputMask = 117,
    TB_FullTextEditor = 118,
    TB_StammDef = 119,
    TB_PrevDS = 120,
    TB_NextDS = 121,
    TB_InsertLine = 122,
    TB_CopyLine = 123,
    TB_DeleteLine = 124,
    TB_CheckSyntax = 125,
    TB_PrevGraph = 126,
    TB_PrevDIN = 127,
    TB_PrevSEP3 = 128,
    TB_NewLoc = 135,
    TB_TopDS = 141,
    TB_BottomDS = 142,
    TB_SVQuery = 143,
    TB_ShortCuts = 144,
    TB_Docs = 145,
    TB_Help = 146,
    TB_Stamm = 151,
    TB_HExt = 152,
    TB_HNM = 153,
    TB_Link = 154,
    TB_SVZ = 155,
    TB_PBM = 156,
    TB_ASB = 157,
    TB_SND = 158,
    TB_DMD = 159,
    TB_SVZTIT = 169,
    TB_SVZDAT = 170,
    TB_SVZMain = 171,
    TB_SVZSub = 172,
    TB_HOMPCopyLayers = 179,
    TB_HNMTIT = 173,
    TB_HNMSUB = 174,
    TB_Export = 185,
    TB_InputLanguage = 187,
    TB_JumpToObject = 188,
    TB_PrevMap = 189,
};

// One object of a query's result.
struct TObjectEditorQueryObject
{
    QString ProjectID;
    int32_t ObjectID = 0;
    QString Name;
};

// The node the editor is bound to, as the window reads it from the object tree: the editor itself
// knows no tree classes.
struct TObjectEditorNode
{
    enum TKind : uint8_t
    {
        nk_None,     // no node bound
        nk_Other,    // a node the editor cannot show
        nk_Object,   // an object node
        nk_MesPoint, // a measuring-point node
        nk_Query,    // a query or group node
    };
    TKind Kind = nk_None;
    TPJO_Database* PJODatabase = nullptr;
    TWClass_Database* Database = nullptr;
    QString ProjectID;
    int32_t ObjectID = 0;
    // A measuring-point node: its investigation id.
    QString InvID;
    // The node lies below a query or group: its name and whether it is a group.
    QString ParentQueryName;
    bool ParentIsGroup = false;
    // The object was just created in the tree (it opens on the first page of its primary mask).
    bool JustCreated = false;
    // Query and group nodes: the general-data grid command is hidden there, the object type of the
    // node and its investigation types.
    bool GeneralDataGridHidden = false;
    QString ObjectTypeDesc;
    QStringList InvTypes;
    // The node hears that the object's name may have changed after a save; its new-object flag is
    // cleared. Both may be empty.
    std::function<void(TWClass_BorlexObject& object)> ObjectNameChanged;
    std::function<void()> ClearJustCreated;
    // Query and group nodes: the objects of the query's result, the query run when needed.
    std::function<std::vector<TObjectEditorQueryObject>()> QueryObjects;
    // A new object saved in the general-data grid joins the result where the query takes it (a
    // group, which records it, or a query of all objects or of object types).
    std::function<void(const TObjectEditorQueryObject& object)> AddToQueryResult;
    // The object was deleted: the database node and the query drop it.
    std::function<void(const QString& projectID, int32_t objectID)> ObjectDeleted;
    // The object's node below the query is selected (the query expanded); false without one.
    std::function<bool(const QString& projectID, int32_t objectID)> SelectObjectNode;
    // The user-rights selector of the parent query or group: "Group=" / "Query=" and its name; empty
    // without one.
    QString ParentRightsSelector() const
    {
        if (ParentQueryName.isEmpty())
            return QString();
        return (ParentIsGroup ? QStringLiteral("Group=") : QStringLiteral("Query=")) + ParentQueryName;
    }
};
