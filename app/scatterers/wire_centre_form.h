// A wire given by its two end points in range-and-bearing form, turned into the centre
// form of a VOR wire record. Bearings are degrees clockwise from north (+Y) with east +X;
// lengths are in the caller's one unit.
#pragma once

namespace tessaly {

// Inputs: range, bearing and height of end 1 (R1, az1, z1) and of end 2 (R2, az2, z2).
// Outputs: range and azimuth of the centre (the azimuth counter-clockwise from east, in
// (0, 360]), mean height, length, rotation in [-180, 180] and tilt. A vertical wire has
// an elevation of +90 or -90 degrees by the sign of its rise.
void cnvrt_wire(double R1, double az1, double z1, double R2, double az2, double z2, double& range,
                double& azim, double& Height, double& Length, double& rot_ang, double& tilt_ang);

} // namespace tessaly
