CM  SHED.psc       Shed wall
SP    wall
    f    0    0    0
0 0 0 40 0 10 0
