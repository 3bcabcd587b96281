CM  APRON.psc       Parked aircraft
SP    1 east stand
    f    0    1    0
    30.00    20.00    10.00    20.00    0.00    1.00    0.00
SP    7 unlisted
    f    0    1    0
    0.00    0.00    5.00    5.00    0.00    1.00    0.00
SP    2 north stand
    m    0    1    0
    0.00    10.00    0.00    0.00    0.00    1.00    0.00
