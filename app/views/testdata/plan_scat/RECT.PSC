CM  RECT.psc       Rectangle of two faces
SP    west face
    f    0    0    0
0 0 0 50 0 20 0
SP    north face
    f    0    0    0
0 50 100 50 0 20 0
