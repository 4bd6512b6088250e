#pragma once

namespace savefile {

// Where the system limits file sizes, a write beyond the limit raises a
// signal that ends the program before the failed save can be told. Ignoring
// it turns such a write into an ordinary failure. Call once at start-up.
void ignoreFileSizeSignal();

} // namespace savefile
