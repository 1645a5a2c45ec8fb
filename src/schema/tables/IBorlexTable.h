#pragma once

class IBorlexRecord;

// The automation face of an in-memory table. The table's lifetime belongs to its owner, never to
// holders of this interface, so it offers no way to free the table.
class IBorlexTable
{
public:
    static constexpr const char16_t* InterfaceID = u"{0886CB9C-5753-484B-B8D9-3081C0CB02D8}";

    IBorlexTable(const IBorlexTable&) = delete;
    IBorlexTable& operator=(const IBorlexTable&) = delete;

    // Appends a record as AppendRecord does; none when the record does not offer IBorlexRecord.
    virtual IBorlexRecord* AppendRecord_Intf() = 0;

protected:
    IBorlexTable() = default;
    ~IBorlexTable() = default;
};
