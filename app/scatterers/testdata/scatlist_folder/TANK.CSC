TANK.CSC        Water tank
 3  1  1  tank
     300.00   120.0 0.0     0.0    20.0   15.0     0.0    0.0     0.0   360.0
