CM  DEPOT_ILS.PSC       Depot wall
SP    brick wall
    f    0    1    2
        90.71    70.71    50.71    70.71    0.00    10.00    0.00
SP    (None)
    f    1    1    10
        0.00    -190.00    0.00    -210.00    5.00    8.00    5.00
