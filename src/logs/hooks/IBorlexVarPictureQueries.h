#pragma once

#include <QString>

class TWClass_DrawVarPicture;
struct TLoadedSingleQueryResult;

// The frame queries whose records give the pictures of a variable picture element: one picture
// per record. By default the query of that name is taken from the element's frame and run for the
// frame object through the frame-query runner of the frame's database; tests install their own.
class IBorlexVarPictureQueries
{
public:
    IBorlexVarPictureQueries() = default;
    virtual ~IBorlexVarPictureQueries() = default;
    IBorlexVarPictureQueries(const IBorlexVarPictureQueries&) = delete;
    IBorlexVarPictureQueries& operator=(const IBorlexVarPictureQueries&) = delete;

    // The element has a data database to run frame queries in.
    virtual bool HasDataDatabase(const TWClass_DrawVarPicture& element) const;
    // The result of the source query of that name for the element's frame object (cached by the
    // query); none without query, database or when the query failed (recorded by the graphic).
    virtual TLoadedSingleQueryResult* FrameResult(const TWClass_DrawVarPicture& element,
                                                  const QString& sourceName);

    static IBorlexVarPictureQueries& Current();
    // Returns the hook it replaces; none restores the default.
    static IBorlexVarPictureQueries* Install(IBorlexVarPictureQueries* hook);
};
