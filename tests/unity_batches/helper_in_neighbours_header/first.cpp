/*
 * Returns a run count with negatives raised to zero: -3 gives 0.
 */
namespace {

int Clamped(int v) { return v < 0 ? 0 : v; }

}  // namespace

int RunsShown(int runs) { return Clamped(runs); }
