CM  ROOF.PSC       Hangar roof
SP    north face
    f    0    1    0
    0.00    100.00    0.00    0.00    0.00    30.00    0.00
