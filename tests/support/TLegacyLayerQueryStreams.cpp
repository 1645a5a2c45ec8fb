/*
 * Composes whole layer-query files in memory for a chosen major version. LayerQuery writes the
 * root, the clauses, the layers and the lists after them; SequenceQuery takes those bytes
 * unchanged and appends its sequences and a calculation. The same major has to reach each helper,
 * because it decides which fields are present and is also stored in the header.
 */
#include "TLegacyLayerQueryStreams.h"

#include "TLegacyStreamComposer.h"

using namespace Qt::StringLiterals;

namespace LegacyLayerQueryStreams {

void Layer(TLegacyStreamComposer& c, int major, const QString& subMust)
{
    c.Obj(3610).U16(1).Str(u"Sand"_s).I32(0).Str(u"S"_s).U8(0).U8(0).Str(subMust).U8(0).Str({}).U8(0);
    c.I16(3).U32(0xFF).U32(0xFFFFFF);
    if (major >= 2)
        c.U32(77).Str(u"expr"_s);
}

QByteArray LayerQuery(int major, const QString& subMust, const QString& objectType)
{
    TLegacyStreamComposer c;
    c.Obj(3613).Header(u"Borlex-WLQOBJECT"_s, major, 0).D9(objectType).D9(u"SIGNS"_s);
    // Without sub-layers the clause list is written empty rather than left out. Otherwise one
    // clause goes ahead of the layers, and Layer receives the same text.
    if (subMust.isEmpty()) {
        c.Obj(3609).Coll(0);
    } else {
        c.Obj(3609).Coll(1).Obj(3608).U16(1).Str(u"Gravel"_s).I32(0).Str(u"PETRO"_s);
        c.Obj(3607).Str(u"G%"_s).Str({}).Str({}).U8(1).U8(2).Bool(true).Bool(false).Nil();
        c.U8(1).Obj(3607).Str(u"s"_s).Str({}).Str({}).U8(0).Nil().U8(0).Nil();
    }
    c.Obj(3611).Coll(1);
    Layer(c, major, subMust);
    // From major 4 the collection sits inside an object of its own; before that it stands bare.
    if (major >= 4)
        c.Obj(3620).Coll(1);
    else
        c.Coll(1);
    c.Obj(3612).U16(5).Str(u"Class"_s).Str(u"1,2"_s);
    if (major >= 2)
        c.D9(u"GUDIC"_s).F64(45000.0);
    if (major >= 3) {
        c.Obj(3616).Coll(1);
        c.Obj(3615).U16(9).Str(u"Package"_s).Str(u"1"_s).U8(0).Bool(true).R48(2.5).Bool(false).R48(0);
        c.Bool(false).I16(0).Bool(false).Bool(false).R48(0).R48(10).U8(0).U8(0).I16(0).U32(0).U32(0);
        c.Str({}).Str({}).U32(3);
        // Has to come between the package fields and the empty collection, which follows in major
        // 3 as well.
        if (major >= 4)
            c.Obj(3621);
        c.Coll(0);
    }
    return c.Data();
}

void Sequence(TLegacyStreamComposer& c, int major, uint16_t id, const QString& name, const QString& stocks)
{
    // The last number is derived from the id, so sequences 1 and 2 carry 10 and 20 and can be told
    // apart.
    c.Obj(3618).U16(id).Str(name).Str(u"1,2"_s).I16(2).U32(0xFF).U32(0xFFFF).U32(id * 10u);
    c.Bool(true).R48(1.5).R48(12).U8(1).U8(0);
    if (major >= 6)
        c.Str(stocks);
}

QByteArray SequenceQuery(int major, const QString& subMust, const QString& objectType)
{
    TLegacyStreamComposer c;
    c.Bytes(LayerQuery(major, subMust, objectType));
    c.Obj(3619).Coll(2);
    Sequence(c, major, 1, u"First"_s, u"S1;S2"_s);
    Sequence(c, major, 2, u"Second"_s, u"S3"_s);
    c.Obj(3622).Coll(0);
    c.Obj(3627).Coll(1).Obj(3626).U16(4).Str(u"Sum"_s).U8(1).U16(2).Str(u"A+B"_s);
    if (major >= 7)
        c.U16(9);
    return c.Data();
}

} // namespace LegacyLayerQueryStreams
