CM  hangar.PSC       Hangar
SP    west door
    f    0    1    2
    0.00    200.00    0.00    0.00    0.00    55.00    0.00
SP    north wall
    f    0    1    2
    0.00    0.00    300.00    18.60    0.00    55.00    0.00
