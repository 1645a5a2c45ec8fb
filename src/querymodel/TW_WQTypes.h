#pragma once

#include <cstdint>

// The enumerations shared by the object query model. Each is stored as a Byte property holding
// the ordinal; a set of one is a bit set with bit n for ordinal n. The enumerators keep their
// unique prefixes and are brought into the enclosing scope, so they read as the stored names.

// The kind of an object query.
enum class TWQ_QueryType : uint8_t
{
    wqwqt_AllObjects,
    wqwqt_LocTypes,
    wqwqt_User,
    wqwqt_InvTypes,
    wqwqt_UserSys,
    wqwqt_ExtObj,
    wqwqt_SysExecute,
    wqwqt_SysTemplate,
    wqwqt_VirtualProjekt,
    wqwqt_AllObjectsReplace,
};
using enum TWQ_QueryType;

enum class TWQ_QueryExecuteType : uint8_t
{
    wqqet_sqlselect,
    // An object group: the result is the stored list of objects.
    wqqet_group,
};
using enum TWQ_QueryExecuteType;

enum class TWQ_QueryResultType : uint8_t
{
    wqqrt_loc,
    wqqrt_mes,
};
using enum TWQ_QueryResultType;

// A set of result types, one bit per type.
using TWQ_QueryResultTypes = uint8_t;
constexpr TWQ_QueryResultTypes WQResultTypes(TWQ_QueryResultType type)
{
    return static_cast<TWQ_QueryResultTypes>(1u << static_cast<uint8_t>(type));
}

// The kind of object-tree node a system query is shown under, and the node a template query is
// restricted to.
enum class TWQ_QueryParentNodeType : uint8_t
{
    wqqn_Database,
    wqqn_DatabaseQueries,
    wqqn_Project,
    wqqn_ProjectQueries,
    wqqn_Location,
    wqqn_Mespoint,
};
using enum TWQ_QueryParentNodeType;

// The level the SQL builder restricts a query to.
enum class TWQ_QueryDestNodeLevel : uint8_t
{
    wqqnl_database,
    wqqnl_project,
};
using enum TWQ_QueryDestNodeLevel;

enum class TWQ_SingleQueryType : uint8_t
{
    wqsqt_DefaultJoin,
    wqsqt_UserJoin,
    wqsqt_UserSQL,
    wqsqt_UserTemplate,
};
using enum TWQ_SingleQueryType;

// The order of the result objects after a run.
enum class TWQ_SingleQueriesSort : uint8_t
{
    wqsqs_NoSort,
    wqsqs_AscSort,
    wqsqs_DescSort,
};
using enum TWQ_SingleQueriesSort;

// How a WHERE text or statement is built; a set of them is TWQ_QueryBuildSQLOptions.
enum class TWQ_QueryBuildSQLOption : uint8_t
{
    qbusqlo_GIS,        // for a map layer
    qbusqlo_Preview,    // for display: conditions keep their parameter marks
    qbusqlo_Execute,    // for execution: INTREE conditions are left to the record filter
    qbusqlo_NoDistinct, // no DISTINCT whatever the template asks
};
using enum TWQ_QueryBuildSQLOption;
using TWQ_QueryBuildSQLOptions = uint8_t;
constexpr TWQ_QueryBuildSQLOptions WQBuildOption(TWQ_QueryBuildSQLOption option)
{
    return static_cast<TWQ_QueryBuildSQLOptions>(1u << static_cast<uint8_t>(option));
}
constexpr bool HasWQBuildOption(TWQ_QueryBuildSQLOptions options, TWQ_QueryBuildSQLOption option)
{
    return (options & WQBuildOption(option)) != 0;
}

// Where parameter values come from before a run; a set of them is TWQ_ParamsSourceOptions.
enum class TWQ_ParamsSourceOption : uint8_t
{
    tsqps_DefaultValue,
    tsqps_LastValue,
    tsqps_DisableDialog,
};
using enum TWQ_ParamsSourceOption;
using TWQ_ParamsSourceOptions = uint8_t;
constexpr TWQ_ParamsSourceOptions WQParamsSource(TWQ_ParamsSourceOption option)
{
    return static_cast<TWQ_ParamsSourceOptions>(1u << static_cast<uint8_t>(option));
}

// What a result object names.
enum class TWQResultObjectType : uint8_t
{
    tmofot_location,
    tmofot_mespoint,
};
using enum TWQResultObjectType;
using TWQResultObjectTypes = uint8_t;

enum class TWQ_VisualSort : uint8_t
{
    wqvs_NoSort,
    wqvs_AscSort,
    wqvs_DescSort,
};
using enum TWQ_VisualSort;

enum class TWQ_OrderSort : uint8_t
{
    wqvo_AscSort,
    wqvo_DescSort,
};
using enum TWQ_OrderSort;

// Which template fields a table sets.
enum class TWhatFields : uint8_t
{
    templateFields_Where,
    templateFields_Dest,
};
using enum TWhatFields;

// How a table of a data template joins the chain to the location register.
enum class TJoinLevel : uint8_t
{
    jl_Main,
    jl_Level1,
    jl_Level2,
    jl_Level3,
};
using enum TJoinLevel;

// The Byte ordinal of an enumeration value.
template <class E> constexpr uint8_t WQOrdinal(E value)
{
    return static_cast<uint8_t>(value);
}
