"MAST.CSC" "Mast north of the station"
 3  1  3  mast
    1000.00    0.0 0.0     0.0    10.0   50.0     0.0    0.0    0.0  360.0
