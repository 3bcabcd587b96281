CM  wall.PSC       Terminal wall
SP    north face
    m    0    1    2
    0.00    0.00    30.48    0.00    0.00    12.00    0.00
SP    south face
    m    1    1    2
    0.00    -3.048    30.48    -3.048    0.00    12.00    5.00
