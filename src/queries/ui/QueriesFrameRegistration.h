#pragma once

class TBorlexFrameClasses;

// The property frames of the query model: the parts of object queries, of the frame queries of
// graphic frames, selectors and pre-selections; its collections use the collection frame.
void RegisterQueriesFrameClasses(TBorlexFrameClasses& registry);
