CM  OFFSET.psc       Offset shed
SP    west wall
    f    0    1    0
    200.00    10.00    200.00    40.00    0.00    20.00    0.00
SP    north wall
    f    0    1    0
    200.00    40.00    260.00    40.00    0.00    20.00    0.00
