// The field of a wire at every flight point.
#pragma once

namespace lanvik {

struct RunContext;
struct ScattererCard;

// Adds the wire's scattered field into every flight point's block. Returns 0; 1 after an
// error line (a resonant wire length, a wire too close to an antenna to be cut into
// segments, or a flight point on the wire or, for a short wire, on its line); -1 after
// "Calculation interrupted." when a stop cut the computation short.
int wire_fields(RunContext& run, const ScattererCard& card, int wire_number);

} // namespace lanvik
