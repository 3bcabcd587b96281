TANK.CSC   f
 3  1  1  Water tank
1000 90 0 0 40 30 0 0 0 90
