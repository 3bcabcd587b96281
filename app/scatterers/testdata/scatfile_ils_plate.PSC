CM  HANGAR.PSC       hangar and fence
SP    north wall
    f    0    1    0
        0.00    100.00    50.00    100.00    0.00    30.00    0.00
SP    
    f    1    1    2
        -25.50    10.00    -25.50    60.00    2.25    12.00    15.00
SP    fence by the road
    f    0    1    10
        1000.13    -200.00    1100.00    -200.00    0.00    8.00    -5.00
