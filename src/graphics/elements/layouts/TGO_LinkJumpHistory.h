#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TGO_LinkJumpItem;

// The back and forward history of the portal links followed in one graphics window. A new jump
// after going back drops the forward part.
class TGO_LinkJumpHistory
{
public:
    TGO_LinkJumpHistory();
    ~TGO_LinkJumpHistory();
    TGO_LinkJumpHistory(const TGO_LinkJumpHistory&) = delete;
    TGO_LinkJumpHistory& operator=(const TGO_LinkJumpHistory&) = delete;

    // -1: empty.
    int32_t ActJump = -1;

    qsizetype Count() const { return qsizetype(FItems.size()); }
    TGO_LinkJumpItem* Item(qsizetype index) const;
    void Clear();
    // A copy of the jump (without its client page) after the current one.
    void AddJump(const TGO_LinkJumpItem& jump);
    // Whether there is a jump before (after) the current one, and its hint (else empty).
    bool CanGoPrev(QString& hint) const;
    bool CanGoNext(QString& hint) const;
    // That jump becomes the current one; none when there is none.
    TGO_LinkJumpItem* GoPrev();
    TGO_LinkJumpItem* GoNext();

private:
    std::vector<std::unique_ptr<TGO_LinkJumpItem>> FItems;
};
