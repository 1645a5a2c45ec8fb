// A drag of 500 selected rectangles over 100 mouse moves through the mouse editing: each step
// corrects the offset by every selected element and builds the outlines the window paints. The
// time per move is printed (aim: under 4 ms), and the ratio against the simplest loop that makes
// the same 500 moved rectangles per move (the limit).
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/editing/TGraphicMouseEditor.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"

#include "BorlexBenchMain.h"
#include "gis/formats/TW_GISClassRegistration.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace BenchMouseEditingDetail {

using Clock = std::chrono::steady_clock;

constexpr int Elements = 500;
constexpr int Moves = 100;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

std::unique_ptr<TWClass_Graphic> Layout()
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetIsLayout(true);
    for (int i = 0; i < Elements; ++i) {
        auto* rectangle = graphic->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
        // Fills a grid of 25 columns and 20 rows at a pitch of 60, leaving gaps of 20 between the
        // squares. Element 27 lands in column 2 of row 1, at left 140 and top 80.
        rectangle->SetElementPosition(20 + (i % 25) * 60, 20 + (i / 25) * 60, 40, 40);
        rectangle->Basic()->SetLayer(1);
        rectangle->SetExtention();
        rectangle->SetSelectionFlag(true);
    }
    graphic->W4_SelectionChangedSelectUnknown();
    return graphic;
}

} // namespace BenchMouseEditingDetail

static void BM_DragOf500Elements(benchmark::State& state)
{
    using namespace BenchMouseEditingDetail;
    RegisterBorlexClasses(TW_ClassRegistry::Current());
    RegisterGISClasses(TW_ClassRegistry::Current());
    auto graphic = Layout();
    std::vector<TWRect> extents;
    // The extents are copied before any drag, so the limit loop reads a plain vector and never
    // touches the elements.
    for (qsizetype i = 0; i < graphic->GraphicObjects()->Count(); ++i)
        extents.push_back(graphic->GraphicObjects()->ElementAt(i)->ExtR);
    TGraphicMouseEditor editor(*graphic);
    double productSeconds = 0;
    double limitSeconds = 0;
    for (auto _ : state) {
        // The press lies inside the first rectangle, which starts at 20, 20 and is 40 wide and
        // high. It comes before the clock starts, so its cost is not counted.
        editor.ButtonDown(0, {30, 30}, {});
        const Clock::time_point t0 = Clock::now();
        for (int m = 1; m <= Moves; ++m) {
            // The halved step is an integer division: move 1 shifts by 1, 0 and move 100 by 100,
            // 50. The limit loop below must use the same offsets to stay comparable.
            editor.MouseMove(0, {30 + m, 30 + m / 2}, {});
            benchmark::DoNotOptimize(editor.Feedback().data());
        }
        const Clock::time_point t1 = Clock::now();
        if (editor.Feedback().size() != size_t(Elements)) {
            state.SkipWithError("not every selected element showed its outline");
            return;
        }
        std::vector<TWRect> outlines;
        for (int m = 1; m <= Moves; ++m) {
            // Clearing keeps the capacity, so the vector grows only during the first move of each
            // drag.
            outlines.clear();
            for (const TWRect& r : extents)
                outlines.push_back(TWRect{r.Left + m, r.Top + m / 2, r.Right + m, r.Bottom + m / 2});
            benchmark::DoNotOptimize(outlines.data());
        }
        const Clock::time_point t2 = Clock::now();
        // Back to the origin: nothing is moved, nothing stored.
        editor.ButtonUp(0, {30, 30}, {});
        productSeconds += Seconds(t0, t1);
        limitSeconds += Seconds(t1, t2);
        // Only the moves count as the iteration's time; the press, the release and the limit loop
        // stay outside it.
        state.SetIterationTime(Seconds(t0, t1));
    }
    if (editor.Feedback().size() != 0 || graphic->IsBadGraph)
        state.SkipWithError("the drag back to its origin changed the layout");
    // The sum covers all iterations, so 1.5 s over 5 drags of 100 moves gives 3 ms per move.
    state.counters["ms_per_move"] = productSeconds / double(state.iterations()) / Moves * 1e3;
    state.counters["product/limit"] = productSeconds / limitSeconds;
}
BENCHMARK(BM_DragOf500Elements)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

BORLEX_BENCHMARK_MAIN();
