CM  box.PSC       Box building
SP    west
    f    0    1    2
    0.00    0.00    0.00    40.00    0.00    20.00    0.00
SP    east
    f    0    1    2
    100.00    0.00    100.00    40.00    0.00    20.00    0.00
