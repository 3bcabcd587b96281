wall.PSC       Steel plate 30 x 30 m
 1  1  1  Steel plate
    1476.3780       0.0000       0.0000       0.0000      98.4252      98.4252     270.0000       0.0000
