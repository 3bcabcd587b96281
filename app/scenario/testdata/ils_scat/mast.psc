CM  mast.PSC       Mast face in wavelengths
SP    mast face
    w    0    1    2
    0    0    10    0    0    2    0
