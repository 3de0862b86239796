#pragma once

// Ends every hold in the battle: each held fighter that is alive stops bleeding and stands. A holder that leaves
// the battle calls it, so that nobody stays held by a fighter that is gone.
void releaseAllHolds();
