#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

class TWClass_Graphic;
class TWClass_GraphicGroup;
class TW_Borlex;
class TW_Object;

// Takes the parts inserted from embedded layouts out of a document for the length of a write and
// puts them back in their former places when it ends, also when the write fails: the top-level
// elements on embedded-layout layers, the members on those layers of the other top-level groups
// with the groups' frame queries of embedded layouts (each group takes its own out and puts them
// back), and the embedded-layout layers themselves. They are inserted again from their layout files after
// every load, so a stored document never holds them.
class TWEmbeddedPartsTakeOut
{
public:
    // Takes nothing out unless active.
    TWEmbeddedPartsTakeOut(TWClass_Graphic& graphic, bool active);
    ~TWEmbeddedPartsTakeOut();
    TWEmbeddedPartsTakeOut(const TWEmbeddedPartsTakeOut&) = delete;
    TWEmbeddedPartsTakeOut& operator=(const TWEmbeddedPartsTakeOut&) = delete;

    // Whether the document inserts parts from embedded layouts: they are switched on in its
    // extended configuration and at least one is active.
    static bool EmbeddedLayoutsActive(const TWClass_Graphic& graphic);

    // How many items are out.
    qsizetype TakenCount() const;

private:
    // One list whose items were taken out: its former order and what is out.
    struct TTakenList
    {
        TW_Borlex* Owner = nullptr;
        std::vector<const TW_Object*> FormerOrder;
        std::vector<std::unique_ptr<TW_Object>> Taken;
    };
    template <class Predicate> void TakeOut(TW_Borlex* owner, Predicate taken);
    static void PutBack(TTakenList& list);
    void PutAllBack();

    std::vector<TTakenList> FLists;
    // Groups whose members on embedded-layout layers are out, in the order they were taken.
    std::vector<TWClass_GraphicGroup*> FGroups;
    qsizetype FGroupMembersTaken = 0;
};
