TANK.CSC  Fuel tank
1 2
