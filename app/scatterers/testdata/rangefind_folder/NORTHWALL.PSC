"NORTHWALL.PSC" "Wall north of the station"
 1  1  3  wall
    1000.00    0.0 0.0     0.0    40.0   10.0    90.0    0.0
