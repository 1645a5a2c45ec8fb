#pragma once

#include <QString>

#include <cstdint>
#include <memory>

class TPJO_Database;
class TW_Borlex;
class TWClass_WQQuery;

// One stored definition of a project database in memory (a row of SYS_PRJDEFS): an object query,
// object group, measurement query or measurement group, with the query object it holds. Obj_Ident
// -1 marks definitions built at run time that are no row of the table.
class TPJO_PrjDefObj
{
public:
    TPJO_PrjDefObj();
    ~TPJO_PrjDefObj();
    TPJO_PrjDefObj(const TPJO_PrjDefObj&) = delete;
    TPJO_PrjDefObj& operator=(const TPJO_PrjDefObj&) = delete;

    int32_t Obj_Ident = 0;
    QString Obj_Desc;
    QString Obj_Name;
    uint32_t Obj_Opt = 0;
    QString Obj_Owner;
    std::unique_ptr<TW_Borlex> Obj_TWData;
    bool Obj_Modifyed = false;
    QString Obj_EnhDesc;
    bool Obj_System = false;
    bool Obj_Config = false;
    bool Obj_Free = false;

    // The held object as a query; none when it is none or no query.
    TWClass_WQQuery* Query() const;

    // The connection's object owner (upper case), when it has one; Obj_System when that is the
    // system-query owner.
    void SetObjOwner(const TPJO_Database& database);

    // Kind tests, without regard to case.
    bool IsLocQuery() const;
    bool IsDBLocGroup() const;
    bool IsLocGroup() const;
    bool IsDBLocQueryOrGroup() const;
    bool IsMesQuery() const;
    bool IsDBMesGroup() const;
    bool IsMesGroup() const;
    bool IsDBMesQueryOrGroup() const;
    bool IsMIRDProjektQuery() const;
};
