#pragma once
// A study case whose field the library did not compute in full (a one-sided plate facing
// away, or any listing that warns part of the field was not calculated) has no tolerance
// figures: its critical-area table row carries this text in every result field in place of
// a number, so a reader tells it from a case that computed to 0. Readers that take the
// fields as numbers read it as 0, the columns keep their positions.
inline constexpr char kNotComputedField[] = "NC";
