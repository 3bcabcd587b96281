"TWIN.PSC" "Twin hangars"
 1  1  3  wall
     100.00   45.0 0.0     0.0    40.0   10.0    90.0    0.0
