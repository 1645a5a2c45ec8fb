#pragma once

// Runs the work, then the follow-up, also when the work throws. Unlike a guard's destructor, a
// follow-up that fails itself (it may read the database or rebuild a window) raises its error
// instead of ending the program; when both fail, the follow-up's error is the one raised.
template <class TWork, class TThen>
void RunThen(TWork&& work, TThen&& then)
{
    try {
        work();
    } catch (...) {
        then();
        throw;
    }
    then();
}
